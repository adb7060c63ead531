#include "mdlDrawingPhase.h"

#include "FrmDraw.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "frmMain.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace mdlDrawingPhase {

namespace {

QString caption()
{
    frmMain* w = dynamic_cast<frmMain*>(mdlManageCommand::CommandHost());
    return w ? w->windowTitle() : QStringLiteral("vorn3");
}

QString phaseName(int phase) { return phase == 1 ? QStringLiteral("竣工") : QStringLiteral("申請"); }

void warnUnreadable(const QString& path, const QString& err)
{
    psys::MessageBox(QStringLiteral("図面を開けませんでした。\n%1\n%2").arg(path, err), caption(),
                     psys::MB_OK | psys::MB_ICONWARNING);
}

// The file is read whole and checked on a spare document before the tab's drawing is
// cleared, so a damaged file leaves the tab as it was.
bool replaceDrawing(::Plotweaver* pw, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        warnUnreadable(path, f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    QString err;
    PwDocument check;
    if (!PwFile::loadDrawingBytes(check, bytes, path, &err)) {
        warnUnreadable(path, err);
        return false;
    }
    pw->Doc().Clear();
    PwFile::loadDrawingBytes(pw->Doc(), bytes, path, &err);
    return true;
}

// The drawing starts afresh: no undo steps to go back into the other phase's drawing.
void settle(::Plotweaver* pw)
{
    PwDocument& doc = pw->Doc();
    doc.Compress();
    const int limit = doc.UndoCount();
    doc.UndoCount(0);
    doc.UndoCount(limit);
    mdlDrawingTable::ClearDrawingModified(pw);
    pw->ReDraw();
}

// The plan file through a hidden drawing into the completion file, then into the tab. Without
// a plan file the tab's own drawing becomes the completion file, so nothing is lost.
bool copyToCompletion(FrmDraw* draw, int index)
{
    ::Plotweaver* pw = draw->Plotweaver[size_t(index)];
    const QString plan = mdlManageFileIO::DrawingFilePath(index, 0);
    const QString completion = mdlManageFileIO::DrawingFilePath(index, 1);
    QString err;
    PwDocument hidden;
    const PwDocument* source = &pw->Doc();
    if (QFileInfo::exists(plan)) {
        if (!PwFile::LoadFile(hidden, plan, &err)) {
            warnUnreadable(plan, err);
            return false;
        }
        source = &hidden;
    }
    QDir().mkpath(QFileInfo(completion).absolutePath());
    if (!PwFile::SaveFile(*source, completion, &err)) {
        psys::MessageBox(QStringLiteral("図面の保存に失敗しました。\n%1\n%2").arg(completion, err), caption(),
                         psys::MB_OK | psys::MB_ICONERROR);
        return false;
    }
    double x1, y1, x2, y2;
    pw->GetViewArea(x1, y1, x2, y2);
    if (!replaceDrawing(pw, completion))
        return false;
    pw->SetViewArea(x1, y1, x2, y2);
    settle(pw);
    return true;
}

// A drawing named like another's completion file ("A竣工" beside "A申請") would have that file
// written over; the name of the first such drawing, or empty.
QString sharedCompletionFile(FrmDraw* draw, QString& other)
{
    QHash<QString, int> planFiles;
    for (int i = 0; i < draw->count(); ++i)
        planFiles.insert(QFileInfo(mdlManageFileIO::DrawingFilePath(i, 0)).absoluteFilePath().toLower(), i);
    for (int i = 0; i < draw->count(); ++i) {
        const QString c = QFileInfo(mdlManageFileIO::DrawingFilePath(i, 1)).absoluteFilePath().toLower();
        const auto it = planFiles.constFind(c);
        if (it != planFiles.cend() && it.value() != i) {
            other = draw->name(it.value());
            return draw->name(i);
        }
    }
    return {};
}

}  // namespace

bool SwitchDrawingVORNe(short mode)
{
    ICommandHost* host = mdlManageCommand::CommandHost();
    FrmDraw* draw = host ? host->DrawWindow() : nullptr;
    if (!draw || (mode != 0 && mode != 1))
        return false;
    int& phase = mdlSystemPath::DrawingPhase();

    QString other;
    const QString clash = sharedCompletionFile(draw, other);
    if (!clash.isEmpty()) {
        psys::MessageBox(QStringLiteral("図面「%1」の竣工図面のファイルが図面「%2」のファイルと同じになるため、切り替えできません。\n"
                                        "どちらかの図面名を変更してください。")
                             .arg(clash, other),
                         caption(), psys::MB_OK | psys::MB_ICONWARNING);
        return false;
    }

    if (!(mode == 1 && phase == 1)) {
        bool modified = false;
        for (int i = 0; i < draw->count() && !modified; ++i)
            modified = draw->isModified(i);
        if (modified) {
            if (psys::MessageBox(phaseName(phase) + QStringLiteral(" 図面は編集されています。状態を保存しても宜しいですか？"),
                                 caption(), psys::MB_OKCANCEL | psys::MB_ICONQUESTION)
                != psys::IDOK)
                return false;
            // Loading over a drawing whose save failed would lose it.
            if (!mdlManageFileIO::SaveModifiedDrawings())
                return false;
        }
    }

    bool all = true;
    if (mode == 0) {
        phase = phase == 1 ? 0 : 1;
        for (int i = 0; i < draw->count(); ++i) {
            ::Plotweaver* pw = draw->Plotweaver[size_t(i)];
            const QString path = mdlManageFileIO::DrawingFilePath(i);
            if (QFileInfo::exists(path))
                all = replaceDrawing(pw, path) && all;
            settle(pw);
        }
    } else {
        if (psys::MessageBox(phaseName(0) + QStringLiteral("図のコピーを行います。宜しいですか？"), caption(),
                             psys::MB_OKCANCEL | psys::MB_ICONQUESTION)
            != psys::IDOK)
            return false;
        phase = 1;
        for (int i = 0; i < draw->count(); ++i)
            all = copyToCompletion(draw, i) && all;
    }

    if (frmMain* w = dynamic_cast<frmMain*>(host))
        w->UpdateStatus();
    return all;
}

}  // namespace mdlDrawingPhase
