#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "folder_compare/copy_plan.h"

// Carries out a copy plan so that no file in the destination is ever left
// half written: the shell copies every file, with its progress window, to a
// fresh name beside its target; only when all copies are complete and as
// long as their sources is each renamed onto its target. A copy that fails
// or is cancelled is removed again, leaving each target as it was.
//
// Replacing files is asked once, before anything is copied: the shell's own
// question never comes, since the fresh names exist nowhere (and under Wine
// the shell replaces silently when it moves a file onto another).

enum class ReplaceChoice { ReplaceAll, SkipExisting, Stop };

struct SafeCopyOptions {
    HWND owner = nullptr;
    std::wstring progressTitle;
    // Asked before missing folders are made; false stops the copy. When
    // empty, missing folders are made without asking.
    std::function<bool(const std::vector<std::wstring>& folders)> allowFolderCreation;
    // Asked with the files that would be replaced. When empty they are.
    std::function<ReplaceChoice(const std::vector<std::wstring>& targets)> confirmReplacements;
};

struct SafeCopyOutcome {
    bool complete = false;  // every file is in place, or was skipped by choice
    bool declined = false;  // the user stopped it; nothing more to tell
    std::string message;    // why the copy stopped (UTF-8), when neither
    int filesPlaced = 0;    // files renamed onto their targets
};

// A plan with problems copies nothing and gives them as the message.
SafeCopyOutcome RunSafeCopy(const CopyPlan& plan, const SafeCopyOptions& options);
