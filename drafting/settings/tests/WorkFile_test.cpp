/*
 * Runs the work-file module against the copied data root and checks which file a load takes, what
 * it writes back, and how Current, Saved and Working change. These three are state shared by the
 * whole program, so the fixture tests that edit Current load a file first and then compare against
 * Saved or a copy of it. The tests without the fixture need no files: they feed value lists,
 * parsed records or floors in directly.
 */
#include "TestData.h"
#include "mdlRecordFile.h"
#include "mdlWorkFile.h"
#include "sys/MessageService.h"
#include "text/Cp932.h"

#include <QFile>

using namespace mdlWorkFile;

class WorkFile : public DataRootTest {};

TEST_F(WorkFile, ProjectFileFirstThenDistrict)
{
    ASSERT_TRUE(LoadWorkFile(0));
    EXPECT_EQ(Current().Floors.size(), 2);
    EXPECT_EQ(Current().Floors[0].Drawings.size(), 2);   // only the project file lists drawings
    ASSERT_TRUE(QFile::remove(path("Project/Sample/WWorkSys.vrn")));
    // With the project file gone the same call falls back to the district's file. The load must
    // leave Saved equal to Current and must not create the project file as a side effect.
    ASSERT_TRUE(LoadWorkFile(0));
    EXPECT_TRUE(Current().Floors[0].Drawings.isEmpty());   // the district's defaults
    EXPECT_TRUE(Saved() == Current());
    EXPECT_FALSE(QFile::exists(path("Project/Sample/WWorkSys.vrn")));
}

TEST_F(WorkFile, AdministrationEditionReadsOnlyTheDistrict)
{
    mdlSystemPath::AdministrationEdition() = true;
    ASSERT_TRUE(LoadWorkFile(0));
    EXPECT_TRUE(Current().Floors[0].Drawings.isEmpty());
    // Sets the shared flag back for whatever runs next; a failing ASSERT above skips this line,
    // and SetUp then covers the fixture tests.
    mdlSystemPath::AdministrationEdition() = false;
}

TEST_F(WorkFile, NoFileAnywhereWritesTheDefaultsSilently)
{
    // Created before the load, so that a message raised during it would be found in shown().
    psys::MessageScript script;
    QFile::remove(path("Project/Sample/SWorkSys.vrn"));
    QFile::remove(path("Area/Standard/DRAINAGE/WorkSys.vrn"));
    // The mode is 0 while the load below asks for kind 1, so the later check of WorkKind() shows
    // that the load put the caller's kind back.
    mdlSystemPath::SetWorkMode(0);
    ASSERT_TRUE(LoadWorkFile(1));
    EXPECT_TRUE(QFile::exists(path("Project/Sample/SWorkSys.vrn")));
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(mdlSystemPath::WorkKind(), 0);   // the work kind is restored
    EXPECT_EQ(Current().Work[1].MenuSets[0].MenuName, QStringLiteral("下水メニュー"));
}

TEST_F(WorkFile, DamagedFileIsKeptAndTheUserTold)
{
    psys::MessageScript script;
    const QString p = path("Project/Sample/WWorkSys.vrn");
    const QByteArray damaged = "FILEVERSION::Ver1.33\r\n::PIPEATTR";   // truncated
    ASSERT_TRUE(writeBytes(p, damaged));
    ASSERT_TRUE(LoadWorkFile(0));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains(QStringLiteral("既定値")));
    // The backup must hold the damaged bytes exactly, while the file under the original name must
    // load again, which shows that it was replaced by a whole one.
    EXPECT_EQ(fileBytes(p + ".bak"), damaged);
    mdlRecordFile::RecordFile f;
    EXPECT_TRUE(f.load(p));
}

TEST_F(WorkFile, WriteWorkFileAtOnlyForWaterAndSewer)
{
    ASSERT_TRUE(LoadWorkFile(5));
    const QString p = path("out.vrn");
    // Kind 2 is refused before anything touches the disk, so no empty file may be left at the
    // path.
    EXPECT_FALSE(WriteWorkFileAt(p, 2));
    EXPECT_FALSE(QFile::exists(p));
    Current().Sump.GL = 123.5;
    Current().Work[1].PipeList.push_back({QStringLiteral("新管"), 1, 0});
    ASSERT_TRUE(WriteWorkFileAt(p, 1));
    // A successful write also brings Saved up to date; before it, the changed level and the added
    // pipe were only in Current.
    EXPECT_DOUBLE_EQ(Saved().Sump.GL, 123.5);
    EXPECT_EQ(Saved().Work[1].PipeList.back().Name, QStringLiteral("新管"));
    mdlRecordFile::RecordFile f;
    ASSERT_TRUE(f.load(p));
    EXPECT_NE(f.find("SEWERBLOCK", "SUMPNO"), nullptr);
    ASSERT_TRUE(WriteWorkFileAt(p, 0));
    // The same RecordFile is loaded a second time, so the last check holds only if load drops what
    // it held from the sewer file.
    ASSERT_TRUE(f.load(p));
    EXPECT_EQ(f.find("SEWERBLOCK", "SUMPNO"), nullptr);   // water files carry no sump block
}

TEST_F(WorkFile, RevertRestoresTheSavedCopyButNotNotationOrSumps)
{
    ASSERT_TRUE(LoadWorkFile(5));
    // A copy by value, taken before the edits, so later comparisons do not depend on what the
    // revert does to Saved.
    const WorkData saved = Saved();
    Current().Work[0].PipeList.clear();
    Current().Work[0].MenuSets[1].MenuName = "x";
    Current().Work[0].MenuSets[2].MenuName = "y";
    Current().Notation[0].set1(5, 42);
    Current().Sump.GL = 9;
    // Only menu set 1 of work 0 comes back: set 2 keeps "y" and the pipe list stays empty.
    ASSERT_TRUE(RevertWorkData(0, 2, 1));   // one menu set
    EXPECT_EQ(Current().Work[0].MenuSets[1], saved.Work[0].MenuSets[1]);
    EXPECT_EQ(Current().Work[0].MenuSets[2].MenuName, "y");
    EXPECT_TRUE(Current().Work[0].PipeList.isEmpty());
    // This call brings back the whole of work 0, yet the notation value 42 and the ground level 9
    // set above survive it.
    ASSERT_TRUE(RevertWorkData(5, 0, -1));
    EXPECT_EQ(Current().Work[0], saved.Work[0]);
    EXPECT_EQ(Current().Notation[0].i1(5), 42);
    EXPECT_DOUBLE_EQ(Current().Sump.GL, 9);
}

TEST_F(WorkFile, DefaultBlocksNeedVersion13)
{
    mdlSystemPath::SetWorkMode(1);
    // Starts from an empty record, so the three ratios and the notation value can only come from
    // the read below.
    Working() = WorkData();
    ASSERT_TRUE(ReadDefaultWorkBlocks(0));
    EXPECT_EQ(Working().Sump.Ratios.size(), 3);   // a district file above version 1.3 carries the sump block
    EXPECT_EQ(Working().Notation[1].i3(17), 10);
    const QString p = path("Area/Standard/DRAINAGE/WorkSys.vrn");
    QByteArray b = fileBytes(p);
    // Only the version text changes and the blocks themselves stay in the file, so the refusal
    // below rests on the version alone. Once the file is removed, the read must fail as well.
    b.replace("Ver1.33", "Ver1.2");
    ASSERT_TRUE(writeBytes(p, b));
    EXPECT_FALSE(ReadDefaultWorkBlocks(3));
    QFile::remove(p);
    EXPECT_FALSE(ReadDefaultWorkBlocks(1));
}

TEST(AttrRecord, ShortLineAndClear)
{
    // Thirteen values: the calibre 20 is the seventh and the length kind 1 the tenth. Values
    // beyond the end of the line must come out as 0 here.
    const QStringList shortLine = QString("HIVP#0#0#2#0#3#20#0#0#1#0#0#0").split('#');
    DrawAttrRecord r = AttrRecordFromValues(shortLine, false);
    EXPECT_EQ(r.Name, "HIVP");
    EXPECT_DOUBLE_EQ(r.Calibre, 20);
    EXPECT_EQ(PipeLengthKind(r), 1);
    EXPECT_EQ(PipeExplodeFigure(r), 0);   // older lines lack the 22nd value
    QStringList full = AttrRecordValues(r, false);
    EXPECT_EQ(full.size(), 22);
    // Index 21 is the 22nd value, the one the short line lacks; setting it must reach
    // PipeExplodeFigure. With true as second argument the list grows from 22 to 26 values.
    full[21] = "1";
    r = AttrRecordFromValues(full, false);
    EXPECT_EQ(PipeExplodeFigure(r), 1);
    EXPECT_EQ(AttrRecordValues(r, true).size(), 26);

    // A cleared record does not use one common blank: the numbers become -1 or -999 depending on
    // the field, and the colour becomes 0.
    ClearAttrRecord(r);
    EXPECT_TRUE(r.Name.isEmpty());
    EXPECT_EQ(r.Drawing, -1);
    EXPECT_EQ(r.Placement, -1);
    EXPECT_EQ(r.Colour, 0);
    EXPECT_EQ(r.LineType, -1);
    EXPECT_EQ(r.LineWidth, -1);
    EXPECT_DOUBLE_EQ(r.Calibre, -999);
    EXPECT_EQ(r.Flags[3], -999);
}

TEST(SumpRecord, RatioCountBeyondTheLineIsCut)
{
    mdlRecordFile::RecordFile f;
    // The SUMPNO line has 16 values. The 14th announces 999 ratios, but only 150 and 1.5 follow,
    // which is a single pair, so the reader must stop at the end of the line instead of trusting
    // the count.
    ASSERT_TRUE(f.parse({"FILEVERSION::Ver1.33", "::PIPEATTRBLOCK", "TYPE::0", "::SEWERBLOCK",
                         "SUMPNO::1#0#0#0#0#1#0#100#0#5000#0#2#0#999#150#1.5"}));
    WorkData d;
    ASSERT_TRUE(ReadWorkFileInto(f, d, 1));
    ASSERT_EQ(d.Sump.Ratios.size(), 1);
    EXPECT_DOUBLE_EQ(d.Sump.Ratios[0].second, 1.5);
    EXPECT_DOUBLE_EQ(d.Sump.DL, 5000);
    EXPECT_EQ(d.Sump.BranchOrder, 2);
}

TEST(Floors, NumberAndKindByName)
{
    // Fills the shared Current directly, without a loaded file, and the clearing call at the end
    // empties the floors again. Drawing names are found without regard to case, as "b1" for "B1"
    // shows, and an unknown name gives -999.
    Current().Floors = {{"1階", 0, 0, {{"1階平面図", 0, 1, 1}}}, {"地下1階", -3000, 2, {{"B1平面図", 0, 1, 2}, {"B1立面", 1, 1, 3}}}};
    EXPECT_EQ(GetFloorNumber(QStringLiteral("b1平面図")), 2);
    EXPECT_EQ(GetFloorNumber(QStringLiteral("なし")), -999);
    EXPECT_EQ(GetFloorDrawingKind(QStringLiteral("B1立面")), 1);
    EXPECT_EQ(GetFloorDrawingKind(QStringLiteral("x")), -999);
    ClearWorkData(0, false);
    EXPECT_TRUE(Current().Floors.isEmpty());
}
