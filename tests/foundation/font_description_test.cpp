/*
 * Tests the text form of fonts. ParseFontDescription reads either thirteen comma-separated numbers
 * followed by a face, or a point size, a full stop and a face with optional (Bold) and (Italic)
 * markers, and reports Malformed for anything else. PointsToHeight turns points into a negative
 * pixel height for a resolution, and ScaleFontFields scales height and width by a percentage.
 * FormatFontDescription writes the numeric form back, so that text parsed and then formatted comes
 * out the same.
 */
#include "foundation/font_description.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
const char kUnchangedLines[] = "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New";

// Gathers the thirteen numbers in the order the text holds them, so that one vector comparison
// checks every field of a case.
std::vector<int> NumericFields(const FontFields& f)
{
    return {f.height,    f.width,   f.escapement,   f.orientation,   f.weight,  f.italic,        f.underline,
            f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision, f.quality, f.pitchAndFamily};
}
}  // namespace

TEST(ParseFontDescription, NumericForm)
{
    struct Case {
        const char* text;
        std::vector<int> fields;
        const char* face;
    };
    // A face that is empty after the thirteenth comma still parses. With bytes, -1 becomes 255,
    // 256 becomes 0 and 257 becomes 1, while 20 nines clamp to 2147483647.
    const std::vector<Case> cases = {
        {kUnchangedLines, {-11, 0, 0, 0, 400, 0, 0, 0, 0, 3, 2, 1, 49}, "Courier New"},
        {"-11,0,0,0,400,255,0,0,0,3,2,1,49,Courier New", {-11, 0, 0, 0, 400, 255, 0, 0, 0, 3, 2, 1, 49}, "Courier New"},
        // The face is everything after the thirteenth comma.
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,Face, with. commas,",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         "Face, with. commas,"},
        {"-11,0,0,0,400,0,0,0,0,3,2,1,49,", {-11, 0, 0, 0, 400, 0, 0, 0, 0, 3, 2, 1, 49}, ""},
        // As atoi reads: blanks and a sign before the digits, anything after them.
        {" +12, -3 ,4px,\t5,700,1,0,0,0,0,0,0,0,F", {12, -3, 4, 5, 700, 1, 0, 0, 0, 0, 0, 0, 0}, "F"},
        {",,,,,,,,,,,,,F", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "F"},
        // Byte fields keep their low byte; wider fields saturate.
        {"0,0,0,0,0,-1,256,257,511,0,0,0,0,F", {0, 0, 0, 0, 0, 255, 0, 1, 255, 0, 0, 0, 0}, "F"},
        {"99999999999999999999,-99999999999,2147483648,0,0,0,0,0,0,0,0,0,0,F",
         {2147483647, -2147483647 - 1, 2147483647, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedFontDescription parsed = ParseFontDescription(c.text);
        // ASSERT ends this case at once, so no fields are read from a result of the wrong form.
        ASSERT_EQ(ParsedFontDescription::Numeric, parsed.form);
        EXPECT_EQ(c.fields, NumericFields(parsed.fields));
        EXPECT_STREQ(c.face, parsed.fields.faceName);
    }
}

TEST(ParseFontDescription, PointForm)
{
    struct Case {
        const char* text;
        int points;
        const char* face;
        int weight;
        int italic;
    };
    // (Bold) gives weight 700 and anything else 400, and (Italic) gives italic 1. The markers may
    // touch or have a space between them, in either order, and blanks before them or at the end
    // are dropped from the face. In "x.Face", atoi reads no digits, so the size is 0 but the text
    // still takes the point form.
    const std::vector<Case> cases = {
        {"10.Courier New", 10, "Courier New", 400, 0},
        {"10.Courier New (Bold)", 10, "Courier New", 700, 0},
        {"9.Arial (Italic)", 9, "Arial", 400, 1},
        {"12.Times New Roman (Bold)(Italic)", 12, "Times New Roman", 700, 1},
        {"12.Times New Roman (Italic) (Bold)", 12, "Times New Roman", 700, 1},
        {"8.Trailing   ", 8, "Trailing", 400, 0},
        {"8.(Bold)", 8, "", 700, 0},
        // A full stop before the first comma decides the form.
        {"7.Face, with comma", 7, "Face, with comma", 400, 0},
        {"x.Face", 0, "Face", 400, 0},
        // Markers are matched exactly.
        {"10.Arial (bold)", 10, "Arial (bold)", 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedFontDescription parsed = ParseFontDescription(c.text);
        ASSERT_EQ(ParsedFontDescription::PointSize, parsed.form);
        EXPECT_EQ(c.points, parsed.points);
        EXPECT_STREQ(c.face, parsed.fields.faceName);
        EXPECT_EQ(c.weight, parsed.fields.weight);
        EXPECT_EQ(c.italic, parsed.fields.italic);
        // The fixed fields of the fonts older versions wrote: no width, ANSI,
        // TrueType only, stroke clipping, proof quality, variable pitch.
        EXPECT_EQ((std::vector<int>{0, 0, 0, 0, c.weight, c.italic, 0, 0, 0, 7, 2, 2, 2}),
                  NumericFields(parsed.fields));
    }
}

TEST(ParseFontDescription, MalformedTextsGiveNoFont)
{
    // None of these texts has a full stop before its first comma together with thirteen
    // comma-ended numbers, so none matches either form.
    const std::vector<const char*> texts = {
        nullptr,
        "",
        "Courier New",
        "-11,0,0,0,400,0,0,0,0,3,2,1",     // twelve fields
        "-11,0,0,0,400,0,0,0,0,3,2,1,49",  // thirteen, the last without its comma
        "-11;0;0;0;400;0;0;0;0;3;2;1;49;Courier New",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text ? text : "(null)");
        EXPECT_EQ(ParsedFontDescription::Malformed, ParseFontDescription(text).form);
    }
}

TEST(ParseFontDescription, LongFaceNamesAreCutTo31Bytes)
{
    // Both forms cut the face to 31 bytes; in the point form the cut comes after the marker has
    // been taken off.
    const std::string face(40, 'F');
    const std::string expected(31, 'F');
    for (const std::string& text :
         {std::string("-11,0,0,0,400,0,0,0,0,3,2,1,49,") + face, "10." + face + " (Bold)", "10." + face}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(expected, ParseFontDescription(text.c_str()).fields.faceName);
    }
}

TEST(PointsToHeight, RoundsToTheNearestPixel)
{
    // The height is minus points times dpi over 72, rounded: 10 points at 96 dpi is 13.33 pixels,
    // giving -13, and at 600 dpi it is 83.33, giving -83. A product too big for an int saturates
    // to the lowest int.
    EXPECT_EQ(-13, PointsToHeight(10, 96));
    EXPECT_EQ(-11, PointsToHeight(8, 96));    // 10.67 pixels
    EXPECT_EQ(-9, PointsToHeight(7, 96));     // 9.33 pixels
    EXPECT_EQ(-83, PointsToHeight(10, 600));  // a printer
    EXPECT_EQ(0, PointsToHeight(0, 96));
    EXPECT_EQ(-2147483647 - 1, PointsToHeight(2147483647, 600));
}

TEST(ScaleFontFields, ScalesHeightAndWidthTruncating)
{
    struct Case {
        int height, width, scale, scaledHeight, scaledWidth;
    };
    // The scale is a percentage and each result is cut toward zero: -11 at 150 is -16.5, giving
    // -16, and 7 gives 10.5, then 10. Likewise -13 at 33 is -4.29, giving -4. Results beyond the
    // int range saturate, and the weight is never touched.
    const std::vector<Case> cases = {
        {-11, 0, 200, -22, 0},
        {-11, 7, 100, -11, 7},
        {-11, 7, 150, -16, 10},
        {-13, 5, 33, -4, 1},
        {2000000000, -2000000000, 200, 2147483647, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        FontFields fields{};
        fields.height = c.height;
        fields.width = c.width;
        fields.weight = 400;
        ScaleFontFields(fields, c.scale);
        EXPECT_EQ(c.scaledHeight, fields.height) << c.height << " at " << c.scale;
        EXPECT_EQ(c.scaledWidth, fields.width) << c.width << " at " << c.scale;
        EXPECT_EQ(400, fields.weight);
    }
}

TEST(FormatFontDescription, WritesWhatParseReads)
{
    // The third text puts every numeric field at an extreme and has a face holding both a comma
    // and a full stop; the fourth has an empty face.
    for (const char* text :
         {kUnchangedLines, "-11,0,0,0,400,255,0,0,0,3,2,1,49,Courier New",
          "-2147483648,2147483647,-1,1,1000,255,255,255,255,255,255,255,255,A, b. c", "0,0,0,0,0,0,0,0,0,0,0,0,0,"}) {
        EXPECT_EQ(text, FormatFontDescription(ParseFontDescription(text).fields));
    }
}

TEST(FormatFontDescription, FaceWithoutNulIsCut)
{
    FontFields fields{};
    // Filling every byte of the face leaves it without a NUL; formatting writes only its first 31
    // bytes, the same cut that parsing makes.
    std::memset(fields.faceName, 'F', sizeof(fields.faceName));
    EXPECT_EQ("0,0,0,0,0,0,0,0,0,0,0,0,0," + std::string(31, 'F'), FormatFontDescription(fields).c_str());
}
