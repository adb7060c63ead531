/*
 * Tests the window selection behind the edit commands directly on a document, without starting a
 * command. It checks which kinds and layers a filter lets through, how the window's direction
 * decides between inside and touching, and how keep mode treats figures already selected. Results
 * come back in two ways: through the document's selection and through the list of picks, which
 * holds candidates still to be chosen.
 */
#include "EditFixture.h"

#include "edit/mdlEditSelect.h"

#include <algorithm>
#include <map>

// Each filter against figures and texts on plain, piping, part and floor reference layers.
TEST_F(EditCommand, FilterTableByKindAndLayer)
{
    // Maps a readable name, made of kind and layer, to the element number, so a failure shows
    // which figure was wrong.
    std::map<QString, int> e;
    e["line0"] = lineOn(0, 0, 0, 10, 0);
    e["line5"] = lineOn(5, 0, 10, 10, 10);
    e["line15"] = lineOn(15, 0, 20, 10, 20);
    e["line24"] = lineOn(24, 0, 30, 10, 30);
    e["line30"] = lineOn(30, 0, 40, 10, 40);
    e["text0"] = textOn(0, 20, 0);
    e["text5"] = textOn(5, 20, 10);
    e["text15"] = textOn(15, 20, 20);
    e["text23"] = textOn(23, 20, 30);
    struct Case {
        short filter;
        QStringList expected;
    };
    // The line on layer 24 and the text on layer 23 appear in no row, not even under All. The line
    // on layer 30 counts as a figure but not as a fixture.
    const Case cases[] = {
        {mdlEditSelect::Texts, {"text0", "text5"}},
        {mdlEditSelect::Parts, {}},
        {mdlEditSelect::Figures, {"line0", "line30"}},
        {mdlEditSelect::All, {"line0", "line5", "line15", "line30", "text0", "text5", "text15"}},
        {mdlEditSelect::Fixtures, {"line5", "line15", "text5", "text15"}},
    };
    for (const Case& c : cases) {
        std::vector<int> picks;
        ASSERT_TRUE(mdlEditSelect::SelectFilteredWindow(*doc, c.filter, false, -50, -50, 100, 100, picks));
        QStringList got;
        const PwElements sel = doc->SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            for (const auto& [name, no] : e)
                if (no == sel.Item(i).ElmNo())
                    got << name;
        // Both lists are sorted because the order of selection is not part of the check.
        got.sort();
        QStringList want = c.expected;
        want.sort();
        EXPECT_EQ(got, want) << "filter " << c.filter;
        doc->ClearSelect();
    }
}

TEST_F(EditCommand, WindowDirectionChoosesInsideOrTouching)
{
    lineOn(0, 0, 0, 10, 0);
    lineOn(0, 5, 5, 50, 5);  // reaches out of the window
    struct Case {
        double x0, x1;
        int reverse;
        int expected;
    };
    // With the setting at 0, a window drawn left to right takes what lies wholly inside, here 1
    // line. Drawn right to left it also takes the line that crosses x 20, which makes 2. Setting 1
    // swaps the two directions.
    const Case cases[] = {{-1, 20, 0, 1}, {20, -1, 0, 2}, {-1, 20, 1, 2}, {20, -1, 1, 1}};
    for (const Case& c : cases) {
        mdlSystemSettings::Values().SelModeLRReverse = c.reverse;
        std::vector<int> picks;
        mdlEditSelect::SelectFilteredWindow(*doc, mdlEditSelect::All, false, c.x0, -1, c.x1, 8, picks);
        EXPECT_EQ(doc->SelectedElements().Count(), c.expected) << c.x0 << " reverse " << c.reverse;
        doc->ClearSelect();
    }
}

TEST_F(EditCommand, KeepTogglesSelectedAndOffersTheNew)
{
    const int a = lineOn(0, 0, 0, 10, 0);
    const int b = lineOn(0, 0, 20, 10, 20);
    doc->AddSelect(a);
    std::vector<int> picks;
    // Equal corners make the window a single point on line a. As a is already selected, keep mode
    // deselects it and offers nothing.
    mdlEditSelect::SelectFilteredWindow(*doc, mdlEditSelect::All, true, 5, 0, 5, 0, picks);
    EXPECT_EQ(doc->SelectedElements().Count(), 0);
    EXPECT_TRUE(picks.empty());
    doc->AddSelect(a);
    // Line b is not selected yet, so it goes into the picks and the selection still holds just a.
    mdlEditSelect::SelectFilteredWindow(*doc, mdlEditSelect::All, true, 5, 20, 5, 20, picks);
    EXPECT_EQ(picks, std::vector<int>{b});
    EXPECT_EQ(doc->SelectedElements().Count(), 1);  // b waits for the candidate choice
}
