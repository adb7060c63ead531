/*
 * Launches programs with fork and execv, follows them with waitpid, and converts between argument
 * lists and Windows command lines. start() looks the program up, forks, and learns through a pipe
 * whether execv worked; the pid or the error goes into a State that copies of a handle share.
 * isRunning(), wait() and exitCode() go through State::poll, which collects the child once and
 * keeps its status for later calls. Splitting and joining command lines is independent of
 * launching, but the two must keep to the same quoting rules.
 */
#include "Process.h"

#include "SpecialFolders.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace psys {

struct ProcessHandle::State {
    // Stays -1 when the start failed; isValid() rests on this alone, so a handle remains valid
    // after its program has ended.
    pid_t pid = -1;
    QString error;
    int sysError = 0;
    mutable std::mutex m;
    // Once this is set, waitpid must not be called for pid again, as the system may have given the
    // number to another child. status then holds the raw waitpid status, or -1 when it could not
    // be collected.
    bool reaped = false;
    int status = 0;

    ~State()
    {
        // The program goes on running; someone still has to collect it when it ends.
        if (pid > 0 && !reaped) {
            // The pid is copied because this State is gone while the thread still waits; detaching
            // keeps the destructor from blocking.
            std::thread([p = pid] {
                int st;
                while (::waitpid(p, &st, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        }
    }

    // Tells whether the program has ended, waiting for that when block is set. The mutex keeps two
    // threads from collecting the same pid.
    bool poll(bool block)
    {
        std::lock_guard lock(m);
        if (reaped) return true;
        int st = 0;
        pid_t r;
        do r = ::waitpid(pid, &st, block ? 0 : WNOHANG);
        while (r < 0 && errno == EINTR);
        // With WNOHANG, 0 means still running. An error such as ECHILD falls through and counts as
        // ended with status -1, so wait() does not loop on a child that cannot be collected.
        if (r == 0) return false;
        reaped = true;
        status = r == pid ? st : -1;
        return true;
    }
};

namespace {

bool runnable(const QString& p)
{
    // Folders usually carry the execute permission too, hence the isFile() test.
    const QFileInfo fi(p);
    return fi.isFile() && fi.isExecutable();
}

// A path as Windows data writes it: ".exe" optional, letter case free.
QString findProgramFile(const QString& path)
{
    // The name as given goes first, so "a.exe" wins over "a" when both exist; each is tried as
    // spelled before the lookup that ignores letter case.
    QStringList candidates{path};
    if (path.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) candidates << path.chopped(4);
    for (const QString& c : candidates) {
        if (runnable(c)) return c;
        const QString r = resolveCaseInsensitive(c);
        if (runnable(r)) return r;
    }
    return {};
}

QString findProgramPath(const QString& programIn)
{
    // A name with a slash counts as a path and is not searched for elsewhere. A bare "x.exe" is
    // tried as x.exe, then x in the program folder, then as x.exe and last x on PATH.
    QString program = programIn.contains(u'\\') ? fromWindowsPath(programIn) : programIn;
    if (program.isEmpty()) return {};
    if (program.contains(u'/')) return findProgramFile(program);
    if (QString p = findProgramFile(programFolder() + u'/' + program); !p.isEmpty()) return p;
    if (QString p = QStandardPaths::findExecutable(program); !p.isEmpty()) return p;
    if (program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        return QStandardPaths::findExecutable(program.chopped(4));
    return {};
}

} // namespace

ProcessHandle::ProcessHandle() = default;
ProcessHandle::~ProcessHandle() = default;
ProcessHandle::ProcessHandle(const ProcessHandle&) = default;
ProcessHandle& ProcessHandle::operator=(const ProcessHandle&) = default;
ProcessHandle::ProcessHandle(ProcessHandle&&) noexcept = default;
ProcessHandle& ProcessHandle::operator=(ProcessHandle&&) noexcept = default;

ProcessHandle ProcessHandle::start(const QString& program, const QStringList& args, bool hidden,
                                   const QString& workDir)
{
    ProcessHandle h;
    // Made before anything can fail, so that an invalid handle can still carry its error text and
    // number.
    h.d_ = std::make_shared<State>();
    const QString exe = findProgramPath(program);
    if (exe.isEmpty()) {
        h.d_->error = QStringLiteral("プログラム「%1」が見つかりません。").arg(program);
        h.d_->sysError = ENOENT;
        return h;
    }
    const QString dir = workDir.isEmpty() ? QFileInfo(exe).absolutePath() : workDir;

    // Everything the child needs is prepared before fork: after it only exec-safe calls run.
    const QByteArray exeBytes = QFile::encodeName(exe);
    const QByteArray dirBytes = QFile::encodeName(dir);
    // Owns the characters argv points to, so it must stay unchanged once argv is filled. By
    // convention the first argument is the program itself; execv needs the closing null pointer.
    std::vector<QByteArray> argBytes;
    argBytes.push_back(exeBytes);
    for (const QString& a : args) argBytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : argBytes) argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    // Close-on-exec makes this pipe the success signal: a working execv closes the child's write
    // end without a byte sent, a failure sends errno through it.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        h.d_->sysError = errno;
        h.d_->error = QStringLiteral("プログラム「%1」を実行できません。(%2)").arg(program).arg(errno);
        return h;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        // No handles are inherited but the standard ones.
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        // Blocked and ignored signals survive execv; without this reset the program would inherit
        // the calling thread's mask and an ignored SIGPIPE.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        int err = 0;
        // A working folder that cannot be entered fails the start instead of running the program
        // elsewhere.
        if (::chdir(dirBytes.constData()) != 0) err = errno;
        else {
            ::execv(exeBytes.constData(), argv.data());
            err = errno;
        }
        // After the report the child leaves with _exit, which skips the exit handlers and stdio
        // buffers copied from the parent.
        [[maybe_unused]] ssize_t w = ::write(fds[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        h.d_->sysError = errno;
        ::close(fds[0]);
        h.d_->error = QStringLiteral("プログラム「%1」を実行できません。(%2)").arg(program).arg(errno);
        return h;
    }
    int err = 0;
    ssize_t n;
    // Waits until execv has succeeded (end of file, n is 0) or failed (an errno arrives). The
    // parent must have closed its own write end by now, or end of file would not come.
    do n = ::read(fds[0], &err, sizeof err);
    while (n < 0 && errno == EINTR);
    ::close(fds[0]);
    h.d_->pid = pid;
    if (n > 0) {
        // The failed child is exiting, so this wait is short and leaves no zombie; pid -1 then
        // makes the handle invalid.
        h.d_->poll(true);
        h.d_->pid = -1;
        h.d_->sysError = err;
        h.d_->error = QStringLiteral("プログラム「%1」を実行できません。(%2)").arg(program, QString::fromLocal8Bit(std::strerror(err)));
    }
    return h;
}

bool ProcessHandle::isValid() const { return d_ && d_->pid > 0; }

bool ProcessHandle::isRunning() const { return isValid() && !d_->poll(false); }

bool ProcessHandle::wait(int timeoutMs)
{
    if (!isValid()) return false;
    if (timeoutMs < 0) return d_->poll(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Polled before the clock is checked, so a timeout of 0 still tests once and an ended
        // program is reported even when time is up.
        if (d_->poll(false)) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int ProcessHandle::exitCode() const
{
    if (!isValid()) return -1;
    if (!d_->poll(false)) return StillActive;
    std::lock_guard lock(d_->m);
    if (d_->status < 0) return -1;
    // An exit status here is at most 255, so it cannot be mistaken for StillActive. A program
    // killed by signal 9 gives 137.
    if (WIFEXITED(d_->status)) return WEXITSTATUS(d_->status);
    if (WIFSIGNALED(d_->status)) return 128 + WTERMSIG(d_->status);
    return -1;
}

qint64 ProcessHandle::pid() const { return isValid() ? d_->pid : -1; }

QString ProcessHandle::errorString() const { return d_ ? d_->error : QString(); }

int ProcessHandle::systemError() const { return d_ ? d_->sysError : 0; }

QStringList splitCommandLine(const QString& cmd)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = cmd.size();
    auto blank = [&](qsizetype k) { return cmd[k] == u' ' || cmd[k] == u'\t'; };
    while (i < n && blank(i)) ++i;
    if (i >= n) return out;
    // The program: no escapes, quotes only group.
    QString prog;
    if (cmd[i] == u'"') {
        // Without a closing quote the rest of the line is the program. Backslashes stay as they
        // are here, so "C:\a b\x.exe" keeps its path intact.
        const qsizetype end = cmd.indexOf(u'"', i + 1);
        prog = cmd.mid(i + 1, (end < 0 ? n : end) - i - 1);
        i = end < 0 ? n : end + 1;
    } else {
        while (i < n && !blank(i)) prog += cmd[i++];
    }
    out << prog;
    for (;;) {
        while (i < n && blank(i)) ++i;
        if (i >= n) break;
        QString arg;
        bool quoted = false;
        while (i < n && (quoted || !blank(i))) {
            if (cmd[i] == u'\\') {
                qsizetype slashes = 0;
                while (i < n && cmd[i] == u'\\') ++slashes, ++i;
                if (i < n && cmd[i] == u'"') {
                    // Before a quote, each pair of backslashes gives one; an odd one left over
                    // makes the quote literal. Three backslashes and a quote give one backslash
                    // and a quote. After an even count the quote is left for the next round, where
                    // it opens or closes a group.
                    arg += QString(slashes / 2, u'\\');
                    if (slashes % 2) {
                        arg += u'"';
                        ++i;
                    }
                } else {
                    arg += QString(slashes, u'\\');
                }
            } else if (cmd[i] == u'"') {
                // Inside quotes a doubled quote stands for one and the group goes on: "a""b" gives
                // a"b.
                if (quoted && i + 1 < n && cmd[i + 1] == u'"') {
                    arg += u'"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg += cmd[i++];
            }
        }
        // Also reached for a bare "", which yields an empty argument.
        out << arg;
    }
    return out;
}

namespace {

QString quoteArgument(const QString& a)
{
    // An empty argument must be quoted, or it would vanish when the line is split again.
    if (!a.isEmpty() && !a.contains(u' ') && !a.contains(u'\t') && !a.contains(u'"')) return a;
    QString out = QStringLiteral("\"");
    // Backslashes are held back until the next character shows whether they need doubling: x\y
    // stays as it is, while a quote after one backslash is written with three before it.
    qsizetype slashes = 0;
    for (const QChar c : a) {
        if (c == u'\\') {
            ++slashes;
            continue;
        }
        // Backslashes before a double quote are doubled, and the quote escaped.
        out += QString(c == u'"' ? slashes * 2 + 1 : slashes, u'\\');
        slashes = 0;
        out += c;
    }
    out += QString(slashes * 2, u'\\'); // before the closing quote
    return out + u'"';
}

} // namespace

QString joinCommandLine(const QString& program, const QStringList& args)
{
    QStringList parts;
    // The program part knows no escapes (a double quote cannot stand in it).
    if (!program.isEmpty()) parts << u'"' + QString(program).remove(u'"') + u'"';
    for (const QString& a : args) parts << quoteArgument(a);
    return parts.join(u' ');
}

QString findProgram(const QString& program) { return findProgramPath(program); }

int runAndWait(const QString& program, const QStringList& args, bool hidden, const QString& workDir)
{
    ProcessHandle h = ProcessHandle::start(program, args, hidden, workDir);
    // -1 can also come from exitCode() below, when the program ran but its status could not be
    // collected.
    if (!h.isValid()) return -1;
    h.wait();
    return h.exitCode();
}

} // namespace psys
