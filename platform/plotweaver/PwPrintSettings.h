#pragma once
// Pen widths while printing: by width number (LineWidthSize) or by colour (PrintLineWidth),
// in printer pixels, and the lists' comma-text forms the callers save and restore.

#include <QString>
#include <array>

class PwPrintSettings {
public:
    PwPrintSettings();

    bool widthByColor = false;  // true: widths by colour number
    bool inColor = true;        // false prints everything black
    bool autoScale = false;     // true: widths are screen pixels, scaled to the printer

    int colorWidth(int i) const;
    void setColorWidth(int i, int px);
    QString colorWidths() const;
    void setColorWidths(const QString& list);

    // Width numbers 0-31 (0-12 in use) and 253-255; the comma list holds 0-31.
    int widthSize(int n) const;
    void setWidthSize(int n, int px);
    QString widthSizes() const;
    void setWidthSizes(const QString& list);

    // Printer pen width for an element, in device pixels (0 = the thinnest line the device draws).
    double penWidth(int widthNo, int colorNo, double devicePerScreenPx) const;

private:
    static int slot(int n);  // index into sizes_, -1 outside
    std::array<int, 32> colorWidths_{};
    std::array<int, 35> sizes_{};  // 0-31, then 253, 254, 255
};
