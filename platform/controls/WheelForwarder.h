#pragma once
// The mouse wheel over an option strip scrolls the drawing, except while the dialog is busy
// (a drop-down list is open), when the wheel stays with the list.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace pctl {

class WheelForwarder : public QObject {
    Q_OBJECT
public:
    // Watches the strip and every widget inside it, also those added later. target gives the
    // widget that takes the wheel (none: the wheel stays); busy keeps the wheel where it is.
    static WheelForwarder* install(QWidget* strip, std::function<QWidget*()> target, std::function<bool()> busy);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    WheelForwarder(QWidget* strip, std::function<QWidget*()> target, std::function<bool()> busy);
    void watch(QObject* o);

    QPointer<QWidget> strip_;
    std::function<QWidget*()> target_;
    std::function<bool()> busy_;
};

} // namespace pctl
