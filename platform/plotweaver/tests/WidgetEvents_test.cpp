// Mouse and key input turned into the host's events, with points in drawing units. The widget
// shows 0..100 square at 2 pixels per unit: drawing (x, y) is pixel (2x, 200 - 2y).
#include "Plotweaver.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// One host event in a common shape, so that different signals fit one list. For button, move and
// grab events x and y are the drawing point; a holds the button, wheel delta, key code, character
// or grab handle, and b the key state, or the flag of "updated". Fields a signal does not supply
// stay 0.
struct Ev {
    QString name;
    int a = 0;
    double x = 0, y = 0;
    int b = 0;
};

// Feeds Qt events to a real widget and records the signals it raises in evs, in the order they
// arrive. Tests read evs directly when order or count matters and use find() when one event is
// enough.
struct WidgetFixture : ::testing::Test {
    Plotweaver pw;
    // Bound to the document inside pw, so pw has to be declared before it: members are initialised
    // in declaration order.
    PwDocument& d = pw.Doc();
    std::vector<Ev> evs;

    void SetUp() override
    {
        pw.resize(200, 200);
        pw.SetDrawArea(0, 0, 100, 100, 1.0);
        pw.SetViewArea(0, 0, 100, 100);
        QObject::connect(&pw, &Plotweaver::OnButtonDown, [this](int b, double x, double y, int k) { evs.push_back({"down", b, x, y, k}); });
        QObject::connect(&pw, &Plotweaver::OnButtonUp, [this](int b, double x, double y, int k) { evs.push_back({"up", b, x, y, k}); });
        QObject::connect(&pw, &Plotweaver::OnMouseMove, [this](int b, double x, double y, int k) { evs.push_back({"move", b, x, y, k}); });
        QObject::connect(&pw, &Plotweaver::OnMouseWheel, [this](int dl, int b, int k) { evs.push_back({"wheel", dl, 0, 0, k}); (void)b; });
        QObject::connect(&pw, &Plotweaver::OnKeyDown, [this](int c, int s) { evs.push_back({"key", c, 0, 0, s}); });
        QObject::connect(&pw, &Plotweaver::OnKeyPress, [this](int c) { evs.push_back({"char", c}); });
        QObject::connect(&pw, &Plotweaver::OnDblClick, [this] { evs.push_back({"dbl"}); });
        QObject::connect(&pw, &Plotweaver::OnGrabSelected, [this](int h, double x, double y) { evs.push_back({"grab", h, x, y}); });
        QObject::connect(&pw, &Plotweaver::OnGrabBeforeUpdate, [this](int h, double x, double y) { evs.push_back({"before", h, x, y}); });
        QObject::connect(&pw, &Plotweaver::OnGrabUpdated, [this](int h, bool r) { evs.push_back({"updated", h, 0, 0, r ? 1 : 0}); });
    }
    // Drawing (25, 75) becomes pixel (50, 50). Pixel y grows downwards and drawing y upwards,
    // hence the subtraction from the widget's height of 200.
    static QPointF px(double x, double y) { return QPointF(2 * x, 200 - 2 * y); }
    void mouse(QEvent::Type t, double x, double y, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Qt's buttons() is the state after the event, so a release no longer lists its own
        // button, while a press or a move does. As b defaults to the left button, a plain move()
        // counts as a drag.
        const Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
        // Qt reports no causing button for a move; the button held then travels only in the held
        // mask.
        QMouseEvent e(t, px(x, y), pw.mapToGlobal(px(x, y)), t == QEvent::MouseMove ? Qt::NoButton : b, held, m);
        // sendEvent delivers before it returns, so e can live on the stack and evs is already
        // filled when the helper ends.
        QCoreApplication::sendEvent(&pw, &e);
    }
    void press(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, x, y, b, m);
    }
    void release(double x, double y, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, x, y, b); }
    void move(double x, double y, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseMove, x, y, b); }
    // Returns the first event of that name, or null. The pointer goes into evs, so a later event
    // or a clear() can leave it dangling; call find() again instead of keeping it.
    const Ev* find(const QString& n) const
    {
        for (const Ev& e : evs)
            if (e.name == n)
                return &e;
        return nullptr;
    }
};

// Key states add up as bits: Shift gives 1, and Control with Alt gives 2 + 4 = 6.
TEST_F(WidgetFixture, ButtonsAndKeyStatesReachTheHostInDrawingUnits)
{
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        int code, keys;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 3, 6},
    };
    for (const Case& c : cases) {
        evs.clear();
        press(25, 75, c.button, c.mods);
        release(25, 75, c.button);
        // Exactly two events, so neither the press nor the release may also raise a move.
        ASSERT_EQ(evs.size(), 2u);
        EXPECT_EQ(evs[0].name, "down");
        EXPECT_EQ(evs[0].a, c.code);
        EXPECT_EQ(evs[0].b, c.keys);
        EXPECT_NEAR(evs[0].x, 25, 1e-9);
        EXPECT_NEAR(evs[0].y, 75, 1e-9);
        EXPECT_EQ(evs[1].name, "up");
        EXPECT_EQ(evs[1].a, c.code);
    }
    move(10, 20);
    double x, y;
    ASSERT_TRUE(pw.GetCurPos(x, y));
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 20, 1e-9);
    ASSERT_NE(find("move"), nullptr);
}

TEST_F(WidgetFixture, GridSnapHoldsOnlyInsideTheGridArea)
{
    pw.SetGridArea(0, 0, 50, 50, 10, 10, 1, 1);
    pw.SetGridMode(true, true);
    // With a pitch of 10 from the origin, 23 rounds down to 20 and 27 up to 30, so both directions
    // of rounding are covered.
    press(23, 27);
    EXPECT_NEAR(evs.back().x, 20, 1e-9);
    EXPECT_NEAR(evs.back().y, 30, 1e-9);
    press(73, 77);  // outside the grid area the point stays
    EXPECT_NEAR(evs.back().x, 73, 1e-9);
    pw.SetGridAngle(45, 135);
    // The point lies on the first turned axis at 7.5 * sqrt(2) = 10.61 from the origin. That
    // rounds to one step of 10 along the axis and none across it, which gives (7.07, 7.07).
    press(7.5, 7.5);  // the lattice turned by 45 degrees: nearest is (0, 10*sqrt2)... or (7.07, 7.07)
    EXPECT_NEAR(evs.back().x, 10 * std::cos(M_PI / 4), 1e-6);
    EXPECT_NEAR(evs.back().y, 10 * std::sin(M_PI / 4), 1e-6);
}

// Base point (10, 10), first ray at 30 degrees and a step of 90 put the rays at 30, 120, 210 and
// 300 degrees.
TEST_F(WidgetFixture, AngleGuideHoldsTheCursorOnItsRays)
{
    pw.SetAngleInfo(10, 10, 30, 90);
    pw.SetAngleMode(true);
    EXPECT_TRUE(pw.GetAngleMode());
    press(40, 30);  // nearest ray is the one at 30 degrees
    // The click is offset (30, 20) from the base, a direction of about 33.7 degrees. Its
    // projection on the 30 degree ray is t = 25.98 + 10 = 35.98, so the held point is about
    // (41.16, 27.99).
    const double t = 30 * std::cos(M_PI / 6) + 20 * std::sin(M_PI / 6);
    EXPECT_NEAR(evs.back().x, 10 + t * std::cos(M_PI / 6), 1e-6);
    EXPECT_NEAR(evs.back().y, 10 + t * std::sin(M_PI / 6), 1e-6);
    double bx, by, ba, st;
    pw.GetAngleInfo(bx, by, ba, st);
    EXPECT_EQ(ba, 30);
    EXPECT_EQ(st, 90);
    pw.SetAngleMode(false);
    press(40, 30);
    // The same click now keeps y = 30; with the guide on it was 27.99, so the two modes cannot be
    // confused.
    EXPECT_NEAR(evs.back().y, 30, 1e-9);
}

TEST_F(WidgetFixture, WheelDoubleClickAndKeys)
{
    QWheelEvent w(px(50, 50), pw.mapToGlobal(px(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&pw, &w);
    ASSERT_NE(find("wheel"), nullptr);
    EXPECT_EQ(find("wheel")->a, -120);
    EXPECT_EQ(find("wheel")->b, 1);

    evs.clear();
    mouse(QEvent::MouseButtonDblClick, 50, 50);
    ASSERT_EQ(evs.size(), 1u);  // no second button-down from the double click
    EXPECT_EQ(evs[0].name, "dbl");

    // Here vk is the key code expected from OnKeyDown and ch the character expected from
    // OnKeyPress. They differ for a letter: the A key gives 'A' (65) as code and 'a' (97) as
    // character.
    struct Case {
        int key;
        QString text;
        Qt::KeyboardModifiers mods;
        int vk, shift, ch;
    } cases[] = {
        {Qt::Key_Escape, "\x1b", Qt::NoModifier, 27, 0, 27},
        {Qt::Key_Return, "\r", Qt::NoModifier, 13, 0, 13},
        {Qt::Key_A, "a", Qt::NoModifier, 'A', 0, 'a'},
        {Qt::Key_F8, "", Qt::ShiftModifier, 119, 1, 0},
        {Qt::Key_Delete, "", Qt::ControlModifier, 0x2E, 2, 0},
    };
    for (const Case& c : cases) {
        evs.clear();
        QKeyEvent k(QEvent::KeyPress, c.key, c.mods, c.text);
        QCoreApplication::sendEvent(&pw, &k);
        ASSERT_NE(find("key"), nullptr) << c.key;
        EXPECT_EQ(find("key")->a, c.vk);
        EXPECT_EQ(find("key")->b, c.shift);
        // ch = 0 marks a key without text, such as F8, which must raise the key event but no
        // character event.
        if (c.ch) {
            ASSERT_NE(find("char"), nullptr) << c.key;
            EXPECT_EQ(find("char")->a, c.ch);
        } else {
            EXPECT_EQ(find("char"), nullptr) << c.key;
        }
    }
}

// Adds a selected line from (10, 10) to (50, 10) with grab handles at both ends and at its middle,
// (30, 10). The tests drag these handles and look at what replaces the line.
struct GrabFixture : WidgetFixture {
    int line = 0, handle = 0;
    void SetUp() override
    {
        // The base set-up comes first because it sets the drawing and view areas and connects the
        // recorder.
        WidgetFixture::SetUp();
        line = d.AddLine(10, 10, 50, 10);
        d.AddSelect(line);
        handle = pw.SetGrabPoint(0, 1, {line});
        ASSERT_GT(handle, 0);
    }
    // The last number in the selection, or 0 when nothing is selected. The drag tests use it to
    // reach the recreated element, so they rely on the widget selecting the new element in place
    // of the old one.
    int newest() const
    {
        const auto nos = const_cast<PwDocument&>(d).SelectedElements().numbers();
        return nos.empty() ? 0 : nos.back();
    }
};

// The order is part of the contract: "grab" comes before "down", and "before" and "updated" both
// come before "up". Moves are filtered out since their number and place do not matter here.
TEST_F(GrabFixture, DragOfAnEndRecreatesTheLineAndRaisesTheGrabEvents)
{
    press(50, 10);
    EXPECT_TRUE(pw.IsGrabSelect());
    move(50, 25);
    move(50, 40);
    release(50, 40);
    std::vector<QString> names;
    for (const Ev& e : evs)
        if (e.name != "move")
            names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<QString>{"grab", "down", "before", "updated", "up"}));
    EXPECT_EQ(find("grab")->a, handle);
    EXPECT_NEAR(find("grab")->x, 50, 1e-9);  // the grab point itself, not the click
    EXPECT_EQ(find("updated")->a, handle);
    EXPECT_TRUE(d.IsDeleted(line));
    const int now = newest();
    // An edit does not alter the element in place: the old number is marked deleted and the result
    // gets a higher one.
    ASSERT_GT(now, line);
    double x1, y1, x2, y2;
    ASSERT_TRUE(d.ElementByNo(now).GetLineData(x1, y1, x2, y2));
    EXPECT_NEAR(x1, 10, 1e-9);
    EXPECT_NEAR(x2, 50, 1e-9);
    EXPECT_NEAR(y2, 40, 1e-9);
    // The handle follows the new line.
    int n;
    std::vector<double> gx, gy;
    ASSERT_TRUE(pw.GetGrabPoint(handle, 10, n, gx, gy));
    ASSERT_EQ(n, 3);
    // Index 1 is the handle of the second end, the one that was dragged from y = 10 to y = 40.
    EXPECT_NEAR(gy[1], 40, 1e-9);
    // One step of the history takes it back.
    EXPECT_TRUE(d.Undo());
    EXPECT_FALSE(d.IsDeleted(line));
}

// This slot runs while the widget is still emitting OnGrabBeforeUpdate, so the position it sets
// replaces the release point (22, 22) in the update that follows. The first end lands on (60, 30)
// and the second keeps x = 50.
TEST_F(GrabFixture, HostFixesThePositionBeforeTheUpdate)
{
    QObject::connect(&pw, &Plotweaver::OnGrabBeforeUpdate, [this](int, double, double) { pw.FixGrabPointPos(60, 30); });
    press(10, 10);
    move(20, 20);
    release(22, 22);
    double x1, y1, x2, y2;
    ASSERT_TRUE(d.ElementByNo(newest()).GetLineData(x1, y1, x2, y2));
    EXPECT_NEAR(x1, 60, 1e-9);
    EXPECT_NEAR(y1, 30, 1e-9);
    EXPECT_NEAR(x2, 50, 1e-9);
}

// The grab point stays current after the button is released, which is what lets a later typed
// position act on it. Moving the middle from (30, 10) to (30, 50) shifts the whole line by 40
// upwards, so both ends reach y = 50 and the length stays 40.
TEST_F(GrabFixture, ClickWithoutDragChangesNothingUntilAPositionIsTyped)
{
    press(30, 10);  // the midpoint handle
    release(30, 10);
    EXPECT_EQ(find("before"), nullptr);
    EXPECT_FALSE(d.IsDeleted(line));
    // A typed position for the current grab point applies the move at once.
    pw.FixGrabPointPos(30, 50);
    ASSERT_NE(find("updated"), nullptr);
    double x1, y1, x2, y2;
    ASSERT_TRUE(d.ElementByNo(newest()).GetLineData(x1, y1, x2, y2));
    EXPECT_NEAR(y1, 50, 1e-9);
    EXPECT_NEAR(y2, 50, 1e-9);
    EXPECT_NEAR(x2 - x1, 40, 1e-9);
}

// The second half presses on (50, 10), a point that does grab in the drag test, to show that
// ResetGrabPoint(0) has removed the handles.
TEST_F(GrabFixture, PressAwayFromHandlesIsNoGrab)
{
    press(80, 80);
    EXPECT_FALSE(pw.IsGrabSelect());
    EXPECT_EQ(find("grab"), nullptr);
    pw.ResetGrabPoint(0);
    press(50, 10);
    EXPECT_FALSE(pw.IsGrabSelect());
}

TEST_F(WidgetFixture, ArcMiddleDraggedAcrossReversesTheArc)
{
    const int arc = d.AddArc2(50, 50, 20, 0, 180);  // upper half, middle at (50, 70)
    const int h = pw.SetGrabPoint(0, 1, {arc});
    press(50, 70);
    // This stop lies on the chord between (30, 50) and (70, 50), where the three points are in one
    // line and fix no circle. The drag has to get through it.
    move(50, 50);
    move(50, 35);
    release(50, 35);  // the middle now below the chord
    ASSERT_NE(find("updated"), nullptr);
    EXPECT_EQ(find("updated")->a, h);
    // The flag is 1 because the middle ended on the other side of the chord.
    EXPECT_EQ(find("updated")->b, 1);
    const auto nos = d.SelectedElements().numbers();
    ASSERT_FALSE(nos.empty());
    double cx, cy, r, s, e;
    ASSERT_TRUE(d.ElementByNo(nos.back()).GetArcData(cx, cy, r, s, e));
    // Through (30, 50), (50, 35) and (70, 50), counter-clockwise from the right end.
    EXPECT_NEAR(cx, 50, 1e-6);
    // The distance from the centre down to (50, 35) is cy - 35. Equal distance to (70, 50) gives
    // cy = 55.83 and r = 20.83, so the centre lies above the chord.
    EXPECT_NEAR(r, 50 - 35 + (cy - 50), 1e-6);
    EXPECT_GT(cy, 50);
}

// The handles are four corners and a centre. Dragging corner 2 from (40, 40) to (60, 50) gives its
// x to corner 1 and its y to corner 3, while corner 0 stays, so the area remains a rectangle.
TEST_F(WidgetFixture, AreaGrabMovesItsHandlesOnly)
{
    const int poly = d.AddPoly(3, {10, 40, 40}, {10, 10, 40});
    const int h = pw.SetGrabPointArea(0, {10, 40, 40, 10}, {10, 10, 40, 40});
    ASSERT_GT(h, 0);
    press(40, 40);
    move(50, 45);
    move(60, 50);
    release(60, 50);
    int n;
    std::vector<double> x, y;
    ASSERT_TRUE(pw.GetGrabPoint(h, 5, n, x, y));
    ASSERT_EQ(n, 5);
    EXPECT_EQ((std::vector<double>{x[0], x[1], x[2], x[3]}), (std::vector<double>{10, 60, 60, 10}));
    EXPECT_EQ((std::vector<double>{y[0], y[1], y[2], y[3]}), (std::vector<double>{10, 10, 50, 50}));
    // The centre follows the corners: (10 + 60) / 2 = 35 and (10 + 50) / 2 = 30.
    EXPECT_NEAR(x[4], 35, 1e-9);
    EXPECT_NEAR(y[4], 30, 1e-9);
    EXPECT_FALSE(d.IsDeleted(poly));  // the host reshapes the figure itself
    ASSERT_NE(find("updated"), nullptr);
}

}  // namespace

namespace {

TEST_F(GrabFixture, HandlesOfDeletedElementsGoAway)
{
    d.Delete(1, {line});
    // QWidget::grab() renders the widget at once, without an event loop. The test expects the
    // handles of the deleted line to be gone after that paint.
    pw.grab();
    int n = -1;
    std::vector<double> x, y;
    // The handle number itself is still known, so the call succeeds and reports 0 points. Starting
    // n at -1 proves that it was written.
    ASSERT_TRUE(pw.GetGrabPoint(handle, 10, n, x, y));
    EXPECT_EQ(n, 0);
    press(50, 10);
    EXPECT_FALSE(pw.IsGrabSelect());
}

}  // namespace
