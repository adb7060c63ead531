/*
 * Each line is split into cells, its first cell picks a record code, and that code's handler
 * changes the drawing's current attributes or adds or deletes elements. LoadSfiCsv runs the loop
 * with one Reader for the whole file, because the size factor, width ratio and last layer set by
 * one record act on the records after it. Line order therefore matters: layer, drawing and
 * attribute records have to stand before the elements they govern. The conversions and handlers
 * report bad input by throwing LineError, which ends the load at that line, while a cell the line
 * merely left out reads as empty text or 0.
 */
#include "mdlSfiCsv.h"

#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <QFileInfo>

#include <cmath>
#include <limits>
#include <vector>

namespace mdlSfiCsv {

namespace {

const QString kTitle = QStringLiteral("mdlDrawFrame");

// Carries the reason a line failed up to LoadSfiCsv, the one place that catches it; code that
// converts fields has to run inside the try block there.
struct LineError {
    QString text;
};

// Leading-number conversion: "12abc" is 12, text that does not start with a number is 0.
double val(const QString& s)
{
    const QByteArray b = s.trimmed().toLatin1();
    int i = 0;
    const int n = int(b.size());
    auto digit = [&](int k) { return k < n && b[k] >= '0' && b[k] <= '9'; };
    if (i < n && (b[i] == '+' || b[i] == '-'))
        ++i;
    // start marks the place after the sign, so the test below can tell a bare sign or a lone point
    // from a real number.
    int start = i;
    while (digit(i))
        ++i;
    if (i < n && b[i] == '.') {
        ++i;
        while (digit(i))
            ++i;
    }
    if (i == start || (i == start + 1 && b[start] == '.'))
        return 0;
    if (i < n && (b[i] == 'e' || b[i] == 'E')) {
        int j = i + 1;
        if (j < n && (b[j] == '+' || b[j] == '-'))
            ++j;
        // The exponent counts only when a digit follows it: "1.5e" stops before the e and gives
        // 1.5, while "1.5e2x" gives 150.
        if (digit(j)) {
            while (digit(j))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double v = QByteArray(b.constData(), i).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw LineError{QStringLiteral("数値が大きすぎます（%1）").arg(s)};
    return v;
}

int ival(const QString& s)
{
    // Halves round away from zero, so "2.5" is 3 and "-2.5" is -3. The range is checked before the
    // cast because converting a double that does not fit an int is undefined.
    const double v = std::round(val(s));
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        throw LineError{QStringLiteral("整数に収まらない数値です（%1）").arg(s)};
    return int(v);
}

// The field list of one record: room for 21 fields, grown by 20; a cell the line left out is "".
struct Fields {
    QStringList cells;
    int room = 21;
    explicit Fields(const QString& line) : cells(SplitSfiFields(line))
    {
        // A line of 22 cells gets room 41 and one of 42 gets 61. An index past the cells but
        // inside the room reads as "", and one at or past the room throws.
        while (room < cells.size())
            room += 20;
    }
    QString s(int i) const
    {
        if (i < 0 || i >= room)
            throw LineError{QStringLiteral("項目 %1 は行の範囲外です").arg(i)};
        return i < cells.size() ? cells[i] : QString();
    }
    double d(int i) const { return val(s(i)); }
    int n(int i) const { return ival(s(i)); }
};

QString textOf(const QString& s)
{
    // The file writes a line break inside a text as the two characters backslash and n, since each
    // record takes one line.
    QString t = s;
    return t.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
}

struct Reader {
    PwDocument* pw;
    double targetScale = 0;
    double sizeFactor = 1;
    double widthRatio = 1;
    // Set by the layer record and used by erase, which deletes only on this layer.
    int lastLayer = 0;

    void warn(const QString& text) { psys::MessageBox(text, kTitle, psys::MB_OK | psys::MB_ICONWARNING); }

    void layer(const Fields& f)
    {
        const QString id = f.s(1);
        bool numeric = false;
        const int no = id.trimmed().toInt(&numeric);
        QString name;
        bool active = false, visible = false, select = false;
        if (numeric) {
            if (!pw->GetLayerNoInfo(no, name, active, visible, select)) {
                warn(QStringLiteral("LoadSfiCsv:%1画層は存在しません").arg(id));
                // An unknown number leaves lastLayer alone, so later erase records keep working on
                // the layer chosen before.
                return;
            }
            pw->SetLayerNoInfo(no, name, true, visible, select);
            lastLayer = no;
            return;
        }
        int found = 0;
        if (!pw->GetLayerNameInfo(id, found, active, visible, select))
            warn(QStringLiteral("LoadSfiCsv:%1画層は存在しません").arg(id));
        pw->SetLayerNameInfo(id, true, visible, select);
        lastLayer = found;
    }

    void drawing(const Fields& f)
    {
        const double scale = f.d(4);
        if (scale == 0)
            throw LineError{QStringLiteral("図面の縮尺が 0 です")};
        // This equals targetScale / scale: a file drawn at 100 and loaded into a drawing at 50
        // gets 0.5, so a text height of 3 becomes 1.5. Until this record is read the factor stays
        // 1.
        sizeFactor = 1 / (scale / targetScale);
    }

    void lineAttr(const Fields& f)
    {
        pw->LineColor(f.n(1));
        pw->LineType(f.n(2));
        pw->LineWidth(f.n(3));
        // An empty or 0 scale is the writer's missing field, not a scale.
        const double scale = f.d(4);
        pw->LineScale(scale == 0 ? 1 : scale);
        if (pw->LineWidth() == 0)
            pw->LineWidth(1);
    }

    void textAttr(const Fields& f)
    {
        // The height has to be set before the width, which is worked out from the height read back
        // from the drawing. The ratio is also kept in widthRatio for the text records that bring
        // their own height.
        pw->TextHeight2(f.d(1) * sizeFactor);
        double ratio = f.d(2);
        if (ratio <= 0)
            ratio = 1;
        widthRatio = ratio;
        pw->TextWidth2(pw->TextHeight2() * widthRatio);
        pw->TextPitch2(f.d(3) * sizeFactor);
        pw->TextLinePitch2(f.d(5) * sizeFactor);
        pw->TextAngle(f.d(6));
        const int color = f.n(8);
        pw->TextColor(color);
        pw->TextArrowColor(color);
        pw->TextFrameColor(color);
        pw->TextDir(f.n(9));
        // The file counts positions from 1 and the drawing from 0; an empty or 0 field is taken as
        // 1 and so becomes position 0.
        int pos = f.n(10);
        if (pos == 0)
            pos = 1;
        pw->TextPosition(pos - 1);
        pw->TextFont(f.s(11));
        pw->TextUnderLine(f.d(12) != 0);
    }

    void frameAttr(const Fields& f)
    {
        pw->TextFrameType(f.n(1));
        pw->TextArrowSize(float(f.d(2)));
        // Replaces the frame and arrow colours that a text attribute record set, so the later of
        // the two records decides.
        pw->TextFrameColor(f.n(3));
        pw->TextArrowColor(f.n(3));
        pw->TextArrowLnType(f.n(4));
        pw->TextFrameLnType(f.n(4));
        pw->TextArrowLnWidth(f.n(5));
        pw->TextFrameLnWidth(f.n(5));
        pw->TextArrowType(f.n(7));
    }

    void round(const Fields& f)
    {
        const double cx = f.d(3), cy = f.d(4), rx = f.d(5);
        double ry = f.d(6);
        const double rot = f.d(7), start = f.d(8), end = f.d(9);
        // A missing second radius means a round shape. With rx 5, ry empty and both angles 0, the
        // branches below add a full circle; equal start and end angles stand for the closed curve.
        if (ry == 0)
            ry = rx;
        double mx = 0, my = 0, nx = 0, ny = 0;
        pw->GetAngPos(cx, cy, rot, rx, mx, my);
        pw->GetAngPos(cx, cy, rot + 90, ry, nx, ny);
        if (rx == ry && start == end)
            pw->AddCircle(cx, cy, rx);
        else if (rx == ry)
            pw->AddArc2(cx, cy, rx, start, end);
        else if (start == end)
            pw->AddEllips(cx, cy, mx, my, nx, ny);
        else
            pw->AddEllipsArc(cx, cy, mx, my, nx, ny, start, end);
    }

    void poly(const Fields& f, bool curve)
    {
        // Field 3 holds the count and the coordinate pairs start at field 4. With room for 21
        // fields eight points fit (4 + 16 = 20) and nine (22) are refused; qint64 keeps a huge
        // count from overflowing the sum.
        const int n = f.n(3);
        // The count is checked against the line's room before anything is sized by it.
        if (n < 0 || 4 + 2 * qint64(n) > f.room)
            throw LineError{QStringLiteral("点数 %1 が行の項目数を超えています").arg(n)};
        std::vector<double> xs(n), ys(n);
        for (int j = 0; j < n; ++j) {
            xs[j] = f.d(4 + 2 * j);
            ys[j] = f.d(5 + 2 * j);
        }
        if (curve)
            pw->AddBezier(n, xs, ys);
        else
            pw->AddPoly(n, xs, ys);
    }

    void text(const QString& t, double x, double y)
    {
        if (!t.isEmpty() && pw->TextHeight2() > 0)
            pw->AddString(1, {x}, {y}, t);
    }

    void erase(const Fields& f)
    {
        const double x1 = f.d(1), y1 = f.d(2), x2 = f.d(3), y2 = f.d(4);
        // Differing corners mean deletion by window, narrowed by 0.1 on each side. The masks
        // restrict the selection to the last layer and element type 11, the same two conditions
        // the group branch tests itself.
        if (x1 != x2 || y1 != y2) {
            pw->SelectMode(0);
            pw->ClearElementMask();
            pw->SetElementMask(2, 1, {lastLayer});
            pw->SetElementMask(1, 1, {11});
            pw->MaskedSelect(false, x1 + 0.1, y1 + 0.1, x2 - 0.1, y2 - 0.1);
            // The element numbers are copied out first, so that the deletion is one call and does
            // not run while the selection is being walked.
            std::vector<int> picked;
            const PwElements sel = pw->SelectedElements();
            for (int i = 0; i < sel.Count(); ++i)
                picked.push_back(sel.Item(i).ElmNo());
            if (!picked.empty())
                pw->Delete(int(picked.size()), picked);
            pw->ClearElementMask();
            pw->ClearSelect();
            return;
        }
        // Equal corners, which includes four empty fields, mean deletion by the group named in
        // field 6.
        const PwElements group = pw->ElementsOfGroup(f.s(6));
        for (int i = 0; i < group.Count(); ++i) {
            const PwElement e = group.Item(i);
            int color = 0, type = 0, width = 0, layer = 0;
            double value = 0;
            if (e.Type() == 11 && e.GetAttr(color, type, width, value, layer) && layer == lastLayer)
                pw->Delete(1, {e.ElmNo()});
        }
    }

    void record(const Fields& f)
    {
        switch (f.n(0)) {
        case 1000: layer(f); break;
        case 2000: drawing(f); break;
        case 100: lineAttr(f); break;
        case 102: textAttr(f); break;
        case 103: frameAttr(f); break;
        case 2: pw->AddLine(f.d(3), f.d(4), f.d(5), f.d(6)); break;
        case 3: case 4: case 7: case 8: round(f); break;
        case 6: case 12: poly(f, false); break;
        case 9: poly(f, true); break;
        case 11: text(textOf(f.s(3)), f.d(4), f.d(5)); break;
        case 15: {
            const QString t = textOf(f.s(3));
            if (t.isEmpty() || pw->TextHeight2() <= 0)
                break;
            // A filled field 8 means a second point was given, and the text is then placed by two
            // points instead of one.
            if (!f.s(8).isEmpty())
                pw->AddString(2, {f.d(4), f.d(7)}, {f.d(5), f.d(8)}, t);
            else
                pw->AddString(1, {f.d(4)}, {f.d(5)}, t);
            break;
        }
        case 13:
            // This record brings its own height and position, and both stay current for the text
            // records that follow.
            pw->TextHeight2(f.d(6) * sizeFactor);
            pw->TextWidth2(pw->TextHeight2() * widthRatio);
            pw->TextPosition(f.n(7) - 1);
            text(textOf(f.s(3)), f.d(4), f.d(5));
            break;
        case 14: {
            const double x1 = f.d(4), y1 = f.d(5), x2 = f.d(6), y2 = f.d(7);
            // The height comes from the box, not from a text attribute record, and both end points
            // lie on y1, so the text runs level along that edge.
            pw->TextHeight2((y2 - y1) * targetScale);
            pw->TextWidth2(pw->TextHeight2() * widthRatio);
            const QString t = textOf(f.s(3));
            if (!t.isEmpty())
                pw->AddDistributeString(x1, y1, x2, y1, t);
            break;
        }
        case 1002: erase(f); break;
        // Unknown codes are passed over without an error, and so is a blank line, whose empty
        // first cell reads as 0.
        default: break;
        }
    }
};

} // namespace

QStringList SplitSfiFields(const QString& line)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == u',') {
            out << cur.trimmed();
            // A quote opens a quoted field only when nothing but blanks stands before it; in 5"x
            // it is an ordinary character. The line a,"b,""c""" gives the two cells a and b,"c".
            cur.clear();
        } else if (c == u'"' && cur.trimmed().isEmpty()) {
            cur.clear();
            quoted = true;
        } else {
            cur += c;
        }
    }
    // The last cell has no comma after it and is added here, so even an empty line yields one
    // cell. A quote left open keeps its text untrimmed.
    out << (quoted ? cur : cur.trimmed());
    return out;
}

bool LoadSfiCsv(PwDocument* pw, const QString& path)
{
    if (!pw)
        return false;
    QStringList lines;
    QString err;
    if (!ptext::readLines(path, lines, &err)) {
        psys::MessageBox(QStringLiteral("LoadSfiCsv:%1 を読めません\r%2").arg(QFileInfo(path).fileName(), err), kTitle,
                         psys::MB_OK | psys::MB_ICONWARNING);
        return false;
    }
    Reader r{pw};
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pw->GetDrawArea(x1, y1, x2, y2, r.targetScale);
    bool ok = true;
    int lineNo = 1;
    for (const QString& line : lines) {
        const Fields f(line);
        // The third cell names the group for whatever this line adds; a line with fewer than three
        // cells clears it, so no group carries over from the line before.
        pw->SetCurrentGroup(f.cells.size() > 2 ? f.cells[2] : QString());
        try {
            r.record(f);
        } catch (const LineError& e) {
            psys::MessageBox(QStringLiteral("LoadSfiCsv:%1:行でエラーが発生しました\r%2\r%3")
                                 .arg(lineNo)
                                 .arg(QFileInfo(path).fileName(), e.text),
                             kTitle, psys::MB_OK | psys::MB_ICONWARNING);
            ok = false;
            break;
        }
        ++lineNo;
    }
    // Reached after a failed line too, so the drawing is not left with the file's last group as
    // its current one.
    pw->SetCurrentGroup(QString());
    return ok;
}

} // namespace mdlSfiCsv
