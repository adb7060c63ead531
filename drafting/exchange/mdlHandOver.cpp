/*
 * Runs one file-based exchange: the drawing is written out, the export callback is called, and the
 * file it leaves is loaded into the target document. Success is judged by that file and its load.
 */
#include "mdlHandOver.h"

#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"
#include "settings/mdlManageDLL.h"
#include "special/mdlSfiCsv.h"

#include <QFile>

namespace mdlHandOver {

HandOverPaths GetHandOverPaths(const QString& tmpDir)
{
    return {tmpDir + QStringLiteral("draw.tmp"), tmpDir + QStringLiteral("save.tmp")};
}

HandOverPaths GetHandOverPaths() { return GetHandOverPaths(mdlManageDLL::DllGetTmpDir()); }

bool RunHandOver(const HandOverPaths& paths, const std::function<bool(const QString& drawTmp)>& writeDraw,
                 const std::function<int(const QString& drawTmp, const QString& saveTmp)>& callExport,
                 PwDocument* target, int& loadedFrom)
{
    // Counted before anything else, so the value is set on the failing paths too; 0 without a
    // target.
    loadedFrom = target ? target->AllElements().Count() : 0;
    if (writeDraw && !writeDraw(paths.DrawTmp))
        return false;
    // An export that writes nothing must not hand back the previous exchange's result.
    if (QFile::exists(paths.SaveTmp) && !QFile::remove(paths.SaveTmp))
        return false;
    // The callback's return code is not used.
    if (callExport)
        callExport(paths.DrawTmp, paths.SaveTmp);
    if (!target || !QFile::exists(paths.SaveTmp))
        return false;
    return mdlSfiCsv::LoadSfiCsv(target, paths.SaveTmp);
}

} // namespace mdlHandOver
