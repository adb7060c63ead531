#pragma once
// A workbook of worksheets in memory, written as a spreadsheet file (.xlsx) through
// libxlsxwriter. Every cell is written as text in the text number format, so codes such as
// "001" keep their written form.
#include "xlsx/XlsSheet.h"

#include <QList>
#include <QString>

namespace pxlsx {

class XlsWorkbook {
public:
    // A new sheet at the end. Names are made valid for a worksheet tab (at most 31 characters,
    // none of []:*?/\, unique); an empty name becomes "Sheet<n>".
    XlsSheet& addSheet(const QString& name = QString());
    QList<XlsSheet>& sheets() { return sheets_; }
    const QList<XlsSheet>& sheets() const { return sheets_; }

    // Writes the workbook; the file is replaced only once it is whole. A workbook without a
    // sheet gets one empty sheet, as a spreadsheet file needs one. False with a Japanese reason.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    QString uniqueName(const QString& wanted) const;
    QList<XlsSheet> sheets_;
};

} // namespace pxlsx
