#include "Vorn3Fixture.h"

#include "Gridsum.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "vorn150d/UtildIni.h"

using namespace vorn;

namespace {

class Summary : public ::testing::Test {
protected:
    Vorn3Tree& t = Vorn3Tree::attached();
    psys::MessageScript script;
    QByteArray param, in, out;
    DllParamRecord rec;

    void SetUp() override
    {
        for (const QString& f : QDir(t.project).entryList(QDir::Files))
            if (f != "construc.ini")
                QFile::remove(t.project + f);
    }
    int call(int (*fn)(DllParamRecord*), const QString& p)
    {
        param = ptext::toCp932(p) + '\0';
        in = ptext::toCp932(t.r + "draw.tmp") + '\0';
        out = ptext::toCp932(t.r + "save.tmp") + '\0';
        dllParamClear(rec);
        dllParamSetArg(rec, 0, param.data(), DllArgText, 0);
        dllParamSetArg(rec, 1, in.data(), DllArgText, 0);
        dllParamSetArg(rec, 2, out.data(), DllArgText, 0);
        return fn(&rec);
    }
    QString common(const char* key) const { return Utild::GetIniString("common", key, QString(), t.project + "construc.ini"); }
    QStringList lines(const QString& file) const
    {
        QStringList l;
        ptext::readLines(file, l, nullptr, ptext::Encoding::Cp932, true);
        return l;
    }
};

} // namespace

TEST_F(Summary, ANewSummaryWritesTheOnePageSheetAndMovesEachDrawing)
{
    for (const char* f : {"a.sfi", "b.sfi", "b.drw", "c.sfi", "C.SDR"})
        t.touch(QString("store/p1/") + f);
    t.write("store/p1/集計1.tmp", "2000,,図1,,1.000000,0,0,297,210,0,0,100,30\r\n");
    t.write("store/p1/集計2.tmp", "2000,,../外,,1.000000,0,0,297,210,0,0,100,30\r\n");
    ASSERT_EQ(call(gridsum2, ",0,1"), 1);

    const QStringList smd = lines(t.project + "construc.smd");
    ASSERT_GE(smd.size(), 3);
    EXPECT_EQ(smd.mid(0, 3), (QStringList{"[pages]", "count=1", "0=集計"}));
    EXPECT_TRUE(smd.contains("[page000]")) << smd.join('\n').toStdString();
    EXPECT_EQ(common("estiload"), t.project + "construc.smd");
    EXPECT_EQ(Utild::GetIniString("path", "curdata", QString(), PRM.INIFILE), PRM.CONSTRUC);
    EXPECT_EQ(Utild::GetIniString("path", "curconf", QString(), PRM.INIFILE), PRM.APPAREA);

    EXPECT_FALSE(QFileInfo::exists(t.project + "a.sfi")) << "neither a.drw nor a.sdr";
    EXPECT_TRUE(QFileInfo::exists(t.project + "b.sfi"));
    EXPECT_TRUE(QFileInfo::exists(t.project + "c.sfi")) << "its sheet differs only in letter case";
    EXPECT_TRUE(QFileInfo::exists(t.project + "図1.sfi"));
    EXPECT_FALSE(QFileInfo::exists(t.project + "集計1.tmp"));
    // A name that would leave the project folder is refused and its work file kept.
    EXPECT_TRUE(QFileInfo::exists(t.project + "集計2.tmp"));
    EXPECT_FALSE(QFileInfo::exists(t.r + "store/外.sfi"));
    bool refused = false, missing = false;
    for (const psys::ShownMessage& m : script.shown()) {
        refused |= m.text.contains("../外");
        missing |= m.text.contains("estimate.exe");
    }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(missing) << "a missing estimate program is said";
}

TEST_F(Summary, ANewSummaryWithoutDrawingsWritesAnEmptyPage)
{
    ASSERT_EQ(call(gridsum2, ",0,1"), 1);
    const QStringList smd = lines(t.project + "construc.smd");
    ASSERT_GE(smd.size(), 3);
    EXPECT_EQ(smd.mid(0, 3), (QStringList{"[pages]", "count=1", "0=集計"}));
    EXPECT_TRUE(smd.contains("[page000]"));
}

TEST_F(Summary, OpeningTheExistingSummarySumsNothing)
{
    t.touch("store/p1/a.sdr");
    t.touch("store/p1/a.sfi");
    t.write("store/p1/集計1.tmp", "2000,,図1,,1.000000,0,0,297,210,0,0,100,30\r\n");
    Utild::WriteIniString("common", "estiload", "x", t.project + "construc.ini");
    ASSERT_EQ(call(gridsum2, ",1,1"), 1);
    EXPECT_EQ(common("estiload"), "");
    EXPECT_FALSE(QFileInfo::exists(t.project + "construc.smd"));
    EXPECT_TRUE(QFileInfo::exists(t.project + "集計1.tmp"));
    EXPECT_TRUE(QFileInfo::exists(t.project + "a.sfi"));
}

TEST_F(Summary, APartialSummaryCancelledDeletesTheOutput)
{
    t.write("draw.tmp", "2000,,図1,,1.000000,0,0,297,210,0,0,100,30\r\n");
    t.touch("save.tmp");
    script.onDialog([](QDialog*) { return 2; });
    ASSERT_EQ(call(gridsum, ",F"), 1);
    EXPECT_FALSE(QFileInfo::exists(t.r + "save.tmp"));
}

TEST(SummaryNames, OnlyPlainNamesNameAFile)
{
    for (const char* ok : {"図1", "A-1 (2)", "x.y"})
        EXPECT_TRUE(Gridsum::safeDrawingName(QString::fromUtf8(ok))) << ok;
    for (const char* bad : {"", " ", "..", "../x", "a/b", "a\\b", "c:x", "a*b", "a\"b"})
        EXPECT_FALSE(Gridsum::safeDrawingName(QString::fromUtf8(bad))) << bad;
}
