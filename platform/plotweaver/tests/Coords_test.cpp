/*
 * Applies the same edits to a pw::Coords and to a std::vector and requires equal contents
 * afterwards. Every edit runs from an empty list, one of three values and one of seven, so growth
 * and shrinking are met at different sizes. Each result is then copied, moved and assigned again
 * to check that the lists do not disturb one another.
 */
#include "plotweaver/PwCoords.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using pw::Coords;
using V = std::vector<double>;

// Each edit on a list kept in the record and on one of its own block, against std::vector.
TEST(Coords, EditsMatchAVectorInsideAndOutsideTheRecord)
{
    // Both functions must make the same edit, including the size checks that skip it on short
    // lists.
    struct Case {
        const char* what;
        std::function<void(Coords&)> onCoords;
        std::function<void(V&)> onVector;
    };
    // Two cases read from the list they change. std::vector does not allow that for insert, so its
    // side works from a copy: {1, 2, 3} becomes {1, 1, 2, 3, 2, 3}.
    const Case cases[] = {
        {"push past the record", [](Coords& c) { for (int i = 0; i < 9; ++i) c.push_back(i); },
         [](V& v) { for (int i = 0; i < 9; ++i) v.push_back(i); }},
        {"insert from itself", [](Coords& c) { c.insert(c.begin() + c.size() / 2, c.begin(), c.end()); },
         [](V& v) { const V copy = v; v.insert(v.begin() + ptrdiff_t(v.size() / 2), copy.begin(), copy.end()); }},
        {"erase the middle", [](Coords& c) { if (c.size() >= 3) c.erase(c.begin() + 1, c.begin() + 3); },
         [](V& v) { if (v.size() >= 3) v.erase(v.begin() + 1, v.begin() + 3); }},
        {"resize up and down", [](Coords& c) { c.resize(7, 2.5); c.resize(3); },
         [](V& v) { v.resize(7, 2.5); v.resize(3); }},
        {"assign a part of itself", [](Coords& c) { if (c.size() >= 2) c.assign(c.begin() + 1, c.end()); },
         [](V& v) { if (v.size() >= 2) v = V(v.begin() + 1, v.end()); }},
    };
    for (const V& start : {V{}, V{1, 2, 3}, V{1, 2, 3, 4, 5, 6, 7}}) {
        for (const Case& c : cases) {
            Coords co(start);
            V ve = start;
            c.onCoords(co);
            c.onVector(ve);
            EXPECT_EQ(co, ve) << c.what << " from " << start.size();
            // Copies and moves keep the values and leave the source usable.
            Coords copy = co;
            Coords moved = std::move(co);
            EXPECT_EQ(copy, ve) << c.what;
            EXPECT_EQ(moved, ve) << c.what;
            co = {9, 8};
            EXPECT_EQ(co, (V{9, 8})) << c.what;
            copy = moved;
            // Moves into a list that already holds values, unlike the construction above.
            moved = std::move(copy);
            EXPECT_EQ(moved, ve) << c.what;
        }
    }
}

} // namespace
