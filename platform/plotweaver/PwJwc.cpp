/*
 * Moves drawings between a PwDocument and JWW files, with pwjwc::Drawing as the intermediate form
 * in both directions. Loading reads and decodes the file, lets Loader::plan refuse bad block
 * structures or excessive sizes, and only then lets Loader::run change the document. Blocks become
 * named parts before anything that places them is drawn, and figures that cannot be brought in are
 * counted for a summary. Saving walks the visible elements with Writer, breaks compound ones into
 * simple records, and encodes the result before the target file is replaced. Colours, line types
 * and layers pass through the PwJwcSettings maps both ways, with built-in fallbacks for entries
 * that are absent or out of range.
 */
#include "PwJwc.h"

#include "PwCompose.h"
#include "PwDocument.h"
#include "PwGeometry.h"
#include "PwJwcFormat.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

constexpr double kPi = 3.14159265358979323846;
// 512 MiB, compared with the size on disk before any byte is read.
constexpr qint64 kMaxFileBytes = qint64(512) << 20;
constexpr int64_t kMaxElements = 20'000'000;  // blocks placed in blocks multiply
constexpr int kMaxBlockDepth = 16;
// Bounds the recursion of Writer::put through nested parts, dimensions and hatches.
constexpr int kMaxPartDepth = 32;

// Pen colours (0xRRGGBB) of the colour map, pen number = index + 1; index 8 is never chosen.
constexpr int64_t kPen[10] = {0x00FFFF, 0xFFFFFF, 0x00FF00, 0xFFFF00, 0xC000C0,
                              0x2020FF, 0x008080, 0xA00000, -1,       0xC0C0C0};

// Sum of the absolute differences of the three channels, so 0 to 765. White against 0xC0C0C0 gives
// 3 * 63 = 189. The searches start from 10000, which is above any possible result, so their first
// candidate is always taken.
int rgbDistance(int64_t a, int64_t b)
{
    int d = 0;
    for (int sh : {16, 8, 0})
        d += std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF));
    return d;
}

// Swaps red and blue and leaves green in place: 0x000000FF becomes 0xFF0000.
int64_t fromColorRef(uint32_t c)  // 0x00BBGGRR to 0xRRGGBB
{
    return int64_t(c & 0xFF) << 16 | int64_t(c & 0xFF00) | int64_t((c >> 16) & 0xFF);
}

uint32_t toColorRef(int64_t rgb)
{
    return uint32_t((rgb >> 16) & 0xFF) | uint32_t(rgb & 0xFF00) | uint32_t(rgb & 0xFF) << 16;
}

// The drawing colour among the first 16 nearest to an RGB colour; ties keep the lower number.
int nearestColour(const PwDocument& doc, int64_t rgb)
{
    int best = 0, bestD = 10000;
    for (int i = 0; i < 16; ++i) {
        const int d = rgbDistance(doc.PaletteColor(i), rgb);
        if (d < bestD) {
            bestD = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    return best;
}

// Takes the first nCount entries. A negative count, or one beyond the vector, is refused and
// leaves the old map as it was; a count of 0 empties the map, so the fallbacks apply throughout.
bool setMap(std::vector<int>& to, int nCount, const std::vector<int>& from)
{
    if (nCount < 0 || size_t(nCount) > from.size())
        return false;
    to.assign(from.begin(), from.begin() + nCount);
    return true;
}

QString native(const QString& p) { return QDir::toNativeSeparators(p); }

QString ext(const QString& path) { return QFileInfo(path).suffix().toUpper(); }

} // namespace

// ------------------------------------------------------------------ maps

bool PwJwcSettings::SetJWCImportColor(int nCount, const Vi& nMap) { return setMap(importColor_, nCount, nMap); }
bool PwJwcSettings::SetJWCImportLineType(int nCount, const Vi& nMap) { return setMap(importLineType_, nCount, nMap); }
bool PwJwcSettings::SetJWCImportLayer(int nCount, const Vi& nMap) { return setMap(importLayer_, nCount, nMap); }

// Pens count from 1, so pen p uses map entry p - 1. An entry outside 0 to 255 counts as unmapped.
// fileRgb is the colour the file itself gives for the pen, or -1 when it has none, which ends in
// colour 0.
int PwJwcSettings::importColor(int pen, const PwDocument& doc, int64_t fileRgb) const
{
    if (pen >= 1 && size_t(pen) <= importColor_.size() && importColor_[size_t(pen - 1)] >= 0 &&
        importColor_[size_t(pen - 1)] < 256)
        return importColor_[size_t(pen - 1)];
    // Unmapped pens: the nearest drawing colour to the pen's own colour.
    if (pen >= 1 && pen <= 8)
        return nearestColour(doc, kPen[pen - 1]);
    // Pen 9 takes the grey at index 9, because index 8 holds no colour. exportPen makes the
    // matching step the other way.
    if (pen == 9)
        return nearestColour(doc, kPen[9]);
    return fileRgb >= 0 ? nearestColour(doc, fileRgb) : 0;
}

// File types count from 1 and document types from 0, so unmapped types 1 to 9 become 0 to 8 and
// anything else becomes 0.
int PwJwcSettings::importLineType(int jwType) const
{
    if (jwType >= 1 && size_t(jwType) <= importLineType_.size() && importLineType_[size_t(jwType - 1)] >= 0)
        return importLineType_[size_t(jwType - 1)];
    return jwType >= 1 && jwType <= 9 ? jwType - 1 : 0;
}

int PwJwcSettings::importLayer(int jwLayer) const
{
    if (jwLayer >= 0 && size_t(jwLayer) < importLayer_.size() && importLayer_[size_t(jwLayer)] >= 0 &&
        importLayer_[size_t(jwLayer)] < 256)
        return importLayer_[size_t(jwLayer)];
    return jwLayer;
}

// Map entries are 1 to 256 and the result is 0 to 255, so an entry of 17 gives 16, which Writer
// splits into group 1, layer 0. Any other entry means unmapped, and the layer's own number is
// used, clamped so that this split stays within 16 groups of 16.
int PwJwcSettings::exportLayer(int layer) const
{
    if (layer >= 0 && size_t(layer) < exportLayer_.size() && exportLayer_[size_t(layer)] >= 1 &&
        exportLayer_[size_t(layer)] <= 256)
        return exportLayer_[size_t(layer)] - 1;
    return std::clamp(layer, 0, 255);
}

// A map entry outside 1 to 10 falls back to the pen nearest to rgb.
int PwJwcSettings::exportPen(int color, int64_t rgb) const
{
    int pen = 0;
    if (color >= 0 && size_t(color) < exportColor_.size())
        pen = exportColor_[size_t(color)];
    if (pen < 1 || pen > 10)
        pen = PwJwc::nearestPen(rgb, true);
    return pen == 10 ? 9 : pen;  // the map's grey pen is the file's colour 9
}

// Unmapped types cycle through 1 to 7: type 0 gives 1, type 6 gives 7, type 7 gives 1 again.
// Negative types give 1.
int PwJwcSettings::exportLineType(int lineType) const
{
    if (lineType >= 0 && size_t(lineType) < exportLineType_.size() && exportLineType_[size_t(lineType)] >= 1 &&
        exportLineType_[size_t(lineType)] <= 9)
        return exportLineType_[size_t(lineType)];
    return 1 + (std::max(lineType, 0) % 7);
}

// Returns a pen number counted from 1, choosing among the first six pens when jww is false. Ties
// keep the lower number.
int PwJwc::nearestPen(int64_t rgb, bool jww)
{
    const int last = jww ? 9 : 5;
    int best = 0, bestD = 10000;
    for (int i = 0; i <= last; ++i) {
        if (kPen[i] < 0)
            continue;
        int d = rgbDistance(kPen[i], rgb);
        // The white pen also stands for black. For 0x000000 the cyan pen is 510 away, then this
        // pen scores min(765, 0) = 0 and pen 2 is returned.
        if (i == 1)
            d = std::min(d, rgbDistance(0x000000, rgb));
        if (d < bestD) {
            bestD = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    return best + 1;
}

// ------------------------------------------------------------------ reading

namespace {

// Counts skipped figures by reason, so the final text has one entry per reason however many
// figures share it. The text is empty when nothing was skipped.
struct Skipped {
    std::map<QString, int> counts;
    void add(const QString& what, int n = 1) { counts[what] += n; }
    QString text() const
    {
        QStringList parts;
        for (const auto& [what, n] : counts)
            parts << QStringLiteral("%1 %2件").arg(what).arg(n);
        return parts.isEmpty() ? QString() : QStringLiteral("読み込まなかった図形: ") + parts.join(QStringLiteral("、"));
    }
};

// Call plan first and run only if it returned true: run relies on the block order and the layer
// ranges that plan establishes. The document, settings and drawing are held by reference and must
// outlive the loader.
class Loader {
public:
    Loader(PwDocument& doc, const PwJwcSettings& s, const pwjwc::Drawing& d) : doc_(doc), s_(s), d_(d) {}

    // Everything that can refuse the file is checked here, before the drawing is touched.
    bool plan(QString& why)
    {
        // emplace does not insert when the number is already present, which is how a duplicate is
        // noticed. Placements refer to blocks by number, so a duplicate would make them ambiguous.
        for (size_t i = 0; i < d_.blocks.size(); ++i)
            if (!byNumber_.emplace(d_.blocks[i].number, i).second) {
                why = QStringLiteral("ブロック定義の番号が重複しています");
                return false;
            }
        size_.assign(d_.blocks.size(), -1);
        depth_.assign(d_.blocks.size(), 0);
        std::vector<int> state(d_.blocks.size(), 0);
        for (size_t i = 0; i < d_.blocks.size(); ++i)
            if (!visit(i, state, 0, why))
                return false;
        // The total covers the top-level records with their placements expanded, plus every block
        // definition, since run draws each definition's contents once as well.
        int64_t total = 0;
        if (!checkRecs(d_.recs, why) || !sum(d_.recs, total, why))
            return false;
        for (int64_t n : size_)
            total += n;
        if (total > kMaxElements) {
            why = QStringLiteral("図形が多すぎます");
            return false;
        }
        return true;
    }

    // attr and addMoji change the document's current attributes, hence the push and pop around the
    // work. Existing part names must be gathered before the first definition, and order_ puts
    // nested blocks first so that their part names are known when an outer block places them.
    void run()
    {
        doc_.PushAttr();
        existingParts();
        for (size_t i : order_)
            defineBlock(i);
        for (const pwjwc::Rec& r : d_.recs)
            add(r);
        doc_.PopAttr();
    }

    QString skippedText() const { return skipped_.text(); }

private:
    // Layer and group index 16-entry tables later on, so larger numbers are refused here. Only the
    // records themselves are tested; the parts inside a dimension are handled in make.
    bool checkRecs(const std::vector<pwjwc::Rec>& recs, QString& why) const
    {
        for (const pwjwc::Rec& r : recs)
            if (r.b.layer > 15 || r.b.group > 15) {
                why = QStringLiteral("レイヤ番号が壊れています");
                return false;
            }
        return true;
    }

    // A placement counts as itself plus the contents of its block. If a block holds 3 lines, each
    // placement adds 4, so a block with 10 such placements has size 40. An unknown block adds only
    // 1.
    bool sum(const std::vector<pwjwc::Rec>& recs, int64_t& n, QString&) const
    {
        for (const pwjwc::Rec& r : recs) {
            if (r.kind == pwjwc::Rec::Block) {
                const auto it = byNumber_.find(r.n);
                n += 1 + (it == byNumber_.end() ? 0 : std::max<int64_t>(size_[it->second], 0));
            } else {
                n += 1;
            }
            // Stopping early keeps n from growing without bound; it is already over the limit, so
            // plan still refuses the file.
            if (n > kMaxElements)
                return true;  // caught by the caller's total
        }
        return true;
    }

    // Depth-first over block references: refuses cycles and nesting beyond the bound, and
    // leaves the blocks in an order where every block comes after those it places.
    bool visit(size_t i, std::vector<int>& state, int stack, QString& why)
    {
        // State 0 is unvisited, 1 is on the current path, 2 is finished. A block shared by several
        // others is walked once, and its depth_ and size_ are reused.
        if (state[i] == 2)
            return true;
        // Meeting a block that is still on the current path means the references form a cycle.
        if (state[i] == 1) {
            why = QStringLiteral("ブロックが自分自身を含んでいます");
            return false;
        }
        if (stack > kMaxBlockDepth) {  // a chain this long is too deep whatever lies below
            why = QStringLiteral("ブロックの入れ子が深すぎます");
            return false;
        }
        state[i] = 1;
        const auto& recs = d_.blocks[i].recs;
        if (!checkRecs(recs, why))
            return false;
        int depth = 1;
        // References to undefined blocks are passed over here; make counts them as skipped when it
        // meets them.
        for (const pwjwc::Rec& r : recs)
            if (r.kind == pwjwc::Rec::Block)
                if (const auto it = byNumber_.find(r.n); it != byNumber_.end()) {
                    if (!visit(it->second, state, stack + 1, why))
                        return false;
                    depth = std::max(depth, 1 + depth_[it->second]);
                }
        // The stack test alone is not enough. If an inner block of depth 16 was finished earlier,
        // its outer block is visited at stack 0 yet has depth 17, and only this test catches it.
        if (depth > kMaxBlockDepth) {
            why = QStringLiteral("ブロックの入れ子が深すぎます");
            return false;
        }
        depth_[i] = depth;
        int64_t n = 0;
        sum(recs, n, why);
        // Capping at one over the limit still marks the block as too large, while keeping later
        // sums far from overflow.
        size_[i] = std::min<int64_t>(n, kMaxElements + 1);
        state[i] = 2;
        // Appended only after all blocks it places are finished, which gives the order that run
        // needs.
        order_.push_back(i);
        return true;
    }

    void existingParts()
    {
        for (int n = 1; n <= doc_.lastElmNo(); ++n)
            if (const pw::Elm* e = doc_.elm(n); e && e->type == pw::kPartDef)
                usedNames_.insert(e->ex().name);
    }

    QString text(const QByteArray& b) const { return ptext::fromCp932(b); }

    // A scale that is zero, negative, NaN or 1e7 and above is replaced by 1.
    double scaleOf(int group) const
    {
        const double s = d_.groups[size_t(group)].scale;
        return s > 0 && s < 1e7 ? s : 1.0;
    }

    // Pens from 100 up index the file's own colour table, so pen 103 reads entry 3. The result is
    // -1 when there is no such entry.
    int64_t extRgb(int pen) const
    {
        if (pen >= 100 && size_t(pen - 100) < d_.extRgb.size())
            return fromColorRef(d_.extRgb[size_t(pen - 100)]);
        return -1;
    }

    // Makes the record's pen, line type and layer current, so it must run before the element is
    // added. Group 2, layer 5 becomes layer 37 unless the map says otherwise. The layer is only
    // touched when it differs from the previous record's.
    void attr(const pwjwc::Base& b, bool lineType = true)
    {
        doc_.LineColor(s_.importColor(b.penColor, doc_, extRgb(b.penColor)));
        doc_.LineType(lineType ? s_.importLineType(b.penStyle) : 0);
        doc_.LineWidth(0);
        const int layer = s_.importLayer(b.group * 16 + b.layer);
        if (layer != curLayer_) {
            QString name;
            bool act = false, vis = true, sel = true;
            doc_.GetLayerNoInfo(layer, name, act, vis, sel);
            // A layer keeps its name; an unnamed one takes the file's.
            if (name.isEmpty())
                name = text(d_.layerNames[b.group][b.layer]);
            doc_.SetLayerNoInfo(layer, name, true, vis, sel);
            curLayer_ = layer;
        }
    }

    // The values are centre, radius, start, sweep, tilt and flatness, with angles in radians.
    // Returns 0 when there is no shape to draw, which the caller counts as skipped.
    int addEnko(const pwjwc::Rec& r)
    {
        const auto& v = r.v;
        const double cx = v[0], cy = v[1], rad = v[2], flat = v[6];
        double start = v[3], sweep = v[4];
        const double tilt = v[5] * 180 / kPi;
        // Written as negated comparisons so that NaN is refused too. The product is tested because
        // two tiny positive factors can underflow to zero.
        if (!(rad > 0) || !(flat > 0) || !(rad * flat > 0))
            return 0;
        const bool full = r.n != 0 || std::fabs(sweep) >= 2 * kPi - 1e-12;
        // Turns a clockwise sweep into the same arc taken anticlockwise: start 90 with sweep -30
        // degrees becomes 60 to 90.
        if (sweep < 0) {
            start += sweep;
            sweep = -sweep;
        }
        const double s = start * 180 / kPi, e = (start + sweep) * 180 / kPi;
        if (std::fabs(flat - 1.0) < 1e-12) {
            if (full)
                return doc_.AddCircle(cx, cy, rad);
            if (!(sweep > 0))
                return 0;
            // A circular arc has no axis of its own, so the tilt is added to both angles. The
            // elliptical arc below keeps its angles relative to the tilted axis.
            return doc_.AddArc2(cx, cy, rad, s + tilt, e + tilt);
        }
        const double t = v[5], r2 = rad * flat;
        // End points of the two axes: the first lies at the tilt angle, the second a quarter turn
        // further on and shortened by the flatness.
        const double x1 = cx + rad * std::cos(t), y1 = cy + rad * std::sin(t);
        const double x2 = cx - r2 * std::sin(t), y2 = cy + r2 * std::cos(t);
        if (full)
            return doc_.AddEllips(cx, cy, x1, y1, x2, y2);
        if (!(sweep > 0))
            return 0;
        return doc_.AddEllipsArc(cx, cy, x1, y1, x2, y2, s, e);
    }

    int addMoji(const pwjwc::Rec& r)
    {
        const QString t = text(r.text);
        if (t.isEmpty())
            return 0;
        // Text sizes in the file are multiplied by the group's scale: height 3 at scale 100
        // becomes 300. Writer::moji divides by the same kind of factor.
        const double k = scaleOf(r.b.group);
        const auto& v = r.v;
        if (!(v[5] > 0) || !(v[4] >= 0))
            return 0;
        doc_.TextHeight2(v[5] * k);
        doc_.TextWidth2(v[4] * k);
        doc_.TextPitch2(v[6] * k);
        doc_.TextAngle(v[7]);
        doc_.TextPosition(0);
        doc_.TextDir(0);
        const QString font = text(r.font);
        doc_.TextFont(font.isEmpty() ? pw::TextAttr{}.font : font);
        // Italic is the lowest bit of the ten-thousands part: 10001 is italic, 1 is not.
        doc_.TextItalic((r.n / 10000) & 1);
        // Uses the pen colour that attr has just made current, so attr has to run before this
        // method.
        doc_.TextColor(doc_.LineColor());
        return doc_.AddString(1, {v[0]}, {v[1]}, t);
    }

    // Every element made for a block is listed so the block can take them all.
    int note(int no)
    {
        if (no && sink_)
            sink_->push_back(no);
        return no;
    }

    int add(const pwjwc::Rec& r) { return note(make(r)); }

    // Returns the number of the element made, or 0 if none, and add then lists it for the block
    // being defined. A dimension makes several elements, so it notes the later ones itself and
    // returns the first.
    int make(const pwjwc::Rec& r)
    {
        using pwjwc::Rec;
        const auto& v = r.v;
        switch (r.kind) {
        case Rec::Sen:
            attr(r.b);
            return doc_.AddLine(v[0], v[1], v[2], v[3]);
        case Rec::Enko: {
            attr(r.b);
            const int no = addEnko(r);
            if (!no)
                skipped_.add(QStringLiteral("形の無い円弧"));
            return no;
        }
        case Rec::Ten:
            if (r.n != 0) {
                skipped_.add(QStringLiteral("仮点"));
                return 0;
            }
            attr(r.b, false);
            return doc_.AddPoint(v[0], v[1]);
        case Rec::Moji: {
            attr(r.b, false);
            const int no = addMoji(r);
            if (!no)
                skipped_.add(QStringLiteral("空の文字"));
            return no;
        }
        case Rec::Sunpou: {
            // A dimension comes in as its line, its value and its extension lines.
            int first = 0;
            for (size_t i = 0; i < r.parts.size() && i < 4; ++i) {
                const Rec& p = r.parts[i];
                // A line whose two ends coincide is dropped without being counted as skipped.
                if (p.kind == Rec::Sen && p.v[0] == p.v[2] && p.v[1] == p.v[3])
                    continue;
                Rec q = p;
                // The parts of a dimension were not range-checked by plan, so one with an
                // impossible layer or group takes the attributes of the dimension. Without this,
                // attr would index past the tables.
                if (q.b.layer > 15 || q.b.group > 15)
                    q.b = r.b;
                // Text goes straight to addMoji, so a dimension without a value is not reported as
                // an empty text.
                const int no = q.kind == Rec::Moji ? (attr(q.b, false), addMoji(q)) : make(q);
                if (!first)
                    first = no;
                else
                    note(no);
            }
            return first;
        }
        case Rec::Solid: {
            if (r.b.penStyle >= 101) {
                skipped_.add(QStringLiteral("円のソリッド"));
                return 0;
            }
            attr(r.b, false);
            // Pen 10 means the solid carries its own colour; otherwise the colour comes from the
            // pen that attr has just set.
            const int64_t rgb = r.b.penColor == 10 ? fromColorRef(r.rgb) : doc_.PaletteColor(doc_.LineColor());
            // Stored as corners 1, 4, 2, 3.
            const int no = doc_.AddPaintPoly(4, {v[0], v[4], v[6], v[2]}, {v[1], v[5], v[7], v[3]}, rgb);
            if (!no)
                skipped_.add(QStringLiteral("形の無いソリッド"));
            return no;
        }
        case Rec::Block: {
            // A name is found only if the block exists and its part was created. An empty
            // definition has none, so its placements are skipped as well.
            const auto it = byNumber_.find(r.n);
            const auto name = it == byNumber_.end() ? partName_.end() : partName_.find(it->second);
            if (name == partName_.end()) {
                skipped_.add(QStringLiteral("定義の無いブロック"));
                return 0;
            }
            attr(r.b, false);
            double sx = v[2], sy = v[3], angle = v[4] * 180 / kPi;
            bool rev = false;
            // Our placement mirrors across the x axis before it turns.
            if (sx < 0 && sy < 0) {
                sx = -sx;
                sy = -sy;
                angle += 180;
            } else if (sy < 0) {
                sy = -sy;
                rev = true;
            } else if (sx < 0) {
                // Mirroring left to right equals mirroring across the x axis and then turning by
                // 180 degrees: (1, 2) goes to (1, -2), then to (-1, 2). With both factors negative
                // the two mirrors cancel, leaving only the half turn.
                sx = -sx;
                rev = true;
                angle += 180;
            }
            const int no = doc_.AddPartEx(name->second, v[0], v[1], 1, angle, sx, sy, rev);
            if (!no)
                skipped_.add(QStringLiteral("置けないブロック"));
            return no;
        }
        }
        return 0;
    }

    // Draws the block's contents as ordinary elements, collects their numbers through sink_, and
    // builds a part from them based at the origin.
    void defineBlock(size_t i)
    {
        const pwjwc::BlockDef& b = d_.blocks[i];
        std::vector<int> nos;
        sink_ = &nos;
        for (const pwjwc::Rec& r : b.recs)
            add(r);
        sink_ = nullptr;
        QString name = text(b.name);
        if (const int at = name.indexOf(QLatin1String("@@SfigorgFlag@@")); at >= 0)
            name.truncate(at);
        if (name.isEmpty())
            name = QStringLiteral("JWW%1").arg(b.number);
        QString unique = name;
        // Appends a counter until the name is free among both existing and newly defined parts: if
        // "A" is taken, "A_1" is tried, then "A_2".
        for (int k = 1; usedNames_.count(unique); ++k)
            unique = name + QStringLiteral("_%1").arg(k);
        if (!nos.empty() && doc_.DefPart(int(nos.size()), nos, 1, {0.0}, {0.0}, unique)) {
            usedNames_.insert(unique);
            partName_[i] = unique;
        } else if (nos.empty()) {
            skipped_.add(QStringLiteral("空のブロック定義"));
        }
        // The loose elements are removed whether or not the part could be defined; otherwise the
        // contents would stay in the drawing as stray figures.
        if (!nos.empty())
            doc_.Delete(int(nos.size()), nos);
    }

    PwDocument& doc_;
    const PwJwcSettings& s_;
    const pwjwc::Drawing& d_;
    // Block number in the file to index in d_.blocks; size_, depth_, order_ and partName_ all work
    // with that index.
    std::map<uint32_t, size_t> byNumber_;
    std::vector<int64_t> size_;
    std::vector<int> depth_;  // levels of blocks within a block, itself counted
    std::vector<size_t> order_;
    std::map<size_t, QString> partName_;
    std::set<QString> usedNames_;
    Skipped skipped_;
    int curLayer_ = -1;
    // Points to a list local to defineBlock and is null at all other times, so top-level elements
    // are not collected.
    std::vector<int>* sink_ = nullptr;
};

bool readJww(const QString& path, pwjwc::Drawing& d, bool headerOnly, QString* error)
{
    auto refuse = [&](const QString& why) {
        // The two-argument arg fills both places in one pass, so a path that contains "%2" is not
        // itself substituted.
        if (error)
            *error = QStringLiteral("ファイル「%1」を読み込めません。%2。").arg(native(path), why);
        return false;
    };
    const QFileInfo fi(path);
    if (!fi.isFile())
        return refuse(QStringLiteral("ファイルがありません"));
    if (fi.size() > kMaxFileBytes)
        return refuse(QStringLiteral("ファイルが大きすぎます"));
    QByteArray bytes;
    QString why;
    if (!ptext::readFile(path, bytes, &why))
        return refuse(why.isEmpty() ? QStringLiteral("読み出しに失敗しました") : why);
    // Tested before the JWW check so that this format gets its own message.
    if (pwjwc::isDosJwc(bytes))
        return refuse(QStringLiteral("JW_CAD（DOS版）の形式のファイルは、この版では読み込めません"));
    if (!pwjwc::isJww(bytes))
        return refuse(QStringLiteral("JWWファイルではありません"));
    if (!pwjwc::decode(bytes, d, why, headerOnly))
        return refuse(QStringLiteral("ファイルが壊れています（%1）").arg(why));
    return true;
}

// ------------------------------------------------------------------ writing

class Writer {
public:
    Writer(const PwDocument& doc, const PwJwcSettings& s) : doc_(doc), s_(s) {}

    // Meant to be called once per Writer, since records accumulate in d_ and a second call would
    // append them all again.
    pwjwc::Drawing build()
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, scale = 1;
        doc_.GetDrawArea(x1, y1, x2, y2, scale);
        // The drawing scale is a ratio and the file wants its inverse: 0.01 becomes 100. Zero,
        // negative, infinite or NaN scales give 1.
        denom_ = scale > 0 && std::isfinite(scale) ? 1.0 / scale : 1.0;
        int current = 0;
        for (int i = 0; i < pw::kLayerCount; ++i) {
            QString name;
            bool act = false, vis = true, sel = true;
            doc_.GetLayerNoInfo(i, name, act, vis, sel);
            const int j = s_.exportLayer(i);
            auto& slot = d_.layerNames[size_t(j / 16)][size_t(j % 16)];
            // Several layers may be exported to one slot; the first that has a name supplies it.
            if (slot.isEmpty() && !name.isEmpty())
                slot = ptext::toCp932(name);
            if (act)
                current = j;
        }
        for (pwjwc::Group& g : d_.groups) {
            g.scale = denom_;
            g.layState.fill(2);
        }
        // The current group and layer are marked after the loop above, which would otherwise reset
        // their states.
        d_.writeGroup = uint32_t(current / 16);
        d_.groups[size_t(current / 16)].state = 3;
        d_.groups[size_t(current / 16)].writeLayer = uint32_t(current % 16);
        d_.groups[size_t(current / 16)].layState[size_t(current % 16)] = 3;
        for (int n = 1; n <= doc_.lastElmNo(); ++n)
            if (const pw::Elm* e = doc_.elm(n); e && e->visible)
                put(*e, 0);
        return d_;
    }

private:
    // The colour is passed separately because text may have one of its own. It is clamped only for
    // the palette lookup; the map lookup does its own range check.
    pwjwc::Base base(const pw::Elm& e, int color, bool lineType = true) const
    {
        pwjwc::Base b;
        const int j = s_.exportLayer(e.attr.layer);
        b.layer = uint16_t(j % 16);
        b.group = uint16_t(j / 16);
        b.penStyle = uint8_t(lineType ? s_.exportLineType(e.attr.lineType) : 1);
        b.penColor = uint16_t(s_.exportPen(color, doc_.PaletteColor(std::clamp(color, 0, pw::kPaletteSize - 1))));
        return b;
    }

    void line(const pw::Elm& e, double ax, double ay, double bx, double by)
    {
        pwjwc::Rec r;
        r.kind = pwjwc::Rec::Sen;
        r.b = base(e, e.attr.color);
        r.v = {ax, ay, bx, by};
        d_.recs.push_back(r);
    }

    // Joins consecutive points without closing the figure: three points, six numbers, give two
    // lines.
    void path(const pw::Elm& e, const std::vector<double>& g)
    {
        for (size_t i = 0; i + 3 < g.size(); i += 2)
            line(e, g[i], g[i + 1], g[i + 2], g[i + 3]);
    }

    void enko(const pw::Elm& e, double cx, double cy, double r1, double r2, double tiltDeg, double s, double t,
              bool full)
    {
        pwjwc::Rec r;
        r.kind = pwjwc::Rec::Enko;
        r.b = base(e, e.attr.color);
        double sweep = full ? 360.0 : t - s;
        // Brings the sweep above zero: from 350 to 10 degrees is -340, which becomes 20. Equal
        // angles become a whole turn of 360.
        while (sweep <= 0)
            sweep += 360.0;
        // The last value is the flatness: radii 50 and 25 give 0.5, while equal radii give 1,
        // which addEnko reads back as a circle or circular arc.
        r.v = {cx, cy, r1, full ? 0.0 : s * kPi / 180, sweep * kPi / 180, tiltDeg * kPi / 180, r2 / r1};
        r.n = full ? 1 : 0;
        d_.recs.push_back(r);
    }

    void moji(const pw::Elm& line)
    {
        std::vector<pw::geo::Path> boxes;
        // The first two corners of the first box serve as the start and end points of the text, so
        // a line without them is not written.
        pw::geo::textBoxes(line, boxes);
        if (boxes.empty() || boxes[0].size() < 2)
            return;
        const pw::TextAttr t = line.ex().textAttr ? *line.ex().textAttr : pw::TextAttr{};
        pwjwc::Rec r;
        r.kind = pwjwc::Rec::Moji;
        r.b = base(line, line.ex().textAttr ? t.color : line.attr.color, false);
        r.b.penWidth = 0;
        r.v = {boxes[0][0].x, boxes[0][0].y, boxes[0][1].x, boxes[0][1].y,
               t.width2 / denom_, t.height2 / denom_, t.pitch2 / denom_, t.angle};
        r.n = t.italic ? 10000 + 1 : 1;
        r.font = ptext::toCp932(t.font);
        r.text = ptext::toCp932(line.ex().text);
        d_.recs.push_back(r);
    }

    void solid(const pw::Elm& e)
    {
        std::vector<double> g = e.g;
        // Drops a closing point that repeats the first one, which would otherwise add a triangle
        // without area.
        if (g.size() >= 4 && g[0] == g[g.size() - 2] && g[1] == g[g.size() - 1])
            g.resize(g.size() - 2);
        const int64_t rgb = e.rgb >= 0 ? e.rgb : doc_.PaletteColor(std::clamp(e.attr.color, 0, pw::kPaletteSize - 1));
        // A fan of triangles from the first corner; each is a solid with its last corner twice.
        for (size_t i = 2; i + 3 < g.size(); i += 2) {
            pwjwc::Rec r;
            r.kind = pwjwc::Rec::Solid;
            r.b = base(e, e.attr.color, false);
            // Replaces the pen chosen by base, so that a reader takes the colour from rgb.
            r.b.penColor = 10;
            r.rgb = toColorRef(rgb);
            // Follows the stored corner order 1, 4, 2, 3, with corners 3 and 4 the same point. A
            // four-cornered figure gives two such records, for i = 2 and i = 4.
            r.v = {g[0], g[1], g[i + 2], g[i + 3], g[i], g[i + 1], g[i + 2], g[i + 3]};
            d_.recs.push_back(r);
        }
    }

    // Elements with fewer coordinates than their type needs are left out silently. depth counts
    // the compound elements entered so far.
    void put(const pw::Elm& e, int depth)
    {
        const auto& g = e.g;
        switch (e.type) {
        case pw::kPoint:
            if (g.size() >= 2) {
                pwjwc::Rec r;
                r.kind = pwjwc::Rec::Ten;
                r.b = base(e, e.attr.color, false);
                r.v[0] = g[0];
                r.v[1] = g[1];
                d_.recs.push_back(r);
            }
            return;
        case pw::kLine:
            if (g.size() >= 4)
                line(e, g[0], g[1], g[2], g[3]);
            return;
        case pw::kCircle:
            if (g.size() >= 3)
                enko(e, g[0], g[1], g[2], g[2], 0, 0, 0, true);
            return;
        case pw::kArc:
            if (g.size() >= 5)
                enko(e, g[0], g[1], g[2], g[2], 0, g[3], g[4], false);
            return;
        case pw::kEllipse:
            if (g.size() >= 5 && g[2] > 0)
                enko(e, g[0], g[1], g[2], g[3], g[4], 0, 0, true);
            return;
        case pw::kEllipseArc:
            if (g.size() >= 7 && g[2] > 0)
                enko(e, g[0], g[1], g[2], g[3], g[4], g[5], g[6], false);
            return;
        case pw::kPoly:
            path(e, g);
            return;
        // Curves are written as chains of straight lines, one per step of the flattened path.
        case pw::kBezier:
        case pw::kSpline: {
            std::vector<pw::geo::Path> paths;
            pw::geo::flatten(e, paths);
            for (const auto& p : paths)
                for (size_t i = 0; i + 1 < p.size(); ++i)
                    line(e, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
            return;
        }
        case pw::kString:
        case pw::kText:
            for (const pw::Elm& l : pw::textLines(e))
                moji(l);
            // The text itself was written line by line above, so only the outlines among the
            // components are added here.
            if (e.type == pw::kText)
                for (const pw::Elm& c : pw::components(e))
                    if (c.type == pw::kPoly)
                        path(c, c.g);
            return;
        case pw::kPaint:
            solid(e);
            return;
        case pw::kDim:
        case pw::kPart:
        case pw::kHatch:
            // Contents nested deeper than this are left out, and the rest of the drawing is still
            // written.
            if (depth >= kMaxPartDepth)
                return;
            for (const pw::Elm& c : pw::components(e))
                if (c.visible)
                    put(c, depth + 1);
            return;
        default:  // bitmaps; group records and part definitions are not figures
            return;
        }
    }

    const PwDocument& doc_;
    const PwJwcSettings& s_;
    pwjwc::Drawing d_;
    double denom_ = 1.0;
};

} // namespace

// The document is changed only in run, after every check has passed. skipped is written only on
// success, and both output pointers may be null.
bool PwJwc::LoadJWCFile(PwDocument& doc, const PwJwcSettings& s, const QString& cPath, QString* error,
                        QString* skipped)
{
    pwjwc::Drawing d;
    if (!readJww(cPath, d, false, error))
        return false;
    Loader l(doc, s, d);
    QString why;
    if (!l.plan(why)) {
        if (error)
            *error = QStringLiteral("ファイル「%1」を読み込めません。ファイルが壊れています（%2）。").arg(native(cPath), why);
        return false;
    }
    l.run();
    if (skipped)
        *skipped = l.skippedText();
    return true;
}

bool PwJwc::SaveJWCFile(const PwDocument& doc, const PwJwcSettings& s, const QString& cPath, QString* error)
{
    // ext returns upper case, so the suffix matches in any case.
    if (ext(cPath) != QLatin1String("JWW")) {
        if (error)
            *error = QStringLiteral("ファイル「%1」を保存できません。JW_CAD（DOS版）の形式（.jwc、.jwk）は、この版では書き出せません。")
                         .arg(native(cPath));
        return false;
    }
    Writer w(doc, s);
    // The whole file is encoded in memory before the target is touched.
    const QByteArray bytes = pwjwc::encode(w.build());
    QString why;
    if (!ptext::replaceFile(cPath, bytes, &why)) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("ファイル「%1」を保存できません。").arg(native(cPath)) : why;
        return false;
    }
    return true;
}

// Decodes with headerOnly set and lists names group by group. Unnamed layers stay as empty
// strings, so a name's position still tells its layer. On failure cNames is left unchanged.
bool PwJwc::GetJWCLayerName(bool, const QString& cPath, QStringList& cNames, QString* error)
{
    pwjwc::Drawing d;
    if (!readJww(cPath, d, true, error))
        return false;
    cNames.clear();
    for (const auto& g : d.layerNames)
        for (const QByteArray& n : g)
            cNames << ptext::fromCp932(n);
    return true;
}
