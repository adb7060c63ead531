/*
 * Maps drawing points to pixels and back, decides whether an element touches a fence, and paints a
 * picture into a four-cornered area row by row. The functions share one raster state, so the
 * bitmap, raster size and view position have to be set before points are mapped or pictures
 * painted. Setting the off-screen bitmap also collects its row addresses, which the picture
 * painter writes through directly. While printing, that painter uses the print canvas instead.
 */
#include "Draw_lib.h"

#include "vorn150/element/Draw_part.h"
#include "vorn150d/Utild.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

TRasterState& draw_raster()
{
    static TRasterState state;
    return state;
}

namespace {

// The renderers write 32-bit pixels straight into the rows.
void make32(QImage* b)
{
    // Conversion replaces the caller's image, and with it the pixel buffer, so this has to run
    // before row addresses are taken.
    if (!b || b->isNull())
        return;
    const QImage::Format f = b->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
        f != QImage::Format_ARGB32_Premultiplied)
        *b = b->convertToFormat(QImage::Format_RGB32);
}

} // namespace

void fillrows(std::vector<std::uint32_t*>& rows, QImage* bitmap)
{
    // Clearing first means a null bitmap leaves no rows, which mapquad takes as nothing to paint
    // on.
    rows.clear();
    if (!bitmap || bitmap->isNull())
        return;
    make32(bitmap);
    rows.resize(std::size_t(bitmap->height()));
    // scanLine detaches a shared image, so the addresses belong to this bitmap. They go stale once
    // its buffer is replaced, and fillrows must then run again.
    for (int y = 0; y < bitmap->height(); ++y)
        rows[std::size_t(y)] = reinterpret_cast<std::uint32_t*>(bitmap->scanLine(y));
}

void setrastersize(double w, double h, double viewW, double viewH)
{
    TRasterState& r = draw_raster();
    // A zero width or height keeps the previous raster size, while the half view sizes below are
    // still replaced. Removing the bitmap therefore leaves rasterW and rasterH as they were.
    if (w != 0 && h != 0) {
        r.rasterW = int(w);
        r.rasterH = int(h);
        r.halfRasterW = r.rasterW / 2;
        r.halfRasterH = r.rasterH / 2;
    }
    r.halfViewW = viewW * 0.5;
    r.halfViewH = viewH * 0.5;
}

void setoffscreen(QImage* bitmap)
{
    TRasterState& r = draw_raster();
    r.offscreen = bitmap;
    make32(bitmap);
    const double w = bitmap ? bitmap->width() : 0;
    const double h = bitmap ? bitmap->height() : 0;
    // The view size is handed back doubled because setrastersize halves it again: 148.5 goes in as
    // 297 and stays 148.5.
    setrastersize(w, h, 2 * r.halfViewW, 2 * r.halfViewH);
    fillrows(r.rows, bitmap);
}

void setviewposglobal(const TVertex& v)
{
    TRasterState& r = draw_raster();
    r.viewX = v.x;
    r.viewY = v.y;
    r.zoom = v.z;
}

TVertex currentvertex()
{
    const TRasterState& r = draw_raster();
    return TVertex(r.viewX, r.viewY, r.zoom);
}

DPoint rastersize()
{
    const TRasterState& r = draw_raster();
    return DPoint(r.rasterW, r.rasterH);
}

// Drawing y grows upwards and raster y downwards, hence the negated y. With an 800 × 600 raster, a
// 297 × 210 view at position 0 and zoom 2, the point (0, 0) lands on x = -148.5 * 2 + 400 = 103
// and y = 105 * 2 + 300 = 510.
void rasterpos(int& sx, int& sy, double x, double y)
{
    const TRasterState& r = draw_raster();
    // Written as a negated comparison so that a NaN zoom is caught along with zero and negative
    // ones.
    if (!(r.zoom > 1e-10)) {
        sx = sy = 0;
        return;
    }
    sx = Utild::d_roundi((x - r.halfViewW - r.viewX) * r.zoom + r.halfRasterW);
    sy = Utild::d_roundi((-y + r.halfViewH - r.viewY) * r.zoom + r.halfRasterH);
}

// Inverse of rasterpos, apart from its rounding: with the same view, pixel (103, 510) gives (0, 0)
// again. The zoom guard also prevents a division by zero.
void rasterlocal(double& x, double& y, double sx, double sy)
{
    const TRasterState& r = draw_raster();
    if (!(r.zoom > 1e-10)) {
        x = y = 0.0;
        return;
    }
    x = (sx - r.halfRasterW) / r.zoom + r.halfViewW + r.viewX;
    y = -((sy - r.halfRasterH) / r.zoom - r.halfViewH + r.viewY);
}

void setviewclip(double x1, double y1, double x2, double y2)
{
    POLYLINE* c = draw_clippolyline();
    c->種類 = elmPolyline;
    c->構成点.clear();
    c->構成点.add(DPoint(x1, y1));
    c->構成点.add(DPoint(x2, y1));
    c->構成点.add(DPoint(x2, y2));
    c->構成点.add(DPoint(x1, y2));
    c->構成点.add(DPoint(x1, y1));
    // The outline's bounds have to match the new points, because fencehit starts by comparing
    // bounds.
    c->update();
}

void draw_setprintcanvas(QPainter* canvas)
{
    draw_raster().printCanvas = canvas;
}

// ---- Fence test ----

bool fencehit(POLYLINE* F, ELMATTR* e)
{
    if (!F || !e)
        return false;
    if (e->bounds.outside(F->bounds))
        return false;
    if (F->bounds.contains(e->bounds))
        return true;
    Array<DPoint> pts;
    DynamicIntArray codes;
    e->getpoint(pts, codes);
    // An element that yields no points leaves this true and so counts as hit, provided its bounds
    // are not outside the fence.
    bool all = true, any = false;
    for (int i = 0; i < pts.count; ++i) {
        if (F->in(pts[i]))
            any = true;
        else
            all = false;
    }
    if (all)
        return true;
    const auto fencePointInside = [&] {
        for (int i = 0; i < F->構成点.count; ++i)
            if (e->in(F->構成点[i]))
                return true;
        return false;
    };
    switch (e->種類) {
    case elmLine:
        return any;
    case elmPolyline:
    case elmCurve:
        if (static_cast<POLYLINE*>(e)->モード == 0)
            return any;
        if (static_cast<POLYLINE*>(e)->モード > 0)
            return fencePointInside();
        break;
    case elmArc:
        if (static_cast<ARC*>(e)->fill == 0)
            return any;
        if (static_cast<ARC*>(e)->fill > 0)
            return fencePointInside();
        break;
    default:
        // A fence lying wholly within the element's bounds counts as a hit without an outline
        // crossing, as when the view is zoomed into a large part.
        if (e->bounds.contains(F->bounds))
            return true;
        break;
    }
    Array<DPoint> cross;
    F->getcllisionpoint(cross, e, F, 0);
    return cross.count > 0;
}

// ---- Textured quadrilateral ----

void walkedge(std::int64_t* bx, std::int64_t* bp, std::int64_t* bq, int x0, int y0, int dx, int dy,
              int p0, int q0, int dp, int dq)
{
    // A horizontal edge covers no rows, and leaving here also avoids dividing by zero below.
    // Callers pass the upper end first, so dy is not negative.
    const TRasterState& r = draw_raster();
    if (y0 >= r.rasterH || dy == 0)
        return;
    // Steps in 64 bits: a source wider than 32767 pixels must not wrap.
    const std::int64_t sx = (std::int64_t(dx) * 65536) / dy;
    const std::int64_t sp = (std::int64_t(dp) * 65536) / dy;
    const std::int64_t sq = (std::int64_t(dq) * 65536) / dy;
    std::int64_t x = std::int64_t(x0) * 65536, p = std::int64_t(p0) * 65536,
                 q = std::int64_t(q0) * 65536;
    int y = y0;
    // Rows above the raster are skipped in one go: an edge starting at y = -3 advances three steps
    // and begins writing at row 0.
    if (y < 0) {
        const int skip = -y;
        x += sx * skip;
        p += sp * skip;
        q += sq * skip;
        y = 0;
    }
    // The lower end row is excluded, so where two edges of a side meet, the row is written by the
    // lower edge alone. An edge with x0 = 10, dx = 5, dy = 2 stores 10 and 12.5.
    const int end = std::min(y0 + dy, r.rasterH);
    for (; y < end; ++y) {
        bx[y] = x;
        bp[y] = p;
        bq[y] = q;
        x += sx;
        p += sp;
        q += sq;
    }
}

// Sorts the corners by height, walks the edges to get the left and right limits of each raster row
// with their source positions, then steps through the source between them. Every dst corner pairs
// with the src corner of the same index.
void mapquad(const QPoint* dst, const QPoint* src, int count, const QImage* image)
{
    TRasterState& r = draw_raster();
    if (!image || image->isNull() || r.rasterH < 1 || count != 4)
        return;
    const bool printing = draw_viewstat()->printing != 0;
    QPainter* printer = printing ? r.printCanvas : nullptr;
    if (printing ? !printer : r.rows.empty())
        return;
    // srcRows points into this local image, so those addresses are meant for use during this call.
    QImage img = image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32
                     ? *image
                     : image->convertToFormat(QImage::Format_RGB32);
    const int iw = img.width(), ih = img.height();
    r.srcRows.resize(std::size_t(ih));
    for (int y = 0; y < ih; ++y)
        r.srcRows[std::size_t(y)] = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));

    QPoint D[4], S[4];
    for (int i = 0; i < 4; ++i) {
        D[i] = dst[i];
        S[i] = src[i];
    }
    // Source corners are swapped together with their targets, otherwise the picture would be
    // attached to the wrong corners. Afterwards D[0] is the topmost and D[3] the lowest.
    for (int i = 0; i < 4; ++i)
        for (int j = i; j < 4; ++j)
            if (D[j].y() < D[i].y()) {
                std::swap(D[i], D[j]);
                std::swap(S[i], S[j]);
            }
    if (D[3].y() < 0 || D[0].y() > r.rasterH)
        return;
    const std::size_t H = std::size_t(r.rasterH);
    std::vector<std::int64_t> lx(H), lp(H), lq(H), rx(H), rp(H), rq(H);
    // Tells on which side of the line from D[0] to D[3] a point lies: negative is left. From (0,
    // 0) to (0, 10), a point with x = -5 gives -50 and so -1.
    const auto side = [&](const QPoint& P) {
        const float v = float(D[3].x()) * float(D[0].y()) - float(D[0].x()) * float(D[3].y()) +
                        float(P.y()) * float(D[0].x() - D[3].x()) +
                        float(P.x()) * float(D[3].y() - D[0].y());
        return v < 0 ? -1 : (v > 0 ? 1 : 0);
    };
    const auto edge = [&](bool left, int a, int b) {
        if (left)
            walkedge(lx.data(), lp.data(), lq.data(), D[a].x(), D[a].y(), D[b].x() - D[a].x(),
                     D[b].y() - D[a].y(), S[a].x(), S[a].y(), S[b].x() - S[a].x(), S[b].y() - S[a].y());
        else
            walkedge(rx.data(), rp.data(), rq.data(), D[a].x(), D[a].y(), D[b].x() - D[a].x(),
                     D[b].y() - D[a].y(), S[a].x(), S[a].y(), S[b].x() - S[a].x(), S[b].y() - S[a].y());
    };
    // The two middle corners decide which edges bound the left and the right. For (0, 0), (10, 0),
    // (10, 10), (0, 10) both lie right, so edge 0-3 is the left side and the other three form the
    // right one, two of them horizontal and skipped.
    const int s1 = side(D[1]), s2 = side(D[2]);
    if (s1 < 0 && s2 < 0) {
        edge(false, 0, 3);
        edge(true, 0, 1);
        edge(true, 1, 2);
        edge(true, 2, 3);
    } else if (s1 < 0) {
        edge(true, 0, 1);
        edge(true, 1, 3);
        edge(false, 0, 2);
        edge(false, 2, 3);
    } else if (s2 < 0) {
        edge(false, 0, 1);
        edge(false, 1, 3);
        edge(true, 0, 2);
        edge(true, 2, 3);
    } else {
        edge(true, 0, 3);
        edge(false, 0, 1);
        edge(false, 1, 2);
        edge(false, 2, 3);
    }
    const int rowW = r.offscreen ? r.offscreen->width() : 0;
    const int y0 = std::max(D[0].y(), 0), y1 = std::min(D[3].y(), r.rasterH);
    for (int y = y0; y < y1; ++y) {
        int xl = int(lx[std::size_t(y)] >> 16), xr = int(rx[std::size_t(y)] >> 16);
        if (xl == xr || xr < 0 || xl > r.rasterW || xr < xl)
            continue;
        // The source step is taken over the full span before clipping, so a picture partly off the
        // raster keeps its scale. A span from -4 to 4 over 8 source pixels steps by 1, then starts
        // at source pixel 4 with 4 pixels left to paint.
        const std::int64_t dp = (rp[std::size_t(y)] - lp[std::size_t(y)]) / (xr - xl);
        const std::int64_t dq = (rq[std::size_t(y)] - lq[std::size_t(y)]) / (xr - xl);
        std::int64_t p = lp[std::size_t(y)], q = lq[std::size_t(y)];
        xr = std::min(xr, r.rasterW);
        int n = xr - xl;
        if (xl < 0) {
            p += dp * -xl;
            q += dq * -xl;
            n += xl;
            xl = 0;
        }
        for (int k = 0; k < n; ++k) {
            // Source reads stay inside the image whatever the rounding of the steps.
            const int sxp = std::clamp(int(p >> 16), 0, iw - 1);
            const int syp = std::clamp(int(q >> 16), 0, ih - 1);
            const std::uint32_t px = r.srcRows[std::size_t(syp)][sxp];
            if (printer)
                printer->fillRect(xl + k, y, 1, 1, QColor::fromRgb(px | 0xFF000000u));
            else if (y < int(r.rows.size()) && xl + k < rowW)
                r.rows[std::size_t(y)][xl + k] = px | 0xFF000000u;
            p += dp;
            q += dq;
        }
    }
}
