/*
 * Checks the text option strip: what its boxes and buttons store in TextSettings, which updates
 * reach the running command, and which values a new strip starts with. A test first prepares
 * TextDefaults, then starts a command with run, then builds the strip, because the strip takes its
 * starting values while it is constructed. After that the tests drive the widgets and read
 * TextSettings, or change a widget and let ShowTextStripValues restore it from the stored values.
 * Dialogs opened from the strip are answered by a handler registered beforehand.
 */
#include "PanelFixture.h"
#include "StripCombo.h"
#include "frmDrawString.h"
#include "core/TextSettingsRecord.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using mdlCommandDefaults::TextDefaults;
using mdlCommandDefaults::TextSettings;

struct TextStrip : RunningCommand {
    void SetUp() override
    {
        RunningCommand::SetUp();
        // Resets every default, since the record is shared by the process. Height and width are
        // then equal, a ratio of 1.
        TextDefaults() = {};
        TextDefaults().Height = 3;
        TextDefaults().Width = 3;
    }
};

TEST_F(TextStrip, HeightTextsAreStoredOnlyWhenNumbersAndNegativesLoseTheirSign)
{
    run();
    frmDrawString s;
    s.imtString(0)->setEditText(QStringLiteral("-5"));
    EXPECT_EQ(s.imtString(0)->currentText(), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(TextSettings().Height, 5);
    // Text that is no number stays in the box as typed, but the stored height keeps its last valid
    // value of 5.
    s.imtString(0)->setEditText(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(TextSettings().Height, 5);
    EXPECT_EQ(s.imtString(0)->currentText(), QStringLiteral("abc"));

    s.imtString(0)->setEditText(QStringLiteral("4"));
    s.imtString(1)->setEditText(QStringLiteral("0.5"));
    // The second box holds the width as a ratio of the height: 4 times 0.5 stores 2, and showing
    // it again divides 2 by 4 to give 0.500.
    EXPECT_DOUBLE_EQ(TextSettings().Width, 2);
    s.ShowTextStripValues();
    EXPECT_EQ(s.imtString(1)->currentText(), QStringLiteral("0.500"));
}

TEST_F(TextStrip, OptionChangesReachTheCommandAsUpdates)
{
    run();
    frmDrawString s;
    // Drops what was heard while the strip was built, so that the count covers just the two
    // clicks.
    Recorder::heard.clear();
    s.ckString(0)->click();
    s.optString(4)->click();
    EXPECT_EQ(Recorder::count(EvtText, QStringLiteral("__subDlgUP__")), 2);
    EXPECT_EQ(TextSettings().Italic, 1);
    EXPECT_EQ(TextSettings().BasePoint, 4);
}

TEST_F(TextStrip, VerticalTextStoresTheConvertedBasePoint)
{
    run();
    frmDrawString s;
    s.ckString(2)->click();
    s.optString(0)->click();
    // With vertical text on, the button number is not the stored code: button 0 is stored as 2.
    EXPECT_EQ(TextSettings().BasePoint, 2);
    // Moves the mark without a click, so the stored code has to stay 2. Showing the values must
    // then convert 2 back to button 0.
    s.optString(8)->setChecked(true);
    s.ShowTextStripValues();
    EXPECT_TRUE(s.optString(0)->isChecked());
}

TEST_F(TextStrip, BothArrowEndsNegateTheArrowType)
{
    run();
    frmDrawString s;
    s.cmbStrArw->setCurrentIndex(2);  // item 3
    struct Case {
        bool start, end;
        short type;
    };
    // The case with both ends comes first, so a minus sign left over from it would show up in the
    // two cases that expect plain 2.
    for (const Case& c : {Case{true, true, -2}, Case{false, true, 2}, Case{true, false, 2}}) {
        s.chkDblSideArw(0)->setChecked(c.start);
        s.chkDblSideArw(1)->setChecked(c.end);
        s.StoreTextStripValues();
        EXPECT_EQ(TextSettings().ArrowType, c.type) << c.start << c.end;
    }
}

TEST_F(TextStrip, UnknownFontSelectsTheSecondFont)
{
    // The fallback is entry 1 of the font table, so the table needs at least two fonts for this
    // test to mean anything.
    ASSERT_GE(mdlSystemMisc::ScreenFontTable().size(), 2);
    TextDefaults().Font = QStringLiteral("無いフォント");
    run();
    frmDrawString s;
    EXPECT_EQ(s.cmbString->currentIndex(), 1);
    EXPECT_EQ(TextSettings().Font, mdlSystemMisc::ScreenFontTable()[1]);
}

TEST_F(TextStrip, EachCommandKeepsItsOwnLastValues)
{
    run(kFirst);
    {
        frmDrawString s;
        // The inner block destroys the strip before the next command starts, so the two strips do
        // not overlap while the values are entered.
        s.imtString(0)->setEditText(QStringLiteral("7"));
    }
    run(kSecond);
    {
        frmDrawString s;
        s.imtString(0)->setEditText(QStringLiteral("9"));
    }
    const QString ini = mdlSystemPath::SettingsIniPath();
    // arg replaces both %1 marks with the same number, so a command 12 would give the section
    // (frmDrawString)1212. Field 1 of the comma-separated FormData is the height.
    const QString first = QStringLiteral("(frmDrawString)%1%1").arg(kFirst);
    EXPECT_EQ(mdlIniFile::ReadIniValue(ini, first, QStringLiteral("FormData")).split(',').value(1), QStringLiteral("7"));
    run(kFirst);
    frmDrawString again;
    EXPECT_DOUBLE_EQ(TextSettings().Height, 7);
    run(kSecond);
    frmDrawString other;
    EXPECT_DOUBLE_EQ(TextSettings().Height, 9);
}

TEST_F(TextStrip, UnderlinedLeaderTextStartsWithItsOwnUnderline)
{
    TextDefaults().Underline = 0;
    TextDefaults().LeaderUnderline = 1;
    // Command 283 takes LeaderUnderline in place of Underline. The two defaults are set to
    // opposite values so that a mix-up is visible, and the second command has to go back to the
    // ordinary one.
    run(283);
    frmDrawString leader;
    EXPECT_TRUE(leader.ckString(1)->isChecked());
    run(kSecond);
    frmDrawString plain;
    EXPECT_FALSE(plain.ckString(1)->isChecked());
}

TEST_F(TextStrip, ReferenceAngleIsAskedOnceAndReportedIntoTheStrip)
{
    run();
    frmDrawString s;
    s.cmdRef->click();
    EXPECT_TRUE(s.RefAnglePending());
    s.cmdRef->click();  // ignored while pending
    // Called by name through the meta-object, so a renamed or no longer invokable method still
    // compiles and fails only when this test runs.
    QMetaObject::invokeMethod(&s, "SetRefAngle", Q_ARG(double, 30.0));
    QMetaObject::invokeMethod(&s, "FinishRefAngle");
    EXPECT_FALSE(s.RefAnglePending());
    EXPECT_EQ(s.imtString(2)->currentText(), QStringLiteral("30.000"));
    EXPECT_DOUBLE_EQ(TextSettings().Angle, 30);
}

TEST_F(TextStrip, OtherSettingsEditTextSettingsAndTheStripShowsThem)
{
    run();
    frmDrawString s;
    // Registered before the click, because the handler has to be waiting when cmdSetting opens the
    // dialog. It presses cmdOK itself and hands the result back.
    script.onDialog([](QDialog* d) {
        auto* pitch = d->findChild<QLineEdit*>(QStringLiteral("imtString(5)"));
        pitch->setText(QStringLiteral("1.5"));
        EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("cmbLayer"))->isHidden());
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return d->result();
    });
    Recorder::heard.clear();
    s.cmdSetting->click();
    EXPECT_DOUBLE_EQ(TextSettings().Pitch, 1.5);
    EXPECT_GE(Recorder::count(EvtText, QStringLiteral("__subDlgUP__")), 1);
}

TEST_F(TextStrip, OtherSettingsHideTheSpinButtonsOfTheHiddenBoxes)
{
    run();
    frmDrawString s;
    QStringList hidden, shown;
    script.onDialog([&](QDialog* d) {
        for (const char* n : {"udStr(0)", "udStr(1)", "udStr(2)", "udStr(3)", "udStr(4)", "udStrFrm", "udStrFrmWidth",
                              "udStrArwWidth"}) {
            QWidget* w = d->findChild<QWidget*>(QString::fromLatin1(n));
            // A name without a widget lands in neither list, so the exact comparisons below fail
            // for a missing button as well. Their order follows the order of the names in the
            // loop.
            if (w)
                (w->isHidden() ? hidden : shown) << QString::fromLatin1(n);
        }
        d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        return d->result();
    });
    s.cmdSetting->click();
    EXPECT_EQ(hidden, (QStringList{"udStr(0)", "udStr(2)", "udStrFrmWidth", "udStrArwWidth"}));
    EXPECT_EQ(shown, (QStringList{"udStr(1)", "udStr(3)", "udStr(4)", "udStrFrm"}));
}

}  // namespace
