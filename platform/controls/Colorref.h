#pragma once
// Colours as the dialogs hold them: Windows COLORREF values, 0x00BBGGRR.
#include <QColor>
#include <cstdint>

namespace pctl {

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}

inline QColor toQColor(COLORREF c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline COLORREF fromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace pctl
