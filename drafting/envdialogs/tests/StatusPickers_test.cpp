/*
 * Exercises the small setting dialogs by calling their slots directly or by running them modally
 * with a scripted click, then compares the outcome with the shared drawing settings, the modified
 * flag or the dialog's public result fields. The fixture supplies the started drawing `pw` and
 * `script`, which answers dialogs and records the messages shown. An answer has to be queued with
 * `onDialog` before `runModal` is called.
 */
#include "frmMainSetScale.h"
#include "frmTabNameChange.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QLabel>

namespace {

using StatusPickers = StartedDrawing;

TEST_F(StatusPickers, BadScalesAreRefusedAndAGoodOneIsApplied)
{
    const double before = mdlGlobal::CurrentDrawingSettings().ScaleDenominator;
    for (const char* text : {"0/100", "1/0", "abc", "1/2/3", "1:100"}) {
        // Emptied for each text, so the message found below must come from this attempt and not
        // from an earlier one.
        script.clear();
        frmMainSetScale s;
        EXPECT_FALSE(s.Apply(QString::fromLatin1(text))) << text;
        EXPECT_TRUE(shownWith(script, QStringLiteral("入力値が不正です"), QString())) << text;
        EXPECT_DOUBLE_EQ(mdlGlobal::CurrentDrawingSettings().ScaleDenominator, before);
    }
    // Cleared first, so the flag checked after `Apply` can come only from the accepted scale.
    mdlDrawingTable::ClearDrawingModified(pw);
    frmMainSetScale s;
    ASSERT_TRUE(s.Apply(QStringLiteral("1/50")));
    EXPECT_DOUBLE_EQ(mdlGlobal::CurrentDrawingSettings().ScaleDenominator, 50);
    double x1, y1, x2, y2, scale;
    pw->GetDrawArea(x1, y1, x2, y2, scale);
    // The settings hold the denominator and the draw area holds the ratio, so "1/50" appears as 50
    // in one and 0.02 in the other.
    EXPECT_DOUBLE_EQ(scale, 1.0 / 50);
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(pw));
    frmMainSetScale shown;
    EXPECT_EQ(shown.cmbScale->currentText(), QStringLiteral("1/50"));
}

TEST_F(StatusPickers, ChoosingTheSamePaperStillMarksTheDrawing)
{
    mdlDrawingTable::ClearDrawingModified(pw);
    const short paper = mdlGlobal::CurrentDrawingSettings().Paper;
    frmMainSetPaper p;
    // `Choose` takes a zero-based row while `Paper` counts from one: paper 3 is row 2, and
    // choosing it stores 3 again.
    p.Choose(paper - 1);
    EXPECT_EQ(mdlGlobal::CurrentDrawingSettings().Paper, paper);
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(pw));
}

TEST_F(StatusPickers, ColourAndModePickersReportTheirChoice)
{
    {
        frmMainSetColor c;
        script.onDialog([](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
            return d->result();
        });
        psys::runModal(&c);
        // Cancelling leaves -1, which cannot be confused with a colour number.
        EXPECT_EQ(c.gnSetCol, -1);
    }
    frmMainSetColor c;
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("lblCol(2)"))->click();
        return d->result();
    });
    psys::runModal(&c);
    EXPECT_EQ(c.gnSetCol, 2);
    frmMainSetMode m;
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("lblMode(1)"))->click();
        return d->result();
    });
    psys::runModal(&m);
    // The mode is one more than the button's index, so `lblMode(1)` gives 2, whereas `lblCol(2)`
    // above gives 2 unchanged.
    EXPECT_EQ(m.gnMode, 2);
}

TEST_F(StatusPickers, NameInputRefusesTakenEmptyAndForbiddenNames)
{
    ASSERT_FALSE(mdlDrawingTable::DrawingTable().empty());
    const QString tab = mdlDrawingTable::DrawingTable()[0].Name;
    ASSERT_FALSE(tab.isEmpty());
    struct Case {
        QString name, message;
    };
    for (const Case& c : {Case{"", "名称を入力してください"}, Case{tab.toUpper() == tab ? tab : tab.toUpper(), "同名のタブが存在します"},
                          Case{"a/b", "禁止文字が使用されています"}}) {
        script.clear();
        frmTabNameChange d;
        d.txtName->setText(c.name);
        d.accept();
        EXPECT_EQ(d.gnRet, 0) << c.name.toStdString();
        EXPECT_TRUE(shownWith(script, c.message, QStringLiteral("名称変更 不正"))) << c.message.toStdString();
    }
    frmTabNameChange d;
    d.txtName->setText(QStringLiteral("新しい図面"));
    d.accept();
    EXPECT_EQ(d.gnRet, 1);
    EXPECT_EQ(d.gcSetName, QStringLiteral("新しい図面"));
}

TEST(ProgressWindow, UpdateShowsTheStepAndClearsCancel)
{
    frmStatus s;
    // Starts nonzero so that the 0 expected below proves the call wrote to it.
    int cancel = 7;
    s.UpdateStatus(140, cancel, QStringLiteral("取得情報をコピーしています..."));
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(s.lblVal->text(), QStringLiteral("取得情報をコピーしています..."));
}

}  // namespace
