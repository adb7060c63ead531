/*
 * Moves item values between the input window, the sheet data and the drawing records.
 * itemInputInit shows the stored value in the control that suits the item, and itemInputSave
 * stores the answer and evaluates the items that depend on it. itemTextOut gathers the records
 * through itemTextRecords, which passes grid items on to gridTextRecords. form->definitions
 * describes the items and form->data holds the grid data, while lastAttr and writtenNames belong
 * to one output and are cleared at its start.
 */
#include "SheetentryItems.h"

#include "sheetentry/Formview.h"
#include "sheetentry/Sheetentrymain.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/Vorndef.h"
#include "vorn150d/grid/Exgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int kText = 0, kCombo = 1, kCheck = 2, kGrid = 3;
const QString kDefaultFont = QStringLiteral("0,1,0,0.01,0,0,0,0,0,0,ＭＳ 明朝,0,4");

QString profile(const QString& section, const QString& key, const QStringList* list)
{
    return Util::getProfileString(section, key, QString(), list);
}

QString field(const QString& list, int i) { return Utild::stringindexstring(list, i, QStringLiteral(",")); }
double num(const QString& list, int i) { return Utild::datof(Utild::d_col(list, i)); }

QString layerName() { return PRM.exever == 3 ? QStringLiteral("文字列レイヤ") : QStringLiteral("注記層１"); }

// The second argument is the index of the last value, so eight values pass 7.
QString csv(const QVariantList& v) { return Utild::stringformatcsv(v, int(v.size()) - 1); }
QVariant raw(const QString& s) { return QVariant::fromValue(Utild::PText{s}); }

void sections(TSheetentryForm* form, TEXTBOX& box, QString& dataSection, QString& gridSection)
{
    // Both names start as the item's form name before getItemSection receives them.
    dataSection = gridSection = ItemBox::form(box);
    form->calcForm->getItemSection(dataSection, gridSection, ItemBox::storage(box), -1);
}

void areaRecord(QStringList* list, double x1, double y1, double x2, double y2)
{
    *list << csv({1002, x1 + 0.1, y1 + 0.1, x2 - 0.1, y2 - 0.1, 2048, QVariant(), raw(layerName())});
}

void attrRecord(TSheetentryForm* form, QStringList* list, const QString& attr)
{
    // An attribute record stays in force for the texts after it, so it is written only on a
    // change. Clearing lastAttr forces the next one out.
    if (attr == form->lastAttr)
        return;
    *list << QStringLiteral("102,") + attr;
    form->lastAttr = attr;
}

void textAt(QStringList* list, const QString& text, double x, double y)
{
    *list << csv({11, -1, QVariant(), text, x, y});
}

void textIn(QStringList* list, const QString& text, double l, double b, double r, double t)
{
    *list << csv({14, -1, QVariant(), text, l, b, r, t});
}

TExGrid* sheetOf(TSheetentryForm* form, const QString& name)
{
    // A negative index means that no sheet has this name yet; one is added and its grid returned.
    int k = form->sheets->Index(name);
    if (k < 0)
        k = form->sheets->Add(name);
    return form->sheets->Grids(k);
}

} // namespace

void itemInputInit(TSheetentryForm* form)
{
    TFormCalc* calc = form->calcForm;
    TEXTBOX& item = form->item;
    const QString name = item.ラベル;
    // The item's definition has to be in place first: the form type and storage used below are
    // taken from it.
    calc->getItemForm(item, name, form->definitions);
    item.文字列 = calc->getItemData(nullptr, item, calc->Page);
    for (QWidget* w : {static_cast<QWidget*>(form->Edit), static_cast<QWidget*>(form->ComboBox),
                       static_cast<QWidget*>(form->CheckBox), form->Panel2, static_cast<QWidget*>(form->Grid)})
        w->hide();
    const int panel = form->Panel1->sizeHint().height();
    switch (ItemBox::formType(item)) {
    case kText:
        form->resize(form->Edit->sizeHint().width() * 3, form->Edit->sizeHint().height() + panel);
        form->Edit->show();
        form->Edit->setText(item.文字列);
        form->Edit->setFocus();
        break;
    case kCombo:
        form->resize(form->Edit->sizeHint().width() * 3, form->ComboBox->sizeHint().height() + panel);
        form->ComboBox->show();
        form->ComboBox->setFocus();
        form->ComboBox->clear();
        // Empty entries are kept so that positions hold: in "a,,c" the entry c stays at index 2,
        // which the default index below relies on.
        form->ComboBox->addItems(profile(QStringLiteral("combos"), ItemBox::form(item), form->definitions)
                                     .split(u',', Qt::KeepEmptyParts));
        form->ComboBox->setEditable(true);
        form->ComboBox->setEditText(item.文字列);
        // With nothing stored, the item's format gives the index of the entry to show. This must
        // follow setEditText, which would otherwise blank the chosen entry again.
        if (item.文字列.isEmpty())
            form->ComboBox->setCurrentIndex(Utild::datoi(ItemBox::format(item)));
        break;
    case kCheck:
        form->resize(form->Edit->sizeHint().width() * 3, form->CheckBox->sizeHint().height() + panel);
        form->CheckBox->show();
        form->CheckBox->setFocus();
        // Any stored text counts as checked; itemInputSave stores the form name for a checked box
        // and an empty text for a cleared one.
        form->CheckBox->setChecked(!item.文字列.isEmpty());
        break;
    case kGrid: {
        Utild::formPosRead(form, QStringLiteral("formpos"), QStringLiteral("inpgrid"), PRM.PLANPICK, 0.15, 0.2, 0.7,
                           0.6);
        form->Panel2->show();
        form->Grid->show();
        QString data, grid;
        sections(form, item, data, grid);
        // The first field of info is the row count that itemInputSave wrote.
        int rows = Utild::datoi(Utild::d_col(profile(data, QStringLiteral("info"), form->data), 0));
        const QString viewfont = profile(grid, QStringLiteral("viewfont"), form->definitions);
        if (!viewfont.isEmpty()) {
            QFont f = form->Grid->font();
            // Qt accepts only point sizes above zero.
            f.setPointSize(std::max(1, Utild::datoi(viewfont)));
            form->Grid->setFont(f);
        }
        form->inputFormat = profile(grid, QStringLiteral("format"), form->definitions);
        const int cols = std::max(1, Utild::dcolcnt(profile(grid, QStringLiteral("outcol"), form->definitions), u','));
        int first = 1, count = 0;
        const int end = resolveItemValue(form, form->definitions, grid, ItemBox::storage(item), first, count);
        // The largest of the three wins: 5 saved rows and an end of 12 give 12. The minimum of 2
        // leaves one data row below the fixed one.
        rows = std::max({rows, end, 2});
        // One column more than the definition lists, for the fixed column at the left; data
        // columns therefore start at 1.
        form->Grid->SetSize(cols + 1, form->Grid->RowCount());
        form->GridForm->SetSize(cols + 1, form->GridForm->RowCount());
        // A negative result means the saved data gave nothing to show, and the grid's own section
        // is read instead.
        if (gridGetSaveData(form->Grid, data, form->data) < 0)
            gridGetData(grid, form->Grid, form->data);
        form->Grid->SetRowCount(rows);
        form->GridForm->SetRowCount(rows);
        form->Grid->SetFixed(1, 1);
        {
            // Setting the page number must not look like the user turning the page, so the
            // control's signals are held back.
            QSignalBlocker quiet(form->UpDown1);
            form->UpDown1->setValue(calc->Page + 1);
        }
        form->EditPage->setText(QString::number(form->UpDown1->value()));
        // Kept on the form because itemInputSave writes it into info.
        form->pageTopRow = first;
        form->Grid->SetTopRow(first);
        form->Grid->FocusCell(1, first);
        form->Grid->Expand();
        form->fitToGrid();
        form->Grid->setFocus();
        break;
    }
    default: break;
    }
}

void itemInputSave(TSheetentryForm* form)
{
    TFormCalc* calc = form->calcForm;
    TEXTBOX& item = form->item;
    const QString name = item.ラベル;
    LOGADD(DM_SHEET, QStringLiteral("Change %s"), name);
    const auto store = [&](const QString& value) {
        calc->setItemData(value, name, ItemBox::storage(item), calc->Page);
        // The "#" words of the update list write what was just stored, not the value shown.
        item.文字列 = value;
    };
    switch (ItemBox::formType(item)) {
    case kText: store(form->Edit->text()); break;
    case kCombo: store(form->ComboBox->currentText()); break;
    case kCheck: store(form->CheckBox->isChecked() ? ItemBox::form(item) : QString()); break;
    case kGrid: {
        QString data, grid;
        sections(form, item, data, grid);
        TExGrid* g = sheetOf(form, grid);
        // The window's grid is copied into the sheet kept under the section's name, so the
        // trimming below works on the copy.
        g->CopyAll(form->Grid);
        g->Title = grid;
        TExGrid* gf = g->Form;
        // Rows are dropped from the bottom up to the first one with content in the grid or in its
        // form grid; row 0 is never tested. With 10 rows and the last content in row 6, rows 9, 8
        // and 7 go.
        for (int r = g->RowCount() - 1; r >= 1; --r) {
            if (!g->RowEmpty(r) || (gf && !gf->RowEmpty(r)))
                break;
            g->RowDelete(r, 1);
        }
        // Written after the trimming, so the count saved is the trimmed one.
        Util::writeProfileString(data, QStringLiteral("info"),
                                 QString::asprintf("%d,%d,%d", g->RowCount(), calc->Page, form->pageTopRow),
                                 form->data);
        gridWriteSaveData(g, data, form->data);
        Utild::formPosWrite(form, QStringLiteral("formpos"), QStringLiteral("inpgrid"), PRM.PLANPICK);
        break;
    }
    default: break;
    }
    LOGADDLINE(DM_SHEET, form->evaluated.join(QStringLiteral("\r\n")));
    form->evaluated.clear();
    // The dependants are evaluated through the form's current item: it is put back afterwards.
    TEXTBOX current = item;
    // The update list holds words parted by blanks: "#KEY" writes the value under KEY in the
    // common section of PRM.CONSTINI, and other words name items to evaluate again. The item's own
    // name is left out so that it does not evaluate itself.
    for (const QString& w : ItemBox::update(current).split(u' ', Qt::SkipEmptyParts)) {
        if (w.startsWith(u'#'))
            Utild::WriteIniString(QStringLiteral("common"), w.mid(1), current.文字列, PRM.CONSTINI);
        else if (w != name)
            form->setPageVars(calc->Drawing, w, true);
    }
    form->item = current;
}

bool itemTextOut(TSheetentryForm* form, DRAW2* page, const QString& name, const QString& file, QString* error)
{
    QStringList list;
    // Leftovers from an earlier output would suppress attribute records and dependants in this
    // one.
    form->lastAttr.clear();
    form->writtenNames.clear();
    itemTextRecords(form, &list, page, name);
    return Utild::saveconf(list, file, error);
}

void itemTextRecords(TSheetentryForm* form, QStringList* list, DRAW2* page, const QString& name)
{
    *list << csv({1000, raw(layerName())});
    *list << QStringLiteral("103,0,0.00,0,0,0,0.00,0");
    if (!page)
        return;
    TFormCalc* calc = form->calcForm;
    const double s = page->scale;
    for (int i = 0; i < page->texts.count; ++i) {
        TEXTBOX& box = page->texts[i];
        if (box.種類 != elmInput)
            continue;
        const QString label = box.ラベル;
        // An empty name takes every labelled input box; a given name takes each box with that
        // label, should there be several.
        if (label.isEmpty() || (!name.isEmpty() && label != name))
            continue;
        // The definition is filled into a copy, so the drawing's own box stays as loaded.
        TEXTBOX b = box;
        calc->getItemForm(b, label, form->definitions);
        QString f = profile(QStringLiteral("fonts"), ItemBox::fontKey(b), form->definitions);
        if (f.isEmpty())
            f = kDefaultFont;
        const QString text = calc->getItemData(nullptr, b, calc->Page);
        const double x1 = box.bounds.left, y1 = box.bounds.top, x2 = box.bounds.right, y2 = box.bounds.bottom;
        if (SDEBUG >= 2)
            *list << QStringLiteral("//") + label;
        // The area record is written for an item without text as well.
        areaRecord(list, x1, y1, x2, y2);
        if (ItemBox::formType(b) == kGrid) {
            // The grid has to begin with an attribute record of its own.
            form->lastAttr.clear();
            gridTextRecords(form, list, b, x1, y1, x2, y2, s);
        } else if (!text.isEmpty()) {
            // Field 9, counted from 0, chooses the placing: 0 fits the text into the box less the
            // margins in fields 2 to 5. kDefaultFont has 0 there and a margin of 0.01 at the y2
            // side.
            const int p = Utild::datoi(Utild::d_col(f, 9));
            attrRecord(form, list, f);
            if (p == 0) {
                textIn(list, text, x1 + num(f, 5), y1 + num(f, 4), x2 - num(f, 2), y2 - num(f, 3));
            } else if (p < 0 || p > 9) {
                // Points are only defined for 1 to 9: such a text starts at the box's corner.
                textAt(list, text, x1, y1);
            } else {
                // Points 1 to 9 run in threes from the y1 side, left to right. Point 5 gives
                // remainder 2 and row 2, the middle of the box; point 9 gives remainder 0 and row
                // 3, the corner at x2 and y2.
                const double x = p % 3 == 1 ? x1 + 0.4 * s : p % 3 == 2 ? (x1 + x2) / 2 : x2 - 0.4 * s;
                const int row = (p + 2) / 3;
                const double y = row == 1 ? y1 + 0.2 * s : row == 2 ? (y1 + y2) / 2 : y2 - 0.2 * s;
                textAt(list, text, x, y);
            }
        }
        // Noted before the update list is followed, which ends circular lists: if A updates B and
        // B updates A, A is written, then B, and the second A is skipped.
        form->writtenNames << label;
        // A whole-page run reaches every box through the loop, so dependants need no following.
        if (name.isEmpty())
            continue;
        for (const QString& w : ItemBox::update(b).split(u' ', Qt::SkipEmptyParts)) {
            if (w == name || w.startsWith(u'#') || form->writtenNames.contains(w))
                continue;
            itemTextRecords(form, list, page, w);
        }
    }
}

void gridTextRecords(TSheetentryForm* form, QStringList* list, TEXTBOX& box, double x1, double y1, double x2,
                     double y2, double s)
{
    QString data, grid;
    sections(form, box, data, grid);
    TExGrid* g = sheetOf(form, grid);
    const QStringList* defs = form->definitions;
    const QString F = profile(QStringLiteral("fonts"), ItemBox::fontKey(box), defs);
    const int n = Utild::datoi(profile(grid, QStringLiteral("cols"), defs));
    const QString colwidth = profile(grid, QStringLiteral("colwidth"), defs);
    const QString rowheight = profile(grid, QStringLiteral("rowheight"), defs);
    const QString fontList = profile(grid, QStringLiteral("font"), defs);
    // Fonts are looked up once per column here instead of once per cell.
    QStringList fonts;
    for (int i = 0, k = Utild::dcolcnt(fontList, u','); i < k; ++i)
        fonts << profile(QStringLiteral("fonts"), Utild::d_col(fontList, i), defs);
    int rows = Utild::datoi(Utild::d_col(profile(data, QStringLiteral("info"), form->data), 0));
    int first = 1, count = 0;
    resolveItemValue(form, defs, grid, ItemBox::storage(box), first, count);
    rows = std::max(rows, first + count);

    double x0 = x1, y = y2, lastH = 0, lastW = 0, x = 0;
    for (int r = 0; r < count && first + r < rows; ++r) {
        // Heights are listed from the first row shown, not from the sheet's row 1. An empty entry
        // repeats the last height used, and 0 skips the row: "8,,0," gives 8, 8, no row, then 8
        // again, each times s.
        const QString hs = field(rowheight, r);
        const double h = hs.isEmpty() ? lastH : Utild::datof(hs) * s;
        if (h == 0)
            continue;
        y -= h;
        // The slack of 0.1 keeps rounding from pushing a row that just fits into a new block. In a
        // box from 0 to 30 with rows of 10, the rows start at 20, 10 and 0; the fourth would start
        // at -10 and goes back to 20.
        if (y < y1 - 0.1) {
            // The rows go on in a new block at the top, right of the one before.
            y = y2 - h;
            x0 = x;
        }
        lastH = h;
        x = x0;
        for (int c = 0; c < n; ++c) {
            const QString ws = field(colwidth, c);
            const double w = ws.isEmpty() ? lastW : Utild::datof(ws) * s;
            if (w == 0)
                continue;
            // Column 0 is the sheet's fixed column, hence c + 1.
            const QString t = g->FormatCellText(c + 1, first + r);
            if (!t.isEmpty()) {
                // A column without a font of its own takes the font of the whole box.
                QString fc = c < fonts.size() ? fonts[c] : QString();
                if (fc.isEmpty())
                    fc = F;
                attrRecord(form, list, fc);
                const int p = Utild::datoi(Utild::d_col(fc, 9));
                const auto i = [&](int k) { return num(fc, k) * s; };
                if (p == 0) {
                    textIn(list, t, x + i(5), y + i(4), x + w - i(2), y + h - i(3));
                } else {
                    double tx = x, ty = y;
                    // The same nine points as for a box, applied to the cell; a value outside 1 to
                    // 9 leaves the text at the cell's corner x, y.
                    if (p >= 1 && p <= 9) {
                        tx = p % 3 == 1 ? x + 0.4 * s : p % 3 == 2 ? x + w / 2 : x + w - 0.4 * s;
                        const int row = (p + 2) / 3;
                        ty = row == 1 ? y : row == 2 ? y + h / 2 : y + h;
                    }
                    textAt(list, t, tx, ty);
                }
            }
            // Empty cells advance x too, which keeps the columns aligned and leaves x at the right
            // edge, where a new block begins.
            x += w;
            lastW = w;
        }
    }
}

void itemMove(TSheetentryForm* form, DRAW2* page, int direction, double& x1, double& y1, double& x2, double& y2)
{
    if (direction == 0)
        return;
    // Four times -1 tells the caller that no item was found. With direction 0 the caller's values
    // are left as they are.
    x1 = y1 = x2 = y2 = -1.0;
    const QStringList names =
        Utild::stringsGetIniSectionKey(QStringLiteral("items"), *form->definitions).split(QStringLiteral("\r\n"),
                                                                                          Qt::SkipEmptyParts);
    // Stepping follows the order of the items section, not the order of the boxes on the page.
    qsizetype i = names.indexOf(form->item.ラベル);
    if (i < 0 || !page)
        return;
    const qsizetype n = names.size();
    for (qsizetype k = 0; k < n; ++k) {
        // Wraps at both ends: with 5 names, index 0 and direction -1, the remainder -1 plus 5
        // gives 4. At most n steps are tried, and names without an input box on the page are
        // passed over.
        i = ((i + direction) % n + n) % n;
        for (int t = 0; t < page->texts.count; ++t) {
            TEXTBOX& box = page->texts[t];
            if (box.種類 != elmInput || box.ラベル != names[i])
                continue;
            form->item.ラベル = names[i];
            // The rectangle lies inside the box, by 2 at left and top and by 1 at right and
            // bottom: 10 to 50 across becomes 12 to 49.
            x1 = box.bounds.left + 2;
            y1 = box.bounds.top + 2;
            x2 = box.bounds.right - 1;
            y2 = box.bounds.bottom - 1;
            return;
        }
    }
}
