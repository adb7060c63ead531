/*
 * Runs the reader against PDF files written on the spot and compares the objects it returns with
 * the shapes that were drawn. Files come from two sources: Qt's PDF writer for realistic pages
 * with text and pictures, and raw content streams where the exact operators matter. A test writes
 * a file into the fixture's temporary directory, then loads the file, optionally chooses a page,
 * loads that page and only then asks for objects. Failures are checked by a word in the Japanese
 * reason, so rewording a message in the reader can break tests here.
 */
#include "PdfMaker.h"
#include "PdfReader.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pdftest;
using pdf::ObjectType;

namespace {

// Painter y (down from the top) to the reader's y (up from the bottom) on an A4 page.
double up(double y) { return kA4H - y; }

// The standard page of these tests: the shared shapes, one line of mixed Latin and Japanese text,
// and one picture. Expected values elsewhere are the painter coordinates used here with y turned
// over by up().
void drawingPage(QPainter& p)
{
    drawShapes(p, QStringLiteral("ABC 日本語"));
    // Top half blue, bottom half red: blocks, so a lossy encoding keeps them.
    QImage img(32, 16, QImage::Format_RGB32);
    // Everything is red first, then rows 0 to 7 of the 16 are painted blue, which leaves rows 8 to
    // 15 red.
    img.fill(QColor(255, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            img.setPixelColor(x, y, QColor(0, 0, 255));
    p.drawImage(QRectF(100, 500, 80, 40), img);
}

// gtest builds a new fixture for each test, so each has its own directory and an initialized
// reader with no file open. Inside the tests the plain name Reader means this fixture; the class
// under test has to be written pdf::Reader.
class Reader : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    pdf::Reader r;
    QString path(const QString& name) const { return tmp.filePath(name); }

    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests may rely on a usable
        // directory and an initialized reader.
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(r.PDFInitialize());
    }

    // Objects of the loaded page by type.
    std::vector<int> ofType(ObjectType t) const
    {
        // The result holds indices into the page's object list, in the reader's order. They are
        // good only until the next page or file is loaded.
        std::vector<int> out;
        for (int i = 0; i < r.PDFGetObjectCount(); ++i)
            if (r.PDFGetObjectType(i) == t)
                out.push_back(i);
        return out;
    }

    // Looks for one line object with exactly these points in this order, each coordinate closer
    // than tol. The same line drawn from the other end does not match; other lines on the page are
    // ignored.
    bool hasLine(const std::vector<QPointF>& pts, double tol = 0.05) const
    {
        for (int i : ofType(ObjectType::Line)) {
            pdf::LineObject l;
            r.PDFGetLineObject(i, l);
            if (l.x.size() != pts.size())
                continue;
            bool same = true;
            for (size_t k = 0; k < pts.size() && same; ++k)
                same = std::abs(l.x[k] - pts[k].x()) < tol && std::abs(l.y[k] - pts[k].y()) < tol;
            if (same)
                return true;
        }
        return false;
    }
};

TEST_F(Reader, GivesTheObjectsOfAPageInPointsFromTheLowerLeft)
{
    const QString f = path("drawing.pdf");
    ASSERT_TRUE(writePdf(f, {drawingPage}));
    ASSERT_TRUE(r.PDFLoadFile(f)) << r.PDFLastError().toStdString();
    EXPECT_EQ(r.PDFGetPageCount(), 1);
    ASSERT_TRUE(r.PDFSetCurrentPage(0));
    ASSERT_TRUE(r.PDFLoadPage()) << r.PDFLastError().toStdString();
    double w = 0, h = 0;
    // The size is compared loosely because the writer may round the page size.
    ASSERT_TRUE(r.PDFGetPageSize(w, h));
    EXPECT_NEAR(w, kA4W, 0.5);
    EXPECT_NEAR(h, kA4H, 0.5);

    // The painter's y of 100 becomes 842 - 100 = 742 in the reader.
    EXPECT_TRUE(hasLine({{100, up(100)}, {200, up(100)}}));
    EXPECT_TRUE(hasLine({{100, up(200)}, {150, up(250)}, {200, up(200)}}));
    {
        pdf::LineObject l;
        const auto lines = ofType(ObjectType::Line);
        ASSERT_FALSE(lines.empty());
        // Which line comes first doesn't matter: the line and the polyline are drawn with the same
        // black pen, 2 points wide.
        ASSERT_TRUE(r.PDFGetLineObject(lines.front(), l));
        EXPECT_TRUE(l.stroked);
        EXPECT_NEAR(l.width, 2.0, 0.01);
        EXPECT_EQ(l.rgb, 0);
    }

    const auto curves = ofType(ObjectType::Bezier);
    ASSERT_EQ(curves.size(), 1u);
    pdf::BezierObject b;
    ASSERT_TRUE(r.PDFGetBezierObject(curves[0], b));
    // Given in painter units; up() turns the y values 300 and 250 into 542 and 592.
    const double bx[] = {300, 320, 380, 400}, by[] = {300, 250, 250, 300};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(b.x[k], bx[k], 0.05) << k;
        EXPECT_NEAR(b.y[k], up(by[k]), 0.05) << k;
    }

    const auto texts = ofType(ObjectType::Text);
    ASSERT_EQ(texts.size(), 1u);
    pdf::TextObject t;
    ASSERT_TRUE(r.PDFGetTextObject(texts[0], t));
    EXPECT_EQ(t.text, QStringLiteral("ABC 日本語"));
    EXPECT_NEAR(t.x, 100, 0.5);
    EXPECT_NEAR(t.y, up(400), 0.5);
    EXPECT_NEAR(t.size, 12, 0.1);
    EXPECT_NEAR(t.angle, 0, 0.01);
    // A wide range, since the length depends on the font's own widths. At size 12 the three
    // Japanese characters take about 36 points and, at half width, the four others about 24, so
    // roughly 60.
    EXPECT_GT(t.length, 40);
    EXPECT_LT(t.length, 80);

    const auto images = ofType(ObjectType::Image);
    ASSERT_EQ(images.size(), 1u);
    pdf::ImageObject im;
    ASSERT_TRUE(r.PDFGetImageObject(images[0], im));
    EXPECT_EQ(im.pixelWidth, 32);
    EXPECT_EQ(im.pixelHeight, 16);
    EXPECT_NEAR(im.x1, 100, 0.05);
    // The picture hangs down from painter y 500 by 40 points, so its lower edge is at 842 - 540 =
    // 302 and its upper edge at 842 - 500 = 342.
    EXPECT_NEAR(im.y1, up(540), 0.05);
    EXPECT_NEAR(im.x2, 180, 0.05);
    EXPECT_NEAR(im.y2, up(500), 0.05);
    const QString png = path("img.png");
    ASSERT_TRUE(r.PDFSaveImageFile(images[0], png)) << r.PDFLastError().toStdString();
    const QImage back(png);
    ASSERT_EQ(back.size(), QSize(32, 16));
    // The samples lie well inside each colour block and the thresholds are loose, so lossy
    // compression passes while an upside-down picture or swapped colour channels fail.
    EXPECT_GT(back.pixelColor(4, 2).blue(), 200);  // the first row is the top
    EXPECT_LT(back.pixelColor(4, 2).red(), 50);
    EXPECT_GT(back.pixelColor(28, 13).red(), 200);
    EXPECT_LT(back.pixelColor(28, 13).blue(), 50);

    // Asking for an object as the wrong type gives nothing.
    pdf::LineObject none;
    EXPECT_FALSE(r.PDFGetLineObject(texts[0], none));
    // -1 and the object count itself are the nearest indices outside the valid range.
    EXPECT_FALSE(r.PDFGetTextObject(-1, t));
    EXPECT_EQ(r.PDFGetObjectType(r.PDFGetObjectCount()), ObjectType::None);
    EXPECT_FALSE(r.PDFSaveImageFile(texts[0], png));
}

TEST_F(Reader, TurnedTextKeepsItsAngleAndLinesAreSeparateObjects)
{
    const QString f = path("text.pdf");
    ASSERT_TRUE(writePdf(f, {[](QPainter& p) {
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(20);
        p.setFont(font);
        p.drawText(QPointF(50, 100), QStringLiteral("first"));
        p.drawText(QPointF(50, 200), QStringLiteral("second"));
        // The translation comes before the rotation, so the text starts at painter (300, 500)
        // whatever the angle, which is (300, 342) for the reader. Painter y points down, so a
        // negative angle here is a positive one in the reader.
        p.translate(300, 500);
        p.rotate(-30);  // counter-clockwise on the page
        p.drawText(QPointF(0, 0), QStringLiteral("turned"));
    }}));
    ASSERT_TRUE(r.PDFLoadFile(f));
    // No page is chosen first: a newly loaded file starts on page 0.
    ASSERT_TRUE(r.PDFLoadPage());
    // Keyed by the text so that the test does not depend on the order of the objects. Had the
    // reader joined two of the strings into one object, the count of three below would fail.
    std::map<QString, pdf::TextObject> byText;
    for (int i : ofType(ObjectType::Text)) {
        pdf::TextObject t;
        r.PDFGetTextObject(i, t);
        byText[t.text] = t;
    }
    ASSERT_EQ(byText.size(), 3u);
    EXPECT_NEAR(byText["first"].y, up(100), 0.5);
    EXPECT_NEAR(byText["second"].y, up(200), 0.5);
    EXPECT_NEAR(byText["second"].size, 20, 0.1);
    const pdf::TextObject& t = byText["turned"];
    EXPECT_NEAR(t.angle, 30, 0.1);
    EXPECT_NEAR(t.x, 300, 0.5);
    EXPECT_NEAR(t.y, up(500), 0.5);
    EXPECT_NEAR(t.size, 20, 0.1);
}

TEST_F(Reader, AFilledAndStrokedShapeIsOneClosedOutline)
{
    // Filled and stroked in one operator, then filled only.
    const QString f = path("fill.pdf");
    ASSERT_TRUE(writeBytes(f, rawPdf("0 0.5 0 rg 2 w 10 10 100 50 re B 150 10 20 20 re f")));
    ASSERT_TRUE(r.PDFLoadFile(f));
    ASSERT_TRUE(r.PDFLoadPage());
    const auto lines = ofType(ObjectType::Line);
    ASSERT_EQ(lines.size(), 2u);
    pdf::LineObject a, b;
    r.PDFGetLineObject(lines[0], a);
    r.PDFGetLineObject(lines[1], b);
    // The order of the two shapes is not part of the check: a becomes the rectangle starting at x
    // 10, b the one at x 150.
    if (a.x.front() > b.x.front())
        std::swap(a, b);
    EXPECT_TRUE(a.filled && a.stroked && a.closed);
    // The content sets only the fill colour, so the stroke keeps the PDF default of black.
    EXPECT_EQ(a.rgb, 0);  // the stroke's colour
    EXPECT_DOUBLE_EQ(a.width, 2);
    // Four corners plus the first one repeated to close the run.
    EXPECT_EQ(a.x.size(), 5u);
    EXPECT_DOUBLE_EQ(a.x.front(), a.x.back());
    EXPECT_DOUBLE_EQ(a.y.front(), a.y.back());
    EXPECT_TRUE(b.filled && !b.stroked && b.closed);
    // A green of 0.5 is 127.5 out of 255 and is expected rounded up to 128, hex 80.
    EXPECT_EQ(b.rgb, 0x008000);
    EXPECT_DOUBLE_EQ(b.width, 0);
}

TEST_F(Reader, PathsAreCutIntoRunsAndCurves)
{
    // Each case: content, then the objects in order: 'L' + point count (+ 'c' when closed) or 'B'.
    const struct {
        // A run counts as closed only if its subpath is straight all the way round. Once a curve
        // interrupts it, the closing edge becomes part of an open run: in the fourth case the last
        // run goes from the curve's end (80,10) to (80,50) and back to (10,10), which gives L3
        // without the c.
        const char* content;
        std::vector<std::string> objects;
    } cases[] = {
        {"10 10 m 50 10 l 50 50 l h S", {"L4c"}},
        {"10 10 m 50 10 l 50 50 l S", {"L3"}},
        {"10 10 m 20 30 40 30 50 10 c h S", {"B", "L2"}},
        {"10 10 m 50 10 l 60 20 70 20 80 10 c 80 50 l h S", {"L2", "B", "L3"}},
        {"10 10 40 20 re S", {"L5c"}},
        {"10 10 m 30 30 50 10 v S", {"B"}},
        {"10 10 m 10 10 l 20 20 m 30 30 l S", {"L2"}},  // a run of one point gives nothing
        {"10 10 m 20 20 l S 10 10 m 20 20 l f", {"L2", "L2"}},  // stroke then fill are two
    };
    for (const auto& c : cases) {
        const QString f = path("path.pdf");
        ASSERT_TRUE(writeBytes(f, rawPdf(c.content)));
        ASSERT_TRUE(r.PDFLoadFile(f));
        ASSERT_TRUE(r.PDFLoadPage()) << c.content;
        std::vector<std::string> got;
        for (int i = 0; i < r.PDFGetObjectCount(); ++i) {
            pdf::LineObject l;
            // The getter answers false for an object of another type, so it also serves as the
            // type test.
            if (r.PDFGetLineObject(i, l))
                got.push_back("L" + std::to_string(l.x.size()) + (l.closed ? "c" : ""));
            else if (r.PDFGetObjectType(i) == ObjectType::Bezier)
                got.push_back("B");
        }
        EXPECT_EQ(got, c.objects) << c.content;
    }
    // The curve starts where the pen was and its end is where the next run begins.
    ASSERT_TRUE(writeBytes(path("path.pdf"), rawPdf("10 10 m 50 10 l 60 20 70 20 80 10 c 80 50 l S")));
    ASSERT_TRUE(r.PDFLoadFile(path("path.pdf")));
    ASSERT_TRUE(r.PDFLoadPage());
    pdf::BezierObject b;
    pdf::LineObject l;
    // The page gives a line, the curve and a line, so the curve is object 1 and the run after it
    // object 2.
    ASSERT_TRUE(r.PDFGetBezierObject(1, b));
    ASSERT_TRUE(r.PDFGetLineObject(2, l));
    EXPECT_DOUBLE_EQ(b.x[0], 50);
    EXPECT_DOUBLE_EQ(b.y[0], 10);
    EXPECT_DOUBLE_EQ(l.x[0], 80);
    EXPECT_DOUBLE_EQ(l.y[0], 10);
}

TEST_F(Reader, APageWithContentErrorsIsRefused)
{
    // Rather than half a drawing passed off as the whole.
    for (const char* content : {"0 0 m 10 10 l S ) ] >> ( 5 5 m 6 6 l S", "0 0 m 10 10 l S /Missing Do"}) {
        const QString f = path("errors.pdf");
        ASSERT_TRUE(writeBytes(f, rawPdf(content)));
        ASSERT_TRUE(r.PDFLoadFile(f));
        // The file itself is well formed and opens; the error shows only when the page's content
        // is read. Both contents begin with a valid line, so the count of 0 below proves that
        // objects read before the error are dropped too.
        EXPECT_FALSE(r.PDFLoadPage()) << content;
        EXPECT_TRUE(r.PDFLastError().contains(QStringLiteral("壊れて"))) << content;
        EXPECT_EQ(r.PDFGetObjectCount(), 0);
    }
}

TEST_F(Reader, CoordinatesAreOnThePageAsShown)
{
    // User space (60,60)-(70,60) on a page whose corner is at (50,50); then the page turned.
    const struct {
        // The corner (50,50) is subtracted first, so (60,60) becomes (10,10). Rotate 90 turns the
        // page clockwise and swaps its sides to 100 by 200: the new x is the old y, and the new y
        // is 200 minus the old x, so x values 10 and 20 become y values 190 and 180.
        const char* page;
        double w, h, x1, y1, x2, y2;
    } cases[] = {
        {"/MediaBox [50 50 250 150]", 200, 100, 10, 10, 20, 10},
        {"/MediaBox [50 50 250 150] /Rotate 90", 100, 200, 10, 190, 10, 180},
    };
    for (const auto& c : cases) {
        const QString f = path("page.pdf");
        ASSERT_TRUE(writeBytes(f, rawPdf("60 60 m 70 60 l S", {}, c.page)));
        ASSERT_TRUE(r.PDFLoadFile(f));
        ASSERT_TRUE(r.PDFLoadPage());
        double w, h;
        ASSERT_TRUE(r.PDFGetPageSize(w, h));
        EXPECT_NEAR(w, c.w, 0.01) << c.page;
        EXPECT_NEAR(h, c.h, 0.01) << c.page;
        pdf::LineObject l;
        ASSERT_TRUE(r.PDFGetLineObject(0, l)) << c.page;
        ASSERT_EQ(l.x.size(), 2u);
        EXPECT_NEAR(l.x[0], c.x1, 0.01) << c.page;
        EXPECT_NEAR(l.y[0], c.y1, 0.01) << c.page;
        EXPECT_NEAR(l.x[1], c.x2, 0.01) << c.page;
        EXPECT_NEAR(l.y[1], c.y2, 0.01) << c.page;
    }
}

TEST_F(Reader, PagesAreChosenByNumberFromZero)
{
    const QString f = path("two.pdf");
    ASSERT_TRUE(writePdf(f, {drawingPage, [](QPainter& p) { p.drawLine(QPointF(10, 20), QPointF(30, 40)); }}));
    ASSERT_TRUE(r.PDFLoadFile(f));
    EXPECT_EQ(r.PDFGetPageCount(), 2);
    ASSERT_TRUE(r.PDFSetCurrentPage(1));
    ASSERT_TRUE(r.PDFLoadPage());
    // The first page holds several objects, so a count of 1 shows that the second page was really
    // the one read.
    ASSERT_EQ(r.PDFGetObjectCount(), 1);
    EXPECT_TRUE(hasLine({{10, up(20)}, {30, up(40)}}));
    // The two numbers just outside the valid pages 0 and 1. A refused choice must leave page 1
    // current.
    for (int bad : {-1, 2}) {
        EXPECT_FALSE(r.PDFSetCurrentPage(bad)) << bad;
        EXPECT_FALSE(r.PDFLastError().isEmpty());
        EXPECT_EQ(r.PDFGetCurrentPage(), 1);
    }
    // Loading another file forgets the page before.
    ASSERT_TRUE(r.PDFLoadFile(f));
    // Opening a file reads no objects by itself; they appear only after PDFLoadPage().
    EXPECT_EQ(r.PDFGetObjectCount(), 0);
    EXPECT_EQ(r.PDFGetCurrentPage(), 0);
}

TEST_F(Reader, BadFilesAreRefusedWithAReason)
{
    const QString good = path("good.pdf");
    ASSERT_TRUE(writePdf(good, {drawingPage}));
    const QByteArray bytes = readBytes(good);
    QByteArray noise(4096, '\0');
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    QRandomGenerator gen(7);
    for (char& c : noise)
        c = char(gen.bounded(256));
    // The standard handler with a user password: the empty password does not open it.
    const QByteArray locked =
        rawPdf("0 0 m 10 10 l S", "/Encrypt << /Filter /Standard /V 1 /R 2 /P -4 /O <" + QByteArray(64, 'a') +
                                      "> /U <" + QByteArray(64, 'b') + "> >> /ID [<0123456789abcdef0123456789abcdef> "
                                                                       "<0123456789abcdef0123456789abcdef>]");
    const struct {
        const char* name;
        // The nopages.pdf entry pads its replacement with spaces to the length of the original
        // text, which keeps the offsets in the cross-reference table correct. The file is thus
        // refused for having no pages and not for being damaged.
        QByteArray data;
        const char* reason;  // words the reason holds
    } cases[] = {
        {"empty.pdf", QByteArray(), "空"},
        {"noise.pdf", noise, "壊れて"},
        {"text.pdf", QByteArray("これはPDFではありません\n"), "壊れて"},
        {"head.pdf", bytes.left(bytes.size() / 8), "壊れて"},
        {"locked.pdf", locked, "パスワード"},
        {"nopages.pdf", rawPdf("").replace("/Kids [3 0 R] /Count 1", "/Kids []      /Count 0"), "ページがありません"},
    };
    for (const auto& c : cases) {
        const QString f = path(QString::fromUtf8(c.name));
        ASSERT_TRUE(writeBytes(f, c.data));
        // A file may open after repair but then its page must fail; it never both opens and reads.
        const bool opened = r.PDFLoadFile(f);
        // The chain stops at the first step that fails, so the reason checked below belongs to
        // that step, whether it was opening the file or reading its page.
        const bool read = opened && r.PDFGetPageCount() > 0 && r.PDFLoadPage() && r.PDFGetObjectCount() > 0;
        EXPECT_FALSE(read) << c.name;
        EXPECT_TRUE(r.PDFLastError().contains(QString::fromUtf8(c.reason)))
            << c.name << " " << r.PDFLastError().toStdString();
    }
    EXPECT_FALSE(r.PDFLoadFile(path("missing.pdf")));
    EXPECT_TRUE(r.PDFLastError().contains(QStringLiteral("見つかりません")));
    // The failed load leaves no file open, so there are no pages to count or read.
    EXPECT_EQ(r.PDFGetPageCount(), 0);
    EXPECT_FALSE(r.PDFLoadPage());
}

TEST_F(Reader, EveryCutOfAFileIsHandled)
{
    // Truncated copies at many lengths: each either reads or fails with a reason, never crashes.
    const QString good = path("good.pdf");
    ASSERT_TRUE(writePdf(good, {drawingPage, drawingPage}));
    const QByteArray bytes = readBytes(good);
    const QString f = path("cut.pdf");
    // The step is a 97th of the file, at least one byte: a file of 9700 bytes is cut at 16, 116,
    // 216 and so on. The full length is left out, as that would be no cut.
    for (qsizetype n = 16; n < bytes.size(); n += std::max<qsizetype>(1, bytes.size() / 97)) {
        ASSERT_TRUE(writeBytes(f, bytes.left(n)));
        if (!r.PDFLoadFile(f)) {
            EXPECT_FALSE(r.PDFLastError().isEmpty()) << n;
            continue;
        }
        for (int pg = 0; pg < r.PDFGetPageCount(); ++pg) {
            // A number below the page count must be accepted even if that page turns out to be
            // damaged; only reading it may fail.
            ASSERT_TRUE(r.PDFSetCurrentPage(pg));
            if (!r.PDFLoadPage()) {
                EXPECT_FALSE(r.PDFLastError().isEmpty()) << n;
            }
        }
    }
}

TEST_F(Reader, APageOverTheObjectLimitIsRefused)
{
    QByteArray content;
    // Fifty separate vertical lines painted by a single S, so one path yields 50 objects with 100
    // points.
    for (int i = 0; i < 50; ++i)
        content += QByteArray::number(i) + " 0 m " + QByteArray::number(i) + " 10 l ";
    content += "S";
    const QString f = path("many.pdf");
    ASSERT_TRUE(writeBytes(f, rawPdf(content)));
    ASSERT_TRUE(r.PDFLoadFile(f));
    ASSERT_TRUE(r.PDFLoadPage());
    EXPECT_EQ(r.PDFGetObjectCount(), 50);

    // The point limit is far above the 100 points needed, so only the object limit can refuse the
    // page. New limits apply to the next PDFLoadPage(), without opening the file again.
    r.setLimits(49, 1000);
    EXPECT_FALSE(r.PDFLoadPage());
    EXPECT_TRUE(r.PDFLastError().contains(QStringLiteral("多すぎる")));
    EXPECT_EQ(r.PDFGetObjectCount(), 0);

    // Now the object limit has room and the points decide: 50 lines need 100, so 99 refuses and
    // exactly 100 is still allowed.
    r.setLimits(1000, 99);  // two points a line
    EXPECT_FALSE(r.PDFLoadPage());
    r.setLimits(1000, 100);
    EXPECT_TRUE(r.PDFLoadPage());
}

TEST_F(Reader, HugeImagesAreRefusedWithoutTakingTheMemory)
{
    // Grey pixels declared, a few bytes given.
    const QByteArray data = qCompress(QByteArray(1000, '\x80')).mid(4);
    // Builds a page with one inline picture of the declared size over the same short data.
    // qCompress() puts a four-byte length before the zlib stream, which the Flate filter would not
    // understand, hence the mid(4) above. The cm matrix stretches the unit square to 100 by 50
    // points, the upper-right corner checked below.
    auto file = [&](int w, int h) {
        const QString f = path("huge.pdf");
        const QByteArray content = "q 100 0 0 50 0 0 cm BI /W " + QByteArray::number(w) + " /H " + QByteArray::number(h) +
                                   " /CS /G /BPC 8 /F /Fl ID " + data + " EI Q";
        return writeBytes(f, rawPdf(content)) ? f : QString();
    };
    // Over the decoding limit: placed, but not saved.
    ASSERT_TRUE(r.PDFLoadFile(file(11000, 10000)));
    ASSERT_TRUE(r.PDFLoadPage());
    ASSERT_EQ(r.PDFGetObjectCount(), 1);
    pdf::ImageObject im;
    ASSERT_TRUE(r.PDFGetImageObject(0, im));
    EXPECT_EQ(im.pixelWidth, 11000);
    EXPECT_DOUBLE_EQ(im.x2, 100);
    EXPECT_DOUBLE_EQ(im.y2, 50);
    EXPECT_FALSE(r.PDFSaveImageFile(0, path("huge.png")));
    EXPECT_TRUE(r.PDFLastError().contains(QStringLiteral("大きすぎる")));
    // A refused picture must not leave an empty or partial file behind.
    EXPECT_FALSE(QFile::exists(path("huge.png")));

    // Beyond the reader's memory: the page fails instead of the machine running out.
    ASSERT_TRUE(r.PDFLoadFile(file(60000, 60000)));
    EXPECT_FALSE(r.PDFLoadPage());
    EXPECT_FALSE(r.PDFLastError().isEmpty());
}

TEST_F(Reader, CallsBeforeInitializeOrAfterTerminateFail)
{
    // This reader bypasses the fixture, whose SetUp() has already initialized r.
    pdf::Reader fresh;
    EXPECT_FALSE(fresh.PDFLoadFile(path("x.pdf")));
    EXPECT_FALSE(fresh.PDFLastError().isEmpty());
    const QString f = path("one.pdf");
    ASSERT_TRUE(writePdf(f, {drawingPage}));
    ASSERT_TRUE(r.PDFLoadFile(f));
    ASSERT_TRUE(r.PDFLoadPage());
    r.PDFTerminate();
    EXPECT_EQ(r.PDFGetObjectCount(), 0);
    EXPECT_EQ(r.PDFGetPageCount(), 0);
    // The same file opened a moment ago, so only the terminated state can make this fail.
    // Initializing again must make the same reader usable once more.
    EXPECT_FALSE(r.PDFLoadFile(f));
    ASSERT_TRUE(r.PDFInitialize());
    EXPECT_TRUE(r.PDFLoadFile(f));
}

} // namespace
