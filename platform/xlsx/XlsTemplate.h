#pragma once
// Reads a template workbook: the sheets' cell texts and, for .xlsx, their column widths, row
// heights and page setup. The kind is taken from the file's first bytes, not its name: a BIFF
// workbook (.xls, through libfreexl) or an Office Open XML workbook (.xlsx, a zip archive read
// through minizip with Qt's XML reader). Numbers come back as their text.
//
// Templates come from users' settings folders, so nothing read is trusted: the file, every zip
// entry, the cell count and every position are checked against limits before anything is
// allocated for them, and a damaged file is refused with a Japanese reason.
#include "xlsx/XlsSheet.h"

#include <QList>
#include <QString>

namespace pxlsx {

struct XlsBook {
    QList<XlsSheet> sheets;
    int active = 0;  // index of the sheet that was active when the workbook was saved
    const XlsSheet* activeSheet() const { return active >= 0 && active < sheets.size() ? &sheets[active] : nullptr; }
};

struct ReadLimits {
    qint64 maxFileBytes = 64LL << 20;   // the workbook file
    qint64 maxEntryBytes = 64LL << 20;  // one zip entry, unpacked
    qint64 maxCells = 2000000;          // cells of all sheets, empty .xls cells included
    int maxSheets = 256;
};

// False with a Japanese reason for a file that is missing, no workbook, damaged, encrypted or
// beyond the limits; out is then empty.
bool readWorkbook(const QString& path, XlsBook& out, QString* error = nullptr, const ReadLimits& limits = {});

} // namespace pxlsx
