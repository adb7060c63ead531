/*
 * Lets the user pick figures on the active drawing and writes them to a CAD exchange or bitmap
 * file. `EventAction` collects two window corners, optionally lets further clicks add or remove
 * figures, and then hands the selection to `exportSelection`. That copies the figures into an
 * off-screen control, asks for a file name, prepares the mapping tables the format needs and calls
 * `write`. `Execute` has to run before the first click, because it creates that control;
 * `endCommand` releases it. `step_`, `picks_` and the window corners carry the state between
 * events.
 */
#include "clsCmdFileExport.h"

#include "frmFileDXFEditExp.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwClipboard.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemSettings.h"
#include "sets/clsCmdSWCurSaveName.h"
#include "sets/mdlSelmElevation.h"
#include "sets/mdlSetsCommands.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "sys/MessageService.h"
#include "text/SafeFile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

const QString kTitle = QStringLiteral("外部ﾌｧｲﾙ書出");
const QString kFirst = QStringLiteral("領域を指定してください(始点)");
const QString kSecond = QStringLiteral("領域を指定してください(終点)");
const QString kAddRemove = QStringLiteral("追加または解除する図形を指定してください｡(右ｸﾘｯｸ:確定)");
const QString kDone = QStringLiteral("エクスポートが終了しました");
const QString kDoneCaption = QStringLiteral("エクスポート終了");
const QString kFailed = QStringLiteral("エクスポートに失敗しました。");
const QString kFailedCaption = QStringLiteral("エクスポート不正");
const QString kNoDwg = QStringLiteral("DWGファイルに変換するプログラムがありません。DXFファイルで書き出してください。");
const QString kDirKey = QStringLiteral("コモンダイアログ:ディレクトリ");

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

struct Pen {
    int index, r, g, b;
};
// Index 8 is never chosen; index 1 also stands for black.
const Pen kPens[] = {{0, 0, 255, 255},   {1, 255, 255, 255}, {2, 0, 255, 0},  {3, 255, 255, 0},
                     {4, 192, 0, 192},   {5, 32, 32, 255},   {6, 0, 128, 128}, {7, 160, 0, 0},
                     {9, 192, 192, 192}};

int distance(int r, int g, int b, int pr, int pg, int pb) { return std::abs(r - pr) + std::abs(g - pg) + std::abs(b - pb); }

// The filter alternates label and pattern, so every second part is kept: "DXFファイル(*.dxf)|*.dxf"
// yields the single entry "DXFファイル(*.dxf)". A trailing part without a partner is dropped.
QStringList filterPairs(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i];
    return out;
}

// Takes the text between the last "*." and the last closing bracket: "DXFファイル(*.dxf)" gives "dxf".
// A name without such a pattern gives a null string.
QString suffixOf(const QString& nameFilter)
{
    const int dot = nameFilter.lastIndexOf(QStringLiteral("*."));
    const int close = nameFilter.lastIndexOf(QLatin1Char(')'));
    return dot >= 0 && close > dot ? nameFilter.mid(dot + 2, close - dot - 2) : QString();
}

std::vector<int> selectedNumbers(PwDocument& doc) { return doc.SelectedElements().numbers(); }

}  // namespace

const std::vector<int>& clsCmdFileExport::Numbers()
{
    static const std::vector<int> n{101, 130, 131, 132, 133, 134, 135, 136, 137};
    return n;
}

// Any number without its own case, 101 among them, gets the combined list, which does not offer
// DWG. The first three characters also matter, since `exportSelection` builds the key of the
// remembered folder from them.
QString clsCmdFileExport::Filter(int number)
{
    switch (number) {
    case 130: return QStringLiteral("DXFファイル(*.dxf)|*.dxf");
    case 131: return QStringLiteral("JWWファイル(*.jww)|*.jww");
    case 132: return QStringLiteral("JW_CADファイル(*.jwc)|*.jwc");
    case 133: return QStringLiteral("JWKファイル(*.jwk)|*.jwk");
    case 134: return QStringLiteral("SXFファイル(*.sfc)|*.sfc");
    case 135: return QStringLiteral("SXFファイル(*.p21)|*.p21");
    case 136: return QStringLiteral("BMPファイル(*.bmp)|*.bmp");
    case 137: return QStringLiteral("DWGファイル(*.dwg)|*.dwg");
    default:
        return QStringLiteral("DXFファイル(*.dxf)|*.dxf|JWWファイル(*.jww)|*.jww|JW_CADファイル(*.jwc)|*.jwc|"
                              "JWKファイル(*.jwk)|*.jwk|SXFファイル(*.sfc)|*.sfc|SXFファイル(*.p21)|*.p21|"
                              "BMPファイル(*.bmp)|*.bmp");
    }
}

// Gives each palette colour the pen with the smallest sum of channel differences, as a number one
// above the table index. Pure red (255, 0, 0) is 95 away from index 7 and becomes pen 8 for JWW.
// The other kinds stop after index 5, where red's best distance is 255, first reached at index 1
// through black, so it becomes pen 2.
std::vector<int> clsCmdFileExport::JwcColourMap(const std::vector<long long>& palette, bool jww)
{
    std::vector<int> map;
    for (long long rgb : palette) {
        int r = 0, g = 0, b = 0;
        mdlZsh2::SplitRgb(rgb, r, g, b);
        // With channels of 0 to 255 the largest distance is 765, so the first pen is always below
        // this start value.
        int best = 10000, pen = 1;
        for (const Pen& p : kPens) {
            // Leaving the loop here relies on `kPens` being sorted by index.
            if (!jww && p.index > 5)
                break;
            int d = distance(r, g, b, p.r, p.g, p.b);
            if (p.index == 1)
                d = std::min(d, distance(r, g, b, 0, 0, 0));
            // The strict comparison lets the earlier pen win a tie, so the order of the table
            // affects the result.
            if (d < best) {
                best = d;
                pen = p.index + 1;
            }
            if (d == 0)
                break;
        }
        map.push_back(pen);
    }
    return map;
}

// Maps 33 line types onto 1 to 7 in rotation: entry 0 gives 1, entry 6 gives 7, entry 7 gives 1
// again and entry 32 gives 5.
std::vector<int> clsCmdFileExport::JwcLineTypeMap()
{
    std::vector<int> map;
    for (int i = 0; i <= 32; ++i)
        map.push_back(1 + i % 7);
    return map;
}

// Names starting with A0 to A4 give codes 0 to 4, and 9 stands for any other size, for which
// `write` passes explicit dimensions. "A3縦" gives code 3 and orientation 0; "A3" gives 3 and -1.
void clsCmdFileExport::SxfPaper(const QString& paperName, int& code, int& orientation)
{
    code = 9;
    for (int a = 0; a <= 4; ++a)
        if (paperName.startsWith(QStringLiteral("A") + QString::number(a)))
            code = a;
    orientation = paperName.contains(QStringLiteral("縦")) ? 0 : -1;
}

clsCmdFileExport::clsCmdFileExport(int number) : number_(number)
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kFirst);
}

clsCmdFileExport::~clsCmdFileExport() = default;

// Until this has run `pw_` is null, and `EventAction` then reacts to nothing but `EvtEnd`.
bool clsCmdFileExport::Execute(FrmDraw*)
{
    pw_ = std::make_unique<::Plotweaver>();
    pw_->resize(272, 181);   // the hidden form's fixed size in pixels
    return false;
}

// Goes back to waiting for the first corner but keeps the hidden control, so another selection can
// follow within the same command.
void clsCmdFileExport::restart()
{
    if (mdlSetsCommands::Services().ResetControlState)
        mdlSetsCommands::Services().ResetControlState();
    step_ = 0;
    mdlManageCommand::SetGuidance(kFirst);
    picks_.clear();
    if (::Plotweaver* pw = control()) {
        pw->ResetRubber();
        pw->ReDraw();
        pw->Doc().BeginCmd();
    }
}

void clsCmdFileExport::endCommand()
{
    restart();
    pw_.reset();
}

// Replaces the selection with whatever the window from (x1_, y1_) to (x2_, y2_) finds, and keeps
// the same element numbers in `picks_`. Both corners must have been stored before the call.
void clsCmdFileExport::selectWindow()
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    doc.ClearSelect();
    int count = 0;
    PwElements found;
    mdlZshSelect::SelectAtPoint({x1_, x2_}, {y1_, y2_}, count, found, pw, -1);
    picks_.clear();
    for (int i = 0; i < found.Count(); ++i) {
        doc.AddSelect(found.Item(i).ElmNo());
        picks_.push_back(found.Item(i).ElmNo());
    }
}

// Flips the selection state of the figures under the point. With 4 and 7 selected and a pick
// hitting 7 and 9, 9 is added, 4 is put back and 7 drops out.
void clsCmdFileExport::toggleAt(double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    // Has to be read before `ClearSelect`, since the old selection is rebuilt from this list.
    const std::vector<int> before = selectedNumbers(doc);
    doc.ClearSelect();
    int count = 0;
    PwElements found;
    mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, -1);
    if (found.Count() == 0)
        return;   // a pick that hits nothing leaves the selection cleared
    std::vector<int> hit;
    for (int i = 0; i < found.Count(); ++i)
        hit.push_back(found.Item(i).ElmNo());
    // Holds just the newly added figures, because `EventAction` passes this list on as the
    // candidates to choose among.
    picks_.clear();
    for (int no : hit)
        if (std::find(before.begin(), before.end(), no) == before.end()) {
            doc.AddSelect(no);
            picks_.push_back(no);
        }
    for (int no : before)
        if (std::find(hit.begin(), hit.end(), no) == hit.end())
            doc.AddSelect(no);
}

// Returns true once the command has ended and false while it goes on. `step_` is 0 while waiting
// for the first corner, 1 for the second and 2 while figures are being added or removed.
bool clsCmdFileExport::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                   double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw || !pw_) {
        if (nEvtID == EvtEnd)
            pw_.reset();
        return nEvtID == EvtEnd;
    }
    PwDocument& doc = pw->Doc();
    const short pick = ButtonTable::Get(1), ok = ButtonTable::Get(3);
    const bool addMode = mdlSystemSettings::Values().AddSel == 1;

    // An empty selection beeps and leaves the step as it is, so the user can go on picking. A true
    // result from `exportSelection` ends the command; false starts it over.
    auto confirm = [&]() -> bool {
        if (doc.SelectedElements().Count() == 0) {
            psys::Beep();
            return false;
        }
        if (exportSelection()) {
            endCommand();
            return true;
        }
        restart();
        return false;
    };

    if (nEvtID == EvtButtonDown) {
        // Done ahead of the step handling so that the corners and the toggle point below use the
        // position after snapping.
        if (nButton == pick)
            mdlZshSnap::SnapPoint(dX, dY, false, pw);
        if (step_ == 0) {
            x1_ = dX;
            y1_ = dY;
            pw->SetFixedPoint(1, dX, dY);
            pw->SetRubber(7);
            mdlManageCommand::SetGuidance(kSecond);
            step_ = 1;
        } else if (step_ == 1) {
            x2_ = dX;
            y2_ = dY;
            pw->ResetRubber();
            selectWindow();
            if (doc.SelectedElements().Count() == 0) {
                restart();
            } else if (addMode) {
                mdlManageCommand::SetGuidance(kAddRemove);
                step_ = 2;
            } else {
                return confirm();
            }
        } else if (step_ == 2) {
            // In this step the confirm button finishes the selection, and every other button
            // counts as a pick that toggles figures.
            if (nButton == ok)
                return confirm();
            toggleAt(dX, dY);
            if (!picks_.empty()) {
                short cycling = 1;
                mdlZshSelect::SelectCandidate(-1, dX, dY, int(picks_.size()), picks_, cycling, pw);
            }
        } else {
            psys::Beep();
            restart();
        }
    } else if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
        // An accepted candidate takes the same two routes as a finished window: on to adding and
        // removing, or straight to the export.
        if (addMode) {
            mdlManageCommand::SetGuidance(kAddRemove);
            step_ = 2;
        } else {
            return confirm();
        }
    } else if (nEvtID == EvtText && cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0) {
        restart();
    } else if (nEvtID == EvtEnd) {
        endCommand();
        return true;
    }
    return false;
}

// Fills the hidden control with the selected figures, leaving it ready to be written. Layers and
// settings are prepared before the paste, and special elements are broken up after it. A false
// result makes `exportSelection` report a failure.
bool clsCmdFileExport::copyToHidden()
{
    ::Plotweaver* cur = control();
    PwDocument& doc = cur->Doc();
    PwDocument& hidden = pw_->Doc();
    hidden.Clear();
    const short kind = mdlGlobal::DrawingKind();
    if (mdlSetsCommands::Services().InitDrawControl)
        mdlSetsCommands::Services().InitDrawControl(pw_.get(), kind);
    mdlSelmElevation::CopyDrawingAreaSettings(cur, pw_.get());
    // The file's layers carry the names this drawing's layers have, not the defaults.
    for (int i = 0; i < 256; ++i) {
        QString name, unused;
        bool a, v, s, ha, hv, hs;
        // Only the name comes from the drawing. The three flags written back are those the hidden
        // layer already had, and an empty name leaves the hidden layer's own name in place.
        if (doc.GetLayerNoInfo(i, name, a, v, s) && !name.isEmpty() && hidden.GetLayerNoInfo(i, unused, ha, hv, hs))
            hidden.SetLayerNoInfo(i, name, ha, hv, hs);
    }

    // A selected part brings the figures of the group named after it.
    std::vector<int> list = selectedNumbers(doc);
    // A separate copy is walked because `list` grows inside the loop, and appending to a vector
    // can invalidate its iterators. It also means that parts found among the added members are not
    // expanded in turn.
    const std::vector<int> picked = list;
    for (int no : picked) {
        const PwElement e = doc.ElementByNo(no);
        if (e.Type() != 12)
            continue;
        QString name;
        int pos = 0, count = 0;
        std::vector<double> x, y;
        double angle = 0, scale = 1;
        bool mirror = false;
        if (!e.GetPartData(name, pos, count, x, y, angle, scale, mirror) || name.isEmpty())
            continue;
        const PwElements members = doc.ElementsOfGroup(name);
        for (int i = 0; i < members.Count(); ++i) {
            const int m = members.Item(i).ElmNo();
            // A member the user had also selected directly is already in the list and must not be
            // copied twice.
            if (std::find(list.begin(), list.end(), m) == list.end())
                list.push_back(m);
        }
    }
    doc.ClearSelect();
    // The transfer borrows the control clipboard; what the user copied comes back afterwards.
    PwClipboard::KeepContent keep;
    if (cur->IsClipboardAvailable())
        cur->ClipboardEmpty();
    // The checks run left to right, so nothing is copied for an empty list and nothing is pasted
    // after a failed copy.
    if (list.empty() || !cur->ClipboardCopy(int(list.size()), list, 0, 0) ||
        !pw_->ClipboardPastEx(0, 0, 0, 1.0, false, false, true, true, true))
        return false;
    short hideKind = -1;
    mdlSelmHidePipe::RefreshDrawingHiddenPipes(pw_.get(), hideKind, false, 0, 0, false, false);
    bool toCurrent = false;
    // Works on the hidden copy, so the special elements in the user's drawing stay whole.
    mdlEditSpecialElm::DecomposeSpecialElements(pw_.get(), false, toCurrent, true, true);
    pw_->ZoomFit();
    pw_->ReDraw();
    return true;
}

// False means that a dialog was cancelled, DWG was asked for or an exception was caught, and the
// caller then restarts the selection. True means a write was attempted, even if it failed, and the
// command ends.
bool clsCmdFileExport::exportSelection()
{
    bool written = false;
    try {
        if (!copyToHidden())
            throw std::runtime_error("copy");

        // The file, in the folder remembered for this dialog and kind.
        const QString filter = Filter(number_);
        // Built from the title and the filter's first three characters, so 134 and 135 share one
        // "SXF" folder, and 101 shares the "DXF" folder with 130.
        const QString section = kTitle + filter.left(3);
        QString folder;
        mdlZsh2::AccessDialogDirectory(0, section, folder);
        // Reset before the dialogs open; cancelling the file dialog or the DXF mapping dialog sets
        // it to true.
        mdlSetsCommands::FileCommandQuietEnd() = false;
        QFileDialog dlg(nullptr, kTitle);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        const QStringList names = filterPairs(filter);
        dlg.setNameFilters(names);
        dlg.setDefaultSuffix(suffixOf(names.value(0)));
        // The suffix follows the chosen filter, so "plan" typed under the JWW filter becomes
        // "plan.jww". This matters because the format is later read from the end of the path.
        QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                         [&dlg](const QString& f) { dlg.setDefaultSuffix(suffixOf(f)); });
        // The remembered folder may have been removed since, in which case the dialog keeps its
        // own starting directory.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            dlg.setDirectory(folder);
        if (psys::runModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty() ||
            QFileInfo(dlg.selectedFiles().front()).fileName().isEmpty()) {
            mdlSetsCommands::FileCommandQuietEnd() = true;
            return false;
        }
        const QString path = QDir::cleanPath(dlg.selectedFiles().front());
        QString chosenFolder = QFileInfo(path).absolutePath();
        // Stored before anything is written, so the folder is remembered even if the export is
        // cancelled or fails later.
        mdlZsh2::AccessDialogDirectory(1, section, chosenFolder);

        const QString kind = path.right(3).toUpper();
        if (kind == QLatin1String("DWG")) {
            // The DWG converter is an outside program this system does not have.
            psys::MessageBox(kNoDwg, kFailedCaption, psys::MB_OK | psys::MB_ICONINFORMATION);
            return false;
        }
        if (kind == QLatin1String("DXF")) {
            frmFileDXFEditExp maps;
            maps.gnFMode = QStringLiteral("0");
            maps.FormInitialize(control());
            if (psys::runModal(&maps) != QDialog::Accepted || !maps.gbOK) {
                mdlSetsCommands::FileCommandQuietEnd() = true;
                return false;
            }
            // With the skip box ticked, none of the four mapping tables is handed to the hidden
            // control.
            if (!maps.chkSkip->isChecked()) {
                std::vector<int> colours;
                QStringList types, ks, dxfFonts, lays, expLays;
                maps.GetChangeColors(colours);
                maps.GetChangeTypes(types);
                maps.GetChangeFonts(ks, dxfFonts);
                maps.GetChangeLays(lays, expLays);
                pw_->SetDXFExportColor(colours);
                pw_->SetDXFExportLineType(types);
                pw_->SetDXFExportFont(ks, dxfFonts);
                pw_->SetDXFExportLayer(lays, expLays);
            }
        } else if (kind == QLatin1String("JWW") || kind == QLatin1String("JWC") || kind == QLatin1String("JWK")) {
            // Each layer maps to its own number counted from one: index 0 gives 1 and index 255
            // gives 256.
            std::vector<int> layers;
            for (int i = 0; i < 256; ++i)
                layers.push_back(1 + i);
            std::vector<long long> palette;
            for (int i = 0; i < 32; ++i)
                palette.push_back(pw_->Doc().PaletteColor(i));
            pw_->SetJWCExportLayer(layers);
            // The flag is true for JWW alone, which limits JWC and JWK to pens 1 to 6.
            pw_->SetJWCExportColor(JwcColourMap(palette, kind == QLatin1String("JWW")));
            pw_->SetJWCExportLineType(JwcLineTypeMap());
        }

        // Switched on just for the write. Both the normal path and the inner catch switch it off
        // again, and the rethrow lets the outer catch show the failure message.
        pw_->ExportLineDecomp(true);
        QCoreApplication::processEvents();
        try {
            written = write(path, kind);
        } catch (...) {
            pw_->ExportLineDecomp(false);
            throw;
        }
        pw_->ExportLineDecomp(false);
    } catch (...) {
        psys::MessageBox(kFailed, kFailedCaption, psys::MB_OK | psys::MB_ICONINFORMATION);
        return false;
    }
    // A write that failed, or a name of a kind we do not write, is said so, with the reason
    // the control gives.
    if (written) {
        psys::MessageBox(kDone, kDoneCaption, psys::MB_OK);
    } else {
        // The control may give no reason, for instance when `write` refuses an unknown ending, and
        // then the general text stands alone.
        const QString why = pw_->FileError();
        psys::MessageBox(why.isEmpty() ? kFailed : kFailed + QStringLiteral("\r\n") + why, kFailedCaption,
                         psys::MB_OK | psys::MB_ICONINFORMATION);
    }
    return true;
}

// `kind` is the upper-cased last three characters of the path. A kind that matches no branch
// returns false without touching the file.
bool clsCmdFileExport::write(const QString& path, const QString& kind)
{
    if (kind == QLatin1String("DXF")) {
        pw_->DXFTextFactor(1.0);
        pw_->DXFTextHalfPitch(false);
        return pw_->SaveDXFFile(path);
    }
    if (kind == QLatin1String("JWW") || kind == QLatin1String("JWC") || kind == QLatin1String("JWK"))
        return pw_->SaveJWCFile(path);
    if (kind == QLatin1String("SFC") || kind == QLatin1String("P21")) {
        const QString paper = mdlNumber::GetPaperSizeName(mdlGlobal::CurrentDrawingSettings().Paper);
        int code = 9, orientation = -1;
        SxfPaper(paper, code, orientation);
        double x1, y1, x2, y2, scale;
        control()->GetDrawArea(x1, y1, x2, y2, scale);
        // A size outside A0 to A4 is passed as the draw area times the scale, rounded: a width of
        // 21000 at 1/50 gives 420. The standard sizes pass zeros and rely on code and orientation.
        if (code == 9)
            return pw_->SaveSXFFileEx(path, 9, 0, std::round(std::abs(x2 - x1) * scale),
                                      std::round(std::abs(y2 - y1) * scale), scale);
        return pw_->SaveSXFFileEx(path, code, orientation, 0, 0, scale);
    }
    // Draws from the active control and not from the hidden copy. The area is the window from the
    // two corner clicks, so figures toggled afterwards do not change its extent.
    if (kind == QLatin1String("BMP")) {
        ::Plotweaver* cur = control();
        double vx1, vy1, vx2, vy2;
        cur->GetViewArea(vx1, vy1, vx2, vy2);
        const double vw = std::abs(vx2 - vx1), vh = std::abs(vy2 - vy1);
        if (vw <= 0 || vh <= 0)
            return false;
        // Keeps the current zoom: if the view is 1000 units wide on 800 pixels, a window of 250
        // units becomes 200 pixels. A window that rounds to zero pixels is refused below.
        const int w = int(std::lround(std::abs(x2_ - x1_) * cur->width() / vw));
        const int h = int(std::lround(std::abs(y2_ - y1_) * cur->height() / vh));
        if (w <= 0 || h <= 0)
            return false;
        // Rendered straight to the file: the system clipboard keeps what the user put there.
        const QImage img = cur->renderBitmap(std::min(x1_, x2_), std::min(y1_, y2_), std::max(x1_, x2_),
                                             std::max(y1_, y2_), w, h);
        if (img.isNull())
            return false;
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        // Encoded in memory first, so a failed conversion returns before the target file is
        // touched.
        if (!img.save(&buf, "BMP"))
            return false;
        return ptext::replaceFile(path, bytes, nullptr, false);
    }
    return false;
}
