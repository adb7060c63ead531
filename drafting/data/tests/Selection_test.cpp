#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemFile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mdlZshSelect;

namespace {

struct Selecting : ::testing::Test {
    Plotweaver pw;
    PwDocument& doc = pw.Doc();
    void SetUp() override
    {
        mdlGlobal::SetActiveDocument(&doc);
        for (int i = 0; i < 256; ++i)
            doc.SetLayerNoInfo(i, QString(), i == 0, true, true);
        mdlSystemFile::System().Colors.UserCount = 16;
        LoadLineTypeAndLayerNames();
    }
    void TearDown() override
    {
        mdlGlobal::SetActiveDocument(nullptr);
        SelectionMaskReady() = false;
    }

    int add(int elm, const QString& group = {}, int colour = -1, int layer = -1)
    {
        if (colour >= 0 || layer >= 0) {
            int c = 0, lt = 0, lw = 0, l = 0;
            double v = 0;
            doc.ElementByNo(elm).GetAttr(c, lt, lw, v, l);
            doc.ElementByNo(elm).SetAttr(colour >= 0 ? colour : c, lt, lw, layer >= 0 ? layer : l);
        }
        if (!group.isEmpty())
            doc.SetGroup(elm, group);
        return elm;
    }
    int label(double x, double y, const QString& group)
    {
        const int t = add(doc.AddString(1, {x}, {y}, QStringLiteral("部品")), group);
        doc.ElementByNo(t).SetUserAreaStr(2, mdlZsh::PartTextMark);
        return t;
    }
    std::vector<int> selected() const
    {
        std::vector<int> v = const_cast<PwDocument&>(doc).SelectedElements().numbers();
        std::sort(v.begin(), v.end());
        return v;
    }
    void select(std::initializer_list<int> elms)
    {
        doc.ClearSelect();
        for (int e : elms)
            doc.AddSelect(e);
    }
    MaskList& list(int i) { return SelectionMask().Lists[i]; }
    void exclude(int listIndex, short value)
    {
        MaskList& l = list(listIndex);
        for (size_t i = 0; i < l.Values.size(); ++i)
            if (l.Values[i] == value)
                l.Flags[i] = 0;
    }
};

TEST_F(Selecting, WideningTakesCountingMembersOnly)
{
    const QString g = QStringLiteral("200_水栓0");
    const int line = add(doc.AddLine(0, 0, 10, 0), g);
    const int arc = add(doc.AddArc2(5, 0, 5, 0, 180), g);
    const int marker = add(doc.AddCircle(5, 0, 0.01), g);
    doc.ElementByNo(marker).SetUserAreaInt(0, mdlZsh::PartMarkerMark);
    const int partLabel = label(0, 5, g);
    const int freeText = add(doc.AddString(1, {0}, {-5}, QStringLiteral("メモ")), g);
    const int cover = add(doc.AddPaintPoly(3, {0, 1, 1}, {0, 0, 1}, 0xff), g);
    doc.GroupRecordElement(g).SetUserAreaInt(0, 200);

    select({line});
    PwElements coll = doc.SelectedElements();
    ASSERT_TRUE(SelectWholeGroup(coll, 0, &pw));
    EXPECT_EQ(selected(), (std::vector<int>{line, arc, marker, partLabel}));
    // The same from one element.
    select({arc});
    ASSERT_TRUE(SelectWholeGroup(coll, -1, &pw, arc));
    EXPECT_EQ(coll.Count(), 4);
    EXPECT_FALSE(doc.isSelected(freeText));
    EXPECT_FALSE(doc.isSelected(cover));

    PwElements empty;
    EXPECT_FALSE(SelectWholeGroup(empty, 0, &pw));
}

TEST_F(Selecting, WindowModeKeepsOnlyGroupsWhollyInside)
{
    const QString g = QStringLiteral("100_VP0");
    const int a = add(doc.AddLine(0, 0, 10, 0), g);
    const int b = add(doc.AddLine(10, 0, 10, 10), g);
    const int c = add(doc.AddLine(10, 10, 0, 10), g);
    const int marker = add(doc.AddCircle(50, 50, 0.01), g);
    doc.GroupRecordElement(g).SetUserAreaInt(0, 100);

    select({a, b, marker});
    PwElements coll = doc.SelectedElements();
    SelectWholeGroup(coll, 1, &pw);
    EXPECT_TRUE(selected().empty()) << "a visible member outside drops the whole group";

    // The marker circle outside does not decide; an invisible member comes along.
    doc.ElementByNo(c).Visible(false);
    select({a, b});
    coll = doc.SelectedElements();
    SelectWholeGroup(coll, 1, &pw);
    EXPECT_EQ(selected(), (std::vector<int>{a, b, c, marker}));
}

TEST_F(Selecting, TagGroupsOfTheHouseFigures)
{
    doc.SetCurrentTag(5);
    const int w1 = add(doc.AddLine(0, 0, 10, 0), {}, -1, 32);
    const int w2 = add(doc.AddLine(10, 0, 10, 10), {}, -1, 32);
    const int w3 = add(doc.AddLine(10, 10, 0, 10), {}, -1, 32);
    doc.SetCurrentTag(0);
    const int other = doc.AddLine(0, 20, 5, 20);

    select({w1, w2, other});
    PwElements coll = doc.SelectedElements();
    SelectWholeGroup(coll, 1, &pw);
    EXPECT_EQ(selected(), (std::vector<int>{other}));
    select({w1, other});
    coll = doc.SelectedElements();
    SelectWholeGroup(coll, 0, &pw);
    EXPECT_EQ(selected(), (std::vector<int>{w1, w2, w3, other}));
    // The widening leaves the element mask set to the figure layer.
    EXPECT_FALSE(doc.PassesMask(other));
}

TEST_F(Selecting, MaskAllOnKeepsAllButTheSystemLayer)
{
    const QString g = QStringLiteral("100_VP0");
    const int member = add(doc.AddLine(0, 0, 10, 0), g);
    doc.GroupRecordElement(g).SetUserAreaInt(0, 100);
    const int plain = doc.AddLine(0, 5, 10, 5);
    const int system = add(doc.AddLine(0, 6, 10, 6), {}, -1, 27);
    const int text = doc.AddString(1, {0}, {8}, QStringLiteral("注記"));
    const int fig = doc.AddLine(100, 100, 110, 100);
    ASSERT_TRUE(doc.DefPart(1, {fig}, 1, {100}, {100}, QStringLiteral("記号")));
    const int part = doc.AddPart(QStringLiteral("記号"), 50, 50, 1, 0, 1, false);
    ASSERT_GT(part, 0);
    const int live = doc.liveCount();

    select({member, plain, system, text, part});
    PwElements coll = doc.SelectedElements();
    int count = 0;
    ASSERT_TRUE(ApplySelectionMask(&pw, &coll, count));
    EXPECT_EQ(selected(), (std::vector<int>{member, plain, text, part}));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(doc.liveCount(), live) << "the decomposed copies are gone again";
    EXPECT_FALSE(pw.DrawLock());

    int n = 0;
    EXPECT_TRUE(ApplySelectionMask(&pw, nullptr, n)) << "a null collection stays null";
    doc.ClearSelect();
    EXPECT_FALSE(ApplySelectionMask(&pw, &coll, n)) << "nothing to filter";
    SelectionMaskReady() = false;
    EXPECT_TRUE(ApplySelectionMask(&pw, &coll, n)) << "an unfilled mask lets everything through";
}

TEST_F(Selecting, ExcludedColourDropsWholeGroupsByTheirMainColour)
{
    const QString g = QStringLiteral("100_VP0");
    const int m1 = add(doc.AddLine(0, 0, 10, 0), g, 3);
    const int m2 = add(doc.AddLine(10, 0, 10, 10), g, 3);
    const int m3 = add(doc.AddLine(10, 10, 0, 10), g, 5);
    doc.GroupRecordElement(g).SetUserAreaInt(0, 100);
    const int red = add(doc.AddLine(0, 20, 10, 20), {}, 3);
    const int blue = add(doc.AddLine(0, 30, 10, 30), {}, 4);
    doc.TextColor(3);
    const int text3 = doc.AddString(1, {0}, {40}, QStringLiteral("赤字"));
    doc.TextColor(4);
    const int text4 = doc.AddString(1, {0}, {50}, QStringLiteral("青字"));
    exclude(0, 3);

    select({m1, m2, m3, red, blue, text3, text4});
    PwElements coll = doc.SelectedElements();
    int count = 0;
    ASSERT_TRUE(ApplySelectionMask(&pw, &coll, count));
    EXPECT_EQ(selected(), (std::vector<int>{blue, text4}));
}

TEST_F(Selecting, ExcludedKindsAndPartComponents)
{
    const QString g = QStringLiteral("100_VP0");
    const int member = add(doc.AddLine(0, 0, 10, 0), g);
    doc.GroupRecordElement(g).SetUserAreaInt(0, 100);
    const int plain = doc.AddLine(0, 5, 10, 5);
    doc.LineColor(3);
    const int fig = doc.AddLine(100, 100, 110, 100);
    doc.LineColor(0);
    ASSERT_TRUE(doc.DefPart(1, {fig}, 1, {100}, {100}, QStringLiteral("記号")));
    const int part = doc.AddPart(QStringLiteral("記号"), 50, 50, 1, 0, 1, false);
    const int live = doc.liveCount();

    exclude(3, mdlZsh::MaskSpecialMembers);
    select({member, plain, part});
    PwElements coll = doc.SelectedElements();
    int count = 0;
    ASSERT_TRUE(ApplySelectionMask(&pw, &coll, count));
    EXPECT_EQ(selected(), (std::vector<int>{plain, part})) << "members go when kind 19 is excluded";

    LoadLineTypeAndLayerNames();
    exclude(0, 3);
    select({plain, part});
    coll = doc.SelectedElements();
    ASSERT_TRUE(ApplySelectionMask(&pw, &coll, count));
    EXPECT_EQ(selected(), (std::vector<int>{plain})) << "a part with an excluded component is left out";
    EXPECT_EQ(doc.liveCount(), live);
}

TEST_F(Selecting, UngroupedWindowAndLayerMasks)
{
    const int member = add(doc.AddLine(1, 1, 2, 2), QStringLiteral("100_VP0"));
    const int floorRef = add(doc.AddLine(1, 3, 2, 3), {}, -1, 24);
    const int plain = doc.AddLine(1, 4, 2, 4);
    doc.ElementByNo(plain).SetUserAreaLong(0, 7);
    const int low = doc.AddLine(1, 5, 2, 5);
    pw.Doc().SelectMode(1);
    EXPECT_EQ(SelectUngroupedInWindow(0, 0, 0, 10, 10, &pw), 3) << "the count the window reported";
    EXPECT_EQ(selected(), (std::vector<int>{plain, low}));
    SelectUngroupedInWindow(0, 0, 0, 10, 10, &pw, 0, 5);
    EXPECT_EQ(selected(), (std::vector<int>{plain}));
    EXPECT_FALSE(doc.isSelected(member));
    EXPECT_FALSE(doc.isSelected(floorRef));

    struct Row {
        short work, kind, sub;
        std::vector<int> pass, fail;
    } rows[] = {
        {0, 1, 4, {13, 14, 20}, {11, 12, 16}},
        {1, 0, 3, {8}, {6, 7}},
        {1, 2, 0, {19, 20}, {18}},
        {0, 0, 0, {1, 2, 6}, {3, 7}},
    };
    for (const Row& r : rows) {
        SetSpecialLayerMask(0, r.work, r.kind, r.sub, &doc);
        for (int l : r.pass) {
            const int e = add(doc.AddPoint(0, 0), {}, -1, l);
            EXPECT_TRUE(doc.PassesMask(e)) << r.work << r.kind << r.sub << " layer " << l;
        }
        for (int l : r.fail) {
            const int e = add(doc.AddPoint(0, 0), {}, -1, l);
            EXPECT_FALSE(doc.PassesMask(e)) << r.work << r.kind << r.sub << " layer " << l;
        }
    }
}

TEST_F(Selecting, MaskListsAfterLoading)
{
    EXPECT_TRUE(SelectionMaskReady());
    EXPECT_EQ(list(0).Count, 16);
    EXPECT_EQ(list(1).Values.front(), 0);
    EXPECT_EQ(list(2).Count, 13);
    EXPECT_EQ(list(3).Values.back(), mdlZsh::MaskSpecialMembers);
    EXPECT_EQ(list(3).Count, SelectionMaskKindNames().size());
    const std::vector<short> head(list(4).Values.begin(), list(4).Values.begin() + 5);
    EXPECT_EQ(head, (std::vector<short>{0, 1, 11, 6, 21}));
    EXPECT_EQ(std::count(list(4).Values.begin(), list(4).Values.end(), short(27)), 0);
    EXPECT_TRUE(std::all_of(list(4).Flags.begin(), list(4).Flags.end(), [](short f) { return f == -1; }));
}

}  // namespace
