#include "DrawFixture.h"

#include "clsCmdDraw.h"

namespace {

// The pick routine as the commands that start with a pick call it.
struct Picker : clsCmdDraw {
    Picker() : clsCmdDraw(QStringLiteral("試験"), QString(), false) {}
    void Dispatch(Flags&, short, const QString&, double, short, double&, double&) override {}
    bool pick(bool keep, double x, double y) { return PickElementsOfKind(keep, {x, x}, {y, y}, {2, 5}); }
    const Vi& picked() const { return picked_; }
};

using PickElementsOfKind = DrawCommand;

TEST_F(PickElementsOfKind, TogglesPickedLinesInTheKeptSelection)
{
    const int a = doc->AddLine(0, 0, 100, 0);
    const int b = doc->AddLine(0, 50, 100, 50);
    doc->AddCircle(200, 0, 20);
    Picker p;
    doc->AddSelect(a);
    doc->AddSelect(b);
    // Picked again with the keep flag: out of the selection, still listed.
    ASSERT_TRUE(p.pick(true, 50, 0));
    EXPECT_EQ(p.picked(), std::vector<int>{a});
    EXPECT_EQ(doc->SelectedElements().numbers(), std::vector<int>{b});
    // Without it the selection is the pick alone.
    ASSERT_TRUE(p.pick(false, 50, 0));
    EXPECT_EQ(doc->SelectedElements().numbers(), std::vector<int>{a});
    // Only a circle there: True with nothing listed, and the element mask is lifted again.
    ASSERT_TRUE(p.pick(false, 220, 0));
    EXPECT_TRUE(p.picked().empty());
    EXPECT_TRUE(doc->PassesMask(b));
}

}  // namespace
