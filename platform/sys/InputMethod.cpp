#include "InputMethod.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

namespace psys {

void setImeOff(QWidget* w)
{
    if (!w) return;
    w->setAttribute(Qt::WA_InputMethodEnabled, false);
    w->setInputMethodHints(w->inputMethodHints() | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    if (w->hasFocus() && QGuiApplication::inputMethod()) QGuiApplication::inputMethod()->reset();
}

void setImeOn(QWidget* w)
{
    if (!w) return;
    w->setAttribute(Qt::WA_InputMethodEnabled, true);
    w->setInputMethodHints(w->inputMethodHints() & ~(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText));
}

} // namespace psys
