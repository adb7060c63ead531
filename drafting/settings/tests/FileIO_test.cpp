/*
 * Exercises saving, backup, naming and lookup of drawing, frame, part and table files inside a
 * test data root. The file functions reach the open drawings through a registered DrawingStore,
 * here an in-memory fake that notes the paths it is asked to write. The fixture registers that
 * fake after the data root is set up and unregisters it at the end. Tests then change the fake or
 * the files on disk and compare the returned paths, codes and messages.
 */
#include "TestData.h"
#include "mdlManageFileIO.h"
#include "mdlWorkFile.h"
#include "sys/MessageService.h"
#include "text/Cp932.h"

#include <QFile>

using namespace mdlManageFileIO;

namespace {
// Stands in for the open drawings. save() leaves the modified mark alone, so a mark that
// disappears in a test was cleared by the code under test and not by the store.
class FakeStore : public DrawingStore {
public:
    struct D { QString name; bool frame; bool modified; };
    QVector<D> d;
    QStringList saved;
    bool failSave = false;
    int count() const override { return int(d.size()); }
    QString name(int i) const override { return d[i].name; }
    bool isFrame(int i) const override { return d[i].frame; }
    bool isModified(int i) const override { return d[i].modified; }
    void setModified(int i, bool m) override { d[i].modified = m; }
    bool save(int i, const QString& path, QString* error) override
    {
        // A simulated failure returns before the path is noted, so a refused save never shows up
        // in saved.
        if (failSave) {
            *error = QStringLiteral("書き込めません");
            return false;
        }
        saved << path;
        return writeBytes(path, d[i].name.toUtf8());
    }
    int currentIndex() const override { return 0; }
    // Reports floor 1, index 0 as the current position; the tally file test relies on these two
    // numbers.
    bool currentFloorPosition(int& f, int& i) const override { f = 1; i = 0; return true; }
};
}

class FileIO : public DataRootTest {
protected:
    FakeStore store;
    void SetUp() override
    {
        DataRootTest::SetUp();
        store.d = {{QStringLiteral("1階平面図"), false, true}, {QStringLiteral("印刷"), true, false}, {QStringLiteral("立面図1"), false, true}};
        SetDrawingStore(&store);
    }
    // The store is a member of the fixture, so the registered pointer must be dropped before the
    // fixture is destroyed.
    void TearDown() override { SetDrawingStore(nullptr); }
};

TEST_F(FileIO, SavingClearsTheModifiedMarkOnlyOnSuccess)
{
    psys::MessageScript script;
    ASSERT_TRUE(SaveModifiedDrawings());
    // The frame at index 1 is unmodified and is passed over here. SaveDrawing(1) below still
    // writes it, so a direct save does not depend on the mark.
    EXPECT_EQ(store.saved, QStringList({path(QStringLiteral("Project/Sample/1階平面図.sdr")), path(QStringLiteral("Project/Sample/立面図1.sdr"))}));
    EXPECT_FALSE(store.d[0].modified);
    EXPECT_TRUE(SaveDrawing(1));
    EXPECT_EQ(store.saved.last(), path(QStringLiteral("Project/Sample/Frame/印刷.drf")));

    store.failSave = true;
    store.d[2].modified = true;
    EXPECT_FALSE(SaveDrawing(2));
    EXPECT_TRUE(store.d[2].modified);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains(QStringLiteral("失敗")));
}

TEST_F(FileIO, BackupCopies)
{
    ASSERT_TRUE(SaveBackupCopy(QStringLiteral("立面図1")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Project/Sample/Backup/立面図1._bk"))));
    EXPECT_TRUE(store.d[2].modified);   // a backup is not a save
    EXPECT_FALSE(SaveBackupCopy(QStringLiteral("なし")));
    ASSERT_TRUE(SaveBackupCopy());
    // One copy from the named call, none for the unknown name, and three from the call without a
    // name, which takes unmodified drawings as well: 1 + 0 + 3 = 4.
    EXPECT_EQ(store.saved.size(), 4);
    // The completion drawing's backup does not replace the plan drawing's.
    mdlSystemPath::DrawingPhase() = 1;
    // The result is kept and asserted only after the phase is back at 0. A failing ASSERT leaves
    // the test at once and would otherwise leave the shared phase at 1 for later tests.
    const bool done = SaveBackupCopy(QStringLiteral("立面図1"));
    mdlSystemPath::DrawingPhase() = 0;
    ASSERT_TRUE(done);
    EXPECT_EQ(store.saved.last(), path(QStringLiteral("Project/Sample/Backup/立面図1_竣工._bk")));
}

TEST_F(FileIO, NewDrawingNames)
{
    ASSERT_TRUE(writeBytes(path(QStringLiteral("Project/Sample/既存.sdr")), "x"));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("Project/Sample/Frame/枠A.drf")), "x"));
    // Expected codes: 0 the name is free, -1 it is empty or blank, 1 a drawing in the store has
    // it, 2 a drawing or frame file on disk has it, 3 it cannot serve as a plain file name, for
    // instance because of a separator or "..".
    const struct { QString name; int want; } cases[] = {
        {QStringLiteral("3階平面図"), 0}, {QString(), -1}, {QStringLiteral("  "), -1},
        {QStringLiteral("1階平面図"), 1}, {QStringLiteral("印刷"), 1},
        {QStringLiteral("既存"), 2}, {QStringLiteral("枠A"), 2},
        {QStringLiteral("a/b"), 3}, {QStringLiteral("..\\x"), 3}, {QStringLiteral("a:b"), 3}, {QStringLiteral("a|b"), 3}, {QStringLiteral(".."), 3},
    };
    for (const auto& c : cases) {
        QString p;
        EXPECT_EQ(CheckNewDrawingName(c.name, p), c.want) << c.name.toStdString();
    }
    QString p;
    CheckNewDrawingName(QStringLiteral("3階平面図"), p);
    EXPECT_EQ(p, path(QStringLiteral("Project/Sample/3階平面図.sdr")));
}

TEST_F(FileIO, TallyFilesAreDistinctPerDrawing)
{
    // Two drawings on the first floor and one on the second. Floor + index + 1 would give both
    // (0,1) and (1,0) the number 2, so the latter has to move on to 3.
    mdlWorkFile::Current().Floors = {{"1階", 0, 0, {{"a", 0, 1, 1}, {"b", 1, 1, 2}}}, {"2階", 0, 0, {{"c", 0, 1, 3}}}};
    QString p01, p10, p00;
    GetTallyTmpPath(0, p00, 0, 0, false);
    GetTallyTmpPath(0, p01, 0, 1, false);
    GetTallyTmpPath(0, p10, 1, 0, false);
    EXPECT_TRUE(p00.endsWith(QStringLiteral("集計1.tmp")));
    EXPECT_TRUE(p01.endsWith(QStringLiteral("集計2.tmp")));
    EXPECT_TRUE(p10.endsWith(QStringLiteral("集計3.tmp")));   // floor + index + 1 = 2 is taken
    QString cur;
    // Negative floor and index mean the position the store reports, which is (1,0) here.
    GetTallyTmpPath(0, cur, -1, -1, false);
    EXPECT_EQ(cur, p10);   // the current drawing's position
    EXPECT_FALSE(GetTallyTmpPath(0, cur, 0, 0, true));
    QString draw;
    EXPECT_FALSE(GetDrawTmpPath(draw, -1));
    EXPECT_TRUE(GetDrawTmpPath(draw, 0));
    EXPECT_TRUE(draw.endsWith("Project/Sample/draw.tmp"));
}

TEST_F(FileIO, FrameAndDrawingLists)
{
    // Only the test's own frames: the bundled ones go.
    for (const char* f : {"Area/Standard/WATER/Frame", "Area/Standard/DRAINAGE/Frame"})
        QDir(path(QString::fromLatin1(f))).removeRecursively();
    for (const char* n : {"b.drf", "A.drf", "c.txt"})
        ASSERT_TRUE(writeBytes(path(QStringLiteral("Area/Standard/WATER/Frame/") + n), "x"));
    int count = 0;
    QStringList names;
    QString folder, pattern;
    ASSERT_TRUE(ListFrameFiles(2, count, names, folder, pattern));
    EXPECT_EQ(pattern, "*");
    EXPECT_EQ(names, QStringList({"A.drf", "b.drf"}));
    EXPECT_TRUE(folder.endsWith("Area/Standard/WATER/Frame/"));
    // The pattern is passed both ways: the empty one came back as "*", so it is set again before
    // the narrower search.
    pattern = "b";
    ASSERT_TRUE(ListFrameFiles(2, count, names, folder, pattern));
    EXPECT_EQ(names, QStringList({"b.drf"}));

    int c1, c2;
    QStringList n1, n2, folders;
    ListDrawingFiles(2, c1, n1, c2, n2, folders);
    EXPECT_EQ(c1, 2);
    EXPECT_EQ(c2, 0);
    EXPECT_EQ(folders.size(), 1);   // the sewer frame folder does not exist
    EXPECT_FALSE(folders[0].endsWith('/'));
}

TEST_F(FileIO, PartFilesAreFoundDistrictFirst)
{
    const QByteArray sif = "FILEVERSION::Ver1.12\r\n::DATABLOCK\r\nDATACOUNT::2\r\nDATA::7\r\nDATA::8\r\nANGLETYPE::1\r\n"
                           "::DRAWBLOCK\r\nBASEPCOUNT::1\r\nBASEPNT::1#0#0#0\r\nELMCOUNT::1#0\r\nELMTYPE::2\r\n"
                           "ELMATTR::1#0#1#0#0#0#0#\r\nELMDATAINF::0#0#0#10#0#0#\r\n";
    ASSERT_TRUE(writeBytes(path("SystemInf/Part/Valve.sif"), sif));
    ASSERT_TRUE(writeBytes(path("Area/Standard/WATER/Part/valve.sif"), sif));
    QString p;
    // The name matches whatever its case, and the district's file wins over the one in SystemInf.
    // Once the district's file is deleted, the same search falls back to SystemInf.
    ASSERT_TRUE(FindPartFilePath(200, "VALVE", p));
    EXPECT_EQ(p, path("Area/Standard/WATER/Part/valve.sif"));
    QFile::remove(p);
    ASSERT_TRUE(FindPartFilePath(200, "valve", p));
    EXPECT_EQ(p, path("SystemInf/Part/Valve.sif"));
    EXPECT_FALSE(FindPartFilePath(200, "none", p));
    EXPECT_TRUE(p.isEmpty());
    int level, wk;
    ASSERT_TRUE(LocatePartFile("valve", level, wk));
    EXPECT_EQ(level, 0);

    PartFileDefinition def;
    // Cached part data can outlive a single test, so it is dropped to make the next read come from
    // the file.
    ClearPartInfoCache();
    ASSERT_TRUE(ReadPartInfo(200, "valve", def));
    EXPECT_EQ(def.Data, QStringList({"7", "8"}));
    EXPECT_EQ(def.AngleType, 1);
    ASSERT_EQ(def.Views.size(), 1);
    ASSERT_EQ(def.Views[0].Elements.size(), 1);
    EXPECT_EQ(def.Views[0].Elements[0].Type, 2);
    QFile::remove(path("SystemInf/Part/Valve.sif"));
    EXPECT_FALSE(ReadPartInfo(200, "valve", def));   // the cache is keyed by the path found
}

TEST_F(FileIO, FixtureTableAndPipeThickness)
{
    ASSERT_TRUE(LoadFixtureNameTable());
    EXPECT_EQ(FixtureNames().UserColumns, QStringList({QStringLiteral("台所"), QStringLiteral("浴室")}));
    ASSERT_EQ(FixtureNames().Entries.size(), 3);
    EXPECT_EQ(FixtureNames().Entries[2].DisplayName, QStringLiteral("洗面器"));

    // An older table gets its display-name column.
    const QString p = path("WATER/wptName.csv");
    // This table has no display-name column. Loading it must take the display name from the part
    // name, keep the old file as .bak, and replace the three entries loaded before instead of
    // adding to them.
    ASSERT_TRUE(writeBytes(p, ptext::toCp932(QStringLiteral("部品名,口径,水量,損失水頭,相当長,台所\r\n流し,13,12,0,1000,1\r\n"))));
    ASSERT_TRUE(LoadFixtureNameTable());
    ASSERT_EQ(FixtureNames().Entries.size(), 1);
    EXPECT_EQ(FixtureNames().Entries[0].DisplayName, QStringLiteral("流し"));
    EXPECT_EQ(FixtureNames().Entries[0].Diameter, "13");
    EXPECT_TRUE(QFile::exists(p + ".bak"));

    EXPECT_DOUBLE_EQ(GetSewerPipeThickness(100), 4.1);
    // The diameter need not be exact, as 150.8 still finds a thickness. A size without an entry,
    // such as 125, gives 0 and not a neighbour's value.
    EXPECT_DOUBLE_EQ(GetSewerPipeThickness(150.8), 5.5);
    EXPECT_DOUBLE_EQ(GetSewerPipeThickness(125), 0);
}
