#pragma once
// The one-line name input "タブ名称変更" (callers give other captions), and the progress
// window "処理中...".
#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmTabNameChange : public QDialog {
    Q_OBJECT
public:
    explicit frmTabNameChange(QWidget* parent = nullptr);
    ~frmTabNameChange() override;
    short gnRet = 0;
    QString gcSetName;
    QLineEdit* txtName = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    void accept() override;
};

class frmStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* parent = nullptr);
    QLabel* lblVal = nullptr;
    QProgressBar* bar = nullptr;
    // status 0-100; pending window messages are handled; cancel comes back 0.
    void UpdateStatus(int status, int& cancel, const QString& message = {});
};
