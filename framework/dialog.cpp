/*
 * Runs dialog templates modally or modelessly and routes the dialog manager's messages to a Dialog
 * object. DoModal and CreateModeless pass the object as the creation parameter. DialogProc picks
 * it up at WM_INITDIALOG and binds it to the window through a window property, then finds it
 * through FromHandle and hands each message to Dispatch. Dispatch sends WM_COMMAND to OnCommand
 * and the rest to OnMessage, then returns the result where the dialog manager expects it. Unbind,
 * at WM_NCDESTROY or in the destructor, removes the property and any modeless registration, so
 * later messages find no object.
 */
#include "framework/dialog.h"

#include "framework/app_base.h"
#include "framework/data_exchange.h"
#include "framework/exception_report.h"
#include "framework/frame_window.h"

namespace {

// Property name under which Bind stores the object pointer; FromHandle reads it and Unbind removes
// it.
constexpr char kDialogProperty[] = "Lumaro.Dialog";

// Messages whose dialog-procedure result is the message's own result rather
// than a handled flag.
bool ReturnsResultDirectly(UINT message)
{
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG: return true;
    default: return false;
    }
}

}  // namespace

Dialog::Dialog(UINT templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

Dialog::Dialog(const DLGTEMPLATE* memoryTemplate, HWND parent) : memoryTemplate_(memoryTemplate), parent_(parent) {}

Dialog::~Dialog()
{
    // Destroyed while the window lives (a modeless dialog): cut the window
    // loose before it is destroyed, so no message reaches a dying object.
    if (dialog_) {
        // Copied first because Unbind clears dialog_.
        HWND hwnd = dialog_;
        Unbind();
        DestroyWindow(hwnd);
    }
}

Dialog* Dialog::FromHandle(HWND hwnd)
{
    // Null before Bind runs at WM_INITDIALOG and after Unbind, so DialogProc gives such messages
    // default processing.
    return hwnd ? static_cast<Dialog*>(GetPropA(hwnd, kDialogProperty)) : nullptr;
}

HINSTANCE Dialog::TemplateInstance() const
{
    // Templates are loaded from the application's instance when it has one, otherwise from the
    // executable module.
    AppBase* app = AppBase::Current();
    if (app && app->Instance())
        return app->Instance();
    return GetModuleHandleA(nullptr);
}

HWND Dialog::Owner() const
{
    if (parent_)
        return parent_;
    AppBase* app = AppBase::Current();
    if (app && app->MainWindow())
        return app->MainWindow()->Handle();
    return nullptr;
}

INT_PTR Dialog::DoModal()
{
    // A dialog already bound to a window cannot run again; -1 is also what DialogBoxParamA returns
    // when creation fails.
    if (dialog_)
        return -1;
    // Set before creation so that an EndDialog called from OnInitDialog ends the modal run instead
    // of destroying the window.
    modal_ = true;
    const LPARAM self = reinterpret_cast<LPARAM>(this);
    // The dialog window is the first window the call creates.
    BindNextCreatedWindow();
    INT_PTR result =
        memoryTemplate_ ? DialogBoxIndirectParamA(TemplateInstance(), memoryTemplate_, Owner(), DialogProc, self)
                        : DialogBoxParamA(TemplateInstance(), MAKEINTRESOURCEA(templateId_), Owner(), DialogProc, self);
    // DialogProc makes these calls at WM_INITDIALOG; they are repeated here for a creation that
    // failed before that message arrived.
    CancelPendingBind();
    EndCreation();
    modal_ = false;
    return result;
}

bool Dialog::CreateModeless(HWND parent)
{
    if (dialog_)
        return false;
    if (parent)
        parent_ = parent;
    modal_ = false;
    const LPARAM self = reinterpret_cast<LPARAM>(this);
    BindNextCreatedWindow();
    HWND hwnd = memoryTemplate_
                    ? CreateDialogIndirectParamA(TemplateInstance(), memoryTemplate_, parent_, DialogProc, self)
                    : CreateDialogParamA(TemplateInstance(), MAKEINTRESOURCEA(templateId_), parent_, DialogProc, self);
    CancelPendingBind();
    EndCreation();
    if (!hwnd)
        return false;
    // The flag tells Unbind to take the window out of the application's modeless list again.
    if (AppBase* app = AppBase::Current()) {
        app->AddModelessDialog(hwnd);
        registeredModeless_ = true;
    }
    return true;
}

void Dialog::EndDialog(int result)
{
    if (!dialog_)
        return;
    // A modal dialog must be ended through ::EndDialog so that DoModal returns result; destroying
    // it would not deliver the value.
    if (modal_)
        ::EndDialog(dialog_, result);
    else
        DestroyWindow(dialog_);
}

void Dialog::Destroy()
{
    if (dialog_)
        DestroyWindow(dialog_);
    else
        Window::Destroy();
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    // dialog_ is preferred because dialogs the system creates, such as property pages, have no
    // Handle().
    DataExchange dx(dialog_ ? dialog_ : Handle(), saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

HWND Dialog::Item(int id) const
{
    return GetDlgItem(dialog_ ? dialog_ : Handle(), id);
}

bool Dialog::OnInitDialog()
{
    // Returning true lets the dialog manager put the focus on its default control.
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    // The failing field has already shown its message and taken the focus, so the dialog stays
    // open.
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool Dialog::OnCommand(WORD id, WORD code, HWND control)
{
    (void)control;
    // Buttons send BN_CLICKED; accelerators send 1.
    if (code != BN_CLICKED && code != 1)
        return false;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

INT_PTR Dialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    (void)message;
    (void)wParam;
    (void)lParam;
    handled = false;
    return 0;
}

void Dialog::DoDataExchange(DataExchange& dx)
{
    (void)dx;
}

void Dialog::Bind(HWND hwnd)
{
    dialog_ = hwnd;
    SetPropA(hwnd, kDialogProperty, this);
}

void Dialog::Unbind()
{
    if (!dialog_)
        return;
    if (registeredModeless_) {
        if (AppBase* app = AppBase::Current())
            app->RemoveModelessDialog(dialog_);
        registeredModeless_ = false;
    }
    RemovePropA(dialog_, kDialogProperty);
    dialog_ = nullptr;
}

// If OnMessage throws at WM_NCDESTROY, Dispatch never reaches its Unbind, so the catch unbinds
// instead and the property does not outlive the window.
INT_PTR CALLBACK Dialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // What a handler throws stops here, is reported, and the message goes
    // to the dialog manager's default processing.
    try {
        if (message == WM_INITDIALOG) {
            // lParam is the this pointer that DoModal or CreateModeless passed as the creation
            // parameter.
            Dialog* dialog = reinterpret_cast<Dialog*>(lParam);
            // Controls are made already; nothing further may be bound for us.
            CancelPendingBind();
            dialog->EndCreation();
            dialog->Bind(hwnd);
            return dialog->OnInitDialog() ? TRUE : FALSE;
        }
        Dialog* dialog = FromHandle(hwnd);
        if (!dialog)
            return FALSE;
        return dialog->Dispatch(hwnd, message, wParam, lParam);
    } catch (...) {
        ReportUncaughtException();
        if (message == WM_NCDESTROY) {
            if (Dialog* dialog = FromHandle(hwnd))
                dialog->Unbind();
        }
        return FALSE;
    }
}

INT_PTR Dialog::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
    }
    bool handled = false;
    INT_PTR result = OnMessage(message, wParam, lParam, handled);
    // Unbinding after OnMessage lets an override still use the object at WM_NCDESTROY; after it,
    // FromHandle gives null for this window.
    if (message == WM_NCDESTROY)
        Unbind();
    if (!handled)
        return FALSE;
    if (ReturnsResultDirectly(message))
        return result;
    // Handled messages outside that list report their value through DWLP_MSGRESULT, and TRUE tells
    // the dialog manager to use it.
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}
