#pragma once
// The fixture attribute dialog "器具部品属性変更": one pipe, fixture or part, or sewer sump. The
// opening command fills the fields, shows it, and on gnRet 1 reads them back.
#include <QDialog>
#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace pctl { class NumberBox; }
namespace mdlSelmPipe { struct PipeRecord; }
namespace mdlSelmPart { struct PartRecord; }

class frmSWPrtEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmSWPrtEdit(QWidget* parent = nullptr);
    ~frmSWPrtEdit() override;

    short gnRet = 0;
    QString gcGroupName;
    QString gcPartPath;
    QString gcSump;
    bool gbSlopeOK = false;
    double gdPipeHeight = 0, gdEpntHeight = 0;
    short gnSlopeFlg = 0;
    bool g_bChange = false;

    // Hands the element to the pipe slope dialog; there is none yet, so this only remembers it.
    void LoadSlopeForm();

    // Shows the frame of the type code and hides the rest.
    void ShowFrameFor(short typeCode);
    // Several elements or an elevation drawing: no heights, GL or slope.
    void DisableHeightFields();
    // Sets the displayed length without turning "連動" off.
    void SetDisplayedLength(double v);
    // The angle label and the matching direction option (none when no multiple of 45).
    void SetAngle(bool sump, double angle);
    double Angle(bool sump) const;
    int Checked(const QVector<QRadioButton*>& group) const;
    void Check(const QVector<QRadioButton*>& group, int index);

    // Pipe frame.
    QGroupBox *frameWPipe = nullptr, *frameWPart = nullptr, *frameSump = nullptr;
    QGroupBox *framePutKind = nullptr, *frameLen = nullptr, *framePOption = nullptr, *frameSPkind = nullptr;
    QGroupBox* frmTugite = nullptr;
    QLineEdit* imWpName = nullptr;
    QVector<QPushButton*> cmdWRef;             // 0 pipe, 1 part, 2 sump
    QVector<QComboBox*> imnCab;                // 0 pipe, 1 part
    QVector<QComboBox*> imnGL;                 // 0 pipe, 1 part
    QVector<QLabel*> lblGL;
    QVector<pctl::NumberBox*> imWpSize;        // 0 height, 1 displayed length, 3 drawing length
    QVector<pctl::NumberBox*> imSpSize;        // 0 route, 1 slope %, 2 pipe drop mm
    QVector<QRadioButton*> optPipeDeep, optSPkind, optWpSel;
    QPushButton* cmdSlope = nullptr;
    QCheckBox* chkSynchroLeng = nullptr;
    QCheckBox* chkTugite = nullptr;
    pctl::NumberBox* imTugiteScale = nullptr;

    // Part frame.
    QVector<QLineEdit*> imWbName;              // 0 part, 1 sump
    QVector<pctl::NumberBox*> imWbSize;        // 0 height, 1 scale
    QVector<QRadioButton*> optWbAng, optWbSel;
    QLabel* lblWbAng = nullptr;

    // Sump frame.
    QLineEdit* imSumpNo = nullptr;
    QVector<pctl::NumberBox*> imSbData;        // 0 unused, 1-10
    QVector<QLabel*> Label1;                   // the unit labels, by their numbers
    QVector<QLabel*> lblDropSump;              // the caption and unit of imSbData(10)
    QVector<QRadioButton*> optSbSel, optSptkind, optSTrap, optSbAng;
    QLabel* lblSbAng = nullptr;

    QVector<QPushButton*> cmdOpt;              // 0 確定, 1 取消

    // Shows or hides the drop-sump drop with its two labels.
    void ShowDropSumpDrop(bool shown);

    // What the opening command puts into the shown frame and takes back on gnRet 1. The pipe's
    // drawing length is handed in; ReadPipe answers the one entered, which the command
    // stretches the pipe to when it differs. The sump values go through SumpLevelTexts, which
    // the caller fills for the sump first.
    void FillPipe(short code, const mdlSelmPipe::PipeRecord& pipe, double drawingLength);
    double ReadPipe(short& code, mdlSelmPipe::PipeRecord& pipe) const;
    void FillPart(short code, const mdlSelmPart::PartRecord& part);
    void ReadPart(short code, mdlSelmPart::PartRecord& part);
    void FillSump(const mdlSelmPart::PartRecord& sump);
    void ReadSump(mdlSelmPart::PartRecord& sump);

private:
    void confirm();
    void pickName(int which);
    bool settingLength_ = false;
    QString filledName_;
};
