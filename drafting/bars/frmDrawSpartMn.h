#pragma once
// The main-pipe attribute strip: the pipes, fixed-length pipes and fittings of a main pipe.
#include "frmDrawSpart.h"

class frmDrawSpartMn : public frmDrawSpart {
    Q_OBJECT
public:
    explicit frmDrawSpartMn(QWidget* parent = nullptr);
    ~frmDrawSpartMn() override;

    // Placement mode of the catalogue entry: 0 変無, 1 変有, 2 定無, 3 定有, 4 役物.
    short g_nPutMode = 0;

    void ReadRWDlgPosiAnData(bool bFormLoad);
    void WriteRWDlgPosiAnData() {}
    // 1 when exactly one of the two reverse boxes is on.
    short ReverseFlag() const;
    static void PersistValues(QWidget* form, bool restore, const QString& section);

    QLineEdit* imtMspName = nullptr;
    QPushButton* cmdMsp = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    StripCombo* cmbNum = nullptr;
    QCheckBox *chkReverseVectror = nullptr, *chkReverseLR = nullptr, *chkDivide = nullptr;
    QLineEdit* TextNum2 = nullptr;
    QLineEdit* imtToolBoxData[3] = {};
};
