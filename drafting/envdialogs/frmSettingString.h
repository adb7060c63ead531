#pragma once
// The text style dialog "文字列設定": every attribute of a text. The opener fills it, shows it
// modally and reads the result properties; in other-settings mode 確定 writes TextSettings.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace pctl { class UpDown; }

class frmSettingString : public QDialog {
    Q_OBJECT
public:
    explicit frmSettingString(QWidget* parent = nullptr);

    // Result properties (the opener may preset them).
    double gdStringHeight = 0, gdStringWidth = 0, gdStringAng = 0;
    QString gcFont;
    short gnItalic = 0, gnUnderLine = 0, gndir = 0, gnPosition = 0;
    short gnFrameType = 0, gnFrameFix = 0;
    double gdFrameSize = 0;
    short gnFrameColor = 0, gnFrameLnType = 0, gnFrameWidth = 0;
    short gnArrowType = 0;
    double gnArrowSize = 0;
    short gnArrowColor = 0, gnArrowLnType = 0, gnArrowWidth = 0;
    double gdStringDist = 0, gdLineDist = 0;
    short gnStringColor = 0;
    QString gcTextLayerName;

    // Modes, set by the opener after load.
    bool gbEditString = false, gbOtherSet = false, gbAttrChg = false;
    bool gbCancel = false;
    // 1-based place of "引き出し線無し" in the leader list: 1 text-entry, 2 plain mode.
    short NO_LINE_INDEX = 2;

    void FormInitialize();
    void ComboInitialize();
    // The result properties into the controls (text-entry mode: the text being edited).
    void ShowResultValues();
    // The last values of the attribute change, Settings.ini [文字列設定frmSettingString_AttrChg].
    void ReadAttrChgRWDlgPosiAnData();
    void WriteAttrChgRWDlgPosiAnData();

    // 確定 and 取消.
    void accept() override;
    void reject() override;

    // The no-change marker of a control: "" apply, "無" leave unchanged.
    static QString Tag(const QWidget* w);
    static void SetTag(QWidget* w, const QString& tag);
    static const QString kNoChangeCaption;   // 17 slashes

    QLineEdit* imtString(int i) const { return imt_[i]; }
    // Spin buttons: udStr(0)-(4) beside imtString 0, 1, 2, 5 and 6.
    pctl::UpDown* udStr(int i) const { return ud_[i]; }
    pctl::UpDown *udStrFrm = nullptr, *udStrFrmWidth = nullptr, *udStrArwWidth = nullptr;
    QCheckBox* ckString(int i) const { return ck_[i]; }
    QRadioButton* optString(int i) const { return opt_[i]; }
    QComboBox *cmbString = nullptr, *cmbStrFrame = nullptr, *cmbStrArw = nullptr, *cmbStrArwType = nullptr,
              *cmbStrFrameType = nullptr, *cmbLayer = nullptr;
    QPushButton *btnStringColor = nullptr, *btnArrCol = nullptr, *btnFrmCol = nullptr;
    QLabel* lblColor = nullptr;
    QLabel* lblString(int i) const { return lbl_[i]; }
    QGroupBox *fraBase = nullptr, *fraPos = nullptr, *fraFrame = nullptr, *fraArrow = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;

private:
    enum Colour { TextCol, ArrowCol, FrameCol };
    int mode() const;             // 0 other-settings, 1 text-entry, 2 plain
    int arrowOffset() const { return mode(); }
    int lineOffset() const { return mode() == 2 ? 1 : 0; }
    void StoreResultValues();
    void StoreTextSettingsValues();
    void pickColour(Colour c);
    void showColour(QPushButton* b, int number);
    void allColoursClicked();
    void frameFixClicked();
    QPushButton* colourButton(Colour c) const;

    QLineEdit* imt_[9] = {};
    pctl::UpDown* ud_[5] = {};
    QCheckBox* ck_[5] = {};
    QRadioButton* opt_[9] = {};
    QLabel* lbl_[12] = {};
    bool loaded_ = false;
    short chosen_[3] = {0, 0, 0};
    bool chosenSet_[3] = {false, false, false};
};
