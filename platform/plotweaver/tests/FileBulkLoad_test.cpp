#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <iomanip>

namespace {

// Grouped and ungrouped elements with a gap, over a grid wide enough for a tree of several levels.
void fill(PwDocument& pw, double dx, const QString& group)
{
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            pw.AddLine(dx + i * 10, j * 10, dx + i * 10 + 4, j * 10 + 4);
    pw.SetCurrentGroup(group);
    pw.AddCircle(dx + 500, 500, 5);
    pw.AddLine(dx + 500, 500, dx + 510, 510);
    pw.SetCurrentGroup(QString());
    pw.AddPoint(dx + 600, 600);
    pw.Delete(1, {3});
}

std::vector<pw::Elm> records(const PwDocument& pw)
{
    std::vector<pw::Elm> out;
    for (int n = 1; n <= pw.lastElmNo(); ++n)
        if (const pw::Elm* e = pw.elm(n))
            out.push_back(*e);
    return out;
}

// The records one at a time and all at once, into documents that may already hold elements.
struct Pair {
    PwDocument one, bulk;
    std::vector<int> oneNos, bulkNos;
    void restore(std::vector<pw::Elm> recs)
    {
        for (const pw::Elm& e : recs)
            oneNos.push_back(one.restoreElement(e));
        std::vector<int> signalled;
        auto c = QObject::connect(&bulk, &PwDocument::changed, [&](int no) { signalled.push_back(no); });
        bulkNos = bulk.restoreElements(std::move(recs));
        QObject::disconnect(c);
        EXPECT_EQ(signalled, std::vector<int>{0});
    }
    void expectSame(const char* what) const
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(dumpDiff(one.dump(), bulk.dump()), "");
        EXPECT_EQ(one.IsCanUndo(), bulk.IsCanUndo());
    }
};

TEST(FileBulkLoad, AllAtOnceStoresAndRefusesAsOneAtATime)
{
    PwDocument src;
    fill(src, 0, QStringLiteral("桝"));
    std::vector<pw::Elm> recs = records(src);
    pw::Elm bad = recs[0];
    bad.type = 40;
    recs.insert(recs.begin() + 5, bad);
    bad = recs[0];
    bad.g = {0, 0, 1};
    recs.insert(recs.begin() + 9, bad);
    pw::Elm far = recs[1];
    far.no = 2000000000;  // beyond the gap bound: gets the next number
    recs.push_back(far);

    struct Case {
        const char* what;
        int undo;         // history limit
        bool occupied;    // elements present before
    };
    for (const Case& c : {Case{"empty", -1, false}, Case{"behind elements", -1, true}, Case{"no history", 0, false}}) {
        Pair p;
        for (PwDocument* d : {&p.one, &p.bulk}) {
            d->UndoCount(c.undo);
            if (c.occupied)
                fill(*d, 5000, QStringLiteral("既存"));
            d->BeginCmd();
        }
        p.restore(recs);
        EXPECT_EQ(p.oneNos, p.bulkNos) << c.what;
        EXPECT_EQ(p.bulkNos[5], 0) << c.what;
        EXPECT_EQ(p.bulkNos[9], 0) << c.what;
        p.expectSame(c.what);
        // The group record goes with its last member, as it does after one-at-a-time.
        for (PwDocument* d : {&p.one, &p.bulk}) {
            auto g = d->ElementsOfGroup(QStringLiteral("桝"));
            std::vector<int> nos;
            for (int i = 0; i < g.Count(); ++i)
                nos.push_back(g.Item(i).ElmNo());
            ASSERT_FALSE(nos.empty()) << c.what;
            d->Delete(int(nos.size()), nos);
            EXPECT_FALSE(d->GroupRecordElement(QStringLiteral("桝")).IsValid()) << c.what;
        }
        p.expectSame(c.what);
        p.one.Undo();
        p.bulk.Undo();
        p.expectSame(c.what);
        p.one.Undo();
        p.bulk.Undo();
        p.expectSame(c.what);
    }
}

TEST(FileBulkLoad, LoadedElementsArePickedAndWindowed)
{
    QTemporaryDir dir;
    PwDocument src;
    fill(src, 0, QStringLiteral("桝"));
    const QString path = dir.filePath(QStringLiteral("格子.sdr"));
    ASSERT_TRUE(PwFile::SaveFile(src, path));

    for (bool occupied : {false, true}) {
        SCOPED_TRACE(occupied ? "behind elements" : "empty");
        PwDocument pw;
        if (occupied)
            fill(pw, 5000, QStringLiteral("既存"));
        const int before = pw.lastElmNo();
        ASSERT_TRUE(PwFile::LoadFile(pw, path));
        if (!occupied) {
            EXPECT_EQ(dumpDiff(src.dump(), pw.dump()), "");
        }
        pw.SelectMode(1);  // wholly inside
        EXPECT_EQ(pw.Select(false, -1, -1, 395, 395), 40 * 40 - 1);
        EXPECT_EQ(pw.Select(false, 99, 199, 105, 205), 1);
        EXPECT_EQ(pw.Select(false, 5000 - 1, -1, 5000 + 395, 395), occupied ? 40 * 40 - 1 : 0);
        pw.SelectMode(0);
        pw.UnitsPerPixel(0.1);
        EXPECT_EQ(pw.Select(false, 600.1, 600.1, 600.1, 600.1), 1);
        ASSERT_EQ(pw.SelectedElements().Count(), 1);
        const int hit = pw.SelectedElements().Item(0).ElmNo();
        EXPECT_GT(hit, before);
        EXPECT_EQ(pw.elm(hit)->type, pw::kPoint);
        EXPECT_EQ(pw.Select(false, 1000, 1000, 1000, 1000), 0);
    }
}

// After deletes, moves and undo, windows find in a packed drawing what they find in one
// built one by one: no stale extent answers, none goes missing.
TEST(FileBulkLoad, WindowsAnswerAsOneAtATimeAfterEdits)
{
    PwDocument src;
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 60; ++j)
            src.AddLine(i * 10, j * 10, i * 10 + 4 + (i % 3), j * 10 + 4);
    Pair p;
    p.restore(records(src));
    const std::vector<int> gone{5, 77, 1800, 3599};
    const std::vector<int> moved{6, 1200};
    for (PwDocument* d : {&p.one, &p.bulk}) {
        d->BeginCmd();
        d->Delete(int(gone.size()), gone);
        d->EditMove(int(moved.size()), moved, 0, 0, 0, 1, false, 2000, 2000);
        d->BeginCmd();
        d->Delete(1, {10});
        d->Undo();
    }
    p.expectSame("edited");
    const pw::Box windows[] = {
        {-1, -1, 700, 700, true},  {0, 0, 4, 4, true},         {45, 45, 45, 45, true},
        {2000, 2000, 2700, 2700, true}, {100.5, 0, 100.5, 600, true}, {-50, -50, -40, -40, true},
    };
    for (const pw::Box& w : windows) {
        std::vector<int> a, b;
        p.one.query(w, a);
        p.bulk.query(w, b);
        EXPECT_EQ(a, b) << w.x1 << "," << w.y1 << " " << w.x2 << "," << w.y2;
    }
}

// Far from the origin one step of single precision is metres wide; windows whose edges fall
// a hair inside or outside an extent answer as in a drawing built one by one.
TEST(FileBulkLoad, WindowsAtAnExtentsEdgeAnswerExactly)
{
    const double x0 = 16777216.3, y0 = -9000000.7;
    PwDocument src;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            src.AddLine(x0 + i * 0.3, y0 + j * 0.3, x0 + i * 0.3 + 0.1, y0 + j * 0.3 + 0.1);
    src.AddLine(1e300, 1e300, 1e301, 1e301);  // beyond single precision
    Pair p;
    p.restore(records(src));
    const double hair = 1e-9;
    const double xe = x0 + 7 * 0.3 + 0.1, ye = y0 + 5 * 0.3;  // an end and a start edge
    const pw::Box windows[] = {
        {xe + hair, y0 - 1, xe + 5, y0 + 20, true},  // just right of the end edge
        {xe - hair, y0 - 1, xe + 5, y0 + 20, true},  // just touching it
        {xe, y0 - 1, xe + 5, y0 + 20, true},
        {x0 - 1, ye - 5, x0 + 20, ye - hair, true},  // just below the start edge
        {x0 - 1, ye - 5, x0 + 20, ye, true},
        {x0 + 1.05, y0 + 1.05, x0 + 1.05, y0 + 1.05, true},  // a point between lines
        {9e299, 9e299, 2e300, 2e300, true},
        {1e301 + 1e286, 1e301 + 1e286, 2e301, 2e301, true},
    };
    for (const pw::Box& w : windows) {
        std::vector<int> a, b;
        p.one.query(w, a);
        p.bulk.query(w, b);
        EXPECT_EQ(a, b) << std::setprecision(17) << w.x1 << "," << w.y1 << " " << w.x2 << "," << w.y2;
    }
}

// Enough elements for the index to be packed in slabs on several threads: every window finds
// exactly the elements whose extent meets it.
TEST(FileBulkLoad, SlabsPackedSideBySideLoseNoElement)
{
    std::vector<pw::Elm> recs;
    const int n = 420000;
    for (int i = 0; i < n; ++i) {
        pw::Elm e;
        e.no = i + 1;
        e.type = pw::kPoint;
        const double x = double((int64_t(i) * 7919) % 1000), y = double((int64_t(i) * 104729) % 997) + (i % 3) * 0.25;
        e.g = {x, y};
        recs.push_back(std::move(e));
    }
    std::vector<std::pair<double, double>> at;
    for (const pw::Elm& e : recs)
        at.emplace_back(e.g[0], e.g[1]);
    PwDocument pw;
    pw.UndoCount(0);
    pw.restoreElements(std::move(recs));
    const pw::Box windows[] = {
        {-1, -1, 1001, 1001, true}, {499.5, 0, 500.5, 1000, true}, {0, 0, 0, 0, true},
        {250, 250, 260, 251, true}, {999, 996, 999, 996.5, true},
    };
    for (const pw::Box& w : windows) {
        std::vector<int> want, got;
        for (size_t i = 0; i < at.size(); ++i)
            if (at[i].first >= w.x1 && at[i].first <= w.x2 && at[i].second >= w.y1 && at[i].second <= w.y2)
                want.push_back(int(i) + 1);
        pw.query(w, got);
        EXPECT_EQ(got, want) << w.x1 << "," << w.y1 << " " << w.x2 << "," << w.y2;
    }
}

} // namespace
