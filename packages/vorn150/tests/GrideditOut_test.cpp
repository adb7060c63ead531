/*
 * Checks how the grid form turns its sheet into a file of drawing records. ShowOut is the whole
 * path: it reads the area settings, prepares the grid, asks through a dialog and, in mode 0,
 * writes PRM.ofile. Tests of that path supply settings through area() before the call. Others set
 * the form's fields themselves and call gridForm, which rewrites cell texts by format, or gridOut,
 * which lays out the records. PRM is global, so the fixture redirects its paths to a temporary
 * folder and puts the old values back afterwards.
 */
#include "vorn150/sheet/Gridedit2.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// An editor window over a one-column material sheet, with the area settings in a private folder.
struct OutFixture : ::testing::Test {
    QTemporaryDir dir;
    // Copied while the fixture is constructed, before SetUp changes PRM.
    TAPPINFO keep = PRM;
    TGridEditForm form;
    psys::MessageScript boxes;
    // The dialog result, read when the dialog is run, so a test can change it after SetUp: 1
    // confirms, 2 cancels.
    int answer = 1;

    void SetUp() override
    {
        PRM.AREAINI = dir.filePath("apparea.ini");
        PRM.ofile = dir.filePath("out.sfi");
        PRM.option.clear();
        // Must equal the section name that area() writes, or the settings are not found.
        form.outSection = QStringLiteral("材料表");
        boxes.onDialog([this](QDialog*) { return answer; });
    }
    void TearDown() override { PRM = keep; }

    void area(const QStringList& keys)
    {
        QStringList lines{QStringLiteral("[材料表]")};
        lines << keys;
        ASSERT_TRUE(ptext::writeLines(PRM.AREAINI, lines));
    }
    void sheet(const QStringList& column)
    {
        // One extra column and row make room for column 0 and the heading row, so column[0] lands
        // in row 1.
        form.Grid->SetSize(2, int(column.size()) + 1);
        form.Grid->SetCells(1, 0, QStringLiteral("品名"));
        for (int r = 0; r < column.size(); ++r)
            form.Grid->SetCells(1, r + 1, column[r]);
    }
    QStringList written() const
    {
        QStringList lines;
        // A fatal ASSERT needs a void function, so a failed read is recorded here and the lines
        // read so far are returned.
        EXPECT_TRUE(ptext::readLines(PRM.ofile, lines));
        return lines;
    }
};

// Both constants are whole settings lines. Tests that bypass the settings file use mid(10) to drop
// the ten characters of "textattr1=" or "textattr2=". The first value of textattr1 is the text
// height.
const QString kAttr1 = QStringLiteral("textattr1=5,0,0,0,0,0,0,0,0,0,ＭＳ ゴシック");
const QString kAttr2 = QStringLiteral("textattr2=0,1.00,0,0,0,0.00,0");

} // namespace

TEST_F(OutFixture, MaterialSheetIsWrittenAsTheTableOfBlocks)
{
    area({QStringLiteral("title=材料表"), kAttr1, kAttr2, QStringLiteral("option=1")});
    sheet({"材料", "A001", "A002", "A003", "A004", "A005", "A006"});
    form.OutUDRowCount->setValue(3);
    EXPECT_EQ(form.ShowOut(0), 1);
    QFile golden(QStringLiteral(VORN_TEST_DATA "/table-blocks.sfi"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QFile out(PRM.ofile);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), golden.readAll());
    // Four half-width characters at 250 each plus 100 on either side give 1200, in line with the
    // widths 700 and 950 of two and three characters in the other tests.
    EXPECT_EQ(form.colWidth[0], 1200);
    EXPECT_EQ(form.rowTop[1], -600);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("材料表"));
}

TEST_F(OutFixture, CancellingLeavesNoOutputFile)
{
    area({kAttr1});
    sheet({"A001"});
    // An output from an earlier run must disappear on cancel, so that old records cannot be taken
    // for a new result.
    ASSERT_TRUE(ptext::writeLines(PRM.ofile, {"old"}));
    answer = 2;
    EXPECT_EQ(form.ShowOut(0), 2);
    EXPECT_FALSE(QFileInfo::exists(PRM.ofile));
}

TEST_F(OutFixture, AnUnreadableAreaFileIsRefusedByName)
{
    PRM.AREAINI = dir.filePath("missing.ini");
    sheet({"A001"});
    ASSERT_TRUE(ptext::writeLines(PRM.ofile, {"old"}));
    try {
        form.ShowOut(0);
        // FAIL leaves the test at once, so the checks after the catch run only when the error was
        // thrown.
        FAIL() << "no error";
    } catch (const EDrawFileError& e) {
        EXPECT_TRUE(e.message.contains(PRM.AREAINI)) << e.message.toStdString();
    }
    // Unlike a cancel, the refusal comes before the old output or the sheet is touched.
    EXPECT_EQ(written(), QStringList{"old"});
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("A001"));
}

TEST_F(OutFixture, HeadingRowIsTextAndColumnFormulasHideZeros)
{
    area({kAttr1, QStringLiteral("head=名称,数量,金額"), QStringLiteral("outform=%s,>1%d,%s")});
    form.Grid->SetSize(4, 3);
    form.Grid->SetRows(0, {"", "品名", "数量", "金額"});
    form.Grid->SetRows(1, {"", "管", "250", ""});
    form.Grid->SetRows(2, {"", "弁", "0", ""});
    // A formula in the heading row of GridForm applies to the whole column; here it computes 0 in
    // each data row.
    form.GridForm->SetCells(3, 0, QStringLiteral("0"));
    EXPECT_EQ(form.ShowOut(0), 1);
    // The names from head= become a new row 1 and push the data down, so 管 is now in row 2. The
    // @TXT mark keeps the column formats and formulas off that row.
    EXPECT_EQ(form.GridForm->Cells(1, 1), QStringLiteral("@TXT"));
    EXPECT_EQ(form.Grid->CellInfo(3, 0)->ctype, 2);
    EXPECT_EQ(form.Grid->CellInfo(3, 0)->cformat, QStringLiteral(";;#"));
    // the heading keeps its text, 250 is scaled down, and the computed zeros show as nothing
    EXPECT_EQ(form.Grid->Cells(2, 1), QStringLiteral("数量"));
    EXPECT_EQ(form.Grid->Cells(2, 2), QStringLiteral("25"));
    EXPECT_EQ(form.Grid->Cells(3, 2), QString());
    EXPECT_EQ(form.Grid->Cells(3, 3), QString());
    EXPECT_TRUE(written().contains(QStringLiteral("11,-1,,\"名称\",100.0,-50.0")));
}

// A leading >n moves the decimal point n places left and <n> moves it right before the conversion:
// 1234 with >3%.2f becomes 1.234 and prints 1.23, while 1.5 with <3>%.0f prints 1500. %d cuts the
// fraction, so 25 with >1%d gives 2.
TEST_F(OutFixture, OutputFormatsRewriteEveryLineOfACell)
{
    // Line breaks in a cell come out as the two characters \n, and a format without a conversion
    // replaces each line. The ± option puts a full-width sign before numbers and ± before zero or
    // text. An empty value takes the placeholder, padded to the format's width. %n must not reach
    // printf as it stands, where it would write through a pointer; it prints as a plain number.
    // The ties 2.25 and 0.25 are exact in binary and round to the even digit, 2.2 and 0.2.
    struct Row {
        const char* format;
        const char* option;
        const char* placeholder;
        const char* cell;
        const char* text;
    } rows[] = {
        {">3%.2f", "", "", "1234", "1.23"},
        {"<3>%.0f", "", "", "1.5", "1500"},
        {"<2>%.1f", "", "", "1.234", "123.4"},
        {">1%d", "", "", "25", "2"},
        {"%5.1f", "", "－", "", "    －"},
        {"%s", "", "", "", ""},
        {"固定", "", "", "abc\r\nxy", "固定\\n固定"},
        {"%s", "±", "", "5", "＋5"},
        {"%s", "±", "", "0", "±0"},
        {"%s", "±", "", "-5", "－5"},
        {"%s", "±", "", "abc", "±abc"},
        {"%s", "", "", "1\r\n2", "1\\n2"},
        {"%08.3f", "", "", "3.14159", "0003.142"},
        {"%-5d|", "", "", "42", "42   |"},
        {"約%.1fm", "", "", "2.25", "約2.2m"},
        {"%n", "", "", "2", "2.000000"},
        // only the one conversion runs: a second one, or a letter of no kind, prints nothing unsafe
        {"%s%s", "", "", "ab", "ab%s"},
        {"%x", "", "-", "12", "-"},
        {"%.1f%%", "", "", "0.25", "0.2%"},
    };
    form.Grid->SetSize(2, 2);
    for (const Row& row : rows) {
        // The second field of the option is the placeholder for empty values.
        PRM.option = QStringLiteral("0,") + QString::fromUtf8(row.placeholder);
        form.outForm = QString::fromUtf8(row.format);
        form.colOption = QString::fromUtf8(row.option);
        // gridForm overwrites the cell with its result, so each case has to set the input again.
        form.Grid->SetCells(1, 1, QString::fromUtf8(row.cell));
        form.gridForm(form.Grid);
        EXPECT_EQ(form.Grid->Cells(1, 1).toStdString(), row.text) << row.format << " " << row.cell;
    }
}

TEST_F(OutFixture, TextCellsKeepTheirTextAndTheHeadingRowIsNotTouched)
{
    form.Grid->SetSize(2, 3);
    form.Grid->SetCells(1, 0, QStringLiteral("12"));
    form.Grid->SetCells(1, 1, QStringLiteral("1\r\n2"));
    form.Grid->SetCells(1, 2, QStringLiteral("7"));
    form.GridForm->SetCells(1, 1, QStringLiteral("@TXT"));
    form.outForm = QStringLiteral("%.1f");
    form.gridForm(form.Grid);
    // Row 0 would read 12.0 if the format reached it.
    EXPECT_EQ(form.Grid->Cells(1, 0), QStringLiteral("12"));
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("1\r\n2"));
    EXPECT_EQ(form.Grid->Cells(1, 2), QStringLiteral("7.0"));
}

namespace {
// The records of one output, laid out by gridOut alone.
QStringList layout(TGridEditForm& form, const QString& file)
{
    // gridOut reads no settings, so the caller must have set the text attributes and options on
    // the form.
    form.gridOut(form.Grid, file);
    QStringList lines;
    EXPECT_TRUE(ptext::readLines(file, lines));
    return lines;
}
} // namespace

TEST_F(OutFixture, RowsOfLaterBlocksFollowTheirOwnHeights)
{
    form.textAttr1 = kAttr1.mid(10);
    form.outOption = QStringLiteral("2");
    sheet({"r0", "r1", "r2", "t3\\nt3", "r4"});
    form.OutUDRowCount->setValue(3);
    const QStringList lines = layout(form, PRM.ofile);
    // the two-line row of the second block is 1200 high; the row after it starts below it
    EXPECT_TRUE(lines.contains(QStringLiteral("11,-1,,\"t3\\nt3\",800.0,-650.0")));
    // The second block begins at x 700. Its two-line row runs from -600 to -1800, the next row
    // adds 600 and ends at -2400, and each text sits 100 right of and 50 below its cell's corner.
    EXPECT_TRUE(lines.contains(QStringLiteral("12,-1,,2,700.0,-1800.0,1400.0,-1800.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("11,-1,,\"r4\",800.0,-1850.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("12,-1,,2,700.0,-2400.0,1400.0,-2400.0")));
}

TEST_F(OutFixture, MarksAndRowColoursChooseTheRecords)
{
    form.textAttr1 = kAttr1.mid(10);
    form.textAttr2 = kAttr2.mid(10);
    form.outOption = QStringLiteral("1");
    // Options are separated by commas, one per column. ○ circles the text and ＿ underlines it,
    // while → leaves out the right line and ↓ the bottom line.
    form.colOption = QStringLiteral("○→,＿↓");
    form.Grid->SetSize(3, 3);
    // The blanks count for the column width, 3 × 250 + 200 = 950, although the text is written
    // trimmed.
    form.Grid->SetRows(1, {"", " 1 ", "ab"});
    form.Grid->SetRows(2, {"", "2", "cd"});
    // A row's colour is kept in the cell info of its column 0. It appears as the eighth value of
    // that row's 102 records; the first row has none and keeps 0.
    form.Grid->CellInfoCreate(0, 2)->fontcolor = 12;
    PRM.exever = 3;
    const QStringList lines = layout(form, PRM.ofile);
    const QStringList expected{
        "102,5,0,0,0,0,0,0,0,0,7,ＭＳ ゴシック",
        "103,0,1.00,0,0,0,0.00,0",
        "11,-1,,\"\",0.0,500.0",
        "//0",
        // circled: frame type 5, the smaller text, the trimmed text in its box, attributes back
        "103,5,0.0,0,0,0,0.0,0",
        "102,4.5,0,0,0,0,0,0,0,0,7,ＭＳ ゴシック",
        "14,-1,,\"1\",175.0,-50.0,475.0,450.0",
        "103,0,1.00,0,0,0,0.00,0",
        "102,5,0,0,0,0,0,0,0,0,7,ＭＳ ゴシック",
        "12,-1,,2,0.0,0.0,0.0,-600.0",
        "12,-1,,2,0.0,0.0,950.0,0.0",
        "12,-1,,2,0.0,-600.0,950.0,-600.0",
        // underlined: frame type 8 around a plain text; no bottom line
        "103,8,0.0,0,0,0,0.0,0",
        "11,-1,,\"ab\",1050.0,-50.0",
        "103,0,1.00,0,0,0,0.00,0",
        "12,-1,,2,1650.0,0.0,1650.0,-600.0",
        "12,-1,,2,950.0,0.0,1650.0,0.0",
        "//1",
        // the row's colour 12 re-sends the text attribute
        "102,5,0,0,0,0,0,0,12,0,7,ＭＳ ゴシック",
        "103,5,0.0,0,0,0,0.0,0",
        "102,4.5,0,0,0,0,0,0,12,0,7,ＭＳ ゴシック",
        "14,-1,,\"2\",175.0,-650.0,475.0,-150.0",
        "103,0,1.00,0,0,0,0.00,0",
        "102,5,0,0,0,0,0,0,12,0,7,ＭＳ ゴシック",
        "12,-1,,2,0.0,-600.0,0.0,-1200.0",
        "12,-1,,2,0.0,-1200.0,950.0,-1200.0",
        // the row starts where the one above ended: no top lines, and ↓ leaves the bottom open
        "103,8,0.0,0,0,0,0.0,0",
        "11,-1,,\"cd\",1050.0,-650.0",
        "103,0,1.00,0,0,0,0.00,0",
        "12,-1,,2,1650.0,-600.0,1650.0,-1200.0",
    };
    // Comparing the joined text checks the order and number of records too. Order matters because
    // an attribute record holds for the records after it, so each mark has to restore what it
    // changed.
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(OutFixture, OutputColumnsPickAndOrderTheSheetsColumns)
{
    area({kAttr1, QStringLiteral("outcol=数量,品名")});
    form.Grid->SetSize(4, 3);
    form.Grid->SetRows(0, {"", "品名", "規格", "数量"});
    form.Grid->SetRows(1, {"", "管", "φ50", "3"});
    form.Grid->SetRows(2, {"", "弁", "φ20", "1"});
    EXPECT_EQ(form.ShowOut(0), 1);
    // Two picked columns plus the row-number column; 規格 is not named in outcol and drops out.
    EXPECT_EQ(form.Grid->ColCount(), 3);
    EXPECT_EQ(form.Grid->Rows(0).join(u'|'), QStringLiteral("|数量|品名"));
    EXPECT_EQ(form.Grid->Rows(1).join(u'|'), QStringLiteral("|3|管"));
    EXPECT_EQ(form.Grid->Rows(2).join(u'|'), QStringLiteral("|1|弁"));
}

TEST_F(OutFixture, SortByColumnNumberAndDebugShowsTheSheetFirst)
{
    // Column 2, descending. The values compare as numbers, giving 10, 2, 1; as text, "2" would
    // come before "10".
    area({kAttr1, QStringLiteral("sort=2,1")});
    form.Grid->SetSize(3, 4);
    form.Grid->SetRows(1, {"", "a", "1"});
    form.Grid->SetRows(2, {"", "b", "10"});
    form.Grid->SetRows(3, {"", "c", "2"});
    QStringList seen;
    // Replaces the fixture's handler to record the first column's order each time a dialog is run.
    boxes.onDialog([&](QDialog*) {
        seen << form.Grid->Cols(1).mid(1).join(u',');
        return 1;
    });
    const int keepDebug = SDEBUG;
    // SDEBUG is not part of PRM, so TearDown would not restore it; the test does so itself.
    SDEBUG = 2;
    EXPECT_EQ(form.ShowOut(0), 1);
    SDEBUG = keepDebug;
    // the unprepared sheet first, then the sorted one (descending numbers)
    EXPECT_EQ(seen, (QStringList{"a,b,c", "b,c,a"}));
}

TEST_F(OutFixture, OtherModesAskOnlyThePanelAndWriteNothing)
{
    // The sort names a column the sheet does not have. The data rows still end up in reverse
    // order.
    area({QStringLiteral("title=桝表"), QStringLiteral("head=番号,深さ"), QStringLiteral("sort=ない,0"),
          QStringLiteral("format=%s,>1%.1f"), QStringLiteral("textattr1=3,0,0,0,0,0,0,0,0,0,ＭＳ 明朝")});
    form.Grid->SetSize(3, 4);
    form.Grid->SetRows(1, {"", "1", "10"});
    form.Grid->SetRows(2, {"", "2", "20"});
    form.Grid->SetRows(3, {"", "3", "30"});
    QString caption;
    QString title;
    int height = 0;
    boxes.onDialog([&](QDialog* d) {
        caption = d->windowTitle();
        title = form.OutTitleEdit->text();
        height = form.OutUDFontSize->value();
        // Changed while the panel is open, as a user would; ShowOut takes the values over once the
        // panel is confirmed, and the new height replaces only the first value of textattr1.
        form.OutTitleEdit->setText(QStringLiteral("新しい表題"));
        form.OutUDFontSize->setValue(4);
        return 1;
    });
    EXPECT_EQ(form.ShowOut(1), 1);
    EXPECT_EQ(caption, QStringLiteral("材料表の出力"));
    EXPECT_EQ(title, QStringLiteral("桝表"));
    EXPECT_EQ(height, 3);
    EXPECT_EQ(form.outTitle, QStringLiteral("新しい表題"));
    EXPECT_EQ(form.textAttr1, QStringLiteral("4,0,0,0,0,0,0,0,0,0,ＭＳ 明朝"));
    // formatted during preparation; the heading row stays on top, the data rows reversed
    EXPECT_EQ(form.Grid->Cols(2).mid(1).join(u','), QStringLiteral("深さ,3.0,2.0,1.0"));
    EXPECT_FALSE(QFileInfo::exists(PRM.ofile));
}

TEST_F(OutFixture, SheetsBeyondTheLayoutsRoomAreCut)
{
    form.textAttr1 = kAttr1.mid(10);
    form.Grid->SetSize(1100, 2);
    for (int c = 1; c < 1100; ++c)
        form.Grid->SetCells(c, 1, QStringLiteral("x"));
    const QStringList lines = layout(form, PRM.ofile);
    // Of the 1099 filled cells only the first 1024 columns fit; the other 75 are dropped and the
    // file is still written. Each cell yields one text record, so counting those counts the
    // columns.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^11,-1,,\"x\""))).size(), 1024);
}
