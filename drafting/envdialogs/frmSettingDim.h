/*
 * Declares a dialog class steered through plain public fields: gbDimEdit and the shared-attribute
 * flags go in, and gnRet comes out. The mode flag also feeds listOffset, so the mode and the
 * contents of the lists have to agree. The widgets are public pointers that start as null, and
 * colours are kept as int numbers.
 */
#pragma once
// "寸法設定": every attribute of a dimension. In dimension-edit mode it shows one dimension's
// attributes; in attribute-change mode it offers "無し" and marks what the selected dimensions
// do not share. 確定 writes the current dimension settings.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmSettingDim : public QDialog {
    Q_OBJECT
public:
    explicit frmSettingDim(QWidget* parent = nullptr);

    // Starts at 1, so a dialog that was never confirmed reads as non-zero.
    short gnRet = 1;  // 0 after 確定
    bool gbDimEdit = false;
    int gnDimCol = 0, gnDimArwCol = 0, gnDimSlineCol = 0;
    // True: the attribute is shared and shown; False: it gets the no-change marker.
    bool bDimTextSize0 = true, bDimTextSize1 = true, bDimTextDist0 = true, bDimTextDist1 = true, bDimTextFont = true,
         bDimTextItalic = true, bDimBeforeStr = true, bDimAfterStr = true, bDimDecimal = true, bDimRndType = true,
         bDimTextSepType = true, bDimZeroSup = true, bDimZeroSupLeft = true, bDimRadiusMark = true,
         bDimDiamtMark = true, bDimFilletMark = true, bDimAngleMode = true, bDimTani = true, bDimTaniVis = true,
         bDimLayerName = true, bDimArwType = true, bDimArwSize = true, bDimSlineDist = true, bDimSlineOver = true,
         bDimSlineUse0 = true, bDimSlineUse1 = true, bDimBsAttr0C = true, bDimBsAttr1C = true, bDimBsAttr1T = true,
         bDimBsAttr1W = true, bDimBsAttr2C = true, bDimBsAttr2T = true, bDimBsAttr2W = true, bDimSlineAng = true;

    void FormInitialize();
    void ReadAttrChgRWDlgPosiAnData();
    void WriteAttrChgRWDlgPosiAnData();
    // accept and reject are virtual slots of QDialog, so the Escape key ends up in this class's
    // reject too.
    void accept() override;
    void reject() override;

    static QString Tag(const QWidget* w);
    static void SetTag(QWidget* w, const QString& tag);
    static const QString kNoChangeCaption;

    QPushButton *cmdTxtColor = nullptr, *cmdArColor = nullptr, *cmdSlineColor = nullptr, *cmdOK = nullptr,
                *cmdCancel = nullptr;
    QLineEdit *txtLetterHeight = nullptr, *txtLetterWidth = nullptr, *txtLetterPitchi = nullptr,
              *txtBeforeText = nullptr, *txtAfterText = nullptr, *txtDimDecimal = nullptr,
              *txtLineDistrict = nullptr, *txtLineWidth = nullptr, *txtArSize = nullptr, *txtSlineWidth = nullptr,
              *txtDistance = nullptr, *txtSlineOver = nullptr, *txtSlineAng = nullptr;
    QComboBox *cmbFont = nullptr, *cmbDimRndType = nullptr, *cmbDimTextSepType = nullptr, *cmbAngle = nullptr,
              *cmbDimArrType = nullptr, *cmbStrArw = nullptr, *cmbDimSlType = nullptr, *cmbLayer = nullptr;
    QCheckBox *chkTextItalic = nullptr, *chkDimZeroSup = nullptr, *chkDimZeroSupLeft = nullptr,
              *chkDimRadiusMark = nullptr, *chkDimDiameterMark = nullptr, *chkDimFilletMark = nullptr,
              *chkTanki = nullptr, *chkDimAllColorSet = nullptr;
    // The empty braces set the array elements to null, like the single pointers above.
    QCheckBox* chkHoAri[2] = {};
    QRadioButton* optTani[3] = {};
    QLabel *lblArColor = nullptr, *lblSlineColor = nullptr;

private:
    void InitDimStyleLists();
    void StoreDimSettingsValues();
    // property is a reference, so a pick can write straight into a field such as gnDimCol.
    void pickColour(QPushButton* button, int& property);
    void showColour(QPushButton* button, int number);
    void allColoursClicked();
    void clampAngle();
    // Computed at each call: 1 with gbDimEdit set, 2 without. Changing the flag moves the offset
    // at once but leaves lists that are already filled as they are, so they need filling again.
    int listOffset() const { return gbDimEdit ? 1 : 2; }
};
