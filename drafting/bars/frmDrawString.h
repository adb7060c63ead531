#pragma once
// The text option strip: the text attributes of the text commands, kept in TextSettings. Every
// change reaches the running command at once as "__subDlgUP__".
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StripCombo;

class frmDrawString : public QWidget {
    Q_OBJECT
public:
    // Loads the strip: TextSettings from the text defaults, the lists, the last values of the
    // running command, then controls and record made to agree.
    explicit frmDrawString(QWidget* parent = nullptr);
    // Unloading saves the values for the running command.
    ~frmDrawString() override;

    Q_INVOKABLE void AllEnabledTrue();
    Q_INVOKABLE void AllEnabledFalse();
    // The reference-angle command reports its angle and its end through these.
    Q_INVOKABLE void SetRefAngle(double dAngle);
    Q_INVOKABLE void FinishRefAngle();
    bool RefAnglePending() const { return refPending_; }

    void ShowTextStripValues();
    void StoreTextStripValues();
    // "その他設定": the text style dialog for the attributes the strip does not carry.
    void OpenOtherSettings();

    StripCombo* imtString(int i) const { return imt_[i]; }
    QCheckBox* ckString(int i) const { return ck_[i]; }
    QRadioButton* optString(int i) const { return opt_[i]; }
    QRadioButton* optPoint(int i) const { return point_[i]; }
    QCheckBox* chkDblSideArw(int i) const { return dbl_[i]; }
    StripCombo *cmbString = nullptr, *cmbStrFrame = nullptr, *cmbLayer = nullptr, *cmbStrArw = nullptr, *txtSpan = nullptr;
    QLineEdit* txtArwSize = nullptr;
    QPushButton *btnTxtCol = nullptr, *btnArwCol = nullptr, *cmdRef = nullptr, *cmdSetting = nullptr;
    QCheckBox* ckLine = nullptr;
    QGroupBox* fraPos = nullptr;
    QLabel* lblAngle = nullptr;

    // Persistence of the strip's values (registered with the dialog settings).
    static void PersistValues(QWidget* form, bool restore, const QString& section);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void changed(bool send = true);
    void pickColour(QPushButton* button, bool text);
    void fillLists();

    StripCombo* imt_[3] = {};
    QCheckBox* ck_[5] = {};
    QRadioButton* opt_[9] = {};
    QRadioButton* point_[3] = {};
    QCheckBox* dbl_[2] = {};
    bool loaded_ = false;
    bool refPending_ = false;
};
