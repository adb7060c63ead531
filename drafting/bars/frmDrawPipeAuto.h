#pragma once
// The automatic piping strip: how the route's start meets its fixture, and the joint switch and
// scale the laying reads, which the strip keeps hidden.
#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;
class StripCombo;

class frmDrawPipeAuto : public QWidget {
    Q_OBJECT
public:
    explicit frmDrawPipeAuto(QWidget* parent = nullptr);
    ~frmDrawPipeAuto() override;

    // 0 直行: the start moves onto the start fixture's perpendicular; 1 任意: it stays.
    int Mode() const;
    // The joint scale's text at the top of its list, the list kept to ten entries.
    void AddScaleHistory();

    QRadioButton* optMode[2] = {};
    QCheckBox* ckJointPart = nullptr;
    QLabel* lblJointPartScale = nullptr;
    StripCombo* cmbJointPartScale = nullptr;
};
