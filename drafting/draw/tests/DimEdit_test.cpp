/*
 * Covers command 253, which edits the value text of a dimension, together with its two text
 * helpers and the frmGeneralExc dialog. The shown text is stripped to a bare value for the dialog;
 * a confirmed value is composed again with marks, decimals and unit and goes into a new dimension
 * that replaces the old one. The typed value is also kept in the record of the dimension's user
 * area. In the command tests the dialog handler has to be set before the click, because the dialog
 * opens within it.
 */
#include "DrawFixture.h"

#include "draw/clsCmdDimEdit.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "envdialogs/frmGeneralExc.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

using mdlZsh2::DimensionAttrRecord;

// The dimension settings are one shared record, so they are copied before each test and put back
// after it.
struct DimEdit : DrawCommand {
    void SetUp() override
    {
        DrawCommand::SetUp();
        saved = mdlZsh2::DimSettings();
    }
    void TearDown() override
    {
        DrawCommand::TearDown();
        mdlZsh2::DimSettings() = saved;
    }
    DimensionAttrRecord saved;

    // A diameter dimension with the φ and unit marks on, on layer 5, showing the text.
    int diameterOn(int layer, const QString& shown)
    {
        // These attributes are meant for this dimension alone; the pop below gives the document
        // its former ones back.
        doc->PushAttr();
        doc->DimDiameterMark(true);
        doc->DimDecimal(1);
        doc->DimRndType(0);
        doc->DimTextSepType(1);
        doc->DimZeroSup(false);
        doc->DimBeforeStr(QString());
        doc->DimAfterStr(QString());
        // Radius 625.25 measures 1250.5 as a diameter, which matches the text the tests pass in.
        // The definition point lies at (0, 0), where the tests click.
        const int no = doc->AddRadDim(2, 0, 0, 625.25, 1, {0}, {0}, 0, {700}, {0}, shown);
        doc->PopAttr();
        // The dimension is moved after it is added, so the active layer need not change.
        doc->AttrChange(no, -1, -1, -1, layer);
        // Tells how the shown text is built: in millimetres, with the unit written and thousands
        // separated.
        DimensionAttrRecord rec;
        rec.Unit = 2;
        rec.UnitShown = 1;
        rec.TextSepType = 1;
        mdlZsh2::WriteDimensionUserArea(no, rec, doc);
        return no;
    }
    static QString text(const PwElement& e)
    {
        int type = 0, n1 = 0, n2 = 0;
        double cx, cy, r;
        std::vector<double> a, b, c, d;
        QString s;
        e.GetRadDimData(type, cx, cy, r, n1, a, b, n2, c, d, s);
        return s;
    }
    // Looks at the whole drawing and not just at new elements, so a dimension that was left
    // undeleted would be counted too.
    std::vector<PwElement> dims() const
    {
        std::vector<PwElement> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == 9)
                out.push_back(all.Item(i));
        return out;
    }
    // Tries the numbers 0 to 255 and gives -1 when no layer is active.
    int activeLayer() const
    {
        for (int n = 0; n <= 255; ++n) {
            QString name;
            bool active = false, visible = false, select = false;
            if (doc->GetLayerNoInfo(n, name, active, visible, select) && active)
                return n;
        }
        return -1;
    }
};

TEST(DimensionText, StripLeavesTheBareValue)
{
    // The four flags and the before and after strings go into the record; value is what must be
    // left of shown.
    struct Case {
        const char* shown;
        const char* before;
        const char* after;
        short radius, diameter, fillet, unitShown;
        const char* value;
    };
    // A mark, unit, prefix or suffix goes only when the record says it is there, so φ20 stays
    // whole with the diameter flag at 0. Commas and inner spaces, full-width ones included, are
    // dropped too. A text that begins with a space is returned untouched.
    const Case cases[] = {
        {"φ1,250.5mm", "", "", 0, 1, 0, 1, "1250.5"},
        {"R12cm", "", "", 1, 0, 0, 1, "12"},
        {"C5", "", "", 0, 0, 1, 0, "5"},
        {"約12.5以上", "約", "以上", 0, 0, 0, 0, "12.5"},
        {"12 34", "", "", 0, 0, 0, 0, "1234"},
        {" 12 34", "", "", 0, 0, 0, 0, " 12 34"},
        {"12　34", "", "", 0, 0, 0, 0, "1234"},
        {"φ20", "", "", 0, 0, 0, 0, "φ20"},  // the mark off: the φ stays
    };
    for (const Case& c : cases) {
        DimensionAttrRecord r;
        r.BeforeStr = QString::fromUtf8(c.before);
        r.AfterStr = QString::fromUtf8(c.after);
        r.RadiusMark = c.radius;
        r.DiameterMark = c.diameter;
        r.FilletMark = c.fillet;
        r.UnitShown = c.unitShown;
        EXPECT_EQ(clsCmdDimEdit::StripDimensionText(QString::fromUtf8(c.shown), r), QString::fromUtf8(c.value))
            << c.shown;
    }
}

TEST_F(DimEdit, ComposeFormatsTypedValues)
{
    // Decimals, rounding and zeroSup are set on the document; sep, leadingZero and unitShown go
    // into the record. The composed text depends on both.
    struct Case {
        int kind;
        const char* typed;
        int decimals, rounding;
        bool zeroSup;
        short sep, leadingZero, unitShown;
        const char* expected;
    };
    // Rounding 2 goes upwards: 12.341 gives 12.35 with two decimals and 13 with none. With zeroSup
    // 12.5 is not filled up to 12.50. A leading ± still counts as a number and gets the unit, abc
    // does not. Kind 4 puts φ in front, but not a second time when it was typed.
    const Case cases[] = {
        {0, "12.341", 2, 2, false, 0, 0, 0, "12.35"},
        {0, "12.5", 2, 0, true, 0, 0, 0, "12.5"},
        {0, "12.341", 0, 2, false, 0, 0, 0, "13"},
        {0, "1234.5", 1, 0, false, 1, 0, 0, "1,234.5"},
        {0, "0.5", 1, 0, false, 1, 0, 0, "0.5"},
        {0, "0.5", 1, 0, false, 1, 1, 0, ".5"},
        {0, "±5", 0, 0, false, 0, 0, 1, "±5mm"},
        {0, "abc", 0, 0, false, 0, 0, 1, "abc"},
        {4, "20", 0, 0, false, 0, 0, 1, "φ20mm"},
        {4, "φ20", 0, 0, false, 0, 0, 0, "φ20"},
        {6, "30.55", 0, 0, false, 0, 0, 1, "30.55"},  // an angle as typed, without a unit
    };
    for (const Case& c : cases) {
        // Push and pop in each row, so the attributes of one row do not reach the next.
        doc->PushAttr();
        doc->DimDecimal(c.decimals);
        doc->DimRndType(c.rounding);
        doc->DimZeroSup(c.zeroSup);
        doc->DimDiameterMark(true);
        doc->DimBeforeStr(QString());
        doc->DimAfterStr(QString());
        DimensionAttrRecord r;
        r.Unit = 2;
        r.TextSepType = c.sep;
        r.LeadingZeroSup = c.leadingZero;
        r.UnitShown = c.unitShown;
        EXPECT_EQ(clsCmdDimEdit::ComposeDimensionText(c.kind, QString::fromUtf8(c.typed), *doc, r),
                  QString::fromUtf8(c.expected))
            << c.typed;
        doc->PopAttr();
    }
}

TEST_F(DimEdit, ConfirmedValueReplacesTheDimensionOnItsLayer)
{
    const int old = diameterOn(5, QStringLiteral("φ1,250.5mm"));
    // Noted before the edit, to show that writing to layer 5 leaves the active layer alone.
    const int active = activeLayer();
    QString opened;
    script.onDialog([&](QDialog* dlg) {
        auto* g = qobject_cast<frmGeneralExc*>(dlg);
        EXPECT_NE(g, nullptr);
        if (!g)
            return int(QDialog::Rejected);
        // Read before it is overwritten: this is the value as the user first sees it, without φ,
        // comma and mm.
        opened = g->txtSunpou->text();
        EXPECT_EQ(g->windowTitle(), QStringLiteral("寸法値属性編集"));
        g->txtSunpou->setText(QStringLiteral("800"));
        g->accept();
        return int(QDialog::Accepted);
    });
    start(253);
    EXPECT_EQ(guidance(), QStringLiteral("寸法値編集を行なう寸法線を指定してください"));
    click(0, 0);
    EXPECT_EQ(opened, QStringLiteral("1250.5"));
    EXPECT_TRUE(doc->IsDeleted(old));
    const auto now = dims();
    ASSERT_EQ(now.size(), 1u);
    // The typed 800 takes on the old dimension's format: one decimal, φ in front and the unit
    // behind.
    EXPECT_EQ(text(now[0]), QStringLiteral("φ800.0mm"));
    int c, t, w, layer;
    double p;
    now[0].GetAttr(c, t, w, p, layer);
    EXPECT_EQ(layer, 5);
    EXPECT_EQ(activeLayer(), active);
    DimensionAttrRecord rec;
    // The record keeps 800 as typed, not the composed φ800.0mm.
    ASSERT_TRUE(mdlZsh2::ReadDimensionUserArea(now[0].ElmNo(), rec, doc));
    EXPECT_EQ(rec.ValueText, QStringLiteral("800")) << "a typed value is the free text";
    EXPECT_EQ(guidance(), QStringLiteral("寸法値を編集して下さい")) << "the command waits for the next one";
}

TEST_F(DimEdit, CancelAndEmptyClicksLeaveTheDrawing)
{
    const int old = diameterOn(0, QStringLiteral("φ1,250.5mm"));
    doc->AddLine(-50, 100, 50, 100);
    // If the dialog opens it is rejected; dialogs() then tells which of the three clicks opened
    // it.
    script.onDialog([](QDialog* dlg) {
        dlg->reject();
        return int(QDialog::Rejected);
    });
    start(253);
    click(150, 150);  // nothing there: no dialog, no beep
    EXPECT_TRUE(script.dialogs().isEmpty());
    click(0, 100);    // a line is no dimension
    EXPECT_TRUE(script.dialogs().isEmpty());
    click(0, 0);
    EXPECT_EQ(script.dialogs().size(), 1);
    EXPECT_FALSE(doc->IsDeleted(old));
    EXPECT_EQ(dims().size(), 1u);
    EXPECT_EQ(script.beeps(), 0);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(guidance(), QStringLiteral("寸法値編集を行なう寸法線を指定してください"));
}

TEST_F(DimEdit, ResetGivesTheMeasuredValueAndClearsTheFreeText)
{
    const int old = diameterOn(0, QStringLiteral("φ1,250.5mm"));
    script.onDialog([](QDialog* dlg) {
        auto* g = qobject_cast<frmGeneralExc*>(dlg);
        // The typed 9 has to vanish when the button is clicked. The button brings back the
        // measured text and sets gbReset, and after accepting, the new dimension's ValueText is
        // empty.
        g->txtSunpou->setText(QStringLiteral("9"));
        g->cmdReturn->click();
        EXPECT_EQ(g->txtSunpou->text(), QStringLiteral("φ1,250.5mm"));
        EXPECT_TRUE(g->gbReset);
        g->accept();
        return int(QDialog::Accepted);
    });
    start(253);
    click(0, 0);
    EXPECT_TRUE(doc->IsDeleted(old));
    const auto now = dims();
    ASSERT_EQ(now.size(), 1u);
    DimensionAttrRecord rec;
    ASSERT_TRUE(mdlZsh2::ReadDimensionUserArea(now[0].ElmNo(), rec, doc));
    EXPECT_TRUE(rec.ValueText.isEmpty());
}

// These tests build or call the dialog directly, without command 253. The fixture does not save
// the dimension settings, so a test that changes them must restore them itself.
struct EditDialog : DrawCommand {};

TEST_F(EditDialog, HeadsReplaceEachOtherAndDetailToggles)
{
    frmGeneralExc g;
    g.FormInitialize(0, 0);
    g.txtSunpou->setText(QStringLiteral("±12.5"));
    // Button 1 sets φ and button 0 sets ±. The new head replaces the one already there, and
    // pressing the same button twice does not double it.
    g.cmdAdHead[1]->click();
    EXPECT_EQ(g.txtSunpou->text(), QStringLiteral("φ12.5"));
    g.cmdAdHead[1]->click();
    EXPECT_EQ(g.txtSunpou->text(), QStringLiteral("φ12.5"));
    g.cmdAdHead[0]->click();
    EXPECT_EQ(g.txtSunpou->text(), QStringLiteral("±12.5"));
    EXPECT_TRUE(g.gbText);
    EXPECT_EQ(g.cmdDetail->text(), QStringLiteral("詳細 >>>"));
    g.cmdDetail->click();
    EXPECT_EQ(g.cmdDetail->text(), QStringLiteral("<<< 詳細"));
    EXPECT_TRUE(g.DetailShown());
    g.cmdDetail->click();
    EXPECT_EQ(g.cmdDetail->text(), QStringLiteral("詳細 >>>"));
    EXPECT_FALSE(g.DetailShown());
}

TEST_F(EditDialog, BareValueModes)
{
    // Mode 1 opens empty and mode 2 opens with 2; both ask for a bare number, so the head buttons
    // and the tolerance fields are hidden.
    for (short mode : {1, 2}) {
        frmGeneralExc g;
        g.FormInitialize(mode, 0);
        EXPECT_EQ(g.windowTitle(), mode == 1 ? QStringLiteral("調製値入力") : QStringLiteral("分割数入力"));
        EXPECT_EQ(g.txtSunpou->text(), mode == 1 ? QString() : QStringLiteral("2"));
        // The dialog is not shown here, so isVisible would be false for any child; isHidden tells
        // whether the widget itself was hidden.
        EXPECT_TRUE(g.cmdAdHead[0]->isHidden());
        EXPECT_TRUE(g.txtKou1->isHidden());
    }
}

TEST_F(EditDialog, MeasuredDiameterIsTwiceTheRadius)
{
    doc->PushAttr();
    doc->DimDiameterMark(true);
    // The text x is no measurement, so φ20 can only come from the radius, 2 × 10.
    const int no = doc->AddRadDim(2, 0, 0, 10, 1, {0}, {0}, 0, {20}, {0}, QStringLiteral("x"));
    doc->PopAttr();
    auto& rec = mdlZsh2::DimSettings();
    // A real copy, since rec refers to the shared settings; the last line writes it back.
    const DimensionAttrRecord kept = rec;
    rec.Unit = 2;
    rec.UnitShown = 0;
    rec.Decimals = 0;
    rec.DiameterMark = 1;
    rec.BeforeStr.clear();
    rec.AfterStr.clear();
    EXPECT_EQ(frmGeneralExc::MeasuredText(doc, no), QStringLiteral("φ20"));
    rec = kept;
}

}  // namespace

namespace {

TEST_F(DimEdit, TypedTolerancesReachTheNewDimension)
{
    diameterOn(0, QStringLiteral("φ1,250.5mm"));
    script.onDialog([](QDialog* dlg) {
        auto* g = qobject_cast<frmGeneralExc*>(dlg);
        // The value is left as it is, so the new dimension has to carry the tolerances on their
        // own account.
        g->txtKou1->setText(QStringLiteral("+0.2"));
        g->txtKou2->setText(QStringLiteral("-0.1"));
        g->accept();
        return int(QDialog::Accepted);
    });
    start(253);
    click(0, 0);
    const auto now = dims();
    ASSERT_EQ(now.size(), 1u);
    doc->PushAttr();
    // The tolerances are read through the document, so the element's attributes are applied to it
    // between push and pop.
    mdlZsh::ApplyElementAttr(doc, now[0].ElmNo());
    EXPECT_EQ(doc->DimToleStr1(), QStringLiteral("+0.2"));
    EXPECT_EQ(doc->DimToleStr2(), QStringLiteral("-0.1"));
    doc->PopAttr();
}

}  // namespace
