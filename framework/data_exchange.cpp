/*
 * Moves values between dialog controls and variables in the one direction chosen at construction:
 * into the controls, or out of them with checks. Each Exchange call looks up its control through
 * PrepareControl, which remembers it, so the Validate call that follows can limit or report on
 * that control. The first failure shows one message box and focuses the offending control. Every
 * later call then does nothing, so each validation belongs right after its exchange.
 */
#include "framework/data_exchange.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/app_base.h"
#include "framework/framework_strings.h"

namespace {

// Only space and tab count as blanks around a number; a line break is rejected.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string ControlText(HWND control)
{
    int length = GetWindowTextLengthA(control);
    if (length <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    int copied = GetWindowTextA(control, buffer.data(), length + 1);
    // Uses the count actually copied, which may be shorter than the length asked for before.
    return std::string(buffer.data(), static_cast<size_t>(copied > 0 ? copied : 0));
}

// Blanks around the number are fine; anything else, or nothing, is not.
bool ParseInt(const std::string& text, int& value)
{
    const char* start = text.c_str();
    while (IsBlank(*start))
        ++start;
    if (*start == '\0')
        return false;
    char* end = nullptr;
    errno = 0;
    // Parsed as long long so that a value beyond int fails the range check: "3000000000" parses
    // but exceeds INT_MAX.
    long long parsed = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    while (IsBlank(*end))
        ++end;
    if (*end != '\0')
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseDouble(const std::string& text, double& value)
{
    const char* start = text.c_str();
    while (IsBlank(*start))
        ++start;
    if (*start == '\0')
        return false;
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(start, &end);
    // Rejects the infinity and NaN that strtod accepts as text, so "inf" fails.
    if (end == start || errno == ERANGE || !std::isfinite(parsed))
        return false;
    while (IsBlank(*end))
        ++end;
    if (*end != '\0')
        return false;
    value = parsed;
    return true;
}

std::string NumberText(double value)
{
    char text[64];
    // Up to 15 significant digits without trailing zeros: 0.5 shows as "0.5", 1e20 as "1e+20".
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

bool IsRadioButton(HWND control)
{
    return (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

}  // namespace

DataExchange::DataExchange(HWND dialog, bool saveAndValidate) : dialog_(dialog), saving_(saveAndValidate) {}

HWND DataExchange::PrepareControl(int id)
{
    lastControl_ = GetDlgItem(dialog_, id);
    return lastControl_;
}

void DataExchange::Fail(const std::string& message)
{
    // Only the first failure is reported; later ones return at once.
    if (failed_)
        return;
    failed_ = true;
    AppMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    // After the box, so that it does not take the focus away again.
    if (lastControl_ && IsWindow(lastControl_)) {
        SetFocus(lastControl_);
        // Text controls get their whole text selected, so the user can type over it.
        if (SendMessageA(lastControl_, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessageA(lastControl_, EM_SETSEL, 0, -1);
    }
}

void ExchangeText(DataExchange& dx, int id, std::string& value)
{
    if (dx.Failed())
        return;
    HWND control = dx.PrepareControl(id);
    if (!control)
        return;
    if (dx.Saving())
        value = ControlText(control);
    else
        SetWindowTextA(control, value.c_str());
}

void ExchangeInt(DataExchange& dx, int id, int& value)
{
    if (dx.Failed())
        return;
    HWND control = dx.PrepareControl(id);
    if (!control)
        return;
    if (!dx.Saving()) {
        SetWindowTextA(control, std::to_string(value).c_str());
        return;
    }
    int parsed = 0;
    if (ParseInt(ControlText(control), parsed))
        value = parsed;
    else
        dx.Fail(FrameworkStrings::kEnterInteger);
}

void ExchangeDouble(DataExchange& dx, int id, double& value)
{
    if (dx.Failed())
        return;
    HWND control = dx.PrepareControl(id);
    if (!control)
        return;
    if (!dx.Saving()) {
        SetWindowTextA(control, NumberText(value).c_str());
        return;
    }
    double parsed = 0;
    if (ParseDouble(ControlText(control), parsed))
        value = parsed;
    else
        dx.Fail(FrameworkStrings::kEnterNumber);
}

void ExchangeCheck(DataExchange& dx, int id, int& value)
{
    if (dx.Failed())
        return;
    HWND control = dx.PrepareControl(id);
    if (!control)
        return;
    if (dx.Saving()) {
        LRESULT state = SendMessageA(control, BM_GETCHECK, 0, 0);
        // 0 unchecked, 1 checked, 2 indeterminate; when loading, any other value unchecks the
        // button.
        value = state == BST_CHECKED ? 1 : state == BST_INDETERMINATE ? 2 : 0;
    } else {
        WPARAM state = value == 1 ? BST_CHECKED : value == 2 ? BST_INDETERMINATE : BST_UNCHECKED;
        SendMessageA(control, BM_SETCHECK, state, 0);
    }
}

void ExchangeRadio(DataExchange& dx, int firstId, int& value)
{
    if (dx.Failed())
        return;
    HWND control = dx.PrepareControl(firstId);
    if (!control)
        return;
    // Saving starts at -1, which stays when no button in the group is checked.
    if (dx.Saving())
        value = -1;
    int index = 0;
    // Walks the siblings until the next control with WS_GROUP, ignoring the first control's own.
    // Controls other than radio buttons are skipped and not counted, so with button A, a label and
    // button B, index 1 is B.
    for (; control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (index > 0 && (GetWindowLongA(control, GWL_STYLE) & WS_GROUP))
            break;
        if (!IsRadioButton(control))
            continue;
        if (dx.Saving()) {
            // When several buttons are checked, the first one wins.
            if (value < 0 && SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            SendMessageA(control, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void ValidateRange(DataExchange& dx, int value, int minimum, int maximum)
{
    // Checks only when saving and nothing has failed yet; both bounds are inclusive, so 10 within
    // 1 to 10 passes.
    if (!dx.Saving() || dx.Failed() || (value >= minimum && value <= maximum))
        return;
    char message[128];
    std::snprintf(message, sizeof message, FrameworkStrings::kEnterIntegerBetween, minimum, maximum);
    dx.Fail(message);
}

void ValidateRange(DataExchange& dx, double value, double minimum, double maximum)
{
    if (!dx.Saving() || dx.Failed() || (value >= minimum && value <= maximum))
        return;
    char message[192];
    std::snprintf(message, sizeof message, FrameworkStrings::kEnterNumberBetween, NumberText(minimum).c_str(),
                  NumberText(maximum).c_str());
    dx.Fail(message);
}

void ValidateMaxChars(DataExchange& dx, const std::string& value, int maximum)
{
    if (dx.Failed())
        return;
    if (!dx.Saving()) {
        // When loading, this limits the last control's text instead of checking it: a maximum of
        // 20 lets the user type 20 characters.
        if (HWND control = dx.LastControl())
            SendMessageA(control, EM_LIMITTEXT, static_cast<WPARAM>(maximum), 0);
        return;
    }
    // Counts the string's bytes, not its characters.
    if (value.size() <= static_cast<size_t>(maximum))
        return;
    char message[128];
    std::snprintf(message, sizeof message, FrameworkStrings::kEnterNoMoreChars, maximum);
    dx.Fail(message);
}
