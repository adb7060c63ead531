/*
 * Brings a foreign file into the current drawing. Vector and PDF files end the command at once,
 * while an image keeps it active until two clicks give a rectangle. Execute runs importFile, and
 * the Outcome it returns decides between a message, a quiet end and waiting. Layered files are
 * loaded while the drawing's own layer names are blanked; assignLayers then moves the new elements
 * to free layers from 50 up, and recolourSxf treats the colours held inside SXF texts, dimensions
 * and hatches. For an image, imagePath_ carries the file from importFile to EventAction, which
 * calls placeImage and then cleanup.
 */
#include "clsCmdFileImport.h"

#include "frmFileDXFEdit.h"
#include "frmFileImport.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlUniqueSetLine.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSnap.h"
#include "draw/mdlFillPick.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "sets/clsCmdSWCurSaveName.h"
#include "sets/mdlLayerNameUndo.h"
#include "sets/mdlSetsCommands.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlPdfImport.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// Besides being shown to the user, this text begins the section name under which importFile
// remembers the last folder, so changing it loses the remembered folders.
const QString kTitle = QStringLiteral("外部ﾌｧｲﾙ読込");
const QString kGuide = QStringLiteral("読込む外部ファイルを指定してください");
const QString kCaption = QStringLiteral("外部ファイル読込");
const QString kDone = QStringLiteral("外部ファイル読込が終了しました");
const QString kDoneCaption = QStringLiteral("外部ファイル読込終了");
const QString kFailed = QStringLiteral("外部ファイル読込に失敗しました。");
const QString kFailedCaption = QStringLiteral("外部ファイル読込不正");
const QString kFirst = QStringLiteral("読込領域を指定してください(始点)");
const QString kSecond = QStringLiteral("読込領域を指定してください(終点)");
// placeImage looks for a layer with exactly this name before it takes a new one, so a changed text
// would no longer find the layer in existing drawings.
const QString kImageLayer = QStringLiteral("Imageレイヤ");
const QString kNoDwg = QStringLiteral("DWGファイルを変換するプログラムがありません。DXFファイルに変換してから読み込んでください。");

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

// The comparison is case-sensitive, so kind has to be in capitals, as importFile makes it.
bool isKind(const QString& kind, std::initializer_list<const char*> kinds)
{
    for (const char* k : kinds)
        if (kind == QLatin1String(k))
            return true;
    return false;
}

// The name and the three flags of one layer, noted so that they can be written back after a load
// has changed them.
struct LayerState {
    QString name;
    bool active = false, visible = true, select = true;
};

// The index in the result is the layer number, 0-255. A layer the control gives no information on
// keeps the defaults above.
std::vector<LayerState> layers(PwDocument& d)
{
    std::vector<LayerState> v(256);
    for (int i = 0; i < 256; ++i)
        d.GetLayerNoInfo(i, v[size_t(i)].name, v[size_t(i)].active, v[size_t(i)].visible, v[size_t(i)].select);
    return v;
}

// Fields 18 to 29 of the comma-separated setting become the widths of numbers 1 to 12. A missing
// or unreadable field gives 0.0; with no setting at all the 12 zeros are equally near to
// everything, and NearestWidth answers 1.
std::vector<double> printWidths()
{
    std::vector<double> w(12, 0.0);
    const QStringList f = mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), QStringLiteral("CurrentPrintSetting"),
                                                   QStringLiteral("LineWidth"))
                              .split(QLatin1Char(','));
    for (int i = 0; i < 12; ++i)
        if (18 + i < f.size())
            w[size_t(i)] = f[18 + i].trimmed().toDouble();
    return w;
}

}  // namespace

const std::vector<int>& clsCmdFileImport::Numbers()
{
    static const std::vector<int> n{100, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129};
    return n;
}

// Descriptions and patterns alternate between the bars, and importFile splits them in that order.
// The first three characters also matter: they become part of the section for the remembered
// folder, so 124 and 125 share one ("SXF"), as do 120 and the default list ("DXF").
QString clsCmdFileImport::Filter(int number)
{
    switch (number) {
    case 120: return QStringLiteral("DXFファイル(*.dxf)|*.dxf");
    case 121: return QStringLiteral("JWWファイル(*.jww)|*.jww");
    case 122: return QStringLiteral("JW_CADファイル(*.jwc)|*.jwc");
    case 123: return QStringLiteral("JWKファイル(*.jwk)|*.jwk");
    case 124: return QStringLiteral("SXFファイル(*.sfc)|*.sfc");
    case 125: return QStringLiteral("SXFファイル(*.p21)|*.p21");
    case 126: return QStringLiteral("BMPファイル(*.bmp)|*.bmp");
    case 127: return QStringLiteral("Imageファイル(*.bmp;*.jpg;*.tif)|*.jpg;*.tif;*.bmp");
    case 128: return QStringLiteral("PDFファイル(*.pdf)|*.pdf");
    case 129: return QStringLiteral("DWGファイル(*.dwg)|*.dwg");
    default:
        return QStringLiteral("DXFファイル(*.dxf)|*.dxf|JWWファイル(*.jww)|*.jww|JW_CADファイル(*.jwc)|*.jwc|"
                              "JWKファイル(*.jwk)|*.jwk|SXFファイル(*.sfc)|*.sfc|SXFファイル(*.p21)|*.p21|"
                              "BMPファイル(*.bmp)|*.bmp|Imageファイル(*.jpg;*.tif)|*.jpg;*.tif");
    }
}

// Works on the distance from the first free type. With firstFree 5, line type 7 has distance 2 and
// gives 3, while type 5 has distance 0 and gives 0. Distances without a case, such as 5 or a
// negative one, also give 0.
int clsCmdFileImport::SxfLineType(int lineType, int firstFree)
{
    switch (lineType - firstFree) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 9;
    case 4: return 12;
    case 6: return 4;
    case 7: return 7;
    case 8: return 10;
    case 9:
    case 10: return 8;
    case 11:
    case 12: return 11;
    default: return 0;
    }
}

// Index 42 is group 2 and layer 10, giving "2_A"; 255 gives "F_F". The group is taken modulo 16,
// so 256 would start again at "0_0".
QString clsCmdFileImport::JwcLayerName(int index)
{
    const QString hex = QStringLiteral("0123456789ABCDEF");
    return QString(hex[(index / 16) % 16]) + QLatin1Char('_') + hex[index % 16];
}

// With widths 0.1, 0.2 and 0.3, a line of 0.24 mm is 0.14, 0.04 and 0.06 away and gets number 2.
// An empty list gives 1, and entries after the twelfth are not looked at.
int clsCmdFileImport::NearestWidth(double mm, const std::vector<double>& widths)
{
    int best = 1;
    double bestDist = -1;
    for (size_t i = 0; i < widths.size() && i < 12; ++i) {
        const double d = std::abs(widths[i] - mm);
        // The small tolerance keeps rounding noise from letting a later, equal width replace the
        // earlier one.
        if (bestDist < 0 || d < bestDist - 1e-12) {
            bestDist = d;
            best = int(i) + 1;
        }
    }
    return best;
}

// The number is put on the plain name each time, not on the last attempt: with "A" and "A_1" in
// use the result is "A_2", not "A_1_1". Because the result joins inUse, two file layers of the
// same name get different names in one import.
QString clsCmdFileImport::UniqueName(const QString& name, QStringList& inUse)
{
    QString out = name;
    for (int n = 1; inUse.contains(out); ++n)
        out = name + QLatin1Char('_') + QString::number(n);
    inUse << out;
    return out;
}

clsCmdFileImport::clsCmdFileImport(int number) : number_(number)
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kGuide);
}

// Covers a command that is dropped while it waits for the clicks. After cleanup(true) the strip
// pointer is null and the path empty, so nothing is released twice. The strip is taken out of the
// dock before it is deleted.
clsCmdFileImport::~clsCmdFileImport()
{
    if (bar_) {
        mdlDialogHost::ReleaseDockedDialog();
        delete bar_.data();
    }
    if (imageIsTemporary_ && !imagePath_.isEmpty())
        QFile::remove(imagePath_);
}

// Returns true when the command is over and false while an image waits for its rectangle. PushAttr
// is matched by one PopAttr on both ways out, so the attributes are not left pushed between
// Execute and the clicks.
bool clsCmdFileImport::Execute(FrmDraw*)
{
    mdlSetsCommands::FileCommandQuietEnd() = false;
    ::Plotweaver* pw = control();
    if (!pw)
        return true;
    pw->Doc().PushAttr();
    attrPushed_ = true;
    Outcome out = Outcome::Failed;
    // An exception from a load becomes Failed here, so the PopAttr below is still reached and the
    // user gets the failure message.
    try {
        out = importFile();
    } catch (...) {
        out = Outcome::Failed;
    }
    if (out == Outcome::Waiting) {
        bar_ = new frmFileImport();
        mdlDialogHost::DockDialog(bar_, 0);
        mdlManageCommand::SetGuidance(kFirst);
        pw->Doc().PopAttr();
        attrPushed_ = false;
        return false;
    }
    pw->Doc().PopAttr();
    attrPushed_ = false;
    pw->setFocus();
    // Cancelled and Reported fall through both tests without a message. The quiet flag, cleared at
    // the start, can also hold back the completion message.
    if (out == Outcome::Done && !mdlSetsCommands::FileCommandQuietEnd())
        psys::MessageBox(kDone, kDoneCaption, psys::MB_OK);
    else if (out == Outcome::Failed)
        psys::MessageBox(reason_.isEmpty() ? kFailed : kFailed + QStringLiteral("\r\n") + reason_, kFailedCaption,
                         psys::MB_OK | psys::MB_ICONINFORMATION);
    return true;
}

// Goes from the file dialog through the import maps and the load to finish. Every early return
// leaves finish out, so the clean-up of part definitions and the modified mark follow a load that
// got through.
clsCmdFileImport::Outcome clsCmdFileImport::importFile()
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();

    const QString filter = Filter(number_);
    const QString section = kTitle + filter.left(3);
    QString folder;
    mdlZsh2::AccessDialogDirectory(0, section, folder);
    QFileDialog dlg(nullptr, kTitle);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    QStringList names;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Even parts are descriptions and odd parts are patterns. Qt looks for the pattern in the
    // parentheses of a description, so the odd parts are not handed over.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        names << parts[i];
    dlg.setNameFilters(names);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dlg.setDirectory(folder);
    if (psys::runModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty() ||
        QFileInfo(dlg.selectedFiles().front()).fileName().isEmpty()) {
        mdlSetsCommands::FileCommandQuietEnd() = true;
        return Outcome::Cancelled;
    }
    const QString path = QDir::cleanPath(dlg.selectedFiles().front());
    QString chosenFolder = QFileInfo(path).absolutePath();
    mdlZsh2::AccessDialogDirectory(1, section, chosenFolder);
    // The kind comes from the end of the file name, not from the filter picked in the dialog:
    // "plan.dxf" gives "DXF". The capitals are needed for the comparisons below.
    const QString kind = path.right(3).toUpper();

    if (kind == QLatin1String("DWG")) {
        // The DWG converter is an outside program this system does not have.
        psys::MessageBox(kNoDwg, kFailedCaption, psys::MB_OK | psys::MB_ICONINFORMATION);
        mdlSetsCommands::FileCommandQuietEnd() = true;
        return Outcome::Cancelled;
    }

    if (isKind(kind, {"DXF", "JWW", "JWC", "JWK"})) {
        frmFileDXFEdit maps;
        maps.gnMode = 0;
        maps.gnFMode = kind == QLatin1String("DXF") ? QStringLiteral("0") : QStringLiteral("1");
        maps.FormInitialize();
        if (psys::runModal(&maps) != QDialog::Accepted || !maps.gbOK) {
            mdlSetsCommands::FileCommandQuietEnd() = true;
            return Outcome::Cancelled;
        }
        // The maps have to reach the control before the load that uses them. With the skip box
        // ticked, the control keeps the import maps it already has.
        if (!maps.chkSkip->isChecked()) {
            std::vector<int> colours, types;
            QStringList typeNames, dxfFonts, fonts;
            maps.GetChangeColors(colours);
            maps.GetChangeTypes(typeNames, types);
            if (kind == QLatin1String("DXF")) {
                maps.GetChangeFonts(dxfFonts, fonts);
                pw->SetDXFImportColor(colours);
                pw->SetDXFImportLineType(typeNames, types);
                pw->SetDXFImportFont(dxfFonts, fonts);
            } else {
                pw->SetJWCImportColor(8, colours);
                pw->SetJWCImportLineType(8, types);
            }
        }
    }

    // An empty path at the end means there is no image to place, so a path from before must not
    // survive into this run.
    imagePath_.clear();
    QCoreApplication::processEvents();

    const bool layered = isKind(kind, {"DXF", "JWW", "JWC", "SFC", "P21"});
    if (layered) {
        // A layer counts as free when its number is 50 or higher and its name is empty. With none
        // free, the user is asked before anything is loaded, and on agreement the new elements go
        // to layer 0 in assignLayers.
        bool free = false;
        for (int i = 50; i < 256 && !free; ++i) {
            QString n;
            bool a, v, s;
            free = doc.GetLayerNoInfo(i, n, a, v, s) && n.isEmpty();
        }
        if (!free) {
            QString zero;
            bool a, v, s;
            doc.GetLayerNoInfo(0, zero, a, v, s);
            if (psys::MessageBox(QStringLiteral("使用出来るレイヤに空きがありません。") + zero +
                                     QStringLiteral("にインポートしますがよろしいですか？"),
                                 kCaption, psys::MB_OKCANCEL | psys::MB_ICONINFORMATION) != psys::IDOK)
                return Outcome::Failed;
        }
    }

    if (layered) {
        // The element count before the load marks where the new elements begin: with 120 elements
        // noted, assignLayers starts at index 120.
        const int noted = doc.AllElements().Count();
        // The drawing's own layer names are noted and come back after the load: only the
        // names the load gives are the file's.
        const std::vector<LayerState> before = layers(doc);
        // The flags stay as they were; just the names are blanked. A name found after the load can
        // then be told from one the drawing already had.
        for (int i = 0; i < 256; ++i)
            doc.SetLayerNoInfo(i, QString(), before[size_t(i)].active, before[size_t(i)].visible,
                               before[size_t(i)].select);
        std::vector<int> colourMap;
        int firstFreeType = 0;
        bool loaded = true;
        std::vector<long long> palette(32);
        std::vector<int> counts(32);
        std::vector<std::vector<int>> pitches(32);
        std::vector<QString> typeNames(32);
        if (kind == QLatin1String("DXF")) {
            pw->DXFTextFactor(1.0);
            pw->DXFTextHalfPitch(false);
            loaded = pw->LoadDXFFile(path);
        } else if (kind == QLatin1String("JWW") || kind == QLatin1String("JWC")) {
            loaded = pw->LoadJWCFile(path);
        } else {
            // The palette and line types are noted before the SXF load because the file's own
            // definitions are read from the same tables afterwards, and the noted ones are then
            // written back.
            for (int i = 0; i < 32; ++i) {
                palette[size_t(i)] = doc.PaletteColor(i);
                doc.GetLineTypeDef(i, counts[size_t(i)], pitches[size_t(i)], typeNames[size_t(i)]);
            }
            // The first unnamed type from 1 up is the base that SxfLineType counts from. It stays
            // 0 when types 1-31 all have names.
            for (int i = 1; i < 32 && firstFreeType == 0; ++i)
                if (typeNames[size_t(i)].isEmpty())
                    firstFreeType = i;
            pw->LoadSXFFile(path);
            // Maps each of the 32 palette colours after the load to the nearest of the drawing's
            // first 16. The distance is the sum of the three channel differences: (250, 5, 0) is
            // 10 away from (255, 0, 0). This must be done before the old palette is written back
            // below, or both sides would be the same table.
            for (int i = 0; i < 32; ++i) {
                int r, g, b;
                mdlZsh2::SplitRgb(doc.PaletteColor(i), r, g, b);
                // The start value lies above 765, the largest sum three 8-bit channels can give,
                // so the first colour compared is accepted. Of equal distances the lowest number
                // stays.
                int best = 10000, pick = 0;
                for (int k = 0; k < 16; ++k) {
                    int sr, sg, sb;
                    mdlZsh2::SplitRgb(palette[size_t(k)], sr, sg, sb);
                    const int d = std::abs(r - sr) + std::abs(g - sg) + std::abs(b - sb);
                    if (d < best) {
                        best = d;
                        pick = k;
                    }
                    if (d == 0)
                        break;
                }
                colourMap.push_back(pick);
            }
            for (int i = 0; i < 32; ++i) {
                doc.PaletteColor(i, palette[size_t(i)]);
                doc.SetLineTypeDef(i, counts[size_t(i)], pitches[size_t(i)], typeNames[size_t(i)]);
            }
            mdlUniqueSetLine::ApplyLineTypeDefinitions(&doc);
        }
        std::vector<QString> loadedNames(256);
        std::vector<QString> namesBefore(256);
        // Takes the names the file gave and puts the drawing's own names and flags back in the
        // same pass. It comes before the test of loaded, so a refused file does not leave the
        // layers without names.
        for (int i = 0; i < 256; ++i) {
            LayerState now;
            doc.GetLayerNoInfo(i, now.name, now.active, now.visible, now.select);
            loadedNames[size_t(i)] = now.name;
            namesBefore[size_t(i)] = before[size_t(i)].name;
            doc.SetLayerNoInfo(i, before[size_t(i)].name, before[size_t(i)].active, before[size_t(i)].visible,
                               before[size_t(i)].select);
        }
        if (!loaded) {
            reason_ = pw->FileError();
            return Outcome::Failed;
        }
        try {
            assignLayers(kind, path, noted, loadedNames, namesBefore, colourMap, firstFreeType);
        } catch (...) {
        }
    } else if (kind == QLatin1String("JWK")) {
        QString name;
        bool a, v, s;
        int current = 0;
        mdlZsh2::FindCurrentLayer(name, a, v, s, &doc, current);
        // All 256 file layers are pointed at the current layer. This kind therefore needs no free
        // layer and does not go through assignLayers.
        pw->SetJWCImportLayer(256, std::vector<int>(256, current));
        if (!pw->LoadJWCFile(path)) {
            reason_ = pw->FileError();
            return Outcome::Failed;
        }
    } else if (kind == QLatin1String("BMP")) {
        imagePath_ = path;
    } else if (kind == QLatin1String("JPG") || kind == QLatin1String("TIF")) {
        // Qt's image readers stand in for the outside converter; the bitmap is private to us.
        QImage img(path);
        if (img.isNull())
            return Outcome::Failed;
        QTemporaryFile tmp(QDir::temp().filePath(QStringLiteral("import-XXXXXX.bmp")));
        // The bitmap has to outlive this block, since placeImage hands its path to the control
        // only after the second click. cleanup or the destructor removes it, guided by
        // imageIsTemporary_.
        tmp.setAutoRemove(false);
        if (!tmp.open() || !img.save(&tmp, "BMP"))
            return Outcome::Failed;
        imagePath_ = tmp.fileName();
        imageIsTemporary_ = true;
    } else if (kind == QLatin1String("PDF")) {
        // The element count is the sign of success here: if it has not changed, the outcome is
        // Reported and Execute stays silent.
        const int count = doc.AllElements().Count();
        mdlPdfImport::ImportPdfFile(pw, path, true, -1);
        // A file the reader refused has been reported by it; no completion follows.
        if (doc.AllElements().Count() == count)
            return Outcome::Reported;
    } else {
        return Outcome::Failed;   // an ending this command does not read
    }

    try {
        finish();
    } catch (...) {
    }
    // For an image nothing is in the drawing yet; Waiting tells Execute to show the strip and keep
    // the command active.
    return imagePath_.isEmpty() ? Outcome::Done : Outcome::Waiting;
}

// Works in two passes. The first gives each file layer a source number in the order it is met:
// elements on layers 3, 7, 3 get sources 0, 1, 0. Then free layers are named after the sources,
// and the second pass moves each element by its source number. File layer numbers can coincide
// with target numbers, so the source is settled before anything moves.
void clsCmdFileImport::assignLayers(const QString& kind, const QString& path, int noted,
                                    const std::vector<QString>& loadedNames, const std::vector<QString>& namesBefore,
                                    const std::vector<int>& colourMap, int firstFreeType)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    const bool jw = kind == QLatin1String("JWW") || kind == QLatin1String("JWC");
    const bool sxf = kind == QLatin1String("SFC") || kind == QLatin1String("P21");
    QStringList fileNames;
    if (jw) {
        pw->GetJWCLayerName(true, path, fileNames);
        // Brings the list to at least 256 entries without blanks, so that a Jw_cad layer has a
        // name for any number met below.
        for (int i = 0; i < 256; ++i) {
            if (i >= fileNames.size())
                fileNames << QString();
            if (fileNames[i].isEmpty())
                fileNames[i] = JwcLayerName(i);
        }
    }
    const std::vector<double> widths = kind == QLatin1String("DXF") ? printWidths() : std::vector<double>();

    struct Kept {
        int no, source;
    };
    std::vector<Kept> kept;
    std::vector<int> sourceLayers;
    QStringList sourceNames;
    const PwElements all = doc.AllElements();
    for (int i = std::max(0, noted); i < all.Count(); ++i) {
        PwElement e = all.Item(i);
        // Hidden elements and types 13 and 16 keep the layer they were loaded on; 13 is the part
        // definition that finish reads.
        if (!e.Visible() || e.Type() == 13 || e.Type() == 16)
            continue;
        int col, lt, w, layer;
        double v;
        if (!e.GetAttr(col, lt, w, v, layer) || layer < 0 || layer > 255)
            continue;
        auto it = std::find(sourceLayers.begin(), sourceLayers.end(), layer);
        int src = int(it - sourceLayers.begin());
        if (it == sourceLayers.end()) {
            sourceLayers.push_back(layer);
            sourceNames << (jw ? fileNames.value(layer) : loadedNames[size_t(layer)]);
        }
        kept.push_back({e.ElmNo(), src});
        // The loaded width is in hundredths of a millimetre, so 25 is compared as 0.25 mm. The
        // list is filled for DXF alone; other kinds skip this step.
        if (!widths.empty())
            e.SetAttr(col, lt, NearestWidth(w / 100.0, widths), layer);
    }

    // Uses the names from before the load, so a layer the file has just written to still counts as
    // free if the drawing had no name for it.
    std::vector<int> freeLayers;
    for (int i = 50; i < 256; ++i)
        if (namesBefore[size_t(i)].isEmpty())
            freeLayers.push_back(i);
    QStringList inUse;
    // With chop, the name without its last character is reserved as well: "Pipe1" reserves both
    // "Pipe1" and "Pipe". An unnamed layer adds nothing.
    auto use = [&](int i, bool chop) {
        QString n;
        bool a, v, s;
        if (doc.GetLayerNoInfo(i, n, a, v, s) && !n.isEmpty()) {
            inUse << n;
            if (chop)
                inUse << n.left(n.size() - 1);
        }
    };
    use(0, false);
    use(1, true);
    use(11, true);
    for (int i = 21; i < 256; ++i)
        use(i, false);

    std::vector<std::pair<short, QString>> named;
    // Sources and free layers are paired in order until either runs out. A source without a name
    // is called by its layer number, so an unnamed layer 7 becomes "7", or "7_1" if that is taken.
    for (int n = 0; n < sourceNames.size() && n < int(freeLayers.size()); ++n) {
        const QString name = UniqueName(sourceNames[n].isEmpty() ? QString::number(sourceLayers[size_t(n)]) : sourceNames[n], inUse);
        const int layer = freeLayers[size_t(n)];
        QString old;
        bool a, v, s;
        doc.GetLayerNoInfo(layer, old, a, v, s);
        doc.SetLayerNoInfo(layer, name, a, v, s);
        named.emplace_back(short(layer), name);
    }
    mdlLayerNameUndo::Push(&doc, named, false);

    bool overflow = false;
    for (const Kept& k : kept) {
        PwElement e = doc.ElementByNo(k.no);
        int col, lt, w, layer;
        double v;
        if (!e.GetAttr(col, lt, w, v, layer))
            continue;
        // Replaces the file's colour and line type numbers, which mean nothing once the drawing's
        // own tables are back. A colour outside the map stays as it is, and the width is set to 0.
        if (sxf) {
            if (col >= 0 && size_t(col) < colourMap.size())
                col = colourMap[size_t(col)];
            lt = SxfLineType(lt, firstFreeType);
            w = 0;
        }
        int to = 0;
        // An empty list is the case importFile asked about beforehand. Otherwise the source number
        // is the index: with layers 50 and 53 free, source 1 goes to 53.
        if (freeLayers.empty())
            to = 0;
        else if (k.source < int(freeLayers.size()))
            to = freeLayers[size_t(k.source)];
        else {
            to = 253;
            overflow = true;
        }
        e.SetAttr(col, lt, w, to);
    }
    // Runs after the loop because it deletes the elements it replaces, and the loop still has to
    // look them up by number.
    if (sxf) {
        std::vector<int> kept_;
        for (const Kept& k : kept)
            kept_.push_back(k.no);
        recolourSxf(kept_, colourMap);
    }
    if (overflow)
        psys::MessageBox(QStringLiteral("使用出来るレイヤに空きがありません。読み込めなかったレイヤに存在する要素はインポートした最後のレイヤにまとめました。"),
                         kCaption, psys::MB_OK | psys::MB_ICONINFORMATION);
}

// Texts, dimensions and hatch boundaries carry colours of their own besides the element's:
// the texts and dimensions are made again in the mapped colours, the boundaries re-coloured.
void clsCmdFileImport::recolourSxf(const std::vector<int>& elements, const std::vector<int>& colourMap)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    // A number outside the map comes back unchanged, so a negative colour stays negative.
    auto mapped = [&](int c) { return c >= 0 && size_t(c) < colourMap.size() ? colourMap[size_t(c)] : c; };
    // The colours set below are document settings for new elements. PopAttr at the end takes them
    // back, so the user's own text and dimension colours survive.
    doc.PushAttr();
    double x1, y1, x2, y2, scale;
    // The drawing scale is set to 1.0 while texts and dimensions are made again, and the noted
    // area and scale are put back afterwards.
    pw->GetDrawArea(x1, y1, x2, y2, scale);
    pw->SetDrawArea(x1, y1, x2, y2, 1.0);
    // An original is listed here only when its replacement was made, so a failed one keeps its
    // text in the old colours. Deleting waits until the loop is over.
    std::vector<int> doomed;
    for (int no : elements) {
        PwElement e = doc.ElementByNo(no);
        const int type = e.Type();
        if (type == 9) {
            mdlZsh::ApplyElementAttr(&doc, no);
            doc.DimTextColor(mapped(doc.DimTextColor()));
            doc.DimSlineColor(mapped(doc.DimSlineColor()));
            doc.DimArrowColor(mapped(doc.DimArrowColor()));
            QString text;
            if (mdlZsh2::RecreateDimension(no, text, &doc, false, 0, 0, 0, 0, false) > 0)
                doomed.push_back(no);
        } else if (type == 10 || type == 11) {
            mdlZsh::ApplyElementAttr(&doc, no);
            doc.TextColor(mapped(doc.TextColor()));
            doc.TextArrowColor(mapped(doc.TextArrowColor()));
            doc.TextFrameColor(mapped(doc.TextFrameColor()));
            // The first call is for the number of points, the second, with that number, for the
            // points themselves. A text that fails either call is left as it is.
            int n = 0;
            std::vector<double> xs, ys;
            QString text;
            if (!e.GetTextData(n, 0, xs, ys, text) || n <= 0)
                continue;
            if (!e.GetTextData(n, n, xs, ys, text))
                continue;
            if (doc.AddString(n, xs, ys, text) > 0)
                doomed.push_back(no);
        } else if (type == 15) {
            // Boundary elements are changed in place. They keep line type, width and layer, and
            // hidden ones are passed over.
            const PwElements edges = e.BoundaryElements();
            for (int i = 0; i < edges.Count(); ++i) {
                PwElement b = edges.Item(i);
                int col, lt, w, layer;
                double v;
                if (b.Visible() && b.GetAttr(col, lt, w, v, layer))
                    b.SetAttr(mapped(col), lt, w, layer);
            }
        }
    }
    if (!doomed.empty())
        doc.Delete(int(doomed.size()), doomed);
    pw->SetDrawArea(x1, y1, x2, y2, scale);
    doc.PopAttr();
    pw->ReDraw();
}

// Runs over the whole drawing, not just the new elements, so an unused part definition from before
// the import is deleted too.
void clsCmdFileImport::finish()
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    mdlZsh::RecreateTextElements(pw);
    // Part definitions that no placed part uses go.
    QStringList used;
    std::vector<std::pair<int, QString>> defs;
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (e.Type() == 13) {
            QString name;
            int n = 0;
            std::vector<double> x, y;
            if (e.GetPartDefData(name, n, x, y))
                defs.emplace_back(e.ElmNo(), name);
        } else if (e.Type() == 12) {
            QString name;
            int pos = 0, n = 0;
            std::vector<double> x, y;
            double a = 0, s = 1;
            bool m = false;
            if (e.GetPartData(name, pos, n, x, y, a, s, m))
                used << name;
        }
    }
    // Compared after the scan has ended, because a placed part may come later in the list than its
    // definition.
    std::vector<int> unused;
    for (const auto& [no, name] : defs)
        if (!used.contains(name))
            unused.push_back(no);
    if (!unused.empty())
        doc.Delete(int(unused.size()), unused);
    pw->ReDraw();
    mdlDrawingTable::SetDrawingModified(pw);
}

// With end false, the picking goes back to the first corner and the image and strip stay. With end
// true, the temporary bitmap and the strip go as well, and the empty path makes a further
// EventAction end at once.
void clsCmdFileImport::cleanup(bool end)
{
    if (mdlSetsCommands::Services().ResetControlState)
        mdlSetsCommands::Services().ResetControlState();
    picks_ = 0;
    if (::Plotweaver* pw = control()) {
        pw->ResetRubber();
        pw->ReDraw();
    }
    if (!end) {
        mdlManageCommand::SetGuidance(kFirst);
        return;
    }
    if (imageIsTemporary_ && !imagePath_.isEmpty())
        QFile::remove(imagePath_);
    imagePath_.clear();
    imageIsTemporary_ = false;
    if (bar_) {
        mdlDialogHost::ReleaseDockedDialog();
        delete bar_.data();
    }
    bar_ = nullptr;
}

// Puts the image between the first corner, kept in x1_ and y1_, and the given point. With the
// strip's box ticked it goes on the image layer: an existing one first, else the first unnamed
// layer from 50 up. If neither exists, the user is told and the current layer is used.
bool clsCmdFileImport::placeImage(double x2, double y2)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    int layer = -1;
    if (bar_ && bar_->chkImageLayer->isChecked()) {
        for (int i = 50; i < 256 && layer < 0; ++i) {
            QString n;
            bool a, v, s;
            if (doc.GetLayerNoInfo(i, n, a, v, s) && n == kImageLayer)
                layer = i;
        }
        for (int i = 50; i < 256 && layer < 0; ++i) {
            QString n;
            bool a, v, s;
            if (doc.GetLayerNoInfo(i, n, a, v, s) && n.isEmpty()) {
                doc.SetLayerNoInfo(i, kImageLayer, a, v, s);
                layer = i;
            }
        }
        if (layer < 0)
            psys::MessageBox(QStringLiteral("Imageレイヤを追加する空きのレイヤがありません。\r\n現在のレイヤに取り込みます。"),
                             QString(), psys::MB_OK);
    }
    doc.PushAttr();
    // Makes the chosen layer active before AddBitmap. Its visible and select flags are written
    // back as read.
    if (layer >= 0) {
        QString n;
        bool a, v, s;
        doc.GetLayerNoInfo(layer, n, a, v, s);
        doc.SetLayerNoInfo(layer, n, true, v, s);
    }
    const int no = doc.AddBitmap(x1_, y1_, x2, y2, imagePath_);
    doc.PopAttr();
    mdlFillPick::ReorderHiddenPipeElements(pw);
    mdlDrawingTable::SetDrawingModified(pw);
    return no > 0;
}

// picks_ is the state: 0 waits for the first corner, 1 for the second. False keeps the command
// active; the second click ends it whether or not the image could be placed.
bool clsCmdFileImport::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                   double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw || imagePath_.isEmpty()) {
        cleanup(true);
        return true;
    }
    if (nEvtID == EvtButtonDown) {
        // This button moves the point to a snap point; another button takes the position as
        // clicked.
        if (nButton == ButtonTable::Get(1))
            mdlZshSnap::SnapPoint(dX, dY, false, pw);
        if (picks_ == 0) {
            x1_ = dX;
            y1_ = dY;
            pw->SetFixedPoint(1, dX, dY);
            pw->SetRubber(7);
            mdlManageCommand::SetGuidance(kSecond);
            picks_ = 1;
            return false;
        }
        pw->ResetRubber();
        if (!placeImage(dX, dY))
            psys::MessageBox(kFailed, kFailedCaption, psys::MB_OK | psys::MB_ICONINFORMATION);
        // Comes after placeImage, since it removes the temporary bitmap that placeImage needs.
        cleanup(true);
        return true;
    }
    if (nEvtID == EvtText && cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0) {
        // Back to the first corner; the image and the strip stay.
        cleanup(false);
        return false;
    }
    if (nEvtID == EvtEnd) {
        cleanup(true);
        return true;
    }
    return false;
}
