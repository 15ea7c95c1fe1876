/*
 * Builds the dispatch table of the folder comparison automation object. The constructor registers
 * each member with its name, dispatch id, kind, return type, parameter types, a getter or method
 * body and, for writable properties, a putter. Nearly every body looks up the document's first
 * view through FirstView at call time and acts on it, giving a neutral answer or doing nothing
 * when there is no view. The window members instead go through the frame helpers for the whole
 * document. NewWindowlessDocument pairs a new document with a new wrapper for the class factory.
 */
#include "automation/folder_comparison_automation.h"

#include "automation/automate_application.h"
#include "automation/automation_ids.h"
#include "automation/document_frames.h"
#include "folder_compare/folder_comparison_doc.h"
#include "folder_compare/folder_comparison_view.h"
#include "framework/automation_lock.h"

namespace {

using Kind = DispatchMember::Kind;

// Side 0 is the first folder; any other number the second.
int SideOf(short side)
{
    // Any nonzero side folds to 1, so SideOf(5) and SideOf(-1) both address the second folder; the
    // view never receives a side other than 0 or 1.
    return side == 0 ? 0 : 1;
}

}  // namespace

// Both the document and its wrapper are created here. The caller receives whatever
// HandOverToCaller returns for the new wrapper.
IDispatch* CFolderComparisonAutomation::NewWindowlessDocument()
{
    auto* object = new CFolderComparisonAutomation(new CFolderComparisonDoc);
    return object->HandOverToCaller();
}

// The cast is sound because the constructor accepts only a CFolderComparisonDoc. It can still give
// null, which is why FirstView and several bodies test Doc() before using it.
CFolderComparisonDoc* CFolderComparisonAutomation::Doc() const
{
    return static_cast<CFolderComparisonDoc*>(GetDocument());
}

CFolderComparisonView* CFolderComparisonAutomation::FirstView() const
{
    // dynamic_cast yields null when the first view is of some other class, and every caller treats
    // that the same as having no view.
    return Doc() ? dynamic_cast<CFolderComparisonView*>(Doc()->FirstView()) : nullptr;
}

CFolderComparisonAutomation::CFolderComparisonAutomation(CFolderComparisonDoc* document)
    : DocumentDispatch(kInterface_IFolderComparison, document)
{
    // A command of the view; nothing without one.
    auto onView = [this](void (CFolderComparisonView::*command)()) {
        return [this, command](DispatchCall&) {
            if (CFolderComparisonView* view = FirstView())
                (view->*command)();
        };
    };
    // A selection command of the view answering a count; -1 without one.
    auto countOnView = [this](int (CFolderComparisonView::*command)()) {
        // Factory for selection commands. Returning -1 when there is no view keeps that case apart
        // from a real count of 0.
        return [this, command](DispatchCall& call) {
            CFolderComparisonView* view = FirstView();
            call.ReturnLong(view ? (view->*command)() : -1);
        };
    };
    // The putter reads its new value at argument 0 because the property has no index parameters.
    // True shows every view frame of the document and false hides them.
    AddMember({L"Visible",
               1,
               Kind::Property,
               VT_BOOL,
               {},
               [this](DispatchCall& call) { call.ReturnBool(AnyViewFrameVisible(Doc())); },
               [this](DispatchCall& call) { ShowViewFrames(Doc(), call.Bool(0) ? SW_SHOW : SW_HIDE); }});
    // Read-only properties: writing them changes nothing and is no error.
    AddMember({L"Busy", 2, Kind::Property, VT_BOOL, {}, [this](DispatchCall& call) {
                   CFolderComparisonView* view = FirstView();
                   call.ReturnBool(view && view->Busy());
               }});
    // The document's error flags are narrowed to a short for the VT_I2 result. Without a document
    // the answer is 0.
    AddMember({L"ComparisonError", 3, Kind::Property, VT_I2, {}, [this](DispatchCall& call) {
                   call.ReturnShort(static_cast<short>(Doc() ? Doc()->GetErrorFlags() : 0));
               }});
    // Gives 0 without a view. The same holds for ItemsSelected below.
    AddMember({L"NumberOfEntries", 4, Kind::Property, VT_I4, {}, [this](DispatchCall& call) {
                   CFolderComparisonView* view = FirstView();
                   call.ReturnLong(view ? view->NumberOfEntries() : 0);
               }});
    AddMember({L"ItemsSelected", 5, Kind::Property, VT_I4, {}, [this](DispatchCall& call) {
                   CFolderComparisonView* view = FirstView();
                   call.ReturnLong(view ? view->ItemsSelected() : 0);
               }});
    // Acts on the document's frames rather than on the view, so it needs neither a view nor a
    // visible window.
    AddMember({L"Close", 6, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) { PostCloseToViewFrames(Doc()); }});
    // Argument 0 is the first folder and argument 1 the second. Without a view the call is
    // silently dropped, and the client gets no error.
    AddMember({L"CompareFolders", 7, Kind::Method, VT_EMPTY, {VT_BSTR, VT_BSTR}, [this](DispatchCall& call) {
                   if (CFolderComparisonView* view = FirstView())
                       view->CompareFolders(call.String(0), call.String(1));
               }});
    AddMember({L"Refresh", 8, Kind::Method, VT_EMPTY, {}, onView(&CFolderComparisonView::Refresh)});
    // Each call builds a new application object instead of returning a shared one.
    AddMember({L"GetApplication", 9, Kind::Method, VT_DISPATCH, {}, [](DispatchCall& call) {
                   call.ReturnDispatch(new CAutomateApplication);
               }});
    // Order matters: the document is kept open first, and only then is the user marked as in
    // control.
    AddMember({L"GiveUserControl", 10, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) {
                   KeepDocumentOpen();
                   automation_lock::SetUserInControl(true);
               }});
    // Maximize, Minimize and Restore differ only in the show command they pass to every frame of
    // the document.
    AddMember({L"Maximize", 11, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) {
                   ShowViewFrames(Doc(), SW_SHOWMAXIMIZED);
               }});
    AddMember({L"Minimize", 12, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) {
                   ShowViewFrames(Doc(), SW_SHOWMINIMIZED);
               }});
    // Works through the document rather than the view, so titles can be set before any view
    // exists.
    AddMember({L"SetPanelTitles", 13, Kind::Method, VT_EMPTY, {VT_BSTR, VT_BSTR}, [this](DispatchCall& call) {
                   if (Doc())
                       Doc()->SetPanelTitles(call.String(0), call.String(1));
               }});
    AddMember(
        {L"SelectChangedFiles", 14, Kind::Method, VT_I4, {}, countOnView(&CFolderComparisonView::SelectChangedFiles)});
    AddMember({L"SelectAllFiles", 15, Kind::Method, VT_I4, {}, countOnView(&CFolderComparisonView::SelectAllFiles)});
    AddMember({L"Stop", 16, Kind::Method, VT_EMPTY, {}, onView(&CFolderComparisonView::Stop)});
    AddMember(
        {L"Restore", 17, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) { ShowViewFrames(Doc(), SW_SHOWNORMAL); }});
    AddMember({L"CompareSelectedFiles",
               18,
               Kind::Method,
               VT_I4,
               {},
               countOnView(&CFolderComparisonView::CompareSelectedFiles)});
    AddMember({L"DeselectAllFiles", 19, Kind::Method, VT_EMPTY, {}, onView(&CFolderComparisonView::DeselectAllFiles)});
    AddMember({L"RetestSelected", 20, Kind::Method, VT_EMPTY, {}, onView(&CFolderComparisonView::RetestSelected)});
    // Only the document's first view frame is brought forward.
    AddMember({L"Activate", 21, Kind::Method, VT_EMPTY, {}, [this](DispatchCall&) {
                   BringFrameForward(FirstViewFrame(Doc()));
               }});
    // The entry index goes to the view unchanged, while the side is folded by SideOf. Without a
    // view the answer is an empty string.
    AddMember({L"FileEntryName", 22, Kind::Property, VT_BSTR, {VT_I4, VT_I2}, [this](DispatchCall& call) {
                   CFolderComparisonView* view = FirstView();
                   call.ReturnString(view ? view->FileEntryName(call.Long(0), SideOf(call.Short(1))) : std::string());
               }});
    // The view's answer is narrowed to a short. Without a view the answer is -1.
    AddMember({L"FileEntryType", 23, Kind::Property, VT_I2, {VT_I4, VT_I2}, [this](DispatchCall& call) {
                   CFolderComparisonView* view = FirstView();
                   call.ReturnShort(
                       static_cast<short>(view ? view->FileEntryType(call.Long(0), SideOf(call.Short(1))) : -1));
               }});
    // An indexed property: the getter takes the side at argument 0, and the putter takes the side
    // at 0 and the new folder name at 1, after the index.
    AddMember({L"FolderName",
               24,
               Kind::Property,
               VT_BSTR,
               {VT_I2},
               [this](DispatchCall& call) {
                   CFolderComparisonView* view = FirstView();
                   call.ReturnString(view ? view->FolderName(SideOf(call.Short(0))) : std::string());
               },
               [this](DispatchCall& call) {
                   if (CFolderComparisonView* view = FirstView())
                       view->SetFolderName(SideOf(call.Short(0)), call.String(1));
               }});
    // The entry index is argument 0 for both directions, and the putter's Boolean follows it at 1.
    // Without a view, reading gives false and writing is ignored.
    AddMember({L"Selected",
               25,
               Kind::Property,
               VT_BOOL,
               {VT_I4},
               [this](DispatchCall& call) {
                   CFolderComparisonView* view = FirstView();
                   call.ReturnBool(view && view->IsEntrySelected(call.Long(0)));
               },
               [this](DispatchCall& call) {
                   if (CFolderComparisonView* view = FirstView())
                       view->SetEntrySelected(call.Long(0), call.Bool(1));
               }});
}
