#pragma once
// The pending run-time error, its reports, and the small log files in SystemInf.
#include <QString>
#include <functional>

namespace mdlErrorLog {

// The error a trapped fault leaves for the next report (number 0 = none).
struct PendingError {
    int Number = 0;
    QString Source;
    QString Description;
};
PendingError& Err();
void RaiseError(int number, const QString& source, const QString& description);
void ClearError();
bool ErrorPending();

// The name the warning boxes are titled with: the running command's, told by the command stack.
void SetRunningCommandNameProvider(std::function<QString()> provider);
QString RunningCommandName();

// One line key + ":" + value (an empty line when both are empty) into <SystemInf>/<logName>.log,
// appended or replacing the file; an empty name writes nothing.
bool WriteLogLine(bool append, const QString& logName, const QString& key, const QString& value);

// With an error pending, appends its number, source and description to the message and clears
// it (True); then shows a non-empty message as procedure + ":" + message.
bool ReportCommandError(const QString& procedure, QString message);

// text + CR + number and source + CR + description; "" when no error is pending.
QString FormatErrorText(const QString& text);

} // namespace mdlErrorLog
