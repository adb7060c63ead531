#pragma once
// The sheet editor window: one sheet with its formula view, edited with menus, keys and undo,
// recomputed after every change, read from and written to sheet files; also the modal copy
// editor, the list picker of materials, the export to a workbook and the drawn table output.
// Everything but showing works on the models without the window being shown.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QWidget;
class TExGrid;
class TExGridCalc;
class TFormCalc;
class TStringGrid;

// The window's open or save dialog: the file name and filter index it remembers between runs.
struct TGridFileDialog {
    QString Title;
    QString Filter;     // "name|pattern|name|pattern…"
    QString DefaultExt;
    QString FileName;
    int FilterIndex = 1; // 1-based, as the filter lists count
    bool save = false;
    // Runs the dialog modally; false when cancelled.
    bool Execute(QWidget* owner);
};

class TGridEditForm : public QDialog {
public:
    explicit TGridEditForm(QWidget* owner = nullptr);
    ~TGridEditForm() override;

    // ---- sheet and sizing ----
    void Open(const QString& fileName);
    void setScal(int w, int h);
    void setFormSize();
    void ShowSet();
    void UpdateStatus();
    void Calc();
    void SetViewMode(int mode, int unused);
    // Scroll bars, and the program's icon when one lies beside the programs.
    void FormShow();
    // Fits the grid's columns; with names, columns whose heading is not listed get width 0.
    int fitColumns(TExGrid* grid, const QString& names);

    // ---- menu and button handlers ----
    void MenuLoadClick();
    void MenuSaveClick();
    void MenuSaveAsClick();
    void MenuFileCloseClick();
    void MenuReLoadClick();
    void EXCEL1Click();
    void MenuEditUndoClick();
    void MenuEditRedoClick();
    void MenuEditRowInsClick();
    void MenuEditRowDelClick();
    void MenuEditColInsClick();
    void MenuEditColDelClick();
    void MenuEditCutClick();
    void MenuEditCopyClick();
    void MenuEditPasteClick();
    void MenuEditDelClick();
    void MenuEditSelClick();
    void N18Click();  // 計算
    void MEdit1Click(); // 合計値をコピー
    void MEdit2Click(); // 同じ値にする
    void N6Click();   // 並べ替え（昇順）
    void N7Click();   // 並べ替え（降順）
    void N16Click();  // 列・行数指定
    void MenuFontBigClick();
    void MenuFontSmallClick();
    void MenuFullSizeClick();
    void MenuGridResizeClick();
    void MenuStayOnTopClick();
    void MViewCalcClick();
    void MViewEditClick();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void OutEditButtonClick();
    void GridDblClick();
    // Answers true when the key was one of the window's.
    bool GridKeyDown(int key, Qt::KeyboardModifiers mods);
    void GridSelectCell(int col, int row);
    void GridUpdateCell(int col, int row, const QString& text);
    void WMDropFiles(const QStringList& files);

    // ---- materials, workbook, drawn table ----
    void addMaterial(QObject* sender);
    void ExportEXCEL(TExGrid* grid, const QString& fileName);
    int ShowOut(int mode);
    void gridForm(TExGrid* grid);
    void gridOut(TExGrid* grid, const QString& fileName);
    void gridOutLine(TExGrid* grid, QStringList* lines, int row, double& x, double& y, double dx, double dy);

    // The main menu; null while a host has detached it (then dropped files are ignored).
    QMenuBar* Menu() const { return menuAttached ? MainMenu : nullptr; }
    void setMenuAttached(bool on);

    // ---- controls ----
    TExGrid* Grid = nullptr;
    TExGrid* GridForm = nullptr;
    TStringGrid* gridBuf = nullptr;
    QWidget* PanelYesNo = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QWidget* PanelToolRow = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QWidget* PanelMasu = nullptr;
    QLineEdit* OutTitleEdit = nullptr;
    QComboBox* OutFontCombo = nullptr;
    QSpinBox* OutUDFontSize = nullptr;
    QSpinBox* OutUDRowCount = nullptr;
    QLineEdit* OutEditFontSize = nullptr;
    QLineEdit* OutEditRowCount = nullptr;
    QPushButton* OutOkButton = nullptr;
    QPushButton* OutCancelButton = nullptr;
    QPushButton* OutEditButton = nullptr;
    TGridFileDialog OpenDialog;
    TGridFileDialog SaveDialog;

    QMenuBar* MainMenu = nullptr;
    QMenu* MenuFile = nullptr;
    QMenu* MenuEdit = nullptr;
    QMenu* MenuFont = nullptr;
    QMenu* MenuSum = nullptr;
    QAction* MenuFileAction = nullptr;
    QAction* MenuEditAction = nullptr;
    QAction* MenuFontAction = nullptr;
    QAction* MenuSumAction = nullptr;
    QAction* MenuEditUndo = nullptr;
    QAction* MenuEditRedo = nullptr;
    QAction* MenuGridResize = nullptr;
    QAction* MenuStayOnTop = nullptr;
    QAction* MViewCalc = nullptr;
    QAction* MViewEdit = nullptr;
    QAction* MInfo = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // ---- state ----
    TFormCalc* calcForm = nullptr;
    bool autoAdjust = true;
    int minClientWidth = 320;
    int minClientHeight = 240;
    bool okButton = false; // set by the stand-alone entry's "-ok"
    QString outCol;
    QString outSection, outTitle, outHead, outFormat, outForm;
    QString textAttr, textAttr1, textAttr1Small, textAttr2;
    QString colType, colOption, outOption;
    std::vector<double> colWidth;
    std::vector<double> rowTop;
    double lastLineX = -1;
    double lastRowBottom = -1;
    double marginX = 100;
    double marginY = 50;

protected:
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildMenus();
    void buildPanels();
    bool askText(const QString& caption, const QString& prompt, QString& text);
    bool loadSheet(const QString& fileName);
    bool runFileDialog(TGridFileDialog& dialog);
    void saveTo(const QString& fileName);
    void reportFileError(const QString& error);
    void runOutScript(const QString& script, const QString& name);
    int outCols = 0;     // output columns of the gridOut running
    int borderMode = 0;  // of the gridOut running
    std::unique_ptr<TExGridCalc> gridView; // the interpreter's view of Grid
    bool menuAttached = true;
};

// Edits a copy of the caller's sheet in a modal window; the sheet takes the result on 確定.
// left and top are accepted and not used.
void gridEdit(TExGrid* grid, const QString& caption, int left, int top, int width, int height);
