/*
 * Tests command 262, which changes the attributes of several dimensions at once through the
 * frmSettingDim dialog. A test adds dimensions with dimAt, prepares the dialog's reply with
 * answer, and only then picks with windowOverBoth, since the dialog opens during the clicks.
 * Afterwards dims reads text heights and texts back from the drawing. The dimension and system
 * settings are shared by the whole program, so the fixture saves them and puts them back.
 */
#include "DrawFixture.h"

#include "draw/clsCmdDimAttr.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "envdialogs/frmSettingDim.h"

#include <QDialog>
#include <QLineEdit>

namespace {

struct DimAttr : DrawCommand {
    void SetUp() override
    {
        DrawCommand::SetUp();
        // Both records are copied before a test can alter them. SelectPoly and AddSel are then
        // fixed at 0, so that picking does not depend on values left from elsewhere.
        saved = mdlZsh2::DimSettings();
        savedValues = mdlSystemSettings::Values();
        mdlSystemSettings::Values().SelectPoly = 0;
        mdlSystemSettings::Values().AddSel = 0;
    }
    void TearDown() override
    {
        DrawCommand::TearDown();
        mdlZsh2::DimSettings() = saved;
        mdlSystemSettings::Values() = savedValues;
    }
    mdlZsh2::DimensionAttrRecord saved;
    mdlSystemSettings::SystemSettingsValues savedValues;

    // A horizontal dimension of 100 at height y with its own text height.
    int dimAt(double y, double height, const QString& text = QStringLiteral("100"))
    {
        // The push and pop keep the text height and the other attributes to this one dimension.
        doc->PushAttr();
        doc->DimTextHeight2(height);
        doc->DimTextWidth2(height);
        doc->DimDecimal(0);
        doc->DimZeroSup(false);
        doc->DimBeforeStr(QString());
        doc->DimAfterStr(QString());
        const int no = doc->AddLenDim(1, 2, {0, 100}, {y, y}, 1, {50}, {y + 5}, text);
        doc->PopAttr();
        // The record stored with the dimension has to agree with its text: millimetres, without a
        // unit mark.
        mdlZsh2::DimensionAttrRecord rec;
        rec.Unit = 2;
        rec.UnitShown = 0;
        mdlZsh2::WriteDimensionUserArea(no, rec, doc);
        return no;
    }
    struct Seen {
        double height;
        QString text;
    };
    std::vector<Seen> dims() const
    {
        std::vector<Seen> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() != 9)
                continue;
            // The height is read by applying the element's attributes to the document, so the
            // document's own are pushed before and popped after.
            doc->PushAttr();
            mdlZsh::ApplyElementAttr(doc, e.ElmNo());
            Seen s{doc->DimTextHeight2(), QString()};
            doc->PopAttr();
            int kind, n1, n2;
            std::vector<double> a, b, c, d;
            e.GetLenDimData(kind, n1, a, b, 10, n2, c, d, 10, s.text);
            out.push_back(s);
        }
        // Sorted by height, so index 0 is the 2.5 dimension whatever the element order is.
        std::sort(out.begin(), out.end(), [](const Seen& l, const Seen& r) { return l.height < r.height; });
        return out;
    }
    // The edit function is copied into the handler, which runs after this call has returned. A
    // null edit stands for cancelling the dialog.
    void answer(std::function<void(frmSettingDim*)> edit)
    {
        script.onDialog([edit](QDialog* dlg) {
            auto* g = qobject_cast<frmSettingDim*>(dlg);
            EXPECT_NE(g, nullptr);
            if (!g)
                return int(QDialog::Rejected);
            if (!edit) {
                g->reject();
                return int(QDialog::Rejected);
            }
            edit(g);
            g->accept();
            return int(QDialog::Accepted);
        });
    }
    void windowOverBoth()
    {
        start(262);
        EXPECT_EQ(guidance(), QStringLiteral("属性変更寸法または属性変更領域1点目を指定してください"));
        // The window from (-20, -20) to (120, 80) encloses dimensions of width 100 at heights 0
        // and 50.
        click(-20, -20);
        click(120, 80);
    }
};

TEST_F(DimAttr, SharedHeightIsBlankAndATypedOneReachesBoth)
{
    dimAt(0, 2.5);
    dimAt(50, 3.0);
    // Starts non-empty, so an empty result proves that the dialog was opened and read.
    QString shown = QStringLiteral("?");
    answer([&](frmSettingDim* g) {
        shown = g->txtLetterHeight->text();
        g->txtLetterHeight->setText(QStringLiteral("4"));
    });
    windowOverBoth();
    // 2.5 and 3.0 differ, so the dialog has no common height to show.
    EXPECT_TRUE(shown.isEmpty());
    const auto now = dims();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_NEAR(now[0].height, 4, 1e-9);
    EXPECT_NEAR(now[1].height, 4, 1e-9);
    EXPECT_EQ(guidance(), QStringLiteral("属性変更寸法または属性変更領域1点目を指定してください"));
}

TEST_F(DimAttr, UntouchedHeightsStayAndNumbersAreFormattedAnew)
{
    dimAt(0, 2.5);
    dimAt(50, 3.0, QStringLiteral("約百"));
    // Only the decimals are typed: 100 becomes 100.00, while the differing heights keep their own
    // values.
    answer([](frmSettingDim* g) { g->txtDimDecimal->setText(QStringLiteral("2")); });
    windowOverBoth();
    const auto now = dims();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_NEAR(now[0].height, 2.5, 1e-9);
    EXPECT_EQ(now[0].text, QStringLiteral("100.00"));
    EXPECT_NEAR(now[1].height, 3.0, 1e-9);
    EXPECT_EQ(now[1].text, QStringLiteral("約百")) << "a free text keeps its wording";
}

TEST_F(DimAttr, CancelChangesNothingAndAnEmptyWindowBeeps)
{
    const int a = dimAt(0, 2.5);
    answer(nullptr);
    windowOverBoth();
    EXPECT_FALSE(doc->IsDeleted(a));
    EXPECT_TRUE(script.shown().isEmpty());
    // Counted from here, so the one beep expected below belongs to the empty window.
    const int beeps = script.beeps();
    click(-150, -150);
    click(-140, -140);
    EXPECT_EQ(script.beeps(), beeps + 1);
    EXPECT_EQ(guidance(), QStringLiteral("属性変更寸法または属性変更領域1点目を指定してください"));
}

TEST(DimensionValueForKind, FormatsAsTheRecordSays)
{
    mdlZsh2::DimensionAttrRecord r;
    r.Unit = 0;
    // Unit 0 multiplies by 1000 and unit 1 by 10; text that is no number comes back as it was.
    EXPECT_EQ(clsCmdDimAttr::ToMillimetres(QStringLiteral("1.5"), r), QStringLiteral("1500"));
    r.Unit = 1;
    EXPECT_EQ(clsCmdDimAttr::ToMillimetres(QStringLiteral("2"), r), QStringLiteral("20"));
    EXPECT_EQ(clsCmdDimAttr::ToMillimetres(QStringLiteral("abc"), r), QStringLiteral("abc"));
}

}  // namespace
