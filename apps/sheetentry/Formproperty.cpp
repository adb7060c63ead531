/*
 * Keeps an ordered table of loaded sheet pages, lets one of them be current, and sends a range of
 * them to a printer or PDF. The table owns its pages, while their ordinals and file paths sit in a
 * side table keyed by page pointer, so both follow a page when slots shift. Changes of place go
 * through pageSelect, which also tells the input form and its calculation form. Printing selects
 * pages the same way, measures the device into the shared view state, and draws from there, so
 * selection, measuring and drawing must run in that order.
 */
#include "Formproperty.h"

#include "Sheetentrymain.h"
#include "print/PaperTable.h"
#include "print/Printers.h"
#include "sys/MessageService.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150/drawfile/Formdocsel.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/view/Draw_lib.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150/Vorndefp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The one element kind frameFormEdit accepts, compared as a whole value and not as a bit mask.
constexpr std::uint32_t kFrameTextKind = 0x60008000;

// The first number of a settings field, a leading double quote skipped.
QString fieldText(const QString& line, int n)
{
    // Fields count from 0. The two ends are tested separately, so quoted and bare fields both
    // pass: "5" with its quotes and a plain 5 give the same text.
    QString f = Utild::d_col(line, n, u',', QString()).trimmed();
    if (f.startsWith(u'"'))
        f.remove(0, 1);
    if (f.endsWith(u'"'))
        f.chop(1);
    return f;
}

double number(const QString& text) { return Utild::dval(text).toDouble(); }

} // namespace

TFormFormProprerty::TFormFormProprerty(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("設定"));
    buildPrinterPanel();
    buildSettingsPanels();
}

TFormFormProprerty::~TFormFormProprerty()
{
    // Slots from pageCount on hold no page, so the walk stops there. The widgets are children of
    // this form and go with it.
    for (int i = 0; i < pageCount; ++i)
        freePage(pages[i]);
}

void TFormFormProprerty::freePage(DRAW2* page)
{
    if (!page)
        return;
    // The entry is keyed by address, so it goes before the page does. Left behind, it would lend
    // its number and path to a later page allocated at the same address. The slot itself is not
    // cleared here; callers do that.
    info_.remove(page);
    draw_delete2(page);
}

int TFormFormProprerty::pageNoOf(const DRAW2* page) const
{
    // Looks up with find because a default entry has pageNo 0, which is also the valid number of
    // the first page of a series. Absence has to read as -1.
    const auto it = info_.find(page);
    return it == info_.end() ? -1 : it->pageNo;
}

QString TFormFormProprerty::filePathOf(const DRAW2* page) const { return info_.value(page).filePath; }

void TFormFormProprerty::setFilePath(const DRAW2* page, const QString& path)
{
    // Writing through the index operator would create an entry for an unknown page, so a path is
    // accepted only once the page is registered. Callers therefore insert first and set the path
    // after.
    if (info_.contains(page))
        info_[page].filePath = path;
}

// ---- page table ----

DRAW2* TFormFormProprerty::pageSelect(int index)
{
    // A bad index clears the current page but leaves pageIndex and currentPageNo as they were, so
    // the place in the table is not lost.
    if (index < 0 || index >= pageCount || !pages[index]) {
        currentPage = nullptr;
        return nullptr;
    }
    currentPage = pages[index];
    pageIndex = index;
    currentPageNo = pageNoOf(currentPage);
    if (inputForm) {
        // The input form keeps the page's place in the table; its calculation form reads the
        // page through the form (PAGE is the place + 1).
        inputForm->pageIndex = index;
        if (inputForm->calcForm)
            inputForm->calcForm->Page = currentPageNo;
    }
    return currentPage;
}

DRAW2* TFormFormProprerty::pageNext()
{
    // At the last page nothing is selected again; the page already at pageIndex is returned, so
    // null means the table has no page at the current place. With pageIndex -1, after the last
    // page was deleted, the step leads to slot 0.
    if (pageIndex + 1 < pageCount && pages[pageIndex + 1])
        return pageSelect(pageIndex + 1);
    return pageIndex >= 0 && pageIndex < pageCount ? pages[pageIndex] : nullptr;
}

DRAW2* TFormFormProprerty::pagePrev()
{
    // The second test guards against a pageIndex left beyond the table, where the slot before it
    // could also lie past the end.
    if (pageIndex >= 1 && pageIndex - 1 < pageCount && pages[pageIndex - 1])
        return pageSelect(pageIndex - 1);
    return pageIndex >= 0 && pageIndex < pageCount ? pages[pageIndex] : nullptr;
}

int TFormFormProprerty::pageInsert(int position, DRAW2* page)
{
    if (!page)
        return -1;
    if (pageCount >= kMaxPages) {
        // The table is fixed; a page past it would be written beyond the slots.
        psys::MessageBox(QStringLiteral("ページは%1枚までです。").arg(kMaxPages), QStringLiteral("ページ"), 0);
        return -1;
    }
    // Out of range positions are pulled in: anything below 0 inserts at the front, anything above
    // pageCount appends.
    position = std::clamp(position, 0, pageCount);
    // The ordinal is one more than the highest among pages with the same ファイル. With pages numbered
    // 0 and 2 the new one gets 3, so gaps left by deletions are not refilled; the first of a
    // series gets 0.
    int next = 0;
    for (int i = 0; i < pageCount; ++i)
        if (pages[i] && pages[i]->ファイル == page->ファイル)
            next = std::max(next, pageNoOf(pages[i]) + 1);
    // An entry that already exists is kept, so the path drawInfoEdit records for a new drawing
    // survives insertion.
    PageInfo& pi = info_[page];
    pi.pageNo = next;
    // Shifts from the end downwards so no slot is overwritten before it is copied: with three
    // pages and position 1, slot 3 takes slot 2, then slot 2 takes slot 1. The current page is not
    // changed; callers select afterwards.
    for (int i = pageCount; i > position; --i)
        pages[i] = pages[i - 1];
    pages[position] = page;
    ++pageCount;
    return position;
}

int TFormFormProprerty::pageAddDrawing(DRAW2* page)
{
    const int index = pageInsert(pageCount, page);
    // Data is loaded only into a page the table took. On -1 the page still belongs to the caller.
    if (index >= 0 && inputForm && inputForm->calcForm)
        inputForm->calcForm->draw_loaddata(page, inputForm->definitions, inputForm->data);
    return index;
}

int TFormFormProprerty::pageRemove(int index)
{
    // Returns the index to select next. An empty table hands the index back untouched; a bad index
    // removes nothing and is clamped into the table.
    if (pageCount <= 0 || index < 0 || index >= pageCount)
        return pageCount <= 0 ? index : std::clamp(index, 0, pageCount - 1);
    if (pages[index]) {
        // Dropped before the page is freed, so currentPage does not point at released memory.
        if (pages[index] == currentPage)
            currentPage = nullptr;
        freePage(pages[index]);
    }
    for (int i = index; i + 1 < pageCount; ++i)
        pages[i] = pages[i + 1];
    --pageCount;
    // After the shift the old last slot still repeats its neighbour's pointer; clearing it keeps
    // one owner per page.
    pages[pageCount] = nullptr;
    // Removing index 2 of three pages leaves two, so the answer is 1. Removing the sole page
    // answers -1.
    return index >= pageCount ? pageCount - 1 : index;
}

void TFormFormProprerty::pageDelete()
{
    // With the last page gone pageIndex becomes -1, and pageSelect then just clears the current
    // page.
    pageIndex = pageRemove(pageIndex);
    pageSelect(pageIndex);
}

void TFormFormProprerty::pageClear()
{
    // Freeing the pages also empties their side entries, so numbering of a series starts again at
    // 0.
    for (int i = 0; i < pageCount; ++i) {
        freePage(pages[i]);
        pages[i] = nullptr;
    }
    pageCount = 0;
    pageIndex = 0;
    currentPage = nullptr;
}

void TFormFormProprerty::MPageSwapPrevClick()
{
    if (pageIndex < 1 || pageIndex >= pageCount)
        return;
    // The moved page stays current: with pageIndex 2 it goes to slot 1, and pagePrev selects slot
    // 1. Its ordinal and path are keyed by pointer and travel along, so swapping does not
    // renumber.
    std::swap(pages[pageIndex], pages[pageIndex - 1]);
    pagePrev();
}

void TFormFormProprerty::MPageSwapNextClick()
{
    if (pageIndex < 0 || pageIndex + 1 >= pageCount)
        return;
    std::swap(pages[pageIndex], pages[pageIndex + 1]);
    pageNext();
}

void TFormFormProprerty::pageFileDialog(bool insert)
{
    TFormDocSelect dialog(this);
    Utild::formPosRead(&dialog, QStringLiteral("formpos"), QStringLiteral("filesel"), PRM.INIFILE, 0.1, 0.25, 0.8,
                       0.5);
    dialog.SetFileView(PRM.APPAREA, QStringLiteral("*.sfi"));
    dialog.setWindowTitle(insert ? QStringLiteral("ページを挿入") : QStringLiteral("ページを追加"));
    if (psys::runModal(&dialog) == 1) {
        DRAW2* page = nullptr;
        QString path = dialog.FileName;
        // The folder and name are joined as plain text with no separator put between them.
        if (QFileInfo(path).isRelative())
            path = PRM.APPAREA + path;
        try {
            // A load that throws a standard exception counts as no page, and the steps that need
            // one are skipped without a message.
            draw_load2(page, path, true);
        } catch (const std::exception&) {
            page = nullptr;
        }
        if (page) {
            if (inputForm && inputForm->calcForm) {
                inputForm->calcForm->draw_loaddata(page, inputForm->definitions, inputForm->data);
                inputForm->SetData(page);
            }
            // After the last page was deleted there is no current place: the page goes first.
            const int at = insert ? pageInsert(std::max(pageIndex, 0), page) : pageAddDrawing(page);
            // A full table did not take the page, so it is still owned here and has to be freed.
            if (at < 0)
                draw_delete2(page);
            else {
                setFilePath(page, path);
                if (insert)
                    pageSelect(at);
                else
                    pageIndex = at;
            }
        }
        // Runs for an add even if nothing was loaded, which selects the former place again. An
        // insert selects its page only on success.
        if (!insert)
            pageSelect(pageIndex);
    }
    // The dialog position is stored after a cancel too.
    Utild::formPosWrite(&dialog, QStringLiteral("formpos"), QStringLiteral("filesel"), PRM.INIFILE);
}

void TFormFormProprerty::pageSetInsert() { pageFileDialog(true); }
void TFormFormProprerty::pageSetAdd() { pageFileDialog(false); }

void TFormFormProprerty::pageAddSameSheet()
{
    if (!currentPage)
        return;
    DRAW2* page = nullptr;
    // The sheet is read again from its file, not copied from memory, so changes made to the
    // current page are not carried into the new one.
    const QString path = PRM.APPAREA + currentPage->ファイル;
    try {
        draw_load2(page, path, true);
    } catch (const std::exception&) {
        return;
    }
    if (!page)
        return;
    const int at = pageAddDrawing(page);
    if (at < 0) {
        draw_delete2(page);
        return;
    }
    setFilePath(page, path);
    pageIndex = at;
    pageSelect(at);
}

int TFormFormProprerty::frameFormEdit(ELMATTR* element)
{
    // -1 says the element is null or of another kind; 0 says it was handled, though handling it is
    // just the message.
    if (!element || element->種類 != kFrameTextKind)
        return -1;
    // The sheet definition editor lives in the form library, which is not part of this build.
    psys::MessageBox(QStringLiteral("編集できません"), libraryName, 0);
    return 0;
}

// ---- printing ----

void TFormFormProprerty::buildPrinterPanel()
{
    // A hidden child of the form until printDialog hands it to formPanelShowModal.
    PrinterPanel = new QWidget(this);
    PrinterPanel->setObjectName(QStringLiteral("PrinterPanel"));
    PrinterPanel->hide();
    auto* v = new QVBoxLayout(PrinterPanel);

    auto* gp = new QGroupBox(QStringLiteral("プリンター"), PrinterPanel);
    auto* g = new QGridLayout(gp);
    PrintPrintersCombo = new QComboBox(gp);
    PrintPrintersCombo->installEventFilter(this);
    PrintSetButton = new QPushButton(QStringLiteral("プロパティ"), gp);
    PrinterTypeLabel = new QLabel(gp);
    PrinterCommentLabel = new QLabel(gp);
    PrinterStateLabel = new QLabel(gp);
    PrintLineUD = new QDoubleSpinBox(gp);
    PrintLineUD->setDecimals(2);
    PrintLineUD->setSingleStep(0.01);
    PrintLineUD->setRange(0, 100);
    PrintDrawSizeCheck = new QCheckBox(QStringLiteral("用紙毎の印刷設定を使用"), gp);
    g->addWidget(PrintPrintersCombo, 0, 0, 1, 2);
    g->addWidget(PrintSetButton, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("種類"), gp), 1, 0);
    g->addWidget(PrinterTypeLabel, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("コメント"), gp), 2, 0);
    g->addWidget(PrinterCommentLabel, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("状態"), gp), 3, 0);
    g->addWidget(PrinterStateLabel, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("単位線幅(mm)"), gp), 4, 0);
    g->addWidget(PrintLineUD, 4, 1);
    g->addWidget(PrintDrawSizeCheck, 5, 0, 1, 3);
    v->addWidget(gp);

    auto* gr = new QGroupBox(QStringLiteral("範囲"), PrinterPanel);
    auto* r = new QGridLayout(gr);
    PrintStartUpDown = new QSpinBox(gr);
    // Both page ranges are placeholders; printDialog sets them from pageCount at each opening.
    PrintStartUpDown->setRange(1, 1);
    PrintEndUpDown = new QSpinBox(gr);
    PrintEndUpDown->setRange(1, 1);
    r->addWidget(new QLabel(QStringLiteral("開始ページ"), gr), 0, 0);
    r->addWidget(PrintStartUpDown, 0, 1);
    r->addWidget(new QLabel(QStringLiteral("終了ページ"), gr), 0, 2);
    r->addWidget(PrintEndUpDown, 0, 3);
    v->addWidget(gr);

    auto* gs = new QGroupBox(QStringLiteral("位置・縮尺"), PrinterPanel);
    auto* s = new QGridLayout(gs);
    PrintXEdit = new QLineEdit(QStringLiteral("0"), gs);
    PrintYEdit = new QLineEdit(QStringLiteral("0"), gs);
    PrintScaleCheck = new QCheckBox(QStringLiteral("用紙にサイズを合わせる"), gs);
    PrintScaleCheck->setChecked(true);
    s->addWidget(new QLabel(QStringLiteral("横"), gs), 0, 0);
    s->addWidget(PrintXEdit, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("縦"), gs), 0, 2);
    s->addWidget(PrintYEdit, 0, 3);
    s->addWidget(PrintScaleCheck, 1, 0, 1, 4);
    v->addWidget(gs);

    auto* buttons = new QHBoxLayout;
    PrintOkButton = new QPushButton(QStringLiteral("印刷"), PrinterPanel);
    PrintOkButton->setDefault(true);
    PrintCancelButton = new QPushButton(QStringLiteral("閉じる"), PrinterPanel);
    buttons->addStretch();
    buttons->addWidget(PrintOkButton);
    buttons->addWidget(PrintCancelButton);
    v->addLayout(buttons);

    // The window is looked up when a button is clicked, since the panel sits in a modal dialog by
    // then. The test against this keeps the form itself from being closed if the panel is still
    // inside it.
    const auto close = [this](int result) {
        if (auto* d = qobject_cast<QDialog*>(PrinterPanel->window()); d && d != this)
            d->done(result);
    };
    // Printing runs while the dialog is still open. When printDialog returns true the job has
    // already been attempted, so its caller must not print again.
    connect(PrintOkButton, &QPushButton::clicked, this, [this, close] {
        PrintOkButtonClick();
        close(1);
    });
    connect(PrintCancelButton, &QPushButton::clicked, this, [close] { close(2); });
    connect(PrintSetButton, &QPushButton::clicked, this, [this] { PrintSetButtonClick(); });
    // activated fires for a user's choice and not for changes made in code, so refilling the list
    // has no side effect. Code that sets the entry calls PrintPrintersComboChange itself.
    connect(PrintPrintersCombo, &QComboBox::activated, this, [this] { PrintPrintersComboChange(); });
}

bool TFormFormProprerty::hasPrinter() const
{
    auto& p = const_cast<pprint::Printer&>(printer);
    // The gate for the printer methods: PDF output counts once it has a file name, a real printer
    // once it has a name.
    return p.isPdf() ? !p.device().outputFileName().isEmpty() : !p.printerName().isEmpty();
}

bool TFormFormProprerty::eventFilter(QObject* o, QEvent* e)
{
    if (o == PrintPrintersCombo && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const auto both = Qt::ControlModifier | Qt::ShiftModifier;
        // Masking ignores further modifiers. Returning true consumes the key, so the list does not
        // also take the R as a search letter.
        if (k->key() == Qt::Key_R && (k->modifiers() & both) == both) {
            printReplaceEdit();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormFormProprerty::printReplaceEdit()
{
    // Editing works on a copy, so a cancelled box leaves the text and the settings as they were.
    QString text = printReplaceText;
    if (Utild::sheetentryBox(this, QStringLiteral("印刷時置換"), text, -1, -1, 400, 300)) {
        printReplaceText = text;
        Utild::WriteIniString(QStringLiteral("common"), QStringLiteral("printreplacechar"), text, PRM.INIFILE);
    }
}

void TFormFormProprerty::printerSelect()
{
    const QStringList names = pprint::printerNames();
    if (names.isEmpty() && !hasPrinter())
        return;
    PrintPrintersCombo->clear();
    PrintPrintersCombo->addItems(names);
    if (printer.isPdf())
        PrintPrintersCombo->addItem(QStringLiteral("PDF"));
    else
        PrintPrintersCombo->setCurrentText(printer.printerName());
    const QString stored = Utild::GetIniString(QStringLiteral("common"), QStringLiteral("printername"), PRM.INIFILE);
    // A remembered printer that is no longer installed is passed over, leaving the printer in use
    // unchanged.
    if (!stored.isEmpty() && names.contains(stored)) {
        PrintPrintersCombo->setCurrentText(stored);
        PrintPrintersComboChange();
    }
    const QString paper = Utild::GetIniString(QStringLiteral("common"), QStringLiteral("printer"), PRM.INIFILE);
    // The entry is "paper,orientation": "9,1" gives paperSize 9 and paperOrientation 1. It is
    // applied after the printer is chosen so that the values go to that printer.
    if (!paper.isEmpty()) {
        paperSize = int(number(Utild::d_col(paper, 0, u',', QString())));
        paperOrientation = int(number(Utild::d_col(paper, 1, u',', QString())));
        printer.setPaperNumber(paperSize);
        printer.setOrientation(paperOrientation);
    }
    printerCaps();
}

void TFormFormProprerty::PrintPrintersComboChange()
{
    if (!hasPrinter())
        return;
    const QString name = PrintPrintersCombo->currentText();
    // PDF output ignores the list, and a printer already in use is not selected a second time.
    if (!printer.isPdf() && !name.isEmpty() && name != printer.printerName())
        printer.selectPrinter(name);
    if (printer.isPdf()) {
        PrinterTypeLabel->setText(QStringLiteral("PDF"));
        PrinterCommentLabel->setText(printer.device().outputFileName());
        PrinterStateLabel->setText(QStringLiteral("準備完了"));
        return;
    }
    const pprint::PrinterDetails d = pprint::printerDetails(printer.printerName());
    PrinterTypeLabel->setText(d.driver);
    PrinterCommentLabel->setText(d.comment);
    PrinterStateLabel->setText(d.state);
}

void TFormFormProprerty::PrintSetButtonClick()
{
    if (!hasPrinter())
        return;
    if (printer.propertiesDialog(this)) {
        // Read back from the printer because its dialog may have changed them, then stored in the
        // form printerSelect reads.
        paperSize = printer.paperNumber();
        paperOrientation = printer.orientation();
        Utild::WriteIniString(QStringLiteral("common"), QStringLiteral("printer"),
                              QStringLiteral("%1,%2").arg(paperSize).arg(paperOrientation), PRM.INIFILE);
    }
    printerCaps();
}

bool TFormFormProprerty::printDialog()
{
    if (!hasPrinter())
        return false;
    // An empty table still needs a range of 1 to 1 for the spin boxes; the print loop then finds
    // no page.
    const int n = std::max(pageCount, 1);
    PrintStartUpDown->setRange(1, n);
    PrintStartUpDown->setValue(1);
    PrintEndUpDown->setRange(1, n);
    PrintEndUpDown->setValue(n);
    // The default holds just the line width. Its missing second and third fields read as empty, so
    // "0.1" gives width 0.1 and offsets 0 and 0.
    const QString stored =
        Utild::GetIniString(QStringLiteral("common"), QStringLiteral("print"), QStringLiteral("0.1"), PRM.INIFILE);
    PrintLineUD->setValue(number(fieldText(stored, 0)));
    PrintXEdit->setText(QString::number(number(fieldText(stored, 1))));
    PrintYEdit->setText(QString::number(number(fieldText(stored, 2))));
    printReplaceText = Utild::GetIniString(QStringLiteral("common"), QStringLiteral("printreplacechar"), PRM.INIFILE);
    PrintPrintersComboChange();
    const int result = Utild::formPanelShowModal(this, PrinterPanel, QStringLiteral("印刷"), -1, -1, -1, -1);
    // Both entries are stored whatever button closed the dialog. Width 0.10, offsets 5 and 0 with
    // fitting on are written as "0.10","5","0",-1.
    Utild::WriteIniString(QStringLiteral("common"), QStringLiteral("printername"), PrintPrintersCombo->currentText(),
                          PRM.INIFILE);
    Utild::WriteIniString(QStringLiteral("common"), QStringLiteral("print"),
                          QStringLiteral("\"%1\",\"%2\",\"%3\",%4")
                              .arg(PrintLineUD->text(), PrintXEdit->text(), PrintYEdit->text())
                              .arg(PrintScaleCheck->isChecked() ? -1 : 0),
                          PRM.INIFILE);
    printerCaps();
    return result == 1;
}

void TFormFormProprerty::printerCaps()
{
    if (!currentPage || !hasPrinter())
        return;
    const pprint::DeviceCaps c = printer.caps();
    // Both values are divisors below; a device without a resolution leaves the old area in place.
    if (c.horzRes <= 0 || c.vertRes <= 0)
        return;
    // Turns the unprintable margin from device dots into the units of horzSize: 100 dots on a
    // device 4000 dots and 200 units wide make 5.
    const double offsetX = c.physicalOffsetX * c.horzSize / c.horzRes;
    const double offsetY = c.physicalOffsetY * c.vertSize / c.vertRes;
    TVIEWSTAT* v = draw_viewstat();
    v->area.left = number(PrintXEdit->text()) + offsetX;
    // Page y grows upwards, so offsets are taken off the height and the bottom lies below the top.
    // Height 297, margin 5 and a vertical entry of 10 give top 282; with vertSize 287 the bottom
    // is -5.
    v->area.top = (currentPage->高さ - offsetY) - number(PrintYEdit->text());
    v->area.right = v->area.left + c.horzSize;
    v->area.bottom = v->area.top - c.vertSize;
}

void TFormFormProprerty::paperSizeSet(const QString& name, int orientation)
{
    printer.setPaperByName(name, orientation);
}

void TFormFormProprerty::PrintOkButtonClick()
{
    lastPrintError.clear();
    // Pages typed past the table are clipped: every index printed must hold a page.
    const int first = std::max(0, int(number(QString::number(PrintStartUpDown->value()))) - 1);
    const int last = std::min(pageCount, PrintEndUpDown->value());
    TVIEWSTAT* v = draw_viewstat();
    // This flag lives in view state shared with other drawing, so failures below leave the loop by
    // break and still reach the reset at the end.
    v->printing = 1;
    bool begun = false;
    const QString title = PRM.EXENAME.isEmpty() ? QStringLiteral("sheetentry") : QFileInfo(PRM.EXENAME).fileName();
    for (int i = first; i < last; ++i) {
        // Selecting is needed, not just reading the slot: printerCaps takes the height from
        // currentPage. The last page visited stays current after printing.
        DRAW2* page = pageSelect(i);
        if (!page)
            continue;
        // Set before the sheet is started, so the size is in place when beginDoc or newPage runs.
        if (PrintDrawSizeCheck->isChecked())
            paperSizeSet(page->用紙サイズ, page->用紙方向);
        // The document opens at the first real page, so an empty range starts no job.
        if (!begun) {
            if (!printer.beginDoc(title)) {
                lastPrintError = printer.lastError();
                break;
            }
            begun = true;
        } else if (!printer.newPage()) {
            lastPrintError = printer.lastError();
            break;
        }
        // Measured again for each page because the paper may have just changed.
        const pprint::DeviceCaps c = printer.caps();
        printerCaps();
        if (c.horzSize <= 0 || c.vertSize <= 0)
            continue;
        // Fitting spreads the page over the whole physical sheet. Otherwise true size is kept from
        // dots per unit: 4800 dots over 200 units is 24, so a page 210 wide becomes 5040 dots.
        if (PrintScaleCheck->isChecked())
            page->set_viewsize(c.physicalWidth, c.physicalHeight, page->幅, page->高さ);
        else
            page->set_viewsize(c.horzRes / c.horzSize * page->幅, c.vertRes / c.vertSize * page->高さ, page->幅,
                               page->高さ);
        const double w = PrintLineUD->value();
        // Line width in dots, averaged over both directions: 24 dots per unit each way and a width
        // of 0.1 give 2.4.
        v->penFactor = (c.physicalWidth / c.horzSize * w + c.physicalHeight / c.vertSize * w) * 0.5;
        TVertex view = page->zoom(0, 0, page->幅, page->高さ);
        view.x = v->area.left;
        // Undoes the upward y of printerCaps, leaving margin plus vertical entry: 297 - 282 = 15.
        // It relies on the area measured above for this same page.
        view.y = page->高さ - v->area.top;
        page->set_viewpos(view);
        page->setview();
        // The hook runs once the view is set and before anything is drawn, with this page current.
        if (MDrawFormClick)
            MDrawFormClick(this);
        draw_setprintcanvas(printer.canvas());
        page->drawdraw(nullptr);
        // The canvas is released after each page, so later drawing does not go to the printer.
        draw_setprintcanvas(nullptr);
    }
    // Ends only a document that was opened. A failure here replaces an earlier message.
    if (begun && !printer.endDoc())
        lastPrintError = printer.lastError();
    v->penFactor = -1.0;
    v->printing = 0;
}
