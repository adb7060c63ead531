#pragma once
// The part picker "部品指定": a part or main-pipe item of the current work kind's catalogue,
// drawn in plan beside the list.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QGroupBox;
class QListWidget;
class QPushButton;
class Plotweaver;

class frmUsubPartEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmUsubPartEdit(QWidget* parent = nullptr);
    ~frmUsubPartEdit() override;

    short gnEndType = 0;         // 1 確定, 0 cancelled or closed, -1 項目削除
    QString gcSelName;
    QString gcSelFile;           // the part file of an entry previewed as a part
    bool gbPreviewArea = true;
    short gnSelTabKey = -1;
    QString gcSelPath;

    // nListMode 0 parts; 2 main-pipe items of the toolbox page shown; 3 variable-length main
    // pipes (変無, 変有); 4 fixed main-pipe items (定無, 定有, 役物). nEditTabKy is not used.
    void SetDispInformation(const QString& cEditPartName, short nEditTabKy, bool bDeleteFlg, short nListMode);
    void SelectRow(int row);
    void TogglePreview();

    QListWidget* lstSpecialName = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr, *cmdDelete = nullptr, *cmdPreview = nullptr;
    QGroupBox* frmView[2] = {};
    Plotweaver* CADView[2] = {};

    static const QString kPreviewGroup;   // "==preview=="

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool previewPart(const QString& name);
    bool previewPipe(const QString& name);

    bool prepared_ = false;
    bool busy_ = false;
    short mode_ = 0;
    QStringList rowNames_;
    QList<int> rowKinds_;    // kind text code of each main-pipe row
};
