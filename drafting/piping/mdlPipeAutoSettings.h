#pragma once
// The automatic piping settings: one set of pipe and sump rows per route kind, kept in
// PipeAutoSet.ini of the work kind's area folder.
#include "data/mdlZsh.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

#include <QString>

namespace mdlPipeAutoSettings {

struct AutoPipingSettings {
    short RouteKind = 0;
    mdlSelmPipe::PipeRecord PipeRows[3];   // 0 trunk, 1 branch
    mdlSelmPart::PartRecord SumpRows[5];   // 0 起点桝, 1 中間桝, 2 接続桝の手前, 3 接続桝
    mdlZsh::DrawAttrRecord SumpStyles[5];
};

// <area>/DRAINAGE or <area>/WATER /PipeAutoSet.ini of the current work kind.
QString SettingsFilePath();

// Fills the set in use; True when every row of it was found. A missing TYPE or row is told
// ("自動配管設定がされていません") even when the rows of set 0 were all there.
bool LoadAutoPipingSettings(AutoPipingSettings& settings);

}  // namespace mdlPipeAutoSettings
