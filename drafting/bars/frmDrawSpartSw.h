#pragma once
// The sewer attribute strip: sewer sumps, fixtures and parts, and sewer pipes.
#include "frmDrawSpart.h"

class QFrame;
class QGroupBox;
class QRadioButton;

class frmDrawSpartSw : public frmDrawSpart {
    Q_OBJECT
public:
    explicit frmDrawSpartSw(short panelKind, QWidget* parent = nullptr);
    ~frmDrawSpartSw() override;

    void ReadRWDlgPosiAnData(bool bFormLoad);
    void WriteRWDlgPosiAnData();
    void ListButton();
    // The sump fields that fit the chosen sump position (kind 4 only).
    void ResetSspKind();
    bool IsDropSump() const;
    static void PersistValues(QWidget* form, bool restore, const QString& section);

    QFrame* frmSelmSewer = nullptr;
    QLineEdit* imtSspName = nullptr;
    QPushButton* cmdSsp = nullptr;
    StripCombo *cmbSspPut = nullptr, *cmbSspSump = nullptr;
    QCheckBox* ckHold = nullptr;
    QLabel* lblSkind = nullptr;
    StripCombo* imnSsp[11] = {};
    QLabel* lblSsp[11] = {};
    QGroupBox* frmSpipe = nullptr;
    StripCombo* imnSpipe[2] = {};
    QCheckBox *ckSpipe = nullptr, *ckSsp = nullptr, *ckGetH = nullptr, *ckNoSnap = nullptr, *ckJointPart = nullptr;
    QGroupBox* frmOffset = nullptr;
    QRadioButton* optOffset[3] = {};
    StripCombo* imnOffset = nullptr;
    QLineEdit* imtToolBoxData[4] = {};
    short Kind = 4;
};
