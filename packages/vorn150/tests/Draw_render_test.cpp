#include "ViewFixture.h"

#include <QPainter>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

class Render : public ViewFixture {
protected:
    // A polyline of the given corners (paper units), colours as colour values 0x00BBGGRR.
    POLYLINE* addPoly(std::initializer_list<DPoint> pts, int closed, int pattern, int fill, int line,
                      std::uint32_t type = elmPolyline)
    {
        POLYLINE p;
        for (const DPoint& q : pts)
            p.構成点.add(q);
        p.モード = closed;
        p.模様 = pattern;
        p.色 = fill;
        p.attr.線色 = line;
        return d.addpolyline(p, TElmType(type));
    }
};

constexpr int red = 0x0000FF;    // colour value of pure red
constexpr int blue = 0xFF0000;

} // namespace

TEST_F(Render, PenWidthFromThickness)
{
    struct Case {
        double penFactor;
        int rows;
    } cases[] = {{-1.0, 6}, {1.0, 3}, {0.0, 1}};
    for (const Case& c : cases) {
        DRAW2 doc;
        LINE l = makeLine(140, 105, 157, 105, red);
        l.attr.線太 = 3;
        doc.addline(l, elmLine);
        doc.update();
        img.fill(Qt::white);
        draw_viewstat()->penFactor = c.penFactor;
        show(10);
        EXPECT_EQ(doc.drawdraw(&img), 1);
        EXPECT_EQ(inkRows(400, 280, 320), c.rows) << c.penFactor;
        EXPECT_EQ(at(400, 300), 0xFF0000u) << c.penFactor;
    }
}

TEST_F(Render, ThinLineStyles)
{
    struct Case {
        int type;
        bool gaps;
        bool ink;
    } cases[] = {{0, false, true}, {2, true, true}, {5, false, false}};
    for (const Case& c : cases) {
        DRAW2 doc;
        LINE l = makeLine(100, 105, 200, 105, red);
        l.attr.線種 = c.type;
        doc.addline(l, elmLine);
        doc.update();
        img.fill(Qt::white);
        doc.drawdraw(&img);
        int ink = 0;
        for (int x = 320; x < 480; ++x)
            ink += at(x, 300) != 0xFFFFFF;
        EXPECT_EQ(ink > 0, c.ink) << c.type;
        EXPECT_EQ(ink > 0 && ink < 160, c.gaps) << c.type;
    }
}

TEST_F(Render, PolylinesFilledAndOutlined)
{
    // A 20 × 20 square around the paper centre: 40 pixels at zoom 2.
    const std::initializer_list<DPoint> square = {{138.5, 95}, {158.5, 95}, {158.5, 115}, {138.5, 115}};
    addPoly(square, 1, 1, blue, red);
    d.update();
    EXPECT_EQ(d.drawdraw(&img), 1);
    EXPECT_EQ(at(400, 300), 0x0000FFu);   // filled with its colour
    EXPECT_EQ(at(380, 300), 0xFF0000u);   // outlined with the line colour

    DRAW2 open;
    img.fill(Qt::white);
    POLYLINE p;
    for (const DPoint& q : square)
        p.構成点.add(q);
    p.模様 = 0;
    p.モード = 1;
    open.addpolyline(p, elmPolyline);
    open.update();
    open.drawdraw(&img);
    EXPECT_EQ(at(400, 300), 0xFFFFFFu);

    // An open polyline with a hatch is still filled as if closed.
    DRAW2 hatch;
    img.fill(Qt::white);
    POLYLINE h;
    for (const DPoint& q : square)
        h.構成点.add(q);
    h.モード = 0;
    h.模様 = 3;
    hatch.addpolyline(h, elmPolyline);
    hatch.update();
    hatch.drawdraw(&img);
    const int inside = inkIn(QRect(385, 285, 30, 30));
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, 30 * 30);
    // Vertical hatch: a column is either all ink or none.
    for (int x = 385; x < 415; ++x) {
        const int n = inkRows(x, 285, 314);
        EXPECT_TRUE(n == 0 || n == 30) << x;
    }
}

TEST_F(Render, ClosedCurveGetsThreeClosingPoints)
{
    // One Bezier segment; closed, the closing segment mirrors the handles at both ends.
    POLYLINE* c = addPoly({{128.5, 105}, {138.5, 125}, {158.5, 125}, {168.5, 105}}, 1, 1, blue, red, elmCurve);
    d.update();
    d.drawdraw(&img);
    // The mirrored handles take the closing segment below the chord, as far as the top bulges.
    EXPECT_EQ(at(400, 300 + 28), 0x0000FFu);
    EXPECT_EQ(at(400, 300 - 28), 0x0000FFu);
    EXPECT_EQ(c->構成点.count, 4);   // the element itself is not changed
}

TEST_F(Render, ArcsAndCircles)
{
    ARC a;
    a.X = 148.5;
    a.Y = 105;
    a.半径X = a.半径Y = 20;
    a.始点角度 = 0;
    a.終点角度 = std::numbers::pi / 2;
    a.形状 = 1;
    a.模様 = 1;
    a.色 = blue;
    a.attr.線色 = red;
    d.addarc(a, elmArc);
    d.update();
    EXPECT_EQ(d.drawdraw(&img), 1);
    EXPECT_EQ(at(420, 280), 0x0000FFu);    // inside the upper right quarter
    EXPECT_EQ(at(380, 320), 0xFFFFFFu);    // the rest of the circle is empty
    EXPECT_EQ(at(400, 280), 0xFF0000u);    // a radius

    DRAW2 c;
    ARC circle;
    circle.X = 148.5;
    circle.Y = 105;
    circle.半径X = circle.半径Y = 10;
    circle.attr.線色 = red;
    c.addarc(circle, elmArc2);
    c.update();
    img.fill(Qt::white);
    c.drawdraw(&img);
    EXPECT_EQ(at(420, 300), 0xFF0000u);
    EXPECT_EQ(at(400, 300), 0xFFFFFFu);
}

TEST_F(Render, DrawDrawCounts)
{
    LINE l = makeLine(100, 100, 110, 100);
    LINE* shown = d.addline(l, elmLine);
    TEXTBOX input;
    input.文字列 = "x";
    input.X = 100;
    input.Y = 100;
    d.addtext(input, elmInput);
    // Far outside the view: not visible, not counted.
    LINE far = makeLine(5000, 5000, 5010, 5000);
    d.addline(far, elmLine);
    d.update();
    EXPECT_EQ(d.drawdraw(&img), 1);

    // A hidden layer is skipped.
    d.lay(shown).state = lsSelect;
    EXPECT_EQ(d.drawdraw(&img), 0);
}

TEST_F(Render, UnknownClassAnswersMinusOne)
{
    LINE l = makeLine(100, 100, 110, 100);
    LINE* s = d.addline(l, elmLine);
    LINE m = makeLine(100, 110, 110, 110, red);
    d.addline(m, elmLine);
    d.update();
    s->種類 = 0x50000001;
    EXPECT_EQ(d.drawdraw(&img), -1);
    int x, y;
    d.viewpos(x, y, 105, 110);
    EXPECT_EQ(at(x, y), 0xFF0000u);   // the others are drawn all the same
}

TEST_F(Render, ImagePartsAreMappedIntoTheirRectangle)
{
    // 2 × 2 picture: top row red, green; bottom row blue, white.
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.setPixel(0, 0, qRgb(255, 0, 0));
    pic.setPixel(1, 0, qRgb(0, 255, 0));
    pic.setPixel(0, 1, qRgb(0, 0, 255));
    pic.setPixel(1, 1, qRgb(255, 255, 255));
    struct Case {
        double angle;
        double w, h;
        QRgb topLeft, topRight;
    } cases[] = {
        {0, 20, 20, 0xFF0000, 0x00FF00},
        {0, -20, -20, 0xFF0000, 0x00FF00},   // drawn in the normalised rectangle
        {std::numbers::pi / 2, 20, 20, 0x00FF00, 0xFFFFFF},   // turned counter-clockwise
    };
    for (const Case& c : cases) {
        DRAW2 doc;
        PART part;
        part.X = c.w > 0 ? 138.5 : 158.5;
        part.Y = c.h > 0 ? 95 : 115;
        part.幅 = c.w;
        part.高さ = c.h;
        part.角度 = c.angle;
        PART* p = doc.addpart(part, elmImage);
        p->image = new QImage(pic);
        p->bounds = DRECT(138.5, 95, 158.5, 115);
        p->dirty = 0;
        doc.updateindex();
        p->bounds = DRECT(138.5, 95, 158.5, 115);
        img.fill(Qt::black);
        EXPECT_EQ(doc.drawPart(&img, p), 1);
        EXPECT_EQ(at(385, 285), c.topLeft) << c.angle << " " << c.w;
        EXPECT_EQ(at(415, 285), c.topRight) << c.angle << " " << c.w;
    }
}

TEST_F(Render, ImagePartWithoutPictureShowsAPlaceholder)
{
    PART part;
    part.X = 138.5;
    part.Y = 95;
    part.幅 = 20;
    part.高さ = 20;
    PART* p = d.addpart(part, elmImage);
    d.updateindex();
    p->bounds = DRECT(138.5, 95, 158.5, 115);
    EXPECT_EQ(d.drawPart(&img, p), 1);
    EXPECT_GT(inkIn(QRect(378, 278, 45, 45)), 0);
    EXPECT_EQ(d.drawPart(nullptr, p), 1);
    PART loose;
    loose.document = nullptr;
    EXPECT_EQ(d.drawPart(&img, &loose), 0);
}

TEST_F(Render, NullElementsAndCanvas)
{
    LINE l = makeLine(100, 100, 110, 100);
    l.update();
    QPainter p(&img);
    EXPECT_EQ(d.drawLine(&p, nullptr), 0);
    EXPECT_EQ(d.drawLine(nullptr, &l), 1);
    LINE far = makeLine(5000, 5000, 5010, 5000);
    far.update();
    EXPECT_EQ(d.drawLine(&p, &far), 0);
}

namespace {

// An image part filling the rectangle (x, y)-(x + w, y + h) of the drawing.
PART* addImage(DRAW2& doc, const QImage& pic, double x, double y, double w, double h)
{
    PART part;
    part.X = x;
    part.Y = y;
    part.幅 = w;
    part.高さ = h;
    PART* p = doc.addpart(part, elmImage);
    p->image = new QImage(pic);
    doc.updateindex();
    p->bounds = DRECT(x, y, x + w, y + h);
    return p;
}

} // namespace

// Pictures wider than 32767 pixels keep their steps, and bitmaps taller than 10000 rows are
// drawn into all their rows.
TEST_F(Render, LargePicturesAndTallBitmaps)
{
    QImage wide(40000, 1, QImage::Format_RGB32);
    wide.fill(qRgb(255, 0, 0));
    for (int x = 20000; x < 40000; ++x)
        wide.setPixel(x, 0, qRgb(0, 0, 255));
    PART* p = addImage(d, wide, 138.5, 95, 20, 20);
    EXPECT_EQ(d.drawPart(&img, p), 1);
    EXPECT_EQ(at(382, 300), 0xFF0000u);
    EXPECT_EQ(at(418, 300), 0x0000FFu);

    QImage tall(40, 12000, QImage::Format_RGB32);
    tall.fill(Qt::white);
    DRAW2 doc;
    doc.高さ = 6000;
    doc.幅 = 20;
    doc.set_offscr(&tall);
    doc.set_viewpos(TVertex(0, 0, 2));
    doc.setview();
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.fill(qRgb(0, 255, 0));
    PART* q = addImage(doc, pic, 5, 100, 5, 100);   // rows 11600 .. 11800
    EXPECT_EQ(doc.drawPart(&tall, q), 1);
    EXPECT_EQ(tall.pixel(15, 11700) & 0xFFFFFF, 0x00FF00u);
    doc.set_offscr(nullptr);
}

namespace {

// A line whose points cannot be taken.
class BrokenLine : public LINE {
public:
    void getpoint(Array<DPoint>&, DynamicIntArray&) override { throw std::runtime_error("壊れた線"); }
};

} // namespace

TEST_F(Render, AFailingElementIsNamedInTheError)
{
    LINE l = makeLine(100, 100, 110, 100, red);
    d.addline(l, elmLine);
    d.update();
    BrokenLine broken;
    broken.種類 = elmLine;
    broken.bounds = DRECT(-60, 100, 10, 110);   // across the view's edge: its points are asked for
    d.elements.add(&broken);
    try {
        d.drawdraw(&img);
        FAIL() << "no error";
    } catch (const std::exception& ex) {
        EXPECT_EQ(QString::fromUtf8(ex.what()), QStringLiteral("壊れた線 draw2::drawdraw index1 type10000001"));
    }
    // The elements before it stay drawn.
    int x, y;
    d.viewpos(x, y, 105, 100);
    EXPECT_EQ(at(x, y), 0xFF0000u);
    d.elements.del(1);
}
