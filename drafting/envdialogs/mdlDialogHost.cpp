/*
 * Forwards the dialogs' requests to the callbacks stored by SetServices. A callback that is not
 * set makes its call do nothing or return false, null or an empty string; docking instead shows
 * the form and remembers it in g_shown as the current strip.
 */
#include "mdlDialogHost.h"

#include <QPointer>
#include <QWidget>

namespace mdlDialogHost {

namespace {
Services g_services;
// QPointer turns null when the form is destroyed, so a form deleted while shown leaves no dangling
// pointer here.
QPointer<QWidget> g_shown;  // docked without a host
}  // namespace

void SetServices(const Services& services) { g_services = services; }

void DockDialog(QWidget* form, short mode)
{
    if (!form)
        return;
    if (g_services.Dock) {
        g_services.Dock(form, mode);
        return;
    }
    form->show();
    g_shown = form;
}

void ReleaseDockedDialog()
{
    if (g_services.ReleaseDock)
        g_services.ReleaseDock();
    g_shown = nullptr;
}

QWidget* CurrentOptionStrip() { return g_services.DockedDialog ? g_services.DockedDialog() : g_shown.data(); }

void SetDialogBusy(bool busy)
{
    if (g_services.SetDialogBusy)
        g_services.SetDialogBusy(busy);
}

bool InitPreviewControl(::Plotweaver* control, short kind)
{
    return control && g_services.InitPreviewControl && g_services.InitPreviewControl(control, kind);
}

void ApplyLineScale(PwDocument* doc)
{
    if (doc && g_services.ApplyLineScale)
        g_services.ApplyLineScale(doc);
}

QString CurrentToolboxPage() { return g_services.CurrentToolboxPage ? g_services.CurrentToolboxPage() : QString(); }

QWidget* MainWindow() { return g_services.MainWindow ? g_services.MainWindow() : nullptr; }

}  // namespace mdlDialogHost
