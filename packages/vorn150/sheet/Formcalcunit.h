#pragma once
// The calculation window: arithmetic over the selected cells, the script console, the sheet
// colours and the tax rate for scripts, and the sheet item data of input fields. Everything but
// CalcShow and the console works without the window being shown.
#include "FormcalcCopy.h"
#include "vorn150d/grid/StringGrid.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class DRAW2;
class QComboBox;
class QListWidget;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TEXTBOX;
class TExGrid;
class TGridCalc;
struct TSymbol;

// The item attributes an input field keeps in its free text and number fields.
namespace ItemBox {
QString& heading(TEXTBOX& b);
QString& fontKey(TEXTBOX& b);
QString& form(TEXTBOX& b);
QString& format(TEXTBOX& b);
QString& storage(TEXTBOX& b);
QString& update(TEXTBOX& b);
int& formType(TEXTBOX& b);
int& itemFlag(TEXTBOX& b);
} // namespace ItemBox

class TFormCalc : public QDialog {
public:
    explicit TFormCalc(QWidget* owner = nullptr);
    ~TFormCalc() override;

    void Init();

    // op 1 ×, 2 ＋, 3 －, 4 ÷, 5 copy the operand text; over the selection of Grid.
    void CalcCells(int op);
    int CalcShow();
    void CalcModal();
    void CalcText();
    // Applies an expression ("%s" is the cell's text) to the selected cells from column 5 on.
    void CalcExpression(const QString& expr, bool rounding);
    void Button1Click();
    void Button11Click();
    void Button2Click();
    void Button3Click();
    void Button6Click();
    void FormClose();
    // The rounding chosen on the panel, applied to a value.
    double applyRounding(double v) const;

    // ---- sheet item data ----
    void getItemForm(TEXTBOX& box, const QString& name, const QStringList* list);
    int draw_loaddata(DRAW2* drawing, const QStringList* form, const QStringList* fonts);
    void getItemSection(QString& section, QString& key, QString reference, int page);
    QString getItemData(TSymbol* symbol, TEXTBOX& box, int page);
    void setItemData(const QString& value, const QString& key, const QString& reference, int page);
    QString getFormData(const QString& text, const QStringList* list);
    void LoadDefault(TExGrid* grid);
    void LoadDefault(TExGrid* grid, const QString& outcol, const QString& format, const QString& coltype);

    // ---- find-and-copy between sheets ----
    // Runs the copy script key over src, appending rows to dst; the number of rows found.
    int gridFindCopyRowKey(TExGrid* dst, TExGrid* src, FORMCOPYOP op, QString key, TGridCalc* calc);
    // The same with the columns, row key and formats of section op.section of the form definition.
    int gridFindCopy(TExGrid* dst, TExGrid* src, FORMCOPYOP op, const QStringList* form, TGridCalc* calc);

    TGridCalc* Calc = nullptr;
    TExGrid* Grid = nullptr;
    int Page = 0;
    TGridRect SelRect{0, 0, 0, 0};
    TGridRect SumRect{0, 0, 0, 0};
    TGridRect FormulaRect{0, 0, 0, 0};
    int ColGrid = 0xFFFFFF;
    int ColRow1 = 0xFFE0E0;
    int ColRow2 = 0;
    int ColFormHead = 0xDDDDDD;
    int ColFormCell = 0xCCCCFF;
    int ColSelect = int(0xFF00000Du);
    int ColSelectSub = 0x4444FF;
    DRAW2* Drawing = nullptr;
    QStringList* FormList = nullptr;
    QStringList* DataList = nullptr;
    std::function<QString(const QString& item, bool flag)> OnItemText;
    // The key names of [celltypes] and [formtypes] of the program ini, for the set-up panel.
    QStringList CellTypeNames;
    QStringList FormTypeNames;

    // ---- cell and formula set-up, column display, text panel ----
    void FormulaSetShow();
    void FormulaSetClose();
    void FormulaSetColor(TExGrid* sheet);
    void CellSetOkClick();
    void CellSetTypeNameComboChange();
    void CellSetColorPanelClick();
    void CellSetAddClick();
    void CellSetClearClick();
    void CellSetCancelClick();
    void CellSetButtonClick();
    void Cell1Click(QObject* sender);
    QString SelectColView(TExGrid* sheet, const QString& names, bool quiet);
    void CheckListClick(int x);
    void CheckListClickCheck();
    void CheckListPanelOkClick();
    void ReplaseButtonAddClick();
    void ReplaseButtonInsClick();

    QWidget* CellSetPanel = nullptr;
    QComboBox* CellSetTypeNameCombo = nullptr;
    QLineEdit* CellSetFormEdit = nullptr;
    QPlainTextEdit* CellSetTextEdit = nullptr;
    QPlainTextEdit* CellSetFormulaEdit = nullptr;
    QPushButton* CellSetButton = nullptr;
    QPushButton* CellSetAdd = nullptr;
    QPushButton* CellSetClear = nullptr;
    QPushButton* CellSetOk = nullptr;
    QPushButton* CellSetCancel = nullptr;
    QPushButton* CellSetColorPanel = nullptr;
    int CellSetColor = 0xFFFFFF; // the background colour 設定 writes
    QComboBox* CellSetFormuraNameCombo = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPushButton* UpdateButton = nullptr; // hosts connect to its clicked() to hear of each 設定
    QWidget* CheckListPanel = nullptr;
    QListWidget* CheckList = nullptr;
    QPushButton* CheckListPanelOk = nullptr;
    QPushButton* CheckListPanelCancel = nullptr;
    QWidget* PanelReplase = nullptr;
    QLineEdit* EditS = nullptr;
    QLineEdit* EditR = nullptr;
    QPushButton* ReplaseButtonAdd = nullptr;
    QPushButton* ReplaseButtonIns = nullptr;
    bool formulaSetShown = false; // from the first set-up on, closing clears the sub-selection

    // ---- controls ----
    QWidget* PanelCalc = nullptr;
    QLineEdit* CalcEdit = nullptr;
    QSpinBox* E3 = nullptr;
    QToolButton* SB1 = nullptr;
    QToolButton* SB2 = nullptr;
    QToolButton* SB3 = nullptr;
    QWidget* PanelC = nullptr;
    QComboBox* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPlainTextEdit* MemoSrc = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildCalcPanel();
    void buildConsole();
    void runConsole(const QString& text);
    void buildSetupPanels();
};

// The window that ran Init last: the script engine reaches sheet items through it.
extern TFormCalc* FormCalc;
