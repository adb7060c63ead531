#include "print/Printer.h"

#include "pdf/PdfReader.h"
#include "sys/MessageService.h"

#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pprint;

namespace {

struct PdfPage {
    double width = 0, height = 0;  // points
    QStringList texts;
    QList<QPointF> textAt;         // baseline starts, points, y up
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
            if (r.PDFGetObjectType(k) == pdf::ObjectType::Text && r.PDFGetTextObject(k, t)) {
                pg.texts << t.text.trimmed();
                pg.textAt << QPointF(t.x, t.y);
            }
        }
        pages.push_back(pg);
    }
    r.PDFTerminate();
    return pages;
}

// Draws a label one inch right of and one inch below the printable area's corner.
void drawLabel(Printer& p, const QString& text)
{
    const DeviceCaps c = p.caps();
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
    const double offX = c.physicalOffsetX * 72.0 / c.dpiX, offY = c.physicalOffsetY * 72.0 / c.dpiY;
    EXPECT_NEAR(pages[0].textAt[0].x(), offX + 72, 1);
    EXPECT_NEAR(pages[0].textAt[0].y(), pages[0].height - offY - 72, 1);
}

TEST_F(PdfPrint, CopiesRepeatTheWholeJobInOrder)
{
    Printer p;
    ASSERT_TRUE(p.selectPdf(path()));
    p.setCopies(2);
    ASSERT_TRUE(p.setPaperByName(QStringLiteral("A4"), kPortrait));
    ASSERT_TRUE(p.beginDoc(QStringLiteral("t")));
    drawLabel(p, QStringLiteral("ONE"));
    ASSERT_TRUE(p.setPaperByName(QStringLiteral("B5"), kPortrait));
    ASSERT_TRUE(p.newPage());
    drawLabel(p, QStringLiteral("TWO"));
    ASSERT_TRUE(p.endDoc()) << p.lastError().toStdString();
    const std::vector<PdfPage> pages = readPdf(path());
    ASSERT_EQ(pages.size(), 4u);
    const char* order[] = {"ONE", "TWO", "ONE", "TWO"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pages[i].texts, QStringList{QString::fromLatin1(order[i])}) << i;
        EXPECT_NEAR(pages[i].width, (i % 2 ? 182 : 210) * kPtPerMm, 1) << i;
    }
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
