// The sheet editor window, split: handing the sheet to the spreadsheet program as a workbook.
#include "Gridedit2.h"

#include "sys/MessageService.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/grid/Exgrid.h"
#include <QFileInfo>

#ifdef VORN_HAVE_XLSX
#include "xlsx/XlsDesktop.h"
#include "xlsx/XlsTemplate.h"

namespace {
// One row is written from a buffer of 255 values (columns + 1): wider sheets are cut to 254 columns.
constexpr int kMaxColumns = 254;
} // namespace

void TGridEditForm::ExportEXCEL(TExGrid* grid, const QString& fileName)
{
    if (!grid)
        return;
    QString error;
    pxlsx::XlsWorkbook book;
    int first = 0;
    if (!fileName.isEmpty() && QFileInfo::exists(fileName)) {
        // The named workbook carries its own heading; it is read, never written in place.
        pxlsx::XlsBook tpl;
        if (!pxlsx::readWorkbook(fileName, tpl, &error)) {
            Utild::d_messagebox(error, QStringLiteral("Excel出力"), psys::MB_OK | psys::MB_ICONERROR);
            Utild::d_messagebox(QStringLiteral("中断されました"), QStringLiteral("Excel出力"), psys::MB_OK);
            return;
        }
        for (const pxlsx::XlsSheet& t : tpl.sheets) {
            pxlsx::XlsSheet& s = book.addSheet(t.name);
            const QString name = s.name;
            s = pxlsx::copyTemplate(t, name);
        }
        first = 1;
    }
    if (book.sheets().isEmpty())
        book.addSheet(QStringLiteral("Sheet1"));
    pxlsx::XlsSheet& sheet = book.sheets()[0];

    const int cols = std::min(grid->ColCount(), kMaxColumns);
    QList<QStringList> rows;
    QList<int> widths;
    for (int c = 0; c < cols; ++c)
        widths << grid->ColWidths(c);
    for (int r = 0; r < grid->RowCount(); ++r)
        rows << grid->Rows(r).mid(0, cols);
    pxlsx::placeGridRows(sheet, rows, widths, first);

    const QString base = fileName.isEmpty() ? QStringLiteral("sheet") : QFileInfo(fileName).completeBaseName();
    if (!pxlsx::saveAndOpen(book, base, nullptr, &error)) {
        Utild::d_messagebox(error, QStringLiteral("Excel出力"), psys::MB_OK | psys::MB_ICONERROR);
        Utild::d_messagebox(QStringLiteral("中断されました"), QStringLiteral("Excel出力"), psys::MB_OK);
    }
}
#else
// A build without the spreadsheet export says so instead of writing a workbook.
void TGridEditForm::ExportEXCEL(TExGrid*, const QString&)
{
    Utild::d_messagebox(QStringLiteral("このビルドには表計算ファイルの出力がありません。"), QStringLiteral("Excel出力"),
                        psys::MB_OK | psys::MB_ICONERROR);
    Utild::d_messagebox(QStringLiteral("中断されました"), QStringLiteral("Excel出力"), psys::MB_OK);
}
#endif
