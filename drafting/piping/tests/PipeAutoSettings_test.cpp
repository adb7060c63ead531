/*
 * Writes settings files for automatic piping by hand and checks what LoadAutoPipingSettings makes
 * of them. A file holds a TYPE value that names the set in use, and rows keyed by set and row
 * number with comma-separated fields. A sewer set has four sump rows followed by two pipe rows, a
 * water set just two pipe rows. The reader's return value and the message to the user are checked
 * separately, because a load can succeed with a message or fail without one. The command itself is
 * also started without a file.
 */
#include "PipeCommand.h"

#include "piping/clsCmdSWPipeAuto.h"
#include "piping/mdlPipeAutoSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("設定");

// Writes a sewer or water settings file of the current work kind.
struct PipeAutoSettings : PipeCommand {
    void SetUp() override
    {
        PipeCommand::SetUp();
        // The file lives in the started program's own area folder.
        ASSERT_TRUE(mdlPipeAutoSettings::SettingsFilePath().startsWith(root.dir.path()));
        QFile::remove(mdlPipeAutoSettings::SettingsFilePath());
    }
    void TearDown() override
    {
        QFile::remove(mdlPipeAutoSettings::SettingsFilePath());
        PipeCommand::TearDown();
    }
    static void write(const QString& key, const QString& value)
    {
        // The area folder may not exist yet, so it is made before the first value is written.
        QDir().mkpath(mdlSystemPath::AreaWorkFolder());
        ASSERT_TRUE(mdlIniFile::WriteIniValue(mdlPipeAutoSettings::SettingsFilePath(), kSection, key, value));
    }
    // Builds a row with the leading 1 of a sump. The depth is the sixth field and the step the
    // eleventh; the empty fields at the end bring the row to 21.
    static QString sump(const QString& caption, const QString& name, const QString& depth, const QString& step)
    {
        return QStringLiteral("1,1,%1,%2,150,%3,0,300,50,100,%4,1,2,,,,,,,,").arg(caption, name, depth, step);
    }
    // Builds a row with the leading 0 of a pipe; the diameter is followed by the height -600 and
    // the slope 2.
    static QString pipe(const QString& caption, const QString& name, const QString& d)
    {
        return QStringLiteral("0,1,%1,%2,%3,-600,2,,,,,,,,,,,,,,").arg(caption, name, d);
    }
    // A full sewer set of the route kind.
    static void sewerSet(int kind, const QString& depth0 = QStringLiteral("1200"))
    {
        const QString k = QString::number(kind);
        write(k + "_1", sump(QStringLiteral("起点桝"), QStringLiteral("桝A"), depth0, QStringLiteral("100")));
        write(k + "_2", sump(QStringLiteral("中間桝"), QStringLiteral("桝B"), QStringLiteral("900"), QStringLiteral("20")));
        write(k + "_3", sump(QStringLiteral("接続桝の手前"), QStringLiteral("桝C"), QStringLiteral("800"), QStringLiteral("0")));
        write(k + "_4", sump(QStringLiteral("接続桝"), QStringLiteral("桝D"), QStringLiteral("700"), QStringLiteral("0")));
        write(k + "_5", pipe(QStringLiteral("屋外管"), QStringLiteral("VU"), QStringLiteral("150")));
        write(k + "_6", pipe(QStringLiteral("枝管"), QStringLiteral("VU"), QStringLiteral("100")));
    }
    // Asks whether the message about missing settings was shown since the script was last cleared.
    bool told() const { return shownWith(script, QStringLiteral("自動配管設定がされていません"), QStringLiteral("自動配管")); }
};

TEST_F(PipeAutoSettings, ASumpRowKeepsItsDepthNetOfTheStep)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    write("TYPE", "0");
    sewerSet(0);
    mdlPipeAutoSettings::AutoPipingSettings s;
    ASSERT_TRUE(mdlPipeAutoSettings::LoadAutoPipingSettings(s));
    EXPECT_FALSE(told());
    const mdlSelmPart::PartRecord& a = s.SumpRows[0];
    // The file gives 1200 with a step of 100, so 1100 is stored; in the second row 900 - 20 = 880.
    EXPECT_DOUBLE_EQ(a.SumpDepth, 1100);
    EXPECT_DOUBLE_EQ(a.DropStep, 100);
    EXPECT_DOUBLE_EQ(a.DropStep2, 100);
    EXPECT_DOUBLE_EQ(a.SumpDiameter, 150);
    EXPECT_DOUBLE_EQ(a.CoverDepth, 300);
    EXPECT_DOUBLE_EQ(a.Scale, 1);
    EXPECT_EQ(a.TrapKind, 2);
    EXPECT_EQ(a.IdentName, QStringLiteral("桝A"));
    // Sump kinds by the order of the rows: 起点, 中間, 中間, 接続.
    const short kinds[] = {0, 1, 1, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.SumpRows[i].SumpKind, kinds[i]) << i;
    EXPECT_DOUBLE_EQ(s.SumpRows[1].SumpDepth, 880);
    EXPECT_EQ(s.PipeRows[0].PipeName, QStringLiteral("VU"));
    EXPECT_DOUBLE_EQ(s.PipeRows[0].Diameter, 150);
    EXPECT_DOUBLE_EQ(s.PipeRows[0].PipeHeight, -600);
    EXPECT_DOUBLE_EQ(s.PipeRows[0].BaseHeight, -600);
    EXPECT_DOUBLE_EQ(s.PipeRows[0].Slope, 2);
    EXPECT_EQ(s.PipeRows[0].RouteNo, 1);
    EXPECT_DOUBLE_EQ(s.PipeRows[1].Diameter, 100);
}

TEST_F(PipeAutoSettings, TheSetInUseIsTheOneTypeNames)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    write("TYPE", "1");
    sewerSet(0);
    // A depth different from set 0 shows which set was read: 1500 - 100 = 1400, where set 0 would
    // give 1100.
    sewerSet(1, QStringLiteral("1500"));
    mdlPipeAutoSettings::AutoPipingSettings s;
    ASSERT_TRUE(mdlPipeAutoSettings::LoadAutoPipingSettings(s));
    EXPECT_EQ(s.RouteKind, 1);
    EXPECT_DOUBLE_EQ(s.SumpRows[0].SumpDepth, 1400);
    EXPECT_EQ(s.SumpRows[0].SewerKind, 1);
    EXPECT_EQ(s.PipeRows[0].SewerKind, 1);
}

// What the reader makes of damaged or incomplete files.
TEST_F(PipeAutoSettings, IncompleteFilesAreToldOrRefused)
{
    struct Case {
        const char* name;
        std::function<void()> write;
        bool result;
        bool told;
    };
    // A missing TYPE brings the message but falls back to set 0 and loads. An emptied row is told
    // and refused, whereas a row of one field is skipped silently. A bad row flag and surplus pipe
    // rows fail without a message.
    const Case cases[] = {
        {"no file", [] {}, false, true},
        {"no TYPE, set 0 complete", [] { sewerSet(0); }, true, true},
        {"a missing row", [] { write("TYPE", "0"); sewerSet(0); write("0_4", ""); }, false, true},
        {"a row of one field is passed over", [] { write("TYPE", "0"); sewerSet(0); write("0_3", "1"); }, true, false},
        {"a row flag that is no number", [] { write("TYPE", "0"); sewerSet(0); write("0_2", "x,1,中間桝,桝B"); }, false, false},
        {"too many pipe rows", [] { write("TYPE", "0"); sewerSet(0);
             // Rows 1 to 4 become pipe rows beside rows 5 and 6, which makes six in place of two.
             for (int r = 1; r <= 4; ++r) write(QStringLiteral("0_%1").arg(r), pipe("屋外管", "VU", "150")); }, false, false},
    };
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    for (const Case& c : cases) {
        // The file and the script's record of messages outlive a case, so both are reset before
        // the next one writes its rows.
        QFile::remove(mdlPipeAutoSettings::SettingsFilePath());
        script.clear();
        c.write();
        mdlPipeAutoSettings::AutoPipingSettings s;
        EXPECT_EQ(mdlPipeAutoSettings::LoadAutoPipingSettings(s), c.result) << c.name;
        EXPECT_EQ(told(), c.told) << c.name;
    }
}

TEST_F(PipeAutoSettings, WaterWorkReadsTwoPipeRows)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
    write("TYPE", "1");
    // In water work the pipe rows start at number 1, as there are no sump rows before them.
    write("1_1", pipe(QStringLiteral("屋外管"), QStringLiteral("給湯管"), QStringLiteral("20")));
    write("1_2", pipe(QStringLiteral("枝管"), QStringLiteral("給湯管"), QStringLiteral("13")));
    mdlPipeAutoSettings::AutoPipingSettings s;
    ASSERT_TRUE(mdlPipeAutoSettings::LoadAutoPipingSettings(s));
    EXPECT_EQ(s.PipeRows[0].SupplyKind, 1);
    EXPECT_DOUBLE_EQ(s.PipeRows[1].Diameter, 13);
}

TEST_F(PipeAutoSettings, TheCommandWithoutSettingsEndsAtOnce)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    QFile::remove(mdlPipeAutoSettings::SettingsFilePath());
    CommandStartRecord r;
    r.CMDID = 1065;
    // The test registers the command's factory itself, so the number 1065 is certain to start this
    // class.
    mdlManageCommand::RegisterCommand(1065, [] { return std::make_unique<clsCmdSWPipeAuto>(); });
    mdlManageCommand::ExecuteCommand(r);
    EXPECT_TRUE(told());
    // A depth of 0 shows that the command left nothing open after its message.
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
}

}  // namespace

namespace {

// The bundled district carries a working set for both work kinds, so automatic piping starts
// without asking for its settings first.
TEST_F(PipeCommand, TheBundledDistrictHasAnAutomaticPipingSetForBothWorkKinds)
{
    // The plain PipeCommand fixture is used here because PipeAutoSettings removes the settings
    // file in its set-up, and the bundled one is what is being read.
    for (short kind : {short(mdlSystemPath::WorkWater), short(mdlSystemPath::WorkSewer)}) {
        SCOPED_TRACE(kind);
        mdlSystemPath::SetWorkMode(kind);
        script.clear();
        mdlPipeAutoSettings::AutoPipingSettings s;
        EXPECT_TRUE(mdlPipeAutoSettings::LoadAutoPipingSettings(s));
        EXPECT_TRUE(script.shown().isEmpty());
        EXPECT_FALSE(s.PipeRows[0].PipeName.isEmpty());
        if (kind == mdlSystemPath::WorkSewer) {
            // Named as the sewer toolbox's sump kinds.
            EXPECT_EQ(s.SumpRows[0].IdentName, QStringLiteral("汚水桝"));
            EXPECT_EQ(s.SumpRows[3].IdentName, QStringLiteral("公設桝"));
        }
    }
    // The work mode is global, so it is set back to water for the tests that follow.
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
}

}  // namespace
