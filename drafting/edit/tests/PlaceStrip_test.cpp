/*
 * Checks how the strip of the copy command (330) gets its starting values and how a scale typed
 * into it affects later placements. The fixture changes the shared drawing defaults and puts them
 * back afterwards. The strip belongs to a running command, so it is fetched again after each
 * start.
 */
#include "EditFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmEditTrim.h"
#include "core/EditDefaultRecords.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

struct PlaceStrip : EditCommand {
    // A full copy of the shared defaults, taken after the base setup and written back before the
    // base teardown, so changes don't reach other tests.
    mdlCommandDefaults::GeneralDefaultsRecord savedDefaults;
    void SetUp() override
    {
        EditCommand::SetUp();
        savedDefaults = mdlCommandDefaults::GeneralDefaults();
    }
    void TearDown() override
    {
        mdlCommandDefaults::GeneralDefaults() = savedDefaults;
        EditCommand::TearDown();
    }
    frmEditTrim* strip() const { return bar<frmEditTrim>(); }
    // Sends the running command the event that follows an edit on the strip. The test calls it
    // after typing a new scale and before the next target.
    static void up() { mdlManageCommand::SendEventAction(EvtText, CommandKeyword::DialogUp, 0, 0, 0, 0); }
    std::vector<std::array<double, 4>> lines() const
    {
        std::vector<std::array<double, 4>> v;
        for (int no : doc->DrawElements().numbers()) {
            const PwElement e = doc->ElementByNo(no);
            std::array<double, 4> s;
            if (e.Type() == 2 && e.Visible() && e.GetLineData(s[0], s[1], s[2], s[3]))
                v.push_back(s);
        }
        return v;
    }
};

TEST_F(PlaceStrip, TheStripStartsFromTheDefaultsAndKeepsWhatTheUserChoseLastTime)
{
    auto& g = mdlCommandDefaults::GeneralDefaults();
    g.CopyScale[0] = 2.5;
    g.CopyPopIn[0] = 1;
    g.MaskKind = 1;
    start(330);
    ASSERT_TRUE(strip());
    EXPECT_EQ(strip()->imnScale->currentText(), QStringLiteral("2.5"));
    EXPECT_TRUE(strip()->chkNorTrim->isChecked());
    EXPECT_TRUE(strip()->opt1[1]->isChecked());
    // The user's filter is remembered over the default for the next time.
    strip()->opt1[2]->setChecked(true);
    escape();
    start(330);
    ASSERT_TRUE(strip());
    EXPECT_TRUE(strip()->opt1[2]->isChecked());
    EXPECT_EQ(strip()->imnScale->currentText(), QStringLiteral("2.5"));
}

TEST_F(PlaceStrip, ANewScaleAfterACopyStartsAgainFromTheSource)
{
    lineOn(0, 0, 0, 10, 0);
    start(330);
    chooseFilter<frmEditTrim>(3);
    strip()->imnScale->setEditText(QStringLiteral("1"));
    click(5, 0);
    click(0, 0);
    click(0, 50);
    strip()->imnScale->setEditText(QStringLiteral("2"));
    up();
    click(0, 100);
    escape();
    bool scaledFromSource = false;
    // At scale 2 the source from x 0 to 10 becomes 0 to 20, placed at y 100.
    for (const auto& s : lines())
        scaledFromSource |= std::abs(s[0]) < 1e-9 && std::abs(s[1] - 100) < 1e-9 && std::abs(s[2] - 20) < 1e-9;
    EXPECT_TRUE(scaledFromSource);
    // The source, the copy at scale 1 and the copy at scale 2 all remain.
    EXPECT_EQ(lines().size(), 3u);
}

}  // namespace
