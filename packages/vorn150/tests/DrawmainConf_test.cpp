/*
 * Checks where the sixteen drawing colours come from and how the table is read. Each test writes
 * settings files into a temporary directory, calls draw_loadconf and reads the entries of the
 * global table. The fixture points the global PRM at that directory and puts both globals back
 * afterwards, so tests do not affect each other.
 */
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150d/UtildIni.h"
#include "Vorndefp.h"

#include "text/TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// Red sits in the low byte, so rgb(255, 0, 0) is 255 and pure blue is 16711680.
int rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

class Colours : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Copied when the fixture is constructed, before SetUp changes PRM.
    TAPPINFO saved = PRM;
    int savedColors[256];

    void SetUp() override
    {
        std::copy(std::begin(draw_viewstat()->colors), std::end(draw_viewstat()->colors), savedColors);
        PRM.EXEDIR = dir.path() + u'/';
        PRM.pelkdir = dir.path() + u'/';
        PRM.EXENAME = QStringLiteral("sheetentry");
    }
    void TearDown() override
    {
        PRM = saved;
        std::copy(std::begin(savedColors), std::end(savedColors), draw_viewstat()->colors);
    }
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // A failed ASSERT only leaves this helper; the calling test goes on.
    void write(const char* name, const QStringList& lines) { ASSERT_TRUE(ptext::writeLines(file(name), lines)); }
    int entry(int i) const { return colortable_get(draw_viewstat()->colors, i); }
};

TEST_F(Colours, BuiltInTableWithoutSettings)
{
    // No settings file exists in the directory, and the call still returns 1.
    EXPECT_EQ(draw_loadconf(file("main.ini")), 1);
    const int want[16] = {rgb(0, 0, 0),       rgb(255, 0, 0),   rgb(0, 0, 255),     rgb(128, 0, 128),
                          rgb(0, 128, 0),     rgb(0, 128, 128), rgb(128, 128, 0),   rgb(192, 192, 192),
                          rgb(128, 128, 128), rgb(128, 0, 0),   rgb(0, 0, 128),     rgb(255, 0, 255),
                          rgb(0, 255, 0),     rgb(28, 203, 198), rgb(255, 255, 0),  rgb(255, 255, 255)};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(entry(i), want[i]) << i;
}

TEST_F(Colours, PaletteFileThenGivenFileThenBuiltIn)
{
    // An entry present here wins even when it is malformed: "0 0" still beats the 9 9 9 of
    // main.ini, and "abc" gives 0 and not the built-in colour.
    write("wren.ini", {"[colors]", "3=255 0 0", "4=16711680", "1=0 0", "6=abc"});
    write("main.ini", {"[colors]", "3=0 255 0", "5=1 2 3", "1=9 9 9"});
    draw_loadconf(file("main.ini"));
    EXPECT_EQ(entry(3), rgb(255, 0, 0));       // wren.ini wins
    EXPECT_EQ(entry(4), 0x00FF0000);           // a whole colour value
    EXPECT_EQ(entry(1), rgb(0, 0, 0));         // missing blue is 0
    EXPECT_EQ(entry(5), rgb(1, 2, 3));         // only in the given file
    EXPECT_EQ(entry(6), 0);                    // not a number
    EXPECT_EQ(entry(2), rgb(0, 0, 255));       // built in
}

TEST_F(Colours, PlanProgramTakesTheUserColours)
{
    PRM.EXENAME = QStringLiteral("PlanPick");
    // Only the DATA line under ::USERCOLBLOCK counts. Its values are separated by # and are whole
    // colour numbers: 255 is red, 65280 is 0xFF00 and so green.
    write("System.vrn", {"::OTHER", "DATA::1#2", "::USERCOLBLOCK", "DATA::255#65280"});
    draw_loadconf(file("main.ini"));
    EXPECT_EQ(entry(0), rgb(255, 0, 0));
    EXPECT_EQ(entry(1), rgb(0, 255, 0));
    for (int i = 2; i < 16; ++i)
        EXPECT_EQ(entry(i), 0) << i;
    // The colours are also written back to the given file, including the entries that became 0, as
    // "red green blue" texts.
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(Utild::GetIniString(QStringLiteral("colors"), QString::number(i), file("main.ini")).isEmpty());
    EXPECT_EQ(Utild::GetIniString(QStringLiteral("colors"), QStringLiteral("1"), file("main.ini")),
              QStringLiteral("0 255 0"));
}

TEST_F(Colours, LookupAndDisposal)
{
    int block[256] = {};
    // Place 0 of the block holds the current index and is not a colour here; indexes outside the
    // table are answered with the entry it names.
    colortable_set(block, 2, 77);
    colortable_set(block, 16, 99);   // outside the table: ignored
    block[0] = 2;
    EXPECT_EQ(colortable_get(block, 2), 77);
    EXPECT_EQ(colortable_get(block, 40), 77);   // the current index's entry
    EXPECT_EQ(colortable_get(block, -1), 77);
    block[0] = 500;                             // a broken current index reads nothing outside
    EXPECT_EQ(colortable_get(block, 40), 0);

    DRAW2* d = new DRAW2;
    // The pointer is taken by reference and set to null, so the second call finds nothing left to
    // delete.
    draw_delete2(d);
    EXPECT_EQ(d, nullptr);
    draw_delete2(d);
}

} // namespace
