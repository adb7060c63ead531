#include "print/Printer.h"

#include "pdf/PdfReader.h"
#include "sys/MessageService.h"

#include <QDialog>
#include <QLineF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pprint;

namespace {

struct PdfPage {
    double width = 0, height = 0;  // points
    QStringList texts;
    QList<QPointF> textAt;         // baseline starts, points, y up
    QList<double> textSize;        // points
    QList<QLineF> lines;           // stroked runs: first to last point, points
    QList<double> lineWidth;
};

std::vector<PdfPage> readPdf(const QString& path)
{
    std::vector<PdfPage> pages;
    pdf::Reader r;
    EXPECT_TRUE(r.PDFInitialize());
    if (!r.PDFLoadFile(path)) {
        ADD_FAILURE() << r.PDFLastError().toStdString();
        return pages;
    }
    for (int i = 0; i < r.PDFGetPageCount(); ++i) {
        PdfPage pg;
        r.PDFSetCurrentPage(i);
        EXPECT_TRUE(r.PDFLoadPage());
        r.PDFGetPageSize(pg.width, pg.height);
        for (int k = 0; k < r.PDFGetObjectCount(); ++k) {
            pdf::TextObject t;
            pdf::LineObject l;
            if (r.PDFGetObjectType(k) == pdf::ObjectType::Line && r.PDFGetLineObject(k, l) && l.stroked && !l.x.empty()) {
                pg.lines << QLineF(l.x.front(), l.y.front(), l.x.back(), l.y.back());
                pg.lineWidth << l.width;
            }
            if (r.PDFGetObjectType(k) == pdf::ObjectType::Text && r.PDFGetTextObject(k, t)) {
                pg.texts << t.text.trimmed();
                pg.textAt << QPointF(t.x, t.y);
                pg.textSize << t.size;
            }
        }
        pages.push_back(pg);
    }
    r.PDFTerminate();
    return pages;
}

// Draws a label one inch right of and one inch below the printable area's corner, and a
// one-inch rule of 1 pt an inch below it.
void drawLabel(Printer& p, const QString& text)
{
    const DeviceCaps c = p.caps();
    p.canvas()->setPen(QPen(Qt::black, c.dpiX / 72.0));
    p.canvas()->drawLine(QPointF(c.dpiX, 2 * c.dpiY), QPointF(2 * c.dpiX, 2 * c.dpiY));
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(c.dpiY / 6);
    p.canvas()->setFont(f);
    p.canvas()->drawText(QPointF(c.dpiX, c.dpiY), text);
}

constexpr double kPtPerMm = 72.0 / 25.4;

class PdfPrint : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("out.pdf")); }
};

} // namespace

TEST_F(PdfPrint, PaperChangesBetweenPagesOfOneJob)
{
    Printer p;
    ASSERT_TRUE(p.selectPdf(path()));
    ASSERT_TRUE(p.setPaperByName(QStringLiteral("A4"), kPortrait));
    EXPECT_EQ(p.paperNumber(), 9);
    EXPECT_EQ(p.orientation(), kPortrait);
    ASSERT_TRUE(p.beginDoc(QStringLiteral("sheetentry")));
    drawLabel(p, QStringLiteral("PAGE1"));
    // As a print run switching to the next page's paper: the paper, then the new page.
    ASSERT_TRUE(p.setPaperByName(QStringLiteral("A3"), kLandscape));
    ASSERT_TRUE(p.newPage());
    drawLabel(p, QStringLiteral("PAGE2"));
    ASSERT_TRUE(p.endDoc()) << p.lastError().toStdString();

    const std::vector<PdfPage> pages = readPdf(path());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NEAR(pages[0].width, 210 * kPtPerMm, 1);
    EXPECT_NEAR(pages[0].height, 297 * kPtPerMm, 1);
    EXPECT_NEAR(pages[1].width, 420 * kPtPerMm, 1);
    EXPECT_NEAR(pages[1].height, 297 * kPtPerMm, 1);
    ASSERT_EQ(pages[0].texts, QStringList{QStringLiteral("PAGE1")});
    ASSERT_EQ(pages[1].texts, QStringList{QStringLiteral("PAGE2")});
}

TEST_F(PdfPrint, CanvasStartsAtThePrintableCorner)
{
    Printer p;
    ASSERT_TRUE(p.selectPdf(path()));
    ASSERT_TRUE(p.setPaperNumber(9));
    const DeviceCaps c = p.caps();
    // The figures agree with each other and with the sheet.
    // Qt keeps ISO sizes in whole points, so half a millimetre is allowed.
    EXPECT_NEAR(c.physicalWidth, 210 / 25.4 * c.dpiX, c.dpiX / 50.0);
    EXPECT_NEAR(c.physicalHeight, 297 / 25.4 * c.dpiY, c.dpiY / 50.0);
    EXPECT_EQ(c.physicalOffsetX * 2 + c.horzRes, c.physicalWidth);  // even margins on a PDF
    EXPECT_NEAR(c.horzSize, c.horzRes * 25.4 / c.dpiX, 0.1);
    EXPECT_NEAR(c.vertSize, c.vertRes * 25.4 / c.dpiY, 0.1);
    ASSERT_TRUE(p.beginDoc(QStringLiteral("t")));
    drawLabel(p, QStringLiteral("X"));
    ASSERT_TRUE(p.endDoc());
    const std::vector<PdfPage> pages = readPdf(path());
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].textAt.size(), 1);
    // The rule an inch below the label, an inch long and a point wide.
    ASSERT_EQ(pages[0].lines.size(), 1);
    EXPECT_NEAR(pages[0].lines[0].length(), 72, 0.5);
    EXPECT_NEAR(pages[0].lineWidth[0], 1, 0.05);
    const double offX = c.physicalOffsetX * 72.0 / c.dpiX, offY = c.physicalOffsetY * 72.0 / c.dpiY;
    EXPECT_NEAR(pages[0].textAt[0].x(), offX + 72, 1);
    EXPECT_NEAR(pages[0].textAt[0].y(), pages[0].height - offY - 72, 1);
}

TEST_F(PdfPrint, CopiesRepeatTheWholeJobInOrder)
{
    auto run = [&](int copies, const QString& file) {
        Printer p;
        EXPECT_TRUE(p.selectPdf(file));
        p.setCopies(copies);
        EXPECT_TRUE(p.setPaperByName(QStringLiteral("A4"), kPortrait));
        EXPECT_TRUE(p.beginDoc(QStringLiteral("t")));
        drawLabel(p, QStringLiteral("ONE"));
        EXPECT_TRUE(p.setPaperByName(QStringLiteral("B5"), kPortrait));
        EXPECT_TRUE(p.newPage());
        drawLabel(p, QStringLiteral("TWO"));
        EXPECT_TRUE(p.endDoc()) << p.lastError().toStdString();
        return readPdf(file);
    };
    const std::vector<PdfPage> once = run(1, dir.filePath(QStringLiteral("once.pdf")));
    const std::vector<PdfPage> pages = run(2, path());
    ASSERT_EQ(once.size(), 2u);
    ASSERT_EQ(pages.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Each copy's page is the page as printed once: paper, text, place and size.
        const PdfPage& want = once[i % 2];
        EXPECT_EQ(pages[i].texts, want.texts) << i;
        EXPECT_NEAR(pages[i].width, want.width, 0.5) << i;
        EXPECT_NEAR(pages[i].height, want.height, 0.5) << i;
        ASSERT_EQ(pages[i].textAt.size(), 1) << i;
        EXPECT_NEAR(pages[i].textAt[0].x(), want.textAt[0].x(), 0.5) << i;
        EXPECT_NEAR(pages[i].textAt[0].y(), want.textAt[0].y(), 0.5) << i;
        EXPECT_NEAR(pages[i].textSize[0], want.textSize[0], 0.5) << i;
        ASSERT_EQ(pages[i].lines.size(), 1) << i;
        EXPECT_NEAR(pages[i].lines[0].length(), 72, 0.5) << i;
        EXPECT_NEAR(pages[i].lines[0].x1(), want.lines[0].x1(), 0.5) << i;
        EXPECT_NEAR(pages[i].lines[0].y1(), want.lines[0].y1(), 0.5) << i;
        EXPECT_NEAR(pages[i].lineWidth[0], 1, 0.05) << i;
    }
    EXPECT_EQ(once[0].texts, QStringList{QStringLiteral("ONE")});
    EXPECT_NEAR(once[1].width, 182 * kPtPerMm, 1);
}

TEST_F(PdfPrint, CallsOutOfTurnAndUnknownChoicesAreRefused)
{
    Printer p;
    ASSERT_TRUE(p.selectPdf(QString()));
    EXPECT_FALSE(p.beginDoc(QStringLiteral("t")));
    EXPECT_FALSE(p.lastError().isEmpty());
    EXPECT_FALSE(p.newPage());
    EXPECT_FALSE(p.endDoc());
    EXPECT_FALSE(p.selectPrinter(QStringLiteral("どこにもないプリンター")));
    EXPECT_TRUE(p.isPdf());

    ASSERT_TRUE(p.setPaperNumber(9));
    EXPECT_FALSE(p.setPaperNumber(9999));
    EXPECT_EQ(p.paperNumber(), 9);
    // No paper of that name: the paper stays, the orientation is still taken.
    EXPECT_FALSE(p.setPaperByName(QStringLiteral("X9"), kLandscape));
    EXPECT_EQ(p.paperNumber(), 9);
    EXPECT_EQ(p.orientation(), kLandscape);
    // Orientation 0 keeps what the printer has.
    EXPECT_TRUE(p.setPaperByName(QStringLiteral("A3"), 0));
    EXPECT_EQ(p.orientation(), kLandscape);

    // A file that cannot be made: the job does not start.
    ASSERT_TRUE(p.selectPdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf"))));
    EXPECT_FALSE(p.beginDoc(QStringLiteral("t")));
    EXPECT_FALSE(p.printing());
    EXPECT_FALSE(p.lastError().isEmpty());
    // With copies the pages are recorded first, so the failure comes at the end of the job.
    p.setCopies(2);
    ASSERT_TRUE(p.beginDoc(QStringLiteral("t")));
    EXPECT_FALSE(p.endDoc());
    EXPECT_FALSE(p.lastError().isEmpty());
    p.setCopies(1);

    ASSERT_TRUE(p.selectPdf(path()));
    ASSERT_TRUE(p.beginDoc(QStringLiteral("t")));
    EXPECT_FALSE(p.beginDoc(QStringLiteral("again")));
    EXPECT_FALSE(p.selectPdf(dir.filePath(QStringLiteral("other.pdf"))));
    p.abortDoc();
    EXPECT_FALSE(p.printing());
}

TEST_F(PdfPrint, PrintDialogStandsInForTheDriverSheet)
{
    Printer p;
    ASSERT_TRUE(p.selectPdf(path()));
    p.setCopies(3);
    int shown = 0;
    {
        psys::MessageScript script;
        script.onDialog([&](QDialog*) {
            ++shown;
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(p.propertiesDialog(nullptr));
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(p.copies(), 3);
    {
        psys::MessageScript script;
        script.onDialog([&](QDialog*) { return int(QDialog::Accepted); });
        EXPECT_TRUE(p.propertiesDialog(nullptr));
    }
}
