#pragma once
// The drawing-set commands (print screen, frame end, cover position, drawing placement),
// registered with the command table at start-up. The drawing window and the drawing tabs lie
// above this folder; start-up hands them over as services.
#include <QString>
#include <QStringList>

#include <functional>

class Plotweaver;

namespace mdlSetsCommands {

struct SetsServices {
    std::function<bool(short kind, short workKind, short floor, short index, short flags, const QString& name)> CreateDrawingEntry;
    std::function<bool(const QString& oldName, const QString& newName)> RenameDrawing;
    std::function<bool(short mode, const QString& tabName)> OpenArticleDrawings;
    std::function<void(const QString& tabName, const QString& path, bool save)> RemoveDrawing;
    std::function<bool(int count, const QStringList& names)> ReorderDrawings;
    std::function<bool(::Plotweaver* control, short kind)> InitDrawControl;
    std::function<int(QStringList& names)> GetTabNames;
    // Selects the tab and makes its drawing current, also when it was selected already.
    std::function<bool(const QString& tabName)> SelectTabActivating;
    // mode 0 reads, 1 writes the tag kept with the tab.
    std::function<QString(int mode, const QString& tabName, const QString& text)> TabTag;
    // The main window's close mode: 0 normally, 1 save all, -1 save nothing.
    std::function<short()> CloseMode;
    std::function<void(double x, double y)> SetLastMousePosition;
    std::function<void()> ResetControlState;
    // mode 0 switches to the other drawing phase, 1 copies the plan drawings into the
    // completion drawings; false when it did not go through.
    std::function<bool(short mode)> SwitchDrawingPhase;
    // The index of the drawing control that received the last mouse event.
    std::function<short()> LastMouseControl;
    // The second toolbox shows the named toolbox definition; false when there is none.
    std::function<bool(const QString& name)> ChangeToolboxPage;
    // The drawings shown side by side with the current one, and the choice of them: the named
    // ones beside the current one, or the current one alone when none is named.
    std::function<QStringList()> ShownTogether;
    std::function<void(const QStringList& names)> ShowTogether;
};
SetsServices& Services();

void RegisterSetsCommands(const SetsServices& services);

}  // namespace mdlSetsCommands
