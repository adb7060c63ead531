// SXF export: the visible elements as features of either form, with the tables they need.
#include "PwSxf.h"
#include "PwSxfTables.h"

#include "PwDocument.h"
#include "PwGeometry.h"

#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <map>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Our line types that the import maps back from a pre-defined one go out as that one.
int predefinedFor(int lineType)
{
    static const std::map<int, int> m{{0, 1}, {1, 2}, {3, 3}, {9, 4}, {12, 5}, {4, 7}, {7, 8}, {10, 9}, {8, 10}, {11, 12}};
    const auto it = m.find(lineType);
    return it == m.end() ? 0 : it->second;
}

// Builds the whole file in memory. Writing a feature into body_ also registers the layers,
// colours, line types, widths and fonts it uses, and only afterwards are the tables written out.
// Nothing is reset between runs, so each file needs a fresh Writer, and the document must outlive
// it because only a reference is kept.
class Writer {
public:
    Writer(const PwDocument& doc, bool p21) : doc_(doc), p21_(p21) {}

    QByteArray run(int code, int orient, double w, double h, double scale, const QString& fileName)
    {
        // The elements must be handled before any table is written, because this pass is what
        // fills the tables. It also hands out the first instance numbers: with two lines in the
        // drawing these take #10 and #11, and the sheet, though it stands earlier in the file,
        // gets #12.
        for (int n = 1; n <= doc_.lastElmNo(); ++n)
            if (const pw::Elm* e = doc_.elm(n); e && e->visible && e->type != pw::kGroupRec && e->type != pw::kPartDef)
                element(*e);
        // Tables come first in the file, in number order.
        QByteArray out;
        out += "ISO-10303-21;\nHEADER;\n";
        out += "FILE_DESCRIPTION(('SCADEC level2 feature_mode','scale ";
        out += QByteArray::number(scale, 'g', 12);
        out += "'),'2;1');\n";
        out += "FILE_NAME(" + quote(fileName) + ",'" +
               QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() +
               "',(''),(''),'SXF Ver.3.0','','');\n";
        out += "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\nENDSEC;\nDATA;\n";
        // Code 3 gives A3, and the free size 9 has a name of its own. Width and height arrive
        // already turned to match the orientation.
        const QString sheetName = code == 9 ? QStringLiteral("FREE") : QStringLiteral("A%1").arg(code);
        emitFeature(out, QStringLiteral("drawing_sheet_feature"),
                    {quote(sheetName), QByteArray::number(code), QByteArray::number(orient == -1 ? 1 : 0), real(w), real(h)});
        // A layer's number is its place in this list, so the entries must go out in the order in
        // which layerOf added them.
        for (const QString& l : layerNames_)
            emitFeature(out, QStringLiteral("layer_feature"), {quote(l), "1"});
        // These numbers are fixed by the format, so order of first use will do here; number 2
        // fetches entry 1, red.
        for (int c : preColours_)
            emitFeature(out, QStringLiteral("pre_defined_colour_feature"), {quote(QString::fromLatin1(pwsxf::kColours[size_t(c - 1)].name))});
        // Red sits in the low byte and blue in the third. The first entry written here is number
        // 17, so the order must stay that of userColour.
        for (int64_t rgb : userColours_)
            emitFeature(out, QStringLiteral("user_defined_colour_feature"),
                        {QByteArray::number(int(rgb & 255)), QByteArray::number(int((rgb >> 8) & 255)), QByteArray::number(int((rgb >> 16) & 255))});
        for (int t : preTypes_)
            emitFeature(out, QStringLiteral("pre_defined_font_feature"), {quote(QString::fromLatin1(pwsxf::lineTypes()[size_t(t - 1)].name))});
        for (const auto& [name, pitches] : userTypes_) {
            QList<QByteArray> pl;
            // The sign is dropped: dash and gap are told apart only by alternating, which is why
            // lineTypeOf makes the count even.
            for (int v : pitches)
                pl << real(std::abs(v));
            emitFeature(out, QStringLiteral("user_defined_font_feature"),
                        {quote(name), QByteArray::number(pitches.size()), "(" + pl.join(',') + ")"});
        }
        for (double wd : userWidths_)
            emitFeature(out, QStringLiteral("width_feature"), {real(wd)});
        for (const QString& f : fonts_)
            emitFeature(out, QStringLiteral("text_font_feature"), {quote(f)});
        // The body goes last so that the tables its numbers point into are already there when a
        // reader reaches it.
        out += body_;
        out += "ENDSEC;\nEND-ISO-10303-21;\n";
        return out;
    }

private:
    const PwDocument& doc_;
    bool p21_;
    QByteArray body_;
    // Instance numbers start above zero, which leaves 0 free to mean "take the next one" in
    // emitFeature and "no outline" in outline.
    int nextId_ = 10;
    QStringList layerNames_;
    std::map<int, int> layerCode_;
    std::vector<int> preColours_;
    std::vector<int64_t> userColours_;
    // Keyed by the packed colour rather than the palette index, so palette entries of the same
    // colour share one number.
    std::map<int64_t, int> colourCode_;
    std::vector<int> preTypes_;
    std::vector<std::pair<QString, std::vector<int>>> userTypes_;
    std::map<int, int> typeCode_;
    std::vector<double> userWidths_;
    std::map<int, int> widthCode_;
    QStringList fonts_;

    // ---- values ----
    static QByteArray real(double v)
    {
        if (!std::isfinite(v))
            v = 0;
        QByteArray s = QByteArray::number(v, 'g', 15).toUpper();
        // The exponent is split off first because a missing point belongs to the mantissa, before
        // the E.
        const int e = s.indexOf('E');
        QByteArray mant = e < 0 ? s : s.left(e), exp = e < 0 ? QByteArray() : s.mid(e);
        if (!mant.contains('.'))
            mant += '.';
        return mant + exp;
    }

    // Quotes and backslashes doubled; characters outside the form's plain set as \X2\ escapes
    // (the comment form carries code page 932 as it stands).
    QByteArray quote(const QString& s) const
    {
        QByteArray out = "'";
        // Characters that need escaping are gathered here as a run, so that the two halves of a
        // surrogate pair meet again before toUcs4 turns them into one code point.
        QString pending;
        auto flush = [&]() {
            if (pending.isEmpty())
                return;
            // \X2\ holds 16-bit characters, \X4\ those beyond.
            for (char32_t cp : pending.toUcs4()) {
                const bool wide = cp > 0xFFFF;
                out += wide ? "\\X4\\" : "\\X2\\";
                out += QByteArray::number(uint(cp), 16).toUpper().rightJustified(wide ? 8 : 4, '0');
                out += "\\X0\\";
            }
            pending.clear();
        };
        for (QChar c : s) {
            const ushort u = c.unicode();
            bool plain = u >= 0x20 && u < 0x7F;
            // Control characters are below 0x80 and skip this branch, so they are escaped in both
            // forms.
            if (!plain && !p21_ && u >= 0x80) {
                int bad = 0;
                const QByteArray b = ptext::toCp932(QString(c), &bad);
                if (bad == 0 && !b.isEmpty()) {
                    // Waiting escapes must go out before these bytes, or the characters would
                    // change places.
                    flush();
                    out += b;
                    continue;
                }
            }
            if (!plain) {
                pending += c;
                continue;
            }
            flush();
            if (c == QLatin1Char('\''))
                out += "''";
            else if (c == QLatin1Char('\\'))
                out += "\\\\";
            else
                out += char(u);
        }
        // Without this last flush, a string that ends in escaped characters would lose them.
        flush();
        return out + "'";
    }

    // An id of 0 draws the next number; outline passes one it has reserved, because it has to know
    // the number itself. The same feature reads #12=LINE_FEATURE(...); in one form, and #12 =
    // line_feature(...) between comment marks in the other. The member flag matters only in the
    // comment form, where it selects the SXF3 marks.
    void emitFeature(QByteArray& out, const QString& name, const QList<QByteArray>& args, bool member = false,
                     int id = 0)
    {
        if (id == 0)
            id = nextId_++;
        const QByteArray inst = "#" + QByteArray::number(id) + (p21_ ? "=" : " = ") +
                                (p21_ ? name.toUpper() : name).toLatin1() + "(" + args.join(',') + ")";
        if (p21_)
            out += inst + ";\n";
        else
            out += (member ? "/*SXF3\n" : "/*SXF\n") + inst + (member ? "\nSXF3*/\n" : "\nSXF*/\n");
    }

    // ---- tables ----
    int layerOf(int layer)
    {
        // The layer is listed on first use and its number remembered, so layers without written
        // elements do not appear in the file.
        const auto it = layerCode_.find(layer);
        if (it != layerCode_.end())
            return it->second;
        QString name;
        bool a, v, s;
        doc_.GetLayerNoInfo(layer, name, a, v, s);
        // A nameless layer goes out under its own number as text.
        if (name.isEmpty())
            name = QString::number(layer);
        layerNames_ << name;
        return layerCode_[layer] = int(layerNames_.size());
    }

    int colourOf(int colour)
    {
        // An index outside the palette is pulled to its nearest end, and the mask keeps just the
        // three colour bytes.
        const int64_t rgb = doc_.PaletteColor(std::clamp(colour, 0, pw::kPaletteSize - 1)) & 0xFFFFFF;
        const auto it = colourCode_.find(rgb);
        if (it != colourCode_.end())
            return it->second;
        int code = 0;
        for (int i = 0; i < 16 && !code; ++i) {
            const auto& c = pwsxf::kColours[size_t(i)];
            // The table entry is packed in the palette's byte order before comparing: orange, 255,
            // 128, 0, becomes 0x0080FF.
            if (((int64_t(c.b) << 16) | (c.g << 8) | c.r) == rgb) {
                code = i + 1;
                preColours_.push_back(code);
            }
        }
        // Remembering the number also keeps a pre-defined colour from entering preColours_ twice,
        // since the next call returns from the map.
        return code ? colourCode_[rgb] = code : userColour(rgb);
    }

    // A colour of the file's own; once the format's 256 are used up, the nearest written one.
    int userColour(int64_t rgb)
    {
        const auto it = colourCode_.find(rgb);
        if (it != colourCode_.end())
            return it->second;
        // The size is read after the push, so the first user colour gets 17 and the 240th gets
        // 256.
        if (16 + userColours_.size() < size_t(pwsxf::kMaxColours)) {
            userColours_.push_back(rgb);
            return colourCode_[rgb] = 16 + int(userColours_.size());
        }
        // The distance is the sum of the three channel differences, at most 765, so the starting
        // value always gives way to the first candidate. Candidates come from the map of numbers
        // already handed out, which means the answer refers to a colour that the tables will
        // contain.
        int best = 1, bestSum = 1 << 30;
        for (const auto& [have, code] : colourCode_) {
            const int sum = std::abs(int(rgb & 255) - int(have & 255)) + std::abs(int((rgb >> 8) & 255) - int((have >> 8) & 255)) +
                            std::abs(int((rgb >> 16) & 255) - int((have >> 16) & 255));
            if (sum < bestSum)
                best = code, bestSum = sum;
        }
        return best;
    }

    int lineTypeOf(int lineType)
    {
        const auto it = typeCode_.find(lineType);
        if (it != typeCode_.end())
            return it->second;
        // A pre-defined type wins over a definition in the document. Otherwise the document's
        // pattern is used if it has 2 to 16 pitches and fewer than 16 user types are listed; what
        // remains becomes continuous.
        int code = predefinedFor(lineType);
        int count = 0;
        std::vector<int> pitches;
        QString name;
        if (!code && doc_.GetLineTypeDef(lineType, count, pitches, name) && pitches.size() >= 2 &&
            pitches.size() <= 16 && userTypes_.size() < 16) {
            // An odd pattern ends in a dash that would run into the first dash of the next repeat,
            // so a gap of 1 mm closes it. An odd count is at most 15 here, so the result still
            // fits in 16.
            if (pitches.size() % 2)
                pitches.push_back(-1);
            userTypes_.emplace_back(name.isEmpty() ? QStringLiteral("LT%1").arg(lineType) : name, pitches);
            // User types follow the 15 pre-defined ones, so the first gets 16.
            code = 15 + int(userTypes_.size());
        }
        if (!code)
            code = 1;
        // Several of our types can end up with the same number, so the list is searched to keep
        // each name in it once.
        if (code <= 15 && std::find(preTypes_.begin(), preTypes_.end(), code) == preTypes_.end())
            preTypes_.push_back(code);
        return typeCode_[lineType] = code;
    }

    // Widths are hundredths of a millimetre; 0 is the thinnest pen.
    int widthOf(int width)
    {
        const auto it = widthCode_.find(width);
        if (it != widthCode_.end())
            return it->second;
        const double mm = width / 100.0;
        // Zero and negative widths take number 1, 0.13 mm, and skip the search below.
        int code = width <= 0 ? 1 : 0;
        for (size_t i = 0; i < pwsxf::kWidths.size() && !code; ++i)
            if (std::fabs(pwsxf::kWidths[i] - mm) < 0.005)
                code = int(i) + 1;
        if (!code && mm <= 100 && userWidths_.size() < size_t(pwsxf::kMaxWidths)) {
            userWidths_.push_back(mm);
            code = 9 + int(userWidths_.size());
        }
        // Widths over 100 mm, and those that find the list full, fall back to 2.0 mm, the widest
        // pre-defined one.
        if (!code)
            code = 9;
        return widthCode_[width] = code;
    }

    int fontOf(const QString& f)
    {
        const qsizetype i = fonts_.indexOf(f);
        if (i >= 0)
            return int(i) + 1;
        // With the list full, the text goes out in the first font listed rather than being
        // dropped.
        if (fonts_.size() >= pwsxf::kMaxFonts)
            return 1;
        fonts_ << f;
        return int(fonts_.size());
    }

    // Gives the four leading arguments in the order layer, colour, line type, width. The calls may
    // add table entries, so a caller should first be sure that the feature will be written.
    QList<QByteArray> attrs(const pw::LineAttr& a)
    {
        return {QByteArray::number(layerOf(a.layer)), QByteArray::number(colourOf(a.color)),
                QByteArray::number(lineTypeOf(a.lineType)), QByteArray::number(widthOf(a.lineWidth))};
    }

    static QByteArray listOf(const std::vector<double>& v)
    {
        QList<QByteArray> l;
        for (double d : v)
            l << real(d);
        return "(" + l.join(',') + ")";
    }

    // Takes coordinates as x, y pairs and writes them as two separate lists, which is how the
    // feature wants them. An odd number left over at the end is ignored.
    void polyline(const pw::LineAttr& a, const std::vector<double>& g, bool member = false, int id = 0,
                  const char* kind = "polyline_feature")
    {
        std::vector<double> x, y;
        for (size_t i = 0; i + 1 < g.size(); i += 2) {
            x.push_back(g[i]);
            y.push_back(g[i + 1]);
        }
        // Tested before attrs is called, so a dropped line leaves no unused entries in the tables.
        if (x.size() < 2)
            return;
        QList<QByteArray> args = attrs(a);
        // Compared as byte arrays so that the text counts and not the pointer. The spline has one
        // more argument than the polyline, between the attributes and the point count.
        if (QByteArray(kind) == "spline_feature")
            args << "1";
        args << QByteArray::number(qsizetype(x.size())) << listOf(x) << listOf(y);
        emitFeature(body_, QString::fromLatin1(kind), args, member, id);
    }

    // A closed outline as a composite curve that is not drawn itself; answers its number.
    int outline(const pw::LineAttr& a, std::vector<double> g)
    {
        if (g.size() < 6)
            return 0;
        if (g[0] != g[g.size() - 2] || g[1] != g[g.size() - 1])
            g.insert(g.end(), {g[0], g[1]});
        const QList<QByteArray> org{QByteArray::number(colourOf(a.color)), QByteArray::number(lineTypeOf(a.lineType)),
                                    QByteArray::number(widthOf(a.lineWidth)), "1"};
        if (p21_) {
            // In this form the curve names its member by number, so the polyline is written first:
            // member #10, then curve #11 with (#10) as its last argument.
            const int member = nextId_++;
            polyline(a, g, false, member);
            const int id = nextId_++;
            emitFeature(body_, QStringLiteral("composite_curve_org_feature"), org + QList<QByteArray>{"(#" + QByteArray::number(member) + ")"}, false, id);
            return id;
        }
        // In the comment form the curve carries no such reference. Its member follows directly in
        // SXF3 marks, so nothing may be written between the two.
        const int id = nextId_++;
        emitFeature(body_, QStringLiteral("composite_curve_org_feature"), org, false, id);
        polyline(a, g, true);
        return id;
    }

    QByteArray ref(int id) const { return p21_ ? "#" + QByteArray::number(id) : QByteArray::number(id); }

    void area(const pw::Elm& e)
    {
        const int out = outline(e.attr, e.g);
        // Without an outer outline the holes have nothing to cut, so the whole area is left out.
        if (!out)
            return;
        QList<QByteArray> holes;
        for (const auto& h : e.ex().holes)
            if (const int id = outline(e.attr, h))
                holes << ref(id);
        const QByteArray hl = "(" + holes.join(',') + ")", nh = QByteArray::number(holes.size());
        if (e.type == pw::kPaint) {
            // The paint's own colour, as a user colour when no palette entry matches.
            int64_t rgb = e.rgb >= 0 ? e.rgb & 0xFFFFFF : doc_.PaletteColor(std::clamp(e.attr.color, 0, 31)) & 0xFFFFFF;
            int code = 0;
            // Searching the palette first sends a known colour through colourOf, where it can get
            // a pre-defined number. Only a colour that is not in the palette goes directly to
            // userColour.
            for (int i = 0; i < pw::kPaletteSize && !code; ++i)
                if ((doc_.PaletteColor(i) & 0xFFFFFF) == rgb)
                    code = colourOf(i);
            if (!code)
                code = userColour(rgb);
            emitFeature(body_, QStringLiteral("fill_area_style_colour_feature"),
                        {QByteArray::number(layerOf(e.attr.layer)), QByteArray::number(code), ref(out), nh, hl});
        } else {
            // A hatch is referred to by name and has no colour argument; its colour appears only
            // with the outlines.
            emitFeature(body_, QStringLiteral("externally_defined_hatch_feature"),
                        {QByteArray::number(layerOf(e.attr.layer)), quote(e.ex().name), ref(out), nh, hl});
        }
    }

    // Width of a line in full-width characters: ASCII and half-width katakana count as half, so
    // two Latin letters and one kanji make 2.0.
    static double charUnits(const QString& s)
    {
        double u = 0;
        for (QChar c : s) {
            const char16_t v = c.unicode();
            u += v < 0x80 || (v >= 0xFF61 && v <= 0xFF9F) ? 0.5 : 1.0;
        }
        return u;
    }

    void text(const pw::Elm& e)
    {
        const pw::TextAttr t = e.ex().textAttr ? *e.ex().textAttr : pw::TextAttr{};
        if (e.g.size() < 2)
            return;
        // The pair \r\n stands first in the pattern so that it counts as one line break and not
        // two.
        const QStringList lines = e.ex().text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        // The last point is the text's anchor; points before it belong to the leader.
        const double x = e.g[e.g.size() - 2], y = e.g[e.g.size() - 1];
        const double a = t.angle * kPi / 180, step = t.height2 + t.linePitch2;
        // Our positions and the format's run through the same three-by-three grid in different
        // directions, so row and column change places: 0, 1, 2 become 1, 4, 7, and 3 becomes 2.
        const int pos = std::clamp(t.position, 0, 8), bp = (pos % 3) * 3 + pos / 3 + 1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // An empty line writes nothing, but i still counts it, so the lines below keep their
            // distance.
            if (lines[i].isEmpty())
                continue;
            // Each line moves at right angles to the text direction. At 0 degrees the second line
            // lies one step lower in y; at 90 degrees it lies one step further in x.
            const double lx = x + i * step * std::sin(a), ly = y - i * step * std::cos(a);
            // There is one gap fewer than there are characters: four characters with a pitch of
            // 1.5 add 4.5.
            const double gaps = double(lines[i].size() - 1) * t.pitch2;
            // Along the writing direction the size grows with the text, and across it the size is
            // that of one character. Vertical writing counts every character at full height.
            const double w = t.dir == 0 ? t.width2 * charUnits(lines[i]) + gaps : t.width2;
            const double h = t.dir == 0 ? t.height2 : t.height2 * double(lines[i].size()) + gaps;
            QList<QByteArray> args{QByteArray::number(layerOf(e.attr.layer)), QByteArray::number(colourOf(t.color)),
                                   QByteArray::number(fontOf(t.font)), quote(lines[i]), real(lx), real(ly), real(h),
                                   real(w), real(t.pitch2), real(t.angle), real(0), QByteArray::number(bp),
                                   QByteArray::number(t.dir == 0 ? 1 : 2)};
            emitFeature(body_, QStringLiteral("text_string_feature"), args);
        }
        // The leader runs through all points, the anchor included, and uses the element's line
        // attributes, whereas the text has a colour of its own.
        if (e.type == pw::kText && e.g.size() >= 4)  // the leader
            polyline(e.attr, std::vector<double>(e.g.begin(), e.g.end()));
    }

    void element(const pw::Elm& e)
    {
        // Checked again although run has already done so, because the members of a part arrive
        // here directly.
        if (!e.visible || e.type == pw::kGroupRec || e.type == pw::kPartDef)
            return;
        const auto& g = e.g;
        switch (e.type) {
        case pw::kPoint:
            // The shapes below check their coordinate count in the same way: an element with too
            // few is left out instead of being read past its end.
            if (g.size() >= 2)
                emitFeature(body_, QStringLiteral("point_marker_feature"),
                            {QByteArray::number(layerOf(e.attr.layer)), QByteArray::number(colourOf(e.attr.color)), real(g[0]),
                             real(g[1]), "1", real(0), real(1)});
            return;
        case pw::kLine:
            if (g.size() >= 4)
                emitFeature(body_, QStringLiteral("line_feature"), attrs(e.attr) + QList<QByteArray>{real(g[0]), real(g[1]), real(g[2]), real(g[3])});
            return;
        case pw::kCircle:
            if (g.size() >= 3)
                emitFeature(body_, QStringLiteral("circle_feature"), attrs(e.attr) + QList<QByteArray>{real(g[0]), real(g[1]), real(g[2])});
            return;
        case pw::kArc:
            if (g.size() >= 5)
                emitFeature(body_, QStringLiteral("arc_feature"),
                            attrs(e.attr) + QList<QByteArray>{real(g[0]), real(g[1]), real(g[2]), "1", real(g[3]), real(g[4])});
            return;
        case pw::kEllipse:
            if (g.size() >= 5)
                emitFeature(body_, QStringLiteral("ellipse_feature"),
                            attrs(e.attr) + QList<QByteArray>{real(g[0]), real(g[1]), real(g[2]), real(g[3]), real(g[4])});
            return;
        case pw::kEllipseArc:
            if (g.size() >= 7)
                emitFeature(body_, QStringLiteral("ellipse_arc_feature"),
                            attrs(e.attr) + QList<QByteArray>{real(g[0]), real(g[1]), real(g[2]), real(g[3]), "1", real(g[4]),
                                                              real(g[5]), real(g[6])});
            return;
        case pw::kPoly:
            polyline(e.attr, g);
            return;
        case pw::kSpline:
            polyline(e.attr, g, false, 0, "spline_feature");
            return;
        case pw::kString:
        case pw::kText:
            text(e);
            return;
        case pw::kPaint:
        case pw::kHatch:
            area(e);
            return;
        case pw::kPart:
            // A part is broken up into its members, and since a member may itself be a part, the
            // call repeats to any depth.
            for (const pw::Elm& m : e.ex().members)
                element(m);
            return;
        default:
            break;
        }
        // What the format has no feature for goes out along its path.
        std::vector<pw::geo::Path> paths;
        // The result is an approximation in straight pieces, one polyline per path, all with the
        // element's own attributes. Paths of a single point are dropped by polyline.
        pw::geo::flatten(e, paths);
        for (const auto& p : paths) {
            std::vector<double> v;
            for (const auto& q : p)
                v.insert(v.end(), {q.x, q.y});
            polyline(e.attr, v);
        }
    }
};

} // namespace

namespace PwSxf {

// Checks every argument before the drawing is converted, so a refused call never reaches the file.
// The extension alone chooses the form, and error may be null when the caller needs no message.
bool SaveSXFFileEx(const PwDocument& doc, const QString& cPath, int nPaperCode, int nOrientation, double dWidth,
                   double dHeight, double dScale, QString* error)
{
    const QString file = QDir::toNativeSeparators(cPath);
    // Returns false itself, so each check can report and leave in one statement.
    auto refuse = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("ファイル「%1」を保存できません（%2）。").arg(file, why);
        return false;
    };
    if ((nPaperCode < 0 || nPaperCode > 4) && nPaperCode != 9)
        return refuse(QStringLiteral("用紙の種類 %1 は扱えません").arg(nPaperCode));
    if (nOrientation != 0 && nOrientation != -1)
        return refuse(QStringLiteral("用紙の向き %1 は扱えません").arg(nOrientation));
    // The scale goes only into the file's description; coordinates are written as the document
    // holds them.
    if (!std::isfinite(dScale) || !(dScale > 0))
        return refuse(QStringLiteral("縮尺が正しくありません"));
    double w = dWidth, h = dHeight;
    // Only the free size uses the caller's width and height; for the fixed sizes they are ignored.
    if (nPaperCode == 9) {
        if (!std::isfinite(w) || !std::isfinite(h) || !(w > 0) || !(h > 0) || w > 1e6 || h > 1e6)
            return refuse(QStringLiteral("自由用紙の大きさが正しくありません"));
    } else {
        const auto& p = pwsxf::kPapers[size_t(nPaperCode)];
        // The table has the long side first, so code 3 gives 420 by 297 with orientation -1 and
        // 297 by 420 with 0.
        w = nOrientation == -1 ? p[0] : p[1];
        h = nOrientation == -1 ? p[1] : p[0];
    }
    // Upper or lower case makes no difference, and any other extension gives the comment form.
    const bool p21 = cPath.endsWith(QLatin1String(".p21"), Qt::CaseInsensitive);
    const QByteArray bytes = Writer(doc, p21).run(nPaperCode, nOrientation, w, h, dScale, QFileInfo(cPath).fileName());
    QString why;
    if (!ptext::replaceFile(cPath, bytes, &why, false)) {
        // A reason supplied by replaceFile is passed on unchanged; the general message stands in
        // only when there is none.
        if (error)
            *error = why.isEmpty() ? QStringLiteral("ファイル「%1」を保存できません。").arg(file) : why;
        return false;
    }
    return true;
}

} // namespace PwSxf
