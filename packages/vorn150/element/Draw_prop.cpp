/*
 * Exposes the fields of drawing elements as numbered, named properties, and builds text access and
 * binary streaming on top of them. Each class has a table that turns an index into a field
 * address, name, type and size; ELMATTR puts the common rows in front and forwards the rest by
 * element type. getdata and setdata look a row up by name, while writedata and readdata walk the
 * rows in order. Row order is thus the stream layout, and moving a row changes both the indexes
 * and the stored form.
 */
#include "Draw_part.h"
#include "Draw_prop.h"
#include "vorn150/MemoryStream.h"
#include "vorn150d/Utild.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// Degrees per radian, about 57.296. Angle fields hold radians while their text form is in degrees.
constexpr double kDeg = 180.0 / std::numbers::pi;

TPropertyInfo real(double* f, const char* n) { return TPropertyInfo(f, QString::fromUtf8(n), ptReal, 8); }
TPropertyInfo angle(double* f, const char* n) { return TPropertyInfo(f, QString::fromUtf8(n), ptAngle, 8); }
TPropertyInfo integer(void* f, const char* n, int type) { return TPropertyInfo(f, QString::fromUtf8(n), type, 4); }
// The size is the character count at the moment of the call. Streaming ignores it and ends the
// string with a zero unit instead.
TPropertyInfo text(QString* f, const char* n, int type)
{
    return TPropertyInfo(f, QString::fromUtf8(n), type, int(f->size()));
}
// 16 bytes per point, two doubles of 8. The size goes stale when the list changes, so the stream
// routines use the live count.
TPropertyInfo pointlist(Array<DPoint>* f, const char* n)
{
    return TPropertyInfo(f, QString::fromUtf8(n), ptPoints, f->count * 16);
}

} // namespace

// Shared tail of the LINE, ARC and POLYLINE tables, which call it with their own row count
// subtracted.
TPropertyInfo LINEATTR::GetPropertyInfo(LINEATTR* s, int i)
{
    switch (i) {
    case 0: return integer(&s->線色, "線色", ptColor);
    case 1: return integer(&s->線種, "線種", ptLineType);
    case 2: return integer(&s->線太, "線太", ptInt);
    default: return TPropertyInfo();
    }
}

TPropertyInfo LINE::GetPropertyInfo(LINE* s, int i)
{
    switch (i) {
    case 0: return real(&s->sX, "sX");
    case 1: return real(&s->sY, "sY");
    case 2: return real(&s->eX, "eX");
    case 3: return real(&s->eY, "eY");
    // Row 5 becomes LINEATTR row 1, 線種. The test stops a negative index from being forwarded.
    default: return i >= 4 ? LINEATTR::GetPropertyInfo(&s->attr, i - 4) : TPropertyInfo();
    }
}

TPropertyInfo ARC::GetPropertyInfo(ARC* s, int i)
{
    switch (i) {
    case 0: return real(&s->X, "X");
    case 1: return real(&s->Y, "Y");
    case 2: return real(&s->半径X, "半径X");
    case 3: return real(&s->半径Y, "半径Y");
    case 4: return angle(&s->角度, "角度");
    case 5: return angle(&s->始点角度, "始点角度");
    case 6: return angle(&s->終点角度, "終点角度");
    case 7: return integer(&s->形状, "形状", ptArcShape);
    case 8: return integer(&s->模様, "模様", ptPattern);
    case 9: return integer(&s->色, "色", ptColor);
    default: return i >= 10 ? LINEATTR::GetPropertyInfo(&s->attr, i - 10) : TPropertyInfo();
    }
}

TPropertyInfo POLYLINE::GetPropertyInfo(POLYLINE* s, int i)
{
    switch (i) {
    case 0: return pointlist(&s->構成点, "構成点");
    case 1: return integer(&s->モード, "モード", ptPolyMode);
    case 2: return integer(&s->色, "色", ptColor);
    case 3: return integer(&s->模様, "模様", ptPattern);
    default: return i >= 4 ? LINEATTR::GetPropertyInfo(&s->attr, i - 4) : TPropertyInfo();
    }
}

TPropertyInfo TEXTBOX::GetPropertyInfo(TEXTBOX* s, int i)
{
    // An input box has a layout of its own, so the same index means another field: row 0 is ラベル
    // here but 文字列 for other texts. Changing 種類 therefore renumbers the rows.
    if (s->種類 == elmInput) {
        switch (i) {
        case 0: return text(&s->ラベル, "ラベル", ptLabel);
        // Named 線色 like the line colour of other elements, but stored in the frame.
        case 1: return integer(&s->frame.frameColor, "線色", ptColor);
        case 2: return real(&s->bounds.left, "sX");
        case 3: return real(&s->bounds.top, "sY");
        case 4: return real(&s->bounds.right, "eX");
        case 5: return real(&s->bounds.bottom, "eY");
        case 6: return real(&s->X, "X");
        case 7: return real(&s->Y, "Y");
        case 8: return real(&s->サイズ, "サイズ");
        case 9: return real(&s->幅比率, "幅比率");
        case 10: return real(&s->間隔, "間隔");
        case 11: return real(&s->改行幅, "改行幅");
        case 12: return angle(&s->列角度, "列角度");
        case 13: return angle(&s->字角度, "字角度");
        case 14: return integer(&s->色, "色", ptColor);
        case 15: return integer(&s->縦書, "縦書", ptFlag);
        case 16: return integer(&s->基準点, "基準点", ptBasePoint);
        case 17: return text(&s->フォント, "フォント", ptFont);
        case 18: return integer(&s->スタイル, "スタイル", ptFontStyle);
        case 19: return text(&s->文字列, "文字列", ptText);
        default: return TPropertyInfo();
        }
    }
    switch (i) {
    case 0: return text(&s->文字列, "文字列", ptText);
    case 1: return real(&s->X, "X");
    case 2: return real(&s->Y, "Y");
    case 3: return real(&s->サイズ, "サイズ");
    case 4: return real(&s->幅比率, "幅比率");
    case 5: return real(&s->間隔, "間隔");
    case 6: return real(&s->改行幅, "改行幅");
    case 7: return angle(&s->列角度, "列角度");
    case 8: return angle(&s->字角度, "字角度");
    case 9: return integer(&s->色, "色", ptColor);
    case 10: return integer(&s->縦書, "縦書", ptFlag);
    case 11: return integer(&s->基準点, "基準点", ptBasePoint);
    case 12: return text(&s->フォント, "フォント", ptFont);
    case 13: return integer(&s->スタイル, "スタイル", ptFontStyle);
    case 14: return TPropertyInfo(&s->frame.枠タイプ, QStringLiteral("枠タイプ"), ptFrame, 4, 0);
    default: return TPropertyInfo();
    }
}

TPropertyInfo PART::GetPropertyInfo(PART* s, int i)
{
    // Images drop 名称, 情報 and 基準点, so row 1 is X here and 名称 for an ordinary part.
    if (s->種類 == elmImage) {
        switch (i) {
        case 0: return text(&s->ファイル, "ファイル", ptFile);
        case 1: return real(&s->X, "X");
        case 2: return real(&s->Y, "Y");
        case 3: return real(&s->幅, "幅");
        case 4: return real(&s->高さ, "高さ");
        case 5: return angle(&s->角度, "角度");
        default: return TPropertyInfo();
        }
    }
    switch (i) {
    case 0: return text(&s->ファイル, "ファイル", ptFile);
    case 1: return text(&s->名称, "名称", ptText);
    case 2: return text(&s->情報, "情報", ptText);
    case 3: return real(&s->X, "X");
    case 4: return real(&s->Y, "Y");
    case 5: return real(&s->幅, "幅");
    case 6: return real(&s->高さ, "高さ");
    case 7: return pointlist(&s->基準点, "基準点");
    case 8: return angle(&s->角度, "角度");
    default: return TPropertyInfo();
    }
}

TPropertyInfo DRAW2::GetPropertyInfo(DRAW2* s, int i)
{
    switch (i) {
    // The elno and type rows are repeated here because ELMATTR hands a drawing over before
    // reaching its common rows. A drawing has no layer or group row.
    case -1: return integer(&s->elno, "elno", ptInt);
    case 0: return integer(&s->種類, "種類", ptType);
    case 1: return text(&s->ファイル, "ファイル", ptFile);
    case 2: return text(&s->名称, "名称", ptText);
    case 3: return text(&s->情報, "情報", ptText);
    case 4: return real(&s->scale, "縮尺");
    case 5: return text(&s->用紙サイズ, "用紙サイズ", ptPaper);
    case 6: return integer(&s->用紙方向, "用紙方向", ptOrientation);
    case 7: return real(&s->幅, "幅");
    case 8: return real(&s->高さ, "高さ");
    default: return TPropertyInfo();
    }
}

TPropertyInfo ELMATTR::GetPropertyInfo(int i)
{
    // The class table is taken only when the object is of the class its type word names,
    // so a stray type word never reads another class's fields.
    if (種類 == elmDrawing) {
        if (auto* d = dynamic_cast<DRAW2*>(this))
            return DRAW2::GetPropertyInfo(d, i);
        // Ends the list at every index, so not even elno can be reached on such an object.
        return TPropertyInfo();
    }
    switch (i) {
    case -1: return integer(&elno, "elno", ptInt);
    case 0: return integer(&種類, "種類", ptType);
    case 1: return integer(&layer, "画層", ptLayer);
    case 2: return integer(&group, "ｸﾞﾙｰﾌﾟ", ptGroup);
    default: break;
    }
    // Indexes -1 to 2 have returned above, so this catches only those below -1.
    if (i < 3)
        return TPropertyInfo();
    // Class rows start at 3. For a line, index 7 gives k = 4, which LINE forwards as LINEATTR row
    // 0, 線色.
    const int k = i - 3;
    // A failed cast falls through to the end marker, leaving the element with its common rows
    // only.
    switch (dtype()) {
    case dtLine:
        if (auto* e = dynamic_cast<LINE*>(this)) return LINE::GetPropertyInfo(e, k);
        break;
    case dtArc:
        if (auto* e = dynamic_cast<ARC*>(this)) return ARC::GetPropertyInfo(e, k);
        break;
    case dtPolyline:
        if (auto* e = dynamic_cast<POLYLINE*>(this)) return POLYLINE::GetPropertyInfo(e, k);
        break;
    case dtPart:
        if (auto* e = dynamic_cast<PART*>(this)) return PART::GetPropertyInfo(e, k);
        break;
    case dtText:
        if (auto* e = dynamic_cast<TEXTBOX*>(this)) return TEXTBOX::GetPropertyInfo(e, k);
        break;
    default:
        break;
    }
    return TPropertyInfo();
}

// The elno row at -1 is not counted. A line has rows 0 to 9, so the result is 10, which is also
// the first index past the end.
int ELMATTR::GetPropertyCount()
{
    int i = -1;
    while (!GetPropertyInfo(i).isend())
        ++i;
    return i;
}

// Starts at -1 so that elno can be found by name. An unknown name yields the end marker, whose
// null field getdata and setdata test for.
TPropertyInfo ELMATTR::GetProperty(const QString& name)
{
    for (int i = -1;; ++i) {
        TPropertyInfo p = GetPropertyInfo(i);
        if (p.isend() || p.name == name)
            return p;
    }
}

QString ELMATTR::getdata(const QString& name)
{
    // Answered before the tables are searched. It is no property, so setdata answers -1 for it.
    if (name == u"TYPENAME") {
        switch (dtype()) {
        case dtLine: return QStringLiteral("LINE");
        case dtArc: return QStringLiteral("ARC");
        case dtPolyline: return QStringLiteral("POLYLINE");
        case dtPart: return QStringLiteral("PART");
        case dtText: return QStringLiteral("TEXTBOX");
        default: return QStringLiteral("ELMATTR *");
        }
    }
    return getdata(GetProperty(name));
}

QString ELMATTR::getdata(const TPropertyInfo& info)
{
    // Unknown names end up here, so the text -1 can mean either a missing property or a stored
    // value of -1.
    if (!info.field)
        return QStringLiteral("-1");
    // The upper 16 bits give the storage kind and so decide the cast; the full type then picks the
    // special cases within a kind.
    switch (info.type & 0xFFFF0000) {
    case 0x10000: {
        double v = *static_cast<double*>(info.field);
        // A stored 1.5707963 is shown as 90. The format keeps at most three decimals, so text
        // passed back through setdata can differ slightly from the field.
        if (info.type == ptAngle)
            v *= kDeg;
        return Utild::FormatFloat(QStringLiteral("0.###"), v);
    }
    case 0x20000: {
        if (info.type == ptFlag)
            return *static_cast<int*>(info.field) ? QStringLiteral("true") : QStringLiteral("false");
        if (info.type == ptType)
            return draw_typename(*static_cast<std::uint32_t*>(info.field));
        return QString::number(*static_cast<int*>(info.field));
    }
    case 0x30000:
        return *static_cast<QString*>(info.field);
    case 0x40000:
        return draw_getwide(static_cast<const char16_t*>(info.field), info.size / 2);
    case 0x50000: {
        if (info.type != ptPoints)
            return QStringLiteral("...");
        const auto* pts = static_cast<Array<DPoint>*>(info.field);
        QString out;
        for (int i = 0; i < pts->count; ++i)
            out += QString::asprintf("%.2f,%.2f\n", (*pts)[i].x, (*pts)[i].y);
        return out;
    }
    default:
        return QString();
    }
}

namespace {

int toInt(const QString& text)
{
    const QVariant v = Utild::dval(text);
    if (v.typeId() == QMetaType::Int)
        return v.toInt();
    // Under the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4.
    const double d = std::nearbyint(v.toDouble());
    // Written as a negated range test so that NaN, which fails every comparison, also gives 0
    // instead of reaching the cast, where it would be undefined.
    if (!(d >= -2147483648.0 && d <= 2147483647.0))
        return 0;
    return int(d);
}

void setPoints(Array<DPoint>& list, const QString& text)
{
    // Parsed into a separate list first, so the element's own points stay untouched until the
    // whole text has been read.
    Array<DPoint> pts;
    QString line;
    int p = 1;
    const int L = int(text.size());
    while (p <= L) {
        Utild::stringstring(line, text, p, QStringLiteral("\r\n"));
        pts.add(DPoint(Utild::datof(Utild::d_col(line, 0, u',', QString())),
                       Utild::datof(Utild::d_col(line, 1, u',', QString()))));
    }
    // Empty text leaves the existing points in place; it does not clear them.
    if (pts.count == 0)
        return;
    list.setsize(pts.count);
    for (int i = 0; i < pts.count; ++i)
        list[i] = pts[i];
}

} // namespace

// Answers -1 and changes nothing when the name is unknown. Angles are taken in degrees, so 90 is
// stored as about 1.5708.
int ELMATTR::setdata(const QString& name, const QString& text)
{
    const TPropertyInfo p = GetProperty(name);
    if (!p.field)
        return -1;
    switch (p.type & 0xFFFF0000) {
    case 0x10000: {
        double v = Utild::datof(text);
        if (p.type == ptAngle)
            v /= kDeg;
        *static_cast<double*>(p.field) = v;
        break;
    }
    case 0x20000:
        if (p.type == ptFlag)
            *static_cast<int*>(p.field) = (text == u"true" || text == u"1") ? 1 : 0;
        else
            *static_cast<int*>(p.field) = toInt(text);
        break;
    case 0x30000:
        *static_cast<QString*>(p.field) = text;
        break;
    case 0x50000:
        if (p.type == ptPoints)
            setPoints(*static_cast<Array<DPoint>*>(p.field), text);
        break;
    default:
        break;   // no property of these kinds takes a value
    }
    // The owner keeps an index from element number to position, which has to be rebuilt once a
    // number changes.
    if (p.field == &elno && owner)
        owner->numbersChanged();
    dirty = 1;
    return 0;
}

// Writes raw values in row order with no names or tags, so only an element whose rows resolve in
// the same order can read them back.
int ELMATTR::writedata(TMemoryStream* stream)
{
    if (!stream)
        return -1;
    for (int i = -1;; ++i) {
        const TPropertyInfo p = GetPropertyInfo(i);
        if (p.isend())
            break;
        const int kind = p.type & 0xFFFF0000;
        if (kind == 0x30000) {
            const QString& s = *static_cast<QString*>(p.field);
            for (QChar c : s) {
                const char16_t u = c.unicode();
                // Low byte first whatever the machine's byte order; A becomes 41 00 and the
                // terminator adds 00 00.
                const unsigned char b[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
                stream->write(b, 2);
            }
            const char zero[2] = {0, 0};
            stream->write(zero, 2);
        } else if (p.type == ptPoints) {
            // No point count is written, so the reading element must already hold as many points
            // as were saved.
            const auto* pts = static_cast<Array<DPoint>*>(p.field);
            for (int k = 0; k < pts->count; ++k) {
                stream->write(&pts->data[std::size_t(k)].x, 8);
                stream->write(&pts->data[std::size_t(k)].y, 8);
            }
        } else {
            stream->write(p.field, p.size);
        }
    }
    // The size of the whole stream, including anything written before this element.
    return int(stream->size());
}

// On -1 the rows already read keep their new values, so a failed read can leave the element partly
// changed.
int ELMATTR::readdata(TMemoryStream* stream)
{
    if (!stream)
        return -1;
    // Images come from our own writer, but a short or damaged buffer must not be read past
    // its end: reading stops there with -1.
    for (int i = -1;; ++i) {
        // Looked up afresh on each pass because 種類 is itself read at index 0 and decides which
        // table serves the later rows.
        const TPropertyInfo p = GetPropertyInfo(i);
        if (p.type == 0)
            break;
        const int kind = p.type & 0xFFFF0000;
        if (kind == 0x30000) {
            QString s;
            // Collected in s and assigned only once the zero unit arrives, so a string cut short
            // leaves its field unchanged.
            for (;;) {
                unsigned char b[2];
                if (stream->read(b, 2) != 2)
                    return -1;
                const char16_t u = char16_t(b[0] | (b[1] << 8));
                if (u == 0)
                    break;
                s += QChar(u);
            }
            *static_cast<QString*>(p.field) = s;
        } else if (p.type == ptPoints) {
            auto* pts = static_cast<Array<DPoint>*>(p.field);
            // Checks the whole list at once, so a short stream changes none of its points. Widened
            // to qint64 so that the product cannot overflow an int.
            if (stream->size() - stream->position() < qint64(pts->count) * 16)
                return -1;
            for (int k = 0; k < pts->count; ++k) {
                stream->read(&pts->data[std::size_t(k)].x, 8);
                stream->read(&pts->data[std::size_t(k)].y, 8);
            }
        } else {
            if (stream->size() - stream->position() < p.size)
                return -1;
            stream->read(p.field, p.size);
            // The number was overwritten directly, without setdata, so the owner's index has to be
            // marked stale here too.
            if (p.field == &elno && owner)
                owner->numbersChanged();
        }
    }
    return int(stream->size());
}
