#pragma once
// Small look-ups of the system settings: key names and palette colours.
#include "mdlSystemFile.h"

#include <QString>
#include <QStringList>

namespace mdlSystemMisc {

// "PageUp" … "Down(↓)", "Ctrl + A" … "Ctrl + Z", the keypad operators, "F1キー" … "F16キー"; "" else.
QString GetKeyDisplayName(int keyCode);
// The palette's RGB (COLORREF, red in the low byte) of a colour number; 0 outside the palette.
quint32 ColourToRGB(int colourNumber);
// The built-in colours a fresh installation starts with.
const mdlSystemFile::ColorSettings& GetDefaultColors();

// The user line types of the work kind (LineDef.Ini of the district) and the "keep default"
// line type number 13 + that count, fixed when first asked.
int CountLineTypeNames(int workKind = -1);
int DefaultLineTypeNumber();
void ResetDefaultLineTypeNumber();

// The screen fonts, collected once.
const QStringList& ScreenFontTable();
QStringList LoadFontList();

} // namespace mdlSystemMisc
