/*
 * Follows user line types from LineDef.Ini through loading, the line type list, the document's
 * definitions, figure heights and the pictures of the picker, then covers the outside tools and
 * the hand-over file. LoadLineDefinitions fills global lists that AppendUserLineTypes,
 * ApplyLineTypeDefinitions and GetLineTypeFigureHeight work from, so it has to run first. Built-in
 * types take numbers 0 to 12 and user types follow from 13: type 1 of the file is line type 13.
 * Because the lists and work settings are global, the fixtures save and reset them.
 */
#include "app/FrmDraw.h"
#include "core/mdlGlobal.h"
#include "app/tests/StartedProgram.h"
#include "data/mdlUniqueSetLine.h"
#include "data/mdlUniqueSetPart.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/OutsidePrograms.h"
#include "text/TextFile.h"

#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QFile>
#include <QIcon>
#include <cmath>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mdlUniqueSetLine;

namespace {

// Points the area folder at a temporary one and puts back the startup folder and work record
// afterwards. The user types are emptied on both sides, so a test sees only what its own
// LineDef.Ini defines.
struct AreaFolder : ::testing::Test {
    QTemporaryDir dir;
    QString savedArea;
    mdlWorkFile::WorkRecord savedWork;
    void SetUp() override
    {
        savedArea = mdlSystemPath::Startup().AreaFolder;
        savedWork = mdlWorkFile::Current().Work[0];
        mdlSystemPath::Startup().AreaFolder = dir.path();
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        // The subfolder goes with the water work mode set above; the definitions are read from it.
        QDir(dir.path()).mkpath(QStringLiteral("WATER"));
        UserLineTypes().clear();
        // One colour entry for each of the 13 built-in types, with -1 for no colour. Loading adds
        // one more per user type behind them.
        UserLineTypeColors().assign(13, -1);
    }
    void TearDown() override
    {
        mdlSystemPath::Startup().AreaFolder = savedArea;
        mdlWorkFile::Current().Work[0] = savedWork;
        UserLineTypes().clear();
        UserLineTypeColors().assign(13, -1);
    }
    void lineDef(const QString& text)
    {
        ASSERT_TRUE(ptext::writeText(dir.path() + QStringLiteral("/WATER/LineDef.Ini"), text));
    }
};

TEST_F(AreaFolder, LoadsTypesInKeyOrderAndPassesOverStrayLines)
{
    // The first value of a figure row is the user type it belongs to, not the row's key: [LineDef]
    // row 1 belongs to type 2, and row 2 names a type 5 that does not exist. The colour x of type
    // 2 is no number.
    lineDef(QStringLiteral("[Name]\r\n1=境界線\r\n2=水道管\r\n[Pitch]\r\n1=10,-2,2,-2\r\n2=8,-4\r\n"
                           "[ElementsColor]\r\n1=3\r\n2=x\r\n[LineDef]\r\n1=2,0,1,0,9,100,10\r\n2=5,0,1,0,0,1,1\r\n"
                           "[CircleDef]\r\n1=1,2,1,10,0,5\r\n[ArcDef]\r\n1=1,1,1,0,0,3,350,10\r\n"));
    LoadLineDefinitions();
    ASSERT_EQ(UserLineTypes().size(), 2u);
    const UserLineType& a = UserLineTypes()[0];
    EXPECT_EQ(a.Name, QStringLiteral("境界線"));
    EXPECT_EQ(a.Pitches, (std::vector<short>{10, -2, 2, -2}));
    EXPECT_EQ(a.ElementKinds, (std::vector<short>{FigCircle, FigArc}));
    EXPECT_EQ(UserLineTypes()[1].ElementKinds, (std::vector<short>{FigLine})) << "the line for type 5 is passed over";
    // Thirteen built-in entries come first, then 3 for type 1 and -1 for the unreadable colour of
    // type 2.
    EXPECT_EQ(UserLineTypeColors(), (std::vector<short>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3, -1}));
    EXPECT_EQ(CountLineTypeNames(), 2);

    AppendUserLineTypes();
    // 13 built-in types and 2 from the file make 15, so the last one has index and number 14.
    ASSERT_EQ(LineTypeList().size(), 15u);
    EXPECT_EQ(LineTypeList()[14].Name, QStringLiteral("水道管"));
    EXPECT_EQ(LineTypeList()[14].Number, 14);
    EXPECT_EQ(LineTypeList()[0].Name, QStringLiteral("実線"));

    // A file without [Name] leaves the types as they were.
    lineDef(QStringLiteral("[Pitch]\r\n1=1,-1\r\n"));
    LoadLineDefinitions();
    EXPECT_EQ(UserLineTypes().size(), 2u);
    // The count is taken from the present file, while the two types loaded earlier stay in memory.
    EXPECT_EQ(CountLineTypeNames(), 0);
}

TEST_F(AreaFolder, InstallsFiguresColoursAndTheChainLine)
{
    lineDef(QStringLiteral("[Name]\r\n1=境界線\r\n2=記号線\r\n[Pitch]\r\n1=10,-2\r\n2=8,-4\r\n[ElementsColor]\r\n1=3\r\n2=4\r\n"
                           "[LineDef]\r\n1=2,1,1,0,2.5,100,3.5\r\n[CircleDef]\r\n1=1,0,1,10,0,5\r\n"
                           "[ArcDef]\r\n1=1,1,1,0,0,3,0,90\r\n"));
    LoadLineDefinitions();
    auto& w = mdlWorkFile::Current().Work[0];
    // Every row is cleared first, so that only pipe rows 3 and 4 refer to the user types and
    // decide their figure colours.
    for (auto& row : w.DefPipe)
        row.LineType = 0;
    for (auto& row : w.DefPart)
        row.LineType = 0;
    w.DefPipe[3].LineType = 13;
    w.DefPipe[3].ColourSource = 2;  // the line type's own figure colour
    w.DefPipe[4].LineType = 14;
    // With source 0 the colour 4 from the file is not used, and line type 14 reports -1 below.
    w.DefPipe[4].ColourSource = 0;
    // The entry counts from 1, so 9 makes line type 8 the chain line.
    mdlWorkFile::CurrentWorkSettings().set1(83, 9);

    PwDocument doc;
    // A leftover definition above the user types and an altered built-in one are planted, so that
    // clearing and restoring can both be seen.
    doc.SetLineTypeDef(20, 2, {5, -5}, QStringLiteral("古い線"));
    doc.SetLineTypeDef(3, 2, {1, -1}, QStringLiteral("変更"));
    ApplyLineTypeDefinitions(&doc);
    const auto& lt = doc.tables().lineTypes;
    EXPECT_EQ(lt[13].name, QStringLiteral("境界線"));
    EXPECT_EQ(lt[13].pitches, (std::vector<int>{10, -2}));
    ASSERT_EQ(lt[13].figs[0].size(), 1u);
    // The second value of a file row picks the slot in figs: the circle row has 0, the arc row 1.
    // The first number of a LineFig is the kind, 1 for a line, 2 for a circle and 3 for an arc,
    // and values that a kind does not need are 0.
    EXPECT_EQ(lt[13].figs[0][0], (pw::LineFig{2, {10, 0, 5, 0, 0}}));
    ASSERT_EQ(lt[13].figs[1].size(), 1u);
    EXPECT_EQ(lt[13].figs[1][0], (pw::LineFig{3, {0, 0, 3, 0, 900}})) << "arc angles in tenths of a degree";
    // 2.5 and 3.5 go to even as the platform converts them.
    ASSERT_EQ(lt[14].figs[1].size(), 1u);
    EXPECT_EQ(lt[14].figs[1][0], (pw::LineFig{1, {0, 2, 100, 4, 0}}));
    EXPECT_EQ(doc.LineTypeFigureColor(13), 3);
    EXPECT_EQ(doc.LineTypeFigureColor(14), -1);
    EXPECT_TRUE(lt[20].name.isEmpty()) << "an old definition above the user types is cleared";
    EXPECT_EQ(lt[3].name, QStringLiteral("破線2")) << "the built-in types are put back";
    EXPECT_EQ(lt[8].name, QStringLiteral("三点鎖線"));
    EXPECT_EQ(lt[8].pitches, (std::vector<int>{6, -1, 1, -1, 1, -1, 1, -1}));
    mdlWorkFile::CurrentWorkSettings().set1(83, 0);
}

TEST_F(AreaFolder, FigureHeight)
{
    // Only the vertical extent counts, not the distance from the axis: the line runs from y 9 to y
    // 10 and has height 1. The half circle round y 1 with radius 1 reaches from 1 to 2 and has
    // height 1 too.
    lineDef(QStringLiteral("[Name]\r\n1=線\r\n2=弧\r\n3=巻\r\n4=無\r\n[Pitch]\r\n1=1\r\n2=1\r\n3=1\r\n4=1\r\n"
                           "[LineDef]\r\n1=1,0,1,0,9,5,10\r\n"
                           "[ArcDef]\r\n1=2,0,1,0,1,1,0,180\r\n2=3,0,1,0,0,1,350,10\r\n"));
    LoadLineDefinitions();
    PwDocument doc;
    doc.SetDrawArea(0, 0, 42000, 29700, 0.01);
    // Figure units are tenths, divided by the drawing's scale of 0.01, so a height of 1 becomes
    // 10.
    EXPECT_NEAR(GetLineTypeFigureHeight(&doc, 13), 1 * 0.1 / 0.01, 1e-9);
    EXPECT_NEAR(GetLineTypeFigureHeight(&doc, 14), 1 * 0.1 / 0.01, 1e-9);
    // 350° to 10° runs through 0°: from sin(350°) up to sin(10°).
    EXPECT_NEAR(GetLineTypeFigureHeight(&doc, 15), 2 * std::sin(10 * M_PI / 180) * 0.1 / 0.01, 1e-6);
    EXPECT_EQ(GetLineTypeFigureHeight(&doc, 16), 0) << "no figures";
    EXPECT_EQ(GetLineTypeFigureHeight(&doc, 5), 0) << "built-in";
}

TEST(LineTypePicker, ChainLineItemTakesThePicture)
{
    // The items start without icons, so any icon found later marks the item that took the picture.
    QPixmap red(4, 4);
    red.fill(Qt::red);
    const QIcon picture(red);
    struct Case {
        int chain, position;
        int replaced;  // 0-based item that takes the picture, -1 none
        int count;
        const char* text;
    } cases[] = {
        {0, -1, -1, 13, nullptr},   // no chain line set: nothing changes
        {9, -1, 8, 13, "線8"},      // the setting names the item, counted from 1; its text stays
        {9, 4, 3, 13, "線3"},       // a given position wins
        {9, 14, 13, 14, "14"},      // one past the end is added with the position as text
        {9, 15, -1, 13, nullptr},   // further out: nothing
        {9, 0, -1, 13, nullptr},
    };
    for (const Case& c : cases) {
        QComboBox combo;
        // The items are named from 0 while positions count from 1, so position 4 reaches 線3.
        for (int i = 0; i < 13; ++i)
            combo.addItem(QStringLiteral("線%1").arg(i));
        mdlWorkFile::CurrentWorkSettings().set1(83, c.chain);
        ReplaceLineTypeComboItem(&combo, c.position, picture);
        EXPECT_EQ(combo.count(), c.count) << c.chain << "," << c.position;
        for (int i = 0; i < combo.count(); ++i) {
            EXPECT_EQ(!combo.itemIcon(i).isNull(), i == c.replaced) << c.chain << "," << c.position << " item " << i;
            // The replaced item is checked on its own below, because an added one carries its
            // position as text and not a 線 name.
            if (i != c.replaced) {
                EXPECT_EQ(combo.itemText(i), QStringLiteral("線%1").arg(i));
            }
        }
        if (c.text) {
            EXPECT_EQ(combo.itemText(c.replaced), QString::fromUtf8(c.text));
        }
    }
    mdlWorkFile::CurrentWorkSettings().set1(83, 0);
}

// The pictures follow the control's own definitions.
TEST(LineTypePicker, PicturesDrawTheControlsLineTypes)
{
    // Rendering at one fixed size makes the images comparable pixel by pixel.
    auto image = [](const QIcon& i) { return i.pixmap(QSize(40, 12)).toImage(); };
    PwDocument doc;
    const QImage solid = image(LineTypePicture(1, &doc));
    // Picture numbers count from 1, so 2 shows line type 1.
    const QImage dashed = image(LineTypePicture(2, &doc));
    const QImage chain = image(LineTypePicture(14, &doc));
    EXPECT_FALSE(solid.isNull());
    EXPECT_NE(solid, dashed);
    EXPECT_NE(solid, chain);
    EXPECT_NE(dashed, chain);
    int dark = 0;
    // Row 6 runs through the middle of the 12 pixel height. A bound of 30 out of 40 leaves room
    // for blank ends.
    for (int x = 0; x < solid.width(); ++x)
        dark += qGray(solid.pixel(x, 6)) < 128;
    EXPECT_GT(dark, 30) << "a solid line runs across the picture";
    // Line type 1 redefined as solid draws as the solid one.
    doc.SetLineTypeDef(1, 0, {}, QStringLiteral("実線2"));
    EXPECT_EQ(image(LineTypePicture(2, &doc)), solid);
    // Outside 1-14 the picture is blank.
    const QImage blank = image(LineTypePicture(15, &doc));
    for (int x = 0; x < blank.width(); ++x)
        EXPECT_EQ(blank.pixel(x, 6), qRgb(255, 255, 255));
}

// A stand-in tool that keeps running for a moment, found on the search path.
struct Tools : AreaFolder {
    QByteArray savedPath;
    QString savedPlanpick, savedPrograms;
    void SetUp() override
    {
        AreaFolder::SetUp();
        savedPath = qgetenv("PATH");
        const QString script = dir.path() + QStringLiteral("/strokeset");
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Three seconds keep the tool alive long enough for the second launch to find it running.
        f.write("#!/bin/sh\nsleep 3\n");
        // The script is closed before it is started, because a system may refuse to execute a file
        // that is still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The temporary folder stands in front of the old path, so it is searched first.
        qputenv("PATH", dir.path().toUtf8() + ":" + savedPath);
        // The real tools may sit beside the test program: the stand-in's place is set, and no
        // part tool is.
        savedPrograms = psys::outsideProgramsFile();
        const QString programs = dir.path() + QStringLiteral("/programs.ini");
        QFile pf(programs);
        ASSERT_TRUE(pf.open(QIODevice::WriteOnly));
        pf.write(QStringLiteral("[programs]\r\nstrokeset.exe=%1\r\npartprep.exe=%2/none\r\n").arg(script, dir.path()).toUtf8());
        pf.close();
        psys::setOutsideProgramsFile(programs);
        savedPlanpick = mdlSystemPath::Paths().PlanpickPath;
        mdlSystemPath::Paths().PlanpickPath = dir.path() + QStringLiteral("/Planpick.ini");
        mdlIniFile::WriteIniValue(mdlSystemPath::Paths().PlanpickPath, QStringLiteral("Filename"), QStringLiteral("Name"),
                                  QStringLiteral("AB サンプル"));
    }
    void TearDown() override
    {
        // The warning also drops the watch on the started tool, so the next test begins without
        // one.
        WarnLineToolRunning();
        qputenv("PATH", savedPath);
        psys::setOutsideProgramsFile(savedPrograms);
        mdlSystemPath::Paths().PlanpickPath = savedPlanpick;
        AreaFolder::TearDown();
    }
};

TEST_F(Tools, OneLineTypeToolAtATime)
{
    psys::MessageScript script;
    // The work mode is water, so the AB written by the fixture turns into 上水 in the ini file.
    ASSERT_TRUE(LaunchLineTypeTool());
    EXPECT_EQ(mdlIniFile::ReadIniValue(mdlSystemPath::Paths().PlanpickPath, QStringLiteral("Filename"), QStringLiteral("Name")),
              QStringLiteral("上水 サンプル"))
        << "the first two characters become the work kind's word";
    bool running = false;
    ASSERT_TRUE(IsLineToolRunning(running));
    EXPECT_TRUE(running);
    EXPECT_TRUE(script.shown().isEmpty());

    // A second launch also returns true; only the message box tells that the tool was already
    // there.
    EXPECT_TRUE(LaunchLineTypeTool());
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("[線種設定]プログラムは既に起動中です"));
    EXPECT_EQ(script.shown()[0].caption, LineToolTitle);

    EXPECT_TRUE(WarnLineToolRunning());
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[1].text, QStringLiteral("[線種設定]が起動中です。不要時には別途終了してください"));
    // The script may still be sleeping at this point. The flag tells whether a tool is watched,
    // not whether the process has ended.
    IsLineToolRunning(running);
    EXPECT_FALSE(running) << "the watch forgets the tool";

    // No part tool to start: False and no box.
    EXPECT_FALSE(mdlUniqueSetPart::LaunchPartTool());
    EXPECT_EQ(script.shown().size(), 2);
}

TEST(HandOverFile, ArcsAndPolylinesGoAsLines)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("SystemInf"));
    mdlSystemPath::SetDataRoot(dir.path(), dir.path());
    PwDocument doc;
    // An empty list of elements is refused.
    EXPECT_FALSE(mdlUniqueSetPart::WriteMainCopyElements(PwElements(&doc, {}), &doc));
    // New elements take the attributes current when they are added, so only the arc gets 3, 2 and
    // 1; they are reset before the polyline.
    doc.LineColor(3);
    doc.LineType(2);
    doc.LineWidth(1);
    const int arc = doc.AddArc2(0, 0, 10, 0, 90);
    doc.LineColor(0);
    doc.LineType(0);
    doc.LineWidth(0);
    const int poly = doc.AddPoly(3, {0, 10, 10}, {0, 0, 10});
    const int text = doc.AddString(1, {5}, {6}, QStringLiteral("記号"));
    ASSERT_TRUE(mdlUniqueSetPart::WriteMainCopyElements(PwElements(&doc, {arc, poly, text}), &doc));

    QFile f(mdlUniqueSetPart::MainCopyElementsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The raw bytes are compared before decoding, since the decoded text could no longer show the
    // encoding.
    EXPECT_TRUE(bytes.endsWith(QByteArray("#\x8b\x4c\x8d\x86\r\n"))) << "the text in CP932";
    const QStringList lines = ptext::decodeText(bytes).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("::MAINCPELM"));
    // 90° in steps of 20° takes five chords, three points make two segments, and the text is one:
    // 8.
    EXPECT_EQ(lines[1], QStringLiteral("ELMCOUNT::8")) << "five 20° chords, two segments, the text";
    EXPECT_EQ(lines[2], QStringLiteral("::ELMDATA"));
    EXPECT_EQ(lines[3], QStringLiteral("ELMTYPE::2"));
    EXPECT_EQ(lines[4], QStringLiteral("ELMATTR::3#2#1")) << "the chords keep the arc's attributes";
    const QStringList first = lines[5].mid(QStringLiteral("ELMDATAINF::").size()).split(QLatin1Char('#'));
    ASSERT_EQ(first.size(), 15);
    EXPECT_EQ(first[0], QStringLiteral("10"));
    EXPECT_EQ(first[1], QStringLiteral("0"));
    // The fifth chord is the short one, from 80° to 90°.
    const QStringList fifth = lines[3 + 4 * 3 + 2].mid(12).split(QLatin1Char('#'));
    EXPECT_NEAR(fifth[2].toDouble(), 0, 1e-9);
    EXPECT_NEAR(fifth[3].toDouble(), 10, 1e-9);
    EXPECT_EQ(lines[3 + 7 * 3], QStringLiteral("ELMTYPE::11"));
    EXPECT_TRUE(lines[3 + 7 * 3 + 2].endsWith(QStringLiteral("#記号")));
}

// The program started on the bundled data: its user line types are in every tab's control.
using BundledLineTypes = StartedProgram;

TEST_F(BundledLineTypes, EveryDrawingTabHasTheUserLineTypes)
{
    // The 13 built-in types are included in this number.
    EXPECT_EQ(mdlGlobal::gnSetLType(), 15) << "two user line types in the bundled district";
    const FrmDraw* draw = w->DrawForm();
    // Without a tab the loop below would check nothing and still pass.
    ASSERT_FALSE(draw->Plotweaver.empty());
    // Each control has a document with its own line type table, so the definitions have to reach
    // every one of them.
    for (const Plotweaver* pw : draw->Plotweaver) {
        const auto& lt = pw->Doc().tables().lineTypes;
        EXPECT_EQ(lt[13].name, QStringLiteral("境界線"));
        EXPECT_EQ(lt[14].name, QStringLiteral("水道管(既設)"));
        EXPECT_FALSE(lt[13].figs[2].empty()) << "its circle figure";
    }
    EXPECT_EQ(LineTypeList().size(), 15u);
}

}  // namespace
