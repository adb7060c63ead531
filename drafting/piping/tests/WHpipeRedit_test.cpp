/*
 * Checks the command that gives laid header corners a new bend radius, started as 1038. A corner
 * is two straight legs with an arc between them, told apart by AxisType 2 and 4. The radius is
 * asked for in a modal dialog that opens inside the click completing the pick, so a test has to
 * queue its answer before that click. Arc radii and leg lengths are then read back from the
 * drawing, since a change of radius must keep the two in step.
 */
#include "PipeCommand.h"

#include "piping/clsCmdWHpipeRedit.h"
#include "piping/frmChangePipeRadi.h"
#include "piping/mdlPipeRound.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Header corners laid as the pipe command lays them: an arc at each corner between two legs.
struct WHpipeRedit : PipeCommand {
    // Returns a fresh record each time, so the caller can fill in end points without touching the
    // next leg.
    mdlSelmPipe::PipeRecord header()
    {
        mdlSelmPipe::PipeRecord t;
        t.PipeName = QStringLiteral("架橋ポリ管");
        t.Diameter = 13;
        t.PipeHeight = 0.6;
        t.JointScale = 1;
        return t;
    }
    void corner(std::vector<double> x, std::vector<double> y, double radius)
    {
        int legs = 0;
        std::vector<double> lx, ly;
        // Lays the arcs and hands back the leg ends, two points per leg. For the corner (0,0),
        // (1000,0), (1000,1000) with radius 200 the legs run from x = 0 to 800 and from y = 200 to
        // 1000.
        ASSERT_TRUE(mdlPipeRound::LayRoundedCorners(int(x.size()), x, y, true, radius, legs, lx, ly, header()));
        for (int k = 0; k < legs / 2; ++k) {
            auto r = header();
            r.StartX = lx[size_t(2 * k)], r.StartY = ly[size_t(2 * k)];
            r.EndX = lx[size_t(2 * k + 1)], r.EndY = ly[size_t(2 * k + 1)];
            pipeOf(r, 110);
        }
    }
    // Answers the radius dialog with the text (empty: cancel); what the dialog showed comes back.
    struct Shown { QString text; bool okEnabled = false; };
    std::shared_ptr<Shown> answerRadius(const QString& text)
    {
        // The handler runs after this function has returned, so the record is shared between
        // handler and test.
        auto shown = std::make_shared<Shown>();
        script.onDialog([text, shown](QDialog* d) {
            auto* f = qobject_cast<frmChangePipeRadi*>(d);
            if (!f)
                return int(QDialog::Rejected);
            // Read before the new text goes in, so it is what the dialog offered by itself.
            shown->text = f->txtRadi->text();
            shown->okEnabled = f->cmdOk->isEnabled();
            if (text.isEmpty())
                return int(QDialog::Rejected);
            f->txtRadi->setText(text);
            // Confirm decides whether the text is accepted. A refused one leaves gbOK false and
            // the dialog ends as cancelled.
            f->Confirm();
            return f->gbOK ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        return shown;
    }
    std::vector<double> legLengths()
    {
        std::vector<double> out;
        // Lengths are rounded to a thousandth and sorted, so they can be compared exactly and
        // without regard to drawing order.
        for (const auto& p : pipes())
            if (p.rec.AxisType == 2)
                out.push_back(std::round(p.length() * 1000) / 1000);
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<double> arcRadii()
    {
        // The radii come in drawing order, so a test with more than one arc sorts them itself.
        std::vector<double> out;
        for (const auto& p : pipes())
            if (p.rec.AxisType == 4)
                out.push_back(p.rec.Radius);
        return out;
    }
};

TEST_F(WHpipeRedit, NewRadiusRebuildsTheArcAndCutsTheLegsBackToIt)
{
    corner({0, 1000, 1000}, {0, 0, 1000}, 200);
    start(1038, QStringLiteral("ヘッダ管Ｒ変更"));
    EXPECT_EQ(commandName(), QStringLiteral("ヘッダ管Ｒ変更"));
    auto shown = answerRadius(QStringLiteral("300"));
    // The middle of the arc: its centre is (800, 200), and 200 times the cosine of 45 degrees is
    // 141.42, which gives (941.42, 58.58).
    click(941.42, 58.58);
    EXPECT_EQ(shown->text, QStringLiteral("200")) << "the common radius is offered";
    EXPECT_EQ(arcRadii(), std::vector<double>{300});
    // Each leg loses the radius at the corner: 1000 - 300 = 700. The arc's centre moves to (700,
    // 300) accordingly.
    EXPECT_EQ(legLengths(), (std::vector<double>{700, 700}));
    for (const auto& p : pipes())
        if (p.rec.AxisType == 4) {
            EXPECT_NEAR(p.rec.CenterX, 700, 1e-6);
            EXPECT_NEAR(p.rec.CenterY, 300, 1e-6);
            EXPECT_EQ(members(p.name).size(), 1u) << "the old arc is gone from its group";
        }
    EXPECT_EQ(guidance(), QStringLiteral("変更図形または変更領域1点目を指定してください"));
}

TEST_F(WHpipeRedit, TinyRadiiSquareTheCornerAtTheLegsIntersection)
{
    for (const QString& text : {QStringLiteral("0"), QStringLiteral("0.005"), QStringLiteral("-0.005")}) {
        // Clears the corner left by the previous text, otherwise its legs would be counted again.
        for (const auto& p : pipes())
            mdlZsh::DeleteGroupElements(p.name, true, true, doc);
        corner({0, 1000, 1000}, {0, 0, 1000}, 200);
        start(1038, QStringLiteral("ヘッダ管Ｒ変更"));
        answerRadius(text);
        click(941.42, 58.58);
        EXPECT_TRUE(arcRadii().empty()) << text.toStdString();
        // With no arc both legs reach the corner point (1000, 0) and have their full length of
        // 1000.
        EXPECT_EQ(legLengths(), (std::vector<double>{1000, 1000})) << text.toStdString();
        mdlManageCommand::CancelAllCommands();
    }
}

TEST_F(WHpipeRedit, DialogOffersNoRadiusForMixedCornersAndRefusesBelowMinusATenth)
{
    corner({0, 1000, 1000}, {0, 0, 1000}, 300);
    corner({2000, 3000, 3000}, {0, 0, 1000}, 450);
    frmChangePipeRadi dlg;
    // Nothing is selected, so the box is empty and OK stays disabled until a usable number is
    // typed.
    EXPECT_FALSE(dlg.cmdOk->isEnabled());
    struct Case { const char* text; bool enabled; };
    // Small negative values pass because they square the corner, as -0.005 does in the test above.
    // The refusal starts below -0.1.
    for (const Case c : {Case{"200", true}, Case{"-0.05", true}, Case{"-0.2", false}, Case{"abc", false}}) {
        dlg.txtRadi->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(dlg.cmdOk->isEnabled(), c.enabled) << c.text;
    }
    dlg.txtRadi->setText(QStringLiteral("abc"));
    // Called directly, since the disabled button cannot be pressed: Confirm checks the text again
    // and reports it.
    dlg.Confirm();
    EXPECT_FALSE(dlg.gbOK);
    EXPECT_TRUE(shownWith(script, QStringLiteral("値が不正です"), QStringLiteral("入力不正")));

    // Both arcs in one window: the box starts empty and cancelling changes nothing.
    start(1038, QStringLiteral("ヘッダ管Ｒ変更"));
    auto shown = answerRadius(QString());
    // The window from (-100, -100) to (3100, 1100) takes in both corners. Their radii 300 and 450
    // differ, so there is no common value to offer.
    click(-100, -100);
    click(3100, 1100);
    EXPECT_TRUE(shown->text.isEmpty());
    EXPECT_FALSE(shown->okEnabled);
    std::vector<double> radii = arcRadii();
    std::sort(radii.begin(), radii.end());
    EXPECT_EQ(radii, (std::vector<double>{300, 450}));
}

TEST_F(WHpipeRedit, ACornerThatCannotTakeTheRadiusStaysAndIsNamed)
{
    // The legs are 300 long up to the corner, so radius 100 leaves 200 of each. A radius of 5000
    // would need far more than there is.
    corner({0, 300, 300}, {0, 0, 300}, 100);
    start(1038, QStringLiteral("ヘッダ管Ｒ変更"));
    answerRadius(QStringLiteral("5000"));
    click(270.71, 29.29);
    EXPECT_EQ(arcRadii(), std::vector<double>{100});
    EXPECT_EQ(legLengths(), (std::vector<double>{200, 200}));
    bool named = false;
    // Only the start of the text is compared: the group name begins with the pipe's code 110, and
    // what follows it is left open.
    for (const auto& m : script.shown())
        named |= m.caption == QStringLiteral("ヘッダ管Ｒ変更 不正") &&
                 m.text.startsWith(QStringLiteral("ヘッダ管Ｒ変更に失敗しました。\n110_"));
    EXPECT_TRUE(named);
}

TEST_F(WHpipeRedit, AWindowOfStraightPipesOnlySelectsNothingAndRestarts)
{
    pipe(0, 0, 1000, 0, 110, 0.6);
    start(1038, QStringLiteral("ヘッダ管Ｒ変更"));
    click(-100, -100);
    EXPECT_EQ(guidance(), QStringLiteral("変更領域の2点目(対角点)を指定してください"));
    // The window does hold a pipe, but no arc, so the command goes back to its first prompt
    // without opening the dialog.
    click(1100, 100);
    EXPECT_EQ(guidance(), QStringLiteral("変更図形または変更領域1点目を指定してください"));
    EXPECT_TRUE(script.dialogs().isEmpty());
}

}  // namespace
