#pragma once
// Start-up and shutdown of the drafting program.
#include <QString>
#include <QStringList>

class frmMain;

namespace mdlStartup {

struct CommandLine {
    QString Title;            // "/T" and a title
    bool MultipleInstance = false;  // "/MC"
};
// The command line split on " /".
CommandLine ParseCommandLine(const QString& line);
CommandLine ParseCommandLine(const QStringList& args);

// The whole start-up in order; on failure its reason has been shown titled "内部エラー" and
// nullptr comes back. programFolder empty: the folder of the running program.
frmMain* StartDraftingProgram(const CommandLine& cmd, const QString& programFolder = {});

// The control version the program needs: 2.5.0 with a build number above 206.
bool IsControlVersionCurrent(int major, int minor, int release, int build);

inline const QString InternalErrorTitle = QStringLiteral("内部エラー");
inline const QString AlreadyRunning = QStringLiteral("既に本アプリケーションが起動しています。");
inline const QString OldControl = QStringLiteral("最新のPlotweaverではありません");
inline const QString OfferBackup = QStringLiteral("前回のバックアップファイルを開きますか？");
inline const QString BackupUnreadable = QStringLiteral("次の図面のバックアップファイルを読み込めませんでした。開いた図面のままです。");

}  // namespace mdlStartup
