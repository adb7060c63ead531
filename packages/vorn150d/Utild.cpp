#include "Utild.h"

#include "text/Cp932.h"
#include "text/Trim.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace Utild {

namespace {

const QChar kQuote(u'"');

// Inverse of the doubling the CSV writers do: the enclosing pair goes, "" becomes ".
QString unquoteCsvField(const QString& field)
{
    const QString inner = d_trim2(field, kQuote);
    if (inner.size() == field.size())
        return field;
    QString out = inner;
    out.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return out;
}

QString quoteDoubling(const QString& s)
{
    QString inner = s;
    inner.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + inner + kQuote;
}

} // namespace

// ---- Separator scans ----

int stringstringq(QString& field, const QString& text, int& pos, QChar quote, const QString& sep)
{
    field.clear();
    if (pos < 1)
        pos = 1;
    const int a = pos;
    const int L = int(text.size());
    const int M = int(sep.size());
    if (L == 0)
        return 0;
    if (M == 0)
        pos = L + 1;
    bool inside = false;
    int k = 1;
    int result = 0;
    for (;;) {
        if (pos > L) {
            result = 0;
            break;
        }
        const QChar c = text[pos - 1];
        if (c == quote)
            inside = !inside;
        if (!inside && c == sep[k - 1])
            ++k;
        else
            k = 1;
        ++pos;
        if (k > M) {
            result = pos - M;
            break;
        }
    }
    const int len = pos - a - k + 1;
    if (len > 0)
        field = text.mid(a - 1, len);
    return result;
}

int stringstring(QString& field, const QString& text, int& pos, const QString& sep)
{
    return stringstringq(field, text, pos, kQuote, sep);
}

bool stringindexstring(QString& field, const QString& text, int n, const QString& sep)
{
    int p = 1;
    int i = 0;
    const int L = int(text.size());
    while (p <= L) {
        const int before = p;
        stringstring(field, text, p, sep);
        if (i == n)
            return true;
        ++i;
        if (p <= before)   // an empty separator takes the whole rest at once
            break;
    }
    field.clear();
    return false;
}

QString stringindexstring(const QString& text, int n, const QString& sep)
{
    QString field;
    int p = 1;
    const int L = int(text.size());
    stringstring(field, text, p, sep);
    if (p > L)
        return text;
    while (p <= L && n > 0) {
        --n;
        stringstring(field, text, p, sep);
    }
    if (n > 0)
        return QString();
    return field;
}

int stringcountof(const QString& text, const QString& sep)
{
    int count = 0;
    int p = 1;
    const int L = int(text.size());
    QString field;
    while (p <= L) {
        stringstring(field, text, p, sep);
        ++count;
    }
    return count;
}

int stringrstring(QString& field, const QString& text, int& pos, const QString& key)
{
    field.clear();
    const int L = int(text.size());
    const int M = int(key.size());
    if (L == 0)
        return 0;
    if (pos < 1 || pos > L)
        pos = L;
    const int start = pos;
    if (M == 0) {
        field = text.mid(start - 1, 1);
        return start;
    }
    while (pos > 0) {
        int j = M;
        while (pos > 0 && j > 0 && text[pos - 1] == key[j - 1]) {
            --pos;
            --j;
        }
        if (j == 0) {
            field = text.mid(pos + M);
            return pos;
        }
        --pos;
    }
    field = text.left(start);
    return 0;
}

// ---- CSV columns ----

QString d_col(const QString& line, int n, QChar sep, const QString& value)
{
    if (n < 0)
        n = 0;
    int S = int(line.indexOf(QChar(u'\0')));
    if (S < 0)
        S = int(line.size());
    bool inside = false;
    int found = 0;
    int begin = 1;
    int len = 0;
    bool stopped = false;
    for (int pos = 1; pos <= S; ++pos) {
        const QChar c = line[pos - 1];
        if (c == kQuote)
            inside = !inside;
        if (!inside && c == sep) {
            ++found;
            len = pos - begin;
            if (found > n) {
                stopped = true;
                break;
            }
            begin = pos + 1;
        }
    }
    if (!stopped)
        len = S + 1 - begin;
    const bool exists = found >= n;
    if (!exists)
        len = 0;
    if (value.isEmpty())
        return exists ? line.mid(begin - 1, len) : QString();
    if (!exists)
        return line;
    return line.left(begin - 1) + value + line.mid(begin - 1 + len);
}

QString d_col(const QString& line, int n)
{
    return unquoteCsvField(d_col(line, n, QChar(u','), QString()));
}

QString dsetcol(const QString& line, int n, QChar sep, const QString& value)
{
    return d_col(line, n, sep, value);
}

QVariant dcolval(const QString& line, int n, QChar sep)
{
    return dval(d_col(line, n, sep, QString()));
}

int dcolcnt(const QString& line, QChar sep)
{
    if (line.isEmpty())
        return 0;
    int count = 1;
    bool inside = false;
    for (QChar c : line) {
        if (c == kQuote)
            inside = !inside;
        if (!inside && c == sep)
            ++count;
    }
    return count;
}

QString d_trim2(const QString& text, QChar quote)
{
    if (text.size() >= 2 && text.front() == quote && text.back() == quote)
        return text.mid(1, text.size() - 2);
    return text;
}

QString d_undquotedstr(const QString& text)
{
    return d_trim2(text, kQuote);
}

QString d_dquotedstr(const QString& text)
{
    // Quotes are doubled too, so the column readers give the text back whole.
    if (text.contains(u',') || text.contains(kQuote))
        return quoteDoubling(text);
    return text;
}

QString stringformatcsv(const QVariantList& values, int last)
{
    if (last < 0)
        return QString();
    if (last >= values.size())
        last = int(values.size()) - 1;
    QStringList fields;
    for (int i = 0; i <= last; ++i) {
        const QVariant& v = values[i];
        switch (v.typeId()) {
        case QMetaType::Int:
            fields << QString::number(v.toInt());
            break;
        case QMetaType::Bool:
            fields << (v.toBool() ? QStringLiteral("-1") : QStringLiteral("0"));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            fields << FormatFloat(QStringLiteral("0.0##"), v.toDouble());
            break;
        case QMetaType::QString:
            fields << quoteDoubling(v.toString());
            break;
        case QMetaType::QByteArray:
            fields << ptext::fromCp932(v.toByteArray());
            break;
        default:
            if (v.canConvert<PText>() && v.userType() == qMetaTypeId<PText>())
                fields << v.value<PText>().text;
            else
                fields << QString();
        }
    }
    return fields.join(u',');
}

QString stringsGetCsv(const QStringList& list, int first)
{
    int last = int(list.size()) - 1;
    while (last >= 0 && list[last].isEmpty())
        --last;
    if (first < 0)
        first = 0;
    if (first > last)
        return QString();
    QStringList fields;
    for (int i = first; i <= last; ++i)
        fields << (list[i].isEmpty() ? QString() : quoteDoubling(list[i]));
    return fields.join(u',');
}

int stringsSetCsv(QStringList& list, int first, const QString& line)
{
    int p = 1;
    if (first < 0)
        first = 0;
    QString field;
    for (int i = first; i < list.size(); ++i) {
        stringstringq(field, line, p, kQuote, QStringLiteral(","));
        list[i] = unquoteCsvField(ptext::trimmed(field, ptext::Blanks::Controls));
    }
    return 0;
}

// ---- Numbers ----

QString dvals(const QString& text)
{
    static const QString startChars = QStringLiteral("-0123456789");
    static const QString numberChars = QStringLiteral("0123456789.");
    QString out;
    bool started = false;
    for (QChar c : text) {
        if (!started) {
            if (startChars.contains(c)) {
                started = true;
                out += c;
            }
        } else if (numberChars.contains(c)) {
            out += c;
        } else {
            break;
        }
    }
    return out;
}

namespace {

bool isWholeInteger(const QString& s)
{
    qsizetype i = 0;
    if (i < s.size() && s[i] == u'-')
        ++i;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (s[i] < u'0' || s[i] > u'9')
            return false;
    return true;
}

bool parseDecimal(const QString& s, double& out)
{
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    out = d;
    return true;
}

std::int32_t saturate32(long long v)
{
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(v);
}

} // namespace

QVariant dval(const QString& text)
{
    const QString s = dvals(text);
    if (isWholeInteger(s)) {
        bool ok = false;
        const int i = s.toInt(&ok);
        if (ok)
            return QVariant(i);
    }
    double d = 0.0;
    if (!parseDecimal(s, d))
        d = 0.0;
    return QVariant(d);
}

double datof(const QString& text)
{
    double d = 0.0;
    return parseDecimal(dvals(text), d) ? d : 0.0;
}

std::int32_t datoi(const QString& text)
{
    QString s = dvals(text);
    const qsizetype point = s.indexOf(u'.');
    if (point >= 0)
        s.truncate(point);
    if (!isWholeInteger(s))
        return 0;
    bool ok = false;
    const long long v = s.toLongLong(&ok);
    if (ok)
        return saturate32(v);
    return s.startsWith(u'-') ? std::numeric_limits<std::int32_t>::min()
                              : std::numeric_limits<std::int32_t>::max();
}

double stringtodouble(const QString& text)
{
    double d = 0.0;
    return parseDecimal(ptext::trimmed(text, ptext::Blanks::Controls), d) ? d : 0.0;
}

bool disnumber(const QString& text)
{
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'.'))
            return false;
    return true;
}

// ---- Small string helpers ----

QChar stringichr(const QString& text, int i)
{
    if (i < 1 || i > text.size())
        return QChar(u'\0');
    return text[i - 1];
}

int dstringreplace(QString& text, int pos, int count, const QString& insert)
{
    if (pos >= 1 && pos <= text.size() && count > 0)
        text.remove(pos - 1, count);
    int at = pos - 1;
    if (at < 0)
        at = 0;
    if (at > text.size())
        at = int(text.size());
    text.insert(at, insert);
    return pos + int(insert.size());
}

bool stringboolean(const QString& text, bool def)
{
    if (text == u"0" || text == u"false")
        return false;
    if (text == u"1" || text == u"true")
        return true;
    return def;
}

void stringadd(QString& text, const QString& tail)
{
    text += tail;
}

namespace {
// Folder texts keep the separator they are written with: a Windows-style text from a data file
// keeps its backslash, every other folder takes the platform's '/'.
QChar folderSeparator(const QString& folder)
{
    return folder.contains(u'\\') && !folder.contains(u'/') ? QChar(u'\\') : QChar(u'/');
}
bool endsWithSeparator(const QString& s) { return s.endsWith(u'\\') || s.endsWith(u'/'); }
} // namespace

QString stringadddir(const QString& folder, const QString& name)
{
    if (endsWithSeparator(folder))
        return folder + name;
    return folder + folderSeparator(folder) + name;
}

void stringtrimreturn(QString& text)
{
    while (text.size() > 2 && text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
}

void stringswap(QString& a, QString& b)
{
    a.swap(b);
}

namespace {

// Does seg match text from 1-based position i on ('?' matches any character)?
bool segmentAt(const QString& text, const QString& seg, int i)
{
    if (text.isEmpty() || seg.isEmpty())
        return false;
    for (int k = 0; k < seg.size(); ++k) {
        const int t = i + k;
        if (t < 1 || t > text.size())
            return false;
        if (seg[k] != u'?' && seg[k] != text[t - 1])
            return false;
    }
    return true;
}

} // namespace

bool stringcompare(const QString& text, const QString& pattern)
{
    if (pattern.isEmpty())
        return text.isEmpty();
    const int LT = int(text.size());
    const int LP = int(pattern.size());
    int i = 1;
    int q = 1;
    bool ok = true;
    auto nextStar = [&](int from) {   // 1-based position of the next '*' at or after from, or 0
        const qsizetype at = pattern.indexOf(u'*', from - 1);
        return at < 0 ? 0 : int(at) + 1;
    };
    while (ok && q != 0 && q <= LP) {
        if (pattern[q - 1] == u'*') {
            const int next = nextStar(q + 1);
            const QString seg = pattern.mid(q, (next ? next : LP + 1) - q - 1);
            q = next;
            if (seg.isEmpty())
                break;
            ok = false;
            if (text.isEmpty())
                break;
            int ip = i;
            for (; ip <= LT; ++ip) {
                if (segmentAt(text, seg, ip) && (q > 0 || seg.size() == LT - ip + 1)) {
                    ok = true;
                    i = ip;
                    break;
                }
            }
            if (!ok)
                i = LT + 1;
        } else {
            const int next = nextStar(q);
            const QString seg = pattern.mid(q - 1, (next ? next : LP + 1) - q);
            q = next;
            if (!segmentAt(text, seg, i))
                ok = false;
            else if (q == 0 && seg.size() != LT - i + 1)
                ok = false;
        }
    }
    return ok;
}

QString d_incbs(const QString& path)
{
    QString s = ptext::trimmed(path, ptext::Blanks::Controls);
    if (!s.isEmpty() && !endsWithSeparator(s))
        s += folderSeparator(s);
    return s;
}

QString d_excbs(const QString& path)
{
    if (endsWithSeparator(path))
        return path.left(path.size() - 1);
    return path;
}

int d_ansistrlen(QStringView text)
{
    int n = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        n += (u <= 0x7E || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
    }
    return n;
}

int d_ansistrlen(const char16_t* text)
{
    if (!text)
        return 0;
    return d_ansistrlen(QStringView(text));
}

void incpchar(const char*& p)
{
    ++p;
}

namespace {

bool isIntegerType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isTextType(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray
        || v.userType() == qMetaTypeId<PText>();
}

QByteArray ansiOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    if (v.userType() == qMetaTypeId<PText>())
        return ptext::toCp932(v.value<PText>().text);
    return ptext::toCp932(v.toString());
}

// printf on the ANSI form of the format; false for a conversion that does not fit its value.
bool formatAnsi(const QByteArray& fmt, const QVariantList& values, int last, QByteArray& out)
{
    int next = 0;
    std::vector<char> buf(64);
    auto put = [&](const QByteArray& conversion, auto value) {
        for (;;) {
            const int n = std::snprintf(buf.data(), buf.size(), conversion.constData(), value);
            if (n < 0)
                return false;
            if (std::size_t(n) < buf.size()) {
                out.append(buf.data(), n);
                return true;
            }
            buf.resize(std::size_t(n) + 1);
        }
    };
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const char c = fmt[i];
        if (c != '%') {
            out.append(c);
            continue;
        }
        QByteArray conversion("%");
        ++i;
        while (i < fmt.size() && std::strchr("-+ #0", fmt[i]) && fmt[i] != '\0')
            conversion.append(fmt[i++]);
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9')
            conversion.append(fmt[i++]);
        if (i < fmt.size() && fmt[i] == '.') {
            conversion.append(fmt[i++]);
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9')
                conversion.append(fmt[i++]);
        }
        while (i < fmt.size() && (fmt[i] == 'l' || fmt[i] == 'h'))
            ++i;
        if (i >= fmt.size())
            return false;
        const char conv = fmt[i];
        if (conv == '%') {
            out.append('%');
            continue;
        }
        if (next > last || next >= values.size())
            return false;
        const QVariant& v = values[next++];
        bool ok = false;
        switch (conv) {
        case 'd':
        case 'i':
            if (isIntegerType(v))
                ok = put(conversion + "lld", v.toLongLong());
            break;
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            if (isIntegerType(v))
                ok = put(conversion + "ll" + conv, static_cast<unsigned long long>(v.toLongLong()));
            break;
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G':
            if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || isIntegerType(v))
                ok = put(conversion + conv, v.toDouble());
            break;
        case 'c':
            if (isIntegerType(v))
                ok = put(conversion + 'c', int(v.toLongLong()));
            break;
        case 's':
            if (isTextType(v)) {
                const QByteArray s = ansiOf(v);
                ok = put(conversion + 's', s.constData());
            }
            break;
        default:
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

QString d_format(const QString& format, const QVariantList& values, int last)
{
    QByteArray out;
    if (!formatAnsi(ptext::toCp932(format), values, last, out))
        return format;
    return ptext::fromCp932(out);
}

void d_swap32(void* a, void* b)
{
    unsigned char t[4];
    std::memcpy(t, a, 4);
    std::memmove(a, b, 4);
    std::memcpy(b, t, 4);
}

std::uint32_t d_swapendian4(std::uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
}

bool intrect(const TRect& r, int x, int y)
{
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

// ---- String lists ----

bool stringsisempty(const QStringList& list)
{
    for (const QString& s : list)
        if (!s.isEmpty())
            return false;
    return true;
}

bool stringscompare(const QStringList& texts, const QStringList& patterns)
{
    const qsizetype n = std::min(texts.size(), patterns.size());
    for (qsizetype i = 0; i < n; ++i)
        if (!stringcompare(texts[i], patterns[i]))
            return false;
    return true;
}

void stringsSwap(QStringList& a, QStringList& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        a[i].swap(b[i]);
}

void stringsTrimBottom(QStringList& list)
{
    while (!list.isEmpty() && list.back().isEmpty())
        list.removeLast();
}

} // namespace Utild
