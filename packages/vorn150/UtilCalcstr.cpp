// The light-weight calculator of texts such as "(A+B)*2" after values were put in.
#include "Util.h"

#include <QVector>
#include <cmath>
#include <cstdint>

namespace Util {

namespace {
bool isCap(QChar c) { return c.unicode() >= 'A' && c.unicode() <= 'Z'; }
bool isDigitOrDot(QChar c) { return (c.unicode() >= '0' && c.unicode() <= '9') || c == QLatin1Char('.'); }

// b is the power of ten for the rounding functions and is 0 when the call had one argument. INT(
// rounds up and TRUNC( rounds down, so INT(2.3) is 3 and TRUNC(-2.3) is -3. Angles are in radians,
// LOG( is the natural logarithm, and an unknown name gives 0.
double functionValue(const QString& name, double a, double b)
{
    const int n = int(std::trunc(std::clamp(b, -400.0, 400.0)));
    if (name == QLatin1String("INT(")) return ceil2(a, 0);
    if (name == QLatin1String("TRUNC(")) return floor2(a, 0);
    if (name == QLatin1String("CEIL(")) return ceil2(a, n);
    if (name == QLatin1String("MROUND(")) return mround2(a, n);
    if (name == QLatin1String("ROUND(")) return round2(a, n);
    if (name == QLatin1String("FLOOR(")) return floor2(a, n);
    if (name == QLatin1String("ABS(")) return std::fabs(a);
    if (name == QLatin1String("SQRT(")) return std::sqrt(a);
    if (name == QLatin1String("SIN(")) return std::sin(a);
    if (name == QLatin1String("COS(")) return std::cos(a);
    if (name == QLatin1String("TAN(")) return std::tan(a);
    if (name == QLatin1String("ASIN(")) return std::asin(a);
    if (name == QLatin1String("ACOS(")) return std::acos(a);
    if (name == QLatin1String("ATAN(")) return std::atan(a);
    if (name == QLatin1String("EXP(")) return std::exp(a);
    if (name == QLatin1String("LOG(")) return std::log(a);
    if (name == QLatin1String("LOG10(")) return std::log10(a);
    return 0;
}

// Operands of | and & lose their fraction and are held to the 32-bit limits, since casting a
// larger double is undefined.
int32_t toInt32(double v)
{
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    if (t >= 2147483647.0)
        return INT32_MAX;
    if (t <= -2147483648.0)
        return INT32_MIN;
    return int32_t(t);
}

// Guards the recursion of nested calls; texts are short, so this is only against damage.
int g_depth = 0;
} // namespace

// Rewrites the expression as postfix text with blanks between the items, then works that out on a
// stack. There are two operator levels, each going left to right: * / ^ % bind tighter than - + =
// < > | &. So 2*3^2 is 36, and 3=1+2 is (3=1)+2, which is 2. Lower-case letters and blanks are
// passed over. TEXT( adds its raw argument to textOut and counts as 0.
double calcStr(const QString& expr, QString* textOut)
{
    if (textOut)
        textOut->clear();
    if (g_depth > 200)
        return 0;
    ++g_depth;
    // Lowers the depth on every way out. It stands after the early return above, which has not
    // raised it.
    struct Leave {
        ~Leave() { --g_depth; }
    } leave;

    // The added pair makes the last ")" flush the final number and operators. It also means a
    // properly closed call ends before the end of the text, so close reaching rest.size() marks an
    // unclosed one.
    const QString s = QLatin1Char('(') + expr + QLatin1Char(')');
    QString number;
    QString postfix;
    QVector<QChar> ops;
    // True from an operator until its operand is done; a "-" met then, with no digits yet, is a
    // sign. It survives "(", which makes 2*(-5) come out as -10.
    bool opSeen = false;
    auto flush = [&]() {
        postfix += number;
        postfix += QLatin1Char(' ');
        number.clear();
    };
    auto popTo = [&]() {
        postfix += ops.takeLast();
        postfix += QLatin1Char(' ');
    };
    auto high = [](QChar c) {
        return c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('^') || c == QLatin1Char('%');
    };

    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        QChar c = s[i];
        bool afterCall = false;
        if (isDigitOrDot(c)) {
            number += c;
        } else if (isCap(c)) {
            const QString rest = s.mid(i);
            const int open = rest.indexOf(QLatin1Char('('));
            const int close = skipparen(rest);
            if (open < 0 || close >= rest.size()) {
                // no call to close: the scan ends here
                break;
            }
            // Arguments are expressions themselves: CEIL(120+3,1) gives a = 123, b = 1 and the
            // result 130. No textOut is passed down, so a TEXT( inside another call adds nothing
            // to it.
            const double a = calcStr(argbuf(rest, 0));
            const double b = calcStr(argbuf(rest, 1));
            // the name at the first capital letter, "(" included
            int k = 0;
            while (k < rest.size() && isCap(rest[k]))
                ++k;
            const QString name = rest.left(k + 1);
            double v = 0;
            if (name == QLatin1String("TEXT(")) {
                if (textOut)
                    *textOut += argbuf(rest, 0);
            } else {
                v = functionValue(name, a, b);
            }
            // Appended, not assigned, so that a sign already read stays in front: 2*-ABS(3)
            // continues with -3.0000000000. Results carry ten decimals from here on.
            number += QString::asprintf("%.10f", v);
            i += close;
            if (i >= n)
                break;
            c = s[i];
            afterCall = true;
        }
        if (!isDigitOrDot(c) || afterCall) {
            if (c == QLatin1Char(',')) {
                flush();
            } else if (QStringLiteral("-+=<>|&").contains(c)) {
                flush();
                // Everything back to the parenthesis binds at least as tightly, so it is worked
                // out first.
                while (!ops.isEmpty() && ops.last() != QLatin1Char('('))
                    popTo();
                ops.append(c);
                opSeen = true;
            } else if (high(c)) {
                flush();
                // One step is enough: each tight operator removes the one before it, so two never
                // lie on top of each other.
                if (!ops.isEmpty() && high(ops.last()))
                    popTo();
                ops.append(c);
                opSeen = true;
            } else if (c == QLatin1Char('(')) {
                ops.append(c);
            } else if (c == QLatin1Char(')')) {
                flush();
                while (!ops.isEmpty() && ops.last() != QLatin1Char('('))
                    popTo();
                if (!ops.isEmpty())
                    ops.removeLast();
                // After ")" number is empty again; without the reset the minus in (1+2)-3 would be
                // read as a sign.
                opSeen = false;
            }
        }
        ++i;
        if (i < n && s[i] == QLatin1Char('-') && opSeen && number.isEmpty()) {
            number += QLatin1Char('-');
            ++i;
            opSeen = false;
        }
    }

    QVector<double> stack;
    // flush adds a bare blank when no number was pending, as after ")", and skipping empty parts
    // removes those.
    const QStringList fields = postfix.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& f : fields) {
        // The length test separates the operator "-" from a number such as "-2".
        if (f.size() == 1 && QStringLiteral("+-*/^=<>%|&").contains(f[0])) {
            if (stack.isEmpty())
                continue;
            double a = 0, b;
            b = stack.takeLast();
            // A missing left operand counts as 0, which is how a leading minus works: -5 becomes
            // "5 -" and then 0 - 5.
            if (!stack.isEmpty())
                a = stack.takeLast();
            double r = 0;
            switch (f[0].unicode()) {
            case '-': r = a - b; break;
            case '+': r = a + b; break;
            case '*': r = a * b; break;
            // Division by zero gives 0 instead of infinity.
            case '/': r = b == 0 ? 0 : a / b; break;
            case '%': r = std::fmod(a, b); break;
            case '^': r = std::pow(a, b); break;
            case '|': r = double(toInt32(a) | toInt32(b)); break;
            case '&': r = double(toInt32(a) & toInt32(b)); break;
            case '=': r = a == b ? 1 : 0; break;
            case '<': r = a < b ? 1 : 0; break;
            case '>': r = a > b ? 1 : 0; break;
            }
            stack.append(r);
        } else {
            bool ok = false;
            // Fails on texts such as "1.2.3", for which the scan below then keeps 1.2.
            double v = f.toDouble(&ok);
            if (!ok) {
                // the C runtime reads the longest leading number
                int k = 0;
                if (k < f.size() && f[k] == QLatin1Char('-'))
                    ++k;
                while (k < f.size() && f[k].isDigit())
                    ++k;
                if (k < f.size() && f[k] == QLatin1Char('.')) {
                    ++k;
                    while (k < f.size() && f[k].isDigit())
                        ++k;
                }
                v = f.left(k).toDouble(&ok);
                if (!ok)
                    v = 0;
            }
            stack.append(v);
        }
    }
    // An empty expression gives 0; of several values separated by commas the last one counts.
    return stack.isEmpty() ? 0 : stack.last();
}

} // namespace Util
