/*
 * Checks the records themselves: default values, copying, access to fields by name, and the stream
 * form. Fields are reached through property tables chosen by the element's type word, and getdata
 * and setdata turn them into text and back. Copies of parts and history items must own their
 * nested objects, while owner, index and selection pointers have to be redirected into the copy.
 * Streams start with a shared head, and its type word decides whether the rest is read.
 */
#include "vorn150/element/Draw_part.h"
#include "MemoryStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

constexpr double pi = std::numbers::pi;

TEST(DrawElements, FreshDefaults)
{
    LINE l;
    EXPECT_EQ(l.種類, 0x10000001u);
    EXPECT_EQ(l.attr.線太, 1);
    EXPECT_EQ(l.attr.線色, 0);
    EXPECT_EQ(l.attr.線種, 0);
    EXPECT_EQ(l.attr.mode, 1);
    EXPECT_TRUE(l.bounds.isempty());
    // An element not yet added belongs to a shared default part, so owner can be followed without
    // a null check.
    EXPECT_EQ(l.owner, draw_defaultpart());
    EXPECT_NE(l.owner, nullptr);

    TEXTBOX t;
    EXPECT_EQ(t.link, -1);
    EXPECT_EQ(t.フォント, "ＭＳ ゴシック");
    EXPECT_EQ(t.サイズ, 4.0);
    EXPECT_EQ(t.幅比率, 1.0);
    EXPECT_EQ(t.基準点, 1);
    t.種類 = elmInput;
    // Only the top digit of the type word is left, the part that tells the classes apart.
    EXPECT_EQ(t.dtype(), 0x60000000u);

    TEXTATTR1 a1;
    EXPECT_EQ(a1.basePoint, 7);
    EXPECT_EQ(a1.ratio, 0.0);
    EXPECT_EQ(a1.spare, 1.0);

    MEASURE m;
    EXPECT_EQ(m.種類, 0u);
    // The angle is held in radians; the default is 30 degrees.
    EXPECT_DOUBLE_EQ(m.arrowAngle, pi / 6);
    EXPECT_EQ(m.arrowLength, 30.0);
    ARC a;
    EXPECT_EQ(a.種類, 0x20000008u);
    POLYLINE p;
    EXPECT_EQ(p.種類, 0x30000080u);
}

TEST(DrawElements, EmptyBoxUnion)
{
    DRECT r;
    // An empty box adds nothing to a union. Treating it as a box at the origin would stretch the
    // result to (0,0).
    r.unite(DRECT(10, 20, 30, 40));
    EXPECT_EQ(r, DRECT(10, 20, 30, 40));
    const DRECT n(30, 40, 10, 20);   // corners in any order
    EXPECT_EQ(n, DRECT(10, 20, 30, 40));
    EXPECT_EQ(n.width(), 20);
    EXPECT_EQ(n.centerx(), 20);
    // The edges count as inside, so a box contains itself.
    EXPECT_TRUE(n.contains(10, 20, 30, 40));
    EXPECT_FALSE(n.contains(9, 20, 30, 40));
}

TEST(DrawElements, TextAttributes)
{
    TEXTBOX t;
    t.フォント = "ＭＳ 明朝";
    t.サイズ = 3.5;
    t.frame.枠タイプ = 4;
    LINEATTR la(5, 2, 3, 1.5f);
    la.mode = 9;
    TEXTATTR1 a1;
    a1.option1 = 77;
    TEXTATTR2 a2;
    t.getattr(la, a1, a2);
    EXPECT_EQ(draw_getwide(a1.font, 256), "ＭＳ 明朝");
    EXPECT_EQ(a1.size, 3.5);
    // Fields that a text has no value for keep what the caller put there: option1 stays 77 and the
    // line's mode stays 9.
    EXPECT_EQ(a1.option1, 77);
    EXPECT_EQ(a2.枠タイプ, 4);
    EXPECT_EQ(la.線色, 5);
    EXPECT_EQ(la.mode, 9);

    // A font name longer than the field is cut, never written past it.
    t.フォント = QString(400, u'字');
    t.getattr(la, a1, a2);
    // The field has 256 units and the last is kept for the terminator, so 255 of the 400
    // characters remain.
    EXPECT_EQ(draw_getwide(a1.font, 256).size(), 255);

    TEXTBOX s;
    // Values missing from a short list become zero or empty; they do not keep the defaults. The
    // base point goes from 1 to 0 and the font name is cleared.
    s.setattr("3.5,0.8");
    EXPECT_EQ(s.サイズ, 3.5);
    EXPECT_EQ(s.幅比率, 0.8);
    EXPECT_EQ(s.間隔, 0.0);
    EXPECT_EQ(s.基準点, 0);
    EXPECT_EQ(s.フォント, "");
    s.setattr("2,1,0,1,0,0.5,0,255,1,7,ＭＳ ゴシック");
    EXPECT_EQ(s.列角度, 0.5);
    EXPECT_EQ(s.色, 255);
    EXPECT_EQ(s.縦書, 1);
    EXPECT_EQ(s.基準点, 7);
    EXPECT_EQ(s.フォント, "ＭＳ ゴシック");
}

TEST(DrawElements, TextAssignmentLeavesOutline)
{
    TEXTBOX a;
    a.文字列 = "A";
    a.elno = 12;
    a.text7 = "x";
    a.outline.構成点.add(DPoint(1, 1));
    TEXTBOX b;
    b = a;
    EXPECT_EQ(b.文字列, "A");
    EXPECT_EQ(b.elno, 12);
    EXPECT_EQ(b.text7, "x");
    // The outline is not carried over by assignment, though number, text and text7 are.
    EXPECT_EQ(b.outline.構成点.count, 0);
}

TEST(DrawElements, MeasureSecondConstructor)
{
    LINEATTR la(9, 9, 9, 9.0f);
    MEASURE m(1, 2, 5.0, 45.0, 7.5, la);
    EXPECT_EQ(m.form, 1);
    EXPECT_EQ(m.arrow, 2);
    EXPECT_EQ(m.arrowLength, 5.0);
    // The constructor takes degrees and stores radians, so 45 becomes a quarter of pi.
    EXPECT_DOUBLE_EQ(m.arrowAngle, pi / 4);
    EXPECT_EQ(m.d1, DPoint(0.0, 7.5));
    EXPECT_EQ(m.attr.線色, 0);
    POLYMEASURE pm(3, 1, 2.0, 30.0, 1.0, la);
    EXPECT_EQ(pm.form, 3);
    EXPECT_EQ(pm.d1, DPoint(0.0, 1.0));
}

TEST(DrawRecords, PartAndDrawingDefaults)
{
    PART p;
    EXPECT_EQ(p.種類, 0x40001000u);
    ASSERT_EQ(p.layers.count, 1);
    EXPECT_EQ(p.layers[0].name, "標準");
    EXPECT_EQ(p.layers[0].state, 7);
    ASSERT_EQ(p.groups.count, 1);
    EXPECT_EQ(p.groups[0].name, "");
    EXPECT_EQ(p.groups[0].state, 7);

    // A new drawing takes its colours and thickness table from the view state, so both are set
    // before it is built.
    draw_viewstat()->colors[3] = 0x123456;
    draw_viewstat()->thick.count = 2;
    DRAW2 d;
    EXPECT_EQ(d.種類, 0x40000000u);
    EXPECT_EQ(d.幅, 297.0);
    EXPECT_EQ(d.高さ, 210.0);
    EXPECT_EQ(d.scale, 1.0);
    EXPECT_EQ(d.history.count, 0);
    EXPECT_EQ(d.document, &d);
    EXPECT_EQ(d.colors[3], 0x123456);
    EXPECT_EQ(d.thick.count, 2);
    // The view state outlives this drawing, and later tests would otherwise start with these
    // values.
    draw_viewstat()->colors[3] = 0;
    draw_viewstat()->thick.count = 0;

    d.scale = 100;
    // The paper size times the scale: 297 × 100 and 210 × 100.
    const TVertex v = d.vsize();
    EXPECT_EQ(v.x, 29700);
    EXPECT_EQ(v.y, 21000);
    EXPECT_EQ(v.z, 0);
}

TEST(DrawRecords, HistoryItemOwnsSnapshot)
{
    THistoryItem a;
    // The item takes ownership of the snapshot, so the test does not delete it.
    a.snapshot = new DRAW2;
    a.snapshot->名称 = "snap";
    THistoryItem b = a;   // a copy has a snapshot of its own
    ASSERT_NE(b.snapshot, nullptr);
    EXPECT_NE(b.snapshot, a.snapshot);
    EXPECT_EQ(b.snapshot->名称, "snap");
    EXPECT_EQ(b.snapshot->document, b.snapshot);
    Array<THistoryItem> list;
    list.add(a);
    list.add(b);
    list.del(0);
    // Deleting the first entry frees its snapshot; a pointer shared between entries would now be
    // dangling.
    EXPECT_EQ(list[0].snapshot->名称, "snap");
    THistoryItem none;
    EXPECT_EQ(none.snapshot, nullptr);
}

// Copies of parts get their own nested parts, and their index points at their own elements.
TEST(DrawRecords, PartCopyIsDeep)
{
    DRAW2 d;
    LINE l;
    l.sX = 1;
    d.addline(l, elmLine);
    PART inner;
    inner.名称 = "inner";
    LINE il;
    inner.addline(il, elmLine);
    PART outer;
    outer.addpart(inner, elmPart);
    // The index of the outer part is built before it is added, so the copy has index pointers to
    // redirect at the nested level too.
    outer.updateindex();
    d.addpart(outer, elmPart);
    d.updateindex();
    d.sellist.add(d.elements[0]);

    // Created on the heap so that the copy can be destroyed while the source is still in use.
    auto* copy = new DRAW2(d);
    EXPECT_EQ(copy->document, copy);
    ASSERT_EQ(copy->children.count, 1);
    EXPECT_NE(copy->children[0], d.children[0]);
    EXPECT_NE(copy->children[0]->children[0], d.children[0]->children[0]);
    EXPECT_EQ(copy->children[0]->children[0]->名称, "inner");
    // Nested parts must name the new drawing as their document, not the one they were copied from.
    EXPECT_EQ(copy->children[0]->document, copy);
    ASSERT_EQ(copy->elements.count, 2);
    for (int i = 0; i < copy->elements.count; ++i) {
        EXPECT_NE(copy->elements[i], d.elements[i]);
        EXPECT_EQ(copy->elements[i]->owner, copy);
    }
    ASSERT_EQ(copy->sellist.count, 1);
    EXPECT_EQ(copy->sellist[0], copy->elements[0]);
    // The nested index entry has to be the copy's own child; copied unchanged, it would still
    // point into the source.
    EXPECT_EQ(copy->children[0]->elements[0], copy->children[0]->children[0]);
    delete copy;   // must leave the source whole
    EXPECT_EQ(d.children[0]->children[0]->名称, "inner");
}

TEST(DrawProperties, Tables)
{
    LINE l;
    // Places 0 to 9 are the table, and -1 reaches the number. Everything beyond yields an end
    // record, so a loop can stop on isend().
    EXPECT_EQ(l.GetPropertyCount(), 10);
    EXPECT_TRUE(l.GetPropertyInfo(10).isend());
    EXPECT_TRUE(l.GetPropertyInfo(99).isend());
    EXPECT_EQ(l.GetPropertyInfo(-1).name, "elno");
    EXPECT_TRUE(l.GetPropertyInfo(-2).isend());

    struct Case {
        ELMATTR* e;
        std::uint32_t type;
        int count;
    };
    ARC a;
    POLYLINE p;
    TEXTBOX t, in;
    PART part, image;
    DRAW2 d;
    MEASURE m;
    ELMATTR bare;
    TEXT2 t2;
    Case cases[] = {
        {&a, elmArc, 16},     {&p, elmPolyline, 10}, {&t, elmText, 18},   {&in, elmInput, 23},
        {&part, elmPart, 12}, {&image, elmImage, 9}, {&d, elmDrawing, 9}, {&m, elmMeasure, 3},
        {&bare, 0, 3},        {&t2, elmText, 3},
    };
    for (auto& c : cases) {
        // The table follows the type word and not only the class: the same TEXTBOX has 18 entries
        // as text and 23 as an input field.
        c.e->種類 = c.type;
        EXPECT_EQ(c.e->GetPropertyCount(), c.count) << std::hex << c.type;
    }
    EXPECT_EQ(in.GetPropertyInfo(22).name, "文字列");
    EXPECT_EQ(t.GetProperty("枠タイプ").flag, 0);
    EXPECT_EQ(t.GetProperty("文字列").flag, 1);
    EXPECT_TRUE(t.GetProperty("").isend());
    EXPECT_TRUE(d.GetProperty("画層").isend());
    // The entry points at the member of this very object, so it is valid only as long as the
    // object lives.
    EXPECT_EQ(d.GetProperty("縮尺").field, &d.scale);
}

TEST(DrawProperties, TextsOfValues)
{
    TEXTBOX t;
    EXPECT_EQ(t.getdata("種類"), "文字");
    MEASURE m;
    DRAW2 d;
    d.addmeasure(m, elmMeasure);
    EXPECT_EQ(d.measures[0].getdata("種類"), "");

    ARC a;
    a.角度 = pi / 2;
    EXPECT_EQ(a.getdata("角度"), "90");
    // Angles are shown and entered in degrees but stored in radians, so 45 is kept as a quarter of
    // pi.
    EXPECT_EQ(a.setdata("角度", "45"), 0);
    EXPECT_DOUBLE_EQ(a.角度, pi / 4);
    a.X = 1.23456;
    // Numbers are shown with three decimals, so reading a value and setting it again can lose
    // digits.
    EXPECT_EQ(a.getdata("X"), "1.235");

    EXPECT_EQ(t.getdata("縦書"), "false");
    t.setdata("縦書", "1");
    EXPECT_EQ(t.getdata("縦書"), "true");
    // Only some spellings switch a flag on: "1" does, while "TRUE" in capitals turns it off again.
    t.setdata("縦書", "TRUE");
    EXPECT_EQ(t.縦書, 0);

    EXPECT_EQ(d.getdata("TYPENAME"), "PART");
    EXPECT_EQ(t.getdata("TYPENAME"), "TEXTBOX");
    EXPECT_EQ(m.getdata("TYPENAME"), "ELMATTR *");
    // An unknown name answers with the text "-1", which looks the same as a real value of -1.
    EXPECT_EQ(t.getdata("nothing"), "-1");

    LINE l;
    l.setdata("線太", "3.7");   // numbers that are not whole go to the nearest integer
    EXPECT_EQ(l.attr.線太, 4);
    l.setdata("画層", "2");
    EXPECT_EQ(l.layer, 2);
}

TEST(DrawProperties, PointLists)
{
    POLYLINE p;
    EXPECT_EQ(p.setdata("構成点", "1,2\r\n3,4"), 0);
    ASSERT_EQ(p.構成点.count, 2);
    // The list is sized to exactly the points read.
    EXPECT_EQ(p.構成点.capacity, 2);
    EXPECT_EQ(p.構成点[0], DPoint(1, 2));
    EXPECT_EQ(p.構成点[1], DPoint(3, 4));
    // An empty text leaves the two points in place, so a list cannot be cleared this way.
    p.setdata("構成点", "");
    EXPECT_EQ(p.構成点.count, 2);
    p.構成点[1] = DPoint(3.456, 4);
    // Points are written with two decimals and a bare line feed after each, while the input above
    // used carriage returns as well.
    EXPECT_EQ(p.getdata("構成点"), "1.00,2.00\n3.46,4.00\n");
}

TEST(DrawProperties, UnknownNameChangesNothing)
{
    LINE l;
    // The mark is cleared first so that a change to it can be seen; only a successful set may
    // raise it.
    l.dirty = 0;
    EXPECT_EQ(l.setdata("名称", "x"), -1);
    EXPECT_EQ(l.dirty, 0);
    l.setdata("sX", "5");
    EXPECT_EQ(l.dirty, 1);
    EXPECT_EQ(l.sX, 5);
}

TEST(DrawStreams, RoundTrips)
{
    LINE l;
    l.elno = 7;
    l.layer = 2;
    l.group = 1;
    l.sX = 1.5;
    l.sY = -2;
    l.eX = 3;
    l.eY = 4.25;
    l.attr = LINEATTR(255, 1, 3, 0);
    TMemoryStream s;
    // The shared head takes 16 of the 60 bytes, which leaves 44 for the line's own fields.
    EXPECT_EQ(l.writedata(&s), 60);
    s.seek(0);
    LINE r;
    EXPECT_EQ(r.readdata(&s), 60);
    // Starting at -1 brings the element number into the comparison.
    for (int i = -1; i < l.GetPropertyCount(); ++i)
        EXPECT_EQ(r.getdata(r.GetPropertyInfo(i)), l.getdata(l.GetPropertyInfo(i))) << i;

    TEXTBOX t;
    t.文字列 = "給水管①";
    t.フォント = "";
    TMemoryStream ts;
    t.writedata(&ts);
    ts.seek(0);
    TEXTBOX tr;
    tr.readdata(&ts);
    EXPECT_EQ(tr.文字列, "給水管①");
    // An empty font name in the stream must replace the default name of the new object.
    EXPECT_EQ(tr.フォント, "");

    POLYLINE p;
    p.構成点.add(DPoint(1, 2));
    p.構成点.add(DPoint(3, 4));
    p.模様 = 5;
    TMemoryStream ps;
    p.writedata(&ps);
    ps.seek(0);
    POLYLINE pr;
    // The reader fills as many points as the list already holds, so the size has to be set before
    // reading.
    pr.構成点.setsize(2);   // the image holds no count
    pr.readdata(&ps);
    EXPECT_EQ(pr.構成点[1], DPoint(3, 4));
    EXPECT_EQ(pr.模様, 5);
}

TEST(DrawStreams, ShortImagesAreRefused)
{
    LINE l;
    TMemoryStream s;
    l.writedata(&s);
    // Half of the 60 bytes are left: the head is whole, but the line's fields are cut off.
    s.bytes.truncate(30);
    s.seek(0);
    LINE r;
    EXPECT_EQ(r.readdata(&s), -1);

    TEXTBOX t;
    t.文字列 = "abc";
    TMemoryStream ts;
    t.writedata(&ts);
    ts.bytes.truncate(10);   // inside the first text, before its terminator
    ts.seek(0);
    TEXTBOX tr;
    EXPECT_EQ(tr.readdata(&ts), -1);

    // A type word of another class stops at the shared head: the line's fields are not
    // read into an arc.
    TMemoryStream as;
    l.writedata(&as);
    as.seek(0);
    ARC a;
    a.readdata(&as);
    EXPECT_EQ(a.種類, elmLine);
    // Reading stops right after the head, and by then the arc has already taken over the line's
    // type word.
    EXPECT_EQ(as.position(), 16);
}
