/*
 * Computes CRC-32 checksums a byte at a time from a table built at compile time, over a memory
 * buffer or over a file that is read whole and passed to the buffer version.
 */
#include "Crc.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace Crc {
namespace {

constexpr std::array<uint32_t, 256> makeTable()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

constexpr std::array<uint32_t, 256> kTable = makeTable();

} // namespace

const uint32_t* get_crc_table() { return kTable.data(); }

uint32_t crc32(uint32_t crc, const void* buffer, size_t length)
{
    if (!buffer)
        return 0;
    const auto* p = static_cast<const unsigned char*>(buffer);
    // The value is inverted on entry and again on return, so the result of one call can be passed
    // as crc to the next, giving the same checksum as one call over the joined data.
    uint32_t c = ~crc;
    for (size_t i = 0; i < length; ++i)
        c = kTable[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

uint32_t crc32file(const QString& fileName, bool* ok)
{
    if (ok)
        *ok = true;
    // A missing file is not an error here: ok stays true.
    if (!QFileInfo::exists(fileName))
        return 0;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return 0;
    }
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (ok)
            *ok = false;
        return 0;
    }
    // An empty file still has a checksum of its own (0), so pass a non-null buffer.
    return crc32(0, data.isEmpty() ? "" : data.constData(), size_t(data.size()));
}

} // namespace Crc
