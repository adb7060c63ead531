/*
 * Exercises command 332, which copies figures at an offset. Each test picks figures by a click or
 * a window, clicks the side to go to and then gives distances. The side click decides whether
 * circles and arcs grow or shrink and which way lines move. Figures that meet end to end are
 * treated as a chain, so their copies are lengthened or shortened to meet again. Every further
 * distance starts from the last copy, and the restart key removes copies one by one. Results are
 * read from the elements made after `before`, so that number has to be set after the sources are
 * drawn.
 */
#include "EditFixture.h"

#include "edit/clsCmdEditCopyOff3.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
const QString kSide = QStringLiteral("オフセットする方向を指定してください");
const QString kDistance = QStringLiteral("オフセット量を入力してください");
const QString kTitle = QStringLiteral("図形オフセットコピー");

struct Seg {
    double x1, y1, x2, y2;
};
double len(const Seg& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }
// True when either end lies on the point; the tests do not care which way round a copied line is
// stored.
bool touches(const Seg& s, double x, double y)
{
    return std::hypot(s.x1 - x, s.y1 - y) < 1e-6 || std::hypot(s.x2 - x, s.y2 - y) < 1e-6;
}
}  // namespace

struct OffsetCopy : EditCommand {
    // Only lines (type 2), in the order the elements are listed. Tests that compare the vector
    // directly rely on that order.
    std::vector<Seg> madeLines() const
    {
        std::vector<Seg> out;
        for (const PwElement& e : made())
            if (e.Type() == 2) {
                Seg s{};
                e.GetLineData(s.x1, s.y1, s.x2, s.y2);
                out.push_back(s);
            }
        return out;
    }
    // Reads radii for type 3 (circles) or type 4 (arcs); another type gives an empty list.
    std::vector<double> madeRadii(int type) const
    {
        std::vector<double> out;
        for (const PwElement& e : made()) {
            double cx, cy, r, s, en;
            if (e.Type() == 3 && type == 3 && e.GetCircleData(cx, cy, r))
                out.push_back(r);
            if (e.Type() == 4 && type == 4 && e.GetArcData(cx, cy, r, s, en))
                out.push_back(r);
        }
        return out;
    }
    // A window round everything, dragged to the right, selects what lies wholly inside.
    void selectAll()
    {
        // The figures must lie between -50 and 150 both ways. Whatever an earlier loop round left
        // in that area would be picked too.
        click(-50, -50);
        click(150, 150);
    }
};

TEST_F(OffsetCopy, CircleGrowsOutsideAndVanishesInside)
{
    const int circle = doc->AddCircle(0, 0, 4);
    before = lastNumber();
    start(332);
    // A click on the rim picks the circle, and a click at x = 10 lies outside it, so the radius
    // grows from 4 to 4 + 5 = 9.
    click(4, 0);
    EXPECT_EQ(guidance(), kSide);
    click(10, 0);
    EXPECT_EQ(guidance(), kDistance);
    value(5);
    ASSERT_EQ(madeRadii(3).size(), 1u);
    EXPECT_NEAR(madeRadii(3)[0], 9, 1e-9);
    EXPECT_FALSE(failureShown(kTitle));
    escape();

    doc->ClearSelect();
    // Moves the mark past the circle of radius 9, which would otherwise count as a result of the
    // second run.
    before = lastNumber();
    start(332);
    click(4, 0);
    // This point is inside the circle, so the radius would become 4 - 5 = -1.
    click(1, 0);
    value(5);
    // Nothing is left of a circle shrunk past its centre: no copy, and the user is told.
    EXPECT_TRUE(madeRadii(3).empty());
    EXPECT_TRUE(failureShown(kTitle));
    EXPECT_TRUE(live(circle));
}

TEST_F(OffsetCopy, LChainMeetsAtItsCornerOnEitherSide)
{
    struct Case {
        double sideX, sideY, cornerX, cornerY, length;
    };
    // Two lines of length 10 meet at the origin. Inside the corner, distance 1 moves the meeting
    // point to (1, 1) and shortens both to 9; outside it moves to (-1, -1) and both grow to 11.
    // The free ends stay level with those of the sources.
    for (const Case& c : {Case{3, 3, 1, 1, 9}, Case{-3, -3, -1, -1, 11}}) {
        SCOPED_TRACE(c.sideX);
        const int a = lineOn(0, 0, 0, 10, 0);
        const int b = lineOn(0, 0, 0, 0, 10);
        before = lastNumber();
    start(332);
        selectAll();
        EXPECT_EQ(guidance(), kSide);
        click(c.sideX, c.sideY);
        value(1);
        const std::vector<Seg> lines = madeLines();
        ASSERT_EQ(lines.size(), 2u);
        for (const Seg& s : lines) {
            EXPECT_TRUE(touches(s, c.cornerX, c.cornerY)) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
            EXPECT_NEAR(len(s), c.length, 1e-9);
        }
        escape();
        // Sources and copies both go, or the window of the next case would pick them as well.
        doc->Delete(1, {a});
        doc->Delete(1, {b});
        for (const PwElement& e : made())
            doc->Delete(1, {e.ElmNo()});
    }
}

TEST_F(OffsetCopy, RepeatedDistancesStepOutwardAndRestartTakesThemBack)
{
    lineOn(0, 0, 0, 100, 0);
    before = lastNumber();
    start(332);
    click(50, 0);
    click(50, 2);
    // A flat line needs only one y. Rounding to six decimals allows an exact comparison of
    // doubles.
    auto heights = [&] {
        std::vector<double> v;
        for (const Seg& s : madeLines())
            v.push_back(std::round(s.y1 * 1e6) / 1e6);
        return v;
    };
    value(5);
    value(5);
    value(5);
    // Each 5 is measured from the last copy, not from the source; otherwise all three copies would
    // lie at y = 5.
    EXPECT_EQ(heights(), (std::vector<double>{5, 10, 15}));
    restartKey();
    EXPECT_EQ(heights(), (std::vector<double>{5, 10}));
    restartKey();
    EXPECT_EQ(heights(), (std::vector<double>{5}));
    // The third press removes the last copy but stays at the distance step. Only a press with no
    // copy left goes back to choosing the side.
    restartKey();
    EXPECT_TRUE(heights().empty());
    EXPECT_EQ(guidance(), kDistance);
    restartKey();
    EXPECT_EQ(guidance(), kSide);
}

TEST_F(OffsetCopy, AfterATakeBackTheNextCopyGoesOnFromTheLevelBelow)
{
    lineOn(0, 0, 0, 100, 0);
    before = lastNumber();
    start(332);
    click(50, 0);
    click(50, 2);
    value(5);
    value(5);
    restartKey();
    value(5);
    std::vector<double> ys;
    for (const Seg& s : madeLines())
        ys.push_back(std::round(s.y1 * 1e6) / 1e6);
    // The second copy at 10 was taken back, so the next 5 counts from the copy at 5 and lands at
    // 10 again. Counting from the removed copy would give 15.
    EXPECT_EQ(ys, (std::vector<double>{5, 10}));
}

TEST_F(OffsetCopy, AClickGivesTheDistanceAndTypedValuesRepeatFromIt)
{
    lineOn(0, 0, 0, 100, 0);
    before = lastNumber();
    start(332);
    click(50, 0);
    click(50, 2);
    // The distance is measured square to the line, so only y = 12 matters and x = 30 does not. The
    // typed 3 then goes on from there to 15.
    click(30, 12);
    value(3);
    std::vector<double> ys;
    for (const Seg& s : madeLines())
        ys.push_back(std::round(s.y1 * 1e6) / 1e6);
    EXPECT_EQ(ys, (std::vector<double>{12, 15}));
}

TEST_F(OffsetCopy, WhatTheSelectionRefuses)
{
    struct Case {
        const char* what;
        int layer;
        bool text;
    };
    // A line on layer 11, a line on layer 24 and a text on layer 0: none of them can be offset.
    for (const Case& c : {Case{"part layer", 11, false}, Case{"floor reference", 24, false}, Case{"text", 0, true}}) {
        SCOPED_TRACE(c.what);
        const int no = c.text ? textOn(c.layer, 50, 0) : lineOn(c.layer, 0, 0, 100, 0);
        before = lastNumber();
    start(332);
        click(50, 0);
        // The click hits nothing that may be picked, so it becomes the first corner of a window
        // and the command asks for the second.
        EXPECT_EQ(guidance(), QStringLiteral("コピー領域の2点目(対角点)を指定してください"));
        escape();
        doc->Delete(1, {no});
    }
}

TEST_F(OffsetCopy, TwoLinesOnTopOfEachOtherAreCopiedOnce)
{
    lineOn(0, 0, 0, 100, 0);
    lineOn(0, 100, 0, 0, 0);  // the same line, drawn the other way
    before = lastNumber();
    start(332);
    selectAll();
    click(50, 2);
    value(5);
    // Two copies on top of each other would look like one on screen, so the number of elements is
    // checked.
    EXPECT_EQ(madeLines().size(), 1u);
}

TEST_F(OffsetCopy, ClosedSquareShrinksOnItsInside)
{
    lineOn(0, 0, 0, 10, 0);
    lineOn(0, 10, 0, 10, 10);
    lineOn(0, 10, 10, 0, 10);
    lineOn(0, 0, 10, 0, 0);
    before = lastNumber();
    start(332);
    selectAll();
    // The point (5, 4) is inside the square. Each side moves in by 1, the corners become
    // combinations of 1 and 9, and each side is 8 long.
    click(5, 4);
    value(1);
    const std::vector<Seg> lines = madeLines();
    ASSERT_EQ(lines.size(), 4u);
    for (const Seg& s : lines) {
        EXPECT_NEAR(len(s), 8, 1e-9);
        for (double v : {s.x1, s.y1, s.x2, s.y2})
            EXPECT_TRUE(std::abs(v - 1) < 1e-9 || std::abs(v - 9) < 1e-9) << v;
    }
}

TEST_F(OffsetCopy, PolylineRectangleShrinksAndClosesAtItsCorner)
{
    // The polyline is closed by repeating its first point, hence five vertices for four corners.
    doc->AddPoly(5, {0, 10, 10, 0, 0}, {0, 0, 10, 10, 0});
    before = lastNumber();
    start(332);
    click(5, 0);
    click(5, 3);
    value(1);
    std::vector<std::pair<double, double>> v;
    for (const PwElement& e : made())
        if (e.Type() == 5)
            for (auto [x, y] : vertices(e))
                v.emplace_back(std::round(x * 1e6) / 1e6, std::round(y * 1e6) / 1e6);
    // The copy must repeat its first vertex as well, and (1, 1) has to be the moved corner at both
    // ends, or the rectangle would stay open there.
    EXPECT_EQ(v, (std::vector<std::pair<double, double>>{{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}));
}

TEST_F(OffsetCopy, ArcShrinksTowardItsCentreAndKeepsItsAngles)
{
    doc->AddArc2(0, 0, 10, 30, 150);
    before = lastNumber();
    start(332);
    // The arc spans 30 to 150 degrees, so (0, 10) lies on it at 90 degrees. The side click on the
    // centre shrinks the radius from 10 to 6.
    click(0, 10);
    click(0, 0);
    value(4);
    const std::vector<PwElement> m = made();
    ASSERT_EQ(m.size(), 1u);
    double cx, cy, r, s, e;
    ASSERT_TRUE(m[0].GetArcData(cx, cy, r, s, e));
    EXPECT_NEAR(r, 6, 1e-9);
    EXPECT_NEAR(s, 30, 1e-9);
    EXPECT_NEAR(e, 150, 1e-9);
}

TEST_F(OffsetCopy, LineThenArcChainShrinksTheArcOnItsConcaveSide)
{
    // A line into the start of a quarter arc about (10, 10).
    lineOn(0, 0, 0, 10, 0);
    // The arc starts at 270 degrees, which is (10, 0), the end of the line, so the two form a
    // chain.
    doc->AddArc2(10, 10, 10, 270, 360);
    before = lastNumber();
    start(332);
    selectAll();
    // This point is above the line and nearer to (10, 10) than the arc is. The line moves up to y
    // = 2 and the radius drops to 8, so both still meet at (10, 2).
    click(12, 5);
    value(2);
    ASSERT_EQ(madeLines().size(), 1u);
    const std::vector<double> radii = madeRadii(4);
    ASSERT_EQ(radii.size(), 1u);
    EXPECT_NEAR(radii[0], 8, 1e-6);
    EXPECT_NEAR(madeLines()[0].y1, 2, 1e-9);
}

// With VORN_SCREENSHOT_OFFSET set, the program after a chain of lines and an arc was offset
// twice inward, waiting for the next distance.
TEST_F(OffsetCopy, ScreenshotAfterOffsets)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_OFFSET");
    // An ordinary run has no path to write to, so the test skips itself.
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_OFFSET not set";
    pw->SetViewArea(-40, -40, 240, 170);
    doc->LineColor(1);
    lineOn(0, 0, 0, 100, 0);
    // A half circle from (100, 0) round to (100, 100) that joins the two lines into one open
    // chain.
    doc->AddArc2(100, 50, 50, 270, 90);
    lineOn(0, 100, 100, 0, 100);
    start(332);
    click(-20, -20);
    click(170, 120);
    click(60, 30);
    value(10);
    value(10);
    // Events handled in one round may queue new ones, such as repaints, so several rounds run
    // before the window is grabbed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}

TEST_F(OffsetCopy, APolylineInAChainComesBackAsLinesInChainOrder)
{
    struct Case {
        const char* what;
        std::vector<double> x, y;
    };
    // The step's riser and tread as one polyline, stored either way round.
    for (const Case& c : {Case{"against the chain", {20, 10, 10}, {10, 10, 0}},
                          Case{"with the chain", {10, 10, 20}, {0, 10, 10}}}) {
        SCOPED_TRACE(c.what);
        const int a = lineOn(0, 0, 0, 10, 0);
        const int p = doc->AddPoly(3, c.x, c.y);
        const int b = lineOn(0, 20, 10, 20, 20);
        before = lastNumber();
        start(332);
        selectAll();
        click(5, 1);
        value(1);
        std::vector<std::array<double, 4>> got;
        for (const Seg& s : madeLines()) {
            std::array<double, 4> v{s.x1, s.y1, s.x2, s.y2};
            // Puts the end with the smaller x, then y, first, so a line compares equal whichever
            // way it was drawn. Sorting the list afterwards removes the order of creation as well.
            if (std::make_pair(v[2], v[3]) < std::make_pair(v[0], v[1]))
                v = {v[2], v[3], v[0], v[1]};
            for (double& d : v)
                d = std::round(d * 1e6) / 1e6;
            got.push_back(v);
        }
        std::sort(got.begin(), got.end());
        // Four lines from three sources: the polyline comes back as two. Distance 1 on the side of
        // (5, 1) moves flat pieces up and upright pieces to the left, so the corner (10, 0) goes
        // to (9, 1) and (20, 10) to (19, 11).
        EXPECT_EQ(got, (std::vector<std::array<double, 4>>{{0, 1, 9, 1}, {9, 1, 9, 11}, {9, 11, 19, 11}, {19, 11, 19, 20}}));
        escape();
        for (int no : {a, p, b})
            doc->Delete(1, {no});
        for (const PwElement& e : made())
            doc->Delete(1, {e.ElmNo()});
    }
}

TEST_F(OffsetCopy, APolylineAtTheEndOfAChainIsTakenFromItsFreeEndEitherWayRound)
{
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        // Here the polyline opens the chain. Its free end is (0, 0) and it meets the line at (10,
        // 10); after the reversal the joined end is its first vertex.
        std::vector<double> x{0, 10, 10}, y{0, 0, 10};
        if (reversed) {
            std::reverse(x.begin(), x.end());
            std::reverse(y.begin(), y.end());
        }
        const int p = doc->AddPoly(3, x, y);
        const int b = lineOn(0, 10, 10, 20, 10);
        before = lastNumber();
        start(332);
        selectAll();
        click(5, 1);
        value(1);
        std::vector<std::array<double, 4>> got;
        for (const Seg& s : madeLines()) {
            std::array<double, 4> v{s.x1, s.y1, s.x2, s.y2};
            if (std::make_pair(v[2], v[3]) < std::make_pair(v[0], v[1]))
                v = {v[2], v[3], v[0], v[1]};
            for (double& d : v)
                d = std::round(d * 1e6) / 1e6;
            got.push_back(v);
        }
        std::sort(got.begin(), got.end());
        // The free ends keep x = 0 and x = 20. Starting from the wrong end of the polyline would
        // break the corners at (9, 1) and (9, 11).
        EXPECT_EQ(got, (std::vector<std::array<double, 4>>{{0, 1, 9, 1}, {9, 1, 9, 11}, {9, 11, 20, 11}}));
        escape();
        for (int no : {p, b})
            doc->Delete(1, {no});
        for (const PwElement& e : made())
            doc->Delete(1, {e.ElmNo()});
    }
}

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

TEST_F(OffsetCopy, TheEditMenuStartsOffsetCopyAndAttributeChange)
{
    // The lambda calls itself by name, so it is a std::function that captures itself by reference
    // and is usable only within this test. It returns the first match, depth first, or null, and
    // compares only entries that open no submenu.
    std::function<QAction*(QMenu*, const QString&)> find = [&](QMenu* m, const QString& text) -> QAction* {
        for (QAction* a : m->actions()) {
            if (a->menu()) {
                if (QAction* f = find(a->menu(), text))
                    return f;
            } else if (a->text() == text) {
                return a;
            }
        }
        return nullptr;
    };
    // The menu text and the name of the command it starts differ, so both are listed.
    for (const auto& [item, title] : {std::pair{"オフセット複写", "図形オフセットコピー"}, std::pair{"属性変更", "図形属性変更"}}) {
        SCOPED_TRACE(item);
        QAction* action = nullptr;
        for (QAction* a : w->menuBar()->actions())
            if (a->menu() && a->text().startsWith(QStringLiteral("編集")))
                action = find(a->menu(), QString::fromUtf8(item));
        // Stops before the trigger below, which would otherwise go through a null pointer.
        ASSERT_NE(action, nullptr);
        // Empties the stack, so that a command left from the first entry cannot pass for the
        // second.
        mdlManageCommand::CancelAllCommands();
        action->trigger();
        QCoreApplication::processEvents();
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        EXPECT_EQ(lv ? lv->CommandName : QString(), QString::fromUtf8(title));
    }
}
