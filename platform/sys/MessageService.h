#pragma once
// Message boxes, beeps, the hourglass cursor and modal dialogs, all through one service so that
// tests can answer them by script and see what was shown. With no script and VORN_HEADLESS set,
// a box records itself and returns its default button, and a dialog returns Rejected, without
// blocking.
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QDialog;

namespace psys {

enum : int {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_TYPEMASK = 0xF,

    MB_ICONERROR = 0x10,
    MB_ICONHAND = MB_ICONERROR,
    MB_ICONSTOP = MB_ICONERROR,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = MB_ICONWARNING,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = MB_ICONINFORMATION,
    MB_ICONMASK = 0xF0,

    MB_DEFBUTTON1 = 0x000,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFMASK = 0xF00,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Shows a box with the Windows button set and icon; answers IDOK, IDCANCEL, IDYES or IDNO.
int MessageBox(const QString& text, const QString& caption, int flags = MB_OK);
// The button a box answers when confirmed at once (its default button).
int defaultButton(int flags);

void Beep();

// Shows the hourglass while it lives.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

// Moves the mouse pointer to a screen point where the display lets programs do so (not on
// Wayland, nor offscreen); false where it does not. Under a script the move is only recorded.
bool WarpPointer(const QPoint& globalPos);

// Runs the dialog modally; answers its result (QDialog::Accepted, Rejected or a done() code).
int runModal(QDialog* dlg);

struct ShownMessage {
    QString text;
    QString caption;
    int flags = 0;
    int answer = 0;
};

// While one lives, boxes take their answers from it in order (the default button once they run
// out) and dialogs are handed to its dialog handler (Rejected without one); everything shown is
// recorded. Scripts nest: the newest one answers.
class MessageScript {
public:
    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    MessageScript& answer(int id);
    // Called for each modal dialog instead of running it; its answer is the dialog's result.
    void onDialog(std::function<int(QDialog*)> handler);

    QList<ShownMessage> shown() const;
    QStringList dialogs() const; // object name (or class name) of each dialog run
    int beeps() const;
    QList<QPoint> pointerWarps() const;
    void clear();

    struct Impl; // the service's side

private:
    friend struct MessageServiceAccess;
    Impl* d_;
};

} // namespace psys
