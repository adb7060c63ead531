/*
 * Checks how picked elements are combined with an existing selection in a drawing control. The
 * fixture fills one document with four lines, and a table of cases runs MergeSelection against it,
 * comparing the resulting set, the count handed back and the selection the document itself
 * reports. Sets are compared as sorted element numbers, so their order does not matter.
 */
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "mdlControlState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Elements 1 and 2 form group "G"; 3 and 4 stand alone.
struct Merge : ::testing::Test {
    Plotweaver pw;
    void SetUp() override
    {
        PwDocument& d = pw.Doc();
        // The current group applies to the lines added after it, so it is cleared again before the
        // last two.
        d.SetCurrentGroup(QStringLiteral("G"));
        d.AddLine(0, 0, 10, 0);
        d.AddLine(0, 5, 10, 5);
        d.SetCurrentGroup(QString());
        d.AddLine(0, 10, 10, 10);
        d.AddLine(0, 15, 10, 15);
    }
    PwElements of(std::vector<int> nos) { return PwElements(&pw.Doc(), std::move(nos)); }
    static std::vector<int> numbers(const PwElements& c)
    {
        std::vector<int> v;
        for (int i = 0; i < c.Count(); ++i)
            v.push_back(c.Item(i).ElmNo());
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(Merge, PicksReplaceOrToggleTheSelection)
{
    // Group members are numbered after the group's record element, so look them up.
    const PwElements lines = pw.Doc().MaskedElements();
    std::vector<int> g, solo;
    for (int i = 0; i < lines.Count(); ++i) {
        const PwElement e = lines.Item(i);
        if (e.Type() != 2)
            continue;
        (e.GetGroupData().isEmpty() ? solo : g).push_back(e.ElmNo());
    }
    ASSERT_EQ(g.size(), 2u);
    ASSERT_EQ(solo.size(), 2u);
    struct Row {
        const char* what;
        bool keep, group;
        std::vector<int> selected, picked, result;
    } rows[] = {
        {"picks replace", false, false, {g[0], solo[0]}, {solo[1]}, {solo[1]}},
        {"toggle", true, false, {g[0], solo[0]}, {solo[0], solo[1]}, {g[0], solo[1]}},
        {"toggle by element inside a group", true, false, {g[0]}, {g[1]}, {g[0], g[1]}},
        {"toggle by group drops the group", true, true, {g[0], solo[0]}, {g[1]}, {solo[0]}},
        {"toggle by group adds an unselected group", true, true, {solo[0]}, {g[1]}, {g[1], solo[0]}},
        {"nothing picked keeps the selection", true, true, {g[0], solo[1]}, {}, {g[0], solo[1]}},
    };
    // All rows share one document, so what an earlier row left selected there must not show up in
    // a later result.
    for (const Row& r : rows) {
        PwElements selection = of(r.selected);
        // No selection has -1 elements, so a call that leaves the count untouched is caught.
        int count = -1;
        ASSERT_TRUE(mdlControlState::MergeSelection(&pw, r.keep, of(r.picked), count, selection, r.group, false)) << r.what;
        std::vector<int> want = r.result;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(numbers(selection), want) << r.what;
        EXPECT_EQ(count, int(want.size())) << r.what;
        EXPECT_EQ(numbers(pw.Doc().SelectedElements()), want) << r.what << ": the control shows it";
    }
    // Without a control the call fails and still resets the count, here from 5 to 0.
    int count = 5;
    PwElements none;
    EXPECT_FALSE(mdlControlState::MergeSelection(nullptr, false, none, count, none, false, false));
    EXPECT_EQ(count, 0);
}

} // namespace
