/*
 * Runs the part upkeep calls on an open drawing: building a riser element, reading a part's base
 * point, restyling, copying members out as plain elements and resolving a floor marker. The
 * fixture supplies the drawing, its control and the helpers that draw a pipe or part and return
 * its group name. Refusals are tested beside the successes.
 */
#include "SpecialDrawing.h"

#include "special/mdlSelmPartUpkeep.h"

using namespace mdlSelmPartUpkeep;

namespace {

struct PartUpkeep : SpecialDrawing {};

TEST_F(PartUpkeep, RiserDrawnFromOneEntryAtItsBottomLevel)
{
    RiserItem item;
    item.Record.X = 500, item.Record.Y = 500;
    item.Record.TopLevel = 2000;
    item.Record.BottomLevel = 300;
    for (double l : {0.0, 1000.0, 1500.0}) {
        mdlSelmPart::PartOption o;
        o.Level = l;
        o.PieceName[0] = QStringLiteral("VP");
        item.Record.Entries << o;
    }
    QString name;
    int count = 0;
    std::vector<int> elms;
    ASSERT_TRUE(CreateRiserElement(item, 220, pw, name, count, elms));
    EXPECT_TRUE(name.contains(QStringLiteral("UpDown")));
    EXPECT_EQ(count, int(elms.size()));
    EXPECT_GT(count, 0);
    EXPECT_EQ(item.Record.Entries.size(), 3) << "the caller's record keeps its entries";
    // A group left current would take in whatever is drawn next, so the call has to close the
    // riser's group before it returns.
    EXPECT_TRUE(doc->GetCurrentGroup().isEmpty());
}

TEST_F(PartUpkeep, BasePointRestyleAndAPlainCopy)
{
    const QString f = part(700, 300);
    double x = 0, y = 0;
    ASSERT_TRUE(GetPartBasePoint(f, x, y, pw));
    EXPECT_DOUBLE_EQ(x, 700);
    EXPECT_DOUBLE_EQ(y, 300);
    EXPECT_FALSE(GetPartBasePoint(QString(), x, y, pw));
    EXPECT_FALSE(RestylePartGroup(f, 200, mdlSelmPart::RiserRecord(), pw));

    const QString p = pipe(0, 0, 1000, 0);
    std::vector<int> elms = members(p);
    for (int n : members(f))
        elms.push_back(n);
    // The count goes in as the number of source elements and comes back as the number of copies,
    // with elms rewritten to the new element numbers.
    int count = int(elms.size());
    ASSERT_TRUE(CopyElementsToDrawing(count, elms, 2, {p, f}, {1, 1}, pw, pw, 0));
    EXPECT_FALSE(exists(p));
    EXPECT_FALSE(exists(f));
    ASSERT_GT(count, 0);
    for (int n : elms) {
        EXPECT_TRUE(doc->ElementByNo(n).GetGroupData().isEmpty());
        EXPECT_NE(doc->ElementByNo(n).Type(), mdlZsh::ElmGroupRecord);
    }
}

TEST_F(PartUpkeep, OnlyReferenceLayerMarkersResolve)
{
    const int marker = doc->AddCircle(0, 0, 0.005);
    doc->ElementByNo(marker).ChangeAttr(0, 0, 1, 22);
    mdlSelmPart::RiserRecord r;
    int attrs[4] = {0, 0, 0, 0};
    // The start value of 9 shows that a refused marker still resets mode to 0.
    short mode = 9;
    double height = 9;
    EXPECT_FALSE(ResolveFloorReference(marker, r, attrs, mode, height));
    EXPECT_EQ(mode, 0);
}

}  // namespace
