#pragma once
// Per-cell attributes of the sheet grids and their one-line text form kept in sheet files.
#include "StringGrid.h"

#include <QString>
#include <cstdint>

class QObject;

namespace Dgridlib {

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;

class TCellInfo : public TObject {
public:
    TCellInfo() { Clear(); }
    explicit TCellInfo(QObject*) { Clear(); }

    std::int8_t ctype = 0; // 0 not set, 1 text, 2 number
    std::int8_t align = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    QString cformat;
    QString fontname;
    std::int32_t fontsize = 0;
    TFontStyles fontstyles = 0;
    std::int32_t fontcolor = 0;
    std::int32_t color = 0;
    bool select = false;
    bool lock = false;
    QObject* pobject = nullptr; // an editor control of the cell's; not owned

    void Clear();
    void Assign(const TCellInfo* src);
    // Not symmetric: an unset colour or font of this object matches anything.
    bool equal(const TCellInfo* other) const;
    QString GetText() const;
    void SetText(const QString& text);
    QString FormatText(const QString& text) const;
};

// Delphi-style Format with one text argument: %s with optional '-', width and precision, %%.
// ok is false when the pattern holds a conversion other than %s.
QString formatText(const QString& pattern, const QString& arg, bool* ok = nullptr);

} // namespace Dgridlib

struct TGRECT {
    std::int32_t xs = 0;
    std::int32_t ys = 0;
    std::int32_t xe = 0;
    std::int32_t ye = 0;
};
