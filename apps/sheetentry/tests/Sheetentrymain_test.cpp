/*
 * Exercises the sheet entry form from its settings through to its output grids. The tests pass a
 * definitions text to init, in places after writing area or project files that it picks up, then
 * call the form's methods and read the outcome from its sheets, the stored page data, errtext and
 * messageFlag. The definitions must be in place first, as the later calls work from them. Cells
 * takes the column before the row, and stored takes the key before the section.
 */
#include "SheetFixture.h"

#include "vorn150d/UtildIni.h"
#include "vorn150d/Vorndef.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

TEST_F(SheetFixture, InitTakesPerPageItemsFirst)
{
    // A drawing name with the settings file it must lead to. The name is cut at an underscore or a
    // space, so 給水_2 3 gives 給水 and 表紙 2 gives 表紙, while 本管 has neither and is used whole.
    struct Row {
        const char* drawing;
        const char* file;
    } rows[] = {{"給水_2 3", "給水"}, {"本管", "本管"}, {"表紙 2", "表紙"}};
    for (const Row& row : rows) {
        write(QString("area/") + row.file + ".ini", "A=ページ別,f,TXT,,,,\r\n");
        DRAW2 page;
        page.ファイル = row.drawing;
        init("[items]\r\nA=共通,f,TXT,,,,\r\nB=共通B,f,TXT,,,,\r\n", 0, &page);
        TEXTBOX b;
        // A stands in both places and the page's own line wins; B, found only in the common
        // definitions, must still be there.
        f->calcForm->getItemForm(b, "A", f->definitions);
        EXPECT_EQ(ItemBox::heading(b), "ページ別") << row.drawing;
        f->calcForm->getItemForm(b, "B", f->definitions);
        EXPECT_EQ(ItemBox::heading(b), "共通B");
        // Leaves each row with its own file alone in the area folder, so a match cannot come from
        // an earlier row.
        QFile::remove(r + "area/" + row.file + ".ini");
        // page ends with this pass of the loop, so the form must not keep pointing at it.
        f->calcForm->Drawing = nullptr;
    }
}

TEST_F(SheetFixture, InitDefinesSheetsAndSummaries)
{
    write("area/sumcode.ini", "[common]\r\noutcol=名称,数量\r\n");
    write("proj/表紙.sfp", "[G]\r\n");
    init("[items]\r\nA=a,f,TXT,,,,\r\n[grids]\r\nG=0\r\n", 2);
    EXPECT_GE(f->sheets->Index("現図面材料"), 0);
    EXPECT_GE(f->sheets->Index("G"), 0);
    // No CSV in the project: one empty summary with the summary columns behind a label column.
    ASSERT_EQ(f->summaries->count, 1);
    TExGrid* s = f->summaries->Grids(0);
    // A heading row and one empty row; column 0 is left for labels, so the outcol names start at
    // column 1.
    EXPECT_EQ(s->RowCount(), 2);
    EXPECT_EQ(s->Cells(1, 0), "名称");
    EXPECT_EQ(s->Cells(2, 0), "数量");
    EXPECT_EQ(QDir::currentPath(), QDir(PRM.CONSTRUC).absolutePath());

    // A summary CSV gives a sheet of its name; first cells lose their bracketed tail.
    write("proj/材料.csv", "配管材(VP),3\r\n継手,2\r\n");
    init("[items]\r\n", 2);
    // The CSV's sheet takes the place of the empty one, so the count stays 1 instead of going to
    // 2.
    ASSERT_EQ(f->summaries->count, 1);
    EXPECT_EQ(f->summaries->GetName(0), "材料");
    EXPECT_EQ(f->summaries->Grids(0)->Cells(0, 0), "配管材");
    EXPECT_EQ(f->summaries->Grids(0)->Cells(1, 0), "3");
}

TEST_F(SheetFixture, InitialScriptErrorsAreKeptForTheUser)
{
    // The open bracket makes the outrow script fail during init, which still finishes and keeps
    // the message in errtext under the section's name.
    init("[common]\r\noutrow=x = (\r\n");
    EXPECT_EQ(f->messageFlag, 1);
    EXPECT_TRUE(f->calcForm->Calc->errtext.startsWith("common \r\n")) << f->calcForm->Calc->errtext.toStdString();
    init("[common]\r\noutrow=x = 1\r\n");
    EXPECT_EQ(f->messageFlag, 0);
}

TEST_F(SheetFixture, CycleIsReportedNotFollowed)
{
    // A, B and C read each other in a ring, while S reads only itself: the ring must be reported,
    // the self-read must not.
    init("[items]\r\nA=A,f,TXT,ITEM('B'),,,\r\nB=B,f,TXT,ITEM('C'),,,\r\nC=C,f,TXT,ITEM('A'),,,\r\n"
         "S=S,f,TXT,ITEM('S') & 'x',,,\r\n");
    // The checks below count log lines, so this must be on before the first item is computed.
    LOGLEVEL = DM_SHEET;
    f->setPageVars(nullptr, "A", true);
    const QString msg = f->calcForm->Calc->errtext;
    // The ring is listed in the order it was entered, starting from the item asked for.
    EXPECT_TRUE(msg.contains("参照が循環しています \r\nA \r\nB \r\nC\r\n")) << msg.toStdString();
    EXPECT_EQ(f->messageFlag, 1);
    EXPECT_TRUE(f->evalChain.isEmpty());
    // Each of the three was computed once.
    for (const char* n : {"A '", "B '", "C '"})
        EXPECT_EQ(LOGLINES().filter(QRegularExpression(QString("^\\t*") + n)).size(), 1) << n;

    // An item reading itself at the top gets its stored value, with no message.
    Util::writeProfileString("data", "S", "old", f->data);
    // The ring left both of these set; uncleared, they would fail the checks on S.
    f->messageFlag = 0;
    f->calcForm->Calc->errtext.clear();
    f->setPageVars(nullptr, "S", true);
    EXPECT_EQ(stored("S"), "oldx");
    EXPECT_EQ(f->messageFlag, 0);
    EXPECT_TRUE(f->calcForm->Calc->errtext.isEmpty());
}

TEST_F(SheetFixture, ItemKindsAndUpdateLists)
{
    // The fourth field holds the list, the tick text or the script, the fifth picks the list entry
    // or the tick, and the sixth names what to update afterwards. There #TOTAL is a key written to
    // the common section of PRM.CONSTINI, and B is an item to recompute.
    init("[items]\r\nK=K,f,CMB,list1,2,,\r\nT=T,f,CHK,はい,1,,\r\nN=N,f,CHK,はい,0,,\r\n"
         "U=U,f,TXT,2+3,,#TOTAL B B,\r\nB=B,f,TXT,ITEM('X') & ITEM('X'),,,\r\nX=X,f,TXT,7,,,\r\n"
         "P=P,f,TXT,PAGE,,,\r\nE=E,f,TXT,,,,\r\n[combos]\r\nlist1=x,y,z\r\n");
    LOGLEVEL = DM_SHEET;
    for (const char* n : {"K", "T", "N", "E"})
        f->setPageVars(nullptr, n, true);
    EXPECT_EQ(stored("K"), "z") << "the fields of the list count from 0";
    EXPECT_EQ(stored("T"), "はい");
    EXPECT_EQ(stored("N"), "");

    // Without propagation the update list is not followed.
    f->evaluated.clear();
    f->setPageVars(nullptr, "U", false);
    EXPECT_EQ(stored("U"), "5");
    EXPECT_EQ(stored("B"), "");
    EXPECT_EQ(Utild::GetIniString("common", "TOTAL", PRM.CONSTINI), "");

    f->evaluated.clear();
    // The log keeps growing through the test, so only the lines from here on belong to the next
    // call.
    const qsizetype from = LOGLINES().size();
    f->setPageVars(nullptr, "U", true);
    EXPECT_EQ(Utild::GetIniString("common", "TOTAL", PRM.CONSTINI), "5");
    // B joins X to itself as text: 7 and 7 give 77, not 14.
    EXPECT_EQ(stored("B"), "77");
    const QStringList lines = LOGLINES().mid(from);
    EXPECT_EQ(lines.filter("更新済み B").size(), 1) << "named twice, computed once";
    EXPECT_EQ(lines.filter(QRegularExpression("^\\t*X '7'")).size(), 1);

    // pageIndex counts from 0 and PAGE from 1, so index 4 gives 5.
    f->pageIndex = 0;
    f->setPageVars(nullptr, "P", false);
    EXPECT_EQ(stored("P"), "1");
    f->evaluated.clear();
    f->pageIndex = 4;
    f->setPageVars(nullptr, "P", false);
    EXPECT_EQ(stored("P"), "5");
}

TEST_F(SheetFixture, PageCopiesFollowTheRowsPerPage)
{
    init("[items]\r\nT=T,f,GRD,G,,,\r\n[grids]\r\nG=0\r\n[G]\r\nrows=10,20\r\n");
    DRAW2 page;
    addFrames(page, {"T"});
    // rows includes the heading row. With limits 10,20 a sheet of 32 rows has 31 to place: 10 on
    // the first page, 20 on the second and 1 on a third. A heading alone needs no page, and a
    // negative or empty limit counts as one row a page, so 26 rows by -5 give 25.
    struct Row {
        int rows;
        const char* perPage;
        int pages;
    } rows[] = {{26, "10,20", 2}, {32, "10,20", 3}, {1, "10,20", 0}, {11, "10,20", 1}, {12, "10,20", 2},
                {26, "-5", 25}, {4, "", 3}};
    for (const Row& row : rows) {
        Util::writeProfileString("G", "rows", row.perPage, f->definitions);
        sheet("G")->SetSize(3, row.rows);
        EXPECT_EQ(f->pageSheetCount(&page), row.pages) << row.rows << " rows by " << row.perPage;
    }
}

TEST_F(SheetFixture, OutputGridFromTheDrawingsMaterials)
{
    init("[items]\r\n[grids]\r\nG=1\r\nE=1\r\n[G]\r\nrows=12\r\noutcol=名称,数量\r\ncols=2\r\nfont=f1,f2\r\n"
         "[E]\r\nrows=12\r\ncols=1\r\nfont=f1\r\n[fonts]\r\nf1=明朝,10\r\nf2=ゴシック,9\r\n");
    TExGrid* m = sheet("現図面材料");
    m->SetSize(3, 26);
    m->SetRows(0, {"", "名称", "数量"});
    for (int i = 1; i < 26; ++i)
        m->SetRows(i, {"", QString("材%1").arg(i), QString::number(i)});
    // 25 material rows at 12 a page fill two pages and put one row on a third.
    EXPECT_EQ(f->setDataGrid("材料", "page0G", "G"), 3);
    TExGrid* g = sheet("G");
    EXPECT_EQ(g->RowCount(), 26);
    EXPECT_EQ(g->Cells(1, 25), "材25");
    EXPECT_EQ(stored("info", "page0G"), "26,0,1");
    EXPECT_EQ(stored("font0", "page0G"), "明朝,10");
    EXPECT_EQ(stored("font1", "page0G"), "ゴシック,9");
    EXPECT_EQ(f->messageFlag, 0);

    // A font already in the page data stays.
    Util::writeProfileString("page1G", "font0", "自前", f->data);
    f->setDataGrid("材料", "page1G", "G");
    EXPECT_EQ(stored("font0", "page1G"), "自前");

    // No output columns: nothing built or stored, fonts still seeded.
    EXPECT_EQ(f->setDataGrid("材料", "page0E", "E"), 0);
    // E has a row limit and a font but no outcol, which is what stops the build.
    EXPECT_EQ(stored("info", "page0E"), "");
    EXPECT_EQ(stored("font0", "page0E"), "明朝,10");
    // The same grid gave 3 above; with no page section to store under, the result is 0.
    EXPECT_EQ(f->setDataGrid("材料", "", "G"), 0);
}

TEST_F(SheetFixture, NewOutputGridIsAnnouncedWithoutFlag)
{
    // H and N have sections but no entry under grids, so setDataGrid has to make their sheets
    // itself.
    init("[items]\r\n[H]\r\nrows=5\r\noutcol=名称\r\n[N]\r\nrows=5\r\n");
    // Text already waiting shows that the notice is appended and does not replace it.
    f->calcForm->Calc->errtext = "前\r\n";
    f->setDataGrid("材料", "page0H", "H");
    EXPECT_EQ(f->calcForm->Calc->errtext, "前\r\nGRIDHを作成しました\r\n");
    EXPECT_EQ(f->messageFlag, 0);
    EXPECT_GE(f->sheets->Index("H"), 0);
    // Without columns the sheet is still made, but nothing is said.
    EXPECT_EQ(f->setDataGrid("材料", "page0N", "N"), 0);
    EXPECT_GE(f->sheets->Index("N"), 0);
    EXPECT_EQ(f->calcForm->Calc->errtext, "前\r\nGRIDHを作成しました\r\n");
}

TEST_F(SheetFixture, OutputGridFromSummarySheets)
{
    write("proj/a.csv", ",名称,数量\r\n");
    write("proj/b.csv", ",名称,数量\r\n,管,3\r\n,弁,1\r\n");
    write("proj/c.csv", ",名称,数量\r\n");
    init("[items]\r\n[grids]\r\nG=2\r\n[G]\r\nrows=10\r\noutcol=名称,数量\r\n", 2);
    ASSERT_EQ(f->summaries->count, 3);
    EXPECT_EQ(f->setDataGrid("材料", "page0G", "G"), 1);
    TExGrid* g = sheet("G");
    // One heading row and the two rows of b; a and c hold headings alone and add nothing, nor are
    // headings repeated.
    ASSERT_EQ(g->RowCount(), 3);
    EXPECT_EQ(g->Cells(1, 0), "名称");
    EXPECT_EQ(g->Cells(1, 1), "管");
    EXPECT_EQ(g->Cells(2, 2), "1");
}

TEST_F(SheetFixture, SetDataTakesOffAndHandsOverMessages)
{
    const QString msgFile = Vorndef::d_gettemppath() + "formmsg.txt";
    // A leftover from an earlier run, there to show that a run without messages removes it.
    ptext::writeLines(msgFile, {"古い"});
    init("[items]\r\nA=A,f,TXT,1+1,,,\r\n");
    DRAW2 page;
    addFrames(page, {"A"});
    psys::MessageScript script;
    LOGLEVEL = 0x10;
    f->SetData(&page);
    QStringList dump;
    // The take-off's material rows come with its output tables; the run itself is dumped.
    EXPECT_TRUE(ptext::readLines(PRM.tempdir + "sumdata.tmp", dump)) << "the take-off is dumped when asked";
    LOGLEVEL = 0;
    EXPECT_FALSE(QFileInfo::exists(msgFile)) << "an old hand-over goes";
    // Any box shown during the run fails the test with its text.
    for (const auto& m : script.shown()) ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(stored("A"), "2");

    init("[items]\r\nA=A,f,TXT,ITEM('B'),,,\r\nB=B,f,TXT,ITEM('A'),,,\r\n");
    DRAW2 cyc;
    addFrames(cyc, {"A"});
    f->SetData(&cyc);
    QStringList lines;
    ASSERT_TRUE(ptext::readLines(msgFile, lines));
    // The hand-over file holds errtext line by line, so the ring's message comes first and its
    // items follow.
    EXPECT_EQ(lines.first(), "参照が循環しています ");
    EXPECT_EQ(f->messageFlag, 1);
    QFile::remove(msgFile);
}

// With VORN_SCREENSHOT set, the input form over a loaded definition is saved there.
TEST_F(SheetFixture, Screenshot)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    init("[items]\r\nA=件名,f,TXT,,,,\r\n");
    f->Edit->setText("給水装置工事");
    f->Edit->show();
    f->resize(436, 101);
    f->show();
    // Lets the pending show and resize events run before the form is grabbed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->grab().save(path));
}

TEST_F(SheetFixture, OutputGridFromTheSumpTableAndTrailingRows)
{
    init("[items]\r\n[grids]\r\nM=3\r\nG=1\r\n[M]\r\nrows=10\r\noutcol=桝番号,深さ\r\n"
         "[G]\r\nrows=10\r\noutcol=名称,数量\r\n");
    // No sump table in the project: the header alone, and nothing said.
    EXPECT_EQ(f->setDataGrid("桝", "page0M", "M"), 0);
    EXPECT_EQ(sheet("M")->RowCount(), 1);
    EXPECT_EQ(f->messageFlag, 0);

    TExGrid table;
    table.SetSize(3, 4);
    // Row 0 is a title and row 1 the headings, unlike the materials sheet, whose headings are in
    // row 0. Four rows here therefore give a grid of three.
    table.SetRows(0, {"桝表"});
    table.SetRows(1, {"", "桝番号", "深さ"});
    table.SetRows(2, {"", "1", "0.8"});
    table.SetRows(3, {"", "2", "1.2"});
    QString err;
    ASSERT_TRUE(gridSaveEx(&table, PRM.CONSTRUC + "桝表出力.smd", "桝表出力", &err)) << err.toStdString();
    EXPECT_EQ(f->setDataGrid("桝", "page0M", "M"), 1);
    TExGrid* m = sheet("M");
    ASSERT_EQ(m->RowCount(), 3) << "the table's first row is its title";
    EXPECT_EQ(m->Cells(1, 2), "2");
    EXPECT_EQ(m->Cells(2, 2), "1.2");

    // Empty rows at the end of the materials go.
    TExGrid* mat = sheet("現図面材料");
    // Five rows are set but only the first three are filled; the two empty ones must not reach G.
    mat->SetSize(3, 5);
    mat->SetRows(0, {"", "名称", "数量"});
    mat->SetRows(1, {"", "管", "1"});
    mat->SetRows(2, {"", "弁", "2"});
    f->setDataGrid("材料", "page0G", "G");
    EXPECT_EQ(sheet("G")->RowCount(), 3);
}
