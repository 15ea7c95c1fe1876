/*
 * Table-driven tests of ParseCommandLine. Each valid argument list must produce an empty error and
 * the expected ignore flags, tab width, character mode, output form, context length and two paths.
 * Each invalid list must produce an exact error text. Further tests cover the folder options, "--"
 * ending the options, and help and version needing no operands.
 */
#include "tools/lumaro-diff/command_line_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One valid row: the arguments and every option value expected after parsing, with both paths
// always "a" and "b".
struct OptionsCase {
    std::vector<std::string> args;
    int flags;
    int tabWidth;
    bool characters;
    OutputForm form;
    int context;
};

// By these rows, leading space adds 1 and -i adds 4 to flags, and -w alone gives 10. A tab width
// of -1 means none was given, and the context defaults to 3. "-U" and "--expand-tabs" take the
// next argument as their value, but a bare "--unified" does not, so "a" and "b" stay operands. A
// later "-u" keeps an earlier "-U10", and options may also follow the operands.
const OptionsCase kValid[] = {
    {{"a", "b"}, 0, -1, false, OutputForm::Unified, 3},
    {{"--ignore-leading-space", "--ignore-case", "a", "b"}, 5, -1, false, OutputForm::Unified, 3},
    {{"--ignore-all-space", "--ignore-line-endings", "a", "b"}, 10, -1, false, OutputForm::Unified, 3},
    {{"a", "-i", "b"}, 4, -1, false, OutputForm::Unified, 3},
    {{"-w", "a", "b"}, 10, -1, false, OutputForm::Unified, 3},
    {{"-wi", "--ignore-leading-space", "a", "b"}, 15, -1, false, OutputForm::Unified, 3},
    {{"--expand-tabs=4", "a", "b"}, 0, 4, false, OutputForm::Unified, 3},
    {{"--expand-tabs", "0", "a", "b"}, 0, 0, false, OutputForm::Unified, 3},
    {{"--expand-tabs=255", "a", "b"}, 0, 255, false, OutputForm::Unified, 3},
    {{"-u", "a", "b"}, 0, -1, false, OutputForm::Unified, 3},
    {{"-U", "0", "a", "b"}, 0, -1, false, OutputForm::Unified, 0},
    {{"-U10", "-u", "a", "b"}, 0, -1, false, OutputForm::Unified, 10},
    {{"-iU5", "a", "b"}, 4, -1, false, OutputForm::Unified, 5},
    {{"--unified=7", "a", "b"}, 0, -1, false, OutputForm::Unified, 7},
    {{"--unified", "a", "b"}, 0, -1, false, OutputForm::Unified, 3},
    {{"-U", "2147483647", "a", "b"}, 0, -1, false, OutputForm::Unified, 2147483647},
    {{"--blocks", "a", "b"}, 0, -1, false, OutputForm::Blocks, 3},
    {{"a", "b", "--brief"}, 0, -1, false, OutputForm::Brief, 3},
    {{"--chars", "--expand-tabs=8", "a", "b"}, 0, 8, true, OutputForm::Unified, 3},
    {{"--chars", "--blocks", "a", "b"}, 0, -1, true, OutputForm::Blocks, 3},
};

TEST(CommandLineOptions, ValidArgumentLists)
{
    for (const OptionsCase& c : kValid) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // An empty error means the whole list was accepted.
        const ParsedCommandLine parsed = ParseCommandLine(c.args);
        ASSERT_EQ("", parsed.error);
        EXPECT_EQ(c.flags, parsed.options.flags);
        EXPECT_EQ(c.tabWidth, parsed.options.tabWidth);
        EXPECT_EQ(c.characters, parsed.options.characters);
        EXPECT_EQ(c.form, parsed.options.form);
        EXPECT_EQ(c.context, parsed.options.context);
        EXPECT_EQ("a", parsed.options.firstPath);
        EXPECT_EQ("b", parsed.options.secondPath);
    }
}

TEST(CommandLineOptions, FolderMode)
{
    // Folder options mix with the comparison flags: -i still gives flags 4.
    ParsedCommandLine parsed =
        ParseCommandLine({"-r", "--quick", "--no-recurse", "--ignore=*.obj;Debug\\", "--include=*.c", "-i", "a", "b"});
    ASSERT_EQ("", parsed.error);
    EXPECT_TRUE(parsed.options.folders);
    EXPECT_TRUE(parsed.options.quick);
    EXPECT_FALSE(parsed.options.recurse);
    EXPECT_EQ("*.obj;Debug\\", parsed.options.ignoreFilter);
    EXPECT_EQ("*.c", parsed.options.includeFilter);
    EXPECT_EQ(4, parsed.options.flags);

    // With -r alone, recursion is on, quick is off and the ignore filter is empty.
    parsed = ParseCommandLine({"-r", "a", "b"});
    ASSERT_EQ("", parsed.error);
    EXPECT_FALSE(parsed.options.quick);
    EXPECT_TRUE(parsed.options.recurse);
    EXPECT_EQ("", parsed.options.ignoreFilter);
}

TEST(CommandLineOptions, OperandsThatLookLikeOptions)
{
    // After "--", arguments that look like options are taken as paths and set nothing.
    ParsedCommandLine parsed = ParseCommandLine({"--", "-i", "--blocks"});
    ASSERT_EQ("", parsed.error);
    EXPECT_EQ(0, parsed.options.flags);
    EXPECT_EQ(OutputForm::Unified, parsed.options.form);
    EXPECT_EQ("-i", parsed.options.firstPath);
    EXPECT_EQ("--blocks", parsed.options.secondPath);

    // A lone "-" is an operand, not an option.
    parsed = ParseCommandLine({"-", "b"});
    ASSERT_EQ("", parsed.error);
    EXPECT_EQ("-", parsed.options.firstPath);
}

TEST(CommandLineOptions, HelpAndVersionNeedNoOperands)
{
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.showHelp);
    EXPECT_TRUE(ParseCommandLine({"--version"}).options.showVersion);
    // An unknown option is still an error even when --help is present.
    EXPECT_NE("", ParseCommandLine({"--help", "--bogus"}).error);
}

struct ErrorCase {
    std::vector<std::string> args;
    const char* message;
};

// Rows check the exact texts for missing and extra operands, option arguments that are not allowed
// or are absent, and numeric limits. The context must fit an int, so 2147483647 is accepted and
// 2147483648 is not, and a tab width must be 0 to 255. Other rows cover conflicting output forms
// and options that only apply in, or are refused by, folder mode (-r).
const ErrorCase kInvalid[] = {
    {{}, "missing operands"},
    {{"a"}, "missing operand after 'a'"},
    {{"a", "b", "c"}, "extra operand 'c'"},
    {{"--bogus", "a", "b"}, "unknown option '--bogus'"},
    {{"--ignore-case=1", "a", "b"}, "option '--ignore-case' doesn't allow an argument"},
    {{"--blocks=yes", "a", "b"}, "option '--blocks' doesn't allow an argument"},
    {{"-iq", "a", "b"}, "invalid option -- 'q'"},
    {{"a", "b", "-U"}, "option '-U' requires a context length"},
    {{"-U", "x", "a", "b"}, "invalid context length 'x'"},
    {{"-U-1", "a", "b"}, "invalid context length '-1'"},
    {{"--unified=", "a", "b"}, "invalid context length ''"},
    {{"-U", "2147483648", "a", "b"}, "invalid context length '2147483648'"},
    {{"a", "b", "--expand-tabs"}, "option '--expand-tabs' requires a tab width"},
    {{"--expand-tabs=-1", "a", "b"}, "invalid tab width '-1': use 0 to 255"},
    {{"--expand-tabs=4x", "a", "b"}, "invalid tab width '4x': use 0 to 255"},
    {{"--expand-tabs=256", "a", "b"}, "invalid tab width '256': use 0 to 255"},
    {{"--expand-tabs=2147483647", "a", "b"}, "invalid tab width '2147483647': use 0 to 255"},
    {{"--expand-tabs=99999999999999999999", "a", "b"}, "invalid tab width '99999999999999999999': use 0 to 255"},
    {{"--blocks", "--brief", "a", "b"}, "options '--blocks' and '--brief' conflict"},
    {{"-U3", "--blocks", "a", "b"}, "options '-U' and '--blocks' conflict"},
    {{"--chars", "-i", "a", "b"}, "'--chars' compares bytes exactly and takes no ignore option"},
    {{"--chars", "-u", "a", "b"}, "'--chars' has no unified form; use '--blocks', '--brief' or neither"},
    {{"--quick", "a", "b"}, "'--quick' applies to folder comparisons only (-r)"},
    {{"--ignore=*.o", "a", "b"}, "'--ignore' applies to folder comparisons only (-r)"},
    {{"-r", "--chars", "a", "b"}, "'-r' compares folders by lines; '--chars' does not apply"},
    {{"-r", "--blocks", "a", "b"}, "'-r' lists one row per entry; '--blocks' does not apply"},
    {{"-r", "--ignore", "a", "b"}, "option '--ignore' requires patterns, as in --ignore=*.obj;Debug\\"},
    {{"-r", "--quick=1", "a", "b"}, "option '--quick' doesn't allow an argument"},
    {{"-r", "--ignore-line-endings", "a", "b"}, "'-r' ignores line ends only together with all space; use '-w'"},
    {{"-r", "-N", "a", "b"}, "'-r' lists entries found on one side only; '-N' does not apply"},
};

TEST(CommandLineOptions, InvalidArgumentLists)
{
    for (const ErrorCase& c : kInvalid) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // The full message is compared, not just its start.
        EXPECT_EQ(c.message, ParseCommandLine(c.args).error);
    }
}

}  // namespace
