#include "HonkanLink.h"

#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Parts by their reference points (already at the part's position 0, 0).
struct Parts {
    std::vector<std::unique_ptr<PART>> own;
    QList<PART*> list;
    PartLinks links;
    PART* add(const QString& name, std::initializer_list<DPoint> pts)
    {
        auto p = std::make_unique<PART>();
        p->名称 = name;
        for (const DPoint& d : pts)
            p->基準点.add(d);
        list << p.get();
        own.push_back(std::move(p));
        return list.last();
    }
    void link() { HonkanLink(nullptr, list, nullptr, links); }
};

} // namespace

TEST(HonkanLink, EndsCloserThanTheToleranceLinkAndExactly50DoNot)
{
    PRM.KANHIT = 3;
    Parts s;
    PART* a = s.add("管", {{0, 0}, {100, 0}});
    PART* b = s.add("管", {{149.9, 0}, {300, 0}});
    PART* c = s.add("管", {{350, 0}, {500, 0}});
    s.link();
    EXPECT_EQ(PRM.KANHIT, 50.0) << "the tolerance is set whatever it held";
    EXPECT_EQ(s.links[a].next, b);
    EXPECT_EQ(s.links[b].prev, a);
    EXPECT_EQ(s.links[b].next, nullptr) << "ends exactly 50 apart stay apart";
    EXPECT_EQ(s.links[c].prev, nullptr);
    EXPECT_EQ(s.links[a].routeno, "0");
    EXPECT_EQ(s.links[b].routeno, "0");
    EXPECT_EQ(s.links[c].routeno, "1") << "a lone pipe is a route of its own";
}

TEST(HonkanLink, PlanSymbolsAreNeverLinkedNorNumbered)
{
    Parts s;
    PART* a = s.add("管", {{0, 0}, {100, 0}});
    PART* sym = s.add("平面_弁", {{100, 0}});
    PART* b = s.add("管", {{100, 0}, {200, 0}});
    s.link();
    EXPECT_EQ(s.links[a].next, b);
    EXPECT_TRUE(s.links[sym].routeno.isEmpty());
    EXPECT_EQ(s.links[sym].next, nullptr);
    EXPECT_EQ(s.links[sym].prev, nullptr);
}

TEST(HonkanLink, APipeMeetingByItsEndIsReversedAndTurnedOnce)
{
    Parts s;
    PART* a = s.add("管", {{0, 0}, {100, 0}});
    PART* b = s.add("管", {{300, 0}, {200, 0}, {100, 0}});
    s.link();
    EXPECT_EQ(s.links[a].next, b);
    EXPECT_EQ(s.links[b].reverse, 1);
    EXPECT_EQ(b->基準点[0].x, 100) << "the points follow the route after the visit";
    EXPECT_EQ(b->基準点[2].x, 300);
}

TEST(HonkanLink, AValveOnTheJointIsPreferredToTheSecondPipe)
{
    Parts s;
    PART* a = s.add("管", {{0, 0}, {100, 0}});
    PART* b = s.add("管", {{100, 0}, {200, 0}});
    PART* v = s.add("弁", {{100, 0}});
    s.link();
    EXPECT_EQ(s.links[a].next, v);
    EXPECT_EQ(s.links[v].prev, a);
    EXPECT_EQ(s.links[v].next, b);
}

TEST(HonkanLink, ALoopIsLinkedOnceAroundAndEnds)
{
    Parts s;
    PART* a = s.add("管", {{0, 0}, {100, 0}});
    PART* b = s.add("管", {{100, 0}, {100, 100}});
    PART* c = s.add("管", {{100, 100}, {0, 100}});
    PART* d = s.add("管", {{0, 100}, {0, 0}});
    s.link();
    EXPECT_EQ(s.links[a].next, b);
    EXPECT_EQ(s.links[b].next, c);
    EXPECT_EQ(s.links[c].next, d);
    EXPECT_EQ(s.links[d].next, a);
    for (PART* p : s.list)
        EXPECT_EQ(s.links[p].routeno, "0");
}

TEST(HonkanLink, APartVisitedTwiceTurnsItsPointsOnce)
{
    Parts s;
    PART* b = s.add("管", {{200, 0}, {100, 0}});
    s.links[b].reverse = 1;
    linkPartNeighbours(nullptr, s.list, b, 0, s.links);
    linkPartNeighbours(nullptr, s.list, b, 0, s.links);
    EXPECT_EQ(b->基準点[0].x, 100);
    EXPECT_EQ(b->基準点[1].x, 200);
}
