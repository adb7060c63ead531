#include "PwDxf.h"

#include "PwDocument.h"
#include "PwGeometry.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <memory>
#include <sstream>

// ------------------------------------------------------------------ settings

namespace {

template <typename T>
std::vector<std::pair<QString, T>> zipped(const QStringList& keys, const std::vector<T>& vals)
{
    std::vector<std::pair<QString, T>> out;
    for (qsizetype i = 0; i < keys.size() && size_t(i) < vals.size(); ++i)
        if (!keys[i].isEmpty())
            out.emplace_back(keys[i], vals[size_t(i)]);
    return out;
}

std::vector<QString> vec(const QStringList& l)
{
    return std::vector<QString>(l.begin(), l.end());
}

QString fontKey(QString f)
{
    // "romans.shx", "ROMANS" and a style name compare alike.
    f = QFileInfo(f.trimmed()).completeBaseName();
    return f.toUpper();
}

} // namespace

void PwDxfSettings::SetDXFImportLineType(const QStringList& cDxfLineNames, const std::vector<int>& nType)
{
    importLineTypes_ = zipped(cDxfLineNames, nType);
}

void PwDxfSettings::SetDXFImportFont(const QStringList& cDxfFontNames, const QStringList& cFontNames)
{
    importFonts_ = zipped(cDxfFontNames, vec(cFontNames));
}

void PwDxfSettings::SetDXFImportLayer(const QStringList& cSourceNames, const QStringList& cTargetNames)
{
    importLayers_ = zipped(cSourceNames, vec(cTargetNames));
}

void PwDxfSettings::SetDXFExportFont(const QStringList& cKsFontNames, const QStringList& cDxfFontNames)
{
    exportFonts_ = zipped(cKsFontNames, vec(cDxfFontNames));
}

void PwDxfSettings::SetDXFExportLayer(const QStringList& cKsLayerNames, const QStringList& cDxfLayerNames)
{
    exportLayers_ = zipped(cKsLayerNames, vec(cDxfLayerNames));
}

int PwDxfSettings::importColor(int dxfColor) const
{
    if (dxfColor >= 0 && size_t(dxfColor) < importColor_.size())
        return importColor_[size_t(dxfColor)];
    // As the mapping dialog proposes: DXF colour n to drawing colour (n - 1) mod 16.
    return dxfColor >= 1 && dxfColor <= 255 ? (dxfColor - 1) % 16 : 0;
}

int PwDxfSettings::importLineType(const QString& dxfName) const
{
    for (const auto& [name, type] : importLineTypes_)
        if (name.compare(dxfName, Qt::CaseInsensitive) == 0)
            return type;
    static const std::pair<const char*, int> builtin[] = {{"DASHED", 1}, {"CENTER", 2},   {"DASHDOT", 2},
                                                          {"PHANTOM", 3}, {"DIVIDE", 3}, {"DOT", 4},
                                                          {"HIDDEN", 6}};
    for (const auto& [name, type] : builtin)
        if (dxfName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return type;
    return 0;
}

QString PwDxfSettings::importFont(const QString& dxfFont, const QString& fallback) const
{
    const QString key = fontKey(dxfFont);
    for (const auto& [name, font] : importFonts_)
        if (fontKey(name) == key && !font.isEmpty())
            return font;
    return fallback;
}

QString PwDxfSettings::importLayer(const QString& dxfLayer) const
{
    for (const auto& [src, dst] : importLayers_)
        if (src == QLatin1String("*") || src.compare(dxfLayer, Qt::CaseInsensitive) == 0)
            return dst;
    return dxfLayer;
}

int PwDxfSettings::exportColor(int color) const
{
    const int c = color >= 0 && size_t(color) < exportColor_.size() ? exportColor_[size_t(color)] : color + 1;
    return std::clamp(c, 1, 255);
}

QString PwDxfSettings::exportLineType(int lineType) const
{
    if (lineType >= 0 && lineType < exportLineNames_.size() && !exportLineNames_[lineType].isEmpty())
        return exportLineNames_[lineType];
    return QStringLiteral("CONTINUOUS");
}

QString PwDxfSettings::exportFont(const QString& font) const
{
    for (const auto& [ks, dxf] : exportFonts_)
        if (ks.compare(font, Qt::CaseInsensitive) == 0 && !dxf.isEmpty())
            return dxf;
    return QStringLiteral("STANDARD");
}

QString PwDxfSettings::exportLayer(const QString& layerName) const
{
    for (const auto& [ks, dxf] : exportLayers_)
        if (ks == layerName && !dxf.isEmpty())
            return dxf;
    return layerName;
}

#if defined(VORN_HAVE_DXFLIB)

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxInsertDepth = 16;
constexpr int64_t kMaxElements = 20'000'000;  // an insert grid can multiply without end
// Figures beyond a million kilometres are damage, and their extents would overflow.
constexpr double kMaxCoord = 1e12;

bool sane(std::initializer_list<double> v)
{
    for (double d : v)
        if (!(std::fabs(d) < kMaxCoord))
            return false;
    return true;
}

// ------------------------------------------------------------------ reading

struct DxfAttr {
    QString layer;
    int color = 256;
    QString lineType = QStringLiteral("BYLAYER");
    int weight = -1;
};

struct Prim {
    enum Kind { Point, Line, Circle, Arc, Ellipse, Poly, Spline, Text, Insert } kind = Point;
    DxfAttr a;
    std::vector<double> v;  // geometry, by kind
    QString text, style, block;
    bool closed = false;
};

struct LayerInfo {
    int color = 7;
    QString lineType = QStringLiteral("CONTINUOUS");
    int weight = 0;
};

// 2-D affine map: x' = a x + b y + c, y' = d x + e y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
    pw::geo::P apply(double x, double y) const { return {a * x + b * y + c, d * x + e * y + f}; }
    Affine then(const Affine& o) const  // o after this
    {
        return {o.a * a + o.b * d, o.a * b + o.b * e, o.a * c + o.b * f + o.c,
                o.d * a + o.e * d, o.d * b + o.e * e, o.d * c + o.e * f + o.f};
    }
    double det() const { return a * e - b * d; }
    double scale() const { return std::sqrt(std::fabs(det())); }
    double rotation() const { return std::atan2(d, a) * 180 / kPi; }
    bool similar() const  // keeps circles circles
    {
        const double s1 = std::hypot(a, d), s2 = std::hypot(b, e);
        return std::fabs(s1 - s2) <= 1e-9 * std::max(s1, s2) && std::fabs(a * b + d * e) <= 1e-9 * s1 * s2;
    }
};

class Collector : public DL_CreationAdapter {
public:
    std::vector<Prim> entities;
    std::map<QString, std::pair<std::vector<Prim>, std::pair<double, double>>> blocks;
    std::map<QString, LayerInfo> layers;
    std::map<QString, QString> styleFonts;  // style name (upper) → font key
    bool utf8 = false;
    bool sawAnything = false;

    QString text(const std::string& s) const
    {
        QString t = utf8 ? QString::fromUtf8(s.data(), qsizetype(s.size()))
                         : ptext::fromCp932(QByteArrayView(s.data(), qsizetype(s.size())));
        static const QRegularExpression uni(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
        QRegularExpressionMatch m;
        qsizetype from = 0;
        while ((m = uni.match(t, from)).hasMatch()) {
            t.replace(m.capturedStart(), m.capturedLength(), QChar(char16_t(m.captured(1).toUInt(nullptr, 16))));
            from = m.capturedStart() + 1;
        }
        t.replace(QLatin1String("%%d"), QStringLiteral("°"), Qt::CaseInsensitive);
        t.replace(QLatin1String("%%p"), QStringLiteral("±"), Qt::CaseInsensitive);
        t.replace(QLatin1String("%%c"), QStringLiteral("φ"), Qt::CaseInsensitive);
        t.replace(QLatin1String("%%%"), QStringLiteral("%"));
        return t;
    }

    void setVariableString(const std::string& key, const std::string& value, int) override
    {
        sawAnything = true;
        if (key == "$ACADVER")
            utf8 = utf8 || value >= "AC1021";  // text is UTF-8 from that version on
        if (key == "$DWGCODEPAGE" && QByteArray::fromStdString(value).toUpper().contains("UTF"))
            utf8 = true;
    }
    void addLayer(const DL_LayerData& d) override
    {
        sawAnything = true;
        finishOpen();
        const DL_Attributes at = getAttributes();
        LayerInfo li;
        li.color = std::abs(at.getColor());
        li.lineType = text(at.getLinetype());
        li.weight = at.getWidth() >= 0 ? at.getWidth() : 0;
        layers[text(d.name)] = li;
    }
    void addTextStyle(const DL_StyleData& d) override
    {
        finishOpen();
        styleFonts[text(d.name).toUpper()] = fontKey(text(d.primaryFontFile.empty() ? d.name : d.primaryFontFile));
    }
    void addBlock(const DL_BlockData& d) override
    {
        finishOpen();
        auto& b = blocks[text(d.name)];
        b.first.clear();
        b.second = {d.bpx, d.bpy};
        cur_ = &b.first;
    }
    void endBlock() override
    {
        finishOpen();
        cur_ = &entities;
    }
    void addPoint(const DL_PointData& d) override { push(Prim::Point, {d.x, d.y}); }
    void addLine(const DL_LineData& d) override { push(Prim::Line, {d.x1, d.y1, d.x2, d.y2}); }
    void addCircle(const DL_CircleData& d) override { push(Prim::Circle, {d.cx, d.cy, d.radius}); }
    void addArc(const DL_ArcData& d) override { push(Prim::Arc, {d.cx, d.cy, d.radius, d.angle1, d.angle2}); }
    void addEllipse(const DL_EllipseData& d) override
    {
        push(Prim::Ellipse, {d.cx, d.cy, d.mx, d.my, d.ratio, d.angle1, d.angle2});
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        push(Prim::Poly, {});
        open_ = true;
        cur_->back().closed = d.flags & 1;
        bulges_.clear();
    }
    void addVertex(const DL_VertexData& d) override
    {
        if (!open_ || cur_->back().kind != Prim::Poly)
            return;
        cur_->back().v.insert(cur_->back().v.end(), {d.x, d.y});
        bulges_.push_back(d.bulge);
    }
    void addSpline(const DL_SplineData& d) override
    {
        push(Prim::Spline, {});
        open_ = true;
        cur_->back().closed = d.flags & 1;
        fit_.clear();
    }
    void addControlPoint(const DL_ControlPointData& d) override
    {
        if (open_ && cur_->back().kind == Prim::Spline)
            cur_->back().v.insert(cur_->back().v.end(), {d.x, d.y});
    }
    void addFitPoint(const DL_FitPointData& d) override
    {
        if (open_ && cur_->back().kind == Prim::Spline)
            fit_.insert(fit_.end(), {d.x, d.y});
    }
    void addInsert(const DL_InsertData& d) override
    {
        push(Prim::Insert, {d.ipx, d.ipy, d.sx, d.sy, d.angle, double(std::max(d.cols, 1)),
                            double(std::max(d.rows, 1)), d.colSp, d.rowSp});
        cur_->back().block = text(d.name);
    }
    void addText(const DL_TextData& d) override
    {
        const bool aligned = d.hJustification != 0 || d.vJustification != 0;
        push(Prim::Text, {aligned ? d.apx : d.ipx, aligned ? d.apy : d.ipy, d.height,
                          d.xScaleFactor > 0 ? d.xScaleFactor : 1.0, d.angle});
        cur_->back().text = text(d.text);
        cur_->back().style = text(d.style);
    }
    void addMText(const DL_MTextData& d) override
    {
        push(Prim::Text, {d.ipx, d.ipy, d.height, 1.0, d.angle * 180 / kPi});
        cur_->back().text = mtext(text(mtextHead_ + d.text));
        cur_->back().style = text(d.style);
        mtextHead_.clear();
    }
    void addMTextChunk(const std::string& chunk) override { mtextHead_ += chunk; }
    void endSequence() override { finishOpen(); }
    void finish() { finishOpen(); }

private:
    std::vector<Prim>* cur_ = &entities;
    bool open_ = false;
    std::vector<double> bulges_, fit_;

    std::string mtextHead_;

    static QString mtext(QString t)
    {
        t.replace(QLatin1String("\\P"), QLatin1String("\r\n"));
        t.replace(QLatin1String("\\~"), QLatin1String(" "));
        static const QRegularExpression codes(QStringLiteral("\\\\[ACcFfHQTWp][^;]*;|\\\\[LlOoKk]|[{}]"));
        t.remove(codes);
        t.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        return t;
    }

    void push(Prim::Kind k, std::vector<double> v)
    {
        sawAnything = true;
        finishOpen();
        Prim p;
        p.kind = k;
        p.v = std::move(v);
        const DL_Attributes at = getAttributes();
        p.a.layer = text(at.getLayer());
        p.a.color = at.getColor();
        p.a.lineType = text(at.getLinetype());
        p.a.weight = at.getWidth();
        cur_->push_back(std::move(p));
    }

    // Bulged polyline segments become arcs of short chords; splines take their fit points
    // when they have them.
    void finishOpen()
    {
        if (!open_)
            return;
        open_ = false;
        Prim& p = cur_->back();
        if (p.kind == Prim::Spline && fit_.size() >= 4)
            p.v = fit_;
        if (p.kind != Prim::Poly)
            return;
        std::vector<double> out;
        const size_t n = p.v.size() / 2;
        const size_t segs = p.closed ? n : (n ? n - 1 : 0);
        for (size_t i = 0; i < n; ++i) {
            out.insert(out.end(), {p.v[2 * i], p.v[2 * i + 1]});
            const double b = i < bulges_.size() ? bulges_[i] : 0;
            if (i >= segs || b == 0 || !std::isfinite(b))
                continue;
            const size_t j = (i + 1) % n;
            const double x1 = p.v[2 * i], y1 = p.v[2 * i + 1], x2 = p.v[2 * j], y2 = p.v[2 * j + 1];
            const double th = 4 * std::atan(b), chord = std::hypot(x2 - x1, y2 - y1);
            if (chord == 0)
                continue;
            const double r = chord / (2 * std::sin(th / 2));
            const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, h = r * std::cos(th / 2);
            const double cx = mx - h * (y2 - y1) / chord, cy = my + h * (x2 - x1) / chord;
            const double a0 = std::atan2(y1 - cy, x1 - cx);
            const int steps = std::clamp(int(std::ceil(std::fabs(th) / (kPi / 16))), 2, 64);
            for (int s = 1; s < steps; ++s) {
                const double a = a0 + th * s / steps;
                out.insert(out.end(), {cx + std::fabs(r) * std::cos(a), cy + std::fabs(r) * std::sin(a)});
            }
        }
        if (p.closed && n >= 2)
            out.insert(out.end(), {p.v[0], p.v[1]});
        p.v = std::move(out);
    }
};

// Puts the collected figures into the drawing through its own add members.
class Emitter {
public:
    Emitter(PwDocument& doc, const PwDxfSettings& s, const Collector& c)
        : doc_(doc), s_(s), c_(c), startLayer_(doc.currentAttr().line.layer)
    {
    }

    void run()
    {
        for (const Prim& p : c_.entities)
            place(p, Affine{}, DxfAttr{}, 0);
    }

private:
    PwDocument& doc_;
    const PwDxfSettings& s_;
    const Collector& c_;
    std::map<QString, int> layerOf_;
    int startLayer_;
    int curLayer_ = -1;
    int64_t made_ = 0;

    int layerFor(const QString& dxfLayer)
    {
        const QString name = s_.importLayer(dxfLayer);
        auto it = layerOf_.find(name);
        if (it != layerOf_.end())
            return it->second;
        int no = -1;
        bool act, vis, sel;
        QString n;
        if (!doc_.GetLayerNameInfo(name, no, act, vis, sel)) {
            no = -1;
            for (int i = 0; i < pw::kLayerCount && no < 0; ++i)
                if (doc_.GetLayerNoInfo(i, n, act, vis, sel) && n.isEmpty()) {
                    doc_.SetLayerNoInfo(i, name, false, vis, sel);
                    no = i;
                }
            if (no < 0)
                no = startLayer_;  // no free layer left: the layer that was current
        }
        layerOf_[name] = no;
        return no;
    }

    void useAttr(const DxfAttr& a, const DxfAttr& outer)
    {
        // Block contents on layer 0 and BYBLOCK values take the insert's.
        const QString layerName = a.layer == QLatin1String("0") && !outer.layer.isEmpty() ? outer.layer : a.layer;
        const auto li = c_.layers.find(layerName);
        const LayerInfo layer = li == c_.layers.end() ? LayerInfo{} : li->second;
        int color = a.color == 0 ? outer.color : a.color;
        if (color == 256 || color < 0)
            color = layer.color;
        QString lt = a.lineType;
        if (lt.compare(QLatin1String("BYBLOCK"), Qt::CaseInsensitive) == 0)
            lt = outer.lineType;
        if (lt.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) == 0 || lt.isEmpty())
            lt = layer.lineType;
        int w = a.weight == -2 ? outer.weight : a.weight;
        if (w == -1)
            w = layer.weight;
        const int drawColor = s_.importColor(color);
        doc_.LineColor(drawColor);
        doc_.TextColor(drawColor);
        doc_.LineType(s_.importLineType(lt));
        doc_.LineWidth(std::max(w, 0));  // hundredths of a millimetre, for the caller to map
        const int no = layerFor(layerName);
        if (no != curLayer_) {
            QString n;
            bool act, vis, sel;
            doc_.GetLayerNoInfo(no, n, act, vis, sel);
            doc_.SetLayerNoInfo(no, n, true, vis, sel);
            curLayer_ = no;
        }
    }

    void poly(const std::vector<double>& pts, const Affine& t)
    {
        std::vector<double> x, y;
        for (size_t i = 0; i + 1 < pts.size(); i += 2) {
            const pw::geo::P q = t.apply(pts[i], pts[i + 1]);
            if (!sane({q.x, q.y}))
                return;
            x.push_back(q.x);
            y.push_back(q.y);
        }
        if (x.size() >= 2 && doc_.AddPoly(int(x.size()), x, y) > 0)
            ++made_;
    }

    static std::vector<double> ellipsePoints(double cx, double cy, double mx, double my, double ratio, double t1,
                                             double t2)
    {
        if (t2 <= t1)
            t2 += 2 * kPi;
        std::vector<double> out;
        const int steps = std::clamp(int(std::ceil((t2 - t1) / (kPi / 32))), 4, 256);
        for (int i = 0; i <= steps; ++i) {
            const double t = t1 + (t2 - t1) * i / steps;
            out.push_back(cx + mx * std::cos(t) - ratio * my * std::sin(t));
            out.push_back(cy + my * std::cos(t) + ratio * mx * std::sin(t));
        }
        return out;
    }

    void place(const Prim& p, const Affine& t, const DxfAttr& outer, int depth)
    {
        if (made_ >= kMaxElements)
            return;
        for (double v : p.v)
            if (!std::isfinite(v))
                return;
        if (p.kind == Prim::Insert) {
            insert(p, t, outer, depth);
            return;
        }
        useAttr(p.a, outer);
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
            if (!t.similar()) {
                const double a1 = arc ? v[3] * kPi / 180 : 0, a2 = arc ? v[4] * kPi / 180 : 2 * kPi;
                poly(ellipsePoints(v[0], v[1], v[2], 0, 1, a1, a2), t);
                return;
            }
            const pw::geo::P c = t.apply(v[0], v[1]);
            const double r = v[2] * t.scale(), rot = t.rotation();
            if (!sane({c.x, c.y, r + std::fabs(c.x), r + std::fabs(c.y)}))
                return;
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
            double t1 = v[5], t2 = v[6];
            if (!t.similar() || t.det() < 0 || !(ratio > 0)) {
                poly(ellipsePoints(cx, cy, mx, my, ratio, t1, t2), t);
                return;
            }
            const pw::geo::P c = t.apply(cx, cy), m = t.apply(cx + mx, cy + my), n = t.apply(cx - ratio * my, cy + ratio * mx);
            if (!sane({c.x, c.y, m.x, m.y, n.x, n.y, 2 * m.x - c.x, 2 * m.y - c.y, 2 * n.x - c.x, 2 * n.y - c.y}))
                return;
            const bool full = std::fabs(std::fmod(t2 - t1, 2 * kPi)) < 1e-9 && t2 != t1;
            no = full || (t1 == 0 && std::fabs(t2 - 2 * kPi) < 1e-9)
                     ? doc_.AddEllips(c.x, c.y, m.x, m.y, n.x, n.y)
                     : doc_.AddEllipsArc(c.x, c.y, m.x, m.y, n.x, n.y, t1 * 180 / kPi, t2 * 180 / kPi);
            break;
        }
        case Prim::Poly:
            poly(v, t);
            return;
        case Prim::Spline: {
            std::vector<double> x, y;
            for (size_t i = 0; i + 1 < v.size(); i += 2) {
                const pw::geo::P q = t.apply(v[i], v[i + 1]);
                if (!sane({q.x, q.y}))
                    return;
                x.push_back(q.x);
                y.push_back(q.y);
            }
            if (x.size() >= 2)
                no = doc_.AddSpline(int(x.size()), x, y);
            break;
        }
        case Prim::Text: {
            if (p.text.trimmed().isEmpty())
                return;
            const pw::geo::P q = t.apply(v[0], v[1]);
            const double h = v[2] * t.scale() * s_.DXFTextFactor();
            // A text's box grows with its height and length.
            if (!(h > 0) || !sane({q.x, q.y, h * (p.text.size() + 2) + std::fabs(q.x) + std::fabs(q.y), h * v[3] * (p.text.size() + 2)}))
                return;
            doc_.TextHeight2(h);
            doc_.TextWidth2(h * v[3] * (s_.DXFTextHalfPitch() ? 0.5 : 1.0));
            doc_.TextAngle(v[4] + t.rotation());
            const auto sf = c_.styleFonts.find(p.style.toUpper());
            const QString key = sf == c_.styleFonts.end() ? fontKey(p.style) : sf->second;
            doc_.TextFont(s_.importFont(key, doc_.TextFont()));
            no = doc_.AddString(1, {q.x}, {q.y}, p.text);
            break;
        }
        case Prim::Insert:
            break;
        }
        if (no > 0)
            ++made_;
    }

    void insert(const Prim& p, const Affine& t, const DxfAttr& outer, int depth)
    {
        const auto b = c_.blocks.find(p.block);
        if (b == c_.blocks.end() || depth >= kMaxInsertDepth)
            return;
        const auto& v = p.v;
        DxfAttr here = p.a;
        if (here.layer == QLatin1String("0") && !outer.layer.isEmpty())
            here.layer = outer.layer;
        if (here.color == 0)
            here.color = outer.color;
        const double ang = v[4] * kPi / 180, ca = std::cos(ang), sa = std::sin(ang);
        const int cols = int(std::min(v[5], 1000.0)), rows = int(std::min(v[6], 1000.0));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const double ox = c * v[7], oy = r * v[8];
                // Block base to origin, scale, rotate, then to the insertion point (grid offsets
                // turn with the insert).
                Affine m{v[2], 0, -b->second.second.first * v[2], 0, v[3], -b->second.second.second * v[3]};
                m = m.then(Affine{ca, -sa, 0, sa, ca, 0});
                m = m.then(Affine{1, 0, v[0] + ox * ca - oy * sa, 0, 1, v[1] + ox * sa + oy * ca});
                const Affine all = m.then(t);
                for (const Prim& q : b->second.first)
                    place(q, all, here, depth + 1);
                if (made_ >= kMaxElements)
                    return;
            }
    }
};

// ------------------------------------------------------------------ writing

std::string cp932(const QString& s)
{
    return ptext::toCp932(s).toStdString();
}

struct Out {
    DL_Dxf& dxf;
    DL_WriterA& dw;
    const PwDocument& doc;
    const PwDxfSettings& s;

    std::string layerName(int layer) const
    {
        QString name;
        bool a, v, sel;
        doc.GetLayerNoInfo(layer, name, a, v, sel);
        if (name.isEmpty())
            name = QString::number(layer);
        return cp932(s.exportLayer(name));
    }

    DL_Attributes attr(const pw::LineAttr& la) const
    {
        return DL_Attributes(layerName(la.layer), s.exportColor(la.color), -1, cp932(s.exportLineType(la.lineType)),
                             1.0);
    }

    void polyline(const std::vector<pw::geo::P>& pts, const DL_Attributes& at)
    {
        if (pts.size() < 2)
            return;
        dxf.writePolyline(dw, DL_PolylineData(int(pts.size()), 0, 0, 0), at);
        for (const auto& p : pts)
            dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0, 0));
        dxf.writePolylineEnd(dw);
    }

    void flattened(const pw::Elm& e, const DL_Attributes& at)
    {
        std::vector<pw::geo::Path> paths;
        pw::geo::flatten(e, paths);
        for (const auto& p : paths)
            polyline(p, at);
    }

    void text(const pw::Elm& e, const DL_Attributes& at)
    {
        const pw::TextAttr t = e.ex().textAttr ? *e.ex().textAttr : pw::TextAttr{};
        const double h = t.height2 / s.DXFTextFactor();
        const double wf = t.height2 > 0 ? t.width2 / t.height2 / (s.DXFTextHalfPitch() ? 0.5 : 1.0) : 1.0;
        const std::string style = cp932(s.exportFont(t.font));
        const QStringList lines = e.ex().text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        if (e.g.size() < 2)
            return;
        // The text stands at the last point; later lines go down by the line pitch.
        const double x = e.g[e.g.size() - 2], y = e.g[e.g.size() - 1];
        const double a = t.angle * kPi / 180, step = t.height2 + t.linePitch2;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double lx = x + i * step * std::sin(a), ly = y - i * step * std::cos(a);
            dxf.writeText(dw,
                          DL_TextData(lx, ly, 0, lx, ly, 0, h, wf, 0, 0, 0, cp932(lines[i]), style, t.angle), at);
        }
        if (e.type == pw::kText && e.g.size() >= 4)  // the leader
            flattenedLeader(e, at);
    }

    void flattenedLeader(const pw::Elm& e, const DL_Attributes& at)
    {
        std::vector<pw::geo::P> pts;
        for (size_t i = 0; i + 1 < e.g.size(); i += 2)
            pts.push_back({e.g[i], e.g[i + 1]});
        polyline(pts, at);
    }

    bool figured(int lineType) const
    {
        if (lineType < 0 || lineType >= pw::kLineTypeCount)
            return false;
        for (const auto& seg : doc.tables().lineTypes[size_t(lineType)].figs)
            if (!seg.empty())
                return true;
        return false;
    }

    void element(const pw::Elm& e)
    {
        if (!e.visible || e.type == pw::kGroupRec || e.type == pw::kPartDef)
            return;
        const DL_Attributes at = attr(e.attr);
        const auto& g = e.g;
        // While exporting, figured line types go out as plain lines along the figure.
        const bool curves = !(s.ExportLineDecomp() && figured(e.attr.lineType));
        switch (e.type) {
        case pw::kPoint:
            if (g.size() >= 2)
                dxf.writePoint(dw, DL_PointData(g[0], g[1], 0), at);
            return;
        case pw::kLine:
            if (g.size() >= 4)
                dxf.writeLine(dw, DL_LineData(g[0], g[1], 0, g[2], g[3], 0), at);
            return;
        case pw::kCircle:
            if (g.size() >= 3 && curves) {
                dxf.writeCircle(dw, DL_CircleData(g[0], g[1], 0, g[2]), at);
                return;
            }
            break;
        case pw::kArc:
            if (g.size() >= 5 && curves) {
                dxf.writeArc(dw, DL_ArcData(g[0], g[1], 0, g[2], g[3], g[4]), at);
                return;
            }
            break;
        case pw::kEllipse:
        case pw::kEllipseArc:
            if (g.size() >= 5 && curves && g[2] > 0 && g[3] > 0) {
                const bool full = e.type == pw::kEllipse || g.size() < 7;
                double r1 = g[2], r2 = g[3], ang = g[4] * kPi / 180, t1 = full ? 0 : g[5], t2 = full ? 360 : g[6];
                if (r2 > r1) {  // the DXF ellipse runs from its major axis
                    std::swap(r1, r2);
                    ang += kPi / 2;
                    t1 -= 90;
                    t2 -= 90;
                }
                dxf.writeEllipse(dw,
                                 DL_EllipseData(g[0], g[1], 0, r1 * std::cos(ang), r1 * std::sin(ang), 0, r2 / r1,
                                                t1 * kPi / 180, t2 * kPi / 180),
                                 at);
                return;
            }
            break;
        case pw::kPoly: {
            std::vector<pw::geo::P> pts;
            for (size_t i = 0; i + 1 < g.size(); i += 2)
                pts.push_back({g[i], g[i + 1]});
            polyline(pts, at);
            return;
        }
        case pw::kString:
        case pw::kText:
            text(e, at);
            return;
        case pw::kPart:
            for (const pw::Elm& m : e.ex().members)
                element(m);
            return;
        default:
            break;
        }
        flattened(e, at);
    }
};

bool writeDxf(const PwDocument& doc, const PwDxfSettings& s, const QString& file)
{
    // Names the tables must hold, from the elements that will be written.
    std::vector<const pw::Elm*> elms;
    std::map<std::string, int> layers, lineTypes;
    std::map<std::string, bool> styles{{"STANDARD", true}};
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(QFile::encodeName(file).constData(), DL_VERSION_2000));
    if (!dw)
        return false;
    Out o{dxf, *dw, doc, s};
    std::function<void(const pw::Elm&)> note = [&](const pw::Elm& e) {
        layers.emplace(o.layerName(e.attr.layer), e.attr.layer);
        lineTypes.emplace(cp932(s.exportLineType(e.attr.lineType)), e.attr.lineType);
        if (e.ex().textAttr)
            styles.emplace(cp932(s.exportFont(e.ex().textAttr->font)), true);
        for (const pw::Elm& m : e.ex().members)
            note(m);
    };
    for (int n = 1; n <= doc.lastElmNo(); ++n)
        if (const pw::Elm* e = doc.elm(n); e && e->visible && e->type != pw::kGroupRec && e->type != pw::kPartDef) {
            elms.push_back(e);
            note(*e);
        }
    layers.emplace("0", 0);
    lineTypes.emplace("CONTINUOUS", 0);

    dxf.writeHeader(*dw);
    dw->dxfString(9, "$DWGCODEPAGE");
    dw->dxfString(3, "ANSI_932");
    dw->sectionEnd();
    dw->sectionTables();
    dxf.writeVPort(*dw);
    dw->tableLinetypes(int(lineTypes.size()) + 2);
    dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    for (const auto& [name, type] : lineTypes) {
        // The dash pattern of the drawing's own line type, in millimetres.
        int count = 0;
        std::vector<int> pitches;
        QString n;
        doc.GetLineTypeDef(type, count, pitches, n);
        std::vector<double> dashes(pitches.begin(), pitches.end());
        double len = 0;
        for (double d : dashes)
            len += std::fabs(d);
        if (name == "CONTINUOUS")
            dashes.clear(), len = 0;
        dxf.writeLinetype(*dw, DL_LinetypeData(name, "", 0, int(dashes.size()), len, dashes.empty() ? nullptr : dashes.data()));
    }
    dw->tableEnd();
    dw->tableLayers(int(layers.size()));
    for (const auto& [name, no] : layers)
        dxf.writeLayer(*dw, DL_LayerData(name, 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    dw->tableEnd();
    dw->tableStyle(int(styles.size()));
    for (const auto& [name, used] : styles) {
        DL_StyleData st(name, 0, 0.0, 1.0, 0.0, 0, 2.5, name == "STANDARD" ? "txt" : name, "");
        dxf.writeStyle(*dw, st);
    }
    dw->tableEnd();
    dxf.writeView(*dw);
    dxf.writeUcs(*dw);
    dw->tableAppid(1);
    dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    dxf.writeDimStyle(*dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(*dw);
    dw->tableEnd();
    dw->sectionEnd();
    dw->sectionBlocks();
    dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Model_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space0");
    dw->sectionEnd();
    dw->sectionEntities();
    for (const pw::Elm* e : elms)
        o.element(*e);
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
    return true;
}

} // namespace

namespace PwDxf {

bool LoadDXFFile(PwDocument& doc, const PwDxfSettings& s, const QString& cPath, QString* error)
{
    QByteArray bytes;
    QString why;
    if (!ptext::readFile(cPath, bytes, &why)) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("ファイル「%1」を読み込めません。").arg(QDir::toNativeSeparators(cPath)) : why;
        return false;
    }
    Collector c;
    std::istringstream in(bytes.toStdString());
    DL_Dxf dxf;
    bool ok = false;
    try {
        ok = dxf.in(in, &c);
    } catch (...) {
        ok = false;
    }
    c.finish();
    if (!ok || !c.sawAnything) {
        if (error)
            *error = QStringLiteral("ファイル「%1」はDXFファイルとして読み込めません。").arg(QDir::toNativeSeparators(cPath));
        return false;
    }
    doc.PushAttr();
    Emitter(doc, s, c).run();
    doc.PopAttr();
    return true;
}

bool SaveDXFFile(const PwDocument& doc, const PwDxfSettings& s, const QString& cPath, QString* error)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("out.dxf"));
    QByteArray bytes;
    QString why;
    if (!tmp.isValid() || !writeDxf(doc, s, file) || !ptext::readFile(file, bytes, &why) ||
        !ptext::replaceFile(cPath, bytes, &why, false)) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("ファイル「%1」を保存できません。").arg(QDir::toNativeSeparators(cPath)) : why;
        return false;
    }
    return true;
}

} // namespace PwDxf

#else

namespace PwDxf {

// Built without the DXF library: the members answer False with a reason.
bool LoadDXFFile(PwDocument&, const PwDxfSettings&, const QString&, QString* error)
{
    if (error)
        *error = QStringLiteral("この版はDXFファイルを扱えません。");
    return false;
}

bool SaveDXFFile(const PwDocument&, const PwDxfSettings&, const QString&, QString* error)
{
    if (error)
        *error = QStringLiteral("この版はDXFファイルを扱えません。");
    return false;
}

} // namespace PwDxf

#endif
