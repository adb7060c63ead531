/*
 * Rounds numbers in decimal, parses arithmetic text and turns numbers and paper codes into text.
 * RoundDecimal is the core: decimalOf turns the double into an integer and a power of ten, 128-bit
 * integers do the rounding, and a decimal text is read back as the result. RoundByMode picks the
 * addend for a rule, and FormatNumberText builds on both and ends in PlainNumberText.
 * EvaluateExpression stands apart and drives ExprParser over a copy of the text. There is no
 * shared state, so calls can come in any order.
 */
#include "mdlNumber.h"

#include <QStringList>
#include <cmath>

namespace mdlNumber {

namespace {
using i128 = __int128;

i128 pow10i(int p)
{
    i128 r = 1;
    for (int i = 0; i < p; ++i)
        r *= 10;
    return r;
}

// C++ division cuts toward zero, so a quotient with a remainder and differing signs is lowered by
// one: -7 / 10 gives 0, then -1.
i128 floorDiv(i128 a, i128 b)
{
    i128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// For a negative value the remainder is negative too, so the sign is dropped digit by digit;
// negating v first would overflow for the smallest 128-bit value.
QString i128Text(i128 v)
{
    if (v == 0)
        return QStringLiteral("0");
    const bool neg = v < 0;
    QString s;
    while (v != 0) {
        int d = int(v % 10);
        s.prepend(QChar('0' + (d < 0 ? -d : d)));
        v /= 10;
    }
    return neg ? QLatin1Char('-') + s : s;
}

// value = D · 10^E exactly, from the 15-significant-digit text of the double.
bool decimalOf(double v, i128& d, int& e)
{
    if (!std::isfinite(v))
        return false;
    if (v == 0) {
        d = 0;
        e = 0;
        return true;
    }
    // Fifteen digits hide the binary error: 1.005 is stored slightly below itself but reads here
    // as 1.00500000000000e+00.
    const QString s = QString::number(v, 'e', 14);   // -d.dddddddddddddde±XX
    const int ePos = s.indexOf(QLatin1Char('e'));
    QString mant = s.left(ePos);
    const int exp = s.mid(ePos + 1).toInt();
    const bool neg = mant.startsWith(QLatin1Char('-'));
    if (neg)
        mant.remove(0, 1);
    mant.remove(QLatin1Char('.'));
    d = 0;
    for (QChar c : mant)
        d = d * 10 + (c.unicode() - '0');
    if (neg)
        d = -d;
    // The point was removed from behind the first digit, which leaves 14 decimals to take off the
    // exponent.
    e = exp - 14;
    return true;
}
} // namespace

// With 1.005, n = 2 and addend 5, d is 100500000000000 and p is -11, so z = floor(101000000000000
// / 10^12) = 101, which gives 1.01. As z is a floor, addend 0 takes -1.2 to -2 for n = 0.
double RoundDecimal(double value, int n, int addend)
{
    i128 d;
    int e;
    if (!decimalOf(value, d, e) || n > 12 || n < -15)
        return value;
    if (d == 0)
        return 0.0;
    // X = value·10^(n+1) = d·10^p; Y = X + addend; Z = floor(Y / 10).
    const int p = e + n + 1;
    i128 z;
    bool below;   // Z·10 < X: the rounded value lies below the value
    bool above;
    if (p >= 0) {
        // d has at most 15 digits, so d·10^20 still fits into 128 bits.
        if (p > 20)
            return value;   // beyond what the rounding could change
        const i128 x = d * pow10i(p);
        z = floorDiv(x + addend, 10);
        below = z * 10 < x;
        above = z * 10 > x;
    } else {
        // X is smaller than 10^-16 here, so the result is given directly and 10·q stays within 128
        // bits.
        if (-p > 30)
            return addend >= 10 ? value : 0.0 + (addend == 9 ? (value > 0 ? std::pow(10.0, -n) : -std::pow(10.0, -n)) : 0.0);
        const i128 q = pow10i(-p);
        z = floorDiv(d + i128(addend) * q, 10 * q);
        below = z * 10 * q < d;
        above = z * 10 * q > d;
    }
    // Addend 9 alone misses a remainder below one tenth of a unit: 1.201 to one decimal gives z =
    // 12, which lies below the value and becomes 13. Below zero the floor of -1.21 gives -12,
    // which lies above and becomes -13.
    if (addend == 9) {
        if (z >= 0 && below && value >= 0)
            ++z;
        else if (z < 0 && above)
            --z;
        else if (z == 0 && value < 0 && above)
            --z;
    }
    return QStringLiteral("%1e%2").arg(i128Text(z)).arg(-n).toDouble();
}

double RoundByMode(int n, int rule, double v)
{
    switch (rule) {
    case 0: return RoundDecimal(v, n, 9);
    case 1: return RoundDecimal(v, n, 5);
    case 2: return RoundDecimal(v, n, 0);
    // Works on the digits of the size and puts the sign back at the end. For n = 2, 1.22 gives
    // 1.20, 1.23 to 1.27 give 1.25 and 1.28 gives 1.30; digits after the nth are cut, so 1.279
    // counts as 1.27.
    case 3: {
        if (n <= 0 || n > 9 || !std::isfinite(v))
            return v;
        QString t = QString::number(std::fabs(v), 'f', 9);
        const int dot = t.indexOf(QLatin1Char('.'));
        if (dot < 0)
            return v;
        t.truncate(dot + 1 + n);
        const int last = t.back().unicode() - '0';
        t.chop(1);
        double r = t.toDouble();
        const double unit = std::pow(10.0, -(n - 1));   // one unit of the (n-1)th decimal
        if (last >= 3 && last <= 7)
            t += QLatin1Char('5');
        else
            t += QLatin1Char('0');
        r = t.toDouble();
        if (last >= 8)
            r = QString::number(r + unit, 'f', n).toDouble();
        return v < 0 ? -r : r;
    }
    default: return v;
    }
}

QString PlainNumberText(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s = QString::number(v, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A tiny negative number such as -1e-11 loses all its digits at ten decimals and would show as
    // "-0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

QString FormatNumberText(const QString& text, int unit, int rounding, int decimals)
{
    bool ok = false;
    double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return text;
    if (unit == 1)
        v /= 10.0;
    else if (unit == 2)
        v /= 1000.0;
    if (rounding == 3 && decimals == 0)
        v = RoundDecimal(v, 0, 5);   // half steps of a whole number are not defined; round half up
    else
        v = RoundByMode(decimals, rounding, v);
    return PlainNumberText(v);
}

namespace {
// Recursive descent over one cursor i: expr adds terms, term multiplies primaries, and primary
// calls expr for parentheses, so 2+3*4 gives 14. An error clears ok and parsing runs on; it still
// ends, because the loops continue only after consuming an operator.
struct ExprParser {
    QString s;
    int i = 0;
    bool ok = true;

    void skip() { while (i < s.size() && s[i].isSpace()) ++i; }
    bool eat(QChar c)
    {
        skip();
        if (i < s.size() && s[i] == c) { ++i; return true; }
        return false;
    }
    double primary()
    {
        skip();
        if (eat(QLatin1Char('('))) {
            const double v = expr();
            if (!eat(QLatin1Char(')')))
                ok = false;
            return v;
        }
        if (eat(QLatin1Char('-')))
            return -primary();
        if (eat(QLatin1Char('+')))
            return primary();
        const int start = i;
        while (i < s.size() && (s[i].isDigit() || s[i] == QLatin1Char('.')))
            ++i;
        // An exponent part only when digits follow it.
        if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E')) && i > start) {
            int j = i + 1;
            if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
                ++j;
            if (j < s.size() && s[j].isDigit()) {
                i = j;
                while (i < s.size() && s[i].isDigit())
                    ++i;
            }
        }
        bool good = false;
        // An empty piece or one with two points, such as 1.2.3, fails to convert and clears ok.
        const double v = s.mid(start, i - start).toDouble(&good);
        if (!good)
            ok = false;
        return v;
    }
    double term()
    {
        double v = primary();
        for (;;) {
            if (eat(QLatin1Char('*'))) {
                v *= primary();
            } else if (eat(QLatin1Char('/'))) {
                const double d = primary();
                if (std::fabs(d) > 1e-6)
                    v /= d;
            } else {
                return v;
            }
        }
    }
    double expr()
    {
        double v = term();
        for (;;) {
            if (eat(QLatin1Char('+')))
                v += term();
            else if (eat(QLatin1Char('-')))
                v -= term();
            else
                return v;
        }
    }
};
} // namespace

bool EvaluateExpression(const QString& text, double& value)
{
    value = 0;
    ExprParser p;
    p.s = text;
    // Blanks go before parsing, so "1 2" is read as 12.
    p.s.remove(QLatin1Char(' '));
    p.s.remove(QChar(0x3000));
    if (p.s.isEmpty())
        return false;
    const double v = p.expr();
    p.skip();
    // The cursor must have reached the end; "3+4)" yields 7 but stops at the parenthesis and is
    // refused.
    if (!p.ok || p.i != p.s.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

QString GetPaperSizeName(int code)
{
    static const char* const names[11] = {"A0", "A1", "A2", "A3", "A4", "B0", "B1", "B2", "B3", "B4", "B5"};
    if (code >= 1 && code <= 11)
        return QString::fromLatin1(names[code - 1]) + QStringLiteral("横");
    // Code 16 takes names[4], "A4", as code 5 does above.
    if (code >= 12 && code <= 22)
        return QString::fromLatin1(names[code - 12]) + QStringLiteral("縦");
    if (code == 23)
        return QStringLiteral("自由");
    return QString();
}

double LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    while (end < t.size() &&
           (t[end].isDigit() || t[end] == QLatin1Char('.') || (end == 0 && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')))))
        ++end;
    // Shortens the piece until it converts: "1.2.3" fails, as does "1.2.", and "1.2" is returned.
    for (int n = end; n > 0; --n) {
        bool ok = false;
        const double v = t.left(n).toDouble(&ok);
        if (ok && std::isfinite(v))
            return v;
    }
    return 0;
}

} // namespace mdlNumber
