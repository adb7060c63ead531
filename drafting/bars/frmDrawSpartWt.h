#pragma once
// The water attribute strip: water fixtures and parts placed freely, water and hot-water pipes.
#include "frmDrawSpart.h"

class QFrame;
class QGroupBox;
class QRadioButton;

class frmDrawSpartWt : public frmDrawSpart {
    Q_OBJECT
public:
    explicit frmDrawSpartWt(short panelKind, QWidget* parent = nullptr);
    ~frmDrawSpartWt() override;

    // The height and diameter lists of the current catalogue name; bFormLoad also restores the
    // kept form data and list histories.
    void ReadRWDlgPosiAnData(bool bFormLoad);
    // The height and diameter lists under the form's name, "_" and the catalogue name.
    void WriteRWDlgPosiAnData();
    // The list button: the part or pipe picker, then the carriers from the catalogue.
    void ListButton();
    // Kept form data and list histories.
    static void PersistValues(QWidget* form, bool restore, const QString& section);

    QFrame* frmSelmWater = nullptr;
    QLineEdit* imtWspName = nullptr;
    QPushButton* cmdWsp = nullptr;
    StripCombo* cmbWspPut = nullptr;
    QCheckBox* ckHold = nullptr;
    StripCombo* imnWsp[6] = {};
    QLabel* lblWsp[6] = {};
    QCheckBox *ckJointPart = nullptr, *ckGetH = nullptr, *ckNoSnap = nullptr;
    QGroupBox* frmOffset = nullptr;
    QRadioButton* optOffset[3] = {};
    StripCombo* imnOffset = nullptr;
    QLineEdit* imtToolBoxData[4] = {};
    short Kind = 1;
};
