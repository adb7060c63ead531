#pragma once
// "幅線設定": the named width-line presets of Settings.ini [LstDline], one row a preset.
#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;

class frmDrawDlineSet : public QDialog {
    Q_OBJECT
public:
    explicit frmDrawDlineSet(QWidget* parent = nullptr);

    // The caller's current width-line settings: the values of a row added with 追加.
    QString gcLeft, gcRight, gcR, gcLineText, gcLayText;
    short gnCorner = 0, gnClose = 0, gnBase = 0, gnColor = 0;

    QTableWidget* vaDouble = nullptr;
    QPushButton* btnDouble[4] = {};   // 登録, 追加, 削除, 取消

    static const QString kSection;    // "LstDline"

    void AddRow();
    void DeleteRow();
    // Checks every row, then writes; False with a box and nothing written on the first failure.
    bool Register();
    // The cell buttons of the base-line type (column 8) and colour (column 9).
    void PickLineType(int row);
    void PickColour(int row);
    int RowColour(int row) const;

private:
    void updateAdd();
    QStringList layers_;
    QStringList deleted_;
};
