#pragma once
// The second toolbox shows another toolbox definition until the menus are built again from the
// work record.
#include <QString>

class frmMain;

namespace mdlToolboxPage {

// The definition named (no case) of the current work kind, else of the other; false, and the
// toolbox as it was, when neither has it.
bool ChangeToolboxPage(frmMain* main, const QString& name);

}  // namespace mdlToolboxPage
