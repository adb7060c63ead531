#pragma once
// "画層設定": the drawing phase (計画 or 完成) and which work's layers are shown.
#include <QDialog>

class QRadioButton;

class frmHusCompChange : public QDialog {
    Q_OBJECT
public:
    explicit frmHusCompChange(QWidget* parent = nullptr);
    ~frmHusCompChange() override;

    short gnRet = 0;
    QRadioButton* optDraw[2] = {};   // 計画, 完成
    QRadioButton* optLay[3] = {};    // 上下水, 上水, 下水

    void Command1();   // 確定
    void Command2();   // 取消
    short ChosenPhase() const;
    short ChosenMode() const;
};
