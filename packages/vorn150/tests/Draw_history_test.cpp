/*
 * Drives the undo history of a drawing through a fixture that gives it a ring of three steps. A
 * step is entered with histadd, before the change for a modification or layer move but after it
 * for an added line. After undo or redo, update has to run before the elements are counted.
 */
#include "vorn150/element/Draw_part.h"

#include <gtest/gtest.h>

namespace {

class History : public ::testing::Test {
protected:
    DRAW2 d;
    void SetUp() override { d.histclear(3); }
    LINE* line(double x)
    {
        LINE l;
        l.eX = x;
        LINE* p = d.addline(l, elmLine);
        // The index is refreshed before the pointer is handed back, as callers read elno and pass
        // the element to histadd straight away.
        d.updateindex();
        return p;
    }
    // The selection is what histadd works on when it is given no element. selclear must come
    // first, or it would drop the new mark.
    void selectOnly(ELMATTR* e)
    {
        d.selclear();
        e->selected = 1;
        d.update();
    }
};

TEST_F(History, RingOfThreeKeepsThreeSteps)
{
    for (int i = 1; i <= 4; ++i) {
        LINE* l = line(i);
        EXPECT_EQ(d.histadd(editAdd, QStringLiteral("追加"), l, false), l->elno);
    }
    EXPECT_GE(d.undo(), 0);
    EXPECT_GE(d.undo(), 0);
    EXPECT_GE(d.undo(), 0);
    // -1 tells that no step is left to take back.
    EXPECT_EQ(d.undo(), -1);
    d.update();
    ASSERT_EQ(d.elements.count, 1);   // the oldest addition fell out of the ring
    EXPECT_EQ(static_cast<LINE*>(d.elements[0])->eX, 1);
}

TEST_F(History, UndoAndRedoOfAnAddition)
{
    LINE* l = line(5);
    const int n = l->elno;
    d.histadd(editAdd, QStringLiteral("追加"), l, false);
    EXPECT_EQ(d.history[0].caption, QStringLiteral("追加 %1").arg(n));
    d.undo();
    d.update();
    EXPECT_EQ(d.elements.count, 0);
    d.redo();
    d.update();
    ASSERT_EQ(d.elements.count, 1);
    EXPECT_EQ(d.elements[0]->elno, n);
    // A new step after an undo leaves nothing to redo.
    d.undo();
    d.histadd(editNone, QStringLiteral("x"), nullptr, false);
    const int pos = d.hist2;
    // With nothing ahead, redo answers the position it already stands at.
    EXPECT_EQ(d.redo(), pos);
    d.update();
    EXPECT_EQ(d.elements.count, 0);
}

TEST_F(History, RefusedDeleteLeavesTheHistoryAlone)
{
    LINE* l = line(1);
    d.histadd(editAdd, QStringLiteral("追加"), l, false);
    d.undo();   // leaves a step to redo
    d.selclear();
    d.update();
    // A delete with nothing selected is refused, and the refusal must come before the steps ahead
    // are cut off.
    EXPECT_EQ(d.histadd(editDelete, QStringLiteral("削除"), nullptr, false), -1);
    d.redo();   // the redo tail is still there
    d.update();
    EXPECT_EQ(d.elements.count, 1);
}

TEST_F(History, RepeatedModifyIsOneStepAndUndoRestoresTheFirstState)
{
    LINE* l = line(1);
    const int n = l->elno;
    selectOnly(l);
    d.histadd(editModify, QStringLiteral("移動"), nullptr, false);
    l->eX = 2;
    // The same modification again answers 0 and adds no step, so the state saved first, with eX 1,
    // is the one undo returns to.
    EXPECT_EQ(d.histadd(editModify, QStringLiteral("移動"), nullptr, false), 0);
    l->eX = 3;
    EXPECT_EQ(d.hist1, 1);
    // eX 3 was not handed to histadd, so undo itself must save the present state for the redo
    // below. The element is then looked up by number instead of through l.
    d.undo();
    EXPECT_EQ(static_cast<LINE*>(d.findelm(n))->eX, 1);
    d.redo();
    EXPECT_EQ(static_cast<LINE*>(d.findelm(n))->eX, 3);
}

TEST_F(History, JoinedStepsUndoTogether)
{
    for (bool join : {true, false}) {
        SCOPED_TRACE(join);
        d.clear();
        d.histclear(5);
        d.histadd(editAdd, QStringLiteral("a"), line(1), false);
        d.histadd(editAdd, QStringLiteral("b"), line(2), join);
        d.undo();
        d.update();
        EXPECT_EQ(d.elements.count, join ? 0 : 1);
    }
}

TEST_F(History, LayerMoveUndoAndRedo)
{
    TLAYER a, b;
    a.name = QStringLiteral("A");
    b.name = QStringLiteral("B");
    const int ia = d.layadd(&a), ib = d.layadd(&b);
    LINE* l = line(1);
    l->layer = ia;
    d.histadd(editLayerMove, QStringLiteral("移動"), nullptr, false, ia, ib);
    // The step is recorded before the swap. The line stays on layer A, whose index goes from ia to
    // ib, so undo and redo must move both the layers and the line's index.
    std::swap(d.layers[ia], d.layers[ib]);
    l->layer = ib;
    d.undo();
    EXPECT_EQ(d.layers[ia].name, QStringLiteral("A"));
    EXPECT_EQ(d.elements[0]->layer, ia);
    d.redo();
    EXPECT_EQ(d.layers[ia].name, QStringLiteral("B"));
    EXPECT_EQ(d.elements[0]->layer, ib);
}

} // namespace
