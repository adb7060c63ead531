/*
 * Runs print jobs on one QPrinter and maps its paper, orientation and copies to the stored
 * numbers. A job runs from beginDoc through newPage to endDoc or abortDoc, and a non-null painter_
 * is what marks it as running. Pages go straight to the device, or, when several copies are wanted
 * and the device cannot make them, into pictures that endDoc plays back once per copy. Failures
 * leave their text in error_.
 */
#include "Printer.h"

#include "sys/MessageService.h"

#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>

namespace pprint {

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (!def.isNull())
        printer_->setPrinterName(def.printerName());
    else
        printer_->setOutputFormat(QPrinter::PdfFormat);
}

Printer::~Printer()
{
    // picture_ is declared after painter_ and so is destroyed before it. A running job must be
    // ended here, while the picture being painted on still exists.
    if (printing())
        abortDoc();
}

// Returns false so that callers can record the reason and leave in one statement. The text stays
// until another failure replaces it or beginDoc clears it.
bool Printer::fail(const QString& reason)
{
    error_ = reason;
    return false;
}

bool Printer::selectPrinter(const QString& name)
{
    if (printing())
        return fail(QStringLiteral("印刷中はプリンターを変更できません。"));
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull())
        return fail(QStringLiteral("プリンター「%1」が見つかりません。").arg(name));
    printer_->setOutputFormat(QPrinter::NativeFormat);
    // An empty file name turns off printing to a file, which an earlier selectPdf may have set.
    printer_->setOutputFileName(QString());
    printer_->setPrinterName(info.printerName());
    return true;
}

bool Printer::selectPdf(const QString& path)
{
    if (printing())
        return fail(QStringLiteral("印刷中は出力先を変更できません。"));
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(path);
    return true;
}

bool Printer::isPdf() const { return printer_->outputFormat() == QPrinter::PdfFormat; }

QString Printer::printerName() const { return isPdf() ? QString() : printer_->printerName(); }

// Sizes found in the table and sizes known only to the printer are collected apart, so the table's
// papers always come first. The searches by name and number depend on this list.
QList<Paper> Printer::papers() const
{
    if (isPdf())
        return paperTable();
    QList<Paper> known, others;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer_->printerName());
    for (const QPageSize& size : info.supportedPageSizes()) {
        const Paper p = paperForPageSize(size);
        if (p.isNull())
            continue;
        const bool inTable = paperByNumber(p.number).number == p.number;
        QList<Paper>& into = inTable ? known : others;
        // Several driver sizes can fall on one table paper, since the size match has a tolerance;
        // the first is kept.
        if (std::none_of(into.begin(), into.end(), [&](const Paper& q) { return q.number == p.number; }))
            into << p;
    }
    // Table order first, so that a name such as "B4" finds the JIS paper before the ISO one.
    const QList<Paper>& table = paperTable();
    // Position in the table. Each paper in known has its number there, so the search does not run
    // off the end.
    auto rank = [&](const Paper& p) {
        return std::find_if(table.begin(), table.end(), [&](const Paper& t) { return t.number == p.number; }) - table.begin();
    };
    std::stable_sort(known.begin(), known.end(), [&](const Paper& a, const Paper& b) { return rank(a) < rank(b); });
    return known + others;
}

int Printer::paperNumber() const { return paperForPageSize(printer_->pageLayout().pageSize()).number; }

int Printer::orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
}

bool Printer::setPaperNumber(int number)
{
    for (const Paper& p : papers()) {
        if (p.number == number)
            return printer_->setPageSize(p.pageSize());
    }
    return fail(QStringLiteral("用紙番号 %1 はこのプリンターにありません。").arg(number));
}

void Printer::setOrientation(int orientation)
{
    if (orientation == kPortrait)
        printer_->setPageOrientation(QPageLayout::Portrait);
    else if (orientation == kLandscape)
        printer_->setPageOrientation(QPageLayout::Landscape);
}

bool Printer::setPaperByName(const QString& name, int orientation)
{
    const Paper p = findPaper(papers(), name);
    if (!p.isNull())
        printer_->setPageSize(p.pageSize());
    if (orientation > 0)
        setOrientation(orientation);
    return !p.isNull();
}

// Keeps the count within 1 to 999: 0 becomes 1 and 5000 becomes 999.
void Printer::setCopies(int copies) { copies_ = std::clamp(copies, 1, 999); }

DeviceCaps Printer::caps() const
{
    DeviceCaps c;
    const int res = printer_->resolution();
    const QPageLayout layout = printer_->pageLayout();
    const QRect paint = layout.paintRectPixels(res);
    const QRect full = layout.fullRectPixels(res);
    const QRectF paintMm = layout.paintRect(QPageLayout::Millimeter);
    c.horzRes = paint.width();
    c.vertRes = paint.height();
    c.horzSize = paintMm.width();
    c.vertSize = paintMm.height();
    c.physicalWidth = full.width();
    c.physicalHeight = full.height();
    // Distance from the sheet's edge to the printable area: with 100 pixels of left margin,
    // paint.left() is 100, full.left() is 0 and the offset is 100.
    c.physicalOffsetX = paint.left() - full.left();
    c.physicalOffsetY = paint.top() - full.top();
    c.dpiX = c.dpiY = res;
    return c;
}

bool Printer::propertiesDialog(QWidget* owner)
{
    if (printing())
        return fail(QStringLiteral("印刷中は設定を変更できません。"));
    // The dialog edits the QPrinter, so the count is handed over first and read back afterwards
    // through setCopies, which limits it.
    printer_->setCopyCount(copies_);
    QPrintDialog dlg(printer_.get(), owner);
    if (psys::runModal(&dlg) != QDialog::Accepted)
        return false;
    setCopies(printer_->copyCount());
    return true;
}

// Opens a page with an empty picture and the layout in force now; the recorded picture is filled
// in when the page ends. pages_.back() is therefore the page being drawn. The painter is replaced
// too, so a pointer from canvas() must be fetched again after newPage() in a recorded job.
bool Printer::startPicture()
{
    picture_ = std::make_unique<QPicture>();
    pages_.emplace_back(QPicture(), printer_->pageLayout());
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(picture_.get())) {
        painter_.reset();
        return fail(QStringLiteral("印刷を開始できません。"));
    }
    return true;
}

bool Printer::beginDoc(const QString& title)
{
    if (printing())
        return fail(QStringLiteral("印刷はすでに始まっています。"));
    if (isPdf() && printer_->outputFileName().isEmpty())
        return fail(QStringLiteral("出力先のファイルがありません。"));
    error_.clear();
    printer_->setDocName(title);
    pages_.clear();
    // Three copies on a device without copy support are recorded; a single copy is always drawn
    // directly.
    recording_ = copies_ > 1 && !printer_->supportsMultipleCopies();
    if (recording_) {
        printer_->setCopyCount(1);
        return startPicture();
    }
    printer_->setCopyCount(copies_);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        return fail(QStringLiteral("印刷を開始できません。"));
    }
    return true;
}

bool Printer::newPage()
{
    if (!printing())
        return fail(QStringLiteral("印刷が始まっていません。"));
    if (recording_) {
        // The painter must end before the picture is copied, so that the recording is complete,
        // and before startPicture() destroys the old picture.
        painter_->end();
        pages_.back().first = *picture_;
        return startPicture();
    }
    if (!printer_->newPage())
        return fail(QStringLiteral("次のページを始められません。"));
    return true;
}

// Copies form the outer loop, so they come out collated: two copies of two pages print as 1, 2, 1,
// 2.
bool Printer::replay()
{
    QPainter p;
    bool first = true;
    for (int copy = 0; copy < copies_; ++copy) {
        for (const auto& [picture, layout] : pages_) {
            // A layout applies to the page started after it, so it is set before begin() or
            // newPage().
            printer_->setPageLayout(layout);
            // begin() opens the first page itself; newPage() is needed only between pages. Two
            // copies of three pages make six pages with five newPage() calls.
            if (first) {
                if (!p.begin(printer_.get()))
                    return fail(QStringLiteral("印刷を開始できません。"));
                first = false;
            } else if (!printer_->newPage()) {
                p.end();
                return fail(QStringLiteral("次のページを始められません。"));
            }
            // A picture plays back scaled from its own resolution to the device's; the pages were
            // recorded in device pixels already.
            p.save();
            // With a picture at 96 dpi and a printer at 1200, playback enlarges by 12.5 and this
            // scale of 0.08 cancels it, so one recorded pixel stays one device pixel.
            p.scale(double(picture.logicalDpiX()) / printer_->logicalDpiX(),
                    double(picture.logicalDpiY()) / printer_->logicalDpiY());
            p.drawPicture(0, 0, picture);
            p.restore();
        }
    }
    return p.end();
}

bool Printer::endDoc()
{
    if (!printing())
        return fail(QStringLiteral("印刷が始まっていません。"));
    bool ok = painter_->end();
    // From here printing() is false, and replay() paints with a painter of its own.
    painter_.reset();
    if (recording_) {
        pages_.back().first = *picture_;
        picture_.reset();
        ok = replay();
        pages_.clear();
        recording_ = false;
    }
    // A reason set by replay() is more exact, so the general text only fills a gap.
    if (!ok && error_.isEmpty())
        error_ = QStringLiteral("印刷を終了できませんでした。");
    return ok;
}

void Printer::abortDoc()
{
    if (!printing())
        return;
    // While recording, the printer itself has not been started, so there is nothing to abort on
    // it.
    if (!recording_)
        printer_->abort();
    painter_->end();
    painter_.reset();
    picture_.reset();
    pages_.clear();
    recording_ = false;
}

} // namespace pprint
