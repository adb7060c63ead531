#pragma once
// The project environment dialog "物件環境設定": the project's drawings (order, names, shown),
// and in sewer work the sump numbering and depth settings. It edits working copies; only 確定
// applies them to the drawings and writes the project work file.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace pctl { class NumberBox; }
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

class frmEnvArticle : public QDialog {
    Q_OBJECT
public:
    // The drawing tabs lie above this folder; start-up hands their routines over.
    struct Services {
        std::function<bool(const QString& oldName, const QString& newName)> RenameDrawingFile;
        std::function<bool(short mode, short kind, QString name, const QString& source, bool registerIt, short& floor,
                           short& entry, bool shown, const QString& path)>
            AddArticleDrawing;
        std::function<bool(const QString& name)> DeleteDrawing;
        std::function<void(const QString& name, const QString& text, short remove)> CloseDrawing;
        std::function<bool(int count, const QStringList& names)> ReorderDrawings;
        std::function<void()> RelinkDrawingFloors;
        std::function<bool(int index, short menuMode)> ActivateDrawing;
        // The name pickers: 1 chosen (name set), negative deleted, 0 cancelled. Part list mode
        // 0 parts, 3 variable-length and 4 fixed-length main pipes.
        std::function<int(QString& name)> PickPipeName;
        std::function<int(QString& name, short listMode)> PickPartName;
    };
    static void SetServices(const Services& services);

    explicit frmEnvArticle(QWidget* parent = nullptr);
    ~frmEnvArticle() override;

    // Drawing grid columns (0-based): No., name, shown, basic drawing (floor name), floor index,
    // entry index, name when listed, order when listed, added flag, kind, shown when listed,
    // copy source.
    enum Col { cNo, cName, cShown, cBasic, cFloor, cEntry, cListedName, cListedOrder, cAdded, cKind, cListedShown, cSource, cCount };

    QTabWidget* tabs = nullptr;
    QTableWidget* vaDrawFile = nullptr;
    QTableWidget* vaFloor = nullptr;
    QPushButton* cmdDrw[5] = {};   // ↑ ↓ 追加 削除 複製
    QListWidget* lstDelete = nullptr;
    QCheckBox* chkHeaderHidden = nullptr;
    QPushButton *cmdDefault = nullptr, *cmdOK = nullptr, *cmdCancel = nullptr;

    // The drawing-settings pages: default grids by work kind (0 water, 1 sewer), unique grids
    // by pair (0 ordinary, 1 main pipes).
    QTableWidget* vasDefPipe[2] = {};
    QTableWidget* vasDefPart[2] = {};
    QTableWidget* vasUniqPipe[2] = {};
    QTableWidget* vasUniqPart[2] = {};

    // The sump page.
    QRadioButton* optMOrder[2] = {};
    QCheckBox* chkKMasu[4] = {};
    QRadioButton* optEOrder[4] = {};
    QCheckBox* chkSeqNum = nullptr;
    QComboBox* cmbSumpNoType[2] = {};
    pctl::NumberBox* imGlVal = nullptr;
    pctl::NumberBox* imDLVal = nullptr;
    QRadioButton* optAdjustSump[2] = {};
    QRadioButton* optMsDept[2] = {};
    QCheckBox* chkKMasuCalcTrigger[7] = {};

    // The drawing buttons, by index (0 up, 1 down, 2 add, 3 delete, 4 duplicate).
    void DrawingButton(int index);
    void ApplyOK();
    void RestoreDefaults();

    static QString NewDrawingName(const QStringList& names, const QString& proposed = {});
    static QString CopyDrawingName(const QStringList& names, const QString& source);

private:
    bool loaded_ = false;
    bool busy_ = false;
    bool sewer_ = false;
    QStringList snapshot_;

    void InitializeControls();
    void ShowFloorTable();
    void ListDrawings();
    void RenumberDrawingRows();
    void KeepDrawingNames();
    QStringList DrawingNames() const;
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    bool isBasic(int row) const;
    void highlightActiveRow(QTableWidget* grid);
    void appendRow(const QStringList& cols);
    void nameEdited(int row, int col);
    void ShowSumpSettings();
    void StoreSumpSettings();
    QWidget* buildSumpPage();

    QWidget* buildDefaultPage();
    QWidget* buildUniquePage();
    void ShowDefaultDrawSettings(bool refill);
    void StoreDefaultDrawSettings();
    void ShowUniqueDrawSettings(int g);
    void StoreUniqueDrawSettings();
    void defaultClicked(bool part, int row, int col);
    void uniqueClicked(bool part, int g, int row, int col);
    int ordinaryCount(bool part) const;
    short PickColor(bool withDefault);
    bool PickLineType(bool withDefault, short& lineType);
};
