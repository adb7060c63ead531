/*
 * Checks that system settings, the pipe catalogue and the command defaults survive loading,
 * overriding and saving. Loading fills shared records such as System(), the settings ini is then
 * laid over them, and saving writes out what memory holds, so the order of the calls matters.
 * Command defaults exist in an edited and a committed copy, and a commit carries the first over to
 * the second. The house defaults test works on local records alone.
 */
#include "TestData.h"
#include "mdlIniFile.h"
#include "mdlRecordFile.h"
#include "mdlSystemFile.h"
#include "mdlSystemSettings.h"
#include "sys/MessageService.h"

#include <QFile>

using namespace mdlSystemFile;

class SystemFiles : public DataRootTest {
protected:
    // These two go straight to the settings ini, so the tests compare what is in the file, not
    // what the settings module holds in memory.
    QString ini(const QString& s, const QString& k) { return mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), s, k); }
    void put(const QString& s, const QString& k, const QString& v) { mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), s, k, v); }
};

TEST_F(SystemFiles, DamagedSystemFileStopsStartUpWithItsMessage)
{
    // An empty file, a version with no blocks, a line with neither version nor separator, and a
    // block whose record lacks the "::". They all end in the same message, as does the missing
    // file below.
    const struct { const char* bytes; } cases[] = {{""}, {"FILEVERSION::Ver1.33\r\n"}, {"SNAPBLOCK\r\n"}, {"FILEVERSION::Ver1.33\r\n::SNAPBLOCK\r\nMODE\r\n"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(writeBytes(path("SystemInf/System.vrn"), c.bytes));
        QString message;
        EXPECT_FALSE(LoadSystemInfo(&message)) << c.bytes;
        EXPECT_EQ(message, QStringLiteral("システム情報が不正です。"));
    }
    QFile::remove(path("SystemInf/System.vrn"));
    QString message;
    EXPECT_FALSE(LoadSystemInfo(&message));
    EXPECT_EQ(message, QStringLiteral("システム情報が不正です。"));
    psys::MessageScript script;
    // LoadSystemInfo only hands the text back; showing it is a separate step.
    ShowStartupError(message);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("内部エラー"));
}

TEST_F(SystemFiles, SettingsIniOverridesTheSystemFile)
{
    ASSERT_TRUE(LoadSystemFile());
    // The file gives 8, so the 12 found later must come from the ini.
    EXPECT_EQ(System().TargetSize, 8);
    // Snap begins with the target size and the snap switch, and the flags follow. UserCol begins
    // with the number of colours, so 65280 is the second colour, at index 1.
    put("SystemSetting", "Snap", "12,0,1,0,1,0,1,0,1");
    put("SystemSetting", "UserCol", "2,255,65280");
    put("SystemSetting", "BaseMode", "bad");   // a malformed key keeps what the file gave
    put("SystemSetting", QStringLiteral("簡易ﾄﾞﾗｯｸﾞ表示"), "1,50");
    mdlSystemSettings::LoadSystemSettings();
    EXPECT_EQ(System().TargetSize, 12);
    EXPECT_EQ(mdlSystemSettings::Values().SnapSwitch, 0);
    EXPECT_EQ(System().SnapFlags[1], 0);
    EXPECT_EQ(System().Colors.UserCount, 2);
    EXPECT_EQ(System().Colors.UserColours[1], 65280u);
    EXPECT_EQ(System().BaseMode, 2);
    EXPECT_EQ(mdlSystemSettings::Values().DragSimpleCount, 50);
    EXPECT_EQ(mdlSystemSettings::Values().PrintLineWidth.size(), 30);
    const mdlSystemSettings::CornerDefaults corner = mdlSystemSettings::GetCornerDefaults();
    EXPECT_DOUBLE_EQ(corner.Length1, 5);
    EXPECT_EQ(corner.Cut1, 1);
    EXPECT_EQ(corner.Cut2, 1);
    mdlSystemSettings::CornerDefaults fillet = corner;
    fillet.Length1 = 12.5;
    mdlSystemSettings::SetFilletDefaults(fillet);

    // The leading 1 of the preset is not written; its place in the list gives the key Grid0.
    System().Grid.Presets = {{1, "g", "0", 500, 500, 2, 2, 0}};
    ASSERT_TRUE(mdlSystemSettings::SaveSystemSettings(6));
    EXPECT_EQ(ini("SystemSetting", "Grid0"), "g,0,500,500,2,2,0");
    EXPECT_EQ(ini("SystemSetting", "Snap"), "12,0,1,0,1,0,1,0,1");   // part 6 writes the grid keys only
    // Changed in memory only, so a Snap value beginning with 9 proves that part 0 writes this key
    // again. The fillet length of 12.5 set above goes out in the same save.
    System().TargetSize = 9;
    ASSERT_TRUE(mdlSystemSettings::SaveSystemSettings(0));
    EXPECT_TRUE(ini("SystemSetting", "Snap").startsWith("9,0,"));
    EXPECT_EQ(ini("SysDefaultSetting", "Fillet"), "0,12.5,5,5,1,0,1,0");
    EXPECT_EQ(mdlSystemSettings::ReadNormalEndFlag(), "1");
    ASSERT_TRUE(mdlSystemSettings::WriteNormalEndFlag("0"));
    EXPECT_EQ(mdlSystemSettings::ReadNormalEndFlag(), "0");
}

TEST_F(SystemFiles, SaveSystemFilesWritesWhatIsInMemory)
{
    ASSERT_TRUE(LoadSystemFile());
    ASSERT_TRUE(LoadPipeAutoCatalog(path("SystemInf/PipeAutoSystemSetting.ini"), PipeAutoCatalog()));
    System().Layers[30].Name = QStringLiteral("新レイヤ㈱");
    System().Keys.push_back({117, 420});
    PipeAutoCatalog().Water[0].Identifications << QStringLiteral("浄水器");
    ASSERT_TRUE(SaveSystemFiles(0));
    SystemSettings before = System();
    PipeAutoCatalogRecord autoBefore = PipeAutoCatalog();
    // Memory is emptied before the reload, so that equality with the copy can only come from the
    // file. The catalogue is read into a fresh record for the same reason.
    System() = SystemSettings();
    ASSERT_TRUE(LoadSystemFile());
    EXPECT_TRUE(System() == before);
    PipeAutoCatalogRecord again;
    ASSERT_TRUE(LoadPipeAutoCatalog(path("SystemInf/PipeAutoSystemSetting.ini"), again));
    EXPECT_TRUE(again == autoBefore);
    EXPECT_TRUE(QFile::exists(path("SystemInf/System.vrn.bak")));   // the old file is kept

    SystemCommon().CommandNames = {{200, QStringLiteral("線")}};
    // Part -1 writes the common file with the command names; a part such as 2 is refused.
    ASSERT_TRUE(SaveSystemFiles(-1));
    SystemCommon() = {};
    ASSERT_TRUE(LoadSystemCommonFile());
    ASSERT_EQ(SystemCommon().CommandNames.size(), 1);
    EXPECT_FALSE(SaveSystemFiles(2));
}

TEST_F(SystemFiles, CommandDefaultsAreCommittedAfterTheyAreWritten)
{
    ASSERT_TRUE(LoadCommandDefaults());
    // LINECNT limits how many rows the pitch table has. The edit must not show in the committed
    // copy, which still gives 4 rows until the commit.
    CommandDefaultsEdited().setValues("DEFPITCHBLOCK", "LINECNT", {"1"});
    CommandDefaultsEdited().setValues("NEWBLOCK", "DATA", {"1", "2"});
    EXPECT_EQ(LinePitchTable(CommandDefaultsCommitted()).size(), 4);
    ASSERT_TRUE(CommitCommandDefaults(false));
    EXPECT_EQ(LinePitchTable(CommandDefaultsCommitted()).size(), 1);
    ASSERT_TRUE(CommitCommandDefaults(true));
    // Reloading replaces what is in memory, so finding NEWBLOCK afterwards shows that the commit
    // with true reached the file.
    ASSERT_TRUE(LoadCommandDefaults());
    EXPECT_EQ(CommandDefaultsCommitted().values("NEWBLOCK", "DATA"), QStringList({"1", "2"}));

    // A write that fails leaves the committed defaults as they were.
    mdlSystemPath::SetDataRoot(tmp.path(), path("no/such"));
    // A folder cannot be made below a plain file, so the save to no/such fails whatever rights the
    // user has.
    QFile blocker(path("no"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));   // a file where the folder would be
    blocker.close();
    // Had the commit gone ahead despite the failed write, the table would have 0 rows instead of
    // 1.
    CommandDefaultsEdited().setValues("DEFPITCHBLOCK", "LINECNT", {"0"});
    EXPECT_FALSE(CommitCommandDefaults(true));
    EXPECT_EQ(LinePitchTable(CommandDefaultsCommitted()).size(), 1);
}

TEST(HouseDefaultsRecord, PresetsNumbersFontsAndTheSettingsOverride)
{
    CommandDefaults d;
    // In number() and text() the first index picks the record and the second the value:
    // BASELINE_TEXTATTR is record 1 and WALLATTR record 4. Its "abc" is not numeric, so the preset
    // 0 stays.
    ASSERT_TRUE(d.File.parse({"FILEVERSION::Ver1.33", "::DEFHOUSECMDBLOCK", "BASELINE_TEXTATTR::x#4#1#ＭＳ 明朝#0#1#2", "WALLATTR::1#abc#1#120#90"}));
    HouseDefaults h = ReadHouseDefaults(d);
    EXPECT_DOUBLE_EQ(h.number(1, 0), 5);    // not numeric: the preset stays
    EXPECT_DOUBLE_EQ(h.number(1, 1), 4);
    EXPECT_EQ(h.text(1, 3), QStringLiteral("ＭＳ 明朝"));
    EXPECT_DOUBLE_EQ(h.number(2, 0), 5);    // record absent: the preset sizes
    EXPECT_DOUBLE_EQ(h.number(2, 1), 5);
    EXPECT_DOUBLE_EQ(h.number(4, 1), 0);
    EXPECT_DOUBLE_EQ(h.number(4, 3), 120);
    EXPECT_EQ(h.Values[2].size(), 16);

    // The flat list runs on from record to record. Record 0 takes six values, so the seventh, 2.5,
    // lands in record 1 at index 0.
    QStringList flat(6, "7");   // the first record, then one value of the second
    flat << "2.5";
    ApplyHouseOverride(h, flat);
    EXPECT_DOUBLE_EQ(h.number(0, 5), 7);
    EXPECT_DOUBLE_EQ(h.number(1, 0), 2.5);
    EXPECT_DOUBLE_EQ(h.number(1, 1), 4);     // beyond the list: unchanged
}
