/*
 * Checks how menu, toolbox and popup files are found, named, saved and read back, and how the
 * toolbox catalogue is searched. Lookups go from the district's folder to the system folders and
 * use an index, so a test that adds files lists them again before searching. Results such as the
 * overwrite answer, the level and the catalogue index come back through reference arguments, next
 * to the return value. The catalogue test sets the work mode and loads the work file before the
 * catalogue.
 */
#include "TestData.h"
#include "mdlMenuFile.h"
#include "mdlToolboxCatalog.h"
#include "mdlWorkFile.h"
#include "sys/MessageService.h"

#include <QFile>

using namespace mdlMenuFile;

class MenuFiles : public DataRootTest {
protected:
    // An ASSERT that fails in here ends only this helper; the calling test goes on and fails later
    // on the file that is not there.
    void writeMenu(const QString& rel, const QString& name, int kind)
    {
        MenuRecord r;
        r.Kind = kind;
        r.MenuName = name;
        int ask = 0;
        ASSERT_TRUE(kind == KindMenu ? SaveMenuFile(path(rel), r) : SaveToolMenuFile(path(rel), r, ask));
    }
};

TEST_F(MenuFiles, FindDistrictFirstIgnoringCaseAndWidth)
{
    mdlSystemPath::SetWorkMode(0);
    writeMenu("SystemInf/Menu/ToolBox5.vrn", QStringLiteral("ＡＢＣ"), KindToolBox);
    writeMenu("SystemInf/Menu/WATER/ToolBox5.vrn", QStringLiteral("abc"), KindToolBox);
    int n;
    QStringList names, files;
    QString folder;
    ASSERT_TRUE(ListMenuFiles(0, 0, n, names, files, folder, 0));   // re-index
    // Both files match, since case and character width are ignored; the one in the WATER folder
    // wins over the common one. The district's file added next wins over both.
    EXPECT_EQ(FindMenuFilePath(KindToolBox, QStringLiteral("Abc")), path("SystemInf/Menu/WATER/ToolBox5.vrn"));
    writeMenu("Area/Standard/WATER/Menu/ToolBox1.vrn", QStringLiteral("ABC"), KindToolBox);
    ListMenuFiles(0, 0, n, names, files, folder, 0);
    EXPECT_EQ(FindMenuFilePath(KindToolBox, QStringLiteral("abc")), path("Area/Standard/WATER/Menu/ToolBox1.vrn"));
    EXPECT_EQ(FindMenuFilePath(KindMenu, QStringLiteral("abc")), "");   // another kind

    int level, wk;
    ASSERT_TRUE(LocateMenuFile(KindMenu, QStringLiteral("下水メニュー"), level, wk));
    EXPECT_EQ(level, 1);
    EXPECT_EQ(wk, 1);   // found for the other work kind
    EXPECT_FALSE(LocateMenuFile(KindMenu, QStringLiteral("なし"), level, wk));
    EXPECT_EQ(level, -1);

    ASSERT_TRUE(ListMenuFiles(KindToolBox, 0, n, names, files, folder, 1));
    // The full-width name shows that ToolBox5.vrn is listed from SystemInf/Menu; the copy under
    // WATER carries the name in half-width letters.
    EXPECT_EQ(names, QStringList({QStringLiteral("標準"), QStringLiteral("作図"), QStringLiteral("ＡＢＣ")}));
    EXPECT_EQ(files, QStringList({"ToolBox1.vrn", "ToolBox2.vrn", "ToolBox5.vrn"}));
    EXPECT_EQ(GetMenuFolder(0), path("Area/Standard/WATER/Menu"));
    EXPECT_EQ(GetMenuFolder(1), path("SystemInf/Menu/WATER"));
}

TEST_F(MenuFiles, FreeNamesAndExhaustion)
{
    const QString folder = path("SystemInf/Menu");
    // The data root already holds ToolBox1 and ToolBox2, so 3 is the first free number. A kind
    // without a file name pattern, such as 4, gives an empty name.
    EXPECT_EQ(GetFreeMenuFileName(folder, KindToolBox), "ToolBox3.vrn");
    EXPECT_EQ(GetFreeMenuFileName(folder, KindPopUp), "PopUp2.vrn");
    EXPECT_EQ(GetFreeMenuFileName(folder, 4), "");
    QTemporaryDir full;
    // With the numbers 1 to 301 taken there is none left to give: the result is an empty name and
    // one message, so callers must check for empty.
    for (int i = 1; i <= 301; ++i)
        ASSERT_TRUE(writeBytes(QDir(full.path()).filePath(QStringLiteral("Menu%1.vrn").arg(i)), "x"));
    psys::MessageScript script;
    EXPECT_EQ(GetFreeMenuFileName(full.path(), KindMenu), "");
    EXPECT_EQ(script.shown().size(), 1);
}

TEST_F(MenuFiles, OverwriteIsAskedForAndCancelWritesNothing)
{
    const QString p = path("SystemInf/Menu/PopUp1.vrn");
    const QByteArray before = fileBytes(p);
    MenuRecord r;
    r.Kind = KindPopUp;
    r.MenuName = "new";
    psys::MessageScript script;
    script.answer(psys::IDCANCEL);
    int ask = -1;
    // Cancelling still returns true. Only ask, set to 0, tells the caller that nothing was
    // written.
    EXPECT_TRUE(SaveToolMenuFile(p, r, ask));
    EXPECT_EQ(ask, 0);
    EXPECT_EQ(fileBytes(p), before);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("上書き確認"));
    script.answer(psys::IDOK);
    // The cancelled save left 0 in ask, so it is set back to -1 for the second question.
    ask = -1;
    EXPECT_TRUE(SaveToolMenuFile(p, r, ask));
    EXPECT_EQ(ReadMenuName(p), "new");
    EXPECT_FALSE(SaveMenuFile(QString(), r));
}

TEST_F(MenuFiles, ToolboxOptionsSurviveSparseItems)
{
    MenuRecord r;
    r.Kind = KindToolBox;
    r.MenuName = "t";
    ToolButton b;
    b.CommandId = 1200;
    b.ButtonName = QStringLiteral("桝");
    b.SpecialOption = 1;
    // Items 7 and 16 go into OPTION and 18 into PARTSINF. The gaps must be kept when writing, or
    // item 7 would come back under another index.
    b.OptFlag[7] = b.OptFlag[16] = b.OptFlag[18] = 1;
    b.OptText[7] = "1";        // a set item inside OPTION, with gaps before it
    b.OptText[18] = "U1:KJ";   // an item of PARTSINF
    b.OptText[16] = "150";
    b.OptText[5] = "ignored";  // not set: not written
    r.Boxes = {{b}};
    int ask = 0;
    ASSERT_TRUE(SaveToolMenuFile(path("t.vrn"), r, ask));
    MenuRecord back;
    back.Kind = KindToolBox;
    ASSERT_TRUE(ReadMenuSetFile(path("t.vrn"), back));
    ASSERT_EQ(back.Boxes.size(), 1);
    // Item 5 had text but no flag and was not saved, so its text is removed from the expected side
    // before comparing.
    b.OptText[5].clear();
    EXPECT_EQ(back.Boxes[0][0].OptText, b.OptText);
    EXPECT_EQ(back.Boxes[0][0].OptFlag, b.OptFlag);
    EXPECT_EQ(back.Boxes[0][0].ExtraCount, 2);   // raised to the two set items OPTION carries
}

TEST_F(MenuFiles, CatalogueLookups)
{
    mdlSystemPath::SetWorkMode(1);
    ASSERT_TRUE(mdlWorkFile::LoadWorkFile(1));
    ASSERT_TRUE(mdlToolboxCatalog::LoadToolboxCatalog(nullptr, 1));
    mdlToolboxCatalog::CatalogEntry e;
    ASSERT_TRUE(mdlToolboxCatalog::FindCatalogEntry(QStringLiteral("汚水桝"), e));
    EXPECT_EQ(e.Kind, 1);
    EXPECT_EQ(e.CommandNumber, 1200);
    EXPECT_EQ(e.Page, QStringLiteral("下水"));
    EXPECT_EQ(e.Option.Text[18], "U1:KJ");
    EXPECT_EQ(e.Option.Present[18], 1);
    EXPECT_FALSE(mdlToolboxCatalog::FindCatalogEntry(QStringLiteral("汚水"), e));   // exact names only

    int idx = -1;
    // With an index of -1 the text is searched for, and the entry's index is both returned and
    // stored in idx. With an index already given, as below, the return value is the kind found in
    // that entry's text instead, 0 if it has none. A text that is not found returns -1.
    const int found = mdlToolboxCatalog::GetCatalogTextKind(QStringLiteral("本管"), idx);
    ASSERT_GE(found, 0);
    EXPECT_EQ(idx, found);
    EXPECT_EQ(mdlToolboxCatalog::Catalog(1)[idx].Kind, 2);
    EXPECT_EQ(mdlToolboxCatalog::GetCatalogTextKind({}, idx), 3);   // "定有連番"
    int other = 0;   // 自動配管: no kind word
    EXPECT_EQ(mdlToolboxCatalog::GetCatalogTextKind({}, other), 0);
    int none = -1;
    EXPECT_EQ(mdlToolboxCatalog::GetCatalogTextKind(QStringLiteral("なし"), none), -1);

    // The codes are separated by colons. Mode 0 passes over KJ and KJK and takes U1 or U2; mode 1
    // passes over U1 and takes KJK. If no code suits the mode, the result is empty.
    const struct { int mode; const char* codes; const char* want; } cases[] = {
        {0, "KJ:U1:R1", "U1"}, {1, "U1:KJK", "KJK"}, {0, "KJ:KJK", ""}, {1, "", ""}, {0, "U2", "U2"}};
    for (const auto& c : cases)
        EXPECT_EQ(mdlToolboxCatalog::PickSumpKindCode(c.mode, c.codes), c.want) << c.codes;
}
