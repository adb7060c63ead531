/*
 * Cuts blanks off the ends of a string; isBlank alone decides what a blank is, and those between
 * other characters stay.
 */
#include "Trim.h"

namespace ptext {

bool isBlank(QChar c, Blanks set)
{
    const char16_t u = c.unicode();
    switch (set) {
    case Blanks::Controls:
        return u <= 0x20;
    case Blanks::IniSpaces:
        return u == ' ' || u == '\t' || u == '\v' || u == '\f' || u == 0x1A;
    }
    return false;
}

QString trimmed(QStringView s, Blanks set)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b], set))
        ++b;
    // Stops at b, so three spaces (b = 3, e = 3) give an empty string, not a negative length.
    while (e > b && isBlank(s[e - 1], set))
        --e;
    return s.mid(b, e - b).toString();
}

QString trimmedLeft(QStringView s, Blanks set)
{
    qsizetype b = 0;
    while (b < s.size() && isBlank(s[b], set))
        ++b;
    return s.mid(b).toString();
}

QString trimmedRight(QStringView s, Blanks set)
{
    qsizetype e = s.size();
    while (e > 0 && isBlank(s[e - 1], set))
        --e;
    return s.left(e).toString();
}

} // namespace ptext
