/*
 * Checks turning, mirroring, copying and the short adders of a drawing. Moves and copies work on
 * the elements marked selected in the source, so each test sets that mark after adding and before
 * the call. Copies are rebased to a new origin, and the adders take layer and line style from the
 * drawing's current settings.
 */
#include "vorn150/element/Draw_part.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

LINE* addLine(PART& p, double x1, double y1, double x2, double y2)
{
    LINE l;
    l.sX = x1;
    l.sY = y1;
    l.eX = x2;
    l.eY = y2;
    LINE* r = p.addline(l, elmLine);
    p.updateindex();
    return r;
}

TEST(Move, TurnsOnlyTheSelection)
{
    DRAW2 d;
    LINE* a = addLine(d, 1, 0, 2, 0);
    LINE* b = addLine(d, 1, 0, 2, 0);
    a->selected = 1;
    // A quarter turn about the origin takes (1,0) to (0,1) and (2,0) to (0,2).
    EXPECT_EQ(d.move(std::numbers::pi / 2, 0, 0, 0, 0, 1, 1), 1);
    EXPECT_NEAR(a->sX, 0, 1e-12);
    EXPECT_NEAR(a->sY, 1, 1e-12);
    EXPECT_NEAR(a->eY, 2, 1e-12);
    EXPECT_EQ(b->sX, 1);
}

TEST(Move, MirrorKeepsATextSizePositiveAndADimensionTextsSign)
{
    DRAW2 d;
    TEXTBOX* t = d.add_text(5, 0, 4, 0, 1, 1, 0, QStringLiteral("字"));
    ASSERT_NE(t, nullptr);
    MEASURE m;
    TEXTBOX mt;
    mt.サイズ = 4;
    MEASURE* md = d.add_measure(0, 0, 10, 0, m, 0, 5, QStringLiteral("10"), mt);
    d.updateindex();
    t->selected = 1;
    md->selected = 1;
    // The factor -1 mirrors x about 0, so 5 becomes -5.
    d.move(0, 0, 0, 0, 0, -1, 1);
    EXPECT_EQ(t->X, -5);
    EXPECT_EQ(t->サイズ, 4);
    EXPECT_EQ(md->text.サイズ, -4);
    EXPECT_EQ(md->p2.x, -10);
}

TEST(Copy, ClipboardCopyStartsAtTheOriginAndCutRemoves)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        DRAW2 src;
        LINE* l = addLine(src, 100, 50, 120, 70);
        addLine(src, 0, 0, 1, 1);
        l->selected = 1;
        DRAW2 clip;
        // The corner (100,50) becomes (0,0), so the end (120,70) lands at (20,20).
        EXPECT_EQ(clip.copy(&src, nullptr, 0, 0, mode), 1);
        clip.update();
        ASSERT_EQ(clip.lines.count, 1);
        EXPECT_EQ(clip.lines[0].sX, 0);
        EXPECT_EQ(clip.lines[0].sY, 0);
        EXPECT_EQ(clip.lines[0].eX, 20);
        Array<ELMATTR*> sel;
        // The copies arrive unselected.
        EXPECT_EQ(clip.getsellist(&sel), 0);
        src.update();
        EXPECT_EQ(src.elements.count, mode == 1 ? 1 : 2);
    }
    DRAW2 target;
    EXPECT_EQ(target.copy(nullptr, nullptr, 0, 0, 0), -1);
}

TEST(Copy, IntoAPartRebasesOnTheFirstBasePoint)
{
    DRAW2 src;
    addLine(src, 10, 10, 20, 20)->selected = 1;
    PART p;
    p.基準点.add(DPoint(10, 10));
    p.基準点.add(DPoint(20, 30));
    // Subtracting the first base point (10,10) from everything leaves the second at (10,20).
    EXPECT_EQ(p.copy(&src, 0), 1);
    ASSERT_EQ(p.lines.count, 1);
    EXPECT_EQ(p.lines[0].sX, 0);
    EXPECT_EQ(p.lines[0].eY, 10);
    EXPECT_EQ(p.基準点[0].x, 0);
    EXPECT_EQ(p.基準点[1].x, 10);
    EXPECT_EQ(p.基準点[1].y, 20);
}

TEST(QuickAdders, BoxTextAndCurrentPlacement)
{
    DRAW2 d;
    TLAYER l;
    l.name = QStringLiteral("L");
    d.curlay = d.layadd(&l);
    d.set_lineattr(3, 1, 2, 0.5f);
    EXPECT_EQ(d.add_box(0, 0, 10, 5), 1);
    ASSERT_EQ(d.polylines.count, 1);
    const POLYLINE& b = d.polylines[0];
    // The box is closed by repeating its first corner, hence five points.
    ASSERT_EQ(b.構成点.count, 5);
    EXPECT_EQ(b.構成点[4].x, b.構成点[0].x);
    EXPECT_EQ(b.構成点[4].y, b.構成点[0].y);
    EXPECT_EQ(b.attr.線色, 3);
    EXPECT_EQ(b.layer, d.curlay);

    const int serial = d.serial;
    EXPECT_EQ(d.add_text(0, 0, 4, 3, 0, 1, 90, QString()), nullptr);
    // A refused empty text must not use up a number.
    EXPECT_EQ(d.serial, serial);
    TEXTBOX* t = d.add_text(0, 0, 4, 3, 0, 1, 90, QStringLiteral("a"));
    ASSERT_NE(t, nullptr);
    // Degrees go in and radians are stored: 90 becomes half of pi.
    EXPECT_EQ(t->列角度, 1.5707963267948966);
    EXPECT_EQ(t->色, 3);
}

} // namespace
