/*
 * Prints the current drawing, either the whole view fitted to the page or a window at a given
 * scale. Execute runs the settings dialog and prints at once for the whole view; for a window it
 * shows a dragged frame of the page's size and stays active until EventAction gets a start point
 * for printFrom. Both ways end in PrintArea, which changes the drawing and the control for the
 * duration of the print and has Restore put the changes back.
 */
#include "clsCmdFilePrint.h"

#include "bars/frmFilePrint.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlPrinter.h"
#include "special/mdlSelmPart.h"
#include "sys/MessageService.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QPrinter>

#include <cmath>

namespace {

const QString kTitle = QStringLiteral("図面印刷");

void failed()
{
    psys::MessageBox(kTitle + QStringLiteral("に失敗しました。"), kTitle + QStringLiteral(" 不正"),
                     psys::MB_OK | psys::MB_ICONWARNING);
}

double toDouble(const QString& s) { return s.trimmed().toDouble(); }

QStringList firstN(const QString& list, int n) { return list.split(QLatin1Char(',')).mid(0, n); }

// Holds the state from before the print and writes it back in its destructor, so that PrintArea
// can return at any point. The three strings are comma-separated lists of 32 values each. Its
// PopAttr belongs to the PushAttr in PrintArea, so no return may come between creating this object
// and that call.
struct Restore {
    Plotweaver* pw;
    QString palette, colourWidths, widthSizes;
    std::vector<int> hidden;
    std::vector<std::pair<int, int>> widthNumbers;  // element, old width number
    int pointSize = 0;
    ~Restore()
    {
        PwDocument& d = pw->Doc();
        d.PopAttr();
        // Only elements the print itself has hidden are listed, so those hidden before stay
        // hidden.
        for (int no : hidden)
            if (!d.IsDeleted(no))
                PwElement(&d, no).Visible(true);
        d.ColorPallets(palette);
        pw->PrintLineWidths(colourWidths);
        pw->LineWidthSizes(widthSizes);
        // The other attributes are read afresh and written back unchanged; just the width number
        // is replaced.
        for (const auto& [no, w] : widthNumbers) {
            PwElement e(&d, no);
            int c, t, lw, layer;
            double real;
            if (e.GetAttr(c, t, lw, real, layer))
                e.SetAttrEx(c, t, w, real, layer);
        }
        pw->PointSize(pointSize);
    }
};

}  // namespace

// Needs a printer with a positive page size and returns false without one. A scale of 0 or less
// asks for the window to be fitted to the page. The two corners may come in any order.
bool clsCmdFilePrint::PrintArea(Plotweaver* pw, const PrintSettings& s, double x1, double y1, double x2, double y2)
{
    QPrinter* printer = mdlPrinter::State().Printer.get();
    if (!pw || !printer)
        return false;
    PwDocument& d = pw->Doc();
    Restore r{pw, {}, {}, {}, {}, {}, pw->PointSize()};
    {
        QStringList pal, cw, ws;
        for (int i = 0; i < 32; ++i) {
            pal << QString::number(d.PaletteColor(i));
            cw << QString::number(pw->PrintLineWidth(i));
            ws << QString::number(pw->LineWidthSize(i));
        }
        r.palette = pal.join(QLatin1Char(','));
        r.colourWidths = cw.join(QLatin1Char(','));
        r.widthSizes = ws.join(QLatin1Char(','));
    }
    d.PushAttr();

    // What is not printed is hidden for the print only.
    const QStringList& printFlags = mdlDrawingHeader::LayerPrintFlags();
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        PwElement e = all.Item(i);
        if (!e.Visible())
            continue;
        int c0, t0, w0, layer = 0;
        double v0;
        e.GetAttr(c0, t0, w0, v0, layer);
        const int type = e.Type();
        bool hide = false;
        // A layer beyond the end of the flag list gives an empty text and is printed. Types 13 and
        // 16 are not hidden by the flag.
        if (printFlags.value(layer).trimmed() == QLatin1String("0") && type != 13 && type != 16)
            hide = true;
        else if (layer >= 11 && layer <= 20 && type == 3) {
            short index = 0;
            hide = ((layer == 14 || layer == 20) && mdlSelmPart::ReadPartMarker(pw, e.ElmNo(), index))
                || e.GetUserAreaStr(100) == QLatin1String("PART_ANG_POINT");
        }
        if (hide) {
            e.Visible(false);
            r.hidden.push_back(e.ElmNo());
        }
    }

    const double horzSize = printer->widthMM(), vertSize = printer->heightMM();
    if (horzSize <= 0 || vertSize <= 0)
        return false;
    double scale = s.Scale;
    if (scale <= 0) {
        const double w = std::abs(x2 - x1), h = std::abs(y2 - y1);
        if (w <= 0 || h <= 0)
            return false;
        // The smaller ratio lets both sides fit: a page of 400 x 280 mm and a window of 200 x 100
        // give 2 and 2.8, so 2 is used.
        scale = std::min(horzSize / w, vertSize / h);
    }
    pw->PrintLineWidthMode(false);
    for (int j = 0; j < 16 && j < s.Colours.size(); ++j) {
        // The dialog's colours hold red in the low byte, the control's in the high one.
        const qint64 c = s.Colours[j].trimmed().toLongLong();
        // Swaps the outer two bytes: 255, red in the dialog, becomes 0xFF0000. Restore brings the
        // old palette back.
        d.PaletteColor(j, (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
    }
    const double pxPerMm = double(printer->width()) / horzSize;
    pw->PrintLineWidthModeColor(true);
    // Converts millimetres to whole printer dots. At 4800 dots over 200 mm there are 24 dots per
    // mm, so "0.25" gives 6. Empty text gives 0.
    auto px = [&](const QString& mm) { return int(std::lround(toDouble(mm) * pxPerMm)); };
    // Widths go either by width number, where list entry 0 belongs to number 1, or by colour,
    // where entry 0 belongs to colour 0.
    if (s.ByWidthNumber) {
        pw->PrintLineWidthMode(false);
        pw->PrintWidthAutoScale(false);
        pw->LineWidthSize(0, 0);
        for (int n = 1; n <= 12 && n - 1 < s.Widths.size(); ++n)
            pw->LineWidthSize(n, px(s.Widths[n - 1]));
        // Gives the elements of three named layers their own width numbers, 253 to 255, which do
        // not collide with 1-12 set above. The old numbers are noted before the change so that
        // Restore can return them.
        if (s.SelmOn && mdlDrawingTable::CurrentDrawingKind() == mdlDrawingTable::KindPrint) {
            const QString names[3] = {QStringLiteral("管"), QStringLiteral("器具"), QStringLiteral("桝")};
            for (int k = 0; k < 3; ++k) {
                int layer = -1;
                bool a, v, sel;
                if (!d.GetLayerNameInfo(names[k], layer, a, v, sel) || layer < 0)
                    continue;
                const PwElements on = d.ElementsOfLayer(layer);
                for (int i = 0; i < on.Count(); ++i) {
                    PwElement e = on.Item(i);
                    int c, t, lw, l;
                    double real;
                    if (!e.GetAttr(c, t, lw, real, l))
                        continue;
                    r.widthNumbers.emplace_back(e.ElmNo(), lw);
                    e.SetAttrEx(c, t, 253 + k, real, l);
                }
                pw->LineWidthSize(253 + k, px(s.SelmWidths.value(k)));
            }
        }
    } else {
        pw->PrintLineWidthMode(true);
        for (int j = 0; j < 16 && j < s.Widths.size(); ++j)
            pw->PrintLineWidth(j, px(s.Widths[j]));
    }
    // Rounded to a whole size: 3 at a factor of 1.5 is 4.5 and gives 5.
    pw->PointSize(int(std::lround(pw->PointSize() * s.PointScale)));
    // The print is finished before Restore's destructor runs, so it still sees the temporary
    // settings.
    return pw->PrintOut(printer, std::min(x1, x2), std::min(y1, y2), scale);
}

// Returns true when the command is over and false while it waits for the start point of a window.
bool clsCmdFilePrint::Execute(FrmDraw*)
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(QStringLiteral("印刷の設定を行ってください"));
    Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (!pw)
        return true;
    frmFilePrint dlg;
    psys::runModal(&dlg);
    // A result of 2 shows the same dialog again, with its entries kept. The result is cleared
    // first, so that closing it without a choice counts as 0 and ends the command.
    while (dlg.gnRet == 2) {
        dlg.gnRet = 0;
        psys::runModal(&dlg);
    }
    if (dlg.gnRet == 0)
        return true;
    settings_.PointScale = dlg.gdPointPriScale;
    settings_.Widths = dlg.lstW;
    settings_.SelmWidths = dlg.lstSelmW;
    settings_.Colours = dlg.lstCol;
    settings_.SelmOn = dlg.gnSelmWFlg == 1;
    settings_.ByWidthNumber = dlg.gnWmode != 0;
    const bool whole = dlg.optMode[0]->isChecked();
    const double scale = frmFilePrint::ScaleFactor(dlg.imScale->text());
    offX_ = toDouble(dlg.imOfSet[0]->text());
    offY_ = toDouble(dlg.imOfSet[1]->text());
    pw->setFocus();
    if (whole) {
        double x1, y1, x2, y2;
        pw->GetViewArea(x1, y1, x2, y2);
        // Zero makes PrintArea work out the scale from the view area.
        settings_.Scale = 0;
        if (!PrintArea(pw, settings_, x1, y1, x2, y2))
            failed();
        return true;
    }
    QPrinter* printer = mdlPrinter::State().Printer.get();
    if (scale <= 0)
        return true;
    if (!printer || printer->widthMM() <= 0 || printer->heightMM() <= 0) {
        failed();
        return true;
    }
    settings_.Scale = scale;
    // The page size in drawing units: 400 mm at scale 0.01 is a frame 40000 wide. printFrom uses
    // the same size, so the print covers what the frame shows.
    frameW_ = printer->widthMM() / scale;
    frameH_ = printer->heightMM() / scale;
    pw->SetAreaDrag(0, 0, frameW_, frameH_, 0, 0, 0);
    mdlManageCommand::SetGuidance(QStringLiteral("印刷開始位置を指定してください。(右ｸﾘｯｸ/Enter:図面枠左下)"));
    return false;
}

// Returns true even when the print fails, so the command ends after one attempt. The dialog's
// offsets are added only for a start at the drawing area's corner, not for a clicked point.
bool clsCmdFilePrint::printFrom(double x, double y, bool withOffset)
{
    Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (!pw)
        return true;
    pw->ResetDrag();
    if (withOffset) {
        x += offX_;
        y += offY_;
    }
    if (!PrintArea(pw, settings_, x, y, x + frameW_, y + frameH_))
        failed();
    pw->ReDraw();
    return true;
}

bool clsCmdFilePrint::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (nEvtID == EvtEnd) {
        if (pw)
            pw->ResetDrag();
        return true;
    }
    // Shared by Enter and button 3: starts at the first corner of the drawing area, moved by the
    // offsets.
    auto drawAreaCorner = [&] {
        double x1 = 0, y1 = 0, x2, y2, sc;
        if (pw)
            pw->Doc().GetDrawArea(x1, y1, x2, y2, sc);
        return printFrom(x1, y1, true);
    };
    if (nEvtID == EvtText && cString == QLatin1String("\r"))
        return drawAreaCorner();
    if (nEvtID != EvtButtonDown)
        return false;
    if (nButton == ButtonTable::Get(1)) {
        double x = dX, y = dY;
        // Without a snap point it beeps and keeps waiting, and the frame stays. The copies leave
        // the caller's coordinates untouched.
        if (!mdlZshSnap::SnapPoint(x, y, false, pw)) {
            psys::Beep();
            return false;
        }
        return printFrom(x, y, false);
    }
    if (nButton == ButtonTable::Get(3))
        return drawAreaCorner();
    return printFrom(dX, dY, false);
}
