#pragma once
// Form layouts are given in twips (1/1440 inch); the screen's logical DPI turns them into pixels.
class QWidget;

namespace pctl {

int twipsToPixelsX(double twips, const QWidget* w = nullptr);
int twipsToPixelsY(double twips, const QWidget* w = nullptr);
double pixelsToTwipsX(int pixels, const QWidget* w = nullptr);
double pixelsToTwipsY(int pixels, const QWidget* w = nullptr);

} // namespace pctl
