/*
 * Fills a drawing with comma-separated header lines (tags) and part lines, runs hiroiLoadParts
 * over it, and checks both the pipe, symbol and sump records that come out and the marks written
 * back on the parts. The second field of a line is the kind that pairs a part with its header; the
 * header's further names say which record field each column feeds. Settings, tags and parts
 * therefore have to be in place before the load, and records are read only after it.
 */
#include "TakeoffFixture.h"

using namespace Hiroidasi;

namespace {

class HiroiParts : public TakeoffFixture {};

TEST_F(HiroiParts, SpareRecordAnswersOutsideTheCount)
{
    addTag(QStringLiteral("H,2,部品名,座標Ｘ"));
    addPart(QStringLiteral("S,2,継手,10"));
    hiroiLoadParts(d);
    ASSERT_EQ(symbols().count, 1);
    EXPECT_EQ(kigoAt(0).partName, QStringLiteral("継手"));
    // With one record, -1 lies just below the table and 1 just past it. Both have to answer with
    // an unlinked, empty record instead of a neighbouring slot.
    for (int i : {-1, 1}) {
        EXPECT_EQ(kigoAt(i).outPipe, -1);
        EXPECT_EQ(kigoAt(i).next, -1);
        EXPECT_TRUE(kigoAt(i).partName.isEmpty());
    }
}

TEST_F(HiroiParts, FloorBaseAddsTheFloorsBelowTheLevel)
{
    writeIni(QStringLiteral("construc.ini"),
             {"[Dparamet]", "Floor1=2800", "Floor-2=3000"});
    reloadIni();
    addTag(QStringLiteral("H,2,設置高"));
    addPart(QStringLiteral("S,2,0"));
    // Level 2 has one floor below it: 2800. Level 3 gives 2800 + 2800 = 5600, so the missing
    // Floor2 repeats the height before it. Level -2 goes down two floors of 3000 although only
    // Floor-2 is set, and level 0 adds nothing.
    struct Case { int level; double base; } cases[] = {{2, 2800}, {3, 5600}, {-2, -6000}, {0, 0}};
    for (const Case& c : cases) {
        d.number = c.level;
        // Loading again for each level must leave one record, so a load starts its table afresh
        // and does not append.
        hiroiLoadParts(d);
        ASSERT_EQ(symbols().count, 1) << c.level;
        EXPECT_DOUBLE_EQ(kigoAt(0).depth, c.base) << c.level;
    }
}

TEST_F(HiroiParts, FloorBaseFallsBackToTheFloorTableWhenDparametHasNone)
{
    writeIni(QStringLiteral("construc.ini"), {"[DFloor]", "Floor0=3100", "Floor1=2900"});
    reloadIni();
    addTag(QStringLiteral("H,1,配管中点深さ"));
    addPart(QStringLiteral("P,1,1000"));
    d.number = 2;
    hiroiLoadParts(d);
    // Level 2 counts both Floor0 and Floor1 here, 1000 + 3100 + 2900 = 7000, whereas [Dparamet]
    // gave the same level Floor1 alone.
    EXPECT_EQ(kiguAt(0).digDepth, 1000 + 3100 + 2900);
}

TEST_F(HiroiParts, PipeEndsFromThePartRectangle)
{
    addTag(QStringLiteral("H,1,部品名"));
    PART* e = addPart(QStringLiteral("P,1,VU"), 100, 100);
    // The part sits on one corner of its bounds, (100, 100), so the pipe runs to the opposite
    // corner, (400, 50). The reference points are relative to the part: 400 - 100 = 300 and 50 -
    // 100 = -50.
    e->bounds = DRECT(100, 50, 400, 100);
    hiroiLoadParts(d);
    const TKIGU& p = kiguAt(0);
    EXPECT_EQ(QPointF(p.x1, p.y1), QPointF(100, 100));
    EXPECT_EQ(QPointF(p.x2, p.y2), QPointF(400, 50));
    ASSERT_EQ(e->基準点.count, 2);
    EXPECT_EQ(QPointF(e->基準点[0].x, e->基準点[0].y), QPointF(0, 0));
    EXPECT_EQ(QPointF(e->基準点[1].x, e->基準点[1].y), QPointF(300, -50));
    EXPECT_EQ(e->takeoffKind, 1);
    EXPECT_EQ(e->takeoffIndex, 0);
    EXPECT_DOUBLE_EQ(p.planLength, std::hypot(300.0, 50.0));
}

TEST_F(HiroiParts, HeaderRowsAndColumns)
{
    // Only the first of the two depth names is read; kind 5 has a header of its own.
    addTag(QStringLiteral("H,1,配管高さ,配管中点深さ,属性,タグ名称,年度,区間"));
    addTag(QStringLiteral("H5,5,属性"));
    // The depth loses its fraction, 1200.7 becoming 1200, and the tag name stops at the first
    // space, so "T1 x" gives T1. The last two columns end up on the part itself, in text6 and
    // text7.
    PART* a = addPart(QStringLiteral("P,1,1200.7,900,232,T1 x,R5,A区"));
    PART* b = addPart(QStringLiteral("Q,5,17"));
    hiroiLoadParts(d);
    ASSERT_EQ(pipes().count, 2);
    EXPECT_EQ(kiguAt(0).digDepth, 1200);
    EXPECT_EQ(kiguAt(0).attr, 232);
    EXPECT_EQ(kiguAt(0).tagName, QStringLiteral("T1"));
    EXPECT_EQ(a->takeoffAttr, 232);
    EXPECT_EQ(a->text6, QStringLiteral("R5"));
    EXPECT_EQ(a->text7, QStringLiteral("A区"));
    EXPECT_EQ(kiguAt(1).attr, 17);
    EXPECT_EQ(b->takeoffKind, 5);
    EXPECT_EQ(columnNames(1), QStringLiteral("1,配管高さ,配管中点深さ,属性,タグ名称,年度,区間"));
}

TEST_F(HiroiParts, PartsWithoutARecord)
{
    addTag(QStringLiteral("H,1,属性"));
    // Three ways to get no record: a text without a comma, a kind for which no header was added,
    // and an empty text. Each leaves the part's index at -1.
    PART* noComma = addPart(QStringLiteral("nocomma"));
    PART* kind9 = addPart(QStringLiteral("X,9,1"));
    PART* untagged = addPart(QString());
    hiroiLoadParts(d);
    EXPECT_EQ(pipes().count, 0);
    for (PART* e : {noComma, kind9, untagged})
        EXPECT_EQ(e->takeoffIndex, -1);
}

TEST_F(HiroiParts, UntaggedPartWithAnInformationLineBecomesAPipe)
{
    d.text4 = QStringLiteral("平面図");
    // The group's name is the key and the drawing's text4 the section in which the information
    // line is looked up. From that line "VU 132" is split into material and attribute, and
    // "φ150mm" is reduced to 150. The length is the diagonal of the 30 by 40 part, 50.
    const int g = d.grpadd(QStringLiteral("G1"), TLayerState(7));
    writeIni(QStringLiteral("construc.ini"), {"[平面図]", "G1=x,VU 132,z,φ150mm"});
    PART p;
    p.X = 10;
    p.Y = 20;
    p.幅 = 30;
    p.高さ = 40;
    p.group = g;
    PART* e = d.addpart(p, elmPart);
    d.updateindex();
    hiroiLoadParts(d);
    ASSERT_EQ(pipes().count, 1);
    EXPECT_DOUBLE_EQ(kiguAt(0).length, 50);
    EXPECT_EQ(kiguAt(0).attr, 132);
    EXPECT_EQ(kiguAt(0).material, QStringLiteral("VU"));
    EXPECT_EQ(kiguAt(0).size, QStringLiteral("150"));
    EXPECT_EQ(e->takeoffIndex, 0);
    // The kind stays 0 although the part now has a pipe record, so the index is what tells that it
    // was taken.
    EXPECT_EQ(e->takeoffKind, 0);
}

TEST_F(HiroiParts, SumpWithoutAttributeIsAJoint)
{
    addTag(QStringLiteral("H,3,属性,口径,桝深,部品番号"));
    // Attribute 0 turns the row into an omitted joint: it gets the fixed part name and loses its
    // size 150. The second row, with attribute 20, keeps flags 0 and its depth.
    addPart(QStringLiteral("M,3,0,150,900,x;合流"));
    addPart(QStringLiteral("M,3,20,150,900,x"));
    hiroiLoadParts(d);
    ASSERT_EQ(sumps().count, 2);
    EXPECT_EQ(masuAt(0).partName, QStringLiteral("管接合"));
    EXPECT_EQ(masuAt(0).flags, kfOmitted | kfJoint);
    EXPECT_TRUE(masuAt(0).size.isEmpty());
    EXPECT_EQ(masuAt(1).flags, 0u);
    EXPECT_EQ(masuAt(1).digDepth, 900);
}

TEST_F(HiroiParts, OlderGenerationPipePlacedByItsSecondField)
{
    PRM.exever = 2;
    addTag(QStringLiteral("H,1,a,b,配管長さ,部品番号"));
    // The field "P 1000 2000 90" gives start point and angle: 500 long at 90 degrees runs from
    // (1000, 2000) to (1000, 2500). The trigonometry is why the check allows 1e-9.
    addPart(QStringLiteral("P,1,,P 1000 2000 90,500,a"));
    // With a remark ending in ^ the placing field is passed over and the part's own position, (7,
    // 8), is kept.
    addPart(QStringLiteral("P,1,,P 1000 2000 90,500,a^"), 7, 8);
    hiroiLoadParts(d);
    EXPECT_NEAR(kiguAt(0).x1, 1000, 1e-9);
    EXPECT_NEAR(kiguAt(0).y1, 2000, 1e-9);
    EXPECT_NEAR(kiguAt(0).x2, 1000, 1e-9);
    EXPECT_NEAR(kiguAt(0).y2, 2500, 1e-9);
    EXPECT_EQ(kiguAt(1).x1, 7);
    EXPECT_EQ(kiguAt(1).y1, 8);
}

TEST_F(HiroiParts, TablesNeverHoldMoreThanTheirSize)
{
    addTag(QStringLiteral("H,2,座標Ｘ"));
    // The loop adds one part more than the table holds. Since x equals i, finding kTableSize - 1
    // in the last record shows that the surplus part was skipped and overwrote nothing.
    for (int i = 0; i <= kTableSize; ++i)
        addPart(QStringLiteral("S,2,%1").arg(i));
    hiroiLoadParts(d);
    EXPECT_EQ(symbols().count, kTableSize);
    EXPECT_EQ(kigoAt(kTableSize - 1).x, kTableSize - 1);
    int without = 0;
    for (int i = 0; i < d.elements.count; ++i)
        without += static_cast<PART*>(d.elements[i])->takeoffIndex == -1;
    EXPECT_EQ(without, 1);
}

TEST_F(HiroiParts, LongTextsAreCutToTheirFields)
{
    addTag(QStringLiteral("H,1,口径,部品番号"));
    // 40 characters are cut to 30 for the size and 300 to 99 for the remark.
    addPart(QStringLiteral("P,1,%1,%2").arg(QString(40, u'9'), QString(300, u'x')));
    hiroiLoadParts(d);
    EXPECT_EQ(kiguAt(0).size.size(), 30);
    EXPECT_EQ(kiguAt(0).remark.size(), 99);
}

} // namespace
