#pragma once
// The material summary exports: a framed part of a drawing summed into a table the drafting
// program places, or every drawing of the project summed into its summary sheet with the
// estimate program started on it.
#include "settings/DllParamRecord.h"

#include <QString>

class TGridCalc;
class TStringGrid;

extern "C" {
__attribute__((visibility("default"))) int gridsum(vorn::DllParamRecord* record);
__attribute__((visibility("default"))) int gridsum2(vorn::DllParamRecord* record);
}

// The take-off of one drawing file into grid; a file that cannot be loaded reaches the take-off
// as no drawing.
void hiroidasiFile(TGridCalc* calc, TStringGrid* grid, const QString& param, const QString& file);

namespace Gridsum {

// Deletes the project's sheet drawings that no drawing (.drw) or its sheet (.sdr) stands beside.
void removeOrphanSheets(const QString& folder);
// A drawing name fit to name a file of the project folder: no separators, drive, ".." or
// characters file names cannot hold.
bool safeDrawingName(const QString& name);

} // namespace Gridsum
