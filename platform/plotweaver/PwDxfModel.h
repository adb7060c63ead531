#pragma once
// What the DXF reader takes from a file, before anything goes into a drawing: the figures of
// the entities and blocks in the file's own terms, and the tables they refer to.
#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace pwdxf {

struct Attr {
    QString layer = QStringLiteral("0");
    int color = 256;  // 0 by block, 256 by layer
    QString lineType = QStringLiteral("BYLAYER");
    int weight = -1;  // hundredths of a millimetre; -1 by layer, -2 by block
    int64_t rgb = -1; // true colour 0xRRGGBB, when the entity has one
};

struct Prim {
    enum Kind { Point, Line, Circle, Arc, Ellipse, Poly, Spline, Text, Insert, Hatch, Solid, Dim, Image, Other };
    Kind kind = Point;
    Attr a;
    std::vector<double> v;  // geometry, by kind (see the reader)
    QString text, style, name;  // wording; text style; block, pattern, image or entity name
    int flags = 0;              // text position code; dimension type; hatch: 1 solid
    bool closed = false;
    bool flip = false;  // drawn in a plane seen from below (extrusion 0,0,-1): x mirrored
    std::vector<std::vector<double>> loops;  // hatch boundaries, as points
    std::vector<Prim> attribs;               // an insert's attribute texts
    QString why;                             // Other: why it is not taken
};

// Grown one at a time to hundreds of thousands: no moves on the way.
using Prims = std::deque<Prim>;

struct Layer {
    int color = 7;
    bool off = false, frozen = false;
    QString lineType = QStringLiteral("CONTINUOUS");
    int weight = 0;
};

struct Block {
    double bx = 0, by = 0;
    Prims prims;
};

struct Model {
    size_t bytes = 0;  // the file's size: how much it may make is bounded by it
    QString version;
    bool utf8 = false;
    std::map<QString, Layer> layers;
    std::map<QString, QString> styleFonts;  // style name (upper case) → font key
    std::map<QString, Block> blocks;
    std::map<QString, QString> imageFiles;  // image definition handle (upper case) → file
    Prims entities;
};

/// Reads the bytes of a DXF file; false with the reason when they are not one or are damaged.
bool readModel(std::string_view bytes, Model& m, QString& error);
/// A font or style name as the maps compare it: without folder and extension, upper case.
QString fontKey(QString f);

} // namespace pwdxf
