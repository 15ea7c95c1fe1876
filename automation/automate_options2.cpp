/*
 * Builds the IAutomateOptions2 object the same way as IOptions: one static table of five options,
 * all of them Quiet, shared by a new COptionDispatchObject made on each NewAutomateOptions2 call.
 */
#include "automation/automate_options2.h"

#include <vector>

#include "automation/automation_ids.h"
#include "automation/option_dispatch_object.h"

namespace {

// Their changes take effect at the next folder comparison, copy or printout,
// so no view is told.
const std::vector<OptionProperty>& Options2Properties()
{
    static const std::vector<OptionProperty> table{
        Quiet(TextOption(L"IncludeFileFilter", 1, StringSlot::IncludeFileFilter)),
        Quiet(BooleanOption(L"UseIncludeFileFilter", 2, IntegerSlot::UseIncludeFileFilter)),
        Quiet(BooleanOption(L"CopyFilesAutoFolderCreate", 3, IntegerSlot::CopyFilesAutoFolderCreate)),
        Quiet(BooleanOption(L"PrintOnlyPagesWithChanges", 4, IntegerSlot::PrintOnlyPagesWithChanges)),
        Quiet(BooleanOption(L"SelectRightChangesDefault", 5, IntegerSlot::SelectRightChangesDefault)),
    };
    // The same table on every call.
    return table;
}

class CAutomateOptions2 : public COptionDispatchObject {
public:
    CAutomateOptions2() : COptionDispatchObject(kInterface_IAutomateOptions2, Options2Properties()) {}
};

}  // namespace

DispatchObject* NewAutomateOptions2()
{
    return new CAutomateOptions2();
}
