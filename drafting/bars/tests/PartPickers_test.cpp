/*
 * Tests the part and pipe pickers, from filling their lists to the result they leave.
 * SetDispInformation prepares a picker with a preselected name, a delete button or a list mode;
 * choosing a row enables OK. Modal runs are driven by a handler that presses a button by its
 * object name. The outcome is read from gnEndType: 1 for OK, 0 for cancel, -1 for delete.
 */
#include "PanelFixture.h"
#include "frmUsubPartEdit.h"
#include "frmUsubPipe.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace {

using PartPickers = RunningCommand;

// Returns -1 when the name is not listed, so callers can test for presence with a sign check.
int row(QListWidget* list, const QString& name)
{
    const auto items = list->findItems(name, Qt::MatchExactly);
    return items.isEmpty() ? -1 : list->row(items.first());
}

TEST_F(PartPickers, UnpreparedPartPickerReportsAnInternalErrorAndCloses)
{
    // SetDispInformation is left out on purpose: showing the picker without it must end in the
    // message and a closed window.
    frmUsubPartEdit picker;
    picker.show();
    EXPECT_TRUE(shownWith(script, QStringLiteral("内部エラーが発生しました。"), QStringLiteral("内部エラー")));
    EXPECT_EQ(picker.gnEndType, 0);
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(PartPickers, PartRowPreviewedInPlanCanBeConfirmed)
{
    frmUsubPartEdit picker;
    picker.SetDispInformation(QString(), -1, false, 0);
    EXPECT_FALSE(picker.cmdOK->isEnabled());
    EXPECT_TRUE(picker.cmdDelete->isHidden());
    const int meter = row(picker.lstSpecialName, QStringLiteral("量水器"));
    ASSERT_GE(meter, 0);
    // The supply pipe is no part and must be missing from this list; the pipe picker offers it
    // instead.
    EXPECT_LT(row(picker.lstSpecialName, QStringLiteral("給水管")), 0);
    picker.SelectRow(meter);
    EXPECT_TRUE(picker.cmdOK->isEnabled());
    EXPECT_EQ(picker.gcSelName, QStringLiteral("量水器"));
    EXPECT_FALSE(picker.gcSelFile.isEmpty());
    EXPECT_GT(picker.CADView[0]->Doc().liveCount(), 0);
    // Registered before runModal, which hands the dialog to it; nobody else would press the
    // button.
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return d->result();
    });
    psys::runModal(&picker);
    EXPECT_EQ(picker.gnEndType, 1);
}

TEST_F(PartPickers, PreselectionIgnoresCaseAndTheDeleteButtonEndsMinusOne)
{
    frmUsubPartEdit picker;
    // The third argument shows the delete button. The case above passes false and finds it hidden.
    picker.SetDispInformation(QStringLiteral("止水栓"), -1, true, 0);
    EXPECT_EQ(picker.lstSpecialName->currentItem()->text(), QStringLiteral("止水栓"));
    EXPECT_FALSE(picker.cmdDelete->isHidden());
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cmdDelete"))->click();
        return d->result();
    });
    psys::runModal(&picker);
    EXPECT_EQ(picker.gnEndType, -1);
}

TEST_F(PartPickers, MainPipeModesListByKindText)
{
    // The bundled main pipe is a fixed-length piece (定有).
    struct Case {
        short mode;
        bool listed;
    };
    // Mode 3 leaves the main pipe out and mode 4 lists it. The water meter appears in neither, so
    // both modes differ from mode 0.
    for (const Case& c : {Case{3, false}, Case{4, true}}) {
        frmUsubPartEdit picker;
        picker.SetDispInformation(QString(), -1, false, c.mode);
        EXPECT_EQ(row(picker.lstSpecialName, QStringLiteral("本管")) >= 0, c.listed) << c.mode;
        EXPECT_LT(row(picker.lstSpecialName, QStringLiteral("量水器")), 0);
    }
}

TEST_F(PartPickers, PreviewAreaSwitchesOffAndOn)
{
    frmUsubPartEdit picker;
    picker.SetDispInformation(QString(), -1, false, 0);
    picker.TogglePreview();
    EXPECT_FALSE(picker.gbPreviewArea);
    EXPECT_TRUE(picker.frmView[0]->isHidden());
    picker.TogglePreview();
    EXPECT_TRUE(picker.gbPreviewArea);
    EXPECT_FALSE(picker.frmView[1]->isHidden());
}

TEST_F(PartPickers, PipePickerNamesZeroUntilARowIsChosen)
{
    {
        frmUsubPipe picker;
        EXPECT_FALSE(picker.cmdOK->isEnabled());
        script.onDialog([](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
            return d->result();
        });
        psys::runModal(&picker);
        EXPECT_EQ(picker.gnEndType, 0);
        // The name is the text 0, not an empty string, when nothing was chosen. Callers have to
        // compare with that.
        EXPECT_EQ(picker.gcSelName, QStringLiteral("0"));
    }
    frmUsubPipe picker;
    picker.SetDispInformation(QStringLiteral("給水管"), -1);
    EXPECT_TRUE(picker.cmdOK->isEnabled());
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return d->result();
    });
    psys::runModal(&picker);
    EXPECT_EQ(picker.gnEndType, 1);
    EXPECT_EQ(picker.gcSelName, QStringLiteral("給水管"));
}

}  // namespace
