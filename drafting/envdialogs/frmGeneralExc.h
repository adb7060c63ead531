#pragma once
// "寸法値属性編集": the value and tolerance texts of one dimension, the ± and φ heads, the
// measured value again (元に戻す) and the dimension's attributes through the style dialog. In
// modes 1 and 2 it is a bare value input.
#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PwDocument;
class frmSettingDim;

class frmGeneralExc : public QDialog {
    Q_OBJECT
public:
    explicit frmGeneralExc(QWidget* parent = nullptr);
    ~frmGeneralExc() override;

    int glselElm = 0;
    short gnRet = 1;      // 0 after 確定
    bool gbText = false;  // the value text was changed
    bool gbReset = false; // 元に戻す, and no change since
    frmSettingDim* gfset = nullptr;
    int gnTxtColor = 0, gnArColor = 0, gnSlineColor = 0;
    // The current dimension settings into the control's dimension properties; set by the opener.
    std::function<void(PwDocument*)> ApplyDimDefaults;

    void FormInitialize(short nMode, int lSelElm);
    // ± (0) and φ (1): any earlier head goes, the chosen one is put in front.
    void AddHead(int index);
    void ReturnValue();     // 元に戻す
    void ChangeAttributes();  // 属性変更
    void ToggleDetail();    // 詳細 >>> / <<< 詳細
    bool DetailShown() const { return detail_; }
    // The measured value of the dimension with the current dimension settings; empty when it
    // cannot be had.
    static QString MeasuredText(PwDocument* d, int elmNo);

    void accept() override;  // 確定
    void reject() override;  // 取消 and the window closed

    QGroupBox* frmValue = nullptr;
    QLabel *lblValue = nullptr, *lblKou1 = nullptr, *lblKou2 = nullptr;
    QLineEdit *txtSunpou = nullptr, *txtKou1 = nullptr, *txtKou2 = nullptr;
    QPushButton* cmdAdHead[2] = {};
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdReturn = nullptr, *cmdAttrChange = nullptr,
                *cmdDetail = nullptr;
    QGroupBox *frmSunpouValue = nullptr, *frmArrow = nullptr, *frmSlineEdi = nullptr;
    QPushButton *cmdTxtColor = nullptr, *cmdArColor = nullptr, *cmdSlineColor = nullptr;
    QLineEdit *txtLetterHeight = nullptr, *txtLetterWidth = nullptr, *txtLetterPitchi = nullptr,
              *txtBeforeText = nullptr, *txtAfterText = nullptr, *txtDimDecimal = nullptr,
              *txtLineDistrict = nullptr, *txtLineWidth = nullptr, *txtArSize = nullptr, *txtSlineWidth = nullptr,
              *txtDistance = nullptr, *txtSlineOver = nullptr;
    QComboBox *cmbFont = nullptr, *cmbDimRndType = nullptr, *cmbDimTextSepType = nullptr, *cmbAngle = nullptr,
              *cmbDimArrType = nullptr, *cmbStrArw = nullptr, *cmbDimSlType = nullptr, *cmbArLType = nullptr;
    QCheckBox *chkTextItalic = nullptr, *chkDimZeroSup = nullptr, *chkDimRadiusMark = nullptr,
              *chkDimDiameterMark = nullptr, *chkDimFilletMark = nullptr, *chkTanki = nullptr;
    QCheckBox* chkHoAri[2] = {};
    QRadioButton* optTani[3] = {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDetail(PwDocument& d);
    void pickColour(QPushButton* button, int& property);
    void layoutCompact();
    void layoutDetailed();
    bool detail_ = false;
};
