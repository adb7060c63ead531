#include "cab/Cabinet.h"

#include "text/Cp932.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <map>

namespace {

void put(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

QByteArray get(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below dir, by its path relative to dir, with its content.
std::map<QString, QByteArray> tree(const QString& dir)
{
    std::map<QString, QByteArray> out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        out[QDir(dir).relativeFilePath(p)] = get(p);
    }
    return out;
}

bool emptyDir(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
}

// A project folder with Japanese names, one CP932 cannot hold, and a file of many data blocks.
struct Project {
    QTemporaryDir tmp;
    QString dir = tmp.filePath(QStringLiteral("物件A"));
    Project()
    {
        put(dir + "/construc.ini", "[COVER]\r\nNAME=テスト\r\n");
        put(dir + QStringLiteral("/追加データ/部品/x.pad"), QByteArray(3000, 'x'));
        put(dir + QStringLiteral("/図面/平面図.sdr"), QByteArray::fromHex("00ff10fe"));
        put(dir + QStringLiteral("/ｶﾅ名.txt"), "kana");
        put(dir + QStringLiteral("/한글.txt"), "hangul");
        QByteArray big(1200000, '\0');
        for (qsizetype i = 0; i < big.size(); ++i)
            big[i] = char((i * 7919) >> 5);
        put(dir + "/big.bin", big);
    }
};

// A cabinet holding one file stored under exactly these name bytes (attributes as given).
void hostileCab(const QString& path, const QByteArray& name, quint16 attr = 0)
{
    QTemporaryDir t;
    put(t.filePath("f"), "payload");
    const QString placeholder = QString(qsizetype(name.size()), u'Q');
    ASSERT_TRUE(cab::write(path, {{t.filePath("f"), placeholder}}));
    QByteArray d = get(path);
    const qsizetype at = d.indexOf(placeholder.toLatin1() + '\0');
    ASSERT_GT(at, 0);
    d.replace(at, name.size(), name);
    qToLittleEndian<quint16>(attr, d.data() + at - 2);
    put(path, d);
}

} // namespace

TEST(CabWrite, FolderRoundTripKeepsNamesContentAndOrder)
{
    Project p;
    QTemporaryDir work;
    const QString archive = work.filePath("物件A.cab");
    QString err;
    ASSERT_TRUE(cab::packFolder(archive, p.dir, &err)) << err.toStdString();
    EXPECT_TRUE(QFile::permissions(archive) & QFile::ReadOther); // not left private like a temporary file

    QList<cab::Entry> entries;
    ASSERT_TRUE(cab::list(archive, entries, &err)) << err.toStdString();
    QStringList names;
    for (const auto& e : entries)
        names << e.name;
    const QStringList want = {"big.bin", "construc.ini", QStringLiteral("한글.txt"), QStringLiteral("ｶﾅ名.txt"),
                              QStringLiteral("図面\\平面図.sdr"), QStringLiteral("追加データ\\部品\\x.pad")};
    EXPECT_EQ(names, want);
    EXPECT_EQ(entries[1].size, 25u);
    EXPECT_TRUE(entries[1].time.isValid());
    EXPECT_TRUE(entries[2].utf8); // Hangul has no CP932 code
    EXPECT_FALSE(entries[3].utf8);

    const QString out = work.filePath(QStringLiteral("展開先/物件A"));
    EXPECT_EQ(cab::extract(archive, out, &err), 6) << err.toStdString();
    EXPECT_EQ(tree(out), tree(p.dir));
}

// Names CP932 can hold are stored in CP932 without the UTF-8 flag, as the other seats expect.
TEST(CabWrite, NamesAreStoredInCp932Unflagged)
{
    QTemporaryDir t;
    put(t.filePath("a"), "1");
    const QString archive = t.filePath("a.cab");
    ASSERT_TRUE(cab::write(archive, {{t.filePath("a"), QStringLiteral("追加データ\\部品.pad")}}));
    const QByteArray d = get(archive);
    const QByteArray stored = ptext::toCp932(QStringLiteral("追加データ\\部品.pad")) + '\0';
    const qsizetype at = d.indexOf(stored);
    ASSERT_GT(at, 0);
    EXPECT_EQ(qFromLittleEndian<quint16>(d.constData() + at - 2) & 0x80, 0);
    EXPECT_EQ(qFromLittleEndian<quint16>(d.constData() + 26), 1); // one compression folder
    EXPECT_EQ(qFromLittleEndian<quint16>(d.constData() + 30) & 3, 0); // not part of a set
}

TEST(CabWrite, OutsideReaderReadsWhatWeWrite)
{
    const QString tool = QStandardPaths::findExecutable("cabextract");
    if (tool.isEmpty())
        GTEST_SKIP() << "cabextract is not installed";
    Project p;
    QTemporaryDir work;
    const QString archive = work.filePath("p.cab");
    ASSERT_TRUE(cab::packFolder(archive, p.dir));
    QProcess test;
    test.start(tool, {"-t", "-e", "CP932", archive});
    ASSERT_TRUE(test.waitForFinished(60000));
    EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardError().toStdString();
    QProcess x;
    x.start(tool, {"-q", "-e", "CP932", "-d", work.filePath("out"), archive});
    ASSERT_TRUE(x.waitForFinished(60000));
    EXPECT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
    EXPECT_EQ(tree(work.filePath("out")), tree(p.dir));
}

TEST(CabWrite, FailureOrStopLeavesTheOldArchiveAndNoTemporaryFile)
{
    QTemporaryDir t;
    put(t.filePath("src/a.txt"), "a");
    put(t.filePath("src/b.txt"), "b");
    const QString archive = t.filePath("out/p.cab");
    put(archive, "old archive");
    QString err;
    EXPECT_FALSE(cab::write(archive, {{t.filePath("src/a.txt"), "a.txt"}, {t.filePath("src/none"), "none"}}, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("cabファイルを作成できません。")));
    EXPECT_FALSE(cab::write(archive, {{t.filePath("src/a.txt"), "..\\a.txt"}}, &err));
    int seen = 0;
    EXPECT_FALSE(cab::packFolder(archive, t.filePath("src"), &err, [&](int i, int n, const QString&) {
        ++seen;
        return i == 0;
    }));
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(err.contains(QStringLiteral("中止")));
    EXPECT_FALSE(cab::packFolder(archive, t.filePath("nothing"), &err));
    QDir().mkpath(t.filePath("empty"));
    EXPECT_FALSE(cab::packFolder(archive, t.filePath("empty"), &err));
    EXPECT_TRUE(err.contains(QStringLiteral("ファイルがありません")));
    EXPECT_EQ(get(archive), "old archive");
    EXPECT_EQ(QDir(t.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"p.cab"});
}

// Each hostile name refuses the whole extraction, names the entry and the reason, and leaves
// the destination and its surroundings untouched.
TEST(CabExtract, HostileNamesAreRefusedAndNothingIsWritten)
{
    struct Case {
        QByteArray name;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"..\\evil.txt", "「..」"},      {"a\\..\\..\\evil.txt", "「..」"}, {"\\etc\\evil", "絶対パス"},
        {"/tmp/evil.txt", "絶対パス"},  {"C:\\evil.txt", "ドライブ"},     {"c:evil.txt", "ドライブ"},
        {"a\\\\evil.txt", "空の部分"},  {".\\evil.txt", "「.」"},          {"a\\evil\\", "空の部分"},
        {"../evil.txt", "「..」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QTemporaryDir t;
        const QString archive = t.filePath("h.cab");
        hostileCab(archive, c.name);
        const QString dest = t.filePath("w/d");
        QDir().mkpath(dest);
        QString err;
        EXPECT_EQ(cab::extract(archive, dest, &err), -1);
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.name))) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << err.toStdString();
        EXPECT_TRUE(emptyDir(dest));
        EXPECT_EQ(QDir(t.filePath("w")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"d"});
        EXPECT_FALSE(QFile::exists("/tmp/evil.txt"));
        // Listing still shows the entry as stored.
        QList<cab::Entry> entries;
        ASSERT_TRUE(cab::list(archive, entries));
        EXPECT_EQ(entries.value(0).name.toLatin1(), c.name);
    }
}

TEST(CabExtract, NamesFlaggedUtf8AreReadAsUtf8AndOthersAsCp932)
{
    QTemporaryDir t;
    const QString a = t.filePath("a.cab"), b = t.filePath("b.cab");
    hostileCab(a, QStringLiteral("設定\\apparea.ini").toUtf8(), 0x80);
    hostileCab(b, ptext::toCp932(QStringLiteral("設定\\apparea.ini")), 0);
    for (const QString& archive : {a, b}) {
        QList<cab::Entry> e;
        ASSERT_TRUE(cab::list(archive, e));
        EXPECT_EQ(e.value(0).name, QStringLiteral("設定\\apparea.ini"));
        EXPECT_EQ(cab::extract(archive, t.filePath("o"), nullptr), 1);
        EXPECT_EQ(get(t.filePath(QStringLiteral("o/設定/apparea.ini"))), "payload");
    }
}

TEST(CabExtract, LinksLeadingOutOfTheFolderAreRefused)
{
    QTemporaryDir t;
    const QString outside = t.filePath("outside"), dest = t.filePath("dest");
    QDir().mkpath(outside);
    QDir().mkpath(dest + "/inner");
    ASSERT_TRUE(QFile::link(outside, dest + "/sub"));
    ASSERT_TRUE(QFile::link(dest + "/inner", dest + "/here"));
    const QString archive = t.filePath("l.cab");
    put(t.filePath("f"), "x");
    ASSERT_TRUE(cab::write(archive, {{t.filePath("f"), "ok.txt"}, {t.filePath("f"), "sub\\deep\\x.txt"}}));
    QString err;
    EXPECT_EQ(cab::extract(archive, dest, &err), -1);
    EXPECT_TRUE(err.contains("sub\\deep\\x.txt"));
    EXPECT_TRUE(err.contains(QStringLiteral("リンク")));
    EXPECT_TRUE(emptyDir(outside));
    EXPECT_FALSE(QFile::exists(dest + "/ok.txt"));

    // A link that stays inside the folder is followed.
    ASSERT_TRUE(cab::write(archive, {{t.filePath("f"), "here\\x.txt"}}));
    EXPECT_EQ(cab::extract(archive, dest, &err), 1) << err.toStdString();
    EXPECT_EQ(get(dest + "/inner/x.txt"), "x");
}

TEST(CabExtract, DamagedArchivesAreRefusedAndLeaveNoFile)
{
    Project p;
    QTemporaryDir work;
    const QString good = work.filePath("good.cab");
    ASSERT_TRUE(cab::packFolder(good, p.dir));
    const QByteArray d = get(good);
    QByteArray flipped = d;
    for (qsizetype i = d.size() - 2000; i < d.size() - 1000; ++i)
        flipped[i] = char(flipped[i] ^ 0x5a);
    QByteArray split = d;
    split[30] = char(split[30] | 2);
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"cut in half", d.left(d.size() / 2)},
        {"last bytes missing", d.left(d.size() - 10)},
        {"header only", d.left(36)},
        {"data scrambled", flipped},
        {"continues in a next cabinet", split},
        {"not a cabinet", QByteArray("PK\x03\x04 not a cab at all")},
        {"empty", QByteArray()},
    };
    for (const auto& [what, data] : cases) {
        SCOPED_TRACE(what);
        const QString archive = work.filePath("bad.cab");
        put(archive, data);
        const QString dest = work.filePath("dest");
        QDir(dest).removeRecursively();
        QDir().mkpath(dest);
        QString err;
        EXPECT_EQ(cab::extract(archive, dest, &err), -1);
        EXPECT_FALSE(err.isEmpty());
        EXPECT_TRUE(emptyDir(dest));
    }
    QString err;
    QList<cab::Entry> e;
    EXPECT_FALSE(cab::list(work.filePath("missing.cab"), e, &err));
    EXPECT_FALSE(err.isEmpty());
}

TEST(CabExtract, FilterTakesWholeNamesWithoutRegardToCase)
{
    QTemporaryDir t;
    put(t.filePath("f"), "1");
    put(t.filePath("g"), "2");
    const QString archive = t.filePath("k.cab");
    ASSERT_TRUE(cab::write(archive, {{t.filePath("f"), "p\\construc.ini"}, {t.filePath("g"), "CONSTRUC.INI"}}));
    EXPECT_EQ(cab::extract(archive, t.filePath("o"), nullptr, "construc.ini"), 1);
    EXPECT_EQ(tree(t.filePath("o")), (std::map<QString, QByteArray>{{"CONSTRUC.INI", "2"}}));
    EXPECT_EQ(cab::extract(archive, t.filePath("o2"), nullptr, "GUIDELIN"), 0);
}

TEST(CabExtract, AFileWhereAFolderIsNeededRefusesBeforeWriting)
{
    QTemporaryDir t;
    put(t.filePath("f"), "1");
    const QString archive = t.filePath("c.cab");
    ASSERT_TRUE(cab::write(archive, {{t.filePath("f"), "a.txt"}, {t.filePath("f"), "b\\c.txt"}}));
    const QString dest = t.filePath("d");
    put(dest + "/b", "a file named b");
    QString err;
    EXPECT_EQ(cab::extract(archive, dest, &err), -1);
    EXPECT_TRUE(err.contains("b\\c.txt"));
    EXPECT_FALSE(QFile::exists(dest + "/a.txt"));
    EXPECT_EQ(QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"b"});

    ASSERT_TRUE(cab::write(archive, {{t.filePath("f"), "x"}, {t.filePath("f"), "x\\y"}}));
    EXPECT_EQ(cab::extract(archive, t.filePath("e"), &err), -1);
    EXPECT_TRUE(err.contains(QStringLiteral("同じ名前")));
}

TEST(CabExtract, StopLeavesNothingInPlace)
{
    Project p;
    QTemporaryDir work;
    const QString archive = work.filePath("p.cab");
    ASSERT_TRUE(cab::packFolder(archive, p.dir));
    const QString dest = work.filePath("d");
    QString err;
    EXPECT_EQ(cab::extract(archive, dest, &err, {}, [](int i, int, const QString&) { return i < 3; }), -1);
    EXPECT_TRUE(err.contains(QStringLiteral("中止")));
    EXPECT_TRUE(emptyDir(dest));
}
