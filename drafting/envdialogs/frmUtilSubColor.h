#pragma once
// The colour picker "色変更": one sample per user colour; a click is the choice.
#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QFrame;

class frmUtilSubColor : public QDialog {
    Q_OBJECT
public:
    explicit frmUtilSubColor(QWidget* parent = nullptr);
    ~frmUtilSubColor() override;

    short gnSetCol = -1;     // chosen colour number; -1 nothing chosen
    QString gcSaveName;      // the caller's caption: the position is kept under it

    // Rebuild the list with one extra entry after the colours, reported as the user colour count.
    void UniqueFormInitialize();    // " * 初期作画"
    void AttrChgFormInitialize();   // " 　変更なし"

    // The number of the extra entry when one is listed, else -1; the sample of colour k.
    int ExtraEntry() const { return extra_; }
    QPushButton* Sample(int k) const;

    // 取消 and Escape: no choice.
    void reject() override;

private:
    void build(const QString& extraCaption);
    void savePosition();
    void choose(int k);

    QFrame* frmCol_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QList<QPushButton*> lblCol_;
    int extra_ = -1;
};
