/*
 * Runs the delete command, number 310, with its cut option on, mostly together with the option
 * that removes what lies outside the window. The fixture's open method sets both check boxes
 * before the first click, and two clicks then give opposite corners of the window. Results are
 * read back from the document, either by element number or through lines(), because a cut line may
 * come back as a different element.
 */
#include "EditFixture.h"

#include "bars/frmEditDelete.h"
#include "special/mdlSelmPipe.h"

#include <QCheckBox>

namespace {

struct CutOutside : EditCommand {
    void open(bool outside = true)
    {
        start(310);
        auto* b = bar<frmEditDelete>();
        ASSERT_TRUE(b);
        b->chkNorTrim->setChecked(true);
        b->chkOutArea->setChecked(outside);
    }
    // Gathers line elements that belong to no group, so grouped lines such as those of a pipe do
    // not mix with the plain pieces being measured.
    std::vector<std::array<double, 4>> lines()
    {
        std::vector<std::array<double, 4>> v;
        for (int no : doc->DrawElements().numbers()) {
            const PwElement e = doc->ElementByNo(no);
            std::array<double, 4> s;
            if (e.Type() == 2 && e.GetGroupData().isEmpty() && e.GetLineData(s[0], s[1], s[2], s[3]))
                v.push_back(s);
        }
        return v;
    }
};

TEST_F(CutOutside, OnlyThePiecesInsideTheWindowStay)
{
    lineOn(0, 0, 0, 100, 0);
    const int away = lineOn(0, 0, 50, 100, 50);
    const int floor = lineOn(24, 0, 60, 100, 60);
    const int system = lineOn(27, 0, 70, 100, 70);
    mdlSelmPipe::PipeRecord r;
    r.StartX = 0, r.StartY = 90, r.EndX = 100, r.EndY = 90;
    r.PipeName = QStringLiteral("VP");
    r.Diameter = 20;
    r.JointScale = 1;
    QString pipe;
    int count = 0;
    std::vector<int> elms;
    ASSERT_TRUE(mdlSelmPipe::CreatePipeElement(r, 100, pw, pipe, count, elms));
    ASSERT_TRUE(mdlSelmPipe::WritePipeGroup(pipe, 100, r, pw));
    open();
    // The corners go from right to left and span x 20 to 60 and y -10 to 10. The line at y 0
    // crosses that window and must be cut to 20..60, while the line at y 50 misses it and goes.
    click(60, 10);
    click(20, -10);
    EXPECT_FALSE(live(away));
    EXPECT_TRUE(live(floor));
    EXPECT_TRUE(live(system));
    EXPECT_TRUE(doc->GroupRecordElement(pipe).IsValid());
    std::vector<std::array<double, 4>> plain;
    // The lines on layers 24 and 27 survive and have no group either, so the filter on y 0 singles
    // out the remains of the cut line.
    for (const auto& s : lines())
        if (s[1] == 0)
            plain.push_back(s);
    ASSERT_EQ(plain.size(), 1u);
    // Minimum and maximum are compared because the remaining piece may run in either direction.
    EXPECT_NEAR(std::min(plain[0][0], plain[0][2]), 20, 1e-6);
    EXPECT_NEAR(std::max(plain[0][0], plain[0][2]), 60, 1e-6);
}

TEST_F(CutOutside, AWindowWithoutAreaIsRefusedWithItsOwnMessage)
{
    struct Case {
        bool outside;
        const char* text;
    } cases[] = {
        {false, "切取ONで面積の全く無い領域指定をすることは出来ません。"},
        {true, "選択外削除ONで面積の全く無い領域指定をすることは出来ません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int line = lineOn(0, 0, 0, 100, 0);
        open(c.outside);
        click(20, 0);
        // Both corners lie on y 0, so the window is 60 wide and 0 high.
        click(80, 0);
        EXPECT_TRUE(shownWith(script, QString::fromUtf8(c.text), QStringLiteral("削除 不正")));
        EXPECT_TRUE(live(line));
        // Ends the command so that the next case starts it afresh with its own check box state.
        mdlManageCommand::CancelAllCommands();
    }
}

}  // namespace
