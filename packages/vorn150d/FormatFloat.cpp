// Number pictures as the component programs have always written them.
#include "Utild.h"

#include <cmath>

namespace Utild {

namespace {

struct Picture {
    QString prefix, suffix;
    int minInt = 0;      // integer digits always shown
    int minDec = 0;      // decimals always shown
    int maxDec = 0;      // decimals shown at most
    bool grouping = false;
    bool hasPoint = false;
};

QStringList splitSections(const QString& format)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        // Semicolons inside quotes do not split. The quotes are kept in the section because
        // parsePicture needs them to recognise literals. The result has at least one entry, so
        // FormatFloat may read sections[0] unchecked.
        if (!quote.isNull()) {
            cur += c;
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

Picture parsePicture(const QString& sec)
{
    // As an example, #,##0.0# gives minInt 1, minDec 1, maxDec 2 and grouping.
    Picture p;
    bool seenDigit = false;
    bool afterPoint = false;
    bool seenZeroInt = false;
    QString* lit = &p.prefix;
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = sec.indexOf(c, i + 1);
            // A quote that is never closed takes the rest of the section as literal text.
            const qsizetype stop = end < 0 ? sec.size() : end;
            *lit += sec.mid(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        if (c == u'0' || c == u'#') {
            seenDigit = true;
            // Once a digit place has been seen, literals go to the suffix, even when they stand
            // between digits.
            lit = &p.suffix;
            if (afterPoint) {
                ++p.maxDec;
                if (c == u'0')
                    p.minDec = p.maxDec;
            } else {
                if (c == u'0')
                    seenZeroInt = true;
                // After the first 0 each further integer place is required, so 0# asks for two
                // digits.
                if (seenZeroInt)
                    ++p.minInt;
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            p.hasPoint = true;
            lit = &p.suffix;
        } else if (c == u',' && !afterPoint) {
            // A comma ahead of the first digit place is dropped.
            if (seenDigit)
                p.grouping = true;
        } else {
            *lit += c;
        }
    }
    return p;
}

// Decimal digits of |v| rounded half away from zero to `decimals` places, split into the
// integer and fraction digits. The value is first taken to 15 significant digits, so
// binary noise (2.675 held as 2.67499…) does not decide a half.
void fixedDigits(double v, int decimals, QString& intPart, QString& frac)
{
    v = std::fabs(v);
    // One digit before the point and 14 after it make the 15 significant digits.
    const QString e = QString::number(v, 'e', 14);   // d.dddddddddddddde±xx
    const qsizetype epos = e.indexOf(u'e');
    QString digits = e.left(epos);
    digits.remove(u'.');
    const int exp = e.mid(epos + 1).toInt();
    if (v == 0.0) {
        intPart = QStringLiteral("0");
        frac.clear();
    } else if (exp >= 0) {
        // 1e20 has exponent 20 but 15 digits, so six zeros are added to reach the units place.
        if (digits.size() < exp + 1)
            digits += QString(exp + 1 - digits.size(), u'0');
        intPart = digits.left(exp + 1);
        frac = digits.mid(exp + 1);
    } else {
        intPart = QStringLiteral("0");
        // 0.05 has exponent -2, so one zero goes ahead of its digits.
        frac = QString(-exp - 1, u'0') + digits;
    }
    if (frac.size() > decimals) {
        const bool up = frac[decimals] >= u'5';
        frac.truncate(decimals);
        if (up) {
            // Rounding up is done on the text with a carry: 9.99 to one place is cut to 99, turns
            // into 00, gains a leading 1 and splits into 10 and 0.
            QString all = intPart + frac;
            int i = int(all.size()) - 1;
            for (; i >= 0; --i) {
                if (all[i] == u'9') {
                    all[i] = u'0';
                } else {
                    all[i] = QChar(all[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0)
                all.prepend(u'1');
            intPart = all.left(all.size() - decimals);
            frac = all.right(decimals);
        }
    }
    while (intPart.size() > 1 && intPart[0] == u'0')
        intPart.remove(0, 1);
}

QString generalText(double v)
{
    QString s = QString::number(v, 'g', 15);
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        QString mant = s.left(e);
        // Reading the exponent as a number drops its plus sign and leading zeros, so 1e+20 becomes
        // 1E20.
        int exp = s.mid(e + 1).toInt();
        s = mant + u'E' + QString::number(exp);
    }
    return s;
}

QString render(const Picture& p, double v, bool withSign)
{
    QString ip, fr;
    fixedDigits(v, p.maxDec, ip, fr);
    // Optional places lose their trailing zeros, down to the required decimals.
    while (fr.size() > p.minDec && fr.endsWith(u'0'))
        fr.chop(1);
    // A zero has no fraction digits of its own; the picture's required ones still show.
    while (fr.size() < p.minDec)
        fr.append(u'0');
    // Without a required integer digit the lone zero disappears: 0.5 under #.## shows .5.
    if (ip == u"0" && p.minInt == 0)
        ip.clear();
    while (ip.size() < p.minInt)
        ip.prepend(u'0');
    if (p.grouping) {
        // Commas are inserted from the right, so positions further left stay valid: 1234567 takes
        // one at 4, then at 1.
        for (qsizetype i = ip.size() - 3; i > 0; i -= 3)
            ip.insert(i, u',');
    }
    QString num = ip;
    if (!fr.isEmpty())
        num += u'.' + fr;
    // Zero is judged on the rounded digits, so -0.001 under 0.00 shows 0.00 without a minus.
    const bool zero = (ip.isEmpty() || ip.count(u'0') + ip.count(u',') == ip.size())
        && fr.count(u'0') == fr.size();
    if (withSign && v < 0 && !zero)
        num.prepend(u'-');
    // The minus stands between the prefix and the digits.
    return p.prefix + num + p.suffix;
}

} // namespace

QString FormatFloat(const QString& format, double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (format.isEmpty())
        return generalText(value);
    // Sums and totals print whole numbers under "0" or "0.000" on every recalculation: below
    // 10^15 their fifteen digits are exact, so the text is the digits and the zeros.
    if (std::fabs(value) < 1e15 && value == std::trunc(value) && format.startsWith(QLatin1Char('0'))) {
        const qsizetype n = format.size();
        // The shortcut accepts a lone 0, or 0. followed by zeros alone. Other pictures, with
        // sections, literals or optional places, take the full path below.
        bool plain = n == 1 || (n > 2 && format[1] == QLatin1Char('.'));
        for (qsizetype i = 2; plain && i < n; ++i)
            plain = format[i] == QLatin1Char('0');
        if (plain) {
            QString t = QString::number(static_cast<long long>(value));
            if (n > 1)
                t += QLatin1Char('.') + QString(n - 2, QLatin1Char('0'));
            return t;
        }
    }
    const QStringList sections = splitSections(format);
    const Picture first = parsePicture(sections[0]);
    // The third section serves values that round to zero at the first section's decimals, so 0.004
    // under a first section of 0.00 uses it.
    if (sections.size() >= 3 && !sections[2].isEmpty()) {
        QString ip, fr;
        fixedDigits(value, first.maxDec, ip, fr);
        if (ip == u"0" && fr.count(u'0') == fr.size())
            return render(parsePicture(sections[2]), 0.0, false);
    }
    // The negative section gets the absolute value and no minus, so its literals must show the
    // sign: -5 under 0;(0) gives (5). An empty one falls back to the first section with a minus.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return render(parsePicture(sections[1]), -value, false);
    return render(first, value, true);
}

} // namespace Utild
