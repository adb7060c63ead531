#pragma once
// "寸法値入力": the text a typed-value dimension writes instead of the measured value.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class frmDimString : public QDialog {
    Q_OBJECT
public:
    explicit frmDimString(QWidget* parent = nullptr);
    // Shown modally over the main window: the typed text, empty when cancelled.
    static QString Ask();

    QString gcDimText;  // empty when cancelled

    void accept() override;
    void reject() override;

    QLineEdit* txtDim = nullptr;
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr;
};
