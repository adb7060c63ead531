/*
 * Declares free functions over plain coordinates and DPoint values, several of which hand results
 * back through reference parameters. The Bezier routines in array form work on one coordinate at a
 * time, as four control values. bez_lastroot reads a result left behind by bezclipstep, so fetch
 * it before calling bezclipstep again.
 */
#pragma once
// Plane geometry of the drawing model: points, boxes, line tests and cubic Bezier roots.

#include "vorn150/Array.h"
#include "Draw_elm.h"

#include <QPoint>

QPoint dtopoint(const DPoint& p);
double dlength(double x1, double y1, double x2, double y2);
double ddistance(double x1, double y1, double x2, double y2);
void drotate0(double& x, double& y, double angle);
void drotate(double x, double y, double angle, double cx, double cy, double& rx, double& ry);
double dangle(double x1, double y1, double x2, double y2);
int dside(double x1, double y1, double x2, double y2, double px, double py);
int dwithinsegment(double px, double py, double ax, double ay, double bx, double by);
int dcross(DPoint& result, double x1, double y1, double x2, double y2, double x3, double y3,
           double x4, double y4, int mode);
void polyaddv(Array<DPoint>& list, const DPoint& p);

void drect_frompoints(DRECT& r, const DPoint* points, int count);
DRECT drect_bounds(const Array<DPoint>& points);
void drect_rotate(DRECT& r, const double* angle, const DPoint& centre);
int drect_disjoint(const DRECT& a, const double* left, const double* top, const double* right,
                   const double* bottom);

DPoint bezpoint(double t, const DPoint& p0, const DPoint& p1, const DPoint& p2, const DPoint& p3);
void bezsplit(const double v[4], double left[4], double right[4], double t);
DPoint bezhullrange(double scale, const double v[4]);
void bezclip(double v[4], double t, double u);
int bezclipstep(const double v[4], double& t0, double& t1, double scale);
int bezsubdivide(double v[4], double t0, double t1, int count, double roots[8], double scale);
// The array bounds in this signature are not enforced, because C++ passes both as pointers, so the
// caller must supply room for eight roots. v is not const, so pass a copy if the control values
// are still needed.
int bezroots(double v[4], double roots[8]);
// The root bezclipstep found last (valid right after it answered 1).
double bez_lastroot();

void bezcrossline(Array<DPoint>& out, double x1, double y1, double x2, double y2,
                  const Array<DPoint>& bez, int mode);
void bezcrossbez(Array<DPoint>& out, const Array<DPoint>& a, const Array<DPoint>& b, int mode);

// The direction constants the angle routines use.
constexpr double dQuarter = 1.570796326794895;
// Radians cut to 14 decimals, about 3e-15 below std::numbers::pi, so compare with a tolerance.
constexpr double dHalf = 3.14159265358979;
constexpr double dThreeQuarter = 4.712388980384685;
constexpr double dFull = 6.28318530717958;
