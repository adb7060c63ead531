#pragma once
// "他階参照": another floor, the floor above and the floor below shown on the floor reference
// layers 23, 24 and 25 of the current drawing, or taken away.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmSWFrmDrawPutSub : public QDialog {
    Q_OBJECT
public:
    explicit frmSWFrmDrawPutSub(QWidget* parent = nullptr);
    ~frmSWFrmDrawPutSub() override;

    short gnRet = 0;
    QRadioButton *optOther[2] = {}, *optUp[2] = {}, *optDown[2] = {}, *optSel[2] = {};
    QComboBox* cmbTab = nullptr;
    QLineEdit* imPath = nullptr;
    QPushButton* cmdRef = nullptr;

    void cmdOk();
    void cmdClear();
    void cmdCancel();

private:
    void refuse(QRadioButton* back, const QString& text);
    bool ready_ = false;
    short floor_ = 0;
    int listIndex_ = 0;
};
