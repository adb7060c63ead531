/*
 * Supplies the fixed numbers and limits that the SXF writer uses when it turns colours, line
 * types, widths and paper codes into feature arguments. For the pre-defined colours, line types
 * and widths, the number is the entry's place in its table plus one, so a number is turned back
 * into an entry by subtracting one. Swapping two entries would therefore still compile but change
 * what their numbers mean in a written file. The line types come from a function because they hold
 * vectors, while the other tables are compile-time constants.
 */
#pragma once
// The format's fixed tables: pre-defined colours, line types and line widths.
#include <array>
#include <vector>

namespace pwsxf {

// Each component runs from 0 to 255. The writer packs them with blue in the high byte and red in
// the low one before comparing them with a palette entry, so only an exact match gets the
// pre-defined number.
struct NamedColour {
    const char* name;
    int r, g, b;
};
// Colour numbers 1-16; user-defined colours follow from 17.
inline constexpr std::array<NamedColour, 16> kColours{{{"black", 0, 0, 0},
                                                       {"red", 255, 0, 0},
                                                       {"green", 0, 255, 0},
                                                       {"blue", 0, 0, 255},
                                                       {"yellow", 255, 255, 0},
                                                       {"magenta", 255, 0, 255},
                                                       {"cyan", 0, 255, 255},
                                                       {"white", 255, 255, 255},
                                                       {"deeppink", 192, 0, 128},
                                                       {"brown", 192, 128, 64},
                                                       {"orange", 255, 128, 0},
                                                       {"lightgreen", 128, 192, 128},
                                                       {"lightblue", 0, 128, 255},
                                                       {"lavender", 128, 64, 255},
                                                       {"lightgray", 192, 192, 192},
                                                       {"darkgray", 128, 128, 128}}};

struct NamedLineType {
    const char* name;
    std::vector<int> pitches;  // mm, negative = gap
};
// Line-type numbers 1-15; user-defined ones follow from 16.
inline const std::array<NamedLineType, 15>& lineTypes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The continuous type has no pitches, so code that walks a pattern must accept an empty
    // list.
    static const std::array<NamedLineType, 15> t{{{"continuous", {}},
                                                  {"dashed", {6, -2}},
                                                  {"dashed spaced", {6, -6}},
                                                  {"long dashed dotted", {15, -2, 1, -2}},
                                                  {"long dashed double-dotted", {15, -2, 1, -2, 1, -2}},
                                                  {"long dashed triplicate-dotted", {15, -2, 1, -2, 1, -2, 1, -2}},
                                                  {"dotted", {1, -2}},
                                                  {"chain", {15, -3, 3, -3}},
                                                  {"chain double dash", {15, -3, 3, -3, 3, -3}},
                                                  {"dashed dotted", {6, -2, 1, -2}},
                                                  {"double-dashed dotted", {6, -2, 6, -2, 1, -2}},
                                                  {"dashed double-dotted", {6, -2, 1, -2, 1, -2}},
                                                  {"double-dashed double-dotted", {6, -2, 6, -2, 1, -2, 1, -2}},
                                                  {"dashed triplicate-dotted", {6, -2, 1, -2, 1, -2, 1, -2}},
                                                  {"double-dashed triplicate-dotted", {6, -2, 6, -2, 1, -2, 1, -2, 1, -2}}}};
    return t;
}

// Line-width numbers 1-9 in millimetres; user-defined widths follow from 10.
inline constexpr std::array<double, 9> kWidths{0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

// Paper sizes of codes 0-4 (A0-A4), long side first, mm.
inline constexpr std::array<std::array<double, 2>, 5> kPapers{{{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}}};

constexpr int kMaxLayers = 256;
// The 16 pre-defined colours count towards this, which leaves 240 user-defined ones, numbered 17
// to 256.
constexpr int kMaxColours = 256;
constexpr int kMaxLineTypes = 32;   // pre-defined and user-defined together
constexpr int kMaxWidths = 16;
// When the list is full, the writer gives any further font number 1.
constexpr int kMaxFonts = 1024;
constexpr int kMaxSymbolDepth = 8;

} // namespace pwsxf
