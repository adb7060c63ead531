#pragma once
// The small windows the status bar drops over its panels: the drawing's scale, its paper,
// the drawing colour and the mode.
#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class frmMainSetScale : public QWidget {
    Q_OBJECT
public:
    explicit frmMainSetScale(QWidget* parent = nullptr);
    QComboBox* cmbScale = nullptr;
    // The text "n/d" onto the active drawing; False, with "入力値が不正です", when not two
    // numbers of 1 or more.
    bool Apply(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class frmMainSetPaper : public QWidget {
    Q_OBJECT
public:
    explicit frmMainSetPaper(QWidget* parent = nullptr);
    QComboBox* cmbList = nullptr;
    // Paper code index + 1 onto the active drawing.
    void Choose(int index);
};

class frmMainSetColor : public QDialog {
    Q_OBJECT
public:
    explicit frmMainSetColor(QWidget* parent = nullptr);
    short gnSetCol = -1;
    QPushButton* cmdCancel = nullptr;
    QList<QPushButton*> lblCol;
};

class frmMainSetMode : public QDialog {
    Q_OBJECT
public:
    explicit frmMainSetMode(QWidget* parent = nullptr);
    short gnMode = 0;   // 0 none, 1 切替, 2 the second label
    QPushButton* lblMode[2] = {};
};
