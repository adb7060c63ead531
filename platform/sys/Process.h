#pragma once
// Starting other programs. Never through a shell: the program is run with exactly the given
// arguments.
#include <QString>
#include <QStringList>

#include <memory>

namespace psys {

class ProcessHandle {
public:
    // What exitCode() answers while the process runs, as on Windows.
    static constexpr int StillActive = 259;

    ProcessHandle();
    ~ProcessHandle();
    ProcessHandle(const ProcessHandle&);
    ProcessHandle& operator=(const ProcessHandle&);
    ProcessHandle(ProcessHandle&&) noexcept;
    ProcessHandle& operator=(ProcessHandle&&) noexcept;

    // The program is a path or a name looked up in the program folder and on PATH (".exe" at the
    // end is optional; names are matched case-insensitively). The working folder is workDir, or
    // the program's folder when empty. `hidden` asks for no window (nothing to do here).
    // An invalid handle when the program cannot be started (see errorString()). A handle that is
    // dropped does not stop the program.
    static ProcessHandle start(const QString& program, const QStringList& args, bool hidden = false,
                               const QString& workDir = {});

    bool isValid() const;
    bool isRunning() const;
    // True when the process has ended within the time (-1: no limit).
    bool wait(int timeoutMs = -1);
    // The exit code once ended (128 + signal number when killed by a signal), StillActive while
    // running, -1 for an invalid handle.
    int exitCode() const;
    qint64 pid() const;
    // Why start() failed: a Japanese text, and the system's error number (0 when it started).
    QString errorString() const;
    int systemError() const;

private:
    struct State;
    std::shared_ptr<State> d_;
};

// Splits a Windows command line the way programs there split theirs: the program (up to the
// first blank, or in double quotes), then arguments separated by blanks, with double quotes
// grouping and backslashes escaping a double quote.
QStringList splitCommandLine(const QString& commandLine);

// The command line that splitCommandLine splits back into the program and the arguments: the
// program in double quotes (left out when empty), then each argument, in double quotes where it
// holds a blank, a tab or a double quote, or is empty.
QString joinCommandLine(const QString& program, const QStringList& args);

// The program file start() would run: the path, or the name looked up as start() does; empty
// when there is none.
QString findProgram(const QString& program);

// Starts and waits; the exit code, or -1 when the program could not be started.
int runAndWait(const QString& program, const QStringList& args, bool hidden = false,
               const QString& workDir = {});

} // namespace psys
