#pragma once
// The grid dialogs over one list of named grid presets: "方眼設定" of the main window
// (frmGridSetting2), "方眼初期設定" of command 10032 (frmGridSetting3), and the administration
// edition's preset editor (frmGridSetting).
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class frmGridSettingBase : public QDialog {
    Q_OBJECT
public:
    enum Variant { Editor, MainWindow, Initial };
    frmGridSettingBase(Variant variant, QWidget* parent);

    QTableWidget* vaGridList = nullptr;
    QLineEdit *txtX = nullptr, *txtY = nullptr, *txtSplit = nullptr, *txtAng = nullptr;
    QRadioButton* optType[2] = {};
    QCheckBox* ckGridOpt[2] = {};   // 0 スナップ, 1 表示
    QPushButton *cmdApplyRow = nullptr, *cmdAdd = nullptr, *cmdDelete = nullptr, *cmdRegister = nullptr, *cmdOK = nullptr,
                *cmdCancel = nullptr;

    // The rows with a name become the presets; the ticked one the selected preset.
    bool StoreRows();
    // The active drawing's grid into the boxes.
    void ReadActiveGrid();
    // The boxes onto the active drawing; False (dialog stays) after a refusal.
    bool ApplyBoxes();
    // "反映": the row's spacing, divisions, kind and angle into the boxes.
    void CopyRowToBoxes(int row);
    void AddRow();
    void DeleteRow();
    void Register();
    void accept() override;

private:
    void fillRows();
    void tickOnly(int row);
    Variant variant_;
    bool copying_ = false;
};

class frmGridSetting : public frmGridSettingBase {
    Q_OBJECT
public:
    explicit frmGridSetting(QWidget* parent = nullptr) : frmGridSettingBase(Editor, parent) {}
};

class frmGridSetting2 : public frmGridSettingBase {
    Q_OBJECT
public:
    explicit frmGridSetting2(QWidget* parent = nullptr) : frmGridSettingBase(MainWindow, parent) {}
};

class frmGridSetting3 : public frmGridSettingBase {
    Q_OBJECT
public:
    explicit frmGridSetting3(QWidget* parent = nullptr) : frmGridSettingBase(Initial, parent) {}
};
