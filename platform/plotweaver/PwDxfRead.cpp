// The DXF reader: sections, tables, blocks and entities into the model, with every count the
// file gives checked against what is left of it. A damaged file is refused with its reason.
#include "PwDxfModel.h"
#include "PwDxfTokens.h"

#include "text/Cp932.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace pwdxf {

// completeBaseName cuts at the last dot alone, so "a.b.shx" becomes "A.B". Style names and font
// files both pass through here before they are compared, so a change in this rule must suit both.
// An empty name stays empty.
QString fontKey(QString f)
{
    // "romans.shx", "ROMANS" and a style name compare alike.
    f = QFileInfo(f.trimmed()).completeBaseName();
    return f.toUpper();
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// Keywords such as "SECTION" may be padded with blanks in the file, so they are compared through
// this. It returns a narrower view and copies nothing. Layer and style names do not go through it
// and keep their blanks.
std::string_view trim(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    return v;
}

bool is(const Pair& p, int code, std::string_view name) { return p.code == code && trim(p.s) == name; }

// Arc points from a0 to a1 (radians, either way round), the first point left out.
void arcPoints(std::vector<double>& out, double cx, double cy, double r, double a0, double a1)
{
    // One chord spans at most 5.625 degrees (π/32) until the cap of 128 is met: a quarter turn
    // gives about 16 chords, a full one about 64. The lower bound of 2 gives even a tiny arc a
    // point between its ends, and bulged() relies on getting at least one point to drop.
    const int steps = std::clamp(int(std::ceil(std::fabs(a1 - a0) / (kPi / 32))), 2, 128);
    for (int s = 1; s <= steps; ++s) {
        const double a = a0 + (a1 - a0) * s / steps;
        out.push_back(cx + r * std::cos(a));
        out.push_back(cy + r * std::sin(a));
    }
}

// Vertices with bulges to points: each bulged segment becomes chords of its arc.
std::vector<double> bulged(const std::vector<double>& pts, const std::vector<double>& bulges, bool closed)
{
    std::vector<double> out;
    const size_t n = pts.size() / 2;
    // An open run of n vertices has n - 1 segments, so the bulge of its last vertex is ignored. A
    // closed one has n, the last leading back to vertex 0. The inner test keeps n - 1 from
    // wrapping round when there are no vertices.
    const size_t segs = closed ? n : (n ? n - 1 : 0);
    for (size_t i = 0; i < n; ++i) {
        out.insert(out.end(), {pts[2 * i], pts[2 * i + 1]});
        const double b = i < bulges.size() ? bulges[i] : 0;
        // These cases leave the segment straight. A bulge beyond 1e6 means an arc so near a full
        // turn that the sine used for the radius all but vanishes.
        if (i >= segs || b == 0 || !std::isfinite(b) || std::fabs(b) > 1e6)
            continue;
        const size_t j = (i + 1) % n;
        const double x1 = pts[2 * i], y1 = pts[2 * i + 1], x2 = pts[2 * j], y2 = pts[2 * j + 1];
        // A bulge is the tangent of a quarter of the arc's angle, negative when it runs clockwise.
        // From (0,0) to (2,0) with bulge 1: th = π, chord = 2, r = 1, h = 0, centre (1,0), start
        // angle π, so the arc runs through (1,-1) to (2,0).
        const double th = 4 * std::atan(b), chord = std::hypot(x2 - x1, y2 - y1);
        // Two vertices in the same place have no direction, and the centre below divides by the
        // chord. Written as a negation so that NaN is turned away too.
        if (!(chord > 0) || !std::isfinite(chord))
            continue;
        // For a negative bulge r is negative as well, and so h puts the centre on the other side
        // of the chord. The sign is needed here and is taken off only when the points are made.
        const double r = chord / (2 * std::sin(th / 2));
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, h = r * std::cos(th / 2);
        const double cx = mx - h * (y2 - y1) / chord, cy = my + h * (x2 - x1) / chord;
        const double a0 = std::atan2(y1 - cy, x1 - cx);
        arcPoints(out, cx, cy, std::fabs(r), a0, a0 + th);
        // The arc's last point is the end vertex with rounding in it. It is dropped, and the exact
        // vertex is added by the next turn of the loop or by the closing step below.
        out.resize(out.size() - 2);  // the next vertex follows
    }
    // A closed outline repeats its first vertex at the end, so whoever draws it needs no closing
    // segment of their own.
    if (closed && n >= 2)
        out.insert(out.end(), {pts[0], pts[1]});
    return out;
}

// Points along a B-spline of the given degree (knots and weights as the file gives them, or
// clamped and even where they do not fit), eight a span, ends included.
std::vector<double> splinePoints(const std::vector<double>& ctrl, std::vector<double> knots,
                                 std::vector<double> weights, int degree)
{
    // Control points lie as x, y pairs, so the count is half the size.
    const size_t n = ctrl.size() / 2;
    const int p = std::clamp(degree, 1, 11);
    // A curve of degree p needs at least p + 1 control points. With fewer, the control points
    // themselves are returned as the line.
    if (n < 2 || size_t(p) >= n)
        return ctrl;
    // A usable knot vector has n + p + 1 entries that never fall. De Boor's spans index it
    // directly, so one that is too short would be read past its end.
    bool ok = knots.size() == n + size_t(p) + 1;
    for (size_t i = 1; ok && i < knots.size(); ++i)
        ok = std::isfinite(knots[i]) && knots[i] >= knots[i - 1];
    // The curve lives between knots[p] and knots[n]. If that range is empty there is no span to
    // draw, so even knots are made instead. For 5 control points and degree 3 they are 0 0 0 0 1 2
    // 2 2 2.
    if (!ok || !(knots[n] > knots[size_t(p)])) {
        knots.assign(n + size_t(p) + 1, 0);
        for (size_t i = 0; i < knots.size(); ++i)
            knots[i] = double(std::clamp<size_t>(i, size_t(p), n) - size_t(p));
    }
    // Weights count only when there is one for each control point; otherwise all are 1 and the
    // curve is a plain B-spline.
    if (weights.size() != n)
        weights.assign(n, 1.0);
    // A weight that is zero, negative or not finite becomes 1, since the evaluation ends in a
    // division by the blended weight.
    for (double& w : weights)
        if (!(w > 0) || !std::isfinite(w))
            w = 1;
    std::vector<double> out;
    std::vector<double> dx(size_t(p) + 1), dy(size_t(p) + 1), dw(size_t(p) + 1);
    // Works on coordinates multiplied by their weights and divides by the blended weight at the
    // end, which is what makes the curve rational. The p + 1 control points k - p to k take part,
    // so k must lie between p and n - 1.
    auto eval = [&](double t, size_t k) {  // de Boor in span k (knots[k] <= t <= knots[k+1])
        for (int j = 0; j <= p; ++j) {
            const size_t c = k - size_t(p) + size_t(j);
            dw[size_t(j)] = weights[c];
            dx[size_t(j)] = ctrl[2 * c] * weights[c];
            dy[size_t(j)] = ctrl[2 * c + 1] * weights[c];
        }
        // j runs downwards because each value needs its lower neighbour from the round before;
        // upwards, it would read one already overwritten. After p rounds the point stands in the
        // last slot.
        for (int r = 1; r <= p; ++r)
            for (int j = p; j >= r; --j) {
                const double a0 = knots[k - size_t(p) + size_t(j)], a1 = knots[k + 1 + size_t(j) - size_t(r)];
                // Repeated knots make an interval of no length; a factor of 0 avoids the division
                // by zero.
                const double al = a1 > a0 ? (t - a0) / (a1 - a0) : 0;
                dx[size_t(j)] = (1 - al) * dx[size_t(j) - 1] + al * dx[size_t(j)];
                dy[size_t(j)] = (1 - al) * dy[size_t(j) - 1] + al * dy[size_t(j)];
                dw[size_t(j)] = (1 - al) * dw[size_t(j) - 1] + al * dw[size_t(j)];
            }
        out.insert(out.end(), {dx[size_t(p)] / dw[size_t(p)], dy[size_t(p)] / dw[size_t(p)]});
    };
    // Above 512 control points one sample a span is taken, which keeps the output near the size of
    // the input. Below that it is eight: 5 control points with the even knots above have 2 spans
    // and give 2 * 8 + 1 = 17 points.
    const int per = n > 512 ? 1 : 8;
    size_t last = size_t(p);
    for (size_t k = size_t(p); k < n; ++k) {
        // Spans of no length come from repeated knots and would only give the same point again.
        // The last span with a length is remembered for the end point.
        if (!(knots[k + 1] > knots[k]))
            continue;
        last = k;
        for (int s = 0; s < per; ++s)
            eval(knots[k] + (knots[k + 1] - knots[k]) * s / per, k);
    }
    // The loop samples each span from its start and stops short of its end, so the curve's end is
    // added here. It is evaluated in the last span that has a length; that one exists because
    // knots[n] > knots[p] was made sure of above.
    eval(knots[last + 1], last);
    return out;
}

// The pairs of one record, walked in order.
struct Cur {
    // Borrowed, not copied: a cursor over body_ is good only until the next readBody() refills it.
    const std::vector<Pair>& b;
    size_t i = 0;
    bool at(int c) const { return i < b.size() && b[i].code == c; }
    // Steps on only when the pair has the expected code; otherwise the default is returned and the
    // cursor stays. Optional pairs can thus be asked for in file order, and a missing one does not
    // shift those after it.
    double real(int c, double def = 0) { return at(c) ? b[i++].d : def; }
    int64_t integer(int c, int64_t def = 0) { return at(c) ? b[i++].i : def; }
    // Unsigned, so i must not pass the end of the record or the result wraps to a huge number and
    // the count checks lose their meaning.
    size_t left() const { return b.size() - i; }
};

// Control goes from run() to section(), and from there to one loop for each kind of section. Those
// loops take a code 0 pair as the start of a record, collect the rest of it in body_ with
// readBody(), and hand it to table(), object() or entity(), which fill the model. Errors are kept
// in err_ or in the tokenizer, and false is passed upwards until run() turns it into the caller's
// message.
class Reader {
public:
    Reader(std::string_view bytes, Model& m) : t_(bytes), m_(m) {}

    bool run(QString& error)
    {
        Pair p;
        bool any = false;
        // Running out of pairs between sections is accepted without an EOF mark, as long as the
        // tokenizer reports no error and at least one section was met.
        while (get(p)) {
            if (p.code == 0 && trim(p.s) == "EOF")
                break;
            if (!is(p, 0, "SECTION"))
                return done(error, QStringLiteral("%1にセクションの始まりがありません。").arg(t_.place(p)));
            Pair n;
            if (!get(n) || n.code != 2)
                return done(error, QStringLiteral("%1のセクションに名前がありません。").arg(t_.place(p)));
            any = true;
            const std::string_view name = trim(n.s);
            if (!section(name))
                break;
        }
        // The tokenizer's error goes first: when the pairs themselves cannot be read, what the
        // sections complain of is at most a consequence.
        if (t_.failed())
            return done(error, t_.error());
        if (!err_.isEmpty())
            return done(error, err_);
        if (!any)
            return done(error, QStringLiteral("DXF のセクションがひとつもありません。"));
        return true;
    }

private:
    Tokens t_;
    Model& m_;
    // Room for a single pair that was read too far. A second unget() before the next get() would
    // overwrite the first.
    Pair back_;
    bool haveBack_ = false;
    QString err_;
    // Japanese code page 932 unless the header says otherwise. versionKnown() may still turn it to
    // UTF-8, so it is not settled until that has run.
    int codepage_ = 932;  // 0: UTF-8, 1252: Latin-1
    // The record now being handled. It is refilled for each record, so anything needed from it
    // must be taken out before the next readBody(); blocks() copies the name and base point before
    // it reads the block's entities.
    std::vector<Pair> body_;
    // An open POLYLINE or INSERT takes the VERTEX or ATTRIB records that follow it.
    enum { None, OpenPoly, OpenInsert } open_ = None;
    // The list whose last element is the open entity; not owned. It points to the list and not the
    // element, and stays right because nothing is appended to that list until close() has run.
    Prims* openIn_ = nullptr;
    std::vector<double> verts_, bulges_;
    // Layer, line-type and style names repeat on every entity: each is decoded once.
    std::unordered_map<std::string_view, QString> names_;

    const QString& cached(std::string_view s)
    {
        // The keys are views and not copies, so the text they point to must live as long as the
        // reader. An entry keeps the decoding it first got, so the code page has to be settled
        // before names come through here.
        auto it = names_.find(s);
        if (it == names_.end())
            it = names_.emplace(s, name(s)).first;
        return it->second;
    }

    bool done(QString& error, const QString& why)
    {
        // Returns false so that callers can write the message and leave in one statement.
        error = why;
        return false;
    }
    bool fail(const QString& why)
    {
        // The first reason is kept; later failures on the way out do not replace it.
        if (err_.isEmpty())
            err_ = why;
        return false;
    }
    bool get(Pair& p)
    {
        if (haveBack_) {
            p = back_;
            haveBack_ = false;
            return true;
        }
        return t_.next(p);
    }
    void unget(const Pair& p)
    {
        back_ = p;
        haveBack_ = true;
    }

    // The pairs after a 0 pair up to the next one; extended data is left out.
    void readBody()
    {
        body_.clear();
        Pair p;
        while (get(p)) {
            if (p.code == 0) {
                // The 0 pair already belongs to the next record. It is put back so that the
                // calling loop finds it as that record's head.
                unget(p);
                return;
            }
            if (p.code < 1000)
                body_.push_back(p);
        }
    }

    // A count from the file: each item needs at least `per` more pairs of the record.
    bool counted(int64_t n, size_t per, const Cur& c, const char* what)
    {
        // Called before a count is trusted for a loop. With 10 pairs left and 2 to an item, 5
        // passes and 6 is refused. The test for negative numbers must come first, as the cast
        // would make them huge. Dividing what is left, rather than multiplying n, cannot overflow.
        if (n >= 0 && uint64_t(n) <= c.left() / per)
            return true;
        return fail(QStringLiteral("%1の%2の数 %3 がファイルに書かれた値の数と合いません。")
                        .arg(t_.place(c.b.empty() ? Pair{} : c.b.front()), QString::fromLatin1(what))
                        .arg(n));
    }

    QString name(std::string_view s) const
    {
        QString t = codepage_ == 0      ? QString::fromUtf8(s.data(), qsizetype(s.size()))
                    : codepage_ == 1252 ? QString::fromLatin1(s.data(), qsizetype(s.size()))
                                        : ptext::fromCp932(QByteArrayView(s.data(), qsizetype(s.size())));
        // \U+XXXX stands for a character the code page lacks.
        for (qsizetype k = t.indexOf(QLatin1String("\\U+"), 0, Qt::CaseInsensitive); k >= 0 && k + 7 <= t.size();
             k = t.indexOf(QLatin1String("\\U+"), k + 1, Qt::CaseInsensitive)) {
            // Four hex digits follow the mark: "\U+00B0" becomes "°". The seven characters shrink
            // to one and the search goes on after it. Anything that is not a number, or is zero,
            // stays as written.
            bool ok = false;
            const uint u = t.mid(k + 3, 4).toUInt(&ok, 16);
            if (ok && u > 0)
                t.replace(k, 7, QChar(char16_t(u)));
        }
        return t;
    }
    QString text(std::string_view s) const
    {
        // Decoding comes first, since the %% codes are replaced as characters and not as bytes.
        // "%%c20" becomes "φ20" and "45%%d" becomes "45°".
        QString t = name(s);
        if (t.contains(QLatin1String("%%"))) {
            t.replace(QLatin1String("%%d"), QStringLiteral("°"), Qt::CaseInsensitive);
            t.replace(QLatin1String("%%p"), QStringLiteral("±"), Qt::CaseInsensitive);
            t.replace(QLatin1String("%%c"), QStringLiteral("φ"), Qt::CaseInsensitive);
            t.replace(QLatin1String("%%%"), QStringLiteral("%"));
            static const char* const toggles[] = {"%%o", "%%u", "%%k"};  // over/underline marks
            for (const char* m : toggles)
                t.remove(QLatin1String(m), Qt::CaseInsensitive);
        }
        return t;
    }

    // Strips MTEXT formatting in one pass, leaving plain wording. "{\H2.5;AB}\PC" gives "AB", a
    // line break and "C": braces vanish, \H goes up to its semicolon, \P breaks the line. It
    // expects the whole text at once, since a code may start in one piece of the file's string and
    // end in the next.
    static QString mtext(QString t)
    {
        QString out;
        out.reserve(t.size());
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            if (c == QLatin1Char('{') || c == QLatin1Char('}'))
                continue;
            // A backslash at the very end has no letter after it and is kept as a character.
            if (c != QLatin1Char('\\') || i + 1 >= t.size()) {
                out += c;
                continue;
            }
            const QChar k = t[++i];
            switch (k.unicode()) {
            case 'P':
                out += QLatin1String("\r\n");
                break;
            case '~':
                out += QLatin1Char(' ');
                break;
            case '\\': case '{': case '}':
                out += k;
                break;
            case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'h': case 'Q': case 'q':
            case 'T': case 't': case 'W': case 'w': case 'p': case 'S': {
                // Formatting up to its semicolon; a stacked fraction keeps its digits.
                const qsizetype end = t.indexOf(QLatin1Char(';'), i);
                // The two marks that part numerator and denominator both become a slash: "\S1#2;"
                // gives "1/2", and "\S+0.1^-0.2;" gives "+0.1/-0.2".
                if (k == QLatin1Char('S') && end > i) {
                    QString st = t.mid(i + 1, end - i - 1);
                    st.replace(QLatin1Char('^'), QLatin1Char('/')).replace(QLatin1Char('#'), QLatin1Char('/'));
                    out += st;
                }
                // Lands on the semicolon, which the loop then steps over. Without a semicolon the
                // rest of the text counts as formatting and is dropped.
                i = end < 0 ? t.size() : end;
                break;
            }
            default:  // \L \l \O \o \K \k and the like
                break;
            }
        }
        return out;
    }

    bool section(std::string_view s)
    {
        if (s == "HEADER")
            return header();
        if (s == "TABLES")
            return records([this](std::string_view n) { table(n); });
        if (s == "BLOCKS")
            return blocks();
        if (s == "ENTITIES")
            return entities(m_.entities, true);
        if (s == "OBJECTS")
            return records([this](std::string_view n) { object(n); });
        // Other sections are walked without taking anything, yet still pair by pair, so that the
        // next section is found and a broken structure is noticed.
        return records([](std::string_view) {});
    }

    // Called when the pairs ran out inside a section, so it always returns false. A reason of its
    // own is set only where the tokenizer has none.
    bool endOfData()
    {
        if (!t_.failed())
            fail(QStringLiteral("ファイルがセクションの途中で切れています。"));
        return false;
    }

    bool header()
    {
        Pair p;
        std::string_view var;
        while (get(p)) {
            if (p.code == 0)
                return trim(p.s) == "ENDSEC" ? true : fail(QStringLiteral("%1: ヘッダーが壊れています。").arg(t_.place(p)));
            // A code 9 pair names a variable and the pairs after it hold its value, so the name is
            // remembered until the next one. Other variables pass by unused.
            if (p.code == 9)
                var = trim(p.s);
            else if (var == "$ACADVER" && p.code == 1)
                m_.version = QString::fromLatin1(trim(p.s).data(), qsizetype(trim(p.s).size()));
            else if (var == "$DWGCODEPAGE" && p.code == 3) {
                const QByteArray cp = QByteArray(trim(p.s).data(), qsizetype(trim(p.s).size())).toUpper();
                // Any code page other than these two leaves the 932 default in place.
                if (cp.contains("UTF"))
                    codepage_ = 0;
                else if (cp == "ANSI_1252")
                    codepage_ = 1252;
            }
        }
        return endOfData();
    }

    template <typename F>
    bool records(F&& each)
    {
        Pair p;
        while (get(p)) {
            if (p.code != 0)
                return fail(QStringLiteral("%1: 構造が壊れています。").arg(t_.place(p)));
            const std::string_view n = trim(p.s);
            if (n == "ENDSEC")
                return true;
            readBody();
            each(n);
            // The callback returns nothing; a failure inside it shows only in err_.
            if (!err_.isEmpty())
                return false;
        }
        return endOfData();
    }

    void versionKnown()
    {
        // Texts are UTF-8 from AC1021 on, whatever the code page says.
        if (m_.version >= QLatin1String("AC1021") && m_.version.startsWith(QLatin1String("AC")))
            codepage_ = 0;
        // Run again wherever a table record, block or entity list starts, so it works whether or
        // not the file has a header. Versions are compared as strings: "AC1015" sorts before
        // "AC1021" and keeps the code page, "AC1032" sorts after it and means UTF-8. Repeating the
        // call changes nothing.
        m_.utf8 = codepage_ == 0;
    }

    // Gets each record of the TABLES section, including the marks that open and close a table;
    // kinds other than LAYER and STYLE fall through untouched.
    void table(std::string_view n)
    {
        versionKnown();
        if (n == "LAYER") {
            Layer l;
            QString nm;
            for (const Pair& p : body_) {
                switch (p.code) {
                case 2: nm = name(p.s); break;
                case 62:
                    // The sign of the colour number is the on/off switch: -5 is colour 5 on a
                    // layer that is off. The number is therefore taken without its sign and the
                    // sign kept apart.
                    l.color = int(std::clamp<int64_t>(std::abs(p.i), 0, 256));
                    l.off = p.i < 0;
                    break;
                case 70: l.frozen = (p.i & 1) != 0; break;
                case 6: l.lineType = name(p.s); break;
                // Negative weights stand for defaults and not for a width, so they become 0. The
                // upper limit of 1000 is 10 mm.
                case 370: l.weight = p.i >= 0 ? int(std::min<int64_t>(p.i, 1000)) : 0; break;
                default: break;
                }
            }
            // A layer defined twice keeps its last definition.
            m_.layers[nm] = l;
        } else if (n == "STYLE") {
            QString nm, font;
            for (const Pair& p : body_) {
                if (p.code == 2)
                    nm = name(p.s);
                else if (p.code == 3)
                    font = name(p.s);
            }
            // A style that names no font file is looked up by its own name. The key is in upper
            // case, so a lookup has to use upper case too.
            if (!nm.isEmpty())
                m_.styleFonts[nm.toUpper()] = fontKey(font.isEmpty() ? nm : font);
        }
    }

    void object(std::string_view n)
    {
        if (n != "IMAGEDEF")
            return;
        QString handle, file;
        for (const Pair& p : body_) {
            // In upper case, as IMAGE entities do with the handle in their code 340, so that the
            // two meet.
            if (p.code == 5)
                handle = name(p.s).toUpper();
            else if (p.code == 1)
                file = name(p.s);
        }
        if (!handle.isEmpty())
            m_.imageFiles[handle] = file;
    }

    bool blocks()
    {
        Pair p;
        while (get(p)) {
            if (p.code != 0)
                return fail(QStringLiteral("%1: ブロックの構造が壊れています。").arg(t_.place(p)));
            const std::string_view n = trim(p.s);
            if (n == "ENDSEC")
                return true;
            readBody();
            // ENDBLK does not turn up here for a block that was read to its end, because
            // entities() consumes it.
            if (n != "BLOCK")
                continue;
            versionKnown();
            QString nm;
            double bx = 0, by = 0;
            for (const Pair& q : body_) {
                if (q.code == 2)
                    nm = name(q.s);
                else if (q.code == 10)
                    bx = q.d;
                else if (q.code == 20)
                    by = q.d;
            }
            Block& b = m_.blocks[nm];
            // A block name that comes twice starts afresh, so the later definition replaces the
            // earlier one whole. The reference stays good while the entities are read, since a
            // std::map does not move its elements.
            b = Block{bx, by, {}};
            if (!entities(b.prims, false))
                return false;
        }
        return endOfData();
    }

    // Entities up to ENDSEC (the section) or ENDBLK (a block).
    bool entities(Prims& into, bool section)
    {
        versionKnown();
        Pair p;
        while (get(p)) {
            if (p.code != 0)
                return fail(QStringLiteral("%1: エンティティの構造が壊れています。").arg(t_.place(p)));
            const std::string_view n = trim(p.s);
            if ((section && n == "ENDSEC") || (!section && n == "ENDBLK")) {
                // A polyline may be the last entity and lack its SEQEND; its points would
                // otherwise never be set.
                close();
                // ENDBLK carries pairs of its own, such as a handle and a layer. They are read
                // away so that the caller finds a code 0 pair next.
                readBody();
                return true;
            }
            if (!section && n == "ENDSEC")
                return fail(QStringLiteral("%1: ブロックが閉じていません。").arg(t_.place(p)));
            const Pair head = p;
            readBody();
            entity(n, head, into, section);
            if (!err_.isEmpty())
                return false;
        }
        return endOfData();
    }

    // A polyline's outline can be made only now, when its vertices are all in: bulges need the
    // next vertex and the closing segment needs the first. An open INSERT needs no such step, as
    // its attributes were added one by one.
    void close()
    {
        if (open_ == OpenPoly && openIn_ && !openIn_->empty()) {
            Prim& pl = openIn_->back();
            pl.v = bulged(verts_, bulges_, pl.closed);
        }
        open_ = None;
        openIn_ = nullptr;
    }

    void entity(std::string_view n, const Pair& head, Prims& into, bool modelSection)
    {
        // VERTEX and ATTRIB are dealt with before close() below, because any other record ends the
        // open entity, whether a SEQEND came or not.
        if (n == "VERTEX" && open_ == OpenPoly) {
            double x = 0, y = 0, b = 0;
            int64_t flags = 0;
            for (const Pair& q : body_)
                switch (q.code) {
                case 10: x = q.d; break;
                case 20: y = q.d; break;
                case 42: b = q.d; break;
                case 70: flags = q.i; break;
                default: break;
                }
            if (flags & (16 | 128))  // spline frame points and face records draw nothing
                return;
            // Points and bulges grow together, so bulge i belongs to the point at 2 * i.
            verts_.insert(verts_.end(), {x, y});
            bulges_.push_back(b);
            return;
        }
        if (n == "ATTRIB" && open_ == OpenInsert) {
            Prim t = textPrim(true);
            if (openIn_ && !openIn_->empty())
                openIn_->back().attribs.push_back(std::move(t));
            return;
        }
        close();
        if (n == "SEQEND")
            return;
        if (n == "ATTDEF" && !modelSection)
            return;  // the prompt of an attribute, not drawn where the block is placed

        Prim p;
        bool paper = false, hidden = false;
        double ez = 1;
        // Properties common to the entity kinds, taken in one pass before the kind is looked at,
        // so that an entity that is not taken still carries its layer and colour.
        for (const Pair& q : body_)
            switch (q.code) {
            case 8: p.a.layer = cached(q.s); break;
            case 62: p.a.color = int(q.i); break;
            case 6: p.a.lineType = cached(q.s); break;
            case 370: p.a.weight = int(std::clamp<int64_t>(q.i, -3, 1000)); break;
            case 420: p.a.rgb = q.i & 0xFFFFFF; break;
            case 67: paper = q.i == 1; break;
            case 60: hidden = q.i == 1; break;
            case 230: ez = q.d; break;
            default: break;
            }
        // Only the sign of the extrusion's z is looked at. Branches whose points are in world
        // coordinates set this back to false.
        p.flip = ez < 0;
        // An entity that is not taken still goes into the list, with its DXF name and a reason but
        // no geometry. An empty reason means the kind itself is not handled. It moves p away, so
        // callers return at once.
        auto other = [&](const QString& why) {
            p.kind = Prim::Other;
            p.name = QString::fromLatin1(n.data(), qsizetype(n.size()));
            p.why = why;
            p.v.clear();
            into.push_back(std::move(p));
        };
        if (modelSection && paper)
            return other(QStringLiteral("ペーパー空間"));
        if (hidden)
            return other(QStringLiteral("非表示"));

        // The first pair with the code wins. valueKind() tells whether that code holds a real or a
        // whole number, and so which member of the pair is read.
        auto first = [&](int code, double def = 0) {
            for (const Pair& q : body_)
                if (q.code == code)
                    return valueKind(code) == int(ValueKind::Real) ? q.d : double(q.i);
            return def;
        };
        auto has = [&](int code) {
            return std::any_of(body_.begin(), body_.end(), [code](const Pair& q) { return q.code == code; });
        };
        auto firstText = [&](int code) {
            for (const Pair& q : body_)
                if (q.code == code)
                    return q.s;
            return std::string_view();
        };

        if (n == "POINT") {
            p.kind = Prim::Point;
            p.v = {first(10), first(20)};
        } else if (n == "LINE") {
            p.kind = Prim::Line;
            p.v = {first(10), first(20), first(11), first(21)};
            p.flip = false;  // in world coordinates
        } else if (n == "CIRCLE" || n == "ARC") {
            p.kind = n == "ARC" ? Prim::Arc : Prim::Circle;
            // A circle gets the same five values as an arc: centre, radius, start and end in
            // degrees. Without codes 50 and 51 the angles are 0 and 360.
            p.v = {first(10), first(20), first(40), first(50), first(51, 360)};
        } else if (n == "ELLIPSE") {
            p.kind = Prim::Ellipse;
            // Centre, end of the major axis relative to it, ratio of minor to major, then start
            // and end parameter. These are in radians, unlike the degrees of an arc, and default
            // to the whole ellipse.
            p.v = {first(10), first(20), first(11), first(21), first(40, 1), first(41, 0), first(42, 2 * kPi)};
            p.flip = false;
        } else if (n == "LWPOLYLINE") {
            Cur c{body_};
            std::vector<double> pts, bs;
            for (; c.i < body_.size(); ++c.i) {
                const Pair& q = body_[c.i];
                if (q.code == 90) {
                    // The count is checked against the pairs after it, two for each vertex, but
                    // does not steer the loop: the code 10 pairs decide how many vertices there
                    // are.
                    Cur rest{body_, c.i + 1};
                    if (!counted(q.i, 2, rest, "LWPOLYLINE 頂点"))
                        return;
                } else if (q.code == 70)
                    p.closed = (q.i & 1) != 0;
                else if (q.code == 10) {
                    // Code 10 opens a vertex with y and bulge at 0; codes 20 and 42 fill them in
                    // when they come. The two lists so stay in step even when a vertex has no
                    // bulge.
                    pts.insert(pts.end(), {q.d, 0});
                    bs.push_back(0);
                } else if (q.code == 20 && !pts.empty())
                    pts.back() = q.d;
                else if (q.code == 42 && !bs.empty())
                    bs.back() = q.d;
            }
            p.kind = Prim::Poly;
            p.v = bulged(pts, bs, p.closed);
        } else if (n == "POLYLINE") {
            const int64_t flags = int64_t(first(70));
            if (flags & (16 | 64))
                return other(QStringLiteral("メッシュ"));
            p.kind = Prim::Poly;
            p.closed = (flags & 1) != 0;
            p.flip = (flags & 8) ? false : p.flip;  // 3-D polylines are in world coordinates
            // Stored without points, as they follow in VERTEX records. close() finds it again as
            // the last element of the list and fills it.
            into.push_back(std::move(p));
            open_ = OpenPoly;
            openIn_ = &into;
            verts_.clear();
            bulges_.clear();
            return;
        } else if (n == "SPLINE") {
            spline(p);
            if (!err_.isEmpty())
                return;
        } else if (n == "TEXT") {
            const Attr a = p.a;
            const bool f = p.flip;
            // textPrim() builds a new figure, so the common properties are saved around it. They
            // include the weight and true colour, which it does not read.
            p = textPrim(false);
            p.a = a;
            p.flip = f;
        } else if (n == "MTEXT") {
            p.kind = Prim::Text;
            QString s;
            // Long wording comes in pieces, code 3 for the leading ones and code 1 for the last.
            // They are joined before the formatting is stripped.
            for (const Pair& q : body_)
                if (q.code == 3)
                    s += text(q.s);
            s += text(firstText(1));
            p.text = mtext(s);
            p.style = name(firstText(7));
            double ang = first(50);
            // A direction vector, when given and not zero, takes the place of the angle: (0,1)
            // gives 90 degrees.
            if (has(11) && (first(11) != 0 || first(21) != 0))
                ang = std::atan2(first(21), first(11)) * 180 / kPi;
            const int at = std::clamp(int(first(71, 1)), 1, 9);
            // Turns attachment points counted from the top left into base points counted from the
            // lower left: 1 (top left) gives 6, 5 (centre) gives 4, 9 (bottom right) gives 2.
            p.flags = (2 - (at - 1) / 3) * 3 + (at - 1) % 3;
            // The same eight places as in textPrim(): point, second point, height, width factor,
            // angle, line spacing factor. A change in one has to be made in the other.
            p.v = {first(10), first(20), 0, 0, first(40), 1.0, ang, first(44, 1)};
            p.flip = false;  // the direction vector is in world coordinates
        } else if (n == "INSERT") {
            p.kind = Prim::Insert;
            p.name = name(firstText(2));
            const double sx = first(41, 1);
            // Point, scales, angle, columns, rows and their spacings. A column or row count of 0
            // or less is raised to 1, so the block is placed at least once.
            p.v = {first(10), first(20), sx, first(42, 1), first(50), std::max(first(70, 1), 1.0),
                   std::max(first(71, 1), 1.0), first(44), first(45)};
            // Attributes follow as ATTRIB records, so the insert is stored first and kept open;
            // textPrim() results are then added to it.
            if (first(66) == 1) {
                into.push_back(std::move(p));
                open_ = OpenInsert;
                openIn_ = &into;
                return;
            }
        } else if (n == "DIMENSION") {
            p.kind = Prim::Dim;
            p.name = name(firstText(2));
            p.text = text(firstText(1));
            p.flags = int(first(70));
            // The places are fixed whatever the dimension type, and missing points read as 0. The
            // measured value defaults to -1, to tell an absent one from a real 0.
            p.v = {first(10), first(20), first(11), first(21), first(13), first(23), first(14), first(24),
                   first(15), first(25), first(16), first(26), first(50), first(42, -1), first(40)};
            p.flip = false;
        } else if (n == "HATCH") {
            hatch(p);
            if (!err_.isEmpty())
                return;
        } else if (n == "SOLID" || n == "TRACE") {
            p.kind = Prim::Solid;
            p.name = QString::fromLatin1(n.data(), qsizetype(n.size()));
            // SOLID stores its corners in a zigzag, so the fourth goes before the third to make an
            // outline. Corners (0,0), (1,0), (0,1), (1,1) become (0,0), (1,0), (1,1), (0,1); in
            // file order the edges would cross. Without a fourth corner the third is used twice,
            // giving a triangle.
            const double x3 = has(13) ? first(13) : first(12), y3 = has(23) ? first(23) : first(22);
            p.v = {first(10), first(20), first(11), first(21), x3, y3, first(12), first(22)};
        } else if (n == "IMAGE") {
            p.kind = Prim::Image;
            p.name = name(firstText(340)).toUpper();
            // Insertion point, the step of one pixel along the width and along the height, and the
            // size in pixels.
            p.v = {first(10), first(20), first(11), first(21), first(12), first(22), first(13), first(23)};
            p.flip = false;
        } else {
            return other(QString());
        }
        into.push_back(std::move(p));
    }

    // Serves TEXT and ATTRIB, both read from body_. For ATTRIB entity() has not collected the
    // common properties, so layer, colour, line type and the mirrored plane are read here.
    Prim textPrim(bool attrib)
    {
        Prim p;
        p.kind = Prim::Text;
        double x = 0, y = 0, ax = 0, ay = 0, h = 0, wf = 1, ang = 0;
        int64_t ha = 0, va = 0, flags = 0;
        bool second = false;
        for (const Pair& q : body_)
            switch (q.code) {
            case 8: p.a.layer = cached(q.s); break;
            case 62: p.a.color = int(q.i); break;
            case 6: p.a.lineType = cached(q.s); break;
            case 10: x = q.d; break;
            case 20: y = q.d; break;
            case 11: ax = q.d; second = true; break;
            case 21: ay = q.d; break;
            case 40: h = q.d; break;
            case 41: wf = q.d; break;
            case 50: ang = q.d; break;
            case 1: p.text = text(q.s); break;
            case 7: p.style = cached(q.s); break;
            case 72: ha = q.i; break;
            // The vertical alignment is in code 73 for TEXT but in 74 for ATTRIB, where 73 means
            // something else.
            case 73: if (!attrib) va = q.i; break;
            case 74: if (attrib) va = q.i; break;
            case 70: if (attrib) flags = q.i; break;
            case 230: p.flip = q.d < 0; break;
            default: break;
            }
        if (!(wf > 0))
            wf = 1;
        // Our nine base points: column left/middle/right, row lower/middle/upper. DXF's left
        // baseline text stands at its first point; every other alignment at its second.
        int pos = 0;
        bool useSecond = false;
        // Aligned and fitted text spans its two points, so no single base point applies; -1 says
        // so, and both points are in v.
        if (ha == 3 || ha == 5) {
            pos = -1;  // set between its two points
            useSecond = true;
        } else if (ha == 4) {
            // "Middle" has a code of its own and means the centre of the nine points, whatever the
            // vertical alignment says.
            pos = 4;
            useSecond = true;
        } else {
            const int col = int(std::clamp<int64_t>(ha, 0, 2));
            // Baseline and bottom both take the lower row. Centred (1) and top (3) give row 2,
            // column 1: 2 * 3 + 1 = 7.
            const int row = va == 2 ? 1 : va == 3 ? 2 : 0;
            pos = row * 3 + col;
            useSecond = ha != 0 || va != 0;
        }
        // An alignment that calls for a second point the file lacks falls back on the first,
        // rather than putting the text at the origin.
        if (useSecond && !second)
            ax = x, ay = y;
        p.flags = pos;
        p.v = {useSecond ? ax : x, useSecond ? ay : y, x, y, h, wf, ang, 1.0};
        // Bit 1 marks an invisible attribute. It stays among the insert's attributes as one not
        // taken, with its reason.
        if (attrib && (flags & 1)) {
            p.kind = Prim::Other;
            p.name = QStringLiteral("ATTRIB");
            p.why = QStringLiteral("非表示");
        }
        return p;
    }

    void spline(Prim& p)
    {
        Cur c{body_};
        std::vector<double> ctrl, fit, knots, weights;
        int degree = 3;
        for (; c.i < body_.size(); ++c.i) {
            const Pair& q = body_[c.i];
            // The counts are checked against the pairs after the one that holds them: one for a
            // knot, two for a control or fit point. The lists themselves grow with the pairs
            // actually met.
            Cur rest{body_, c.i + 1};
            switch (q.code) {
            case 70: p.closed = (q.i & 1) != 0; break;
            case 71: degree = int(std::clamp<int64_t>(q.i, 1, 11)); break;
            case 40: knots.push_back(q.d); break;
            case 41: weights.push_back(q.d); break;
            case 72:
                if (!counted(q.i, 1, rest, "SPLINE ノット"))
                    return;
                break;
            case 73:
                if (!counted(q.i, 2, rest, "SPLINE 制御点"))
                    return;
                break;
            case 74:
                if (!counted(q.i, 2, rest, "SPLINE 通過点"))
                    return;
                break;
            case 10: ctrl.insert(ctrl.end(), {q.d, 0}); break;
            case 20: if (!ctrl.empty()) ctrl.back() = q.d; break;
            case 11: fit.insert(fit.end(), {q.d, 0}); break;
            case 21: if (!fit.empty()) fit.back() = q.d; break;
            default: break;
            }
        }
        p.kind = Prim::Spline;
        // Through its fit points where it has them; else along the curve its control points make.
        p.v = fit.size() >= 4 ? std::move(fit) : splinePoints(ctrl, std::move(knots), std::move(weights), degree);
        p.flip = false;
    }

    // One boundary path of a hatch as points; false when the file is damaged.
    bool hatchLoop(Cur& c, std::vector<double>& out)
    {
        // Boundary data has no names, only an order, so the reads from here on must follow the
        // file's order exactly. A step left out would leave the cursor on the wrong pair and make
        // the later reads return defaults.
        const int64_t flags = c.integer(92);
        if (flags & 2) {  // a polyline
            const bool bulges = c.integer(72) != 0;
            const bool closedFlag = c.integer(73, 1) != 0;
            const int64_t n = c.integer(93);
            // With bulges a vertex takes three pairs, without them two.
            if (!counted(n, bulges ? 3 : 2, c, "HATCH 頂点"))
                return false;
            std::vector<double> pts, bs;
            for (int64_t k = 0; k < n; ++k) {
                const double x = c.real(10), y = c.real(20);
                pts.insert(pts.end(), {x, y});
                bs.push_back(bulges ? c.real(42) : 0);
            }
            (void)closedFlag;  // a boundary is closed whatever the flag says
            out = bulged(pts, bs, true);
        } else {
            const int64_t n = c.integer(93);
            if (!counted(n, 1, c, "HATCH 境界の辺"))
                return false;
            for (int64_t k = 0; k < n; ++k) {
                const int64_t type = c.integer(72);
                // Each edge starts where the one before ended, so a point equal to the last one is
                // left out.
                auto addPt = [&](double x, double y) {
                    if (out.size() < 2 || out[out.size() - 2] != x || out.back() != y)
                        out.insert(out.end(), {x, y});
                };
                if (type == 1) {
                    const double x1 = c.real(10), y1 = c.real(20), x2 = c.real(11), y2 = c.real(21);
                    addPt(x1, y1);
                    addPt(x2, y2);
                } else if (type == 2 || type == 3) {
                    const double cx = c.real(10), cy = c.real(20);
                    double mx = 0, my = 0;
                    if (type == 3)
                        mx = c.real(11), my = c.real(21);
                    // The radius for an arc, but the ratio of minor to major axis for an ellipse.
                    const double r = c.real(40);
                    double a0 = c.real(50) * kPi / 180, a1 = c.real(51) * kPi / 180;
                    const bool ccw = c.integer(73, 1) != 0;
                    // The angles of a clockwise edge are measured clockwise, so they are negated.
                    // Then the end is moved by a turn where needed, to lie on the right side of
                    // the start: 350 to 10 becomes 350 to 370 anticlockwise, and -350 to -370
                    // clockwise.
                    if (!ccw)
                        a0 = -a0, a1 = -a1;
                    if (ccw && a1 <= a0)
                        a1 += 2 * kPi;
                    if (!ccw && a1 >= a0)
                        a1 -= 2 * kPi;
                    // Leaves out this edge alone. Its pairs have been consumed already, so the
                    // next edge is read from the right place.
                    if (!std::isfinite(a0) || !std::isfinite(a1) || !std::isfinite(r))
                        continue;
                    const int steps = std::clamp(int(std::ceil(std::fabs(a1 - a0) / (kPi / 32))), 2, 128);
                    // Starts at 0, unlike arcPoints(), since the start of the edge may not be in
                    // the outline yet; addPt() drops it if it is.
                    for (int s = 0; s <= steps; ++s) {
                        const double a = a0 + (a1 - a0) * s / steps;
                        if (type == 2)
                            addPt(cx + r * std::cos(a), cy + r * std::sin(a));
                        else  // elliptic: r is the minor-to-major ratio
                            addPt(cx + mx * std::cos(a) - r * my * std::sin(a), cy + my * std::cos(a) + r * mx * std::sin(a));
                    }
                } else if (type == 4) {
                    // Read only to move the cursor on, as are the flag in 74 and the knots and
                    // weights below. The outline follows the fit points when there are at least
                    // two, else the control points.
                    c.integer(94);
                    const bool rational = c.integer(73) != 0;
                    c.integer(74);
                    const int64_t knots = c.integer(95), ctrl = c.integer(96);
                    if (!counted(knots, 1, c, "HATCH スプラインのノット"))
                        return false;
                    for (int64_t j = 0; j < knots; ++j)
                        c.real(40);
                    if (!counted(ctrl, 2, c, "HATCH スプラインの制御点"))
                        return false;
                    std::vector<double> cp;
                    for (int64_t j = 0; j < ctrl; ++j) {
                        const double x = c.real(10), y = c.real(20);
                        cp.insert(cp.end(), {x, y});
                        if (rational)
                            c.real(42);
                    }
                    std::vector<double> fp;
                    if (c.at(97)) {
                        const int64_t nf = c.integer(97);
                        if (!counted(nf, 2, c, "HATCH スプラインの通過点"))
                            return false;
                        for (int64_t j = 0; j < nf; ++j) {
                            const double x = c.real(11), y = c.real(21);
                            fp.insert(fp.end(), {x, y});
                        }
                        c.real(12), c.real(22), c.real(13), c.real(23);
                    }
                    const auto& use = fp.size() >= 4 ? fp : cp;
                    for (size_t j = 0; j + 1 < use.size(); j += 2)
                        addPt(use[j], use[j + 1]);
                } else {
                    // With an unknown edge type there is no telling how many pairs belong to it,
                    // so the file is refused. A missing type reads as 0 and ends here too.
                    return fail(QStringLiteral("%1: HATCH の境界の辺の種類 %2 は DXF にありません。")
                                    .arg(t_.place(c.b.front()))
                                    .arg(type));
                }
            }
        }
        // The boundary's source objects.
        if (c.at(97)) {
            const int64_t n = c.integer(97);
            if (!counted(n, 1, c, "HATCH 境界の図形"))
                return false;
            // The handles are not used, but must be passed so that the next path starts at its
            // code 92.
            for (int64_t k = 0; k < n && c.at(330); ++k)
                ++c.i;
        }
        return true;
    }

    void hatch(Prim& p)
    {
        p.kind = Prim::Hatch;
        Cur c{body_};
        // Only the pairs before the path count are searched here. The codes 2 and 70 wanted are
        // those of the hatch itself, and its elevation point must not be taken for boundary data.
        while (c.i < body_.size() && body_[c.i].code != 91) {
            const Pair& q = body_[c.i++];
            if (q.code == 2)
                p.name = name(q.s).trimmed();
            else if (q.code == 70)
                p.flags = (q.i & 1) ? 1 : 0;
        }
        const int64_t loops = c.integer(91);
        // Without a code 91 the count is 0, which passes and gives a hatch without outlines.
        if (!counted(loops, 3, c, "HATCH 境界"))
            return;
        for (int64_t k = 0; k < loops; ++k) {
            // Unknown pairs before a path are skipped, as other readers do.
            while (c.i < body_.size() && !c.at(92))
                ++c.i;
            std::vector<double> loop;
            if (!hatchLoop(c, loop))
                return;
            // Fewer than three points enclose no area, so such a path is dropped and the rest of
            // the hatch kept.
            if (loop.size() >= 6)
                p.loops.push_back(std::move(loop));
        }
        double angle = 0, scale = 1;
        bool gradient = false;
        for (; c.i < body_.size(); ++c.i) {
            const Pair& q = body_[c.i];
            Cur rest{body_, c.i + 1};
            switch (q.code) {
            case 52: angle = q.d; break;
            case 41: scale = q.d; break;
            case 78:
                // Pattern lines, dashes and seed points are not kept; their counts are checked
                // only to notice a damaged file.
                if (!counted(q.i, 5, rest, "HATCH 模様の線"))
                    return;
                break;
            case 79:
                if (!counted(q.i, 1, rest, "HATCH 模様の破線"))
                    return;
                break;
            case 98:
                if (!counted(q.i, 2, rest, "HATCH 種の点"))
                    return;
                break;
            case 450: gradient = q.i != 0; break;
            default: break;
            }
        }
        // A gradient is taken as a solid fill, and the pattern name SOLID counts as one even when
        // the flag in code 70 is not set.
        if (gradient || p.name.compare(QLatin1String("SOLID"), Qt::CaseInsensitive) == 0)
            p.flags = 1;
        p.v = {angle, scale};
    }
};

} // namespace

bool readModel(std::string_view bytes, Model& m, QString& error)
{
    // The text must stay in place until this returns, as the reader works on views of it. On
    // failure the model keeps what was read up to that point, so it is fit for use only when the
    // result is true.
    m.bytes = bytes.size();
    Reader r(bytes, m);
    return r.run(error);
}

} // namespace pwdxf
