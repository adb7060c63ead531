#pragma once
// "他図面選択": the other drawing's file.
#include <QDialog>

class QLineEdit;

class frmSWFrmDrawPutSub2 : public QDialog {
    Q_OBJECT
public:
    explicit frmSWFrmDrawPutSub2(QWidget* parent = nullptr);
    ~frmSWFrmDrawPutSub2() override;
    short gnRet = 0;
    short gnLay = 0;   // the layer the referencing command gives the figures; never set here
    QString gcPath;
    QLineEdit* imPath = nullptr;
    void cmdOk();
};
