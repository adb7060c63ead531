#include "WheelForwarder.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

namespace pctl {

WheelForwarder* WheelForwarder::install(QWidget* strip, std::function<QWidget*()> target, std::function<bool()> busy)
{
    if (!strip)
        return nullptr;
    return new WheelForwarder(strip, std::move(target), std::move(busy));
}

WheelForwarder::WheelForwarder(QWidget* strip, std::function<QWidget*()> target, std::function<bool()> busy)
    : QObject(strip), strip_(strip), target_(std::move(target)), busy_(std::move(busy))
{
    watch(strip);
}

void WheelForwarder::watch(QObject* o)
{
    o->installEventFilter(this);
    for (QObject* c : o->children())
        if (c->isWidgetType())
            watch(c);
}

bool WheelForwarder::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::ChildAdded) {
        QObject* c = static_cast<QChildEvent*>(e)->child();
        if (c && c->isWidgetType())
            watch(c);
        return false;
    }
    if (e->type() != QEvent::Wheel)
        return false;
    if (busy_ && busy_())
        return false;
    QWidget* t = target_ ? target_() : nullptr;
    if (!t || t == o || (strip_ && strip_->isAncestorOf(t)))
        return false;
    auto* w = static_cast<QWheelEvent*>(e);
    const QPointF global = w->globalPosition();
    QWheelEvent copy(t->mapFromGlobal(global), global, w->pixelDelta(), w->angleDelta(), w->buttons(),
                     w->modifiers(), w->phase(), w->inverted(), w->source());
    QCoreApplication::sendEvent(t, &copy);
    return true;
}

} // namespace pctl
