/*
 * Steps labels of several scripts to their successors, and reads the kana label list.
 */
#include "data/mdlZshLabels.h"

#include <gtest/gtest.h>

TEST(LabelSequence, NextLabels)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"A-9", "A-10"}, {"1.9", "2.9"}, {"Z", "A"},     {"ｿ", "ﾀ"},     {"009", "010"}, {"99", "100"},
        {"ん", "あ"},    {"a", "b"},     {"Ｂ", "Ｃ"},   {"１９", "２０"}, {"ﾝ", "ｱ"},     {"ワ", "ヲ"},
        {"第", "第"},    {"A1-", "A2-"}, {"ゐ", "ゐ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mdlZsh::NextLabelText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    int n = 0;
    QStringList kana;
    ASSERT_TRUE(mdlZsh::GetKanaLabels(n, kana));
    EXPECT_EQ(n, 46);
    // The list is one entry longer than n, so its size must not be taken for the count of labels.
    EXPECT_EQ(kana.size(), 47);
    EXPECT_EQ(kana[45], "ん");
}
