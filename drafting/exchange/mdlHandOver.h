#pragma once
// The hand-over files of the drafting support library: the drawing goes out in draw.tmp and
// the library's result comes back in save.tmp, both in its temporary folder.
#include <QString>

#include <functional>

class PwDocument;

namespace mdlHandOver {

struct HandOverPaths {
    QString DrawTmp, SaveTmp;
};

// tmpDir is the library's temporary folder text, which ends with a separator.
HandOverPaths GetHandOverPaths(const QString& tmpDir);
HandOverPaths GetHandOverPaths();

// One exchange: writes draw.tmp (when writeDraw is given; a failed write calls nothing),
// removes an older save.tmp, calls the export and loads what it left in save.tmp into the
// target. loadedFrom is the element count before the load. True when save.tmp was loaded.
bool RunHandOver(const HandOverPaths& paths, const std::function<bool(const QString& drawTmp)>& writeDraw,
                 const std::function<int(const QString& drawTmp, const QString& saveTmp)>& callExport,
                 PwDocument* target, int& loadedFrom);

} // namespace mdlHandOver
