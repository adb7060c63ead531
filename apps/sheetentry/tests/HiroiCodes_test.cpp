/*
 * Exercises loadPartCodes, which finds the entry for a part's title in ini lines, takes the code
 * from it and returns the matching row of the material grid, or -1. On the way it fills
 * templateValues() from the record, and placeholders in the code are replaced from those values.
 */
#include "TakeoffFixture.h"

#include "vorn150d/grid/StringGrid.h"

using namespace Hiroidasi;

namespace {

class HiroiCodes : public TakeoffFixture {
protected:
    TStringGrid mat;

    void SetUp() override
    {
        TakeoffFixture::SetUp();
        current() = HiroiCurrent{};
        // Column 0 stays empty; columns 1 and 2 are the code fields.
        const QStringList rows[] = {{"", "c1", "c2"}, {"", "VP", "100"}, {"", "VU", "100"},
                                    {"", "VU", "75"}, {"", "NEW1", "X"}, {"", "NEW1", ""}, {"", "", ""}};
        mat.SetColCount(3);
        mat.SetRowCount(7);
        for (int y = 0; y < 7; ++y)
            for (int c = 0; c < 3; ++c)
                mat.SetCells(c, y, rows[y][c]);
    }
    // The result is a grid row counted with the headings as row 0, so VP 100 is row 1.
    int lookup(const QStringList& ini, const QString& material = QString())
    {
        TKIGU r;
        r.title = "枡";
        r.partName = "汚水桝";
        r.material = material;
        return loadPartCodes(r, &mat, ini);
    }
};

TEST_F(HiroiCodes, CodeFromEitherSection)
{
    // The fourth field of the [部品設定] line goes before [PARTS]; a shorter line falls through to it.
    // In [PARTS] remarks and empty fields are passed over. The quoted text keeps its comma and is
    // not matched as word 2, so NEW1 finds row 5 with the empty cell and not row 4.
    struct Case { QStringList ini; int row; } cases[] = {
        {{"[部品設定]", "枡=a,b,c,VU 100", "[PARTS]", "枡=VP 100"}, 2},
        {{"[部品設定]", "枡=a,b,\"VU 75\"", "[PARTS]", "枡=VP 100"}, 1},   // three fields only
        {{"[部品設定]", "枡=a,b,c,\"VU 75\""}, 3},
        {{"[PARTS]", "枡=#old,,NEW1 X"}, 4},
        {{"[PARTS]", "枡=NEW1 \"説明, 付き\",VU 75"}, 5},
        {{"[PARTS]", "枡=VU*"}, -1},        // word 2 empty matches only an empty cell
        {{"[PARTS]", "枡=VU* 7?"}, 3},
        {{"[PARTS]", "枡=#VU 75"}, -1},     // only remarks: the whole value, "#VU" matches nothing
        {{"[PARTS]", "他=VU 75"}, 6},       // no entry: the first all-empty row
    };
    for (const Case& c : cases)
        EXPECT_EQ(lookup(c.ini), c.row) << c.ini.join(" | ").toStdString();
}

TEST_F(HiroiCodes, TemplateValuesAndPlaceholdersInTheCode)
{
    // The material is split at the × sign, %sp1 becomes 100, and the code reads VU 100.
    EXPECT_EQ(lookup({"[PARTS]", "枡=VU %sp1"}, "100×75"), 2);
    const HiroiTemplateValues& v = templateValues();
    EXPECT_EQ(v.name, "汚水桝");
    EXPECT_EQ(v.standard, "100×75");
    EXPECT_EQ(v.standard1, "100");
    EXPECT_EQ(v.standard2, "75");
    EXPECT_EQ(loadPartCodes(TKIGU(), nullptr, {}), -1);
}

} // namespace
