#include "MessageService.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QtGlobal>

namespace psys {

struct MessageScript::Impl {
    QList<int> answers;
    std::function<int(QDialog*)> dialogHandler;
    QList<ShownMessage> shown;
    QStringList dialogs;
    int beeps = 0;
    QList<QPoint> warps;
};

struct MessageServiceAccess {
    static MessageScript::Impl* impl(MessageScript* s) { return s->d_; }
};

namespace {

QRecursiveMutex g_mutex;
QList<MessageScript*> g_scripts; // newest last

MessageScript::Impl* currentScript()
{
    return g_scripts.isEmpty() ? nullptr : MessageServiceAccess::impl(g_scripts.back());
}

bool headless()
{
    return qEnvironmentVariableIsSet("VORN_HEADLESS") || !qobject_cast<QApplication*>(QCoreApplication::instance());
}

QList<int> buttonsOf(int flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    default: return {IDOK};
    }
}

QString buttonText(int id)
{
    switch (id) {
    case IDCANCEL: return QStringLiteral("キャンセル");
    case IDYES: return QStringLiteral("はい");
    case IDNO: return QStringLiteral("いいえ");
    default: return QStringLiteral("OK");
    }
}

int showBox(const QString& text, const QString& caption, int flags)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    const QList<int> ids = buttonsOf(flags);
    QList<QPushButton*> buttons;
    for (int id : ids) {
        const auto role = (id == IDOK || id == IDYES) ? QMessageBox::AcceptRole
                          : id == IDNO                ? QMessageBox::NoRole
                                                      : QMessageBox::RejectRole;
        buttons << box.addButton(buttonText(id), role);
    }
    box.setDefaultButton(buttons[ids.indexOf(defaultButton(flags))]);
    // Escape answers キャンセル where there is one, OK on a lone OK box, nothing on はい/いいえ.
    if (const int c = ids.indexOf(IDCANCEL); c >= 0) box.setEscapeButton(buttons[c]);
    else if (ids.size() == 1) box.setEscapeButton(buttons[0]);
    box.exec();
    const int clicked = buttons.indexOf(static_cast<QPushButton*>(box.clickedButton()));
    if (clicked >= 0) return ids[clicked];
    return ids.contains(IDCANCEL) ? IDCANCEL : defaultButton(flags);
}

} // namespace

MessageScript::MessageScript() : d_(new Impl)
{
    QMutexLocker lock(&g_mutex);
    g_scripts.push_back(this);
}

MessageScript::~MessageScript()
{
    {
        QMutexLocker lock(&g_mutex);
        g_scripts.removeOne(this);
    }
    delete d_;
}

MessageScript& MessageScript::answer(int id)
{
    QMutexLocker lock(&g_mutex);
    d_->answers.push_back(id);
    return *this;
}

void MessageScript::onDialog(std::function<int(QDialog*)> handler)
{
    QMutexLocker lock(&g_mutex);
    d_->dialogHandler = std::move(handler);
}

QList<ShownMessage> MessageScript::shown() const
{
    QMutexLocker lock(&g_mutex);
    return d_->shown;
}

QStringList MessageScript::dialogs() const
{
    QMutexLocker lock(&g_mutex);
    return d_->dialogs;
}

int MessageScript::beeps() const
{
    QMutexLocker lock(&g_mutex);
    return d_->beeps;
}

QList<QPoint> MessageScript::pointerWarps() const
{
    QMutexLocker lock(&g_mutex);
    return d_->warps;
}

void MessageScript::clear()
{
    QMutexLocker lock(&g_mutex);
    d_->warps.clear();
    d_->answers.clear();
    d_->shown.clear();
    d_->dialogs.clear();
    d_->beeps = 0;
}

int defaultButton(int flags)
{
    const QList<int> ids = buttonsOf(flags);
    const int index = (flags & MB_DEFMASK) >> 8;
    return index < ids.size() ? ids[index] : ids[0];
}

int MessageBox(const QString& text, const QString& caption, int flags)
{
    {
        QMutexLocker lock(&g_mutex);
        if (MessageScript::Impl* s = currentScript()) {
            const int answer = s->answers.isEmpty() ? defaultButton(flags) : s->answers.takeFirst();
            if (!buttonsOf(flags).contains(answer))
                qWarning("MessageBox: scripted answer %d is not a button of \"%s\"", answer, qPrintable(text));
            s->shown.push_back({text, caption, flags, answer});
            return answer;
        }
    }
    if (headless()) {
        const int answer = defaultButton(flags);
        qInfo("MessageBox [%s] %s -> %d", qPrintable(caption), qPrintable(text), answer);
        return answer;
    }
    return showBox(text, caption, flags);
}

void Beep()
{
    {
        QMutexLocker lock(&g_mutex);
        if (MessageScript::Impl* s = currentScript()) {
            ++s->beeps;
            return;
        }
    }
    if (!headless()) QApplication::beep();
}

bool WarpPointer(const QPoint& globalPos)
{
    {
        QMutexLocker lock(&g_mutex);
        if (MessageScript::Impl* s = currentScript()) {
            s->warps.push_back(globalPos);
            return true;
        }
    }
    if (headless()) return false;
    // Wayland gives no client the pointer; the offscreen and minimal ones have none to move.
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QStringLiteral("wayland")) || platform == u"offscreen" || platform == u"minimal")
        return false;
    QCursor::setPos(globalPos);
    return true;
}

HourglassCursor::HourglassCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
}

int runModal(QDialog* dlg)
{
    if (!dlg) return QDialog::Rejected;
    const QString name = dlg->objectName().isEmpty() ? QString::fromLatin1(dlg->metaObject()->className())
                                                     : dlg->objectName();
    std::function<int(QDialog*)> handler;
    bool scripted = false;
    {
        QMutexLocker lock(&g_mutex);
        if (MessageScript::Impl* s = currentScript()) {
            s->dialogs.push_back(name);
            handler = s->dialogHandler;
            scripted = true;
        }
    }
    if (scripted || headless()) {
        // The handler runs unlocked: it may show boxes of its own.
        const int result = handler ? handler(dlg) : int(QDialog::Rejected);
        dlg->setResult(result);
        return result;
    }
    return dlg->exec();
}

} // namespace psys
