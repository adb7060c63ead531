/*
 * Pins the text form of a cell's format record and the rules for clearing, copying, comparing and
 * formatting. The text has fields split by |: two digits for type and alignment, the format, the
 * colour in hex and an optional font. SetText reads this form and GetText writes it back, so many
 * checks run a text through both.
 */
#include "vorn150d/grid/DgridlibCell.h"

#include <gtest/gtest.h>

using Dgridlib::TCellInfo;

TEST(CellInfoText, RoundTripWithFont)
{
    TCellInfo ci;
    // The digits 21 split into ctype 2 and align 1, ff is hex for 255, and of the four style
    // digits 1000 only the first, bold, is set.
    ci.SetText("21|#,##0.00|ff|ＭＳ ゴシック,12,ff0000,1000");
    EXPECT_EQ(ci.ctype, 2);
    EXPECT_EQ(ci.align, 1);
    EXPECT_EQ(ci.cformat, "#,##0.00");
    EXPECT_EQ(ci.color, 255);
    EXPECT_EQ(ci.fontname, "ＭＳ ゴシック");
    EXPECT_EQ(ci.fontsize, 12);
    EXPECT_EQ(ci.fontcolor, 0xff0000);
    EXPECT_EQ(ci.fontstyles, Dgridlib::fsBold);
    EXPECT_EQ(ci.GetText(), "21|#,##0.00|ff|ＭＳ ゴシック,12,ff0000,1000");
}

TEST(CellInfoText, Forms)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"13|%s様|0", "13|%s様|0"},
        {"20|0.0|ffffff|", "20|0.0|ffffff"},             // empty font field: no font
        {"1", "10||0"},                                  // short text: missing fields read as 0
        {"", ""},                                        // type 0 has no text form
        {"21||0|Arial,9,0,0101", "21||0|Arial,9,0,0101"}, // italic and strike-out
    };
    for (const Case& c : cases) {
        TCellInfo ci;
        ci.SetText(QString::fromUtf8(c.in));
        EXPECT_EQ(ci.GetText(), QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(CellInfoText, TypeZeroHasEmptyFormWhateverElseIsSet)
{
    TCellInfo ci;
    ci.color = 0x123456;
    ci.cformat = "0.0";
    EXPECT_EQ(ci.GetText(), "");
}

TEST(CellInfoText, SetTextLeavesPositionSelectAndLock)
{
    TCellInfo ci;
    ci.x = 3;
    ci.y = 4;
    ci.select = true;
    ci.lock = true;
    ci.SetText("11|x|0");
    EXPECT_EQ(ci.x, 3);
    EXPECT_EQ(ci.y, 4);
    EXPECT_TRUE(ci.select);
    EXPECT_TRUE(ci.lock);
}

TEST(CellInfo, ClearAndAssignKeepPositionAndLock)
{
    TCellInfo a, b;
    a.SetText("21|0|ff|Arial,9,0,1111");
    a.select = true;
    a.lock = true;
    a.x = 7;
    b.x = 1;
    // Assign copies select along with the format, but b keeps its own x of 1 and stays unlocked
    // although a is locked.
    b.Assign(&a);
    EXPECT_EQ(b.GetText(), a.GetText());
    EXPECT_TRUE(b.select);
    EXPECT_FALSE(b.lock);
    EXPECT_EQ(b.x, 1);
    a.Clear();
    EXPECT_EQ(a.ctype, 0);
    EXPECT_FALSE(a.select);
    EXPECT_TRUE(a.lock);
    EXPECT_EQ(a.x, 7);
}

TEST(CellInfo, EqualIsNotSymmetric)
{
    TCellInfo unset, red;
    unset.ctype = red.ctype = 1;
    red.color = 255;
    // Colour and font are compared only where the receiver has them set. The unset record
    // therefore matches red, while red, with its 255, does not match the unset one.
    EXPECT_TRUE(unset.equal(&red));
    EXPECT_FALSE(red.equal(&unset));
    red.color = 0;
    red.fontname = "Arial";
    EXPECT_TRUE(unset.equal(&red));
    EXPECT_FALSE(red.equal(&unset));
    TCellInfo other = unset;
    other.cformat = "X";
    // The format text gets no such exemption: an empty one on the receiver still differs from X.
    EXPECT_FALSE(unset.equal(&other));
}

TEST(CellInfo, FormatText)
{
    TCellInfo ci;
    ci.ctype = 2;
    ci.cformat = "#,##0.00";
    EXPECT_EQ(ci.FormatText("1234.5"), "1,234.50");
    ci.ctype = 1;
    EXPECT_EQ(ci.FormatText("1234.5"), "1234.5");
}

TEST(CellInfo, FormatPatterns)
{
    bool ok = false;
    EXPECT_EQ(Dgridlib::formatText("%s様", "山田", &ok), "山田様");
    EXPECT_TRUE(ok);
    // The ok pointer may be left out. A width of 5 pads on the left and -5 on the right; below, .2
    // cuts abc to ab and %% gives one percent sign.
    EXPECT_EQ(Dgridlib::formatText("[%5s]", "ab"), "[   ab]");
    EXPECT_EQ(Dgridlib::formatText("[%-5s]", "ab"), "[ab   ]");
    EXPECT_EQ(Dgridlib::formatText("%.2s%%", "abc"), "ab%");
    // A pattern this single text cannot fill shows the text as it is.
    EXPECT_EQ(Dgridlib::formatText("%d", "12", &ok), "12");
    EXPECT_FALSE(ok);
    EXPECT_EQ(Dgridlib::formatText("%s-%s", "a", &ok), "a");
    EXPECT_FALSE(ok);
}
