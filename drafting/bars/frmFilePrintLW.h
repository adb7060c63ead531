#pragma once
// The print line widths "印刷線巾設定": one width per colour number (線色) or per line-width
// number (線太, with pipes, fixtures and sumps of a print drawing on widths of their own), the
// point magnification, and named sets kept in Settings.ini.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;

class frmFilePrintLW : public QDialog {
    Q_OBJECT
public:
    explicit frmFilePrintLW(QWidget* parent = nullptr);
    ~frmFilePrintLW() override;

    short gnRet = 0;
    QRadioButton* optMode[2] = {};   // 0 線色, 1 線太
    QLineEdit* imPoint = nullptr;    // 点倍率
    QTableWidget *vaCol = nullptr, *vaW = nullptr, *vaSelmW = nullptr;
    QCheckBox* chkSelm = nullptr;    // 配管器具
    QListWidget* lstName = nullptr;
    QLineEdit* imName = nullptr;

    // 34 fields: mode, point magnification, 16 colour widths, 12 widths, the check box and the
    // pipe, fixture and sump widths.
    QString Record() const;
    // A record of 30 fields clears the check box and gives the three widths 1, 2 and 3; an empty
    // record changes nothing.
    void ApplyRecord(const QString& record);
    void KeepDefData();
    double PointScale() const;
    // Column 3 of every row of a grid.
    static QStringList Widths(const QTableWidget* grid);

    void cmdAdd(bool update);
    void cmdDelete();
    void cmdOk();
    void cmdCancel();

private:
    void fillNames();
    void modeChanged();
    QString snapshot_;
};
