/*
 * Reads and edits the values of a line type file, turns its texts into numbers and back, and
 * decides whether a file can be used at all. Single values go through the psys profile functions,
 * while PurgeIniKeys works on the raw bytes and so has to drop the profile cache after its
 * rewrite. The helpers in the unnamed namespace give the purge its own matching of section and key
 * names. The number functions keep no state and know nothing of files.
 */
#include "mdlLineDef.h"

#include "sys/Profile.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QFileInfo>

#include <cmath>

namespace mdlLineDef {

namespace {
// A line type file is a few kilobytes; anything far beyond is no line type file.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\v' || u == '\f';
}

QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

// Folds ASCII letters only; full-width and Japanese characters must match exactly.
bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y) return false;
    }
    return true;
}
} // namespace

QString GetIniValue(const QString& file, const QString& section, const QString& key)
{
    if (file.isEmpty() || section.isEmpty() || key.isEmpty())
        return QString();
    QString v = psys::GetPrivateProfileString(section, key, QString(), file);
    // A NUL ends the value. Trailing spaces go after that, trailing tabs stay.
    const qsizetype nul = v.indexOf(QChar(0));
    if (nul >= 0)
        v.truncate(nul);
    while (!v.isEmpty() && v.back() == u' ')
        v.chop(1);
    return v;
}

bool PutIniValue(const QString& file, const QString& section, const QString& key, const QString& value)
{
    if (file.isEmpty())
        return false;
    return psys::WritePrivateProfileString(section, key, value, file);
}

int GetIniKeys(const QString& file, const QString& section, QStringList& keys)
{
    keys.clear();
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        for (const QString& k : psys::GetPrivateProfileKeys(section, file)) {
            if (k.isEmpty())
                break;
            keys << k;
        }
    }
    const int n = int(keys.size());
    // Added even for a missing file, which gives a count of 0 and a list of one entry; loops must
    // run to the count, not to keys.size().
    keys << QString();
    return n;
}

bool PurgeIniKeys(const QString& file, const QString& section, const QStringList& keys)
{
    if (file.isEmpty() || !QFileInfo::exists(file))
        return true;
    QByteArray bytes;
    if (!ptext::readFile(file, bytes))
        return false;
    // Lines are split on bytes: CP932 trail bytes are never CR or LF.
    QList<QByteArray> lines;
    {
        qsizetype start = 0;
        const qsizetype n = bytes.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (bytes[i] != '\r' && bytes[i] != '\n') continue;
            lines << bytes.mid(start, i - start);
            // CR LF is one line end; without this step the LF would add an empty line after each
            // such pair.
            if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < n)
            lines << bytes.mid(start);
    }
    QList<bool> removed(lines.size(), false);
    bool any = false;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Decoded for the comparison only. A kept line is written back from its own bytes.
        const QString t = trimBlanks(ptext::fromCp932(lines[i]));
        if (t.startsWith(u'[')) {
            const qsizetype close = t.lastIndexOf(u']');
            // "[linedef ]" yields "linedef". A header without a closing bracket gives close = -1
            // and so ends the section before it.
            inSection = close > 0 && sameName(trimBlanks(t.mid(1, close - 1)), section);
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = t.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = trimBlanks(t.left(eq));
        for (const QString& k : keys) {
            // Empty entries match nothing, so a list from GetIniKeys can be passed with its
            // closing entry.
            if (!k.isEmpty() && sameName(key, trimBlanks(k))) {
                removed[i] = true;
                any = true;
                break;
            }
        }
    }
    // Leaving here keeps the line ends and empty lines of an unmatched file.
    if (!any)
        return true;
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (removed[i] || lines[i].isEmpty())
            continue;
        out += lines[i];
        out += "\r\n";
    }
    // An edit, like the profile writes: replaced whole, no .bak.
    const bool ok = ptext::replaceFile(file, out, nullptr, false);
    // The file was replaced without the profile functions, so values they cached could be out of
    // date.
    psys::clearProfileCache();
    return ok;
}

double LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype digits = 0;
    // isDigit also accepts digits of other scripts, hence the limit to ASCII.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) { ++i; ++digits; }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        const qsizetype ds = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j;
        // The exponent counts only when digits follow: "1e2x" is read as 100, "5e" as 5.
        if (j > ds) end = j;
    }
    bool ok = false;
    const double v = text.mid(start, end - start).toDouble(&ok);
    // An overflowing text such as "1e999" answers 0, not infinity.
    return ok && std::isfinite(v) ? v : 0;
}

long long RoundHalfEven(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v);  // the default rounding mode: halves to even
    // The cast is undefined beyond the range of long long (about 9.22e18), so larger values stop
    // just inside it.
    if (r >= 9.2e18) return 9200000000000000000LL;
    if (r <= -9.2e18) return -9200000000000000000LL;
    return static_cast<long long>(r);
}

QString PlainNumber(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    if (v == 0)
        return QStringLiteral("0");  // no "-0"
    // Fifteen digits hide binary rounding: 0.1 * 3 becomes "0.3".
    QString s = QString::number(v, 'g', 15);
    // 0.00001 comes out as "1e-05" and is formatted again as "0.000010000000000", then cut to
    // "0.00001". Zeros are cut only behind a decimal point, so 1e20 keeps its own.
    if (s.contains(u'e')) {
        s = QString::number(v, 'f', 15);
        if (s.contains(u'.')) {
            while (s.endsWith(u'0')) s.chop(1);
            if (s.endsWith(u'.')) s.chop(1);
        }
    }
    return s;
}

bool CheckLineDefFile(const QString& file, QString* reason)
{
    auto fail = [&](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    const QFileInfo fi(file);
    if (!fi.exists())
        return true;
    if (!fi.isFile())
        return fail(QStringLiteral("ファイルではありません。"));
    // Tested before reading, so an oversized file is never loaded.
    if (fi.size() > kMaxFileBytes)
        return fail(QStringLiteral("ファイルが大きすぎます（%1 バイト）。").arg(fi.size()));
    QByteArray bytes;
    QString err;
    if (!ptext::readFile(file, bytes, &err))
        return fail(err.isEmpty() ? QStringLiteral("ファイルを読み込めません。") : err);
    if (bytes.contains('\0'))
        return fail(QStringLiteral("テキストではないデータ（NUL 文字）を含んでいます。"));
    int bad = 0;
    ptext::fromCp932(bytes, &bad);
    if (bad > 0)
        return fail(QStringLiteral("シフトJIS の文字として読めないバイトが %1 個あります。").arg(bad));
    return true;
}

} // namespace mdlLineDef
