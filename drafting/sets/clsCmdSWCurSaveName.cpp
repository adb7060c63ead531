/*
 * Asks for a file and writes the current drawing to it through the drawing store. Execute takes a
 * starting path and the drawing's type from ProposedPath, lets a remembered folder replace the
 * proposed one, asks before overwriting and then saves. Cancelling the file dialog raises the flag
 * behind FileCommandQuietEnd. Execute returns true on every path, so the command ends at once.
 */
#include "clsCmdSWCurSaveName.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "settings/mdlDrawingName.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace mdlSetsCommands {
// The reference is to one static flag that starts false, so callers set it by assigning to the
// call itself.
bool& FileCommandQuietEnd()
{
    static bool quiet = false;
    return quiet;
}
}  // namespace mdlSetsCommands

namespace {
const QString kTitle = QStringLiteral("名前を付けて保存");
const QString kSdrFilter = QStringLiteral("図面ファイル(*.sdr)");
const QString kDrfFilter = QStringLiteral("印刷枠定義ファイル(*.drf)");
}  // namespace

clsCmdSWCurSaveName::clsCmdSWCurSaveName()
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(QString());
}

// Callers must expect a folder instead of a file when the tab name is not safe; frame is already
// set by then.
QString clsCmdSWCurSaveName::ProposedPath(bool& frame)
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    const int kind = mdlWorkFile::GetDrawingType(pw, mdlDrawingTable::CurrentDrawingKind(), 1, 0);
    frame = kind == mdlDrawingTable::KindPrint || kind == mdlDrawingTable::KindFrameDef;
    const QString tab = mdlDrawingTable::GetCurrentDrawingName();
    const QDir folder(mdlSystemPath::ProjectFolder());
    // A tab name holding a separator would put the file elsewhere: only the folder is proposed.
    if (!mdlDrawingName::IsSafeDrawingName(tab))
        return folder.absolutePath();
    // With project A and tab 1F, a frame drawing gives 1F.drf and any other gives A1F.sdr.
    return frame ? folder.filePath(tab + QStringLiteral(".drf"))
                 : folder.filePath(mdlSystemPath::Startup().ProjectName + tab + QStringLiteral(".sdr"));
}

bool clsCmdSWCurSaveName::Execute(FrmDraw*)
{
    mdlManageFileIO::DrawingStore* store = mdlManageFileIO::Store();
    if (!store || !mdlGlobal::ActiveDrawingControl())
        return true;
    bool frame = false;
    const QString proposed = ProposedPath(frame);
    QString remembered;
    mdlZsh2::AccessDialogDirectory(0, kTitle, remembered);

    QFileDialog dlg(nullptr, kTitle);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);   // asked below, in the program's words
    dlg.setNameFilters({kSdrFilter, kDrfFilter});
    dlg.selectNameFilter(frame ? kDrfFilter : kSdrFilter);
    dlg.setDefaultSuffix(frame ? QStringLiteral("drf") : QStringLiteral("sdr"));
    const QFileInfo prop(proposed);
    // The remembered folder replaces only the folder, and the proposed file name is kept. When the
    // proposal is itself a folder, no name is filled in.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) {
        dlg.setDirectory(remembered);
        if (!prop.isDir())
            dlg.selectFile(prop.fileName());
    } else {
        dlg.setDirectory(prop.isDir() ? proposed : prop.absolutePath());
        if (!prop.isDir())
            dlg.selectFile(proposed);
    }
    // An accepted path without a file name, such as one ending in a separator, counts as a cancel.
    if (psys::runModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()
        || QFileInfo(dlg.selectedFiles().front()).fileName().isEmpty()) {
        mdlSetsCommands::FileCommandQuietEnd() = true;
        return true;
    }
    const QString path = QDir::cleanPath(dlg.selectedFiles().front());
    const QFileInfo chosen(path);
    QString folder = chosen.absolutePath();
    // The folder is stored before the overwrite question, so it is remembered even if the user
    // then answers no.
    mdlZsh2::AccessDialogDirectory(1, kTitle, folder);

    if (chosen.exists()
        && psys::MessageBox(QStringLiteral("ファイル'") + chosen.fileName()
                                + QStringLiteral("'は既に存在します。既存のファイルを置き換えますか？"),
                            QString(), psys::MB_YESNO | psys::MB_ICONQUESTION) != psys::IDYES)
        return true;

    // Through the store's save: a temporary file and a .bak, so a failure leaves the old file.
    QString error;
    if (store->save(store->currentIndex(), path, &error))
        psys::MessageBox(QStringLiteral("図面を保存しました\r\n\r\n保存先:\r\n") + path, QString(),
                         psys::MB_OK | psys::MB_ICONINFORMATION);
    else
        psys::MessageBox(QStringLiteral("図面の保存に失敗しました"), QString(), psys::MB_OK | psys::MB_ICONWARNING);
    return true;
}
