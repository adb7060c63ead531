#pragma once
// Reads and writes of typed values at byte offsets of a user area (little-endian).
#include "PwTypes.h"

namespace pw::ua {

constexpr int kCapacity = 65536;  // bytes an area may grow to

bool setBytes(UserArea& a, int offset, const void* data, int n);
bool getBytes(const UserArea& a, int offset, void* data, int n);  // unwritten bytes read 0

bool setI2(UserArea& a, int offset, int16_t v);
bool setI4(UserArea& a, int offset, int32_t v);
bool setR8(UserArea& a, int offset, double v);
bool setStr(UserArea& a, int offset, const QString& s);
int16_t getI2(const UserArea& a, int offset);
int32_t getI4(const UserArea& a, int offset);
double getR8(const UserArea& a, int offset);
QString getStr(const UserArea& a, int offset);
inline int size(const UserArea& a) { return int(a.bytes.size()); }

} // namespace pw::ua
