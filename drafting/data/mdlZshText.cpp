// mdlZsh, texts: one-line strings turned into texts.
#include "mdlZsh.h"

#include "core/mdlGlobal.h"
#include "mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "text/Cp932.h"

#include <algorithm>
#include <cmath>

#include <stdexcept>

namespace mdlZsh {

// Replaces each string by a text with its attributes, group and user area. The selection, draw
// scale, group and attributes are saved first and put back at the end.
bool RecreateTextElements(::Plotweaver* control)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    std::vector<int> kept;
    const PwElements before = d.SelectedElements();
    for (int i = 0; i < before.Count(); ++i)
        kept.push_back(before.Item(i).ElmNo());
    d.ClearSelect();
    double x1, y1, x2, y2, scale;
    d.GetDrawArea(x1, y1, x2, y2, scale);
    d.SetDrawArea(x1, y1, x2, y2, 1.0);
    bool ok = true;
    const QString group = d.GetCurrentGroup();
    try {
        // The mask narrows the list to strings, and the loop still checks the type before reading
        // string data.
        mdlZshSelect::SetElementFilter(0, 1, ElmString, -1, &d);
        const PwElements strings = d.MaskedElements();
        std::vector<int> gone;
        for (int i = 0; i < strings.Count(); ++i) {
            const PwElement e = strings.Item(i);
            double x, y;
            QString text;
            if (e.Type() != ElmString || !e.GetStringData(x, y, text))
                continue;
            // Makes the string's attributes current, so this has to come before AddString, which
            // takes no attributes of its own.
            ApplyElementAttr(&d, e.ElmNo());
            d.TextFrameType(0);
            // The text joins the string's group and takes its user area: a label stays a label.
            d.SetCurrentGroup(e.GetGroupData());
            const int n = d.AddString(1, {x}, {y}, text);
            // If no text could be added, the string is not noted in gone and so stays in the
            // drawing.
            if (n <= 0)
                continue;
            PwElement t = d.ElementByNo(n);
            // Copied in steps of two offsets: a size of 6 gives 0, 2 and 4.
            for (int at = 0; at < e.GetUserAreaSize(); at += 2)
                t.SetUserAreaInt(at, e.GetUserAreaInt(at));
            gone.push_back(e.ElmNo());
        }
        // Deleting waits until the loop is over, so each string can still be read while its data
        // is copied.
        if (!gone.empty())
            d.Delete(int(gone.size()), gone);
    } catch (const std::exception&) {
        // The exception is not passed on, so the saved state below is restored in this case too.
        ok = false;
    }
    d.SetCurrentGroup(group);
    d.SetDrawArea(x1, y1, x2, y2, scale);
    d.ClearSelect();
    // Selected strings that were replaced no longer exist and are skipped; their new texts are not
    // selected.
    for (int n : kept)
        if (!d.IsDeleted(n))
            d.AddSelect(n);
    d.PopAttr();
    c->ReDraw();
    return ok;
}

// Corners 0 to 3 run around the frame, starting at the text's origin side and going along the text
// first. Both arrays have five entries, and the last stays 0. The size comes from the current
// attributes, so the element's own are applied between push and pop.
bool GetTextFrameCorners(int elmNo, std::vector<double>& xs, std::vector<double>& ys, ::Plotweaver* control)
{
    xs.assign(5, 0.0);
    ys.assign(5, 0.0);
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const PwElement e = d.ElementByNo(elmNo);
    if (e.Type() != ElmText)
        return false;
    d.PushAttr();
    double ax1, ay1, ax2, ay2, scale = 1;
    d.GetDrawArea(ax1, ay1, ax2, ay2, scale);
    if (!(scale > 0))
        scale = 1;
    ApplyElementAttr(&d, elmNo);
    int lines = 0;
    double x = 0, y = 0;
    QString t;
    bool ok = e.GetTextData(lines, 0, x, y, t) && lines > 0 && e.GetTextData(lines, lines, x, y, t);
    if (ok) {
        const double H = std::round(d.TextHeight()), W = std::round(d.TextWidth()), P = std::round(d.TextPitch());
        // Text sizes are turned into drawing units: height 30 at scale 1 gives 3, at scale 0.01 it
        // gives 300.
        const double h = H * 10 / (scale * 100);
        const double chars = t.size(), bytes = ptext::toCp932(t).size();
        // In CP932 a half-width character takes one byte and a full-width one two, so W * bytes /
        // 2 gives them half and full width. "A1" with W = 20 and P = 2 gives 20 + 2 = 22, or 2.2
        // at scale 1.
        const double w = (W * bytes / 2 + P * (chars - 1)) * 10 / (scale * 100);
        static const double along[9] = {0, 0.5, 1, 0, 0.5, 1, 0, 0.5, 1};
        // Shares of width and height from corner 0 to the anchor point. Position 4 is the centre:
        // half the width back, then half the height across.
        static const double across[9] = {0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1};
        const int pos = std::clamp(d.TextPosition(), 0, 8);
        const double a = d.TextAngle();
        double px, py;
        d.GetAngPos(x, y, a + 180, along[pos] * w, px, py);
        d.GetAngPos(px, py, a + 270, across[pos] * h, xs[0], ys[0]);
        d.GetAngPos(xs[0], ys[0], a, w, xs[1], ys[1]);
        d.GetAngPos(xs[1], ys[1], a + 90, h, xs[2], ys[2]);
        d.GetAngPos(xs[0], ys[0], a + 90, h, xs[3], ys[3]);
    }
    d.PopAttr();
    c->ReDraw();
    return ok;
}

// Works on the second point only and changes it in place. It moves in steps of 150 until the label
// meets none of the first count texts in keepClear, or until 300 tries are used up.
void PlacePipeLengthText(std::vector<double>& xs, std::vector<double>& ys, const QString& label, int count,
                         const std::vector<int>& keepClear, ::Plotweaver* control)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c || label.isEmpty() || xs.size() < 2 || ys.size() < 2)
        return;
    PwDocument& d = c->Doc();
    const int n = std::min<int>(count, int(keepClear.size()));
    for (int tries = 0; tries < 300; ++tries) {
        // The label is added only to measure its area and deleted at once; placing it for good is
        // left to the caller.
        const int probe = d.AddString(1, {xs[1]}, {ys[1]}, label);
        if (probe <= 0)
            return;
        double x1, y1, x2, y2;
        const bool area = d.ElementByNo(probe).GetArea(x1, y1, x2, y2);
        d.Delete(1, {probe});
        if (!area)
            return;
        d.ClearElementMask();
        d.SetElementMask(1, 1, {ElmText});
        d.MaskedSelect(false, x1, y1, x2, y2);
        const PwElements sel = d.SelectedElements();
        bool meets = false;
        for (int i = 0; i < sel.Count() && !meets; ++i)
            for (int k = 0; k < n && !meets; ++k)
                meets = sel.Item(i).ElmNo() == keepClear[size_t(k)];
        if (!meets)
            return;
        // The step leads away from the first point: with ys 0 and 100 the label goes to 250, then
        // 400.
        d.GetAngPos(xs[1], ys[1], ys[1] < ys[0] ? -90 : 90, 150, xs[1], ys[1]);
    }
}

void FitTableInView(short mode, const QString& groupName, double angle, const QString& t0, const QString& t1,
                    const QString& t2, double& x, double& y, short& upperPosition, short& lowerPosition,
                    ::Plotweaver* control, bool includeAllTexts)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return;
    PwDocument& d = c->Doc();
    double ax1, ay1, ax2, ay2, scale = 1;
    d.GetDrawArea(ax1, ay1, ax2, ay2, scale);
    if (!(scale > 0))
        scale = 1;
    double vx1, vy1, vx2, vy2;
    c->GetViewArea(vx1, vy1, vx2, vy2);
    // The bounds start inverted, 100000 beyond the view, so the first element replaces them. With
    // an empty group the middle still falls on the view's centre: a view from 0 to 400 gives
    // (100400 - 100000) / 2 = 200.
    double minX = vx2 + 100000, minY = vy2 + 100000, maxX = vx1 - 100000, maxY = vy1 - 100000;
    const PwElements m = d.ElementsOfGroup(groupName);
    for (int i = 0; i < m.Count(); ++i) {
        const PwElement e = m.Item(i);
        if (e.Type() == ElmGroupRecord || (!includeAllTexts && e.Type() == ElmText && !IsPartText(e.ElmNo(), &d)))
            continue;
        double x1, y1, x2, y2;
        if (!e.GetArea(x1, y1, x2, y2))
            continue;
        minX = std::min(minX, x1), minY = std::min(minY, y1), maxX = std::max(maxX, x2), maxY = std::max(maxY, y2);
    }
    // Counts carriage returns plus one, so "a\rb" has 2 lines; an empty text has 0 and takes no
    // height.
    auto lines = [](const QString& t) { return t.isEmpty() ? 0 : CountOccurrences(t, QStringLiteral("\r")) + 1; };
    const double hU = d.TextHeight2() * lines(t0) / scale, hL = d.TextHeight2() * (lines(t1) + lines(t2)) / scale;
    const double midX = (minX + maxX) / 2, midY = (minY + maxY) / 2;
    // Codes 0 to 2 anchor the upper text at its base and 6 to 8 hang the lower one from its top.
    // Above the box the point is raised by hL to make room for the lower texts, below it is
    // lowered by hU for the upper one.
    auto set = [&](double px, double py, short u, short l) { x = px, y = py, upperPosition = u, lowerPosition = l; };
    if (mode == 1)
        set(midX, maxY + hL, 1, 7);
    else if (mode == 2)
        set(maxX, minY - hU, 0, 6);
    else if (mode == 0) {
        // Within 15 degrees of an axis the table goes to the middle of that side, otherwise to a
        // corner: 10 gives the right side, 15 and 75 the upper right corner. The angle is expected
        // between 0 and 360. Modes other than 0, 1 and 2 leave the outputs alone.
        if (angle > 345 || angle < 15) set(maxX, midY, 0, 6);
        else if (angle <= 75) set(maxX, maxY, 0, 6);
        else if (angle < 105) set(midX, maxY + hL, 1, 7);
        else if (angle <= 165) set(minX, maxY, 2, 8);
        else if (angle < 195) set(minX, midY, 2, 8);
        else if (angle <= 225) set(minX, minY, 2, 8);
        else if (angle < 285) set(midX, minY - hU, 1, 7);
        else set(maxX, minY, 0, 6);
    }
}

// Gives the centre of the box around all lines that belong to a pipe group. False is returned only
// when there is no control.
bool FindTablePosition(double& x, double& y, ::Plotweaver* control)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    double ax1, ay1, ax2, ay2, scale;
    d.GetDrawArea(ax1, ay1, ax2, ay2, scale);
    x = (ax1 + ax2) / 2, y = (ay1 + ay2) / 2;
    mdlZshSelect::SetElementFilter(0, 1, ElmLine, -1, &d);
    const PwElements lines = d.MaskedElements();
    // The inverted bounds double as the test for whether a pipe was found: minX <= maxX holds only
    // after an area has been read.
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    for (int i = 0; i < lines.Count(); ++i) {
        int kind = 0;
        const PwElement e = lines.Item(i);
        if (!GetElementKind(e.ElmNo(), kind, &d) || GetGroupKind(QString(), &d, kind) != GroupPipe)
            continue;
        double x1, y1, x2, y2;
        if (e.GetArea(x1, y1, x2, y2))
            minX = std::min(minX, x1), minY = std::min(minY, y1), maxX = std::max(maxX, x2), maxY = std::max(maxY, y2);
    }
    // A drawing without pipes keeps the draw area's centre.
    if (minX <= maxX)
        x = (minX + maxX) / 2, y = (minY + maxY) / 2;
    return true;
}

int CountOccurrences(const QString& text, const QString& separator)
{
    // An empty separator matches everywhere and would not move the search forward, so the loop
    // below would never end.
    if (separator.isEmpty())
        return 0;
    int n = 0;
    // The search goes on behind each hit, so overlapping ones are not counted: "aa" occurs twice
    // in "aaaa".
    for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, at + separator.size()))
        ++n;
    return n;
}

}  // namespace mdlZsh
