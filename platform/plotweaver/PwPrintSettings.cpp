/*
 * Holds pen widths in two tables, by colour and by width number, and penWidth picks one of them
 * for an element. Setters clamp to 0..kMaxPx and ignore numbers outside the tables, getters answer
 * 0 for those, and the list forms carry the same tables as comma text.
 */
#include "PwPrintSettings.h"

#include <QStringList>
#include <algorithm>

namespace {
constexpr int kMaxPx = 10000;  // a width beyond this is a typing slip, not a pen
}

PwPrintSettings::PwPrintSettings()
{
    colorWidths_.fill(1);
    // Numbers 13 to 31 start at 12 pixels: 5 gives 5, 20 gives 12.
    for (int n = 0; n < 32; ++n)
        sizes_[size_t(n)] = std::min(n, 12);
    sizes_[32] = sizes_[33] = sizes_[34] = 1;
}

int PwPrintSettings::colorWidth(int i) const
{
    return i >= 0 && i < int(colorWidths_.size()) ? colorWidths_[size_t(i)] : 0;
}

void PwPrintSettings::setColorWidth(int i, int px)
{
    if (i >= 0 && i < int(colorWidths_.size()))
        colorWidths_[size_t(i)] = std::clamp(px, 0, kMaxPx);
}

int PwPrintSettings::slot(int n)
{
    if (n >= 0 && n < 32)
        return n;
    if (n >= 253 && n <= 255)
        return 32 + (n - 253);
    return -1;
}

int PwPrintSettings::widthSize(int n) const
{
    const int s = slot(n);
    return s < 0 ? 0 : sizes_[size_t(s)];
}

void PwPrintSettings::setWidthSize(int n, int px)
{
    const int s = slot(n);
    if (s >= 0)
        sizes_[size_t(s)] = std::clamp(px, 0, kMaxPx);
}

static QString join(const int* v, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::number(v[i]);
    return out.join(',');
}

QString PwPrintSettings::colorWidths() const { return join(colorWidths_.data(), int(colorWidths_.size())); }

void PwPrintSettings::setColorWidths(const QString& list)
{
    const QStringList f = list.split(',');
    for (int i = 0; i < f.size() && i < int(colorWidths_.size()); ++i) {
        // An entry that is no number, such as the middle one of "2,x,5", keeps its present width,
        // and so do entries missing at the end.
        bool ok = false;
        const int v = f[i].trimmed().toInt(&ok);
        if (ok)
            setColorWidth(i, v);
    }
}

QString PwPrintSettings::widthSizes() const { return join(sizes_.data(), 32); }

void PwPrintSettings::setWidthSizes(const QString& list)
{
    const QStringList f = list.split(',');
    for (int i = 0; i < f.size() && i < 32; ++i) {
        bool ok = false;
        const int v = f[i].trimmed().toInt(&ok);
        if (ok)
            sizes_[size_t(i)] = std::clamp(v, 0, kMaxPx);
    }
}

double PwPrintSettings::penWidth(int widthNo, int colorNo, double devicePerScreenPx) const
{
    double w = widthByColor ? colorWidth(colorNo) : widthSize(widthNo);
    // With autoScale a width of 2 at 6 device pixels per screen pixel prints 12 wide; without it
    // the stored number already counts device pixels.
    if (autoScale)
        w *= devicePerScreenPx;
    return w;
}
