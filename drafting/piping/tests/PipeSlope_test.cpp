/*
 * Checks the slope command 1102 and its dialog: a click on a pipe opens the dialog, and accepting
 * it writes the heights of both ends and the slope flag to the pipe's record. The dialog opens
 * during the click, so its scripted answer has to be registered beforehand. The last test uses the
 * dialog without the command and finds the results in its public members instead.
 */
#include "piping/frmWPipeSlope.h"
#include "ReshapeFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

struct PipeSlope : ReshapeCommand {
    QString left, edited, right;
    // Three pipes end to end along y = 0: the middle one is the one edited.
    void lay(double leftHeight = 0, double rightHeight = 0)
    {
        // The neighbours give the edited pipe a connection at both ends, without which it could
        // not be picked.
        left = pipe(0, 0, 1000, 0, 100, leftHeight);
        edited = pipe(1000, 0, 2000, 0, 100, 0);
        right = pipe(2000, 0, 3000, 0, 100, rightHeight);
    }
    // The dialog answered by the function; OK pressed when it returns true.
    void answer(std::function<bool(frmWPipeSlope*)> fill)
    {
        // The function is captured by value because the handler runs after answer has returned; a
        // dialog of another type is rejected.
        script.onDialog([fill](QDialog* d) {
            auto* f = qobject_cast<frmWPipeSlope*>(d);
            if (!f || !fill(f))
                return int(QDialog::Rejected);
            f->cmdOk->click();
            return int(QDialog::Accepted);
        });
    }
    mdlSelmPipe::PipeRecord record(const QString& g)
    {
        short code = 0;
        mdlSelmPipe::PipeRecord r;
        EXPECT_TRUE(mdlSelmPipe::ReadPipeGroup(g, code, r, pw));
        return r;
    }
};

// The flag needs a difference greater than one: 1.0 leaves it at 0 and 1.01 sets it. Both
// neighbours lie at height 0, so the typed differences are also the resulting heights.
TEST_F(PipeSlope, EndHeightsMoreThanOneApartSetTheSlopeFlag)
{
    struct Case {
        double startDiff;
        short flag;
    };
    for (const Case& k : {Case{1.0, 0}, Case{1.01, 1}, Case{-1.0, 0}, Case{0, 0}}) {
        lay();
        start(1102);
        answer([&](frmWPipeSlope* f) {
            f->imnHeight[0]->setText(QString::number(k.startDiff));
            f->imnHeight[1]->setText(QStringLiteral("0"));
            return true;
        });
        click(1500, 0);
        const mdlSelmPipe::PipeRecord r = record(edited);
        EXPECT_DOUBLE_EQ(r.PipeHeight, k.startDiff) << k.startDiff;
        EXPECT_DOUBLE_EQ(r.EpntHeight, 0) << k.startDiff;
        EXPECT_EQ(r.SlopeFlg, k.flag) << k.startDiff;
        EXPECT_EQ(guidance(), QStringLiteral("スロープ設定する配管部材を指定してください"));
        escape();
        // The next case lays its pipes at the same coordinates, so the old ones must go.
        mdlZsh::DeleteAllElements(doc);
    }
}

TEST_F(PipeSlope, APipeFreeAtOneEndCannotBePicked)
{
    pipe(0, 0, 1000, 0);
    const QString free = pipe(1000, 0, 2000, 0);
    start(1102);
    int dialogs = 0;
    // Rejects a dialog that should not appear, so that it is counted and cannot hold up the test.
    script.onDialog([&](QDialog*) { return ++dialogs, int(QDialog::Rejected); });
    const int beeps = script.beeps();
    click(1500, 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(script.beeps(), beeps + 1);
}

TEST_F(PipeSlope, AHigherStartConnectionShowsTheEndRowFirst)
{
    lay(500, 0);
    start(1102);
    QString first, diff0;
    bool swapped = false;
    // Values are copied out while the dialog is open; returning false then cancels it.
    answer([&](frmWPipeSlope* f) {
        first = f->lblPoint[0]->text();
        diff0 = f->imnHeight[0]->text();
        swapped = f->Swapped();
        return false;
    });
    click(1500, 0);
    EXPECT_TRUE(swapped);
    EXPECT_EQ(first, QStringLiteral("×側 差分"));
    EXPECT_EQ(diff0, QStringLiteral("0"));
    EXPECT_EQ(record(edited).PipeHeight, 0) << "cancel leaves the record";
}

TEST_F(PipeSlope, ClearingTheSlopePutsBothEndsBackToTheLaidHeight)
{
    lay();
    // Three different heights are stored, so 300 at both ends afterwards can only have come from
    // BaseHeight.
    mdlSelmPipe::PipeRecord r = record(edited);
    r.BaseHeight = 300;
    r.PipeHeight = 800, r.EpntHeight = 100, r.SlopeFlg = 1;
    ASSERT_TRUE(mdlSelmPipe::WritePipeGroup(edited, 100, r, pw));
    start(1102);
    answer([](frmWPipeSlope* f) { return f->cmdClear->click(), true; });
    click(1500, 0);
    r = record(edited);
    EXPECT_DOUBLE_EQ(r.PipeHeight, 300);
    EXPECT_DOUBLE_EQ(r.EpntHeight, 300);
    EXPECT_EQ(r.SlopeFlg, 0);
}

TEST_F(PipeSlope, PartEditOnlyHandsTheHeightsBack)
{
    lay();
    frmWPipeSlope f;
    // Set before the dialog is filled and accepted, so that OK returns the values without writing
    // the record.
    f.gbPartEdit = true;
    ASSERT_TRUE(f.SettingEditUpdnInf(edited, QStringLiteral("100")));
    EXPECT_EQ(f.imnHeight[6]->text(), QStringLiteral("100"));
    f.imnHeight[1]->setText(QStringLiteral("-5"));
    f.cmdOk->click();
    EXPECT_TRUE(f.gbOK);
    // The ends at 0 and -95 are more than one apart, hence the flag.
    EXPECT_EQ(f.gnSlopeFlg, 1);
    EXPECT_DOUBLE_EQ(f.gdPipeHeight, 0);
    EXPECT_DOUBLE_EQ(f.gdEpntHeight, -95);
    EXPECT_DOUBLE_EQ(record(edited).PipeHeight, 0);
    EXPECT_EQ(record(edited).SlopeFlg, 0);
}

}  // namespace
