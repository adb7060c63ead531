/*
 * Opens one of two folders in a file manager; the flag given to the constructor decides which.
 * Execute asks mdlSystemPath for the path only when it runs, and shows a message if OpenFolder
 * returns false.
 */
#include "clsUtilityFoldOpen.h"

#include "core/mdlManageCommand.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"
#include "sys/OutsidePrograms.h"

#include <QDesktopServices>
#include <QUrl>

clsUtilityFoldOpen::clsUtilityFoldOpen(bool project) : project_(project)
{
    mdlManageCommand::SetCommandName(QStringLiteral("[ｲﾝｽﾄﾗｸﾀ]地区ﾌｫﾙﾀﾞ開く"));
    mdlManageCommand::SetGuidance(QStringLiteral("地区フォルダオープン中です･･･\""));
}

bool clsUtilityFoldOpen::OpenFolder(const QString& folder)
{
    // The path is given exactly one added slash, and only if it does not already end in one.
    const QString target = folder.endsWith(u'/') ? folder : folder + u'/';
    // A file manager set for explorer.exe in the programs file, else the desktop's own.
    if (!psys::findOutsideProgram(QStringLiteral("explorer.exe")).isEmpty()) {
        // A start counts as successful when the returned handle is valid; the folder window itself
        // is not waited for here.
        psys::OutsideStart how;
        how.quiet = true;
        return psys::startOutsideProgram(QStringLiteral("explorer.exe"), {target}, how).isValid();
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

bool clsUtilityFoldOpen::Execute(FrmDraw*)
{
    const QString folder = project_ ? mdlSystemPath::ProjectFolder() : mdlSystemPath::AreaFolder();
    if (!OpenFolder(folder))
        psys::MessageBox(QStringLiteral("ﾌｫﾙﾀﾞｵｰﾌﾟﾝに失敗しました。"), QStringLiteral("ﾌｫﾙﾀﾞｵｰﾌﾟﾝ 不正"),
                         psys::MB_OK | psys::MB_ICONINFORMATION);
    return true;
}
