#include "mdlToolboxPage.h"

#include "frmMain.h"
#include "settings/mdlMenuFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <algorithm>

namespace mdlToolboxPage {

bool ChangeToolboxPage(frmMain* main, const QString& name)
{
    if (!main || name.isEmpty())
        return false;
    const short wk = mdlSystemPath::WorkKind() == 1 ? 1 : 0;
    mdlMenuFile::MenuRecord rec;
    if (!frmMain::LoadMenuDefinition(mdlMenuFile::KindToolBox, name, rec, {}, wk) &&
        !frmMain::LoadMenuDefinition(mdlMenuFile::KindToolBox, name, rec, {}, short(1 - wk)))
        return false;
    // The spare slot behind the loaded definitions; a second change overwrites it.
    auto& list = main->LoadedToolboxes[wk];
    while (list.Records.size() <= list.Count)
        list.Records.append(mdlMenuFile::MenuRecord());
    list.Records[list.Count] = rec;
    // The work record names its toolboxes; it is pointed at the page only while the box is built.
    auto& set = mdlWorkFile::Current().Work[size_t(wk)].MenuSets[size_t(frmMain::MenuSetIndex(0))];
    const QString savedName = set.BoxNames[1];
    const int savedCount = set.BoxCount;
    set.BoxNames[1] = rec.MenuName;
    set.BoxCount = std::max(set.BoxCount, 2);
    main->BuildToolBox(1, wk, 0);
    set.BoxNames[1] = savedName;
    set.BoxCount = savedCount;
    return true;
}

}  // namespace mdlToolboxPage
