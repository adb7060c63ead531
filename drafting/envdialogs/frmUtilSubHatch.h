#pragma once
// The hatch picker "ハッチングパターン": each pattern of HATCH.INI hatched in a sample; a press
// on a sample is the choice.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;
class Plotweaver;

class frmUtilSubHatch : public QDialog {
    Q_OBJECT
public:
    explicit frmUtilSubHatch(QWidget* parent = nullptr);

    QString gcHatchName;     // in: the caller's pattern; out: the choice (kept on cancel)
    QString gcFilename;      // the pattern file; <data root>/SystemInf/HATCH.INI at load

    // The pattern names in list order, as read at load.
    const QStringList& Names() const { return shownNames_; }
    Plotweaver* Sample(int k) const { return k >= 0 && k < PW_.size() ? PW_[k] : nullptr; }
    void Choose(int k);
    void reject() override;

    // Section "ハッチングパターン名", keys "1" … "100", up to the first missing or empty one.
    static QStringList ReadPatternNames(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* cmdCancel_ = nullptr;
    QList<Plotweaver*> PW_;
    QStringList names_;       // dropped on a choice or a cancel
    QStringList shownNames_;
};
