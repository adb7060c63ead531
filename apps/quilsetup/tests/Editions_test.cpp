/*
 * Tests how TForm1 finds editions and starts, installs and uninstalls them. Editions come from
 * registry keys and from setup files below the program folder, so both are written before the form
 * is created. The programs are shell scripts that append their arguments to a log, and a test
 * chooses an edition, calls a click handler and reads that log to see what ran. Launchers are not
 * waited for and need logLines, while installers and uninstallers are, so their logs are read at
 * once.
 */
#include "QuilFixture.h"

#include "sys/MessageService.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

namespace {

// The order shown is kept, because the tests compare it.
QStringList items(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The log's lines once it has some (a launcher is not waited for).
QStringList logLines(const QString& log, int want = 1)
{
    QElapsedTimer t;
    t.start();
    QStringList lines;
    // The log is read again every 20 ms for up to 10 seconds. After that the lines found so far
    // are returned, so a launcher that never ran fails the comparison instead of hanging the test.
    while (t.elapsed() < 10000) {
        lines = QString::fromUtf8(get(log)).split(u'\n', Qt::SkipEmptyParts);
        if (lines.size() >= want)
            break;
        QThread::msleep(20);
    }
    return lines;
}

} // namespace

class EditionsTest : public QuilTest {
protected:
    QString log;
    void SetUp() override
    {
        // The base SetUp creates the folders and points the program path and registry at them, so
        // an override must still call it.
        QuilTest::SetUp();
        log = path("log.txt");
    }
    // An installed edition: its folder with a launcher script, and its registry key.
    QString install(const QString& name, const QString& launcher)
    {
        const QString dir = path("inst/" + name) + u'/';
        script(dir + launcher, log);
        psys::RegWriteString(key + u'\\' + name, "path", dir);
        return dir;
    }
    void choose(TForm1& f, const QString& name)
    {
        // findText gives -1 for a name that is not listed, which leaves nothing selected when the
        // handler runs.
        f.ComboApp->setCurrentIndex(f.ComboApp->findText(name));
        f.ComboAppChange();
    }
};

TEST_F(EditionsTest, TableListsInstalledAndInstallableEditionsOnceWithTheirButtons)
{
    install(QStringLiteral("ホルネ上水"), "exec/planpick.exe");
    const QString dize = install(QStringLiteral("dize"), "costpick.exe");
    // written the Windows way by its installer
    psys::RegWriteString(key + QStringLiteral("\\dize"), "path", "C:" + QString(dize).replace(u'/', u'\\'));
    // Installers are also searched for in subfolders such as media, but not in a data folder such
    // as CONSTRUC.
    script(prog + "media/setup_horunew_2.exe", log); // installed and installable
    script(prog + "setup_housef_1.exe", log);         // not an installer of ホルネHOUSE
    script(prog + "CONSTRUC/p1/setup_honkan_1.exe", log); // planted in a data folder
    TForm1 f;
    f.show();
    // ホルネ上水 has both a registry key and an installer and is still listed once.
    EXPECT_EQ(items(f.ComboApp), (QStringList{QStringLiteral("ホルネ上水"), QStringLiteral("dize"),
                                              QStringLiteral("ホルネＦHOUSE")}));
    // The table keeps all 13 entries whether found or not; only the three that can be used reach
    // the combo box.
    EXPECT_EQ(f.AppList.size(), 13);
    // setup_housef_1.exe belongs to entry 8. Entry 4 must stay without an installer, although the
    // file name begins much like its own.
    EXPECT_EQ(f.AppList[4].InstPath, QString());
    EXPECT_EQ(f.AppList[8].InstPath, prog + "setup_housef_1.exe");
    EXPECT_EQ(f.AppList[1].Path, path("inst/" + QStringLiteral("ホルネ上水")) + u'/');
    // The path was stored with a drive letter and backslashes; the form drops the drive and turns
    // the slashes.
    EXPECT_EQ(f.AppList[7].Path, dize);

    struct Case {
        QString name;
        bool exec, file, inst, uninst;
    };
    // Uninstalling is offered for an installed edition even though install() writes no uninstall
    // command.
    const Case cases[] = {
        {QStringLiteral("ホルネ上水"), true, true, true, true},
        {QStringLiteral("dize"), true, true, false, true},           // no installer
        {QStringLiteral("ホルネＦHOUSE"), false, false, true, false}, // only an installer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        choose(f, c.name);
        EXPECT_EQ(f.AppInfo.Name, c.name);
        EXPECT_EQ(f.ButtonExec->isEnabled(), c.exec);
        EXPECT_EQ(f.ButtonFile->isEnabled(), c.file);
        EXPECT_EQ(f.ButtonInst->isEnabled(), c.inst);
        EXPECT_EQ(f.ButtonUninst->isEnabled(), c.uninst);
    }
}

TEST_F(EditionsTest, StartSelectionFileIsTakenFromTheEditionFolderNotTheWorkingFolder)
{
    const QString dir = install(QStringLiteral("dize"), "costpick.exe");
    put(dir + "costconf.ini");
    // The fixture makes cwd the working folder, so a bare relative lookup would find this file
    // instead of the edition's.
    put(path("cwd/costconf.ini")); // a stray one where the program runs
    TForm1 f;
    f.show();
    choose(f, QStringLiteral("dize"));
    EXPECT_EQ(f.PlanpickIni, dir + "costconf.ini");
}

TEST_F(EditionsTest, StartRunsTheLauncherWithItsParameters)
{
    install(QStringLiteral("ホルネ上水"), "exec/planpick.exe");
    TForm1 f;
    f.show();
    choose(f, QStringLiteral("ホルネ上水"));
    psys::MessageScript script;
    f.ButtonExecClick();
    EXPECT_EQ(logLines(log), QStringList{"/W"});
    EXPECT_TRUE(script.dialogs().isEmpty());
}

TEST_F(EditionsTest, BaseEditionAsksForWaterOrSewerFirst)
{
    install(QStringLiteral("ホルネ"), "exec/planpick.exe");
    TForm1 f;
    f.show();
    choose(f, QStringLiteral("ホルネ"));
    psys::MessageScript script;
    // The handler presses the second choice before closing the dialog, and the launcher then gets
    // /D where ホルネ上水 gets /W without being asked.
    script.onDialog([&](QDialog*) {
        f.ZYougeButton2->click();
        return 2;
    });
    f.ButtonExecClick();
    EXPECT_EQ(logLines(log), QStringList{"/D"});
    ASSERT_EQ(script.dialogs().size(), 1);
}

TEST_F(EditionsTest, InstallRunsTheInstallerFoundAndWaits)
{
    const QString installer = prog + "one/setup_horunew_1.exe";
    // The short sleep makes the wait visible: if the click handler returned early, the log would
    // still be empty when it is read right after.
    put(installer, QStringLiteral("#!/bin/sh\nsleep 0.3\necho done >> '%1'\n").arg(log).toUtf8());
    QFile::setPermissions(installer, QFile::permissions(installer) | QFileDevice::ExeOwner);
    TForm1 f;
    f.show();
    choose(f, QStringLiteral("ホルネ上水"));
    ASSERT_TRUE(f.ButtonInst->isEnabled());
    psys::MessageScript script;
    f.ButtonInstClick();
    EXPECT_EQ(QString::fromUtf8(get(log)), "done\n"); // waited for
    EXPECT_TRUE(f.ButtonInst->isEnabled());
    EXPECT_TRUE(script.shown().isEmpty()); // no settings data beside the installer: nothing asked
}

TEST_F(EditionsTest, InstallWithSeveralInstallersRunsThePathOfTheOneChosen)
{
    // Two of the three installers share a file name, so the name alone cannot tell which one to
    // run; the chosen row has to lead back to its path.
    script(prog + "a/setup_horunew_1.exe", path("a.log"));
    script(prog + "b/setup_horunew_2.exe", path("b.log"));
    script(prog + "setup_horunew_2.exe", path("root.log"));
    TForm1 f;
    f.show();
    choose(f, QStringLiteral("ホルネ上水"));
    // From here on the name script means this object and hides the helper function, so the
    // installers are written before it.
    psys::MessageScript script;
    script.onDialog([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("インストーラ選択"));
        EXPECT_EQ(f.InstExeList->count(), 3);
        f.InstExeListDblClick(f.InstExeList->findItems("setup_horunew_2.exe", Qt::MatchExactly).value(0));
        return 1;
    });
    f.ButtonInstClick();
    // Sorted by path: a/…_1, b/…_2, …_2 at the top; the first _2 is b's.
    EXPECT_FALSE(get(path("b.log")).isEmpty());
    // A script that runs writes at least a line break, and get returns nothing for a missing file,
    // so an empty result means the installer did not run.
    EXPECT_TRUE(get(path("root.log")).isEmpty());
    EXPECT_TRUE(get(path("a.log")).isEmpty());
}

TEST_F(EditionsTest, UninstallRunsOnlyAProgramOfTheEditionFolder)
{
    const QString dir = install(QStringLiteral("dize"), "costpick.exe");
    script(dir + "uninst.exe", log);
    // The command has a quoted program path followed by arguments, one of them quoted because of
    // its space.
    psys::RegWriteString(key + QStringLiteral("\\dize"), "uninstall", "\"" + dir + "uninst.exe\" /S \"a b\"");
    TForm1 f;
    f.show();
    choose(f, QStringLiteral("dize"));
    psys::MessageScript script;
    f.ButtonUninstClick();
    EXPECT_EQ(QString::fromUtf8(get(log)), "/S a b\n");
    EXPECT_TRUE(script.shown().isEmpty());

    // The program is now /bin/sh, which lies outside the edition folder. It must be refused with a
    // message, and the log must keep only its first line.
    psys::RegWriteString(key + QStringLiteral("\\dize"), "uninstall", "/bin/sh -c \"echo bad >> " + log + "\"");
    // The changed command is picked up by reading the editions again, after which the edition has
    // to be chosen anew.
    f.InitializeClick();
    choose(f, QStringLiteral("dize"));
    f.ButtonUninstClick();
    EXPECT_EQ(QString::fromUtf8(get(log)), "/S a b\n");
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].caption.startsWith(QStringLiteral("実行できません (")));
}

TEST_F(EditionsTest, InstallOffersTheSettingsDataBesideTheInstaller)
{
    const QString dir = install(QStringLiteral("ホルネ上水"), "exec/planpick.exe");
    // With this folder present, the settings data goes into the edition folder and not the
    // documents.
    QDir().mkpath(dir + "APPAREA");
    script(prog + "setup_horunew_1.exe", log);
    // Town holds its file one folder down and Village directly; the question lists both by their
    // top folder name.
    put(prog + "data_horune/Town/water/apparea.ini", "town");
    put(prog + "data_horune/Village/apparea.ini", "village");
    TForm1 f;
    f.show();
    choose(f, QStringLiteral("ホルネ上水"));
    psys::MessageScript s;
    s.answer(psys::IDYES);
    f.ButtonInstClick();
    // The question and the closing notice make two messages. ASSERT stops the test here if one is
    // missing, before they are read by index.
    ASSERT_EQ(s.shown().size(), 2);
    EXPECT_EQ(s.shown()[0].text, QStringLiteral("設定データをインストールしますか？\r\n\r\nコピー元：") + prog
                                     + QStringLiteral("data_horune/\r\nコピー先：") + dir
                                     + QStringLiteral("APPAREA/\r\n\r\nTown\r\nVillage"));
    EXPECT_EQ(s.shown()[1].text, QStringLiteral("設定データのインストール完了しました"));
    EXPECT_EQ(get(dir + "APPAREA/Town/water/apparea.ini"), "town");
    EXPECT_EQ(get(dir + "APPAREA/Village/apparea.ini"), "village");
}
