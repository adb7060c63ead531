#pragma once
// Drawing-wide tables: layers, palette and line types.
#include "PwTypes.h"

#include <QString>
#include <array>
#include <vector>

namespace pw {

struct Layer {
    QString name;
    bool visible = true;
    bool select = true;
    bool operator==(const Layer&) const = default;
};

// A figure of a user line type, in tenths of a millimetre (arc angles in tenths of a degree).
struct LineFig {
    int kind = 0;  // 1 line x1 y1 x2 y2, 2 circle cx cy r, 3 arc cx cy r start end
    std::array<int, 5> v{};
    bool operator==(const LineFig&) const = default;
};

struct LineTypeDef {
    QString name;              // empty = undefined
    std::vector<int> pitches;  // dash pitches in mm, negative = gap
    int figColor = -1;         // -1: figures take the line's colour
    std::array<std::vector<LineFig>, kLineTypeSegments> figs;
    bool operator==(const LineTypeDef&) const = default;
};

struct Tables {
    std::array<Layer, kLayerCount> layers;
    std::array<int64_t, kPaletteSize> palette{};
    std::array<LineTypeDef, kLineTypeCount> lineTypes;

    Tables();
    void reset();
    bool operator==(const Tables&) const = default;
};

} // namespace pw
