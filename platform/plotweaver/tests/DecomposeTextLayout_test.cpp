/*
 * Pins down where a text block lies for its direction, base-point code and line breaks, and that
 * splitting it does not move it. The first test compares the extent the document reports with
 * hand-worked rectangles. The second takes the character boxes before and after TextDecomp and
 * compares them corner by corner. Each case uses its own document, since the text settings are
 * current values that carry over to later strings.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"
#include "plotweaver/PwGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Area {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Area areaOf(PwDocument& d, int no)
{
    Area a;
    EXPECT_TRUE(d.ElementByNo(no).GetArea(a.x1, a.y1, a.x2, a.y2));
    return a;
}

// The block as the widget sets it: lines left-aligned in it, the code placing the whole
// block; half-width characters half a cell; columns from the right, the code turned.
TEST(DecomposeTextLayout, AreaIsTheDrawnBlock)
{
    // Codes run left to right in rows from the bottom: 0 is lower left, 4 the centre, 8 upper
    // right. With cells of 3, "AB管" is 1.5 + 1.5 + 3 = 6 wide, and two lines are 3 + 1 + 3 = 7
    // high, hence -3.5 to 3.5 when centred.
    struct Case {
        const char* what;
        int dir, position;
        QString text;
        Area want;
    } cases[] = {
        {"half-width take half a cell", 0, 0, QStringLiteral("AB管"), {0, 0, 6, 3}},
        {"Latin-1 signs are full width", 0, 0, QStringLiteral("°"), {0, 0, 3, 3}},
        {"lines below the first, centred block", 0, 4, QStringLiteral("管管\r管"), {-3, -3.5, 3, 3.5}},
        {"upper right of two lines", 0, 8, QStringLiteral("管\r管管"), {-6, -7, 0, 0}},
        {"column at the visual upper left", 1, 0, QStringLiteral("管管"), {0, -6, 3, 0}},
        {"two columns, the second to the left", 1, 0, QStringLiteral("管管\r管"), {0, -6, 7, 0}},
        {"columns centred", 1, 4, QStringLiteral("管管\r管"), {-3.5, -3, 3.5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PwDocument d;
        d.TextHeight2(3);
        d.TextWidth2(3);
        d.TextPitch2(0);
        d.TextLinePitch2(1);
        d.TextDir(c.dir);
        d.TextPosition(c.position);
        const Area a = areaOf(d, d.AddString(1, {0}, {0}, c.text));
        EXPECT_NEAR(a.x1, c.want.x1, 1e-9);
        EXPECT_NEAR(a.y1, c.want.y1, 1e-9);
        EXPECT_NEAR(a.x2, c.want.x2, 1e-9);
        EXPECT_NEAR(a.y2, c.want.y2, 1e-9);
    }
}

// Broken into one string per line, the text still covers the same place.
TEST(DecomposeTextLayout, TextDecompKeepsEveryLineWhereItWas)
{
    for (int dir : {0, 1}) {
        for (int pos = 0; pos < 9; ++pos) {
            SCOPED_TRACE(testing::Message() << "dir " << dir << " position " << pos);
            PwDocument d;
            d.TextDir(dir);
            d.TextPosition(pos);
            // At an angle, a line shifted along the page axes instead of the text's own would show
            // up as moved.
            d.TextAngle(30);
            const int no = d.AddString(1, {10}, {20}, QStringLiteral("配水管\rφ150"));
            std::vector<pw::geo::Path> before;
            pw::geo::textBoxes(*d.elm(no), before);
            // Strings made by the split get numbers above this one, so the loop below collects
            // just the new elements, in line order.
            const int last = d.lastElmNo();
            ASSERT_TRUE(d.TextDecomp(no));
            std::vector<pw::geo::Path> after;
            for (int n = last + 1; n <= d.lastElmNo(); ++n)
                if (d.elm(n))
                    pw::geo::textBoxes(*d.elm(n), after);
            // Must stop the test on a mismatch, because the loops index after by the size of
            // before.
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < before.size(); ++i)
                for (size_t k = 0; k < before[i].size(); ++k) {
                    EXPECT_NEAR(after[i][k].x, before[i][k].x, 1e-9);
                    EXPECT_NEAR(after[i][k].y, before[i][k].y, 1e-9);
                }
        }
    }
}

} // namespace
