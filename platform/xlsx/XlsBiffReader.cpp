// Split of XlsTemplate: BIFF workbooks (.xls) through libfreexl. The library gives cell values
// only; widths, heights and the page setup of such a template keep the spreadsheet's defaults.
#include "XlsTemplate.h"

#include <QFile>

#include <freexl.h>

#include <cmath>

namespace pxlsx {

QString numberText(double v);

namespace {

struct Handle {
    const void* h = nullptr;
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
};

} // namespace

bool readXlsBiff(const QString& path, XlsBook& out, QString& error, const ReadLimits& limits)
{
    Handle xl;
    const QByteArray name = QFile::encodeName(path);
    if (freexl_open(name.constData(), &xl.h) != FREEXL_OK) {
        error = QStringLiteral("ブックが壊れているため読めません。");
        return false;
    }
    unsigned int info = 0;
    if (freexl_get_info(xl.h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        error = QStringLiteral("パスワードで保護されたブックは読めません。");
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(xl.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0) {
        error = QStringLiteral("ブックにシートがありません。");
        return false;
    }
    if (count > unsigned(limits.maxSheets)) {
        error = QStringLiteral("シートが多すぎます。");
        return false;
    }
    qint64 cells = 0;
    for (unsigned short i = 0; i < count; ++i) {
        XlsSheet sheet;
        const char* sheetName = nullptr;
        if (freexl_get_worksheet_name(xl.h, i, &sheetName) == FREEXL_OK && sheetName)
            sheet.name = QString::fromUtf8(sheetName);
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(xl.h, i) != FREEXL_OK
            || freexl_worksheet_dimensions(xl.h, &rows, &cols) != FREEXL_OK) {
            error = QStringLiteral("シート %1 が壊れています。").arg(i + 1);
            return false;
        }
        // Every position is asked for, empty or not, so the whole rectangle counts.
        cells += qint64(rows) * cols;
        if (rows > unsigned(kMaxRows) || cols > kMaxColumns || cells > limits.maxCells) {
            error = QStringLiteral("シートが大きすぎます。");
            return false;
        }
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(xl.h, r, c, &v) != FREEXL_OK)
                    continue;
                QString text;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    text = QString::number(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    text = numberText(v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (v.value.text_value)
                        text = QString::fromUtf8(v.value.text_value);
                    break;
                default:
                    break;
                }
                sheet.setCell(int(r) + 1, int(c) + 1, text);
            }
        }
        out.sheets.append(sheet);
    }
    out.active = 0;
    return true;
}

} // namespace pxlsx
