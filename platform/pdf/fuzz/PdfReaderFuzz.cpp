// libFuzzer target for the PDF reader: any bytes as a PDF file, every object of its first pages
// read and its first pictures decoded.
#include "pdf/PdfReader.h"
#include "pdf/tests/PdfMaker.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
QTemporaryDir* g_dir = nullptr;
}

// libFuzzer calls this once before the first input, so the Qt application and the scratch
// directory exist by the time a reader runs.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // QGuiApplication keeps references to argc and argv for its whole life, so they are static
    // like the application itself.
    static int qargc = 1;
    static char name[] = "pdffuzz";
    static char* qargv[] = {name, nullptr};
    static QGuiApplication app(qargc, qargv);
    g_dir = new QTemporaryDir();
    if (const char* seeds = std::getenv("PDFFUZZ_SEED_DIR")) {
        const QString dir = QString::fromLocal8Bit(seeds);
        pdftest::writePdf(dir + QStringLiteral("/seed.pdf"), {[](QPainter& p) {
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(QPointF(10, 10), QPointF(100, 50));
            QPainterPath c;
            c.moveTo(0, 0);
            c.cubicTo(10, 40, 60, 40, 70, 0);
            p.drawPath(c);
            p.setBrush(Qt::red);
            p.drawRect(QRectF(20, 20, 30, 30));
            p.drawText(QPointF(50, 200), QStringLiteral("字 ABC"));
            QImage img(8, 4, QImage::Format_RGB32);
            img.fill(Qt::blue);
            p.drawImage(QRectF(100, 100, 40, 20), img);
        }});
        pdftest::writeBytes(dir + QStringLiteral("/raw.pdf"),
                            pdftest::rawPdf("0 0.5 0 rg 2 w 10 10 100 50 re B BT /F1 12 Tf 10 10 Td (x) Tj ET"));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString f = g_dir->filePath(QStringLiteral("in.pdf"));
    if (!pdftest::writeBytes(f, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    // A new reader per input keeps state from one input out of the next, so a crash can be
    // reproduced from its input alone.
    pdf::Reader r;
    if (!r.PDFInitialize() || !r.PDFLoadFile(f))
        return 0;
    int images = 0;
    // Three pages at most, to bound the time spent on one input.
    for (int pg = 0; pg < std::min(r.PDFGetPageCount(), 3); ++pg) {
        if (!r.PDFSetCurrentPage(pg) || !r.PDFLoadPage())
            continue;
        double w, h;
        r.PDFGetPageSize(w, h);
        for (int i = 0; i < r.PDFGetObjectCount(); ++i) {
            pdf::LineObject l;
            pdf::BezierObject b;
            pdf::TextObject t;
            pdf::ImageObject im;
            switch (r.PDFGetObjectType(i)) {
            case pdf::ObjectType::Line: r.PDFGetLineObject(i, l); break;
            case pdf::ObjectType::Bezier: r.PDFGetBezierObject(i, b); break;
            case pdf::ObjectType::Text: r.PDFGetTextObject(i, t); break;
            case pdf::ObjectType::Image:
                r.PDFGetImageObject(i, im);
                // The counter runs over the whole file, not per page, and also counts pictures
                // that are then skipped for size. The product is taken in long long because two
                // int sizes can overflow; 2000 x 2000 is exactly 4000000 and is already skipped.
                if (images++ < 2 && (long long)im.pixelWidth * im.pixelHeight < 4000000)
                    r.PDFSaveImageFile(i, g_dir->filePath(QStringLiteral("out.png")));
                break;
            case pdf::ObjectType::None: break;
            }
        }
    }
    return 0;
}
