// libFuzzer target for the ini reader and writer: the input is split into a file, a section, a
// key and a value; the file is read every way, then written. A write that answers false must
// leave the file byte for byte; one that answers true must read back.
#include "sys/Profile.h"
#include "text/Cp932.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

using namespace psys;

namespace {
QTemporaryDir* g_dir = nullptr;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Plain names whose reading back is beyond doubt.
bool plain(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "inifuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    g_dir = new QTemporaryDir();
    if (const char* seeds = std::getenv("FUZZ_SEED_DIR")) {
        QFile f(QDir(QString::fromLocal8Bit(seeds)).filePath(QStringLiteral("seed.bin")));
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray("; c\r\n[Main]\r\n Name = \"v\" \r\nx\r\n[Sub]\r\nk=1\r\n") + '\0' + "Main" + '\0' + "Name" +
                    '\0' + ptext::toCp932(u"値"));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    const QString file = g_dir->filePath(QStringLiteral("t.ini"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(parts.value(0));
    }
    clearProfileCache();
    const QString section = ptext::fromCp932(parts.value(1));
    const QString key = ptext::fromCp932(parts.value(2));
    const QString value = QString::fromUtf8(parts.value(3));

    for (const QString& s : GetPrivateProfileSectionNames(file)) {
        GetPrivateProfileSection(s, file);
        for (const QString& k : GetPrivateProfileKeys(s, file)) {
            GetPrivateProfileString(s, k, QStringLiteral("-"), file);
            GetPrivateProfileInt(s, k, 0, file);
        }
    }
    ProfileSectionExists(section, file);

    const QByteArray before = bytesOf(file);
    if (!WritePrivateProfileString(section, key, value, file)) {
        if (bytesOf(file) != before)
            std::abort(); // a refused write changes nothing
    } else if (plain(section) && plain(key) && plain(value)) {
        if (GetPrivateProfileString(section, key, QStringLiteral("-"), file) != value)
            std::abort(); // a written key reads back
    }
    DeletePrivateProfileKey(section, key, file);
    DeletePrivateProfileSection(section, file);
    return 0;
}
