/*
 * Runs template texts through hiroiPlaceholders, which replaces the % words in the string it is
 * given, and checks the result. The values come from shared state, templateValues() and current(),
 * from the tag row of the current part, and from grids searched by heading. SetUp loads one part
 * and makes it current before a test expands anything.
 */
#include "TakeoffFixture.h"

#include "vorn150d/grid/StringGrid.h"

using namespace Hiroidasi;

namespace {

class HiroiPlaceholders : public TakeoffFixture {
protected:
    PART* part = nullptr;

    void SetUp() override
    {
        TakeoffFixture::SetUp();
        addTag(QStringLiteral("H,2,材質,口径"));
        // The header names only fields 2 and 3 of this row; x, y and z have no heading and can be
        // reached by number alone.
        part = addPart(QStringLiteral("S,2,VU,100,x,y,z"));
        hiroiLoadParts(d);
        part->takeoffKind = 2;
        TLAYER lay;
        lay.name = QStringLiteral("配管");
        d.layers.add(lay);
        part->layer = d.layers.count - 1;
        templateValues() = HiroiTemplateValues();
        current() = HiroiCurrent{part, &d, nullptr, -1};
    }
    void TearDown() override
    {
        // current() points at the part and the drawing, so it is cleared before the base fixture
        // takes those down.
        current() = HiroiCurrent();
        TakeoffFixture::TearDown();
    }
    QString expand(const QString& in, TStringGrid* grid = nullptr, int room = 1024)
    {
        QString t = in;
        hiroiPlaceholders(&t, grid, room);
        return t;
    }
};

TEST_F(HiroiPlaceholders, WordsAndTheirValues)
{
    HiroiTemplateValues& v = templateValues();
    v.quantity = "3";
    v.standard1 = "100";
    v.standard2 = "75";
    v.standard = "100×75";
    v.materialPair = "VU-VP";
    v.sizePair = "100";
    v.sumpNo = "12-3";
    v.name = "%sp1";
    // Longer words win over shorter ones: %lay is the layer name, while %lab is %l, the quantity
    // 3, followed by "ab". The numbered words split their value at the hyphen, so "100" without
    // one leaves %ob2 empty.
    struct Case { const char* in; const char* out; } cases[] = {
        {"%SP1", "100"},
        {"%sp2/%sp", "75/100×75"},
        {"%lay", "配管"},
        {"%lab", "3ab"},
        {"50%", "50%"},
        {"%va1 %va2 %va", "VU VP VU-VP"},
        {"%ob1|%ob2", "100|"},
        {"%masuno %masu1 %masu2 %kan %eda", "12-3 12 3 12-3 12"},
        {"%nm", "%sp1"},   // a value is not expanded again
        {"%zz", "%zz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expand(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    v.materialPair = "NOT";
    EXPECT_EQ(expand("%va1/%va2"), "NOT/");
}

TEST_F(HiroiPlaceholders, AttributeColumnsAndOptionalSections)
{
    EXPECT_EQ(expand("[[ %ta 材質]]"), " VU");
    EXPECT_EQ(expand("<%ta 口径>"), "<100>");
    EXPECT_EQ(expand("%ta 3"), "y");      // field 5 of the row
    EXPECT_EQ(expand("%ta 無い列"), "S");  // field 0
    // A section in which no placeholder got a value is dropped, and a bracket pair without a
    // partner is merely removed. In the last case [[c]] goes, the outer [[ is stripped and b
    // stays.
    struct Case { const char* in; const char* out; } cases[] = {
        {"[[abc]]", ""}, {"abc]]", "abc"}, {"[[abc", "abc"}, {"a[[b[[c]]d", "abd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expand(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;

    // A column value of 0 counts as empty, so the section disappears together with its leading
    // space.
    draw_setwide(d.tags[part->user].text, 1024, QStringLiteral("S,2,0,100"));
    EXPECT_EQ(expand("A[[ %ta 材質]]B"), "AB");
}

TEST_F(HiroiPlaceholders, GridCellsByHeading)
{
    TStringGrid mat;
    mat.SetColCount(3);
    mat.SetRowCount(3);
    mat.SetCells(1, 0, "単価");
    mat.SetCells(1, 2, "1500");
    current().material = &mat;
    // The material row is still -1 here, so the word expands to nothing. An unquoted heading ends
    // at the space, which stays in the text; quotes let text follow directly.
    EXPECT_EQ(expand("%m 単価 円"), " 円");
    current().materialRow = 2;
    EXPECT_EQ(expand("%m '単価'円"), "1500円");
    EXPECT_EQ(expand("%c 単価", &mat), "");
    mat.SetSelection(TGridRect{0, 2, 2, 2});
    EXPECT_EQ(mat.Selection().Top, 2);
    EXPECT_EQ(expand("%c 単価", &mat), "1500");
}

TEST_F(HiroiPlaceholders, NullTextAndRoomAreRespected)
{
    hiroiPlaceholders(nullptr);
    templateValues().quantity = QString(50, u'x');
    // The result would be 1 + 50 = 51 characters. With room for 20 the placeholder is left as it
    // stands and not cut short.
    EXPECT_EQ(expand("a%l", nullptr, 20), "a%l");
    EXPECT_EQ(expand("a%l", nullptr, 60).size(), 51);
}

} // namespace
