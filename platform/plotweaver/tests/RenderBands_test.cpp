// A large picture is drawn by several renderers side by side; it must be the picture one pass
// draws: every pixel the same, but for a step of rounding on the smoothed edges of texts.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwRenderer.h"
#include "plotweaver/PwView.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace {

// Enough elements of every kind, over the seams, with overlaps whose order shows.
void fill(PwDocument& d, int count)
{
    // The fixed seed yields the same drawing on each call, so the smoothed and the unsmoothed
    // round compare equal content.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> X(0, 1000), Y(0, 600), S(1, 80);
    d.TextHeight2(12);
    d.TextWidth2(12);
    for (int i = 0; i < count; ++i) {
        const double x = X(rng), y = Y(rng), s = S(rng);
        d.LineColor(i % 16);
        // One element in nine is broken, and as i % 12 is then 0, 3, 6 or 9, the types that occur
        // are 1, 4, 7 and 10: i = 18 gives a circle of type 7.
        d.LineType(i % 9 == 0 ? 1 + i % 12 : 0);
        d.LineWidth(i % 11 == 0 ? 8 : 1 + i % 3);
        switch (i % 12) {
        case 0: case 1: case 2: case 3: case 4:
            d.AddLine(x, y, x + s, y + s);
            break;
        case 5:
            d.AddPoly(3, {x, x + s, x + s / 2}, {y, y, y + s});
            break;
        case 6:
            d.AddCircle(x, y, s / 2);
            break;
        case 7:
            d.AddArc2(x, y, s / 2, 30, 250);
            break;
        case 8:
            d.AddString(1, {x}, {y}, QStringLiteral("給水φ20"));
            break;
        case 9:
            d.AddPaintPoly(3, {x, x + s, x}, {y, y, y + s}, 0x306090);
            break;
        case 10:
            d.AddPoint(x, y);
            break;
        default:
            d.AddLenDim(1, 2, {x, x + s}, {y, y}, 1, {x}, {y + 8}, QString());
            break;
        }
    }
}

QImage draw(const PwDocument& d, const PwView& v, int bands, bool antialias)
{
    PwRenderer r;
    r.setMostBands(bands);
    PwRenderStyle s;
    PwRenderer::fillFromDocument(s, d);
    // Set after fillFromDocument, so the caller's choice holds whatever the document put into the
    // style.
    s.antialias = antialias;
    QImage img(v.windowSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill two equal drawings could still differ
    // in their ground.
    img.fill(Qt::black);
    QPainter p(&img);
    r.drawDocument(p, v, d, s);
    return img;
}

TEST(RenderBands, BandedPictureIsTheSinglePassPicture)
{
    PwDocument d;
    d.SetDrawArea(0, 0, 1000, 600, 1.0);
    PwView v;
    v.setWindowSize(QSize(800, 480));
    v.setViewArea(0, 0, 1000, 600);
    for (const int count : {24000})
        for (const bool antialias : {true, false}) {
            // Without Clear the second round would add its 24000 elements to those of the first.
            d.Clear();
            fill(d, count);
            const QImage one = draw(d, v, 1, antialias), many = draw(d, v, 8, antialias);
            int differ = 0;
            for (int y = 0; y < one.height(); ++y)
                for (int x = 0; x < one.width(); ++x)
                {
                    const QRgb a = one.pixel(x, y), b = many.pixel(x, y);
                    // A pixel counts once however many of its channels are off: 100 against 101
                    // passes, 100 against 102 counts.
                    differ += std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1 ||
                              std::abs(qBlue(a) - qBlue(b)) > 1 || std::abs(qAlpha(a) - qAlpha(b)) > 1;
                }
            EXPECT_EQ(differ, 0) << count << " elements, antialias " << antialias;
            if (differ && qEnvironmentVariableIsSet("PW_SAVE_BANDS")) {
                QImage dif(one.size(), QImage::Format_RGB32);
                // White marks each pixel that differs at all, even by the one step the count above
                // lets pass. The mask keeps the low six bits of the others, so no channel there
                // exceeds 63 and the white stands out.
                for (int y = 0; y < one.height(); ++y)
                    for (int x = 0; x < one.width(); ++x)
                        dif.setPixel(x, y, one.pixel(x, y) != many.pixel(x, y) ? 0xFFFFFFFF : one.pixel(x, y) & 0xFF3F3F3F);
                // The flag prints as 0 or 1 straight after the count, as in dif240001.png.
                dif.save(QStringLiteral("/tmp/dif%1%2.png").arg(count).arg(antialias));
                one.save(QStringLiteral("/tmp/one%1%2.png").arg(count).arg(antialias));
                many.save(QStringLiteral("/tmp/many%1%2.png").arg(count).arg(antialias));
            }
        }
}

}  // namespace
