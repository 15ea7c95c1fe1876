/*
 * Tests system-facing helpers: error code text, handle duplication, GDI object deletion and the
 * mapping of file bytes to display characters. Each test feeds the helper real system codes or
 * objects and confirms the result through independent system calls such as WaitForSingleObject,
 * GetObjectType and GetCPInfo.
 */
#include <gtest/gtest.h>

#include "foundation/file_text_glyphs.h"
#include "foundation/handle_helpers.h"
#include "foundation/kx_exceptions.h"
#include "foundation/system_error_text.h"

TEST(GetSystemErrorText, KnownCodesGiveTheSystemMessage)
{
    const KxString notFound = GetSystemErrorText(ERROR_FILE_NOT_FOUND);
    const KxString denied = GetSystemErrorText(ERROR_ACCESS_DENIED);
    ASSERT_FALSE(notFound.IsEmpty());
    // A code with a system message must not get the fallback prefix used for codes without one.
    EXPECT_NE(notFound.Mid(0, 7), "Error: ");
    EXPECT_NE(notFound, denied);
}

TEST(GetSystemErrorText, CodesWithoutMessageGiveTheHexCode)
{
    // The fallback prints eight lowercase hex digits, leading zeros kept, after "Error: ".
    EXPECT_EQ(GetSystemErrorText(0x2000ffff), "Error: 2000ffff");
    EXPECT_EQ(GetSystemErrorText(0x0000ffff), "Error: 0000ffff");
}

TEST(DuplicateOwnHandle, DuplicateReachesTheSameObject)
{
    const HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(nullptr, event);
    const HANDLE duplicate = DuplicateOwnHandle(event);
    // A new handle value is returned, not the one passed in.
    EXPECT_NE(event, duplicate);

    ASSERT_TRUE(SetEvent(duplicate));
    // Signalling through the duplicate is seen through the original, so both refer to one event.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));

    // The duplicate keeps the object alive on its own.
    CloseHandle(event);
    EXPECT_TRUE(ResetEvent(duplicate));
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(duplicate, 0));
    CloseHandle(duplicate);
}

TEST(DuplicateOwnHandle, FailureThrows)
{
    // A null handle can't be duplicated, and the helper reports that with this exception type.
    EXPECT_THROW(DuplicateOwnHandle(nullptr), KxExResourceAllocationFailed);
}

TEST(DeleteGdiObject, DeletesRealObjectsAndIgnoresNull)
{
    DeleteGdiObject(nullptr);
    const HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    ASSERT_NE(nullptr, brush);
    ASSERT_EQ(static_cast<DWORD>(OBJ_BRUSH), GetObjectType(brush));
    DeleteGdiObject(brush);
    // GetObjectType returns 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(0u, GetObjectType(brush));
}

// File text keeps one character per byte, as the system's single-byte code
// page shows it, although the program's own code page may be UTF-8.
TEST(FileTextGlyphs, OneCharacterPerByteInTheSystemsCodePage)
{
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    // All 256 byte values go in, and exactly one wide character must come out for each.
    const std::wstring glyphs = FileTextGlyphs(every.data(), static_cast<int>(every.size()));
    ASSERT_EQ(glyphs.size(), every.size());
    EXPECT_EQ(glyphs[size_t{'A'}], L'A');
    EXPECT_EQ(glyphs[size_t{'\t'}], L'\t');
    CPINFO info;
    ASSERT_TRUE(GetCPInfo(FileTextCodePage(), &info));
    // Only a single-byte code page can map every byte to one character.
    EXPECT_EQ(info.MaxCharSize, 1u);
    if (FileTextCodePage() == 1252) {
        EXPECT_EQ(glyphs[0x80], L'\x20AC');  // the euro sign
        EXPECT_EQ(glyphs[0xE9], L'\xE9');    // e acute, not half of a UTF-8 pair
    }
    EXPECT_TRUE(FileTextGlyphs(nullptr, 0).empty());
}
