/*
 * Runs the reference commands in a started program and checks what they leave in the drawing:
 * another drawing file brought in, the floors above and below shown and hidden, and the reference
 * layers emptied. Each test prepares elements, lets a scripted handler answer the dialog, runs the
 * command by its number and then looks at the elements. New elements are told from old ones by
 * their number, which is why tests note the last number before they run a command.
 */
#include "app/tests/StartedProgram.h"

#include "bars/frmSWFrmDrawPutSub.h"
#include "bars/frmSWFrmDrawPutSub2.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/PwFile.h"
#include "settings/mdlWorkFile.h"
#include "sets/clsCmdSWOtFileRef.h"
#include "sets/clsCmdSWOtFloorRef.h"
#include "sets/clsCmdSWvisFloor.h"

#include <QLineEdit>

namespace {

// The part of an element the tests compare; the defaulted equality takes in all four members.
struct Figure {
    int type, colour, layer;
    bool grouped;
    bool operator==(const Figure&) const = default;
};
// Lets a failed comparison print readable figures instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Figure& f)
{
    return o << "type " << f.type << " colour " << f.colour << " layer " << f.layer << (f.grouped ? " grouped" : "");
}

// The figures numbered above last, in the document's order. Elements of type 16 and those without
// readable attributes are left out.
std::vector<Figure> figuresAfter(PwDocument& doc, int last)
{
    std::vector<Figure> out;
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        int c, t, w, l;
        double v;
        if (e.ElmNo() <= last || e.Type() == 16 || !e.GetAttr(c, t, w, v, l))
            continue;
        out.push_back({e.Type(), c, l, !e.GetGroupData().isEmpty()});
    }
    return out;
}

// Answers 0 for an empty drawing, so that figuresAfter would then take every number from 1 on.
int lastNumber(PwDocument& doc)
{
    const PwElements all = doc.AllElements();
    int last = 0;
    for (int i = 0; i < all.Count(); ++i)
        last = std::max(last, all.Item(i).ElmNo());
    return last;
}

struct DrawingReference : StartedDrawing {
    QTemporaryDir files;
    QString chosen;
    void SetUp() override
    {
        StartedDrawing::SetUp();
        // The handler looks at chosen when the dialog opens, so a test may set the path after
        // SetUp. An empty path, or a dialog of another kind, is answered with cancel.
        script.onDialog([this](QDialog* d) {
            auto* f = qobject_cast<frmSWFrmDrawPutSub2*>(d);
            if (!f || chosen.isEmpty())
                return int(QDialog::Rejected);
            f->imPath->setText(chosen);
            f->cmdOk();
            return int(QDialog::Accepted);
        });
    }
    // The line lies at the height of its layer number, so lines on different layers do not
    // coincide.
    static void put(PwDocument& d, int layer, int colour, const QString& group = {})
    {
        const int no = d.AddLine(0, layer, 100, layer);
        d.AttrChange(no, colour, -1, -1, layer);
        if (!group.isEmpty())
            d.SetGroup(no, group);
    }
    bool run(int number) { return mdlManageCommand::ExecuteCommand(number); }
};

// Six lines are saved and three arrive: those on layers 23, 24 and 25 stay behind, and the others
// lose their colour, layer and group, ending as colour 26 on layer 0.
TEST_F(DrawingReference, OtherDrawingArrivesPlainOnLayerZeroWithoutItsFloorReferences)
{
    PwDocument other;
    put(other, 5, 3, QStringLiteral("G1"));
    put(other, 5, 4, QStringLiteral("G1"));
    put(other, 60, 7);
    for (int layer : {23, 24, 25})
        put(other, layer, layer);
    chosen = files.filePath(QStringLiteral("他.sdr"));
    ASSERT_TRUE(PwFile::SaveFile(other, chosen));
    put(*doc, 7, 2);
    const int before = lastNumber(*doc);
    EXPECT_TRUE(run(clsCmdSWOtFileRef::Number));
    const Figure plain{2, 26, 0, false};
    EXPECT_EQ(figuresAfter(*doc, before), (std::vector<Figure>{plain, plain, plain}));
    // One number lower lets in the line put on layer 7 just before the command, which must come
    // first and unchanged.
    EXPECT_EQ(figuresAfter(*doc, before - 1).front(), (Figure{2, 2, 7, false})) << "what the drawing held is untouched";
}

TEST_F(DrawingReference, OtherDrawingCancelledOrUnreadableAddsNothing)
{
    const int before = lastNumber(*doc);
    // chosen is still empty, so the dialog is cancelled; the command answers True all the same.
    EXPECT_TRUE(run(clsCmdSWOtFileRef::Number));   // 取消
    chosen = files.filePath(QStringLiteral("壊.sdr"));
    QFile bad(chosen);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\x81\x40not a drawing");
    bad.close();
    EXPECT_TRUE(run(clsCmdSWOtFileRef::Number));
    // The number was taken before both runs, so this one check covers the cancelled and the
    // unreadable file.
    EXPECT_EQ(lastNumber(*doc), before);
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_TRUE(script.shown().back().text.startsWith(QStringLiteral("他図面を読み込めませんでした。")));
}

// Every floor's plan in turn: showing the floor above or below fills layer 24 or 25 unless
// there is no such floor; hiding clears it unless the plan is on the top or lowest floor.
TEST_F(DrawingReference, UpperAndLowerFloorShownAndHiddenByFloor)
{
    const auto& floors = mdlWorkFile::Current().Floors;
    ASSERT_GE(floors.size(), 2) << "the bundled project has more than one floor";
    for (int f = 0; f < floors.size(); ++f) {
        // A floor whose first drawing has no open tab is passed over, here and in the loop below.
        const short tab = mdlDrawingTable::FindDrawingTab(floors[f].Drawings.value(0).Name);
        if (tab < 0)
            continue;
        mdlDrawingTable::GetDrawingControl(tab)->Doc().AddLine(0, 0, 50, 50);   // something to show
    }
    // One row for each command: the layer it works on and whether it does nothing on the top or on
    // the lowest floor.
    struct Case {
        int number, layer;
        bool skippedOnTop, skippedOnLowest;
    } cases[] = {
        {clsCmdSWvisUp::Number, 24, true, false},
        {clsCmdSWvisnoUp::Number, 24, true, false},
        {clsCmdSWvisDown::Number, 25, false, true},
        {clsCmdSWvisnoDown::Number, 25, false, true},
    };
    int plans = 0;
    for (int f = 0; f < floors.size(); ++f) {
        const short tab = mdlDrawingTable::FindDrawingTab(floors[f].Drawings.value(0).Name);
        if (tab < 0)
            continue;
        ++plans;
        mdlDrawingTable::SetCurrentDrawing(tab);
        Plotweaver* c = mdlDrawingTable::GetDrawingControl(tab);
        ASSERT_EQ(mdlGlobal::ActiveDrawingControl(), c);
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "floor " << f << " command " << k.number);
            // The list runs from the lowest floor up: with three floors, f = 2 skips the Up pair
            // and f = 0 the Down pair.
            const bool skipped = (f + 1 == floors.size() && k.skippedOnTop) || (f == 0 && k.skippedOnLowest);
            // A line of colour 99 marks the layer. It survives only when the command left the
            // layer alone, so finding it must agree with skipped.
            put(c->Doc(), k.layer, 99);
            EXPECT_TRUE(run(k.number));
            bool marker = false;
            const PwElements on = c->Doc().ElementsOfLayer(k.layer);
            for (int i = 0; i < on.Count(); ++i) {
                int col, t, w, l;
                double v;
                marker = marker || (on.Item(i).GetAttr(col, t, w, v, l) && col == 99);
            }
            EXPECT_EQ(marker, skipped);
            const bool shows = k.number == clsCmdSWvisUp::Number || k.number == clsCmdSWvisDown::Number;
            // The marker being gone is not enough for a showing command, as an emptied layer would
            // pass too; the lines added to the plans above give it something to bring in.
            if (shows && !skipped) {
                EXPECT_GT(on.Count(), 0) << "the other floor is shown";
            }
            if (!shows && !skipped) {
                EXPECT_EQ(on.Count(), 0);
            }
        }
    }
    EXPECT_GE(plans, 2) << "the top and the lowest floor were both tried";
}

// The floor reference dialog runs on the current drawing: its 解除 empties the three layers.
TEST_F(DrawingReference, FloorReferenceDialogClearsTheReferenceLayers)
{
    for (int layer : {23, 24, 25})
        put(*doc, layer, layer);
    script.onDialog([](QDialog* d) {
        auto* f = qobject_cast<frmSWFrmDrawPutSub*>(d);
        if (!f)
            return int(QDialog::Rejected);
        // The dialog's own clear function is called directly, and the answer then closes the
        // dialog.
        f->cmdClear();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(run(clsCmdSWOtFloorRef::Number));
    EXPECT_EQ(script.dialogs(), QStringList{QStringLiteral("frmSWFrmDrawPutSub")});
    for (int layer : {23, 24, 25})
        EXPECT_EQ(doc->ElementsOfLayer(layer).Count(), 0) << layer;
}

}  // namespace
