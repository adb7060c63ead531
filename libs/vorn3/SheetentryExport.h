#pragma once
// The export through which the drafting program fills a sheet page: one item edited in the
// input window (with stepping to the next or previous item), or the whole page, written back as
// a file of drawing records.
#include "settings/DllParamRecord.h"

#include <QString>

extern "C" {
__attribute__((visibility("default"))) int sheetentry(vorn::DllParamRecord* record);
}

namespace SheetentryExport {

// The page index a page drawing's name gives: the number after its last blank less one.
int pageIndexOf(const QString& drawingName);
// The page's sheet data: the project's cover data name, else the edition's first cover sheet.
QString sheetDataFile(const QString& project, const QString& formdata, const QString& basename);

} // namespace SheetentryExport
