// The import driven as a user drives it, on files written by another DXF library (Debian's
// python3-ezdxf) and by Qt's image writers.
#include "draw/tests/DrawFixture.h"

#include "core/mdlDrawingTable.h"
#include "data/mdlZsh.h"
#include "exchange/clsCmdFileImport.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "exchange/frmFileDXFEdit.h"
#include "exchange/frmFileImport.h"
#include "sets/mdlLayerNameUndo.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The probe in haveEzdxf and the scripts that write the DXF files run this same interpreter, so a
// passed probe holds for the writers too.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Two walls on WALL, a label on 文字, a line on a third layer.
const char* kWrite = R"(
import sys, ezdxf
d = ezdxf.new('R2000')
d.encoding = 'cp932'
for n in ('WALL', '文字', 'OTHER'):
    d.layers.add(n)
m = d.modelspace()
m.add_line((0, 0), (100, 0), dxfattribs={'layer': 'WALL'})
m.add_line((100, 0), (100, 80), dxfattribs={'layer': 'WALL'})
m.add_text('給水管', dxfattribs={'layer': '文字', 'height': 10, 'insert': (20, 20)})
m.add_line((0, 50), (50, 50), dxfattribs={'layer': 'OTHER'})
d.saveas(sys.argv[1])
)";

// Runs the probe once per process and keeps the answer in a static. QProcess::execute gives a
// negative value when the program cannot start, so a machine without Python counts as "not
// installed" as well.
bool haveEzdxf()
{
    static const bool ok = QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import ezdxf")}) == 0;
    return ok;
}

// Drives the import with a scripted user: the tests set pick and maps, start the command, then
// compare the elements and layer names in doc and the boxes that script recorded. Files are
// written to dir, which is removed with the fixture.
struct FileImport : DrawCommand {
    QTemporaryDir dir;
    QString pick;   // what the open dialog answers; empty cancels
    // Answers the pen and line-type dialog. False rejects it without pressing OK; a test may also
    // use the call to look into the dialog.
    std::function<bool(frmFileDXFEdit*)> maps = [](frmFileDXFEdit*) { return true; };
    // Counted before maps is asked, so rejected dialogs count too.
    int mapDialogs = 0;

    void SetUp() override
    {
        // The base set-up comes first because the dialog script and the layer calls below work on
        // what the fixture inherits.
        DrawCommand::SetUp();
        installDialogs();
        // The user layers start free, except one the user named.
        for (int i = 50; i < 256; ++i)
            doc->SetLayerNoInfo(i, QString(), false, true, true);
        // The one named layer in the free range. Imports must pass over it, and its name must
        // still be there after a load.
        doc->SetLayerNoInfo(60, QStringLiteral("外壁"), false, true, true);
    }
    // Called again after each script.clear() that is followed by another import. The handler reads
    // pick and maps when a dialog opens, so changing them later needs no new installation.
    void installDialogs()
    {
        script.onDialog([this](QDialog* d) {
            if (auto* f = qobject_cast<QFileDialog*>(d)) {
                if (pick.isEmpty())
                    return int(QDialog::Rejected);
                f->selectFile(pick);
                return int(QDialog::Accepted);
            }
            if (auto* m = qobject_cast<frmFileDXFEdit*>(d)) {
                ++mapDialogs;
                if (!maps(m))
                    return int(QDialog::Rejected);
                // No one presses a button here, so the dialog's own OK handler is run before
                // Accepted is returned.
                m->cmdOk();
                return int(QDialog::Accepted);
            }
            // An unexpected dialog is rejected, so it cannot hold the test up waiting for a user.
            return int(QDialog::Rejected);
        });
    }
    // Returns the path even when the script failed. The failed expectation marks the test, and the
    // import then runs on a missing or partial file.
    QString writeDxf(const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_EQ(QProcess::execute(kPython, {QStringLiteral("-c"), QString::fromUtf8(kWrite), path}), 0);
        return path;
    }
    QString layerName(int i) const
    {
        QString n;
        bool a, v, s;
        doc->GetLayerNoInfo(i, n, a, v, s);
        return n;
    }
    // The lowest layer with exactly this name, or -1 when no layer has it.
    int layerNamed(const QString& name) const
    {
        for (int i = 0; i < 256; ++i)
            if (layerName(i) == name)
                return i;
        return -1;
    }
    int layerOf(const PwElement& e) const
    {
        int c, lt, w, l;
        double v;
        e.GetAttr(c, lt, w, v, l);
        return l;
    }
    // The imported elements per layer.
    std::map<int, int> perLayer() const
    {
        // A layer without imported elements gets no key, so comparing the whole map also shows
        // that nothing landed on any other layer.
        std::map<int, int> m;
        for (const PwElement& e : shown())
            ++m[layerOf(e)];
        return m;
    }
    // For imports that finish inside the call: ExecuteCommand must return true. The image import
    // returns false while it waits for its corners, so its test calls ExecuteCommand itself.
    void importFile(int number = clsCmdFileImport::Number)
    {
        EXPECT_TRUE(mdlManageCommand::ExecuteCommand(number));
    }
    bool done() const { return shownWith(script, QStringLiteral("外部ファイル読込が終了しました"), QStringLiteral("外部ファイル読込終了")); }
    bool failed() const
    {
        // The text is compared by its beginning because a reason may follow the sentence; the
        // caption must match exactly.
        for (const psys::ShownMessage& m : script.shown())
            if (m.text.startsWith(QStringLiteral("外部ファイル読込に失敗しました。")) && m.caption == QStringLiteral("外部ファイル読込不正"))
                return true;
        return false;
    }
};

TEST_F(FileImport, DxfLayersLandOnFreeLayersNamedAfterThem)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    pick = writeDxf(QStringLiteral("plan.dxf"));
    QAction* item = nullptr;
    // Goes through the menu entry instead of the command number, so the link between the two is
    // tested as well.
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == QStringLiteral("インポート"))
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    // Lets events queued by the trigger run before the results are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(mapDialogs, 1);
    EXPECT_TRUE(done());

    const int wall = layerNamed(QStringLiteral("WALL")), label = layerNamed(QStringLiteral("文字")),
              other = layerNamed(QStringLiteral("OTHER"));
    // Layers take the free numbers from 50 upwards in the file's order. DXF's standing layer 0
    // holds nothing here and takes no number.
    EXPECT_EQ(wall, 50);
    EXPECT_EQ(label, 51);
    EXPECT_EQ(other, 52);
    // Two walls, one label and one line, each on its own layer.
    const std::map<int, int> expected{{50, 2}, {51, 1}, {52, 1}};
    EXPECT_EQ(perLayer(), expected);
    EXPECT_EQ(layerName(60), QStringLiteral("外壁")) << "the drawing's own names survive the load";
    bool text = false;
    for (const PwElement& e : shown()) {
        if (e.Type() != 10 && e.Type() != 11)
            continue;
        double x = 0, y = 0;
        int lines = 0;
        QString s, t;
        text = text || (e.GetStringData(x, y, s) && s == QStringLiteral("給水管")) ||
               (e.GetTextData(lines, 0, x, y, t) && t == QStringLiteral("給水管"));
    }
    EXPECT_TRUE(text);
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(pw));
    const auto& stack = mdlLayerNameUndo::StackOf(doc);
    ASSERT_FALSE(stack.Records.empty());
    // One undo record covers the names of all three layers, so a single step can deal with the
    // whole import.
    EXPECT_EQ(stack.Records.back().Count(), 3);

    // The same file again: names in use get _1.
    before = lastNumber();
    importFile();
    // 50 to 52 now carry names and are no longer free, so the second round starts at 53.
    EXPECT_EQ(layerNamed(QStringLiteral("WALL_1")), 53);
    EXPECT_EQ(layerNamed(QStringLiteral("文字_1")), 54);
}

// Too few free layers: the first source layers take them, the rest go to 253 with a box; with
// none left after the load everything lands on layer 0 without one; none before it asks first.
TEST_F(FileImport, LayerShortage)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    pick = writeDxf(QStringLiteral("plan.dxf"));
    const QString overflow = QStringLiteral("使用出来るレイヤに空きがありません。読み込めなかったレイヤに存在する要素はインポートした最後のレイヤにまとめました。");
    // Leaves 200 and 201 as the only free layers; 60 is overwritten with a plain name too.
    for (int i = 50; i < 256; ++i)
        if (i != 200 && i != 201)
            doc->SetLayerNoInfo(i, QStringLiteral("L") + QString::number(i), false, true, true);
    importFile();
    EXPECT_TRUE(shownWith(script, overflow, QStringLiteral("外部ファイル読込")));
    // WALL takes 200 with two lines and 文字 takes 201 with its label. OTHER finds nothing free, so
    // its line goes to 253 although that layer already has a name.
    const std::map<int, int> two{{200, 2}, {201, 1}, {253, 1}};
    EXPECT_EQ(perLayer(), two);

    // Now no user layer is free: asked first; Cancel loads nothing and fails.
    script.clear();
    // The first import named 200 and 201, so no layer from 50 up is free any more.
    installDialogs();
    before = lastNumber();
    // The answer must be queued before the import starts, because the question comes up inside the
    // call.
    script.answer(psys::IDCANCEL);
    importFile();
    // Stops here when no box came, since front() needs a non-empty list.
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_TRUE(script.shown().front().text.startsWith(QStringLiteral("使用出来るレイヤに空きがありません。")));
    EXPECT_TRUE(failed());
    EXPECT_TRUE(made().empty());

    // The mark stays where it was: the cancelled import made nothing, so the next count holds this
    // import's elements alone.
    script.answer(psys::IDOK);
    importFile();
    // All four elements together: 2 + 1 + 1.
    const std::map<int, int> zero{{0, 4}};
    EXPECT_EQ(perLayer(), zero);
    // The question and the overflow box begin with the same sentence, so the last box is compared
    // by its whole text.
    EXPECT_FALSE(script.shown().back().text == overflow);
}

TEST_F(FileImport, ImageWaitsForItsRectangleOnTheImageLayer)
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    pick = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(img.save(pick, "JPG"));
    // False means that the command is still running and waits for the rectangle.
    EXPECT_FALSE(mdlManageCommand::ExecuteCommand(127));
    EXPECT_EQ(guidance(), QStringLiteral("読込領域を指定してください(始点)"));
    auto* bar = w->findChild<frmFileImport*>();
    ASSERT_NE(bar, nullptr);
    bar->chkImageLayer->setChecked(true);
    EXPECT_FALSE(click(0, 0));
    EXPECT_EQ(guidance(), QStringLiteral("読込領域を指定してください(終点)"));
    EXPECT_FALSE(restartKey());
    EXPECT_EQ(guidance(), QStringLiteral("読込領域を指定してください(始点)")) << "the restart goes back to the first corner";
    // After the restart two clicks are needed again. Had the old corner at (0, 0) been kept, this
    // click would have ended the command and returned true.
    EXPECT_FALSE(click(10, 10));
    EXPECT_TRUE(click(90, 50));
    const std::vector<PwElement> m = shown();
    // The element is indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Type(), 14);
    EXPECT_EQ(layerName(layerOf(m[0])), QStringLiteral("Imageレイヤ"));
    EXPECT_EQ(w->findChild<frmFileImport*>(), nullptr) << "the strip leaves with the command";
}

// Cancels end quietly; an ending the command does not read and an unreadable image say so.
TEST_F(FileImport, CancelsAndFilesItCannotRead)
{
    // Has an ending the command reads but content that is no image, so the failure has to come
    // from loading it.
    QFile junk(dir.filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an image");
    junk.close();
    QFile four(dir.filePath(QStringLiteral("photo.jpeg")));
    ASSERT_TRUE(four.open(QIODevice::WriteOnly));
    four.close();
    QFile jwc(dir.filePath(QStringLiteral("old.jwc")));
    ASSERT_TRUE(jwc.open(QIODevice::WriteOnly));
    jwc.write(QByteArray(64, '\x01'));
    jwc.close();
    // An empty file is enough: the case rejects the mapping dialog, and the import must end
    // without complaining about the content.
    QFile dxf(dir.filePath(QStringLiteral("a.dxf")));
    ASSERT_TRUE(dxf.open(QIODevice::WriteOnly));
    dxf.close();
    struct Case {
        const char* name;
        QString file;
        bool mapsOk;
        bool failure;
    };
    // mapsOk is the answer given if the mapping dialog appears; failure tells whether exactly one
    // error box is expected or none at all.
    const Case cases[] = {
        {"open dialog cancelled", QString(), true, false},
        {"mapping dialog cancelled", dxf.fileName(), false, false},
        {"four-letter ending", four.fileName(), true, true},
        {"unreadable image", junk.fileName(), true, true},
        {"damaged Jw_cad file", jwc.fileName(), true, true},
    };
    for (const Case& c : cases) {
        script.clear();
        installDialogs();
        pick = c.file;
        maps = [&](frmFileDXFEdit*) { return c.mapsOk; };
        // The command ends in every case, cancelled or failed, so it returns true throughout; only
        // the boxes tell the two apart.
        EXPECT_TRUE(mdlManageCommand::ExecuteCommand(clsCmdFileImport::Number)) << c.name;
        EXPECT_EQ(failed(), c.failure) << c.name;
        EXPECT_EQ(script.shown().size(), c.failure ? 1 : 0) << c.name;
        EXPECT_TRUE(made().empty()) << c.name;
        if (QString::fromLatin1(c.name).startsWith(QLatin1String("damaged")) && !script.shown().isEmpty()) {
            // failed() accepts the bare sentence. For the damaged drawing the text must be longer,
            // so that a reason follows it.
            EXPECT_GT(script.shown().front().text.size(), QStringLiteral("外部ファイル読込に失敗しました。").size())
                << "the control's reason follows: " << script.shown().front().text.toStdString();
        }
    }
}

// Plain TEST without the fixture: these rules are static functions and need no running program or
// drawing.
TEST(FileImportRules, LayerNamesWidthsAndSxfLineTypes)
{
    // The number splits into two hexadecimal digits, group and layer: 42 = 2 * 16 + 10 gives 2_A,
    // and 255 = 15 * 16 + 15 gives F_F.
    EXPECT_EQ(clsCmdFileImport::JwcLayerName(42), QStringLiteral("2_A"));
    EXPECT_EQ(clsCmdFileImport::JwcLayerName(255), QStringLiteral("F_F"));
    const std::vector<double> widths{0.13, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0, 0, 0, 0, 0};
    // Widths are numbered from 1, so the exact match at index 2 is number 3.
    EXPECT_EQ(clsCmdFileImport::NearestWidth(0.35, widths), 3);
    EXPECT_EQ(clsCmdFileImport::NearestWidth(0.30, widths), 2) << "the first of equal distances";
    // With twelve zeros every distance is the same and the first entry wins, which is also the
    // result when no widths are set.
    EXPECT_EQ(clsCmdFileImport::NearestWidth(0.35, std::vector<double>(12, 0.0)), 1);
    QStringList inUse{QStringLiteral("WALL"), QStringLiteral("WALL_1")};
    // WALL and WALL_1 are both taken, so the suffix counts on to _2. A name not in use stays
    // without a suffix.
    EXPECT_EQ(clsCmdFileImport::UniqueName(QStringLiteral("WALL"), inUse), QStringLiteral("WALL_2"));
    EXPECT_EQ(clsCmdFileImport::UniqueName(QStringLiteral("NEW"), inUse), QStringLiteral("NEW"));
    // Pairs of offset and expected line type. Several offsets share a type: 9 and 10 give 8, 11
    // and 12 give 11, and 0, 5 and 13 give 0.
    const std::pair<int, int> sxf[] = {{0, 0}, {1, 1}, {2, 3}, {3, 9}, {4, 12}, {5, 0}, {6, 4},
                                       {7, 7}, {8, 10}, {9, 8}, {10, 8}, {11, 11}, {12, 11}, {13, 0}};
    // The type is passed as 20 + d together with the base 20, so a function that ignored the base
    // would miss the table.
    for (const auto& [d, t] : sxf)
        EXPECT_EQ(clsCmdFileImport::SxfLineType(20 + d, 20), t) << d;
}

// SXF colours are matched to the drawing's own by their RGB, texts included, and the drawing's
// palette is as it was afterwards.
TEST_F(FileImport, SxfColoursFollowTheDrawingsPalette)
{
    // Red 10 in the lowest byte, then green 200 and blue 30, which makes 2017290. The source holds
    // this colour as number 3, the drawing as number 7.
    const long long green = 10 | (200 << 8) | (30 << 16);
    pick = dir.filePath(QStringLiteral("site.sfc"));
    {
        Plotweaver src;
        PwDocument& d = src.Doc();
        d.PaletteColor(3, green);
        d.SetLayerNoInfo(5, QStringLiteral("SITE"), true, true, true);
        d.LineColor(3);
        d.TextColor(3);
        d.TextHeight2(10);
        d.TextWidth2(10);
        d.AddLine(0, 0, 100, 0);
        d.AddString(1, {10}, {10}, QStringLiteral("境界"));
        ASSERT_TRUE(src.SaveSXFFileEx(pick, 3, -1, 0, 0, 100)) << src.FileError().toStdString();
    }
    doc->PaletteColor(7, green);
    // Remembered because the file brings its own colour 3, which must not stay in the drawing's
    // palette.
    const long long three = doc->PaletteColor(3);
    importFile(124);
    EXPECT_TRUE(done());
    EXPECT_EQ(doc->PaletteColor(3), three) << "the drawing's palette comes back";
    bool line = false, text = false;
    for (const PwElement& e : shown()) {
        int c, lt, w, l;
        double v;
        e.GetAttr(c, lt, w, v, l);
        EXPECT_EQ(layerName(l), QStringLiteral("SITE"));
        if (e.Type() == 2) {
            line = true;
            // The line was drawn with colour 3 in the source. 7 shows that the match went by the
            // RGB value and not by the number.
            EXPECT_EQ(c, 7);
            EXPECT_EQ(w, 0);
        } else if (e.Type() == 10 || e.Type() == 11) {
            text = true;
            // The text colour is read by way of the document: applying the element's attributes
            // makes them the current ones, and TextColor() then returns the element's colour.
            mdlZsh::ApplyElementAttr(doc, e.ElmNo());
            EXPECT_EQ(doc->TextColor(), 7);
        }
    }
    // Without these two flags the loop would also pass if no line or no text had been imported.
    EXPECT_TRUE(line);
    EXPECT_TRUE(text);
}

// A PDF's figures come in with the completion box; a file the PDF reader refuses is reported
// once, by the reader, and not as a completed import.
TEST_F(FileImport, PdfDrawingAndARefusedFile)
{
    pick = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        // The block matters: the painter and then the writer are destroyed at its end, which
        // completes the PDF before the import opens it.
        QPdfWriter pdf(pick);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&pdf);
        p.drawLine(100, 100, 3000, 100);
        p.drawText(200, 800, QStringLiteral("配管図"));
    }
    importFile(128);
    EXPECT_TRUE(done());
    EXPECT_FALSE(shown().empty());

    script.clear();
    installDialogs();
    before = lastNumber();
    QFile bad(dir.filePath(QStringLiteral("bad.pdf")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Begins with the PDF signature and has nothing usable after it, so the refusal comes from the
    // reader and not from the file's ending.
    bad.write("%PDF-1.4 broken");
    bad.close();
    pick = bad.fileName();
    importFile(128);
    EXPECT_FALSE(done());
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(made().empty());
}

// A DXF line weight takes the nearest of the twelve print widths; without them, width 1.
TEST_F(FileImport, DxfLineWeightsBecomePrintWidthNumbers)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    pick = dir.filePath(QStringLiteral("weights.dxf"));
    // DXF gives line weights in hundredths of a millimetre, so the two lines are 0.35 mm and 0.7
    // mm wide.
    ASSERT_EQ(QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral(
        "import sys, ezdxf\n"
        "d = ezdxf.new('R2000')\n"
        "m = d.modelspace()\n"
        "m.add_line((0, 0), (10, 0), dxfattribs={'lineweight': 35})\n"
        "m.add_line((0, 5), (10, 5), dxfattribs={'lineweight': 70})\n"
        "d.saveas(sys.argv[1])\n"), pick}), 0);
    const QString ini = mdlSystemPath::SettingsIniPath();
    struct Case {
        const char* name;
        QString widths;
        std::vector<int> numbers;
    };
    QStringList fields;
    // Eighteen filler fields put the twelve widths at indexes 18 to 29 of the stored line. With
    // another number of fillers the import would read the wrong fields.
    for (int i = 0; i < 18; ++i)
        fields << QStringLiteral("1");
    fields << QStringLiteral("0.13,0.25,0.35,0.5,0.7,1.0,1.4,2.0,0.18,0.09,0.3,0.6").split(QLatin1Char(','));
    // 0.35 is the third width and 0.7 the fifth, hence 3 and 5. The empty setting gives 1 for both
    // lines.
    const Case cases[] = {{"print widths set", fields.join(QLatin1Char(',')), {3, 5}}, {"no print widths", QString(), {1, 1}}};
    for (const Case& c : cases) {
        mdlIniFile::WriteIniValue(ini, QStringLiteral("CurrentPrintSetting"), QStringLiteral("LineWidth"), c.widths);
        // Keeps the first case's two lines out of the second case's result.
        before = lastNumber();
        importFile();
        std::vector<int> got;
        for (const PwElement& e : shown()) {
            int col, lt, w, l;
            double v;
            e.GetAttr(col, lt, w, v, l);
            got.push_back(w);
        }
        EXPECT_EQ(got, c.numbers) << c.name;
    }
}

// A Jw_cad file's layers are named from the file; the pen and line-type dialog is the Jw_cad one.
TEST_F(FileImport, JwwLayersTakeTheFilesLayerNames)
{
    pick = dir.filePath(QStringLiteral("site.jww"));
    {
        // The library writes the file itself, so this test needs no Python and is not skipped.
        Plotweaver src;
        src.Doc().SetLayerNoInfo(5, QStringLiteral("SITE"), true, true, true);
        src.Doc().AddLine(0, 0, 100, 0);
        ASSERT_TRUE(src.SaveJWCFile(pick)) << src.FileError().toStdString();
    }
    QString modeSeen;
    maps = [&](frmFileDXFEdit* m) {
        // Stays empty if the dialog never opens, so the check of modeSeen also proves that it was
        // shown.
        modeSeen = m->gnFMode;
        return true;
    };
    importFile(121);
    EXPECT_TRUE(done());
    EXPECT_EQ(modeSeen, QStringLiteral("1"));
    const std::vector<PwElement> m = shown();
    ASSERT_EQ(m.size(), 1u);
    // Layer 5 in the file becomes the first free layer of the drawing; only the name is carried
    // over, not the number.
    EXPECT_EQ(layerOf(m[0]), 50);
    EXPECT_EQ(layerName(50), QStringLiteral("SITE"));
}

}  // namespace
