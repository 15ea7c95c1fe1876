#include "merge/temp_name.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/merge/merge_test_texts.h"

namespace {

struct FolderCase {
    const char* target;
    const char* name;
};

class TempNameFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(TempNameFolderTest, NamesStartWithTheTargetsFolder)
{
    // Nothing exists under these names here, so the first try is free.
    unsigned counter = 0;
    std::string name;
    EXPECT_EQ(MakeTempName(GetParam().target, counter, name), 0);
    EXPECT_EQ(name, GetParam().name);
    EXPECT_EQ(counter, 1u);
}

INSTANTIATE_TEST_SUITE_P(Separators, TempNameFolderTest,
                         ::testing::Values(FolderCase{"Q:\\no such\\merged.txt", "Q:\\no such\\tmp1"},
                                           FolderCase{"Q:merged.txt", "Q:tmp1"},
                                           FolderCase{"no such/dir\\x/merged.txt", "no such/dir\\x/tmp1"},
                                           FolderCase{"/no such/a\\b", "/no such/a\\tmp1"}));

class TempNameFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = testing::TempDir() + "temp_name_" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(std::filesystem::create_directories(folder_));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Touch(const std::string& name)
    {
        FILE* file = std::fopen((folder_ + name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }

    std::string folder_;
};

TEST_F(TempNameFilesTest, SkipsNamesThatExistAndCountsOnAcrossCalls)
{
    Touch("tmp1");
    Touch("tmp2");
    Touch("tmp4");
    unsigned counter = 0;
    std::string name;
    ASSERT_EQ(MakeTempName(folder_ + "merged.txt", counter, name), 0);
    EXPECT_EQ(name, folder_ + "tmp3");
    // Not created yet, yet the next call never hands the same name out.
    ASSERT_EQ(MakeTempName(folder_ + "merged.txt", counter, name), 0);
    EXPECT_EQ(name, folder_ + "tmp5");
}

TEST_F(TempNameFilesTest, HundredNamesTakenIsAccessDenied)
{
    for (int i = 1; i <= 100; ++i)
        Touch("tmp" + std::to_string(i));
    unsigned counter = 0;
    std::string name;
    EXPECT_EQ(MakeTempName(folder_ + "merged.txt", counter, name), EACCES);
    EXPECT_EQ(name, folder_ + "tmp100");
    // The counter has moved on: the next save tries tmp101.
    EXPECT_EQ(MakeTempName(folder_ + "merged.txt", counter, name), 0);
    EXPECT_EQ(name, folder_ + "tmp101");
}

#ifndef _WIN32
// Windows' check reports a missing folder for this, which is free.
TEST_F(TempNameFilesTest, AnotherFailureOfTheCheckIsReturnedAsItIs)
{
    // A "folder" that is a file: the check fails with ENOTDIR, not ENOENT.
    Touch("plain");
    unsigned counter = 0;
    std::string name;
    EXPECT_EQ(MakeTempName(folder_ + "plain/merged.txt", counter, name), ENOTDIR);
    EXPECT_EQ(counter, 1u);
}
#endif

}  // namespace
