/*
 * Pins down what the Util helpers return for rounding, field splitting, ini text, small formulas,
 * logging, printf-style text and the file history menu, edge cases included. Most tests are plain
 * calls against expected values and can run in any order. The log and PRM are shared by the whole
 * process, so the log tests go through a fixture that empties the log around each one, and the
 * history test puts back the name it changes.
 */
#include "Util.h"
#include "Vorndefp.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "text/TextFile.h"

TEST(UtilRounding, Table)
{
    struct Case {
        const char* what;
        double got;
        double want;
    };
    // The second argument is a power of ten naming the place kept: -1 keeps one decimal, 2 rounds
    // to hundreds, so 1250 gives 1300. Halves go away from zero. mround goes to steps of 0.5,
    // switching at .3 and .8 rather than at the midpoints. ceil2 and floor2 leave a value alone
    // when it is within a hair of a whole one.
    const std::vector<Case> cases = {
        {"round 2.5", double(Util::round(2.5)), 3},
        {"round -2.5", double(Util::round(-2.5)), -3},
        {"round 2.49", double(Util::round(2.49)), 2},
        {"round2 1.25,-1", Util::round2(1.25, -1), 1.3},
        {"round2 1250,2", Util::round2(1250, 2), 1300},
        {"round2 -1.25,-1", Util::round2(-1.25, -1), -1.3},
        {"mround 1.29", Util::mround(1.29), 1.0},
        {"mround 1.3", Util::mround(1.3), 1.5},
        {"mround 1.79", Util::mround(1.79), 1.5},
        {"mround 1.8", Util::mround(1.8), 2.0},
        {"mround -1.3", Util::mround(-1.3), -1.5},
        {"mround2 1.28,-1", Util::mround2(1.28, -1), 1.3},
        {"ceil2 1.2,0", Util::ceil2(1.2, 0), 2},
        {"ceil2 123,1", Util::ceil2(123, 1), 130},
        {"ceil2 1.0000000001,0", Util::ceil2(1.0000000001, 0), 1.0000000001},
        {"ceil2 2,0", Util::ceil2(2, 0), 2},
        {"floor2 1.239,-2", Util::floor2(1.239, -2), 1.23},
        {"floor2 1299,2", Util::floor2(1299, 2), 1200},
        // negative values go their own way: up toward zero, down away from it
        {"ceil2 -1.5,0", Util::ceil2(-1.5, 0), -1},
        {"floor2 -1.5,0", Util::floor2(-1.5, 0), -2},
        {"floor2 -1.0000000001,0", Util::floor2(-1.0000000001, 0), -1.0000000001},
    };
    // The tolerance has to stay below 1e-10, or 1.0000000001 could not be told from 1.
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.want, 1e-12) << c.what;
}

TEST(UtilText, FieldsAndNumbers)
{
    const QString line = QStringLiteral("a,\"b,c\",d");
    // Fields count from 0 and a quoted comma does not split; colbuf keeps the quotes, colcsv takes
    // them off.
    EXPECT_EQ(Util::colbuf(line, 1, ","), "\"b,c\"");
    EXPECT_EQ(Util::colcsv(line, 1), "b,c");
    EXPECT_EQ(Util::colbuf(line, 2, ","), "d");
    EXPECT_EQ(Util::colbuf(line, 3, ","), "");
    EXPECT_EQ(Util::colbuf("", 0, ","), "");
    EXPECT_DOUBLE_EQ(Util::colvalF("1, 2.5x,z", 1), 2.5);
    EXPECT_DOUBLE_EQ(Util::colvalF("1,\"3\"", 1), 0);

    // Only commas at the outer level of the first parentheses split arguments, and text after the
    // closing one is left out.
    EXPECT_EQ(Util::argbuf("ROUND(A(1,2),-1)+3", 0), "A(1,2)");
    EXPECT_EQ(Util::argbuf("ROUND(A(1,2),-1)+3", 1), "-1");
    EXPECT_EQ(Util::argbuf("ROUND(1)", 1), "");
    // The result is the index just past the matching close, 9 here, where the + stands; unclosed
    // text gives its length.
    EXPECT_EQ(Util::skipparen("AB(1,(2))+3"), 9);
    EXPECT_EQ(Util::skipparen("AB(1"), 4);
    EXPECT_TRUE(Util::hasSheetRef("1+GRIDSUM(2)"));
    EXPECT_FALSE(Util::hasSheetRef("item(1)"));

    QString s = "abcdef";
    // Returns the index after the inserted text: 1 + 3 = 4.
    EXPECT_EQ(Util::strReplace(s, 1, 2, "XYZ"), 4);
    EXPECT_EQ(s, "aXYZdef");

    QString out;
    EXPECT_DOUBLE_EQ(Util::strNum(&out, "長さ-12.5m"), -12.5);
    EXPECT_EQ(out, "-12.5");
    // A minus sign counts only right before the number, so the one in x-y does not make 7
    // negative.
    EXPECT_DOUBLE_EQ(Util::strNum(nullptr, "x-y 7"), 7);
    EXPECT_DOUBLE_EQ(Util::strRNum(&out, "A12B3.5C"), 3.5);
    EXPECT_EQ(out, "3.5");
    // With no number the result is 0 but out still receives a character, so out being non-empty
    // does not mean a number was found.
    EXPECT_DOUBLE_EQ(Util::strRNum(&out, "abc"), 0);
    EXPECT_EQ(out, "a");

    EXPECT_EQ(Util::strZeroCut("1.5000", 0), "1.5");
    EXPECT_EQ(Util::strZeroCut("2.000", 0), "2");
    EXPECT_EQ(Util::strZeroCut("1.5000", -2), "1.50");
    EXPECT_EQ(Util::strZeroCut("100", 0), "100");

    EXPECT_EQ(Util::gridColNo({"名称", "Code"}, "code"), 1);
    EXPECT_EQ(Util::gridColNo({"a"}, "b"), -1);
    EXPECT_EQ(Util::getFormType("grd"), 3);
    EXPECT_EQ(Util::getFormType("XX"), -1);
    EXPECT_EQ(Util::BuildDateTime("Dec 28 2015 20:58:17"), "151228205817");
    // An unreadable day becomes two asterisks, which keeps the text at twelve characters.
    EXPECT_EQ(Util::BuildDateTime("Mar x 2021 01:02:03"), "2103**010203");
}

TEST(UtilIniText, ReadAndWrite)
{
    QStringList ini = {"top=1", "[A]", "x=1", "", "[B]", "y=2"};
    QString v;
    // The return value is the index of the line found; an empty key, further down, gives the index
    // of the section's own header.
    EXPECT_EQ(Util::getProfileString("A", "x", "d", v, &ini), 2);
    EXPECT_EQ(v, "1");
    // keys before the first section are found when the section is missing
    EXPECT_EQ(Util::getProfileString("none", "top", "", &ini), "1");
    EXPECT_EQ(Util::getProfileString("A", "y", "d", &ini), "d");
    EXPECT_EQ(Util::getProfileString("A", "", "d", v, &ini), 1);
    EXPECT_EQ(Util::getProfileString("A", "x", "d", v, nullptr), -1);

    // a new key goes after the last non-empty line of its section
    EXPECT_EQ(Util::writeProfileString("A", "z", "3", &ini), 3);
    EXPECT_EQ(ini, QStringList({"top=1", "[A]", "x=1", "z=3", "", "[B]", "y=2"}));

    // A value with line breaks is stored as a lone backslash after the key, then one backslash-led
    // line for each line of text. The list slice starts at 6 because z=3 moved y=2 down from 5.
    Util::writeProfileString("B", "m", "one\r\ntwo", &ini);
    EXPECT_EQ(Util::getProfileString("B", "m", "", &ini), "one\r\ntwo");
    EXPECT_EQ(ini.mid(6), QStringList({"y=2", "m=\\", "\\one", "\\two"}));
    Util::writeProfileString("B", "q", "\"quoted\"", &ini);
    EXPECT_EQ(Util::getProfileString("B", "q", "", &ini), "\"quoted\"");
    Util::writeProfileString("B", "bs", "\\", &ini);
    // A lone backslash is also the mark that opens a multi-line value; it reads back as empty, not
    // as the default x.
    EXPECT_EQ(Util::getProfileString("B", "bs", "x", &ini), "");

    // an empty value removes the key with its continuation lines
    Util::writeProfileString("B", "m", "", &ini);
    EXPECT_FALSE(ini.contains("\\one"));
    EXPECT_FALSE(ini.contains("m=\\"));
    EXPECT_EQ(Util::writeProfileString("B", "  ", "v", &ini), -1);

    Util::writeProfileString("New", "k", "v", &ini);
    EXPECT_EQ(ini.mid(ini.size() - 3), QStringList({"", "[New]", "k=v"}));
}

TEST(UtilCalcStr, Table)
{
    struct Case {
        const char* expr;
        double want;
    };
    // Powers group from the left: 2^3^2 is 8^2 = 64, not 512. INT goes up (2.1 to 3, -2.5 to -2)
    // while TRUNC drops the fraction. Function names are case-sensitive, so abs(-2) stays -2, and
    // an unknown function counts as 0. A function's result joins digits before it: 2ABS(3) reads
    // as 23. Commas leave the last value.
    const std::vector<Case> cases = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"2^3^2", 64},
        {"7%4", 3},
        {"1+2=3", 1},
        {"1<2", 1},
        {"2>3", 0},
        {"5|2", 7},
        {"6&3", 2},
        {"ROUND(2.25,-1)", 2.3},
        {"INT(2.1)", 3},
        {"INT(-2.5)", -2},
        {"TRUNC(2.9)", 2},
        {"MROUND(1.3,0)", 1.5},
        {"ABS(SQRT(4)-3)", 1},
        {"abs(-2)", -2},
        {"1/0", 0},
        {"", 0},
        {"-5", -5},
        {"(-3)*2", -6},
        {"2--3", 5},
        {"1,2,3", 3},
        {"2ABS(3)", 23},
        {"FOO(2)+1", 1},
        {"ABS(2", 0},
        {"10-2-3", 5},
        {"8/2/2", 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Util::calcStr(QString::fromUtf8(c.expr)), c.want, 1e-9) << c.expr;
}

TEST(UtilCalcStr, TextOutput)
{
    QString out = "old";
    // TEXT counts as 0 in the sum and sends its argument to out. Each call starts out afresh,
    // while several TEXTs in one formula are joined.
    EXPECT_DOUBLE_EQ(Util::calcStr("TEXT(abc)+1", &out), 1);
    EXPECT_EQ(out, "abc");
    Util::calcStr("TEXT(a)+TEXT(b)", &out);
    EXPECT_EQ(out, "ab");
}

class UtilLogTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        LOGSETFOLDER(dir.path() + "/none", QString());
        // The level is raised for the save because at level 0 a save can leave the recorded lines
        // in place, as the first test below shows.
        LOGLEVEL = 1;
        LOGSAVE(1); // drop any log an earlier test left, writing nothing
        LOGLEVEL = 0;
        LOGSETFOLDER(dir.path(), dir.path());
    }
    void TearDown() override
    {
        // Runs while dir still exists, since members are destroyed after TearDown; the folders are
        // then unset so that later logging does not point at a deleted one.
        LOGLEVEL = 1;
        LOGSAVE(1);
        LOGLEVEL = 0;
        LOGSETFOLDER(QString(), QString());
    }
    QStringList file(const QString& name)
    {
        QStringList lines;
        ptext::readLines(QDir(dir.path()).filePath(name), lines);
        return lines;
    }
};

TEST_F(UtilLogTest, CategoriesDecideWhatIsRecorded)
{
    LOGLEVEL = 0;
    LOGADD(DM_CALC, "no");
    LOGADD(DM_ALWAYS, "always %d", 1);
    EXPECT_EQ(LOGLINES(), QStringList({"always 1"}));
    LOGSAVE(0);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("main.log")));

    LOGLEVEL = DM_CALC;
    LOGADD(DM_CALC, "calc %s %d", QStringLiteral("値"), 5);
    LOGADD(DM_TAKEOFF, "takeoff");
    // Recording does not need the category to equal the level: DM_LIBRARY passes at DM_SHEET,
    // while DM_TAKEOFF was dropped at DM_CALC.
    LOGLEVEL = DM_SHEET;
    LOGADD(DM_LIBRARY, "library");
    EXPECT_EQ(LOGLINES(), QStringList({"always 1", "calc 値 5", "library"}));
    LOGSAVE(1);
    EXPECT_EQ(file("main.log"), QStringList({"always 1", "calc 値 5", "library"}));
    EXPECT_TRUE(LOGLINES().isEmpty());
}

TEST_F(UtilLogTest, EarlierLogIsCutToItsLast100Lines)
{
    QStringList old;
    for (int i = 0; i < 250; ++i)
        old << QStringLiteral("line %1").arg(i);
    ASSERT_TRUE(ptext::writeLines(QDir(dir.path()).filePath("main.log"), old));
    LOGLEVEL = DM_CALC;
    LOGADD(DM_CALC, "new");
    const QStringList log = LOGLINES();
    ASSERT_EQ(log.size(), 101);
    EXPECT_EQ(log.first(), "line 150");
    EXPECT_EQ(log.last(), "new");
}

TEST_F(UtilLogTest, SaveFlagWritesAtOnce)
{
    LOGLEVEL = DM_CALC;
    LOGADD(DM_CALC | DM_SAVE, "saved");
    EXPECT_EQ(file("main.log"), QStringList({"saved"}));
    // DM_SAVE wrote main.log but kept the line in memory, so this save can write it again to
    // gl.log; it also empties the list, as the last check relies on.
    LOGSAVE(2);
    EXPECT_EQ(file("gl.log"), QStringList({"saved"}));
    LOGLEVEL = 0;
    LOGADD(DM_CALC | DM_SAVE, "nothing");
    EXPECT_TRUE(LOGLINES().isEmpty());
}

TEST(UtilFormat, PrintfStyle)
{
    EXPECT_EQ(stringprintf("%d,%s,%5.2f,%x,%-3s|", {42, QStringLiteral("あ"), 3.14159, 255, "ab"}),
              "42,あ, 3.14,ff,ab |");
    // A %s with no argument left gives empty text.
    EXPECT_EQ(stringprintf("100%% %s", {}), "100% ");
}

TEST(PackageGlobals, StartEmpty)
{
    EXPECT_TRUE(PRM.EXEDIR.isEmpty());
    EXPECT_TRUE(PRM.EXENAME.isEmpty());
    EXPECT_EQ(SDEBUG, 0);
}

TEST(UtilHistory, KeepsFiveAndListsThem)
{
    QTemporaryDir dir;
    const QString ini = QDir(dir.path()).filePath("user.ini");
    // PackageGlobals expects this name to be empty, so it is restored at the end; an ASSERT added
    // in between could return before that happens.
    const QString savedName = PRM.EXENAME;
    PRM.EXENAME = "sheet";
    QMenu menu;
    for (int i = 1; i <= 5; ++i)
        Util::HistoryAdd(QStringLiteral("f%1.smd").arg(i), &menu, ini, nullptr, nullptr);
    EXPECT_EQ(menu.actions().size(), 5);
    EXPECT_EQ(menu.actions()[0]->data().toString(), "f5.smd");
    // a file already present keeps its place
    Util::HistoryAdd("F3.SMD", &menu, ini, nullptr, nullptr);
    EXPECT_EQ(menu.actions()[0]->data().toString(), "f5.smd");
    Util::HistoryAdd("f6.smd", &menu, ini, nullptr, nullptr);
    // Right after f6 the menu holds one action more than the five files kept.
    EXPECT_EQ(menu.actions().size(), 6);
    EXPECT_EQ(menu.actions()[0]->data().toString(), "f6.smd");
    // An empty name adds no file and brings the menu back to five: f6, f5, f4, f3, f2, with f1
    // pushed out.
    Util::HistoryAdd(QString(), &menu, ini, nullptr, nullptr);
    EXPECT_EQ(menu.actions().size(), 5);
    EXPECT_EQ(menu.actions()[4]->data().toString(), "f2.smd");
    PRM.EXENAME = savedName;
}
