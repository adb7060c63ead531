#pragma once
// "器具部品属性変更" for several picked elements: the installation kind alone.
#include <QDialog>
#include <QVector>

class QPushButton;
class QRadioButton;

class frmSWPrtEdit2 : public QDialog {
    Q_OBJECT
public:
    explicit frmSWPrtEdit2(QWidget* parent = nullptr);
    ~frmSWPrtEdit2() override;

    short gnRet = 0;
    QVector<QRadioButton*> optWpSel;
    QVector<QPushButton*> cmdOpt;

    // -1 when no kind is chosen.
    int PutKind() const;
    // index -1 chooses none (the picked elements differ).
    void SetPutKind(int index);
};
