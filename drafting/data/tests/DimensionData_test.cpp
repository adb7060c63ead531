/*
 * Checks how a dimension's value becomes text, how dimension and hatch settings are laid out in an
 * element's user area, and how unit, text and position are read back from a drawn dimension. The
 * text tests call the formatter on a bare record. The DimDrawing tests draw into a document of
 * their own, which has to be the active one because routines such as WriteDimensionUserArea are
 * given only an element number.
 */
#include "plotweaver/PwDocument.h"
#include "core/mdlGlobal.h"
#include "mdlZsh2.h"

#include <gtest/gtest.h>

using namespace mdlZsh2;

namespace {

TEST(DimensionText, Formats)
{
    // Unit 0 divides by 1000, unit 1 by 10 and unit 2 leaves the number alone, so 2500 becomes
    // 2.5m and 1234 becomes 123.4cm. With one decimal, rnd 1 cuts 1.29 to 1.2 and rnd 2 lifts 1.21
    // to 1.3. zeroSup takes zeros only after the point: 100.00 becomes 100, never 1.
    struct Row {
        const char* what;
        double measured;
        int kind;
        short unit, decimals, rnd, sep, zeroSup, leadZero, unitShown;
        const char* text;
    } rows[] = {
        {"the worked example", 2500, 1, 0, 2, 0, 0, 1, 0, 1, "2.5m"},
        {"leading zero kept", 0.5, 1, 2, 1, 0, 0, 0, 0, 0, "0.5"},
        {"leading zero dropped", 0.5, 1, 2, 1, 0, 0, 0, 1, 0, ".5"},
        {"comma grouping", 1234567.8, 1, 2, 1, 0, 1, 0, 0, 0, "1,234,567.8"},
        {"blank before the last three", 1234567.8, 1, 2, 1, 0, 2, 0, 0, 0, "1234 567.8"},
        {"no grouping below 1000", 999.5, 1, 2, 1, 0, 1, 0, 0, 0, "999.5"},
        {"integer zeros stay", 100, 1, 2, 2, 0, 0, 1, 0, 0, "100"},
        {"no decimals, zeros stay", 100, 1, 2, 0, 0, 0, 1, 0, 0, "100"},
        {"centimetres with unit", 1234, 1, 1, 1, 0, 0, 0, 0, 1, "123.4cm"},
        {"cut", 1.29, 1, 2, 1, 1, 0, 0, 0, 0, "1.2"},
        {"up", 1.21, 1, 2, 1, 2, 0, 0, 0, 0, "1.3"},
    };
    for (const Row& r : rows) {
        DimensionAttrRecord rec;
        rec.Unit = r.unit, rec.Decimals = r.decimals, rec.RndType = r.rnd, rec.TextSepType = r.sep;
        rec.ZeroSup = r.zeroSup, rec.LeadingZeroSup = r.leadZero, rec.UnitShown = r.unitShown;
        EXPECT_EQ(FormatDimensionValue(rec, r.kind, 0, 0, r.measured, 0), QString::fromUtf8(r.text)) << r.what;
    }
}

TEST(DimensionText, MarksPrefixAndSuffix)
{
    // All three marks are switched on together, yet only the one that belongs to the kind is
    // printed. Kinds 4 and 5 take the distance between the points, (0, 0) to (30, 40) giving 50;
    // kind 2 takes |2 - 5| = 3 and ignores the 99.
    DimensionAttrRecord rec;
    rec.Unit = 2;
    rec.FilletMark = 1, rec.RadiusMark = 1, rec.DiameterMark = 1;
    rec.BeforeStr = "約", rec.AfterStr = "以上";
    EXPECT_EQ(FormatDimensionValue(rec, 8, 0, 0, 10, 10), "約C10以上") << "chamfer leg of a 45° cut";
    EXPECT_EQ(FormatDimensionValue(rec, 4, 0, 0, 30, 40), "約R50以上");
    EXPECT_EQ(FormatDimensionValue(rec, 5, 0, 0, 30, 40), "約φ50以上");
    EXPECT_EQ(FormatDimensionValue(rec, 2, 0, 5, 99, 2), "約3以上") << "vertical: the y difference";
}

struct DimDrawing : ::testing::Test {
    PwDocument doc;
    void SetUp() override { mdlGlobal::SetActiveDocument(&doc); }
    // The document dies with the fixture, so the global pointer has to be cleared first.
    void TearDown() override { mdlGlobal::SetActiveDocument(nullptr); }
    int lenDim(const QString& text)
    {
        // The shown text is the caller's choice and need not agree with the 2500 between the
        // points. The text sits at (1250, 520), which the geometry check further down relies on.
        return doc.AddLenDim(3, 3, {0, 2500, 0}, {0, 0, 500}, 1, {1250}, {520}, text);
    }
};

TEST_F(DimDrawing, UserAreaLayouts)
{
    const int dim = lenDim("2500");
    DimensionAttrRecord rec;
    rec.LeadingZeroSup = 1, rec.Unit = 0, rec.UnitShown = 1, rec.TextAngle = 45;
    ASSERT_TRUE(WriteDimensionUserArea(dim, rec));
    EXPECT_DOUBLE_EQ(doc.ElementByNo(dim).GetUserAreaDouble(6), 45) << "empty text: the angle at 6";
    // Four characters take 8 bytes, so the angle moves from 6 to 14. A reader has to know the text
    // length before it can find the angle.
    rec.ValueText = "約2.5";
    ASSERT_TRUE(WriteDimensionUserArea(dim, rec));
    EXPECT_DOUBLE_EQ(doc.ElementByNo(dim).GetUserAreaDouble(6 + 2 * 4), 45) << "2n bytes, no byte after the text";

    DimensionAttrRecord back;
    back.Unit = 2;
    // The unit-shown flag is stored at 4. Its field is preset to 7 to prove that -1 is skipped,
    // while the preset unit 2 must give way to the stored 0.
    doc.ElementByNo(dim).SetUserAreaInt(4, -1);
    back.UnitShown = 7;
    ASSERT_TRUE(ReadDimensionUserArea(dim, back));
    EXPECT_EQ(back.Unit, 0);
    EXPECT_EQ(back.LeadingZeroSup, 1);
    EXPECT_EQ(back.UnitShown, 7) << "a negative stored value leaves the field";
    EXPECT_EQ(back.ValueText, "約2.5");
    EXPECT_DOUBLE_EQ(back.TextAngle, 45);
    EXPECT_FALSE(WriteDimensionUserArea(0, rec));

    const int hatch = doc.AddLine(0, 0, 1, 1);
    // The name has 6 characters, so the angle starts at 2 * 6 + 1 = 13 and the scale follows 8
    // bytes later at 21. Unlike the dimension layout, one byte lies between the text and the first
    // number.
    ASSERT_TRUE(WriteHatchUserArea(hatch, "ANSI31", 30, 0.5));
    EXPECT_DOUBLE_EQ(doc.ElementByNo(hatch).GetUserAreaDouble(13), 30) << "2n + 1";
    EXPECT_DOUBLE_EQ(doc.ElementByNo(hatch).GetUserAreaDouble(21), 0.5) << "2n + 9";
    QString name;
    double angle = 0, scale = 0;
    ASSERT_TRUE(ReadHatchUserArea(hatch, name, angle, scale));
    EXPECT_EQ(name, "ANSI31");
    EXPECT_DOUBLE_EQ(scale, 0.5);
}

TEST_F(DimDrawing, UnitsInferredFromTheShownText)
{
    struct Row {
        const char* shown;
        bool ok;
        short unit, unitShown;
    } rows[] = {{"2.5m", true, 0, 1}, {"2500", true, 2, 0}, {"250cm", true, 1, 1}, {"abc", false, -1, -1}};
    for (const Row& r : rows) {
        const int dim = lenDim(QString::fromUtf8(r.shown));
        // The presets of 9 show that unit and flag are written even on failure: "abc" turns both
        // into -1.
        short unit = 9, shown = 9, lz = 9;
        QString value;
        double x1, y1, x2, y2;
        EXPECT_EQ(ParseDimensionText(dim, unit, shown, value, x1, y1, x2, y2, lz), r.ok) << r.shown;
        EXPECT_EQ(unit, r.unit) << r.shown;
        EXPECT_EQ(shown, r.unitShown) << r.shown;
    }
}

TEST_F(DimDrawing, RecreateKeepsKindAndTakesNewPoints)
{
    const int dim = lenDim("2500");
    QString text = "新";
    const int made = RecreateDimension(dim, text, &doc, true, 0, 0, 1000, 0, false);
    ASSERT_GT(made, dim);
    int kind = -1;
    ASSERT_TRUE(doc.ElementByNo(made).GetDimKind(kind));
    // The two kinds start from different values, so two reads that leave them untouched cannot
    // pass as equal.
    int origKind = -2;
    doc.ElementByNo(dim).GetDimKind(origKind);
    EXPECT_EQ(kind, origKind);
    QString own = "x";
    const int again = RecreateDimension(dim, own, &doc, false, 0, 0, 0, 0, true);
    ASSERT_GT(again, 0);
    EXPECT_EQ(own, "2500") << "own text handed back";
    double x = 0, y = 0;
    ASSERT_TRUE(GetDimensionGeometry(dim, x, y));
    EXPECT_DOUBLE_EQ(y, 520) << "the display point when there is one";
}

}  // namespace
