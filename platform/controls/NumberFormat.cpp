/*
 * Turns picture strings and doubles into text, reads text back into doubles, and checks typing. A
 * picture is parsed into a NumberPicture, which formatNumber applies to a value and
 * NumberValidator uses for its limit on decimals. Formatting works on a string of decimal digits
 * rather than on the double, so rounding and carrying go digit by digit. The validator limits the
 * shape of what is typed, not its size, so a caller with a range must still clamp the value.
 */
#include "NumberFormat.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pctl {

// "#,##0.00" gives intMin 1, intMax 4, decMin 2, decMax 2 and grouping. Characters other than '#',
// '0', ',' and the first point are skipped.
NumberPicture parsePicture(QStringView format)
{
    NumberPicture p;
    const QString f = format.toString().trimmed();
    if (f.isEmpty()) {
        p.intMin = 1;
        p.intMax = 15;
        p.decMin = 0;
        p.decMax = 10;
        return p;
    }
    const qsizetype dot = f.indexOf(u'.');
    const QStringView intPart = dot < 0 ? QStringView(f) : QStringView(f).left(dot);
    const QStringView decPart = dot < 0 ? QStringView() : QStringView(f).mid(dot + 1);
    int places = 0, zeros = 0;
    for (QChar c : intPart) {
        if (c == u'#' || c == u'0') {
            ++places;
            if (c == u'0')
                ++zeros;
        } else if (c == u',') {
            p.grouping = true;
        }
    }
    int dmin = 0, dmax = 0;
    bool optionalSeen = false;
    for (QChar c : decPart) {
        if (c == u'0') {
            ++dmax;
            if (!optionalSeen)
                dmin = dmax;
        } else if (c == u'#') {
            // After a '#', a later '0' raises the maximum but not the minimum: "0.0#0" gives
            // decMin 1 and decMax 3.
            ++dmax;
            optionalSeen = true;
        }
    }
    p.intMax = places > 0 ? places : 1;
    p.intMin = zeros;
    p.decMin = dmin;
    p.decMax = dmax;
    return p;
}

QString formatNumber(double value, const NumberPicture& pic)
{
    if (!std::isfinite(value))
        return QString();
    const bool negative = std::signbit(value);
    const double mag = std::fabs(value);
    // Fifteen significant digits first, so that 2.675 (stored as 2.67499…) rounds as typed;
    // then half away from zero on the decimal digits.
    char buf[64];
    // The text has a fixed layout: one digit, the point, fourteen digits, 'e' at index 16 and the
    // exponent from index 17. The loop and the atoi offset depend on it.
    std::snprintf(buf, sizeof buf, "%.14e", mag);
    QString all;
    all += QChar(buf[0]);
    for (int i = 2; i < 16; ++i)
        all += QChar(buf[i]);
    const int exp = std::atoi(buf + 17);
    // Number of digits before the decimal point: 1234.5 has exponent 3, so 4 digits. 0.05 has
    // exponent -2, so point is -1 and one zero goes in front of the decimals.
    const int point = exp + 1;
    QString intDigits, decDigits;
    if (point <= 0) {
        intDigits = QStringLiteral("0");
        decDigits = QString(-point, u'0') + all;
    } else if (point >= all.size()) {
        intDigits = all + QString(point - all.size(), u'0');
    } else {
        intDigits = all.left(point);
        decDigits = all.mid(point);
    }
    const int decMax = std::clamp(pic.decMax, 0, 20);
    if (decDigits.size() > decMax) {
        const bool up = decDigits[decMax] >= u'5';
        decDigits.truncate(decMax);
        if (up) {
            // The carry runs over integer and decimal digits as one string. 9.995 at two decimals
            // becomes "999", rolls over to "000", gets a leading 1 and splits from the right into
            // "10" and "00".
            QString num = intDigits + decDigits;
            int i = int(num.size()) - 1;
            for (; i >= 0; --i) {
                if (num[i] == u'9') {
                    num[i] = u'0';
                } else {
                    num[i] = QChar(num[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0)
                num.prepend(u'1');
            intDigits = num.left(num.size() - decMax);
            decDigits = num.right(decMax);
        }
    }
    while (decDigits.size() < decMax)
        decDigits += u'0';
    // Leading zeros down to the picture's required places.
    while (intDigits.size() > 1 && intDigits.startsWith(u'0'))
        intDigits.remove(0, 1);
    // A picture without a required integer digit writes 0.5 as ".5". If the decimals are trimmed
    // away as well, the empty result becomes "0" further down.
    if (intDigits == u"0" && pic.intMin == 0 && !decDigits.isEmpty())
        intDigits.clear();
    while (intDigits.size() < pic.intMin)
        intDigits.prepend(u'0');
    while (decDigits.size() > pic.decMin && decDigits.endsWith(u'0'))
        decDigits.chop(1);
    if (pic.grouping && intDigits.size() > 3) {
        QString g;
        const int n = int(intDigits.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                g += u',';
            g += intDigits[i];
        }
        intDigits = g;
    }
    QString out = intDigits;
    if (!decDigits.isEmpty())
        out += u'.' + decDigits;
    if (out.isEmpty())
        out = QStringLiteral("0");
    // The sign is judged on the rounded text, so -0.001 at two decimals does not come out with a
    // minus.
    bool allZero = true;
    for (QChar c : out)
        if (c.isDigit() && c != u'0')
            allZero = false;
    if (negative && !allZero)
        out.prepend(u'-');
    return out;
}

// The value is written on success alone, so a caller's default survives a failed read.
bool parseNumber(QStringView text, double& value)
{
    QString t = text.toString().trimmed();
    t.remove(u',');
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

void NumberValidator::setRange(double min, double max)
{
    negative_ = min < 0;
    const double big = std::max(std::fabs(min), std::fabs(max));
    int digits = 1;
    // Counts the integer digits of the larger magnitude: 9999 gives 4, 10000 gives 5, and counting
    // stops at 15.
    for (double p = 10; p <= big && digits < 15; p *= 10)
        ++digits;
    intDigits_ = digits;
}

QValidator::State NumberValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    const QString& s = input;
    if (s.isEmpty())
        return Intermediate;
    int i = 0;
    if (s[0] == u'-') {
        if (!negative_)
            return Invalid;
        i = 1;
    }
    int intDigits = 0, decDigits = 0;
    bool dot = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            if (dot) {
                if (++decDigits > pic_.decMax)
                    return Invalid;
            } else if (++intDigits > intDigits_) {
                return Invalid;
            }
        } else if (c == u'.') {
            if (dot || pic_.decMax == 0)
                return Invalid;
            dot = true;
        } else {
            return Invalid;
        }
    }
    // A lone "-" or "." may still become a number, so it is kept as unfinished input.
    if (intDigits == 0 && decDigits == 0)
        return Intermediate;
    return Acceptable;
}

} // namespace pctl
