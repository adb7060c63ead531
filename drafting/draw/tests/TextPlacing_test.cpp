/*
 * Places texts along lines, inside a box and at the end of leaders, with commands 241, 242, 281
 * and 283, and reads position, angle, point count and attributes back from the document. A run
 * starts a command, sets the docked strip, confirms the text in the dialog where the command asks
 * for one, and then clicks. Drawing scale and text settings are shared beyond a single test, so
 * the fixture saves and restores them. Two plain tests cover the cutting of part names and the end
 * points of elliptical arcs.
 */
#include "DrawFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "bars/frmMakeText.h"
#include "core/TextSettingsRecord.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "draw/clsCmdDrawStrPartNam.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Looks through the application's widgets and returns the first of the wanted type, or null.
// Callers have to check the result, since a strip or dialog exists only once a command has brought
// it up.
template <typename T>
T* findWidget()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<T*>(w))
            return t;
    return nullptr;
}

struct TextPlacing : DrawCommand {
    void SetUp() override
    {
        DrawCommand::SetUp();
        // Scale and text settings are reached by reference and outlive the test. Copies are taken
        // before a test can change them and written back after the base teardown.
        savedScale = mdlGlobal::ActiveDrawingScale();
        savedText = mdlCommandDefaults::TextSettings();
    }
    void TearDown() override
    {
        DrawCommand::TearDown();
        mdlGlobal::ActiveDrawingScale() = savedScale;
        mdlCommandDefaults::TextSettings() = savedText;
    }
    double savedScale = 1;
    mdlCommandDefaults::TextSettingsRecord savedText;

    frmMakeText* dialog() const { return findWidget<frmMakeText>(); }
    frmDrawString* strip() const { return findWidget<frmDrawString>(); }
    // Enters the text and sends the dialog's confirming keyword to the command, without pressing a
    // button. A missing dialog ends only this helper, and the caller goes on.
    void confirm(const QString& s)
    {
        frmMakeText* d = dialog();
        ASSERT_NE(d, nullptr);
        d->txtString->setPlainText(s);
        text(QStringLiteral("__subDlgOK__"));
    }
    // The strip's gap and base point, stored as a user's edit stores them.
    void gapAndBase(const QString& gap, int base)
    {
        frmDrawString* s = strip();
        ASSERT_NE(s, nullptr);
        s->txtSpan->setEditText(gap);
        s->optString(base)->setChecked(true);
        // Writes the edited fields into the stored settings. Setting the widgets alone is not what
        // the test relies on.
        s->StoreTextStripValues();
    }
    struct Placed {
        double x, y, angle;
        QString text;
        int points;
    };
    std::vector<Placed> texts() const
    {
        std::vector<Placed> out;
        for (const PwElement& e : shown())
            if (e.Type() == 11) {
                Placed p{};
                std::vector<double> xs, ys;
                // The first call asks for no points and learns their number, and the second uses
                // that number to fetch them all.
                e.GetTextPoints(p.points, 0, xs, ys, p.text);
                e.GetTextPoints(p.points, p.points, xs, ys, p.text);
                // The last point is where the text sits. In a leader the points before it belong
                // to the line, and a plain text has just this one.
                p.x = xs.back(), p.y = ys.back();
                doc->PushAttr();
                // The angle is read by making the element's attributes current. The push and pop
                // around it keep the document's own attributes unchanged.
                mdlZsh::ApplyElementAttr(doc, e.ElmNo());
                p.angle = doc->TextAngle();
                doc->PopAttr();
                out.push_back(p);
            }
        return out;
    }
};

// The gap is given in paper millimetres and grows with the scale, so 2 at 1/50 is 100 units. For a
// line read from left to right the left normal points up, giving (50, 100). For the line going
// down it points towards larger x, giving (100, 0) at 270 degrees.
TEST_F(TextPlacing, OnALineTheBaseKeepsTheGapOnTheLeftNormal)
{
    struct Case {
        double x1, y1, x2, y2;  // the line
        double cx, cy;          // the click on it
        double ex, ey, angle;   // the text's base point and angle
    };
    // 左下, gap 2 mm at 1/50: 100 drawing units.
    const Case cases[] = {
        {0, 0, 200, 0, 50, 0, 50, 100, 0},
        {200, 0, 0, 0, 50, 0, 50, 100, 0},         // drawn right to left: the same direction
        {0, 100, 0, -100, 0, 0, 100, 0, 270},       // vertical downwards keeps its own direction
    };
    mdlGlobal::ActiveDrawingScale() = 50;
    pw->SetViewArea(-400, -400, 800, 600);
    for (const Case& c : cases) {
        const int line = doc->AddLine(c.x1, c.y1, c.x2, c.y2);
        start(241);
        gapAndBase(QStringLiteral("2"), 0);
        confirm(QStringLiteral("線上"));
        EXPECT_EQ(guidance(), QStringLiteral("文字列を配置する位置(線上)を指定してください"));
        click((c.x1 + c.x2) / 2 + (c.x1 == c.x2 ? 0 : 10), (c.y1 + c.y2) / 2 + (c.y1 == c.y2 ? 0 : 10));
        EXPECT_EQ(guidance(), QStringLiteral("配置位置を指定してください"));
        click(c.cx, c.cy);
        const auto t = texts();
        ASSERT_EQ(t.size(), 1u) << c.x1 << "," << c.y1;
        EXPECT_NEAR(t[0].x, c.ex, 1e-6) << c.x1 << "," << c.y1;
        EXPECT_NEAR(t[0].y, c.ey, 1e-6) << c.x1 << "," << c.y1;
        EXPECT_NEAR(t[0].angle, c.angle, 1e-6) << c.x1 << "," << c.y1;
        escape();
        // The line and the texts both go, so the next case picks its own line and finds one text.
        doc->Delete(1, {line});
        for (const PwElement& e : shown())
            doc->Delete(1, {e.ElmNo()});
    }
}

// Picking a segment of a polyline puts a separate line into the document for as long as that
// segment is in use. The test counts lines to see that it disappears both when the user goes back
// and after the text is placed.
TEST_F(TextPlacing, PolylineSegmentLineGoesAtTheRestart)
{
    doc->AddPoly(3, {0, 100, 100}, {0, 0, 100});
    const auto lines = [&] {
        int n = 0;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == 2)
                ++n;
        return n;
    };
    start(241);
    gapAndBase(QStringLiteral("0"), 0);
    confirm(QStringLiteral("線"));
    click(100, 50);  // the vertical segment
    EXPECT_EQ(lines(), 1);
    restartKey();    // back to the line pick: the segment line goes
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(guidance(), QStringLiteral("文字列を配置する位置(線上)を指定してください"));
    // Now the horizontal segment is picked. With a gap of 0 the text then sits on it, at y = 0.
    click(50, 0);
    click(30, 0);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].y, 0, 1e-6);
    EXPECT_EQ(lines(), 0) << "the restart after the placement removes it too";
}

// Only one ending is removed, so A.PRT.PRT keeps its inner one, and a name that is nothing but the
// ending becomes empty. A name without the ending comes back unchanged.
TEST(PartName, TheEndingIsCutInAnyCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"GV20.PRT", "GV20"}, {"gv20.prt", "gv20"}, {"止水栓", "止水栓"}, {"A.PRT.PRT", "A.PRT"}, {".PRT", ""}};
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(clsCmdDrawStrPartNam::ShownName(QString::fromUtf8(name)), QString::fromUtf8(shown)) << name;
}

TEST_F(TextPlacing, PartNameLeaderShowsTheNameWithoutItsEnding)
{
    // This line only serves to define the part and is deleted afterwards. It runs 10 units from
    // the base point (100, 100), so the part placed at (50, 50) can be picked at (55, 50).
    const int fig = doc->AddLine(100, 100, 110, 100);
    ASSERT_TRUE(doc->DefPart(1, {fig}, 1, {100}, {100}, QStringLiteral("GV20.PRT")));
    doc->Delete(1, {fig});
    const int part = doc->AddPart(QStringLiteral("GV20.PRT"), 50, 50, 1, 0, 1, false);
    ASSERT_GT(part, 0);
    // A figure that is no part, there to show that clicking it leaves the command at its first
    // prompt.
    doc->AddLine(-100, -100, -50, -100);
    start(281);
    EXPECT_EQ(guidance(), QStringLiteral("名前を表示する部品を指定してください"));
    click(-75, -100);  // only a line there: nothing
    EXPECT_EQ(guidance(), QStringLiteral("名前を表示する部品を指定してください"));
    click(55, 50);
    EXPECT_EQ(guidance(), QStringLiteral("引出開始位置を指定してください"));
    const int beeps = script.beeps();
    rightClick();    // no point yet
    EXPECT_EQ(script.beeps(), beeps + 1);
    strip()->optPoint(0)->setChecked(true);  // 二点
    // The first click at this spot chose the part; this one is the start of the leader.
    click(55, 50);
    // In two-point mode a right click after the first point supplies the second, so the text sits
    // at (90, 80).
    rightClick(90, 80);  // taken as the second point
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, QStringLiteral("GV20"));
    EXPECT_EQ(t[0].points, 2);
    EXPECT_NEAR(t[0].x, 90, 1e-9);
    EXPECT_EQ(guidance(), QStringLiteral("名前を表示する部品を指定してください"));
}

// One click chooses the part and one sets a point, then a right click finishes. With no second
// point there is no leader line, so the text has a single point.
TEST_F(TextPlacing, PartNameFreeModeWithOnePointIsAPlainText)
{
    const int fig = doc->AddLine(100, 100, 110, 100);
    ASSERT_TRUE(doc->DefPart(1, {fig}, 1, {100}, {100}, QStringLiteral("継手.prt")));
    doc->Delete(1, {fig});
    doc->AddPart(QStringLiteral("継手.prt"), 50, 50, 1, 0, 1, false);
    start(281);
    strip()->optPoint(2)->setChecked(true);  // フリー
    click(55, 50);
    click(70, 70);
    rightClick();
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, QStringLiteral("継手"));
    EXPECT_EQ(t[0].points, 1);
}

}  // namespace

namespace {

// The side is judged against the second point at x = 50. A third point at x = 90 lies to the right
// and gives text position 0, while x = 10 lies to the left and gives 2. Frame type 8 is the same
// for both.
TEST_F(TextPlacing, UnderlinedLeaderTakesTheSideOfTheThirdPoint)
{
    struct Case {
        double sideX;
        int position;
    };
    const Case cases[] = {{90, 0}, {10, 2}};
    for (const Case& c : cases) {
        start(283);
        frmDrawString* s = strip();
        ASSERT_NE(s, nullptr);
        // The angle field is locked because this command sets the direction itself.
        EXPECT_FALSE(s->imtString(2)->isEnabled());
        confirm(QStringLiteral("下線"));
        EXPECT_EQ(guidance(), QStringLiteral("引出開始位置を指定してください"));
        // Leads back to the text step, so the dialog has to be confirmed a second time before
        // points are accepted.
        rightClick();  // no point yet: the text is asked for again
        EXPECT_EQ(guidance(), QStringLiteral("作成する文字列をダイアログで入力または指定してください"));
        confirm(QStringLiteral("下線"));
        click(0, 0);
        EXPECT_EQ(guidance(), QStringLiteral("引出線の構成点を指定してください"));
        rightClick();  // one point: ignored
        click(50, 50);
        EXPECT_EQ(guidance(), QStringLiteral("文字列の方向を指定してください"));
        move(c.sideX, 50);
        click(c.sideX, 50);
        const auto t = texts();
        ASSERT_EQ(t.size(), 1u) << c.sideX;
        EXPECT_EQ(t[0].points, 3);
        // The text just placed is the last element in the list.
        const PwElement e = shown().back();
        doc->PushAttr();
        // Frame type and position are read from the document's current attributes, so those of the
        // element are made current until the pop below.
        mdlZsh::ApplyElementAttr(doc, e.ElmNo());
        EXPECT_EQ(doc->TextFrameType(), 8) << c.sideX;
        EXPECT_EQ(doc->TextPosition(), c.position) << c.sideX;
        doc->PopAttr();
        escape();
        for (const PwElement& x : shown())
            doc->Delete(1, {x.ElmNo()});
    }
}

// While the command runs the strip shows angle 0 and not vertical, whatever the defaults say. When
// it ends, the stored settings must hold 30 and vertical again, or the next text command would
// inherit the forced values.
TEST_F(TextPlacing, UnderlinedLeaderGivesTheStripItsAngleBack)
{
    auto& defaults = mdlCommandDefaults::TextDefaults();
    // A copy, not a reference, since the defaults are changed right below and put back from it.
    const auto kept = defaults;
    defaults.Angle = 30;
    defaults.Vertical = 1;
    start(283);
    ASSERT_NE(strip(), nullptr);
    EXPECT_EQ(strip()->imtString(2)->currentText(), QStringLiteral("0"));
    EXPECT_FALSE(strip()->ckString(2)->isChecked());
    confirm(QStringLiteral("下線"));
    click(0, 0);
    click(50, 50);
    // A right click after two points skips the choice of a side and places the text straight away.
    rightClick();  // two points: the leader text at once
    EXPECT_EQ(texts().size(), 1u);
    escape();
    defaults = kept;
    EXPECT_DOUBLE_EQ(mdlCommandDefaults::TextSettings().Angle, 30);
    EXPECT_EQ(mdlCommandDefaults::TextSettings().Vertical, 1);
}

// The corners are given upper right first, (100, 40) and then (0, 10). The text must still start
// at x = 0, fill the width up to 100 and rest on y = 10, each within 1 unit.
TEST_F(TextPlacing, BoxTextRunsAlongTheLowerEdgeWhateverTheCornerOrder)
{
    start(242);
    confirm(QStringLiteral("枠内"));
    EXPECT_EQ(guidance(), QStringLiteral("文字配置枠始点を指定してください"));
    click(100, 40);
    EXPECT_EQ(guidance(), QStringLiteral("文字配置枠終点を指定してください"));
    rightClick();  // at the second corner: nothing
    const int beeps = script.beeps();
    // The box would be 0.05 wide and have no height. It is refused with a beep, and the first
    // corner stays valid for the next click.
    click(100.05, 40);  // too small a box
    EXPECT_EQ(script.beeps(), beeps + 1);
    click(0, 10);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, QStringLiteral("枠内"));
    double x1, y1, x2, y2;
    ASSERT_TRUE(shown().back().GetArea(x1, y1, x2, y2));
    EXPECT_NEAR(std::min(y1, y2), 10, 1.0);
    EXPECT_NEAR(std::min(x1, x2), 0, 1.0);
    EXPECT_NEAR(std::max(x1, x2), 100, 1.0);
    EXPECT_EQ(guidance(), QStringLiteral("作成する文字列をダイアログで入力または指定してください"));
}

}  // namespace

#include "draw/clsCmdText.h"

namespace {

// Centre is (10, 20) with half axes 2 and 1. The angles are measured from the x axis of the
// drawing and not from the turned major axis: with rotation 90, angle 90 points along the major
// axis to (10, 22) and angle 180 along the minor one to (9, 20).
TEST(EllipseArc, EndPointsFromPolarAngles)
{
    struct Case {
        double rotation, start, end, a, b;
        double xs, ys, xe, ye, endAfter;
    };
    const Case cases[] = {
        {0, 270, 90, 2, 1, 10, 19, 10, 21, 90},
        {0, 0, 450, 2, 1, 12, 20, 10, 21, 90},    // an end above 360 wraps
        {90, 90, 180, 2, 1, 10, 22, 9, 20, 180},  // turned: the major axis upright
    };
    for (const Case& c : cases) {
        // The end angle is also an output, so the table's value is copied first. For 450 the call
        // leaves 90 in it.
        double end = c.end, xs, ys, xe, ye;
        clsCmdText::EllipseArcEndPoints(10, 20, c.rotation, c.start, end, c.a, c.b, xs, ys, xe, ye);
        EXPECT_NEAR(xs, c.xs, 1e-9) << c.start;
        EXPECT_NEAR(ys, c.ys, 1e-9) << c.start;
        EXPECT_NEAR(xe, c.xe, 1e-9) << c.end;
        EXPECT_NEAR(ye, c.ye, 1e-9) << c.end;
        EXPECT_DOUBLE_EQ(end, c.endAfter);
    }
}

}  // namespace

namespace {

// The layer is chosen on the strip by its name, and the leader must carry the matching number, 60.
TEST_F(TextPlacing, UnderlinedLeaderGoesOnTheStripsLayer)
{
    doc->SetLayerNoInfo(60, QStringLiteral("注記"), false, true, true);
    start(283);
    ASSERT_NE(strip(), nullptr);
    const int at = strip()->cmbLayer->findText(QStringLiteral("注記"));
    // A name that is not in the list gives -1, and selecting that would leave the strip without a
    // layer.
    ASSERT_GE(at, 0);
    strip()->cmbLayer->setCurrentIndex(at);
    confirm(QStringLiteral("下線"));
    click(0, 0);
    click(50, 50);
    // The third point chooses the side and places the text, so no right click is needed.
    click(90, 50);
    const auto made = shown();
    ASSERT_FALSE(made.empty());
    int c, t, w, layer;
    double p;
    made.back().GetAttr(c, t, w, p, layer);
    EXPECT_EQ(layer, 60);
}

}  // namespace
