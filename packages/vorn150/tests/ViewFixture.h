#pragma once
// A drawing shown on an 800 × 600 raster: paper 297 × 210 at scale 1, view centred, and the
// package-wide view state put back after each test.

#include "vorn150/element/Draw_part.h"
#include "vorn150/view/Draw_lib.h"

#include <QImage>

#include <gtest/gtest.h>

class ViewFixture : public ::testing::Test {
protected:
    DRAW2 d;
    QImage img{800, 600, QImage::Format_RGB32};
    TVIEWSTAT saved;

    void SetUp() override
    {
        saved = *draw_viewstat();
        draw_viewstat()->penFactor = 1.0;
        draw_viewstat()->colorMode = 0;
        draw_viewstat()->printing = 0;
        draw_viewstat()->maskOn = 0;
        img.fill(Qt::white);
        show(2.0);
    }
    void TearDown() override
    {
        *draw_viewstat() = saved;
        draw_setprintcanvas(nullptr);
        d.set_offscr(nullptr);
    }
    void show(double zoom, double vx = 0, double vy = 0)
    {
        d.set_offscr(&img);
        d.set_viewpos(TVertex(vx, vy, zoom));
        d.setview();
    }
    QRgb at(int x, int y) const { return img.pixel(x, y) & 0xFFFFFF; }
    // Rows of column x, from y0 to y1, whose pixel is not white.
    int inkRows(int x, int y0, int y1) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += at(x, y) != 0xFFFFFF;
        return n;
    }
    int inkIn(const QRect& r) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += at(x, y) != 0xFFFFFF;
        return n;
    }
};

inline LINE makeLine(double x1, double y1, double x2, double y2, int colour = 0)
{
    LINE l;
    l.sX = x1;
    l.sY = y1;
    l.eX = x2;
    l.eY = y2;
    l.attr.線色 = colour;
    return l;
}
