/*
 * Checks pw_GetLayerNoInfo in two forms: with a pointer to a control whose GetLayerNoInfo it
 * calls, and with a callable that answers in 16-bit flags. Name and flags come back through
 * references, and the result is that of the call.
 */
#include "PwLayerInfo.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A control with two named layers; layer 3 is active.
struct FakeControl {
    int calls = 0;
    bool GetLayerNoInfo(int n, QString& name, bool& active, bool& visible, bool& select)
    {
        ++calls;
        if (n < 0 || n > 255)
            throw std::out_of_range("layer");
        name = n == 3 ? QStringLiteral("配管") : n == 4 ? QStringLiteral("器具") : QString();
        active = n == 3;
        visible = n != 4;
        select = n == 3;
        return true;
    }
};

} // namespace

TEST(PwLayerInfo, ReadsNameAndFlagsThroughTheControl)
{
    FakeControl pw;
    QString name;
    bool a = true, v = false, s = false;
    EXPECT_TRUE(pw_GetLayerNoInfo(&pw, 3, name, a, v, s));
    EXPECT_EQ(name, QStringLiteral("配管"));
    EXPECT_TRUE(a);
    EXPECT_TRUE(v);
    EXPECT_TRUE(s);
    // Layer 4 has all three flags off, so values left over from layer 3 would show.
    EXPECT_TRUE(pw_GetLayerNoInfo(&pw, 4, name, a, v, s));
    EXPECT_EQ(name, QStringLiteral("器具"));
    EXPECT_FALSE(a);
    EXPECT_FALSE(v);
    EXPECT_FALSE(s);
}

TEST(PwLayerInfo, NoControlAndControlErrors)
{
    QString name = "x";
    bool a = true, v = true, s = true;
    // The cast gives the null pointer a control type. Without a control the result is false and
    // old outputs are cleared.
    EXPECT_FALSE(pw_GetLayerNoInfo(static_cast<FakeControl*>(nullptr), 1, name, a, v, s));
    EXPECT_TRUE(name.isEmpty());
    EXPECT_FALSE(a || v || s);

    FakeControl pw;
    // 300 is above the fake's limit of 255; its exception must reach the caller.
    EXPECT_THROW(pw_GetLayerNoInfo(&pw, 300, name, a, v, s), std::out_of_range);

    // A call that answers with 16-bit booleans (-1 true).
    PwLayerNoInfoCall raw = [](short n, QString& nm, short& f1, short& f2, short& f3) {
        nm = QString::number(n);
        f1 = -1;
        f2 = 0;
        f3 = 1;
        return false;
    };
    // Both -1 and 1 count as true, and outputs are filled although the call returns false.
    EXPECT_FALSE(pw_GetLayerNoInfo(raw, 7, name, a, v, s));
    EXPECT_EQ(name, "7");
    EXPECT_TRUE(a);
    EXPECT_FALSE(v);
    EXPECT_TRUE(s);
}
