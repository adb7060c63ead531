#include "IniGrammar.h"

#include "text/Trim.h"

namespace psys {

QString trimIniBlanks(QStringView s) { return ptext::trimmed(s, ptext::Blanks::IniSpaces); }

bool sameIniName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'a' && x <= 'z')
            x -= 32;
        if (y >= 'a' && y <= 'z')
            y -= 32;
        if (x != y)
            return false;
    }
    return true;
}

IniLine classifyIniLine(QStringView text)
{
    IniLine l;
    const QString t = trimIniBlanks(text);
    if (t.isEmpty()) {
        l.kind = IniKind::Blank;
    } else if (t.startsWith(u';')) {
        l.kind = IniKind::Comment;
    } else if (t.startsWith(u'[') && t.lastIndexOf(u']') > 0) {
        l.kind = IniKind::Section;
        l.name = trimIniBlanks(QStringView(t).mid(1, t.lastIndexOf(u']') - 1));
    } else if (const qsizetype eq = t.indexOf(u'='); eq >= 0) {
        l.kind = IniKind::Entry;
        l.name = trimIniBlanks(QStringView(t).left(eq));
        l.value = trimIniBlanks(QStringView(t).mid(eq + 1));
    } else {
        l.kind = IniKind::Bare;
        l.name = t;
    }
    return l;
}

} // namespace psys
