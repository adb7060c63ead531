// The export driven as a user drives it, and the DXF it writes read by another DXF library
// (Debian's python3-ezdxf).
#include "draw/tests/DrawFixture.h"
#include "special/tests/SpecialDrawing.h"

#include "core/mdlGlobal.h"
#include "exchange/clsCmdFileExport.h"
#include "exchange/frmFileDXFEditExp.h"
#include "settings/mdlSystemSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The check for the library and the reading use the same interpreter, so a passed check holds for
// the reading too.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Per layer: the count of each entity type; and every text's content.
const char* kReadBack = R"(
import sys, json, ezdxf
d = ezdxf.readfile(sys.argv[1])
layers = {}
texts = []
for e in d.modelspace():
    layers.setdefault(e.dxf.layer, {}).setdefault(e.dxftype(), 0)
    layers[e.dxf.layer][e.dxftype()] += 1
    if e.dxftype() in ('TEXT', 'MTEXT'):
        texts.append(e.dxf.text if e.dxftype() == 'TEXT' else e.text)
lts = {e.dxf.layer + ':' + e.dxftype(): e.dxf.linetype for e in d.modelspace() if e.dxftype() == 'LINE'}
print(json.dumps({'layers': layers, 'texts': texts, 'linetypes': lts, 'names': [l.dxf.name for l in d.layers]}))
)";

// The result is kept in a static, so Python is started for this once per test program. A missing
// interpreter also counts as no, because execute then returns a negative code.
bool haveEzdxf()
{
    static const bool ok = QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import ezdxf")}) == 0;
    return ok;
}

// Runs the script with the file as its first argument and parses what it prints. If Python fails
// or is not done after 30 seconds with valid output, the object is empty and the counts come out
// as 0. In linetypes a later line on a layer overwrites an earlier one, so an entry speaks for one
// line per layer.
QJsonObject readBack(const QString& path)
{
    QProcess p;
    p.start(kPython, {QStringLiteral("-c"), QString::fromUtf8(kReadBack), path});
    p.waitForFinished(30000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A missing layer or entity type gives 0, because each lookup on an absent key yields an empty
// object.
int countOf(const QJsonObject& r, const QString& layer, const char* type)
{
    return r.value(QStringLiteral("layers")).toObject().value(layer).toObject().value(QLatin1String(type)).toInt();
}

// Plays the user for the export command. One handler answers both dialogs: the save dialog takes
// its name from pick, and the mapping dialog is passed to maps, which may change its boxes or
// return false to cancel. The counters tell a test which dialogs came up.
struct FileExport : DrawCommand {
    QTemporaryDir out;
    QString pick;                                        // what the save dialog answers; empty cancels
    std::function<bool(frmFileDXFEditExp*)> maps = [](frmFileDXFEditExp*) { return true; };
    int savedAdd = 0;
    int fileDialogs = 0, mapDialogs = 0;
    QString title;

    void SetUp() override
    {
        DrawCommand::SetUp();
        // AddSel is a setting of the whole program, so TearDown puts the old value back for the
        // tests that follow. With 0 the second corner leads straight to the export; with 1 the
        // command first waits for figures to be added or removed.
        savedAdd = mdlSystemSettings::Values().AddSel;
        mdlSystemSettings::Values().AddSel = 0;
        script.onDialog([this](QDialog* d) {
            if (auto* f = qobject_cast<QFileDialog*>(d)) {
                ++fileDialogs;
                title = f->windowTitle();
                if (pick.isEmpty())
                    return int(QDialog::Rejected);
                f->selectFile(pick);
                return int(QDialog::Accepted);
            }
            if (auto* m = qobject_cast<frmFileDXFEditExp*>(d)) {
                ++mapDialogs;
                if (!maps(m))
                    return int(QDialog::Rejected);
                // cmdOk is called as the button would call it, since it sets gbOK; the returned
                // code alone would leave that at its old value.
                m->cmdOk();
                return int(QDialog::Accepted);
            }
            // An unexpected dialog is rejected so that it cannot block the run.
            return int(QDialog::Rejected);
        });
        // The name given to layer 60 is the layer name the tests look for in the written file.
        doc->SetLayerNoInfo(60, QStringLiteral("外壁"), false, true, true);
    }
    void TearDown() override
    {
        mdlSystemSettings::Values().AddSel = savedAdd;
        DrawCommand::TearDown();
    }
    // The line is drawn first and then moved to the layer through its element number, which is
    // returned.
    int lineOn(int layer, double x1, double y1, double x2, double y2)
    {
        const int no = doc->AddLine(x1, y1, x2, y2);
        doc->AttrChange(no, -1, -1, -1, layer);
        return no;
    }
    int textOn(int layer, double x, double y, const QString& s)
    {
        // Height and width are set on the document before the text is added.
        doc->TextHeight2(10);
        doc->TextWidth2(10);
        const int no = doc->AddString(1, {x}, {y}, s);
        doc->AttrChange(no, -1, -1, -1, layer);
        return no;
    }
    // The walls and a label inside the window, a line outside it.
    void plan()
    {
        // Four elements in all. The tests' window from (-10, -10) to (150, 120) holds the first
        // three, and the line at x = 300 to 350 lies outside.
        lineOn(60, 0, 0, 100, 0);
        lineOn(60, 100, 0, 100, 80);
        textOn(60, 20, 20, QStringLiteral("給水管"));
        lineOn(60, 300, 200, 350, 200);
    }
    bool done() const { return shownWith(script, QStringLiteral("エクスポートが終了しました"), QStringLiteral("エクスポート終了")); }
    // The boxes shown since the first n.
    QList<psys::ShownMessage> since(qsizetype n) const { return script.shown().mid(n); }
};

TEST_F(FileExport, WindowWrittenAsDxfIsReadByAnotherLibrary)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    plan();
    pick = out.filePath(QStringLiteral("plan.dxf"));
    // From the File menu, as a user starts it.
    QAction* item = nullptr;
    // The menu entry is found by its label among the window's actions.
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == QStringLiteral("エクスポート"))
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    QCoreApplication::processEvents();
    const CommandLevel* lv = mdlManageCommand::CurrentLevel();
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->CommandName, QStringLiteral("外部ﾌｧｲﾙ書出"));
    EXPECT_EQ(guidance(), QStringLiteral("領域を指定してください(始点)"));
    // A click returns false while the command waits for more input and true once it has ended.
    EXPECT_FALSE(click(-10, -10));
    EXPECT_EQ(guidance(), QStringLiteral("領域を指定してください(終点)"));
    EXPECT_TRUE(click(150, 120));
    EXPECT_EQ(title, QStringLiteral("外部ﾌｧｲﾙ書出"));
    EXPECT_EQ(mapDialogs, 1);
    EXPECT_TRUE(done());
    ASSERT_TRUE(QFile::exists(pick));

    const QJsonObject r = readBack(pick);
    // The far line is on the same layer, so a count of 3 would mean that the window was ignored.
    EXPECT_EQ(countOf(r, QStringLiteral("外壁"), "LINE"), 2) << QJsonDocument(r).toJson().toStdString();
    EXPECT_TRUE(r.value(QStringLiteral("texts")).toArray().contains(QStringLiteral("給水管")))
        << QJsonDocument(r).toJson().toStdString();
    // This is the preset of FormInitialize, which selects CONTINUOUS for line type 0; the test
    // leaves the boxes untouched.
    EXPECT_EQ(r.value(QStringLiteral("linetypes")).toObject().value(QStringLiteral("外壁:LINE")).toString(),
              QStringLiteral("CONTINUOUS"))
        << "a solid line is not written as a centre line by default";
    // The figures stay in the drawing, unselected.
    EXPECT_EQ(doc->SelectedElements().Count(), 0);
    // The four figures of plan are the only additions, so the export left no helper element in the
    // drawing.
    EXPECT_EQ(lastNumber(), before + 4);
}

// The mapping dialog's layer and colour choices reach the file; 設定なし writes without them.
TEST_F(FileExport, MappingDialogChoicesReachTheFile)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    plan();
    struct Case {
        const char* name;
        bool skip;
        QString layer;
    };
    const Case cases[] = {{"layer renamed", false, QStringLiteral("WALL")}, {"設定なし", true, QStringLiteral("外壁")}};
    for (const Case& c : cases) {
        pick = out.filePath(QString::fromLatin1(c.name).remove(QLatin1Char(' ')) + QStringLiteral(".dxf"));
        // The layer is renamed to WALL in both cases. In the second the skip box is ticked as
        // well, so finding 外壁 in the file shows that the tick outweighs the edited map.
        maps = [&](frmFileDXFEditExp* m) {
            for (QComboBox* b : m->cmbLayB)
                if (b->currentText() == QStringLiteral("外壁"))
                    b->setEditText(QStringLiteral("WALL"));
            m->chkSkip->setChecked(c.skip);
            return true;
        };
        start(clsCmdFileExport::Number);
        click(-10, -10);
        EXPECT_TRUE(click(150, 120)) << c.name;
        const QJsonObject r = readBack(pick);
        EXPECT_EQ(countOf(r, c.layer, "LINE"), 2) << c.name << QJsonDocument(r).toJson().toStdString();
    }
}

TEST_F(FileExport, AddModeTogglesFiguresAndTheConfirmButtonWrites)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    plan();
    // Set after SetUp has forced 0; TearDown restores the value from before the test.
    mdlSystemSettings::Values().AddSel = 1;
    pick = out.filePath(QStringLiteral("add.dxf"));
    start(clsCmdFileExport::Number);
    click(-10, -10);
    // The second corner no longer ends the command, which now waits for figures to toggle.
    EXPECT_FALSE(click(150, 120));
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください｡(右ｸﾘｯｸ:確定)"));
    EXPECT_FALSE(click(50, 0));      // the bottom wall leaves the selection
    EXPECT_FALSE(click(325, 200));   // the far line joins it
    // No file name is asked for until the right click confirms the selection.
    EXPECT_EQ(fileDialogs, 0);
    EXPECT_TRUE(rightClick(0, 0));
    const QJsonObject r = readBack(pick);
    // The window took two walls and the label; one wall left and the far line joined, which makes
    // two lines and one text.
    EXPECT_EQ(countOf(r, QStringLiteral("外壁"), "LINE"), 2) << QJsonDocument(r).toJson().toStdString();
    EXPECT_EQ(r.value(QStringLiteral("texts")).toArray().size(), 1);
}

// An empty window, a cancelled save dialog and a cancelled mapping dialog all return to the
// first corner without a box and without a file.
TEST_F(FileExport, CancelsAndEmptyWindowRestartSilently)
{
    plan();
    struct Case {
        const char* name;
        double x1, y1;
        QString file;
        bool mapsOk;
        int fileDialogs;
    };
    // The expected number of save dialogs shows how far each case got: none for an empty window,
    // one for the other two, because the file name is asked for before the maps.
    const Case cases[] = {
        {"empty window", 500, 500, QStringLiteral("a.dxf"), true, 0},
        {"save dialog cancelled", -10, -10, QString(), true, 1},
        {"mapping dialog cancelled", -10, -10, QStringLiteral("b.dxf"), false, 1},
    };
    for (const Case& c : cases) {
        fileDialogs = 0;
        pick = c.file.isEmpty() ? QString() : out.filePath(c.file);
        maps = [&](frmFileDXFEditExp*) { return c.mapsOk; };
        start(clsCmdFileExport::Number);
        click(c.x1, c.y1);
        // The second corner depends on the first: 500 leads to 600, an area without figures, and
        // -10 leads to the usual window.
        EXPECT_FALSE(click(c.x1 > 0 ? 600 : 150, c.y1 > 0 ? 600 : 120)) << c.name;
        EXPECT_EQ(guidance(), QStringLiteral("領域を指定してください(始点)")) << c.name;
        EXPECT_EQ(fileDialogs, c.fileDialogs) << c.name;
        EXPECT_TRUE(script.shown().isEmpty()) << c.name;
        // In the third case a name was already chosen, yet nothing may have been created under it.
        EXPECT_TRUE(QDir(out.path()).isEmpty()) << c.name;
        // The command waits at its first corner again, so it is ended before the next case starts
        // it anew.
        EXPECT_TRUE(escape()) << c.name;
    }
}

// Jw_cad, SXF and bitmap files are written by the kind of the chosen name; a DWG name and an
// ending the command does not write are refused with a box and leave no file.
TEST_F(FileExport, KindFollowsTheChosenNameAndRefusalsLeaveNoFile)
{
    plan();
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
    struct Case {
        const char* file;
        bool written;
    };
    // The control writes Jw_cad only in the .jww layout: the DOS kinds are refused with its reason.
    const Case cases[] = {{"p.jww", true}, {"p.jwc", false}, {"p.jwk", false}, {"p.sfc", true},
                          {"p.p21", true}, {"p.bmp", true}, {"p.dwg", false}, {"p.txt", false}};
    for (const Case& c : cases) {
        // The list of messages grows over the loop; this mark separates the boxes of the present
        // case.
        const qsizetype n0 = script.shown().size();
        pick = out.filePath(QString::fromLatin1(c.file));
        start(clsCmdFileExport::Number);
        click(-10, -10);
        click(150, 120);
        // The size of a missing file is 0, so the same test serves for written and refused names.
        EXPECT_EQ(QFileInfo(pick).size() > 0, c.written) << c.file;
        const QList<psys::ShownMessage> boxes = since(n0);
        // Success and refusal each show exactly one box, told apart by its text and caption.
        ASSERT_EQ(boxes.size(), 1) << c.file;
        EXPECT_EQ(boxes[0].text == QStringLiteral("エクスポートが終了しました"), c.written) << c.file;
        EXPECT_EQ(boxes[0].caption, c.written ? QStringLiteral("エクスポート終了") : QStringLiteral("エクスポート不正"))
            << c.file;
        // Of the names beginning with p.jw this leaves p.jwc and p.jwk.
        if (QString::fromLatin1(c.file).startsWith(QLatin1String("p.jw")) && !c.written) {
            EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("JW_CAD（DOS版）"))) << boxes[0].text.toStdString();
        }
        // Clears whatever command is still waiting, so that the next case starts from nothing.
        mdlManageCommand::CancelAllCommands();
    }
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("p.dxf")))) << "a DWG name leaves no DXF behind";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text")) << "the bitmap left the clipboard alone";
    // The bitmap is the window's screen image: 160 × 130 drawing units on a 600 × 500 view.
    const QImage img(out.filePath(QStringLiteral("p.bmp")));
    ASSERT_FALSE(img.isNull());
    double vx1, vy1, vx2, vy2;
    pw->GetViewArea(vx1, vy1, vx2, vy2);
    // Pixels are the window's extent times the view's pixels per drawing unit: if 600 pixels
    // showed 600 units, the 160 units from -10 to 150 would give 160 pixels. The absolute value
    // makes the direction of the axes irrelevant.
    EXPECT_EQ(img.width(), int(std::lround(160.0 * pw->width() / std::abs(vx2 - vx1))));
    EXPECT_EQ(img.height(), int(std::lround(130.0 * pw->height() / std::abs(vy2 - vy1))));
}

TEST(FileExportMaps, JwcPensLineTypesAndSxfPaper)
{
    // Colours are packed with red in the lowest byte, then green, then blue, so cyan is 0, 255,
    // 255.
    const long long black = 0, grey = 192 | (192 << 8) | (192 << 16), cyan = 0 | (255 << 8) | (255LL << 16);
    EXPECT_EQ(clsCmdFileExport::JwcColourMap({black, grey, cyan}, true), (std::vector<int>{2, 10, 1}));
    // The flag matters for grey here: it maps to 10 with true and to 2 with false, while black
    // stays 2 and cyan stays 1.
    EXPECT_EQ(clsCmdFileExport::JwcColourMap({black, grey, cyan}, false), (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(clsCmdFileExport::JwcLineTypeMap()[8], 2);
    EXPECT_EQ(clsCmdFileExport::JwcLineTypeMap()[6], 7);

    struct Paper {
        const char* name;
        int code, orientation;
    };
    // The third and fourth names share code 9 and orientation -1; 縦 gives orientation 0 and 横
    // gives -1.
    for (const Paper& p : {Paper{"A3縦", 3, 0}, Paper{"A1横", 1, -1}, Paper{"B4横", 9, -1}, Paper{"自由", 9, -1}}) {
        // The start values appear in none of the expected results, so a value left unwritten fails
        // the test.
        int code = -1, orientation = 1;
        clsCmdFileExport::SxfPaper(QString::fromUtf8(p.name), code, orientation);
        EXPECT_EQ(code, p.code) << p.name;
        EXPECT_EQ(orientation, p.orientation) << p.name;
    }
}

// A pipe leaves as a plain figure: its record and markers stay behind, the drawing keeps the
// special element whole.
struct SpecialExport : SpecialDrawing {
    QTemporaryDir out;
    QString path;
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        path = out.filePath(QStringLiteral("pipes.dxf"));
        script.onDialog([this](QDialog* d) {
            if (auto* f = qobject_cast<QFileDialog*>(d)) {
                f->selectFile(path);
                return int(QDialog::Accepted);
            }
            if (auto* m = qobject_cast<frmFileDXFEditExp*>(d)) {
                m->cmdOk();
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // Commands are cancelled before the base class takes the drawing down, since a failed test
        // may leave one waiting.
        mdlManageCommand::CancelAllCommands();
        SpecialDrawing::TearDown();
    }
    // Sends a press of button 1 to the current command; the result tells whether the command has
    // ended.
    static bool click(double x, double y)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, ButtonTable::Get(1), x, y);
    }
};

TEST_F(SpecialExport, PipeIsAPlainFigureInTheFile)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const QString pipeName = pipe(0, 0, 1000, 0);
    // Counted before the export, to be compared with the group's size afterwards.
    const int members = doc->ElementsOfGroup(pipeName).Count();
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(clsCmdFileExport::Number));
    EXPECT_FALSE(click(-200, -300));
    // The window from (-200, -300) to (1200, 300) encloses the pipe from x = 0 to 1000 with room
    // around it.
    EXPECT_TRUE(click(1200, 300));
    ASSERT_TRUE(QFile::exists(path));
    const QJsonObject r = readBack(path);
    // The plain pipe goes onto the layer named 管, made on an unnamed user layer.
    const QJsonObject layers = r.value(QStringLiteral("layers")).toObject();
    // One layer in the whole file means that nothing of the pipe's other parts was written
    // elsewhere.
    ASSERT_EQ(layers.size(), 1) << QJsonDocument(r).toJson().toStdString();
    EXPECT_EQ(countOf(r, QStringLiteral("管"), "LINE"), 1) << QJsonDocument(r).toJson().toStdString();
    // One entity type on the layer: together with the count above, the pipe is a single line and
    // nothing else.
    EXPECT_EQ(layers.value(QStringLiteral("管")).toObject().size(), 1);
    EXPECT_EQ(doc->ElementsOfGroup(pipeName).Count(), members) << "the drawing's pipe is left whole";
}

}  // namespace
