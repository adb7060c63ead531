#include "PwDocument.h"

#include <gtest/gtest.h>

namespace {

// The drafting program's line-type lists address the built-in types by these numbers.
TEST(BuiltinLineTypes, NamesAndPatternsByNumber)
{
    PwDocument doc;
    const char* names[13] = {"実線", "破線", "破線1", "破線2", "点線", "点線1", "点線2",
                             "一点鎖線", "一点鎖線1", "一点鎖線2", "二点鎖線", "二点鎖線1", "二点鎖線2"};
    for (int i = 0; i < 13; ++i) {
        int count = -1;
        std::vector<int> pitches;
        QString name;
        ASSERT_TRUE(doc.GetLineTypeDef(i, count, pitches, name)) << i;
        EXPECT_EQ(name, QString::fromUtf8(names[i])) << i;
        // Chain lines carry one dot (一点) or two (二点) between their dashes.
        const int dashes = int(std::count_if(pitches.begin(), pitches.end(), [](int p) { return p > 0; }));
        if (i >= 7 && i <= 9) {
            EXPECT_EQ(dashes, 2) << i;
        }
        if (i >= 10) {
            EXPECT_EQ(dashes, 3) << i;
        }
    }
}

}  // namespace
