#pragma once
// Small look-ups of the system settings: key names and palette colours.
#include "mdlSystemFile.h"

#include <QString>

namespace mdlSystemMisc {

// "PageUp" … "Down(↓)", "Ctrl + A" … "Ctrl + Z", the keypad operators, "F1キー" … "F16キー"; "" else.
QString GetKeyDisplayName(int keyCode);
// The palette's RGB (COLORREF, red in the low byte) of a colour number; 0 outside the palette.
quint32 ColourToRGB(int colourNumber);
// The built-in colours a fresh installation starts with.
const mdlSystemFile::ColorSettings& GetDefaultColors();

} // namespace mdlSystemMisc
