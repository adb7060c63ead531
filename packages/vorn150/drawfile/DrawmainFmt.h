#pragma once
// C number formatting for the drawing files, always with "." whatever locale the program
// runs under (the Qt application takes the user's locale for the C library too).
#include <QString>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace drawfmt {

inline locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

// Numbers only; texts are joined outside so they never meet a '%'.
inline QString cfmt(const char* fmt, ...)
{
    const locale_t old = uselocale(cLocale());
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    QString out;
    if (n >= 0 && n < int(sizeof buf)) {
        out = QString::fromLatin1(buf, n);
    } else if (n >= 0) {
        std::string big(std::size_t(n) + 1, '\0');
        va_start(ap, fmt);
        std::vsnprintf(big.data(), big.size(), fmt, ap);
        va_end(ap);
        out = QString::fromLatin1(big.data(), n);
    }
    uselocale(old);
    return out;
}

inline double cstrtod(const QString& s)
{
    const locale_t old = uselocale(cLocale());
    const double v = std::strtod(s.toLatin1().constData(), nullptr);
    uselocale(old);
    return v;
}

} // namespace drawfmt
