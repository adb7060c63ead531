/*
 * Holds sheets under valid, unique tab names and writes them out through libxlsxwriter. A save
 * builds the whole workbook in a temporary folder, closes it, reads the bytes back and only then
 * replaces the target, so a failure before that step leaves an existing file as it was. The
 * library counts rows and columns from 0 and the sheets from 1, so positions are shifted by one on
 * the way out.
 */
#include "XlsWorkbook.h"

#include "text/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace pxlsx {

namespace {

constexpr int kMaxSheetName = 31;

QString cleanName(const QString& wanted)
{
    QString s = wanted;
    for (QChar& c : s) {
        if (QStringView(u"[]:*?/\\").contains(c) || c.unicode() < 0x20)
            c = u'_';
    }
    // A tab name may not start or end with an apostrophe.
    while (s.startsWith(u'\''))
        s.remove(0, 1);
    while (s.endsWith(u'\''))
        s.chop(1);
    return s.left(kMaxSheetName);
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

// Names are compared without regard to case, since a workbook may not hold both "Data" and "data".
// With two sheets present, an empty name is first tried as "Sheet3".
QString XlsWorkbook::uniqueName(const QString& wanted) const
{
    auto taken = [&](const QString& n) {
        for (const XlsSheet& s : sheets_) {
            if (s.name.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    QString base = cleanName(wanted);
    if (base.isEmpty()) {
        for (int i = int(sheets_.size()) + 1;; ++i) {
            const QString n = QStringLiteral("Sheet%1").arg(i);
            if (!taken(n))
                return n;
        }
    }
    if (!taken(base))
        return base;
    for (int i = 2;; ++i) {
        const QString suffix = QStringLiteral(" (%1)").arg(i);
        // The base gives way to the suffix so that the limit holds: a taken name of 31 characters
        // keeps its first 27 and gains the four of " (2)".
        const QString n = base.left(kMaxSheetName - int(suffix.size())) + suffix;
        if (!taken(n))
            return n;
    }
}

XlsSheet& XlsWorkbook::addSheet(const QString& name)
{
    XlsSheet s;
    s.name = uniqueName(name);
    // The reference returned points into the list, so it holds only until the list next grows or
    // is changed; finish with one sheet before adding another.
    sheets_.append(s);
    return sheets_.last();
}

bool XlsWorkbook::save(const QString& path, QString* error) const
{
    // Created in the target's own folder and removed with its contents when this object goes out
    // of scope, on every return path.
    QTemporaryDir work(QDir(QFileInfo(path).absolutePath()).filePath(QStringLiteral(".xlsx-XXXXXX")));
    if (!work.isValid())
        return fail(error, QStringLiteral("一時フォルダを作成できません。"));
    const QString tmp = work.filePath(QStringLiteral("book.xlsx"));
    const QByteArray tmpName = QFile::encodeName(tmp);
    const QByteArray tmpDir = QFile::encodeName(work.path());

    lxw_workbook_options opt{};
    // Row heights are all set before the first cell is written; constant-memory mode, which writes
    // rows out as it passes them, would not allow that order.
    opt.constant_memory = LXW_FALSE;
    opt.tmpdir = const_cast<char*>(tmpDir.constData());
    lxw_workbook* wb = workbook_new_opt(tmpName.constData(), &opt);
    if (!wb)
        return fail(error, QStringLiteral("ブックを作成できません。"));
    lxw_format* text = workbook_add_format(wb);
    // Built-in format 49 is "@", text.
    format_set_num_format_index(text, 49);

    QList<XlsSheet> all = sheets_;
    if (all.isEmpty()) {
        XlsSheet s;
        s.name = QStringLiteral("Sheet1");
        all.append(s);
    }
    QString problem;
    for (const XlsSheet& s : all) {
        const QByteArray name = s.name.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
        if (!ws) {
            problem = QStringLiteral("シート「%1」を作成できません。").arg(s.name);
            break;
        }
        // Text-format columns, with the sheet's own widths where it has them.
        const int lastCol = std::max(s.textColumns, s.columnWidths().empty() ? 0 : s.columnWidths().rbegin()->first);
        for (int c = 1; c <= lastCol; ++c) {
            auto w = s.columnWidths().find(c);
            const double width = w == s.columnWidths().end() ? LXW_DEF_COL_WIDTH : w->second;
            worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), width, c <= s.textColumns ? text : nullptr);
        }
        // No row format is given, so empty cells in the row keep the text format of their column.
        for (const auto& [row, h] : s.rowHeights())
            worksheet_set_row(ws, lxw_row_t(row - 1), h, nullptr);
        for (const auto& [pos, value] : s.cells()) {
            const QByteArray utf8 = value.toUtf8();
            const lxw_error e = worksheet_write_string(ws, lxw_row_t(pos.first - 1), lxw_col_t(pos.second - 1),
                                                       utf8.constData(), text);
            if (e != LXW_NO_ERROR) {
                // cellName takes a 0-based column but a 1-based row, hence the single − 1.
                problem = QStringLiteral("シート「%1」のセル %2 を書けません: %3")
                              .arg(s.name, cellName(pos.second - 1, pos.first), QString::fromUtf8(lxw_strerror(e)));
                break;
            }
        }
        if (!problem.isEmpty())
            break;
        worksheet_set_margins(ws, s.page.left, s.page.right, s.page.top, s.page.bottom);
        if (s.page.orientation == 2)
            worksheet_set_landscape(ws);
        else if (s.page.orientation == 1)
            worksheet_set_portrait(ws);
        // The file keeps paper numbers in a byte; papers numbered above that have none there.
        if (s.page.paperSize > 0 && s.page.paperSize <= 255)
            worksheet_set_paper(ws, uint8_t(s.page.paperSize));
    }
    // Closing also frees the workbook, so it must run after a problem too. The problem found first
    // is the one reported, before any error from closing.
    const lxw_error closed = workbook_close(wb);
    if (!problem.isEmpty())
        return fail(error, problem);
    if (closed != LXW_NO_ERROR)
        return fail(error, QStringLiteral("ブックを書けません: %1").arg(QString::fromUtf8(lxw_strerror(closed))));
    QByteArray bytes;
    QString why;
    if (!ptext::readFile(tmp, bytes, &why))
        return fail(error, why);
    if (!ptext::replaceFile(path, bytes, &why, false))
        return fail(error, why);
    return true;
}

} // namespace pxlsx
