// CSV drawing file reader: CSV records line by line, keyword blocks handed to the keyword
// reader, so one file may mix both.
#include "Drawmain.h"
#include "DrawmainFmt.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"

#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cmath>
#include <memory>

namespace {

// The file's angles are in degrees; dividing by this gives radians.
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kLimit = 2147483647.0;

// Holds references to the shared current attributes, so writing through a copy changes what later
// records see.
struct CurrentAttrs {
    LINEATTR& line = draw_curlineattr();
    TEXTATTR1& text1 = draw_curtextattr1();
    TEXTATTR2& text2 = draw_curtextattr2();
};

CurrentAttrs cur() { return CurrentAttrs{}; }

// Fields count from 0, and field 0 is the record code, so a record's data begins at 1.
QString col(const QString& line, int n) { return Utild::d_col(line, n); }
double fcol(const QString& line, int n) { return Utild::datof(col(line, n)); }
int icol(const QString& line, int n) { return Utild::datoi(col(line, n)); }

// The file's line thickness is one less than the stored one: "100,3,0,1,0.5" gives 線色 3, 線種 0, 線太
// 2 and width 0.5.
void parseLineAttr(const QString& s, LINEATTR& a)
{
    a.線色 = icol(s, 1);
    a.線種 = icol(s, 2);   // written mapped, read as it stands
    a.線太 = icol(s, 3) + 1;
    a.width = float(fcol(s, 4));
}

// Both angles stay in degrees here; Reader::text converts them when it builds a text.
void parseText1(const QString& s, TEXTATTR1& a)
{
    a.size = fcol(s, 1);
    a.ratio = fcol(s, 2);
    a.pitch = fcol(s, 3);
    a.spare = fcol(s, 4);
    a.lineFeed = fcol(s, 5);
    a.rowAngle = fcol(s, 6);
    a.charAngle = fcol(s, 7);
    a.color = icol(s, 8);
    a.vertical = icol(s, 9);
    a.basePoint = icol(s, 10);
    draw_setwide(a.font, 256, col(s, 11));
    a.option1 = icol(s, 12);
    a.option2 = icol(s, 13);
}

void parseText2(const QString& s, TEXTATTR2& a)
{
    a.枠タイプ = icol(s, 1);
    a.arrowSize = float(fcol(s, 2));
    a.frameColor = icol(s, 3);
    a.frameStyle = icol(s, 4);
    a.frameWidth = icol(s, 5);
    a.frameSize = float(fcol(s, 6));
    a.arrowType = icol(s, 7);
}

// The file may give the corners in either order; sorted edges keep width and height from coming
// out negative.
DRECT normalised(double l, double t, double r, double b)
{
    DRECT rc;
    rc.left = std::min(l, r);
    rc.right = std::max(l, r);
    rc.top = std::min(t, b);
    rc.bottom = std::max(t, b);
    return rc;
}

// Turns records into elements of one drawing. Codes 100, 102 and 103 set attributes and 1000 sets
// the layer for the records that follow, so lines must be handled in file order. The line list is
// held by reference and must outlive the reader.
class Reader {
public:
    Reader(DRAW2* d, const QStringList& lines, int tagBase) : d_(d), lines_(lines), tagBase_(tagBase)
    {
        // Records standing before the first layer record go on the drawing's current layer.
        layer_ = d->curlay;
    }
    void run(int& index);

private:
    DRAW2* d_;
    const QStringList& lines_;
    // Number of tags the drawing held before the read. It is added to a part's number: with 5 tags
    // present, a part's 2 becomes 7.
    int tagBase_;
    int layer_ = 0;

    void common(ELMATTR& e, const QString& s)
    {
        e.layer = layer_;
        // Field 2 is a group name; grpadd supplies the number used in this drawing.
        e.group = d_->grpadd(col(s, 2), TLayerState(7));
    }
    void record(const QString& s, int& index);
    void arc(const QString& s);
    void polyline(const QString& s, int code);
    void part(const QString& s);
    void text(const QString& s, int code, int& index);
    void simpleText(const QString& s);
    void frame(const QString& label, double l, double t, double r, double b, int colour);
};

// Counts in the caller's variable, so that draw_load2 can name the line reached when a record
// throws.
void Reader::run(int& index)
{
    // The loop's increment steps past the last line a record or block has used.
    for (index = 0; index < lines_.size(); ++index) {
        // The progress window follows the lines; what the user does meanwhile is handled here.
        if (TFormCount* f = PRM.fcount.data()) {
            f->pos = uint32_t(index);
            f->max = uint32_t(lines_.size());
            f->update();
            QCoreApplication::processEvents();
        }
        const QString& s = lines_[index];
        if (s.left(6).compare(QLatin1String("object"), Qt::CaseInsensitive) == 0) {
            // The block alone is read, from the line after "object" to its own "end".
            const QString word = Utild::d_col(s.trimmed(), 1, u' ', QString());
            // A separate counter: if the block throws, index still names its "object" line. On
            // return j stands on the block's "end".
            int j = index + 1;
            draw_readelm(d_, lines_, j, draw_kindof(word));
            index = j;
            continue;
        }
        if (s.startsWith(QLatin1String("//")))
            continue;
        record(s, index);
    }
}

// Sends one record to its handler by code; unknown codes are ignored. index is passed on because a
// text may run over several lines.
void Reader::record(const QString& s, int& index)
{
    const int code = Utild::datoi(col(s, 0));
    switch (code) {
    case 0: {
        TAG t;
        // The whole line is kept as the tag, with its code field.
        draw_setwide(t.text, 1024, s);
        d_->tags.add(t);
        return;
    }
    case 2: {
        LINE l;
        l.clear();
        common(l, s);
        // Taken as they stand now; a later 100 record affects just the shapes after it.
        l.attr = cur().line;
        l.sX = fcol(s, 3);
        l.sY = fcol(s, 4);
        l.eX = fcol(s, 5);
        l.eY = fcol(s, 6);
        d_->addline(l, elmLine);
        return;
    }
    case 3: case 4: case 7: case 8:
        arc(s);
        return;
    case 5: case 9: case 6: case 12:
        polyline(s, code);
        return;
    case 10:
        part(s);
        return;
    case 11: case 15:
        text(s, code, index);
        return;
    case 13:
        simpleText(s);
        return;
    case 100:
        parseLineAttr(s, cur().line);
        return;
    case 102:
        parseText1(s, cur().text1);
        return;
    case 103:
        parseText2(s, cur().text2);
        return;
    case 200: {
        frame(col(s, 2), fcol(s, 4), fcol(s, 5), fcol(s, 6), fcol(s, 7), icol(s, 8));
        return;
    }
    case 1000: {
        TLAYER t;
        t.name = col(s, 1);
        t.state = icol(s, 2);
        // A state of 0 is replaced by 7, the state groups are given in this reader.
        if (t.state == 0)
            t.state = 7;
        layer_ = d_->layadd(&t);
        return;
    }
    case 2000: {
        d_->text4 = col(s, 1);
        d_->名称 = col(s, 2);
        d_->情報 = col(s, 3);
        // The file holds the inverse scale: 50 gives 0.02. Zero leaves the scale as it was and
        // avoids a division by zero.
        const double inv = fcol(s, 4);
        if (inv != 0)
            d_->scale = 1.0 / inv;
        d_->幅 = fcol(s, 7);
        d_->高さ = fcol(s, 8);
        d_->bounds.left = fcol(s, 9);
        d_->bounds.top = fcol(s, 10);
        d_->bounds.right = fcol(s, 11);
        d_->bounds.bottom = fcol(s, 12);
        // The number is read from the first full-width hyphen onwards, the hyphen included;
        // without one it is 0.
        const int dash = d_->text4.indexOf(QChar(0xFF0D));
        d_->number = dash < 0 ? 0 : Utild::datoi(d_->text4.mid(dash));
        return;
    }
    default:
        return;
    }
}

void Reader::arc(const QString& s)
{
    ARC a;
    a.clear();
    common(a, s);
    a.attr = cur().line;
    a.X = fcol(s, 3);
    a.Y = fcol(s, 4);
    a.半径X = fcol(s, 5);
    a.半径Y = fcol(s, 6);
    // A missing second radius means a circle.
    if (a.半径Y == 0)
        a.半径Y = a.半径X;
    a.角度 = fcol(s, 7) / kDegPerRad;
    // Start and end are made relative to the arc's rotation, with a full turn added so that a
    // start smaller than the rotation stays positive: rotation 30 and start 10 give 340 degrees,
    // in radians. The result is not reduced and can exceed a full turn.
    a.始点角度 = fcol(s, 8) / kDegPerRad + (kTwoPi - a.角度);
    a.終点角度 = fcol(s, 9) / kDegPerRad + (kTwoPi - a.角度);
    d_->addarc(a, elmArc);
}

void Reader::polyline(const QString& s, int code)
{
    POLYLINE p;
    p.clear();
    common(p, s);
    p.attr = cur().line;
    const int fields = Utild::dcolcnt(s, u',');
    if (code == 6 || code == 12) {
        // The count is checked against the fields the line really has before anything grows.
        const int n = icol(s, 3);
        // Four fields come before the coordinates: a line of 10 fields has room for (10 - 4) / 2 =
        // 3 points, and a count of 4 throws.
        const int room = std::max(0, (fields - 4) / 2);
        if (n < 0 || n > room)
            throw EDrawFileError(QStringLiteral("折れ線の点の数が行の項目数と合いません。"));
        for (int k = 0; k < n; ++k)
            p.構成点.add(DPoint(fcol(s, 4 + 2 * k), fcol(s, 5 + 2 * k)));
        d_->addpolyline(p, elmPolyline);
        return;
    }
    // Codes 5 and 9 carry no count; pairs run to the first empty field. The first point is stored
    // once and each further one adds three: A, B, C become A, A, B, B, B, C, C.
    int f = 4;
    bool first = true;
    DPoint prev;
    while (f + 1 < fields) {
        const QString xs = col(s, f), ys = col(s, f + 1);
        if (xs.isEmpty() || ys.isEmpty())
            break;
        const DPoint q(Utild::datof(xs), Utild::datof(ys));
        if (first) {
            p.構成点.add(q);   // kept only once a second point follows
            first = false;
        } else {
            p.構成点.add(prev);
            p.構成点.add(q);
            p.構成点.add(q);
        }
        prev = q;
        f += 2;
    }
    // A lone point makes no curve, so the list is emptied, though the element is still added.
    if (p.構成点.count == 1)
        p.構成点.clear();
    // f now stands just after the last pair: with two points in a line of nine fields it is 8, the
    // final field.
    p.モード = icol(s, f);
    d_->addpolyline(p, elmCurve);
}

void Reader::part(const QString& s)
{
    PART p;
    p.clear();
    common(p, s);
    p.user = icol(s, 1) + tagBase_;
    p.ファイル = col(s, 3);
    p.名称 = col(s, 4);
    p.情報 = col(s, 5);
    p.X = fcol(s, 6);
    p.Y = fcol(s, 7);
    p.z = fcol(s, 8);
    p.角度 = fcol(s, 9) / kDegPerRad;
    p.count = icol(s, 10);
    p.count = icol(s, 11);
    double l = fcol(s, 12), t = fcol(s, 13), r = fcol(s, 14), b = fcol(s, 15);
    const QStringList pieces = col(s, 16).split(u' ', Qt::SkipEmptyParts);
    // Field 16 lists base points as blank-separated numbers: "0 0 10 5" gives two points, and an
    // odd number left at the end is ignored.
    for (int k = 0; k < pieces.size() / 2; ++k)
        p.基準点.add(DPoint(Utild::datof(pieces.value(2 * k)), Utild::datof(pieces.value(2 * k + 1))));
    if (r > kLimit || b > kLimit)
        throw EDrawFileError(
            QStringLiteral("パラメ部品のサイズが異常です、表示位置又は倍率を変える事で正常になることがあります。"));
    // A far edge below the negative limit falls back to the opposite edge, giving size 0. This has
    // to come before normalised, which would otherwise take the huge value as the near edge.
    if (r < -kLimit)
        r = l;
    if (b < -kLimit)
        b = t;
    p.bounds = normalised(l, t, r, b);
    p.幅 = p.bounds.right - p.bounds.left;
    p.高さ = p.bounds.bottom - p.bounds.top;
    d_->addpart(p, elmPart);
}

// Shared by record 200 and by texts whose frame type is 1; both become input fields, placed by
// their bounds with X and Y at 0.
void Reader::frame(const QString& label, double l, double t, double r, double b, int colour)
{
    TEXTBOX f;
    f.clear();
    f.layer = layer_;
    f.group = 0;
    f.ラベル = label;
    f.X = f.Y = 0;
    f.bounds = normalised(l, t, r, b);
    f.frame.frameColor = colour;   // the frame's line colour
    d_->addtext(f, elmInput);
}

void Reader::text(const QString& first, int code, int& index)
{
    const QString g = col(first, 2);
    const CurrentAttrs a = cur();
    if (!g.isEmpty() && a.text2.枠タイプ == 1) {
        frame(g, fcol(first, 6), fcol(first, 7), fcol(first, 8), fcol(first, 9), a.text2.frameColor);
        return;
    }
    TEXTBOX t;
    t.clear();
    common(t, first);
    QString s = first;
    // A text with line breaks spans lines, so lines are joined until five fields exist.
    // "11,0,g,abc" has four; joined with "def,10,20" it gives a two-line text at X 10, Y 20.
    // Moving index keeps run from taking the second line as a record.
    while (index < lines_.size() - 1 && Utild::dcolcnt(s, u',') < 5) {
        ++index;
        s += QStringLiteral("\r\n") + lines_[index];
    }
    s.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    t.文字列 = col(s, 3);
    t.X = fcol(s, 4);
    t.Y = fcol(s, 5);
    t.サイズ = a.text1.size;
    t.幅比率 = a.text1.ratio;
    t.間隔 = a.text1.pitch;
    t.改行幅 = a.text1.lineFeed;
    t.字角度 = a.text1.charAngle / kDegPerRad;
    t.色 = a.text1.color;
    t.縦書 = a.text1.vertical;
    t.基準点 = a.text1.basePoint;
    t.フォント = draw_getwide(a.text1.font, 256);
    t.frame = a.text2;
    if (t.基準点 == 0)
        t.サイズ = 1.0;
    t.owner = d_;
    // Needs the owner, size, font and text set above, and gives the bounds used below. The row
    // angle is set afterwards, so W and H are measured without it and the offset is turned
    // separately.
    t.update();
    t.列角度 = a.text1.rowAngle / kDegPerRad;
    const double S = t.サイズ * d_->scale;
    const double W = t.bounds.width(), H = t.bounds.height();
    const double n = t.文字列.size();
    double dx = 0, dy = 0;
    if (t.縦書 != 0) {
        // Turns the base point a quarter round a three-by-three grid: 1 goes to 7, 7 to 9, 9 to 3
        // and 3 to 1, while 5 stays. It is applied after the switch, which needs the file's own
        // number.
        static const int nextBase[10] = {0, 7, 4, 1, 8, 5, 2, 9, 6, 3};
        switch (t.基準点) {
        case 1: case 2: case 3: dx = S - W; break;
        case 4: dx = (S - W) / 2; break;
        case 5: dx = (S - W) / 2; dy = d_->scale * t.間隔 * n / 2; break;
        case 6: dx = (S - W) / 2; dy = d_->scale * t.間隔 * n; break;
        default: break;
        }
        if (t.基準点 >= 0 && t.基準点 <= 9)
            t.基準点 = nextBase[t.基準点];
    } else {
        switch (t.基準点) {
        // With S 5 and H 15, base points 1 to 3 shift by -10 and 4 to 6 by -5; the others stay.
        case 1: case 2: case 3: dy = S - H; break;
        case 4: case 5: case 6: dy = (S - H) / 2; break;
        default: break;
        }
    }
    const double c = std::cos(t.列角度), sn = std::sin(t.列角度);
    // Turns the offset by the row angle: at 90 degrees a shift of 0, -10 moves the text by 10 in X
    // and 0 in Y.
    t.X += dx * c - dy * sn;
    t.Y += dx * sn + dy * c;
    if (code == 11) {
        d_->addtext(t, elmText);
        return;
    }
    // Code 15 becomes a measure; its second point, fields 7 and 8, is passed relative to the text
    // position already shifted above.
    MEASURE m(1, 0, 100.0, 30.0, 0.0, a.line);
    const double x2 = fcol(s, 7), y2 = fcol(s, 8);
    d_->add_measure(t.X, t.Y, t.X, t.Y, m, x2 - t.X, y2 - t.Y, t.文字列, t);
}

void Reader::simpleText(const QString& s)
{
    TEXT2 t;
    t.group = d_->grpadd(col(s, 2), TLayerState(7));
    t.layer = layer_;
    draw_setwide(t.text, 256, col(s, 3));
    t.X = fcol(s, 4);
    t.Y = fcol(s, 5);
    t.種類 = elmText;
    t.size = float(cur().text1.size);
    t.color = cur().text1.color;
    t.basePoint = cur().text1.basePoint;
    // Appended directly to the list, so the drawing's element count is raised by hand on the next
    // line.
    d_->texts2.add(t);
    d_->count += 1;
}

QString withIndex(const QString& msg, int index)
{
    return msg + QStringLiteral("\r\ndrawload2 index") + QString::number(index);
}

// The read's two durations and the drawing's counts, for the drawing log.
void logLoad(const DRAW2& d, double readSeconds, double updateSeconds)
{
    LOGADD(DM_DRAW, QStringLiteral("#drawload2 %s time %.2f %.2f"), d.ファイル, readSeconds, updateSeconds);
    const std::pair<const char*, int> counts[] = {
        {"count %d", d.count},          {"list %d", d.elements.count}, {"layer %d", d.layers.count},
        {"group %d", d.groups.count},   {"line %d", d.lines.count},    {"poly %d", d.polylines.count},
        {"arc %d", d.arcs.count},       {"point %d", d.points.count},  {"part %d", d.children.count},
        {"text %d", d.texts.count},     {"text2 %d", d.texts2.count},  {"measure %d", d.measures.count},
    };
    for (const auto& [format, n] : counts)
        LOGADD(DM_DRAW, QString::fromLatin1(format), n);
}

} // namespace

// These three expect a text laid out like the matching record, its data starting at field 1. They
// change the shared current attributes, not values of one drawing.
void DRAW2::set_slineattr(const QString& text) { parseLineAttr(text, cur().line); }
void DRAW2::set_stextattr1(const QString& text) { parseText1(text, cur().text1); }
void DRAW2::set_stextattr2(const QString& text) { parseText2(text, cur().text2); }


int draw_load2(DRAW2*& d, const QString& path, bool quiet)
{
    // Comes before the file test, so a call that answers 0 has reset the current attributes too.
    draw_clearcurattrs();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return 0;
    QStringList lines;
    QString error;
    if (!ptext::readLines(path, lines, &error, ptext::Encoding::Cp932, true))
        throw EDrawFileError(error.isEmpty() ? QStringLiteral("図面ファイルを読み込めません: ") + path : error);

    // A drawing passed in is read in place (callers keep their pointers into it); a backup
    // puts it back when the file turns out damaged.
    const bool created = d == nullptr;
    std::unique_ptr<DRAW2> fresh;
    std::unique_ptr<DRAW2> backup;
    if (created) {
        fresh = std::make_unique<DRAW2>();
        fresh->ファイル = QFileInfo(path).fileName();
        fresh->text5 = path;
    } else {
        backup = std::make_unique<DRAW2>(*d);
    }
    DRAW2* work = created ? fresh.get() : d;
    // Taken before reading starts, while the count covers just the earlier tags.
    const int tagBase = created ? 0 : work->tags.count;
    work->modified = 0;
    work->set_lineattr(0, 0, 1, 0.0f);
    QElapsedTimer ticks;
    ticks.start();
    int index = 0;
    // Undoes the read, shows the message and hands back the exception for the caller to throw.
    // index is captured by reference, so the message carries its value at the moment of failure.
    auto fail = [&](const QString& why) {
        const QString msg = withIndex(path + QStringLiteral(": ") + why, index);
        if (created)
            d = nullptr;
        else
            *d = *backup;
        if (!quiet)
            psys::MessageBox(msg, QStringLiteral("図面ファイル"), psys::MB_OK | psys::MB_ICONERROR);
        return EDrawFileError(msg);
    };
    // EDrawFileError is caught first because it is itself a std::exception; other exceptions are
    // converted, so callers of the read meet one type.
    try {
        Reader r(work, lines, tagBase);
        r.run(index);
    } catch (const EDrawFileError& e) {
        throw fail(e.message);
    } catch (const std::exception& e) {
        throw fail(QString::fromUtf8(e.what()));
    }
    // The reader, which refers to this list, is already gone; the memory is released before the
    // update.
    lines.clear();
    const qint64 read = ticks.elapsed();
    work->update();
    // Needs the bounds from the update just above; a size given by the file is kept.
    if (work->幅 <= 0)
        work->幅 = work->bounds.width();
    if (work->高さ <= 0)
        work->高さ = work->bounds.height();
    work->modified = 0;
    const qint64 updated = ticks.elapsed();
    if (LOGLEVEL & 2)
        logLoad(*work, read * 0.001, (updated - read) * 0.001);
    // The caller's pointer is set only here, once reading and updating are done; until then fresh
    // owns the new drawing and frees it if something throws.
    if (created)
        d = fresh.release();
    return 1;
}
