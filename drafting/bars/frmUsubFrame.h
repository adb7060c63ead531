#pragma once
// The print frame picker "印刷枠選択": the district's frames and the project's, a preview, the
// frame's information text, and delete, rename and copy of frame files.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class Plotweaver;

class frmUsubFrame : public QDialog {
    Q_OBJECT
public:
    explicit frmUsubFrame(const QString& mask = QString(), QWidget* parent = nullptr);
    ~frmUsubFrame() override;

    QString gcMask;
    short gnEndType = 0;
    QString gcSelPath;   // ends with a separator
    QString gcSelName;   // with its extension
    short gnDrawFrameType = 0;

    QListWidget* lstFrameName[2] = {};
    QLineEdit* txtInfo = nullptr;
    QPushButton* cmdOK = nullptr;
    ::Plotweaver* Preview = nullptr;
    bool ListFailed = false;

    // Shows the picker with the current drawing's colours; False when cancelled. path is the
    // chosen file, name its name without ".drf", kind 0 district / 1 project.
    static bool ChooseFrameFile(const QString& mask, QString& path, QString& name, short& kind);

    void FillLists();
    void ChooseFrame(int list);
    void cmdRegister();
    // 0 delete, 1 rename, 2 copy.
    void cmdEvt(int index);
    void cmdOk();
    void cmdCancel();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fitPreview();
    QString folders_[2];
};
