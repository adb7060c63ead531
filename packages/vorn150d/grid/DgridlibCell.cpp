/*
 * Holds the attributes of one grid cell and turns them into a single line of text and back.
 * GetText and SetText are a pair and must agree on the layout: type and alignment digits, format,
 * colour and an optional font part, parted by bars. FormatText applies the stored format to
 * numeric cells, and the free function formatText fills one text into a %s pattern.
 */
#include "DgridlibCell.h"
#include "vorn150d/Utild.h"

namespace Dgridlib {

// Leaves x, y and lock as they are; Assign does not copy them either.
void TCellInfo::Clear()
{
    ctype = 0;
    align = 0;
    cformat.clear();
    fontname.clear();
    color = 0;
    fontsize = 0;
    fontcolor = 0;
    fontstyles = 0;
    select = false;
    pobject = nullptr;
}

void TCellInfo::Assign(const TCellInfo* src)
{
    if (!src || src == this)
        return;
    ctype = src->ctype;
    cformat = src->cformat;
    fontname = src->fontname;
    fontsize = src->fontsize;
    fontstyles = src->fontstyles;
    fontcolor = src->fontcolor;
    color = src->color;
    select = src->select;
    align = src->align;
    pobject = src->pobject;
}

// Type, alignment and format must match exactly. Selection, position, lock and editor control play
// no part.
bool TCellInfo::equal(const TCellInfo* o) const
{
    if (!o)
        return false;
    if (ctype != o->ctype || align != o->align || cformat != o->cformat)
        return false;
    if (color != 0 && color != o->color)
        return false;
    // The font is compared as a whole, and only when this object names one; size, styles and
    // colour without a name are ignored.
    if (!fontname.isEmpty()
        && (fontname != o->fontname || fontsize != o->fontsize || fontstyles != o->fontstyles
            || fontcolor != o->fontcolor))
        return false;
    return true;
}

QString TCellInfo::GetText() const
{
    // An unset cell has no text form, so its other attributes are not kept.
    if (ctype == 0)
        return QString();
    // Type and alignment stand side by side without a separator, and SetText reads one character
    // for each, so both must stay in 0 to 9. Type 2, alignment 1, format 0.00 and colour 255 give
    // 21|0.00|ff.
    QString s = QStringLiteral("%1%2|%3|%4")
                    .arg(int(ctype))
                    .arg(int(align))
                    .arg(cformat)
                    .arg(QString::number(quint32(color), 16));
    // A bold font F of size 10 and colour 0 adds |F,10,0,1000; the last four digits are bold,
    // italic, underline and strike-out.
    if (!fontname.isEmpty())
        s += QStringLiteral("|%1,%2,%3,%4%5%6%7")
                 .arg(fontname)
                 .arg(fontsize)
                 .arg(QString::number(quint32(fontcolor), 16))
                 .arg((fontstyles & fsBold) ? 1 : 0)
                 .arg((fontstyles & fsItalic) ? 1 : 0)
                 .arg((fontstyles & fsUnderline) ? 1 : 0)
                 .arg((fontstyles & fsStrikeOut) ? 1 : 0);
    return s;
}

// Reads unsigned and then casts, the reverse of GetText: ffffffff comes back as -1. Text that is
// not hexadecimal gives 0.
static std::int32_t hexValue(const QString& s)
{
    bool ok = false;
    const quint32 v = s.trimmed().toUInt(&ok, 16);
    return ok ? std::int32_t(v) : 0;
}

void TCellInfo::SetText(const QString& text)
{
    const QChar sep(u'|');
    const QString f0 = Utild::d_col(text, 0, sep, QString());
    ctype = std::int8_t(Utild::datoi(f0.mid(0, 1)));
    align = std::int8_t(Utild::datoi(f0.mid(1, 1)));
    cformat = Utild::d_col(text, 1, sep, QString());
    color = hexValue(Utild::d_col(text, 2, sep, QString()));
    const QString font = Utild::d_col(text, 3, sep, QString());
    const QChar comma(u',');
    fontname = Utild::d_col(font, 0, comma, QString());
    fontsize = Utild::datoi(Utild::d_col(font, 1, comma, QString()));
    fontcolor = hexValue(Utild::d_col(font, 2, comma, QString()));
    const QString st = Utild::d_col(font, 3, comma, QString());
    // Started from zero because only a "1" sets a style; a missing digit leaves it off.
    fontstyles = 0;
    if (st.mid(0, 1) == u"1")
        fontstyles |= fsBold;
    if (st.mid(1, 1) == u"1")
        fontstyles |= fsItalic;
    if (st.mid(2, 1) == u"1")
        fontstyles |= fsUnderline;
    if (st.mid(3, 1) == u"1")
        fontstyles |= fsStrikeOut;
}

QString TCellInfo::FormatText(const QString& text) const
{
    if (ctype != 2)
        return text;
    return Utild::FormatFloat(cformat, Utild::dval(text).toDouble());
}

QString formatText(const QString& pattern, const QString& arg, bool* ok)
{
    QString out;
    bool good = true;
    int used = 0;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c != u'%') {
            out += c;
            continue;
        }
        // A doubled percent sign gives one and uses up no argument.
        if (i + 1 < pattern.size() && pattern[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        int j = i + 1;
        bool left = false;
        if (j < pattern.size() && pattern[j] == u'-') {
            left = true;
            ++j;
        }
        int width = 0, prec = -1;
        while (j < pattern.size() && pattern[j].isDigit())
            width = width * 10 + pattern[j++].digitValue();
        if (j < pattern.size() && pattern[j] == u'.') {
            prec = 0;
            ++j;
            while (j < pattern.size() && pattern[j].isDigit())
                prec = prec * 10 + pattern[j++].digitValue();
        }
        // Also ends a pattern that stops after the percent sign, and a second %s. An upper-case S
        // is accepted.
        if (j >= pattern.size() || pattern[j].toLower() != u's' || used > 0) {
            // Only one text is passed: anything else cannot be formatted.
            good = false;
            break;
        }
        // The precision cuts first and the width pads afterwards: %-5.2s with abcd gives ab and
        // three blanks.
        QString v = prec >= 0 ? arg.left(prec) : arg;
        if (v.size() < width)
            v = left ? v.leftJustified(width) : v.rightJustified(width);
        out += v;
        ++used;
        i = j;
    }
    if (ok)
        *ok = good;
    // A pattern that fails gives back the bare argument, not the part built so far.
    return good ? out : arg;
}

} // namespace Dgridlib
