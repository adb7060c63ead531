#include "PanelFixture.h"
#include "StripCombo.h"
#include "frmEditChgScale.h"
#include "frmEditDelete.h"
#include "frmEditFillet.h"
#include "frmEditSpc.h"
#include "frmEditTrim.h"
#include "core/EditDefaultRecords.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using EditStrips = RunningCommand;

TEST_F(EditStrips, MoveScaleKeepsTenDecimalsAndTheCaret)
{
    run();
    frmEditTrim s;
    EXPECT_GE(Recorder::count(EvtText, QStringLiteral("__subDlgUP__")), 1);
    struct Case {
        QString typed, kept;
    };
    for (const Case& c : {Case{"1.123456789012", "1.1234567890"}, Case{"2.5", "2.5"}, Case{"12", "12"},
                          Case{"1.2345678901abc", "1.2345678901abc"}}) {
        s.imnScale->setEditText(c.typed);
        EXPECT_EQ(s.imnScale->currentText(), c.kept) << c.typed.toStdString();
    }
    s.imnScale->lineEdit()->setText(QStringLiteral("0.000000000"));
    s.imnScale->lineEdit()->setCursorPosition(3);
    s.imnScale->lineEdit()->insert(QStringLiteral("99"));
    EXPECT_EQ(s.imnScale->currentText(), QStringLiteral("0.09900000000").left(12));
    EXPECT_EQ(s.imnScale->lineEdit()->cursorPosition(), 5);
}

TEST_F(EditStrips, DeleteModeClearsPopInAndDisablesTheScale)
{
    run();
    frmEditTrim s;
    s.chkPopin->setChecked(true);
    s.optMoveDelete[1]->click();
    EXPECT_FALSE(s.chkPopin->isChecked());
    EXPECT_FALSE(s.chkPopin->isEnabled());
    EXPECT_FALSE(s.imnScale->isEnabled());
    s.optMoveDelete[2]->click();
    EXPECT_TRUE(s.chkPopin->isEnabled());
    EXPECT_TRUE(s.imnScale->isEnabled());
}

TEST_F(EditStrips, MoveStripRestoresOnlyItsOptionGroups)
{
    run();
    {
        frmEditTrim s;
        s.optMoveDelete[2]->setChecked(true);
        s.opt1[1]->setChecked(true);
        s.chkNorTrim->setChecked(true);
        s.imnScale->setEditText(QStringLiteral("3"));
    }
    frmEditTrim again;
    EXPECT_TRUE(again.optMoveDelete[2]->isChecked());
    EXPECT_TRUE(again.opt1[1]->isChecked());
    EXPECT_FALSE(again.chkNorTrim->isChecked());
    EXPECT_EQ(again.imnScale->currentText(), QStringLiteral("1"));
}

TEST_F(EditStrips, CornerKindShowsItsOwnInputs)
{
    run();
    frmEditFillet s;
    s.optCorner[2]->click();
    EXPECT_TRUE(s.frmCorner->isHidden());
    EXPECT_TRUE(s.frmFrame->isHidden());
    s.optCut[1]->setChecked(true);
    s.optCorner[1]->click();
    EXPECT_FALSE(s.frmFrame->isHidden());
    EXPECT_FALSE(s.txtFace->isEnabled());
    EXPECT_TRUE(s.txtSide[0]->isEnabled());
    EXPECT_TRUE(s.txtSide[1]->isEnabled());
    s.optCut[0]->click();
    EXPECT_TRUE(s.txtFace->isEnabled());
    EXPECT_FALSE(s.txtSide[1]->isEnabled());
}

TEST_F(EditStrips, CornerStripStartsFromTheDefaults)
{
    mdlCommandDefaults::RoundDefaults().Radius = 12.5;
    mdlCommandDefaults::GeneralDefaults().DivisionCount = 7;
    run(kSecond);
    frmEditFillet s;
    EXPECT_EQ(s.txtArc->currentText(), QStringLiteral("12.5"));
    EXPECT_EQ(s.txtNumber->currentText(), QStringLiteral("7"));
}

TEST_F(EditStrips, MainPipePickLocksCutAndFiltersAndTrimStartsFromTheDefaults)
{
    run();
    mdlCommandDefaults::GeneralDefaults().MaskTrim = 0;
    {
        frmEditDelete s;
        s.chkNorTrim->setChecked(true);
    }
    frmEditDelete s;
    EXPECT_FALSE(s.chkNorTrim->isChecked());
    s.chkNorTrim->click();
    EXPECT_FALSE(s.opt1[0]->isEnabled());
    s.chkMainPipePick->click();
    EXPECT_FALSE(s.chkNorTrim->isEnabled());
    s.chkMainPipePick->click();
    EXPECT_TRUE(s.chkNorTrim->isEnabled());
    EXPECT_TRUE(s.opt1[0]->isEnabled());   // enabled again although 切取 is checked
}

TEST_F(EditStrips, AreaInputKindIsSentAsAnOptionChange)
{
    run();
    frmEditSpc s;
    s.optFace[2]->click();
    EXPECT_EQ(s.gnSel, 2);
    EXPECT_EQ(Recorder::count(EvtText, QStringLiteral("オプションボタン")), 1);
}

TEST_F(EditStrips, ScaleCorrectionReportsConfirmation)
{
    frmEditChgScale d;
    d.txtAns->setText(QStringLiteral("1000"));
    script.onDialog([](QDialog* dlg) {
        dlg->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return dlg->result();
    });
    psys::runModal(&d);
    EXPECT_EQ(d.gnRet, 1);
}

}  // namespace
