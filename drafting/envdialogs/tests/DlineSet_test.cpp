/*
 * Tests the table of double-line presets, which are stored as one INI key per name and shown as
 * one row each. The fixture writes two presets before a dialog is built, since the rows are
 * already there after construction. Tests then change cells, call Register, and compare the stored
 * strings; until Register succeeds the INI has to stay as it was.
 */
#include "frmDrawDlineSet.h"
#include "app/tests/StartedProgram.h"
#include "data/mdlZsh2.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>

namespace {

struct WidthLines : StartedDrawing {
    QString ini;
    void SetUp() override
    {
        StartedDrawing::SetUp();
        ini = mdlSystemPath::SettingsIniPath();
        // The key goes to column 0 and the nine values to columns 1 to 9. Here column 3, the
        // rounding check, is 0, column 4, the radius, is empty, and column 8, the colour, is 2.
        mdlIniFile::WriteIniValue(ini, frmDrawDlineSet::kSection, QStringLiteral("道路"), QStringLiteral("3,3,0,,0,1,実線,2,カレント"));
        mdlIniFile::WriteIniValue(ini, frmDrawDlineSet::kSection, QStringLiteral("壁"), QStringLiteral("1,1,1,5,1,0,破線,0,カレント"));
    }
    QString stored(const QString& key) { return mdlIniFile::ReadIniValue(ini, frmDrawDlineSet::kSection, key); }
    static void put(frmDrawDlineSet& d, int row, int column, const QString& text)
    {
        // The table takes ownership of the new item and deletes the one it replaces.
        d.vaDouble->setItem(row, column, new QTableWidgetItem(text));
    }
};

TEST_F(WidthLines, PresetsLoadAsRows)
{
    frmDrawDlineSet d;
    ASSERT_EQ(d.vaDouble->rowCount(), 2);
    EXPECT_EQ(d.vaDouble->item(1, 0)->text(), QStringLiteral("壁"));
    EXPECT_EQ(d.vaDouble->item(1, 4)->text(), QStringLiteral("5"));
    EXPECT_EQ(d.vaDouble->item(1, 3)->checkState(), Qt::Checked);
    EXPECT_EQ(d.RowColour(0), 2);
}

TEST_F(WidthLines, RegisterChecksInOrderAndWritesNothingOnTheFirstFailure)
{
    struct Case {
        int row, column;
        QString text, message;
    };
    // An empty message marks a name that must be accepted: a blank inside the name and full-width
    // letters are allowed. Row 1 is 壁, so naming it 道路 repeats row 0.
    for (const Case& c : {Case{1, 0, "", "名前を入力してください"}, Case{1, 0, "道路", "同じ名前があります"},
                          Case{1, 0, "道 路", ""}, Case{1, 0, "ＡＢ", ""}, Case{1, 0, "a=b", "名前に「=」「,」、先頭の「[」や前後の空白は使えません"},
                          Case{0, 1, "", "左幅の値を入れてください"}, Case{0, 2, " ", "右幅の値を入れてください"},
                          Case{1, 4, "", "半径の値を入れてください"}}) {
        script.clear();
        // Accepted cases write these keys, and the next dialog would load them as further rows and
        // miss the count of 3 below.
        mdlZsh2::RemoveIniKeys(ini, frmDrawDlineSet::kSection, {QStringLiteral("新規"), QStringLiteral("道 路"), QStringLiteral("ＡＢ")});
        frmDrawDlineSet d;
        // The added row takes over these widths, so it passes the checks and the cell changed by
        // the case is the sole reason for a refusal.
        d.gcLeft = d.gcRight = QStringLiteral("1");
        d.AddRow();
        ASSERT_EQ(d.vaDouble->rowCount(), 3);
        put(d, 2, 0, QStringLiteral("新規"));
        put(d, c.row, c.column, c.text);
        const bool ok = d.Register();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ok) << c.text.toStdString();
            continue;
        }
        EXPECT_FALSE(ok) << c.message.toStdString();
        EXPECT_TRUE(shownWith(script, c.message, QStringLiteral("幅線設定"))) << c.message.toStdString();
        // The added row is valid by itself; finding it absent shows that all rows are checked
        // before the first is written.
        EXPECT_TRUE(stored(QStringLiteral("新規")).isEmpty()) << c.message.toStdString();
        EXPECT_EQ(stored(QStringLiteral("壁")), QStringLiteral("1,1,1,5,1,0,破線,0,カレント"));
    }
}

TEST_F(WidthLines, DuplicateNamesDifferOnlyInCase)
{
    frmDrawDlineSet d;
    put(d, 0, 0, QStringLiteral("Road"));
    put(d, 1, 0, QStringLiteral("ROAD"));
    EXPECT_FALSE(d.Register());
    EXPECT_TRUE(shownWith(script, QStringLiteral("同じ名前があります"), QStringLiteral("幅線設定")));
}

TEST_F(WidthLines, RadiusIsNeededOnlyWithCornerRounding)
{
    frmDrawDlineSet d;
    // Row 0 has rounding off, so its empty radius passes, whereas the same empty cell in row 1,
    // with rounding on, is refused in the table of cases above.
    put(d, 0, 4, QString());   // 道路: no rounding
    EXPECT_TRUE(d.Register());
}

TEST_F(WidthLines, DeletedPresetGoesOnlyWithRegister)
{
    {
        frmDrawDlineSet d;
        d.vaDouble->setCurrentCell(0, 0);
        d.DeleteRow();
        d.reject();
    }
    EXPECT_FALSE(stored(QStringLiteral("道路")).isEmpty());
    // A new dialog reads the INI again, so the row deleted and then cancelled above is back as row
    // 0.
    frmDrawDlineSet d;
    d.vaDouble->setCurrentCell(0, 0);
    d.DeleteRow();
    ASSERT_TRUE(d.Register());
    EXPECT_TRUE(stored(QStringLiteral("道路")).isEmpty());
    EXPECT_EQ(stored(QStringLiteral("壁")), QStringLiteral("1,1,1,5,1,0,破線,0,カレント"));
}

TEST_F(WidthLines, AddTakesTheCallersValuesAndWaitsForAName)
{
    frmDrawDlineSet d;
    d.gcLeft = QStringLiteral("2.5");
    d.gcRight = QStringLiteral("4");
    d.gnColor = 3;
    d.AddRow();
    ASSERT_EQ(d.vaDouble->rowCount(), 3);
    EXPECT_EQ(d.vaDouble->item(2, 1)->text(), QStringLiteral("2.5"));
    EXPECT_EQ(d.vaDouble->item(2, 9)->text(), QStringLiteral("カレント"));
    EXPECT_EQ(d.RowColour(2), 3);
    EXPECT_FALSE(d.btnDouble[1]->isEnabled());
    // While the last row has no name, a second call adds nothing and the count stays at 3.
    d.AddRow();
    EXPECT_EQ(d.vaDouble->rowCount(), 3);
    put(d, 2, 0, QStringLiteral("細線"));
    EXPECT_TRUE(d.btnDouble[1]->isEnabled());
    ASSERT_TRUE(d.Register());
    // The values follow the column order: widths 2.5 and 4, rounding 0 with an empty radius, and
    // colour 3 just before the last column.
    EXPECT_EQ(stored(QStringLiteral("細線")), QStringLiteral("2.5,4,0,,0,0,,3,カレント"));
}

}  // namespace
