/*
 * Places a form over the drawing window or in the main window and remembers the last one docked.
 * It also keeps the dialog-busy flag and the combo box histories.
 */
#include "mdlOptionStrip.h"

#include "FrmDraw.h"
#include "core/mdlManageCommand.h"

#include <QComboBox>
#include <QMainWindow>
#include <QPointer>

namespace mdlOptionStrip {

namespace {
// A QPointer turns null when its widget is destroyed, so a strip deleted without being released is
// not handed out.
QPointer<QWidget> g_docked;
bool g_busy = false;

QWidget* mainWindow()
{
    ICommandHost* h = mdlManageCommand::CommandHost();
    FrmDraw* draw = h ? h->DrawWindow() : nullptr;
    return draw ? draw->window() : nullptr;
}
}  // namespace

void DockDialog(QWidget* form, short mode)
{
    if (!form)
        return;
    ICommandHost* h = mdlManageCommand::CommandHost();
    FrmDraw* draw = h ? h->DrawWindow() : nullptr;
    QWidget* main = mainWindow();
    // Read before setParent, because a new parent can change the form's position.
    const QRect own = form->geometry();
    switch (mode) {
    case 0:
        if (draw) {
            form->setParent(draw, Qt::Widget);
            form->setGeometry(0, 0, draw->width(), own.height());
        }
        break;
    case 1:
        if (main) {
            form->setParent(main, Qt::Widget);
            form->setGeometry(own);
        }
        break;
    case 2:
        if (main) {
            form->setParent(main, Qt::Widget);
            const QPoint client = main->mapToGlobal(QPoint(0, 0));
            // A form at x 500 with the client area starting at 120 is placed at 380.
            form->setGeometry(own.x() - client.x(), own.y(), own.width(), own.height());
        }
        break;
    default:
        if (main)
            form->setParent(main, Qt::Widget);
        form->setGeometry(0, 0, 0, 0);
        break;
    }
    // Qt hides a widget whose parent changes, so it must be shown again.
    form->show();
    form->raise();
    g_docked = form;
}

void ReleaseDockedDialog() { g_docked = nullptr; }
QWidget* CurrentOptionStrip() { return g_docked.data(); }

void SetDialogBusy(bool busy) { g_busy = busy; }
bool DialogBusy() { return g_busy; }

void AddComboHistory(QComboBox* combo)
{
    if (!combo)
        return;
    const QString text = combo->currentText();
    if (text.isEmpty() || combo->findText(text, Qt::MatchFixedString) >= 0)
        return;
    combo->insertItem(0, text);
    // Removal is from the bottom, so the new text at the top stays.
    while (combo->count() > 10)
        combo->removeItem(combo->count() - 1);
    combo->setCurrentIndex(0);
}

}  // namespace mdlOptionStrip
