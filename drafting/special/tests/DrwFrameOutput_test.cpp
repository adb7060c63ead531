#include "SpecialDrawing.h"
#include "core/mdlDrawingTable.h"
#include "mdlDrwFrameOutput.h"
#include "mdlSfiCsv.h"
#include "settings/mdlWorkFile.h"
#include "sys/Profile.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using mdlDrwFrame::Materials;

struct SfiOutput : SpecialDrawing {
    QTemporaryDir dir;
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        const std::vector<int> all = doc->AllElements().numbers();
        if (!all.empty())
            doc->Delete(int(all.size()), all);
    }
    QString sewerPipe(double x1, double y1, double x2, double y2, short code = 300)
    {
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
        const QString g = pipe(x1, y1, x2, y2, code);
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        return g;
    }
    bool collect(bool selectionOnly = false)
    {
        mdlDrwFrame::ResetMaterialLists(0);
        return mdlDrwFrame::SetOutDrawDataInf(pw, -1, -1, selectionOnly);
    }
};

// The file a small drawing makes, line by line as the layout asks: the tag line, the drawing
// record, the two pipe tables with their line indexes, then the layers in order with the pipes'
// special-element lines and the normal elements; an unnamed shown layer without the third flag
// is "3,5", a reference layer and layers 50-253 are left out.
TEST_F(SfiOutput, SmallDrawingByteForByteAndReadBack)
{
    doc->SetLayerNoInfo(3, "", true, true, false);
    doc->AddLine(0, 0, 100, 0);
    doc->SetLayerNoInfo(4, "参照レイヤ1", true, true, true);
    doc->AddLine(0, 10, 100, 10);
    doc->SetLayerNoInfo(60, "", true, true, true);
    doc->AddLine(0, 20, 100, 20);
    const QString sewer = sewerPipe(0, 0, 1000, 0);
    const QString water = pipe(0, 500, 1000, 500, 100);
    // The pipes' colours, line types and widths are the drawing style's.
    const auto attrOf = [&](const QString& g) {
        int axis = 0;
        EXPECT_TRUE(mdlSelmPipe::GetPipeAxisElement(g, axis, pw));
        int c = 0, t = 0, w = 0, l = 0;
        double sc = 0;
        doc->ElementByNo(axis).GetAttr(c, t, w, sc, l);
        return QList<int>{c, t, w};
    };
    const QList<int> sa = attrOf(sewer), wa = attrOf(water);
    const auto attrLine = [](const QList<int>& a) { return QString("100,%1,%2,%3,1,").arg(a[0]).arg(a[1]).arg(a[2]); };

    const QString path = dir.filePath("a.sfi");
    ASSERT_TRUE(mdlDrwFrame::SaveDrawingSfi(pw, path));
    const QStringList expected{
        "// 7",
        "2000,1階平面図,,,100.0,0,0,42000,29700",
        "0,1,タグ名称,部品名,属性,配管中点深さ,始点座標Ｘ,始点座標Ｙ,終点座標Ｘ,終点座標Ｙ,路線番号,配管長さ,実延長,"
        "管勾配,ﾍﾟﾝ番号,口径,集計,管番号",
        QString("0,1,\"排水管\",\"\",111,0,0.000,0.000,1000.000,0.000,0,1000.000,1000.000,0.000,%1,20,\"\",\"0\"")
            .arg(sa[0]),
        "0,5,タグ名称,属性,配管高さ,始点座標Ｘ,始点座標Ｙ,終点座標Ｘ,終点座標Ｙ,配管長さ,ﾍﾟﾝ番号,部品名,口径,集計,"
        "ファイル情報",
        QString("0,5,\"給水管\",1,0,0.000,500.000,1000.000,500.000,1000.000,%1,\"\",20,\"\",\"\"").arg(wa[0]),
        "1000,\"配管レイヤ0\",7",
        "10,3,\"100_VP1\",\"\",\"VP\",\"φ20;\",0.000,500.000,1,0.000,0,0,0.000,500.000,1000.000,500.000,\"\"",
        attrLine(wa),
        "//100",
        "//100",
        "1000,3,5",
        "100,0,0,0,1,",
        "2,0,,0,0,100,0",
        "1000,\"配管レイヤ5\",7",
        "10,1,\"300_VP0\",\"\",\"VP\",\"φ20;\",0.000,0.000,1,0.000,0,0,0.000,0.000,1000.000,0.000,\"\"",
        attrLine(sa),
        "//300",
        "//300",
    };
    QByteArray bytes;
    ASSERT_TRUE(ptext::readFile(path, bytes));
    EXPECT_EQ(bytes, ptext::encodeText(expected.join("\r\n") + "\r\n"));

    // Python's csv reader, on the CP932 bytes, sees the same rows.
    const QString python = QStandardPaths::findExecutable("python3");
    if (!python.isEmpty()) {
        QProcess p;
        p.start(python, {"-c", "import csv,sys\n"
                               "rows=list(csv.reader(open(sys.argv[1],encoding='cp932',newline='')))\n"
                               "print(len(rows), rows[3][2], rows[7][2], rows[7][-1]=='', rows[11][1])",
                         path});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), "19 排水管 100_VP1 True 3");
    }

    // The normal elements come back; the special elements' own lines are the sheets' and are skipped.
    const std::vector<int> all = doc->AllElements().numbers();
    doc->Delete(int(all.size()), all);
    ASSERT_TRUE(mdlSfiCsv::LoadSfiCsv(doc, path));
    const std::vector<int> back = doc->ElementsOfLayer(3).numbers();
    ASSERT_EQ(back.size(), 1u);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(doc->ElementByNo(back[0]).GetExtent(x1, y1, x2, y2));
    EXPECT_EQ(QList<double>({x1, y1, x2, y2}), QList<double>({0, 0, 100, 0}));
    EXPECT_TRUE(doc->ElementsOfLayer(4).numbers().empty());
    EXPECT_TRUE(doc->ElementsOfLayer(60).numbers().empty());
}

TEST_F(SfiOutput, WithoutSewerPipesTheFirstWaterRowIsLineOne)
{
    pipe(0, 500, 1000, 500, 100);
    ASSERT_TRUE(collect());
    int line = 0;
    QStringList out;
    mdlDrwFrame::WriteSewerPipeTable([&](const QString& l) { out << l; }, line, false);
    mdlDrwFrame::WriteWaterPipeTable([&](const QString& l) { out << l; }, line);
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(Materials().WaterPipeList[0].LineIndex, 1);
    EXPECT_EQ(line, 2);
}

TEST_F(SfiOutput, PipeAttributesAndLengths)
{
    struct Case {
        short code;
        short supply, put, sewer, conn;
        short attribute;
    } cases[] = {{100, 1, 2, 0, 0, 303}, {100, 0, 0, 0, 0, 1}, {310, 0, 0, 0, 0, 121}, {300, 0, 0, 0, 0, 111},
                 {300, 0, 1, 1, 1, 232}};
    for (const Case& c : cases) {
        mdlSelmPipe::PipeRecord r;
        r.StartX = 0, r.StartY = 0, r.EndX = 1000, r.EndY = 0;
        r.PipeName = "VP", r.Diameter = 20;
        r.SupplyKind = c.supply, r.PutKind = c.put, r.SewerKind = c.sewer, r.ConnPipeFlag = c.conn;
        if (c.code >= 300)
            mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
        pipeOf(r, c.code);
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        ASSERT_TRUE(collect());
        const auto& list = c.code >= 300 ? Materials().SewerPipeList : Materials().WaterPipeList;
        ASSERT_EQ(list.size(), 1) << c.code << " " << c.attribute;
        EXPECT_EQ(list[0].Attribute, c.attribute);
        const std::vector<int> all = doc->AllElements().numbers();
        doc->Delete(int(all.size()), all);
    }

    // A sloped pipe is measured in three dimensions and its level taken at the middle.
    mdlSelmPipe::PipeRecord s;
    s.StartX = 0, s.EndX = 1000, s.PipeName = "VP", s.Diameter = 20;
    s.PipeHeight = 0, s.SlopeFlg = 1, s.EpntHeight = 100, s.PipeGL = 7;
    pipeOf(s, 100);
    // An arc pipe from its arc: a quarter of radius 100.
    mdlSelmPipe::PipeRecord a;
    a.AxisType = 4, a.CenterX = 0, a.CenterY = 2000, a.Radius = 100, a.StartAngle = 0, a.EndAngle = 90;
    a.StartX = 100, a.StartY = 2000, a.EndX = 0, a.EndY = 2100, a.PipeName = "VP", a.Diameter = 20;
    pipeOf(a, 110);
    ASSERT_TRUE(collect());
    ASSERT_EQ(Materials().WaterPipeList.size(), 2);
    for (const mdlDrwFrame::OutputRecord& r : Materials().WaterPipeList) {
        if (r.IsArc) {
            EXPECT_NEAR(r.Length, 157.0796, 1e-3);
            EXPECT_EQ(r.PlanLength, 0);
            EXPECT_NEAR(r.EndX, 0, 1e-9);
            EXPECT_NEAR(r.EndY, 2100, 1e-9);
        } else {
            EXPECT_NEAR(r.Length, std::hypot(1000.0, 100.0), 0.005);  // the record keeps it rounded
            EXPECT_EQ(r.PlanLength, 1000);
            EXPECT_EQ(r.Level, 57);
            EXPECT_EQ(r.Height, 0);
            EXPECT_EQ(r.EndHeight, 100);
        }
    }
}

// A group met several times, on several layers, makes one record; selection-only output takes a
// group whose selected member comes after unselected ones.
TEST_F(SfiOutput, OneRecordAGroupAndSelectionOnly)
{
    const QString g = pipe(0, 0, 1000, 0, 100);
    const std::vector<int> m = members(g);
    ASSERT_GE(m.size(), 1u);
    // A second member on another layer.
    doc->SetLayerNoInfo(9, "", true, true, true);
    doc->SetCurrentGroup(g);
    const int extra = doc->AddLine(0, 50, 10, 50);
    doc->SetCurrentGroup("");
    ASSERT_TRUE(collect());
    EXPECT_EQ(Materials().WaterPipeList.size(), 1);

    pipe(0, 500, 1000, 500, 100);
    doc->ClearSelect();
    doc->AddSelect(extra);
    ASSERT_TRUE(collect(true));
    ASSERT_EQ(Materials().WaterPipeList.size(), 1);
    EXPECT_EQ(Materials().WaterPipeList[0].GroupName, g);
}

TEST_F(SfiOutput, SumpMarkedByTheRepairHasNoAttributeOrNames)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    const QString s = part(0, 0, 400, "汚水桝", 0, "小口径桝");
    short code = 400;
    mdlSelmPart::PartRecord rec;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(s, code, rec, pw));
    rec.SumpKind = 1, rec.SumpNo = 3, rec.SumpDiameter = 150;
    ASSERT_TRUE(mdlSelmPart::WritePartGroup(s, code, rec, pw));
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
    ASSERT_TRUE(collect());
    ASSERT_EQ(Materials().SumpList.size(), 1);
    EXPECT_EQ(Materials().SumpList[0].Attribute, 121);
    EXPECT_EQ(Materials().SumpList[0].CatalogName, "小口径桝");
    EXPECT_EQ(Materials().SumpList[0].PartNumber, "φ150;");
    EXPECT_EQ(Materials().SumpList[0].NumberText, "3");

    rec.AutoFlag = 1;
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    ASSERT_TRUE(mdlSelmPart::WritePartGroup(s, code, rec, pw));
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
    ASSERT_TRUE(collect());
    ASSERT_EQ(Materials().SumpList.size(), 1);
    EXPECT_EQ(Materials().SumpList[0].Attribute, 0);
    EXPECT_TRUE(Materials().SumpList[0].CatalogName.isEmpty());
    EXPECT_TRUE(Materials().SumpList[0].PartFileName.isEmpty());
}

TEST_F(SfiOutput, RiserRows)
{
    // One segment: the riser's own levels, not the ones the segment would give.
    mdlSelmPart::RiserRecord r;
    r.X = 300, r.Y = 300, r.BottomLevel = -500, r.TopLevel = 2000;
    mdlSelmPart::PartOption o;
    o.PieceName[0] = "VP", o.SegLength = 2500, o.Diameter = 20, o.SupplyKind = 1;
    r.Entries << o;
    QString g;
    ASSERT_TRUE(mdlSelmPart::CreateRiserElement(r, 220, pw, g));
    ASSERT_TRUE(collect());
    ASSERT_EQ(Materials().RiserList.size(), 1);
    const mdlDrwFrame::OutputRecord& row = Materials().RiserList[0];
    EXPECT_EQ(row.Height, 2000);
    EXPECT_EQ(row.EndHeight, -500);
    EXPECT_EQ(row.GroupName, g + "@0");
    EXPECT_EQ(row.PlanLength, 2500);
    EXPECT_EQ(row.Attribute, 300 + 10 + 1);

    // No entries: no rows, and still done.
    mdlSelmPart::RiserRecord empty;
    empty.X = 900, empty.Y = 900, empty.TopLevel = 1000;
    QString e;
    ASSERT_TRUE(mdlSelmPart::CreateRiserElement(empty, 220, pw, e));
    EXPECT_TRUE(mdlDrwFrame::SetOutSpUdData(pw, e, QString(), 220, mdlSelmPipe::PipeRecord(), mdlZsh::ElementGeometry()));
}

// A column jog gives five rows: three vertical pieces for the riser table, two horizontal ones as
// water pipes.
TEST_F(SfiOutput, ColumnJogGivesFivePieces)
{
    mdlSelmPart::RiserRecord r;
    r.X = 0, r.Y = 0, r.BottomLevel = 0, r.TopLevel = 600;
    mdlSelmPart::PartOption o;
    o.PillarAvoid = true, o.Angle = 0, o.Diameter = 20;
    const double lengths[5] = {100, 300, 200, 300, 300};
    for (int k = 0; k < 5; ++k)
        o.PieceName[k] = "VP", o.PieceLength[k] = lengths[k];
    r.Entries << o << mdlSelmPart::PartOption();
    QString g;
    ASSERT_TRUE(mdlSelmPart::CreateRiserElement(r, 220, pw, g));
    ASSERT_TRUE(collect());
    ASSERT_EQ(Materials().RiserList.size(), 3);
    ASSERT_EQ(Materials().WaterPipeList.size(), 2);
    EXPECT_EQ(Materials().RiserList[1].X, 300);  // the middle piece stands at the jog point
    EXPECT_EQ(Materials().RiserList[1].EndHeight, 100);
    EXPECT_EQ(Materials().RiserList[2].Height, 600);
    EXPECT_EQ(Materials().WaterPipeList[0].GroupName, g + "@0_1");
    EXPECT_EQ(Materials().WaterPipeList[1].EndX, 0);
}

TEST_F(SfiOutput, ProjectValuesGoToTheWorkKindsSection)
{
    mdlWorkFile::Current().Base.FoundHeight = 12.5;
    mdlWorkFile::Current().Base.VCalcDropPos = 2;
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    mdlDrwFrame::ResetMaterialLists(0);
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
    const QString ini = QDir(mdlSystemPath::ProjectFolder()).filePath("construc.ini");
    EXPECT_EQ(psys::GetPrivateProfileString("Dparamet", "FoundHeight", "", ini), "12.5");
    EXPECT_EQ(psys::GetPrivateProfileString("Dparamet", "VCalcDropPos", "", ini), "2");
    EXPECT_EQ(mdlDrwFrame::ReadProfileValue("Dparamet", "VertGLType", ini), "0");
}

// No drawing for the entry is a failure, not an empty file that reads as an empty drawing.
TEST_F(SfiOutput, NoDrawingForTheEntryFails)
{
    const QString path = dir.filePath("none.sfi");
    EXPECT_FALSE(mdlDrwFrame::SaveSFIFile(nullptr, path, 0, 7, 40, false));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(SfiOutput, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    const QString path = dir.filePath("keep.sfi");
    ASSERT_TRUE(ptext::writeLines(path, {"old"}));
    ptext::setSafeFileFault(ptext::SafeFileStep::Write);
    EXPECT_FALSE(mdlDrwFrame::SaveDrawingSfi(pw, path));
    ptext::setSafeFileFault(ptext::SafeFileStep::None);
    QStringList lines;
    ASSERT_TRUE(ptext::readLines(path, lines));
    EXPECT_EQ(lines, QStringList{"old"});
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_TRUE(script.shown().last().text.startsWith("ファイル「keep.sfi」を書き込めません。"));
}

TEST_F(SfiOutput, TextCellsAndPaperCodes)
{
    EXPECT_EQ(mdlDrwFrame::FormatTagValue(-1, "部品名", QVariant(QString("x"))), "部品名");
    EXPECT_EQ(mdlDrwFrame::FormatTagValue(0, "部品名", QVariant(QString("a\"b"))), "\"a\"\"b\"");
    EXPECT_EQ(mdlDrwFrame::FormatTagValue(0, "口径", QVariant(20)), "20");
    EXPECT_EQ(mdlDrwFrame::FormatTagValue(0, "方向", QVariant(1.23456)), "1.235");
    // The drawing's area is 420 × 297 paper millimetres at its scale.
    EXPECT_EQ(mdlDrwFrame::GetPaperSizeCode(pw), 4);
}

}  // namespace

namespace {

// The tag line carries the tag the drawing's tab keeps.
TEST_F(SfiOutput, TagLineCarriesTheTabsTag)
{
    w->DrawForm()->ControlTabTagInfo(1, mdlDrawingTable::GetDrawingNameByControl(pw), "T7");
    doc->AddLine(0, 0, 1, 0);
    const QString path = dir.filePath("t.sfi");
    ASSERT_TRUE(mdlDrwFrame::SaveDrawingSfi(pw, path));
    QStringList lines;
    ASSERT_TRUE(ptext::readLines(path, lines));
    EXPECT_EQ(lines.value(0), "//T7 1");
}

}  // namespace
