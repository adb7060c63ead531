#pragma once
#include <QString>

namespace psys {

// Plain text on the system clipboard; empty when there is none (or no GUI).
QString clipboardText();
void setClipboardText(const QString& text);

} // namespace psys
