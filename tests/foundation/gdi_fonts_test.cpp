/*
 * Checks the GDI side of font descriptions. CreateFontFromDescription turns a description into an
 * HFONT for a device context at a percentage scale, ReadFontDescription fills a LOGFONTA, and
 * WriteFontDescription writes a LOGFONTA back as text. The menu font creators give a normal font
 * and a bold one. The tests compare fonts through their text, reading each created font back with
 * GetObjectA.
 */
#include "foundation/gdi_fonts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/font_description.h"

namespace {
// A memory dc like the ones fonts are measured in; deleted with the fixture.
class GdiFonts : public ::testing::Test {
protected:
    // The DC comes from the member initializer; asserting on it here stops each test before it
    // draws on a null context.
    void SetUp() override { ASSERT_NE(nullptr, dc_); }
    void TearDown() override { DeleteDC(dc_); }

    // The logical font GDI keeps for a description; Wine may realise another
    // face, but the logical font is what gets written back.
    LOGFONTA Created(const char* text, int scale)
    {
        LOGFONTA font{};
        const HFONT handle = CreateFontFromDescription(dc_, text, scale);
        EXPECT_NE(nullptr, handle) << text;
        if (!handle)
            return font;
        // GetObjectA returns the number of bytes it copied, which must be the whole structure.
        EXPECT_EQ(static_cast<int>(sizeof(font)), GetObjectA(handle, sizeof(font), &font));
        // The handle is freed here, so callers hold only the copied structure and need no cleanup.
        DeleteObject(handle);
        return font;
    }

    // A null argument makes the memory DC compatible with the screen.
    HDC dc_ = CreateCompatibleDC(nullptr);
};

// The numeric fields: everything up to the face name.
std::string NumericPart(const KxString& description)
{
    std::string text = description.c_str();
    size_t position = 0;
    // Steps past thirteen commas, so that for a well-formed description the result ends with the
    // thirteenth comma and leaves out the face.
    for (int comma = 0; comma < 13 && position != std::string::npos; ++comma)
        position = text.find(',', position) + 1;
    return text.substr(0, position);
}
}  // namespace

TEST_F(GdiFonts, DescriptionsSurviveCreateAndWrite)
{
    for (const char* text :
         {"-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New", "-11,0,0,0,400,255,0,0,0,3,2,1,49,Courier New",
          "-16,8,900,900,700,1,1,1,0,0,0,0,34,Arial", "12,0,0,0,0,0,0,0,0,0,0,0,0,"}) {
        EXPECT_EQ(NumericPart(text), NumericPart(WriteFontDescription(Created(text, 100)))) << text;
    }
}

TEST_F(GdiFonts, ScaleAppliesToHeightAndWidth)
{
    // At 200 percent a height of -11 becomes -22 and a width of 6 becomes 12, while the weight
    // stays 400.
    const LOGFONTA font = Created("-11,6,0,0,400,0,0,0,0,3,2,1,49,Courier New", 200);
    EXPECT_EQ(-22, font.lfHeight);
    EXPECT_EQ(12, font.lfWidth);
    EXPECT_EQ(400, font.lfWeight);
}

TEST_F(GdiFonts, PointFormUsesTheDeviceResolution)
{
    LOGFONTA font{};
    ASSERT_TRUE(ReadFontDescription(dc_, "10.Courier New (Bold)(Italic)", font));
    // The point size is converted with this DC's own vertical resolution rather than a fixed one.
    EXPECT_EQ(PointsToHeight(10, GetDeviceCaps(dc_, LOGPIXELSY)), font.lfHeight);
    EXPECT_EQ(0, font.lfWidth);
    EXPECT_EQ(FW_BOLD, font.lfWeight);
    EXPECT_NE(0, font.lfItalic);
    EXPECT_EQ(ANSI_CHARSET, font.lfCharSet);
    EXPECT_EQ(OUT_TT_ONLY_PRECIS, font.lfOutPrecision);
    EXPECT_EQ(CLIP_STROKE_PRECIS, font.lfClipPrecision);
    EXPECT_EQ(PROOF_QUALITY, font.lfQuality);
    EXPECT_EQ(VARIABLE_PITCH, font.lfPitchAndFamily);
}

TEST_F(GdiFonts, MalformedDescriptionsGiveNoFont)
{
    for (const char* text : {static_cast<const char*>(nullptr), "", "Courier New", "-11,0,0,0,400,0,0,0,0,3,2,1,49"}) {
        EXPECT_EQ(nullptr, CreateFontFromDescription(dc_, text, 100));
        LOGFONTA font{};
        // The value 77 marks the structure, showing that a failed read leaves the caller's font as
        // it was.
        font.lfHeight = 77;
        EXPECT_FALSE(ReadFontDescription(dc_, text, font));
        EXPECT_EQ(77, font.lfHeight);
    }
}

TEST(WriteFontDescription, FaceWithoutNulIsCut)
{
    LOGFONTA font{};
    font.lfHeight = -11;
    font.lfWeight = 400;
    std::memset(font.lfFaceName, 'F', sizeof(font.lfFaceName));
    // lfFaceName holds 32 bytes; with no NUL among them, only the first 31 are written.
    EXPECT_EQ(WriteFontDescription(font), ("-11,0,0,0,400,0,0,0,0,0,0,0,0," + std::string(31, 'F')).c_str());
}

TEST(MenuFonts, BoldDiffersOnlyInWeight)
{
    const HFONT normal = CreateMenuFont();
    const HFONT bold = CreateBoldMenuFont();
    ASSERT_NE(nullptr, normal);
    ASSERT_NE(nullptr, bold);
    LOGFONTA normalFont{}, boldFont{};
    GetObjectA(normal, sizeof(normalFont), &normalFont);
    GetObjectA(bold, sizeof(boldFont), &boldFont);
    EXPECT_EQ(FW_BOLD, boldFont.lfWeight);
    // Once the normal weight is copied over, equal descriptions show that no other field differs.
    boldFont.lfWeight = normalFont.lfWeight;
    EXPECT_EQ(WriteFontDescription(normalFont), WriteFontDescription(boldFont));
    DeleteObject(normal);
    DeleteObject(bold);
}
