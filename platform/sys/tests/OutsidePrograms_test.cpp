/*
 * Checks finding, starting and waiting for other programs. A small recorder program takes their
 * place and writes down its arguments and working folder, which the tests compare with what was
 * asked for. The path of a program comes from an ini file that the fixture writes, and failed
 * starts are seen through a MessageScript. The ini setting and the environment variables are
 * shared by the whole process, so the fixture sets them before each test and clears them
 * afterwards.
 */
#include "sys/MessageService.h"
#include "sys/OutsidePrograms.h"
#include "sys/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace psys;

namespace {

const QString kRecorder = QStringLiteral(VORN_RECORD_ARGS);

class Outside : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MessageScript script;
    QString ini, rec;

    void SetUp() override
    {
        ini = dir.filePath("programs.ini");
        rec = dir.filePath("args.rec");
        setOutsideProgramsFile(ini);
        // The recorder inherits this variable and learns from it where to write.
        qputenv("VORN_RECORD_FILE", QFile::encodeName(rec));
        qunsetenv("VORN_RECORD_EXIT");
    }
    void TearDown() override
    {
        setOutsideProgramsFile({});
        qunsetenv("VORN_RECORD_FILE");
        qunsetenv("VORN_RECORD_EXIT");
    }
    // Names the program's path in the ini file, then drops the cached copy so that the next lookup
    // reads the new entry.
    void set(const QString& key, const QString& path)
    {
        ASSERT_TRUE(WritePrivateProfileString("programs", key, path, ini));
        clearProfileCache();
    }
    // The arguments the recorder was given, then its working folder.
    QStringList recorded() const
    {
        QFile f(rec);
        // The marker separates a program that never ran from one that ran without arguments, which
        // still records its folder.
        if (!f.open(QIODevice::ReadOnly)) return {"<not run>"};
        QStringList out;
        for (const QByteArray& a : f.readAll().split('\0')) out << QString::fromUtf8(a);
        out.removeLast(); // after the last NUL
        return out;
    }
    QString makeFile(const QString& name, const QByteArray& data, bool exec)
    {
        const QString p = dir.filePath(name);
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(data);
        // Closed before it is made runnable and started, as Linux refuses to execute a file that
        // is open for writing.
        f.close();
        // The execute permission decides whether the file counts as a program, so tests can make
        // one that is present but not runnable.
        if (exec) f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return p;
    }
};

// Waiting is needed wherever a test reads the exit code or the record straight after the start.
OutsideStart waiting()
{
    OutsideStart how;
    how.wait = true;
    return how;
}

} // namespace

TEST_F(Outside, ArgumentsArriveAsGivenWithoutAShell)
{
    set("pickset.exe", kRecorder);
    // Each argument holds something a shell or a careless join would change: spaces, quotes, an
    // empty string, a trailing backslash, a command substitution and a wildcard.
    const QStringList args{u"現場 A.sdr"_qs, "say \"hi\"", "", "a\\b\\", "$(rm -rf x); `y` | z > w", u"'単'"_qs, "*"};
    ProcessHandle h = startOutsideProgram("pickset.exe", args, waiting());
    ASSERT_TRUE(h.isValid()) << h.errorString().toStdString();
    EXPECT_EQ(h.exitCode(), 0);
    QStringList want = args;
    want << QFileInfo(kRecorder).absolutePath(); // the program's own folder by default
    EXPECT_EQ(recorded(), want);
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(Outside, SetPathIsFoundUnderEverySpellingOfTheName)
{
    set("tallyfix.exe", kRecorder);
    set("menuloom", kRecorder); // without ".exe"
    // The folder, the case and the .exe ending are ignored, and the ending may be missing in the
    // ini file or in the request.
    const char* spellings[] = {"tallyfix.exe", "TallyFix.EXE", "tallyfix", "C:\\Program Files\\Vorn\\tallyfix.exe",
                               "/nowhere/tallyfix.exe", "menuloom.exe", "MENULOOM"};
    for (const char* s : spellings) EXPECT_EQ(findOutsideProgram(s), kRecorder) << s;
    EXPECT_TRUE(findOutsideProgram("pickset.exe").isEmpty());
    EXPECT_TRUE(findOutsideProgram("").isEmpty());
}

TEST_F(Outside, WorkingFolderWaitAndExitCode)
{
    set("tallyfix.exe", kRecorder);
    qputenv("VORN_RECORD_EXIT", "5");
    // The folder given here replaces the default seen above, which is the program's own folder.
    OutsideStart how = waiting();
    how.workDir = dir.path();
    ProcessHandle h = startOutsideProgram("tallyfix.exe", {"/ug"}, how);
    ASSERT_TRUE(h.isValid());
    EXPECT_FALSE(h.isRunning()); // waited for
    EXPECT_EQ(h.exitCode(), 5);
    EXPECT_EQ(recorded(), (QStringList{"/ug", QDir(dir.path()).canonicalPath()}));
}

TEST_F(Outside, FailedStartsAreToldAsTheCallerAsks)
{
    // A path set for a name wins over a program of that name elsewhere: "true" is on PATH.
    set("true.exe", dir.filePath("missing/true"));
    // The two files fail for opposite reasons: one has the execute permission but no format the
    // system can run, the other a proper first line but no permission.
    const QString garbage = makeFile("garbage", "\x01\x02not a program", true);
    const QString plain = makeFile("plain", "#!/bin/sh\n", false);
    struct Case {
        QString program;
        int error;
    } cases[] = {
        {"menuloom.exe", 2},
        {"true", 2},
        {plain, 2},   // not runnable: absent
        {garbage, 8}, // runnable but no program
    };
    for (const Case& c : cases) {
        // Emptied for each row, so that the one message counted below belongs to this start.
        script.clear();
        ProcessHandle h = startOutsideProgram(c.program, {"a b"}, waiting());
        EXPECT_FALSE(h.isValid()) << c.program.toStdString();
        ASSERT_EQ(script.shown().size(), 1) << c.program.toStdString();
        EXPECT_EQ(script.shown()[0].caption, QStringLiteral("実行できません (%1)").arg(c.error));
        // The message shows the command line with each part in quotes, for example "menuloom.exe"
        // "a b".
        EXPECT_EQ(script.shown()[0].text, QStringLiteral("\"%1\" \"a b\"").arg(c.program));
    }

    script.clear();
    OutsideStart quiet;
    quiet.quiet = true;
    EXPECT_FALSE(startOutsideProgram("calc-that-is-not-there.exe", {}, quiet).isValid());
    EXPECT_TRUE(script.shown().isEmpty());

    // The caller's own text and caption replace both parts of the standard message.
    OutsideStart own;
    own.failureText = u"集計設定プログラムを起動できません。"_qs;
    own.failureCaption = "pickset";
    EXPECT_FALSE(startOutsideProgram("pickset.exe", {}, own).isValid());
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, own.failureText);
    EXPECT_EQ(script.shown()[0].caption, "pickset");
}

TEST_F(Outside, CommandLinesAreSplitNotInterpreted)
{
    // An uninstall command as the registry holds it, run unchanged.
    const QString folder = dir.filePath(u"インストール 先"_qs);
    QDir().mkpath(folder);
    const QString unins = folder + "/unins000";
    ASSERT_TRUE(QFile::copy(kRecorder, unins));
    // The line names unins000.exe while the file on disk has no ending, so the start has to find
    // it without one. The folder name holds a space, which makes the quotes necessary.
    const QString line = QStringLiteral("\"%1.exe\" /SILENT \"C:\\Vorn\\data dir\" x;y").arg(unins);
    ProcessHandle h = startCommandLine(line, waiting());
    ASSERT_TRUE(h.isValid()) << h.errorString().toStdString();
    // Quotes group words and are removed, backslashes stay as they are, and the semicolon does not
    // end the command.
    EXPECT_EQ(recorded(), (QStringList{"/SILENT", "C:\\Vorn\\data dir", "x;y", QDir(folder).canonicalPath()}));

    EXPECT_FALSE(startCommandLine("\"C:\\Program Files\\Gone\\unins000.exe\" /SILENT").isValid());
    ASSERT_EQ(script.shown().size(), 1);
    // A command line that cannot be started is shown to the user exactly as it was given.
    EXPECT_EQ(script.shown()[0].text, "\"C:\\Program Files\\Gone\\unins000.exe\" /SILENT");
    EXPECT_FALSE(startCommandLine("").isValid());
}

TEST_F(Outside, JoinedCommandLinesSplitBack)
{
    // The hard cases for quoting: no arguments, an empty one, inner quotes, a backslash at the end
    // or before a quote, and a lone tab.
    const QStringList args[] = {{}, {""}, {"a b", "c"}, {"q\"uote", "end\\"}, {"x\\\\\"y"}, {u"日本 語"_qs, "\t"}};
    for (const QStringList& a : args) {
        const QString line = joinCommandLine("C:\\Program Files\\p.exe", a);
        // Joining and splitting must be exact opposites, so the list with the program in front has
        // to come back unchanged.
        EXPECT_EQ(splitCommandLine(line), QStringList{"C:\\Program Files\\p.exe"} + a) << line.toStdString();
    }
}

TEST_F(Outside, CalculatorStandsInForTheWindowsOne)
{
    const QByteArray savedPath = qgetenv("PATH");
    const QString calc = makeFile("galculator", "#!/bin/sh\n", true);
    // PATH is cut down to the test folder, so a calculator installed on the machine cannot be
    // found instead.
    qputenv("PATH", QFile::encodeName(dir.path()));
    EXPECT_EQ(findOutsideProgram("calc.exe"), calc);
    EXPECT_EQ(findOutsideProgram("C:\\Vorn\\CALC.EXE"), calc);
    // The substitute is for the calculator only; other Windows programs stay absent.
    EXPECT_TRUE(findOutsideProgram("notepad.exe").isEmpty());
    qputenv("PATH", savedPath);
}

TEST_F(Outside, HelpFilesOpenInTheHelpViewer)
{
    set("helpviewer", kRecorder);
    const QString help = makeFile(u"ヘルプ.html"_qs, "<p>help</p>", false);
    EXPECT_TRUE(openHelpFile(help));
    // The viewer runs on its own, so its record is polled for up to 500 rounds of 10 ms until both
    // the file and the folder are there.
    for (int i = 0; i < 500 && recorded().size() < 2; ++i) QThread::msleep(10); // not waited for
    EXPECT_EQ(recorded(), (QStringList{help, QDir(dir.path()).canonicalPath()}));
    EXPECT_TRUE(script.shown().isEmpty());

    // A missing help file gives one message naming the file, and the viewer is not started.
    EXPECT_FALSE(openHelpFile(dir.filePath("help/sheetbuild.hlp")));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains("sheetbuild.hlp"));
}

TEST_F(Outside, CommandsFromDataRunOnlyFromTheFolderTheyBelongTo)
{
    // An edition's uninstaller: only a program inside the edition's folder is run.
    const QString edition = dir.filePath(u"ホルネ"_qs);
    QDir().mkpath(edition + "/exec");
    ASSERT_TRUE(QFile::copy(kRecorder, edition + "/exec/unins000"));
    QFile::link(kRecorder, edition + "/exec/escape"); // leads out of the folder
    QDir().mkpath(edition + u"2"_qs);                 // a neighbour whose name starts alike
    ASSERT_TRUE(QFile::copy(kRecorder, edition + u"2/unins000"_qs));
    set("unins000.exe", "/bin/false");                 // the programs file has no say here
    OutsideStart how = waiting();
    // With this set, the program must lie inside the folder once links and ".." are resolved.
    how.within = edition;
    ProcessHandle h = startCommandLine(QStringLiteral("\"%1/exec/unins000.exe\" /SILENT").arg(edition), how);
    ASSERT_TRUE(h.isValid());
    // /bin/false would end with 1, so 0 shows that the edition's own copy ran and not the entry in
    // the ini file.
    EXPECT_EQ(h.exitCode(), 0);
    EXPECT_EQ(recorded().value(0), "/SILENT");

    // The second line begins with the edition's path as text and ends in ホルネ2, so comparing the
    // start of the string would not be enough. /bin/true exists and could run, yet lies outside.
    const QString refused[] = {
        "unins000.exe /SILENT",                                 // a bare name
        QStringLiteral("\"%1/../ホルネ2/unins000\"").arg(edition), // climbs out
        QStringLiteral("\"%1/exec/escape\"").arg(edition),
        "/bin/true",
    };
    for (const QString& line : refused) {
        script.clear();
        EXPECT_FALSE(startCommandLine(line, how).isValid()) << line.toStdString();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown()[0].caption, u"実行できません (13)"_qs);
    }
}

TEST_F(Outside, WindowIsDisabledWhileItsProgramRuns)
{
    set("tallyfix.exe", makeFile("slow", "#!/bin/sh\nsleep 0.3\n", true));
    QWidget window;
    // Starts as true, so the check below also fails if the timer never fires.
    bool enabledMeanwhile = true;
    // Fires at 100 ms, inside the program's 300 ms sleep, and can do so only if the wait keeps
    // running events.
    QTimer::singleShot(100, &window, [&] { enabledMeanwhile = window.isEnabled(); });
    OutsideStart how = waiting();
    how.blockWhileWaiting = &window;
    ASSERT_TRUE(startOutsideProgram("tallyfix.exe", {"/ug"}, how).isValid());
    EXPECT_FALSE(enabledMeanwhile); // events ran, the window's commands did not
    // The window must be usable again once the program has ended.
    EXPECT_TRUE(window.isEnabled());
}
