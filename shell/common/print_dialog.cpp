/*
 * Runs the print dialog over its public fields. DoDataExchange moves the fields into and out of
 * the controls. Edits and clicks enable Close and set changed. Print, Preview and Close end the
 * dialog only after the fields read back and validate; Cancel ends it at once. Most spins are
 * driven by hand: their UDN_DELTAPOS notifications rewrite the buddy text through the step rules
 * and are then refused, so the spin control itself never moves. Each margin field's spin has the
 * ID that follows the field.
 */
#include "shell/common/print_dialog.h"

#include <commctrl.h>

#include <string>

#include "framework/app_printer.h"
#include "framework/data_exchange.h"
#include "framework/window.h"
#include "resources/resource_ids.h"
#include "shell/common/help_tables.h"
#include "shell/common/print_dialog_rules.h"

namespace {

// The order matches the margin pointers in DoDataExchange; each field's spin has the next ID.
constexpr int kMarginFields[] = {IDC_PRINT_LEFT_MARGIN, IDC_PRINT_RIGHT_MARGIN, IDC_PRINT_TOP_MARGIN,
                                 IDC_PRINT_BOTTOM_MARGIN};
// The spins that step their fields themselves keep the system's inverted
// range (the up arrow proposes -1) and stay in its middle, away from the ends
// where they would stop proposing.
constexpr int kSpinRest = 50;

bool IsMarginField(int id)
{
    for (int field : kMarginFields) {
        if (id == field)
            return true;
    }
    return false;
}

}  // namespace

CPrintDlg::CPrintDlg(HWND parent) : CLumaroModalDialog(IDD_PRINT, parent) {}

bool CPrintDlg::OnInitDialog()
{
    const bool result = CLumaroModalDialog::OnInitDialog();
    // The from-page spin is the only one with a real range, 1 to 9999. OnMessage leaves its
    // notifications to the control.
    SendMessageA(Item(IDC_PRINT_FROM_SPIN), UDM_SETRANGE32, 1, 9999);
    SendMessageA(Item(IDC_PRINT_FROM_SPIN), UDM_SETPOS32, 0, fromPage);
    for (int spin : {IDC_PRINT_TO_SPIN, IDC_PRINT_LEFT_MARGIN + 1, IDC_PRINT_RIGHT_MARGIN + 1, IDC_PRINT_TOP_MARGIN + 1,
                     IDC_PRINT_BOTTOM_MARGIN + 1, IDC_PRINT_SCALE_SPIN})
        SendMessageA(Item(spin), UDM_SETPOS32, 0, kSpinRest);
    // Filling the edits can send EN_CHANGE, which calls MarkChanged. Clearing the flag afterwards
    // starts the dialog with changed false and Close disabled.
    changed = false;
    EnableWindow(Item(IDC_PRINT_CLOSE), FALSE);
    return result;
}

void CPrintDlg::DoDataExchange(DataExchange& dx)
{
    // The page fields read as atoi reads them: "End" gives 0.
    if (dx.Saving()) {
        fromPage = ReadPageNumber(WindowText(Item(IDC_PRINT_FROM_PAGE)));
        toPage = ReadPageNumber(WindowText(Item(IDC_PRINT_TO_PAGE)));
    } else {
        SetWindowTextA(Item(IDC_PRINT_FROM_PAGE), std::to_string(fromPage).c_str());
        SetWindowTextA(Item(IDC_PRINT_TO_PAGE), ToPageText(toPage).c_str());
    }
    double* margins[] = {&leftMargin, &rightMargin, &topMargin, &bottomMargin};
    // The loop stops at the first margin that fails validation, and later fields are left unread.
    // When loading, 0.5 is shown as "0.50".
    for (int i = 0; i < 4 && !dx.Failed(); ++i) {
        if (dx.Saving()) {
            ExchangeDouble(dx, kMarginFields[i], *margins[i]);
            ValidateRange(dx, *margins[i], 0.0, kMaximumPrintMargin);
        } else {
            SetWindowTextA(Item(kMarginFields[i]), MarginText(*margins[i]).c_str());
        }
    }
    if (dx.Failed())
        return;
    // The scale is read only after all four margins have passed.
    ExchangeInt(dx, IDC_PRINT_SCALE, textScale);
    ValidateRange(dx, textScale, kMinimumPrintScale, kMaximumPrintScale);
    if (dx.Failed())
        return;
    ExchangeCheck(dx, IDC_PRINT_LINE_NUMBERS, showLineNumbers);
    ExchangeCheck(dx, IDC_PRINT_ONLY_CHANGES, onlyPagesWithChanges);
    ExchangeRadio(dx, IDC_PRINT_INCHES, marginUnits);
    if (!dx.Saving()) {
        ShowWrapControls();
    } else if (wrapSetting >= 0) {
        int wrapKind = -1;
        ExchangeRadio(dx, IDC_PRINT_WORD_WRAP, wrapKind);
        const bool wrap = IsDlgButtonChecked(Handle(), IDC_PRINT_WRAP) == BST_CHECKED;
        wrapSetting = ComposeWrapSetting(wrapKind < 0 ? 0 : wrapKind, wrap);
    }
}

void CPrintDlg::ShowWrapControls()
{
    // A setting of 3 checks the wrap box, selects character wrap and enables both radios. A
    // negative setting only disables the four controls.
    const PrintWrapControls controls = DescribeWrapControls(wrapSetting);
    for (int id : {IDC_PRINT_WRAP, IDC_PRINT_WORD_WRAP, IDC_PRINT_CHARACTER_WRAP, IDC_PRINT_ONLY_CHANGES})
        EnableWindow(Item(id), controls.enabled);
    if (!controls.enabled)
        return;
    CheckDlgButton(Handle(), IDC_PRINT_WRAP, controls.wrapLongLines ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(Item(IDC_PRINT_WORD_WRAP), controls.kindEnabled);
    EnableWindow(Item(IDC_PRINT_CHARACTER_WRAP), controls.kindEnabled);
    CheckRadioButton(Handle(), IDC_PRINT_WORD_WRAP, IDC_PRINT_CHARACTER_WRAP,
                     controls.wrapKind == 1 ? IDC_PRINT_CHARACTER_WRAP : IDC_PRINT_WORD_WRAP);
}

void CPrintDlg::MarkChanged()
{
    changed = true;
    EnableWindow(Item(IDC_PRINT_CLOSE), TRUE);
}

void CPrintDlg::EndWith(INT_PTR result)
{
    // If reading the controls fails, the dialog stays open.
    if (UpdateData(true))
        EndDialog(static_cast<int>(result));
}

bool CPrintDlg::OnCommand(WORD id, WORD code, HWND control)
{
    switch (id) {
    case IDOK: EndWith(kPrint); return true;
    case IDC_PRINT_PREVIEW: EndWith(kPreview); return true;
    case IDC_PRINT_CLOSE: EndWith(kClose); return true;
    // Cancel skips reading the controls, so the fields keep what the caller set.
    case IDCANCEL: EndDialog(static_cast<int>(kCancel)); return true;
    case IDC_PRINT_SETUP:
        // Printer setup counts as a change whatever Setup returns.
        AppPrinter::Instance().Setup(Handle());
        MarkChanged();
        return true;
    case IDC_PRINT_WRAP: {
        // The kind radios follow the wrap check box at once.
        const BOOL wrap = IsDlgButtonChecked(Handle(), IDC_PRINT_WRAP) == BST_CHECKED;
        EnableWindow(Item(IDC_PRINT_WORD_WRAP), wrap);
        EnableWindow(Item(IDC_PRINT_CHARACTER_WRAP), wrap);
        MarkChanged();
        return true;
    }
    case IDC_PRINT_LINE_NUMBERS:
    case IDC_PRINT_INCHES:
    case IDC_PRINT_CENTIMETRES:
    case IDC_PRINT_WORD_WRAP:
    case IDC_PRINT_CHARACTER_WRAP:
        // Only clicks mark a change; other notifications from these buttons are swallowed.
        if (code == BN_CLICKED)
            MarkChanged();
        return true;
    default: break;
    }
    // Typing in a margin or scale field marks a change; the page fields do not.
    if (code == EN_CHANGE && (IsMarginField(id) || id == IDC_PRINT_SCALE)) {
        MarkChanged();
        return true;
    }
    return CLumaroModalDialog::OnCommand(id, code, control);
}

void CPrintDlg::StepField(int spinId, int delta)
{
    // delta is negative for the up arrow. An up step on "End" (0) gives "1", and a down step on
    // "1" gives "End".
    if (spinId == IDC_PRINT_TO_SPIN) {
        SetWindowTextA(Item(IDC_PRINT_TO_PAGE), StepToPage(WindowText(Item(IDC_PRINT_TO_PAGE)), delta).c_str());
    } else if (spinId == IDC_PRINT_SCALE_SPIN) {
        SetWindowTextA(Item(IDC_PRINT_SCALE), StepTextScale(WindowText(Item(IDC_PRINT_SCALE)), delta).c_str());
    } else if (IsMarginField(spinId - 1)) {
        const int field = spinId - 1;
        SetWindowTextA(Item(field), StepMargin(WindowText(Item(field)), delta).c_str());
    }
}

const ContextHelpTable* CPrintDlg::HelpTable() const
{
    return &help_tables::kPrintDialog;
}

INT_PTR CPrintDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Every spin except the from-page spin is stepped by hand. The from-page spin is left to
        // the control and its 1 to 9999 range.
        if (header->code == UDN_DELTAPOS && header->idFrom != IDC_PRINT_FROM_SPIN) {
            StepField(static_cast<int>(header->idFrom), reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
            handled = true;
            return TRUE;  // the spin keeps its place
        }
    }
    return CLumaroModalDialog::OnMessage(message, wParam, lParam, handled);
}
