/*
 * Drives PwDocument through its public calls and checks the rules its callers lean on: numbering,
 * refusal of bad input, current attributes, layers, groups, user areas and change signals. Each
 * test builds its own document, so no state passes from one to the next, and some count on the
 * exact numbers a fresh counter gives. Data goes in through the Add calls, which answer an element
 * number; ElementByNo turns that number into a PwElement whose getters read the data back. Tests
 * that must prove nothing changed compare dump() texts taken before and after.
 */
#include "plotweaver/PwDocument.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The counter outlives both Delete and Clear. The line takes 1, the point 2 and is deleted, the
// circle still gets 3, and the first element after Clear gets 4. A number kept by a caller can
// therefore go dead but can never come to mean another element.
TEST(PwStore, NumbersRiseFromOneAndAreNeverReused)
{
    PwDocument pw;
    EXPECT_EQ(pw.AddLine(0, 0, 1, 0), 1);
    EXPECT_EQ(pw.AddPoint(2, 2), 2);
    ASSERT_TRUE(pw.Delete(1, {2}));
    EXPECT_TRUE(pw.IsDeleted(2));
    EXPECT_EQ(pw.AddCircle(0, 0, 1), 3);
    pw.Clear();
    EXPECT_EQ(pw.AddPoint(0, 0), 4);
    // Number 1 was removed by Clear, not by Delete, and still reports as deleted.
    EXPECT_TRUE(pw.IsDeleted(1));
    auto all = pw.AllElements();
    ASSERT_EQ(all.Count(), 1);
    EXPECT_EQ(all.Item(0).ElmNo(), 4);
}

// Bad input answers 0 and leaves the drawing as it was.
TEST(PwStore, RefusedAddsChangeNothing)
{
    PwDocument pw;
    pw.AddLine(0, 0, 1, 1);
    const QString before = pw.dump();
    // Pairs a label, printed when a check fails, with a call that must be refused. The document is
    // a parameter, so the same table can run against a drawing that already holds an element.
    struct Case {
        const char* what;
        std::function<int(PwDocument&)> add;
    };
    // Three valid points shared by the cases below. The counts 4 and 5 passed with them claim more
    // points than the arrays hold, while 1, 2 and -1 fit the arrays but are too few for the shape
    // asked for.
    const std::vector<double> x3{0, 1, 2}, y3{0, 1, 0};
    const Case cases[] = {
        {"NaN line", [](PwDocument& d) { return d.AddLine(kNaN, 0, 1, 1); }},
        {"infinite point", [](PwDocument& d) { return d.AddPoint(0, kInf); }},
        {"zero circle", [](PwDocument& d) { return d.AddCircle(0, 0, 0); }},
        {"negative circle", [](PwDocument& d) { return d.AddCircle(0, 0, -1); }},
        {"arc through collinear points", [](PwDocument& d) { return d.AddArc(0, 0, 1, 1, 2, 2); }},
        {"arc2 NaN angle", [](PwDocument& d) { return d.AddArc2(0, 0, 1, kNaN, 90); }},
        {"poly count beyond arrays", [&](PwDocument& d) { return d.AddPoly(4, x3, y3); }},
        {"poly one point", [&](PwDocument& d) { return d.AddPoly(1, x3, y3); }},
        {"poly negative count", [&](PwDocument& d) { return d.AddPoly(-1, x3, y3); }},
        {"flat ellipse", [](PwDocument& d) { return d.AddEllips(0, 0, 5, 0, 3, 0); }},
        {"empty string", [&](PwDocument& d) { return d.AddString(1, x3, y3, QString()); }},
        {"string count beyond arrays", [&](PwDocument& d) { return d.AddString(5, x3, y3, QStringLiteral("x")); }},
        {"hatch of two points", [&](PwDocument& d) { return d.AddHatchPoly(0, 0, 2, x3, y3); }},
        {"hatch of a dead element", [](PwDocument& d) { return d.AddHatchElm(0, 0, 1, {99}); }},
        {"paint bad colour", [&](PwDocument& d) { return d.AddPaintPoly(3, x3, y3, 0x1000000); }},
        {"bitmap missing file", [](PwDocument& d) { return d.AddBitmap(0, 0, 10, 10, QStringLiteral("/nonexistent.bmp")); }},
        {"unknown part", [](PwDocument& d) { return d.AddPart(QStringLiteral("nope"), 0, 0, 1, 0, 1, false); }},
        {"length dimension kind 4", [&](PwDocument& d) { return d.AddLenDim(4, 2, x3, y3, 1, x3, y3, QString()); }},
        {"radius dimension zero", [&](PwDocument& d) { return d.AddRadDim(1, 0, 0, 0, 1, x3, y3, 1, x3, y3, QString()); }},
    };
    // The cases run one after another on the same document against a single earlier dump, so an
    // element slipped in by one case also shows up as a difference in those after it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.add(pw), 0) << c.what;
        EXPECT_EQ(dumpDiff(pw.dump(), before), "") << c.what;
    }
}

TEST(PwStore, GettersAnswerOnlyForTheirType)
{
    PwDocument pw;
    const int l = pw.AddLine(1, 2, 3, 4);
    // Stored angles are brought into one turn: -360 + 360 gives the start 0 and -270 + 360 gives
    // the end 90, which the checks below read back.
    const int a = pw.AddArc2(0, 0, 5, -360, -270);  // angles outside 0-360 are accepted
    // The centre is (0, 0) and the axis ends are (4, 0) and (0, 2), so the getter answers the
    // radii 4 and 2, not the points that were passed in.
    const int e = pw.AddEllipsArc(0, 0, 4, 0, 0, 2, 0, 90);
    const int p = pw.AddPoly(3, {0, 1, 2}, {0, 1, 0});
    double x1, y1, x2, y2, r, s, en, r2, ang;
    EXPECT_TRUE(pw.ElementByNo(l).GetLineData(x1, y1, x2, y2));
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({1, 2, 3, 4}));
    // A getter of the wrong type answers false rather than reinterpreting the stored numbers, so
    // callers can use the result as a type test.
    EXPECT_FALSE(pw.ElementByNo(l).GetArcData(x1, y1, r, s, en));
    ASSERT_TRUE(pw.ElementByNo(a).GetArcData(x1, y1, r, s, en));
    EXPECT_DOUBLE_EQ(s, 0);
    EXPECT_DOUBLE_EQ(en, 90);
    ASSERT_TRUE(pw.ElementByNo(e).GetEllipsArcData(x1, y1, r, r2, ang, s, en));
    EXPECT_DOUBLE_EQ(r, 4);
    EXPECT_DOUBLE_EQ(r2, 2);
    EXPECT_EQ(pw.ElementByNo(e).Type(), 7);
    int n = -1;
    std::vector<double> xs, ys;
    // A caller can ask for the count first and size its request afterwards. Starting n at -1 shows
    // that the call really writes it.
    ASSERT_TRUE(pw.ElementByNo(p).GetPolyData(n, 0, xs, ys));  // room 0: the count only
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(xs.empty());
    // The count stays the full 3 although only two points are handed out; a caller that trusted n
    // as the length of xs would read past its end.
    ASSERT_TRUE(pw.ElementByNo(p).GetPolyData(n, 2, xs, ys));  // less room than points
    EXPECT_EQ(n, 3);
    EXPECT_EQ(xs, std::vector<double>({0, 1}));
    // ElementByNo answers an element even for a number that was never given. It has type 0 and its
    // getters fail, so the failure shows at the getter and not at the lookup.
    EXPECT_FALSE(pw.ElementByNo(999).GetLineData(x1, y1, x2, y2));
    EXPECT_EQ(pw.ElementByNo(999).Type(), 0);
}

TEST(PwStore, ArcThroughThreePointsRunsThroughTheMiddleOne)
{
    PwDocument pw;
    // Clockwise order of the three points: the arc is stored counter-clockwise from the third.
    const int a = pw.AddArc(0, 10, 10, 0, 0, -10);
    double cx, cy, r, s, e;
    // The points (0, 10), (10, 0), (0, -10) run clockwise, so the ends are swapped: the start is
    // the third point at 270 degrees and the end the first at 90. Going counter-clockwise from 270
    // through 360 to 90 passes (10, 0). The start may therefore be larger than the end, and code
    // that sweeps the arc has to allow for the wrap at 360.
    ASSERT_TRUE(pw.ElementByNo(a).GetArcData(cx, cy, r, s, e));
    EXPECT_NEAR(cx, 0, 1e-9);
    EXPECT_NEAR(r, 10, 1e-9);
    EXPECT_NEAR(s, 270, 1e-9);
    EXPECT_NEAR(e, 90, 1e-9);
}

// Colour, line type, width, text sizes and the active layer are saved and restored together. An
// element takes the values current when it is added, so the line drawn before PopAttr keeps colour
// 9 and layer 8 while the next one gets 3, 2, 4 and 7.
TEST(PwStore, CurrentAttributesApplyAndPopBringsTheLayerBack)
{
    PwDocument pw;
    pw.LineColor(3);
    pw.LineType(2);
    pw.LineWidth(4);
    // The first flag makes the layer the active one, and new elements land on it. Layer 7 is
    // active when the attributes are pushed, so the pop has to bring it back after layer 8 took
    // over.
    pw.SetLayerNoInfo(7, QStringLiteral("配管"), true, true, true);
    pw.PushAttr();
    pw.LineColor(9);
    pw.SetLayerNoInfo(8, QStringLiteral("注記"), true, true, true);
    pw.TextHeight2(5.0);
    const int a = pw.AddLine(0, 0, 1, 1);
    pw.PopAttr();
    const int b = pw.AddLine(0, 0, 1, 1);
    int c, lt, lw, layer;
    double v;
    pw.ElementByNo(a).GetAttr(c, lt, lw, v, layer);
    EXPECT_EQ(c, 9);
    EXPECT_EQ(layer, 8);
    pw.ElementByNo(b).GetAttr(c, lt, lw, v, layer);
    EXPECT_EQ(std::vector<int>({c, lt, lw, layer}), std::vector<int>({3, 2, 4, 7}));
    // The whole-number getter counts tenths, so a height of 3.0 at scale 1 reads as 30.
    EXPECT_EQ(pw.TextHeight(), 30);  // the default 3.0 is back
    pw.PopAttr();                    // an empty stack changes nothing
    EXPECT_EQ(pw.LineColor(), 3);
}

TEST(PwStore, SetElmAttrTakesLineAndTextAttributes)
{
    PwDocument pw;
    pw.LineColor(5);
    pw.TextHeight2(7.5);
    pw.TextFont(QStringLiteral("ＭＳ 明朝"));
    const int s = pw.AddString(1, {0}, {0}, QStringLiteral("髙①"));
    // Other values are set on purpose, so the checks after SetElmAttr can pass only if colour and
    // height were loaded from the element.
    pw.LineColor(0);
    pw.TextHeight2(1);
    // Copies attributes from the element to the document's current state, the opposite direction
    // to adding. An unknown number answers false.
    ASSERT_TRUE(pw.SetElmAttr(s));
    EXPECT_EQ(pw.LineColor(), 5);
    EXPECT_DOUBLE_EQ(pw.TextHeight2(), 7.5);
    EXPECT_EQ(pw.TextHeight(), 75);
    EXPECT_EQ(pw.TextFont(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_FALSE(pw.SetElmAttr(12345));
}

// The whole-number sizes are paper tenths of a millimetre, the real ones drawing units.
TEST(PwStore, TextSizesFollowTheDrawingScale)
{
    PwDocument pw;
    ASSERT_TRUE(pw.SetDrawArea(0, 0, 420, 297, 0.01));  // 1/100
    // 25 tenths are 2.5 mm on paper; divided by the scale 0.01 this makes 250 drawing units. The
    // dimension width below goes the other way: 300 x 0.01 is 3 mm, read as 30. The scale has to
    // be set before the whole-number sizes for these figures to hold.
    pw.TextHeight(25);
    EXPECT_DOUBLE_EQ(pw.TextHeight2(), 250);
    pw.DimTextWidth2(300);
    EXPECT_EQ(pw.DimTextWidth(), 30);
    pw.TextWidth2(250);
    pw.TextPitch2(0);
    const int t = pw.AddString(1, {0}, {0}, QStringLiteral("管A"));
    double x1, y1, x2, y2;
    ASSERT_TRUE(pw.ElementByNo(t).GetArea(x1, y1, x2, y2));
    // With the pitch at 0 the box is the sum of the character widths: 250 for the full-width
    // character and half of that, 125, for the Latin letter.
    EXPECT_NEAR(x2 - x1, 250 + 125, 1e-9);
    EXPECT_NEAR(y2 - y1, 250, 1e-9);
    // Paper sizes are worked out through the scale, so a scale of 0 could not be converted and the
    // call answers false.
    EXPECT_FALSE(pw.SetDrawArea(0, 0, 420, 297, 0));  // no scale: refused
    // Written vertically the box stands upright: one width across, the characters down.
    pw.TextDir(1);
    pw.TextPosition(0);  // "lower left" turned a quarter: the upper left corner at the point
    const int v = pw.AddString(1, {0}, {0}, QStringLiteral("上水道"));
    ASSERT_TRUE(pw.ElementByNo(v).GetArea(x1, y1, x2, y2));
    EXPECT_NEAR(x2 - x1, 250, 1e-9);
    // Three full-width characters of 250 each hang down from the point, so the box runs from y =
    // -750 up to y = 0.
    EXPECT_NEAR(y2 - y1, 750, 1e-9);
    EXPECT_NEAR(x1, 0, 1e-9);
    EXPECT_NEAR(y2, 0, 1e-9);
}

TEST(PwStore, LayersByNumberAndName)
{
    PwDocument pw;
    // Three layers may share a name; by name they change together.
    for (int n : {3, 5, 9})
        pw.SetLayerNoInfo(n, QStringLiteral("下水"), false, true, true);
    // Visibility and selectability go to all three layers of that name, but only the first, number
    // 3, becomes active, because a new element needs one layer to land on.
    ASSERT_TRUE(pw.SetLayerNameInfo(QStringLiteral("下水"), true, false, false));
    QString name;
    bool act, vis, sel;
    for (int n : {3, 5, 9}) {
        ASSERT_TRUE(pw.GetLayerNoInfo(n, name, act, vis, sel));
        EXPECT_FALSE(vis);
        EXPECT_FALSE(sel);
        EXPECT_EQ(act, n == 3);
    }
    int no = -7;
    ASSERT_TRUE(pw.GetLayerNameInfo(QStringLiteral("下水"), no, act, vis, sel));
    EXPECT_EQ(no, 3);
    // A value no layer can have is put in first, so an output written by the failing lookup would
    // be noticed.
    no = -7;
    EXPECT_FALSE(pw.GetLayerNameInfo(QStringLiteral("上水"), no, act, vis, sel));
    EXPECT_EQ(no, -7);  // outputs untouched
    // 256 and -1 lie just outside the accepted layer numbers and are refused by the getter and the
    // setter.
    EXPECT_FALSE(pw.GetLayerNoInfo(256, name, act, vis, sel));
    EXPECT_FALSE(pw.SetLayerNoInfo(-1, name, true, true, true));
    EXPECT_EQ(pw.ElementByNo(pw.AddPoint(0, 0)).Type(), 1);
    int c, lt, lw, layer;
    double v;
    // The point went to layer 3, which shows that activating by name also steers new elements,
    // even though that layer is now hidden.
    pw.ElementByNo(pw.lastElmNo()).GetAttr(c, lt, lw, v, layer);
    EXPECT_EQ(layer, 3);
}

// A tool that names its layers through number 0 in an empty drawing gets one layer per name;
// in a drawing with elements, or writing its own name back, layer 0 is renamed.
TEST(PwStore, LayersNamedThroughLayerZero)
{
    PwDocument pw;
    // The first name goes to layer 0 itself. The second and third differ from it while the drawing
    // is empty, so they go to layers above 0 instead of overwriting the name.
    pw.SetLayerNoInfo(0, QStringLiteral("BASELAYER"), false, true, true);
    pw.SetLayerNoInfo(0, QStringLiteral("DRAWLAYER"), true, true, true);
    pw.SetLayerNoInfo(0, QStringLiteral("BSPNTLAYER"), false, true, true);
    int no = -1;
    bool act, vis, sel;
    for (const char* name : {"BASELAYER", "DRAWLAYER", "BSPNTLAYER"})
        EXPECT_TRUE(pw.GetLayerNameInfo(QString::fromLatin1(name), no, act, vis, sel)) << name;
    ASSERT_TRUE(pw.SetLayerNameInfo(QStringLiteral("BSPNTLAYER"), true, true, true));
    pw.GetLayerNameInfo(QStringLiteral("BSPNTLAYER"), no, act, vis, sel);
    EXPECT_TRUE(act);
    // The name must resolve to a layer other than 0; otherwise activating it would have switched
    // the base layer.
    EXPECT_GT(no, 0);
    // Written back with its own name: layer 0 keeps it.
    pw.SetLayerNoInfo(0, QStringLiteral("BASELAYER"), false, false, true);
    pw.GetLayerNameInfo(QStringLiteral("BASELAYER"), no, act, vis, sel);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(vis);
    // After a clear the tool names them again; every name keeps its one layer.
    pw.Clear();
    // Layer names survive Clear. Naming them again must find the layers that already carry the
    // names, with layer 0 still the first one.
    pw.SetLayerNoInfo(0, QStringLiteral("BASELAYER"), false, true, true);
    pw.SetLayerNoInfo(0, QStringLiteral("DRAWLAYER"), true, true, true);
    pw.SetLayerNoInfo(0, QStringLiteral("BSPNTLAYER"), false, true, true);
    QString name;
    pw.GetLayerNoInfo(0, name, act, vis, sel);
    EXPECT_EQ(name, QStringLiteral("BASELAYER"));
    pw.GetLayerNameInfo(QStringLiteral("DRAWLAYER"), no, act, vis, sel);
    EXPECT_GT(no, 0);
    // With elements in the drawing, layer 0 is renamed.
    PwDocument d;
    d.SetLayerNoInfo(0, QStringLiteral("旧"), true, true, true);
    // Activating layer 60 sends the point there, so layer 0 itself stays empty. The rename below
    // thus depends on the drawing having an element anywhere, not on layer 0 having one.
    d.SetLayerNoInfo(60, QString(), true, true, true);
    d.AddPoint(0, 0);
    d.SetLayerNoInfo(0, QStringLiteral("新"), true, true, true);
    d.GetLayerNoInfo(0, name, act, vis, sel);
    EXPECT_EQ(name, QStringLiteral("新"));
}

TEST(PwStore, PaletteAndLineTypes)
{
    PwDocument pw;
    pw.PaletteColor(2, 0x123456);
    EXPECT_EQ(pw.PaletteColor(2), 0x123456);
    pw.PaletteColor(40, 1);  // out of range: ignored
    EXPECT_EQ(pw.PaletteColor(40), 0);
    // The palette travels as one text. Loading it into another document and reading it back must
    // give the identical text, so it can be used for storage.
    const QString list = pw.ColorPallets();
    PwDocument other;
    other.ColorPallets(list);
    EXPECT_EQ(other.ColorPallets(), list);
    other.ColorPallets(QStringLiteral("1,2,x"));  // damaged: nothing changes
    // The damaged list starts with two readable numbers. The whole text has to be accepted before
    // the palette is touched, or those two would already have replaced colours.
    EXPECT_EQ(other.ColorPallets(), list);

    ASSERT_TRUE(pw.SetLineTypeDef(13, 8, {6, -1, 1, -1, 1, -1, 1, -1}, QStringLiteral("三点鎖線")));
    int n;
    std::vector<int> p;
    QString name;
    ASSERT_TRUE(pw.GetLineTypeDef(13, n, p, name));
    EXPECT_EQ(n, 8);
    EXPECT_EQ(name, QStringLiteral("三点鎖線"));
    // The count 9 claims more pattern entries than the two supplied, so the definition is refused,
    // and type 14 answers -1 for its figure colour below.
    EXPECT_FALSE(pw.SetLineTypeDef(14, 9, {1, 2}, QStringLiteral("x")));
    EXPECT_TRUE(pw.AddLineTypeFigCircle(13, 0, 0, 0, 5));
    EXPECT_FALSE(pw.AddLineTypeFigArc(13, 20, 0, 0, 5, 0, 900));
    pw.LineTypeFigColor(13, 4);
    EXPECT_EQ(pw.LineTypeFigureColor(13), 4);
    EXPECT_EQ(pw.LineTypeFigureColor(14), -1);
}

TEST(PwStore, GroupRecordComesWithTheFirstMemberAndGoesWithTheLast)
{
    PwDocument pw;
    // While a group is current, new elements join it. The group is represented by an element of
    // its own, of type 16, created just ahead of the first member, which is why its number is
    // lower than a.
    pw.SetCurrentGroup(QStringLiteral("G1"));
    const int a = pw.AddLine(0, 0, 1, 0);
    const int b = pw.AddLine(0, 1, 1, 1);
    pw.SetCurrentGroup(QString());
    PwElement rec = pw.GroupRecordElement(QStringLiteral("G1"));
    ASSERT_EQ(rec.Type(), 16);
    EXPECT_LT(rec.ElmNo(), a);
    EXPECT_FALSE(rec.Visible());  // a record is never drawn
    EXPECT_EQ(rec.GetGroup(), QStringLiteral("G1"));
    EXPECT_EQ(rec.GetGroupData(), QStringLiteral("G1"));
    EXPECT_EQ(pw.ElementByNo(a).GetGroup(), QStringLiteral("G1"));
    // The record names the group through GetGroup but is not counted as a member: the answer is 2,
    // not 3.
    EXPECT_EQ(pw.ElementsOfGroup(QStringLiteral("G1")).Count(), 2);
    EXPECT_EQ(pw.AllElements().GroupElements(QStringLiteral("G1")).Count(), 2);
    // The record accepts user data like an ordinary element, which gives a group a place for
    // values of its own. They go when the record goes.
    ASSERT_TRUE(rec.SetUserAreaInt(0, 7));

    // Moving a member into another group keeps its number.
    EXPECT_EQ(pw.SetGroup(a, QStringLiteral("G2")), a);
    EXPECT_EQ(pw.GroupRecordElement(QStringLiteral("G2")).Type(), 16);
    // With a already in G2, taking b out leaves G1 empty, and this call is the one that removes
    // the record. Code holding a record's number has to expect it to die when members move.
    EXPECT_EQ(pw.SetGroup(b, QString()), b);
    EXPECT_TRUE(pw.IsDeleted(rec.ElmNo()));  // G1 has no members left
    EXPECT_EQ(pw.GroupRecordElement(QStringLiteral("G1")).Type(), 0);
    EXPECT_EQ(pw.SetGroup(999, QStringLiteral("G2")), 0);
}

TEST(PwStore, TagsAndTheirCollections)
{
    PwDocument pw;
    pw.SetCurrentTag(5);
    const int a = pw.AddPoint(0, 0);
    pw.SetCurrentTag(0);
    const int b = pw.AddPoint(1, 1);
    // A tag given afterwards counts the same as one taken from the current tag at creation, so
    // both points are found under 5.
    ASSERT_TRUE(pw.ElementByNo(b).SetTag(5));
    EXPECT_EQ(pw.ElementsOfTag(5).Count(), 2);
    EXPECT_EQ(pw.AllElements().OfTag(5).Count(), 2);
    EXPECT_EQ(pw.ElementByNo(a).GetTag(), 5);
    EXPECT_FALSE(pw.ElementByNo(77).SetTag(1));
}

// Texts are laid out two bytes per UTF-16 unit with no terminator, so a field written right
// after a text must not cut it.
TEST(PwStore, UserAreaStringsNeedNoTerminator)
{
    PwDocument pw;
    PwElement e = pw.ElementByNo(pw.AddPoint(0, 0));
    const QString s = QStringLiteral("髙橋㈱～①");
    ASSERT_TRUE(e.SetUserAreaInt(0, 1));
    ASSERT_TRUE(e.SetUserAreaStr(2, s));
    // Offsets are in bytes. The five characters take 10 bytes from offset 2, so the next field
    // starts at 12; "AB" fills 12 to 15 and the double 16 to 23, giving a size of 24, which is
    // next + 12.
    const int next = 2 + 2 * int(s.size());
    ASSERT_TRUE(e.SetUserAreaStr(next, QStringLiteral("AB")));
    ASSERT_TRUE(e.SetUserAreaDouble(next + 4, 1.1));
    // The text ends exactly where "AB" begins. With no terminator between them, the area has to
    // know where each written text stops, or this read would run on into the neighbour.
    EXPECT_EQ(e.GetUserAreaStr(2), s);
    EXPECT_EQ(e.GetUserAreaStr(next), QStringLiteral("AB"));
    EXPECT_DOUBLE_EQ(e.GetUserAreaDouble(next + 4), 1.1);
    EXPECT_EQ(e.GetUserAreaSize(), next + 12);
    // The 2n + 1 layout leaves a byte between the fields; both read back.
    ASSERT_TRUE(e.SetUserAreaStr(100, QStringLiteral("PART_TEXT")));
    // Nine characters take 18 bytes, 100 to 117. With one byte left over at 118, this text starts
    // at 119, an odd offset, and the long follows at 120. Fields need no alignment.
    ASSERT_TRUE(e.SetUserAreaStr(100 + 19, QString()));
    ASSERT_TRUE(e.SetUserAreaLong(120, -5));
    EXPECT_EQ(e.GetUserAreaStr(100), QStringLiteral("PART_TEXT"));
    EXPECT_EQ(e.GetUserAreaStr(119), QString());
    EXPECT_EQ(e.GetUserAreaLong(120), -5);
    // A later field written over a text cuts it there.
    ASSERT_TRUE(e.SetUserAreaInt(104, 0));
    // The integer starts at byte 104, four bytes into the text, so two characters are left of the
    // nine.
    EXPECT_EQ(e.GetUserAreaStr(100), QStringLiteral("PA"));
}

TEST(PwStore, UserAreaBounds)
{
    PwDocument pw;
    PwElement e = pw.ElementByNo(pw.AddPoint(0, 0));
    EXPECT_FALSE(e.SetUserAreaInt(-2, 1));
    // A long takes four bytes, so one starting at 65534 would end beyond the 65536-byte area. A
    // field has to fit completely; it is not cut off at the edge.
    EXPECT_FALSE(e.SetUserAreaLong(65536 - 2, 1));
    EXPECT_FALSE(e.SetUserAreaInt(0, 40000));  // not a 16-bit value
    // None of the refused writes may have enlarged the area, not even the one whose offset was
    // valid but whose value was out of range.
    EXPECT_EQ(e.GetUserAreaSize(), 0);
    EXPECT_EQ(e.GetUserAreaInt(50), 0);  // unwritten bytes read 0
    EXPECT_EQ(e.GetUserAreaStr(-1), QString());
    ASSERT_TRUE(e.SetUserAreaInt(10, -3));
    // Values are signed 16-bit numbers, so a negative one must come back negative and not as
    // 65533.
    EXPECT_EQ(e.GetUserAreaInt(10), -3);
    EXPECT_TRUE(e.ClearUserArea());
    EXPECT_EQ(e.GetUserAreaSize(), 0);
    PwElement gone = pw.ElementByNo(55);
    EXPECT_FALSE(gone.SetUserAreaInt(0, 1));
    EXPECT_EQ(gone.GetUserAreaInt(0), 0);
}

TEST(PwStore, DrawingUserAreaHoldsCounterAndModifiedFlag)
{
    PwDocument pw;
    ASSERT_TRUE(pw.SetUserAreaLong(3000, 41));
    // The long at 3000 covers bytes 3000 to 3003, so the flag at 3004 follows it directly without
    // disturbing it.
    ASSERT_TRUE(pw.SetUserAreaInt(3004, 1));
    ASSERT_TRUE(pw.SetUserAreaStr(0, QStringLiteral("Ver-0001")));
    EXPECT_EQ(pw.GetUserAreaLong(3000), 41);
    EXPECT_EQ(pw.GetUserAreaInt(3004), 1);
    EXPECT_EQ(pw.GetUserAreaStr(0), QStringLiteral("Ver-0001"));
    // The serial counter must never run back, so undo leaves the drawing's area alone.
    pw.BeginCmd();
    pw.AddPoint(0, 0);
    pw.SetUserAreaLong(3000, 42);
    pw.Undo();
    EXPECT_EQ(pw.GetUserAreaLong(3000), 42);
}

TEST(PwStore, CollectionsAreSnapshots)
{
    PwDocument pw;
    const int a = pw.AddPoint(0, 0);
    const int b = pw.AddPoint(1, 0);
    // Selected in reverse order of creation, so the check on the first item can tell selection
    // order from number order.
    pw.AddSelect(b);
    pw.AddSelect(a);
    PwElements sel = pw.SelectedElements();
    PwElements all = pw.AllElements();
    pw.ClearSelect();
    pw.Delete(1, {a});
    // The collection keeps its two entries although the selection was cleared and one of the
    // elements deleted after it was taken.
    ASSERT_EQ(sel.Count(), 2);
    EXPECT_EQ(sel.Item(0).ElmNo(), b);  // selection order
    EXPECT_EQ(all.Count(), 2);
    // The snapshot fixes which elements belong to it, not their contents. A deleted one keeps its
    // place, so indexes do not shift during a loop that deletes, and the loop has to cope with
    // type 0.
    EXPECT_EQ(all.Item(0).Type(), 0);  // gone, answers nothing
    // An index past the end or below 0 answers an empty element, not an error.
    EXPECT_EQ(all.Item(5).Type(), 0);
    EXPECT_EQ(all.Item(-1).ElmNo(), 0);
}

TEST(PwStore, DeleteIsAllOrNothing)
{
    PwDocument pw;
    const int a = pw.AddPoint(0, 0);
    // The dead number 99 sinks the whole call, and a stays although it comes first in the list.
    // The numbers have to be checked before the first removal.
    EXPECT_FALSE(pw.Delete(2, {a, 99}));
    EXPECT_FALSE(pw.IsDeleted(a));
    EXPECT_FALSE(pw.Delete(3, {a}));  // count beyond the list
    EXPECT_FALSE(pw.Delete(0, {}));
    // The same number twice is accepted. The second mention must not be taken for a dead element
    // once the first has been carried out.
    EXPECT_TRUE(pw.Delete(2, {a, a}));
    EXPECT_TRUE(pw.IsDeleted(a));
}

TEST(PwStore, StringsTextsAndLeaders)
{
    PwDocument pw;
    pw.TextHeight2(2);
    pw.TextWidth2(2);
    pw.TextLinePitch2(1);
    const int s = pw.AddString(1, {10}, {20}, QStringLiteral("本管"));
    // The carriage return separates lines, so this single call makes one text of two lines.
    const int t = pw.AddString(1, {0}, {0}, QStringLiteral("一行目\r二行目"));
    const int l = pw.AddString(3, {0, 5, 10}, {0, 5, 5}, QStringLiteral("φ150"));
    EXPECT_EQ(pw.ElementByNo(s).Type(), 11);  // even one line at one point is a text
    EXPECT_EQ(pw.ElementByNo(t).Type(), 11);
    EXPECT_EQ(pw.ElementByNo(l).Type(), 11);
    int n;
    double x, y;
    QString text;
    ASSERT_TRUE(pw.ElementByNo(t).GetTextData(n, 2, x, y, text));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(text, QStringLiteral("二行目"));
    EXPECT_NEAR(y, -3, 1e-9);  // one height and one line pitch down
    std::vector<double> xs, ys;
    // The overload with vectors answers the points of the leader instead of the position of one
    // line; 10 is the room offered, 3 the number of points there are.
    ASSERT_TRUE(pw.ElementByNo(l).GetTextData(n, 10, xs, ys, text));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(xs[2], 10);  // anchor point last
    double ax1, ay1, ax2, ay2;
    ASSERT_TRUE(pw.ElementByNo(l).GetArea(ax1, ay1, ax2, ay2));  // the text's box only
    EXPECT_NEAR(ax1, 10, 1e-9);
    EXPECT_NEAR(ay1, 5, 1e-9);
    // The box starts at the anchor x = 10 and adds 2 for the φ and 1 for each of the three digits,
    // ending at 15.
    EXPECT_NEAR(ax2, 10 + 2 + 3 * 1, 1e-9);  // φ full width, the digits half
    ASSERT_TRUE(pw.ElementByNo(l).GetExtent(ax1, ay1, ax2, ay2));  // the leader too
    EXPECT_NEAR(ax1, 0, 1e-9);
    EXPECT_NEAR(ay1, 0, 1e-9);
    // Components are listed without breaking the element up: the leader appears as a polyline of
    // type 5 and its text as a string of type 10.
    PwElements parts = pw.ElementByNo(l).CompElements();
    int strings = 0, polys = 0;
    for (int i = 0; i < parts.Count(); ++i) {
        strings += parts.Item(i).Type() == 10;
        polys += parts.Item(i).Type() == 5;
    }
    EXPECT_EQ(strings, 1);
    EXPECT_EQ(polys, 1);
    // User data put on the text must reach the strings made from it, or breaking a text up would
    // lose what a tool had stored there.
    pw.ElementByNo(t).SetUserAreaInt(0, 111);
    const int before = pw.lastElmNo();
    ASSERT_TRUE(pw.TextDecomp(t));
    EXPECT_TRUE(pw.IsDeleted(t));
    ASSERT_EQ(pw.lastElmNo(), before + 2);  // one string per line, at the end
    // The new strings take the next free numbers in line order, so before + 2 is the second line.
    PwElement second = pw.ElementByNo(before + 2);
    EXPECT_EQ(second.Type(), 10);
    ASSERT_TRUE(second.GetStringData(x, y, text));
    EXPECT_EQ(text, QStringLiteral("二行目"));
    EXPECT_EQ(second.GetUserAreaInt(0), 111);
    EXPECT_FALSE(pw.TextDecomp(before + 1));  // a string is not broken further
}

TEST(PwStore, DimensionsKeepKindPointsAndText)
{
    PwDocument pw;
    pw.DimDecimal(1);
    // An empty text asks for the measured one. The points are 100 apart and DimDecimal(1) gives
    // one decimal place, hence "100.0".
    const int d = pw.AddLenDim(1, 2, {0, 100}, {0, 0}, 1, {50}, {10}, QString());
    int type, nd, ns;
    std::vector<double> dx, dy, sx, sy;
    QString text;
    ASSERT_TRUE(pw.ElementByNo(d).GetLenDimData(type, nd, dx, dy, 10, ns, sx, sy, 10, text));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(nd, 2);
    EXPECT_EQ(ns, 1);
    EXPECT_EQ(text, QStringLiteral("100.0"));  // the control writes the measure when no text is given
    int kind;
    ASSERT_TRUE(pw.ElementByNo(d).GetDimKind(kind));
    // The kind has a numbering of its own, separate from the type passed in: the length dimension
    // added with 1 has kind 0, and the radius dimension added with 2 has kind 4.
    EXPECT_EQ(kind, 0);
    const int r = pw.AddRadDim(2, 0, 0, 5, 1, {5}, {0}, 0, {}, {}, QStringLiteral("φ10"));
    double cx, cy, rad;
    ASSERT_TRUE(pw.ElementByNo(r).GetRadDimData(type, cx, cy, rad, nd, dx, dy, ns, sx, sy, text));
    EXPECT_EQ(type, 2);
    pw.ElementByNo(r).GetDimKind(kind);
    EXPECT_EQ(kind, 4);
    // Seen from (0, 0), the points (10, 0) and (0, 10) are a quarter turn apart, so the text
    // becomes "90.0°", with the same one decimal place.
    const int a = pw.AddAngDim(10, 0, 0, 0, 0, 10, 0, {}, {}, 1, {5}, {5}, QString());
    double s1, s2, c1, c2, e1, e2;
    ASSERT_TRUE(pw.ElementByNo(a).GetAngDimData(s1, s2, c1, c2, e1, e2, nd, dx, dy, ns, sx, sy, text));
    EXPECT_EQ(text, QStringLiteral("90.0°"));
    EXPECT_FALSE(pw.ElementByNo(a).GetLenDimData(type, nd, dx, dy, 10, ns, sx, sy, 10, text));
    ASSERT_TRUE(pw.CompDecomp(d));
    // Breaking up replaces the dimension, so its old number is dead afterwards.
    EXPECT_TRUE(pw.IsDeleted(d));
}

TEST(PwStore, PartsAreDefinedPlacedAndBrokenUp)
{
    PwDocument pw;
    const int l = pw.AddLine(0, 0, 10, 0);
    const int c = pw.AddCircle(10, 0, 2);
    ASSERT_TRUE(pw.DefPart(2, {l, c}, 2, {0, 10}, {0, 0}, QStringLiteral("弁")));
    // The definition does not depend on the elements it was made from. They are deleted here, and
    // the part can still be placed and broken up below.
    pw.Delete(2, {l, c});
    std::vector<int> shown;
    pw.query({-100, -100, 100, 100, true}, shown);
    EXPECT_TRUE(shown.empty());  // a definition is not drawn
    // Placed by its second base point, turned 90 degrees, twice the size.
    const int p = pw.AddPart(QStringLiteral("弁"), 100, 100, 2, 90, 2, false);
    ASSERT_GT(p, 0);
    QString name;
    int pos, n;
    std::vector<double> xs, ys;
    double ang, scale;
    bool mir;
    ASSERT_TRUE(pw.ElementByNo(p).GetPartData(name, pos, n, xs, ys, ang, scale, mir));
    EXPECT_EQ(name, QStringLiteral("弁"));
    EXPECT_EQ(pos, 2);
    ASSERT_EQ(n, 2);
    // The first base point lies 10 to the left of the second. Doubled it is 20 to the left, and a
    // quarter turn makes that 20 below, so it lands at (100, 80) when the second is put at (100,
    // 100).
    EXPECT_NEAR(xs[0], 100, 1e-9);
    EXPECT_NEAR(ys[0], 80, 1e-9);
    ASSERT_TRUE(pw.PartDecomp(p));
    // The circle was listed last in the definition, so it is the last element made when the part
    // is broken up. Its centre is the second base point, and its radius 2 becomes 4.
    const int circle = pw.lastElmNo();
    double cx, cy, r;
    ASSERT_TRUE(pw.ElementByNo(circle).GetCircleData(cx, cy, r));
    EXPECT_NEAR(cx, 100, 1e-9);
    EXPECT_NEAR(cy, 100, 1e-9);
    EXPECT_NEAR(r, 4, 1e-9);
    EXPECT_EQ(pw.AddPart(QStringLiteral("弁"), 0, 0, 3, 0, 1, false), 0);  // no base point 3
    // Two scales make circles ellipses.
    const int q = pw.AddPartEx(QStringLiteral("弁"), 0, 0, 1, 0, 2, 1, false);
    ASSERT_TRUE(pw.PartDecomp(q));
    // With the scales 2 and 1 the circle is stretched in one direction only, so it comes out as
    // type 6.
    EXPECT_EQ(pw.ElementByNo(pw.lastElmNo()).Type(), 6);
}

TEST(PwStore, BitmapsAndPaints)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("図.bmp"));
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two bytes are no complete picture, yet AddBitmap accepts the file. It refuses a missing path
    // but does not need a readable image at this stage.
    file.write("BM");
    file.close();
    PwDocument pw;
    // The corners are given in reverse; GetArea still answers the smaller values first.
    const int b = pw.AddBitmap(10, 10, 0, 0, f);
    ASSERT_GT(b, 0);
    double x1, y1, x2, y2;
    ASSERT_TRUE(pw.ElementByNo(b).GetArea(x1, y1, x2, y2));
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({0, 0, 10, 10}));
    const int p = pw.AddPaintPoly(4, {0, 10, 10, 0}, {0, 0, 10, 10}, 0x00FF00);
    EXPECT_EQ(pw.ElementByNo(p).GetPaintColor(), 0x00FF00);
    ASSERT_TRUE(pw.ElementByNo(p).SetPaintColor(0x0000FF));
    EXPECT_EQ(pw.ElementByNo(p).GetPaintColor(), 0x0000FF);
    EXPECT_EQ(pw.ElementByNo(p).CompElements().Count(), 1);
}

} // namespace

namespace {

// A document rebuilt record by record from another is the same drawing.
TEST(PwStore, RebuildFromRecordsGivesTheSameDump)
{
    PwDocument a;
    a.SetLayerNoInfo(4, QStringLiteral("道路"), true, true, false);
    a.PaletteColor(3, 0xABCDEF);
    a.SetLineTypeDef(13, 2, {3, -1}, QStringLiteral("独自"));
    a.AddLineTypeStrokeset(13, 0, 0, 0, 10, 10);
    a.SetDrawArea(0, 0, 841, 594, 0.002);
    a.SetGridArea(0, 0, 100, 100, 5, 5, 2, 2);
    a.SetGridMode(true, false);
    a.SetUserAreaLong(3000, 12);
    a.SetCurrentGroup(QStringLiteral("桝1"));
    a.AddCircle(5, 5, 1);
    a.SetCurrentGroup(QString());
    a.AddString(2, {0, 3}, {0, 3}, QStringLiteral("汚水桝"));
    a.AddLenDim(3, 2, {0, 10}, {0, 10}, 1, {5}, {8}, QString());
    a.AddHatchPoly(0, 0, 3, {0, 4, 0}, {0, 0, 4});
    a.ElementByNo(2).SetUserAreaStr(0, QStringLiteral("①"));
    // The numbers in use are 1 for the group record, 2 for the circle and 3 for this text.
    // Deleting it leaves a gap that the copy must keep.
    a.Delete(1, {3});

    PwDocument b;
    // The tables carry the layers, palette and line types. Drawing area, grid and the drawing's
    // user area are not among them and are passed on separately below; leaving one out would make
    // the dumps differ.
    b.setTables(a.tables());
    b.setDrawingUserArea(a.drawingUserArea());
    double x1, y1, x2, y2, s, px, py;
    int sx, sy;
    a.GetDrawArea(x1, y1, x2, y2, s);
    b.SetDrawArea(x1, y1, x2, y2, s);
    a.GetGridArea(x1, y1, x2, y2, px, py, sx, sy);
    b.SetGridArea(x1, y1, x2, y2, px, py, sx, sy);
    bool disp, snap;
    a.GetGridMode(disp, snap);
    b.SetGridMode(disp, snap);
    for (int n = 1; n <= a.lastElmNo(); ++n)
        if (const pw::Elm* e = a.elm(n)) {
            // A restored element keeps the number in its record. For the deleted number 3 elm()
            // answers null, so it is skipped and the later ones are not moved down.
            EXPECT_EQ(b.restoreElement(*e), n);
        }
    // Brings the copy's counter level with the source even where the highest numbers belong to
    // deleted elements, which the loop does not restore.
    b.reserveNumbers(a.lastElmNo());
    EXPECT_EQ(dumpDiff(b.dump(), a.dump()), "");
    EXPECT_EQ(b.GroupRecordElement(QStringLiteral("桝1")).ElmNo(), 1);
    // Both documents have to go on with the same number, which a comparison of the existing
    // elements alone would not prove.
    EXPECT_EQ(b.AddPoint(0, 0), a.AddPoint(0, 0));
    // Damaged records are refused: an unknown type, a line short of a point, a bad radius.
    pw::Elm bad;
    bad.type = 40;
    EXPECT_EQ(b.restoreElement(bad), 0);
    bad.type = 2;
    // Two points need four numbers; with three the second point has no y.
    bad.g = {0, 0, 1};
    EXPECT_EQ(b.restoreElement(bad), 0);
    bad.type = 3;
    bad.g = {0, 0, -1};
    EXPECT_EQ(b.restoreElement(bad), 0);
    // A number far beyond the last one (a damaged file) gets the next number instead.
    pw::Elm far = *a.elm(2);
    // Accepting 2,000,000,000 would leave little of the int range for later elements, so the
    // record is stored under last + 1. The reserve call below is ignored for the same kind of
    // jump.
    far.no = 2000000000;
    const int last = b.lastElmNo();
    EXPECT_EQ(b.restoreElement(far), last + 1);
    b.reserveNumbers(2000000000);
    EXPECT_EQ(b.lastElmNo(), last + 1);
}

TEST(PwStore, ChangesAreSignalled)
{
    PwDocument pw;
    std::vector<int> seen;
    // A lambda connected without a receiver object runs directly inside the emitting call, so the
    // list is complete as soon as the last call returns.
    QObject::connect(&pw, &PwDocument::changed, [&](int n) { seen.push_back(n); });
    const int a = pw.AddLine(0, 0, 1, 1);
    pw.ElementByNo(a).SetTag(2);
    pw.Delete(1, {a});
    pw.Undo();
    // Adding, tagging and deleting send the element's own number. Undo sends a single 0, which a
    // listener has to treat as a change not tied to one element.
    EXPECT_EQ(seen, std::vector<int>({a, a, a, 0}));
}

} // namespace

namespace {

// Every member given a number that is not live answers False/0 and leaves the drawing alone.
TEST(PwStore, DeadNumbersAnswerNothing)
{
    PwDocument pw;
    pw.AddLine(0, 0, 1, 1);
    const int dead = pw.AddPoint(5, 5);
    pw.Delete(1, {dead});
    const QString before = pw.dump();
    std::vector<double> x, y, s, e;
    std::vector<int> flags;
    int n = 0;
    double a = 0, b = 0;
    // Covers zero, a negative number, one that was used and deleted, and one far above the
    // counter. Each goes through the same list of calls.
    for (int no : {0, -1, dead, 1 << 30}) {
        SCOPED_TRACE(no);
        PwElement el = pw.ElementByNo(no);
        EXPECT_FALSE(el.SetAttr(1, 1, 1, 1));
        EXPECT_FALSE(el.SetUserAreaStr(0, QStringLiteral("x")));
        EXPECT_FALSE(el.SetTag(1));
        EXPECT_FALSE(el.ZOrderMove(1));
        EXPECT_FALSE(el.ClearUserArea());
        // This setter gives no answer to check, so only the dump comparison at the end can show
        // that it did nothing.
        el.Visible(false);
        EXPECT_FALSE(el.GetArea(a, a, a, a));
        EXPECT_EQ(el.CompElements().Count(), 0);
        // The refusal has to come before a record for the new group is made, otherwise an empty
        // group "G" would be left behind.
        EXPECT_EQ(pw.SetGroup(no, QStringLiteral("G")), 0);
        EXPECT_EQ(pw.AttrChange(no, 1, 1, 1, 1), 0);
        EXPECT_FALSE(pw.PartDecomp(no));
        EXPECT_FALSE(pw.CompDecomp(no));
        EXPECT_FALSE(pw.HatchDecomp(no, false, false, 0, 0));
        EXPECT_FALSE(pw.DecomposeLineType(no, 0));
        EXPECT_EQ(pw.EditPaintPoly(no, 3, {0, 1, 0}, {0, 0, 1}), 0);
        EXPECT_FALSE(pw.SetZOrder(no, 1, 1));
        EXPECT_FALSE(pw.SetElmAttr(no));
        EXPECT_FALSE(pw.AddSelect(no));
        EXPECT_EQ(pw.CrossedSelect(true, no), 0);
        // Element 1 is alive here. One good operand is not enough, whichever place the dead one
        // takes.
        EXPECT_FALSE(pw.GetIntersectPoint(1, no, n, 5, x, y, n, 5, s, e));
        EXPECT_FALSE(pw.GetTangentArc(true, 1, no, 1, 4, n, x, y, s, e));
        EXPECT_EQ(pw.GetAreaSizeElm(1, {no}), 0);
        EXPECT_FALSE(pw.GetGravPointElm(no, a, b));
        EXPECT_FALSE(pw.PointInElm(0, 0, 1, no));
        EXPECT_EQ(pw.AddHatchElm(0, 0, 1, {no}), 0);
        EXPECT_FALSE(pw.DefPart(1, {no}, 0, {}, {}, QStringLiteral("P")));
    }
    EXPECT_EQ(dumpDiff(pw.dump(), before), "");
    // The selection is asked for directly, so the refused AddSelect and CrossedSelect calls are
    // covered as well.
    EXPECT_TRUE(pw.SelectedElements().Count() == 0);
}

} // namespace
