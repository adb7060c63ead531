#include "plotweaver/PwDocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every attribute setter of an element object stores each value in its own place, and the
// element's number stays.
TEST(ElementAttr, SettersKeepEachValueApart)
{
    struct Case {
        const char* what;
        std::function<bool(PwElement&)> set;
        double value;  // the real value read back
    };
    const Case cases[] = {
        {"SetAttr", [](PwElement& e) { return e.SetAttr(3, 5, 7, 9); }, 1.0},
        {"SetAttr2", [](PwElement& e) { return e.SetAttr2(3, 5, 7, 2.5, 9); }, 2.5},
        {"SetAttrEx", [](PwElement& e) { return e.SetAttrEx(3, 5, 7, 0.35, 9); }, 0.35},
        {"SetElementAttr", [](PwElement& e) { return e.SetElementAttr(3, 5, 7, 12.0, 9); }, 12.0},
    };
    for (const Case& c : cases) {
        PwDocument pw;
        pw.LineScale(1.0);
        const int no = pw.AddLine(0, 0, 10, 10);
        PwElement e = pw.ElementByNo(no);
        ASSERT_TRUE(c.set(e)) << c.what;
        int color = -1, lineType = -1, lineWidth = -1, layer = -1;
        double value = -1;
        ASSERT_TRUE(e.GetAttr(color, lineType, lineWidth, value, layer)) << c.what;
        EXPECT_EQ(color, 3) << c.what;
        EXPECT_EQ(lineType, 5) << c.what;
        EXPECT_EQ(lineWidth, 7) << c.what;
        EXPECT_EQ(layer, 9) << c.what;
        EXPECT_DOUBLE_EQ(value, c.value) << c.what;
        EXPECT_EQ(e.ElmNo(), no) << c.what;
    }
}

} // namespace

// The numbers of a temporary collection outlive it in a range-for (a reference into the
// temporary read freed memory).
TEST(ElementCollections, NumbersOfATemporaryCollectionStayValid)
{
    PwDocument pw;
    const int a = pw.AddLine(0, 0, 10, 0);
    const int b = pw.AddCircle(5, 5, 2);
    std::vector<int> seen;
    for (int n : pw.DrawElements().numbers())
        seen.push_back(n);
    EXPECT_EQ(seen, (std::vector<int>{a, b}));
}
