// The program's main road as a user walks it, from start to a saved drawing found again on the
// next start.
#include "app/tests/MainRoad.h"
#include "data/mdlZsh.h"
#include "bars/StripCombo.h"
#include "bars/frmFilePrint.h"
#include "bars/frmSWFrmDrawPut.h"
#include "bars/frmSWFrmDrawPut2.h"
#include "bars/frmUsubFrame.h"
#include "envdialogs/mdlDialogHost.h"
#include "exchange/frmFileDXFEditExp.h"
#include "settings/mdlPrinter.h"
#include "core/mdlDrawingHeader.h"
#include "fixtures/frmSWPpExtension.h"
#include "plotweaver/tests/PwTestUtil.h"

#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Group names of the special elements of a type code.
QStringList groupsOfCode(PwDocument& doc, int code)
{
    QStringList out;
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (e.Type() == mdlZsh::ElmGroupRecord && e.GetUserAreaInt(0) == code && !doc.IsDeleted(e.ElmNo()))
            out << e.GetGroupData();
    }
    return out;
}

// 延長表示 over the whole drawing, from its dialog's 作　成.
void labelAllPipes(psys::MessageScript& script, const MainRoadDriver& drive)
{
    script.onDialog([](QDialog* d) {
        auto* f = qobject_cast<frmSWPpExtension*>(d);
        if (!f)
            return int(QDialog::Rejected);
        f->cmdOpt[0]->click();
        return f->result();
    });
    MainRoadDriver::use(drive.anyMenuEntry(QStringLiteral("延長表示")));
}

// Draws the house and its water supply on 1階平面図 as a user does, saves, ends, and finds the
// drawing again on the next start.
TEST_F(MainRoad, AHouseWithItsWaterSupplyIsSavedAndFoundAgain)
{
    QStringList names;
    w->DrawForm()->GetTabNames(names);
    ASSERT_EQ(names.value(0), QStringLiteral("1階平面図"));
    pw()->SetViewArea(-2000, -1000, 8000, 6000);

    // The outer wall: a rectangle and an inner wall line.
    useTool(QStringLiteral("矩形"));
    pressAll({{0, 0}, {6000, 4000}});
    key(Qt::Key_Escape);
    useTool(QStringLiteral("線"));
    pressAll({{3000, 0}, {3000, 4000}});
    key(Qt::Key_Escape);
    EXPECT_EQ(liveCount(), 2) << "one rectangle, one line";
    EXPECT_EQ(runningCommand(), 0);

    // The water pipe from the meter point by point, ended by a right click.
    useTool(QStringLiteral("給水管"));
    pressAll({{-1000, 2000}, {1500, 2000}, {1500, 3000}});
    press(1500, 3000, Qt::RightButton);
    key(Qt::Key_Escape);
    EXPECT_EQ(groupsOfCode(doc(), 100).size(), 2) << "two legs";

    // The fixtures from the toolbox's part entries: each a point, then its direction.
    const struct {
        const char* tool;
        double x1, y1, x2, y2;
    } fixtures[] = {{"量水器", -1000, 2000, 0, 2000}, {"止水栓", 0, 2000, 1000, 2000}, {"給水栓", 1500, 2500, 1500, 3000}};
    for (const auto& f : fixtures) {
        useTool(QString::fromUtf8(f.tool));
        EXPECT_EQ(runningCommand(), 1122) << f.tool;
        pressAll({{f.x1, f.y1}, {f.x2, f.y2}});
        key(Qt::Key_Escape);
    }
    QStringList parts = groupsOfCode(doc(), 200);
    parts.sort();
    EXPECT_EQ(parts, QStringList({QStringLiteral("200_止水栓0"), QStringLiteral("200_給水栓0"), QStringLiteral("200_量水器0")}));
    // The riser at the end of the run.
    useTool(QStringLiteral("立上り"));
    pressAll({{1500, 3000}, {1500, 3500}});
    key(Qt::Key_Escape);
    EXPECT_EQ(groupsOfCode(doc(), 220).size(), 1);

    // The pipe labels of the whole drawing, from the dialog's create button.
    labelAllPipes(script, *this);
    EXPECT_EQ(runningCommand(), 0);
    const QString labelled = doc().dump();
    // Each leg's calibre and length, as far as the mouse's pixels place its ends.
    QList<int> lengths;
    auto it = QRegularExpression(QStringLiteral("text=\"φ20 L＝([0-9]+)\"")).globalMatch(labelled);
    while (it.hasNext())
        lengths << it.next().captured(1).toInt();
    std::sort(lengths.begin(), lengths.end());
    ASSERT_EQ(lengths.size(), 2);
    EXPECT_NEAR(lengths[0], 1000, 10);
    EXPECT_NEAR(lengths[1], 2500, 10);

    // Saved from the File menu, the program ended from it.
    script.clear();
    use(menuEntry({QStringLiteral("ファイル(&F)"), QStringLiteral("上書き保存")}));
    EXPECT_TRUE(shownWith(script, QStringLiteral("図面を上書き保存します。宜しいですか？"), QStringLiteral("保存:")));
    EXPECT_FALSE(w->DrawForm()->isModified(0));
    const QString saved = doc().dump();
    use(menuEntry({QStringLiteral("ファイル(&F)"), QStringLiteral("終了")}));
    EXPECT_FALSE(w->isVisible());

    // The next start shows the drawing exactly as saved, and not as modified.
    restart();
    EXPECT_EQ(dumpDiff(saved, doc().dump()), "");
    EXPECT_FALSE(w->DrawForm()->isModified(0));
    pw()->ZoomFit();
    screenshot(QStringLiteral("mainroad-house"));
}


QString runTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Prints the plan on a print drawing: the bundled A3 frame opened, the plan placed into it at
// 1/100 and printed to a PDF file, whose page and texts another reader checks; a layer set not
// to print stays out.
TEST_F(MainRoad, ThePlanPlacedOnAFramePrintsToPdf)
{
    for (const char* tool : {"pdftotext", "pdfinfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " not installed";
    // The plan: a labelled water pipe with its meter, and a memo on a layer of its own.
    pw()->SetViewArea(-2000, -1000, 8000, 6000);
    useTool(QStringLiteral("給水管"));
    pressAll({{0, 2000}, {4000, 2000}});
    press(4000, 2000, Qt::RightButton);
    key(Qt::Key_Escape);
    useTool(QStringLiteral("量水器"));
    pressAll({{0, 2000}, {1000, 2000}});
    key(Qt::Key_Escape);
    labelAllPipes(script, *this);
    doc().SetLayerNoInfo(60, QStringLiteral("メモ"), false, true, true);
    doc().AttrChange(doc().AddString(1, {500}, {3000}, QStringLiteral("下書きメモ")), -1, -1, -1, 60);

    // The district's A3 frame chosen as a user clicks it.
    script.onDialog([](QDialog* d) {
        auto* f = qobject_cast<frmUsubFrame*>(d);
        if (!f)
            return int(QDialog::Rejected);
        const auto found = f->lstFrameName[0]->findItems(QStringLiteral("A3横.drf"), Qt::MatchExactly);
        if (found.isEmpty())
            return int(QDialog::Rejected);
        f->lstFrameName[0]->setCurrentItem(found[0]);
        f->ChooseFrame(0);
        f->cmdOk();
        return int(QDialog::Accepted);
    });
    use(anyMenuEntry(QStringLiteral("印刷枠選択")));
    ASSERT_EQ(w->DrawForm()->GetSelectedTabName(), QStringLiteral("A3横 1"));
    const int frameElements = liveCount();

    // The plan placed on it at the offered 1/100.
    script.onDialog([](QDialog* d) {
        auto* f = qobject_cast<frmSWFrmDrawPut2*>(d);
        if (!f)
            return int(QDialog::Rejected);
        f->cmbTab->setCurrentText(QStringLiteral("1階平面図"));
        f->cmdOk();
        return int(QDialog::Accepted);
    });
    use(anyMenuEntry(QStringLiteral("図面配置")));
    auto* strip = qobject_cast<frmSWFrmDrawPut*>(mdlDialogHost::CurrentOptionStrip());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->imScale->currentText(), QStringLiteral("100"));
    press(100, 100);
    EXPECT_GT(liveCount(), frameElements);
    // The memo's layer set not to print, as the drawing settings do.
    int memo = -1;
    for (int l = 0; l < 256; ++l) {
        QString name;
        bool active = false, visible = true, selectable = true;
        doc().GetLayerNoInfo(l, name, active, visible, selectable);
        if (name == QStringLiteral("メモ"))
            memo = l;
    }
    ASSERT_GE(memo, 0);
    mdlDrawingHeader::DrawingInfoRecord rec;
    int count = 0, flag = 0;
    ASSERT_TRUE(mdlDrawingHeader::ReadDrawingHeader(pw(), rec, count, flag));
    rec.Layers[size_t(memo)].Print = 0;
    ASSERT_TRUE(mdlDrawingHeader::WriteDrawingHeader(pw(), rec, count));

    // Printed from the File menu to a PDF printer with an A3 sheet, the frame at the lower left.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("plan.pdf"));
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    std::unique_ptr<QPrinter> saved = std::move(mdlPrinter::State().Printer);
    mdlPrinter::State().Printer = std::move(printer);
    QString offered;
    script.onDialog([&offered](QDialog* d) {
        auto* f = qobject_cast<frmFilePrint*>(d);
        if (!f)
            return int(QDialog::Rejected);
        offered = f->imScale->text();
        f->cmdOk();
        return f->gnRet ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    use(menuEntry({QStringLiteral("ファイル(&F)"), QStringLiteral("印刷")}));
    EXPECT_EQ(offered, QStringLiteral("1/1")) << "a print drawing is drawn in sheet millimetres";
    key(Qt::Key_Return);
    mdlPrinter::State().Printer = std::move(saved);
    ASSERT_TRUE(QFileInfo::exists(pdf));

    EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("1191 x 842 pts (A3)")));
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* shown : {"件名", "図面名", "給水", "φ20 L＝"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("下書きメモ"))) << "its layer is not printed";
    screenshot(QStringLiteral("mainroad-print"));
}


// The plan written as DXF from the File menu and read by another library: the walls, the pipe
// and its labels arrive, each on its layer.
TEST_F(MainRoad, ThePlanExportedAsDxfIsReadByAnotherLibrary)
{
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")}) != 0)
        GTEST_SKIP() << "python3-ezdxf not installed";
    pw()->SetViewArea(-2000, -1000, 8000, 6000);
    useTool(QStringLiteral("矩形"));
    pressAll({{0, 0}, {6000, 4000}});
    key(Qt::Key_Escape);
    useTool(QStringLiteral("給水管"));
    pressAll({{-1000, 2000}, {3000, 2000}});
    press(3000, 2000, Qt::RightButton);
    key(Qt::Key_Escape);
    labelAllPipes(script, *this);

    // エクスポート: a window round the plan, a file name, the maps as offered.
    QTemporaryDir out;
    const QString dxf = out.filePath(QStringLiteral("plan.dxf"));
    script.onDialog([&dxf](QDialog* d) {
        if (auto* f = qobject_cast<QFileDialog*>(d)) {
            f->selectFile(dxf);
            return int(QDialog::Accepted);
        }
        if (auto* m = qobject_cast<frmFileDXFEditExp*>(d)) {
            m->cmdOk();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    use(menuEntry({QStringLiteral("ファイル(&F)"), QStringLiteral("エクスポート")}));
    EXPECT_EQ(runningCommand(), 101);
    press(-1900, -900);
    press(7900, 5900);
    ASSERT_TRUE(QFileInfo::exists(dxf));
    EXPECT_TRUE(shownWith(script, QStringLiteral("エクスポートが終了しました"), QStringLiteral("エクスポート終了")));

    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import sys, collections, ezdxf
d = ezdxf.readfile(sys.argv[1])
kinds = collections.Counter(e.dxftype() for e in d.modelspace())
texts = [e.dxf.text for e in d.modelspace() if e.dxftype() == 'TEXT'] + [e.text for e in d.modelspace() if e.dxftype() == 'MTEXT']
print('KINDS', ' '.join('%s=%d' % kv for kv in sorted(kinds.items())))
layers = collections.Counter(e.dxf.layer for e in d.modelspace())
for name, n in sorted(layers.items()): print('LAYER', name, n)
for t in texts: print('TEXT', t)
)"), dxf});
    ASSERT_TRUE(py.waitForFinished(60000));
    const QString read = QString::fromUtf8(py.readAllStandardOutput());
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    // The wall rectangle on the base layer; the pipe, made a plain line, and its two labels on
    // the pipe layer.
    EXPECT_TRUE(read.contains(QStringLiteral("KINDS LINE=1 LWPOLYLINE=1 TEXT=2"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("LAYER BASELAYER 1\n"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("LAYER 管 3\n"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral("TEXT φ20 L＝(399|400)[0-9]")))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("TEXT 給水"))) << read.toStdString();
}

}  // namespace

namespace {

// The program killed part way: the next start offers the last automatic backup and brings
// back what it held. The child run draws a rectangle, waits for the backup, starts a line the
// backup does not hold, and waits to be killed.
TEST(MainRoadChild, DrawsUntilKilled)
{
    const QString rootPath = qEnvironmentVariable("VORN_MAINROAD_ROOT");
    if (rootPath.isEmpty())
        GTEST_SKIP() << "helper of CrashSafety.TheBackupOfTheLastIntervalComesBack";
    psys::MessageScript script;
    mdlStartup::CommandLine cmd;
    cmd.MultipleInstance = true;
    std::unique_ptr<frmMain> w(mdlStartup::StartDraftingProgram(cmd, rootPath));
    ASSERT_NE(w, nullptr);
    mdlSystemFile::System().AutoSaveFlags[0] = 1;
    mdlSystemFile::System().AutoSaveInterval = 1;
    MainRoadDriver drive(w.get());
    drive.showWindow();
    drive.pw()->SetViewArea(-1000, -1000, 9000, 7000);
    drive.useTool(QStringLiteral("矩形"));
    drive.pressAll({{0, 0}, {6000, 4000}});
    drive.key(Qt::Key_Escape);
    std::printf("drawn %d\n", drive.liveCount());
    std::fflush(stdout);
    // The backup taken after the rectangle was drawn.
    const QString backup = QDir(mdlSystemPath::ProjectFolder()).filePath(QStringLiteral("Backup"));
    QDateTime drawnAt = QDateTime::currentDateTime();
    QElapsedTimer t;
    t.start();
    bool saved = false;
    while (!saved && t.elapsed() < 60000) {
        QTest::qWait(100);
        for (const QFileInfo& f : QDir(backup).entryInfoList({QStringLiteral("*._bk")}, QDir::Files))
            saved = saved || f.lastModified() > drawnAt.addMSecs(500);
    }
    ASSERT_TRUE(saved);
    // A running command holds the backups back, so the line stays out of every backup.
    drive.useTool(QStringLiteral("線"));
    drive.pressAll({{0, 2000}, {6000, 2000}});
    std::printf("after %d\n", drive.liveCount());
    std::fflush(stdout);
    for (;;)
        QTest::qWait(1000);
}

TEST(CrashSafety, TheBackupOfTheLastIntervalComesBack)
{
    DataRoot root;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORN_MAINROAD_ROOT"), root.dir.path());
    env.insert(QStringLiteral("VORN_COMMON_DOCUMENTS"), root.common.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=MainRoadChild.*")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (!out.contains("after ") && t.elapsed() < 120000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("after ")) << out.toStdString() << child.readAllStandardError().toStdString();
    child.kill();
    child.waitForFinished();
    int drawn = 0, after = 0;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("drawn "))
            drawn = line.mid(6).toInt();
        if (line.startsWith("after "))
            after = line.mid(6).toInt();
    }
    ASSERT_GT(after, drawn) << "the line was drawn before the kill";

    psys::MessageScript script;
    script.answer(psys::IDYES);
    mdlStartup::CommandLine cmd;
    cmd.MultipleInstance = true;
    std::unique_ptr<frmMain> w(mdlStartup::StartDraftingProgram(cmd, root.dir.path()));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shownWith(script, mdlStartup::OfferBackup, w->windowTitle()));
    MainRoadDriver drive(w.get());
    EXPECT_EQ(drive.liveCount(), drawn) << "the rectangle back, the later line not";
    EXPECT_TRUE(w->DrawForm()->isModified(w->DrawForm()->currentIndex())) << "kept by the next save";
    drive.showWindow();
    drive.screenshot(QStringLiteral("mainroad-restored"));
    mdlGlobal::ProgramReady() = false;
}

}  // namespace
