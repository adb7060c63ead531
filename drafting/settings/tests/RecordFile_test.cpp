#include "TestData.h"
#include "mdlRecordFile.h"
#include "text/Cp932.h"

using namespace mdlRecordFile;

struct SplitCase {
    const char* line;
    bool ok;
    bool block;
    const char* key;
    QStringList values;
};

TEST(RecordLine, SplitFollowsTheLineRules)
{
    const SplitCase cases[] = {
        {"KEY::a#b#c", true, false, "KEY", {"a", "b", "c"}},
        {"KEY::a##c", true, false, "KEY", {"a", "", "c"}},          // empty value between two #
        {"KEY::a#b#", true, false, "KEY", {"a", "b", ""}},           // trailing # gives an empty last value
        {"KEY::", true, false, "KEY", {""}},
        {"KEY::x::y", true, false, "KEY", {"x::y"}},                // only the first :: splits
        {"::SNAPBLOCK", true, true, "SNAPBLOCK", {}},
        {"no separator", false, false, "", {}},
        {"", false, false, "", {}},
    };
    for (const SplitCase& c : cases) {
        bool block = true;
        QString key;
        QStringList values;
        EXPECT_EQ(SplitRecordLine(QString::fromUtf8(c.line), block, key, values), c.ok) << c.line;
        if (!c.ok)
            continue;
        EXPECT_EQ(block, c.block) << c.line;
        EXPECT_EQ(key, QString::fromUtf8(c.key)) << c.line;
        EXPECT_EQ(values, c.values) << c.line;
    }
}

TEST(RecordLine, ReadSkipsCommentsAndBlankLines)
{
    RecordStream ts{{"// header", "", "   ", "FILEVERSION::Ver1.33", "// note", "A::1", "x", "B::2"}, 0};
    QString line;
    ASSERT_TRUE(ReadRecordLine(ts, line));
    EXPECT_EQ(line, "FILEVERSION::Ver1.33");
    ASSERT_TRUE(ReadRecordLine(ts, line));
    EXPECT_EQ(line, "A::1");
    EXPECT_FALSE(ReadRecordLine(ts, line));   // a one-character line is no record
    ASSERT_TRUE(ReadRecordLine(ts, line));
    EXPECT_EQ(line, "B::2");
    EXPECT_FALSE(ReadRecordLine(ts, line));   // end of file
}

TEST(RecordLine, FileVersion)
{
    const struct { QStringList lines; double version; } cases[] = {
        {{"// c", "FILEVERSION::Ver1.33"}, 1.33},
        {{"FILEVERSION::Ver1.4", "A::1"}, 1.4},
        {{"A::1", "FILEVERSION::Ver1.33"}, 0},   // must be the first record
        {{"FILEVERSION::1.33"}, 0},
        {{"FILEVERSION::Verx"}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        RecordStream ts{c.lines, 0};
        EXPECT_DOUBLE_EQ(ReadFileVersion(ts), c.version) << c.lines.join('|').toStdString();
    }
}

TEST(RecordFileLoad, RefusesDamagedFiles)
{
    QTemporaryDir tmp;
    const QString p = tmp.filePath("a.vrn");
    QString err;
    RecordFile f;
    EXPECT_FALSE(f.load(tmp.filePath("missing.vrn"), &err));
    EXPECT_FALSE(err.isEmpty());

    ASSERT_TRUE(writeBytes(p, "A::1\r\nB::2\r\n"));   // no FILEVERSION
    EXPECT_FALSE(f.load(p, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("FILEVERSION")));

    ASSERT_TRUE(writeBytes(p, "FILEVERSION::Ver1.33\r\nA::\x81\r\n"));   // lead byte cut off
    EXPECT_FALSE(f.load(p, &err));

    ASSERT_TRUE(writeBytes(p, "FILEVERSION::Ver1.33\r\ngarbage line\r\n"));
    EXPECT_FALSE(f.load(p, &err));
    EXPECT_TRUE(f.entries.isEmpty());
}

TEST(RecordFileLoad, KeepsEveryLineOnRoundTrip)
{
    QTemporaryDir tmp;
    const QString p = tmp.filePath("a.vrn");
    // Characters outside JIS X 0208 that CP932 holds.
    const QString text = QStringLiteral("// 見出し\r\nFILEVERSION::Ver1.33\r\n\r\n::BLK\r\nNAME::①～㈱髙#\r\nX::#\r\n");
    ASSERT_TRUE(writeBytes(p, ptext::toCp932(text)));
    RecordFile f;
    ASSERT_TRUE(f.load(p));
    EXPECT_EQ(f.value("BLK", "NAME", 0), QStringLiteral("①～㈱髙"));
    EXPECT_EQ(f.find("BLK", "NAME")->size(), 2);
    EXPECT_EQ(f.find("BLK", "X")->size(), 2);
    EXPECT_EQ(f.find("OTHER", "NAME"), nullptr);
    const QString out = tmp.filePath("b.vrn");
    ASSERT_TRUE(f.save(out));
    EXPECT_EQ(fileBytes(out), fileBytes(p));
}

// Damaged record lines whose key, once trimmed, is empty, starts with "//" or ends with ":" are
// written so that they read back as the same records: not as a block header that would take the
// records after it into a block of its own, nor as a comment.
TEST(RecordFileLoad, OddKeysReadBackAsTheSameRecords)
{
    const QStringList lines{"FILEVERSION::Ver1.33", "::BLK", " ::zz", "  //a::b", "a: ::c", "K::after"};
    RecordFile f;
    ASSERT_TRUE(f.parse(lines));
    RecordFile again;
    ASSERT_TRUE(again.parse(f.toLines()));
    EXPECT_EQ(again.toLines(), f.toLines());
    ASSERT_EQ(again.records("BLK").size(), 4);
    EXPECT_EQ(again.value("BLK", "K", 0), "after");
    EXPECT_EQ(again.value("BLK", "", 0), "zz");
    EXPECT_EQ(again.value("BLK", "//a", 0), "b");
    EXPECT_EQ(again.value("BLK", "a:", 0), "c");
}
