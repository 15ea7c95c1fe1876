#pragma once
#include <cstdint>

// The numbers that name Lumaro's help topics and pop-ups. A window, dialog
// or page has the topic of its resource number, a control the number of its
// identifier, a command the number of its command and a message box the
// number of its string, each in a range of its own.
namespace help_ids {

constexpr std::uint32_t kCommandBase = 0x10000;
constexpr std::uint32_t kDialogBase = 0x20000;
constexpr std::uint32_t kMessageBase = 0x30000;

// The standard buttons share a few numbers across the dialogs, since their
// text depends on the dialog only through what OK means there.
constexpr std::uint32_t kOkButton = 1;  // property pages, Windows dialog
constexpr std::uint32_t kCancelButton = 2;
constexpr std::uint32_t kApplyButton = 3;
constexpr std::uint32_t kAboutOkButton = 5;
constexpr std::uint32_t kPrintOkButton = 6;
constexpr std::uint32_t kFindOkButton = 7;
constexpr std::uint32_t kCopyFilesOkButton = 9;

constexpr std::uint32_t ForCommand(std::uint32_t command)
{
    return kCommandBase + command;
}
constexpr std::uint32_t ForDialog(std::uint32_t dialogOrWindow)
{
    return kDialogBase + dialogOrWindow;
}
constexpr std::uint32_t ForControl(std::uint32_t control)
{
    return kDialogBase + control;
}
constexpr std::uint32_t ForMessage(std::uint32_t stringNumber)
{
    return kMessageBase + stringNumber;
}

// A request whose number has bit 15 set is shown as a pop-up, whatever was
// asked: the program's own commands (33000 and up) and their help numbers.
constexpr bool ShowsAsPopup(std::uint32_t helpData)
{
    return (helpData & 0x8000u) != 0;
}

}  // namespace help_ids
