#pragma once
// "表紙位置設定": the output reference point offsets of the district's frames, kept in the
// district's PrtOfset.ini where the print dialog reads them.
#include <QDialog>

class QTableWidget;
class Plotweaver;

class frmPriCoverSetting : public QDialog {
    Q_OBJECT
public:
    explicit frmPriCoverSetting(QWidget* parent = nullptr);
    ~frmPriCoverSetting() override;

    QTableWidget* sprNew = nullptr;
    ::Plotweaver* Preview = nullptr;

    static QString OffsetFile();
    void ChooseRow(int row);
    void cmdOk();
    void cmdCancel();

private:
    QString folder_;
    int chosen_ = -1;
};
