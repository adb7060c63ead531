#pragma once
// The JWW file as bytes: a model of what the file holds, read and written without any
// reference to the drawing. Texts stay CP932 bytes here; the mapping to the drawing decodes
// them. JWC.md describes the layout and what is distrusted.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pwjwc {

constexpr uint32_t kWriteVersion = 420;
constexpr uint32_t kMinVersion = 300;
constexpr uint32_t kMaxVersion = 999;

// Fields every record starts with.
struct Base {
    uint32_t curve = 0;     // curve attribute number
    uint8_t penStyle = 1;   // line type; for texts the base-point code; for points 1 or 100
    uint16_t penColor = 1;
    uint16_t penWidth = 0;  // for texts the dimension-text flags
    uint16_t layer = 0, group = 0, flag = 0;
};

struct Rec {
    enum Kind { Sen, Enko, Ten, Moji, Sunpou, Solid, Block } kind = Sen;
    Base b;
    // Sen: x1 y1 x2 y2 | Enko: cx cy r start sweep tilt flat | Ten: x y angle scale |
    // Moji: x1 y1 x2 y2 sizeX sizeY spacing angle | Solid: p1 p4 p2 p3 (x y each) |
    // Block: x y scaleX scaleY angle
    std::array<double, 8> v{};
    uint32_t n = 0;         // Enko full-circle flag, Ten temporary flag, Moji kind, Block number
    uint32_t code = 0;      // Ten marker code (pen style 100)
    uint32_t rgb = 0;       // Solid colour when penColor is 10 (0x00BBGGRR)
    QByteArray font, text;  // Moji
    uint16_t sxfMode = 0;   // Sunpou
    std::vector<Rec> parts; // Sunpou: line, text, then (420 and later) two lines and four points
};

struct BlockDef {
    Base b;
    uint32_t number = 0, referred = 0;
    uint64_t time = 0;
    QByteArray name;
    std::vector<Rec> recs;
};

struct Group {
    uint32_t state = 2, writeLayer = 0, protect = 0;
    double scale = 1.0;  // denominator: 100 is 1/100
    std::array<uint32_t, 16> layState{}, layProtect{};
};

struct Drawing {
    uint32_t version = kWriteVersion;
    QByteArray memo;
    uint32_t paper = 3;
    uint32_t writeGroup = 0;
    std::array<Group, 16> groups{};
    std::array<std::array<QByteArray, 16>, 16> layerNames{};
    std::array<QByteArray, 16> groupNames{};
    // Screen colours (0x00BBGGRR) of the standard pens 0-9 and the extended ones 100-356.
    std::array<uint32_t, 10> penRgb{};
    std::vector<uint32_t> extRgb;  // 257 entries when the file has them
    std::vector<Rec> recs;
    std::vector<BlockDef> blocks;
};

/// Reads a whole file; false with a Japanese reason (without the file's name) when the bytes
/// are not a JWW drawing we can read. headerOnly stops after the layer names.
bool decode(const QByteArray& bytes, Drawing& out, QString& why, bool headerOnly = false);
/// Writes the drawing in the layout of version 420.
QByteArray encode(const Drawing& d);

bool isJww(const QByteArray& head);
bool isDosJwc(const QByteArray& head);

} // namespace pwjwc
