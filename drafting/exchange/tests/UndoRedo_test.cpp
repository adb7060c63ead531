/*
 * Checks that undo and redo carry layer names along with the figures drawn on those layers. The
 * fixture draws a line on each given layer, names the layer and pushes a naming record on the
 * document's own stack. Undo and redo then run through the command numbers, as a user's would. The
 * tests compare figure counts, layer names and stack depth, so a record that is popped too early,
 * too late or from another drawing shows up as a wrong depth or name.
 */
#include "draw/tests/DrawFixture.h"

#include "core/mdlDrawingTable.h"
#include "exchange/clsCmdOptRedo.h"
#include "exchange/clsCmdOptUndo.h"
#include "sets/mdlLayerNameUndo.h"

namespace {

using mdlLayerNameUndo::StackOf;

struct UndoRedo : DrawCommand {
    QString name(int layer) const
    {
        QString n;
        bool a, v, s;
        doc->GetLayerNoInfo(layer, n, a, v, s);
        return n;
    }
    void nameLayer(int layer, const QString& n) { doc->SetLayerNoInfo(layer, n, false, true, true); }
    int count(int layer) const { return doc->ElementsOfLayer(layer).Count(); }
    // One step that puts a line on each layer and names them, as a placement does.
    void placeOnto(std::vector<std::pair<short, QString>> layers)
    {
        doc->BeginCmd();
        for (const auto& [no, n] : layers) {
            // The layer number doubles as the line's end y, so layers 60 and 61 get different
            // lines, (0,0)-(100,60) and (0,0)-(100,61).
            const int e = doc->AddLine(0, 0, 100, no);
            doc->AttrChange(e, -1, -1, -1, no);
            nameLayer(no, n);
        }
        // The record goes in after the figures and names are in place; false marks a placement,
        // where the deletion test passes true.
        mdlLayerNameUndo::Push(doc, layers, false);
    }
    bool undo() { return mdlManageCommand::ExecuteCommand(clsCmdOptUndo::Number); }
    bool redo() { return mdlManageCommand::ExecuteCommand(clsCmdOptRedo::Number); }
    int depth() const { return StackOf(doc).Depth; }
};

TEST_F(UndoRedo, NamesOfTwoFreeLayersGoWithTheirFiguresAndComeBack)
{
    // Depths are compared with this starting value, so the test does not depend on the stack being
    // empty.
    const int d0 = depth();
    placeOnto({{60, QStringLiteral("道路")}, {61, QStringLiteral("境界")}});
    EXPECT_TRUE(undo());
    EXPECT_EQ(count(60) + count(61), 0);
    EXPECT_EQ(name(60), QString());
    EXPECT_EQ(name(61), QString());
    EXPECT_EQ(depth(), d0);
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(pw)) << "an undone step is a change to save";
    EXPECT_TRUE(redo());
    EXPECT_EQ(count(60), 1);
    EXPECT_EQ(name(60), QStringLiteral("道路"));
    EXPECT_EQ(name(61), QStringLiteral("境界"));
    EXPECT_EQ(depth(), d0 + 1);
}

TEST_F(UndoRedo, AnotherEditLeavesANamingRecordOnTop)
{
    placeOnto({{60, QStringLiteral("道路")}});
    // Taken after the naming record went in; the next step pushes none, so undoing it must leave
    // this depth alone.
    const int d = depth();
    doc->BeginCmd();
    doc->AddLine(0, 0, 5, 5);
    EXPECT_TRUE(undo());
    EXPECT_EQ(name(60), QStringLiteral("道路")) << "its layer still holds figures";
    EXPECT_EQ(depth(), d);
}

TEST_F(UndoRedo, DeletionRecordGivesNamesBackWithTheFigures)
{
    placeOnto({{60, QStringLiteral("道路")}, {61, QStringLiteral("境界")}});
    // The layer dialog clears both names, deleting their figures, and records it.
    doc->BeginCmd();
    std::vector<int> gone;
    for (int layer : {60, 61}) {
        const PwElements on = doc->ElementsOfLayer(layer);
        for (int i = 0; i < on.Count(); ++i)
            gone.push_back(on.Item(i).ElmNo());
        nameLayer(layer, QString());
    }
    // The numbers of both layers are gathered first and deleted in one call, here two lines, so
    // one undo brings them all back.
    doc->Delete(int(gone.size()), gone);
    mdlLayerNameUndo::Push(doc, {{60, QStringLiteral("道路")}, {61, QStringLiteral("境界")}}, true);
    EXPECT_TRUE(undo());
    EXPECT_EQ(name(60), QStringLiteral("道路"));
    EXPECT_EQ(name(61), QStringLiteral("境界"));
    EXPECT_TRUE(redo());
    EXPECT_EQ(name(60), QString());
    EXPECT_EQ(name(61), QString());
}

TEST_F(UndoRedo, RecordsThatNeverActAndEmptyHistories)
{
    // Nothing to undo or redo: the box and nothing else.
    doc->UndoCount(0);
    doc->UndoCount(-1);
    // The command returns true even with nothing to undo; the box text is what tells the two cases
    // apart.
    EXPECT_TRUE(undo());
    EXPECT_TRUE(shownWith(script, QStringLiteral("これ以上戻せません。"), QStringLiteral("戻る")));
    placeOnto({{60, QStringLiteral("道路")}});
    // Placing figures has undone nothing, so redo has no step to bring back and the new name must
    // stay.
    EXPECT_TRUE(redo());
    EXPECT_TRUE(shownWith(script, QStringLiteral("これ以上やり直し出来ません。"), QStringLiteral("進む")));
    EXPECT_EQ(name(60), QStringLiteral("道路"));

    // A record whose layers are all 0 is never popped.
    doc->BeginCmd();
    doc->AddLine(0, 0, 1, 1);
    mdlLayerNameUndo::Push(doc, {{0, QStringLiteral("x")}}, false);
    const int d = depth();
    EXPECT_TRUE(undo());
    EXPECT_EQ(depth(), d);
}

TEST_F(UndoRedo, EachDrawingKeepsItsOwnBoundedStack)
{
    PwDocument other;
    mdlLayerNameUndo::Push(&other, {{60, QStringLiteral("他")}}, false);
    const int mine = depth();
    placeOnto({{61, QStringLiteral("道路")}});
    EXPECT_TRUE(undo());
    EXPECT_EQ(StackOf(&other).Depth, 1) << "a record of another drawing is not applied here";
    EXPECT_EQ(depth(), mine);
    // With the record pushed above, this makes kCapacity + 6 pushes, six more than the stack may
    // hold. The layer numbers stay within 50 to 249.
    for (int i = 0; i < mdlLayerNameUndo::kCapacity + 5; ++i)
        mdlLayerNameUndo::Push(&other, {{short(50 + i % 200), QStringLiteral("n")}}, false);
    EXPECT_EQ(StackOf(&other).Depth, mdlLayerNameUndo::kCapacity);
    // The last pass has i = kCapacity + 4, so its layer number proves that the newest record is
    // kept at the back when the stack is full.
    EXPECT_EQ(StackOf(&other).Records.back().LayerNo[0], short(50 + (mdlLayerNameUndo::kCapacity + 4) % 200));
}

}  // namespace
