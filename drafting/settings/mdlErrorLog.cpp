/*
 * Keeps one pending error for the whole program, turns it into message text or a warning box, and
 * writes lines to small log files. RaiseError overwrites whatever was pending, and the error then
 * stays until ClearError or ReportCommandError empties it; FormatErrorText only reads it. The box
 * title comes through a callback, so it is empty until a provider is set.
 */
#include "mdlErrorLog.h"

#include "mdlSystemPath.h"
#include "sys/MessageService.h"
#include "text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mdlErrorLog {

namespace {
PendingError g_err;
std::function<QString()> g_nameProvider;
const QString kCR = QStringLiteral("\r");
}

PendingError& Err() { return g_err; }
void RaiseError(int number, const QString& source, const QString& description) { g_err = {number, source, description}; }
void ClearError() { g_err = PendingError(); }
bool ErrorPending() { return g_err.Number != 0; }

void SetRunningCommandNameProvider(std::function<QString()> provider) { g_nameProvider = std::move(provider); }
QString RunningCommandName() { return g_nameProvider ? g_nameProvider() : QString(); }

bool WriteLogLine(bool append, const QString& logName, const QString& key, const QString& value)
{
    if (logName.isEmpty())
        return false;
    const QString folder = mdlSystemPath::SystemInfFolder();
    if (folder.isEmpty())
        return false;
    const QString path = QDir(folder).filePath(logName + QStringLiteral(".log"));
    const QString line = (key.isEmpty() && value.isEmpty()) ? QString() : key + QLatin1Char(':') + value;
    // A log grows line by line, so it is appended in place rather than replaced whole.
    QFile f(path);
    if (!f.open(append ? (QIODevice::WriteOnly | QIODevice::Append) : (QIODevice::WriteOnly | QIODevice::Truncate)))
        return false;
    // The file is opened without text translation and the CR LF is written out here, so the line
    // end is the same on every platform. A short write counts as failure.
    const QByteArray bytes = ptext::toCp932(line) + "\r\n";
    return f.write(bytes) == bytes.size();
}

bool ReportCommandError(const QString& procedure, QString message)
{
    bool had = false;
    if (ErrorPending()) {
        // The CR only separates two texts; with an empty message the text starts at the error
        // number.
        if (!message.isEmpty())
            message += kCR;
        message += QString::number(g_err.Number) + QLatin1Char(' ') + g_err.Source + kCR + g_err.Description;
        // The error's text is already copied into message, so it can be cleared before the box is
        // shown.
        ClearError();
        had = true;
    }
    if (!message.isEmpty())
        psys::MessageBox(procedure + QLatin1Char(':') + message, RunningCommandName(), psys::MB_OK | psys::MB_ICONWARNING);
    return had;
}

QString FormatErrorText(const QString& text)
{
    if (!ErrorPending())
        return QString();
    return text + kCR + QString::number(g_err.Number) + QLatin1Char(' ') + g_err.Source + kCR + g_err.Description;
}

} // namespace mdlErrorLog
