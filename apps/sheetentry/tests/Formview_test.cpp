/*
 * Checks how the page view turns items into drawn text and table cells, how it zooms and what it
 * paints. Text fitting is tested on single boxes, while table layout needs a grid found by name
 * plus a definition section that gives column widths, row heights and counts. The last test puts
 * both together, painting a page into the offscreen image and reading pixels back. Page
 * coordinates run upwards, so the field called bottom holds the upper edge of a box and top the
 * lower one.
 */
#include "Formview.h"

#include "Formproperty.h"
#include "SheetFixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <cmath>

namespace {

// Makes an input item, 100 wide and 10 high unless told otherwise. Anchor 0 asks for the even
// layout that fills the box; 1 to 9 keep the text size and place it at a point of the box.
TEXTBOX cell(const QString& text, int anchor, double ratio, double x1 = 0, double y1 = 0, double x2 = 100,
             double y2 = 10)
{
    TEXTBOX t;
    t.種類 = elmInput;
    t.文字列 = text;
    t.基準点 = anchor;
    t.幅比率 = ratio;
    t.bounds.left = x1;
    t.bounds.top = y1;
    t.bounds.right = x2;
    t.bounds.bottom = y2;
    return t;
}

} // namespace

TEST(PageView, EvenLayoutFitsTheCopiedText)
{
    // Traced with the default box: the size becomes the height, 10, and a half-width character is
    // half of that, 5. ABCD takes 20, so ratio 0 stretches by 100 / 20 = 5, while ratio 1 spreads
    // the spare 80 over three gaps. Twelve kanji take 120 and are compressed by 100 / 120.
    struct Case {
        const char* what;
        TEXTBOX in;
        double size, ratio, spacing, x, y;
    } cases[] = {
        {"ratio 0 stretches to the width", cell("ABCD", 0, 0), 10, 5, 0, 0, 0},
        {"spare width between characters", cell("ABCD", 0, 1), 10, 1, 80.0 / 3, 0, 0},
        {"too wide is compressed", cell("漢字漢字漢字漢字漢字漢字", 0, 1), 10, 100.0 / 120, 0, 0, 0},
        {"one character: no spacing", cell("A", 0, 1), 10, 1, 0, 0, 0},
        {"half-width katakana counts 1", cell("ｱｲ", 0, 0), 10, 10, 0, 0, 0},
        {"a kanji counts 2", cell("漢", 0, 0), 10, 10, 0, 0, 0},
    };
    for (Case& c : cases) {
        // Fitting rewrites the box it is given, so it works on a copy.
        TEXTBOX t = c.in;
        ASSERT_TRUE(TFormViewForm::fitItemText(t)) << c.what;
        EXPECT_DOUBLE_EQ(t.サイズ, c.size) << c.what;
        EXPECT_DOUBLE_EQ(t.幅比率, c.ratio) << c.what;
        EXPECT_DOUBLE_EQ(t.間隔, c.spacing) << c.what;
        EXPECT_DOUBLE_EQ(t.X, c.x) << c.what;
        EXPECT_DOUBLE_EQ(t.Y, c.y) << c.what;
        // After fitting the text is an ordinary one anchored at 1, and the fields that carried
        // margins on the way in are back at neutral values.
        EXPECT_EQ(t.基準点, 1) << c.what;
        EXPECT_DOUBLE_EQ(t.spare, 1.0) << c.what;
        EXPECT_EQ(t.改行幅, 0) << c.what;
        EXPECT_EQ(t.列角度, 0) << c.what;
    }

    // The margins: right in 間隔, top in the top margin, bottom in 改行幅, left in 列角度.
    TEXTBOX m = cell("AB", 0, 0, 0, 0, 100, 20);
    m.間隔 = 2;
    m.spare = 1;
    m.改行幅 = 3;
    m.列角度 = 4;
    ASSERT_TRUE(TFormViewForm::fitItemText(m));
    // Height 20 less 1 at the top and 3 at the bottom leaves size 16. Width 100 less 4 and 2
    // leaves 94 for two characters of 8 each, and the text starts at the left and bottom margins.
    EXPECT_DOUBLE_EQ(m.サイズ, 16);
    EXPECT_DOUBLE_EQ(m.幅比率, (94.0 / 2) / 8);
    EXPECT_DOUBLE_EQ(m.X, 4);
    EXPECT_DOUBLE_EQ(m.Y, 3);

    // Margins that leave no height draw nothing.
    TEXTBOX none = cell("AB", 0, 0);
    // 6 + 5 is more than the height of 10. The result is false, telling the caller to skip the
    // item.
    none.改行幅 = 6;
    none.spare = 5;
    EXPECT_FALSE(TFormViewForm::fitItemText(none));
}

TEST(PageView, AnchoredTextAndEmptyValues)
{
    // Right-hand anchors stop 0.5 short of the edge, at 99.5, and the centre is half of that,
    // 49.75. AB at size 4 is 4 wide and stays put; at size 0.4 it is only 0.4 wide and moves in by
    // 1.
    struct Case {
        int anchor;
        double size;
        double x, y;
    } cases[] = {
        {5, 4, 49.75, 5},   // centre of the cell pulled in by 0.5 on the right
        {9, 4, 99.5, 10},
        {1, 4, 0, 0},
        {1, 0.4, 1, 0},     // a text narrower than 1 moves in by 1
        {3, 4, 99.5, 0},
        {7, 4, 0, 10},
    };
    for (const Case& c : cases) {
        TEXTBOX t = cell("AB", c.anchor, 1);
        t.サイズ = c.size;
        ASSERT_TRUE(TFormViewForm::fitItemText(t));
        EXPECT_DOUBLE_EQ(t.X, c.x) << c.anchor;
        EXPECT_DOUBLE_EQ(t.Y, c.y) << c.anchor;
        EXPECT_DOUBLE_EQ(t.サイズ, c.size);
    }
    // A single blank counts as empty too, so neither value is drawn.
    for (const char* v : {"", " "}) {
        TEXTBOX t = cell(v, 0, 0);
        EXPECT_FALSE(TFormViewForm::fitItemText(t)) << '[' << v << ']';
    }
}

// Links a view to an input form and to a grid named 材料 whose cells hold "row-column", so a
// laid-out cell tells where its text came from.
class PageTable : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        init("[items]\r\n");
        view.inputForm = f.get();
        view.gridList = &tables;
        TExGrid* g = tables.Grids(tables.Add("材料"));
        g->SetColCount(4);
        g->SetRowCount(6);
        // Row 0 and column 0 are left unfilled, as the table's data starts at 1: five rows of
        // three columns.
        for (int r = 1; r < 6; ++r)
            for (int c = 1; c < 4; ++c)
                g->SetCells(c, r, QString("%1-%2").arg(r).arg(c));
    }
    // Each cell as "text@x,y,w,h".
    QStringList layout(const QString& section, double top = 12, double scale = 1)
    {
        view.formDefs = QString("[材料]\r\n" + section).split("\r\n");
        TEXTBOX item = cell(QString(), 0, 0, 10, 0, 200, top);
        ItemBox::formType(item) = 3;
        ItemBox::form(item) = "材料";
        QStringList out;
        for (const auto& c : view.gridItemCells(item, scale))
            out << QString("%1@%2,%3,%4,%5")
                       .arg(c.box.文字列)
                       .arg(c.box.bounds.left)
                       .arg(c.box.bounds.top)
                       .arg(c.box.bounds.right - c.box.bounds.left)
                       .arg(c.box.bounds.bottom - c.box.bounds.top);
        return out;
    }
    TGridList tables;
    TFormViewForm view;
};

TEST_F(PageTable, RowsAndColumnsRepeatSkipAndContinueToTheRight)
{
    // Rows go down from the upper edge at 12: the first covers 7 to 12, the second 2 to 7. A third
    // would reach below 0.
    EXPECT_EQ(layout("colwidth=20\r\nrowheight=5\r\ncols=2\r\nrows=2\r\n"),
              (QStringList{"1-1@10,7,20,5", "1-2@30,7,20,5", "2-1@10,2,20,5", "2-2@30,2,20,5"}));
    // The last width is reused for the columns after it, so column 3 is 30 wide as well.
    EXPECT_EQ(layout("colwidth=20,30\r\nrowheight=5\r\ncols=3\r\nrows=1\r\n"),
              (QStringList{"1-1@10,7,20,5", "1-2@30,7,30,5", "1-3@60,7,30,5"}));
    // Column 2 has width 0 and is left out without taking space. Scale 2 doubles widths and
    // heights, so column 3 starts at 10 + 40 = 50.
    EXPECT_EQ(layout("colwidth=20,0,10\r\nrowheight=5\r\ncols=3\r\nrows=1\r\n", 12, 2),
              (QStringList{"1-1@10,2,40,10", "1-3@50,2,20,10"}));
    // Row 3 has height 0 and is skipped; row 4 no longer fits and starts a block to the right.
    EXPECT_EQ(layout("colwidth=20\r\nrowheight=5,,0,5\r\ncols=1\r\nrows=4\r\n"),
              (QStringList{"1-1@10,7,20,5", "2-1@10,2,20,5", "4-1@30,7,20,5"}));
    // The table's rows end the part; no "cols" draws nothing.
    EXPECT_EQ(layout("colwidth=20\r\nrowheight=2\r\ncols=1\r\nrows=9\r\n").size(), 5);
    EXPECT_TRUE(layout("colwidth=20\r\nrowheight=2\r\nrows=9\r\n").isEmpty());
}

// The row counts 2,0,1 split the table over pages: rows 1-2, then 3-4, as the 0 repeats the 2
// before it, then row 5 alone. Page counts from 0 but a place from 1, so "#const 2" gives the same
// rows as page 1, and "%page" with Page 3 gives the third window.
TEST_F(PageTable, RowWindowFollowsThePage)
{
    view.formDefs = QString("[材料]\r\nrows=2,0,1\r\n").split("\r\n");
    struct Case {
        int page;
        const char* place;
        int first, count;
    } cases[] = {{0, "", 1, 2}, {1, "", 3, 2}, {2, "", 5, 1}, {0, "#const 2", 3, 2}, {3, "%page", 5, 1}};
    for (const Case& c : cases) {
        f->calcForm->Page = c.page;
        int first = 0, count = 0;
        resolveItemValue(f.get(), &view.formDefs, "材料", c.place, first, count);
        EXPECT_EQ(first, c.first) << c.page << c.place;
        EXPECT_EQ(count, c.count) << c.page << c.place;
    }
}

TEST(PageViewZoom, WheelAndScrollBars)
{
    TFormFormProprerty pages;
    auto* d = new DRAW2;
    d->幅 = 400;
    d->高さ = 300;
    pages.pageInsert(0, d);
    pages.pageSelect(0);
    TFormViewForm view;
    view.pageSet = &pages;
    view.resize(400, 300);
    // The window must be shown, since Qt reports a child as visible only when its window is.
    view.show();
    view.zoom = 1.0;
    // A negative step enlarges by 1.1 and a positive one shrinks by 0.9, so one step each way ends
    // at 0.99 and not at 1.
    view.wheel(-120);
    EXPECT_DOUBLE_EQ(view.zoom, 1.1);
    view.wheel(120);
    EXPECT_DOUBLE_EQ(view.zoom, 1.1 * 0.9);
    view.viewFit(0);
    EXPECT_DOUBLE_EQ(view.zoom, view.zoom100);
    view.zoomButton(2.0);
    EXPECT_TRUE(view.ScrollBar1->isVisible() || view.ScrollBar2->isVisible());
    // The scroll ranges lie around the page centre: half of 400 is 200, half of 300 is 150.
    EXPECT_EQ(view.ScrollBar1->maximum(), 200);
    EXPECT_EQ(view.ScrollBar2->minimum(), -150);
}

// The cells are painted under the page, except while printing; with VORN_SCREENSHOT set the
// window is saved beside that file as <name>-page.png.
TEST_F(PageTable, CellsArePaintedUnlessPrinting)
{
    TFormFormProprerty pages;
    auto* d = new DRAW2;
    d->幅 = 200;
    d->高さ = 100;
    TEXTBOX value = cell("給水装置工事", 0, 1, 20, 60, 180, 80);
    d->addtext(value, elmInput);
    TEXTBOX table = cell(QString(), 0, 0, 20, 10, 180, 50);
    ItemBox::formType(table) = 3;
    ItemBox::form(table) = "材料";
    d->addtext(table, elmInput);
    pages.pageInsert(0, d);
    pages.pageSelect(0);
    view.formDefs = QString("[材料]\r\ncolwidth=40\r\nrowheight=8\r\ncols=3\r\nrows=5\r\n").split("\r\n");
    view.pageSet = &pages;
    view.resize(420, 240);
    view.show();
    // Lets pending show and resize events run first, so the fit below works with the final window
    // size.
    QCoreApplication::processEvents();
    view.viewFit(0);
    view.redrawPage(0);
    // Three columns of 40 from x 20 end at 140, so x 170 is inside the table item but free of
    // text, and the pixel shows the bare background.
    const tagPOINT empty = d->viewpos(DPoint(170, 45));  // inside the table item, right of its cells
    EXPECT_EQ(view.offscreen.pixel(empty.x, empty.y) & 0xFFFFFF, 0xEEEEEEu);
    int dark = 0;
    for (int y = 0; y < view.offscreen.height(); ++y)
        for (int x = 0; x < view.offscreen.width(); ++x)
            dark += qGray(view.offscreen.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);  // the value and the table texts

    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (!path.isEmpty()) {
        const QFileInfo fi(path);
        EXPECT_TRUE(view.grab().save(fi.path() + "/" + fi.completeBaseName() + "-page.png"));
    }

    draw_viewstat()->printing = 1;
    view.redrawPage(0);
    // The flag is shared with other tests, so it is reset before the check. The zoom has not
    // changed, so the same pixel is read, now white where the screen shows 0xEEEEEE.
    draw_viewstat()->printing = 0;
    EXPECT_EQ(view.offscreen.pixel(empty.x, empty.y) & 0xFFFFFF, 0xFFFFFFu);
}
