#include "ItemFormat.h"

#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const char* kAttr1Default = "5.0,0.0,0.0,0.01,0.0,0.0,0.0,0,0,1,ＭＳ ゴシック,0,4";
const char* kAttr2Default = "0,1.00,0,0,0,0.00,0";

struct ItemFormatTest : ::testing::Test {
    QTemporaryDir dir;
    TAPPINFO rec;
    void SetUp() override
    {
        rec.AREAINI = dir.filePath("apparea.ini");
        ASSERT_TRUE(ptext::writeLines(rec.AREAINI,
                                      {"[材料表]", "edit=e", "format=0.0,#", "outcol=品名,数量", "outrow=r",
                                       "lineattr=1,2", "textattr=0,0,1", "textattr1=3.5,0,0,0,0,0,0,2,0,1,ＭＳ 明朝",
                                       "textattr2=1,2", "option=1,－", "coltype=数値", "[注記]", "textattr1=",
                                       "option=30,1"}));
    }
    std::vector<std::string> fields() const
    {
        std::vector<std::string> v;
        for (const QString* s : {&rec.editstr, &rec.FORMAT, &rec.OUTCOL, &rec.OUTROW, &rec.lineattr, &rec.outattr,
                                 &rec.outattr1, &rec.outattr2, &rec.option, &rec.coltype})
            v.push_back(s->toStdString());
        return v;
    }
};

} // namespace

TEST_F(ItemFormatTest, EveryKeyOfTheSectionFillsItsField)
{
    getItemFormat(QStringLiteral("材料表"), rec);
    EXPECT_EQ(fields(), (std::vector<std::string>{"e", "0.0,#", "品名,数量", "r", "1,2", "0,0,1",
                                                  "3.5,0,0,0,0,0,0,2,0,1,ＭＳ 明朝", "1,2", "1,－", "数値"}));
}

TEST_F(ItemFormatTest, AMissingOrEmptySectionLeavesOnlyTheTwoDefaults)
{
    struct Row {
        const char* section;
        const char* option;
    } rows[] = {{"ない", ""}, {"注記", "30,1"}};
    for (const Row& row : rows) {
        getItemFormat(QString::fromUtf8(row.section), rec);
        EXPECT_EQ(rec.outattr1.toStdString(), kAttr1Default) << row.section;
        EXPECT_EQ(rec.outattr2.toStdString(), kAttr2Default) << row.section;
        EXPECT_EQ(rec.option.toStdString(), row.option) << row.section;
        EXPECT_TRUE(rec.FORMAT.isEmpty() && rec.OUTCOL.isEmpty() && rec.coltype.isEmpty()) << row.section;
    }
}

TEST_F(ItemFormatTest, ASecondCallKeepsNothingOfTheFirst)
{
    getItemFormat(QStringLiteral("材料表"), rec);
    getItemFormat(QStringLiteral("注記"), rec);
    EXPECT_EQ(fields(), (std::vector<std::string>{"", "", "", "", "", "", kAttr1Default, kAttr2Default, "30,1", ""}));
    rec.AREAINI = dir.filePath("missing.ini");
    getItemFormat(QStringLiteral("材料表"), rec);
    EXPECT_EQ(rec.option.toStdString(), "");
}
