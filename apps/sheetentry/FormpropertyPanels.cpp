// The page settings panels of the page property form: palette, drawing size, layers and the
// numeric transform.
#include "Formproperty.h"

#include "sys/MessageService.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>
#include <numbers>

namespace {

// Portrait sizes in millimetres; landscape is made by swapping them in drawInfoSizeChange.
struct PaperSize {
    const char* name;
    int width, height;
};
// The order matters: the size list is filled from this table and its index is used to look sizes
// up again. drawInfoEdit also relies on B5 being at index 7.
constexpr PaperSize kPapers[] = {{"A1", 594, 841}, {"B2", 515, 728}, {"A2", 420, 594}, {"B3", 364, 515},
                                 {"A3", 297, 420}, {"B4", 257, 364}, {"A4", 210, 297}, {"B5", 182, 257},
                                 {"A5", 148, 210}};
// Marks a layer flag that is on. GridLayerToggle reads an empty cell as off, so the mark must not
// be empty.
const QString kMark = QStringLiteral("○");

// Red is in the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
QColor toColor(unsigned c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
// The reverse of toColor: 255, 128, 0 become 0x000080FF. Parts are cut to eight bits and not
// limited, so 256 turns into 0.
unsigned fromRgb(int r, int g, int b) { return unsigned(r & 0xFF) | unsigned(g & 0xFF) << 8 | unsigned(b & 0xFF) << 16; }

QString triple(unsigned c)
{
    // Writes the text form fromTriple reads back; 0x000080FF becomes "255 128 0".
    return QStringLiteral("%1 %2 %3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

// "r g b"; black for a missing or short triple.
unsigned fromTriple(const QString& text)
{
    // Runs of blanks are collapsed first, so uneven spacing does not shift the parts. A part that
    // is no number counts as 0, and parts after the third are ignored.
    const QStringList p = text.simplified().split(u' ');
    if (p.size() < 3)
        return 0;
    return fromRgb(p[0].toInt(), p[1].toInt(), p[2].toInt());
}

double num(const QLineEdit* e) { return Utild::dval(e->text()).toDouble(); }

} // namespace

// Runs once from the constructor and reads no page. The panels stay hidden children of the form,
// and their contents are filled in later by paletteEdit, drawInfoEdit and layerListShow.
void TFormFormProprerty::buildSettingsPanels()
{
    // Palette.
    PanelColor = new QWidget(this);
    PanelColor->setObjectName(QStringLiteral("PanelColor"));
    PanelColor->hide();
    auto* pc = new QGridLayout(PanelColor);
    GridColor = new QTableWidget(16, 1, PanelColor);
    GridColor->horizontalHeader()->hide();
    GridColor->verticalHeader()->hide();
    GridColor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridColor->setSelectionMode(QAbstractItemView::SingleSelection);
    GridColor->horizontalHeader()->setStretchLastSection(true);
    // All sixteen cells need an item up front, because paletteRowEdit uses the item without
    // testing for null.
    for (int i = 0; i < 16; ++i) {
        GridColor->setRowHeight(i, 12);
        GridColor->setItem(i, 0, new QTableWidgetItem);
    }
    pc->addWidget(GridColor, 0, 0, 6, 1);
    const auto spin = [this](const QString& label, int row, QGridLayout* g) {
        auto* s = new QSpinBox(PanelColor);
        s->setRange(0, 255);
        g->addWidget(new QLabel(label, PanelColor), row, 1);
        g->addWidget(s, row, 2);
        // A change in one box rebuilds the whole colour from all three and writes it to the
        // selected row. The connection is made after the range is set, and the handler needs all
        // three boxes to exist by the time it fires.
        connect(s, &QSpinBox::valueChanged, this, [this] {
            paletteRowEdit(paletteRow,
                           fromRgb(EditColorEditR->value(), EditColorEditG->value(), EditColorEditB->value()));
        });
        return s;
    };
    EditColorEditR = spin(QStringLiteral("R"), 0, pc);
    EditColorEditG = spin(QStringLiteral("G"), 1, pc);
    EditColorEditB = spin(QStringLiteral("B"), 2, pc);
    PaletteResetButton = new QPushButton(QStringLiteral("初期化"), PanelColor);
    PaletteCheckDef = new QCheckBox(QStringLiteral("標準値に設定"), PanelColor);
    auto* ok = new QPushButton(QStringLiteral("確定"), PanelColor);
    auto* cancel = new QPushButton(QStringLiteral("取消"), PanelColor);
    pc->addWidget(PaletteResetButton, 3, 1, 1, 2);
    pc->addWidget(PaletteCheckDef, 4, 1, 1, 2);
    pc->addWidget(ok, 5, 1);
    pc->addWidget(cancel, 5, 2);
    // The dialog is found at click time, since the panel's window is then the modal dialog it was
    // placed in. The codes 1 and 2 are passed to done; the openers accept 1 alone.
    const auto close = [](QWidget* panel, int r) {
        if (auto* d = qobject_cast<QDialog*>(panel->window()))
            d->done(r);
    };
    connect(PaletteResetButton, &QPushButton::clicked, this, [this] { PaletteResetButtonClick(); });
    connect(ok, &QPushButton::clicked, this, [this, close] { close(PanelColor, 1); });
    connect(cancel, &QPushButton::clicked, this, [this, close] { close(PanelColor, 2); });
    connect(GridColor, &QTableWidget::cellClicked, this, [this](int row, int) { paletteShowRow(row); });
    // The first click of the pair has already selected the row, so a double click picks that
    // colour and confirms.
    connect(GridColor, &QTableWidget::cellDoubleClicked, this, [this, close](int, int) { close(PanelColor, 1); });

    // Drawing size.
    DrawInfoPanel = new QWidget(this);
    DrawInfoPanel->setObjectName(QStringLiteral("DrawInfoPanel"));
    DrawInfoPanel->hide();
    auto* di = new QGridLayout(DrawInfoPanel);
    DrawInfoSizeCombo = new QComboBox(DrawInfoPanel);
    for (const PaperSize& p : kPapers)
        DrawInfoSizeCombo->addItem(QString::fromLatin1(p.name));
    // Starts with no size chosen. The change signal is not connected yet, so this does not touch
    // the edits, which do not exist at this point.
    DrawInfoSizeCombo->setCurrentIndex(-1);
    DrawInfoHV = new QComboBox(DrawInfoPanel);
    DrawInfoHV->addItems({QStringLiteral("横"), QStringLiteral("縦")});
    DrawInfoW = new QLineEdit(DrawInfoPanel);
    DrawInfoH = new QLineEdit(DrawInfoPanel);
    DrawInfoScaleCombo = new QComboBox(DrawInfoPanel);
    // Typed ratios such as 1/50 are allowed; drawInfoEdit evaluates the text.
    DrawInfoScaleCombo->setEditable(true);
    DrawInfoScaleCombo->addItems({QStringLiteral("1/1"), QStringLiteral("1/10"), QStringLiteral("1/100"),
                                  QStringLiteral("1/1000")});
    di->addWidget(new QLabel(QStringLiteral("図面サイズ"), DrawInfoPanel), 0, 0);
    di->addWidget(DrawInfoSizeCombo, 0, 1);
    di->addWidget(DrawInfoHV, 0, 2);
    di->addWidget(new QLabel(QStringLiteral("幅"), DrawInfoPanel), 1, 0);
    di->addWidget(DrawInfoW, 1, 1);
    di->addWidget(new QLabel(QStringLiteral("高"), DrawInfoPanel), 2, 0);
    di->addWidget(DrawInfoH, 2, 1);
    di->addWidget(DrawInfoScaleCombo, 3, 1);
    auto* dok = new QPushButton(QStringLiteral("確定"), DrawInfoPanel);
    auto* dcancel = new QPushButton(QStringLiteral("取消"), DrawInfoPanel);
    di->addWidget(dok, 4, 1);
    di->addWidget(dcancel, 4, 2);
    connect(dok, &QPushButton::clicked, this, [this, close] { close(DrawInfoPanel, 1); });
    connect(dcancel, &QPushButton::clicked, this, [this, close] { close(DrawInfoPanel, 2); });
    // Connected after the width and height edits exist, because drawInfoSizeChange writes to both
    // on any change of size or direction.
    connect(DrawInfoSizeCombo, &QComboBox::currentIndexChanged, this, [this] { drawInfoSizeChange(); });
    connect(DrawInfoHV, &QComboBox::currentIndexChanged, this, [this] { drawInfoSizeChange(); });

    // Layers.
    PanelLayer = new QWidget(this);
    PanelLayer->hide();
    auto* pl = new QGridLayout(PanelLayer);
    // Starts with one row on purpose of layerListShow: it needs at least two, so its first call
    // sees a different count and builds the heading.
    GridLayer = new QTableWidget(1, 5, PanelLayer);
    GridLayer->horizontalHeader()->hide();
    GridLayer->verticalHeader()->hide();
    GridLayer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pl->addWidget(GridLayer, 0, 0, 1, 5);
    const struct {
        const char* caption;
        void (TFormFormProprerty::*slot)();
    } buttons[] = {{"追加", &TFormFormProprerty::ButtonLayAddClick},
                   {"削除", &TFormFormProprerty::ButtonLayDelClick},
                   {"結合", &TFormFormProprerty::Button18Click},
                   {"↑", &TFormFormProprerty::GridLayerUpButtonClick},
                   {"↓", &TFormFormProprerty::GridLayerDownButtonClick}};
    int column = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), PanelLayer);
        // The member pointer is copied into the lambda, as the table it comes from is a local that
        // is gone when the button is clicked.
        connect(button, &QPushButton::clicked, this, [this, slot = b.slot] { (this->*slot)(); });
        pl->addWidget(button, 1, column++);
    }
    connect(GridLayer, &QTableWidget::cellPressed, this, [this](int row, int col) { GridLayerToggle(row, col); });

    // Numeric transform.
    PanelTransform = new QWidget(this);
    PanelTransform->hide();
    auto* pt = new QGridLayout(PanelTransform);
    // A logical column takes two grid columns, label then edit: col 1 puts the label in column 2
    // and the edit in column 3.
    const auto edit = [this, pt](const QString& label, const QString& text, int row, int col) {
        auto* e = new QLineEdit(text, PanelTransform);
        pt->addWidget(new QLabel(label, PanelTransform), row, col * 2);
        pt->addWidget(e, row, col * 2 + 1);
        return e;
    };
    TransXEdit = edit(QStringLiteral("移動 横"), QStringLiteral("0"), 0, 0);
    TransYEdit = edit(QStringLiteral("縦"), QStringLiteral("0"), 0, 1);
    TransMXEdit = edit(QStringLiteral("拡大・縮小 横"), QStringLiteral("100"), 1, 0);
    TransMYEdit = edit(QStringLiteral("縦"), QStringLiteral("100"), 1, 1);
    TransAEdit = edit(QStringLiteral("回転角度"), QStringLiteral("0"), 2, 0);
    TransCheckBox1 = new QCheckBox(QStringLiteral("連比率固定"), PanelTransform);
    TransCheckBox1->setChecked(true);
    pt->addWidget(TransCheckBox1, 3, 0, 1, 2);
    auto* tok = new QPushButton(QStringLiteral("確定"), PanelTransform);
    pt->addWidget(tok, 4, 3);
    connect(tok, &QPushButton::clicked, this, [this] { transformApply(); });
    // textEdited fires for typing but not for setText, so the two linked edits can copy to each
    // other without calling back and forth.
    connect(TransMXEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (TransCheckBox1->isChecked())
            TransMYEdit->setText(t);
    });
    connect(TransMYEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (TransCheckBox1->isChecked())
            TransMXEdit->setText(t);
    });
}

// ---- palette ----

void TFormFormProprerty::paletteShowRow(int row)
{
    if (row < 0 || row > 15)
        return;
    // Set before the boxes are filled, since their handler writes to paletteRow.
    paletteRow = row;
    GridColor->setCurrentCell(row, 0);
    const unsigned c = paletteColors[row];
    // Without the block the first setValue would fire the handler and store a mix of the new red
    // with the former row's green and blue.
    for (QSpinBox* s : {EditColorEditR, EditColorEditG, EditColorEditB})
        s->blockSignals(true);
    EditColorEditR->setValue(int(c & 0xFF));
    EditColorEditG->setValue(int((c >> 8) & 0xFF));
    EditColorEditB->setValue(int((c >> 16) & 0xFF));
    for (QSpinBox* s : {EditColorEditR, EditColorEditG, EditColorEditB})
        s->blockSignals(false);
}

void TFormFormProprerty::paletteRowEdit(int row, unsigned colour)
{
    if (row < 0 || row > 15)
        return;
    // Changes the working copy and its cell together. The page's own table is not touched until
    // paletteEdit is confirmed.
    paletteColors[row] = colour;
    GridColor->item(row, 0)->setBackground(toColor(colour));
}

bool TFormFormProprerty::paletteEdit(DRAW2* page, int& colorIndex)
{
    if (!page)
        return false;
    // Reloads all rows from the page, so edits left over from a cancelled session do not reappear.
    for (int i = 0; i < 16; ++i)
        paletteRowEdit(i, unsigned(colortable_get(page->colors, i)));
    // The editor opens on the colour being edited, so edits land in its row.
    paletteShowRow(std::clamp(colorIndex, 0, 15));
    // Any other way of closing leaves the page's colours and colorIndex unchanged.
    if (Utild::formPanelShowModal(this, PanelColor, QStringLiteral("パレット"), -1, -1, -1, -1) != 1)
        return false;
    for (int i = 0; i < 16; ++i) {
        colortable_set(page->colors, i, int(paletteColors[i]));
        // With the box checked the same colours also become the defaults: at once in the shared
        // view state, and in the settings file as "r g b" text under the row number.
        if (PaletteCheckDef->isChecked()) {
            colortable_set(draw_viewstat()->colors, i, int(paletteColors[i]));
            Utild::WriteIniString(QStringLiteral("colors"), QString::number(i), triple(paletteColors[i]), PRM.INIFILE);
        }
    }
    // Hands back the row selected at closing, which may differ from the one the editor opened on.
    colorIndex = paletteRow;
    return true;
}

void TFormFormProprerty::PaletteResetButtonClick()
{
    // The fallback is decided row by row: wren.ini in the program folder comes first, then the
    // program's own settings. A row found in neither turns black. This changes the panel's rows,
    // and the page follows only on confirmation.
    const QString wren = PRM.EXEDIR + QStringLiteral("wren.ini");
    for (int i = 0; i < 16; ++i) {
        QString t = Utild::GetIniString(QStringLiteral("Colors"), QString::number(i), wren);
        if (t.isEmpty())
            t = Utild::GetIniString(QStringLiteral("Colors"), QString::number(i), PRM.INIFILE);
        paletteRowEdit(i, fromTriple(t));
    }
}

// ---- drawing size ----

void TFormFormProprerty::drawInfoSizeChange()
{
    const int i = DrawInfoSizeCombo->currentIndex();
    // B5 stands in when no size is chosen, that is when the index is -1.
    int w = 182, h = 257;
    if (i >= 0 && i < int(std::size(kPapers))) {
        w = kPapers[i].width;
        h = kPapers[i].height;
    }
    // The table is portrait, so landscape swaps the sides: A3 goes from 297 by 420 to 420 by 297.
    // Whatever was typed in the two edits is replaced.
    if (DrawInfoHV->currentText() == QStringLiteral("横"))
        std::swap(w, h);
    DrawInfoW->setText(QString::number(w));
    DrawInfoH->setText(QString::number(h));
}

bool TFormFormProprerty::drawInfoEdit(DRAW2*& page, bool noDialog)
{
    if (!noDialog) {
        if (page) {
            // The page stores the scale as a multiplier, 100 for 1/100. Zero is replaced by 1
            // because s divides the sizes below.
            const double s = page->scale != 0 ? page->scale : 1.0;
            DrawInfoW->setText(QString::number(std::round(page->幅 / s)));
            DrawInfoH->setText(QString::number(std::round(page->高さ / s)));
            DrawInfoScaleCombo->setCurrentText(QStringLiteral("1/") + QString::number(std::round(s)));
            DrawInfoSizeCombo->setCurrentIndex(DrawInfoSizeCombo->findText(page->用紙サイズ));
        } else {
            DrawInfoSizeCombo->setCurrentIndex(7);  // B5
        }
        drawInfoSizeChange();
        if (Utild::formPanelShowModal(this, DrawInfoPanel, QStringLiteral("図面設定"), -1, -1, -1, -1) != 1)
            return false;
    } else {
        // Without the dialog the panel's present choices are applied as they stand.
        DrawInfoSizeCombo->setCurrentIndex(DrawInfoSizeCombo->findText(DrawInfoSizeCombo->currentText()));
        drawInfoSizeChange();
    }
    // A new page is made only past the point where a cancel returns, so a cancelled dialog leaves
    // the caller's pointer null. The caller receives it through the reference and has to place it
    // in the table or free it.
    if (!page) {
        page = new DRAW2;
        DrawInfoScaleCombo->setCurrentText(QStringLiteral("1/100"));
        page->ファイル = QStringLiteral("新規図面.sfi");
        // The path is recorded before the page is in the table; setFilePath would refuse it now,
        // and pageInsert keeps it later.
        info_[page].filePath = newDrawingFolder + QStringLiteral("新規図面.sfi");
    }
    page->用紙サイズ = DrawInfoSizeCombo->currentText();
    page->幅 = num(DrawInfoW);
    page->高さ = num(DrawInfoH);
    // For "1/100" s is 0.01, so the scale becomes 100 and a width of 420 is stored as 42000. A
    // text that evaluates to 0 or less leaves the scale alone and the sizes unscaled.
    const double s = Util::calcStr(DrawInfoScaleCombo->currentText());
    if (s > 0) {
        page->scale = 1 / s;
        page->幅 *= page->scale;
        page->高さ *= page->scale;
    }
    page->modified = 1;
    return true;
}

// ---- layers ----

void TFormFormProprerty::layerListShow(DRAW2* page)
{
    if (!page)
        return;
    // A page without layers still gets one blank row, which the other layer methods have to
    // recognise by comparing with layers.count.
    const int n = std::max(page->layers.count, 1);
    // The heading and column widths are rebuilt when the number of rows changes; otherwise just
    // the layer rows are replaced.
    if (GridLayer->rowCount() != n + 1) {
        GridLayer->setRowCount(n + 1);
        const QStringList head{QString(), QStringLiteral("名称"), QStringLiteral("表示"), QStringLiteral("編集"),
                               QStringLiteral("印刷")};
        for (int c = 0; c < 5; ++c)
            GridLayer->setItem(0, c, new QTableWidgetItem(head[c]));
        GridLayer->resizeColumnsToContents();
        GridLayer->setColumnWidth(0, 4);
        if (GridLayer->columnWidth(1) < 80)
            GridLayer->setColumnWidth(1, 80);
    }
    for (int i = 0; i < n; ++i) {
        const bool have = i < page->layers.count;
        const int state = have ? page->layers[i].state : 0;
        // Row 0 is the heading, so layer i sits in row i + 1. setItem deletes the item it
        // replaces.
        GridLayer->setItem(i + 1, 0, new QTableWidgetItem);
        GridLayer->setItem(i + 1, 1, new QTableWidgetItem(have ? page->layers[i].name : QString()));
        // Columns 2 to 4 stand for bits 0 to 2 of the state: 5 puts marks under 表示 and 印刷 and
        // leaves 編集 empty.
        for (int c = 2; c < 5; ++c)
            GridLayer->setItem(i + 1, c, new QTableWidgetItem(state & (1 << (c - 2)) ? kMark : QString()));
    }
}

void TFormFormProprerty::ButtonLayAddClick()
{
    if (!currentPage)
        return;
    QInputDialog ask(this);
    ask.setWindowTitle(QStringLiteral("レイヤ追加"));
    ask.setLabelText(QString());
    if (psys::runModal(&ask) != QDialog::Accepted)
        return;
    const QString name = ask.textValue();
    // Names must be unique, since layers are found again by name when deleting, merging and
    // picking. A name already listed ends the command without a message.
    for (int r = 1; r < GridLayer->rowCount(); ++r)
        if (GridLayer->item(r, 1) && GridLayer->item(r, 1)->text() == name)
            return;
    // Entered in the history before the layer is added, while the page still has its former
    // layers.
    currentPage->histadd(editLayerAdd, QStringLiteral("レイヤ追加"), nullptr, false);
    TLAYER layer;
    layer.name = name;
    // 7 sets all three flags (1 + 2 + 4), so a new layer starts shown, editable and printed.
    layer.state = 7;
    currentPage->layadd(&layer);
    layerListShow(currentPage);
}

void TFormFormProprerty::ButtonLayDelClick()
{
    if (!currentPage || !GridLayer->currentItem())
        return;
    if (psys::MessageBox(QStringLiteral("レイヤを削除します"), QStringLiteral("確認"), psys::MB_YESNO) != psys::IDYES)
        return;
    // The layer is sought by the text of the current cell, so the cell has to be the one in the
    // name column. Text that matches no layer deletes nothing and the list is simply redrawn.
    const int k = currentPage->layidx(GridLayer->currentItem()->text());
    if (k >= 0) {
        // The index is recorded while it still refers to this layer; after laydel it would mean
        // the next one.
        currentPage->histadd(editLayerDelete, QStringLiteral("レイヤ削除"), nullptr, false, k, 0);
        currentPage->laydel(k);
    }
    layerListShow(currentPage);
}

void TFormFormProprerty::Button18Click()
{
    if (!currentPage || !GridLayer->currentItem())
        return;
    if (psys::MessageBox(QStringLiteral("下のレイヤと合成します"), QStringLiteral("確認"), psys::MB_YESNO) !=
        psys::IDYES)
        return;
    // Below in the list means the next higher index, so the layer chosen is i and its partner i +
    // 1.
    const int i = currentPage->layidx(GridLayer->currentItem()->text());
    // The last layer has none below it to merge: nothing happens.
    if (i >= 0 && i + 1 < currentPage->layers.count)
        currentPage->laymarge(i, i + 1);
    layerListShow(currentPage);
}

void TFormFormProprerty::GridLayerUpButtonClick()
{
    // An empty list has to leave here, because the clamp below would get an upper limit of -1,
    // under its lower one.
    if (!currentPage || currentPage->layers.count == 0)
        return;
    // Turns a grid row into a layer index. With the heading current, or no current cell at all,
    // the result falls below 0 and is raised to the first layer.
    const int i = std::clamp(GridLayer->currentRow() - 1, 0, currentPage->layers.count - 1);
    // Moving up wraps round: with four layers, row 1 is layer 0 and goes to index 3.
    const int j = i == 0 ? currentPage->layers.count - 1 : i - 1;
    currentPage->histadd(editLayerMove, QStringLiteral("レイヤ移動"), nullptr, false, i, j);
    currentPage->laymove(i, j);
    layerListShow(currentPage);
    // The cursor follows the layer to its new row, so pressing the button again moves the same
    // one.
    GridLayer->setCurrentCell(j + 1, 1);
}

void TFormFormProprerty::GridLayerDownButtonClick()
{
    if (!currentPage || currentPage->layers.count == 0)
        return;
    const int i = std::clamp(GridLayer->currentRow() - 1, 0, currentPage->layers.count - 1);
    // The mirror of moving up: the last layer wraps to index 0. With a single layer i and j are
    // both 0.
    const int j = i == currentPage->layers.count - 1 ? 0 : i + 1;
    currentPage->histadd(editLayerMove, QStringLiteral("レイヤ移動"), nullptr, false, i, j);
    currentPage->laymove(i, j);
    layerListShow(currentPage);
    GridLayer->setCurrentCell(j + 1, 1);
}

void TFormFormProprerty::GridLayerToggle(int row, int col)
{
    if (!currentPage)
        return;
    // A press in a flag column switches flags; any other press, including on the heading, goes on
    // to choose the current layer.
    if (row >= 1 && col >= 2 && col <= 4) {
        const int flag = 1 << (col - 2);
        QList<int> rows;
        // Several cells of one row may be selected, so rows are gathered without repeats and the
        // heading is left out.
        for (const QModelIndex& ix : GridLayer->selectionModel()->selectedIndexes())
            if (!rows.contains(ix.row()) && ix.row() >= 1)
                rows << ix.row();
        // The pressed row is included even if the selection does not hold it.
        if (!rows.contains(row))
            rows << row;
        for (int r : rows) {
            QTableWidgetItem* cell = GridLayer->item(r, col);
            const int k = r - 1;
            // Skips the blank row shown for a page without layers, which has no state behind it.
            if (!cell || k >= currentPage->layers.count)
                continue;
            // Rows flip by their own cell, so a mixed selection stays mixed with its marks
            // reversed.
            const bool on = cell->text().isEmpty();
            cell->setText(on ? kMark : QString());
            int& state = currentPage->layers[k].state;
            // Changes the one bit and keeps the others: state 7 with 編集 switched off (flag 2)
            // becomes 5. The cell is updated alongside, so no redraw is needed.
            state = on ? state | flag : state & ~flag;
        }
        return;
    }
    const QString name = GridLayer->item(row, 1) ? GridLayer->item(row, 1)->text() : QString();
    // Cleared first, so a press on a row whose name matches no layer leaves no current layer.
    currentPage->curlay = -1;
    for (int i = 0; i < currentPage->layers.count; ++i)
        if (currentPage->layers[i].name == name) {
            currentPage->curlay = i;
            break;
        }
}

void TFormFormProprerty::transformApply()
{
    if (!currentPage)
        return;
    const double dx = num(TransXEdit), dy = num(TransYEdit);
    // The edits hold percentages: 150 becomes 1.5, and the initial 100 leaves the size as it is.
    const double sx = num(TransMXEdit) * 0.01, sy = num(TransMYEdit) * 0.01;
    // Entered in degrees and passed on in radians: 90 becomes about 1.571.
    const double angle = num(TransAEdit) * std::numbers::pi / 180;
    DRECT box;
    Array<ELMATTR*> selected;
    currentPage->getsellist(&selected);
    // Joins the bounds of all selected elements, so they are turned and scaled as one group and
    // not one by one.
    for (int i = 0; i < selected.count; ++i)
        box.unite(selected[i]->bounds);
    // The middle of the joined box is the pivot: left 10 and right 30 give cx 20.
    const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    // Recorded before the move, while the elements still have their old shape.
    currentPage->histadd(editModify, QStringLiteral("数値入力変形"), nullptr, false);
    currentPage->move(angle, cx, cy, dx, dy, sx, sy);
}
