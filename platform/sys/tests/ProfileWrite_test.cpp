#include "sys/Profile.h"
#include "text/Cp932.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace psys;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A write whose line CP932 cannot hold answers false and leaves the file byte for byte, whether
// the text comes from the caller or from an existing key line holding bytes that are not CP932
// (rewriting it would turn the key into "?" and it would no longer read back).
TEST(ProfileWrite, LinesCp932CannotHoldAreRefusedAndTheFileStays)
{
    const QByteArray fixture = QByteArray("[A]\r\nk=1\r\n\x85\x40key=old\r\n[B]\r\n");
    struct Case {
        const char* what;
        QString section, key, value;
    } cases[] = {
        {"value", u"A"_qs, u"k"_qs, u"€"_qs},
        {"value of a new key", u"A"_qs, u"new"_qs, u"ü"_qs},
        {"key", u"A"_qs, u"키"_qs, u"1"_qs},
        {"new section", u"Ω-ß"_qs, u"k"_qs, u"1"_qs},
        {"existing key line with bytes that are not CP932", u"A"_qs,
         ptext::fromCp932(QByteArray("\x85\x40key")), u"new"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath("t.ini");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fixture);
        f.close();
        clearProfileCache();
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file));
        EXPECT_EQ(bytesOf(file), fixture);
        EXPECT_EQ(GetPrivateProfileString("A", "k", "-", file), "1");
    }
    // The code page's own characters are written as ever.
    QTemporaryDir dir;
    const QString file = dir.filePath("t.ini");
    EXPECT_TRUE(WritePrivateProfileString(u"設定"_qs, "k", u"値①～㈱髙"_qs, file));
    EXPECT_EQ(GetPrivateProfileString(u"設定"_qs, "k", "-", file), u"値①～㈱髙"_qs);
}

} // namespace
