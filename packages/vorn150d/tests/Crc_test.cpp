/*
 * Checks the CRC-32 functions against well-known values, for whole buffers, chunks, the lookup
 * table and files on disk.
 */
#include "Crc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Crc, KnownChecksums)
{
    struct Case { const char* text; uint32_t crc; };
    const Case cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Crc::crc32(0, c.text, strlen(c.text)), c.crc) << c.text;
}

TEST(Crc, ContinuesOverChunksAndRejectsNull)
{
    const uint32_t part = Crc::crc32(0, "12345", 5);
    // The first result is passed back as the start value, so 12345 followed by 6789 must equal the
    // checksum of 123456789 in one go.
    EXPECT_EQ(Crc::crc32(part, "6789", 4), 0xCBF43926u);
    // A null buffer gives 0 and drops the start value, whatever length is named.
    EXPECT_EQ(Crc::crc32(0x12345678u, nullptr, 10), 0u);
    EXPECT_EQ(Crc::get_crc_table()[1], 0x77073096u);
    EXPECT_EQ(Crc::get_crc_table()[255], 0x2D02EF8Du);
}

TEST(Crc, File)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("123456789");
    f.close();
    bool ok = false;
    EXPECT_EQ(Crc::crc32file(path, &ok), 0xCBF43926u);
    EXPECT_TRUE(ok);
    // A missing file reports success with checksum 0, so ok cannot be used to detect it.
    EXPECT_EQ(Crc::crc32file(dir.filePath("missing.bin"), &ok), 0u);
    EXPECT_TRUE(ok);
    // A folder exists but cannot be read as a file.
    EXPECT_EQ(Crc::crc32file(dir.path(), &ok), 0u);
    EXPECT_FALSE(ok);
}
