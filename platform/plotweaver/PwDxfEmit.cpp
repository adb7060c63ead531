/*
 * Turns a parsed DXF model into drawing elements. Each top-level figure goes through place(),
 * which checks it, sets the current attributes and calls the matching Add method of the drawing,
 * while inserts expand their block by calling place() again with a combined map and inherited
 * attributes. Circles, arcs and ellipses that the map would distort become polylines. Figures that
 * give no element are counted by kind and reason, and limits on depth, visits and made elements
 * bound the work. Layer visibility is settled last, once all figures have been seen.
 */
#include "PwDxfEmit.h"

#include "PwBulkAdd.h"
#include "PwDocument.h"
#include "PwDxf.h"
#include "PwGeometry.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

namespace pwdxf {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxInsertDepth = 16;
// Nested inserts and insert grids multiply: what one import makes, and the figures it looks
// at, are bounded by the file's size (a small file cannot make a huge drawing) and in all.
constexpr int64_t kMaxElements = 5'000'000;
constexpr int64_t kMinLimit = 100'000;
// The element limit is 64 per byte of input, held between the two bounds: 1,000 bytes would give
// 64,000 and are raised to 100,000, 10,000 bytes give 640,000, and from 78,125 bytes on the limit
// stays at 5,000,000.
constexpr int64_t kPerByte = 64;
// Figures beyond a million kilometres are damage, and their extents would overflow.
constexpr double kMaxCoord = 1e12;

bool sane(std::initializer_list<double> v)
{
    // The test is written as "not below" so that NaN, which fails every comparison, is refused
    // along with values that are too large.
    for (double d : v)
        if (!(std::fabs(d) < kMaxCoord))
            return false;
    return true;
}

// 2-D affine map: x' = a x + b y + c, y' = d x + e y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
    pw::geo::P apply(double x, double y) const { return {a * x + b * y + c, d * x + e * y + f}; }
    // Order matters: scaling by 2 and then moving by 5 takes x to 2x + 5, while the other way
    // round gives 2x + 10. Inner maps therefore call then() with the outer one.
    Affine then(const Affine& o) const  // o after this
    {
        return {o.a * a + o.b * d, o.a * b + o.b * e, o.a * c + o.b * f + o.c,
                o.d * a + o.e * d, o.d * b + o.e * e, o.d * c + o.e * f + o.f};
    }
    // Negative when the map mirrors, which reverses the direction in which arcs run.
    double det() const { return a * e - b * d; }
    // This is the true length factor only when similar() holds. Scales of 2 and 8 give 4, which
    // fits neither axis.
    double scale() const { return std::sqrt(std::fabs(det())); }
    // The direction in which the x axis ends up, in degrees. A map that mirrors x therefore
    // reports 180.
    double rotation() const { return std::atan2(d, a) * 180 / kPi; }
    bool similar() const  // keeps circles circles
    {
        // The images of the two axes must be equally long and at right angles. The tolerance is
        // relative, so the size of the scale does not matter.
        const double s1 = std::hypot(a, d), s2 = std::hypot(b, e);
        return std::fabs(s1 - s2) <= 1e-9 * std::max(s1, s2) && std::fabs(a * b + d * e) <= 1e-9 * s1 * s2;
    }
};

// Shoelace sum over x, y pairs, with the last point joined to the first. The sign gives the
// direction, positive for counterclockwise, so callers that want a size take the absolute value.
double polyArea(const std::vector<double>& g)
{
    double a = 0;
    const size_t n = g.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        a += g[2 * i] * g[2 * j + 1] - g[2 * j] * g[2 * i + 1];
    }
    return a / 2;
}

// Even-odd rule: counts the edges crossed by a ray going right from the point. An edge counts only
// when its ends lie on different sides of y, which leaves out level edges and so keeps yj - yi
// from being zero in the division.
bool inside(double x, double y, const std::vector<double>& g)
{
    bool in = false;
    const size_t n = g.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = g[2 * i], yi = g[2 * i + 1], xj = g[2 * j], yj = g[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            in = !in;
    }
    return in;
}

} // namespace

// Serves one import. It keeps references to the drawing, settings, model and counts, and
// expanding_ holds addresses of blocks inside the model, so all of these must outlive it and the
// model must not change during the run.
class Emitter {
public:
    // The byte count is cut to 2^40 before the multiplication, so the product stays within 64
    // bits. maxMade_ is declared ahead of maxVisits_ and is therefore ready when the latter is
    // worked out from it.
    Emitter(PwDocument& doc, const PwDxfSettings& s, const Model& m, const QString& folder, PwDxfNotTaken& nt)
        : doc_(doc), s_(s), m_(m), folder_(folder), nt_(nt), startLayer_(doc.currentAttr().line.layer),
          maxMade_(std::clamp<int64_t>(int64_t(std::min<size_t>(m.bytes, size_t(1) << 40)) * kPerByte, kMinLimit, kMaxElements)),
          maxVisits_(4 * maxMade_)
    {
    }

    void run()
    {
        for (const Prim& p : m_.entities)
            place(p, Affine{}, Attr{}, 0);
        // A layer this import named shows as its DXF layers did: hidden when each was off or frozen.
        for (const auto& [no, shown] : namedShown_)
            if (!shown) {
                // The layer is read first so that its name and select flag go back unchanged. The
                // hiding waits until here because a later figure could still have turned the layer
                // to shown.
                QString n;
                bool act, vis, sel;
                doc_.GetLayerNoInfo(no, n, act, vis, sel);
                doc_.SetLayerNoInfo(no, n, false, false, sel);
            }
    }

private:
    PwDocument& doc_;
    const PwDxfSettings& s_;
    const Model& m_;
    QString folder_;
    PwDxfNotTaken& nt_;
    // Cache from the mapped layer name to the drawing's layer number, so each name is looked up or
    // given a free layer once.
    std::map<QString, int> layerOf_;
    std::map<int, bool> namedShown_;  // layers this import named → whether a source layer shows
    int startLayer_;
    // Starts at -1, which no layer number equals, so the first figure makes its layer current.
    int curLayer_ = -1;
    int64_t maxMade_, maxVisits_;
    int64_t made_ = 0;
    int64_t visits_ = 0;
    std::vector<const Block*> expanding_;  // blocks being expanded, outermost first

    // The reason becomes part of the key, so the same kind with two reasons is counted on two
    // lines.
    void skip(const QString& kind, const QString& why = QString(), int n = 1)
    {
        nt_.kinds[why.isEmpty() ? kind : kind + QStringLiteral("（") + why + QStringLiteral("）")] += n;
    }

    int layerFor(const QString& dxfLayer, bool shown)
    {
        const QString name = s_.importLayer(dxfLayer);
        auto it = layerOf_.find(name);
        if (it != layerOf_.end()) {
            // Several DXF layers can map to one drawing layer, and one visible source is enough:
            // off followed by on gives shown. Layers that already had the name are not in
            // namedShown_, so their visibility is left alone.
            if (auto ns = namedShown_.find(it->second); ns != namedShown_.end())
                ns->second = ns->second || shown;
            return it->second;
        }
        int no = -1;
        bool act, vis, sel;
        QString n;
        if (!doc_.GetLayerNameInfo(name, no, act, vis, sel)) {
            no = -1;
            // The first layer without a name is taken over. The loop condition on no ends the
            // search as soon as one is found.
            for (int i = 0; i < pw::kLayerCount && no < 0; ++i)
                if (doc_.GetLayerNoInfo(i, n, act, vis, sel) && n.isEmpty()) {
                    doc_.SetLayerNoInfo(i, name, false, vis, sel);
                    no = i;
                    namedShown_[no] = shown;
                }
            if (no < 0)
                no = startLayer_;  // no free layer left: the layer that was current
        }
        layerOf_[name] = no;
        return no;
    }

    // Sets the current attributes for a figure; false when its layer's values are unusable.
    int useAttr(const Attr& a, const Attr& outer)
    {
        // Block contents on layer 0 and BYBLOCK values take the insert's.
        const QString layerName = a.layer == QLatin1String("0") && !outer.layer.isEmpty() ? outer.layer : a.layer;
        // A layer name missing from the model's table gets the values of a default Layer.
        const auto li = m_.layers.find(layerName);
        const Layer layer = li == m_.layers.end() ? Layer{} : li->second;
        // 0 takes the insert's colour first. If the result is 256 or out of range, the layer's
        // colour is used, so an insert that itself follows the layer works as well.
        int color = a.color == 0 ? outer.color : a.color;
        if (color == 256 || color < 0 || color > 256)
            color = layer.color;
        // BYBLOCK has to be settled before BYLAYER, because the insert's own line type may be
        // BYLAYER and then needs the second step.
        QString lt = a.lineType;
        if (lt.compare(QLatin1String("BYBLOCK"), Qt::CaseInsensitive) == 0)
            lt = outer.lineType;
        if (lt.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) == 0 || lt.isEmpty())
            lt = layer.lineType;
        // -2 takes the insert's weight and any negative result then takes the layer's. If that is
        // negative too, the max below makes it 0.
        int w = a.weight == -2 ? outer.weight : a.weight;
        if (w < 0)
            w = layer.weight;
        const int drawColor = s_.importColor(color);
        doc_.LineColor(drawColor);
        doc_.TextColor(drawColor);
        doc_.LineType(s_.importLineType(lt));
        doc_.LineWidth(std::max(w, 0));  // hundredths of a millimetre, for the caller to map
        const int no = layerFor(layerName, !layer.off && !layer.frozen);
        if (no != curLayer_) {
            QString n;
            bool act, vis, sel;
            doc_.GetLayerNoInfo(no, n, act, vis, sel);
            doc_.SetLayerNoInfo(no, n, true, vis, sel);
            curLayer_ = no;
        }
        // The drawing colour goes back to the caller, since fills need it to look up a palette
        // colour.
        return drawColor;
    }

    // Appends the mapped points to x and y and stops at the first unusable one. The points before
    // it stay in the lists, so on false the caller must not use them.
    bool points(const std::vector<double>& pts, const Affine& t, std::vector<double>& x, std::vector<double>& y)
    {
        for (size_t i = 0; i + 1 < pts.size(); i += 2) {
            const pw::geo::P q = t.apply(pts[i], pts[i + 1]);
            if (!sane({q.x, q.y}))
                return false;
            x.push_back(q.x);
            y.push_back(q.y);
        }
        return true;
    }

    int poly(const std::vector<double>& pts, const Affine& t)
    {
        std::vector<double> x, y;
        if (!points(pts, t, x, y) || x.size() < 2)
            return 0;
        return doc_.AddPoly(int(x.size()), x, y);
    }

    // Walks the curve from t1 to t2 in radians, with (mx, my) as the vector from the centre to the
    // end of the main axis and ratio as the length of the other axis against it. An end not beyond
    // the start gets a full turn added, so 0 to 0 gives the whole ellipse.
    static std::vector<double> ellipsePoints(double cx, double cy, double mx, double my, double ratio, double t1,
                                             double t2)
    {
        if (t2 <= t1)
            t2 += 2 * kPi;
        std::vector<double> out;
        // One step for each pi/32, at least 4 and at most 256. A full turn from 0 to 2 pi makes 64
        // steps and 65 points, the last closing on the first.
        const int steps = std::clamp(int(std::ceil((t2 - t1) / (kPi / 32))), 4, 256);
        for (int i = 0; i <= steps; ++i) {
            const double t = t1 + (t2 - t1) * i / steps;
            out.push_back(cx + mx * std::cos(t) - ratio * my * std::sin(t));
            out.push_back(cy + my * std::cos(t) + ratio * mx * std::sin(t));
        }
        return out;
    }

    // Handles one figure under the map t. Inserts come back here for each figure of their block,
    // so the limits checked first also hold inside nested blocks. t is a copy because a flipped
    // figure changes it.
    void place(const Prim& p, Affine t, const Attr& outer, int depth)
    {
        if (made_ >= maxMade_ || ++visits_ > maxVisits_) {
            skip(kindName(p), QStringLiteral("数の上限を超えた"));
            return;
        }
        // Stops infinite and NaN values before they reach the coordinate arithmetic or the
        // conversions to whole numbers further on.
        for (double v : p.v)
            if (!std::isfinite(v)) {
                skip(kindName(p), QStringLiteral("値が数でない"));
                return;
            }
        // The mirror acts on the figure's own coordinates, before t: x = 3 becomes -3 and only
        // then goes through the insert's map.
        if (p.flip)
            t = Affine{-1, 0, 0, 0, 1, 0}.then(t);
        if (p.kind == Prim::Other) {
            skip(p.name, p.why);
            return;
        }
        if (p.kind == Prim::Insert) {
            insert(p, t, outer, depth);
            return;
        }
        // True means the dimension has been dealt with, counts included. False leads on to the Dim
        // case below, which reports the missing block.
        if (p.kind == Prim::Dim && dimension(p, t, outer, depth))
            return;
        // Must come before the Add calls, since these are given geometry but no layer or line type
        // of their own.
        const int drawColor = useAttr(p.a, outer);
        const auto& v = p.v;
        int no = 0;
        switch (p.kind) {
        case Prim::Point: {
            const pw::geo::P q = t.apply(v[0], v[1]);
            if (sane({q.x, q.y}))
                no = doc_.AddPoint(q.x, q.y);
            break;
        }
        case Prim::Line: {
            const pw::geo::P a = t.apply(v[0], v[1]), b = t.apply(v[2], v[3]);
            if (sane({a.x, a.y, b.x, b.y}))
                no = doc_.AddLine(a.x, a.y, b.x, b.y);
            break;
        }
        case Prim::Circle:
        case Prim::Arc: {
            const bool arc = p.kind == Prim::Arc;
            if (!(v[2] > 0)) {  // no figure to draw: passed over, and said so
                skip(kindName(p), QStringLiteral("半径 0"));
                return;
            }
            // Scaled by 2 in x and 1 in y, a circle is no longer one, so it goes out as a polyline
            // along the mapped curve.
            if (!t.similar()) {
                const double a1 = arc ? v[3] * kPi / 180 : 0, a2 = arc ? v[4] * kPi / 180 : 2 * kPi;
                no = poly(ellipsePoints(v[0], v[1], v[2], 0, 1, a1, a2), t);
                break;
            }
            const pw::geo::P c = t.apply(v[0], v[1]);
            const double r = v[2] * t.scale(), rot = t.rotation();
            // The radius is added to the centre's distance because the outer edge has to stay in
            // range too, not just the centre.
            if (!sane({c.x, c.y, r + std::fabs(c.x), r + std::fabs(c.y)}))
                break;
            if (!arc)
                no = doc_.AddCircle(c.x, c.y, r);
            else if (t.det() >= 0)
                no = doc_.AddArc2(c.x, c.y, r, v[3] + rot, v[4] + rot);
            else
                no = doc_.AddArc2(c.x, c.y, r, rot - v[4], rot - v[3]);
            break;
        }
        case Prim::Ellipse: {
            const double cx = v[0], cy = v[1], mx = v[2], my = v[3], ratio = v[4];
            const double t1 = v[5], t2 = v[6];
            if (!t.similar() || t.det() < 0 || !(ratio > 0)) {
                no = poly(ellipsePoints(cx, cy, mx, my, ratio, t1, t2), t);
                break;
            }
            // m is the mapped end of the main axis. n is the end of the other axis, a quarter turn
            // to the left and shortened by ratio.
            const pw::geo::P c = t.apply(cx, cy), m = t.apply(cx + mx, cy + my), n = t.apply(cx - ratio * my, cy + ratio * mx);
            if (!sane({c.x, c.y, m.x, m.y, n.x, n.y, 2 * m.x - c.x, 2 * m.y - c.y, 2 * n.x - c.x, 2 * n.y - c.y}))
                break;
            // A span of a whole number of turns is a closed ellipse. Just short of 2 pi, fmod
            // returns nearly 2 pi instead of 0, so the plain case from 0 to 2 pi is tested
            // separately below.
            const bool full = std::fabs(std::fmod(t2 - t1, 2 * kPi)) < 1e-9 && t2 != t1;
            no = full || (t1 == 0 && std::fabs(t2 - 2 * kPi) < 1e-9)
                     ? doc_.AddEllips(c.x, c.y, m.x, m.y, n.x, n.y)
                     : doc_.AddEllipsArc(c.x, c.y, m.x, m.y, n.x, n.y, t1 * 180 / kPi, t2 * 180 / kPi);
            break;
        }
        case Prim::Poly:
            no = poly(v, t);
            break;
        case Prim::Spline: {
            std::vector<double> x, y;
            if (points(v, t, x, y) && x.size() >= 2)
                no = doc_.AddSpline(int(x.size()), x, y);
            break;
        }
        case Prim::Text:
            if (p.text.trimmed().isEmpty())
                return;  // nothing to show
            no = text(p, t);
            break;
        case Prim::Solid: {
            std::vector<double> x, y;
            // The count is fixed at 4, so a Solid has to arrive with four points. A true colour of
            // its own goes before the palette colour.
            if (points(v, t, x, y))
                no = doc_.AddPaintPoly(4, x, y, p.a.rgb >= 0 ? p.a.rgb : doc_.PaletteColor(drawColor));
            break;
        }
        case Prim::Hatch:
            // hatch() counts its elements and failures itself, as one hatch can make several
            // elements. Going on to the shared count below would add it twice.
            hatch(p, t, drawColor);
            return;
        case Prim::Image:
            no = image(p, t);
            if (no <= 0)
                return;
            break;
        case Prim::Dim:
            skip(kindName(p), QStringLiteral("ブロックがない"));
            return;
        case Prim::Insert:
        case Prim::Other:
            return;
        }
        // A number above 0 is taken as an element made, and anything else is reported as a figure
        // that could not be built.
        if (no > 0)
            ++made_;
        else
            skip(kindName(p), QStringLiteral("図形にならない"));
    }

    static QString kindName(const Prim& p)
    {
        switch (p.kind) {
        case Prim::Point: return QStringLiteral("POINT");
        case Prim::Line: return QStringLiteral("LINE");
        case Prim::Circle: return QStringLiteral("CIRCLE");
        case Prim::Arc: return QStringLiteral("ARC");
        case Prim::Ellipse: return QStringLiteral("ELLIPSE");
        case Prim::Poly: return QStringLiteral("POLYLINE");
        case Prim::Spline: return QStringLiteral("SPLINE");
        case Prim::Text: return QStringLiteral("TEXT");
        case Prim::Insert: return QStringLiteral("INSERT");
        case Prim::Hatch: return QStringLiteral("HATCH");
        case Prim::Solid: return p.name;
        case Prim::Dim: return QStringLiteral("DIMENSION");
        case Prim::Image: return QStringLiteral("IMAGE");
        case Prim::Other: return p.name;
        }
        return p.name;
    }

    int text(const Prim& p, const Affine& t)
    {
        const auto& v = p.v;  // second point, first point, height, width factor, angle, line spacing
        const pw::geo::P q = t.apply(v[0], v[1]);
        // The height follows the insert's scale and then the user's factor: height 2.5 under scale
        // 2 and factor 1 gives 5.
        const double h = v[4] * t.scale() * s_.DXFTextFactor();
        // A text's box grows with its height and length.
        if (!(h > 0) || !sane({q.x, q.y, h * (p.text.size() + 2) + std::fabs(q.x) + std::fabs(q.y),
                              h * v[5] * (p.text.size() + 2)}))
            return 0;
        doc_.TextHeight2(h);
        doc_.TextWidth2(h * v[5] * (s_.DXFTextHalfPitch() ? 0.5 : 1.0));
        doc_.TextPitch2(0);
        // DXF lines stand 5/3 of the height apart at spacing 1; ours leave a gap between them.
        doc_.TextLinePitch2(std::max(0.0, h * (5.0 / 3.0 * std::clamp(v[7], 0.25, 4.0) - 1)));
        // fmod keeps the sign, so a turn is added to negative results: -30 becomes 330.
        double ang = std::fmod(v[6] + t.rotation(), 360.0);
        if (ang < 0)
            ang += 360;
        doc_.TextAngle(ang);
        // Styles are looked up in upper case. A style the model does not list is itself treated as
        // a font name.
        const auto sf = m_.styleFonts.find(p.style.toUpper());
        const QString key = sf == m_.styleFonts.end() ? fontKey(p.style) : sf->second;
        doc_.TextFont(s_.importFont(key, doc_.TextFont()));
        // q is the end point here and a the start. When the two coincide there is no length to
        // spread the text over, and it is set as a plain string at a.
        if (p.flags < 0) {  // aligned or fitted between its points
            const pw::geo::P a = t.apply(v[2], v[3]);
            doc_.TextPosition(0);
            if (sane({a.x, a.y}) && std::hypot(q.x - a.x, q.y - a.y) > 0)
                return doc_.AddDistributeString(a.x, a.y, q.x, q.y, p.text);
            return doc_.AddString(1, {a.x}, {a.y}, p.text);
        }
        doc_.TextPosition(std::clamp(p.flags, 0, 8));
        return doc_.AddString(1, {q.x}, {q.y}, p.text);
    }

    int image(const Prim& p, const Affine& t)
    {
        const auto f = m_.imageFiles.find(p.name);
        if (f == m_.imageFiles.end() || f->second.isEmpty()) {
            skip(QStringLiteral("IMAGE"), QStringLiteral("画像の定義がない"));
            return 0;
        }
        // Files named from another computer are looked for beside the drawing too.
        QString file = f->second;
        // With forward slashes fileName() can split off the last part on any platform:
        // C:\\pics\\a.png is tried first by its path and then as a.png in the DXF's folder.
        QString local = QString(file).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QStringList tries = {QDir(folder_).absoluteFilePath(local),
                                   QDir(folder_).absoluteFilePath(QFileInfo(local).fileName())};
        QString found;
        for (const QString& c : tries)
            if (QFileInfo(c).isFile()) {
                found = c;
                break;
            }
        if (found.isEmpty()) {
            skip(QStringLiteral("IMAGE"), QStringLiteral("画像ファイル「%1」が見つからない").arg(file));
            return 0;
        }
        const auto& v = p.v;  // insertion point, pixel u and v vectors, size in pixels
        // One pixel's vector times the number of pixels gives a whole edge of the image: 0.1 a
        // pixel over 800 pixels is 80 units.
        const double ux = v[2] * v[6], uy = v[3] * v[6], vx = v[4] * v[7], vy = v[5] * v[7];
        // AddBitmap takes an upright box, so a turned image gets the box round its four mapped
        // corners.
        pw::Box b;
        for (const auto& [x, y] : {std::pair{v[0], v[1]}, {v[0] + ux, v[1] + uy}, {v[0] + vx, v[1] + vy},
                                   {v[0] + ux + vx, v[1] + uy + vy}}) {
            const pw::geo::P q = t.apply(x, y);
            b.add(q.x, q.y);
        }
        if (!sane({b.x1, b.y1, b.x2, b.y2}))
            return 0;
        const int no = doc_.AddBitmap(b.x1, b.y1, b.x2, b.y2, found);
        if (no <= 0)
            skip(QStringLiteral("IMAGE"), QStringLiteral("画像ファイル「%1」が読めない").arg(file));
        return no;
    }

    void hatch(const Prim& p, const Affine& t, int drawColor)
    {
        std::vector<std::vector<double>> loops;
        for (const auto& l : p.loops) {
            std::vector<double> x, y, g;
            if (!points(l, t, x, y))
                continue;
            // The outline closes itself: a repeated first point is left off.
            size_t n = x.size();
            if (n >= 2 && x[0] == x[n - 1] && y[0] == y[n - 1])
                --n;
            for (size_t i = 0; i < n; ++i)
                g.insert(g.end(), {x[i], y[i]});
            // Six values are three points, the fewest that enclose anything. Loops with
            // practically no area are dropped as well.
            if (g.size() >= 6 && std::fabs(polyArea(g)) > 1e-12)
                loops.push_back(std::move(g));
        }
        if (loops.empty()) {
            skip(QStringLiteral("HATCH"), QStringLiteral("境界がない"));
            return;
        }
        // Loops inside an odd number of others are holes of the smallest loop round them.
        const size_t n = loops.size();
        // depth counts the larger loops round a loop and parent is the smallest of them. Of three
        // nested loops the depths are 0, 1 and 2: the second is a hole in the first, and the third
        // is an outline of its own again.
        std::vector<int> depth(n, 0), parent(n, -1);
        std::vector<double> area(n);
        for (size_t i = 0; i < n; ++i)
            area[i] = std::fabs(polyArea(loops[i]));
        // Each loop is compared with all the others, so the work grows with the square of their
        // number. Above 2,000 loops the search is left out, and every loop keeps depth 0 and is
        // drawn as an outline.
        for (size_t i = 0; i < n && n <= 2000; ++i) {
            // The middle of the first edge stands for the whole loop. Asking for a larger area
            // keeps two loops of equal size from each counting as inside the other.
            const double mx = (loops[i][0] + loops[i][2]) / 2, my = (loops[i][1] + loops[i][3]) / 2;
            for (size_t j = 0; j < n; ++j)
                if (j != i && area[j] > area[i] && inside(mx, my, loops[j])) {
                    ++depth[i];
                    if (parent[i] < 0 || area[j] < area[size_t(parent[i])])
                        parent[i] = int(j);
                }
        }
        const bool solid = p.flags == 1;
        const int64_t rgb = p.a.rgb >= 0 ? p.a.rgb : doc_.PaletteColor(drawColor);
        // The pattern turns and scales with the insert. It is set before the outlines are added,
        // because AddHatchPoly is not given the pattern itself.
        if (!solid)
            doc_.SetHatchInfo(doc_.currentAttr().hatch.file, p.name, p.v[0] + t.rotation(), p.v[1] * t.scale());
        // The mapped origin is the pattern's base point, so the base moves along with the insert.
        const pw::geo::P base = t.apply(0, 0);
        // Element number of each outline made. Outlines are all added in the first pass, since a
        // hole in the second needs the element it is cut from.
        std::map<size_t, int> made;
        for (size_t i = 0; i < n; ++i) {
            if (depth[i] % 2)
                continue;
            std::vector<double> x, y;
            for (size_t k = 0; k + 1 < loops[i].size(); k += 2)
                x.push_back(loops[i][k]), y.push_back(loops[i][k + 1]);
            const int no = solid ? doc_.AddPaintPoly(int(x.size()), x, y, rgb)
                                 : doc_.AddHatchPoly(base.x, base.y, int(x.size()), x, y);
            if (no > 0) {
                made[i] = no;
                ++made_;
            } else {
                skip(QStringLiteral("HATCH"), QStringLiteral("境界が図形にならない"));
            }
        }
        for (size_t i = 0; i < n; ++i) {
            if (!(depth[i] % 2) || parent[i] < 0)
                continue;
            const auto m = made.find(size_t(parent[i]));
            if (m == made.end())
                continue;
            std::vector<double> x, y;
            for (size_t k = 0; k + 1 < loops[i].size(); k += 2)
                x.push_back(loops[i][k]), y.push_back(loops[i][k + 1]);
            const int no = solid ? doc_.EditPaintPoly(m->second, int(x.size()), x, y)
                                 : doc_.EditHatchPoly(m->second, int(x.size()), x, y);
            // The number returned by the edit replaces the stored one, so the next hole of the
            // same outline is applied to the element as it now stands.
            if (no > 0)
                m->second = no;
            else
                skip(QStringLiteral("HATCH"), QStringLiteral("穴が外形と重なる"));
        }
    }

    // A dimension of a kind we have becomes ours; false leaves it to its block's geometry.
    bool dimension(const Prim& p, const Affine& t, const Attr& outer, int depth)
    {
        const auto& v = p.v;
        // The low three bits carry the dimension type, and the higher bits are masked off.
        const int type = p.flags & 7;
        const bool mapped = t.similar() && t.det() > 0 && (type == 0 || type == 1 || type == 3 || type == 4);
        // A dimension line has no direction, so its angle is brought into 0 to 180: 270 becomes 90
        // and counts as vertical.
        double ang = std::fmod(v[12] + t.rotation(), 180.0);
        if (ang < 0)
            ang += 180;
        const bool horizontal = std::fabs(ang) < 1e-6 || std::fabs(ang - 180) < 1e-6;
        const bool vertical = std::fabs(ang - 90) < 1e-6;
        if (!mapped || (type == 0 && !horizontal && !vertical)) {
            // Its block holds the lines, arrows and text as another program drew them.
            const auto b = m_.blocks.find(p.name);
            if (b == m_.blocks.end() || p.name.isEmpty())
                return false;
            // The block is placed by a made-up insert at the block's own base point, with scale 1,
            // angle 0 and a single cell. Moving the base to the origin and back cancels out, so
            // the geometry keeps its coordinates.
            Prim ins;
            ins.kind = Prim::Insert;
            ins.a = p.a;
            ins.name = p.name;
            ins.v = {b->second.bx, b->second.by, 1, 1, 0, 1, 1, 0, 0};
            insert(ins, t, outer, depth);
            return true;
        }
        useAttr(p.a, outer);
        // k is an index into v, not a point number: pt(4) reads v[4] and v[5].
        auto pt = [&](int k) { return t.apply(v[size_t(k)], v[size_t(k) + 1]); };
        QString txt = p.text;
        // Only the bare "<>" is cleared. With other text round it the value is filled in, scaled
        // by the insert: "<> mm" with 25 under scale 2 gives "50 mm".
        if (txt == QLatin1String("<>") || txt.trimmed().isEmpty())
            txt.clear();  // the drawing writes the measured value itself
        else if (txt.contains(QLatin1String("<>")) && v[13] >= 0)
            txt.replace(QLatin1String("<>"), QString::number(v[13] * t.scale(), 'g', 12));
        int no = 0;
        const pw::geo::P d10 = pt(0), d11 = pt(2), d13 = pt(4), d14 = pt(6), d15 = pt(8);
        if (!sane({d10.x, d10.y, d11.x, d11.y, d13.x, d13.y, d14.x, d14.y, d15.x, d15.y}))
            return true;
        if (type == 0 || type == 1) {
            // Kind 3 is chosen for aligned dimensions, 1 for horizontal and 2 for vertical ones.
            // Other angles of type 0 have already gone to their block above.
            const int kind = type == 1 ? 3 : horizontal ? 1 : 2;
            no = doc_.AddLenDim(kind, 2, {d13.x, d14.x}, {d13.y, d14.y}, 1, {d10.x}, {d10.y}, txt);
        } else if (type == 4) {  // radius: centre, point on the circle
            const double r = std::hypot(d15.x - d10.x, d15.y - d10.y);
            no = doc_.AddRadDim(1, d10.x, d10.y, r, 1, {d15.x}, {d15.y}, 1, {d11.x}, {d11.y}, txt);
        } else {  // diameter: the two points across the circle
            const double cx = (d10.x + d15.x) / 2, cy = (d10.y + d15.y) / 2;
            const double r = std::hypot(d15.x - d10.x, d15.y - d10.y) / 2;
            no = doc_.AddRadDim(2, cx, cy, r, 1, {d15.x}, {d15.y}, 1, {d11.x}, {d11.y}, txt);
        }
        if (no > 0)
            ++made_;
        else
            skip(QStringLiteral("DIMENSION"), QStringLiteral("図形にならない"));
        // Also true after a failed Add, because the failure was just counted and false would make
        // place() report it a second time.
        return true;
    }

    void insert(const Prim& p, const Affine& t, const Attr& outer, int depth)
    {
        const auto b = m_.blocks.find(p.name);
        if (b == m_.blocks.end()) {
            skip(QStringLiteral("INSERT"), QStringLiteral("ブロック「%1」がない").arg(p.name));
            return;
        }
        if (depth >= kMaxInsertDepth) {
            skip(QStringLiteral("INSERT"), QStringLiteral("入れ子が深すぎる"));
            return;
        }
        // Compares block addresses, so a block that contains itself is caught at any nesting level
        // and not only when it inserts itself directly.
        if (std::find(expanding_.begin(), expanding_.end(), &b->second) != expanding_.end()) {
            skip(QStringLiteral("INSERT"), QStringLiteral("ブロック「%1」が自分を含む").arg(p.name));
            return;
        }
        const auto& v = p.v;
        // Layer "0" and colour 0 are settled here, so deeper inserts inherit the resolved values
        // and not the placeholders.
        Attr here = p.a;
        if (here.layer == QLatin1String("0") && !outer.layer.isEmpty())
            here.layer = outer.layer;
        if (here.color == 0)
            here.color = outer.color;
        const double ang = v[4] * kPi / 180, ca = std::cos(ang), sa = std::sin(ang);
        // Cut to 1,000 before the conversion, as a huge count from the file would not fit an int.
        const int cols = int(std::min(v[5], 1000.0)), rows = int(std::min(v[6], 1000.0));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const double ox = c * v[7], oy = r * v[8];
                // Block base to origin, scale, rotate, then to the insertion point (grid offsets
                // turn with the insert).
                Affine m{v[2], 0, -b->second.bx * v[2], 0, v[3], -b->second.by * v[3]};
                // Rotation comes after the scale and the move into place last. At 90 degrees with
                // a column spacing of 10, the second column stands 10 above the first, not beside
                // it.
                m = m.then(Affine{ca, -sa, 0, sa, ca, 0});
                m = m.then(Affine{1, 0, v[0] + ox * ca - oy * sa, 0, 1, v[1] + ox * sa + oy * ca});
                const Affine all = m.then(t);
                expanding_.push_back(&b->second);
                for (const Prim& q : b->second.prims)
                    place(q, all, here, depth + 1);
                // Popped before the limit check, so the early return below leaves the list
                // balanced.
                expanding_.pop_back();
                if (made_ >= maxMade_ || visits_ > maxVisits_) {
                    // The cells left are not looked at: counted by what they hold.
                    const int64_t left = int64_t(rows) * cols - (int64_t(r) * cols + c + 1);
                    if (left > 0)
                        for (const Prim& q : b->second.prims)
                            skip(kindName(q), QStringLiteral("数の上限を超えた"), int(std::min<int64_t>(left, INT_MAX)));
                    return;
                }
            }
        // Attribute values stand where the file put them, outside the block's own frame.
        for (const Prim& a : p.attribs)
            place(a, t, outer, depth + 1);
    }
};

// bulk is created before the emitter runs and lives until the function ends, so it spans the whole
// import. Counts are added to notTaken, which the caller has to pass in empty.
void putInto(PwDocument& doc, const PwDxfSettings& s, const Model& m, const QString& folder, PwDxfNotTaken& notTaken)
{
    pw::BulkAdd bulk(doc);
    Emitter(doc, s, m, folder, notTaken).run();
}

} // namespace pwdxf
