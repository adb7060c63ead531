/*
 * Tests the dimension dialogs and the option strip inside the started program. Most tests set
 * DimensionEditFlag or start a command by number, type into the widgets, close the dialog and then
 * compare the shared DimSettings() record, the widgets or the record written to the settings INI.
 * Strip tests reach the strip through frmEditDim::Current(), which is null once the commands are
 * cancelled. The settings and the flag are global, so the fixture saves and restores them around
 * each test.
 */
#include "frmDimString.h"
#include "frmEditDim.h"
#include "frmEditDimOt.h"
#include "frmSettingDim.h"
#include "frmUtilSubColor.h"
#include "app/mdlCommandDefaults.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlUniqueSetLine.h"
#include "data/mdlZsh2.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using mdlZsh2::DimSettings;

struct DimensionDialogs : StartedDrawing {
    void SetUp() override
    {
        StartedDrawing::SetUp();
        saved = DimSettings();
        savedFlag = mdlGlobal::DimensionEditFlag();
    }
    void TearDown() override
    {
        // Commands are cancelled before the record is put back, so that anything a closing command
        // still writes to the settings is overwritten by the restore.
        mdlManageCommand::CancelAllCommands();
        DimSettings() = saved;
        mdlGlobal::DimensionEditFlag() = savedFlag;
        StartedDrawing::TearDown();
    }
    mdlZsh2::DimensionAttrRecord saved;
    bool savedFlag = false;
};

TEST_F(DimensionDialogs, StyleDialogStoresWhatIsTyped)
{
    struct Case {
        const char* height;
        const char* ratio;
        const char* angle;
        double wantHeight, wantWidth, wantAngle;
        const char* shownAngle;
    };
    // A height of -5 is raised to 0.001, "12abc" keeps its leading 12 and an empty box gives 0.
    // The second column is a ratio to the height, so 3.5 with 0.8 stores a width of 2.8. Angles
    // stop at 89 either way: 120 becomes 89 and -95 becomes -89. A limited angle is shown with
    // three decimals, while 30 stays as typed.
    const Case cases[] = {
        {"-5", "1", "0", 0.001, 0.001, 0, "0"},
        {"12abc", "1", "120", 12, 12, 89, "89.000"},
        {"", "1", "-95", 0, 0, -89, "-89.000"},
        {"3.5", "0.8", "30", 3.5, 2.8, 30, "30"},
    };
    mdlGlobal::DimensionEditFlag() = true;
    for (const Case& c : cases) {
        frmSettingDim dlg;
        dlg.FormInitialize();
        dlg.txtLetterHeight->setText(QString::fromUtf8(c.height));
        dlg.txtLetterWidth->setText(QString::fromUtf8(c.ratio));
        dlg.txtSlineAng->setText(QString::fromUtf8(c.angle));
        // The limit already works on the text change, so the box shows the corrected angle before
        // accept().
        EXPECT_EQ(dlg.txtSlineAng->text(), QString::fromUtf8(c.shownAngle)) << c.angle;
        dlg.accept();
        EXPECT_EQ(dlg.gnRet, 0);
        EXPECT_DOUBLE_EQ(DimSettings().TextHeight, c.wantHeight) << c.height;
        // The width is a product of two decimals, so it is compared with a tolerance instead of
        // exactly.
        EXPECT_NEAR(DimSettings().TextWidth, c.wantWidth, 1e-12) << c.height;
        EXPECT_DOUBLE_EQ(DimSettings().TextAngle, c.wantAngle) << c.angle;
    }
    // Cancel stores nothing.
    frmSettingDim dlg;
    dlg.FormInitialize();
    dlg.txtLetterHeight->setText(QStringLiteral("77"));
    dlg.reject();
    EXPECT_EQ(dlg.gnRet, 1);
    // 3.5 is what the last case of the table stored.
    EXPECT_DOUBLE_EQ(DimSettings().TextHeight, 3.5);
}

TEST_F(DimensionDialogs, ModesAndNoChangeMarkers)
{
    mdlGlobal::DimensionEditFlag() = true;
    {
        frmSettingDim edit;
        EXPECT_EQ(edit.cmbStrArw->itemText(0), QStringLiteral("12"));
        EXPECT_EQ(edit.cmbStrArw->findText(QStringLiteral("無し")), -1);
        // Index 0 is a real arrow type in edit mode, where the list has no leading "無し", so it
        // must come through initialising and accepting unchanged.
        DimSettings().ArrowType = 0;
        edit.FormInitialize();
        edit.accept();
        EXPECT_EQ(DimSettings().ArrowType, 0);
    }
    mdlGlobal::DimensionEditFlag() = false;
    frmSettingDim change;
    // In attribute change "無し" takes index 0 and moves every arrow type one place down.
    EXPECT_EQ(change.cmbStrArw->itemText(0), QStringLiteral("無し"));
    EXPECT_EQ(change.cmbStrArw->itemText(1), QStringLiteral("12"));
    // With these two flags off, the font and the first group of attributes are not to be changed:
    // the font list starts empty and tagged "無", while the letter height, which they do not cover,
    // has no tag.
    change.bDimTextFont = false;
    change.bDimBsAttr0C = false;
    change.FormInitialize();
    EXPECT_TRUE(change.cmbFont->currentText().isEmpty());
    EXPECT_EQ(frmSettingDim::Tag(change.cmbFont), QStringLiteral("無"));
    EXPECT_TRUE(frmSettingDim::Tag(change.txtLetterHeight).isEmpty()) << "shared attributes are applied";
    change.cmbFont->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so the signal
    // is emitted by hand to clear the tag.
    emit change.cmbFont->activated(0);
    EXPECT_TRUE(frmSettingDim::Tag(change.cmbFont).isEmpty());
    // 全色 while the text colour is "no change": the others follow and keep the marker.
    EXPECT_EQ(change.cmdTxtColor->text(), frmSettingDim::kNoChangeCaption);
    change.chkDimAllColorSet->click();
    EXPECT_EQ(change.cmdArColor->text(), frmSettingDim::kNoChangeCaption);
    EXPECT_EQ(frmSettingDim::Tag(change.cmdSlineColor), QStringLiteral("無"));
    EXPECT_EQ(change.gnDimArwCol, -1);
    EXPECT_FALSE(change.cmdArColor->isEnabled());
}

TEST_F(DimensionDialogs, LastValuesRecordIsAppliedOnlyWhole)
{
    mdlGlobal::DimensionEditFlag() = false;
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString section = QStringLiteral("寸法設定frmSettingDim_AttrChg");
    // Written as it stands, this comma would split the record into 69 values instead of 68.
    DimSettings().BeforeStr = QStringLiteral("a,b");
    {
        frmSettingDim dlg;
        dlg.FormInitialize();
        dlg.txtLetterHeight->setText(QStringLiteral("4.5"));
        dlg.WriteAttrChgRWDlgPosiAnData();
    }
    const QString written = mdlIniFile::ReadIniValue(ini, section, QStringLiteral("FormData"));
    QStringList values = written.split(QLatin1Char(','));
    ASSERT_EQ(values.size(), 68) << "a comma in a text does not shift the record";
    {
        frmSettingDim dlg;
        dlg.ReadAttrChgRWDlgPosiAnData();
        EXPECT_EQ(dlg.txtLetterHeight->text(), QStringLiteral("4.5"));
    }
    struct Bad {
        const char* why;
        QStringList record;
    };
    QStringList unconvertible = values;
    // The count stays at 68 here, so this record can be refused only for the value that is not a
    // number.
    unconvertible[9] = QStringLiteral("x");
    const Bad bad[] = {{"47 values", values.mid(0, 47)}, {"67 values", values.mid(0, 67)},
                       {"a number that does not convert", unconvertible}};
    for (const Bad& b : bad) {
        QStringList r = b.record;
        // The height is replaced in each bad record, so that one applied even in part would show
        // as a change in the height box.
        r[1] = QStringLiteral("9.75");
        mdlIniFile::WriteIniValue(ini, section, QStringLiteral("FormData"), r.join(QLatin1Char(',')));
        frmSettingDim dlg;
        dlg.FormInitialize();
        const QString before = dlg.txtLetterHeight->text();
        dlg.ReadAttrChgRWDlgPosiAnData();
        EXPECT_EQ(dlg.txtLetterHeight->text(), before) << b.why;
    }
}

TEST_F(DimensionDialogs, StripClampsTheAngleAndKeepsItsValuesPerCommand)
{
    // False means that the command has not ended: it keeps running and its strip stays up for the
    // checks below.
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(259));
    frmEditDim* strip = frmEditDim::Current();
    ASSERT_NE(strip, nullptr);
    strip->txtSlineAng->setEditText(QStringLiteral("95"));
    EXPECT_EQ(strip->txtSlineAng->currentText(), QStringLiteral("89.000"));
    EXPECT_DOUBLE_EQ(doc->DimAngle(), 89);
    strip->txtLetterHeight->setEditText(QStringLiteral("6.5"));
    strip->optTani[1]->click();
    EXPECT_EQ(DimSettings().Unit, 1);
    mdlManageCommand::CancelAllCommands();
    EXPECT_EQ(frmEditDim::Current(), nullptr);
    // Another command starts from the defaults, the same command from its own last values.
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(250));
    // The 6.5 typed under command 259 must not turn up under 250, since the last values are kept
    // by command number.
    EXPECT_NE(frmEditDim::Current()->txtLetterHeight->currentText(), QStringLiteral("6.500"));
    EXPECT_TRUE(frmEditDim::Current()->optDimMode[0]->isVisibleTo(frmEditDim::Current()));
    mdlManageCommand::CancelAllCommands();
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(259));
    EXPECT_EQ(frmEditDim::Current()->txtLetterHeight->currentText(), QStringLiteral("6.500"));
    EXPECT_TRUE(frmEditDim::Current()->optTani[1]->isChecked());
    // The direction mode buttons belong to command 250 and are hidden for 259.
    EXPECT_FALSE(frmEditDim::Current()->optDimMode[0]->isVisibleTo(frmEditDim::Current()));
    mdlManageCommand::CancelAllCommands();

    // A record of 37 values restores the settings and leaves the later ones as they were.
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString lists = QStringLiteral("(frmEditDim)259");
    QStringList record = mdlIniFile::ReadIniValue(ini, lists, QStringLiteral("FormData")).split(QLatin1Char(','));
    ASSERT_EQ(record.size(), 43);
    record[0] = QStringLiteral("8");
    const short defaultMode = mdlCommandDefaults::DimDefaults().Mode;
    // One step on modulo 3 always gives a mode other than the default, for example 2 becomes 0.
    // Index 38 lies behind the 37 values kept by mid(0, 37), so this mode is not written and the
    // default has to remain.
    record[38] = QString::number((defaultMode + 1) % 3);
    mdlIniFile::WriteIniValue(ini, lists, QStringLiteral("FormData"), record.mid(0, 37).join(QLatin1Char(',')));
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(259));
    EXPECT_EQ(frmEditDim::Current()->txtLetterHeight->currentText(), QStringLiteral("8.000"));
    EXPECT_EQ(frmEditDim::CurrentExtras().Mode, defaultMode) << "the direction mode was not in the record";
}

TEST_F(DimensionDialogs, SeriesCommandsShowTheirControls)
{
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(251));
    frmEditDim* s = frmEditDim::Current();
    for (QWidget* c : {static_cast<QWidget*>(s->chkSum), static_cast<QWidget*>(s->txtDimSpan),
                       static_cast<QWidget*>(s->chkDimSerFreeAng)})
        EXPECT_TRUE(c->isVisibleTo(s)) << c->objectName().toStdString();
    mdlManageCommand::CancelAllCommands();
    // Command 264 shares the span box with 251 but has no sum check box.
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(264));
    s = frmEditDim::Current();
    EXPECT_FALSE(s->chkSum->isVisibleTo(s));
    EXPECT_TRUE(s->txtDimSpan->isVisibleTo(s));
}

TEST_F(DimensionDialogs, ValueDialogAcceptsAnyTextButAnEmptyOne)
{
    frmDimString dlg;
    EXPECT_FALSE(dlg.cmdOk->isEnabled());
    // Calling accept() directly goes past the disabled button, so this checks that the dialog
    // itself takes no empty text.
    dlg.accept();
    EXPECT_TRUE(dlg.gcDimText.isEmpty());
    // Blanks count as text: they enable the button and are returned untrimmed.
    dlg.txtDim->setText(QStringLiteral("   "));
    EXPECT_TRUE(dlg.cmdOk->isEnabled());
    dlg.accept();
    EXPECT_EQ(dlg.gcDimText, QStringLiteral("   "));
    frmDimString cancelled;
    cancelled.txtDim->setText(QStringLiteral("12"));
    cancelled.reject();
    EXPECT_TRUE(cancelled.gcDimText.isEmpty());
}

TEST_F(DimensionDialogs, OtherSettingsWriteTheRestOfTheAttributes)
{
    frmEditDimOt dlg;
    dlg.Load();
    ASSERT_EQ(dlg.cmbStrArw->count(), 10);
    EXPECT_EQ(dlg.cmbStrArw->itemText(0), QStringLiteral("10"));
    dlg.txtBeforeText->setText(QStringLiteral("L="));
    dlg.txtLineWidth->setText(QStringLiteral("x"));
    // The width is read before accept(), so the comparison below shows that "x" left the stored
    // number alone.
    const short width = DimSettings().ArrowLnWidth;
    dlg.cmbStrArw->setCurrentIndex(3);
    dlg.accept();
    EXPECT_EQ(DimSettings().BeforeStr, QStringLiteral("L="));
    EXPECT_EQ(DimSettings().ArrowLnWidth, width) << "a width that is not a number is left";
    EXPECT_EQ(DimSettings().ArrowType, 3);
}

}  // namespace

namespace {

// The font name is in no list entry to select, so a dialog that stored its current list text would
// lose it. Both dialogs are opened and accepted without a change, and the name has to survive each
// of them.
TEST_F(DimensionDialogs, AFontOutsideTheTableIsKept)
{
    DimSettings().TextFont = QStringLiteral("どこにもない書体");
    mdlGlobal::DimensionEditFlag() = true;
    frmSettingDim dlg;
    dlg.FormInitialize();
    dlg.accept();
    EXPECT_EQ(DimSettings().TextFont, QStringLiteral("どこにもない書体"));
    frmEditDimOt other;
    other.Load();
    other.accept();
    EXPECT_EQ(DimSettings().TextFont, QStringLiteral("どこにもない書体"));
}

// The line-type lists of the dimension dialogs: pictures, and the chain line's picture on the
// work settings' item (one further down behind the attribute change's leading "無し").
TEST_F(DimensionDialogs, LineTypeListsPutTheChainPictureOnTheWorkSettingsItem)
{
    // QIcon has no comparison of its own, so icons are rendered at one fixed size and compared as
    // images.
    auto image = [](const QIcon& i) { return i.pixmap(QSize(40, 12)).toImage(); };
    const int savedChain = mdlWorkFile::CurrentWorkSettings().i1(83);
    // With 7 in this setting, item 7 is expected to show picture 14 and the other items the
    // picture of their own number.
    mdlWorkFile::CurrentWorkSettings().set1(83, 7);
    auto check = [&](QComboBox* list, int first, const char* what) {
        ASSERT_EQ(list->count(), 13 + first) << what;
        for (int i = first; i < list->count(); ++i) {
            // Item numbers start at 1 behind any leading entry: item 7 is at index 6 when first is
            // 0 and at index 7 when first is 1.
            const int item = i - first + 1;
            EXPECT_EQ(list->itemText(i), QString::number(item)) << what;
            EXPECT_EQ(image(list->itemIcon(i)), image(mdlUniqueSetLine::LineTypePicture(item == 7 ? 14 : item)))
                << what << " item " << i;
        }
    };
    mdlGlobal::DimensionEditFlag() = true;
    {
        frmSettingDim edit;
        check(edit.cmbDimArrType, 0, "dimension edit");
        check(edit.cmbDimSlType, 0, "dimension edit");
    }
    mdlGlobal::DimensionEditFlag() = false;
    {
        frmSettingDim change;
        check(change.cmbDimArrType, 1, "attribute change");
        check(change.cmbDimSlType, 1, "attribute change");
    }
    frmEditDimOt other;
    other.Load();
    check(other.cmbDimArrType, 0, "value dialog");
    check(other.cmbDimSlType, 0, "value dialog");
    // The fixture does not save this setting, so it is put back here. A failed ASSERT inside check
    // leaves just the lambda, so this line is still reached.
    mdlWorkFile::CurrentWorkSettings().set1(83, savedChain);
}

}  // namespace
