#pragma once
// The page image of the main window: the current page of the page set drawn into an off-screen
// bitmap with its input cells, item values and table rows over it, the view (offset and zoom)
// with its scroll bars, and the quick redraw while the view changes.
#include "vorn150/element/Draw_elm.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class DRAW2;
class QScrollBar;
class QTimer;
class TFormCalc;
class TFormFormProprerty;
class TGridList;
class TSheetentryForm;

// The rows of a table that one page shows (first row from 1, row count), from the table's
// "rows" list in the sheet definitions and the page named by place (or the current page); the
// row after the page.
int resolveItemValue(TSheetentryForm* form, const QStringList* definitions, const QString& table,
                     const QString& place, int& firstRow, int& rowCount);

class TFormViewForm : public QWidget {
public:
    explicit TFormViewForm(QWidget* owner = nullptr);
    ~TFormViewForm() override;

    // One laid-out cell of a table item.
    struct GridCell {
        TEXTBOX box;
    };

    void redrawPage(int mode);
    void DrawForm();
    void MDrawFormClick() { DrawForm(); }
    void drawItemText(const TEXTBOX& item);
    void drawGridItem(const TEXTBOX& item, double scale);
    // The cells drawGridItem draws, laid out but not yet fitted.
    std::vector<GridCell> gridItemCells(const TEXTBOX& item, double scale);
    void paintImage();
    void viewLayout();
    void viewSetup();
    void scrolled(bool ended);
    void zoomButton(double factor);
    void wheel(int delta);
    // The view menu: the whole page, then zoom × factor (0 leaves the whole-page view).
    void viewFit(double factor);

    // The value text as drawn: the copy of item with its size, ratio, spacing and anchor fitted
    // into its cell. False when nothing is drawn.
    static bool fitItemText(TEXTBOX& copy);

    QImage offscreen;
    double scrollX = 0, scrollY = 0;
    double zoom = 1.0;
    double zoom100 = 1.0;
    int drawnCount = 0;
    unsigned cellFillColor = 0xEEEEEE;
    unsigned cellOutlineColor = 0x777777;
    TFormFormProprerty* pageSet = nullptr;
    TSheetentryForm* inputForm = nullptr;
    TFormCalc* calcForm = nullptr;
    QStringList formDefs;
    QStringList sheetData;
    TGridList* gridList = nullptr;
    bool buttonHeld = false;

    QWidget* ViewPanel = nullptr;
    QWidget* Image = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QWidget* Panel2 = nullptr;
    QTimer* redrawTimer = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    DRAW2* page() const;
    void outline(double x1, double y1, double x2, double y2, Qt::PenStyle style);
};
