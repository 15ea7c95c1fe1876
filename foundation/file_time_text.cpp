/*
 * Renders a UTC file time as local "time date" text in the user's locale, or an empty string when
 * either time conversion fails.
 */
#include "foundation/file_time_text.h"

KxString FormatFileTime(const FILETIME& time)
{
    FILETIME local{};
    SYSTEMTIME parts{};
    if (!FileTimeToLocalFileTime(&time, &local) || !FileTimeToSystemTime(&local, &parts))
        return KxString();

    char timeText[128] = {};
    char dateText[128] = {};
    // A failed format call blanks only its own half instead of failing the whole result.
    if (!GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &parts, nullptr, timeText, sizeof(timeText) - 1))
        timeText[0] = '\0';
    if (!GetDateFormatA(LOCALE_USER_DEFAULT, 0, &parts, nullptr, dateText, sizeof(dateText) - 1))
        dateText[0] = '\0';
    return KxString(timeText) + " " + dateText;
}
