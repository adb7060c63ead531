/*
 * Shows another floor's plan as a reference on one layer of the active drawing, and checks what
 * arrives there. The fixture looks for a floor whose plan is open in a different tab; the tests
 * fill that source drawing with lines, pipes and risers, then call CopyFloorReference towards the
 * active one. The layer's contents are compared as sorted strings, so a second showing can be held
 * against the first. A further test saves a picture of the result when an environment variable
 * names a path.
 */
#include "SpecialDrawing.h"

#include "core/mdlDrawingTable.h"
#include "plotweaver/PwClipboard.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlZshFloorRef.h"

#include <QGuiApplication>
#include <QScreen>

using namespace mdlZshFloorRef;

namespace {

struct FloorRef : SpecialDrawing {
    Plotweaver* source = nullptr;
    short sourceFloor = -1;
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        // The first floor whose plan is another tab than the active one.
        const auto& floors = mdlWorkFile::Current().Floors;
        for (int f = 0; f < floors.size() && !source; ++f) {
            if (floors[f].Drawings.isEmpty())
                continue;
            // Looks up the first drawing of each floor only. A negative tab means that no tab
            // holds it, and the loop then goes on to the next floor.
            const short tab = mdlDrawingTable::FindDrawingTab(floors[f].Drawings[0].Name);
            Plotweaver* c = tab >= 0 ? mdlDrawingTable::GetDrawingControl(tab) : nullptr;
            if (c && c != pw)
                source = c, sourceFloor = short(f);
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests can use source
        // without checking it for null.
        ASSERT_NE(source, nullptr) << "the bundled project has a second floor";
    }
    // Draws a riser with a single entry into the source drawing, not the active one. The tests
    // vary just the supply (1 is hot water) and the riser kind, which decide whether it is
    // labelled and whether it is copied.
    QString sourceRiser(double x, double y, short supply, short kind)
    {
        mdlSelmPart::RiserRecord r;
        r.X = x, r.Y = y;
        r.TopLevel = 1000;
        r.RiserKind = kind;
        mdlSelmPart::PartOption o;
        o.SupplyKind = supply;
        o.PieceName[0] = QStringLiteral("VP");
        r.Entries << o;
        QString g;
        EXPECT_TRUE(mdlSelmPart::CreateRiserElement(r, 220, source, g));
        return g;
    }
    // Turns each element of the layer into a string of type, text, colour and group mark, so a hot
    // water label reads "11湯/c24". Group records are skipped, and the sort makes the result
    // independent of the order in which elements were created.
    QStringList layerContents(int layer)
    {
        QStringList out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            int c, t, w, l;
            double v;
            if (e.Type() == mdlZsh::ElmGroupRecord || !e.GetAttr(c, t, w, v, l) || l != layer)
                continue;
            QString s = QString::number(e.Type());
            if (e.Type() == mdlZsh::ElmText) {
                double x, y;
                QString text;
                int lines = 0;
                e.GetTextData(lines, 0, x, y, text);
                s += text;
                // For texts the colour from GetAttr is replaced by the drawing's text colour, read
                // after the element's attributes have been applied.
                mdlZsh::ApplyElementAttr(doc, e.ElmNo());
                c = doc->TextColor();
            }
            s += QStringLiteral("/c%1").arg(c);
            if (!e.GetGroupData().isEmpty())
                s += QStringLiteral("/grouped");
            out << s;
        }
        out.sort();
        return out;
    }
};

TEST_F(FloorRef, ShowingAFloorTwiceLeavesOneCopyWithHotWaterRisersLabelled)
{
    PwDocument& s = source->Doc();
    s.AddLine(0, 0, 1000, 0);
    const int hiddenLayerLine = s.AddLine(0, 100, 1000, 100);
    // Puts the line on layer 40, whose flags are switched off next, so it must not show up in the
    // copy.
    s.ElementByNo(hiddenLayerLine).ChangeAttr(0, 0, 1, 40);
    s.SetLayerNoInfo(40, QStringLiteral("隠す"), false, false, true);
    const int marked = s.AddLine(0, 200, 1000, 200);
    // The value 111 in the user area sets this line apart from the plain one; it must stay behind
    // as well.
    s.ElementByNo(marked).SetUserAreaInt(0, 111);
    mdlSelmPipe::PipeRecord p;
    p.EndX = 1000, p.EndY = 500;
    p.PipeName = QStringLiteral("VP");
    QString pipeName;
    int count = 0;
    std::vector<int> elms;
    ASSERT_TRUE(mdlSelmPipe::CreatePipeElement(p, 100, source, pipeName, count, elms));
    sourceRiser(2000, 0, 1, 1);   // hot water: labelled
    sourceRiser(3000, 0, 0, 1);   // cold water: no label
    sourceRiser(4000, 0, 1, 0);   // state 0: not copied

    // What the user put on the clipboard is still there afterwards.
    const int userLine = doc->AddLine(0, 0, 5, 5);
    ASSERT_TRUE(pw->ClipboardCopy(1, {userLine}, 0, 0));

    // This line already lies on target layer 24 and has to be gone after the showing, which
    // empties the layer before filling it.
    const int ownLine = doc->AddLine(-500, -500, -400, -400);
    doc->ElementByNo(ownLine).ChangeAttr(3, 0, 1, 24);
    QStringList first;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(CopyFloorReference(sourceFloor, 24, pw));
        const QStringList now = layerContents(24);
        if (round == 0)
            first = now;
        else
            EXPECT_EQ(now, first) << "the second showing replaces the first";
    }
    EXPECT_TRUE(doc->IsDeleted(ownLine));
    // Three risers were drawn but just one label may arrive: the cold water riser has none, and
    // the one with state 0 is left out altogether.
    EXPECT_EQ(first.count(QStringLiteral("11湯/c24")), 1) << first.join(" ").toStdString();
    EXPECT_EQ(first.count(QStringLiteral("2/c24")), 1) << "the plain line only";
    for (const QString& e : first) {
        EXPECT_TRUE(e.contains(QStringLiteral("/c24"))) << e.toStdString();
        EXPECT_FALSE(e.contains(QStringLiteral("grouped"))) << e.toStdString();
    }
    EXPECT_GE(first.count(QStringLiteral("3/c24")), 2) << "the two risers with a state arrive";

    // The clipboard was filled with one line before the two showings, so pasting must add exactly
    // one element. Any more or fewer would mean that the copying had left its own contents there.
    const int before = doc->AllElements().Count();
    ASSERT_TRUE(pw->ClipboardPastEx(0, 0, 0, 1, false, false, false, true, true));
    EXPECT_EQ(doc->AllElements().Count(), before + 1) << "the user's copy pastes as it was";

    ClearReferenceLayer(22);
    ClearReferenceLayer(24);
    EXPECT_TRUE(layerContents(24).isEmpty());
}

TEST_F(FloorRef, ScreenshotOfTheFloorAboveOnItsLayer)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    w->resize(1280, 860);
    w->show();
    // Runs the event loop so that the window is shown and painted; grabWindow below reads the
    // screen, not the drawing.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    PwDocument& s = source->Doc();
    s.AddLine(200, 200, 3800, 200);
    s.AddLine(3800, 200, 3800, 2600);
    s.AddLine(200, 200, 200, 2600);
    sourceRiser(2000, 1200, 1, 1);
    pipe(300, 600, 3000, 600);
    ASSERT_TRUE(CopyFloorReference(sourceFloor, 24, pw));
    pw->SetViewArea(0, 0, 4000, 2800);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
}

}  // namespace
