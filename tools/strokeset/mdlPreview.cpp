/*
 * Rebuilds scratch line type 0 of a drawing control from the file and draws one sample line with
 * it. DrawSample clears the old figures, sets the dashes, adds the shown elements of the three
 * sections and their colour, and only then draws. The helpers in the unnamed namespace turn record
 * fields into the 16-bit numbers the control takes; a record that fails there is skipped and the
 * rest still drawn.
 */
#include "mdlPreview.h"

#include "mdlLineDef.h"

#include "plotweaver/Plotweaver.h"

#include <cmath>
#include <vector>

using namespace mdlLineDef;

namespace mdlPreview {

namespace {
// Values go to the control as 16-bit whole numbers; a figure with one beyond is not drawn.
bool toShort(double v, int& out)
{
    if (!std::isfinite(v))
        return false;
    // Rounded before the range test: 32767.4 passes as 32767, 32767.5 becomes 32768 and fails.
    const long long r = RoundHalfEven(v);
    if (r < -32768 || r > 32767)
        return false;
    out = int(r);
    return true;
}

bool number(const QString& field, double& out)
{
    // Stricter than LeadingNumber: the whole field must be a number, so "12mm" fails.
    const QString t = field.trimmed();
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && !t.isEmpty() && std::isfinite(out);
}

// Fields from..from+count-1 as whole numbers; those from scaleFrom on are angles, stored in
// degrees and handed over in tenths.
bool numbers(const QStringList& f, int from, int count, std::vector<int>& out, int scaleFrom = -1)
{
    out.clear();
    for (int i = from; i < from + count; ++i) {
        double v = 0;
        int n = 0;
        // value(i) is empty past the end of the list, so a record with too few fields fails here.
        if (!number(f.value(i), v))
            return false;
        if (scaleFrom >= 0 && i >= scaleFrom)
            v *= 10;
        if (!toShort(v, n))
            return false;
        out.push_back(n);
    }
    return true;
}
} // namespace

double DrawSample(Plotweaver& pw, const QString& file, const QString& type, bool setAreaColour)
{
    PwDocument& d = pw.Doc();
    // Figures are added one by one below; those of the type drawn before would otherwise remain.
    for (int s = 0; s < kClearedSegments; ++s)
        d.ClearLineTypeFig(0, s);

    const QString name = GetIniValue(file, QStringLiteral("Name"), type);
    const QString list = GetIniValue(file, QStringLiteral("Pitch"), type);
    std::vector<int> pitches;
    double period = 0;
    if (!list.isEmpty()) {
        for (const QString& v : list.split(u',')) {
            if (int(pitches.size()) == kMaxPitches)
                break;
            // Unlike element fields, a dash out of range is clamped and one without a number
            // becomes 0. The list "10,-2,5" gives a period of 17 and a sample of 34.
            const long long p = std::clamp<long long>(RoundHalfEven(LeadingNumber(v)), -32768, 32767);
            pitches.push_back(int(p));
            period += std::abs(double(p));
        }
    }
    d.SetLineTypeDef(0, int(pitches.size()), pitches, name);

    if (!type.isEmpty()) {
        struct Kind {
            const char* section;
            int fields;
        };
        const Kind kinds[3] = {{"LineDef", 4}, {"CircleDef", 3}, {"ArcDef", 5}};
        for (int k = 0; k < 3; ++k) {
            const QString section = QString::fromLatin1(kinds[k].section);
            QStringList keys;
            const int n = GetIniKeys(file, section, keys);
            for (int i = 0; i < n; ++i) {
                const QStringList f = GetIniValue(file, section, keys[i]).split(u',');
                // Both are compared as exact text: a flag of "2" or " 1" is not drawn.
                if (f.value(0) != type || f.value(2) != u"1")
                    continue;
                double segment = 0;
                int seg = 0;
                std::vector<int> v;
                // Coordinates start at field 3, after type, segment and flag. In an arc, fields 6
                // and 7 are the angles, so 90.5 is handed over as 905. Fields after the expected
                // ones, such as an element number, are ignored.
                if (!number(f.value(1), segment) || !toShort(segment, seg) || !numbers(f, 3, kinds[k].fields, v, k == 2 ? 6 : -1))
                    continue;
                if (k == 0)
                    d.AddLineTypeStrokeset(0, seg, v[0], v[1], v[2], v[3]);
                else if (k == 1)
                    d.AddLineTypeFigCircle(0, seg, v[0], v[1], v[2]);
                else
                    d.AddLineTypeFigArc(0, seg, v[0], v[1], v[2], v[3], v[4]);
            }
        }
    }
    // A type without a colour entry hands over 0.
    d.LineTypeFigColor(0, int(RoundHalfEven(LeadingNumber(GetIniValue(file, QStringLiteral("ElementsColor"), type)))));

    d.Clear();
    if (setAreaColour)
        pw.DrawAreaColor(pw.BackColor());
    // Selected before AddLine so that the sample takes the type just built. Without pitches the
    // period is 0 and both ends of the line coincide.
    d.LineType(0);
    d.AddLine(0, 0, 2 * period, 0);
    pw.ZoomFit();
    pw.ReDraw();
    return 2 * period;
}

} // namespace mdlPreview
