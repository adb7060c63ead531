/*
 * Builds a tabbed dialog of two-column tables in which the left cell names a colour, line type,
 * font or layer of the drawing and the combo box on the right picks its counterpart in the file.
 * FormInitialize must run after gnFMode is set and before the getters are called, because it
 * creates the rows and the combo lists. The getters then read the boxes by row number, so each
 * list stays parallel to its table, with fonts_ and layerList_ holding the left-hand names.
 * Confirm and cancel leave their answer in gbOK as well as in the dialog's own result code.
 */
#include "frmFileDXFEditExp.h"

#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemMisc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Choices for the line-type page when gnFMode is "1"; the solid line stands first because index 0
// is the default there.
const QStringList kJwcLineTypes{QStringLiteral("実線"),  QStringLiteral("点線1"),  QStringLiteral("点線2"),
                                QStringLiteral("点線3"), QStringLiteral("1点鎖1"), QStringLiteral("1点鎖2"),
                                QStringLiteral("2点鎖1"), QStringLiteral("2点鎖2")};

// The layers a group entry of the layer list stands for; empty for a plain entry.
std::vector<int> groupLayers(const QString& entry)
{
    // Both ends are included, and the numbers are appended to the list passed in.
    auto range = [](int a, int b, std::vector<int> v = {}) {
        for (int i = a; i <= b; ++i)
            v.push_back(i);
        return v;
    };
    if (entry.contains(QStringLiteral("部材レイヤ"), Qt::CaseInsensitive))
        return range(11, 15);
    if (entry.contains(QStringLiteral("配管レイヤ"), Qt::CaseInsensitive))
        return range(1, 5);
    // The inner call runs first, so the result is 6 to 10 followed by 16 to 20.
    if (entry.contains(QStringLiteral("本管レイヤ"), Qt::CaseInsensitive))
        return range(16, 20, range(6, 10));
    return {};
}

}  // namespace

// The order matters: FormInitialize selects index 1, CONTINUOUS, for line type 0.
const QStringList& frmFileDXFEditExp::DxfLineTypeNames()
{
    static const QStringList names{QStringLiteral("CENTER"), QStringLiteral("CONTINUOUS"), QStringLiteral("DASHDOT"),
                                   QStringLiteral("DASHED"), QStringLiteral("DIVIDE"),     QStringLiteral("DOT"),
                                   QStringLiteral("HIDDEN"), QStringLiteral("PHANTOM")};
    return names;
}

// The order matters here too: FormInitialize refers to BIGFONT as position 0 and EXTFONT as
// position 3.
const QStringList& frmFileDXFEditExp::DxfFontNames()
{
    static const QStringList names = QStringLiteral(
        "BIGFONT,CYRILLIC,CYRILTLC,EXTFONT,GREEKC,GREEKS,ITALICC,ITALICT,ROMANC,ROMAND,ROMANS,ROMANT,"
        "SCRIPTC,SCRIPTS,STANDARD,SYASTRO,SYMAP,SYMATH,SYMETEO,SYMUSIC").split(QLatin1Char(','));
    return names;
}

frmFileDXFEditExp::frmFileDXFEditExp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("外部ファイルエクスポート設定"));
    auto* lay = new QVBoxLayout(this);
    pages = new QTabWidget(this);
    lay->addWidget(pages);
    auto* row = new QHBoxLayout;
    // Ticking this box changes no table, and the getters still return the maps as they stand.
    chkSkip = new QCheckBox(QStringLiteral("設定なし"), this);
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    row->addWidget(chkSkip);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    lay->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &frmFileDXFEditExp::cmdOk);
    connect(cancel, &QPushButton::clicked, this, &frmFileDXFEditExp::cmdCancel);
    resize(520, 420);
}

QTableWidget* frmFileDXFEditExp::page(const QString& title, const QString& left, const QString& right, int rows)
{
    auto* t = new QTableWidget(rows, 2, pages);
    t->setHorizontalHeaderLabels({left, right});
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    // Stops typing into the left cells; the combo boxes are cell widgets and stay usable.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pages->addTab(t, title);
    return t;
}

void frmFileDXFEditExp::FormInitialize(::Plotweaver* control)
{
    // The control is not owned and must still exist when GetChangeLays runs. With null the layer
    // list is empty and the colour rows get no swatch.
    control_ = control;
    pages->clear();
    // The lists are emptied together with the tabs; otherwise a second call would append its boxes
    // behind the old ones and row numbers would no longer match slots.
    cmbCol.clear();
    cmbType.clear();
    cmbFontB.clear();
    cmbLayB.clear();
    const bool dxf = gnFMode != QLatin1String("1");

    // Layer list: the named export layers; layer 11 goes in front of the entry before it.
    layerList_.clear();
    int eleven = -1;
    if (control) {
        for (int i = 0; i < 256; ++i) {
            QString name;
            bool cur = false, vis = false, sel = false;
            if (!control->Doc().GetLayerNoInfo(i, name, cur, vis, sel) || name.isEmpty())
                continue;
            if (!mdlZsh2::IsExportLayer(i, name) || name.isEmpty())
                continue;
            // Remembers the position in the list, not the layer number, since skipped layers make
            // the two differ.
            if (i == 11)
                eleven = int(layerList_.size());
            layerList_ << name;
        }
    }
    // With 11 at position 4 it moves to 3. The test also covers -1, layer 11 not listed, and 0,
    // nothing in front of it.
    if (eleven > 0)
        layerList_.move(eleven, eleven - 1);

    const int colours = dxf ? 32 : 7;
    QStringList colourEntries;
    for (int i = 1; i <= 256; ++i)
        colourEntries << (dxf ? QString::number(i) : QStringLiteral("Pen.") + QString::number(i));
    QTableWidget* c = page(QStringLiteral("線色"), QStringLiteral("図面"), QStringLiteral("DXF"), colours);
    for (int k = 0; k < colours; ++k) {
        auto* sw = new QTableWidgetItem(QString::number(k));
        if (control) {
            const qint64 rgb = control->Doc().PaletteColor(k);
            int r = 0, g = 0, b = 0;
            mdlZsh2::SplitRgb(rgb, r, g, b);
            sw->setBackground(QColor(r, g, b));
        }
        c->setItem(k, 0, sw);
        auto* box = new QComboBox(c);
        box->addItems(colourEntries);
        // Row k starts at entry k, which reads k + 1: colour 0 is preset to 1 and, for DXF, colour
        // 31 to 32.
        box->setCurrentIndex(k);
        c->setCellWidget(k, 1, box);
        cmbCol.push_back(box);
    }

    const int types = dxf ? 13 : 8;
    QTableWidget* t = page(QStringLiteral("線種"), QStringLiteral("図面"), QStringLiteral("DXF"), types);
    for (int k = 0; k < types; ++k) {
        t->setItem(k, 0, new QTableWidgetItem(QString::number(k)));
        auto* box = new QComboBox(t);
        box->addItems(dxf ? DxfLineTypeNames() : kJwcLineTypes);
        // A solid line stays solid: the first name for it would write every wall as a centre line.
        box->setCurrentIndex(dxf && k == 0 ? 1 : 0);
        t->setCellWidget(k, 1, box);
        cmbType.push_back(box);
    }

    // The left-hand names are kept because GetChangeFonts needs them again. In the other mode the
    // list is empty and no font page is made.
    fonts_ = dxf ? mdlSystemMisc::ScreenFontTable() : QStringList();
    if (dxf) {
        QTableWidget* f = page(QStringLiteral("フォント"), QStringLiteral("図面"), QStringLiteral("DXF"),
                               int(fonts_.size()));
        for (int k = 0; k < fonts_.size(); ++k) {
            f->setItem(k, 0, new QTableWidgetItem(fonts_[k]));
            auto* box = new QComboBox(f);
            // The blank entry at index 0 means that the font has no mapping.
            box->addItem(QString());
            box->addItems(DxfFontNames());
            int d = -1;
            if (fonts_[k].compare(QStringLiteral("MS 明朝"), Qt::CaseInsensitive) == 0)
                d = 0;
            else if (fonts_[k].compare(QStringLiteral("MS ゴシック"), Qt::CaseInsensitive) == 0)
                d = 3;
            // The blank entry shifts the names by one: d = 3 selects index 4, EXTFONT, and d = -1
            // selects the blank.
            box->setCurrentIndex(d + 1);
            f->setCellWidget(k, 1, box);
            cmbFontB.push_back(box);
        }
    }

    QTableWidget* l = page(QStringLiteral("レイヤ"), QStringLiteral("図面"), QStringLiteral("DXF"),
                           int(layerList_.size()));
    for (int r = 0; r < layerList_.size(); ++r) {
        l->setItem(r, 0, new QTableWidgetItem(layerList_[r]));
        auto* box = new QComboBox(l);
        // Editable, so a layer name that the drawing does not have can be typed in.
        box->setEditable(true);
        box->addItems(layerList_);
        box->setCurrentIndex(r);
        l->setCellWidget(r, 1, box);
        cmbLayB.push_back(box);
    }
}

void frmFileDXFEditExp::GetChangeColors(std::vector<int>& nColor) const
{
    // One slot more than there are boxes. With 32 colours the vector has 33 slots and the last one
    // holds 33.
    nColor.assign(cmbCol.size() + 1, 0);
    for (size_t k = 0; k < cmbCol.size(); ++k)
        nColor[k] = cmbCol[k]->currentIndex() + 1;
    nColor.back() = int(cmbCol.size()) + 1;
}

void frmFileDXFEditExp::GetChangeTypes(QStringList& cDxfLNams) const
{
    cDxfLNams.clear();
    // The length is fixed whatever the mode: 13 names and 20 empty slots for DXF, 8 names and 25
    // empty slots otherwise.
    for (int k = 0; k <= 32; ++k)
        cDxfLNams << (size_t(k) < cmbType.size() ? cmbType[size_t(k)]->currentText() : QString());
}

// The first list receives the drawing's font and the second the DXF name chosen for it, at the
// same index.
void frmFileDXFEditExp::GetChangeFonts(QStringList& cDxfFNams, QStringList& cFont) const
{
    cDxfFNams.clear();
    cFont.clear();
    for (size_t k = 0; k < cmbFontB.size(); ++k) {
        if (cmbFontB[k]->currentIndex() <= 0)
            continue;
        cDxfFNams << fonts_[int(k)];
        cFont << cmbFontB[k]->currentText();
    }
    const int n = int(fonts_.size());
    // Pads both lists to one more than the number of fonts: with 5 fonts and 2 mapped, each ends
    // with 6 entries, 4 of them empty. Without a font page one empty entry remains.
    while (cDxfFNams.size() <= n) {
        cDxfFNams << QString();
        cFont << QString();
    }
}

void frmFileDXFEditExp::GetChangeLays(QStringList& cLays, QStringList& cExpLay) const
{
    cLays.clear();
    cExpLay.clear();
    for (size_t r = 0; r < cmbLayB.size(); ++r) {
        const QString entry = layerList_[int(r)];
        // Reads the text rather than the index, so that typed names count as well.
        const QString dxf = cmbLayB[r]->currentText().trimmed();
        const std::vector<int> group = groupLayers(entry);
        if (group.empty()) {
            cLays << entry;
            cExpLay << dxf;
            continue;
        }
        for (int layer : group) {
            QString name;
            bool cur = false, vis = false, sel = false;
            // Names are fetched from the document at this moment; a layer of the group without a
            // name, or a missing control, gives no pair.
            if (control_ && control_->Doc().GetLayerNoInfo(layer, name, cur, vis, sel) && !name.isEmpty()) {
                cLays << name;
                cExpLay << dxf;
            }
        }
    }
    // An empty pair closes both lists, so they are never empty.
    cLays << QString();
    cExpLay << QString();
}

void frmFileDXFEditExp::cmdOk()
{
    // Set before accept, so gbOK already holds the answer when the dialog closes; -1 stands for
    // confirmed and 0 for cancelled.
    gbOK = -1;
    accept();
}

void frmFileDXFEditExp::cmdCancel()
{
    gbOK = 0;
    reject();
}
