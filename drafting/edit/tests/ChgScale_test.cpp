/*
 * Checks the scale correction command, number 338, from picking figures to the scaled result. The
 * steps run in a fixed order: select, give two ends of a reference length, type the wanted length
 * in the dialog, then give the fixed point. The factor is the wanted length divided by the
 * measured one, applied about the fixed point. Plain lines are compared by coordinates, pipes and
 * fixtures also by their stored records.
 */
#include "TransformFixture.h"

#include "bars/frmEditChgScale.h"

#include <QLineEdit>

using Lines = std::vector<TransformCommand::Line>;

// Adds the scripted length dialog and the common run up to the fixed point. The answer must be
// queued before measure(), because its last click opens the dialog.
struct ScaleCorrection : TransformCommand {
    QString offered;  // the length the dialog opened with
    // The dialog answered with text, confirmed or cancelled.
    void answer(const QString& text, bool confirm = true)
    {
        script.onDialog([this, text, confirm](QDialog* d) {
            auto* f = qobject_cast<frmEditChgScale*>(d);
            if (!f)
                return int(QDialog::Rejected);
            // Read before the text is overwritten, so a test can check that the measured length
            // was offered.
            offered = f->txtAns->text();
            if (!confirm)
                return int(QDialog::Rejected);
            f->txtAns->setText(text);
            f->accept();
            return int(QDialog::Accepted);
        });
    }
    // The two lines selected by a window and the reference length measured from (0, 0).
    void measure(double length)
    {
        // An L of two lines, 100 wide and 40 high, which the window from (-5, -5) to (105, 45)
        // encloses. Afterwards the command waits for the fixed point, unless the dialog was
        // cancelled or the length refused.
        lineOn(0, 0, 0, 100, 0);
        lineOn(0, 100, 0, 100, 40);
        open(338);
        EXPECT_EQ(guidance(), QStringLiteral("縮尺補正図形または縮尺補正領域1点目を指定してください"));
        click(-5, -5);
        click(105, 45);
        EXPECT_EQ(guidance(), QStringLiteral("補正長さの始点を指定してください。"));
        click(0, 0);
        EXPECT_EQ(guidance(), QStringLiteral("補正長さの終点を指定してください。"));
        click(length, 0);
    }
};

TEST_F(ScaleCorrection, ReferenceHundredRetypedFiftyHalvesAboutTheOrigin)
{
    answer(QStringLiteral("50"));
    measure(100);
    EXPECT_EQ(offered, QStringLiteral("100"));
    EXPECT_EQ(guidance(), QStringLiteral("補正する基準の点を指定してください。(右ｸﾘｯｸ/Enter:図面枠左下)"));
    // Enter takes the frame's lower left corner, here the origin. With factor 50 / 100 = 0.5, the
    // far corner (100, 40) moves to (50, 20).
    enter();
    EXPECT_EQ(looseLines(), (Lines{{0, 0, 50, 0}, {50, 0, 50, 20}}));
    EXPECT_EQ(guidance(), QStringLiteral("縮尺補正図形または縮尺補正領域1点目を指定してください"));
}

TEST_F(ScaleCorrection, PickedFixedPointKeepsItsPlace)
{
    answer(QStringLiteral("10"));
    measure(9.8);
    click(100, 40);
    // About 1.0204, so the left end lands at 100 - 102.041 = -2.041 and the lower edge at 40 -
    // 40.816 = -0.816, while (100, 40) stays put.
    const double f = 10 / 9.8;
    EXPECT_EQ(looseLines(), (Lines{{r3(100 - 100 * f), r3(40 - 40 * f), 100, r3(40 - 40 * f)},
                                   {100, r3(40 - 40 * f), 100, 40}}));
}

// A cancelled dialog restarts; an unusable length leaves the figures as they are.
TEST_F(ScaleCorrection, CancelledOrUnusableLengthsChangeNothing)
{
    struct Case {
        QString text;
        bool confirm;
        QString guidance;
    };
    const Case cases[] = {
        {QStringLiteral("50"), false, QStringLiteral("縮尺補正図形または縮尺補正領域1点目を指定してください")},
        {QStringLiteral("abc"), true, QStringLiteral("補正する基準の点を指定してください。(右ｸﾘｯｸ/Enter:図面枠左下)")},
        {QStringLiteral("0"), true, QStringLiteral("補正する基準の点を指定してください。(右ｸﾘｯｸ/Enter:図面枠左下)")}};
    for (const Case& c : cases) {
        answer(c.text, c.confirm);
        measure(100);
        EXPECT_EQ(guidance(), c.guidance) << c.text.toStdString();
        // For the unusable lengths this gives the fixed point and completes the command, which
        // must leave both lines as drawn.
        rightClick();
        EXPECT_EQ(looseLines(), (Lines{{0, 0, 100, 0}, {100, 0, 100, 40}})) << c.text.toStdString();
        escape();
        // The drawing is emptied after each case, otherwise the next measure() would add its lines
        // to these and the comparison would see four.
        const PwElements all = doc->AllElements();
        std::vector<int> doomed;
        for (int i = 0; i < all.Count(); ++i)
            doomed.push_back(all.Item(i).ElmNo());
        doc->Delete(int(doomed.size()), doomed);
    }
}

TEST_F(ScaleCorrection, ReferenceOfOnePointIsRefusedAndAskedAgain)
{
    answer(QStringLiteral("50"));
    // Start and end fall on the same point, which gives no length to divide by. The end is refused
    // before any dialog opens, and the queued answer is still there for the valid end picked next.
    measure(0);
    EXPECT_TRUE(failureShown(QStringLiteral("図形縮尺補正")));
    EXPECT_EQ(guidance(), QStringLiteral("補正長さの終点を指定してください。"));
    EXPECT_TRUE(script.dialogs().isEmpty());
    click(100, 0);
    enter();
    EXPECT_EQ(looseLines(), (Lines{{0, 0, 50, 0}, {50, 0, 50, 20}}));
}

TEST_F(ScaleCorrection, RestartKeyAtTheFixedPointGoesBackToTheEnd)
{
    answer(QStringLiteral("50"));
    measure(100);
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("補正長さの終点を指定してください。"));
    // The first answer was used up by measure(), so the second dialog needs its own. The earlier
    // factor of 0.5 must not linger: (100, 40) ends at (400, 160).
    answer(QStringLiteral("200"));
    click(50, 0);  // measured 50, wanted 200: four times
    enter();
    EXPECT_EQ(looseLines(), (Lines{{0, 0, 400, 0}, {400, 0, 400, 160}}));
}

TEST_F(ScaleCorrection, ScaledPipeKeepsItsGroupWithItsRecordScaled)
{
    const QString name = placePipe(0, 100);
    short code = 0;
    mdlSelmPipe::PipeRecord before;
    ASSERT_TRUE(mdlSelmPipe::ReadPipeRecord(doc, name, code, before));
    answer(QStringLiteral("50"));
    open(338);
    // One click on the axis takes the pipe, so the next two clicks are already the reference
    // length. The factor is again 0.5, and both the drawn axis and the record's end must come to
    // 50.
    click(50, 0);
    click(0, 0);
    click(100, 0);
    enter();
    EXPECT_EQ(pipeGroups(), QStringList{name});
    EXPECT_EQ(pipeAxis(name), (Line{0, 0, 50, 0}));
    mdlSelmPipe::PipeRecord after;
    ASSERT_TRUE(mdlSelmPipe::ReadPipeRecord(doc, name, code, after));
    EXPECT_DOUBLE_EQ(after.PartScale, before.PartScale * 0.5);
    EXPECT_EQ(after.EndX, 50);
}

TEST_F(ScaleCorrection, ScaledFixtureKeepsItsGroupWithItsRecordFollowing)
{
    const QString name = placePart(60, 40);
    answer(QStringLiteral("50"));
    open(338);
    // The window surrounds the fixture at (60, 40). Halved about the origin it stands at (30, 20),
    // with its angle still 0 and its recorded scale at 0.5.
    click(40, 20);
    click(80, 60);
    click(0, 0);
    click(100, 0);
    enter();
    EXPECT_EQ(partGroups(), QStringList{name});
    EXPECT_EQ(partRecord(name), (Placed{30, 20, 0}));
    short code = 0;
    mdlSelmPart::PartRecord r;
    ASSERT_TRUE(mdlSelmPart::ReadPartRecord(doc, name, code, r));
    EXPECT_DOUBLE_EQ(r.Scale, 0.5);
}
