#include "Getsetinfo.h"
#include "Vorn3Fixture.h"

#include "sys/Notice.h"
#include "vorn150d/UtildIni.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstring>
#include <vector>

using namespace vorn;

namespace {

const QDateTime kDay(QDate(2026, 12, 17), QTime(9, 5, 3));

// One call of the export: p0 an 8-bit buffer holding input, the selector, further texts.
struct Call {
    std::vector<char> buf = std::vector<char>(2048, 0); // room for 1024 UTF-16 units
    std::int32_t selector = 0;
    std::int32_t column = 0;
    QByteArray p2, p3, p4;
    DllParamRecord rec;
    int result = 0;

    Call(int sel, const QString& input = {}) : selector(sel)
    {
        const QByteArray in = ptext::toCp932(input);
        std::memcpy(buf.data(), in.constData(), std::size_t(in.size()));
        dllParamClear(rec);
        rec.count = 2;
        dllParamSetArg(rec, 0, buf.data(), DllArgTextBuffer, 1024);
        dllParamSetArg(rec, 1, &selector, DllArgInt, 4);
    }
    Call& text(int i, const QString& t)
    {
        QByteArray& b = i == 2 ? p2 : i == 3 ? p3 : p4;
        b = ptext::toCp932(t);
        dllParamSetArg(rec, i, b.data(), DllArgText, std::int16_t(b.size()));
        rec.count = std::int16_t(std::max<int>(rec.count, i + 1));
        return *this;
    }
    Call& col(int n)
    {
        column = n;
        dllParamSetArg(rec, 3, &column, DllArgInt, 4);
        rec.count = std::int16_t(std::max<int>(rec.count, 4));
        return *this;
    }
    // The answer as the library wrote it: UTF-16 for the current generation.
    QString run()
    {
        result = getsetinfo(&rec);
        if (PRM.exever >= 3)
            return QString::fromUtf16(reinterpret_cast<const char16_t*>(buf.data()));
        return ptext::fromCp932(QByteArrayView(buf.data(), qsizetype(std::strlen(buf.data()))));
    }
};

class GetsetinfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = &Vorn3Tree::attached();
        saved = PRM;
        Getsetinfo::setClock([] { return kDay; });
        for (const QString& f : QDir(t->project).entryList({"*.drw"}, QDir::Files))
            QFile::remove(t->project + f);
    }
    void TearDown() override
    {
        Getsetinfo::setClock({});
        PRM.EXEDIR = saved.EXEDIR;
        PRM.exever = saved.exever;
    }
    Vorn3Tree* t = nullptr;
    TAPPINFO saved;
};

} // namespace

TEST_F(GetsetinfoTest, FoldersIniNamesAndSettings)
{
    struct Row {
        int selector;
        QString answer;
    } rows[] = {
        {2, PRM.CONSTRUC}, {3, PRM.APPAREA}, {6, PRM.CONSTINI}, {7, PRM.AREAINI}, {8, PRM.FORMINI},
        {4, "区域名"},      {5, "選択名"},    {12, "2026/12/17 09:05:03"},
        {16, Vorndef::d_gettemppath()},        {17, "0.*"}, {1, ""}, {999, ""},
    };
    for (const Row& row : rows) {
        Call c(row.selector, "前の答え");
        EXPECT_EQ(c.run(), row.answer) << row.selector;
        EXPECT_EQ(c.result, 1);
    }
    // The project's own file name wins over the area's.
    Utild::WriteIniString("common", "filename", "物件名", PRM.CONSTINI);
    EXPECT_EQ(Call(4).run(), "物件名");
    Utild::WriteIniString("common", "filename", "", PRM.CONSTINI);
}

TEST_F(GetsetinfoTest, NextNumberedDrawingName)
{
    Call none(9, "現場%DATE%");
    EXPECT_EQ(none.run(), "現場_261217 1");
    t->touch("store/p1/現場_261217 1.drw");
    t->touch("store/p1/現場_261217 3.drw");
    t->touch("store/p1/別_261217 9.drw");
    EXPECT_EQ(Call(9, "現場%DATE%").run(), "現場_261217 4");
    // The base may stand anywhere in the name.
    t->touch("store/p1/X現場_261217 5.drw");
    EXPECT_EQ(Call(9, "現場%DATE%").run(), "現場_261217 6");
    // A pattern carrying a blank: the part before it is the base unless that holds a number.
    EXPECT_EQ(Call(9, "現場 2").run(), "現場 6");
    EXPECT_EQ(Call(9, "現場%DATE% 2").run(), "");
}

TEST_F(GetsetinfoTest, NeighbouringDrawingsWrapRound)
{
    EXPECT_EQ(Call(10, "a").run(), "") << "no drawing: nothing to read";
    EXPECT_EQ(Call(11, "a").run(), "");
    for (const char* n : {"b.drw", "A.drw", "c.DRW", "sub.drw/x.drw"})
        t->touch(QString("store/p1/") + n);
    struct Row {
        int selector;
        const char* name;
        const char* answer;
    } rows[] = {
        {10, "a", "b"}, {10, "B", "c"}, {10, "c", "A"}, {10, "zz", "A"},
        {11, "b", "A"}, {11, "a", "c"}, {11, "zz", "c"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Call(r.selector, r.name).run(), r.answer) << r.selector << " " << r.name;
}

TEST_F(GetsetinfoTest, NumbersAndColumns)
{
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {{"No.007", "No.  8"}, {"No.99", "No.100"}, {"番号なし", "番号なし"}, {"-1個", " 0個"}};
    for (const Row& r : rows)
        EXPECT_EQ(Call(13, r.in).run(), r.out) << r.in;

    EXPECT_EQ(Call(15).text(2, "a,\"b,c\",d").col(1).run(), "b,c");
    Call keep(15);
    keep.text(2, "a,\"b,c\",d").col(1).text(4, ",");
    EXPECT_EQ(keep.run(), "\"b,c\"");
    Call tab(15);
    tab.text(2, "a\tb c\td").col(1).text(4, "\t");
    EXPECT_EQ(tab.run(), "b c");
    EXPECT_EQ(Call(15).text(2, "a,b").col(5).run(), "");
}

TEST_F(GetsetinfoTest, ProfileListAndProgramFolder)
{
    EXPECT_EQ(Call(14).text(2, "sec").text(3, "key").run(), "");
    Call set(102, "値");
    set.text(2, "sec").text(3, "key");
    EXPECT_EQ(set.run(), "");
    EXPECT_EQ(Call(14).text(2, "sec").text(3, "key").run(), "値");

    EXPECT_EQ(Call(100, "/opt/prog/").run(), "");
    EXPECT_EQ(PRM.EXEDIR, "/opt/prog/");
}

TEST_F(GetsetinfoTest, UpdateStampNotifiesThePlanSelection)
{
    QFile::remove(psys::noticeSocketPath("TFormPlanpick"));
    QLocalServer server;
    ASSERT_TRUE(server.listen(psys::noticeSocketPath("TFormPlanpick")));
    EXPECT_EQ(Call(101).run(), "");
    EXPECT_EQ(Utild::GetIniString("common", "update", PRM.CONSTINI), "2026/12/17 09:05:03");
    ASSERT_TRUE(server.waitForNewConnection(3000));
    QLocalSocket* s = server.nextPendingConnection();
    ASSERT_NE(s, nullptr);
    while (!s->canReadLine() && s->waitForReadyRead(3000)) {
    }
    EXPECT_EQ(s->readLine().trimmed(), QByteArray::number(psys::WM_USER) + " 0 0");
    server.close();
    // Nobody listening: the stamp is still written.
    Getsetinfo::setClock([] { return kDay.addDays(1); });
    EXPECT_EQ(Call(101).run(), "");
    EXPECT_EQ(Utild::GetIniString("common", "update", PRM.CONSTINI), "2026/12/18 09:05:03");
}

TEST_F(GetsetinfoTest, AnswersStayInsideTheCallersBuffer)
{
    // The older generation gets 8-bit text; a cut never splits a double-byte character.
    PRM.exever = 2;
    Call c(13, "あいう1");
    c.rec.types[0].size = 6;
    c.buf[7] = 'Z';
    EXPECT_EQ(c.run(), "あい");
    EXPECT_EQ(c.buf[7], 'Z');
    PRM.exever = 3;
    Call w(13, "あいう1");
    w.rec.types[0].size = 3;
    EXPECT_EQ(w.run(), "あい");
    EXPECT_EQ(w.buf[6], '1') << "nothing written past the room";

    // No buffer: nothing happens; no selector: no answer and a failure.
    DllParamRecord rec;
    dllParamClear(rec);
    EXPECT_EQ(getsetinfo(&rec), 1);
    Call nosel(2, "x");
    dllParamSetArg(nosel.rec, 1, nullptr);
    EXPECT_EQ(nosel.run(), "");
    EXPECT_EQ(nosel.result, 0);
}
