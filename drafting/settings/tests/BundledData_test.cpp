/*
 * Runs the bundled data files through the readers and writers of the settings modules. One test
 * walks the whole tree and checks that it decodes; others load particular files, compare the
 * records with known contents and write them back to show that reading and writing are inverses.
 * The last cuts files short and feeds the pieces to the same readers. Expected counts and names
 * mirror the data, so a change to the bundled files can mean a change to the numbers here.
 */
#include "TestData.h"
#include "mdlIniFile.h"
#include "mdlManageFileIO.h"
#include "mdlMenuFile.h"
#include "mdlRecordFile.h"
#include "mdlSystemFile.h"
#include "mdlToolboxCatalog.h"
#include "mdlWorkFile.h"
#include "sys/MessageService.h"
#include "text/Cp932.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"

#include <QDirIterator>
#include <QImage>

using namespace mdlRecordFile;

class BundledData : public DataRootTest {};

TEST_F(BundledData, EveryTextFileIsCleanCp932)
{
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString p = it.next();
        if (p.endsWith(QStringLiteral(".png"))) {
            // The button pictures: images, read as such.
            const QImage img(p);
            EXPECT_FALSE(img.isNull()) << p.toStdString();
            EXPECT_EQ(img.size(), QSize(24, 24)) << p.toStdString();
            // Pictures and frames leave the loop before the text check, so the count below covers
            // text files alone.
            continue;
        }
        if (p.endsWith(QStringLiteral(".drf"))) {
            // The print frames: drawings, read as such.
            PwDocument d;
            QString err;
            EXPECT_TRUE(PwFile::LoadFile(d, p, &err)) << p.toStdString() << err.toStdString();
            EXPECT_GT(d.liveCount(), 0) << p.toStdString();
            continue;
        }
        int bad = 0;
        const QString text = ptext::fromCp932(fileBytes(p), &bad);
        EXPECT_EQ(bad, 0) << p.toStdString();
        // An empty file would decode with no bad bytes, so emptiness is checked on its own.
        EXPECT_FALSE(text.isEmpty()) << p.toStdString();
        ++files;
    }
    // Without this a wrong or empty root would pass, since the loop body would never run.
    EXPECT_GT(files, 0);
}

TEST_F(BundledData, StartsWithoutAMessage)
{
    // The script has to exist before Startup and the loads, so that shown() can later prove that
    // none of them put up a message.
    psys::MessageScript script;
    const mdlSystemPath::StartupInfo& s = mdlSystemPath::Startup();
    EXPECT_EQ(s.WorkKind, 0);
    EXPECT_EQ(s.ProjectFolderName, "Sample");
    EXPECT_EQ(s.AreaName, "Standard");
    QString message;
    EXPECT_TRUE(mdlSystemFile::LoadSystemInfo(&message)) << message.toStdString();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(mdlWorkFile::Current().Floors.size(), 2);
    EXPECT_FALSE(mdlSystemFile::System().DrawScaleList.isEmpty());
    EXPECT_EQ(mdlSystemFile::PipeAutoCatalog().Water.size(), 2);
    EXPECT_EQ(mdlSystemFile::PipeAutoCatalog().BasicSumpGroups[3], QStringLiteral("雨水桝"));
    EXPECT_EQ(mdlSystemFile::LinePitchTable(mdlSystemFile::CommandDefaultsCommitted()).size(), 4);

    for (int kind = 0; kind < 2; ++kind) {
        mdlSystemPath::SetWorkMode(kind);
        ASSERT_TRUE(mdlWorkFile::LoadWorkFile(kind));
        ASSERT_TRUE(mdlToolboxCatalog::LoadToolboxCatalog(nullptr, kind));
        EXPECT_FALSE(mdlToolboxCatalog::Catalog(kind).isEmpty());
    }
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(BundledData, RecordFilesRoundTripByteForByte)
{
    QTemporaryDir out;
    // Saves a record file to the temporary folder and compares it with the bundled one. Slashes
    // become underscores, so Area/Standard/WATER/WorkSys.vrn is saved as
    // Area_Standard_WATER_WorkSys.vrn: no subfolders are needed, and files of the same name from
    // different folders stay apart. A failed ASSERT leaves this lambda, not the test.
    auto same = [&](const QString& rel, const RecordFile& written) {
        const QString p = out.filePath(QString(rel).replace('/', '_'));
        ASSERT_TRUE(written.save(p));
        EXPECT_EQ(fileBytes(p), fileBytes(path(rel))) << rel.toStdString();
    };
    {
        RecordFile f;
        ASSERT_TRUE(f.load(path("SystemInf/System.vrn")));
        mdlSystemFile::SystemSettings s, again;
        ASSERT_TRUE(mdlSystemFile::ReadSystemSettings(f, s));
        RecordFile w;
        mdlSystemFile::WriteSystemSettings(w, s);
        same("SystemInf/System.vrn", w);
        // Equal bytes say nothing about the writer's records in memory, so these are read again
        // and compared by field values.
        ASSERT_TRUE(mdlSystemFile::ReadSystemSettings(w, again));
        EXPECT_TRUE(again == s);
    }
    {
        RecordFile f;
        ASSERT_TRUE(f.load(path("SystemInf/SystemCmn.vrn")));
        mdlSystemFile::SystemCommonRecord c;
        ASSERT_TRUE(mdlSystemFile::ReadSystemCommon(f, c));
        EXPECT_FALSE(c.CommandNames.isEmpty());
        RecordFile w;
        mdlSystemFile::WriteSystemCommon(w, c);
        same("SystemInf/SystemCmn.vrn", w);
    }
    {
        RecordFile f;
        ASSERT_TRUE(f.load(path("SystemInf/NorCmdEnv.vrn")));
        // No typed record is involved: the loaded file is saved as it stands, which tests the load
        // and save of RecordFile itself.
        same("SystemInf/NorCmdEnv.vrn", f);
    }
    const struct { const char* rel; int kind; } work[] = {
        {"Area/Standard/WATER/WorkSys.vrn", 0}, {"Area/Standard/DRAINAGE/WorkSys.vrn", 1},
        {"Project/Sample/WWorkSys.vrn", 0}, {"Project/Sample/SWorkSys.vrn", 1}};
    for (const auto& w : work) {
        RecordFile f;
        ASSERT_TRUE(f.load(path(w.rel))) << w.rel;
        // Both start from the same defaults, so parts that the reader leaves untouched for this
        // kind compare equal.
        mdlWorkFile::WorkData d, again;
        ASSERT_TRUE(mdlWorkFile::ReadWorkFileInto(f, d, w.kind)) << w.rel;
        RecordFile written;
        mdlWorkFile::WriteWorkFile(written, d, w.kind);
        same(w.rel, written);
        ASSERT_TRUE(mdlWorkFile::ReadWorkFileInto(written, again, w.kind));
        EXPECT_TRUE(again == d) << w.rel;
    }
    const struct { const char* rel; int kind; } menus[] = {
        {"SystemInf/Menu/Menu1.vrn", 1}, {"SystemInf/Menu/WATER/Menu1.vrn", 1}, {"SystemInf/Menu/DRAINAGE/Menu1.vrn", 1},
        {"SystemInf/Menu/ToolBox1.vrn", 2}, {"SystemInf/Menu/ToolBox2.vrn", 2}, {"SystemInf/Menu/WATER/ToolBox1.vrn", 2},
        {"SystemInf/Menu/DRAINAGE/ToolBox1.vrn", 2}, {"SystemInf/Menu/PopUp1.vrn", 3}};
    for (const auto& m : menus) {
        mdlMenuFile::MenuRecord r, again;
        // The kind is set before reading because neither reader takes it as an argument. Kinds 2
        // and 3 share WriteToolMenuFile below; kind 1 has its own writer.
        r.Kind = again.Kind = m.kind;
        ASSERT_TRUE(mdlMenuFile::ReadMenuSetFile(path(m.rel), r)) << m.rel;
        RecordFile written;
        if (m.kind == 1)
            mdlMenuFile::WriteMenuFile(written, r);
        else
            mdlMenuFile::WriteToolMenuFile(written, r);
        same(m.rel, written);
        ASSERT_TRUE(mdlMenuFile::ReadMenuRecord(written, again));
        EXPECT_TRUE(again == r) << m.rel;
    }
}

TEST_F(BundledData, IniFilesReadThroughTheProfileHelpers)
{
    QStringList names;
    // The return value counts the names. The list itself ends with an extra empty element, so its
    // size is not the number to compare.
    EXPECT_EQ(mdlIniFile::GetIniKeyNames(path("SystemInf/NorCmdStr.vrn"), "_Kubun", names), 3);
    EXPECT_EQ(names.first(), QStringLiteral("一般"));
    EXPECT_EQ(mdlIniFile::ReadIniValue(path("SystemInf/HATCH.INI"), QStringLiteral("ハッチングパターン名"), "1"), QStringLiteral("斜線"));
    EXPECT_EQ(mdlIniFile::GetIniKeyNames(path("Area/Standard/WATER/LineDef.Ini"), "Name", names), 2);
    EXPECT_FALSE(mdlIniFile::ReadIniValue(path("Area/Standard/DRAINAGE/ParamSet.ini"), "DPlaneCharacter", QStringLiteral("起点桝上")).isEmpty());
    EXPECT_FALSE(mdlIniFile::ReadIniValue(path("Area/Standard/PipeAutoSetting.ini"), QStringLiteral("排水自動配管設定"), "Slope").isEmpty());
}

TEST_F(BundledData, PartFilesOfTheCataloguesAreFound)
{
    for (int kind = 0; kind < 2; ++kind) {
        mdlSystemPath::SetWorkMode(kind);
        // The part names differ by work kind and ReadPartInfo is not passed the kind, so
        // SetWorkMode has to come first.
        for (const QString& name : kind == 0 ? QStringList{QStringLiteral("量水器"), QStringLiteral("止水栓"), QStringLiteral("立上り")}
                                             : QStringList{QStringLiteral("汚水桝"), QStringLiteral("雨水桝"), QStringLiteral("公設桝")}) {
            mdlManageFileIO::PartFileDefinition def;
            ASSERT_TRUE(mdlManageFileIO::ReadPartInfo(200, name, def)) << name.toStdString();
            EXPECT_EQ(def.Views.size(), 18);
            EXPECT_EQ(def.Views[0].Elements.size(), 2);
            EXPECT_EQ(def.Data.size(), 4);
        }
    }
}

TEST_F(BundledData, MenuSubItemsAreRead)
{
    mdlMenuFile::MenuRecord r;
    ASSERT_TRUE(mdlMenuFile::ReadMenuSetFile(path("SystemInf/Menu/WATER/Menu1.vrn"), r));
    // Menus[2] is read next, so a shorter list must stop the test instead of being indexed past
    // its end.
    ASSERT_GE(r.Menus.size(), 3);
    const mdlMenuFile::MenuBlock& draw = r.Menus[2];
    ASSERT_FALSE(draw.Items.isEmpty());
    EXPECT_EQ(draw.Items[0].SubItems.size(), 5);
    EXPECT_EQ(draw.Items[0].SubItems[0].CommandId, 200);
    EXPECT_EQ(draw.Items[1].CommandId, 210);   // the item after the sub-items is top-level again
    EXPECT_TRUE(draw.Items[1].SubItems.isEmpty());
}

// Every cut of a bundled file is either refused or read; none may crash a reader.
TEST_F(BundledData, TruncatedFilesAreRefusedOrReadSafely)
{
    // The number picks the reader: -1 system settings, 1 work file, 11 and 12 a menu file whose
    // own kind is the number less 10, so 12 is read as kind 2.
    const struct { const char* rel; int kind; } files[] = {
        {"SystemInf/System.vrn", -1}, {"Project/Sample/SWorkSys.vrn", 1}, {"SystemInf/Menu/WATER/Menu1.vrn", 11},
        {"SystemInf/Menu/DRAINAGE/ToolBox1.vrn", 12}};
    QTemporaryDir out;
    const QString p = out.filePath("cut.vrn");
    for (const auto& f : files) {
        const QByteArray whole = fileBytes(path(f.rel));
        // The step is a 97th of the file, at least one byte. A file of 9700 bytes is cut to 0,
        // 100, 200 and so on up to 9600 bytes; below 194 bytes every length is tried. The full
        // length is left out.
        for (int cut = 0; cut < whole.size(); cut += std::max<int>(1, whole.size() / 97)) {
            ASSERT_TRUE(writeBytes(p, whole.left(cut)));
            RecordFile rf;
            if (!rf.load(p))
                continue;
            if (f.kind == -1) {
                mdlSystemFile::SystemSettings s;
                // The results of the readers are ignored here: refusing and reading are both
                // accepted, and the test is about getting through without a crash.
                mdlSystemFile::ReadSystemSettings(rf, s);
            } else if (f.kind == 1) {
                mdlWorkFile::WorkData d;
                mdlWorkFile::ReadWorkFileInto(rf, d, 1);
            } else {
                mdlMenuFile::MenuRecord r;
                r.Kind = f.kind - 10;
                mdlMenuFile::ReadMenuRecord(rf, r);
            }
        }
    }
}
