#pragma once
// "本管属性変更": installation kind and lengths of a main-pipe piece.
#include <QDialog>
#include <QVector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
namespace pctl { class NumberBox; }

class frmMinPrtEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmMinPrtEdit(QWidget* parent = nullptr);
    ~frmMinPrtEdit() override;

    short gnRet = 0;
    bool g_bChange = false;
    QVector<QRadioButton*> optWpSel;
    QGroupBox* frameLen = nullptr;
    QVector<pctl::NumberBox*> imWpSize;   // 1 displayed length, 3 drawing length
    QCheckBox* chkSynchroLeng = nullptr;
    QVector<QPushButton*> cmdOpt;

    int PutKind() const;
    void SetPutKind(int index);
    // Sets the displayed length without turning "連動" off.
    void SetDisplayedLength(double v);

private:
    bool settingLength_ = false;
};
