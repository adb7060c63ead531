#pragma once
// The sheet data input form: a small window for one sheet item, and the owner of a sheet's
// calculation: the calculation form and its script engine, the sheet definition (form.ini)
// and sheet data lines, the named sheets, and the bookkeeping of item evaluation.
#include "vorn150/element/Draw_elm.h"
#include "vorn150/sheet/Gridlib.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class DRAW2;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class TExGrid;
class TFormCalc;
class TGridList;

class TSheetentryForm : public QDialog {
public:
    explicit TSheetentryForm(QWidget* owner = nullptr);
    ~TSheetentryForm() override;

    // Loads the current settings folder's sheet definition and the project's sheet data.
    void SheetentryInit(int formType);

    // Brings the sheet data up to date for a page drawing just added to the page set.
    void SetData(DRAW2* page);
    // Evaluates every item of a page; how many copies of the page its grid items need.
    int pageSheetCount(DRAW2* page);
    TSymbol setPageVars(DRAW2* page, const QString& name, bool propagate);
    // Recalculates one sheet's cell formulas and reports their errors under caller.
    void calcGrid(TExGrid* grid, const QString& caller);

    // Brings one item up to date and returns its value (also the engine's item callback).
    TSymbol setDataText(const QString& name, bool propagate);
    // Rebuilds the output grid name, stores it under section; the page copies it needs.
    int setDataGrid(const QString& item, const QString& section, const QString& name);

    // ---- input window commands ----
    void ButtonOkClick();
    void ButtonCancelClick();
    void ButtonNextClick();
    void ButtonPrevClick();
    void Button7Click();
    void Button8Click();
    void ButtonAddClick();
    void ButtonDelClick();
    void UpDown1Click();
    void MECutClick();
    void MECopyClick();
    void MEPasteClick();
    void MESumClick();
    void MERowDelClick();
    void MERowInsClick();
    void MESaveClick();
    void GridUpdateCell(int col, int row, const QString& text);
    // True when the key was one of the window's.
    bool FormKeyDown(int key, Qt::KeyboardModifiers mods);
    void FormShow();
    // Sizes the window to the input grid.
    void fitToGrid();
    // Adds one row to the input grid, picked from the settings folder's material file.
    void addMaterialRow();
    bool gridItem();

    // ---- published controls ----
    TExGrid* Grid = nullptr;
    TExGrid* GridForm = nullptr;
    TExGrid* GridBuf = nullptr;
    TExGrid* GridBuf2 = nullptr;
    QLineEdit* Edit = nullptr;
    QComboBox* ComboBox = nullptr;
    QCheckBox* CheckBox = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EditPage = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonPrev = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonDel = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;

    // ---- model ----
    int step = 0;
    int pageIndex = 0;
    int pageTopRow = 0;
    QStringList* definitions = nullptr; // form.ini lines: the calculation form's first list
    QStringList* data = nullptr;        // sheet data lines: its second list
    QStringList evalChain;              // items being evaluated, outermost first
    QStringList evaluated;              // items evaluated since the last reset, sorted
    TGridList* sheets = nullptr;        // the engine's named sheets
    TGridList* summaries = nullptr;     // the engine's summary sheets
    TFormCalc* calcForm = nullptr;
    int depth = 0;
    int messageFlag = 0;
    int result = 0;
    QString summaryName;
    TEXTBOX item; // the current item
    QString inputFormat;       // the grid input's column formats
    QString lastAttr;          // the text attributes last written to a record file
    QStringList writtenNames;  // items whose records were written, in order
    TExGrid* workGrid = nullptr;

    // The last constructed form.
    static TSheetentryForm* instance;

protected:
    // The window sees keys before its controls do.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct ItemHost;
    std::unique_ptr<ItemHost> host;
    std::unique_ptr<TGridList> ownSheets, ownSummaries;
    std::unique_ptr<TCalcGrid> gridView; // the input grid as the engine sees it
    void bindGrid(const QString& variable, int sheet);
    void evaluate(const QString& name, bool propagate, TSymbol& value);
    bool evaluatedHas(const QString& name) const;
    void log(const QString& line) const;
    void bindWindowCommands();
    void showBox(const QString& caption, QString& text, bool store);
};
