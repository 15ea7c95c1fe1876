/*
 * Builds the Application automation object as a table of dispatch members, each a getter, setter
 * or method lambda. None of them keeps state: each call finds whichever window is the main window
 * at that moment. The helpers at the top get either AppBase's current main window, which may be a
 * folder window for a while, or the host's own main frame. Each helper returns null when the app,
 * host or frame is missing, and the members then do nothing or report false or zero. The position
 * setters read the current rectangle, change one edge or offset, and pass the result to
 * PlaceMainWindow.
 */
#include "automation/automate_application.h"

#include "automation/automation_host.h"
#include "automation/automation_ids.h"
#include "automation/document_automation.h"
#include "automation/document_frames.h"
#include "framework/app_base.h"
#include "framework/automation_lock.h"
#include "framework/document.h"
#include "framework/document_dispatch.h"
#include "framework/document_template.h"
#include "framework/frame_window.h"
#include "shell/common/document_kinds.h"

namespace {

using Kind = DispatchMember::Kind;

// The window that is the program's main window at the moment.
HWND CurrentMainWindow()
{
    AppBase* app = AppBase::Current();
    FrameWindow* frame = app ? app->MainWindow() : nullptr;
    return frame ? frame->Handle() : nullptr;
}

// Unlike CurrentMainWindow, this asks AutomationHost for the application's own main frame;
// Activate, Minimize, Maximize and Restore act on this window.
HWND MainFrameWindow()
{
    AutomationHost* host = AutomationHost::Current();
    FrameWindow* frame = host ? host->MainFrameWindow() : nullptr;
    return frame ? frame->Handle() : nullptr;
}

RECT MainWindowRect()
{
    // Zero-initialised, so with no main window Left, Top, Width and Height all read 0;
    // GetWindowRect fills it in screen coordinates.
    RECT rect{};
    if (HWND window = CurrentMainWindow())
        GetWindowRect(window, &rect);
    return rect;
}

// Moves or sizes the main window, leaving alone what stays the same.
void PlaceMainWindow(const RECT& wanted)
{
    HWND window = CurrentMainWindow();
    if (!window)
        return;
    RECT now{};
    GetWindowRect(window, &now);
    // Example: the window is now at (100,100)-(900,700) and Left is set to 150, so wanted is
    // (150,100)-(950,700); the corner differs so the window moves, but 800x600 matches so
    // SWP_NOSIZE is added.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (wanted.left == now.left && wanted.top == now.top)
        flags |= SWP_NOMOVE;
    if (wanted.right - wanted.left == now.right - now.left && wanted.bottom - wanted.top == now.bottom - now.top)
        flags |= SWP_NOSIZE;
    // Neither the position nor the size differs, so SetWindowPos is skipped entirely.
    if ((flags & SWP_NOMOVE) && (flags & SWP_NOSIZE))
        return;
    SetWindowPos(window, nullptr, wanted.left, wanted.top, wanted.right - wanted.left, wanted.bottom - wanted.top,
                 flags);
}

// Opens a shown comparison window of the given kind and gives the caller its document's automation
// object through HandOverToCaller; null if there is no host, no document, or a document of another
// kind.
IDispatch* OpenVisibleWindow(const char* kind)
{
    AutomationHost* host = AutomationHost::Current();
    Document* document = host ? host->OpenNewComparisonWindow(kind, true) : nullptr;
    DocumentDispatch* object = AutomationObjectOf(document);
    return object ? object->HandOverToCaller() : nullptr;
}

Document* ActiveDocumentOfMainWindow()
{
    AppBase* app = AppBase::Current();
    FrameWindow* frame = app ? app->MainWindow() : nullptr;
    return frame ? frame->ActiveDocument() : nullptr;
}

// Compares COM identity: each side is queried for IUnknown, the two pointers are compared, and
// both extra references are released whatever the outcome.
bool SameObject(IUnknown* a, IUnknown* b)
{
    if (!a || !b)
        return false;
    IUnknown* first = nullptr;
    IUnknown* second = nullptr;
    bool same = SUCCEEDED(a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&first))) &&
                SUCCEEDED(b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&second))) && first == second;
    if (first)
        first->Release();
    if (second)
        second->Release();
    return same;
}

// Brings the frame of the document whose automation object is given to the
// top, among the open documents that are not folder comparisons.
void ActivateDocumentOf(IDispatch* object)
{
    AppBase* app = AppBase::Current();
    if (!app || !object)
        return;
    for (Document* document : app->AllDocuments()) {
        // Folder comparison documents are skipped, so assigning one of them to ActiveDocument
        // changes nothing.
        if (document->Template() && document->Template()->KindName() == kFolderComparisonKind)
            continue;
        // Only documents that already own an automation object can match; none is created while
        // searching.
        DocumentDispatch* own = document->AutomationObject();
        if (!own || !SameObject(own, object))
            continue;
        // Only the first match is used: its first view's frame comes forward and the search ends.
        BringFrameForward(FirstViewFrame(document));
        return;
    }
}

void ShowMainFrame(int command)
{
    if (HWND frame = MainFrameWindow())
        ShowWindow(frame, command);
}

}  // namespace

CAutomateApplication::CAutomateApplication() : DispatchObject(kInterface_IApplication)
{
    // Each entry gives the name, dispatch id, kind, result type, argument types, then the getter
    // or method body and, for properties, the setter.
    AddMember({L"Visible",
               1,
               Kind::Property,
               VT_BOOL,
               {},
               [](DispatchCall& call) {
                   HWND window = CurrentMainWindow();
                   // False when there is no main window, as well as when it is hidden.
                   call.ReturnBool(window && IsWindowVisible(window));
               },
               [](DispatchCall& call) {
                   if (HWND window = CurrentMainWindow())
                       ShowWindow(window, call.Bool(0) ? SW_SHOW : SW_HIDE);
               }});
    AddMember({L"ActiveDocument",
               2,
               Kind::Property,
               VT_DISPATCH,
               {},
               [](DispatchCall& call) {
                   // Null when the main window has no active document or the document is neither a
                   // file nor a folder comparison; otherwise the caller gets an added reference.
                   DocumentDispatch* object = AutomationObjectOf(ActiveDocumentOfMainWindow());
                   if (object)
                       object->AddRef();
                   call.ReturnDispatch(object);
               },
               [](DispatchCall& call) { ActivateDocumentOf(call.Dispatch(0)); }});
    AddMember({L"Left",
               3,
               Kind::Property,
               VT_I4,
               {},
               [](DispatchCall& call) { call.ReturnLong(MainWindowRect().left); },
               [](DispatchCall& call) {
                   RECT rect = MainWindowRect();
                   // Example: rect (100,50)-(900,650) with new Left 300 is offset by 200 to
                   // (300,50)-(1100,650); the size is unchanged, so PlaceMainWindow only moves the
                   // window.
                   OffsetRect(&rect, call.Long(0) - rect.left, 0);
                   PlaceMainWindow(rect);
               }});
    AddMember({L"Top",
               4,
               Kind::Property,
               VT_I4,
               {},
               [](DispatchCall& call) { call.ReturnLong(MainWindowRect().top); },
               [](DispatchCall& call) {
                   RECT rect = MainWindowRect();
                   // Shifts the whole rectangle vertically so the height is preserved, the same
                   // way Left does horizontally.
                   OffsetRect(&rect, 0, call.Long(0) - rect.top);
                   PlaceMainWindow(rect);
               }});
    AddMember({L"Width",
               5,
               Kind::Property,
               VT_I4,
               {},
               [](DispatchCall& call) {
                   RECT rect = MainWindowRect();
                   call.ReturnLong(rect.right - rect.left);
               },
               [](DispatchCall& call) {
                   RECT rect = MainWindowRect();
                   // The left edge stays and only the width changes; setting the current width
                   // makes PlaceMainWindow return without a call.
                   rect.right = rect.left + call.Long(0);
                   PlaceMainWindow(rect);
               }});
    AddMember({L"Height",
               6,
               Kind::Property,
               VT_I4,
               {},
               [](DispatchCall& call) {
                   RECT rect = MainWindowRect();
                   call.ReturnLong(rect.bottom - rect.top);
               },
               [](DispatchCall& call) {
                   RECT rect = MainWindowRect();
                   // The top edge stays; for example a Height of 400 on top 50 gives bottom 450.
                   rect.bottom = rect.top + call.Long(0);
                   PlaceMainWindow(rect);
               }});
    AddMember({L"Close", 7, Kind::Method, VT_BOOL, {}, [](DispatchCall& call) {
                   // Posted, not sent, so Close does not wait for the window to close; it reports
                   // true even when there is no main window.
                   if (HWND window = CurrentMainWindow())
                       PostMessageA(window, WM_CLOSE, 0, 0);
                   call.ReturnBool(true);
               }});
    AddMember({L"CreateVisualFileComparison", 8, Kind::Method, VT_DISPATCH, {}, [](DispatchCall& call) {
                   // Opens a visible, empty file comparison window; the result is null when none
                   // could open.
                   call.ReturnDispatch(OpenVisibleWindow(kFileComparisonKind));
               }});
    AddMember({L"GiveUserControl", 9, Kind::Method, VT_EMPTY, {}, [](DispatchCall&) {
                   // Only sets the shared automation lock flag; no window is touched.
                   automation_lock::SetUserInControl(true);
               }});
    AddMember({L"Activate", 10, Kind::Method, VT_EMPTY, {}, [](DispatchCall&) {
                   AutomationHost* host = AutomationHost::Current();
                   // Brings the host's main frame forward, showing or restoring it if needed,
                   // rather than whichever window is the current main window.
                   BringFrameForward(host ? host->MainFrameWindow() : nullptr);
               }});
    // Minimize, Maximize and Restore call ShowWindow on the host's main frame, and do nothing when
    // there is no host or frame.
    AddMember({L"Minimize", 11, Kind::Method, VT_EMPTY, {}, [](DispatchCall&) { ShowMainFrame(SW_SHOWMINIMIZED); }});
    AddMember({L"Maximize", 12, Kind::Method, VT_EMPTY, {}, [](DispatchCall&) { ShowMainFrame(SW_SHOWMAXIMIZED); }});
    AddMember({L"CreateFolderComparison", 13, Kind::Method, VT_DISPATCH, {}, [](DispatchCall& call) {
                   call.ReturnDispatch(OpenVisibleWindow(kFolderComparisonKind));
               }});
    AddMember({L"Restore", 14, Kind::Method, VT_EMPTY, {}, [](DispatchCall&) { ShowMainFrame(SW_SHOWNORMAL); }});
}
