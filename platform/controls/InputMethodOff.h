#pragma once
// Keeps the input method (Japanese conversion) out of a widget that takes digits only.
#include <QWidget>

namespace pctl {

inline void setImeOff(QWidget* w, bool off = true)
{
    if (!w)
        return;
    w->setAttribute(Qt::WA_InputMethodEnabled, !off);
    w->setInputMethodHints(off ? (Qt::ImhPreferNumbers | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText)
                               : Qt::ImhNone);
}

} // namespace pctl
