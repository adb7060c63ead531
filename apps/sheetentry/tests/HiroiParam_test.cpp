/*
 * Exercises hiroiParamRead, which carries values from several parameter and work files into
 * apparea.ini and construc.ini, along with hiroiCodeSettings, which loads [common] of sumcode.ini
 * into settings(), and hiroiHitDistances. A test writes the source files, runs the function and
 * reads the target keys or the global values back. PRM.apptype and PRM.exever choose the branch,
 * so the tests for other kinds and generations set them first.
 */
#include "TakeoffFixture.h"

using namespace Hiroidasi;

namespace {

class HiroiParam : public TakeoffFixture {};

TEST_F(HiroiParam, HitDistancesFromJointDistance)
{
    // The four fields are read by position. An empty, zero or unreadable one falls back to its own
    // default, so "0,20" gives 50 and 20, and the x in the third case gives 10.
    struct Case { const char* value; double masu, kan, kigo, tugite; } cases[] = {
        {"", 50, 10, 50, 10},
        {"0,20", 50, 20, 50, 10},
        {"30,x,40.5,7", 30, 10, 40.5, 7},
    };
    for (const Case& c : cases) {
        writeIni(QStringLiteral("apparea.ini"), {"[Dparamet]", QStringLiteral("JointDistance=") + c.value});
        hiroiHitDistances();
        EXPECT_EQ(PRM.MASUHIT, c.masu) << c.value;
        EXPECT_EQ(PRM.KANHIT, c.kan) << c.value;
        EXPECT_EQ(PRM.KIGOHIT, c.kigo) << c.value;
        EXPECT_EQ(PRM.TUGITEHIT, c.tugite) << c.value;
    }
}

TEST_F(HiroiParam, ParameterFilesAreCarriedAndTranslated)
{
    // The 9s are stale values: one has to survive and the other has to be replaced.
    writeIni(QStringLiteral("apparea.ini"), {"[Dparamet]", "RoundUnitKan=9", "RoundType=9", "Other=1"});
    writeIni(QStringLiteral("dparamet.ini"),
             {"[Parameter]", "FoundHeight=120", "MasuBukaRUnit=0", "MasuBukaUint=1", "MasuBukaRound=1"});
    // The odd spellings of files, sections and keys are the ones the reader looks for; corrected
    // here, the values would no longer arrive. VartCalcType is stored under VertCalcType.
    writeIni(QStringLiteral("CheckBox.ini"), {"[Drainage OptionButtonr value]", "VartCalcType=2"});
    writeIni(QStringLiteral("ddefualt.ini"), {"[Original value]", "Vmsize=5"});
    reloadIni();
    hiroiParamRead();
    const QString a = QStringLiteral("apparea.ini"), s = QStringLiteral("Dparamet");
    EXPECT_EQ(read(a, s, "FoundHeight"), "120");
    EXPECT_EQ(read(a, s, "VertCalcType"), "2");
    EXPECT_EQ(read(a, s, "Vmsize"), "5");
    EXPECT_EQ(read(a, s, "RoundUnitKan"), "9");   // no LengthUnit: unchanged
    EXPECT_EQ(read(a, s, "RoundUnit"), "0");
    EXPECT_EQ(read(a, s, "RoundType"), "2");
    EXPECT_EQ(read(a, s, "Other"), "1");

    // This version of the file brings LengthUnit, which is translated into RoundUnitKan (0 becomes
    // 2), and drops FoundHeight.
    writeIni(QStringLiteral("dparamet.ini"), {"[Parameter]", "LengthUnit=0", "MasuBukaRUnit=2", "MasuBukaUint=1"});
    hiroiParamRead();
    EXPECT_EQ(read(a, s, "RoundUnitKan"), "2");
    EXPECT_EQ(read(a, s, "RoundUnit"), "2");
    EXPECT_EQ(read(a, s, "FoundHeight"), "");   // the source file lacks it: deleted
}

TEST_F(HiroiParam, MissingSourceFilesLeaveTheDistrictKeys)
{
    // A missing source file differs from a file without the key: here the values stay, where above
    // the key was deleted.
    writeIni(QStringLiteral("apparea.ini"), {"[Dparamet]", "FoundHeight=120", "VertCalcType=3", "Vmsize=4"});
    reloadIni();
    hiroiParamRead();
    for (const char* k : {"FoundHeight", "VertCalcType", "Vmsize"})
        EXPECT_FALSE(read("apparea.ini", "Dparamet", k).isEmpty()) << k;
}

TEST_F(HiroiParam, FloorBlockOfTheWorkFiles)
{
    writeIni(QStringLiteral("construc.ini"), {"[DFloor]", "Floor7=old", "[WFloor]", "Floor1=keep"});
    // Names and data are paired by position, with # between them. 地下1階 becomes floor -1, and the
    // empty fourth entry leaves 屋上 without data.
    writeIni(QStringLiteral("SWorkSys.vrn"),
             {"::FLOORBLOCK", "COUNT::4", "NAME::1階#2階#地下1階#屋上", "DATA::a#b#c#"});
    reloadIni();
    hiroiParamRead();
    const QString c = QStringLiteral("construc.ini");
    EXPECT_EQ(read(c, "DFloor", "Floor1"), "a");
    EXPECT_EQ(read(c, "DFloor", "Floor2"), "b");
    EXPECT_EQ(read(c, "DFloor", "Floor-1"), "c");
    EXPECT_EQ(read(c, "DFloor", "Floor0"), "");
    // The whole section is rebuilt, so a floor from an earlier run does not linger.
    EXPECT_EQ(read(c, "DFloor", "Floor7"), "");
    // The range comes from the numbered floors, -1 to 2; 屋上 does not raise it.
    EXPECT_EQ(read(c, "Dparamet", "FloorBottom"), "-1");
    EXPECT_EQ(read(c, "Dparamet", "FloorTop"), "2");
    EXPECT_EQ(read(c, "WFloor", "Floor1"), "keep");   // no water work file

    // A block with no floors still counts as present: the old entries go and the range becomes 0
    // to 0.
    writeIni(QStringLiteral("SWorkSys.vrn"), {"::FLOORBLOCK", "COUNT::0"});
    hiroiParamRead();
    EXPECT_EQ(read(c, "DFloor", "Floor1"), "");
    EXPECT_EQ(read(c, "Dparamet", "FloorBottom"), "0");
    EXPECT_EQ(read(c, "Dparamet", "FloorTop"), "0");
}

TEST_F(HiroiParam, KindsWithoutParameterFilesTouchNothing)
{
    PRM.apptype = 8 | 4;
    writeIni(QStringLiteral("dparamet.ini"), {"[Parameter]", "FoundHeight=120"});
    writeIni(QStringLiteral("sumcode.ini"), {"[common]", "length=-2,1", "options=3,4"});
    hiroiParamRead();
    // For these kinds the target file is not even created, though a source file exists. The code
    // settings are read all the same.
    EXPECT_FALSE(QFileInfo::exists(path("apparea.ini")));
    hiroiCodeSettings();
    EXPECT_EQ(settings().lengthRoundPower, -2);
    EXPECT_EQ(settings().lengthRounding, 1);
    EXPECT_EQ(settings().sumpSizeOption, 3);
    EXPECT_EQ(settings().dropDepthOption, 4);
}

TEST_F(HiroiParam, CodeSettings)
{
    // An empty length falls back to -1 and 0, and of "2,9" just the first number is used. The
    // absent options line gives 0.
    writeIni(QStringLiteral("sumcode.ini"), {"[common]", "length=", "depth=5", "optiont=2,9", "optionm=1"});
    hiroiCodeSettings();
    EXPECT_EQ(settings().lengthRoundPower, -1);
    EXPECT_EQ(settings().lengthRounding, 0);
    EXPECT_EQ(settings().depthMode, 5);
    EXPECT_EQ(settings().jointLevelOption, 2);
    EXPECT_EQ(settings().masuSedimentOption, 1);
    EXPECT_EQ(settings().sumpSizeOption, 0);
}

TEST_F(HiroiParam, OlderGenerationFloorRangeDefaults)
{
    PRM.exever = 2;   // the outside program is absent here: its failure is shown, the range still read
    // The script has to exist before the call, as it collects the message box that the failure
    // brings up.
    psys::MessageScript boxes;
    hiroiParamRead();
    EXPECT_EQ(PRM.FloorBottom, -1);
    EXPECT_EQ(PRM.FloorTop, 5);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].caption.startsWith(QStringLiteral("実行できません")));
}

} // namespace
