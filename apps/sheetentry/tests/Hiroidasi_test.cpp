/*
 * Runs the complete take-off, hiroidasiMain, against a small grid and checks the grid, the message
 * boxes and the progress form. The run first needs sumcode.ini, then the material file named
 * there; if that file cannot be used, it ends with a message and leaves the grid alone. Otherwise
 * the file's column names become the grid's header row. Tests therefore write their settings and
 * files before calling run().
 */
#include "TakeoffFixture.h"

#include "vorn150d/UtildForm.h"
#include "vorn150d/grid/StringGrid.h"

using namespace Hiroidasi;

namespace {

class HiroidasiRun : public TakeoffFixture {
protected:
    TStringGrid grid;
    void SetUp() override
    {
        TakeoffFixture::SetUp();
        grid.SetColCount(2);
        grid.SetRowCount(2);
        // A marker in the data row: the tests look for it afterwards to see that the run left the
        // row alone.
        grid.SetCells(1, 1, QStringLiteral("前の行"));
    }
    QStringList row(int r) const
    {
        QStringList out;
        for (int c = 0; c < grid.ColCount(); ++c)
            out << grid.Cells(c, r);
        return out;
    }
    QStringList run(int mode = 1)
    {
        // The script has to exist before the call, since it collects the boxes that the run shows.
        psys::MessageScript boxes;
        hiroidasiMain(nullptr, &grid, &d, QString(), mode);
        QStringList out;
        for (const psys::ShownMessage& m : boxes.shown())
            out << m.caption + u'|' + m.text;
        return out;
    }
};

TEST_F(HiroidasiRun, WithoutCodeSettingsNothingHappens)
{
    EXPECT_TRUE(run().isEmpty());
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.ColCount(), 2);
}

TEST_F(HiroidasiRun, MaterialFileProblemsEndTheRunWithAMessage)
{
    // An absent file gives two messages, because the run goes on to the check for column names
    // after reporting it. In the third case the file exists, but its first line is not accepted as
    // column names; the tables accepted below start with c3 or c1.
    struct Case { QStringList codes; const char* file; QStringList messages; } cases[] = {
        {{"[common]", "material="}, nullptr, {"材料集計|材料ファイルが設定されていません"}},
        {{"[common]", "material=none.csv"}, nullptr,
         {"材料集計|材料ファイルがありません", "材料集計|材料ファイルに列名がありません"}},
        {{"[common]", "material=m.csv"}, "品名,単価\r\nA,1\r\n", {"材料集計|材料ファイルに列名がありません"}},
    };
    for (const Case& c : cases) {
        writeIni(QStringLiteral("sumcode.ini"), c.codes);
        if (c.file)
            put(QStringLiteral("m.csv"), c.file);
        EXPECT_EQ(run(), c.messages) << c.codes.join(u' ').toStdString();
        EXPECT_EQ(row(1), QStringList({"", "前の行"}));
        EXPECT_EQ(grid.ColCount(), 2);
    }
}

TEST_F(HiroidasiRun, HeaderRowComesFromTheMaterialTable)
{
    // The summary's mode with the outside sump library asked for: absent here, so skipped.
    writeIni(QStringLiteral("sumcode.ini"), {"[common]", "material=m.csv", "special=3"});
    writeIni(QStringLiteral("m.csv"), {"c3,品名", "VU,塩ビ管"});
    addTag(QStringLiteral("H,1,部品名"));
    PART* e = addPart(QStringLiteral("P,1,VU"));
    for (int mode : {1, 0}) {
        EXPECT_TRUE(run(mode).isEmpty());
        // Two headings come from the file and six are added by the run, after an empty column 0.
        // The second pass gives the same nine columns, so a repeated run does not append them
        // again.
        EXPECT_EQ(row(0), QStringList({"", "c3", "品名", "単長", "数量", "金額", "延長", "単価", "単位"}));
        EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("前の行"));
    }
    EXPECT_EQ(e->takeoffKind, 1);
    EXPECT_EQ(pipes().count, 1);
}

TEST_F(HiroidasiRun, ProgressIsShownOnlyForTheSummaryAndCanBeCancelled)
{
    writeIni(QStringLiteral("sumcode.ini"), {"[common]", "material=m.csv"});
    writeIni(QStringLiteral("m.csv"), {"c1"});
    addTag(QStringLiteral("H,2,座標Ｘ"));
    addPart(QStringLiteral("S,2,1"));
    // A QPointer turns null when its form is deleted, so the check after the run also proves that
    // the form still exists.
    QPointer<TFormCount> form = new TFormCount();
    PRM.fcount = form;
    // The cancel result is set in advance, as nobody can press the button during the run. The
    // header row is written even so.
    form->SetModalResult(mrCancel);
    EXPECT_TRUE(run(0).isEmpty());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("c1"));
    EXPECT_TRUE(run(1).isEmpty());   // the scripts' take-off closes an open progress form
    // Either a cleared pointer or a hidden form counts as closed.
    EXPECT_FALSE(PRM.fcount && PRM.fcount->isVisible());
    delete form.data();
    PRM.fcount = nullptr;
}

TEST_F(HiroidasiRun, NoDrawingDoesNothing)
{
    // With a drawing this empty setting would bring up a message, so the silence shows that the
    // missing drawing is noticed first.
    writeIni(QStringLiteral("sumcode.ini"), {"[common]", "material="});
    psys::MessageScript boxes;
    hiroidasiMain(nullptr, &grid, nullptr, QString(), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
