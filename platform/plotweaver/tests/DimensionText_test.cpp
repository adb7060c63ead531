/*
 * Checks two things about adding elements: the text a length dimension gets when none is given,
 * and the refusal of sizes that overflow. For the text, each row sets the current dimension
 * settings, adds a dimension with a null text and reads the stored text back.
 */
#include "PwDocument.h"

#include <gtest/gtest.h>

namespace {

// A dimension added without a text shows its measured value by the current settings.
TEST(DimensionValueText, FollowsTheCurrentSettings)
{
    // Rounding 0 takes 1234567.25 to .3, 1 takes it to .2, and 2 rounds up, so 12.21 becomes 12.3.
    // Separator 1 puts commas between groups of three; 2 puts one space before the last three
    // whole digits.
    struct Row {
        double length;
        int decimals, rounding, separator;
        bool zeroSup;
        const char* before;
        const char* after;
        const char* text;
    } rows[] = {
        {2500, 0, 0, 0, false, "", "", "2500"},
        {1234567.25, 1, 0, 1, false, "", "", "1,234,567.3"},
        {1234567.25, 1, 1, 2, false, "", "", "1234 567.2"},
        {12.21, 1, 2, 0, false, "", "", "12.3"},
        {100, 2, 0, 0, true, "", "", "100"},
        {2.5, 2, 0, 0, true, "約", "mm", "約2.5mm"},
    };
    for (const Row& r : rows) {
        PwDocument doc;
        doc.DimDecimal(r.decimals);
        doc.DimRndType(r.rounding);
        doc.DimTextSepType(r.separator);
        // Zero suppression drops trailing zeros and a bare decimal point: with two decimals 100
        // stays "100" and 2.5 stays "2.5".
        doc.DimZeroSup(r.zeroSup);
        doc.DimBeforeStr(QString::fromUtf8(r.before));
        doc.DimAfterStr(QString::fromUtf8(r.after));
        const int n = doc.AddLenDim(1, 2, {0, r.length}, {0, 0}, 1, {r.length / 2}, {10}, QString());
        ASSERT_GT(n, 0);
        int type, nd, ns;
        std::vector<double> dx, dy, sx, sy;
        QString text;
        ASSERT_TRUE(doc.ElementByNo(n).GetLenDimData(type, nd, dx, dy, 2, ns, sx, sy, 1, text));
        EXPECT_EQ(text, QString::fromUtf8(r.text)) << r.length << " " << r.decimals;
    }
}

}  // namespace

namespace {

// Values that are finite but whose extent overflows are refused like non-finite ones.
TEST(OverflowingExtent, IsRefusedAndNothingChanges)
{
    PwDocument doc;
    // The radius itself fits a double, but the width 2e308 is above the largest double, about
    // 1.8e308. Refused elements return 0, and the count below shows that none was stored.
    EXPECT_EQ(doc.AddCircle(0, 0, 1e308), 0);
    EXPECT_EQ(doc.AddLine(-1e308, 0, 1e308, 0), 0);
    EXPECT_EQ(doc.AllElements().Count(), 0);
    EXPECT_GT(doc.AddCircle(0, 0, 1e6), 0);
    EXPECT_EQ(doc.Select(false, -10, -10, 10, 10) >= 0, true);
}

}  // namespace
