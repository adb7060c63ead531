/*
 * Declares a form that is used in a fixed order: construct, Load, show, and then accept, which
 * passes the fields to store.
 */
#pragma once
// "寸法値設定": the dimension attributes the option strip has no room for; 確定 writes them
// into the current dimension settings.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmEditDimOt : public QDialog {
    Q_OBJECT
public:
    explicit frmEditDimOt(QWidget* parent = nullptr);

    // Call once per form, before showing it; it appends to the lists without clearing them.
    void Load();
    void accept() override;

    QPushButton *cmdTxtColor = nullptr, *cmdArColor = nullptr, *cmdSlineColor = nullptr, *cmdOK = nullptr,
                *cmdCancel = nullptr;
    QLineEdit *txtLetterHeight = nullptr, *txtDimDecimal = nullptr, *txtLetterWidth = nullptr,
              *txtLetterPitchi = nullptr, *txtBeforeText = nullptr, *txtAfterText = nullptr,
              *txtLineDistrict = nullptr, *txtArSize = nullptr, *txtLineWidth = nullptr, *txtSlineWidth = nullptr,
              *txtDistance = nullptr, *txtSlineOver = nullptr;
    QComboBox *cmbFont = nullptr, *cmbDimRndType = nullptr, *cmbDimTextSepType = nullptr, *cmbAngle = nullptr,
              *cmbDimArrType = nullptr, *cmbStrArw = nullptr, *cmbDimSlType = nullptr;
    QCheckBox *chkTextItalic = nullptr, *chkTanki = nullptr, *chkDimRadiusMark = nullptr,
              *chkDimDiameterMark = nullptr, *chkDimFilletMark = nullptr, *chkDimZeroSup = nullptr,
              *chkDimZeroSupLeft = nullptr;
    QCheckBox* chkHoAri[2] = {};
    QRadioButton* optTani[3] = {};

private:
    void store();
    // True once Load has shown the whole record; until then accept skips store, so blank controls
    // cannot overwrite the settings.
    bool loaded_ = false;
    // Number behind the cmdSlineColor button; set by Load and the colour picker, written by store.
    int lineColour_ = 0;
};
