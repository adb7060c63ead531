#include "QuilFixture.h"

#include "utild_file.h"

#include "sys/MessageService.h"
#include "sys/Profile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using StartupTest = QuilTest;

TEST_F(StartupTest, ArchiveCommandsRunWithoutTheWindowAndReportTheirOutcome)
{
    put(path("proj/construc.ini"), "[COVER]\r\n");
    put(path("area/apparea.ini"));
    psys::MessageScript script;
    int code = -1;
    EXPECT_EQ(cpvornmain::Start({"quilsetup", "/a", path("p.cab"), path("proj")}, code), nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(cabNames(path("p.cab")), QStringList{"construc.ini"});
    EXPECT_EQ(cpvornmain::Start({"quilsetup", "/a", path("s.cab"), path("area")}, code), nullptr);

    struct Case {
        QString command;
        QString archive;
        QString dest;
        int code;
        bool written;
    };
    const Case cases[] = {
        {"/ec", path("p.cab"), path("out1"), 0, true},
        {"/ea", path("p.cab"), path("out2"), 1, false}, // a project archive is no settings archive
        {"/ea", path("s.cab"), path("out3"), 0, true},
        {"/e", path("p.cab"), path("out4"), 0, true},
        {"/e", path("none.cab"), path("out5"), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString() + " " + c.archive.toStdString());
        EXPECT_EQ(cpvornmain::Start({"quilsetup", c.command, c.archive, c.dest}, code), nullptr);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(QFileInfo::exists(c.dest), c.written);
    }
    // Missing arguments are empty texts: packing to no archive fails with its message.
    script.clear();
    EXPECT_EQ(cpvornmain::Start({"quilsetup", "/a"}, code), nullptr);
    EXPECT_EQ(code, 1);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.startsWith(QStringLiteral("cabファイルを作成できません。")));
}

TEST_F(StartupTest, CommandsAreComparedWithTheirLetterCase)
{
    put(path("proj/construc.ini"));
    psys::MessageScript script;
    int code = -1;
    for (const char* arg : {"/A", "/E", "/x", ""}) {
        SCOPED_TRACE(arg);
        auto form = cpvornmain::Start({"quilsetup", arg, path("p.cab"), path("proj")}, code);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Vornセットアップ0.*"));
        EXPECT_EQ(form->ButtonHome->text(), QStringLiteral("Vornホームページ"));
    }
    EXPECT_FALSE(QFileInfo::exists(path("p.cab")));
}

TEST_F(StartupTest, BrandWordFollowsTheProgramPath)
{
    EXPECT_EQ(cpvornmain::BrandWord("/opt/QUIL/bin/vornsetup"), "quil");
    EXPECT_EQ(cpvornmain::BrandWord("/opt/Quilcad/setup"), "quil");
    EXPECT_EQ(cpvornmain::BrandWord("/opt/vorn/bin/quisetup"), "Vorn");
}

TEST_F(StartupTest, UserCommandStoresDetailsUnderTheBrandKeyAndOpensNoWindow)
{
    psys::RegCreateKey(key);
    psys::MessageScript script;
    script.onDialog([](QDialog* d) {
        auto* name = d->findChildren<QLineEdit*>().value(0);
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->toolTip() == QStringLiteral("使用者名"))
                name = e;
        name->setText(QStringLiteral("水道設備株式会社"));
        return 1;
    });
    int code = -1;
    EXPECT_EQ(cpvornmain::Start({"quilsetup", "/u"}, code), nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(script.dialogs().size(), 1);
    QString v;
    ASSERT_TRUE(psys::RegReadString(key, QStringLiteral("使用者名"), v));
    EXPECT_EQ(v, QStringLiteral("水道設備株式会社"));
}

TEST_F(StartupTest, SourceFolderIsRememberedOnlyWhenTheKeyExistsAndItChanged)
{
    psys::MessageScript script;
    QString v;
    {
        TForm1 f;
        f.show();
        f.EditDir1->setEditText(path("elsewhere"));
        f.close();
    }
    EXPECT_FALSE(psys::RegKeyExists(key)); // never created

    psys::RegCreateKey(key);
    {
        TForm1 f;
        f.show();
        f.EditDir1->setEditText(prog.toUpper()); // the program folder, compared without regard to case
        f.close();
    }
    EXPECT_FALSE(psys::RegReadString(key, QStringLiteral("setup_datafrom"), v));
    {
        TForm1 f;
        f.show();
        f.EditDir1->setEditText(path("media"));
        f.close();
    }
    ASSERT_TRUE(psys::RegReadString(key, QStringLiteral("setup_datafrom"), v));
    EXPECT_EQ(v, path("media"));
    TForm1 f;
    f.show();
    EXPECT_GE(f.EditDir1->findText(path("media")), 0);
    EXPECT_EQ(f.EditDir1->currentText(), prog);
}

TEST_F(StartupTest, HomePageOpensOnlyWebAddresses)
{
    QList<QUrl> opened;
    auto old = cpvornmain::OpenUrl();
    cpvornmain::OpenUrl() = [&](const QUrl& u) {
        opened << u;
        return true;
    };
    TForm1 f;
    f.ButtonHomeClick();
    put(prog + "quilsetup.ini", "[homepage]\r\nVorn=file:///bin/sh\r\n");
    psys::clearProfileCache();
    f.ButtonHomeClick();
    cpvornmain::OpenUrl() = old;
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), "https");
}
