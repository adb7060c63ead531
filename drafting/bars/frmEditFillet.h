#pragma once
// The corner and division strip: rounding, chamfer by face or sides, no finish, and the kind
// and count of equal divisions.
#include <QWidget>

class QGroupBox;
class QLabel;
class QRadioButton;
class StripCombo;

class frmEditFillet : public QWidget {
    Q_OBJECT
public:
    explicit frmEditFillet(QWidget* parent = nullptr);
    ~frmEditFillet() override;

    QRadioButton* optCorner[3] = {};   // 角丸め, C面取り, 仕上げなし
    QRadioButton* optCut[2] = {};      // 面寸法, 辺寸法
    QRadioButton* optSplit[2] = {};
    QGroupBox *frmCorner = nullptr, *frmFrame = nullptr, *frmSplit = nullptr;
    StripCombo *txtArc = nullptr, *txtFace = nullptr, *txtNumber = nullptr, *imtFillet = nullptr;
    StripCombo* txtSide[2] = {};
    QLabel* lblFillet = nullptr;

    void ShowKind();

private:
    void cutChanged();
    bool loaded_ = false;
};
