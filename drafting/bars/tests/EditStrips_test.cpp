/*
 * Checks the strips of the editing commands: what they start with, which inputs lock each other,
 * which changes are reported and what is kept for the next strip. Starting values come from the
 * shared command defaults or work settings, so tests set these before they build a strip. A strip
 * built after another has been destroyed shows whether its values were kept or taken from the
 * defaults again.
 */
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
    // Building the strip already reports a change, before any input.
    EXPECT_GE(Recorder::count(EvtText, QStringLiteral("__subDlgUP__")), 1);
    struct Case {
        QString typed, kept;
    };
    // The first case has twelve decimals and is cut to ten, leaving 12 characters. The last one is
    // no number and is left as typed, although it is just as long.
    for (const Case& c : {Case{"1.123456789012", "1.1234567890"}, Case{"2.5", "2.5"}, Case{"12", "12"},
                          Case{"1.2345678901abc", "1.2345678901abc"}}) {
        s.imnScale->setEditText(c.typed);
        EXPECT_EQ(s.imnScale->currentText(), c.kept) << c.typed.toStdString();
    }
    s.imnScale->lineEdit()->setText(QStringLiteral("0.000000000"));
    // The caret stands after 0.0, so inserting 99 gives eleven decimals and the last zero is cut.
    // The caret must stay at 3 + 2 = 5 and not jump to the end when the text is replaced.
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
    // Option 1 is the delete mode, which has no use for pop-in or scale; option 2 makes both
    // available again.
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
        // Four inputs are changed here, but only the two option groups are expected back; the trim
        // box and the scale return to their starting values.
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
    // Corner kind 2 has neither input frame.
    s.optCorner[2]->click();
    EXPECT_TRUE(s.frmCorner->isHidden());
    EXPECT_TRUE(s.frmFrame->isHidden());
    // Set while the frame is hidden, so the click on corner kind 1 must also apply the cut kind
    // already chosen: both sides usable, the face not.
    s.optCut[1]->setChecked(true);
    s.optCorner[1]->click();
    EXPECT_FALSE(s.frmFrame->isHidden());
    EXPECT_FALSE(s.txtFace->isEnabled());
    EXPECT_TRUE(s.txtSide[0]->isEnabled());
    EXPECT_TRUE(s.txtSide[1]->isEnabled());
    // Cut kind 0 is the reverse: the face is usable and the second side is locked.
    s.optCut[0]->click();
    EXPECT_TRUE(s.txtFace->isEnabled());
    EXPECT_FALSE(s.txtSide[1]->isEnabled());
}

TEST_F(EditStrips, CornerStripStartsFromTheDefaults)
{
    // The defaults are set before the strip is built, as its first values are taken from them.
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
        // Checked in a strip that is then destroyed; the next one must follow the mask default of
        // 0 and start unchecked.
        s.chkNorTrim->setChecked(true);
    }
    frmEditDelete s;
    EXPECT_FALSE(s.chkNorTrim->isChecked());
    // Trimming locks the filters. The main-pipe pick in turn locks the trim box, and a second
    // click on it releases both.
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
    // One click gives the new input kind and exactly one option event.
    s.optFace[2]->click();
    EXPECT_EQ(s.gnSel, 2);
    EXPECT_EQ(Recorder::count(EvtText, QStringLiteral("オプションボタン")), 1);
}

TEST_F(EditStrips, ScaleCorrectionReportsConfirmation)
{
    frmEditChgScale d;
    d.txtAns->setText(QStringLiteral("1000"));
    // Scripted first, because runModal does not return until OK has been clicked.
    script.onDialog([](QDialog* dlg) {
        dlg->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return dlg->result();
    });
    psys::runModal(&d);
    EXPECT_EQ(d.gnRet, 1);
}

}  // namespace

#include "frmEditCirLine.h"
#include "frmDrawDline.h"
#include "data/mdlUniqueSetLine.h"
#include "settings/mdlWorkFile.h"
#include <QComboBox>
#include <QIcon>
#include <QImage>

namespace {

TEST_F(EditStrips, CentreLineStripStartsFromTheDefaultsThenKeepsItsValues)
{
    auto& g = mdlCommandDefaults::GeneralDefaults();
    g.CentreColour = 4;
    g.CentreLineType = 6;
    g.CentreOvershoot = 2.5;
    run(kSecond);
    {
        frmEditCirLine s;
        EXPECT_EQ(s.gnColor, 4);
        EXPECT_EQ(s.gnLine, 6);
        EXPECT_EQ(s.txtCirLine->currentText(), QStringLiteral("2.5"));
        // Only the overshoot is changed. The next strip must show this 3 and not the default 2.5,
        // with the colour still 4.
        s.txtCirLine->setEditText(QStringLiteral("3"));
    }
    frmEditCirLine again;
    EXPECT_EQ(again.txtCirLine->currentText(), QStringLiteral("3"));
    EXPECT_EQ(again.gnColor, 4);
}

// The strips' line-type lists: pictures of the control's line types, the chain line's item
// (the work settings' number, counted from 1) with the chain line picture.
TEST_F(EditStrips, LineTypeListsCarryPicturesAndTheChainLine)
{
    run(kSecond);
    // Icons cannot be compared directly, so both sides are rendered at the same size and compared
    // as images.
    auto image = [](const QIcon& i) { return i.pixmap(QSize(40, 12)).toImage(); };
    const int savedChain = mdlWorkFile::CurrentWorkSettings().i1(83);
    // The setting counts from 1, so 3 means list index 2: that item carries picture 14, while the
    // others carry the picture of their own number.
    mdlWorkFile::CurrentWorkSettings().set1(83, 3);
    frmEditCirLine centre;
    frmDrawDline width;
    for (QComboBox* list : {centre.cmbLineType, width.cmbLineType}) {
        ASSERT_EQ(list->count(), 13);
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(list->itemText(i), QString::number(i + 1));
            EXPECT_EQ(image(list->itemIcon(i)), image(mdlUniqueSetLine::LineTypePicture(i == 2 ? 14 : i + 1)))
                << "item " << i;
        }
    }
    // The work settings are shared with other tests, so the chain line number is put back.
    mdlWorkFile::CurrentWorkSettings().set1(83, savedChain);
}

}  // namespace

#include "frmEditTextMove.h"
#include "settings/mdlWorkFile.h"

namespace {

// The label-text move strip starts from the work kind's label settings, sends "__subDlgUP__"
// on height, angle and line changes, and keeps its values for the next time.
TEST_F(EditStrips, TextMoveStartsFromTheLabelSettingsAndKeepsItsValues)
{
    run();
    auto& work = mdlWorkFile::CurrentWorkSettings();
    work.set1(34, 3.5);
    work.set1(47, 2);
    // The arrow size is held in tenths: 25 appears in the strip as 2.5.
    work.set1(48, 25);
    {
        frmEditTextMove s;
        EXPECT_EQ(s.imTextHeight->currentText(), "3.5");
        EXPECT_EQ(s.cmbStrArw->currentIndex(), 2);
        EXPECT_EQ(s.cmbStrArw->itemText(0), "10");
        EXPECT_EQ(s.imArrowSize->currentText(), "2.5");
        EXPECT_EQ(s.imAngle->currentText(), "0");
        Recorder::heard.clear();
        s.chkLine[0]->click();
        s.imAngle->lineEdit()->setText("45");
        // setText does not emit textEdited, and setCurrentIndex further down does not emit
        // activated, so the test emits both to act as a user would.
        emit s.imAngle->lineEdit()->textEdited("45");
        s.cmbStrArw->setCurrentIndex(5);
        emit s.cmbStrArw->activated(5);
        // The two events are the line box and the angle; the change of arrow kind is kept but not
        // reported.
        EXPECT_EQ(Recorder::count(EvtText, QStringLiteral("__subDlgUP__")), 2);
        s.chkKeepSetting->setChecked(true);
    }
    frmEditTextMove again;
    EXPECT_TRUE(again.chkLine[0]->isChecked());
    EXPECT_FALSE(again.chkLine[1]->isChecked());
    EXPECT_EQ(again.imAngle->currentText(), "45");
    EXPECT_EQ(again.cmbStrArw->currentIndex(), 5);
    EXPECT_TRUE(again.chkKeepSetting->isChecked());
    // The height was not edited, so the new strip still shows the 3.5 it began with.
    EXPECT_EQ(again.imTextHeight->currentText(), "3.5");
}

}  // namespace
