/*
 * Takes texts apart into fields, arguments and numbers, rounds values to powers of ten, and edits
 * ini text line by line in a caller's string list. The number readers share one path: colbuf cuts
 * the field and colvalF converts it, while strNum and strRNum first find a number and then hand it
 * to colvalF. The ini routines find headers with sectionPos and key lines with lineHoldsKey, for
 * reading and writing alike. Nothing here keeps state between calls; the recent-files list lives
 * in the ini file and is read afresh by HistoryAdd.
 */
#include "Util.h"

#include "vorn150d/UtildIni.h"
#include "vorn150d/Utild.h"
#include "Vorndefp.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <cmath>

namespace Util {

bool fileExists(const QString& path)
{
    QString p = Utild::d_excbs(path);
    if (p.isEmpty())
        return false;
    if (p.contains(QLatin1Char('*')) || p.contains(QLatin1Char('?'))) {
        // A pattern works in the last part of the path only, where QDir matches it against the
        // entries of that folder. Folders, hidden and system entries count as well; "." and ".."
        // do not, so "*" finds nothing in an empty folder.
        const QFileInfo fi(p);
        return !QDir(fi.path()).entryList({fi.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System |
                                                               QDir::NoDotAndDotDot).isEmpty();
    }
    return QFileInfo::exists(p);
}

// Fields count from 0, and a separator between double quotes does not split. The quotes stay in
// the result: field 1 of a,"b,c",d is "b,c" with its quotes, which colcsv then removes. A field
// past the last one gives a null string.
QString colbuf(const QString& text, int n, const QString& sep)
{
    if (text.isEmpty() || n < 0 || sep.isEmpty())
        return QString();
    int field = 0;
    bool quoted = false;
    QString cur;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            cur += c;
            continue;
        }
        if (!quoted && QStringView(text).mid(i).startsWith(sep)) {
            if (field == n)
                return cur;
            ++field;
            cur.clear();
            // The loop's own ++i adds the last step, so a two-character separator moves i on by
            // two in all.
            i += int(sep.size()) - 1;
            continue;
        }
        cur += c;
    }
    return field == n ? cur : QString();
}

// Reads as much of the field as forms a number and ignores the rest: "12.5mm" gives 12.5, "abc"
// gives 0. A field in quotes also gives 0, because colbuf leaves the quote in front.
double colvalF(const QString& text, int n)
{
    const QString f = colbuf(text, n, QStringLiteral(","));
    // the C runtime's conversion: leading blanks, then the longest number it can read
    int i = 0;
    while (i < f.size() && f[i].isSpace())
        ++i;
    int j = i;
    if (j < f.size() && (f[j] == QLatin1Char('-') || f[j] == QLatin1Char('+')))
        ++j;
    bool digits = false;
    while (j < f.size() && f[j].isDigit())
        ++j, digits = true;
    if (j < f.size() && f[j] == QLatin1Char('.')) {
        ++j;
        while (j < f.size() && f[j].isDigit())
            ++j, digits = true;
    }
    if (!digits)
        return 0;
    if (j < f.size() && (f[j] == QLatin1Char('e') || f[j] == QLatin1Char('E'))) {
        // The exponent is taken only if a digit follows it, so j stays before the "e" in "3em" and
        // the value is 3.
        int k = j + 1;
        if (k < f.size() && (f[k] == QLatin1Char('-') || f[k] == QLatin1Char('+')))
            ++k;
        if (k < f.size() && f[k].isDigit()) {
            while (k < f.size() && f[k].isDigit())
                ++k;
            j = k;
        }
    }
    return f.mid(i, j - i).toDouble();
}

// Only the outer pair of quotes goes; quotes inside the field stay as they are.
QString colcsv(const QString& text, int n)
{
    QString f = colbuf(text, n, QStringLiteral(","));
    if (f.size() >= 2 && f.startsWith(QLatin1Char('"')) && f.endsWith(QLatin1Char('"')))
        f = f.mid(1, f.size() - 2);
    return f;
}

// Argument n, from 0, of the first parenthesis in the text. Commas deeper down belong to inner
// calls: argument 1 of F(a,G(b,c),d) is G(b,c). Without a closing parenthesis the last argument
// runs to the end of the text.
QString argbuf(const QString& text, int n)
{
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 0 || n < 0)
        return QString();
    int depth = 1;
    int arg = 0;
    QString cur;
    for (int i = open + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth == 0)
                break;
        } else if (c == QLatin1Char(',') && depth == 1) {
            if (arg == n)
                return cur;
            ++arg;
            cur.clear();
            continue;
        }
        cur += c;
    }
    return arg == n ? cur : QString();
}

// Index just after the parenthesis that closes the first open one, or the text length when there
// is none or it stays open. calcStr takes the length as the sign of an unclosed call.
int skipparen(const QString& text)
{
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 0)
        return int(text.size());
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('('))
            ++depth;
        else if (text[i] == QLatin1Char(')') && --depth == 0)
            return i + 1;
    }
    return int(text.size());
}

// A plain, case-sensitive substring test, so a longer name that ends in one of these words counts
// too.
bool hasSheetRef(const QString& text)
{
    static const char* const refs[] = {"ITEM(", "GRIDSUM(", "GRID(", "GRIDPAGE(", "GRIDPSUM(", "FORM(",
                                       "DATA(", "TABLE(", "CELL(", "SUM(", "TEXT("};
    for (const char* r : refs) {
        if (text.contains(QLatin1String(r), Qt::CaseSensitive))
            return true;
    }
    return false;
}

int strReplace(QString& text, int p, int len, const QString& insert)
{
    // p is limited first, because the range for len depends on it; a p beyond the end turns the
    // call into an append.
    p = std::clamp(p, 0, int(text.size()));
    len = std::clamp(len, 0, int(text.size()) - p);
    text.replace(p, len, insert);
    return p + int(insert.size());
}

// Finds the first number. "A-12.5mm" puts "-12.5" in out and returns -12.5. A minus counts only
// directly before a digit. All dots are collected, so "1.2.3" goes to out whole while the value
// returned is 1.2.
double strNum(QString* out, const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128)
            break;
        if (c == QLatin1Char('.'))
            break;
        if (c == QLatin1Char('-') && i + 1 < n && text[i + 1].unicode() >= '0' && text[i + 1].unicode() <= '9')
            break;
    }
    int j = i;
    if (j < n && text[j] == QLatin1Char('-'))
        ++j;
    while (j < n && ((text[j].unicode() >= '0' && text[j].unicode() <= '9') || text[j] == QLatin1Char('.')))
        ++j;
    const QString num = text.mid(i, j - i);
    if (out)
        *out = num;
    return colvalF(num, 0);
}

// Finds the last number by walking back from the end, without a sign: "A-12mm" gives 12. A text
// with no digit or dot puts its first character in out.
double strRNum(QString* out, const QString& text)
{
    auto isNum = [](QChar c) { return (c.unicode() >= '0' && c.unicode() <= '9') || c == QLatin1Char('.'); };
    int j = int(text.size());
    while (j > 0 && !isNum(text[j - 1]))
        --j;
    QString num;
    if (j == 0) {
        num = text.left(1);
    } else {
        int i = j;
        while (i > 0 && isNum(text[i - 1]))
            --i;
        num = text.mid(i, j - i);
    }
    if (out)
        *out = num;
    return colvalF(num, 0);
}

// Cuts trailing zeros after the decimal point but leaves at least -n decimals when n is negative:
// "1.500" becomes "1.50" for n = -2 and "1.5" for n = 0. "2.000" loses its point too and becomes
// "2". Nothing is padded, and a text without a point, such as "100", keeps its zeros.
QString strZeroCut(const QString& text, int n)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text;
    const int keep = n < 0 ? -n : 0;
    QString s = text;
    while (s.endsWith(QLatin1Char('0')) && int(s.size()) - dot - 1 > keep)
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

int gridColNo(const QStringList& list, const QString& name)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The result is the word's index in the table, so the order of the names fixes the numbers callers
// see: "chk" is 2. Unknown words give -1.
int getFormType(const QString& word)
{
    static const char* const names[] = {"TXT", "CMB", "CHK", "GRD", "UPD"};
    for (int i = 0; i < 5; ++i) {
        if (word.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void getFileTime(QString* created, QString* written, QString* accessed, const QString& path)
{
    const QFileInfo fi(path);
    const QLocale loc;
    auto text = [&](const QDateTime& t) {
        // A missing file, or a time the file system does not record, is shown as the epoch in
        // local time, so the text is never empty.
        const QDateTime v = t.isValid() ? t.toLocalTime() : QDateTime::fromSecsSinceEpoch(0).toLocalTime();
        return loc.toString(v, QStringLiteral("yyyy/MM/dd H:mm:ss"));
    };
    const bool ok = fi.exists();
    if (created)
        *created = text(ok ? fi.birthTime() : QDateTime());
    if (written)
        *written = text(ok ? fi.lastModified() : QDateTime());
    if (accessed)
        *accessed = text(ok ? fi.lastRead() : QDateTime());
}

// ---------------------------------------------------------------- rounding

std::int64_t round(double x)
{
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. The checks below must come
    // before the cast, which is undefined for NaN and for values outside the 64-bit range.
    const double v = x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
    if (std::isnan(v))
        return 0;
    if (v >= 9.2e18)
        return INT64_MAX;
    if (v <= -9.2e18)
        return INT64_MIN;
    return static_cast<std::int64_t>(v);
}

// n is the power of ten of the unit: -2 rounds to hundredths, 1 to tens. For x = 127 and n = 1, v
// is 12.7, which becomes 13 and then 130.
double round2(double x, int n)
{
    const double m = std::pow(10.0, -n);
    const double v = x * m;
    return v >= 0 ? std::floor(v + 0.5) / m : std::ceil(v - 0.5) / m;
}

// Rounds to steps of 0.5. A fraction below 0.3 goes down, from 0.3 to below 0.8 it becomes 0.5,
// and from 0.8 it goes up: 1.4 gives (2 + 1) * 0.5 = 1.5, and 1.2 gives (1 + 1) * 0.5 = 1.
double mround(double x)
{
    const double a = x >= 0 ? std::trunc(x + 0.7) + std::trunc(x + 0.2) : std::trunc(x - 0.7) + std::trunc(x - 0.2);
    return a * 0.5;
}

// The steps are half of 10^n: with n = 1, 14 is scaled to 1.4, rounded to 1.5 and scaled back to
// 15.
double mround2(double x, int n)
{
    const double m = std::pow(10.0, -n);
    return mround(x * m) / m;
}

// The guard keeps values within 1e-9 of a multiple as they are; it looks at the size of the
// fraction, so negative values round in their own direction too.
double ceil2(double x, int n)
{
    const double u = std::pow(10.0, n);
    const double v = x / u;
    double whole;
    const double f = std::fabs(std::modf(v, &whole));
    // Without this a value such as 3.0000000001, left by earlier arithmetic, would go up to 4. x
    // itself is returned, tiny remainder included.
    if (f > 0.999999999 || f < 1e-9)
        return x;
    return std::ceil(v) * u;
}

// Goes toward minus infinity, so -2.5 becomes -3 for n = 0. The same guard as in ceil2 keeps
// 2.9999999999 from dropping to 2.
double floor2(double x, int n)
{
    const double u = std::pow(10.0, n);
    const double v = x / u;
    double whole;
    const double f = std::fabs(std::modf(v, &whole));
    if (f > 0.999999999 || f < 1e-9)
        return x;
    return std::floor(v) * u;
}

// ---------------------------------------------------------------- ini text

namespace {
// Header line of the section, ignoring case and blanks around the line; the first one wins if a
// name occurs twice.
int sectionPos(const QString& section, const QStringList& list)
{
    const QString head = QLatin1Char('[') + section + QLatin1Char(']');
    for (int i = 0; i < list.size(); ++i) {
        const QString t = list[i].trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.compare(head, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The value part when the line holds the key, else a null string.
bool lineHoldsKey(const QString& line, const QString& key, QString* value)
{
    // Blanks before the key are skipped, but "=" must follow the key directly. The length test
    // comes first so that the index at i + key.size() stays inside the line. The value is passed
    // on untrimmed.
    int i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    if (line.size() - i < key.size() + 1)
        return false;
    if (line[i + key.size()] != QLatin1Char('='))
        return false;
    if (QStringView(line).mid(i, key.size()).compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(i + key.size() + 1);
    return true;
}
} // namespace

int getProfileString(const QString& section, const QString& key, const QString& def, QString& value,
                     const QStringList* list)
{
    value = def;
    if (!list)
        return -1;
    return getProfileStringAt(sectionPos(section, *list), key, def, value, list);
}

int getProfileStringAt(int p, const QString& key, const QString& def, QString& value, const QStringList* list)
{
    value = def;
    if (!list)
        return -1;
    if (key.isEmpty())
        return p;
    for (int i = p + 1; i < list->size(); ++i) {
        const QString& ln = (*list)[i];
        if (ln.startsWith(QLatin1Char('[')))
            return -1;
        // Such lines carry the text of a multi-line value, which may itself look like "key=...",
        // so they are not tested for a key.
        if (ln.startsWith(QLatin1Char('\\')))
            continue;
        QString v;
        if (!lineHoldsKey(ln, key, &v))
            continue;
        // A lone backslash announces a multi-line value: the lines "memo=\", "\a" and "\b" give a
        // and b joined by CR LF.
        if (v == QLatin1String("\\")) {
            v.clear();
            bool first = true;
            for (int j = i + 1; j < list->size() && (*list)[j].startsWith(QLatin1Char('\\')); ++j) {
                if (!first)
                    v += QStringLiteral("\r\n");
                v += (*list)[j].mid(1);
                first = false;
            }
        } else if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) {
            v = v.mid(1, v.size() - 2);
        }
        value = v;
        return i;
    }
    return -1;
}

QString getProfileString(const QString& section, const QString& key, const QString& def, const QStringList* list)
{
    QString v;
    getProfileString(section, key, def, v, list);
    return v;
}

// Replaces, adds or, with an empty value, removes a key, and returns the line where the entry
// stands or stood. -1 means there was no list or no key.
int writeProfileString(const QString& section, const QString& key, const QString& value, QStringList* list)
{
    const QString k = key.trimmed();
    if (!list || k.isEmpty())
        return -1;
    int p = sectionPos(section, *list);
    if (p < 0) {
        list->append(QString());
        list->append(QLatin1Char('[') + section + QLatin1Char(']'));
        p = int(list->size()) - 1;
    }
    // q is the insert position. It follows the last line in use, so a new key lands before the
    // blank lines that separate the section from the next one.
    int q = p + 1;
    bool found = false;
    for (int i = p + 1; i < list->size(); ++i) {
        const QString& ln = (*list)[i];
        if (ln.startsWith(QLatin1Char('[')))
            break;
        if (ln.startsWith(QLatin1Char('\\'))) {
            q = i + 1;
            continue;
        }
        if (!ln.trimmed().isEmpty() || !QStringView(ln).trimmed().isEmpty())
            q = i + 1;
        if (lineHoldsKey(ln, k, nullptr)) {
            q = i;
            found = true;
            break;
        }
    }
    if (found) {
        list->removeAt(q);
        // The old value's continuation lines must go with its key line, or they would attach
        // themselves to the entry above.
        while (q < list->size() && !(*list)[q].isEmpty() && (*list)[q].startsWith(QLatin1Char('\\')))
            list->removeAt(q);
    }
    // A key line beginning with a backslash would be read as a continuation; the blank prevents
    // that, and lineHoldsKey skips it.
    const QString keyText = k.startsWith(QLatin1Char('\\')) ? QLatin1Char(' ') + k : k;
    if (value.isEmpty())
        return q;
    const QStringList lines = value.split(QStringLiteral("\r\n"));
    if (lines.size() > 1) {
        list->insert(q, keyText + QStringLiteral("=\\"));
        for (int j = 0; j < lines.size(); ++j)
            list->insert(q + 1 + j, QLatin1Char('\\') + lines[j]);
    } else {
        QString v = value;
        // The reader strips one pair of quotes, so a value that has its own gets a second pair to
        // come back unchanged.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = QLatin1Char('"') + v + QLatin1Char('"');
        list->insert(q, keyText + QLatin1Char('=') + v);
    }
    return q;
}

// ---------------------------------------------------------------- history and build stamp

void HistoryAdd(const QString& file, QMenu* menu, const QString& iniFile, const QObject* receiver, const char* slot)
{
    QStringList entries;
    for (int i = 0; i < 5; ++i) {
        const QString v = Utild::GetIniString(PRM.EXENAME, QStringLiteral("hist%1").arg(i), iniFile);
        if (!v.isEmpty())
            entries.append(v);
    }
    if (!file.isEmpty()) {
        bool present = false;
        // A file already listed, in whatever case, keeps its place; only a new one goes to the
        // front.
        for (const QString& e : entries)
            present = present || e.compare(file, Qt::CaseInsensitive) == 0;
        if (!present)
            entries.prepend(file);
        for (int i = 0; i < 5; ++i)
            Utild::WriteIniString(PRM.EXENAME, QStringLiteral("hist%1").arg(i), entries.value(i), iniFile);
    }
    if (!menu)
        return;
    menu->clear();
    for (const QString& e : entries) {
        // A literal "&" in a path must not become a hot key.
        QAction* a = menu->addAction(QString(e).replace(QLatin1Char('&'), QLatin1String("&&")));
        // The visible text may have doubled ampersands, so the slot should take the path from the
        // action's data.
        a->setData(e);
        // This is the string form of connect, so slot has to be made with the SLOT macro.
        if (receiver && slot)
            QObject::connect(a, SIGNAL(triggered()), receiver, slot);
    }
}

// Turns "month day year time", the order of the compiler's __DATE__ and __TIME__, into
// yyMMddHHmmss. Empty parts are skipped because a one-digit day is padded with a second blank. An
// unknown month or fewer than three parts gives a null string, an unreadable day gives "**", and a
// missing time gives zeros.
QString BuildDateTime(const char* dateTime)
{
    const QStringList tok = QString::fromLatin1(dateTime).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = 0;
    for (int i = 0; i < 12 && !tok.isEmpty(); ++i) {
        if (tok[0].compare(QLatin1String(months[i]), Qt::CaseInsensitive) == 0)
            month = i + 1;
    }
    if (month == 0 || tok.size() < 3)
        return QString();
    bool dayOk = false;
    const int day = tok.value(1).toInt(&dayOk);
    const int year = tok.value(2).toInt();
    const QStringList hms = tok.value(3).split(QLatin1Char(':'));
    auto two = [](int v) { return QStringLiteral("%1").arg(v % 100, 2, 10, QLatin1Char('0')); };
    return two(year) + two(month) + (dayOk ? two(day) : QStringLiteral("**")) + two(hms.value(0).toInt())
        + two(hms.value(1).toInt()) + two(hms.value(2).toInt());
}

} // namespace Util
