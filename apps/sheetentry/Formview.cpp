/*
 * Draws the current page with its input cells, item values and table rows into an off-screen
 * image, which a filtered paint event copies to the screen. Scrolling and zooming change the
 * shared view state (scrollX, scrollY, zoom) and end in redrawPage. Its mode 1 leaves out DrawForm
 * and starts a timer, whose mode 0 call then draws the page in full. The zoom buttons, viewFit and
 * a resize go through viewLayout, which first renews the image at the widget's size and sets up
 * the scroll bars.
 */
#include "Formview.h"

#include "Formproperty.h"
#include "Sheetentrymain.h"
#include "vorn150/Util.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/Utild.h"
#include "vorn150d/grid/Exgrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int kGridItem = 3;

// Colours are packed with red in the low byte: 0x112233 gives red 0x33, green 0x22 and blue 0x11.
QColor bgr(unsigned c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The item's value margins and text fields under the names the layout uses.
double& marginTop(TEXTBOX& t) { return t.spare; }
double& sX(TEXTBOX& t) { return t.bounds.left; }
// Page y grows upwards: rows are laid from eY down to sY, so eY is the greater, upper edge.
double& sY(TEXTBOX& t) { return t.bounds.top; }
double& eX(TEXTBOX& t) { return t.bounds.right; }
double& eY(TEXTBOX& t) { return t.bounds.bottom; }

// Entry i of a comma list: empty past the end of a list of two or more, the one value of a list
// without a comma for every i.
QString entry(const QString& list, int i) { return Utild::stringindexstring(list, i, QStringLiteral(",")); }

} // namespace

// The first run of digits in place chooses the page, counted from 1, and the row counts of the
// pages before it are summed. With rows "10,20" and place "2", n is 1, firstRow is 1 + 10 = 11,
// rowCount is 20 and the result is 31.
int resolveItemValue(TSheetentryForm* form, const QStringList* definitions, const QString& table,
                     const QString& place, int& firstRow, int& rowCount)
{
    const int current = form && form->calcForm ? form->calcForm->Page : 0;
    int n = current;
    QString p = place;
    p.replace(QStringLiteral("%page"), current > 0 ? QString::number(current) : QString());
    if (p.startsWith(QStringLiteral("#const "), Qt::CaseInsensitive))
        p.remove(0, 7);
    else if (p.startsWith(QStringLiteral("#file "), Qt::CaseInsensitive))
        p.remove(0, 6);
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    if (const auto m = digits.match(p); m.hasMatch())
        n = m.captured(1).toInt() - 1;
    // Place "0" gives n = -1; raising it to 0 lets the loop read at least the first entry.
    n = std::max(n, 0);
    const QString rows = Util::getProfileString(table, QStringLiteral("rows"), QString(), definitions);
    int count = 0;
    firstRow = 1;
    for (int i = 0; i <= n; ++i) {
        // A zero entry repeats the last nonzero count: "10,0,5" gives the second page 10 rows as
        // well.
        const int c = Utild::dval(entry(rows, i)).toInt();
        if (c != 0)
            count = c;
        if (i < n)
            firstRow += count;
    }
    rowCount = count;
    return firstRow + rowCount;
}

TFormViewForm::TFormViewForm(QWidget* owner) : QWidget(owner)
{
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    ViewPanel = new QWidget(this);
    auto* vg = new QGridLayout(ViewPanel);
    vg->setContentsMargins(0, 0, 0, 0);
    vg->setSpacing(0);
    Image = new QWidget(ViewPanel);
    Image->setAttribute(Qt::WA_OpaquePaintEvent);
    Image->installEventFilter(this);
    ScrollBar2 = new QScrollBar(Qt::Vertical, ViewPanel);
    Panel2 = new QWidget(ViewPanel);
    auto* ph = new QHBoxLayout(Panel2);
    ph->setContentsMargins(0, 0, 0, 0);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel2);
    ph->addWidget(ScrollBar1);
    ph->addStretch();
    vg->addWidget(Image, 0, 0);
    vg->addWidget(ScrollBar2, 0, 1);
    vg->addWidget(Panel2, 1, 0, 1, 2);
    vg->setColumnStretch(0, 1);
    vg->setRowStretch(0, 1);
    g->addWidget(ViewPanel, 0, 0);
    ScrollBar2->hide();
    Panel2->hide();

    redrawTimer = new QTimer(this);
    redrawTimer->setInterval(200);
    redrawTimer->setSingleShot(true);
    connect(redrawTimer, &QTimer::timeout, this, [this] {
        redrawTimer->stop();
        redrawPage(0);
    });
    const auto track = [this](bool ended) { scrolled(ended); };
    connect(ScrollBar1, &QScrollBar::sliderMoved, this, [track] { track(false); });
    connect(ScrollBar2, &QScrollBar::sliderMoved, this, [track] { track(false); });
    connect(ScrollBar1, &QScrollBar::sliderReleased, this, [track] { track(true); });
    connect(ScrollBar2, &QScrollBar::sliderReleased, this, [track] { track(true); });
    // Dragging also triggers SliderMove, which sliderMoved already handles; the other actions,
    // such as a click on an arrow, count as a finished scroll.
    connect(ScrollBar1, &QScrollBar::actionTriggered, this, [track](int a) {
        if (a != QAbstractSlider::SliderMove)
            track(true);
    });
    connect(ScrollBar2, &QScrollBar::actionTriggered, this, [track](int a) {
        if (a != QAbstractSlider::SliderMove)
            track(true);
    });
    // A 1 × 1 image is not null, so viewLayout gets past its first test before any size is known.
    offscreen = QImage(1, 1, QImage::Format_RGB32);
}

TFormViewForm::~TFormViewForm() = default;

// Null without a page set or a current page. outline uses the result untested, so it may be called
// only while a page is present.
DRAW2* TFormViewForm::page() const { return pageSet ? pageSet->currentPage : nullptr; }

void TFormViewForm::outline(double x1, double y1, double x2, double y2, Qt::PenStyle style)
{
    DRAW2* d = page();
    // The first corner comes again at the end because drawPolyline does not close the figure.
    const DPoint corners[5] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
    QPolygon poly;
    for (const DPoint& c : corners) {
        const tagPOINT p = d->viewpos(c);
        poly << QPoint(p.x, p.y);
    }
    QPainter c(&offscreen);
    c.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, style));
    c.drawPolyline(poly);
}

void TFormViewForm::redrawPage(int mode)
{
    {
        // The painter has its own block because Qt allows one active painter per image, and
        // DrawForm and outline open theirs on the same one.
        QPainter c(&offscreen);
        c.fillRect(offscreen.rect(), Qt::white);
    }
    if (DRAW2* d = page()) {
        // The view must be set before anything is drawn, since DrawForm and outline turn page
        // positions into pixels through viewpos.
        d->set_offscr(&offscreen);
        d->set_viewpos(TVertex(scrollX, scrollY, zoom));
        d->setview();
        if (mode == 0)
            DrawForm();
        const DRECT& a = draw_viewstat()->area;
        outline(a.left, a.top, a.right, a.bottom, Qt::DotLine);
        outline(0, 0, d->幅, d->高さ, Qt::SolidLine);
        // The page's own drawing comes last, so it lies over the cell backgrounds painted by
        // DrawForm.
        drawnCount = d->drawdraw(&offscreen);
    }
    paintImage();
    if (mode == 1) {
        // Restarting begins the 200 ms again, so a quick run of view changes gets one full redraw,
        // after the last of them.
        redrawTimer->stop();
        redrawTimer->start();
    }
}

void TFormViewForm::DrawForm()
{
    DRAW2* d = page();
    if (!d)
        return;
    d->setview();
    LOGADD(0x10, QStringLiteral("DrawForm"));
    if (inputForm)
        inputForm->evaluated.clear();
    const bool printing = draw_viewstat()->printing != 0;
    // Tables first, so that ordinary items computed from them see their rows.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < d->elements.count; ++i) {
            ELMATTR* e = d->elements[i];
            if (!e || e->種類 != elmInput)
                continue;
            auto* item = static_cast<TEXTBOX*>(e);
            const bool grid = ItemBox::formType(*item) == kGridItem;
            if (grid != (pass == 0))
                continue;
            try {
                // Printing leaves out the cell backgrounds and outlines. normalized() accepts the
                // two corners in either order.
                if (!printing) {
                    const tagPOINT a = d->viewpos(DPoint(sX(*item), sY(*item)));
                    const tagPOINT b = d->viewpos(DPoint(eX(*item), eY(*item)));
                    QPainter c(&offscreen);
                    c.setBrush(bgr(cellFillColor));
                    c.setPen(QPen(bgr(cellOutlineColor), 1, Qt::DotLine));
                    c.drawRect(QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized());
                }
                if (inputForm)
                    inputForm->setPageVars(d, item->ラベル, false);
                if (grid) {
                    drawGridItem(*item, d->scale);
                } else {
                    // The value is stored in the page's own element and stays there after drawing.
                    // Without a calcForm, the text already held is drawn.
                    if (calcForm)
                        item->文字列 = calcForm->getItemData(nullptr, *item, calcForm->Page);
                    drawItemText(*item);
                }
            } catch (const std::exception& ex) {
                // The error is passed on with the element's index added, which ends the drawing of
                // the remaining items.
                throw std::runtime_error(std::string(ex.what()) + "\r\n" +
                                         QStringLiteral("drawform index%1").arg(i).toStdString());
            }
        }
    }
    LOGADD(0x10, QStringLiteral("EndDrawForm"));
}

bool TFormViewForm::fitItemText(TEXTBOX& t)
{
    if (t.文字列.isEmpty() || t.文字列 == QLatin1String(" "))
        return false;
    double x1 = sX(t), y1 = sY(t), x2 = eX(t), y2 = eY(t);
    // b is the length that counts for the width, each unit taking half the text size times the
    // ratio; n counts the characters between which spacing is put.
    const int n = int(t.文字列.size());
    const int b = Utild::d_ansistrlen(QStringView(t.文字列));
    // With anchor 0 the fields 間隔, marginTop, 改行幅 and 列角度 hold the right, upper, lower and left
    // margins. They must be read before the lines below overwrite them with values for the text.
    if (t.基準点 == 0) {
        x2 -= t.間隔;
        y2 -= marginTop(t);
        y1 += t.改行幅;
        x1 += t.列角度;
        const double w = x2 - x1;
        // A cell with no room left after its margins shows no text.
        if (y2 - y1 <= 0 || w <= 0 || b <= 0)
            return false;
        t.サイズ = y2 - y1;
        t.間隔 = 0;
        if (t.幅比率 == 0) {
            // Ratio 0 means filling the width: with w 40, b 4 and size 10, each unit gets 10, and
            // 10 / 5 gives a ratio of 2.
            t.幅比率 = (w / b) / (t.サイズ * 0.5);
        } else {
            // A given ratio is kept and the room left over goes between the characters. At size 10
            // and ratio 1, four characters with b 4 use 20, so a width of 35 leaves 15 / 3 = 5 per
            // gap. A width of 10 would make the spacing negative, so it becomes 0 and the ratio
            // shrinks to 10 / 20 = 0.5.
            const double used = t.サイズ * 0.5 * t.幅比率 * b;
            if (n > 1)
                t.間隔 = (w - used) / (n - 1);
            if (t.間隔 < 0) {
                t.間隔 = 0;
                t.幅比率 = t.幅比率 * w / used;
            }
        }
        marginTop(t) = 1.0;
        t.改行幅 = 0;
        t.列角度 = 0;
        t.X = x1;
        t.Y = y1;
        t.基準点 = 1;
        return true;
    }
    const double used = t.サイズ * 0.5 * t.幅比率 * b;
    if (used < 1.0)
        x1 += 1.0;
    x2 -= 0.5;
    // Anchors 1 to 9 run from left to right in rows from the bottom up: 6 gives 6 % 3 = 0, the
    // right edge, and (6 + 2) / 3 = 2, the middle height.
    switch (t.基準点 % 3) {
    case 1: t.X = x1; break;
    case 2: t.X = (x1 + x2) * 0.5; break;
    default: t.X = x2; break;
    }
    switch ((t.基準点 + 2) / 3) {
    case 1: t.Y = y1; break;
    case 2: t.Y = (y1 + y2) * 0.5; break;
    default: t.Y = y2; break;
    }
    return true;
}

void TFormViewForm::drawItemText(const TEXTBOX& item)
{
    // Fitting rewrites size, spacing and anchor. Done on the element itself, it would destroy the
    // margins that the next redraw needs.
    TEXTBOX copy = item;
    if (!fitItemText(copy))
        return;
    DRAW2* d = page();
    if (!d)
        return;
    copy.owner = d;
    d->updateelm(&copy);
    d->drawText(draw_viewstat()->printing ? nullptr : &offscreen, &copy, nullptr);
}

// Rows are stacked downwards from eY, columns to the right from sX. Sizes from the definitions are
// multiplied by s, while the item's bounds are used as they are. A table without a grid in
// gridList gives no cells.
std::vector<TFormViewForm::GridCell> TFormViewForm::gridItemCells(const TEXTBOX& itemIn, double s)
{
    std::vector<GridCell> cells;
    TEXTBOX item = itemIn;
    const QString table = ItemBox::form(item);
    const int k = gridList ? gridList->Index(table) : -1;
    if (k < 0)
        return cells;
    TExGrid* grid = gridList->Grids(k);
    const QString colwidth = Util::getProfileString(table, QStringLiteral("colwidth"), QString(), &formDefs);
    const QString rowheight = Util::getProfileString(table, QStringLiteral("rowheight"), QString(), &formDefs);
    const QString fontList = Util::getProfileString(table, QStringLiteral("font"), QString(), &formDefs);
    const int cols = Utild::dval(Util::getProfileString(table, QStringLiteral("cols"), QString(), &formDefs)).toInt();
    int start = 1, count = 0;
    resolveItemValue(inputForm, &formDefs, table, ItemBox::storage(item), start, count);
    QStringList fonts;
    for (int i = 0; i < Utild::dcolcnt(fontList, u','); ++i)
        fonts << Util::getProfileString(table, QStringLiteral("font%1").arg(i), QString(), &sheetData);

    double y = eY(item), left = sX(item), lastRight = sX(item);
    double lastH = 0, lastW = 0;
    for (int r = 0; r < count && start + r < grid->RowCount(); ++r) {
        const QString he = entry(rowheight, r);
        // An empty entry takes the height of the last row laid out; a zero skips the row and
        // leaves that height unchanged.
        const double h = he.isEmpty() ? lastH : Utild::datof(he) * s;
        if (h == 0)
            continue;
        y -= h;
        // The 0.1 keeps a last row that fits exactly from being pushed out by rounding. With sY 0,
        // eY 25 and h 10, rows stand at 15 and 5; the third would be at -5, so it starts the next
        // block at 15.
        if (y < sY(item) - 0.1) {
            // The rows go on in a new block to the right, from the top.
            y = eY(item) - h;
            left = lastRight;
        }
        lastH = h;
        double x = left;
        for (int c = 0; c < cols; ++c) {
            const QString we = entry(colwidth, c);
            const double w = we.isEmpty() ? lastW : Utild::datof(we) * s;
            if (w == 0)
                continue;
            // Grid columns are read from 1, so column 0 is not drawn. An empty text adds no cell
            // but still moves x on.
            const QString text = grid->FormatCellText(c + 1, start + r);
            if (!text.isEmpty()) {
                GridCell cell;
                cell.box.種類 = elmInput;
                // Bounds and text are set after setattr, so they hold whatever it writes.
                cell.box.setattr(c < fonts.size() ? fonts[c] : QString());
                sX(cell.box) = x;
                sY(cell.box) = y;
                eX(cell.box) = x + w;
                eY(cell.box) = y + h;
                cell.box.文字列 = text;
                cells.push_back(cell);
            }
            x += w;
            lastW = w;
        }
        lastRight = x;
    }
    return cells;
}

void TFormViewForm::drawGridItem(const TEXTBOX& item, double scale)
{
    for (const GridCell& cell : gridItemCells(item, scale))
        drawItemText(cell.box);
}

// update() only queues a paint event; the pixels reach the screen when eventFilter receives it.
void TFormViewForm::paintImage() { Image->update(); }

bool TFormViewForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == Image && e->type() == QEvent::Paint) {
        QPainter p(Image);
        p.drawImage(0, 0, offscreen);
        return true;
    }
    // The image follows the window's size once the layout has placed it.
    if (o == Image && e->type() == QEvent::Resize)
        viewLayout();
    // From a press on the image until the release, scrolled ignores the bars.
    if (o == Image && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease))
        buttonHeld = e->type() == QEvent::MouseButtonPress;
    return QWidget::eventFilter(o, e);
}

void TFormViewForm::viewLayout()
{
    if (offscreen.isNull())
        return;
    if (DRAW2* d = page()) {
        // Pixels divided by zoom give the visible page size, 800 at zoom 2 being 400 units, so
        // zoom must not be 0. When the sizes are equal, a bar stays as it is.
        const double visW = Image->width() / zoom, visH = Image->height() / zoom;
        const TVertex size = d->vsize();
        if (size.y < visH)
            ScrollBar2->hide();
        else if (size.y > visH)
            ScrollBar2->show();
        if (size.x < visW)
            Panel2->hide();
        else if (size.x > visW)
            Panel2->show();
        ScrollBar1->setVisible(Panel2->isVisible());
    }
    const int thumb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ScrollBar2->setFixedWidth(thumb);
    Panel2->setFixedHeight(thumb);
    ScrollBar1->setFixedWidth(std::max(0, Panel2->width() - (ScrollBar2->isVisible() ? thumb : 0)));
    // At least 1 × 1, because a null image would make every later call return at the top.
    offscreen = QImage(std::max(1, Image->width()), std::max(1, Image->height()), QImage::Format_RGB32);
    if (page())
        viewSetup();
    redrawPage(1);
}

void TFormViewForm::viewSetup()
{
    DRAW2* d = page();
    if (!d)
        return;
    d->set_offscr(&offscreen);
    d->setview();
    // The ranges reach half the page's size to either side of 0: a 幅 of 420 gives -210 to 210 with
    // steps of 21.
    const int mx = int(d->幅 * 0.5), my = int(d->高さ * 0.5);
    ScrollBar1->setRange(-mx, mx);
    ScrollBar1->setSingleStep(mx / 10);
    ScrollBar1->setPageStep(mx / 10);
    ScrollBar2->setRange(-my, my);
    ScrollBar2->setSingleStep(my / 10);
    ScrollBar2->setPageStep(my / 10);
}

void TFormViewForm::scrolled(bool ended)
{
    if (buttonHeld)
        return;
    scrollX = ScrollBar1->value();
    scrollY = ScrollBar2->value();
    redrawPage(ended ? 0 : 1);
}

void TFormViewForm::zoomButton(double factor)
{
    if (!page())
        return;
    zoom *= factor;
    // A new zoom can change which bars are needed, so the layout is worked out again before the
    // redraw.
    viewLayout();
}

void TFormViewForm::wheel(int delta)
{
    // Down enlarges, up reduces; the offset stays.
    zoom *= delta < 0 ? 1.1 : 0.9;
    redrawPage(1);
}

void TFormViewForm::wheelEvent(QWheelEvent* e)
{
    if (e->angleDelta().y() != 0)
        wheel(e->angleDelta().y());
    e->accept();
}

void TFormViewForm::viewFit(double factor)
{
    DRAW2* d = page();
    if (!d)
        return;
    // The fit is computed for the raster of this image, which other views may have replaced.
    d->set_offscr(&offscreen);
    const TVertex v = d->zoom(0, 0, d->幅, d->高さ);
    d->set_viewpos(v);
    scrollX = v.x;
    scrollY = v.y;
    zoom = v.z;
    // zoom100 keeps the whole-page scale, before the factor: at a fit of 0.5 and factor 2, zoom100
    // is 0.5 and zoom becomes 1.0.
    zoom100 = zoom;
    if (factor > 0)
        zoom *= factor;
    viewLayout();
}

void TFormViewForm::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }
