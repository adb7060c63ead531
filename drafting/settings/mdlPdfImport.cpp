/*
 * Brings PDF pages into a drawing in two stages. Both ImportPdfFile overloads lead to importInto,
 * which first has readPages collect the objects of the wanted pages as PageData, still in points,
 * and then converts and adds them page by page. The drawing is not touched until reading has
 * succeeded and found something to add. Pictures are the exception to keeping things in memory:
 * they are written to disk while reading, so a failed import has to delete them again.
 */
#include "mdlPdfImport.h"
#include "mdlSystemPath.h"

#include "pdf/PdfReader.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace mdlPdfImport {

namespace {

const char* const kCaption = "PDFファイル読込";
// A page 595 points wide comes to 595 · 25.4 / 72 = 209.9 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kPageGapMm = 10.0;  // between pages laid side by side, on paper

// Pairs a picture's place on the page with the file already written for it; that file must be
// deleted if the picture does not reach the drawing.
struct PdfImage {
    pdf::ImageObject place;
    QString file;
};

// One page as read, before anything is added.
struct PageData {
    double w = 0, h = 0;
    std::vector<pdf::LineObject> lines;
    std::vector<pdf::BezierObject> curves;
    std::vector<pdf::TextObject> texts;
    std::vector<PdfImage> images;
    size_t count() const { return lines.size() + curves.size() + texts.size() + images.size(); }
};

// The folder is made on the first call and removed with its contents when the static object is
// destroyed at exit. A failed attempt is kept too, so later calls return null without trying
// again.
QTemporaryDir* privateImageDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir)
        dir = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("vorn-pdf-XXXXXX")));
    return dir->isValid() ? dir.get() : nullptr;
}

// The drawing keeps only the pictures' file names, so they live in the project where the
// drawing is saved; without a project, in a private folder for as long as the program runs.
QString imageFolder()
{
    const QString project = mdlSystemPath::ProjectFolder();
    if (!project.isEmpty() && QFileInfo(project).isDir()) {
        const QString folder = QDir(project).filePath(QStringLiteral("PdfImage"));
        if (QDir().mkpath(folder))
            return folder;
    }
    // Also reached when PdfImage cannot be made inside the project.
    QTemporaryDir* dir = privateImageDir();
    return dir ? dir->path() : QString();
}

QString nextImageFile()
{
    // Never the same name twice, also across runs, so no picture of an earlier import is
    // replaced and none cached by name is stale.
    static int serial = 0;
    const QString folder = imageFolder();
    if (folder.isEmpty())
        return {};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // The serial rises with each try, so pictures named within the same millisecond still differ.
    // After 1000 taken names the result is empty and readPages leaves the picture out.
    for (int tries = 0; tries < 1000; ++tries) {
        const QString path = QDir(folder).filePath(QStringLiteral("pdf%1_%2.png").arg(stamp).arg(++serial));
        if (!QFileInfo::exists(path))
            return path;
    }
    return {};
}

// Covers the pictures of completed pages. That is enough, because readPages fails only before it
// starts on a page's objects.
void removeImages(const std::vector<PageData>& pages)
{
    for (const PageData& p : pages)
        for (const PdfImage& im : p.images)
            QFile::remove(im.file);
}

void warn(const QString& path, const QString& reason)
{
    psys::MessageBox(QStringLiteral("PDFファイルを読み込めません。\n%1\n%2").arg(QDir::toNativeSeparators(path), reason),
                     QString::fromUtf8(kCaption), psys::MB_OK | psys::MB_ICONWARNING);
}

// The progress window, shown only when asked for and when someone can see it.
class Progress {
public:
    // Without a dialog dlg_ stays null and phase and step do nothing, so callers need not ask
    // whether progress is shown.
    Progress(bool show, QWidget* parent)
    {
        if (!show || qEnvironmentVariableIsSet("VORN_HEADLESS"))
            return;
        dlg_ = std::make_unique<QProgressDialog>(parent);
        dlg_->setWindowTitle(QString::fromUtf8(kCaption));
        dlg_->setCancelButton(nullptr);
        dlg_->setWindowModality(Qt::WindowModal);
        dlg_->setMinimumDuration(300);
        // Reaching the maximum at the end of reading would otherwise close and reset the window
        // before the adding phase.
        dlg_->setAutoClose(false);
        dlg_->setAutoReset(false);
    }
    void phase(const QString& label, int steps)
    {
        if (!dlg_)
            return;
        dlg_->setLabelText(label);
        // A range of 0 to 0 would turn the bar into a busy indicator.
        dlg_->setRange(0, std::max(1, steps));
        dlg_->setValue(0);
    }
    void step(int v)
    {
        if (dlg_)
            dlg_->setValue(v);
    }

private:
    std::unique_ptr<QProgressDialog> dlg_;
};

// Reads the pages asked for; false with the reason when any of them cannot be read.
bool readPages(pdf::Reader& rd, const QString& path, int nPage, Progress& progress, std::vector<PageData>& out,
               QString& why)
{
    if (!rd.PDFInitialize() || !rd.PDFLoadFile(path)) {
        why = rd.PDFLastError();
        return false;
    }
    const int count = rd.PDFGetPageCount();
    // Page numbers count from 0, with -1 for all: a file of three pages accepts -1 to 2. The
    // message adds one, so 3 is reported as page 4.
    if (nPage >= count || nPage < -1) {
        why = QStringLiteral("ページ %1 はありません（%2 ページのファイルです）。").arg(nPage + 1).arg(count);
        return false;
    }
    const int first = nPage < 0 ? 0 : nPage;
    const int last = nPage < 0 ? count - 1 : nPage;
    progress.phase(QStringLiteral("ページを読み込んでいます..."), last - first + 1);
    for (int pg = first; pg <= last; ++pg) {
        if (!rd.PDFSetCurrentPage(pg) || !rd.PDFLoadPage()) {
            why = rd.PDFLastError();
            return false;
        }
        PageData page;
        rd.PDFGetPageSize(page.w, page.h);
        for (int i = 0; i < rd.PDFGetObjectCount(); ++i) {
            switch (rd.PDFGetObjectType(i)) {
            case pdf::ObjectType::Line: {
                pdf::LineObject l;
                if (rd.PDFGetLineObject(i, l))
                    page.lines.push_back(std::move(l));
                break;
            }
            case pdf::ObjectType::Bezier: {
                pdf::BezierObject b;
                if (rd.PDFGetBezierObject(i, b))
                    page.curves.push_back(b);
                break;
            }
            case pdf::ObjectType::Text: {
                pdf::TextObject t;
                if (rd.PDFGetTextObject(i, t))
                    page.texts.push_back(std::move(t));
                break;
            }
            case pdf::ObjectType::Image: {
                // Saved now: the reader's pictures go with the page. One that cannot be decoded
                // is left out rather than failing the drawing.
                PdfImage im;
                im.file = nextImageFile();
                // Saving comes last, so a picture whose place cannot be read is dropped before a
                // file is written.
                if (!im.file.isEmpty() && rd.PDFGetImageObject(i, im.place) && rd.PDFSaveImageFile(i, im.file))
                    page.images.push_back(std::move(im));
                break;
            }
            case pdf::ObjectType::None:
                break;
            }
        }
        out.push_back(std::move(page));
        progress.step(pg - first + 1);
    }
    return true;
}

void importInto(PwDocument& doc, QWidget* parent, const QString& cPath, bool bProgress, int nPage)
{
    Progress progress(bProgress, parent);
    std::vector<PageData> pages;
    QString why;
    {
        // The block closes the reader before the drawing is changed; the pages hold their own data
        // and picture files by then.
        pdf::Reader rd;
        if (!readPages(rd, cPath, nPage, progress, pages, why)) {
            removeImages(pages);
            warn(cPath, why);
            return;
        }
    }
    size_t total = 0;
    for (const PageData& p : pages)
        total += p.count();
    // Pictures count towards the total, so there are no files to delete here.
    if (total == 0) {
        warn(cPath, QStringLiteral("取り込める図形がありません。"));
        return;
    }

    double ax1, ay1, ax2, ay2, scale;
    doc.GetDrawArea(ax1, ay1, ax2, ay2, scale);
    // Written as a negated test so that NaN is caught along with zero and negative scales.
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1;
    // With a scale of 0.01, 72 points are 25.4 mm on paper and 25.4 / 0.01 = 2540 drawing units.
    const double k = kMmPerPoint / scale;  // points to drawing units
    double ox = std::min(ax1, ax2);
    const double oy = std::min(ay1, ay2);

    // The cap keeps the total within int.
    progress.phase(QStringLiteral("図形を追加しています..."), int(std::min<size_t>(total, 1u << 30)));
    size_t done = 0;
    auto tick = [&] {
        if (++done % 500 == 0)
            progress.step(int(done));
    };

    doc.BeginCmd();
    // Paired with PopAttr after the loop, since the text settings below are changed for the
    // import; a return in between would leave the pair open.
    doc.PushAttr();
    doc.TextPosition(0);  // lower left: the base point is where the PDF's baseline starts
    doc.TextDir(0);
    doc.TextPitch2(0);
    for (PageData& p : pages) {
        // X reads ox by reference and so follows the shift made after each page; Y stays the same
        // for all pages, which share one bottom line.
        auto X = [&](double x) { return ox + x * k; };
        auto Y = [&](double y) { return oy + y * k; };
        for (pdf::LineObject& l : p.lines) {
            if (l.x.size() == 2) {
                doc.AddLine(X(l.x[0]), Y(l.y[0]), X(l.x[1]), Y(l.y[1]));
            } else {
                // Converted in place, so these coordinates are no longer points afterwards.
                for (double& v : l.x)
                    v = X(v);
                for (double& v : l.y)
                    v = Y(v);
                doc.AddPoly(int(l.x.size()), l.x, l.y);
            }
            tick();
        }
        for (const pdf::BezierObject& b : p.curves) {
            PwDocument::Vd bx(4), by(4);
            for (int i = 0; i < 4; ++i) {
                bx[size_t(i)] = X(b.x[i]);
                by[size_t(i)] = Y(b.y[i]);
            }
            doc.AddBezier(4, bx, by);
            tick();
        }
        for (const pdf::TextObject& t : p.texts) {
            const double h = t.size * k;
            // Text without a usable height is skipped but still ticked, so the progress reaches
            // the total.
            if (h > 0 && std::isfinite(h)) {
                // The character width that makes the line as long as it is set on the page.
                pw::TextAttr unit;
                unit.width2 = 1;
                unit.pitch2 = 0;
                // Measured with a character width of 1, the line gives its length in character
                // widths: a text to be 40 long that measures 8 gets a width of 5.
                const double units = pw::geo::lineWidth(t.text, unit);
                const double w = units > 0 ? t.length * k / units : 0;
                doc.TextHeight2(h);
                // Widths outside a fifth to five times the height are replaced by the height, as
                // is the 0 from a text that measures nothing. For a height of 3, widths between
                // 0.6 and 15 are kept.
                doc.TextWidth2(w > h * 0.2 && w < h * 5 ? w : h);
                doc.TextAngle(t.angle);
                doc.AddString(1, {X(t.x)}, {Y(t.y)}, t.text);
            }
            tick();
        }
        for (const PdfImage& im : p.images) {
            if (!doc.AddBitmap(X(im.place.x1), Y(im.place.y1), X(im.place.x2), Y(im.place.y2), im.file))
                QFile::remove(im.file);
            tick();
        }
        // The gap is turned into points first because k scales points. At scale 1 a page 595
        // points wide moves the next one by 209.9 + 10 = 219.9.
        ox += (p.w + kPageGapMm / kMmPerPoint) * k;
    }
    doc.PopAttr();
    progress.step(int(std::min<size_t>(total, 1u << 30)));
}

} // namespace

// Asking for the folder also creates it when it does not exist yet.
QString PdfImageFolder()
{
    return imageFolder();
}

// The window also serves as parent of the progress dialog; the overload for a bare document has
// none. A null pointer does nothing in either.
void ImportPdfFile(::Plotweaver* pPw, const QString& cPath, bool bProgress, int nPage)
{
    if (pPw)
        importInto(pPw->Doc(), pPw, cPath, bProgress, nPage);
}

void ImportPdfFile(PwDocument* pDoc, const QString& cPath, bool bProgress, int nPage)
{
    if (pDoc)
        importInto(*pDoc, nullptr, cPath, bProgress, nPage);
}

} // namespace mdlPdfImport
