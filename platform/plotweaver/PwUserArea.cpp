#include "PwUserArea.h"

#include <algorithm>
#include <cstring>

namespace pw::ua {

namespace {

bool inRange(int offset, int n)
{
    return offset >= 0 && n >= 0 && offset <= kCapacity - n;
}

// A write over the bytes of a recorded string cuts the string short there.
void trimStrings(UserArea& a, int from, int to)
{
    auto& v = a.strs;
    for (auto it = v.begin(); it != v.end();) {
        const int s = it->first, e = it->first + 2 * it->second;
        if (s >= from && s < to) {
            it = v.erase(it);
            continue;
        }
        if (s < from && e > from)
            it->second = (from - s) / 2;
        ++it;
    }
}

} // namespace

bool setBytes(UserArea& a, int offset, const void* data, int n)
{
    if (!inRange(offset, n))
        return false;
    if (a.bytes.size() < size_t(offset + n))
        a.bytes.resize(size_t(offset + n), 0);
    if (n > 0)
        std::memcpy(a.bytes.data() + offset, data, size_t(n));
    trimStrings(a, offset, offset + n);
    return true;
}

bool getBytes(const UserArea& a, int offset, void* data, int n)
{
    std::memset(data, 0, size_t(std::max(n, 0)));
    if (!inRange(offset, n))
        return false;
    const int have = std::clamp(int(a.bytes.size()) - offset, 0, n);
    if (have > 0)
        std::memcpy(data, a.bytes.data() + offset, size_t(have));
    return true;
}

template <typename T>
static bool setLe(UserArea& a, int offset, T v)
{
    uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));  // the build targets are little-endian
    return setBytes(a, offset, b, int(sizeof(T)));
}

template <typename T>
static T getLe(const UserArea& a, int offset)
{
    T v{};
    uint8_t b[sizeof(T)];
    if (!getBytes(a, offset, b, int(sizeof(T))))
        return T{};
    std::memcpy(&v, b, sizeof(T));
    return v;
}

bool setI2(UserArea& a, int offset, int16_t v) { return setLe(a, offset, v); }
bool setI4(UserArea& a, int offset, int32_t v) { return setLe(a, offset, v); }
bool setR8(UserArea& a, int offset, double v) { return setLe(a, offset, v); }
int16_t getI2(const UserArea& a, int offset) { return getLe<int16_t>(a, offset); }
int32_t getI4(const UserArea& a, int offset) { return getLe<int32_t>(a, offset); }
double getR8(const UserArea& a, int offset) { return getLe<double>(a, offset); }

bool setStr(UserArea& a, int offset, const QString& s)
{
    const int n = int(s.size());
    if (!inRange(offset, 2 * n))
        return false;
    std::vector<uint8_t> b(size_t(2 * n));
    for (int i = 0; i < n; ++i) {
        const char16_t c = s.at(i).unicode();
        b[size_t(2 * i)] = uint8_t(c & 0xFF);
        b[size_t(2 * i + 1)] = uint8_t(c >> 8);
    }
    if (a.bytes.size() < size_t(offset))
        a.bytes.resize(size_t(offset), 0);
    setBytes(a, offset, b.data(), 2 * n);
    trimStrings(a, offset, offset + std::max(2 * n, 1));
    auto pos = std::lower_bound(a.strs.begin(), a.strs.end(), std::pair<int, int>(offset, 0));
    a.strs.insert(pos, {offset, n});
    return true;
}

QString getStr(const UserArea& a, int offset)
{
    if (offset < 0 || offset >= int(a.bytes.size()))
        return {};
    auto it = std::lower_bound(a.strs.begin(), a.strs.end(), std::pair<int, int>(offset, 0));
    int n = -1;
    if (it != a.strs.end() && it->first == offset)
        n = it->second;
    QString s;
    // Without a recorded length the text runs to a zero unit or the end of the area.
    for (int i = 0; n < 0 || i < n; ++i) {
        const size_t p = size_t(offset + 2 * i);
        if (p >= a.bytes.size())
            break;
        const char16_t c = char16_t(a.bytes[p] | ((p + 1 < a.bytes.size() ? a.bytes[p + 1] : 0) << 8));
        if (n < 0 && c == 0)
            break;
        s.append(QChar(c));
    }
    return s;
}

} // namespace pw::ua
