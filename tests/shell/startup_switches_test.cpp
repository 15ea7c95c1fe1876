/*
 * Checks that CutStartupSwitches removes the recognised switch words from a command line in place
 * and reports each one it saw through its own flag, leaving every other character, spaces
 * included, where it was. Each row gives the line, what must remain and the five expected flags,
 * and the rows cover case, prefixes, repeats, quoting and words that only contain a switch name.
 */
#include "shell/startup_switches.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const char* commandLine;
    const char* rest;
    bool embedding, automation, regServer, noSplashDelay, noSplash;
};

class StartupSwitchesTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(StartupSwitchesTest, CutsSwitchesAndKeepsFileArguments)
{
    const SwitchCase& c = GetParam();
    // A writable copy, since the function cuts from the string it is given.
    std::string line = c.commandLine;
    const StartupSwitches s = CutStartupSwitches(line);
    EXPECT_EQ(line, c.rest);
    EXPECT_EQ(s.embedding, c.embedding);
    EXPECT_EQ(s.automation, c.automation);
    EXPECT_EQ(s.regServer, c.regServer);
    EXPECT_EQ(s.noSplashDelay, c.noSplashDelay);
    EXPECT_EQ(s.noSplash, c.noSplash);
}

// A switch matches with / or - in any case, and only the word itself goes: in "a /nOsPlAsH b
// -noSPLASHdelay" the spaces on both sides survive as "a  b ". Text inside quotes stays, and a tab
// beside a cut switch is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupSwitchesTest,
    ::testing::Values(SwitchCase{"", "", false, false, false, false, false},
                      SwitchCase{"a.txt b.txt", "a.txt b.txt", false, false, false, false, false},
                      SwitchCase{"/nosplash a b", " a b", false, false, false, false, true},
                      // NoSplashDelay is cut before NoSplash is looked for.
                      SwitchCase{"-NoSplashDelay", "", false, false, false, true, false},
                      SwitchCase{"-NoSplashDelay /NOSPLASH", " ", false, false, false, true, true},
                      SwitchCase{"a /nOsPlAsH b -noSPLASHdelay", "a  b ", false, false, false, true, true},
                      SwitchCase{"x -Embedding", "x ", true, false, false, false, false},
                      SwitchCase{"/Automation /RegServer", " ", false, true, true, false, false},
                      // A repeated switch is cut every time.
                      SwitchCase{"/nosplash a /NoSplash", " a ", false, false, false, false, true},
                      // Only whole words count: parts of paths and longer words stay.
                      SwitchCase{"C:\\build-automation\\a.txt", "C:\\build-automation\\a.txt", false, false, false,
                                 false, false},
                      SwitchCase{"C:/x/embedding b", "C:/x/embedding b", false, false, false, false, false},
                      SwitchCase{"/NoSplashes", "/NoSplashes", false, false, false, false, false},
                      SwitchCase{"\"a /nosplash\" b", "\"a /nosplash\" b", false, false, false, false, false},
                      SwitchCase{"\"a\" -embedding\t\"b\"", "\"a\" \t\"b\"", true, false, false, false, false}));

}  // namespace
