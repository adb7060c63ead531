// SXF import: the parsed instances become drawing elements in two steps. decode() checks
// everything and builds plain records; commit() adds them, so a refused file changes nothing.
#include "PwSxf.h"
#include "PwSxfParse.h"
#include "PwSxfTables.h"

#include "PwDocument.h"

#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <cmath>
#include <functional>

namespace {

using pwsxf::Inst;
using pwsxf::Val;
// Angles are kept in degrees in the records. This factor turns them into radians just where a sine
// or cosine is taken, and back again in Xf::rotation().
constexpr double kPi = 3.14159265358979323846;
// The bound on each number read through num() or numbers(). Placed coordinates get a wider bound
// of 1e12 in Decoder::add(), because symbol scales and offsets can carry a valid number beyond
// this one.
constexpr double kMaxCoord = 1e9;
constexpr size_t kMaxPrims = 1000000;
constexpr size_t kMaxPoints = 4000000;
// Kept apart from kMaxPrims because nested placements multiply the work even when nothing is
// drawn. Ten placements in each of six nested symbols already ask for a million visits.
constexpr size_t kMaxVisits = 2000000;  // features visited while placing symbols, taken or not

// One drawable element, independent of the parser and of the drawing. The attribute numbers stay
// as the file gives them, 1-based, and Committer turns them into palette slots, line type slots
// and layers.
struct Prim {
    int type = 0;              // drawing element type
    int layer = 0;             // file layer number (1-based)
    int colour = 1, lineType = 1, width = 1;  // file numbers
    // The layout depends on type. Point and string: x, y. Line, polyline, spline, paint and hatch:
    // x, y pairs. Circle: centre, radius. Arc: centre, radius, start, end. Ellipse: centre, two
    // radii, rotation; an ellipse arc adds start and end. curve() fills these slots and path(),
    // place() and Committer::add() read them by index, so a change must reach all four.
    std::vector<double> g;
    // One closed outline per hole, as x, y pairs without a repeated first point. place() has to
    // move them together with g.
    std::vector<std::vector<double>> holes;  // paints and hatches
    QString text;
    int font = 0;
    // For strings only. The file gives h or w for the whole string; feature() reduces it to one
    // character before the record is stored, and place() scales it afterwards.
    double h = 0, w = 0, spc = 0, angle = 0;
    // pos counts row by row from the bottom: 0 lower left, 1 lower centre, 3 middle left, 8 upper
    // right. The file counts by columns, so its base point 4 becomes 0 * 3 + 1 = 1. dir is 1 for
    // vertical text, else 0.
    int pos = 0, dir = 0;
};

// x' = a x + b y + c, y' = d x + e y + f
struct Xf {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
    void apply(double& x, double& y) const
    {
        // Both results are computed before either is stored, since y' still needs the old x.
        const double nx = a * x + b * y + c, ny = d * x + e * y + f;
        x = nx;
        y = ny;
    }
    // Order matters. Doubling followed by a shift of 10 takes x = 3 to 16; the other way round it
    // would give 26. Nested symbols rely on this: the inner placement comes first and the outer
    // one is passed as o.
    Xf then(const Xf& o) const  // this first, then o
    {
        return {o.a * a + o.b * d, o.a * b + o.b * e, o.a * c + o.b * f + o.c,
                o.d * a + o.e * d, o.d * b + o.e * e, o.d * c + o.e * f + o.f};
    }
    // An exact comparison is enough: features outside symbols get an untouched Xf{}, and add()
    // then skips the placement altogether.
    bool identity() const { return a == 1 && b == 0 && c == 0 && d == 0 && e == 1 && f == 0; }
    double det() const { return a * e - b * d; }
    // True for a turn with one positive scale on both axes. Such a matrix has a = e and b = -d;
    // the tolerance absorbs rounding from sine and cosine. A mirrored placement has a negative
    // determinant and fails the test, so its arcs go the polyline way in place().
    bool similar() const { return std::fabs(a - e) < 1e-9 && std::fabs(b + d) < 1e-9 && det() > 0; }
    // The square root of the area factor. With uneven scales it is their geometric mean: 2 and 8
    // give 4, which is what a text's size is multiplied by.
    double scale() const { return std::sqrt(std::fabs(det())); }
    // The direction, in degrees, that the placement gives to the x axis.
    double rotation() const { return std::atan2(d, a) * 180 / kPi; }
};

bool halfWidth(QChar c)
{
    // ASCII and the half-width katakana block U+FF61 to U+FF9F take half a cell.
    const char16_t u = c.unicode();
    return u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F);
}

// Length of a string in full-width cells: two Latin letters and one kanji make 0.5 + 0.5 + 1 = 2.
// feature() divides the width of a horizontal text by this.
double charUnits(const QString& s)
{
    double u = 0;
    for (QChar c : s)
        u += halfWidth(c) ? 0.5 : 1.0;
    return u;
}

// Turns parsed instances into Prim records without touching the drawing. run() fills the tables
// first, and each record is then checked against them, so that once run() returns true the
// attribute numbers in prims can be used as indexes. After a false return, error holds the reason
// and the rest is incomplete.
class Decoder {
public:
    // Keeps a reference to the parse result, and symbols_ later points into it, so the Parsed
    // object must outlive the decoder and stay unchanged. If an id occurs twice, the later
    // instance replaces the earlier one in the index.
    explicit Decoder(const pwsxf::Parsed& p) : p_(p)
    {
        for (size_t i = 0; i < p.insts.size(); ++i)
            at_.insert(p.insts[i].id, int(i));
    }

    QString error;
    PwSxfReport report;
    QStringList layers;                      // file layer n at n-1
    std::vector<int64_t> userColours;        // colour 17 + i
    std::vector<std::pair<QString, std::vector<int>>> userLineTypes;  // 16 + i
    std::vector<double> userWidths;          // 10 + i
    QStringList fonts;                       // font n at n-1
    std::vector<Prim> prims;

    bool run()
    {
        // Tables first: definitions may stand anywhere before ENDSEC.
        for (const Inst& in : p_.insts)
            if (!in.member && !table(in))
                return false;
        // Members are not skipped here, so a definition listed inside another feature is
        // registered too. All names must be known before the next loop, because a placement may
        // come before the definition it uses.
        for (const Inst& in : p_.insts)
            if (in.name == QLatin1String("sfig_org_feature")) {
                if (!need(in, 2))
                    return false;
                const QString name = str(in, 0);
                if (symbols_.contains(name))
                    return fail(in, QStringLiteral("部品「%1」が二重に定義されています").arg(name));
                symbols_.insert(name, &in);
            }
        // Member features are left out because their owner draws them: a composite curve directly,
        // a symbol once for each placement. Visiting them here as well would draw them a second
        // time, unplaced.
        for (const Inst& in : p_.insts)
            if (!in.member && !feature(in, Xf{}, 0))
                return false;
        return true;
    }

private:
    const pwsxf::Parsed& p_;
    QHash<int, int> at_;
    QHash<QString, const Inst*> symbols_;
    // Names of the symbols being expanded at this moment, from the outermost inwards. Meeting one
    // of them again means that a symbol contains itself.
    QSet<QString> placing_;
    size_t points_ = 0, visits_ = 0;

    // Keeps the first reason and ignores later ones, so the message names the innermost cause even
    // when callers fail again on the way out. It returns false so that checks can end in "||
    // fail(...)".
    bool fail(const Inst& in, const QString& why)
    {
        if (error.isEmpty())
            error = QStringLiteral("%1行目: %2").arg(in.line).arg(why);
        return false;
    }

    bool need(const Inst& in, size_t n)
    {
        return in.args.size() >= n || fail(in, QStringLiteral("%1 の値が足りません").arg(in.name));
    }

    // Values: the feature-comment form quotes numbers too, so a string that reads as a number is one.
    static bool numOf(const Val& v, double& out)
    {
        // out may already have been written when this returns false for a string, so callers must
        // look at the result first.
        if (v.k == Val::Num) {
            out = v.n;
            return true;
        }
        if (v.k == Val::Str) {
            bool ok = false;
            out = v.s.trimmed().toDouble(&ok);
            return ok && std::isfinite(out);
        }
        return false;
    }
    bool num(const Inst& in, size_t i, double& out)
    {
        if (i >= in.args.size() || !numOf(in.args[i], out))
            return fail(in, QStringLiteral("%1 の %2 番目の値が数値ではありません").arg(in.name).arg(i + 1));
        if (std::fabs(out) > kMaxCoord)
            return fail(in, QStringLiteral("%1 の %2 番目の値が範囲外です").arg(in.name).arg(i + 1));
        return true;
    }
    bool integer(const Inst& in, size_t i, int& out)
    {
        double d = 0;
        if (!num(in, i, d))
            return false;
        // A value such as 3.0 passes and 3.5 does not. The bound of 1e8 is checked before the
        // cast, which keeps the conversion within the range of int.
        if (d != std::floor(d) || std::fabs(d) > 1e8)
            return fail(in, QStringLiteral("%1 の %2 番目の値が整数ではありません").arg(in.name).arg(i + 1));
        out = int(d);
        return true;
    }
    // Never fails: a missing argument or one of another kind gives an empty string. Numbers become
    // text again, so a layer named 12 without quotes is still called "12"; other numbers keep up
    // to 15 digits.
    static QString str(const Inst& in, size_t i)
    {
        if (i >= in.args.size())
            return {};
        const Val& v = in.args[i];
        if (v.k == Val::Str || v.k == Val::Enum)
            return v.s;
        if (v.k == Val::Num)
            return v.integer ? QString::number(qint64(v.n)) : QString::number(v.n, 'g', 15);
        return {};
    }
    // A list of numbers: (a,b,..) or, in the comment form, the same inside quotes.
    bool numbers(const Inst& in, size_t i, std::vector<double>& out)
    {
        out.clear();
        if (i >= in.args.size())
            return fail(in, QStringLiteral("%1 の値が足りません").arg(in.name));
        const Val& v = in.args[i];
        if (v.k == Val::List) {
            for (const Val& w : v.list) {
                double d = 0;
                if (!numOf(w, d) || std::fabs(d) > kMaxCoord)
                    return fail(in, QStringLiteral("%1 の座標列に数値でない値があります").arg(in.name));
                out.push_back(d);
            }
            return true;
        }
        if (v.k == Val::Str) {
            QString s = v.s.trimmed();
            if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')')))
                s = s.mid(1, s.size() - 2);
            // Empty parts are dropped, so "(1,2,)" gives two numbers and "()" gives none. Callers
            // compare the result with the count stated in the file, which catches lists that are
            // too short or too long.
            for (const QString& part : s.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const double d = part.trimmed().toDouble(&ok);
                if (!ok || !std::isfinite(d) || std::fabs(d) > kMaxCoord)
                    return fail(in, QStringLiteral("%1 の座標列に数値でない値があります").arg(in.name));
                out.push_back(d);
            }
            return true;
        }
        return fail(in, QStringLiteral("%1 の %2 番目の値が座標列ではありません").arg(in.name).arg(i + 1));
    }
    // An instance number: #n, or a plain number in the comment form.
    bool idOf(const Val& v, int& out)
    {
        double d = 0;
        if (v.k == Val::Ref)
            out = v.ref;
        else if (numOf(v, d) && d == std::floor(d) && d >= 0 && d < 1e9)
            out = int(d);
        else
            return false;
        return true;
    }

    void notTaken(const QString& kind) { ++report.notTaken[kind]; }

    // Handles the definitions that other features refer to by number. The number is simply the
    // order of appearance, so each accepted definition must add exactly one entry and none may be
    // skipped. Names not handled here pass with true; feature() deals with them later.
    bool table(const Inst& in)
    {
        const QString& n = in.name;
        if (n == QLatin1String("layer_feature")) {
            if (!need(in, 1))
                return false;
            if (layers.size() >= pwsxf::kMaxLayers)
                return fail(in, QStringLiteral("レイヤが多すぎます"));
            layers << str(in, 0);
        } else if (n == QLatin1String("pre_defined_colour_feature")) {
            // Numbers 1-16 are fixed; the feature only declares that one is used.
        } else if (n == QLatin1String("user_defined_colour_feature")) {
            int r = 0, g = 0, b = 0;
            if (!need(in, 3) || !integer(in, 0, r) || !integer(in, 1, g) || !integer(in, 2, b))
                return false;
            if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
                return fail(in, QStringLiteral("色の値が 0-255 の外にあります"));
            if (int(userColours.size()) + 16 >= pwsxf::kMaxColours)
                return fail(in, QStringLiteral("色が多すぎます"));
            // Red is in the low byte and blue in the high one: 255, 128, 0 becomes 0x0080FF.
            // Committer packs the fixed colours in the same order, so both kinds can be compared
            // and passed on alike.
            userColours.push_back((int64_t(b) << 16) | (g << 8) | r);
        } else if (n == QLatin1String("pre_defined_font_feature")) {
        } else if (n == QLatin1String("user_defined_font_feature")) {
            int segs = 0;
            std::vector<double> pitch;
            if (!need(in, 3) || !integer(in, 1, segs) || !numbers(in, 2, pitch))
                return false;
            // The stated number of segments must match the list, and there may be at most 16. An
            // empty list with a count of 0 is accepted.
            if (segs < 0 || size_t(segs) != pitch.size() || segs > 16)
                return fail(in, QStringLiteral("線種の区間数 %1 がピッチの数と合いません").arg(segs));
            if (int(userLineTypes.size()) + 15 >= pwsxf::kMaxLineTypes)
                return fail(in, QStringLiteral("線種が多すぎます"));
            std::vector<int> pitches;
            for (size_t i = 0; i < pitch.size(); ++i) {
                // The sign in the file is ignored and set again from the position, and a length is
                // at least 1. Pitches 2.4, 1.2, 0.3 become 2, -1, 1.
                const int v = std::max(1, int(std::lround(std::fabs(pitch[i]))));
                pitches.push_back(i % 2 ? -v : v);  // dash, gap, dash, ...
            }
            userLineTypes.emplace_back(str(in, 0), pitches);
        } else if (n == QLatin1String("width_feature")) {
            double w = 0;
            if (!need(in, 1) || !num(in, 0, w))
                return false;
            if (!(w >= 0 && w <= 100))
                return fail(in, QStringLiteral("線幅 %1 が範囲外です").arg(w));
            if (int(userWidths.size()) >= pwsxf::kMaxWidths)
                return fail(in, QStringLiteral("線幅が多すぎます"));
            userWidths.push_back(w);
        } else if (n == QLatin1String("text_font_feature")) {
            if (!need(in, 1))
                return false;
            if (fonts.size() >= pwsxf::kMaxFonts)
                return fail(in, QStringLiteral("文字フォントが多すぎます"));
            fonts << str(in, 0);
        } else if (n == QLatin1String("drawing_sheet_feature")) {
            int code = 0, orient = 0;
            double x = 0, y = 0;
            if (!need(in, 5) || !integer(in, 1, code) || !integer(in, 2, orient) || !num(in, 3, x) || !num(in, 4, y))
                return false;
            if ((code < 0 || code > 4) && code != 9)
                return fail(in, QStringLiteral("用紙の種類 %1 がありません").arg(code));
            // If there are several sheet features, the last one wins. The sheet goes into the
            // report only; no element is made from it.
            report.sheetName = str(in, 0);
            report.sheetCode = code;
            report.sheetOrientation = orient;
            report.sheetWidth = x;
            report.sheetHeight = y;
        }
        return true;
    }

    // Reads the leading arguments shared by the drawn features: layer, colour, line type, width.
    // With withType false only the first two are read, since a point marker has its coordinates
    // from argument 2 on; type and width then keep their default of 1.
    bool attrs(const Inst& in, Prim& p, bool withType = true)
    {
        if (!integer(in, 0, p.layer) || !integer(in, 1, p.colour))
            return false;
        if (withType && (!integer(in, 2, p.lineType) || !integer(in, 3, p.width)))
            return false;
        return checkAttrs(in, p);
    }

    // Fixed numbers come first and the file's own follow: colours from 17, line types from 16,
    // widths from 10. With two colours defined in the file, 18 is the last valid number. Committer
    // indexes its tables without checking again, so every record has to pass through here.
    bool checkAttrs(const Inst& in, const Prim& p)
    {
        if (p.layer < 1 || p.layer > layers.size())
            return fail(in, QStringLiteral("レイヤ番号 %1 は定義されていません").arg(p.layer));
        if (p.colour < 1 || p.colour > 16 + int(userColours.size()))
            return fail(in, QStringLiteral("色番号 %1 は定義されていません").arg(p.colour));
        if (p.lineType < 1 || p.lineType > 15 + int(userLineTypes.size()))
            return fail(in, QStringLiteral("線種番号 %1 は定義されていません").arg(p.lineType));
        if (p.width < 1 || p.width > 9 + int(userWidths.size()))
            return fail(in, QStringLiteral("線幅番号 %1 は定義されていません").arg(p.width));
        return true;
    }

    bool add(const Inst& in, Prim p, const Xf& t)
    {
        // The running total counts the numbers held in g, not pairs, so a line adds four. It is
        // taken before the placement.
        if (prims.size() >= kMaxPrims || (points_ += p.g.size()) > kMaxPoints)
            return fail(in, QStringLiteral("要素が多すぎます"));
        if (!t.identity() && !place(p, t))
            return true;  // nothing drawable after the placement
        // Checked after the placement, since deep nesting can multiply scales until a coordinate
        // leaves the usable range.
        for (double v : p.g)
            if (!std::isfinite(v) || std::fabs(v) > 1e12)
                return fail(in, QStringLiteral("座標が範囲外です"));
        prims.push_back(std::move(p));
        ++report.taken;
        return true;
    }

    // Points of a curve feature along its path, for outlines and distorted placements.
    static void arcPoints(std::vector<double>& out, double cx, double cy, double rx, double ry, double rot,
                          double a1, double a2)
    {
        const double r = rot * kPi / 180, cr = std::cos(r), sr = std::sin(r);
        // An end not beyond the start means the arc passes through 0 degrees: 350 to 10 becomes
        // 350 to 370. Equal angles give a full turn.
        if (a2 <= a1)
            a2 += 360;
        // The steps stay under 5 degrees up to a full turn. A sweep of 90 gives 19 steps and 20
        // points, a full circle 73 steps; even a tiny arc gets 2 steps, so its middle is kept. The
        // loop includes both ends.
        const int n = std::clamp(int((a2 - a1) / 5) + 1, 2, 73);
        for (int i = 0; i <= n; ++i) {
            const double t = (a1 + (a2 - a1) * i / n) * kPi / 180;
            // The angle is applied on the unrotated ellipse, and the rotation follows. Start and
            // end angles are therefore measured from the ellipse's own first axis.
            const double x = rx * std::cos(t), y = ry * std::sin(t);
            out.push_back(cx + x * cr - y * sr);
            out.push_back(cy + x * sr + y * cr);
        }
    }

    static std::vector<double> path(const Prim& p)
    {
        std::vector<double> out;
        const auto& g = p.g;
        switch (p.type) {
        case pw::kLine:
        case pw::kPoly:
        case pw::kSpline:
            // A spline is represented by its given points, joined straight; no curve is computed
            // between them.
            return g;
        case pw::kCircle:
            arcPoints(out, g[0], g[1], g[2], g[2], 0, 0, 360);
            break;
        case pw::kArc:
            arcPoints(out, g[0], g[1], g[2], g[2], 0, g[3], g[4]);
            break;
        case pw::kEllipse:
            arcPoints(out, g[0], g[1], g[2], g[3], g[4], 0, 360);
            break;
        case pw::kEllipseArc:
            arcPoints(out, g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
            break;
        default:
            break;
        }
        return out;
    }

    // Moves a record by a symbol placement. Curves keep their kind under turns and even
    // scales; otherwise they become polylines along their path.
    static bool place(Prim& p, const Xf& t)
    {
        auto pts = [&](std::vector<double>& v) {
            for (size_t i = 0; i + 1 < v.size(); i += 2)
                t.apply(v[i], v[i + 1]);
        };
        const bool sim = t.similar();
        const double s = t.scale(), rot = t.rotation();
        auto& g = p.g;
        switch (p.type) {
        case pw::kPoint:
        case pw::kLine:
        case pw::kPoly:
        case pw::kSpline:
        case pw::kPaint:
        case pw::kHatch:
            pts(g);
            for (auto& h : p.holes)
                pts(h);
            return true;
        case pw::kString:
            t.apply(g[0], g[1]);
            // A string stays a string under any placement. Uneven scales use the mean factor for
            // height, width and spacing, and the angle follows the turned x axis.
            p.h *= s;
            p.w *= s;
            p.spc *= s;
            p.angle += rot;
            return true;
        case pw::kCircle:
        case pw::kArc:
        case pw::kEllipse:
        case pw::kEllipseArc:
            if (sim) {
                t.apply(g[0], g[1]);
                g[2] *= s;
                // Slots 3 and 4 mean different things here. For an arc they are the start and end
                // angles, and both turn. For ellipses slot 3 is the second radius, which scales,
                // and slot 4 the rotation; the angles in slots 5 and 6 are relative to that
                // rotation and stay.
                if (p.type == pw::kArc) {
                    g[3] += rot;
                    g[4] += rot;
                } else if (p.type != pw::kCircle) {
                    g[3] *= s;
                    g[4] += rot;
                }
                return true;
            }
            // path() chooses by p.type, so the points must be taken before the type changes to
            // polyline, and moved only after they have been computed.
            g = path(p);
            pts(g);
            p.type = pw::kPoly;
            return true;
        default:
            return false;
        }
    }

    // Reads one curve feature into p without placing or storing it, so that outline() can use the
    // same code as drawn curves. For a name that is no curve it returns false without setting
    // error, so callers ask isCurve() first.
    bool curve(const Inst& in, Prim& p)
    {
        const QString& n = in.name;
        if (n == QLatin1String("line_feature")) {
            p.type = pw::kLine;
            p.g.resize(4);
            return need(in, 8) && attrs(in, p) && num(in, 4, p.g[0]) && num(in, 5, p.g[1]) && num(in, 6, p.g[2]) &&
                   num(in, 7, p.g[3]);
        }
        if (n == QLatin1String("polyline_feature") || n == QLatin1String("spline_feature")) {
            const bool spline = n == QLatin1String("spline_feature");
            // A spline has one more argument, the open flag at 4, which moves the count and both
            // coordinate lists along by one.
            const size_t o = spline ? 1 : 0;
            int count = 0, open = 1;
            std::vector<double> x, y;
            if (!need(in, 7 + o) || !attrs(in, p) || (spline && !integer(in, 4, open)) || !integer(in, 4 + o, count) ||
                !numbers(in, 5 + o, x) || !numbers(in, 6 + o, y))
                return false;
            if (count < 2 || size_t(count) != x.size() || size_t(count) != y.size())
                return fail(in, QStringLiteral("点の数 %1 が座標の数と合いません").arg(count));
            p.type = spline ? pw::kSpline : pw::kPoly;
            for (int i = 0; i < count; ++i)
                p.g.insert(p.g.end(), {x[size_t(i)], y[size_t(i)]});
            if (spline && open == 0)  // closed: back to the first point
                p.g.insert(p.g.end(), {x[0], y[0]});
            return true;
        }
        if (n == QLatin1String("circle_feature")) {
            p.type = pw::kCircle;
            p.g.resize(3);
            if (!need(in, 7) || !attrs(in, p) || !num(in, 4, p.g[0]) || !num(in, 5, p.g[1]) || !num(in, 6, p.g[2]))
                return false;
            return p.g[2] > 0 || fail(in, QStringLiteral("半径が正しくありません"));
        }
        if (n == QLatin1String("arc_feature")) {
            int dirn = 1;
            p.type = pw::kArc;
            p.g.resize(5);
            if (!need(in, 10) || !attrs(in, p) || !num(in, 4, p.g[0]) || !num(in, 5, p.g[1]) || !num(in, 6, p.g[2]) ||
                !integer(in, 7, dirn) || !num(in, 8, p.g[3]) || !num(in, 9, p.g[4]))
                return false;
            // The drawing and arcPoints() run counter-clockwise. Clockwise from 90 to 0 covers the
            // same points as counter-clockwise from 0 to 90, so swapping the ends is enough.
            if (dirn == 0)  // clockwise from start to end: the same arc counter-clockwise
                std::swap(p.g[3], p.g[4]);
            return p.g[2] > 0 || fail(in, QStringLiteral("半径が正しくありません"));
        }
        if (n == QLatin1String("ellipse_feature")) {
            p.type = pw::kEllipse;
            p.g.resize(5);
            if (!need(in, 9) || !attrs(in, p) || !num(in, 4, p.g[0]) || !num(in, 5, p.g[1]) || !num(in, 6, p.g[2]) ||
                !num(in, 7, p.g[3]) || !num(in, 8, p.g[4]))
                return false;
            return (p.g[2] > 0 && p.g[3] > 0) || fail(in, QStringLiteral("半径が正しくありません"));
        }
        if (n == QLatin1String("ellipse_arc_feature")) {
            int dirn = 1;
            p.type = pw::kEllipseArc;
            p.g.resize(7);
            if (!need(in, 12) || !attrs(in, p) || !num(in, 4, p.g[0]) || !num(in, 5, p.g[1]) || !num(in, 6, p.g[2]) ||
                !num(in, 7, p.g[3]) || !integer(in, 8, dirn) || !num(in, 9, p.g[4]) || !num(in, 10, p.g[5]) ||
                !num(in, 11, p.g[6]))
                return false;
            if (dirn == 0)
                std::swap(p.g[5], p.g[6]);
            return (p.g[2] > 0 && p.g[3] > 0) || fail(in, QStringLiteral("半径が正しくありません"));
        }
        return false;
    }

    // Must name the same features as curve(). A name listed only here would make curve() return
    // false with an empty error.
    static bool isCurve(const QString& n)
    {
        return n == QLatin1String("line_feature") || n == QLatin1String("polyline_feature") ||
               n == QLatin1String("spline_feature") || n == QLatin1String("circle_feature") ||
               n == QLatin1String("arc_feature") || n == QLatin1String("ellipse_feature") ||
               n == QLatin1String("ellipse_arc_feature");
    }

    const Inst* byId(int id) const
    {
        const auto it = at_.find(id);
        return it == at_.end() ? nullptr : &p_.insts[size_t(*it)];
    }

    // The closed outline of a composite curve, for paints and hatches.
    bool outline(const Inst& in, const Val& ref, std::vector<double>& out)
    {
        int id = 0;
        // The reference may come as #n or as a number, and has to lead to a composite curve. Its
        // flag is not looked at, so a visible curve can serve as an outline too.
        const Inst* cc = idOf(ref, id) ? byId(id) : nullptr;
        if (!cc || cc->name != QLatin1String("composite_curve_org_feature"))
            return fail(in, QStringLiteral("外形 #%1 が複合曲線ではありません").arg(id));
        out.clear();
        for (int m : cc->members) {
            const Inst* mi = byId(m);
            Prim p;
            // curve() has already set its own reason when the member is a curve with bad values.
            // The general message is for members that cannot be found or are not curves.
            if (!mi || !isCurve(mi->name) || !curve(*mi, p))
                return error.isEmpty() ? fail(in, QStringLiteral("外形 #%1 に曲線でない要素があります").arg(id)) : false;
            // Members are appended in file order and in their own direction, so the file has to
            // list them along the outline. Where two members meet, the shared point stays in the
            // list twice.
            const std::vector<double> pts = path(p);
            out.insert(out.end(), pts.begin(), pts.end());
        }
        // Only an exact repeat is removed. A triangle drawn as four points, the last equal to the
        // first, leaves three.
        if (out.size() >= 4 && out[0] == out[out.size() - 2] && out[1] == out[out.size() - 1])
            out.resize(out.size() - 2);  // closed by repeating the first point
        // Six numbers are three points, the least that encloses an area. Committer relies on this
        // when it takes the first point of a hatch.
        if (out.size() < 6)
            return fail(in, QStringLiteral("外形 #%1 の点が足りません").arg(id));
        return true;
    }

    // Paint and hatch share their layout: layer, colour or pattern name, outline, number of holes,
    // holes. Argument 1 is read as a colour for paint only; a hatch keeps colour 1 and takes the
    // argument as text.
    bool area(const Inst& in, Prim& p, const Xf& t, bool paint)
    {
        int holes = 0;
        if (!need(in, 5) || !integer(in, 0, p.layer) || !integer(in, 3, holes))
            return false;
        if (paint && !integer(in, 1, p.colour))
            return false;
        if (!checkAttrs(in, p) || !outline(in, in.args[2], p.g))
            return false;
        // The holes: (#a,#b) or, in the comment form, '(a,b)'.
        std::vector<Val> ids;
        if (in.args[4].k == Val::List) {
            ids = in.args[4].list;
        } else {
            std::vector<double> nums;
            if (!numbers(in, 4, nums))
                return false;
            // The quoted form is turned into the same kind of list as the bracketed one, so the
            // loop below needs one path for both. idOf() then checks that each number is a whole,
            // non-negative id.
            for (double d : nums) {
                Val v;
                v.k = Val::Num;
                v.n = d;
                ids.push_back(v);
            }
        }
        if (holes < 0 || size_t(holes) != ids.size())
            return fail(in, QStringLiteral("穴の数 %1 が外形の数と合いません").arg(holes));
        for (const Val& v : ids) {
            std::vector<double> h;
            if (!outline(in, v, h))
                return false;
            p.holes.push_back(std::move(h));
        }
        p.type = paint ? pw::kPaint : pw::kHatch;
        if (!paint)
            p.text = str(in, 1);  // the pattern's name
        return add(in, std::move(p), t);
    }

    // Decodes one feature under placement t and calls itself for the members of placed symbols.
    // True means that the import can go on, not that something was drawn: definitions, empty texts
    // and unknown features return true as well.
    bool feature(const Inst& in, const Xf& t, int depth)
    {
        if (++visits_ > kMaxVisits)
            return fail(in, QStringLiteral("部品の配置で要素が多くなりすぎます"));
        const QString& n = in.name;
        Prim p;
        if (isCurve(n))
            return curve(in, p) && add(in, std::move(p), t);
        if (n == QLatin1String("point_marker_feature")) {
            p.type = pw::kPoint;
            p.g.resize(2);
            return need(in, 4) && attrs(in, p, false) && num(in, 2, p.g[0]) && num(in, 3, p.g[1]) &&
                   add(in, std::move(p), t);
        }
        if (n == QLatin1String("text_string_feature")) {
            int bp = 1, direct = 1;
            p.type = pw::kString;
            p.g.resize(2);
            if (!need(in, 13) || !integer(in, 0, p.layer) || !integer(in, 1, p.colour) || !integer(in, 2, p.font) ||
                !num(in, 4, p.g[0]) || !num(in, 5, p.g[1]) || !num(in, 6, p.h) || !num(in, 7, p.w) ||
                !num(in, 8, p.spc) || !num(in, 9, p.angle) || !integer(in, 11, bp) || !integer(in, 12, direct))
                return false;
            if (!checkAttrs(in, p))
                return false;
            if (p.font < 1 || p.font > fonts.size())
                return fail(in, QStringLiteral("文字フォント番号 %1 は定義されていません").arg(p.font));
            if (bp < 1 || bp > 9)
                return fail(in, QStringLiteral("文字の配置基点 %1 が 1-9 の外にあります").arg(bp));
            if (!(p.h > 0) || p.w < 0 || p.spc < 0)
                return fail(in, QStringLiteral("文字の大きさが正しくありません"));
            p.text = str(in, 3);
            // An empty text draws nothing and is not counted as taken, but its attributes have
            // been checked by now, so a bad font number still refuses the file.
            if (p.text.isEmpty())
                return true;
            // Base points 1-9 run column by column: 1 lower left, 2 middle left, 3 upper left, 4 lower centre ...
            p.pos = ((bp - 1) % 3) * 3 + (bp - 1) / 3;
            // Only the value 2 means vertical; every other integer is treated as horizontal.
            p.dir = direct == 2 ? 1 : 0;
            // The file gives the extent of the whole string; the drawing keeps one character.
            const double u = std::max(0.5, charUnits(p.text)), gaps = double(p.text.size() - 1) * p.spc;
            // Spacing is taken off before the division. Horizontal: width 20, spacing 1, two
            // letters and a kanji give (20 - 2) / 2 = 9 for a full cell. Vertical: height 31,
            // spacing 1, four characters give (31 - 3) / 4 = 7. If spacing uses up the extent,
            // width falls to 0, while height keeps a tiny positive value.
            if (p.dir == 0)
                p.w = std::max(0.0, (p.w - gaps) / u);
            else
                p.h = std::max(p.h / 1e6, (p.h - gaps) / double(p.text.size()));
            return add(in, std::move(p), t);
        }
        if (n == QLatin1String("composite_curve_org_feature")) {
            int colour = 1, type = 1, width = 1, flag = 0;
            if (!need(in, 4) || !integer(in, 0, colour) || !integer(in, 1, type) || !integer(in, 2, width) ||
                !integer(in, 3, flag))
                return false;
            if (flag == 1)  // an outline only, drawn by the hatch or paint that uses it
                return true;
            for (int m : in.members) {
                const Inst* mi = byId(m);
                Prim q;
                if (!mi || !isCurve(mi->name))
                    return fail(in, QStringLiteral("複合曲線 #%1 に曲線でない要素があります").arg(in.id));
                // Each member is drawn with its own attributes, and errors name the member's line
                // rather than that of the composite curve.
                if (!curve(*mi, q) || !add(*mi, std::move(q), t))
                    return false;
            }
            return true;
        }
        if (n == QLatin1String("sfig_org_feature"))
            return true;  // drawn where it is placed
        if (n == QLatin1String("sfig_locate_feature")) {
            double x = 0, y = 0, ang = 0, rx = 1, ry = 1;
            if (!need(in, 7) || !integer(in, 0, p.layer) || !num(in, 2, x) || !num(in, 3, y) || !num(in, 4, ang) ||
                !num(in, 5, rx) || !num(in, 6, ry))
                return false;
            const QString name = str(in, 1);
            const Inst* org = symbols_.value(name);
            if (!org)
                return fail(in, QStringLiteral("部品「%1」は定義されていません").arg(name));
            // The set stops a symbol that contains itself, directly or through others; the depth
            // limit stops long chains of different symbols.
            if (placing_.contains(name) || depth >= pwsxf::kMaxSymbolDepth)
                return fail(in, QStringLiteral("部品「%1」の配置が循環しているか深すぎます").arg(name));
            if (rx == 0 || ry == 0)
                return fail(in, QStringLiteral("部品「%1」の倍率が 0 です").arg(name));
            const double a = ang * kPi / 180, ca = std::cos(a), sa = std::sin(a);
            // Scales first, then turns, then shifts, and last applies the placement around it.
            // With both scales 2, an angle of 90 and a shift of (10, 0), the point (1, 0) lands on
            // (10, 2).
            const Xf here = Xf{rx * ca, -ry * sa, x, rx * sa, ry * ca, y}.then(t);
            placing_.insert(name);
            for (int m : org->members) {
                const Inst* mi = byId(m);
                if (!mi || !feature(*mi, here, depth + 1)) {
                    // The name leaves the set on every way out, because the same symbol may be
                    // placed again beside this one; only nesting inside itself is refused.
                    placing_.remove(name);
                    return mi ? false : fail(in, QStringLiteral("部品「%1」の要素がありません").arg(name));
                }
            }
            placing_.remove(name);
            return true;
        }
        if (n == QLatin1String("fill_area_style_colour_feature"))
            return area(in, p, t, true);
        if (n == QLatin1String("externally_defined_hatch_feature"))
            return area(in, p, t, false);
        // These were read by table() in the first pass. They are listed so that they do not end up
        // in the report as features not taken.
        if (n == QLatin1String("layer_feature") || n == QLatin1String("pre_defined_colour_feature") ||
            n == QLatin1String("user_defined_colour_feature") || n == QLatin1String("pre_defined_font_feature") ||
            n == QLatin1String("user_defined_font_feature") || n == QLatin1String("width_feature") ||
            n == QLatin1String("text_font_feature") || n == QLatin1String("drawing_sheet_feature"))
            return true;
        // Counts visits, so an unknown feature inside a symbol placed three times is reported
        // three times, and one in a symbol never placed is not reported.
        notTaken(n);
        return true;
    }
};

// Puts the decoded records into the drawing.
class Committer {
public:
    // Holds references only, so all three objects must outlive it. The decoder must have finished
    // with true, because its numbers are used as indexes from here on.
    Committer(PwDocument& doc, const PwSxfSettings& s, const Decoder& d) : doc_(doc), s_(s), d_(d) {}

    void run()
    {
        // Palette: colours 1-16 fixed, the file's own from 17; those beyond 32 take the nearest.
        for (int i = 0; i < 16; ++i) {
            const auto& c = pwsxf::kColours[size_t(i)];
            doc_.PaletteColor(i, (int64_t(c.b) << 16) | (c.g << 8) | c.r);
        }
        // File colours 17 to 32 go to slots 16 to 31. This must come before any element is added,
        // since paletteOf() reads the slots back.
        for (size_t i = 0; i < d_.userColours.size() && i < 16; ++i)
            doc_.PaletteColor(16 + int(i), d_.userColours[i]);
        // Line types from the first free one upward, as the import's remap expects.
        int cName = 0;
        QString name;
        std::vector<int> pitches;
        first_ = 0;
        // A slot without a name counts as free, and slot 0 is not looked at. The types are then
        // written in a row from the slot found, so file type k sits at first_ + k - 1; useAttr()
        // depends on that sum.
        for (int n = 1; n < pw::kLineTypeCount; ++n)
            if (doc_.GetLineTypeDef(n, cName, pitches, name) && name.isEmpty()) {
                first_ = n;
                break;
            }
        const auto& pre = pwsxf::lineTypes();
        for (int k = 1; k <= 15 + int(d_.userLineTypes.size()); ++k) {
            const int no = first_ + k - 1;
            // Types that no longer fit are left out here, and useAttr() draws them with type 0.
            if (no >= pw::kLineTypeCount)
                break;
            const QString nm = k <= 15 ? QString::fromLatin1(pre[size_t(k - 1)].name) : d_.userLineTypes[size_t(k - 16)].first;
            const std::vector<int>& pt = k <= 15 ? pre[size_t(k - 1)].pitches : d_.userLineTypes[size_t(k - 16)].second;
            // A type without a name gets one made from its number, such as SXF16. Left empty, the
            // slot would look free to the next search.
            doc_.SetLineTypeDef(no, int(pt.size()), pt, nm.isEmpty() ? QStringLiteral("SXF%1").arg(k) : nm);
            for (int seg = 0; seg < pw::kLineTypeSegments; ++seg)
                doc_.ClearLineTypeFig(no, seg);
        }
        // useAttr() and the text settings change the drawing's current attributes for each record,
        // so the loop is enclosed in a push and a pop.
        doc_.PushAttr();
        for (const Prim& p : d_.prims)
            add(p);
        doc_.PopAttr();
    }

private:
    PwDocument& doc_;
    const PwSxfSettings& s_;
    const Decoder& d_;
    QHash<int, int> layerOf_;
    int first_ = 0;
    int curLayer_ = -1;

    // The colour as the file defines it, for any valid number. Paints use this directly and so
    // keep their exact colour even when it has no palette slot.
    int64_t rgbOf(int colour) const
    {
        if (colour <= 16) {
            const auto& c = pwsxf::kColours[size_t(colour - 1)];
            return (int64_t(c.b) << 16) | (c.g << 8) | c.r;
        }
        return d_.userColours[size_t(colour - 17)];
    }

    int paletteOf(int colour) const
    {
        if (colour <= 32)
            return colour - 1;
        const int64_t rgb = rgbOf(colour);
        int best = 0, bestSum = 1 << 30;
        // Nearest means the smallest sum of the three channel differences: 200, 10, 10 is 55 + 10
        // + 10 = 75 away from 255, 0, 0. On a tie the lower slot stays.
        for (int i = 0; i < 32; ++i) {
            const int64_t q = doc_.PaletteColor(i);
            const int sum = std::abs(int(rgb & 255) - int(q & 255)) + std::abs(int((rgb >> 8) & 255) - int((q >> 8) & 255)) +
                            std::abs(int((rgb >> 16) & 255) - int((q >> 16) & 255));
            if (sum < bestSum)
                best = i, bestSum = sum;
        }
        return best;
    }

    // Finds the drawing layer for a file layer once and remembers it. A layer that already bears
    // the mapped name is used; otherwise the first unnamed layer is given that name. Two file
    // layers mapped to one name therefore share a layer.
    int layerFor(int fileLayer)
    {
        const auto it = layerOf_.find(fileLayer);
        if (it != layerOf_.end())
            return *it;
        const QString name = s_.importLayer(d_.layers[fileLayer - 1]);
        int no = -1;
        bool act, vis, sel;
        QString n;
        if (!doc_.GetLayerNameInfo(name, no, act, vis, sel)) {
            no = -1;
            for (int i = 0; i < pw::kLayerCount && no < 0; ++i)
                if (doc_.GetLayerNoInfo(i, n, act, vis, sel) && n.isEmpty()) {
                    // The layer only gets its name here. useAttr() makes it the active one just
                    // before drawing on it.
                    doc_.SetLayerNoInfo(i, name, false, vis, sel);
                    no = i;
                }
            if (no < 0)
                no = doc_.currentAttr().line.layer;  // no free layer left
        }
        layerOf_.insert(fileLayer, no);
        return no;
    }

    void useAttr(const Prim& p)
    {
        const int colour = paletteOf(p.colour);
        doc_.LineColor(colour);
        doc_.TextColor(colour);
        const int lt = first_ + p.lineType - 1;
        doc_.LineType(lt < pw::kLineTypeCount ? lt : 0);  // no room left in the table: plain
        const double mm = p.width <= 9 ? pwsxf::kWidths[size_t(p.width - 1)] : d_.userWidths[size_t(p.width - 10)];
        // Rounded rather than cut off, because 0.29 * 100 comes out slightly below 29 in floating
        // point.
        doc_.LineWidth(int(std::lround(mm * 100)));  // hundredths of a millimetre, for the caller to map
        const int no = layerFor(p.layer);
        // Consecutive records on one layer need no switch. curLayer_ starts at -1, so the first
        // record always activates its layer.
        if (no != curLayer_) {
            QString n;
            bool act, vis, sel;
            doc_.GetLayerNoInfo(no, n, act, vis, sel);
            doc_.SetLayerNoInfo(no, n, true, vis, sel);
            curLayer_ = no;
        }
    }

    static void split(const std::vector<double>& g, std::vector<double>& x, std::vector<double>& y)
    {
        x.clear();
        y.clear();
        for (size_t i = 0; i + 1 < g.size(); i += 2) {
            x.push_back(g[i]);
            y.push_back(g[i + 1]);
        }
    }

    void add(const Prim& p)
    {
        useAttr(p);
        const auto& g = p.g;
        std::vector<double> x, y;
        switch (p.type) {
        case pw::kPoint:
            doc_.AddPoint(g[0], g[1]);
            break;
        case pw::kLine:
            doc_.AddLine(g[0], g[1], g[2], g[3]);
            break;
        case pw::kPoly:
            split(g, x, y);
            doc_.AddPoly(int(x.size()), x, y);
            break;
        case pw::kSpline:
            split(g, x, y);
            doc_.AddSpline(int(x.size()), x, y);
            break;
        case pw::kCircle:
            doc_.AddCircle(g[0], g[1], g[2]);
            break;
        case pw::kArc:
            doc_.AddArc2(g[0], g[1], g[2], g[3], g[4]);
            break;
        case pw::kEllipse:
        case pw::kEllipseArc: {
            const double a = g[4] * kPi / 180;
            // The drawing takes an ellipse as a centre and the end points of its two half axes.
            // Centre (0, 0), radii 4 and 2 and a rotation of 90 give (0, 4) and (-2, 0).
            const double x1 = g[0] + g[2] * std::cos(a), y1 = g[1] + g[2] * std::sin(a);
            const double x2 = g[0] - g[3] * std::sin(a), y2 = g[1] + g[3] * std::cos(a);
            if (p.type == pw::kEllipse)
                doc_.AddEllips(g[0], g[1], x1, y1, x2, y2);
            else
                doc_.AddEllipsArc(g[0], g[1], x1, y1, x2, y2, g[5], g[6]);
            break;
        }
        case pw::kString:
            doc_.TextHeight2(p.h);
            doc_.TextWidth2(p.w);
            doc_.TextPitch2(p.spc);
            doc_.TextAngle(p.angle);
            doc_.TextPosition(p.pos);
            doc_.TextDir(p.dir);
            doc_.TextFont(d_.fonts[p.font - 1]);
            doc_.AddString(1, {g[0]}, {g[1]}, p.text);
            break;
        case pw::kPaint:
        case pw::kHatch: {
            split(g, x, y);
            int no = p.type == pw::kPaint ? doc_.AddPaintPoly(int(x.size()), x, y, rgbOf(p.colour))
                                          : doc_.AddHatchPoly(x[0], y[0], int(x.size()), x, y);
            for (const auto& h : p.holes) {
                // Holes are added to the element just made, so without a valid number there is
                // nothing to edit. An edit may return a new number, and the next hole must use
                // that one; zero or less keeps the number before it.
                if (no <= 0)
                    break;
                split(h, x, y);
                const int next = p.type == pw::kPaint ? doc_.EditPaintPoly(no, int(x.size()), x, y)
                                                      : doc_.EditHatchPoly(no, int(x.size()), x, y);
                if (next > 0)
                    no = next;
            }
            break;
        }
        default:
            break;
        }
    }
};

} // namespace

void PwSxfSettings::SetSXFImportLayer(const QStringList& cSourceNames, const QStringList& cTargetNames)
{
    layers_.clear();
    // Names are paired by position, and the longer list's surplus is ignored. Each call replaces
    // the whole earlier mapping.
    for (qsizetype i = 0; i < cSourceNames.size() && i < cTargetNames.size(); ++i)
        layers_.emplace_back(cSourceNames[i], cTargetNames[i]);
}

QString PwSxfSettings::importLayer(const QString& sxfLayer) const
{
    // The first match wins, so entries after a "*" are never reached and special cases must stand
    // before it. An empty target keeps the file's own name.
    for (const auto& [from, to] : layers_)
        if (from == QLatin1String("*") || from == sxfLayer)
            return to.isEmpty() ? sxfLayer : to;
    return sxfLayer;
}

namespace PwSxf {

bool LoadSXFBytes(PwDocument& doc, PwSxfSettings& s, const QByteArray& bytes, const QString& cName, QString* error)
{
    // Cleared before anything can fail, so a refused file does not leave the report of an earlier
    // import behind.
    s.report() = PwSxfReport{};
    const QString file = QDir::toNativeSeparators(cName);
    auto refuse = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("ファイル「%1」はSXFファイルとして読み込めません（%2）。").arg(file, why);
        return false;
    };
    // Texts of both forms are code page 932 (the exchange form keeps to ASCII with escapes).
    const QString text = ptext::fromCp932(bytes);
    pwsxf::Parsed parsed = pwsxf::parse(text);
    if (!parsed.error.isEmpty())
        return refuse(parsed.error);
    Decoder d(parsed);
    if (!d.run())
        return refuse(d.error);
    // The first point at which the drawing changes; every refusal lies before it. The report is
    // copied afterwards and so describes a completed import.
    Committer(doc, s, d).run();
    s.report() = d.report;
    return true;
}

bool LoadSXFFile(PwDocument& doc, PwSxfSettings& s, const QString& cPath, QString* error)
{
    QByteArray bytes;
    QString why;
    if (!ptext::readFile(cPath, bytes, &why)) {
        s.report() = PwSxfReport{};
        // The reader's own reason is preferred, and the general message is used only when it gave
        // none.
        if (error)
            *error = why.isEmpty() ? QStringLiteral("ファイル「%1」を読み込めません。").arg(QDir::toNativeSeparators(cPath)) : why;
        return false;
    }
    return LoadSXFBytes(doc, s, bytes, cPath, error);
}

} // namespace PwSxf
