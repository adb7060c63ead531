#pragma once
// The move and copy strip: cut at the window, the element filter, pop-in, move/delete/direct
// and the scale.
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class StripCombo;

class frmEditTrim : public QWidget {
    Q_OBJECT
public:
    explicit frmEditTrim(QWidget* parent = nullptr);
    ~frmEditTrim() override;

    short gnValue = 0;   // the selection filter the command computes from opt1

    QCheckBox *chkNorTrim = nullptr, *chkPopin = nullptr;
    QGroupBox* frmSelect = nullptr;
    QRadioButton* opt1[5] = {};
    QRadioButton* optMoveDelete[3] = {};
    StripCombo* imnScale = nullptr;
    QLabel* lblScale = nullptr;

    static void PersistValues(QWidget* form, bool restore, const QString& section);

private:
    void moveDeleteChanged();
    void limitDecimals();
};
