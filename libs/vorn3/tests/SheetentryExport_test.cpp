#include "Vorn3Fixture.h"

#include "SheetentryExport.h"
#include "sheetentry/Sheetentrymain.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150/element/Draw_part.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "vorn150d/UtildIni.h"

#include <QLineEdit>
#include <QRegularExpression>

using namespace vorn;

namespace {

const char* kFormIni =
    "[items]\r\nC=確認,f,CHK,はい,,,\r\nU=数,f,UPD,,,,\r\nT=題名,f,TXT,,,#件名 D,\r\nD=従属,f,TXT,,,,\r\n"
    "N=無枠,f,TXT,,,,\r\nP=頁,f,TXT,PAGE,,,\r\n[fonts]\r\nf=0,1,0,0.01,0,0,0,0,0,5,ＭＳ 明朝,0,4\r\n";

// One page drawing with a frame for each of C, U, T and D, and a call of the export on it.
class SheetentryCall : public ::testing::Test {
protected:
    Vorn3Tree& t = Vorn3Tree::attached();
    QString pageFile, outFile;
    psys::MessageScript script;
    QByteArray name;
    std::int32_t mode = 0;
    double frame[4] = {0, 0, 0, 0};
    DllParamRecord rec;

    void SetUp() override
    {
        t.write("area/tokyo/form.ini", kFormIni);
        QFile::remove(t.project + "表紙1.ini");
        QFile::remove(t.project + "下水表紙1.ini");
        t.write("store/p1/construc.ini", "[common]\r\narea=tokyo\r\n");
        pageFile = t.r + "page.sfi";
        outFile = t.r + "out.sfi";
        QFile::remove(outFile);
        // The page as the drafting program hands it over: its name, then one frame per item.
        t.write("page.sfi", "2000,,表紙 3,,1.000000,0,0,297,210,0,0,100,30\r\n200,0,C,,0,0,10,10,7\r\n"
                            "200,0,U,,0,20,10,30,7\r\n200,0,T,,10,20,50,30,7\r\n200,0,D,,60,20,100,30,7\r\n"
                            "200,0,P,,0,40,10,50,7\r\n");
    }
    int call(const char* item, std::int32_t p4)
    {
        name = QByteArray(item) + QByteArray(64, '\0');
        mode = p4;
        dllParamClear(rec);
        rec.count = 9;
        static QByteArray in, out;
        in = ptext::toCp932(pageFile) + '\0';
        out = ptext::toCp932(outFile) + '\0';
        dllParamSetArg(rec, 0, name.data(), DllArgText, 0);
        dllParamSetArg(rec, 1, in.data(), DllArgText, 0);
        dllParamSetArg(rec, 2, out.data(), DllArgText, 0);
        dllParamSetArg(rec, 4, &mode, DllArgInt, 4);
        for (int i = 0; i < 4; ++i)
            dllParamSetArg(rec, 5 + i, &frame[i], DllArgDouble, 8);
        return sheetentry(&rec);
    }
    QStringList output() const
    {
        QStringList lines;
        ptext::readLines(outFile, lines, nullptr, ptext::Encoding::Cp932, true);
        return lines;
    }
    QString stored(const QString& file, const QString& key) const
    {
        return Utild::GetIniString("data", key, QString(), t.project + file);
    }
};

} // namespace

TEST(SheetentryExportName, PageIndexIsTheNumberAfterTheLastBlankLessOne)
{
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"表紙 3", 2}, {"表紙", 0}, {"表紙 0", 0}, {"表紙 a 12", 11}, {" 5", 0}, {"表紙 x", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SheetentryExport::pageIndexOf(QString::fromUtf8(c.name)), c.index) << c.name;
}

TEST_F(SheetentryCall, ACheckItemAtThePointerTogglesWithoutAWindow)
{
    ASSERT_EQ(call("C", 1), 1);
    EXPECT_EQ(mode, 1);
    EXPECT_TRUE(script.dialogs().isEmpty()) << script.dialogs().join(',').toStdString();
    EXPECT_EQ(stored("表紙1.ini", "C"), "はい") << "ticked: the item's form text is its value";
    const QStringList out = output();
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(out.filter(QRegularExpression("^1002,")).size(), 1) << out.join('\n').toStdString();

    // The second call unticks it again.
    ASSERT_EQ(call("C", 1), 1);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(stored("表紙1.ini", "C"), "");
}

TEST_F(SheetentryCall, AnUpDownItemOrAnUnknownOneGivesZeroAndWritesNothing)
{
    for (const char* item : {"U", "XYZ"}) {
        ASSERT_EQ(call(item, 0), 1);
        EXPECT_EQ(mode, 0) << item;
        EXPECT_FALSE(QFileInfo::exists(outFile)) << item;
        EXPECT_FALSE(QFileInfo::exists(t.project + "表紙1.ini")) << item;
        EXPECT_TRUE(script.dialogs().isEmpty());
    }
}

TEST_F(SheetentryCall, AWholePageCallGivesTheModeBackAndWritesEveryItem)
{
    ASSERT_EQ(call("NOT", -1), 1);
    EXPECT_EQ(mode, -1);
    const QStringList out = output();
    EXPECT_EQ(out.filter(QRegularExpression("^1002,")).size(), 5) << out.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(t.project + "表紙1.ini"));

    // With the values brought up to date, PAGE is the page index 2 plus one.
    ASSERT_EQ(call("", -1), 1);
    EXPECT_EQ(mode, -1);
    EXPECT_TRUE(output().contains("11,-1,,\"3\",5.0,45.0")) << output().join('\n').toStdString();
}

TEST_F(SheetentryCall, NextStoresTheTextAndHandsBackTheNextFramedItem)
{
    script.onDialog([&](QDialog* d) {
        auto* form = static_cast<TSheetentryForm*>(d);
        EXPECT_FALSE(form->Edit->isHidden());
        form->Edit->setText("表題\"A\"");
        form->ButtonNextClick();
        return 1;
    });
    ASSERT_EQ(call("T", 0), 1);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(stored("表紙1.ini", "T"), "表題\"A\"");
    EXPECT_STREQ(name.constData(), "D") << "N has no frame on the page and is passed over";
    EXPECT_EQ(Utild::GetIniString("common", "件名", QString(), t.project + "construc.ini"), "表題\"A\"")
        << "the value just entered, not the one shown before";
    EXPECT_EQ(frame[0], 62);
    EXPECT_EQ(frame[1], 22);
    EXPECT_EQ(frame[2], 99);
    EXPECT_EQ(frame[3], 29);
    const QString layer = PRM.exever == 3 ? "文字列レイヤ" : "注記層１";
    // The item, then its dependant after the layer and default attributes again.
    EXPECT_EQ(output(), (QStringList{"1000," + layer, "103,0,0.00,0,0,0,0.00,0",
                                     "1002,10.1,20.1,49.9,29.9,2048,," + layer,
                                     "102,0,1,0,0.01,0,0,0,0,0,5,ＭＳ 明朝,0,4", "11,-1,,\"表題\"\"A\"\"\",30.0,25.0",
                                     "1000," + layer, "103,0,0.00,0,0,0,0.00,0",
                                     "1002,60.1,20.1,99.9,29.9,2048,," + layer}));
}

TEST(SheetentryExportName, TheSheetDataFileFollowsTheCoverNameOrTheEdition)
{
    struct Case {
        const char* formdata;
        const char* basename;
        const char* file;
    } cases[] = {{"表紙A", "上水道", "p/表紙A.ini"},
                 {"", "選択名", "p/表紙1.ini"},
                 {"", "上水道工事", "p/上水表紙1.ini"},
                 {"", "上水道と下水道", "p/下水表紙1.ini"}};
    for (const Case& c : cases)
        EXPECT_EQ(SheetentryExport::sheetDataFile("p/", QString::fromUtf8(c.formdata), QString::fromUtf8(c.basename)),
                  QString::fromUtf8(c.file));
}

TEST_F(SheetentryCall, TheProjectsCoverDataNameIsUsed)
{
    t.write("store/p1/construc.ini", "[common]\r\narea=tokyo\r\nformdata=表紙B\r\n");
    QFile::remove(t.project + "表紙B.ini");
    ASSERT_EQ(call("NOT", -1), 1);
    EXPECT_TRUE(QFileInfo::exists(t.project + "表紙B.ini"));
    EXPECT_FALSE(QFileInfo::exists(t.project + "表紙1.ini"));
}

TEST_F(SheetentryCall, AMissingPageIsReportedAndNothingIsWritten)
{
    QFile::remove(pageFile);
    EXPECT_EQ(call("C", 1), 0);
    EXPECT_EQ(mode, 0);
    EXPECT_FALSE(QFileInfo::exists(outFile));
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_TRUE(script.shown().last().text.contains(pageFile));
}
