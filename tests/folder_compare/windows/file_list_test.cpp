// Listing a real folder tree: pre-order relative paths, filters on own
// names, recursion off, failures and the stop signal, and links that lead a
// folder back to an ancestor.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "folder_compare/background_scan.h"
#include "folder_compare/entry_info_windows.h"
#include "folder_compare/file_list.h"
#include "folder_compare/folder_comparison_thread.h"

namespace {

using Paths = std::vector<std::string>;

// Takes a copy, so the caller's order is kept for the pre-order check while the listings are
// compared as sorted sets.
Paths Sorted(Paths paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Each entry's folder comes before it, and nothing from elsewhere lies
// between them: a folder's contents follow the folder as one run.
void ExpectPreOrder(const Paths& entries)
{
    // Finds each entry's folder prefix; top-level entries have no backslash before their last
    // character and are skipped.
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        // A folder's own trailing backslash is left out of the search. Example: for "sub\deep\",
        // end is 8 and the last backslash before it is at 3, so its folder is "sub\".
        const size_t end = entry.size() - (entry.back() == '\\' ? 1 : 0);
        // An end of 0, for an entry that is only a backslash, searches from 0 instead of wrapping
        // below zero.
        const size_t slash = entry.rfind('\\', end == 0 ? 0 : end - 1);
        if (slash == std::string::npos)
            continue;
        const std::string folder = entry.substr(0, slash + 1);
        // The folder must appear earlier, and every entry between it and this one must start with
        // the folder's path; otherwise the folder's run was broken.
        const auto where = std::find(entries.begin(), entries.begin() + i, folder);
        ASSERT_NE(where, entries.begin() + i) << entry << " before its folder";
        for (auto between = where + 1; between != entries.begin() + i; ++between)
            EXPECT_EQ(between->compare(0, folder.size(), folder), 0) << *between << " inside the run of " << folder;
    }
}

class FileListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
        static int count = 0;
        // The process id, tick count and running count together keep repeated fixtures and
        // parallel processes in different folders.
        const std::string unique = std::to_string(GetCurrentProcessId()) + "_" + std::to_string(GetTickCount()) + "_" +
                                   std::to_string(++count);
        root_ = std::string(temp) + "lumaro_file_list_" + unique;
        // Only named here; the link test creates it, and TearDown removes it whether or not it
        // exists.
        outside_ = root_ + "_outside";
        ASSERT_TRUE(CreateDirectoryA(root_.c_str(), nullptr));
    }

    void TearDown() override
    {
        // Links are removed first, so the tree removals that follow cannot go through one into its
        // target, which may be the root itself or the outside folder.
        for (const std::string& link : links_)
            RemoveLink(link);
        RemoveTree(root_);
        RemoveTree(outside_);
    }

    // The standard tree of these tests; a file CVS and, deeper, a folder cvs.
    void MakeStandardTree()
    {
        // The file CVS and the folder sub\cvs differ only in letter case and kind, which lets the
        // "CVS\" filter case show that a folder pattern leaves a file of the same name alone.
        for (const char* file : {"a.txt", "b.c", "x.obj", "x.o", "CVS"})
            MakeFile(file);
        for (const char* folder : {"Debug", "sub", "sub\\cvs", "sub\\deep"})
            MakeFolder(folder);
        for (const char* file : {"Debug\\out.c", "sub\\c.c", "sub\\cvs\\inner.txt", "sub\\deep\\d.txt"})
            MakeFile(file);
    }

    // Sorted, to compare with sorted scan results; folders end in a backslash, as the scan lists
    // them.
    static Paths StandardListing()
    {
        return Sorted({"a.txt", "b.c", "x.obj", "x.o", "CVS", "Debug\\", "Debug\\out.c", "sub\\", "sub\\c.c",
                       "sub\\cvs\\", "sub\\cvs\\inner.txt", "sub\\deep\\", "sub\\deep\\d.txt"});
    }

    void MakeFolder(const std::string& relative)
    {
        // CreateDirectoryA needs the parent to exist, so callers make folders parents first.
        ASSERT_TRUE(CreateDirectoryA((root_ + "\\" + relative).c_str(), nullptr)) << relative;
    }

    void MakeFile(const std::string& relative, const std::string& base = std::string())
    {
        const std::string path = (base.empty() ? root_ : base) + "\\" + relative;
        // CREATE_NEW fails when the file already exists, so a name given twice fails the test.
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << relative;
        CloseHandle(file);
    }

    // A directory link at root\relative to target. Wine 8 answers
    // CreateSymbolicLinkA with success but makes nothing; it shows a Unix
    // link as a directory, so under Wine that is made instead. False
    // when no link can be made (an unprivileged Windows without developer
    // mode).
    bool MakeFolderLink(const std::string& relative, const std::string& target)
    {
        // Recorded before it is made, so TearDown still tries to remove it when making it only
        // partly succeeded.
        const std::string link = root_ + "\\" + relative;
        links_.push_back(link);
        const std::string unixTarget = UnixPath(target);
        // Through the parent: a lookup of the name itself would hide the link.
        const size_t slash = link.rfind('\\');
        const std::string unixParent = UnixPath(link.substr(0, slash));
        const std::string unixLink = unixParent + "/" + link.substr(slash + 1);
        // Outside Wine, UnixPath returns empty, so the Windows call is used, and IsFolder confirms
        // that a link really appeared.
        if (unixTarget.empty() || unixParent.empty())
            return CreateSymbolicLinkA(link.c_str(), target.c_str(),
                                       SYMBOLIC_LINK_FLAG_DIRECTORY | 2 /* unprivileged */) &&
                   IsFolder(link);
        // The new link is polled up to 100 times at 50 ms, five seconds in all, because RunUnix
        // cannot tell when ln has ended.
        RunUnix("/bin/ln -s \"" + unixTarget + "\" \"" + unixLink + "\"");
        for (int tries = 0; tries < 100; ++tries) {
            if (IsFolder(link))
                return true;
            Sleep(50);
        }
        return false;
    }

    static bool IsFolder(const std::string& path)
    {
        // A missing path gives INVALID_FILE_ATTRIBUTES, which has every bit set, the directory bit
        // included, so it must be ruled out first.
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }

    // Empty outside Wine.
    static std::string UnixPath(const std::string& path)
    {
        using UnixFileName = char*(CDECL*)(const WCHAR*);
        // The function is looked up at run time; where kernel32 has no such export the lookup
        // gives null and the result is empty.
        const auto unixFileName = reinterpret_cast<UnixFileName>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
        if (!unixFileName)
            return std::string();
        WCHAR wide[MAX_PATH];
        // Converted from the ANSI code page; a path that does not fit in MAX_PATH wide characters
        // fails the conversion and gives empty.
        if (!MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH))
            return std::string();
        char* unix = unixFileName(wide);
        if (!unix)
            return std::string();
        std::string result = unix;
        // The returned name lives on the process heap; it is copied into the result and then
        // freed.
        HeapFree(GetProcessHeap(), 0, unix);
        return result;
    }

    // Wine starts Unix programs like Windows ones, but their process handles
    // do not tell when they end.
    static void RunUnix(std::string commandLine)
    {
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process;
        // The command line is taken by value because CreateProcessA may write into the buffer it
        // is given.
        if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return;
        // Waits at most 10 seconds; callers poll for the effect instead of trusting this wait.
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    static void RemoveLink(const std::string& link)
    {
        // Done when the link is already gone or was removed as a directory link or a file link;
        // RemoveDirectoryA removes a link without touching its target.
        if (GetFileAttributesA(link.c_str()) == INVALID_FILE_ATTRIBUTES || RemoveDirectoryA(link.c_str()) ||
            DeleteFileA(link.c_str()))
            return;
        // Under Wine a Unix link may resist both calls, so it is removed from the Unix side;
        // outside Wine it is left in place.
        const std::string unixLink = UnixPath(link);
        if (!unixLink.empty())
            RunUnix("/bin/rm -f \"" + unixLink + "\"");
    }

    // Never enters a link, even one that could not be removed.
    void RemoveTree(const std::string& folder)
    {
        // A recorded link is not entered, even when it could not be removed, so its target is not
        // emptied.
        if (std::find(links_.begin(), links_.end(), folder) != links_.end())
            return;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = found.cFileName;
                if (name == "." || name == "..")
                    continue;
                const std::string path = folder + "\\" + name;
                // A folder that is a reparse point is passed to DeleteFileA and is not entered.
                if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                    !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                    RemoveTree(path);
                else
                    DeleteFileA(path.c_str());
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(folder.c_str());
    }

    Paths Scan(bool listFolders, bool recurse, const std::string& ignore = std::string(),
               const std::string& include = std::string())
    {
        // Each call uses a fresh list with a signal that never stops, so the result depends only
        // on the given options.
        StopSignal noStop;
        FileList list(noStop);
        list.Scan(root_, listFolders, recurse, ignore, include);
        return list.Entries();
    }

    std::string root_;
    std::string outside_;
    std::vector<std::string> links_;
};

TEST_F(FileListTest, ListsTheTreeInPreOrderWithFoldersEndingInABackslash)
{
    MakeStandardTree();
    // The root with and without a trailing backslash must give the same relative entries.
    for (const std::string& rootForm : {root_, root_ + "\\"}) {
        StopSignal noStop;
        FileList list(noStop);
        list.Scan(rootForm, true, true, "", "");
        EXPECT_EQ(Sorted(list.Entries()), StandardListing()) << rootForm;
        ExpectPreOrder(list.Entries());
    }
}

TEST_F(FileListTest, EachEntryComesWithWhatALookAtItWouldTell)
{
    MakeStandardTree();
    StopSignal noStop;
    FileList list(noStop);
    list.Scan(root_, true, true, "", "");
    // Infos runs parallel to Entries: the information for entry i is Infos()[i], checked here
    // against a separate look at the same path.
    ASSERT_EQ(list.Infos().size(), list.Entries().size());
    for (size_t i = 0; i < list.Count(); ++i) {
        const EntryInfo looked = CFolderComparisonThread::ReadEntryInfo(root_ + "\\" + list.Entries()[i]);
        const EntryInfo& listed = list.Infos()[i];
        EXPECT_TRUE(listed.found) << list.Entries()[i];
        EXPECT_EQ(listed.isFolder, looked.isFolder) << list.Entries()[i];
        EXPECT_EQ(listed.size, looked.size) << list.Entries()[i];
        EXPECT_EQ(listed.time, looked.time) << list.Entries()[i];
    }
}

// One scan setting with its expected entries; their order does not matter, because both sides are
// sorted.
struct FilterCase {
    const char* ignore;
    const char* include;
    bool listFolders;
    bool recurse;
    Paths expected;
};

TEST(EntryInfoOf, SizesKeepAllSixtyFourBits)
{
    WIN32_FIND_DATAA found{};
    found.nFileSizeHigh = 1;
    found.nFileSizeLow = 5;
    // The high word is shifted by 32 bits: 1<<32 plus 5 is 4294967301, and 2<<32 plus 0xFFFFFFFF
    // is 3<<32 minus 1.
    EXPECT_EQ(EntryInfoOf(found).size, (uint64_t(1) << 32) + 5);
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    attributes.nFileSizeHigh = 2;
    attributes.nFileSizeLow = 0xFFFFFFFF;
    EXPECT_EQ(EntryInfoOf(attributes).size, (uint64_t(3) << 32) - 1);
}

TEST_F(FileListTest, FiltersTestOwnNamesAndIgnoredFoldersAreNotEntered)
{
    MakeStandardTree();
    const FilterCase cases[] = {
        {"*.obj; *.o",
         "",
         true,
         true,
         {"a.txt", "b.c", "x.o", "CVS", "Debug\\", "Debug\\out.c", "sub\\", "sub\\c.c", "sub\\cvs\\",
          "sub\\cvs\\inner.txt", "sub\\deep\\", "sub\\deep\\d.txt"}},
        {"CVS\\",
         "",
         true,
         true,
         {"a.txt", "b.c", "x.obj", "x.o", "CVS", "Debug\\", "Debug\\out.c", "sub\\", "sub\\c.c", "sub\\deep\\",
          "sub\\deep\\d.txt"}},
        {"*", "", true, true, {}},
        {"", "*.c", true, true, {"b.c"}},
        {"Debug\\", "*\\;*.c", true, true, StandardListing()},
        {"*.txt",
         "*\\;*.c",
         true,
         true,
         {"b.c", "x.obj", "x.o", "CVS", "Debug\\", "Debug\\out.c", "sub\\", "sub\\c.c", "sub\\cvs\\", "sub\\deep\\"}},
        {"", "", false, false, {"a.txt", "b.c", "x.obj", "x.o", "CVS"}},
        {"",
         "",
         false,
         true,
         {"a.txt", "b.c", "x.obj", "x.o", "CVS", "Debug\\out.c", "sub\\c.c", "sub\\cvs\\inner.txt",
          "sub\\deep\\d.txt"}},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(Sorted(Scan(c.listFolders, c.recurse, c.ignore, c.include)), Sorted(c.expected))
            << "ignore '" << c.ignore << "' include '" << c.include << "' folders " << c.listFolders << " recurse "
            << c.recurse;
}

TEST_F(FileListTest, AMissingRootNamesItself)
{
    // Both forms report the folder with one trailing backslash, and the list is empty after the
    // error.
    const std::string missing = root_ + "\\missing";
    for (const std::string& rootForm : {missing, missing + "\\"}) {
        StopSignal noStop;
        FileList list(noStop);
        try {
            list.Scan(rootForm, true, true, "", "");
            ADD_FAILURE() << "no error for " << rootForm;
        } catch (const FileList::Error& error) {
            EXPECT_EQ(error.code, FileList::Error::CannotList);
            EXPECT_EQ(error.folder, missing + "\\");
            EXPECT_NE(error.systemError, 0u);
        }
        EXPECT_EQ(list.Count(), 0u);
    }
}

// The second tree of a comparison is listed on a thread of its own: the
// same entries, and its failure reported when the worker asks for it.
TEST_F(FileListTest, ABackgroundScanListsAlikeAndReportsItsFailureWhenFinished)
{
    MakeStandardTree();
    const BackgroundScan::Options options{true, true, "*.o", ""};
    // No stop handle. Finish waits for the worker thread, and for the missing folder it throws the
    // listing error instead of the constructor.
    BackgroundScan scan(nullptr, root_, options);
    scan.Finish();
    EXPECT_EQ(Sorted(scan.Entries()), Sorted(Scan(true, true, "*.o")));
    EXPECT_EQ(scan.Infos().size(), scan.Entries().size());

    BackgroundScan missing(nullptr, root_ + "\\missing", options);
    try {
        missing.Finish();
        ADD_FAILURE() << "no error";
    } catch (const FileList::Error& error) {
        EXPECT_EQ(error.code, FileList::Error::CannotList);
        EXPECT_EQ(error.folder, root_ + "\\missing\\");
    }

    // One that is never finished is stopped when it goes.
    HANDLE never = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    {
        // Goes out of scope without Finish, while its stop event is manual-reset and never set.
        BackgroundScan abandoned(never, root_, options);
    }
    CloseHandle(never);
}

TEST_F(FileListTest, AStopSignalAlreadySetStopsBeforeTheFirstEntry)
{
    MakeStandardTree();
    // Manual-reset and already signalled, so the scan sees the stop before it lists anything; that
    // error names no folder and carries no system error.
    HANDLE stop = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    ASSERT_NE(stop, nullptr);
    StopSignal signal(stop);
    FileList list(signal);
    try {
        list.Scan(root_, true, true, "", "");
        ADD_FAILURE() << "not stopped";
    } catch (const FileList::Error& error) {
        EXPECT_EQ(error.code, FileList::Error::Stopped);
        EXPECT_EQ(error.folder, "");
        EXPECT_EQ(error.systemError, 0u);
    }
    EXPECT_EQ(list.Count(), 0u);
    CloseHandle(stop);
}

TEST_F(FileListTest, ALinkBackToAnAncestorIsListedButNotEntered)
{
    MakeStandardTree();
    ASSERT_TRUE(CreateDirectoryA(outside_.c_str(), nullptr));
    MakeFile("o.txt", outside_);
    // Skips instead of failing where no directory link can be made. back points at the root, which
    // makes a cycle, and elsewhere points outside the tree.
    if (!MakeFolderLink("sub\\deep\\back", root_) || !MakeFolderLink("sub\\elsewhere", outside_))
        GTEST_SKIP() << "no directory links can be made here";

    Paths expected = StandardListing();
    for (const char* more : {"sub\\deep\\back\\", "sub\\elsewhere\\", "sub\\elsewhere\\o.txt"})
        expected.push_back(more);
    StopSignal noStop;
    FileList list(noStop);
    list.Scan(root_, true, true, "", "");
    EXPECT_EQ(Sorted(list.Entries()), Sorted(expected));
    ExpectPreOrder(list.Entries());

    // Scanned from below, the link leads up and round once more until it
    // meets the scanned folder itself.
    Paths fromBelow = {"d.txt", "back\\"};
    for (const std::string& entry : expected)
        if (entry.compare(0, 9, "sub\\deep\\") != 0 || entry == "sub\\deep\\")
            fromBelow.push_back("back\\" + entry);
    FileList below(noStop);
    below.Scan(root_ + "\\sub\\deep", true, true, "", "");
    EXPECT_EQ(Sorted(below.Entries()), Sorted(fromBelow));
    ExpectPreOrder(below.Entries());
}

// A sub-folder whose search pattern is longer than the ANSI find
// functions take (MAX_PATH) cannot be listed, even by an administrator: it
// is recorded with its path and the system's error, and the walk goes on
// with the rest of the tree.
TEST_F(FileListTest, AnUnlistableSubFolderIsRecordedAndTheRestIsListed)
{
    // Needs Wine's Unix side, because a name this long cannot be made through the ANSI calls.
    const std::string unixRoot = UnixPath(root_);
    if (unixRoot.empty())
        GTEST_SKIP() << "the over-long folder is made from the Unix side of Wine";
    MakeFile("a.txt");
    MakeFolder("sub");
    MakeFolder("z");
    MakeFile("sub\\later.txt");
    MakeFile("z\\after.txt");
    // Together with "\sub\", the separators and "\*", the two 120-letter names take the deep
    // folder's search pattern past MAX_PATH, 260 characters, for any root of at least 13
    // characters.
    const std::string middle(120, 'm');
    const std::string deep(120, 'd');
    RunUnix("/bin/mkdir -p \"" + unixRoot + "/sub/" + middle + "/" + deep + "\"");
    const std::string middlePath = root_ + "\\sub\\" + middle;
    // mkdir runs on the Unix side and may not have finished yet, so the folder is polled for up to
    // five seconds.
    for (int tries = 0; tries < 100 && !IsFolder(middlePath); ++tries)
        Sleep(50);
    ASSERT_TRUE(IsFolder(middlePath));

    StopSignal noStop;
    FileList list(noStop);
    list.Scan(root_, true, true, "", "");
    const std::string deepRelative = "sub\\" + middle + "\\" + deep + "\\";
    // The deep folder is still listed as an entry by its parent's listing, although its own
    // contents cannot be read.
    EXPECT_EQ(Sorted(list.Entries()), Sorted({"a.txt", "sub\\", "sub\\later.txt", "sub\\" + middle + "\\", deepRelative,
                                              "z\\", "z\\after.txt"}));
    ASSERT_EQ(list.Failures().size(), 1u);
    // The failure keeps both the full path and the relative one, each ending in a backslash.
    EXPECT_EQ(list.Failures()[0].folder, middlePath + "\\" + deep + "\\");
    EXPECT_EQ(list.Failures()[0].relative, deepRelative);
    EXPECT_NE(list.Failures()[0].systemError, 0u);

    // Scanning again starts without the old failures.
    RunUnix("/bin/rm -rf \"" + unixRoot + "/sub/" + middle + "\"");
    for (int tries = 0; tries < 100 && IsFolder(middlePath); ++tries)
        Sleep(50);
    // The same list object scans again, and Scan clears the failures of the earlier scan.
    list.Scan(root_, true, true, "", "");
    EXPECT_TRUE(list.Failures().empty());
}

}  // namespace
