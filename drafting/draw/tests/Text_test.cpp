/*
 * Runs the text, leader text and arrow commands by number through the draw fixture, then reads
 * back prompts, beeps and stored elements. A typical test starts a command, fills the input dialog
 * or the tool strip through its real widgets, sends an OK keyword and places points by clicks.
 * Dialog and strip are looked up again at each use, because they come and go with the command, so
 * a null result is itself something to check.
 */
#include "DrawFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "bars/frmMakeText.h"
#include "core/TextSettingsRecord.h"
#include "envdialogs/frmSettingString.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// allWidgets also lists hidden widgets, so a dialog that is closed but not deleted is still found
// here; the tests tell the two apart with isVisible.
template <typename T>
T* findWidget()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<T*>(w))
            return t;
    return nullptr;
}

struct TextCommand : DrawCommand {
    frmMakeText* dialog() const { return findWidget<frmMakeText>(); }
    frmDrawString* strip() const { return findWidget<frmDrawString>(); }
    // Types the text into the dialog and confirms it as "確定" does.
    void confirm(const QString& s, bool continuous = false, bool countUp = false)
    {
        frmMakeText* d = dialog();
        // ASSERT_NE leaves only this helper, not the test that called it, so the test runs on
        // after a missing dialog has been recorded as a failure.
        ASSERT_NE(d, nullptr);
        d->chkContinue->setChecked(continuous);
        d->chkCountUp->setChecked(countUp);
        d->txtString->setPlainText(s);
        text(QStringLiteral("__subDlgOK__"));
    }
    static QString textOf(const PwElement& e)
    {
        double x = 0, y = 0;
        QString s;
        e.GetStringData(x, y, s);
        return s;
    }
};

TEST_F(TextCommand, CountUpPlacesTheNextKanaWhileTheGhostKeepsTheFirst)
{
    start(240);
    EXPECT_EQ(guidance(), QStringLiteral("作成する文字列をダイアログで入力または指定してください"));
    ASSERT_NE(strip(), nullptr);
    ASSERT_TRUE(dialog() && dialog()->isVisible());
    // With both boxes ticked one OK serves all three clicks, and the text moves one kana on after
    // each: あ at (10, 10), い at (20, 10), う at (30, 10).
    confirm(QStringLiteral("あ"), true, true);
    EXPECT_EQ(guidance(), QStringLiteral("文字列位置を指定してください"));
    click(10, 10);
    click(20, 10);
    click(30, 10);
    const auto s = shown();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(textOf(s[0]), QStringLiteral("あ"));
    EXPECT_EQ(textOf(s[1]), QStringLiteral("い"));
    EXPECT_EQ(textOf(s[2]), QStringLiteral("う"));
    double x = 0, y = 0;
    QString t;
    ASSERT_TRUE(s[2].GetStringData(x, y, t));
    EXPECT_DOUBLE_EQ(x, 30);
    EXPECT_DOUBLE_EQ(y, 10);
    // The ghost is a real element of the drawing that is not visible, so it turns up in made()
    // although shown() counted just the three placed texts.
    std::vector<PwElement> hidden;
    for (const PwElement& e : made())
        if (!e.Visible())
            hidden.push_back(e);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(textOf(hidden[0]), QStringLiteral("あ")) << "the ghost keeps the text it was built with";
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_FALSE(failureShown(QStringLiteral("文字列作成")));

    escape();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(strip(), nullptr);
    EXPECT_EQ(made().size(), 3u) << "the ghost goes with the command";
}

TEST_F(TextCommand, WithoutContinuousTheDialogAsksAgainAfterOneText)
{
    start(240);
    click(5, 5);
    EXPECT_EQ(script.beeps(), 1) << "no text yet";
    // There is no earlier text to fall back on yet, so an OK with an empty box leaves the prompt
    // as it is. The same OK at the end of this test succeeds because 弁 has been given by then.
    text(QStringLiteral("__subDlgOK__"));
    EXPECT_EQ(guidance(), QStringLiteral("作成する文字列をダイアログで入力または指定してください")) << "empty text";
    confirm(QStringLiteral("弁"));
    click(10, 10);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(guidance(), QStringLiteral("作成する文字列をダイアログで入力または指定してください"));
    // The single text is used up, so this click places nothing and brings the second beep.
    click(20, 20);
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(script.beeps(), 2);
    // An empty box places the earlier text again.
    dialog()->txtString->clear();
    text(QStringLiteral("__subDlgOK__"));
    click(30, 30);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(textOf(shown()[1]), QStringLiteral("弁"));
}

TEST_F(TextCommand, RotateKeyStepsTheAngleAndWrapsOnlyAboveAFullTurn)
{
    mdlSystemSettings::Values().DragStepAngle = 15;
    // One key press with a step of 15: 350 gives 365, which wraps to 5; 345 gives exactly 360,
    // which stays; an empty box counts as 0 and gives 15.
    const struct {
        QString before;
        QString after;
    } cases[] = {{"350", "5"}, {"345", "360"}, {"", "15"}};
    for (const auto& c : cases) {
        start(240);
        confirm(QStringLiteral("A"), true);
        strip()->imtString(2)->setEditText(c.before);
        text(QStringLiteral("_key_code_rot"));
        EXPECT_EQ(strip()->imtString(2)->currentText(), c.after) << c.before.toStdString();
        EXPECT_DOUBLE_EQ(mdlCommandDefaults::TextSettings().Angle, c.after.toDouble()) << "the placed text takes it";
        escape();
    }
}

TEST_F(TextCommand, BasePointKeyCyclesFromUpperRightToLowerLeft)
{
    start(240);
    text(QStringLiteral("_key_code_pchange"));  // ignored before a text
    confirm(QStringLiteral("A"), true);
    // Starting from the last option shows the wrap: 8 is followed by 0, and the next press goes on
    // to 1.
    strip()->optString(8)->setChecked(true);
    text(QStringLiteral("_key_code_pchange"));
    EXPECT_TRUE(strip()->optString(0)->isChecked());
    EXPECT_EQ(mdlCommandDefaults::TextSettings().BasePoint, 0);
    text(QStringLiteral("_key_code_pchange"));
    EXPECT_TRUE(strip()->optString(1)->isChecked());
}

// The leader text's points as stored, the text last.
std::vector<std::pair<double, double>> leaderPoints(const PwElement& e)
{
    int n = 0;
    std::vector<double> x, y;
    QString t;
    // Passing 0 points asks only for the count, which comes back in n; the second call then
    // fetches that many points.
    e.GetTextPoints(n, 0, x, y, t);
    e.GetTextPoints(n, n, x, y, t);
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(x[size_t(i)], y[size_t(i)]);
    return out;
}

TEST_F(TextCommand, LeaderTextByPointMode)
{
    start(243);
    confirm(QStringLiteral("止水栓"), true);
    EXPECT_EQ(guidance(), QStringLiteral("引出開始位置を指定してください"));
    // Two points: the second finishes even on the first.
    strip()->optPoint(0)->setChecked(true);
    click(10, 10);
    EXPECT_EQ(guidance(), QStringLiteral("引出線の構成点を指定してください(右ｸﾘｯｸ:指定終了)"));
    click(10, 10);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(script.beeps(), 0);
    EXPECT_EQ(guidance(), QStringLiteral("引出開始位置を指定してください")) << "連続: the next leader of the text";

    // Free: a point 0.2 from the last beeps, 0.25 is taken; a right click needs two points.
    strip()->optPoint(2)->setChecked(true);
    click(0, 0);
    rightClick(50, 50);
    EXPECT_EQ(shown().size(), 1u);
    click(0.2, 0);
    EXPECT_EQ(script.beeps(), 1);
    click(0.25, 0);
    click(20, 30);
    rightClick(99, 99);
    ASSERT_EQ(shown().size(), 2u);
    const auto pts = leaderPoints(shown()[1]);
    ASSERT_GE(pts.size(), 3u);
    EXPECT_DOUBLE_EQ(pts[0].first, 0);
    EXPECT_DOUBLE_EQ(pts[1].first, 0.25);
    EXPECT_DOUBLE_EQ(pts[2].second, 30);

    // Three points with the restart key walking back, then Enter with what is stored.
    strip()->optPoint(1)->setChecked(true);
    click(0, 0);
    click(5, 5);
    // Each restart key drops one point. After the first, (0, 0) is left and the prompt still asks
    // for more; after the second the row is empty and the start point is asked for again.
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("引出線の構成点を指定してください(右ｸﾘｯｸ:指定終了)"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("引出開始位置を指定してください"));
    click(40, 0);
    click(45, 5);
    enter();
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_DOUBLE_EQ(leaderPoints(shown()[2])[1].first, 45);
    EXPECT_TRUE(dialog()->isVisible()) << "Enter asks for a new text";
    EXPECT_FALSE(failureShown(QStringLiteral("引出文字列作成")));
}

TEST_F(TextCommand, ArrowHeadsFollowTheCheckBoxesAndTheGuideLinesGo)
{
    // The points are clicked as (0, 0), (10, 0), (10, 10) in each case. With a head at the end
    // alone they are stored in reverse, so the first stored point is then (10, 10).
    const struct {
        bool startHead, endHead;
        double firstX, firstY;  // the stored first point, where the head is drawn
        bool plain;
    } cases[] = {{true, false, 0, 0, false}, {false, true, 10, 10, false}, {false, false, 0, 0, true}};
    for (const auto& c : cases) {
        start(284);
        EXPECT_EQ(guidance(), QStringLiteral("矢印の始点を指定してください"));
        strip()->chkDblSideArw(0)->setChecked(c.startHead);
        strip()->chkDblSideArw(1)->setChecked(c.endHead);
        // Arrows of earlier cases stay in the drawing, so only elements numbered above this one
        // count as made by the current case.
        const int first = lastNumber();
        click(0, 0);
        rightClick(1, 1);
        EXPECT_EQ(script.beeps(), 1) << "one point is no arrow";
        click(10, 0);
        click(10, 10);
        rightClick(50, 50);
        std::vector<PwElement> now;
        for (const PwElement& e : shown())
            if (e.ElmNo() > first)
                now.push_back(e);
        ASSERT_EQ(now.size(), 1u) << "the arrow alone; the guide lines are gone";
        const auto pts = leaderPoints(now[0]);
        ASSERT_GE(pts.size(), 3u);
        EXPECT_DOUBLE_EQ(pts[0].first, c.firstX);
        EXPECT_DOUBLE_EQ(pts[0].second, c.firstY);
        EXPECT_EQ(doc->ElementByNo(now[0].ElmNo()).IsValid(), true);
        // Resets the beep count, so that the check for exactly one beep also holds in the next
        // case.
        script.clear();
        escape();
    }
    EXPECT_FALSE(failureShown(QStringLiteral("矢印作成")));
}

TEST_F(TextCommand, ArrowTakesMoreThanAHundredPoints)
{
    start(284);
    // y alternates between 0 and 5, so neighbouring points lie about 5.1 apart and none is so
    // close to the last that it would be refused.
    for (int i = 0; i < 150; ++i)
        click(i, (i % 2) * 5.0);
    enter();
    const auto s = shown();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(leaderPoints(s[0]).size() >= 150u, true);
}

TEST_F(TextCommand, TextSettingsCommandLeavesTheDrawingAtRestAndTheStack)
{
    const int line = doc->AddLine(0, 0, 10, 0);
    doc->AddSelect(line);
    const int depth = mdlManageCommand::CommandStackDepth();
    // The handler is set before the command runs, because it answers the dialog while
    // ExecuteCommand is still working. Even when the dialog is cancelled, the selection has to be
    // empty and the stack depth unchanged afterwards.
    script.onDialog([](QDialog* d) {
        EXPECT_NE(qobject_cast<frmSettingString*>(d), nullptr);
        return int(QDialog::Rejected);
    });
    mdlManageCommand::ExecuteCommand(245);
    EXPECT_EQ(script.dialogs().size(), 1);
    EXPECT_EQ(doc->SelectedElements().Count(), 0);
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), depth);
}

}  // namespace
