#pragma once
#include <windows.h>

#include "framework/window.h"

class DataExchange;

// A dialog made from a dialog template: a resource number, or a template
// built in memory. Runs modally (DoModal) or modelessly (CreateModeless).
//
// The dialog window is bound to this object like any other Window (through
// the creation hook), so Window::FromHandle and Handle() work; the dialog
// procedure finds the object through a property of its own, set when the
// dialog initialises.
class Dialog : public Window {
public:
    Dialog(UINT templateId, HWND parent);
    // The template must stay valid while the dialog is being created.
    Dialog(const DLGTEMPLATE* memoryTemplate, HWND parent);
    ~Dialog() override;

    // The dialog object of a dialog window, from its initialisation on.
    static Dialog* FromHandle(HWND hwnd);

    // Runs the dialog and returns what EndDialog was given (-1 when the
    // dialog could not be created). Without a parent, the application's
    // main window owns it.
    virtual INT_PTR DoModal();
    // Creates the dialog without running it; the application's message loop
    // then gives it its keyboard handling. A null parent keeps the one given
    // at construction.
    bool CreateModeless(HWND parent = nullptr);
    // Closes the dialog: ends a modal run with this result, or destroys a
    // modeless dialog.
    void EndDialog(int result);

    // Controls to members (true, validating) or members to controls (false).
    // False when a field failed validation.
    bool UpdateData(bool saveAndValidate);
    HWND Item(int id) const;
    HWND Parent() const { return parent_; }
    UINT TemplateId() const { return templateId_; }
    bool IsModal() const { return modal_; }

    void Destroy() override;

protected:
    // Fills the controls; return false when this set the focus itself.
    virtual bool OnInitDialog();
    // Saves and validates the fields; closes with IDOK only when they pass.
    virtual void OnOK();
    virtual void OnCancel();
    // WM_COMMAND. The default runs OnOK and OnCancel for IDOK and IDCANCEL.
    // Return true when handled.
    virtual bool OnCommand(WORD id, WORD code, HWND control);
    // Every other message; set handled to give it a result. Messages such as
    // WM_CTLCOLOR* return their result directly, the others through
    // DWLP_MSGRESULT.
    virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    virtual void DoDataExchange(DataExchange& dx);

    // The dialog window from its initialisation to its end; also for dialogs
    // that the system creates for us (property pages), which Handle() never
    // sees.
    HWND DialogWindow() const { return dialog_; }
    // The template built in memory, or null for a resource template.
    const DLGTEMPLATE* MemoryTemplate() const { return memoryTemplate_; }
    // The procedure of every dialog; WM_INITDIALOG's lParam is the object.
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    INT_PTR Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Bind(HWND hwnd);
    void Unbind();
    HINSTANCE TemplateInstance() const;
    HWND Owner() const;

    UINT templateId_ = 0;
    const DLGTEMPLATE* memoryTemplate_ = nullptr;
    HWND parent_ = nullptr;
    HWND dialog_ = nullptr;
    bool modal_ = false;
    bool registeredModeless_ = false;
};
