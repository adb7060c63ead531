/*
 * Drives grab editing in the started program, from the selection to the click or drag that changes
 * an element. The order is fixed: fill GrabbedElements, call StartGrabOnElement to make the
 * handles, take a handle, then click. The tests work on the one global state behind Grab(), which
 * the fixture empties afterwards. An edit of an element's shape deletes it and draws a new one
 * under another number, so the tests check the deletion, look up the replacement and make sure it
 * is grabbed in turn. AreaGrabbing adds real mouse events, which drag the handles of the area
 * round a polyline.
 */
#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshAreaGrab.h"
#include "data/mdlZshGrab.h"
#include "data/mdlZshGrabEdit.h"
#include "plotweaver/Plotweaver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace mdlZshGrabEdit;
using mdlZshGrab::Grab;

namespace {

struct GrabEditing : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    int circle = 0;
    void SetUp() override
    {
        // The base set-up comes first because it provides the window w used below.
        StartedProgram::SetUp();
        w->resize(1280, 860);
        w->show();
        // The window has to be shown and laid out before the view area is set, since the drags
        // further down turn drawing coordinates into pixels of this control.
        QCoreApplication::processEvents();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
        pw->SetViewArea(-100, -200, 400, 200);
    }
    void TearDown() override
    {
        // The grab state is global and outlives the test, so it is emptied before the program
        // whose elements it names goes away.
        Grab() = {};
        StartedProgram::TearDown();
    }
    // The elements grabbed as the selection without a command leaves them, a far circle with them.
    void grab(std::vector<int> elements)
    {
        circle = doc->AddCircle(300, 150, 5);
        // The circle goes last, so the first handle belongs to the element under test. It also
        // serves as the bystander that must stay grabbed when the other element is replaced.
        elements.push_back(circle);
        Grab().GrabbedElements = elements;
        ASSERT_TRUE(StartGrabOnElement(pw));
        ASSERT_FALSE(Grab().GrabHandles.empty());
        ASSERT_NE(Grab().GrabHandles[0], 0);
    }
    // The user takes the grab point at (gx, gy) of the first element and clicks (x, y).
    bool takeAndClick(double gx, double gy, double x, double y)
    {
        EXPECT_TRUE(HandleGrabSelected(pw, Grab().GrabHandles[0], gx, gy));
        int handle = 0;
        EXPECT_TRUE(GetCurrentGrabHandle(handle));
        EXPECT_NE(handle, 0);
        const int beeps = script.beeps();
        // The signal is raised directly in drawing coordinates, so no pixel rounding enters these
        // results.
        emit pw->OnButtonDown(BtnLeft, x, y, 0);
        // The grab point is let go after the click, whether or not the element was changed.
        EXPECT_EQ(Grab().CurrentGrabIndex, -1);
        // True means the click was accepted without a beep.
        return script.beeps() == beeps;
    }
    std::vector<int> live(int type)
    {
        std::vector<int> out;
        // Deleted elements are not in this list, which is why exactly one line is expected after
        // an edit replaced another.
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == type)
                out.push_back(all.Item(i).ElmNo());
        return out;
    }
    bool grabbed(int n) const
    {
        const auto& g = Grab().GrabbedElements;
        return std::find(g.begin(), g.end(), n) != g.end();
    }
};

TEST_F(GrabEditing, LineEndClickedElsewhereMovesThatEndAndKeepsItsLook)
{
    doc->LineColor(3);
    doc->LineType(2);
    const int line = doc->AddLine(0, 0, 100, 0);
    // Colour and type go back to 0 before the edit, so the 3 and 2 found on the new line can only
    // come from the old one.
    doc->LineColor(0);
    doc->LineType(0);
    grab({line});
    EXPECT_TRUE(takeAndClick(100, 0, 120, 30));
    EXPECT_TRUE(doc->IsDeleted(line));
    const std::vector<int> lines = live(mdlZsh::ElmLine);
    ASSERT_EQ(lines.size(), 1u);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const PwElement e = doc->ElementByNo(lines[0]);
    ASSERT_TRUE(e.GetLineData(x1, y1, x2, y2));
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({0, 0, 120, 30}));
    int col = 0, lt = 0, lw = 0, layer = 0;
    double real = 0;
    ASSERT_TRUE(e.GetAttr(col, lt, lw, real, layer));
    EXPECT_EQ(col, 3);
    EXPECT_EQ(lt, 2);
    // The other grabbed element stays grabbed and selected, with the new line.
    EXPECT_TRUE(grabbed(circle));
    EXPECT_TRUE(grabbed(lines[0]));
    EXPECT_TRUE(doc->ElementByNo(circle).Selected());
    // The edit must also leave the document's current colour as it was.
    EXPECT_EQ(doc->LineColor(), 0);
}

// Holds one element, the point it is taken at (gx, gy), the point clicked (x, y) and what is
// expected. The check runs only where a change is expected, so rows that change nothing may leave
// it null.
struct ClickCase {
    const char* name;
    std::function<int(PwDocument&)> make;
    double gx, gy, x, y;
    bool changes;
    std::function<void(GrabEditing&, int made)> check;
};

TEST_F(GrabEditing, ClicksOnTakenGrabPoints)
{
    const ClickCase cases[] = {
        {"a line taken at its midpoint and clicked elsewhere stays and beeps",
         [](PwDocument& d) { return d.AddLine(0, 0, 100, 0); }, 50, 0, 70, 30, false, nullptr},
        {"a line taken away from its points moves whole",
         [](PwDocument& d) { return d.AddLine(0, 0, 100, 0); }, 30, 0.5, 30, 10.5, true,
         [](GrabEditing& t, int n) {
             double x1, y1, x2, y2;
             ASSERT_TRUE(t.doc->ElementByNo(n).GetLineData(x1, y1, x2, y2));
             // The line is taken at (30, 0.5) and put down at (30, 10.5), so the whole line shifts
             // by (0, 10), the difference between the two points.
             EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({0, 10, 100, 10}));
         }},
        {"a circle clicked near its centre keeps its radius",
         [](PwDocument& d) { return d.AddCircle(100, 0, 10); }, 110, 0, 100.1, 0, false, nullptr},
        {"a circle's quadrant clicked away sets the radius",
         [](PwDocument& d) { return d.AddCircle(100, 0, 10); }, 110, 0, 100, 30, true,
         [](GrabEditing& t, int n) {
             double cx, cy, r;
             ASSERT_TRUE(t.doc->ElementByNo(n).GetCircleData(cx, cy, r));
             EXPECT_EQ(cx, 100);
             // The new radius is the distance from the centre (100, 0) to the click at (100, 30).
             EXPECT_NEAR(r, 30, 1e-9);
         }},
        {"a polyline vertex follows the click",
         [](PwDocument& d) { return d.AddPoly(3, {0, 50, 100}, {0, 50, 0}); }, 50, 50, 50, 80, true,
         [](GrabEditing& t, int n) {
             int c = 0;
             std::vector<double> x(3), y(3);
             ASSERT_TRUE(t.doc->ElementByNo(n).GetPolyData(c, 3, x, y));
             // Only the taken vertex goes from 50 to 80; its neighbours stay.
             EXPECT_EQ(y, std::vector<double>({0, 80, 0}));
         }},
        {"an arc's end follows the click through its middle point",
         [](PwDocument& d) { return d.AddArc2(0, 0, 50, 0, 90); }, 0, 50, -50, 0, true,
         [](GrabEditing& t, int n) {
             double cx, cy, r, s, e;
             ASSERT_TRUE(t.doc->ElementByNo(n).GetArcData(cx, cy, r, s, e));
             // The new arc passes through the old start (50, 0), the old middle at 45 degrees and
             // the click (-50, 0). All three lie on the old circle, so the radius stays 50 and
             // only the end angle grows from 90 to 180.
             EXPECT_NEAR(r, 50, 1e-6);
             EXPECT_NEAR(e, 180, 1e-6);
         }},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one document, so each starts by deleting what the case before left
        // behind. The grab state is emptied too, as it still names those elements.
        const PwElements all = doc->AllElements();
        if (all.Count())
            doc->Delete(all.Count(), all.numbers());
        Grab() = {};
        const int n = c.make(*doc);
        grab({n});
        const bool quiet = takeAndClick(c.gx, c.gy, c.x, c.y);
        // Beep and edit exclude each other: a refused click beeps and keeps the element, an
        // accepted one is silent and replaces it.
        EXPECT_EQ(quiet, c.changes);
        EXPECT_EQ(doc->IsDeleted(n), c.changes);
        if (c.changes) {
            // The replacement is the newest element, so the document's last number finds it.
            const int made = doc->lastElmNo();
            EXPECT_TRUE(grabbed(made));
            c.check(*this, made);
        }
    }
}

TEST_F(GrabEditing, LineColourGoesToTheGrabbedElementsAndATextIsMadeAgain)
{
    const int line = doc->AddLine(0, 0, 100, 0);
    const int text = doc->AddString(1, {0}, {50}, QStringLiteral("注記"));
    grab({line, text});
    // The colour is changed after the grab, so it reaches the elements only through the call
    // below.
    doc->LineColor(5);
    ASSERT_TRUE(ApplyCurrentAttrToGrab(pw));
    // The line takes the colour in place and keeps its number, while the text is deleted and drawn
    // again. Code that holds element numbers must not assume that either way applies to both.
    EXPECT_FALSE(doc->IsDeleted(line));
    EXPECT_TRUE(doc->IsDeleted(text));
    int col = 0, lt = 0, lw = 0, layer = 0;
    double real = 0;
    ASSERT_TRUE(doc->ElementByNo(line).GetAttr(col, lt, lw, real, layer));
    EXPECT_EQ(col, 5);
    const std::vector<int> texts = live(mdlZsh::ElmText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(grabbed(texts[0]));
    double tx = 0, ty = 0;
    int lines = 0;
    QString s;
    ASSERT_TRUE(doc->ElementByNo(texts[0]).GetTextData(lines, 1, tx, ty, s));
    EXPECT_EQ(s, QStringLiteral("注記"));
    EXPECT_EQ(ty, 50);
}

TEST_F(GrabEditing, AHandleNotOfTheGrabIsRefused)
{
    const int line = doc->AddLine(0, 0, 100, 0);
    grab({line});
    // The refusal leaves no grab point taken. That is no error for GetCurrentGrabHandle, which
    // succeeds with handle 0; only an index that fits no handle, like the 5 below, makes it fail.
    EXPECT_FALSE(HandleGrabSelected(pw, Grab().GrabHandles[0] + 77, 100, 0));
    int handle = -1;
    EXPECT_TRUE(GetCurrentGrabHandle(handle));
    EXPECT_EQ(handle, 0);
    Grab().CurrentGrabIndex = 5;
    EXPECT_FALSE(GetCurrentGrabHandle(handle));
}

// With VORN_SCREENSHOT set, the program after a line's end was moved at its grab point.
TEST_F(GrabEditing, ScreenshotAfterAGrabEdit)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    doc->LineColor(1);
    const int line = doc->AddLine(0, 0, 100, 0);
    // This line is not grabbed and stays in place beside the edited one in the picture.
    doc->AddLine(0, -50, 0, 100);
    grab({line});
    EXPECT_TRUE(takeAndClick(100, 0, 150, 80));
    // Several rounds, because handling one event can post others, such as repaints, that have to
    // be done before the screen is captured.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
}

}  // namespace

namespace {

// Works with the mouse instead of the control's signal, so press, moves and release travel the
// same path as a user's drag.
struct AreaGrabbing : GrabEditing {
    void drag(double x1, double y1, double x2, double y2)
    {
        const QPointF a = pw->toPixel(QPointF(x1, y1)), b = pw->toPixel(QPointF(x2, y2));
        QMouseEvent press(QEvent::MouseButtonPress, a, pw->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &press);
        // The moves go in quarters, and the fourth ends exactly at b, where the button is
        // released. A move event names no button of its own but reports the left one as held.
        for (int i = 1; i <= 4; ++i) {
            const QPointF p = a + (b - a) * (i / 4.0);
            QMouseEvent move(QEvent::MouseMove, p, pw->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(pw, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, b, pw->mapToGlobal(b), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &release);
    }
    std::vector<double> polyXY(int n)
    {
        int c = 0;
        std::vector<double> x, y;
        // The first call, with room for 0 points, only fetches the count; the arrays are then
        // sized and filled by the second.
        doc->ElementByNo(n).GetPolyData(c, 0, x, y);
        x.assign(size_t(c), 0), y.assign(size_t(c), 0);
        doc->ElementByNo(n).GetPolyData(c, c, x, y);
        std::vector<double> out;
        // Rounded to thousandths, because the way through pixels leaves tiny errors that would
        // break the exact comparison of vectors.
        for (size_t i = 0; i < x.size(); ++i)
            out.push_back(std::round(x[i] * 1000) / 1000), out.push_back(std::round(y[i] * 1000) / 1000);
        return out;
    }
};

TEST_F(AreaGrabbing, ARectangleGetsItselfAsTheAreaAndACornerDragScalesIt)
{
    const int rect = doc->AddPoly(5, {0, 100, 100, 0, 0}, {0, 0, 50, 50, 0});
    // The rectangle is grabbed alone, without the circle that grab() adds, so the area can be the
    // rectangle itself.
    Grab().GrabbedElements = {rect};
    ASSERT_TRUE(StartGrabOnElement(pw));
    const auto& area = Grab().AreaGrab;
    ASSERT_EQ(area.ElementNumber, rect);
    // The corners run counterclockwise from the lower left, in the order of the polyline's own
    // vertices.
    const double want[4][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(area.CornerX[i], want[i][0], 1e-9) << i;
        EXPECT_NEAR(area.CornerY[i], want[i][1], 1e-9) << i;
    }
    // The opposite corner (0, 0) stays fixed. Width goes from 100 to 200 and height from 50 to
    // 100, so every vertex doubles its distance from it.
    drag(100, 50, 200, 100);
    EXPECT_TRUE(doc->IsDeleted(rect));
    const std::vector<int> polys = live(mdlZsh::ElmPoly);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polyXY(polys[0]), std::vector<double>({0, 0, 200, 0, 200, 100, 0, 100, 0, 0}));
    // Grabbed again, with a new area round it.
    EXPECT_TRUE(grabbed(polys[0]));
    EXPECT_EQ(Grab().AreaGrab.ElementNumber, polys[0]);
}

TEST_F(AreaGrabbing, TheCentreHandleMovesWithoutScaling)
{
    const int rect = doc->AddPoly(5, {0, 100, 100, 0, 0}, {0, 0, 50, 50, 0});
    Grab().GrabbedElements = {rect};
    ASSERT_TRUE(StartGrabOnElement(pw));
    // The centre of the 100 by 50 rectangle is (50, 25). Dragging it to (80, 45) adds (30, 20) to
    // each vertex and leaves the size alone.
    drag(50, 25, 80, 45);
    const std::vector<int> polys = live(mdlZsh::ElmPoly);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polyXY(polys[0]), std::vector<double>({30, 20, 130, 20, 130, 70, 30, 70, 30, 20}));
}

TEST_F(AreaGrabbing, AFlatPolylineGetsNoArea)
{
    // The return value 0 stands for no area. This polyline has three points but is only 0.5 high;
    // the next one is 40 high but has only two points.
    EXPECT_EQ(mdlZshAreaGrab::SetPolylineAreaGrab(doc->AddPoly(3, {0, 50, 100}, {0, 0.5, 0}), pw), 0);
    EXPECT_EQ(mdlZshAreaGrab::SetPolylineAreaGrab(doc->AddPoly(2, {0, 50}, {0, 40}), pw), 0);
}

}  // namespace
