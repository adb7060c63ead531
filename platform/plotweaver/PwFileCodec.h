#pragma once
// The control's own file format (drawings, print frames, patterns and parts) as bytes: the
// encoder and a decoder that checks every length, count and value before it trusts it.
// The layout is written down in FORMAT.md beside this file.
#include "PwTables.h"
#include "PwTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <vector>

namespace pwcodec {

enum class Kind : uint16_t { Drawing = 1, Frame = 2, Pattern = 3, Part = 4 };

constexpr uint16_t kVersionMajor = 1;
constexpr uint16_t kVersionMinor = 0;
constexpr int kHeaderSize = 32;
constexpr int kMaxMemberDepth = 32;

struct GridState {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, pitchX = 10, pitchY = 10;
    int stepX = 1, stepY = 1;
    bool disp = false, snap = false;
    double angleX = 0, angleY = 90;
    int size = 1;
};

// Everything of a drawing but its elements.
struct Head {
    Kind kind = Kind::Drawing;
    double area[5] = {0, 0, 420, 297, 1.0};
    GridState grid;
    int activeLayer = 0;
    int lastNo = 0;  // the highest number ever used, live or not
    pw::Tables tables;
    pw::UserArea docArea;
};

struct Drawing {
    Head head;
    std::vector<pw::Elm> elms;  // ascending numbers
};

// Part files hold only element records; the tables and the header are not written.
QByteArray encode(const Head& head, const std::vector<const pw::Elm*>& elms);

enum class Fault { None, NotOurs, Newer, Damaged, Unreadable };

struct DecodeResult {
    Fault fault = Fault::None;
    QString detail;  // Japanese, for the error text
    uint16_t version = 0;
};

DecodeResult decode(QByteArrayView bytes, Drawing& out);
// The same from an open file, read a piece at a time (the file is never in memory whole);
// `out` is only set when the whole file was read and checked.
DecodeResult decode(QIODevice& in, Drawing& out);

uint32_t crc32(const void* data, size_t n, uint32_t crc = 0);

} // namespace pwcodec
