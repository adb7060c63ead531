#pragma once
// Handing a finished workbook to the user: no spreadsheet program is driven from here, so the
// export writes the workbook and opens it with the desktop's handler for the file type.
#include "xlsx/XlsWorkbook.h"

#include <QString>

#include <functional>

namespace pxlsx {

// Writes the workbook to a new file in the user's temporary folder, named after baseName
// ("<baseName>-XXXXXX.xlsx"), and opens it with the desktop's handler. The path written goes to
// *written. False with a Japanese reason when it cannot be written or no handler opens it (the
// file is then still there).
bool saveAndOpen(const XlsWorkbook& book, const QString& baseName, QString* written = nullptr,
                 QString* error = nullptr);

// Test hook: replaces the desktop's handler (the function answers whether the file was opened).
void setDesktopOpener(std::function<bool(const QString& path)> opener);

} // namespace pxlsx
