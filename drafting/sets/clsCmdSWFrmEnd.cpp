/*
 * Closes the print drawings' tabs one by one, saving or dropping each, then puts the floor
 * drawings' tabs back in order. CloseMode sets how: 0 asks before ending, -1 drops without saving,
 * and other values save without asking. Tab names are collected first and each is looked up again
 * in the loop, so no index is kept across a removal. Execute returns true on every path, a refused
 * prompt included.
 */
#include "clsCmdSWFrmEnd.h"

#include "mdlSetsCommands.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

#include <QFile>

namespace {

using mdlSetsCommands::Services;
using mdlDrawingTable::FindDrawingTab;

const QString kNewTag = QStringLiteral("新規");

// A tab name becomes a file name only when it is one.
bool fileNameOk(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

}  // namespace

bool clsCmdSWFrmEnd::Execute(FrmDraw*)
{
    mdlManageCommand::SetCommandName(QStringLiteral("印刷枠終了"));
    mdlManageCommand::SetGuidance(QStringLiteral("印刷枠画面を終了しています..."));
    auto& s = Services();
    const short m = s.CloseMode ? s.CloseMode() : 0;
    if (m == 0 && psys::MessageBox(QStringLiteral("印刷枠編集を終了します。宜しいですか？"), QStringLiteral("印刷枠終了"),
                                   psys::MB_OKCANCEL | psys::MB_ICONINFORMATION) != psys::IDOK)
        return true;
    const bool drop = m == -1;
    QStringList tabs;
    const int n = s.GetTabNames(tabs);
    s.OpenArticleDrawings(-1, QString());
    const QString folder = mdlSystemPath::GetProjectFrameFolder();
    const bool confirm = mdlSystemFile::System().SaveConfirm == 1;
    for (int i = 0; i < n; ++i) {
        const QString name = tabs[i];
        const short index = FindDrawingTab(name);
        // Only the print drawings' tabs: a floor drawing is never saved as a frame.
        if (index < 0 || mdlDrawingTable::GetDrawingKindAt(index) != mdlDrawingTable::KindPrint)
            continue;
        // A name that is no file name (the frame definition drawing's) keeps its tab.
        if (!fileNameOk(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".drf");
        const bool isNew = s.TabTag(0, name, QString()) == kNewTag;
        bool save = false;
        if (!drop) {
            // Mode 0 asks for each frame only if SaveConfirm is 1; otherwise the frame is saved
            // with no box.
            save = m != 0 || !confirm
                || psys::MessageBox(QStringLiteral("'") + name + QStringLiteral("'を保存しますか？"), QStringLiteral("印刷枠終了"),
                                    psys::MB_YESNO | psys::MB_ICONINFORMATION) == psys::IDYES;
        }
        // Declining to save a frame still tagged new also deletes its file; a frame not so tagged
        // keeps the file it has.
        if (!save && isNew)
            QFile::remove(path);
        // A frame whose save failed stays open, with the box that said why.
        if (save && !mdlManageFileIO::SaveDrawing(index, path))
            continue;
        s.RemoveDrawing(name, path, false);
    }
    // The first drawing of each floor comes first, if shown, then the other shown drawings of
    // floor 0. The limit of 101 is tested only in the second loop: with 99 names already listed,
    // two more fit.
    QStringList order;
    const auto& floors = mdlWorkFile::Current().Floors;
    for (const auto& f : floors)
        if (!f.Drawings.isEmpty() && f.Drawings[0].Shown)
            order << f.Drawings[0].Name;
    if (!floors.isEmpty())
        for (int k = 1; k < floors[0].Drawings.size(); ++k)
            if (floors[0].Drawings[k].Shown && order.size() < 101)
                order << floors[0].Drawings[k].Name;
    if (!floors.isEmpty() && !floors[0].Drawings.isEmpty())
        s.SelectTabActivating(floors[0].Drawings[0].Name);
    s.ReorderDrawings(int(order.size()), order);
    return true;
}
