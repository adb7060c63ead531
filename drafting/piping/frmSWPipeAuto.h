#pragma once
// "部品配置基本情報の設定": both sets of automatic piping rows of the current work kind, and the
// set in use; reads and writes the settings file itself.
#include <QDialog>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

class frmSWPipeAuto : public QDialog {
    Q_OBJECT
public:
    explicit frmSWPipeAuto(QWidget* parent = nullptr);
    ~frmSWPipeAuto() override;

    void LoadGrids();
    // Refuses (with a warning) while a row of either set is unregistered; nothing is written then.
    bool SaveGrids();
    void ShowRouteKind();
    // mode 0: the active row into the fields; mode 1: the fields into the active row.
    void CopyGridRow(int grid, int mode);

    int RouteKind() const;
    void SetRouteKind(int kind);
    QTableWidget* Grid(int g) const { return grids_[g]; }
    QListWidget* PipeList() const { return lstPipe_; }
    QListWidget* SumpList() const { return lstSump_; }
    QLineEdit* PipeBox(int i) const { return txtPipe_[i]; }
    QLineEdit* SumpBox(int i) const { return txtSump_[i]; }
    QRadioButton* TrapOption(int i) const { return optTrap_[i]; }
    QCheckBox* GetDataBox() const { return chkGetData_; }
    QPushButton* UpdatePipeButton() const { return cmdUpdatePipe_; }
    QPushButton* UpdateSumpButton() const { return cmdUpdateSump_; }
    // A click on the registration mark cell of the active row.
    void MarkClicked(int grid);

private:
    void BuildNameLists();
    void activeRowChanged(int grid);
    void highlight(int grid);
    int visibleGrid() const;
    QString cell(int g, int r, int c) const;
    void setCell(int g, int r, int c, const QString& text);

    bool sewer_ = false;
    bool loaded_ = false;
    std::vector<short> flags_;
    QStringList pipeNames_[2], sumpNames_[2];
    QTableWidget* grids_[2] = {};
    QGroupBox* frmType_ = nullptr;
    QRadioButton* optType_[2] = {};
    QCheckBox* chkGetData_ = nullptr;
    QListWidget* lstPipe_ = nullptr;
    QListWidget* lstSump_ = nullptr;
    QLineEdit* txtPipe_[3] = {};
    QLineEdit* txtSump_[8] = {};
    QRadioButton* optTrap_[7] = {};
    QButtonGroup* trapGroup_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QPushButton* cmdUpdatePipe_ = nullptr;
    QPushButton* cmdUpdateSump_ = nullptr;
};
