/*
 * Tests the dialog that shows another floor's plan beneath the current one, and the strip that
 * places drawings. The fixture makes the first floor's plan active and draws a line on the second,
 * so a reference to the floor above has something to show. Choices are made by setting radio
 * buttons, where index 0 is on and 1 is off; a refused choice gives a message and falls back to
 * off. Accepted references land on layer 24 of the active drawing, where they are counted.
 */
#include "app/tests/StartedProgram.h"

#include "bars/frmSWFrmDrawPutSub.h"
#include "core/mdlDrawingTable.h"
#include "settings/mdlWorkFile.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

struct FloorReference : StartedDrawing {
    QString floorPlan(int f) const { return mdlWorkFile::Current().Floors[f].Drawings[0].Name; }
    void SetUp() override
    {
        StartedDrawing::SetUp();
        // A fatal failure in SetUp stops the test body from running, so the cases can index floors
        // 0 and 1 freely.
        ASSERT_GE(mdlWorkFile::Current().Floors.size(), 2);
        w->DrawForm()->TabSelect(floorPlan(0));
        // Reaches the upper plan through its tab without activating it; the first floor stays
        // current.
        Plotweaver* upper = mdlDrawingTable::GetDrawingControl(mdlDrawingTable::FindDrawingTab(floorPlan(1)));
        upper->Doc().AddLine(0, 0, 100, 100);
    }
    Plotweaver* active() const { return w->DrawForm()->ActiveControl(); }
};

TEST_F(FloorReference, NoFloorBelowTheFirstAndNotTheSameFloor)
{
    frmSWFrmDrawPutSub dlg;
    dlg.optDown[0]->setChecked(true);
    EXPECT_TRUE(shownWith(script, QStringLiteral("これより下階はありません"), QStringLiteral("他階参照")));
    EXPECT_TRUE(dlg.optDown[1]->isChecked());
    dlg.cmbTab->setCurrentIndex(0);
    dlg.optOther[0]->setChecked(true);
    EXPECT_TRUE(shownWith(script, QStringLiteral("現在の階と同じです"), QStringLiteral("他階参照")));
    EXPECT_TRUE(dlg.optOther[1]->isChecked());
    dlg.cmbTab->setCurrentIndex(1);
    dlg.optOther[0]->setChecked(true);
    // The same message was already shown above. Without clearing, the next check would pass on the
    // old one.
    script.clear();
    dlg.cmbTab->setCurrentIndex(0);
    EXPECT_TRUE(shownWith(script, QStringLiteral("現在の階と同じです"), QStringLiteral("他階参照")));
    EXPECT_EQ(dlg.cmbTab->currentIndex(), 1) << "the list goes back to its previous entry";
}

TEST_F(FloorReference, FloorAboveIsShownKeptAndCleared)
{
    {
        frmSWFrmDrawPutSub dlg;
        dlg.optUp[0]->setChecked(true);
        dlg.cmdOk();
    }
    EXPECT_GT(active()->Doc().ElementsOfLayer(24).Count(), 0);
    {
        // A new dialog has to work out its state from the drawing, since the first one is gone. It
        // finds the reference by the elements left on the layer.
        frmSWFrmDrawPutSub dlg;
        EXPECT_TRUE(dlg.optUp[0]->isChecked()) << "reopened: shown and not empty";
        EXPECT_TRUE(dlg.optDown[1]->isChecked());
        dlg.cmdClear();
    }
    EXPECT_EQ(active()->Doc().ElementsOfLayer(24).Count(), 0);
}

TEST_F(FloorReference, TopFloorAndOtherDrawingsOfAFloor)
{
    w->DrawForm()->TabSelect(floorPlan(1));
    {
        frmSWFrmDrawPutSub dlg;
        dlg.optUp[0]->setChecked(true);
        EXPECT_TRUE(shownWith(script, QStringLiteral("これより上階はありません"), QStringLiteral("他階参照")));
        EXPECT_TRUE(dlg.optUp[1]->isChecked());
    }
    const auto& first = mdlWorkFile::Current().Floors[0].Drawings;
    // Depends on the started work, so the rest is skipped when the first floor has no second
    // drawing with an open tab.
    if (first.size() < 2 || mdlDrawingTable::FindDrawingTab(first[1].Name) < 0)
        GTEST_SKIP() << "no second drawing on the first floor";
    w->DrawForm()->TabSelect(first[1].Name);
    frmSWFrmDrawPutSub dlg;
    // On a floor's further drawings up and down are closed, and another floor can only be chosen
    // from the list.
    EXPECT_FALSE(dlg.optUp[0]->isEnabled());
    EXPECT_FALSE(dlg.optDown[0]->isEnabled());
    EXPECT_TRUE(dlg.optOther[0]->isEnabled());
}

}  // namespace

#include "bars/StripCombo.h"
#include "bars/frmSWFrmDrawPut.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

namespace {

TEST_F(FloorReference, PlacementStripAddsTheScalesItsKeptListLacks)
{
    const QString ini = mdlSystemPath::SpcSettingsIniPath();
    // Written before the strip is set up, which reads it. The seven kept scales lack 150, so it is
    // appended last, making eight; the kept order is not sorted again.
    mdlIniFile::WriteIniValue(ini, QStringLiteral("frmSWFrmDrawPut0"), QStringLiteral("imScale"), QStringLiteral("100\t200\t250\t300\t400\t500\t600"));
    mdlIniFile::WriteIniValue(ini, QStringLiteral("frmSWFrmDrawPut0"), QStringLiteral("FormData"), QStringLiteral("15,600,40"));
    frmSWFrmDrawPut bar;
    bar.SetFirstSetting(0, 100);
    EXPECT_EQ(bar.imScale->itemText(bar.imScale->count() - 1), QStringLiteral("150"));
    EXPECT_EQ(bar.imScale->count(), 8);
    EXPECT_EQ(bar.imScale->currentText(), QStringLiteral("600"));
    EXPECT_EQ(bar.imAngle->currentText(), QStringLiteral("15"));
}

}  // namespace
