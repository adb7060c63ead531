/*
 * Tests placing another drawing of the project into the current plan. Starting the command opens a
 * dialog, where the scripted handler picks the source; an option strip then offers scale and angle
 * while a ghost is dragged, and a click places the figures. Source layers are mapped to layers of
 * the plan by name or onto free ones, so the fixture first clears the names of layers 50 to 255 in
 * both drawings. Source lines must be drawn before the start.
 */
#include "draw/tests/DrawFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmSWFrmDrawPut.h"
#include "bars/frmSWFrmDrawPut2.h"
#include "core/mdlDrawingTable.h"
#include "envdialogs/mdlDialogHost.h"
#include "exchange/clsCmdOptRedo.h"
#include "exchange/clsCmdOptUndo.h"
#include "sets/clsCmdSWFrmDrawPut.h"

#include <QComboBox>

namespace {

// The current plan with another drawing of the project to place into it.
struct Placement : DrawCommand {
    ::Plotweaver* src = nullptr;
    // The first named tab other than the current one; a drawing is not placed into itself.
    QString source;
    void SetUp() override
    {
        DrawCommand::SetUp();
        QStringList tabs;
        w->DrawForm()->GetTabNames(tabs);
        const QString current = w->DrawForm()->GetSelectedTabName();
        for (const QString& t : tabs)
            if (!t.isEmpty() && t != current && source.isEmpty())
                source = t;
        ASSERT_FALSE(source.isEmpty());
        src = mdlDrawingTable::GetDrawingControl(mdlDrawingTable::FindDrawingTab(source));
        // Free user layers in both drawings, so the mapping is the test's own.
        for (int l = 50; l < 256; ++l) {
            src->Doc().SetLayerNoInfo(l, QString(), false, true, true);
            doc->SetLayerNoInfo(l, QString(), false, true, true);
        }
        script.onDialog([this](QDialog* d) {
            auto* dlg = qobject_cast<frmSWFrmDrawPut2*>(d);
            if (!dlg)
                return int(QDialog::Rejected);
            dlg->cmbTab->setCurrentText(source);
            dlg->cmdOk();
            return int(QDialog::Accepted);
        });
    }
    // Draws in the source, not in the current plan. A name is given to the layer only when one is
    // passed, so a line can also lie on an unnamed layer.
    int sourceLine(int layer, double x1, double y1, double x2, double y2, const QString& name = {})
    {
        const int no = src->Doc().AddLine(x1, y1, x2, y2);
        src->Doc().AttrChange(no, -1, -1, -1, layer);
        if (!name.isEmpty())
            src->Doc().SetLayerNoInfo(layer, name, false, true, true);
        return no;
    }
    QString name(int layer) const
    {
        QString n;
        bool a, v, s;
        doc->GetLayerNoInfo(layer, n, a, v, s);
        return n;
    }
    // Returns the lowest layer from 50 up with exactly this name, or -1. Capitals matter here,
    // unlike in the command's own matching.
    int layerNamed(const QString& n) const
    {
        for (int l = 50; l < 256; ++l)
            if (name(l) == n)
                return l;
        return -1;
    }
    frmSWFrmDrawPut* strip() const { return qobject_cast<frmSWFrmDrawPut*>(mdlDialogHost::CurrentOptionStrip()); }
    void set(double scale, double angle)
    {
        ASSERT_TRUE(strip());
        strip()->imScale->setEditText(QString::number(scale));
        strip()->imAngle->setEditText(QString::number(angle));
        // Changing the edit text alone does not notify the command, so the event is sent once both
        // values are in place.
        text(CommandKeyword::DialogChange);
    }
    std::vector<std::array<double, 4>> placedLines() const
    {
        std::vector<std::array<double, 4>> out;
        for (const PwElement& e : shown())
            if (e.Type() == 2) {
                std::array<double, 4> l{};
                e.GetLineData(l[0], l[1], l[2], l[3]);
                out.push_back(l);
            }
        return out;
    }
};

TEST_F(Placement, UndoClearsTheTwoLayerNamesItGaveAndRedoGivesThemBack)
{
    sourceLine(60, 0, 0, 1000, 0, QStringLiteral("道路"));
    sourceLine(61, 0, 0, 0, 500, QStringLiteral("境界"));
    start(clsCmdSWFrmDrawPut::Number);
    EXPECT_EQ(guidance(), QStringLiteral("配置位置を指定して下さい"));
    EXPECT_TRUE(shown().empty()) << "only the ghost shows while dragging";
    EXPECT_TRUE(click(100, 200));
    // The numbers are kept because undo removes the names, after which layerNamed could no longer
    // find these layers.
    const int road = layerNamed(QStringLiteral("道路")), edge = layerNamed(QStringLiteral("境界"));
    ASSERT_GE(road, 50);
    ASSERT_GE(edge, 50);
    EXPECT_EQ(road, 50) << "the first free layer";
    EXPECT_EQ(doc->ElementsOfLayer(road).Count(), 1);
    // The strip belongs to the running command and is gone once the click has placed the figures.
    EXPECT_EQ(mdlDialogHost::CurrentOptionStrip(), nullptr);

    EXPECT_TRUE(mdlManageCommand::ExecuteCommand(clsCmdOptUndo::Number));
    EXPECT_EQ(doc->ElementsOfLayer(road).Count() + doc->ElementsOfLayer(edge).Count(), 0);
    EXPECT_EQ(name(road), QString());
    EXPECT_EQ(name(edge), QString());
    EXPECT_TRUE(mdlManageCommand::ExecuteCommand(clsCmdOptRedo::Number));
    EXPECT_EQ(name(road), QStringLiteral("道路"));
    EXPECT_EQ(name(edge), QStringLiteral("境界"));
    EXPECT_EQ(doc->ElementsOfLayer(edge).Count(), 1);
}

TEST_F(Placement, HiddenLayersAndSameNamedLayers)
{
    sourceLine(60, 0, 0, 1000, 0, QStringLiteral("Road"));
    sourceLine(62, 0, 0, 10, 10, QStringLiteral("隠す"));
    // Sets the layer again with its visible flag off, since sourceLine has just named it as a
    // visible one.
    src->Doc().SetLayerNoInfo(62, QStringLiteral("隠す"), false, false, true);
    doc->SetLayerNoInfo(75, QStringLiteral("ROAD"), false, true, true);
    start(clsCmdSWFrmDrawPut::Number);
    EXPECT_TRUE(click(0, 0));
    EXPECT_EQ(doc->ElementsOfLayer(75).Count(), 1) << "to the layer of the same name, case aside";
    EXPECT_EQ(layerNamed(QStringLiteral("隠す")), -1);
    EXPECT_EQ(placedLines().size(), 1u) << "nothing of a hidden layer arrives";
    // Layer 60 went to 75 and layer 62 was skipped, so even the first free layer stays unnamed.
    EXPECT_EQ(name(50), QString()) << "no layer is named";
}

TEST_F(Placement, ScaleAndAngleAboutTheBasePoint)
{
    // The line is 1000 long and starts at (100, 100). That start lands on the clicked point (0,
    // 0), and the length becomes 1000 * 100 / 200 = 500.
    sourceLine(1, 100, 100, 1100, 100);
    start(clsCmdSWFrmDrawPut::Number);
    set(200, 90);
    EXPECT_TRUE(click(0, 0));
    const auto lines = placedLines();
    ASSERT_EQ(lines.size(), 1u);
    const auto& l = lines[0];
    EXPECT_NEAR(std::hypot(l[2] - l[0], l[3] - l[1]), 500, 1e-6) << "scale 200 on a 1/100 drawing: half size";
    EXPECT_NEAR(l[0], 0, 1e-6);
    EXPECT_NEAR(l[1], 0, 1e-6);
    // A rise of 500 on a length of 500 leaves no extent in x, so the line stands upright; the
    // absolute value accepts either direction.
    EXPECT_NEAR(std::abs(l[3] - l[1]), 500, 1e-6) << "turned by 90°";
}

TEST_F(Placement, EscapeAndZeroScaleLeaveTheDrawingAsItWas)
{
    sourceLine(60, 0, 0, 1000, 0, QStringLiteral("道路"));
    start(clsCmdSWFrmDrawPut::Number);
    strip()->imScale->setEditText(QStringLiteral("0"));
    // False means that the command is still running, which is why the escape below has something
    // to end.
    EXPECT_FALSE(click(0, 0)) << "scale 0 places nothing and keeps dragging";
    EXPECT_TRUE(escape());
    EXPECT_TRUE(made().empty());
    EXPECT_EQ(layerNamed(QStringLiteral("道路")), -1);
}

TEST_F(Placement, ShortageOfFreeLayersGathersTheRestOnLayer253)
{
    // Every layer from 50 to 255 except 100 gets a name, which leaves a single free layer for
    // three named source layers.
    for (int l = 50; l < 256; ++l)
        if (l != 100)
            doc->SetLayerNoInfo(l, QStringLiteral("使用%1").arg(l), false, true, true);
    sourceLine(60, 0, 0, 10, 0, QStringLiteral("甲"));
    sourceLine(61, 0, 0, 20, 0, QStringLiteral("乙"));
    sourceLine(62, 0, 0, 30, 0, QStringLiteral("丙"));
    start(clsCmdSWFrmDrawPut::Number);
    EXPECT_TRUE(click(0, 0));
    EXPECT_EQ(name(100), QStringLiteral("甲"));
    // 甲 took layer 100, so the lines of 乙 and 丙 both end up here, although 253 already has a name
    // of its own.
    EXPECT_EQ(doc->ElementsOfLayer(253).Count(), 2);
    int boxes = 0;
    for (const auto& m : script.shown())
        boxes += m.text.startsWith(QStringLiteral("使用出来るレイヤに空きがありません。"));
    // Two layers found no room, but the user is told once.
    EXPECT_EQ(boxes, 1);
}

}  // namespace
