#include "mdlPdfImport.h"
#include "mdlSystemPath.h"
#include "pdf/tests/PdfMaker.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pdftest;

namespace {

// Drawing units per point at 1/100: 25.4 / 72 mm on paper, a hundred times that in the drawing.
constexpr double kScale = 0.01;
constexpr double kK = 25.4 / 72.0 / kScale;
constexpr double kAx = 1000, kAy = 2000;  // draw area's lower-left corner

void firstPage(QPainter& p)
{
    drawShapes(p, QStringLiteral("給水管 20mm"));
    QImage img(16, 8, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 255));
    p.drawImage(QRectF(100, 500, 80, 40), img);
}

void secondPage(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2));  // Qt writes thinner pens as filled outlines
    p.drawLine(QPointF(10, 20), QPointF(30, 40));
}

class PdfImport : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    PwDocument doc;
    QString twoPages;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(doc.SetDrawArea(kAx, kAy, kAx + 42000, kAy + 29700, kScale));
        twoPages = tmp.filePath(QStringLiteral("図面 二枚.pdf"));
        ASSERT_TRUE(writePdf(twoPages, {firstPage, secondPage}));
    }

    std::vector<const pw::Elm*> ofType(int type) const
    {
        std::vector<const pw::Elm*> out;
        for (int n = 1; n <= doc.lastElmNo(); ++n)
            if (const pw::Elm* e = doc.elm(n); e && !doc.IsDeleted(n) && e->type == type)
                out.push_back(e);
        return out;
    }

    // Page point (y down from the top of an A4 page) to drawing units, for page pageX placed
    // at x offset dx in drawing units.
    static double X(double x, double dx = 0) { return kAx + dx + x * kK; }
    static double Y(double y) { return kAy + (kA4H - y) * kK; }

    bool hasLine(double x1, double y1, double x2, double y2) const
    {
        for (const pw::Elm* e : ofType(pw::kLine))
            if (std::abs(e->g[0] - x1) < 5 && std::abs(e->g[1] - y1) < 5 && std::abs(e->g[2] - x2) < 5 &&
                std::abs(e->g[3] - y2) < 5)
                return true;
        return false;
    }
};

TEST_F(PdfImport, EveryPageComesInSideBySideInOneUndoStep)
{
    ASSERT_TRUE(doc.SetLayerNoInfo(3, QStringLiteral("取込"), true, true, true));
    doc.LineColor(5);
    doc.TextColor(6);
    doc.TextHeight2(99);
    doc.BeginCmd();
    doc.AddPoint(0, 0);  // already there; stays after the undo
    psys::MessageScript script;

    mdlPdfImport::ImportPdfFile(&doc, twoPages, true, -1);
    EXPECT_TRUE(script.shown().isEmpty());

    // First page at the draw area's corner; the second to its right, a page width and a gap on.
    const double page2 = (kA4W + 10 / (25.4 / 72.0)) * kK;
    EXPECT_TRUE(hasLine(X(100), Y(100), X(200), Y(100)));
    EXPECT_TRUE(hasLine(X(10, page2), Y(20), X(30, page2), Y(40)));
    EXPECT_EQ(ofType(pw::kLine).size(), 2u);
    for (const pw::Elm* e : ofType(pw::kLine)) {
        EXPECT_EQ(e->attr.color, 5);
        EXPECT_EQ(e->attr.layer, 3);
    }

    const auto polys = ofType(pw::kPoly);
    ASSERT_EQ(polys.size(), 1u);
    ASSERT_EQ(polys[0]->g.size(), 6u);
    EXPECT_NEAR(polys[0]->g[2], X(150), 5);
    EXPECT_NEAR(polys[0]->g[3], Y(250), 5);

    const auto curves = ofType(pw::kBezier);
    ASSERT_EQ(curves.size(), 1u);
    const double cx[] = {300, 320, 380, 400}, cy[] = {300, 250, 250, 300};
    ASSERT_EQ(curves[0]->g.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(curves[0]->g[size_t(2 * i)], X(cx[i]), 5) << i;
        EXPECT_NEAR(curves[0]->g[size_t(2 * i + 1)], Y(cy[i]), 5) << i;
    }

    const auto texts = ofType(pw::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->ex().text, QStringLiteral("給水管 20mm"));
    EXPECT_NEAR(texts[0]->g[0], X(100), 10);
    EXPECT_NEAR(texts[0]->g[1], Y(400), 10);
    ASSERT_TRUE(texts[0]->ex().textAttr);
    const pw::TextAttr& ta = *texts[0]->ex().textAttr;
    EXPECT_NEAR(ta.height2, 12 * kK, 1);  // 12 pt is 4.23 mm on paper
    EXPECT_EQ(ta.position, 0);
    EXPECT_EQ(ta.color, 6);
    EXPECT_NEAR(ta.angle, 0, 0.01);
    // The text runs as long as on the page (it is about 60 pt there).
    const double laidOut = pw::geo::lineWidth(texts[0]->ex().text, ta);
    EXPECT_GT(laidOut, 40 * kK);
    EXPECT_LT(laidOut, 80 * kK);
    EXPECT_DOUBLE_EQ(doc.TextHeight2(), 99);  // the current attributes are as they were

    const auto bitmaps = ofType(pw::kBitmap);
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_NEAR(bitmaps[0]->g[0], X(100), 5);
    EXPECT_NEAR(bitmaps[0]->g[1], Y(540), 5);
    EXPECT_NEAR(bitmaps[0]->g[2], X(180), 5);
    EXPECT_NEAR(bitmaps[0]->g[3], Y(500), 5);
    const QString png = bitmaps[0]->ex().name;
    EXPECT_TRUE(png.startsWith(mdlPdfImport::PdfImageFolder() + '/'));
    EXPECT_EQ(QImage(png).size(), QSize(16, 8));
    EXPECT_EQ(QFileInfo(mdlPdfImport::PdfImageFolder()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);

    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.liveCount(), 1);
    EXPECT_EQ(ofType(pw::kPoint).size(), 1u);
}

TEST_F(PdfImport, ANumberedPageComesInAloneAtTheCorner)
{
    psys::MessageScript script;
    mdlPdfImport::ImportPdfFile(&doc, twoPages, false, 1);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(doc.liveCount(), 1);
    EXPECT_TRUE(hasLine(X(10), Y(20), X(30), Y(40)));

    // At 1/1 a point is its paper size in the drawing.
    PwDocument one;
    ASSERT_TRUE(one.SetDrawArea(0, 0, 420, 297, 1));
    mdlPdfImport::ImportPdfFile(&one, twoPages, false, 1);
    ASSERT_EQ(one.liveCount(), 1);
    const pw::Elm* e = one.elm(one.lastElmNo());
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->g[0], 10 * 25.4 / 72, 0.01);
    EXPECT_NEAR(e->g[1], (kA4H - 20) * 25.4 / 72, 0.01);
}

// A saved drawing refers to its pictures by file, so they must outlive the program.
TEST_F(PdfImport, PicturesOfAProjectAreKeptInTheProjectFolder)
{
    QTemporaryDir project;
    auto& start = mdlSystemPath::Startup();
    const QString saved = start.ProjectFolder;
    start.ProjectFolder = project.path();
    psys::MessageScript script;
    mdlPdfImport::ImportPdfFile(&doc, twoPages, false, 0);
    mdlPdfImport::ImportPdfFile(&doc, twoPages, false, 0);
    start.ProjectFolder = saved;
    const auto bitmaps = ofType(pw::kBitmap);
    ASSERT_EQ(bitmaps.size(), 2u);
    for (const pw::Elm* b : bitmaps) {
        EXPECT_EQ(QFileInfo(b->ex().name).absolutePath(), QDir(project.path()).filePath("PdfImage"));
        EXPECT_EQ(QImage(b->ex().name).size(), QSize(16, 8));
    }
    EXPECT_NE(bitmaps[0]->ex().name, bitmaps[1]->ex().name);   // a second import replaces nothing
}

TEST_F(PdfImport, TheDrawingControlTakesItToo)
{
    Plotweaver pw;
    ASSERT_TRUE(pw.Doc().SetDrawArea(0, 0, 42000, 29700, kScale));
    psys::MessageScript script;
    // With a screen to show it on, the progress window runs too (and closes by itself).
    const QByteArray headless = qgetenv("VORN_HEADLESS");
    qunsetenv("VORN_HEADLESS");
    mdlPdfImport::ImportPdfFile(&pw, twoPages, true, 0);
    qputenv("VORN_HEADLESS", headless);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(pw.Doc().liveCount(), 5);  // line, polyline, curve, text, picture
    EXPECT_TRUE(pw.findChildren<QProgressDialog*>().isEmpty());  // not left on the screen
}

TEST_F(PdfImport, BadFilesAreReportedAndLeaveTheDrawingAlone)
{
    const QByteArray good = readBytes(twoPages);
    QByteArray noise(2000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 251);
    const QString blankPage = tmp.filePath(QStringLiteral("blank.pdf"));
    ASSERT_TRUE(writePdf(blankPage, {[](QPainter&) {}}));
    const struct {
        const char* name;
        QByteArray data;  // null: write nothing (missing), or use the file named
        int page;
        const char* reason;
    } cases[] = {
        {"missing.pdf", QByteArray(), -1, "見つかりません"},
        {"empty.pdf", QByteArray(""), -1, "空"},
        {"noise.pdf", noise, -1, "壊れて"},
        {"half.pdf", good.left(good.size() / 2), -1, "壊れて"},
        {"two.pdf", good, 2, "ページ 3 はありません"},
        {"two2.pdf", good, -2, "はありません"},
        {"blank.pdf", QByteArray(), -1, "取り込める図形がありません"},
    };
    for (const auto& c : cases) {
        const QString f = tmp.filePath(QString::fromUtf8(c.name));
        if (!c.data.isNull()) {
            ASSERT_TRUE(writeBytes(f, c.data));
        }
        psys::MessageScript script;
        mdlPdfImport::ImportPdfFile(&doc, f, true, c.page);
        ASSERT_EQ(script.shown().size(), 1) << c.name;
        const psys::ShownMessage m = script.shown().front();
        EXPECT_EQ(m.caption, QStringLiteral("PDFファイル読込")) << c.name;
        EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(f))) << c.name;
        EXPECT_TRUE(m.text.contains(QString::fromUtf8(c.reason))) << c.name << " " << m.text.toStdString();
        EXPECT_EQ(m.flags & psys::MB_ICONMASK, psys::MB_ICONWARNING) << c.name;
        EXPECT_EQ(doc.liveCount(), 0) << c.name;
        EXPECT_FALSE(doc.IsCanUndo()) << c.name;
    }
}

} // namespace
