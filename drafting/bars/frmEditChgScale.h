#pragma once
// "縮尺補正": the length the two picked points should have.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmEditChgScale : public QDialog {
    Q_OBJECT
public:
    explicit frmEditChgScale(QWidget* parent = nullptr);
    short gnRet = 0;   // 1 after 確定
    QLineEdit* txtAns = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
