#pragma once
// CRC-32 of the zlib/PNG kind (reflected polynomial 0xEDB88320).
#include <QString>
#include <cstddef>
#include <cstdint>

namespace Crc {

// The 256-entry lookup table.
const uint32_t* get_crc_table();

// Continues crc over the buffer; start a new checksum with 0. A null buffer gives 0.
uint32_t crc32(uint32_t crc, const void* buffer, size_t length);

// CRC of the whole file; 0 when it does not exist. When it exists but cannot be read,
// 0 is returned and *ok (when given) is false.
uint32_t crc32file(const QString& fileName, bool* ok = nullptr);

} // namespace Crc
