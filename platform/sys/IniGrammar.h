#pragma once
// The one reading of ini text that the profile functions and the in-memory ini file share: how a
// line is classified, which blanks are trimmed and how names compare. Both read the same files
// (construc.ini is read through either), so they must agree on every line.
#include <QString>
#include <QStringView>

namespace psys {

enum class IniKind { Blank, Comment, Section, Entry, Bare };

struct IniLine {
    IniKind kind = IniKind::Blank;
    QString name;   // section name, or key; trimmed
    QString value;  // value of an entry; trimmed, quotes kept
};

// Blank: nothing but blanks. Comment: starts with ";". Section: starts with "[" and has a "]"
// after it (text after the last "]" is ignored). Entry: has "="; the first one ends the key.
// Bare: anything else (a key without a value).
IniLine classifyIniLine(QStringView text);

// Blanks are space, tab, VT, FF and the end-of-file mark; a full-width space is part of a value.
QString trimIniBlanks(QStringView s);

// Names compare without regard to ASCII case only: full-width letters must match as written.
bool sameIniName(QStringView a, QStringView b);

} // namespace psys
