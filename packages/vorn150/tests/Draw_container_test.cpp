/*
 * Checks how a drawing container numbers, indexes, sorts, finds, deletes, exchanges and hides its
 * elements. Adding puts an element into the list for its kind and numbers it, but the index in
 * elements lags behind until updateindex rebuilds it, so the lookup tests add first, rebuild next
 * and only then search. A plain reference sort runs beside the container's own sort to pin down
 * the order of ties. The view state is shared beyond a single drawing, so the test that changes it
 * sets it back before it ends.
 */
#include "vorn150/element/Draw_part.h"
#include "MemoryStream.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The line is one unit long from x, so tests can tell lines on the same layer apart by sX.
LINE lineOn(int layer, double x = 0)
{
    LINE l;
    l.layer = layer;
    l.sX = x;
    l.eX = x + 1;
    return l;
}

// The index sort written out as the system has always done it, exchange sort included, to
// check the faster one against.
void referenceSort(std::vector<ELMATTR*>& v, int lo, int hi, int plo, int phi)
{
    auto key = [&](int i) { return v[std::size_t(i)]->layer; };
    // The pivot is copied before any swap, because the element in the middle may move during
    // partitioning.
    const int pivot = key((lo + hi) / 2);
    // A range equal to its caller's means the last partition split nothing off, and another would
    // recurse for ever. Layers 0,0,1 show it: the pivot is 0, j runs down to -1, and the right
    // part is again 0 to 2, so the exchange sort finishes it.
    if (lo == plo && hi == phi) {
        for (int i = lo; i < hi; ++i) {
            // Position i-1 already holds the smallest key of what was left, so an equal key at i
            // cannot be beaten by a later one.
            if (i > lo && key(i) == key(i - 1))
                continue;
            // Swapping on a strictly greater key still reorders ties: layers 1a,1b,0 become
            // 0,1b,1a. That is why a stable sort could not stand in for this one.
            for (int k = i + 1; k <= hi; ++k)
                if (key(i) > key(k))
                    std::swap(v[std::size_t(i)], v[std::size_t(k)]);
        }
        return;
    }
    int i = lo, j = hi;
    while (j >= i) {
        while (i <= hi && pivot > key(i))
            ++i;
        // Keys equal to the pivot stay on the right, so the left part ends up with strictly
        // smaller keys. When the pivot is the minimum, j runs past lo, and the bound stops it.
        while (j >= lo && pivot <= key(j))
            --j;
        if (j < i)
            break;
        std::swap(v[std::size_t(i)], v[std::size_t(j)]);
        ++i;
        --j;
    }
    // Each part gets the present range as its parent range, which is what the test for a partition
    // without progress compares against. Parts of one element are skipped.
    if (i - 1 > lo)
        referenceSort(v, lo, i - 1, lo, hi);
    if (j + 1 < hi)
        referenceSort(v, j + 1, hi, lo, hi);
}

class Container : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so numbering starts again at 1 every time.
    DRAW2 d;
};

} // namespace

TEST_F(Container, NumbersAndIndex)
{
    for (int i = 0; i < 3; ++i) {
        LINE l = lineOn(0);
        LINE* s = d.addline(l, elmLine);
        EXPECT_EQ(s->elno, i + 1);
        EXPECT_EQ(l.elno, i + 1);   // the caller's object is numbered too
        EXPECT_EQ(s->owner, &d);
        EXPECT_EQ(s->dirty, 1);
        EXPECT_EQ(d.last, s);
    }
    EXPECT_EQ(d.count, 3);
    EXPECT_EQ(d.serial, 3);
    EXPECT_EQ(d.dirty, 2);
    // The lines are stored, but the index stays empty until updateindex is called.
    EXPECT_EQ(d.elements.count, 0);
    d.updateindex();
    EXPECT_EQ(d.elements.count, 3);
    EXPECT_EQ(d.dirty, 0);
}

TEST_F(Container, IndexSortedByLayer)
{
    LINE a = lineOn(2), b = lineOn(0);
    d.addline(a, elmLine);
    d.addline(b, elmLine);
    d.updateindex();
    // The line added second comes first because its layer 0 sorts before layer 2.
    EXPECT_EQ(d.elements[0]->elno, 2);
    EXPECT_EQ(d.elements[1]->elno, 1);
}

TEST_F(Container, ListOrderInIndex)
{
    TEXTBOX t;
    ARC a;
    POLYLINE p;
    LINE l;
    PART part;
    MEASURE m;
    d.addtext(t, elmText);       // 1
    d.addmeasure(m, elmMeasure); // 2
    d.addarc(a, elmArc);         // 3
    d.addpart(part, elmPart);    // 4
    d.addpolyline(p, elmPolyline); // 5
    d.addline(l, elmLine);       // 6
    d.updateindex();
    std::vector<int> order;
    for (int i = 0; i < d.elements.count; ++i)
        order.push_back(d.elements[i]->elno);
    // With all six on one layer the sort moves nothing, so the index shows the order in which the
    // lists are gathered: lines, polylines, arcs, parts, texts, dimensions. The order of adding
    // plays no part.
    EXPECT_EQ(order, (std::vector<int>{6, 5, 3, 4, 1, 2}));
    EXPECT_EQ(d.measures[0].text.owner, &d);
}

// The fast sort must give the very order the old one gave, ties within a layer included.
TEST_F(Container, SortMatchesReferenceOrder)
{
    // A fixed seed makes a failure repeatable, since the generator's raw output is set by the
    // standard.
    std::mt19937 rng(7);
    const int layerCounts[] = {1, 2, 3, 7, 40};
    const int sizes[] = {2, 3, 10, 57, 400, 3000};
    for (int layersN : layerCounts) {
        for (int n : sizes) {
            // The store gets its full size at once, because the pointer lists need its elements to
            // stay where they are.
            std::vector<LINE> store(static_cast<std::size_t>(n));
            std::vector<ELMATTR*> fast, ref;
            for (int i = 0; i < n; ++i) {
                // Mostly one layer with a scattering of others: the shape that sends whole
                // ranges to the exchange sort.
                store[std::size_t(i)].layer = (rng() % 4 == 0) ? int(rng() % unsigned(layersN)) : 0;
                store[std::size_t(i)].elno = i;
                fast.push_back(&store[std::size_t(i)]);
            }
            ref = fast;
            d.quicksort(fast.data(), 0, n - 1, 0, 0, 0);
            // A parent range of 0 to 0 cannot match 0 to n-1 when n is at least 2, so the first
            // call always partitions.
            referenceSort(ref, 0, n - 1, 0, 0);
            // Comparing pointers instead of layers makes a different order of ties fail too.
            ASSERT_EQ(fast, ref) << "layers " << layersN << " size " << n;
            for (int i = 1; i < n; ++i)
                ASSERT_LE(fast[std::size_t(i - 1)]->layer, fast[std::size_t(i)]->layer);
        }
    }
    // Uniformly spread layers and already sorted input.
    for (int round = 0; round < 20; ++round) {
        const int n = 200 + round * 37;
        std::vector<LINE> store(static_cast<std::size_t>(n));
        std::vector<ELMATTR*> fast;
        for (int i = 0; i < n; ++i) {
            // The first ten rounds draw from nine layers; the later ten have runs of 30 elements
            // in ascending order.
            store[std::size_t(i)].layer = round < 10 ? int(rng() % 9) : i / 30;
            fast.push_back(&store[std::size_t(i)]);
        }
        auto ref = fast;
        d.quicksort(fast.data(), 0, n - 1, 0, 0, 0);
        referenceSort(ref, 0, n - 1, 0, 0);
        ASSERT_EQ(fast, ref) << round;
    }
}

TEST_F(Container, FindByNumber)
{
    for (int i = 0; i < 5; ++i) {
        // Layers fall as numbers rise, so the index holds 5,4,3,2,1 and a lookup cannot rely on
        // number order.
        LINE l = lineOn(4 - i);
        d.addline(l, elmLine);
    }
    EXPECT_EQ(d.findelm(3), draw_blankelm());   // not in the index before the rebuild
    d.updateindex();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(d.findelm(unsigned(n))->elno, n);
    // A miss yields the shared blank element and not null, so callers detect it by comparing with
    // draw_blankelm().
    ELMATTR* missing = d.findelm(99);
    EXPECT_EQ(missing, draw_blankelm());
    EXPECT_NE(missing, nullptr);

    // A number changed through the property layer is found under its new value.
    d.findelm(2)->setdata("elno", "42");
    // No rebuild is asked for in between: the lookup itself must cope with the changed number.
    EXPECT_EQ(d.findelm(42)->elno, 42);
    EXPECT_EQ(d.findelm(2), draw_blankelm());
}

TEST_F(Container, DeleteAndRebuild)
{
    for (int i = 0; i < 6; ++i) {
        LINE l = lineOn(0, i);
        d.addline(l, elmLine);
    }
    d.updateindex();
    // Element 5 survives the deletions below and element 2 does not, which covers both fates of a
    // selected element.
    d.sellist.add(d.findelm(5));
    d.sellist.add(d.findelm(2));
    d.deleteelm(2);
    d.deleteelm(4);
    d.deleteelm(77);   // nothing there: nothing happens
    EXPECT_EQ(d.dirty, 2);
    d.updateindex();
    ASSERT_EQ(d.lines.count, 4);
    std::vector<int> nums;
    for (int i = 0; i < d.lines.count; ++i)
        nums.push_back(d.lines[i].elno);
    EXPECT_EQ(nums, (std::vector<int>{1, 3, 5, 6}));
    // The selection follows its element to its new place and loses the removed one.
    ASSERT_EQ(d.sellist.count, 1);
    EXPECT_EQ(d.sellist[0]->elno, 5);
    // Removing 2 and 4 moves element 5 from slot 4 to slot 2, so a selection entry left pointing
    // at the old slot would fail here.
    EXPECT_EQ(d.sellist[0], d.findelm(5));
    EXPECT_EQ(d.last->elno, 6);
    // Numbers are never given out again.
    LINE l;
    // Deleting does not lower the counter: six numbers were given out, so the next is 7 though
    // four lines remain.
    EXPECT_EQ(d.addline(l, elmLine)->elno, 7);
}

TEST_F(Container, DeletedNestedPartsAreFreed)
{
    PART p;
    d.addpart(p, elmPart);
    d.addpart(p, elmPart);
    d.updateindex();
    d.deleteelm(1);
    d.updateindex();
    // Nested parts are held by pointer, so the list closing up must leave the pointer to part 2
    // usable.
    ASSERT_EQ(d.children.count, 1);
    EXPECT_EQ(d.children[0]->elno, 2);
    EXPECT_EQ(d.elements.count, 1);
}

TEST_F(Container, AddByTypeAndFromStream)
{
    TEXTBOX t;
    t.文字列 = "GL";
    // The type word is carried over to the copy, so an input field does not turn into plain text.
    t.種類 = elmInput;
    ELMATTR* c = d.addelm(&t, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->種類, elmInput);
    EXPECT_EQ(static_cast<TEXTBOX*>(c)->文字列, "GL");
    EXPECT_EQ(t.elno, 0);   // the source is left as it was

    LINE l;
    // A number other than 0 is used as given, yet the counter still moves on by one, to 2 and not
    // to 500.
    ELMATTR* back = d.addelm(&l, 500);
    EXPECT_EQ(back->elno, 500);
    EXPECT_EQ(d.serial, 2);
    EXPECT_EQ(d.addelm(nullptr, 0), nullptr);

    // Dimensions are copied like the others.
    MEASURE m;
    m.種類 = elmMeasure;
    m.p2 = DPoint(10, 0);
    ELMATTR* mc = d.addelm(&m, 0);
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(d.measures.count, 1);
    EXPECT_EQ(d.measures[0].p2, DPoint(10, 0));
    ELMATTR bare;
    // No element list takes this type word, so nothing is added and null comes back.
    bare.種類 = 0x50000000;
    EXPECT_EQ(d.addelm(&bare, 0), nullptr);

    LINE src;
    src.sX = 3;
    src.layer = 1;
    src.種類 = elmLine;
    TMemoryStream s;
    src.writedata(&s);
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    s.seek(0);
    ELMATTR* r = d.addelmdata(&s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(static_cast<LINE*>(r)->sX, 3);
    EXPECT_EQ(r->layer, 1);
    TMemoryStream empty;
    EXPECT_EQ(d.addelmdata(&empty), nullptr);
}

TEST_F(Container, Swap)
{
    LINE a = lineOn(0, 1), b = lineOn(0, 2);
    ARC arc;
    d.addline(a, elmLine);
    d.addline(b, elmLine);
    d.addarc(arc, elmArc);
    d.updateindex();
    ELMATTR* e1 = d.findelm(1);
    ELMATTR* e2 = d.findelm(2);
    // The contents change places, numbers included, while both addresses stay. A pointer held
    // across the call therefore names the other element afterwards.
    EXPECT_EQ(d.swapelm(e1, e2), 0);
    EXPECT_EQ(static_cast<LINE*>(e1)->sX, 2);
    EXPECT_EQ(e1->elno, 2);
    EXPECT_EQ(d.findelm(2), e1);
    EXPECT_EQ(d.findelm(1), e2);
    // A line and an arc cannot be exchanged; the kinds must match.
    EXPECT_EQ(d.swapelm(e1, d.findelm(3)), -1);
    EXPECT_EQ(d.swapelm(nullptr, e1), -1);

    // With an element outside the index (a copy kept for undo).
    LINE outside = lineOn(0, 9);
    outside.elno = 50;
    // Element e1 carried number 2 and takes 50 from the outside line, so 2 leaves the drawing.
    d.swapelm(e1, &outside);
    EXPECT_EQ(d.findelm(50), e1);
    EXPECT_EQ(d.findelm(2), draw_blankelm());

    MEASURE m1, m2;
    m1.p1 = DPoint(1, 1);
    EXPECT_EQ(d.swapelm(&m1, &m2), 0);
    EXPECT_EQ(m1.p1, DPoint(1, 1));
}

TEST_F(Container, Layers)
{
    TLAYER t;
    t.name = "A";
    EXPECT_EQ(d.layadd(&t), 1);
    // Adding a known name returns its place and no second record. Place 0 is taken by the default
    // layer.
    EXPECT_EQ(d.layadd(&t), 1);
    EXPECT_EQ(d.layers.count, 2);
    t.name = "B";
    d.layadd(&t);
    EXPECT_EQ(d.layadd(nullptr), -1);
    EXPECT_EQ(d.layidx("B"), 2);
    EXPECT_EQ(d.layidx("b"), -1);

    // A name twice: the first and the last.
    TLAYER dup;
    dup.name = "A";
    // Adding straight to the list goes round the name check of layadd, which is how a duplicate
    // can arise.
    d.layers.add(dup);
    EXPECT_EQ(d.layidx("A"), 1);
    EXPECT_EQ(d.layindex("A"), 3);
    d.layers.del(3);

    t.state = 1;
    // The record is found by its name, here still "B" at place 2, and takes the new state.
    EXPECT_EQ(d.laychange(&t), 2);
    EXPECT_EQ(d.layers[2].state, 1);
    t.name = "none";
    EXPECT_EQ(d.laychange(&t), -1);

    EXPECT_EQ(d.laydel(-1), -1);
    EXPECT_EQ(d.layers.count, 3);
}

TEST_F(Container, LayerMoveMergeDelete)
{
    TLAYER t;
    t.name = "A";
    d.layadd(&t);
    t.name = "B";
    d.layadd(&t);
    for (int k : {0, 1, 2}) {
        LINE l = lineOn(k);
        d.addline(l, elmLine);
    }
    d.updateindex();
    // The two records trade places and "A" stays at 1. Elements are renumbered along with them, so
    // each line keeps its layer by name.
    EXPECT_EQ(d.laymove(0, 2), 0);
    EXPECT_EQ(d.layers[0].name, "B");
    EXPECT_EQ(d.layers[2].name, "標準");
    EXPECT_EQ(d.findelm(1)->layer, 2);
    EXPECT_EQ(d.findelm(2)->layer, 1);
    EXPECT_EQ(d.findelm(3)->layer, 0);

    // Merge "A" (1) into "B" (0): later layers move down with their elements.
    EXPECT_EQ(d.laymarge(0, 1), 0);
    ASSERT_EQ(d.layers.count, 2);
    EXPECT_EQ(d.findelm(2)->layer, 0);
    EXPECT_EQ(d.findelm(1)->layer, 1);
    EXPECT_EQ(d.lay(d.findelm(1)).name, "標準");

    // Delete layer 0: its elements go, the others keep naming their own layer.
    EXPECT_EQ(d.laydel(0), 0);
    ASSERT_EQ(d.layers.count, 1);
    d.updateindex();
    ASSERT_EQ(d.elements.count, 1);
    EXPECT_EQ(d.elements[0]->elno, 1);
    EXPECT_EQ(d.elements[0]->layer, 0);
    EXPECT_EQ(d.lay(d.elements[0]).name, "標準");
}

TEST_F(Container, DeleteLayerBeyondTable)
{
    LINE stray = lineOn(9), kept = lineOn(0);
    d.addline(stray, elmLine);
    d.addline(kept, elmLine);
    d.updateindex();
    EXPECT_EQ(d.laydel(9), 9);   // elements naming it go; the table stays
    EXPECT_EQ(d.layers.count, 1);
    ASSERT_EQ(d.elements.count, 1);
    EXPECT_EQ(d.elements[0]->elno, 2);
}

TEST_F(Container, Groups)
{
    EXPECT_EQ(d.grpadd("G1", TLayerState(7)), 1);
    EXPECT_EQ(d.grpadd("G1", TLayerState(3)), 1);
    EXPECT_EQ(d.grpadd("G2", TLayerState(7)), 2);
    LINE a = lineOn(0), b = lineOn(0);
    a.group = 1;
    b.group = 2;
    d.addline(a, elmLine);
    d.addline(b, elmLine);
    d.updateindex();
    EXPECT_EQ(d.grpdel("none"), -1);
    // The group's place is returned and its elements go with it, while a line in another group
    // still finds its own name.
    EXPECT_EQ(d.grpdel("G1"), 1);
    ASSERT_EQ(d.elements.count, 1);
    EXPECT_EQ(d.elements[0]->elno, 2);
    EXPECT_EQ(d.grp(d.elements[0]).name, "G2");
}

TEST_F(Container, HiddenAndMasked)
{
    TVIEWSTAT* v = draw_viewstat();
    // Null counts as hidden, so drawing code can skip it without a test of its own.
    EXPECT_NE(d.ishidden(nullptr), 0);
    EXPECT_EQ(d.ismasked(nullptr), 0);
    TLAYER t;
    t.name = "noprint";
    // The print bit is left out, so the layer shows on screen and disappears only while printing
    // is set.
    t.state = lsShow | lsSelect;
    d.layadd(&t);
    LINE l = lineOn(1);
    LINE* e = d.addline(l, elmLine);
    EXPECT_EQ(d.ishidden(e), 0);
    v->printing = 1;
    EXPECT_EQ(d.ishidden(e), drawTrue);
    v->printing = 0;
    e->layer = 50;   // out of the table: the default record (state 7) decides
    EXPECT_EQ(d.ishidden(e), 0);
    e->layer = 1;

    v->maskOn = 1;
    // With the mask on null is masked as well, though it was not before.
    EXPECT_EQ(d.ismasked(nullptr), drawTrue);
    EXPECT_EQ(d.ismasked(e), 0);
    v->maskTypes = elmLine;
    EXPECT_EQ(d.ismasked(e), drawTrue);
    v->maskTypes = 0;
    // A group without the select bit masks its elements even when no type is masked.
    d.groups[0].state = lsShow;
    EXPECT_EQ(d.ismasked(e), drawTrue);
    d.groups[0].state = 7;
    v->maskOn = 0;
}

TEST_F(Container, ImagePartFoundBesideTheDrawing)
{
    const QString dir = QString::fromUtf8(VORN_TEST_DATA);
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(Qt::red);
    const QString tmp = QDir::tempPath() + "/vorn150_img_test";
    QDir().mkpath(tmp);
    ASSERT_TRUE(img.save(tmp + "/pic.png"));
    d.text5 = tmp + "/drawing.sfi";
    PART p;
    // Only the file name after the last backslash is kept, then looked up in the folder of the
    // drawing's path in text5.
    p.ファイル = "D:\\elsewhere\\pic.png";
    PART* added = d.addpart(p, elmImage);
    EXPECT_EQ(added->ファイル, "pic.png");
    ASSERT_NE(added->image, nullptr);
    EXPECT_EQ(added->image->width(), 3);
    PART q;
    q.ファイル = "missing.png";
    // A missing picture does not stop the add; the part exists with a null image.
    EXPECT_EQ(d.addpart(q, elmImage)->image, nullptr);
    QDir(tmp).removeRecursively();
    Q_UNUSED(dir);
}
