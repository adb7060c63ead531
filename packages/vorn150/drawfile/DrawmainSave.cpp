// CSV drawing file writer (.sfi records).
#include "vorn150/element/Draw_math.h"
#include "Drawmain.h"
#include "DrawmainFmt.h"
#include "vorn150/Util.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

using drawfmt::cfmt;

// "%f" unless six decimals lose the value; then as many decimals as it takes, so that the
// reader's 1 / value gives the scale back (1/300 written as 0.003333 came back as 300.03).
QString exactReal(double v)
{
    // NaN never equals itself and infinity has no decimal form, so neither could pass the
    // comparison below.
    if (!std::isfinite(v))
        return QStringLiteral("0.000000");
    // Stops at the first precision that reads back as the same double: 0.005 stays "0.005000",
    // while 1/300 needs many more digits.
    for (int prec = 6; prec <= 20; ++prec) {
        const QString s = cfmt("%.*f", prec, v);
        if (drawfmt::cstrtod(s) == v)
            return s;
    }
    // Reached by values too small for 20 decimals; 17 significant digits bring back any finite
    // double.
    return cfmt("%.17g", v);
}

// Translates line types 0 to 5 to the numbers used in the file, for example 2 to 4 and 5 to 12.
// Other values pass through unchanged.
int mapLineType(int t)
{
    switch (t) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 4;
    case 3: return 7;
    case 4: return 10;
    case 5: return 12;
    default: return t;
    }
}

// "0.0##": one to three decimals.
QString arcReal(double v) { return Utild::FormatFloat(QStringLiteral("0.0##"), v); }

QString quoted(const QString& s)
{
    // Inner quotes are doubled so the reader's quote scan keeps the field whole.
    QString q = s;
    // The text a"b comes out as "a""b".
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// The four state memories of the writer: the last line of each state record kind.
struct WriterState {
    QString r100, r102, r103, r1000;
    // Needed before each file. A line left over from the previous save would suppress the same
    // state record in the new file.
    void clear()
    {
        r100.clear();
        r102.clear();
        r103.clear();
        r1000.clear();
    }
};

// One set for the whole process, shared by all writers, so its contents outlive a single save.
WriterState& state()
{
    static WriterState s;
    return s;
}

class CsvWriter {
public:
    // Keeps a reference to the caller's list, which must outlive the writer. Lines are appended in
    // file order.
    explicit CsvWriter(QStringList& out) : list(out) {}

    void element(ELMATTR* e);

private:
    QStringList& list;

    // Layer and group are looked up in the owning part, or in the default part for an element
    // without an owner.
    static PART* ownerOf(ELMATTR* e) { return e->owner ? e->owner : draw_defaultpart(); }

    // Writes a state record only when it differs from the last one of its kind. The record holds
    // for the elements after it, so it must be added before the element's own line.
    void addState(QString& memory, const QString& line)
    {
        if (line == memory)
            return;
        memory = line;
        list << line;
    }
    void lineAttr(const LINEATTR& a)
    {
        // The line width number is written one lower than stored: colour 3, type 2, 線太 2 and width
        // 1 give "100,3,4,1,1.0".
        addState(state().r100, cfmt("%d,%d,%d,%d,%.1f", 100, a.線色, mapLineType(a.線種), a.線太 - 1,
                                    double(a.width)));
    }
    void layer(const TLAYER& l)
    {
        addState(state().r1000, QStringLiteral("1000,") + l.name + cfmt(",%d", l.state));
    }
    QString head(int code, int user, const QString& group) const
    {
        // Ends in a comma so that the caller can append its fields directly: code 2, user 5 and
        // group G give "2,5,G,".
        return cfmt("%d,%d,", code, user) + group + u',';
    }
    void text(TEXTBOX& t, int user, const QString& group, const TLAYER& lay);
    void line(const LINEATTR& a, const TLAYER& lay, int user, const QString& group, double x1, double y1,
              double x2, double y2)
    {
        lineAttr(a);
        layer(lay);
        list << head(2, user, group) + cfmt("%f,%f,%f,%f", x1, y1, x2, y2);
    }
    void measure(MEASURE& m);
    void arc(ARC& a, const QString& group);
};

void CsvWriter::text(TEXTBOX& t, int user, const QString& group, const TLAYER& lay)
{
    QString s = t.文字列;
    // A line break becomes the two characters backslash and n, which keeps the record on one line.
    // Only the local copy changes.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    // Empty text leaves no trace, not even state records.
    if (s.isEmpty())
        return;
    LINEATTR la;
    TEXTATTR1 a1;
    TEXTATTR2 a2;
    t.getattr(la, a1, a2);
    // The comparison is made on the formatted line, so sizes 3.001 and 3.004 both read 3.00 and
    // share one record.
    addState(state().r102,
             cfmt("%d,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%d,%d,%d,", 102, a1.size, a1.ratio, a1.pitch, 1.0,
                  a1.lineFeed, a1.rowAngle * kDeg, a1.charAngle * kDeg, a1.color, a1.vertical, a1.basePoint) +
                 draw_getwide(a1.font, 256) + cfmt(",%d,%d", 0, 0));
    addState(state().r103, cfmt("%d,%d,%f,%d,%d,%d,%.2f,%d", 103, a2.枠タイプ, double(a2.arrowSize), a2.frameColor,
                                a2.frameStyle, a2.frameWidth, double(a2.frameSize), a2.arrowType));
    layer(lay);
    list << head(11, user, group) + quoted(s) + cfmt(",%.2f,%.2f", t.X, t.Y);
}

// Writes only the figure itself; element() has to add the line and layer states first.
void CsvWriter::arc(ARC& a, const QString& group)
{
    const bool closed = a.始点角度 == a.終点角度;
    const bool round = a.半径X == a.半径Y;
    // Record code by shape: 3 full circle, 7 full ellipse, 4 circular arc, 8 elliptical arc. The
    // fields collected below must match it.
    const int code = closed ? (round ? 3 : 7) : (round ? 4 : 8);
    QList<double> v{a.X, a.Y};
    if (round) {
        v << a.半径X;
        if (!closed)
            v << a.角度 << a.始点角度 * kDeg << a.終点角度 * kDeg;
    } else {
        double ax = 0, ay = 0, bx = 0, by = 0;
        drotate(a.半径X, 0, a.角度, 0, 0, ax, ay);
        drotate(0, a.半径Y, a.角度, 0, 0, bx, by);
        // An ellipse is given by its centre and the absolute end points of both half axes, which
        // already contain the rotation.
        v << a.X + ax << a.Y + ay << a.X + bx << a.Y + by;
        if (!closed)
            v << a.始点角度 * kDeg << a.終点角度 * kDeg;
    }
    QString s = head(code, a.user, group);
    // The head ends in a comma, so the first value gets none. A circle of radius 5 at (10, 20),
    // user 1, group G gives "3,1,G,10.0,20.0,5.0".
    for (int i = 0; i < v.size(); ++i)
        s += (i ? QStringLiteral(",") : QString()) + arcReal(v[i]);
    list << s;
}

void CsvWriter::measure(MEASURE& m)
{
    // The text and the lines of a dimension carry the dimension's own number and group.
    PART* o = ownerOf(&m);
    const TLAYER& lay = o->lay(&m);
    const QString group = o->grp(&m).name;
    text(m.text, m.user, group, lay);

    // Each segment goes through line(), which asks for the states again; addState drops the
    // repeats.
    auto seg = [&](const DPoint& a, const DPoint& b) { line(m.attr, lay, m.user, group, a.x, a.y, b.x, b.y); };
    // Vector of the given length at angle t. A negative length points the opposite way.
    auto turned = [](double len, double t) {
        double x = 0, y = 0;
        drotate(len, 0, t, 0, 0, x, y);
        return DPoint(x, y);
    };
    auto plus = [](const DPoint& a, const DPoint& b) { return DPoint(a.x + b.x, a.y + b.y); };
    const double L = m.arrowLength;
    const double al = m.arrowAngle;

    // Equal measuring points mark a leader: a line from R to S, then a horizontal stroke as wide
    // as the text.
    if (m.p1 == m.p2) {
        const DPoint R = m.d4, S = m.d5;
        seg(R, S);
        const double w = m.text.bounds.width();
        // Base points 3, 6 and 9 have remainder 0 and send the stroke to the left of S; the others
        // from 1 to 8 send it to the right.
        if (m.text.基準点 % 3 > 0)
            seg(DPoint(S.x + w, S.y), S);
        else
            seg(DPoint(S.x - w, S.y), S);
        if (m.arrow == 1) {
            // The barbs start at R and open towards S, turned by the arrow angle to either side.
            const double th = std::atan2(S.y - R.y, S.x - R.x);
            seg(R, plus(R, turned(L, th - al)));
            seg(R, plus(R, turned(L, th + al)));
        }
        return;
    }
    // Extension lines from the measured points, left out when p3.y is 0.
    if (m.p3.y != 0) {
        seg(m.p1, plus(m.p1, m.d2));
        seg(m.p2, plus(m.p2, m.d2));
    }
    // Ends of the dimension line: the measured points moved by d3.
    const DPoint A1 = plus(m.p1, m.d3), A2 = plus(m.p2, m.d3);
    seg(A1, A2);
    const double phi = m.angle;
    if (m.arrow == 1) {
        seg(A1, plus(A1, turned(L, phi - al)));
        seg(A1, plus(A1, turned(L, phi + al)));
        // The negative length turns the barbs round at the second end. With phi 0 those at A1 run
        // towards +x and those at A2 towards -x.
        seg(A2, plus(A2, turned(-L, phi - al)));
        seg(A2, plus(A2, turned(-L, phi + al)));
    } else if (m.arrow == 2) {
        // One barb per end. The opposite signs of al put both on the same side of the line: with
        // phi 0 each has the y offset L·sin(al).
        seg(A1, plus(A1, turned(L, phi + al)));
        seg(A2, plus(A2, turned(-L, phi - al)));
    }
}

// Picks the record by kind and confirms the class with a cast. If the two disagree, or the kind is
// not listed, control falls out of the switch to the -1 record at the end.
void CsvWriter::element(ELMATTR* e)
{
    if (!e)
        return;
    PART* o = ownerOf(e);
    const QString group = o->grp(e).name;
    switch (e->種類) {
    case elmLine:
        if (auto* l = dynamic_cast<LINE*>(e)) {
            line(l->attr, o->lay(e), l->user, group, l->sX, l->sY, l->eX, l->eY);
            return;
        }
        break;
    case elmArc:
    case elmArc2:
        if (auto* a = dynamic_cast<ARC*>(e)) {
            lineAttr(a->attr);
            layer(o->lay(e));
            arc(*a, group);
            return;
        }
        break;
    case elmPolyline:
    case elmCurve:
        if (auto* p = dynamic_cast<POLYLINE*>(e)) {
            lineAttr(p->attr);
            layer(o->lay(e));
            // The point count precedes the coordinates, and curves share this record with
            // polylines. Two points give "6,1,G,2,0.00,0.00,5.00,0.00" for user 1 and group G.
            QString s = head(6, p->user, group) + QString::number(p->構成点.count);
            for (int i = 0; i < p->構成点.count; ++i)
                s += cfmt(",%.2f,%.2f", p->構成点[i].x, p->構成点[i].y);
            list << s;
            return;
        }
        break;
    case elmPart:
        if (auto* p = dynamic_cast<PART*>(e)) {
            lineAttr(p->attr);
            layer(o->lay(e));
            // Field 10 carries the part's element count, field 11 a 0.
            list << head(10, p->user, group) + p->ファイル + u',' + p->名称 + u',' + p->情報 +
                        cfmt(",%.1f,%.1f,%.3f,%.3f,%d,%d", p->X, p->Y, p->z, p->角度, p->count, 0);
            return;
        }
        break;
    case elmImage:
        if (auto* p = dynamic_cast<PART*>(e)) {
            layer(o->lay(e));
            list << head(17, p->user, group) + p->ファイル + u',' + p->名称 +
                        cfmt(",%.2f,%.2f,%.2f,%.2f", p->bounds.left, p->bounds.top, p->bounds.right,
                             p->bounds.bottom);
            return;
        }
        break;
    case elmText:
        if (auto* t = dynamic_cast<TEXTBOX*>(e)) {
            text(*t, t->user, group, o->lay(e));
            return;
        }
        break;
    case elmInput:
        return;   // written after every other element
    case elmMeasure:
        if (auto* m = dynamic_cast<MEASURE*>(e)) {
            measure(*m);
            return;
        }
        break;
    default:
        break;
    }
    // Fallback that keeps the element's place, user number and group, but no geometry.
    layer(o->lay(e));
    list << cfmt("%d,%d,", -1, e->user) + group;
}

} // namespace

// Returns 0 for a null drawing and 1 once the file is written; failures are thrown as
// EDrawFileError.
int draw_save(DRAW2* d, const QString& path)
{
    if (!d)
        return 0;
    // Declared outside the try block so that the handlers can report how far the loops got.
    int index = 0;
    try {
        state().clear();
        QStringList list;
        d->update();
        // The header holds the reciprocal of the scale: 300 is written as 1/300. A scale of 0
        // gives 0 instead of a division by zero.
        const double inv = d->scale != 0 ? 1.0 / d->scale : 0.0;
        list << QStringLiteral("2000,") + d->ファイル + u',' + d->名称 + u',' + d->情報 + u',' + exactReal(inv) +
                    cfmt(",%.0f,%.0f,%.0f,%.0f,%.3f,%.3f,%.3f,%.3f", 0.0, 0.0, d->幅, d->高さ, d->bounds.left,
                         d->bounds.top, d->bounds.right, d->bounds.bottom);
        CsvWriter w(list);
        for (index = 0; index < d->elements.count; ++index)
            w.element(d->elements[index]);
        bool first = true;
        for (index = 0; index < d->texts.count; ++index) {
            TEXTBOX& t = d->texts[index];
            // Input boxes are taken from the text list, leaving out deleted ones.
            if (t.種類 != elmInput || t.deleted)
                continue;
            // These two fixed state records go out once, and only if there is an input box. They
            // bypass the state memories, which are not consulted again in this save.
            if (first) {
                list << QStringLiteral("103,1,3.000000,0,0,2,1.00,2") << QStringLiteral("1000,図面枠,7");
                first = false;
            }
            list << cfmt("%d,%d,", 14, t.user) + t.ラベル + QStringLiteral(",\"   \"") +
                        cfmt(",%.2f,%.2f,%.2f,%.2f", t.bounds.left, t.bounds.top, t.bounds.right, t.bounds.bottom);
        }
        QString error;
        // The records are collected in memory and handed over in one call, so an error while
        // building them comes before any writing.
        if (!Utild::saveconf(list, path, &error))
            throw EDrawFileError(error.isEmpty() ? QStringLiteral("図面ファイルを保存できません: ") + path : error);
        return 1;
    } catch (const EDrawFileError& e) {
        // Also catches the error thrown just above. By then index equals the number of texts, so a
        // failed write with 12 texts ends in "drawsave index12".
        throw EDrawFileError(e.message + stringprintf(QStringLiteral("%sdrawsave index%d"), {"\r\n", index}));
    } catch (const std::exception& e) {
        throw EDrawFileError(QString::fromUtf8(e.what()) +
                             stringprintf(QStringLiteral("%sdrawsave index%d"), {"\r\n", index}));
    }
}
