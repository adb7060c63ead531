/*
 * Exercises the text style dialog by loading shared TextSettings, typing into its numbered boxes,
 * and accepting or rejecting. Results are read from the dialog's public fields, from TextSettings,
 * from the INI file or from what a running command hears. Mode flags such as gbOtherSet and
 * gbAttrChg change what is listed and where values go, so tests that depend on the lists call the
 * matching initialiser after setting the flag. A tag of 無 on a control marks a value as "no
 * change", and it is checked alongside the visible text.
 */
#include "frmSettingString.h"
#include "frmUtilSubColor.h"
#include "app/tests/StartedProgram.h"
#include "core/TextSettingsRecord.h"
#include "controls/UpDown.h"
#include "core/mdlManageCommand.h"
#include "data/mdlUniqueSetLine.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using mdlCommandDefaults::TextSettings;
constexpr int kProbe = 29971;

// A command that records the keywords it is sent.
struct Listener : clsCommand {
    // Static because the command manager creates the instance through a factory and the test never
    // holds it. It outlives each command, so SetUp clears it.
    static inline QStringList heard;
    bool Execute(FrmDraw*) override { return false; }
    // Keeps the strings of EvtText events only, and answers true to EvtEnd alone.
    bool EventAction(FrmDraw*, short id, const QString& s, double, short, double&, double&) override
    {
        if (id == EvtText)
            heard << s;
        return id == EvtEnd;
    }
};

struct TextStyle : StartedDrawing {
    void SetUp() override
    {
        StartedDrawing::SetUp();
        // These settings are shared by the whole program; without the reset, values from one test
        // would show up in the next dialog.
        TextSettings() = {};
        Listener::heard.clear();
        mdlManageCommand::RegisterCommand(kProbe, [] { return std::make_unique<Listener>(); });
    }
    void TearDown() override
    {
        // A test may leave the probe command on the stack, so it is cancelled while the started
        // program still exists.
        mdlManageCommand::CancelAllCommands();
        StartedDrawing::TearDown();
    }
};

// A number that is too small is corrected to 0.001 in both the box and the field, while text that
// is no number leaves the field at its earlier 7. Accepting also tells the running command with
// one __subDlgOK__, which is why the probe is started first.
TEST_F(TextStyle, HeightBelowTheMinimumBecomesTheMinimumAndNonNumbersKeepTheValue)
{
    mdlManageCommand::ExecuteCommand(kProbe);
    frmSettingString d;
    d.gdStringHeight = 7;
    d.imtString(0)->setText(QStringLiteral("-5"));
    d.accept();
    EXPECT_EQ(d.imtString(0)->text(), QStringLiteral("0.001"));
    EXPECT_DOUBLE_EQ(d.gdStringHeight, 0.001);
    EXPECT_FALSE(d.gbCancel);
    EXPECT_EQ(Listener::heard, QStringList{QStringLiteral("__subDlgOK__")});

    frmSettingString e;
    e.gdStringHeight = 7;
    e.imtString(0)->setText(QStringLiteral("abc"));
    e.accept();
    EXPECT_DOUBLE_EQ(e.gdStringHeight, 7);
}

// The box holds width / height, to at most three decimals and without trailing zeros: 3 / 2 shows
// 1.5 and 1 / 3 shows 0.333. Storing multiplies back by the height just typed, so 0.5 * 4 gives a
// width of 2.
TEST_F(TextStyle, AspectRatioShownAndStoredAgainstTheHeight)
{
    struct Case {
        double width, height;
        QString shown;
    };
    for (const Case& c : {Case{3, 2, "1.5"}, Case{1, 3, "0.333"}}) {
        TextSettings().Width = c.width;
        TextSettings().Height = c.height;
        frmSettingString d;
        EXPECT_EQ(d.imtString(1)->text(), c.shown) << c.width << "/" << c.height;
    }
    frmSettingString d;
    d.imtString(0)->setText(QStringLiteral("4"));
    d.imtString(1)->setText(QStringLiteral("0.5"));
    d.accept();
    EXPECT_DOUBLE_EQ(d.gdStringWidth, 2);
}

// Negative angles gain a full turn, -90 + 360 = 270. The upper end is open, so 360 becomes 0, and
// so does 359.9995, which lies too close to a full turn to be kept apart from it.
TEST_F(TextStyle, AnglesAreNormalisedIntoZeroTo360)
{
    for (auto [typed, stored] : {std::pair{"-90", 270.0}, {"360", 0.0}, {"359.9995", 0.0}, {"45", 45.0}}) {
        frmSettingString d;
        d.imtString(2)->setText(QString::fromLatin1(typed));
        d.accept();
        EXPECT_DOUBLE_EQ(d.gdStringAng, stored) << typed;
    }
}

// The frame height 0.5 is replaced by the text height 3.5 while the dialog loads, and the
// replacement reaches the shared settings. Cancel does not bring 0.5 back.
TEST_F(TextStyle, SmallFrameHeightTakesTheTextHeightEvenWhenCancelled)
{
    TextSettings().FrameSize = 0.5;
    TextSettings().Height = 3.5;
    frmSettingString d;
    EXPECT_EQ(d.imtString(3)->text(), QStringLiteral("3.500"));
    d.reject();
    EXPECT_TRUE(d.gbCancel);
    EXPECT_DOUBLE_EQ(TextSettings().FrameSize, 3.5);
}

// The blank item means "leave as it is" and gives -2 with the 無 tag; the no-leader item gives -1
// and a shape gives its own number. Neither of the last two carries a tag.
TEST_F(TextStyle, PlainModeLeaderListGivesNoChangeNoLeaderAndArrowShapes)
{
    struct Case {
        QString item;
        short arrow;
        QString marker;
    };
    for (const Case& c : {Case{"空白", -2, "無"}, Case{"引き出し線無し", -1, ""}, Case{"3", 3, ""}}) {
        frmSettingString d;
        EXPECT_EQ(d.NO_LINE_INDEX, 2);
        const int i = d.cmbStrArw->findText(c.item);
        ASSERT_GE(i, 0);
        d.cmbStrArw->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // it is sent by hand to run the dialog's handler.
        emit d.cmbStrArw->activated(i);
        d.accept();
        EXPECT_EQ(d.gnArrowType, c.arrow) << c.item.toStdString();
        EXPECT_EQ(frmSettingString::Tag(d.cmbStrArw), c.marker);
    }
}

// In this mode accept writes into TextSettings itself. The two line types must come through as 5,
// although the pitch beside them is replaced.
TEST_F(TextStyle, OtherSettingsModeWritesTextSettingsAndKeepsTheHiddenLineTypes)
{
    TextSettings().ArrowLnType = 5;
    TextSettings().FrameLnType = 5;
    frmSettingString d;
    d.gbOtherSet = true;
    // The flag is set after construction, so the form is initialised again to take it into
    // account.
    d.FormInitialize();
    d.imtString(5)->setText(QStringLiteral("1.25"));
    d.accept();
    EXPECT_EQ(TextSettings().ArrowLnType, 5);
    EXPECT_EQ(TextSettings().FrameLnType, 5);
    EXPECT_DOUBLE_EQ(TextSettings().Pitch, 1.25);
}

// A cancelled picker returns -1, which is also the stored value for "no change". The dialog must
// tell the two apart: the cancelled second opening keeps colour 2, whereas choosing the extra
// entry really does mean no change.
TEST_F(TextStyle, ColourPickKeptOverALaterCancelAndAllColoursCopiesTheNoChangeMark)
{
    frmSettingString d;
    d.gbAttrChg = true;
    d.gnStringColor = 9;
    // First pick colour 2, then cancel a second opening.
    script.onDialog([](QDialog* p) {
        p->findChild<QPushButton*>(QStringLiteral("lblCol(2)"))->click();
        return p->result();
    });
    d.btnStringColor->click();
    script.onDialog([](QDialog* p) {
        p->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        return p->result();
    });
    d.btnStringColor->click();
    d.accept();
    EXPECT_EQ(d.gnStringColor, 2);

    // The no-change entry, then 全色.
    frmSettingString e;
    e.gbAttrChg = true;
    // The picker's extra entry is numbered by the user colour count, so its button name has to be
    // built at run time.
    const int n = mdlSystemFile::System().Colors.UserCount;
    script.onDialog([n](QDialog* p) {
        p->findChild<QPushButton*>(QStringLiteral("lblCol(%1)").arg(n))->click();
        return p->result();
    });
    e.btnStringColor->click();
    EXPECT_EQ(e.btnStringColor->text(), frmSettingString::kNoChangeCaption);
    // Ticking this box copies the text colour, including its no-change mark, to the leader and
    // frame buttons and disables the leader button. Both colours are then stored as -1.
    e.ckString(4)->click();
    EXPECT_EQ(e.btnArrCol->text(), frmSettingString::kNoChangeCaption);
    EXPECT_EQ(e.btnFrmCol->text(), frmSettingString::kNoChangeCaption);
    EXPECT_EQ(frmSettingString::Tag(e.btnArrCol), QStringLiteral("無"));
    EXPECT_FALSE(e.btnArrCol->isEnabled());
    e.accept();
    EXPECT_EQ(e.gnArrowColor, -1);
    EXPECT_EQ(e.gnFrameColor, -1);
}

// The record has 49 comma-separated fields and is taken whole or not at all. Tags travel with it:
// box 5 gets its 無 back and box 0 stays untagged.
TEST_F(TextStyle, LastValuesApplyOnlyAsAWholeRecord)
{
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString section = QStringLiteral("文字列設定frmSettingString_AttrChg");
    {
        frmSettingString d;
        d.imtString(0)->setText(QStringLiteral("6.5"));
        d.ckString(0)->setChecked(true);
        frmSettingString::SetTag(d.imtString(5), QStringLiteral("無"));
        d.WriteAttrChgRWDlgPosiAnData();
    }
    const QString whole = mdlIniFile::ReadIniValue(ini, section, QStringLiteral("FormData"));
    ASSERT_EQ(whole.split(',').size(), 49);

    frmSettingString d;
    d.ReadAttrChgRWDlgPosiAnData();
    EXPECT_EQ(d.imtString(0)->text(), QStringLiteral("6.5"));
    EXPECT_TRUE(d.ckString(0)->isChecked());
    EXPECT_EQ(frmSettingString::Tag(d.imtString(5)), QStringLiteral("無"));
    EXPECT_EQ(frmSettingString::Tag(d.imtString(0)), QString());

    // Short, shifted or unconvertible records change nothing.
    QStringList parts = whole.split(',');
    QStringList shifted = parts;
    // The comma inside this value splits it in two, giving 50 fields and moving each later one
    // along by one place.
    shifted[0] = QStringLiteral("A,B");
    QStringList bad = parts;
    // The count is right here, but a field that should convert does not, and box 0 must still keep
    // its 1.000.
    bad[13] = QStringLiteral("x");
    for (const QString& rec : {QStringList(parts.mid(0, 47)).join(','), QStringList(parts.mid(0, 48)).join(','),
                               shifted.join(','), bad.join(',')}) {
        mdlIniFile::WriteIniValue(ini, section, QStringLiteral("FormData"), rec);
        frmSettingString e;
        e.imtString(0)->setText(QStringLiteral("1.000"));
        e.ReadAttrChgRWDlgPosiAnData();
        EXPECT_EQ(e.imtString(0)->text(), QStringLiteral("1.000")) << rec.toStdString();
    }
}

// A font name that is not in the table selects index 1, the second entry, so at least two fonts
// are needed for the check to mean anything.
TEST_F(TextStyle, UnknownFontSelectsTheSecondFont)
{
    const QStringList& fonts = mdlSystemMisc::ScreenFontTable();
    ASSERT_GE(fonts.size(), 2);
    TextSettings().Font = QStringLiteral("存在しないフォント");
    frmSettingString d;
    EXPECT_EQ(d.cmbString->currentIndex(), 1);
}

// Spin numbers and box numbers do not run in parallel: spins 3 and 4 serve boxes 5 and 6, hence
// the explicit pairs. At a limit the text stays as it was, for example 999 going up.
TEST_F(TextStyle, SpinButtonsStepTheirBoxesWithinTheirRanges)
{
    frmSettingString d;
    struct Case {
        pctl::UpDown* spin;
        int box;
        QString from;
        bool up;
        QString to;
    } cases[] = {
        {d.udStr(0), 0, "5", true, "6"},
        {d.udStr(0), 0, "0", false, "0"},          // nothing below 0
        {d.udStr(1), 1, "998", true, "999"},
        {d.udStr(1), 1, "999", true, "999"},
        {d.udStr(2), 2, "359", true, "360"},
        {d.udStr(2), 2, "360", true, "360"},       // the angle stops at 360
        {d.udStr(3), 5, "2", false, "1"},
        {d.udStr(4), 6, "", true, "1"},            // an empty box steps from 0
        {d.udStrFrm, 3, "7", true, "8"},
        {d.udStrFrmWidth, 7, "12", true, "12"},    // line widths stop at 12
        {d.udStrArwWidth, 8, "11", true, "12"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.spin);
        EXPECT_EQ(c.spin->BuddyControl(), d.imtString(c.box)) << c.spin->objectName().toStdString();
        d.imtString(c.box)->setText(c.from);
        // Tagged beforehand so that the step can be seen to remove the mark. At a limit nothing
        // changes, and the tag is left unchecked.
        frmSettingString::SetTag(d.imtString(c.box), QStringLiteral("無"));
        c.up ? c.spin->stepUp() : c.spin->stepDown();
        EXPECT_EQ(d.imtString(c.box)->text(), c.to) << c.spin->objectName().toStdString() << " from " << c.from.toStdString();
        if (c.from != c.to) {
            EXPECT_EQ(frmSettingString::Tag(d.imtString(c.box)), QString()) << "a step is a change of the box";
        }
    }
    // The arrow size has no spin button.
    for (auto* u : d.findChildren<pctl::UpDown*>())
        EXPECT_NE(u->BuddyControl(), d.imtString(4));
    // The frame height's spin follows 枠高優先.
    d.ckString(3)->setChecked(false);
    // setChecked does not emit clicked, so the signal is sent by hand to run the code that enables
    // or disables the spin button.
    emit d.ckString(3)->clicked(false);
    EXPECT_FALSE(d.udStrFrm->isEnabled());
    d.ckString(3)->setChecked(true);
    emit d.ckString(3)->clicked(true);
    EXPECT_TRUE(d.udStrFrm->isEnabled());
}

// The chain picture must appear on one item only, the one for line type 5. Without the leading 無し
// item that is index 5 - 1 = 4; with it everything moves down one place to 5, and the count grows
// from 13 to 14.
TEST_F(TextStyle, LineTypeListsShowPicturesAndTheChainLineItem)
{
    // Icons cannot be compared directly, so each is rendered at one fixed size and compared pixel
    // by pixel.
    auto image = [](const QIcon& i) { return i.pixmap(QSize(40, 12)).toImage(); };
    const QImage chain = image(mdlUniqueSetLine::LineTypePicture(14));
    // Work settings are shared with other tests, so the old value is kept here and put back at the
    // end.
    const int savedChain = mdlWorkFile::CurrentWorkSettings().i1(83);
    mdlWorkFile::CurrentWorkSettings().set1(83, 5);
    struct Case {
        bool otherSettings;
        int count, chainItem;  // 0-based
    };
    for (const Case& c : {Case{true, 13, 4}, Case{false, 14, 5}}) {
        frmSettingString d;
        d.gbOtherSet = c.otherSettings;
        // Fills the lists again, since the mode was changed after the constructor had run.
        d.ComboInitialize();
        for (QComboBox* list : {d.cmbStrArwType, d.cmbStrFrameType}) {
            ASSERT_EQ(list->count(), c.count) << list->objectName().toStdString();
            const int first = c.otherSettings ? 0 : 1;
            if (!c.otherSettings) {
                EXPECT_EQ(list->itemText(0), QStringLiteral("無し"));
                EXPECT_TRUE(list->itemIcon(0).isNull());
            }
            for (int i = first; i < list->count(); ++i) {
                EXPECT_EQ(list->itemText(i), QString::number(i - first + 1)) << "item texts stay in order";
                const QImage pic = image(list->itemIcon(i));
                EXPECT_EQ(pic == chain, i == c.chainItem) << list->objectName().toStdString() << " item " << i;
                // Apart from the chain item, the picture follows the item text: index 7 in the
                // longer list gives 7 - 1 + 1 = type 7.
                EXPECT_EQ(pic, image(mdlUniqueSetLine::LineTypePicture(i == c.chainItem ? 14 : i - first + 1)));
            }
        }
    }
    // With 0 no item may show the chain picture. A new dialog is needed because the pictures are
    // chosen when the lists are filled.
    mdlWorkFile::CurrentWorkSettings().set1(83, 0);
    frmSettingString d;
    for (int i = 1; i < d.cmbStrArwType->count(); ++i)
        EXPECT_NE(image(d.cmbStrArwType->itemIcon(i)), chain) << "no chain line set: no chain picture";
    mdlWorkFile::CurrentWorkSettings().set1(83, savedChain);
}

// The dialog beside its open frame line-type list, saved to VORN_SCREENSHOT.
TEST_F(TextStyle, ScreenshotOfTheLineTypePictures)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    const int savedChain = mdlWorkFile::CurrentWorkSettings().i1(83);
    mdlWorkFile::CurrentWorkSettings().set1(83, 5);
    frmSettingString d;
    d.show();
    d.cmbStrFrameType->setCurrentIndex(6);
    d.cmbStrFrameType->showPopup();
    // Several rounds, because showing the dialog and its popup queues further layout and paint
    // events that have to be handled before the grab.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const QPixmap dialog = d.grab();
    // The open list is a top-level window of its own and is not part of the dialog's grab, so it
    // is captured separately.
    const QPixmap list = d.cmbStrFrameType->view()->window()->grab();
    // Wide enough for both pictures with a gap of 10 between them, and as high as the taller one.
    QPixmap shot(dialog.width() + list.width() + 10, std::max(dialog.height(), list.height()));
    shot.fill(Qt::gray);
    QPainter p(&shot);
    p.drawPixmap(0, 0, dialog);
    p.drawPixmap(dialog.width() + 10, 0, list);
    // Painting has to be finished before the pixmap is saved.
    p.end();
    d.cmbStrFrameType->hidePopup();
    mdlWorkFile::CurrentWorkSettings().set1(83, savedChain);
    EXPECT_TRUE(shot.save(path));
}

}  // namespace
