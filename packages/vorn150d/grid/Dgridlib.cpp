/*
 * Cuts formula and script text into symbols and shifts the cell references in it when rows or
 * columns move. The lexer dsymget sorts each symbol by the character tests and hands back its
 * kind, its text and an advanced pointer. formMoveText runs that lexer over a whole formula,
 * rewrites the integer list after each "$[" and copies the other text unchanged. gridFormMove
 * applies this to a grid through the DGridTexts interface. Nothing is kept between calls.
 */
#include "Dgridlib.h"

#include <QStringList>

namespace Dgridlib {

namespace {
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
} // namespace

bool ISALPHA(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// The full stop counts as a digit, and dsymget tests for numbers first, so 1.5 and even 1.2.3 come
// out as one stNumber. A sign is not part of the number but an operator before it.
bool ISNUMBER(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || u == '.';
}

bool ISDELIMITER(QChar c)
{
    switch (c.unicode()) {
    case '\'': case '"': case '(': case ')': case ',': case ';': case ':':
    case '[': case ']': case '{': case '}': case '$': case '\r': case '\n':
        return true;
    default:
        return false;
    }
}

bool ISOPERATOR(QChar c)
{
    switch (c.unicode()) {
    case '.': case '*': case '^': case '%': case '/': case '-': case '+':
    case '|': case '&': case '=': case '<': case '>': case '\\':
        return true;
    default:
        return false;
    }
}

TSymbolType dsymget(const QChar*& p, QString& dest, QChar /*quote*/)
{
    dest.resize(0); // keeps the buffer for the next symbol
    // At the very end of the text the kind is stDelimiter; blanks that run up to the end give
    // stVariant. Both come with an empty dest, and formMoveText tests for both.
    TSymbolType kind = p->isNull() ? stDelimiter : stVariant;
    while (isBlank(*p))
        ++p;
    if (p->isNull())
        return kind;

    const QChar c = *p;
    if (ISNUMBER(c)) {
        const QChar* start = p;
        while (ISNUMBER(*p))
            ++p;
        dest.append(start, p - start);
        return stNumber;
    }
    if (ISOPERATOR(c)) {
        dest.append(*p++);
        return stOperator;
    }
    if (ISDELIMITER(c)) {
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const QChar q = c;
            ++p;
            for (;;) {
                // An unclosed string gives stNone; dest keeps what was read and p rests on the
                // NUL.
                if (p->isNull())
                    return stNone;
                // A CR breaks the string: its text is dropped and p stays on the CR, so the caller
                // decides how to go on.
                if (*p == QLatin1Char('\r')) {
                    dest.clear();
                    return stVariant;
                }
                // A doubled quote stands for one, so 'a''b' gives a'b. Reading p[1] is in bounds
                // because *p is not the NUL.
                if (*p == q) {
                    if (p[1] == q) {
                        dest.append(q);
                        p += 2;
                        continue;
                    }
                    ++p;
                    return stString;
                }
                dest.append(*p++);
            }
        }
        // The pair is one symbol, so formMoveText finds a reference with a single comparison; a
        // lone $ drops through to the one-character case.
        if (c == QLatin1Char('$') && p[1] == QLatin1Char('[')) {
            dest.append(p, 2);
            p += 2;
            return stDelimiter;
        }
        if (c == QLatin1Char('\r') && p[1] == QLatin1Char('\n')) {
            dest.append(p, 2);
            p += 2;
            return stDelimiter;
        }
        dest.append(*p++);
        return stDelimiter;
    }
    // Digits after the first character belong to the name; only the full stop ends it.
    const QChar* start = p;
    // AB12 is one name, while 12AB gives the number 12 and then the name AB.
    while (!p->isNull() && !isBlank(*p) && !ISOPERATOR(*p) && !ISDELIMITER(*p))
        ++p;
    dest.append(start, p - start);
    return stName;
}

// An empty text gives 0. The full stop is an operator here, so 1.5 gives 1.
int dsymcheck(const QString& text)
{
    for (QChar c : text) {
        if (ISDELIMITER(c) || ISOPERATOR(c) || isBlank(c))
            return 1;
    }
    return 0;
}

namespace {
// An element of a reference list: an optionally signed decimal integer.
bool readInt(const QString& s, long long& v)
{
    // Eighteen characters keep the value below 10^18, so adding an int shift later cannot
    // overflow.
    if (s.isEmpty() || s.size() > 18)
        return false;
    bool ok = false;
    v = s.toLongLong(&ok, 10);
    return ok;
}
} // namespace

QString formMoveText(const QString& text, int col, int row, int dcol, int drow)
{
    if (!text.contains(QLatin1String("$[")))
        return text;
    QString out;
    const QChar* base = text.constData();
    const QChar* p = base;
    const QChar* copied = base; // text before this has been moved to out
    QString sym;
    while (!p->isNull()) {
        TSymbolType t = dsymget(p, sym);
        if (sym.isEmpty() && (t == stVariant || t == stDelimiter)) {
            if (p->isNull())
                break;
            if (t == stVariant && *p == QLatin1Char('\r')) {
                // a string broken by a line end: step over the CR and go on
                ++p;
            }
            continue;
        }
        // A "$[" inside quotes arrives as part of an stString symbol and is therefore not taken
        // for a reference.
        if (t != stDelimiter || sym != QLatin1String("$["))
            continue;
        const QChar* listStart = p;
        QString joined;
        const QChar* listEnd = p;
        bool closed = false;
        while (!p->isNull()) {
            // Remembered so that listEnd falls before the closing bracket and any blanks in front
            // of it, which then stay in the text.
            const QChar* before = p;
            TSymbolType k = dsymget(p, sym);
            if (k == stDelimiter && sym == QLatin1String("]")) {
                listEnd = before;
                closed = true;
                break;
            }
            if (sym.isEmpty() && p == before)
                break;
            joined += sym;
            listEnd = p;
        }
        if (!closed)
            listEnd = p;
        const QStringList parts = joined.split(QLatin1Char(','));
        QStringList moved;
        bool ok = !joined.isEmpty();
        for (int k = 0; ok && k < parts.size(); ++k) {
            long long v = 0;
            if (!readInt(parts[k], v)) {
                ok = false;
                break;
            }
            // Elements repeat as start column, start row, end column, end row. A start moves only
            // when past the position, an end also when on it: with col 2, row 3, dcol 1, drow 0
            // the list 2,3,4,5 becomes 2,3,5,5.
            switch (k % 4) {
            case 0: if (v > col) v += dcol; break;
            case 1: if (v > row) v += drow; break;
            case 2: if (v >= col) v += dcol; break;
            default: if (v >= row) v += drow; break;
            }
            moved.append(QString::number(v));
        }
        // A list that is not all integers is no reference we can follow: leave it as written.
        if (ok) {
            // listStart lies behind the "$[", so the bracket goes out with the copied text.
            out.append(copied, int(listStart - copied));
            out += moved.join(QLatin1Char(','));
            copied = listEnd;
        }
    }
    out.append(copied, int(base + text.size() - copied));
    return out;
}

void gridFormMove(DGridTexts* grid, int col, int row, int dcol, int drow)
{
    if (!grid || col < 0 || row < 0)
        return;
    for (int r = 1; r < grid->rowCount(); ++r) {
        for (int c = 1; c < grid->colCount(); ++c) {
            const QString t = grid->cellText(c, r);
            if (t.isEmpty())
                continue;
            const QString n = formMoveText(t, col, row, dcol, drow);
            // Only changed texts are written back.
            if (n != t)
                grid->setCellText(c, r, n);
        }
    }
}

} // namespace Dgridlib
