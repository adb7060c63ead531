#pragma once
// The floating command panel: the buttons of a popup definition in a small window beside the
// button that opened it. A click runs the command; the panel closes unless it is set to stay.
#include <QWidget>

#include <functional>

class frmMainPopup : public QWidget {
    Q_OBJECT
public:
    using Runner = std::function<void(int command, const QString& caption, const QString& param, int interrupt)>;
    // Builds the panel from the popup definition of that name; empty when none is found.
    frmMainPopup(const QString& popupName, Runner run, QWidget* parent = nullptr);

    bool StayOpen = false;
    int ButtonCount() const { return buttons_; }
    // Closes the panel unless it is set to stay open.
    Q_INVOKABLE void LostFocusProc();
    // Every open panel of the program, as the main window calls it before a command starts.
    static void CloseAll();

private:
    int buttons_ = 0;
};
