/*
 * Starts real programs through runAndWait and ProcessHandle and checks exit codes, argument
 * passing, working folders and start errors, then checks the single-instance lock between two
 * processes. The lock test runs this same binary again: runChild passes the lock name and mode
 * through the environment, the child test tries to take the lock, and its exit code carries the
 * answer back.
 */
#include "sys/Process.h"
#include "sys/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace psys;

TEST(Process, ExitCodesAndArguments)
{
    // A normal exit gives the program's own code, death by a signal gives 128 plus its number
    // (kill -9 gives 137), and -1 means that nothing was started. In the argument row the word
    // "sh" after the script becomes $0, so the text under test is $1.
    struct Case {
        QString program;
        QStringList args;
        int code;
    } cases[] = {
        {"/bin/true", {}, 0},
        {"/bin/false", {}, 1},
        {"true", {}, 0}, // looked up on PATH
        {"sh", {"-c", "exit 3"}, 3},
        // Arguments reach the program as they are: no shell splits or expands them.
        {"sh", {"-c", "[ \"$1\" = 'a b;$(x)' ] && [ \"$#\" = 1 ]", "sh", "a b;$(x)"}, 0},
        {"sh", {"-c", "kill -9 $$"}, 128 + 9},
        {"/no/such/program", {}, -1},
        {"no-such-program-anywhere", {}, -1},
        {"/etc/passwd", {}, -1}, // not a program
    };
    for (const Case& c : cases) EXPECT_EQ(runAndWait(c.program, c.args), c.code) << c.program.toStdString();
}

TEST(Process, MissingProgramIsReported)
{
    ProcessHandle h = ProcessHandle::start("/no/such/program", {});
    EXPECT_FALSE(h.isValid());
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(h.exitCode(), -1);
    EXPECT_FALSE(h.wait(0));
    EXPECT_TRUE(h.errorString().contains(u"見つかりません"_qs)) << h.errorString().toStdString();
    EXPECT_FALSE(ProcessHandle().isValid());
}

TEST(Process, RunsWhileNotWaitedForAndCanBeWaitedLater)
{
    ProcessHandle h = ProcessHandle::start("sleep", {"0.3"}, true);
    ASSERT_TRUE(h.isValid());
    EXPECT_TRUE(h.isRunning());
    EXPECT_EQ(h.exitCode(), ProcessHandle::StillActive);
    EXPECT_FALSE(h.wait(10));
    // Copies share the state of the process: waiting through the copy must make h report the end
    // and the exit code too.
    ProcessHandle copy = h;
    EXPECT_TRUE(copy.wait(10000));
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(h.exitCode(), 0);
    EXPECT_TRUE(h.wait()); // again: already ended
}

TEST(Process, DroppedHandleLeavesProgramRunning)
{
    QTemporaryDir dir;
    const QString mark = dir.filePath("done");
    // The returned handle is a temporary that dies at the end of this statement, while the script
    // still sleeps. The mark file can appear only if the program outlives it.
    ProcessHandle::start("sh", {"-c", "sleep 0.2; echo > \"$1\"", "sh", mark});
    for (int i = 0; i < 500 && !QFile::exists(mark); ++i) ::usleep(10000);
    EXPECT_TRUE(QFile::exists(mark));
}

TEST(Process, WorkingFolder)
{
    QTemporaryDir dir;
    // pwd -P resolves links, so the expected path has to be canonical too; a temporary folder
    // reached through a link would compare unequal otherwise.
    EXPECT_EQ(runAndWait("sh", {"-c", "[ \"$(pwd -P)\" = \"$1\" ]", "sh", QDir(dir.path()).canonicalPath()}, false,
                         dir.path()),
              0);
    EXPECT_EQ(runAndWait("/bin/sh", {"-c", "[ \"$(pwd -P)\" = /bin ] || [ \"$(pwd -P)\" = /usr/bin ]"}), 0);
    EXPECT_EQ(runAndWait("/bin/true", {}, false, dir.filePath("missing")), -1);
}

TEST(Process, WindowsStyleProgramName)
{
    QTemporaryDir dir;
    const QString prog = dir.filePath("Tool");
    {
        // The inner block closes the file before it is run: the text has to be flushed, and Linux
        // refuses to execute a file that is open for writing.
        QFile f(prog);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 7\n");
    }
    QFile::setPermissions(prog, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(runAndWait(dir.filePath("tool.exe"), {}), 7);
    EXPECT_EQ(runAndWait(QDir::toNativeSeparators(dir.filePath("TOOL.EXE")).replace('/', '\\'), {}), 7);
}

// The test program itself stands in for a second instance: run with VORN_INSTANCE_CHILD set, this
// test takes the lock and exits with 0 when it got it, 1 when not; "crash" leaves the lock behind.
TEST(SingleInstanceChild, Acquire)
{
    const QByteArray mode = qgetenv("VORN_INSTANCE_CHILD");
    if (mode.isEmpty()) GTEST_SKIP() << "helper for the single-instance tests";
    const bool got = acquireSingleInstance(qEnvironmentVariable("VORN_INSTANCE_NAME"));
    // _exit skips exit handlers and static destructors, so no cleanup code of this process can
    // release the lock on the way out.
    if (mode == "crash") ::_exit(got ? 0 : 1);
    std::exit(got ? 0 : 1);
}

namespace {

// Test runs of other build folders may run at the same time: a name of this run's own.
const QString kName = QStringLiteral("vorn-test-instance-%1").arg(QCoreApplication::applicationPid());

// The child inherits the environment, so both variables are set before the start. The mode is
// removed afterwards because an Acquire test run later in this process, as with shuffled or
// repeated runs, would end the whole test run.
int runChild(const char* mode)
{
    qputenv("VORN_INSTANCE_NAME", kName.toUtf8());
    qputenv("VORN_INSTANCE_CHILD", mode);
    const int code = runAndWait(QCoreApplication::applicationFilePath(),
                                {"--gtest_filter=SingleInstanceChild.Acquire"});
    qunsetenv("VORN_INSTANCE_CHILD");
    return code;
}

} // namespace

TEST(SingleInstance, SecondInstanceIsRefusedAndDeadOneDoesNotCount)
{
    EXPECT_EQ(runChild("crash"), 0);       // took it and died without letting go
    ASSERT_TRUE(acquireSingleInstance(kName)); // a dead holder does not count
    EXPECT_TRUE(acquireSingleInstance(kName.toUpper())); // the holder may ask again
    EXPECT_EQ(runChild("normal"), 1);          // another process may not
    releaseSingleInstance(kName);
    EXPECT_EQ(runChild("normal"), 0);
}

TEST(Process, SplitsWindowsCommandLines)
{
    // Backslashes are special only before a quote. Without the C++ escapes one row reads p a\\b
    // \"q\" "x\\": a\\b keeps both, \"q\" gives literal quotes, and x ends in one backslash
    // followed by the closing quote.
    struct Case {
        const char* line;
        QStringList args;
    } cases[] = {
        {"", {}},
        {"prog", {"prog"}},
        {"\"C:\\Program Files\\Vorn\\unins000.exe\" /SILENT", {"C:\\Program Files\\Vorn\\unins000.exe", "/SILENT"}},
        {"C:\\Vorn\\setup.exe  a   b", {"C:\\Vorn\\setup.exe", "a", "b"}},
        {"p \"a b\" c\"d e\"f", {"p", "a b", "cd ef"}},
        {"p a\\\\b \\\"q\\\" \"x\\\\\"", {"p", "a\\\\b", "\"q\"", "x\\"}},
        {"p \"say \"\"hi\"\"\"", {"p", "say \"hi\""}},
        {"p \"\"", {"p", ""}},
        {"\"unterminated prog", {"unterminated prog"}},
        {"p \"open to the end", {"p", "open to the end"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitCommandLine(c.line), c.args) << c.line;
}

TEST(Process, StartErrorNumber)
{
    EXPECT_EQ(ProcessHandle::start("/no/such/program", {}).systemError(), ENOENT);
    QTemporaryDir dir;
    EXPECT_EQ(ProcessHandle::start("/bin/true", {}, false, dir.filePath("missing")).systemError(), ENOENT);
    EXPECT_EQ(ProcessHandle::start("/bin/true", {}).systemError(), 0);
}
