#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace pctl {

namespace {

QScreen* screenOf(const QWidget* w)
{
    if (w && w->screen())
        return w->screen();
    return QGuiApplication::primaryScreen();
}

double dpiX(const QWidget* w)
{
    QScreen* s = screenOf(w);
    const double d = s ? s->logicalDotsPerInchX() : 96.0;
    return d > 0 ? d : 96.0;
}

double dpiY(const QWidget* w)
{
    QScreen* s = screenOf(w);
    const double d = s ? s->logicalDotsPerInchY() : 96.0;
    return d > 0 ? d : 96.0;
}

} // namespace

int twipsToPixelsX(double twips, const QWidget* w) { return int(std::lround(twips * dpiX(w) / 1440.0)); }
int twipsToPixelsY(double twips, const QWidget* w) { return int(std::lround(twips * dpiY(w) / 1440.0)); }
double pixelsToTwipsX(int pixels, const QWidget* w) { return pixels * 1440.0 / dpiX(w); }
double pixelsToTwipsY(int pixels, const QWidget* w) { return pixels * 1440.0 / dpiY(w); }

} // namespace pctl
