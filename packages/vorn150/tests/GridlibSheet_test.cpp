/*
 * Checks that sheets survive the trip to a text file of named sections and back, first one grid at
 * a time and then through a list of sheets. Most round trips fill a grid or list, save it, and
 * compare the bytes with a golden file or load the result into a second, fresh object. Each
 * fixture gives its test a temporary directory, so saved files do not carry over between tests.
 * The tests of failed saves switch on a fault in the file writer that stays set until it is reset,
 * so the reset has to follow the save.
 */
#include "vorn150/sheet/GridlibSheet.h"

#include "vorn150d/grid/Exgrid.h"
#include "vorn150/sheet/ExgridCalc.h"
#include "vorn150/sheet/Gridlib.h"
#include "Util.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// VORN_TEST_DATA has to be a string literal set by the build, since it is joined to the slash at
// compile time.
QString data(const char* name) { return QStringLiteral(VORN_TEST_DATA "/") + QString::fromUtf8(name); }

// Opened without text mode, so line ends and encoding marks count when files are compared. A file
// that cannot be opened gives an empty array, just as an empty file does.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives decoded lines, the form that Util::getProfileString searches; bytesOf is for exact
// comparison.
QStringList linesOf(const QString& path)
{
    QStringList l;
    ptext::readLines(path, l);
    return l;
}

// The grid belongs to the caller and goes with the unique_ptr. The size is given as columns, then
// rows.
std::unique_ptr<TExGrid> newGrid(int cols, int rows)
{
    auto g = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
    g->SetSize(cols, rows);
    g->InitializeForm();
    return g;
}

// The sheet of the one-page golden file.
void fillOne(TExGrid* g)
{
    // The texts are ones that a format of lines, sections and keys could misread: leading spaces
    // before a bracket, a lone LF, and a form text whose lines look like keys. Cell 1,1 gets a
    // form text but no text of its own, so a mix-up of the two would show.
    g->SetSize(2, 2);
    g->SetCells(0, 0, QStringLiteral("名前"));
    g->SetCells(1, 0, QStringLiteral("  [x"));
    g->SetCells(0, 1, QStringLiteral("a\nb"));
    g->CellInfoCreate(0, 1)->SetText(QStringLiteral("20|0.00|0"));
    g->Form->SetCells(1, 1, QStringLiteral("A=1\r\nB=2"));
}

// A new fixture object is made for each test, and QTemporaryDir removes the directory with its
// contents at the end. path only joins names and creates nothing.
class SheetFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(SheetFile, OnePageIsWrittenAsTheGoldenFileAndReadsBack)
{
    auto g = newGrid(1, 1);
    fillOne(g.get());
    ASSERT_TRUE(gridSaveEx(g.get(), path("one.SMD"), QStringLiteral("見積")));
    // Comparing whole files pins the encoding, the order of the sections and the line ends, which
    // a round trip alone would not show.
    EXPECT_EQ(bytesOf(path("one.SMD")), bytesOf(data("sheet_one.smd")));

    // The reading grid starts as a single cell, so the 2 by 2 size checked below can come only
    // from the file.
    auto r = newGrid(1, 1);
    r->Title = QStringLiteral("自分の題");
    ASSERT_TRUE(gridLoadEx(r.get(), path("one.SMD")));
    EXPECT_EQ(r->Title, QStringLiteral("自分の題")); // the grid keeps its own title
    ASSERT_EQ(r->ColCount(), 2);
    ASSERT_EQ(r->RowCount(), 2);
    EXPECT_EQ(r->Cells(0, 0), QStringLiteral("名前"));
    EXPECT_EQ(r->Cells(1, 0), QStringLiteral("  [x"));
    EXPECT_EQ(r->Cells(0, 1), QStringLiteral("a\r\nb")); // a lone LF comes back as CR LF
    EXPECT_EQ(r->Cells(1, 1), QString());
    // An ASSERT, because the next line goes through the pointer.
    ASSERT_NE(r->Form, nullptr);
    EXPECT_EQ(r->Form->Cells(1, 1), QStringLiteral("A=1\r\nB=2"));
    EXPECT_EQ(r->GetCellInfo(0, 1)->GetText(), QStringLiteral("20|0.00|0"));
}

TEST_F(SheetFile, LineBreakAtTheEndOfATextIsDropped)
{
    auto g = newGrid(2, 1);
    g->SetCells(0, 0, QStringLiteral("x\r\n"));
    g->SetCells(1, 0, QStringLiteral("\r\n\r\ny"));
    QStringList list;
    // No file is involved here: the list holds the sections, and the page name p has to be the
    // same in both calls for the reader to find them.
    gridWriteSaveData(g.get(), QStringLiteral("p"), &list);
    auto r = newGrid(1, 1);
    ASSERT_GE(gridGetSaveData(r.get(), QStringLiteral("p"), &list), 0);
    EXPECT_EQ(r->Cells(0, 0), QStringLiteral("x"));
    EXPECT_EQ(r->Cells(1, 0), QStringLiteral("\r\n\r\ny")); // the sheet's last cell keeps all its lines
}

TEST_F(SheetFile, PageWithoutDataSectionLeavesCellsAndAnswersNegative)
{
    auto g = newGrid(2, 2);
    g->SetCells(1, 1, QStringLiteral("kept"));
    // The cells would stand in a section named after the page with data added, [pdata] here. Only
    // [p] with the size is given, 3 columns by 4 rows.
    const QStringList list{QString(), QStringLiteral("[p]"), QStringLiteral("size=3,4")};
    EXPECT_LT(gridGetSaveData(g.get(), QStringLiteral("p"), &list), 0);
    EXPECT_EQ(g->ColCount(), 3); // the size is applied all the same
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("kept"));
}

// A cell position from the file at the largest number ends the page instead of stepping past it.
TEST_F(SheetFile, CellPositionsAtTheLargestNumberEndThePage)
{
    // 2147483647 is the largest 32-bit int, so stepping one past it would overflow, which is
    // undefined for signed numbers. The limit is tried as the second number, the first and both,
    // and the last case starts from the smallest int.
    for (const char* at : {"#0,2147483647", "#2147483647,0", "#2147483647,2147483647", "#-2147483648,1"}) {
        // Text lines follow the position so that the reader has a reason to move on from it. The
        // page still counts as read, so the answer is not negative.
        const QStringList list{QStringLiteral("[p]"), QStringLiteral("size=3,2"), QStringLiteral("[pdata]"),
                               QString::fromLatin1(at), QStringLiteral(" a"), QStringLiteral("\\b"), QStringLiteral(" c")};
        auto g = newGrid(1, 1);
        EXPECT_GE(gridGetSaveData(g.get(), QStringLiteral("p"), &list), 0) << at;
        EXPECT_EQ(g->ColCount(), 3);
    }
}

TEST_F(SheetFile, MissingFileLeavesTheGridAndSaveFailureKeepsTheOldFile)
{
    auto g = newGrid(1, 1);
    g->SetCells(0, 0, QStringLiteral("mine"));
    // For a single grid a file that does not exist counts as success and changes nothing, whereas
    // TGridList::LoadSmd answers -1 for it.
    EXPECT_TRUE(gridLoadEx(g.get(), path("none.smd")));
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("mine"));

    ASSERT_TRUE(gridSaveEx(g.get(), path("keep.smd"), QStringLiteral("a")));
    const QByteArray before = bytesOf(path("keep.smd"));
    g->SetCells(0, 0, QStringLiteral("changed"));
    QString err;
    // The fault stays in force until it is set back to None. The check in between is an EXPECT, so
    // a failure there still reaches the reset and does not spoil later tests.
    ptext::setSafeFileFault(ptext::SafeFileStep::Write);
    EXPECT_FALSE(gridSaveEx(g.get(), path("keep.smd"), QStringLiteral("a"), &err));
    ptext::setSafeFileFault(ptext::SafeFileStep::None);
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(bytesOf(path("keep.smd")), before);
}

TEST_F(SheetFile, InsertStatementLoadsSheetFiles)
{
    // Checked as a pointer before it is called below, as a call through null would crash the run.
    ASSERT_NE(TGridCalcLoadSheet, nullptr);
    EXPECT_EQ(TGridCalcLoadSheet(path("none.smd")), nullptr);
    // The loaded grid is the caller's to delete, hence the unique_ptr. A file that does not exist
    // gives null instead of an empty grid.
    std::unique_ptr<TCalcGrid> g(TGridCalcLoadSheet(data("sheet_one.smd")));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ColCount(), 2);
    EXPECT_EQ(g->Cell(0, 0), QStringLiteral("名前"));
    EXPECT_EQ(g->FormCell(1, 1), QStringLiteral("A=1\r\nB=2"));
}

// ---------------------------------------------------------------- the list

class SheetList : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TGridList list;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Writes each sheet's name into its top left cell as well, so its content can still be
    // recognised after sheets are renamed, moved or reloaded.
    void addNamed(std::initializer_list<const char*> names)
    {
        for (const char* n : names) {
            const int i = list.Add(QString::fromUtf8(n));
            list.Grids(i)->SetCells(0, 0, QString::fromUtf8(n));
        }
    }
};

TEST_F(SheetList, AddMakesNamesUniqueWithoutRegardToCase)
{
    struct Case {
        std::vector<const char*> before;
        const char* name;
        const char* expected;
    };
    // The number added is the first one free: with 見積 and 見積1 present the new sheet becomes 見積2.
    // ABC clashes with abc but keeps its own capitals. An empty name is allowed once; the second
    // becomes 1.
    const Case cases[] = {
        {{"見積", "見積1"}, "見積", "見積2"},
        {{"abc"}, "ABC", "ABC1"},
        {{""}, "", "1"},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        TGridList l;
        for (const char* n : c.before)
            l.Add(QString::fromUtf8(n));
        const int i = l.Add(QString::fromUtf8(c.name));
        EXPECT_EQ(l.GetName(i), QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(l.count, int(c.before.size()) + 1);
        EXPECT_EQ(l.Grids(i)->Index, i);
        ASSERT_NE(l.Calcs(i), nullptr);
        EXPECT_EQ(l.Calcs(i)->grid, l.CalcGrids(i)); // each sheet's interpreter works on its sheet
    }
}

TEST_F(SheetList, RepeatedNamesAreRenamedOnLoadAndPagesAreAppended)
{
    addNamed({"a", "b", "c"});
    list.active = 2;
    // The answer is the number of pages read, not the new total: 3 pages after 3 sheets make 6.
    // The active sheet goes from 2 back to 0.
    EXPECT_EQ(list.LoadSmd(data("sheet_names.smd")), 3);
    ASSERT_EQ(list.count, 6);
    EXPECT_EQ(list.active, 0);
    EXPECT_EQ(list.GetName(3), QStringLiteral("工事"));
    EXPECT_EQ(list.GetName(4), QStringLiteral("工事1"));
    EXPECT_EQ(list.GetName(5), QString());
    EXPECT_EQ(list.Grids(0)->Cells(0, 0), QStringLiteral("a"));
    // reading stops at the declared size although more lines follow
    EXPECT_EQ(list.Grids(3)->Cells(0, 0), QStringLiteral("x"));
    EXPECT_EQ(list.Grids(4)->Cells(0, 0), QStringLiteral("y"));

    ASSERT_TRUE(list.SaveSmd(path("out.smd")));
    const QStringList out = linesOf(path("out.smd"));
    // Page keys count from 0, so 4 is the fifth sheet. Its changed name is what gets saved, not
    // the repeated one from the file.
    EXPECT_EQ(Util::getProfileString(QStringLiteral("pages"), QStringLiteral("4"), QString(), &out), QStringLiteral("工事1"));
    // the empty title writes no key
    EXPECT_LT(out.indexOf(QStringLiteral("5=")), 0);
}

TEST_F(SheetList, FailedOpenAddsNothing)
{
    // A failed load answers -1, which a caller can tell from a number of pages.
    addNamed({"a"});
    EXPECT_EQ(list.LoadSmd(path("missing.smd")), -1);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.GetName(0), QStringLiteral("a"));
}

TEST_F(SheetList, SavingFewerPagesRemovesTheirNamesAndKeepsOtherSections)
{
    // Starting from a copy of the golden file brings in a section that belongs to no page, and
    // saving has to carry it along.
    QFile::copy(data("sheet_names.smd"), path("five.smd"));
    addNamed({"1", "2", "3", "4", "5"});
    ASSERT_TRUE(list.SaveSmd(path("five.smd")));
    // The higher index goes first, because a deletion moves the later sheets down by one.
    list.Delete(4);
    list.Delete(3);
    ASSERT_TRUE(list.SaveSmd(path("five.smd")));
    const QStringList out = linesOf(path("five.smd"));
    // The default "-" makes an absent key distinguishable from one with an empty value.
    const auto pages = [&](const char* key) {
        return Util::getProfileString(QStringLiteral("pages"), QString::fromUtf8(key), QStringLiteral("-"), &out);
    };
    EXPECT_EQ(pages("count"), QStringLiteral("3"));
    EXPECT_EQ(pages("2"), QStringLiteral("3"));
    EXPECT_EQ(pages("3"), QStringLiteral("-"));
    EXPECT_EQ(pages("4"), QStringLiteral("-"));
    EXPECT_GE(out.indexOf(QStringLiteral("[page004data]")), 0); // left in the file, never read
    EXPECT_EQ(Util::getProfileString(QStringLiteral("other"), QStringLiteral("keep"), QString(), &out), QStringLiteral("1"));

    // The old data of pages 3 and 4 is still in the file, but the count of 3 keeps the loader from
    // taking them up.
    TGridList back;
    EXPECT_EQ(back.LoadSmd(path("five.smd")), 3);
    EXPECT_EQ(back.Grids(2)->Cells(0, 0), QStringLiteral("3"));
}

TEST_F(SheetList, FewerPagesSavedOverAnOlderFileMatchTheGoldenFile)
{
    addNamed({"1", "2", "3", "4", "5"});
    ASSERT_TRUE(list.SaveSmd(path("f.smd")));
    list.Delete(4);
    list.Delete(3);
    // Changes a page already in the file, so the second save has to replace old data as well as
    // drop two pages.
    list.Grids(1)->SetCells(0, 0, QStringLiteral("two\r\nlines"));
    ASSERT_TRUE(list.SaveSmd(path("f.smd")));
    EXPECT_EQ(bytesOf(path("f.smd")), bytesOf(data("sheet_fewer.smd")));
}

TEST_F(SheetList, FailedSaveKeepsTheFileAndTheModifiedFlags)
{
    addNamed({"a"});
    ASSERT_TRUE(list.SaveSmd(path("s.smd")));
    const QByteArray before = bytesOf(path("s.smd"));
    // Set by hand so that the last check has something to lose: a failed save must not mark the
    // changes as saved.
    list.Grids(0)->Modified = true;
    list.Grids(0)->SetCells(0, 0, QStringLiteral("new"));
    QString err;
    ptext::setSafeFileFault(ptext::SafeFileStep::Rename);
    EXPECT_FALSE(list.SaveSmd(path("s.smd"), &err));
    ptext::setSafeFileFault(ptext::SafeFileStep::None);
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(bytesOf(path("s.smd")), before);
    EXPECT_TRUE(list.Grids(0)->Modified);
}

TEST_F(SheetList, OpenReplacesTheSheetsOnlyWhenTheFileReads)
{
    addNamed({"a", "b"});
    EXPECT_EQ(list.OpenSmd(path("missing.smd")), -1);
    EXPECT_EQ(list.count, 2);
    // Moved off 0 so that the reset to the first sheet can be seen. Unlike LoadSmd, a successful
    // OpenSmd leaves only the file's sheets.
    list.active = 1;
    EXPECT_EQ(list.OpenSmd(data("sheet_names.smd")), 3);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.active, 0);
    EXPECT_EQ(list.GetName(1), QStringLiteral("工事1"));
    EXPECT_EQ(list.Grids(1)->Cells(0, 0), QStringLiteral("y"));
    // The new sheets are numbered from 0 again, and each interpreter checked here must point at
    // its own sheet and not at a replaced one.
    EXPECT_EQ(list.Grids(2)->Index, 2);
    EXPECT_EQ(list.Calcs(2)->grid, list.CalcGrids(2));
}

TEST_F(SheetList, TextsOutsideTheCodePageAndMarkedFilesKeepTheirCharacters)
{
    // 𠮷 lies outside the Basic Multilingual Plane and takes two UTF-16 units in a QString, so
    // cutting or converting by single units would damage it. Such text makes the file UTF-8 with
    // its mark, EF BB BF.
    addNamed({"𠮷野家"});
    list.Grids(0)->SetCells(0, 0, QStringLiteral("髙𠮷"));
    ASSERT_TRUE(list.SaveSmd(path("u.smd")));
    EXPECT_TRUE(bytesOf(path("u.smd")).startsWith("\xEF\xBB\xBF"));
    TGridList back;
    ASSERT_EQ(back.LoadSmd(path("u.smd")), 1);
    EXPECT_EQ(back.GetName(0), QStringLiteral("𠮷野家"));
    EXPECT_EQ(back.Grids(0)->Cells(0, 0), QStringLiteral("髙𠮷"));

    // a UTF-16 file merged into keeps its encoding
    ASSERT_TRUE(ptext::writeLines(path("w.smd"), {QStringLiteral("[other]"), QStringLiteral("k=v")}, nullptr,
                                  ptext::Encoding::Utf16LE, true));
    // This list holds only plain letters, so the UTF-16 mark FF FE after saving can come only from
    // the encoding of the file already there.
    TGridList plain;
    plain.Add(QStringLiteral("a"));
    ASSERT_TRUE(plain.SaveSmd(path("w.smd")));
    EXPECT_TRUE(bytesOf(path("w.smd")).startsWith("\xFF\xFE"));
    TGridList again;
    EXPECT_EQ(again.LoadSmd(path("w.smd")), 1);
}

TEST_F(SheetList, DamagedCountsAndSizesAreCutToTheFile)
{
    // Both numbers are far beyond what the file holds: 100000 by 100000 cells would be ten
    // thousand million, more than a 32-bit int can count.
    ASSERT_TRUE(ptext::writeLines(path("bad.smd"), {QStringLiteral("[pages]"), QStringLiteral("count=999999999"),
                                                     QStringLiteral("[page000]"), QStringLiteral("size=100000,100000"),
                                                     QStringLiteral("[page000data]"), QStringLiteral(" a")}));
    const int n = list.LoadSmd(path("bad.smd"));
    EXPECT_GT(n, 0);
    // The file has six lines, which bounds the pages it could describe.
    EXPECT_LE(n, 6);
    ASSERT_GE(list.count, 1);
    EXPECT_LE(list.Grids(0)->ColCount() * list.Grids(0)->RowCount(), 65536);
    EXPECT_EQ(list.Grids(0)->Cells(0, 0), QStringLiteral("a"));
}

TEST_F(SheetList, DeleteMoveAndClear)
{
    addNamed({"a", "b", "c"});
    TGridCalc* calc0 = list.Calcs(0);
    // Turns a, b, c into b, c, a. The interpreter travels with its sheet, as the same pointer
    // shows, and Index is renumbered to the new place.
    EXPECT_EQ(list.Move(0, 2), 3);
    EXPECT_EQ(list.active, 2);
    EXPECT_EQ(list.GetName(2), QStringLiteral("a"));
    EXPECT_EQ(list.Calcs(2), calc0);
    EXPECT_EQ(list.Grids(2)->Index, 2);
    EXPECT_EQ(list.Move(0, 7), -1); // past the end: refused, nothing moves
    EXPECT_EQ(list.GetName(0), QStringLiteral("b"));

    EXPECT_EQ(list.Delete(2), 1); // the active last sheet: the one before becomes active
    EXPECT_EQ(list.active, 1);
    // Delete answers the active index afterwards. An index past the end removes nothing, so the
    // answer stays 1.
    EXPECT_EQ(list.Delete(9), 1);
    list.Delete(0);
    EXPECT_EQ(list.Grids(0)->Index, 0);
    list.active = 0;
    // With the only sheet gone there is no active one, which is shown as -1.
    EXPECT_EQ(list.Delete(0), -1);
    EXPECT_EQ(list.active, -1);

    // The emptied list can be filled again. Inserting z at 0 gives z, x, y, so y is found at 2
    // whatever its case.
    addNamed({"x", "y"});
    list.Insert(0, QStringLiteral("z"));
    EXPECT_EQ(list.GetName(0), QStringLiteral("z"));
    EXPECT_EQ(list.Index(QStringLiteral("Y")), 2);
    EXPECT_EQ(list.GridIndex(list.Grids(1)), 1);
    list.Clear();
    EXPECT_EQ(list.count, 0);
    // An index with no sheet gives null or an empty name and does not fail.
    EXPECT_EQ(list.Grids(0), nullptr);
    EXPECT_EQ(list.GetName(0), QString());
}

TEST_F(SheetList, IniTextSaveReloadAndLoad)
{
    addNamed({"s1", "s2"});
    list.Grids(1)->SetSize(2, 2);
    list.Grids(1)->SetCells(1, 1, QStringLiteral("v"));
    // A second list with a copy of s2 alone produces saved text for just that sheet, so s1 can be
    // given by hand in the other form.
    TGridList only2;
    only2.Add(QStringLiteral("s2"));
    only2.Grids(0)->CopyAll(list.Grids(1));
    QStringList text;
    EXPECT_EQ(only2.Save(QString(), &text), 1);
    // the first sheet only in the older data-text form
    text << QStringLiteral("[s1]") << QStringLiteral("count=1") << QStringLiteral("0=,old");
    // Emptied after the copy was saved, so the v found later must have come from the text.
    list.Grids(1)->SetCells(1, 1, QString());
    EXPECT_EQ(list.ReLoad(&text), 2);
    EXPECT_EQ(list.Grids(1)->Cells(1, 1), QStringLiteral("v"));
    // The row "0=,old" has nothing before its comma, so old lands in column 1 of row 0.
    EXPECT_EQ(list.Grids(0)->Cells(1, 0), QStringLiteral("old"));

    EXPECT_EQ(list.Load(QStringLiteral("S2"), &text), 1); // an existing sheet is not reloaded
    EXPECT_EQ(list.count, 2);
    // The answer is the sheet's index: 1 for the one found above, 2 for a new sheet added at the
    // end, even though the text has no section by that name.
    EXPECT_EQ(list.Load(QStringLiteral("s1x"), &text), 2);
}

} // namespace
