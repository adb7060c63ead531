#include "ViewFixture.h"

#include "pdf/PdfReader.h"
#include "print/Printer.h"

#include <QTemporaryDir>

// A page printed with the printing flag set and no bitmap reaches the print job: the thick red
// line, the filled square and the dimension come back out of the PDF.
TEST_F(ViewFixture, PrintedPageReachesThePdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    pprint::Printer printer;
    ASSERT_TRUE(printer.selectPdf(path));
    ASSERT_TRUE(printer.beginDoc(QStringLiteral("図面")));
    const pprint::DeviceCaps caps = printer.caps();
    QImage none(caps.horzRes, caps.vertRes, QImage::Format_RGB32);

    draw_viewstat()->penFactor = -1;
    LINE l = makeLine(20, 100, 120, 100, 0x0000FF);
    l.attr.線太 = 5;
    d.addline(l, elmLine);
    POLYLINE sq;
    for (const DPoint p : {DPoint(150, 50), DPoint(200, 50), DPoint(200, 100), DPoint(150, 100)})
        sq.構成点.add(p);
    sq.モード = 1;
    sq.模様 = 1;
    sq.色 = 0xFF0000;
    d.addpolyline(sq, elmPolyline);
    MEASURE m;
    m.form = 1;
    m.arrow = 0;
    m.text.文字列 = "";
    MEASURE* e = d.addmeasure(m, elmMeasure);
    d.update();
    e->p1 = e->p2 = DPoint(30, 150);
    e->d4 = DPoint(30, 150);
    e->d5 = DPoint(90, 150);

    // The view covers the printable area at the device's pixels per millimetre.
    d.set_offscr(&none);
    d.set_viewpos(TVertex(0, 0, caps.horzRes / caps.horzSize));
    d.setview();
    draw_setprintcanvas(printer.canvas());
    draw_viewstat()->printing = 1;
    EXPECT_EQ(d.drawdraw(nullptr), 3);
    draw_viewstat()->printing = 0;
    draw_setprintcanvas(nullptr);
    ASSERT_TRUE(printer.endDoc()) << printer.lastError().toStdString();

    pdf::Reader r;
    ASSERT_TRUE(r.PDFInitialize());
    ASSERT_TRUE(r.PDFLoadFile(path)) << r.PDFLastError().toStdString();
    ASSERT_TRUE(r.PDFLoadPage());
    bool redLine = false, filledSquare = false, blackLine = false;
    for (int i = 0; i < r.PDFGetObjectCount(); ++i) {
        pdf::LineObject o;
        if (r.PDFGetObjectType(i) != pdf::ObjectType::Line || !r.PDFGetLineObject(i, o))
            continue;
        redLine |= o.stroked && o.rgb == 0xFF0000 && o.width > 0;
        // The reader gives a filled and outlined path the outline's colour.
        filledSquare |= o.filled && o.closed && o.x.size() == 5;
        blackLine |= o.stroked && o.rgb == 0;
    }
    EXPECT_TRUE(redLine);
    EXPECT_TRUE(filledSquare);
    EXPECT_TRUE(blackLine);
    r.PDFTerminate();
}
