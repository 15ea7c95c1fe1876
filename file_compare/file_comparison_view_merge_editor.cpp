/*
 * Hands the view to the application's merge editor through an adapter that answers each question
 * the editor asks by reading the live view. It gives the results, the merge selection, the text
 * now in each file-name field and the handover name. The adapter holds only a reference and lives
 * on the stack for the length of the OpenMergeEditor call. Without application services or
 * results, nothing is opened.
 */
#include "file_compare/file_comparison_view_merge_editor.h"

#include "file_compare/file_comparison_view.h"
#include "merge/merge_editor_source.h"
#include "shell/common/application_services.h"

namespace {

// The view as the merge editor reads it while it fills.
class ComparisonViewSource : public MergeEditorSource {
public:
    explicit ComparisonViewSource(CFileComparisonView& view) : view_(view) {}

    const DiffResults* MergeResults() const override { return view_.Results(); }
    const MergeSelection& ChosenBlocks() const override { return view_.MergeSelection(); }
    // This is the path as the field's text shows it now.
    std::string MergePath(int side) const override { return WindowText(view_.FileNameField(side)); }
    std::string MergeDisplayName(int side) const override { return view_.HandOverName(side); }

private:
    CFileComparisonView& view_;
};

}  // namespace

void OpenMergeEditorFor(CFileComparisonView& view)
{
    ApplicationServices* app = ApplicationServices::Current();
    if (!app || !view.Results())
        return;
    ComparisonViewSource source(view);
    app->OpenMergeEditor(source);
}
