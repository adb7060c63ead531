#include "TakeoffFixture.h"

#include "vorn150/sheet/Gridlib.h"

using namespace Hiroidasi;

namespace {

class HiroiDescribe : public TakeoffFixture {
protected:
    PART* part = nullptr;
    QString T, K;

    void SetUp() override
    {
        TakeoffFixture::SetUp();
        pipes().count = sumps().count = symbols().count = risers().count = 0;
        settings() = TSettings();
        templateValues() = HiroiTemplateValues();
        part = addPart(QString());
        part->名称 = "汚水桝";
    }
    void TearDown() override
    {
        pipes().count = sumps().count = 0;
        TakeoffFixture::TearDown();
    }
    bool describe(int kind, int index)
    {
        part->takeoffKind = kind;
        part->takeoffIndex = index;
        return hiroiDescribePart(d, part, {}, nullptr, T, K);
    }
};

TEST_F(HiroiDescribe, SumpPairsDepthAndSediment)
{
    sumps().count = 2;
    pipes().count = 1;
    sumps().recs[0] = TKIGU();
    sumps().recs[0].outPipe = 0;
    sumps().recs[0].digDepth = 1200;
    sumps().recs[0].sediment = 150;
    sumps().recs[0].label = "1";
    pipes().recs[0] = TKIGU();
    pipes().recs[0].material = "VU";
    pipes().recs[0].size = "150";
    pipes().recs[0].digDepth = 905;
    settings().masuSedimentOption = 1;
    ASSERT_TRUE(describe(3, 0));
    const HiroiTemplateValues& v = templateValues();
    EXPECT_EQ(T, "MASU");
    EXPECT_EQ(v.materialPair, "N-VU");
    EXPECT_EQ(v.sizePair, "N-150");
    EXPECT_EQ(v.angle, "90");
    EXPECT_EQ(v.depth, "105");
    EXPECT_EQ(sumps().recs[0].digDepth, 1050);

    // Inflow without outflow: the pair ends in N and the angle stays.
    sumps().recs[1] = TKIGU();
    sumps().recs[1].prev = 0;
    ASSERT_TRUE(describe(3, 1));
    EXPECT_EQ(v.materialPair, "VU-N");
    EXPECT_EQ(v.angle, "90");

    sumps().recs[1].flags = kfOmitted;
    EXPECT_FALSE(describe(3, 1));
}

TEST_F(HiroiDescribe, PipeLengthLessHalfTheSumps)
{
    sumps().count = 2;
    pipes().count = 1;
    for (int i = 0; i < 2; ++i) {
        sumps().recs[i] = TKIGU();
        sumps().recs[i].size = i ? "301" : "300";
        sumps().recs[i].label = QString::number(i + 1);
    }
    TKIGU& p = pipes().recs[0];
    p = TKIGU();
    p.length = 5000;
    p.startMasu = 0;
    p.endMasu = 1;
    settings().sumpSizeOption = 1;
    settings().lengthRoundPower = -2;
    ASSERT_TRUE(describe(1, 0));
    EXPECT_EQ(T, "PIPE");
    EXPECT_EQ(templateValues().partQuantity, "4.7");
    EXPECT_EQ(templateValues().sumpNo, "1-2");
    EXPECT_EQ(K, "汚水桝");

    // The excavation table's deduction takes the start sump's whole size off as well, and is
    // kept for the pipe's note; a pipe left out of the depths keeps its length.
    settings().specialPipeDeduct = 1;
    ASSERT_TRUE(describe(1, 0));
    EXPECT_EQ(templateValues().partQuantity, "4.4");
    EXPECT_EQ(templateValues().startSumpDeduction, 300);
    p.flags = kfExcluded;
    ASSERT_TRUE(describe(1, 0));
    EXPECT_EQ(templateValues().partQuantity, "5");
    EXPECT_EQ(templateValues().startSumpDeduction, 0);
    settings().specialPipeDeduct = 0;
    settings().sumpSizeOption = 0;
}

// The information lines' scripts run in the sheet engine: their results are not taken, but what
// they set stays in the engine for the code lists' formulas.
TEST_F(HiroiDescribe, InformationLineScriptsRunInTheEngine)
{
    TGridCalc calc;
    calc.setvari("out", 0);
    // Generation 3: column 1 of the [部品設定] line, with the part flag up only while it runs.
    const QStringList codes{"[部品設定]", "汚水桝=KIGO,out = 7,x"};
    ASSERT_TRUE(hiroiDescribePart(d, part, codes, nullptr, T, K, &calc));
    EXPECT_EQ(T, "KIGO");
    int out = 0;
    EXPECT_TRUE(calc.getvari("out", out));
    EXPECT_EQ(out, 7);
    EXPECT_EQ(calc.partflag, 0);

    // A failing script is the engine's to report; the part is still described.
    ASSERT_TRUE(hiroiDescribePart(d, part, {"[部品設定]", "汚水桝=KIGO,1 / 0"}, nullptr, T, K, &calc));
    EXPECT_EQ(T, "KIGO");
    EXPECT_TRUE(calc.errorflag);
    EXPECT_EQ(calc.partflag, 0);

    // Older data: column 8 of the project's information line for the part's group.
    PRM.exever = 2;
    d.text4 = "図面1";
    part->group = d.grpadd("G1", lsShow);
    writeIni("construc.ini", {"[図面1]", "G1=K1,HKAN 12,名,VU 100,,,,,out = 9"});
    reloadIni();
    ASSERT_TRUE(hiroiDescribePart(d, part, {}, nullptr, T, K, &calc));
    EXPECT_EQ(T, "HKAN");
    EXPECT_EQ(K, "K1");
    EXPECT_TRUE(calc.getvari("out", out));
    EXPECT_EQ(out, 9);
    EXPECT_EQ(calc.partflag, 0);
}

} // namespace
