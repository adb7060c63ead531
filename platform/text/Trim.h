#pragma once
// Trimming with a named blank set, so each caller keeps the blanks its format or rule fixes.
// Neither set holds the full-width space U+3000: in this suite's text it is a character.
#include <QString>
#include <QStringView>

namespace ptext {

enum class Blanks {
    Controls,   // every code unit up to U+0020: the space and the control characters
    IniSpaces,  // space, tab, VT, FF and the end-of-file mark U+001A, as ini text trims them
};

bool isBlank(QChar c, Blanks set);
QString trimmed(QStringView s, Blanks set);
QString trimmedLeft(QStringView s, Blanks set);
QString trimmedRight(QStringView s, Blanks set);

} // namespace ptext
