/*
 * Declares the string grid behind the sheets, together with the pop-up, drop-down and up-down
 * widgets that its cell editors are built from. ShowObject picks an editor from the object in the
 * current cell or from a descriptor in Form, places it inside Pop and turns EditMode on.
 * HideObject reads the value back, returns borrowed widgets to their parents and stores the text.
 * One set of editors serves the whole grid, so one cell is open at a time, and Col and Row must
 * still name that cell when HideObject runs.
 */
#pragma once
// The sheet grid of every sheet program: a string grid with cell attributes (TCellInfo in each
// cell's object slot), an optional formula grid of the same size holding formulas and editor
// descriptors, in-place editors, buffer-grid editing and an undo ring.
#include "DgridlibCell.h"
#include "DgridlibGrid.h"
#include "StringGrid.h"

#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QMenu>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QListWidget;
class QToolButton;
class TExGrid;

using Dgridlib::TCellInfo;

using TUpdateCellEvent = std::function<void(QObject* sender, int col, int row, QString& text)>;
using TSelectCellEvent = std::function<void(QObject* sender, int col, int row, bool& allowed)>;
using TSetEditEvent = std::function<void(QObject* sender, int col, int row, const QString& text)>;
using TNotifyEvent = std::function<void(QObject* sender)>;

enum TGridInfoType { giALIGN, giTYPE, giCOLOR, giFONT };

// The kind of change a history slot holds. HideObject records a finished cell edit as
// GRID_CHANGECELL.
enum TGridEditType : std::uint8_t {
    GRID_ERR = 0,
    GRID_ETC = 1,
    GRID_CHANGECELL = 2,
    GRID_CHANGE = 3,
    GRID_MOVE = 4,
    GRID_SIZE = 5,
    GRID_SELECT = 6,
};

// One slot of hist; it carries GRID_ERR until an edit is recorded in it.
struct TGridHistoryItem {
    TGridEditType etype = GRID_ERR;
    std::int32_t grp = 0;
    QString str;
    QString msg;
    TGridRect rect;
    std::shared_ptr<TExGrid> grid; // GRID_CHANGE snapshot; kept when the slot is reused
};

// A caption-less pop-up window that closes itself on Enter or Escape.
class TExPop : public QWidget {
public:
    explicit TExPop(QWidget* parent = nullptr);
    // Set by TExCombo::DropDown to the combo's own Associate each time the list opens.
    QWidget* Associate = nullptr;
    // Called when the window loses activation while it is still visible. The window does not hide
    // itself then; the handler decides whether to close.
    TNotifyEvent OnDeactivate;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
};

// A drop-down button with its own pop-up list; the chosen item goes to Associate.
class TExCombo : public QPushButton {
public:
    explicit TExCombo(QWidget* parent = nullptr);
    ~TExCombo() override;

    // Runs at the end of ListEnter, after the list has closed, even when no row was selected.
    TNotifyEvent FOnChange;
    // The choices as text. List is filled from them only while it is empty, so code that replaces
    // FItems must also clear List before the new choices can show.
    QStringList FItems;
    // Has no parent, so the destructor deletes it; List is its child and goes with it.
    TExPop* Pop = nullptr;
    QListWidget* List = nullptr;
    // Receives the chosen text: a QLineEdit through setText, another widget through its "text"
    // property. When null, the choice becomes the button's own caption.
    QWidget* Associate = nullptr;
    // The most rows shown at once; a longer list scrolls.
    int DropDownCount = 30;
    // The last choice made in ListEnter. The grid presets it on its own Combo with the cell's text
    // when an editor opens.
    QString Text;

    void DropDown();
    void Click();
    void SetItems(const QStringList& list) { FItems = list; }
    // Not const, because it fills an empty List and moves its selection to the entry matching the
    // shown text; -1 when nothing matches.
    int GetItemIndex();
    void SetItemIndex(int i);
    QString GetString(int i) const;
    int SetString(int i, const QString& s);
    // Enter in the list: the selected item into the associate (or the caption).
    void ListEnter();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// An up-down control writing position × Scale through a number picture into Edit.
class TExUpDown : public QWidget {
public:
    explicit TExUpDown(QWidget* parent = nullptr);

    TExGrid* Grid = nullptr;
    QLineEdit* Edit = nullptr;
    // Derived in Click as Position * Scale, so a Position of 7 with a Scale of 0.5 gives 3.5.
    double Value = 0;
    double Scale = 1;
    QString Format;
    int Min = 0;
    int Max = 100;
    // Counts whole steps, not the shown number; Min and Max limit steps in the same unit.
    int Position = 0;
    bool Wrap = true;

    // Rounds value to the nearest whole step and writes the result into edit at once, so the shown
    // text may change: 2.4 with scale 0.5 becomes step 5 and is shown as 2.5.
    void SetParam(QLineEdit* edit, double value, double scale, const QString& format);
    void Click();
    // One step up (+1) or down (-1), wrapping at the ends when Wrap is on, then Click.
    void Step(int dir);

private:
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
};

class TExGrid : public TStringGrid {
public:
    explicit TExGrid(QWidget* owner = nullptr);
    // Formula grids, undo snapshots and scratch grids hold cells only: no editors are built.
    struct CellsOnly {};
    TExGrid(QWidget* owner, CellsOnly);
    ~TExGrid() override;

    // ---- model ----
    void InitializeForm();
    void SetSize(int x, int y);
    void SetFixed(int x, int y);
    void SizeChanged() {}
    bool ingrid(int x, int y) const;
    bool RengeCheck(int x, int y) const { return ingrid(x, y); }
    TCellInfo* CellInfoCreate(int x, int y);
    // The editor code reads lock and select straight from the result, so it must not be null for a
    // cell inside the grid.
    TCellInfo* GetCellInfo(int x, int y);
    TCellInfo* CellInfo(int x, int y);
    void CellInfoDelete(int x, int y);
    // x, y: an index or a caption (row-0 text for x, column-0 text for y).
    int SetCell(const QString& s, const QVariant& x, const QVariant& y);
    int SetCell(const QString& s, const QVariant& x);
    int SetCell(const QString& s);
    QString GetCell(const QVariant& x, const QVariant& y) const;
    QString GetCell(const QVariant& x) const;
    QString GetCellForm(const QVariant& x, const QVariant& y) const;
    QString GetCellForm(const QVariant& x) const;
    // showGridList fills its choice rows through SetComma, and HideObject reads them back through
    // GetComma to rebuild the descriptor.
    QString GetComma(int col, int row);
    int SetComma(int col, int row, const QString& line);
    QString FormatCellText(int col, int row);
    void CopyColorRow(int y, int y2, TExGrid* G);
    void SetSelect(int x, int y, bool on);
    bool GetSelect(int x, int y);
    void Select(int left, int top, int right, int bottom);
    void Select(const TGridRect& rect);
    TGridRect GetPosition() const;
    void SetPosition(const TGridRect& rect);
    int ColNo(int row, const QString& s) const;
    bool RowEmpty(int row) const;
    void SetFormColor(int cl, int clr, int cf, int ccf);
    void DrawFixedColRow(int col, int row, int oldcol, int oldrow);
    // Inheritance: the cell's info, then the row header's, then the column header's.
    int CellType(int col, int row, QString* format = nullptr);
    int CellAlign(int col, int row);
    int CellFontColor(int col, int row);
    bool CellLocked(int col, int row);
    // ShowObject asks for this first; a cell with an object never reaches its descriptor.
    QObject* CellObject(int col, int row);
    // The background the cell gets from its own, its headers' and the row stripes' colours.
    int CellBackground(int col, int row);
    static int toTColor(const QColor& c);
    static QColor fromTColor(int c);

    // ---- editing operations ----
    void Del();
    void ClipCut();
    void ClipCopy();
    void ClipPaste();
    void RowCut();
    void RowCopy();
    void RowPaste();
    void RowDel();
    void RowIns();
    void ColDel();
    void ColIns();
    void RowDelete(int y, int h);
    void ColDelete(int x, int w);
    void RowInsert(int y, int h);
    void ColInsert(int x, int w);
    void RowClear(int y, int h);
    void ColClear(int x, int w);
    void Clear();
    void Clear(TGridRect rect);
    void RowMove(int from, int to);
    void ColMove(int from, int to);
    void RowMoved(int from, int to) override;
    void ColumnMoved(int from, int to) override;
    int RowAdd(const QStringList& strings);
    void RowFit();
    int ColAdd(const QString& name, int x);
    TGridRect Rect(int left, int top, int right, int bottom) const;
    QSize GetGridSize() const;
    QSize Expand();
    QSize Expand(int tgw, int min);
    int ColExpand(int col, int min);
    int ColClose(const QString& names);
    void Copy(int x, int y, int xx, int yy, TExGrid* grid, int xs, int ys, int xe, int ye);
    void Copy(int x, int y, TExGrid* grid, int xs, int ys, int xe, int ye);
    void Copy(int x, int y, TExGrid* grid);
    void CopyAll(TExGrid* fg);
    void CopySelect(TExGrid* ig, const QString& cols);
    void RowSet(int y, TExGrid* g, int row);
    void RowSetJoin(int y, TExGrid* g, int row);
    static int LineNo(const QStringList& list, const QString& s);
    static bool LineEmpty(const QStringList& list);
    int MachRow(TExGrid* ogrid, int row, const QString& keys);
    long double SumSelect(int xs, int ys, int xe, int ye);
    void CommonRow(TExGrid* g, int col);
    void Sort(int col, int ys, int ye, int sorttype);
    void Sort(int xs, int xe, int ys, int ye, int sorttype);

    // ---- undo ----
    void InitializeHistory(int size);
    int HistorySize() const { return int(hist.size()); }
    // Call it before the change it records: HideObject does so while the old text is still in the
    // cell.
    int HistoryAdd(TGridEditType etype, bool grp, const TGridRect& rect, const QString& str, const QString& msg);
    int Undo();
    int Redo();

    // ---- editors ----
    bool ShowObject(int key = 0);
    // With update false the edited value is dropped, but the editors are still closed and borrowed
    // widgets handed back.
    bool HideObject(bool update);
    void CreatePop();
    // The descriptor of a cell: its own formula text, else the column's, else the row's.
    QString CellDescriptor(int col, int row) const;
    void SubKeyDown(QObject* sender, QKeyEvent* e);
    void EditChange();
    bool ColSizing(int x, int y) const { return SizingColumnAt(x, y) >= 0; }
    void SetPopupMenu(QMenu* m) { FPopupMenu2 = m; }
    QMenu* PopupMenu2() const { return FPopupMenu2; }

    bool EnableHistory() const { return FEnableHistory; }
    void SetEnableHistory(bool on) { FEnableHistory = on; }
    bool EnableMultiSelect() const { return FEnableMultiSelect; }
    void SetEnableMultiSelect(bool on) { FEnableMultiSelect = on; }
    bool EnableEdit() const { return FEnableEdit; }
    void SetEnableEdit(bool on) { FEnableEdit = on; }

    // ---- fields ----
    TGridCoord FTopLeft;
    QPointer<QMenu> FPopupMenu2; // cleared when the menu goes
    // Gets the text by reference, so on a changed cell the handler can alter what HideObject
    // stores. It also runs when an edit ends without a change, and on each up-down step, where its
    // alterations are not kept.
    TUpdateCellEvent FOnUpdateCell;
    // Asked before an editor opens; setting allowed to false keeps the cell closed.
    TSelectCellEvent FOnEditCell;
    TSetEditEvent OnSetEditText;
    TStringGrid* GridBuf = nullptr;
    // Holds formulas and descriptors at the same column and row as the cells here. When null,
    // cells without an object open as plain text.
    TExGrid* Form = nullptr;
    TExGrid* Parent2 = nullptr;
    // Borrowed from the cell's owner; non-null only while the combo sits inside Pop.
    TExCombo* Combo2 = nullptr;
    QPushButton* Button2 = nullptr;
    // The frame on the viewport that carries the in-cell editors. It stays null until
    // ensureEditors builds all of them together, so a non-null Pop means that Edit, MaskEdit,
    // Combo, Button and UpDown exist too.
    QFrame* Pop = nullptr;
    TExCombo* Combo = nullptr;
    TExUpDown* UpDown = nullptr;
    QLineEdit* Edit = nullptr;
    QLineEdit* MaskEdit = nullptr;
    // Where a borrowed combo, button or date editor goes back to. One field is enough because one
    // of them at most is on loan at a time.
    QWidget* SaveParent = nullptr;
    // Not built by ensureEditors; while it is null, date cells do not open.
    QDateEdit* TimeCombo = nullptr;
    QPushButton* Button = nullptr;
    // Built by CreatePop on first use as a separate window, so the list can reach beyond the
    // grid's edges.
    TExPop* CmbBox = nullptr;
    TExGrid* CmbList = nullptr;
    std::int32_t EditType = 0;
    // On while a cell is being edited. ShowObject refuses to start when it is on and HideObject
    // does nothing when it is off, which also stops focus events from ending an edit twice.
    bool EditMode = false;
    bool FEnableHistory = false;
    bool FEnableMultiSelect = false;
    bool FEnableEdit = true;
    std::int32_t FColorCompose = 0;
    bool Modified = false;
    QString Title;
    std::int32_t Index = -1;
    std::int32_t SortCol = 0;
    std::int32_t SortOrder = 0;
    int ColorSelect = 0;
    int ColorSelectSub = 0;
    int ColorRow1 = 0;
    int ColorRow2 = 0;
    TCellInfo* CellInfoNull = nullptr;
    TCellInfo* CI = nullptr;
    TGridRect SubSelection{-1, -1, -1, -1};
    std::vector<TGridHistoryItem> hist;
    int histidx = 0;
    int histprev = 0;
    int histcnt = 0;
    int histmax = 0;

    // Test and owner hooks: the colour dialog and the multi-line box ask through these when set.
    std::function<bool(int& color)> ColorAsk;
    // Gets the cell's text and gives back the edited one; returning false leaves the cell as it
    // was.
    std::function<bool(QString& text, int width, int height)> MemoAsk;

protected:
    void DrawCell(QPainter& p, int col, int row, const QRect& rect, TGridDrawState state) override;
    bool SelectCell(int col, int row) override;
    void TopLeftChanged() override;
    void GridMouseDown(QMouseEvent* e) override;
    void GridMouseUp(QMouseEvent* e) override;
    void GridDblClick(QMouseEvent* e) override;
    void GridKeyPress(QKeyEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class ExGridAccess;
    void ensureEditors();
    // Ends the edit with its value kept when focus has really gone outside the grid and its
    // pop-ups.
    void leaveCheck(QFocusEvent* e);
    void placePop(const QRect& r);
    // The editor ShowObject opens, one per kind of cell.
    bool showOwnCombo(TExCombo* combo, const QRect& rect, const QString& text);
    bool showOwnButton(QPushButton* btn, const QRect& rect);
    bool showListOf(QComboBox* cb, const QRect& rect, const QString& text);
    void openTextEditor(int c, int r, QRect pr, const QString& kind, int narrower, const QString& text);
    bool showComboEditor(int c, int r, const QRect& rect, const QStringList& f, const QString& text);
    bool stepCheckValue(int c, int r, const QStringList& f, const QString& text);
    bool showGridList(const QRect& rect, const QStringList& f);
    bool showUpDownEditor(int c, int r, const QRect& rect, const QStringList& f, const QString& text);
    bool showDateEditor(const QRect& rect, const QString& text);
    bool askCellColour(int c, int r);
    bool showMaskEditor(const QRect& rect, const QStringList& f, const QString& text);
    void clearCellAll(int col, int row);
    void replayUndo(TGridHistoryItem& it);
    void replayRedo(TGridHistoryItem& it);
    void swapBlock(TGridHistoryItem& it);
    void rowSetImpl(int y, TExGrid* g, int row, bool join);
    void sortRows(int ys, int ye, const std::vector<QString>* textKeys, const std::vector<double>* numKeys,
                  bool descending, bool moveForm);
    int colByCaption(const QVariant& x) const;
    int rowByCaption(const QVariant& y) const;

    std::unique_ptr<TCellInfo> m_null;
    std::unique_ptr<TCellInfo> m_ci;
    // The cell under the last mouse press, kept for the header redraw on release.
    TGridCoord m_mouseCell{-1, -1};
    bool m_inEditOpen = false;
    int m_grpSerial = 0;
    // The text picked in the drop-down grid. m_hasPick is kept apart from it because an empty text
    // is a valid pick.
    QString m_pickValue;
    bool m_hasPick = false;
    // CmbList's viewport, remembered so that eventFilter can tell a click in the choices from
    // events of the in-cell editors.
    QWidget* m_pickViewport = nullptr;
};
