/*
 * Declares the dialog whose public controls serve as its interface: the caller sets gnMode, seeds
 * or disables rows, runs it and reads the controls back.
 */
#pragma once
// "器具置換": search-and-replace of attributes over elements of the same kind.
#include <QDialog>
#include <QString>
#include <QVector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace pctl { class NumberBox; }

class frmSWPrtReplace : public QDialog {
    Q_OBJECT
public:
    explicit frmSWPrtReplace(QWidget* parent = nullptr);
    ~frmSWPrtReplace() override;

    // Becomes 1 when confirm has passed both of its checks; cancel does not change it.
    short gnRet = 0;
    short gnMode = 0;          // 0 pipes and risers, 1 parts and sumps
    // File of the part last taken from the part picker; the pipe picker does not set it.
    QString gcPartPath;

    QVector<QRadioButton*> optWpSel;
    QLineEdit* imWName = nullptr;
    QPushButton* cmdWRef = nullptr;
    pctl::NumberBox *imHeight = nullptr, *imGL = nullptr, *imCabSize = nullptr, *imPartScale = nullptr,
                    *imTugiteScale = nullptr;
    QCheckBox* chkTugite = nullptr;
    QCheckBox *chkPutTypeSearch = nullptr, *chkPutTypeNoEdit = nullptr, *chkWNameSearch = nullptr,
              *chkWNameNoEdit = nullptr, *chkHeightSearch = nullptr, *chkHeightNoEdit = nullptr,
              *chkGLSearch = nullptr, *chkGLNoEdit = nullptr, *chkCabSizeSearch = nullptr,
              *chkCabSizeNoEdit = nullptr, *chkPartScaleSearch = nullptr, *chkPartScaleNoEdit = nullptr,
              *chkTugiteSearch = nullptr, *chkTugiteNoEdit = nullptr, *chkTugiteScaleSearch = nullptr,
              *chkTugiteScaleNoEdit = nullptr;
    // Index 0 confirms, index 1 cancels.
    QVector<QPushButton*> cmdOpt;

    int PutKind() const;
    void SetPutKind(int index);
    // A row that does not apply: "非変更" on and the row disabled.
    enum Row { RowPutType, RowName, RowHeight, RowGL, RowCabSize, RowPartScale, RowTugite, RowTugiteScale };
    void DisableRow(Row row);

private:
    void confirm();
    void pickName();
    // One row of the form. The value member holds the row's group box and not the input inside it.
    // Qt's parent chain owns the widgets, so these are plain references.
    struct RowControls {
        QWidget* value;
        QCheckBox* search;
        QCheckBox* noEdit;
    };
    // Position equals the Row value, as DisableRow indexes without a range check.
    QVector<RowControls> rows_;
};
