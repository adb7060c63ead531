#pragma once
// The text entry dialog "文字列作成": the text to place, the history of confirmed texts and
// the phrase library by category. Confirming sends "__subDlgOK__" to the running command.
#include "mdlPhraseLibrary.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class frmMakeText : public QDialog {
    Q_OBJECT
public:
    explicit frmMakeText(QWidget* parent = nullptr);
    ~frmMakeText() override;

    bool gbCancel = false;
    bool gbArrowNot = false;
    int glElm = 0;
    QString gcTextLayerName;

    // After a placed text: into the history, the box emptied, the list shown again.
    void StringRecordUpdate();
    // The text edit command: the text to edit, wholly selected.
    void SettingEditString(const QString& cEditString);
    void UndispStampFrm(short nCloseType);

    // 分類: 0 the history, n the category n.
    void ChooseSection(int index);
    // A pick from the list; with rightButton the text is confirmed at once.
    void PickEntry(int row, bool rightButton = false);
    void AddPhrase();
    void DeleteEntry();
    void MoveEntry(int step);   // -1 up, +1 down
    void SwitchView();
    bool DetailedView() const;
    void accept() override;
    void reject() override;
    static void PersistValues(QWidget* form, bool restore, const QString& section);

    QGroupBox* frmString = nullptr;
    QPlainTextEdit* txtString = nullptr;
    QComboBox* cmbSection = nullptr;
    QListWidget* lstRecord = nullptr;
    QPushButton* cmdStr[7] = {};
    QCheckBox *chkAddText = nullptr, *chkContinue = nullptr, *chkCountUp = nullptr;
    QPushButton *cmdAttr = nullptr, *cmdOK = nullptr, *cmdCancel = nullptr;

private:
    void refreshList(int chosen = -1);
    void updateOK();
    void reloadSettings();
    mdlPhraseLibrary::Library library_;
    bool editMode_ = false;
};

// "区分追加": the categories of the phrase library.
class frmMakeTextSet : public QDialog {
    Q_OBJECT
public:
    explicit frmMakeTextSet(QWidget* parent = nullptr);
    void AddCategory();
    void RenameCategory();
    void DeleteCategory();
    void reject() override;   // 終了: saves

    QListWidget* lstRecord = nullptr;
    QPlainTextEdit* txtString = nullptr;
    QPushButton* cmdSect[4] = {};
    mdlPhraseLibrary::Library Library;

private:
    bool acceptable(const QString& name, int except) const;
    void relist(int chosen);
};
