#pragma once
// "参照図面選択": the other drawing to place, by its tab (or by file, which the placement does
// not read).
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmSWFrmDrawPut2 : public QDialog {
    Q_OBJECT
public:
    explicit frmSWFrmDrawPut2(QWidget* parent = nullptr);
    ~frmSWFrmDrawPut2() override;

    short gnRet = 0;
    QString gcTab, gcPath;
    QRadioButton* optSel[2] = {};
    QComboBox* cmbTab = nullptr;
    QLineEdit* imPath = nullptr;
    QPushButton* cmdRef = nullptr;

    void cmdOk();
    void cmdCancel();
    // The open-file dialog "外部図面読込"; the chosen file into the path box.
    static void ChooseFile(QWidget* owner, QLineEdit* path);
};
