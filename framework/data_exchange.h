#pragma once
#include <windows.h>

#include <string>

// Moves values between a dialog's controls and its members, in either
// direction, and validates them on the way back. The first field that fails
// shows the standard message, takes the focus with its text selected, and
// stops the rest of the exchange.
class DataExchange {
public:
    DataExchange(HWND dialog, bool saveAndValidate);

    // True when controls are read into members (and validated).
    bool Saving() const { return saving_; }
    HWND DialogHandle() const { return dialog_; }
    // True once a field failed; later exchanges then do nothing.
    bool Failed() const { return failed_; }

    // The control an exchange works on; it also becomes the field that a
    // following validation reports on.
    HWND PrepareControl(int id);
    HWND LastControl() const { return lastControl_; }

    // Reports the last prepared field as invalid: shows the message, puts
    // the focus in the field with its text selected, and fails the exchange.
    void Fail(const std::string& message);

private:
    HWND dialog_;
    bool saving_;
    bool failed_ = false;
    HWND lastControl_ = nullptr;
};

// Edit text.
void ExchangeText(DataExchange& dx, int id, std::string& value);
// A whole number in an edit field; on save, text that is not one fails.
void ExchangeInt(DataExchange& dx, int id, int& value);
// A decimal number in an edit field.
void ExchangeDouble(DataExchange& dx, int id, double& value);
// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void ExchangeCheck(DataExchange& dx, int id, int& value);
// A group of radio buttons starting at firstId and running to the next
// control with WS_GROUP: value is the index of the checked button, -1 none.
void ExchangeRadio(DataExchange& dx, int firstId, int& value);

// Save-time checks on the field exchanged last; nothing happens on load.
void ValidateRange(DataExchange& dx, int value, int minimum, int maximum);
void ValidateRange(DataExchange& dx, double value, double minimum, double maximum);
// On load this also limits the field to maximum characters.
void ValidateMaxChars(DataExchange& dx, const std::string& value, int maximum);
