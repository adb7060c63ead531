#pragma once
// Named, typed properties of the drawing elements.

#include <QString>

struct TPropertyInfo {
    void* field = nullptr;   // the value inside the element; null in the end marker
    QString name;
    int size = 0;            // bytes of a number; characters of a text; points x 16 of a list
    int type = 0;
    int flag = 1;

    TPropertyInfo() : flag(0) {}   // the end marker
    TPropertyInfo(void* f, const QString& n, int t, int s) : field(f), name(n), size(s), type(t) {}
    TPropertyInfo(void* f, const QString& n, int t, int s, int fl)
        : field(f), name(n), size(s), type(t), flag(fl)
    {
    }
    bool isend() const { return field == nullptr && type == 0; }
};

// Type codes; the kind is the code AND 0xFFFF0000.
enum : int {
    ptReal = 0x10000,
    ptAngle = 0x10001,
    ptInt = 0x20000,
    ptFlag = 0x20001,
    ptLayer = 0x20004,
    ptGroup = 0x20005,
    ptColor = 0x20006,
    ptType = 0x20007,
    ptBasePoint = 0x20008,
    ptFrame = 0x20009,
    ptLineType = 0x2000a,
    ptPolyMode = 0x2000c,
    ptArcShape = 0x2000d,
    ptPattern = 0x2000e,
    ptFontStyle = 0x2000f,
    ptOrientation = 0x20011,
    ptText = 0x30001,
    ptFile = 0x30003,
    ptFont = 0x30004,
    ptLabel = 0x30005,
    ptPaper = 0x30006,
    ptPoints = 0x50001,
};
