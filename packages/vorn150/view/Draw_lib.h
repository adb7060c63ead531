#pragma once
// The package-wide raster state every renderer draws through: the off-screen bitmap and its
// rows, the raster size, the view centre and zoom, the view clip outline, and the mapping from
// drawing points to pixels. One drawing at a time: the host sets it for the drawing it draws.

#include "vorn150/element/Draw_elm.h"

#include <QPoint>

#include <cstdint>
#include <vector>

class QImage;
class QPainter;

struct TRasterState {
    QImage* offscreen = nullptr;   // not owned
    int rasterW = 0, rasterH = 0;
    int halfRasterW = 0, halfRasterH = 0;
    double viewX = 0, viewY = 0;
    double zoom = 0;
    double halfViewW = 0, halfViewH = 0;
    // Row addresses of offscreen (and of the image being mapped), as many as the bitmap has rows.
    std::vector<std::uint32_t*> rows;
    std::vector<const std::uint32_t*> srcRows;
    // The printer's canvas used while the view state's printing flag is set (not owned).
    QPainter* printCanvas = nullptr;
};

TRasterState& draw_raster();

void setoffscreen(QImage* bitmap);
void setrastersize(double w, double h, double viewW, double viewH);
void setviewposglobal(const TVertex& v);
TVertex currentvertex();
DPoint rastersize();
void rasterpos(int& sx, int& sy, double x, double y);
void rasterlocal(double& x, double& y, double sx, double sy);
void fillrows(std::vector<std::uint32_t*>& rows, QImage* bitmap);
void setviewclip(double x1, double y1, double x2, double y2);
void mapquad(const QPoint* dst, const QPoint* src, int count, const QImage* image);
// Edge positions are 16.16 fixed point in 64 bits, so pictures of any width keep their steps.
void walkedge(std::int64_t* bx, std::int64_t* bp, std::int64_t* bq, int x0, int y0, int dx, int dy,
              int p0, int q0, int dp, int dq);

// The canvas a print job draws on while printing is set (null: none).
void draw_setprintcanvas(QPainter* canvas);

// Does element e lie in or cross the fence? Bounds of both must be current.
bool fencehit(POLYLINE* fence, ELMATTR* e);

// A colour value (0x00BBGGRR) as a 32-bit pixel of the off-screen bitmap.
inline std::uint32_t draw_topixel(std::uint32_t c)
{
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
