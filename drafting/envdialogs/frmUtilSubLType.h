#pragma once
// The line-type picker "線種変更": each line type drawn as a sample; a click is the choice.
#include <QDialog>
#include <QMap>
#include <QString>

class QLabel;
class QPushButton;
class Plotweaver;

class frmUtilSubLType : public QDialog {
    Q_OBJECT
public:
    explicit frmUtilSubLType(QWidget* parent = nullptr);
    ~frmUtilSubLType() override;

    short gnSetLType = 0;    // in: the caller's line type; out: the choice (kept on cancel)
    QString gcSaveName;

    // Rebuild the list with "* 初期作画" numbered one above the highest listed line type.
    void UniqueFormInitialize();

    // The listed line type numbers, ascending (the extra entry last); the sample of number t.
    QList<int> Listed() const { return boxes_.keys(); }
    int ExtraEntry() const { return extra_; }
    QLabel* Sample(int t) const { return boxes_.value(t); }
    void Choose(int t);
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(bool extra);
    QImage sample(int t, const QString& name, bool withLine);
    void savePosition();

    Plotweaver* PW_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QMap<int, QLabel*> boxes_;
    int extra_ = -1;
};
