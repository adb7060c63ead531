#pragma once
// The radius asked for by the header bend radius change.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmChangePipeRadi : public QDialog {
    Q_OBJECT
public:
    explicit frmChangePipeRadi(QWidget* parent = nullptr);
    ~frmChangePipeRadi() override;

    double gdRadi = 0;
    bool gbOK = false;
    QLineEdit* txtRadi = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // 確定: a number is taken and the dialog hides; anything else is refused with a box.
    void Confirm();

private:
    void textChanged();
};
