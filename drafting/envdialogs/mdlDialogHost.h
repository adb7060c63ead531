#pragma once
// What the dialogs and option strips need of the main window, which sits above them: docking,
// the dialog-busy flag, preparing a preview control like a drawing tab, and line scales. The
// program sets the services at start-up; without them docking only shows the form.
#include <QString>
#include <functional>

class QWidget;
class Plotweaver;
class PwDocument;

namespace mdlDialogHost {

struct Services {
    std::function<void(QWidget* form, short mode)> Dock;
    std::function<void()> ReleaseDock;
    std::function<QWidget*()> DockedDialog;
    std::function<void(bool busy)> SetDialogBusy;
    // (control, drawing kind): prepared as a drawing tab is, state taken from the active drawing.
    std::function<bool(::Plotweaver* control, short kind)> InitPreviewControl;
    std::function<void(PwDocument* doc)> ApplyLineScale;
    std::function<QWidget*()> MainWindow;
    // The name of the toolbox page the main window shows.
    std::function<QString()> CurrentToolboxPage;
};
void SetServices(const Services& services);

void DockDialog(QWidget* form, short mode);
void ReleaseDockedDialog();
QWidget* CurrentOptionStrip();
void SetDialogBusy(bool busy);
bool InitPreviewControl(::Plotweaver* control, short kind);
void ApplyLineScale(PwDocument* doc);
QWidget* MainWindow();
QString CurrentToolboxPage();

// Twips of the form layouts to pixels.
constexpr int px(int twips) { return twips / 15; }

}  // namespace mdlDialogHost
