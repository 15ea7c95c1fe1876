// Why a row is hidden: the order of the tests, the show modes, and that
// anchors are never looked at.
#include <gtest/gtest.h>

#include <functional>

#include "folder_compare/folder_results_model.h"
#include "tests/folder_compare/folder_results_test_rows.h"

namespace {

using S = FolderItemState;
using R = HideReason;

// Each case gives a row, the two show flags, the hidden names and the reason expected. The row is
// made by a function so each case can build it inside its own FolderResultsTestRows, whose
// published rows the returned reference points into.
struct ReasonCase {
    const char* what;
    std::function<const EntryPair&(FolderResultsTestRows&)> row;
    bool showUnchanged;
    bool showInsertedRemoved;
    std::vector<std::string> names;
    R::Value reason;
};

// Pairs of cases fix the order of the tests: a hidden name wins over both the unchanged and the
// inserted/removed test; a folder pair and an Error row stay shown with every flag off; a name
// hidden on the second side is enough; names compare with case; and a one-sided row is judged
// without its anchor, although the anchor is unchanged and its name hidden.
const ReasonCase kReasonCases[] = {{"changed", [](auto& r) -> auto& {return r.Both("a.c", S::Changed);
}  // namespace
, false, false, {}, R::Shown
}
, {"unchanged", [](auto& r) -> auto& {return r.Both("a.c", S::Unchanged);
}
, false, true, {}, R::Unchanged
}
, {"unchanged shown", [](auto& r) -> auto& {return r.Both("a.c", S::Unchanged);
}
, true, false, {}, R::Shown
}
, {"folder pair is not unchanged", [](auto& r) -> auto& {return r.Folder("d\\");
}
, false, false, {}, R::Shown
}
, {"removed", [](auto& r) -> auto& {return r.FirstOnly("a.c");
}
, false, false, {}, R::InsertedRemoved
}
, {"inserted", [](auto& r) -> auto& {return r.SecondOnly("a.c");
}
, false, false, {}, R::InsertedRemoved
}
, {"inserted shown", [](auto& r) -> auto& {return r.SecondOnly("a.c");
}
, false, true, {}, R::Shown
}
, {"name beats unchanged", [](auto& r) -> auto& {return r.Both("a.c", S::Unchanged);
}
, false, false, {"a.c"}, R::ByUser
}
, {"name beats inserted", [](auto& r) -> auto& {return r.SecondOnly("a.c");
}
, false, false, {"a.c"}, R::ByUser
}
, {"second side's name", [](auto& r) -> auto& {return r.Both("A.c", S::Changed, "a.c", S::Changed);
}
, true, true, {"a.c"}, R::ByUser
}
, {"names compare case", [](auto& r) -> auto& {return r.Both("A.c", S::Changed);
}
, true, true, {"a.c"}, R::Shown
}
, {"anchor is not read", [](auto& r) -> auto& {return r.FirstOnly("a.c");
}
, false, true, {"anchor.txt"}, R::Shown
}
, {"unreadable is never hidden", [](auto& r) -> auto& {return r.Both("a.c", S::Error);
}
, false, false, {}, R::Shown
}
,
}
;

}  // namespace

TEST(FolderRowRules, HideReasonsAreTestedInOrder)
{
    for (const ReasonCase& c : kReasonCases) {
        FolderResultsTestRows rows;
        FolderRowRules rules;
        rules.showUnchangedFiles = c.showUnchanged;
        rules.showInsertedRemoved = c.showInsertedRemoved;
        rules.hiddenNames = c.names;
        // The reference from c.row lives only as long as rows, so it is used within this
        // iteration.
        EXPECT_EQ(GetHideReason(c.row(rows), rules), c.reason) << c.what;
    }
}

TEST(FolderRowRules, ShowModesReveal)
{
    // showHidden brings back only rows hidden by name; showAll also brings back rows hidden for
    // being unchanged, and a row brought back reports Revealed rather than Shown.
    struct {
        bool showAll;
        bool showHidden;
        R::Value unchanged, byUser;
    } const cases[] = {
        {false, false, R::Unchanged, R::ByUser},
        {false, true, R::Unchanged, R::Revealed},
        {true, false, R::Revealed, R::Revealed},
        {true, true, R::Revealed, R::Revealed},
    };
    FolderResultsTestRows rows;
    const EntryPair& unchanged = rows.Both("u.c", S::Unchanged);
    const EntryPair& hidden = rows.Both("h.c", S::Changed);
    const EntryPair& changed = rows.Both("c.c", S::Changed);
    for (const auto& c : cases) {
        FolderRowRules rules;
        rules.showUnchangedFiles = false;
        rules.hiddenNames = {"h.c"};
        rules.showAll = c.showAll;
        rules.showHidden = c.showHidden;
        EXPECT_EQ(GetEffectiveReason(unchanged, rules), c.unchanged) << c.showAll << c.showHidden;
        EXPECT_EQ(GetEffectiveReason(hidden, rules), c.byUser) << c.showAll << c.showHidden;
        // A row that no rule hides stays Shown in every mode, so Revealed marks only rows that a
        // show mode brought back.
        EXPECT_EQ(GetEffectiveReason(changed, rules), R::Shown);
    }
}
