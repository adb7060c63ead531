#pragma once
// The print colours "印刷色設定": the print colour of every user colour, all black or the
// screen's colours at a click, kept in Settings.ini.
#include <QDialog>
#include <QList>

class QPushButton;
class QRadioButton;

class frmFilePrintCol : public QDialog {
    Q_OBJECT
public:
    explicit frmFilePrintCol(QWidget* parent = nullptr);
    ~frmFilePrintCol() override;

    QRadioButton* optMode[2] = {};      // 0 全黒, 1 画面色
    QList<QPushButton*> lblCol;         // one button per row, its colour in the "rgb" property

    // Red in the low byte.
    quint32 Colour(int row) const;
    void SetColour(int row, quint32 rgb);
    // Mode "0" 全黒 / "1", then one colour per row.
    QString Record() const;
    void ApplyRecord(const QString& record);
    void KeepDefData();
    void AllBlack();
    void ScreenColours();

    void cmdOk();
    void cmdCancel();

private:
    void pickColour(int row);
    int snapshotMode_ = -1;
    QList<quint32> snapshot_;
};
