#pragma once
// Option strips and dialogs docked while a command runs, the dialog-busy flag, and the
// history of the editable combo boxes.
class QWidget;
class QComboBox;

namespace mdlOptionStrip {

// Loads the form as a child window and shows it modeless. Mode 0: over the drawing window at
// (0, 0), its full width and the form's own height (every option strip); 1: in the main window
// at the form's own place; 2: in the main window, left edge less the client area's screen
// position; others: at (0, 0) with size 0. The form becomes the docked dialog.
void DockDialog(QWidget* form, short mode);
// Forgets the docked dialog; called after the strip is unloaded.
void ReleaseDockedDialog();
QWidget* CurrentOptionStrip();

// While set, the mouse wheel stays with an open list instead of going to the drawing.
void SetDialogBusy(bool busy);
bool DialogBusy();

// A non-empty text not yet in the list (case ignored) goes to the top; at most ten are kept.
void AddComboHistory(QComboBox* combo);

}  // namespace mdlOptionStrip
