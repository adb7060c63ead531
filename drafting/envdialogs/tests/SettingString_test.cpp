#include "frmSettingString.h"
#include "frmUtilSubColor.h"
#include "app/tests/StartedProgram.h"
#include "core/TextSettingsRecord.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using mdlCommandDefaults::TextSettings;
constexpr int kProbe = 29971;

// A command that records the keywords it is sent.
struct Listener : clsCommand {
    static inline QStringList heard;
    bool Execute(FrmDraw*) override { return false; }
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
        TextSettings() = {};
        Listener::heard.clear();
        mdlManageCommand::RegisterCommand(kProbe, [] { return std::make_unique<Listener>(); });
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedDrawing::TearDown();
    }
};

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

TEST_F(TextStyle, AnglesAreNormalisedIntoZeroTo360)
{
    for (auto [typed, stored] : {std::pair{"-90", 270.0}, {"360", 0.0}, {"359.9995", 0.0}, {"45", 45.0}}) {
        frmSettingString d;
        d.imtString(2)->setText(QString::fromLatin1(typed));
        d.accept();
        EXPECT_DOUBLE_EQ(d.gdStringAng, stored) << typed;
    }
}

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
        emit d.cmbStrArw->activated(i);
        d.accept();
        EXPECT_EQ(d.gnArrowType, c.arrow) << c.item.toStdString();
        EXPECT_EQ(frmSettingString::Tag(d.cmbStrArw), c.marker);
    }
}

TEST_F(TextStyle, OtherSettingsModeWritesTextSettingsAndKeepsTheHiddenLineTypes)
{
    TextSettings().ArrowLnType = 5;
    TextSettings().FrameLnType = 5;
    frmSettingString d;
    d.gbOtherSet = true;
    d.FormInitialize();
    d.imtString(5)->setText(QStringLiteral("1.25"));
    d.accept();
    EXPECT_EQ(TextSettings().ArrowLnType, 5);
    EXPECT_EQ(TextSettings().FrameLnType, 5);
    EXPECT_DOUBLE_EQ(TextSettings().Pitch, 1.25);
}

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
    const int n = mdlSystemFile::System().Colors.UserCount;
    script.onDialog([n](QDialog* p) {
        p->findChild<QPushButton*>(QStringLiteral("lblCol(%1)").arg(n))->click();
        return p->result();
    });
    e.btnStringColor->click();
    EXPECT_EQ(e.btnStringColor->text(), frmSettingString::kNoChangeCaption);
    e.ckString(4)->click();
    EXPECT_EQ(e.btnArrCol->text(), frmSettingString::kNoChangeCaption);
    EXPECT_EQ(e.btnFrmCol->text(), frmSettingString::kNoChangeCaption);
    EXPECT_EQ(frmSettingString::Tag(e.btnArrCol), QStringLiteral("無"));
    EXPECT_FALSE(e.btnArrCol->isEnabled());
    e.accept();
    EXPECT_EQ(e.gnArrowColor, -1);
    EXPECT_EQ(e.gnFrameColor, -1);
}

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
    shifted[0] = QStringLiteral("A,B");
    QStringList bad = parts;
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

TEST_F(TextStyle, UnknownFontSelectsTheSecondFont)
{
    const QStringList& fonts = mdlSystemMisc::ScreenFontTable();
    ASSERT_GE(fonts.size(), 2);
    TextSettings().Font = QStringLiteral("存在しないフォント");
    frmSettingString d;
    EXPECT_EQ(d.cmbString->currentIndex(), 1);
}

}  // namespace
