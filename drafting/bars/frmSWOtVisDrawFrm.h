#pragma once
// "複数図面表示": which of the other drawing tabs are shown; the opening command fills the grid
// (a check box and the drawing name per row) and reads it after 確定.
#include <QDialog>

class QTableWidget;

class frmSWOtVisDrawFrm : public QDialog {
    Q_OBJECT
public:
    explicit frmSWOtVisDrawFrm(QWidget* parent = nullptr);
    ~frmSWOtVisDrawFrm() override;
    short gnRet = 0;
    QTableWidget* vas = nullptr;
    void AddRow(const QString& name, bool shown);
    bool IsShown(int row) const;
    void cmdOk();
};
