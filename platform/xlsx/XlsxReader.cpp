// Split of XlsTemplate: Office Open XML workbooks (.xlsx). The parts read are the workbook
// (sheet names, the active tab), its relationships (which part holds which sheet), the shared
// strings and each worksheet (cells, column widths, row heights, margins, paper and
// orientation). Everything else in the package is ignored.
#include "XlsTemplate.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <cmath>
#include <memory>

namespace pxlsx {

// Whole numbers below 1e15 are written as plain digits, so 12.0 gives "12" and not an exponent
// form. Others get 15 significant digits, which hides binary rounding: 0.30000000000000004 gives
// "0.3".
QString numberText(double v)
{
    if (!std::isfinite(v))
        return QString();
    if (v == std::trunc(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

namespace {

// A stored column width includes the cell padding; the width a user sets (characters of the
// default font's digit width, 7 pixels) is what the sheet keeps, as the file format defines it.
double userWidth(double stored)
{
    constexpr double digit = 7;
    // A stored 9.140625 gives 2340 + 18 = 2358, / 256 * 7 = 64.4, so 64 pixels; less 5 for
    // padding, 59 / 7 is kept as 8.43. Widths narrower than the padding come out negative and are
    // raised to 0.
    const double pixels = std::trunc((256 * stored + std::trunc(128 / digit)) / 256 * digit);
    return std::max(0.0, std::trunc((pixels - 5) / digit * 100 + 0.5) / 100);
}

// Owns the archive handle, so each early return of the reader closes the file.
struct Zip {
    unzFile f = nullptr;
    ~Zip()
    {
        if (f)
            unzClose(f);
    }
};

// One open archive from which whole entries are read into memory. The handle has a single current
// entry, so read locates, opens, reads and closes one before the next can be asked for. open must
// have succeeded before read is called.
class Package {
public:
    Package(const ReadLimits& limits) : limits_(limits) {}
    bool open(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        zip_.f = unzOpen64(name.constData());
        return zip_.f != nullptr;
    }
    // False with error set for a missing (when required), oversized, encrypted or damaged entry.
    bool read(const QString& entry, QByteArray& data, QString& error, bool required = true)
    {
        // Cleared first, because a missing optional entry answers true and the caller recognises
        // it by the empty data.
        data.clear();
        const QByteArray name = entry.toUtf8();
        // 2: part names compare without regard to case, as the package format says.
        if (unzLocateFile(zip_.f, name.constData(), 2) != UNZ_OK) {
            if (required)
                error = QStringLiteral("%1 がありません。").arg(entry);
            return !required;
        }
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip_.f, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            error = QStringLiteral("%1 が壊れています。").arg(entry);
            return false;
        }
        // Bit 0 of a zip entry's flags marks it as encrypted.
        if (info.flag & 1) {
            error = QStringLiteral("暗号化されたブックは読めません。");
            return false;
        }
        // The second test is made unsigned: a stated size of 2^63 or more turns negative in the
        // first one's cast and would pass there. It also caps an entry at INT32_MAX when the
        // limits are set higher.
        if (qint64(info.uncompressed_size) > limits_.maxEntryBytes || info.uncompressed_size > quint64(INT32_MAX)) {
            error = QStringLiteral("%1 が大きすぎます。").arg(entry);
            return false;
        }
        if (unzOpenCurrentFile(zip_.f) != UNZ_OK) {
            error = QStringLiteral("%1 を展開できません。").arg(entry);
            return false;
        }
        // Grown as the bytes arrive: the stated size is only an upper bound here.
        const qint64 stated = qint64(info.uncompressed_size);
        char buf[65536];
        bool ok = true;
        for (;;) {
            const int n = unzReadCurrentFile(zip_.f, buf, sizeof buf);
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            // Tested before appending, so the buffer never holds more than the stated size,
            // however much the entry unpacks to.
            if (data.size() + n > stated) {
                ok = false;
                break;
            }
            data.append(buf, n);
        }
        const int closed = unzCloseCurrentFile(zip_.f);
        // Closing reports a checksum mismatch once the entry has been read to its end, so its
        // result counts as well. An entry shorter than stated is caught by the size.
        if (!ok || closed != UNZ_OK || data.size() != stated) {
            data.clear();
            error = QStringLiteral("%1 が壊れています。").arg(entry);
            return false;
        }
        return true;
    }

private:
    Zip zip_;
    ReadLimits limits_;
};

// An XML reader that refuses document type declarations: the parts never carry one, and they
// are the road to entity expansion.
bool nextElement(QXmlStreamReader& x, QString& error)
{
    // Stops only at start and end elements; texts, comments and the like are passed over. False
    // means either the end of the document or a failure, and only error tells them apart, so
    // callers must pass it in empty and test it after their loop.
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::DTD) {
            error = QStringLiteral("XML に文書型宣言があります。");
            return false;
        }
        if (t == QXmlStreamReader::StartElement || t == QXmlStreamReader::EndElement)
            return true;
    }
    if (x.hasError())
        error = QStringLiteral("XML が壊れています (%1 行)。").arg(x.lineNumber());
    return false;
}

// Compares local names without the prefix, so "id" finds r:id whatever prefix the file binds. A
// missing attribute and an empty one both give an empty string.
QString attr(const QXmlStreamReader& x, QStringView local)
{
    for (const QXmlStreamAttribute& a : x.attributes()) {
        if (a.name() == local)
            return a.value().toString();
    }
    return QString();
}

// "B12" -> row 12, column 2. False for anything outside the sheet.
bool parseRef(QStringView ref, int& row, int& col)
{
    qsizetype i = 0;
    qint64 c = 0, r = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        // Letters are digits from 1 to 26: "AB" gives 1, then 1 * 26 + 2 = 28. The limit is tested
        // after each letter, so a long run of letters cannot overflow.
        c = c * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        if (c > kMaxColumns)
            return false;
        ++i;
    }
    // Both parts are required: "12" has no letters and "B" no digits, and both are refused.
    if (i == 0 || i == ref.size())
        return false;
    for (; i < ref.size(); ++i) {
        if (!ref[i].isDigit() || ref[i].unicode() >= 128)
            return false;
        r = r * 10 + ref[i].digitValue();
        if (r > kMaxRows)
            return false;
    }
    if (r < 1)
        return false;
    row = int(r);
    col = int(c);
    return true;
}

// An empty string does not convert, so a missing attribute simply gives false. out is written only
// on success, which lets callers preset a default.
bool parseInt(const QString& s, qint64 lo, qint64 hi, int& out)
{
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    if (!ok || v < lo || v > hi)
        return false;
    out = int(v);
    return true;
}

bool parseDouble(const QString& s, double& out)
{
    bool ok = false;
    const double v = s.toDouble(&ok);
    // The conversion accepts "inf" and "nan", which are refused here. As in parseInt, out keeps
    // its value on failure.
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// The text of a string item: its runs' <t> texts, without the phonetic guides (<rPh>) that
// Japanese workbooks add to each item.
bool readStringItem(QXmlStreamReader& x, QString& text, QString& error)
{
    text.clear();
    // The reader stands on the item's start element, which counts as depth 1; the loop ends on the
    // matching end element, so the caller goes on right behind the item.
    int depth = 1, phonetic = 0;
    while (depth > 0) {
        if (!nextElement(x, error))
            return false;
        if (x.isStartElement()) {
            ++depth;
            if (x.name() == u"rPh")
                ++phonetic;
            else if (x.name() == u"t") {
                const QString t = x.readElementText(QXmlStreamReader::IncludeChildElements);
                if (x.hasError()) {
                    error = QStringLiteral("XML が壊れています。");
                    return false;
                }
                --depth;  // readElementText consumed the end element
                if (phonetic == 0)
                    text += t;
                // Keeps memory bounded for an item of many runs. What is cut lies beyond the first
                // kMaxCellText characters, which are all that setCell would store.
                if (text.size() > kMaxCellText * 2)
                    text.truncate(kMaxCellText);
            }
        } else {
            --depth;
            if (x.name() == u"rPh")
                --phonetic;
        }
    }
    return true;
}

bool readSharedStrings(const QByteArray& xml, QStringList& out, qint64 maxItems, QString& error)
{
    QXmlStreamReader x(xml);
    while (nextElement(x, error)) {
        if (x.isStartElement() && x.name() == u"si") {
            if (out.size() >= maxItems) {
                error = QStringLiteral("共有文字列が多すぎます。");
                return false;
            }
            QString s;
            if (!readStringItem(x, s, error))
                return false;
            // Cells refer to these items by position, so an empty item must be added too; skipping
            // it would shift all later ones.
            out << s;
        }
    }
    // The loop ends the same way at the end of the document and on an error, so the message
    // decides.
    return error.isEmpty();
}

// A sheet as the workbook part lists it; relId is the key under which the relationships name the
// part that holds its cells.
struct SheetRef {
    QString name, relId;
};

bool readWorkbookPart(const QByteArray& xml, QList<SheetRef>& sheets, int& active, int maxSheets, QString& error)
{
    QXmlStreamReader x(xml);
    while (nextElement(x, error)) {
        if (!x.isStartElement())
            continue;
        if (x.name() == u"sheet") {
            if (sheets.size() >= maxSheets) {
                error = QStringLiteral("シートが多すぎます。");
                return false;
            }
            // Kept in the order of the tabs, which is what activeTab counts by.
            sheets.append({attr(x, u"name"), attr(x, u"id")});
        } else if (x.name() == u"workbookView") {
            int a = 0;
            // A missing or malformed activeTab leaves active unchanged. The bound here is only
            // rough, as the number of sheets may not be known yet; readXlsx tests the index
            // against the real count.
            if (parseInt(attr(x, u"activeTab"), 0, maxSheets, a))
                active = a;
        }
    }
    return error.isEmpty();
}

bool readRelationships(const QByteArray& xml, QHash<QString, QString>& targets, QString& error)
{
    QXmlStreamReader x(xml);
    while (nextElement(x, error)) {
        // Should an Id occur twice, the later target replaces the earlier.
        if (x.isStartElement() && x.name() == u"Relationship")
            targets.insert(attr(x, u"Id"), attr(x, u"Target"));
    }
    return error.isEmpty();
}

// A relationship target as a part name: relative to the folder of the part that points at it.
QString partName(const QString& folder, const QString& target)
{
    // A leading slash means the package root: "/xl/a.xml" gives "xl/a.xml", while
    // "worksheets/a.xml" in folder "xl/" gives "xl/worksheets/a.xml".
    QString p = target.startsWith(u'/') ? target.mid(1) : folder + target;
    // Resolves inner ".." steps first, so that after it only a path that really leaves the package
    // still starts with "..".
    p = QDir::cleanPath(p);
    // A target that climbs out of the package names no part of it.
    if (p.startsWith(QLatin1String("..")) || p.startsWith(u'/'))
        return QString();
    return p;
}

bool readWorksheet(const QByteArray& xml, const QStringList& shared, XlsSheet& sheet, qint64& cells,
                   const ReadLimits& limits, QString& error)
{
    QXmlStreamReader x(xml);
    // The position last read. The r attributes of rows and cells are optional, and an element
    // without one follows on from here.
    int row = 0, col = 0;
    while (nextElement(x, error)) {
        if (!x.isStartElement())
            continue;
        const QStringView n = x.name();
        if (n == u"row") {
            int r = 0;
            row = parseInt(attr(x, u"r"), 1, kMaxRows, r) ? r : row + 1;
            // Needed for the counted case: row + 1 can pass the last row, whereas a row number
            // that was parsed is already in range.
            if (row > kMaxRows) {
                error = QStringLiteral("行番号が範囲外です。");
                return false;
            }
            // Makes the first cell without a reference land in column A.
            col = 0;
            double ht = 0;
            if (parseDouble(attr(x, u"ht"), ht))
                sheet.setRowHeight(row, ht);
        } else if (n == u"col") {
            int lo = 0, hi = 0;
            double w = 0;
            // max is read with min as its lower bound, so the range is never reversed and stays
            // within the sheet. min 2 and max 4 set columns B, C and D to the same width.
            if (parseInt(attr(x, u"min"), 1, kMaxColumns, lo) && parseInt(attr(x, u"max"), lo, kMaxColumns, hi)
                && parseDouble(attr(x, u"width"), w)) {
                for (int c = lo; c <= hi; ++c)
                    sheet.setColumnWidth(c, userWidth(w));
            }
        } else if (n == u"c") {
            const QString ref = attr(x, u"r");
            // Defaults to the cell right of the previous one; parseRef overwrites both values when
            // a reference is present.
            int r = row, c = col + 1;
            if (!ref.isEmpty() && !parseRef(ref, r, c)) {
                error = QStringLiteral("セル番地 %1 が不正です。").arg(ref.left(20));
                return false;
            }
            // Row 0 arises when a cell without a reference comes before any row; the column runs
            // over when such a cell follows the last one.
            if (r < 1 || c > kMaxColumns) {
                error = QStringLiteral("セル番地が範囲外です。");
                return false;
            }
            row = r;
            col = c;
            // Counts each cell element, with or without text, and goes on counting from sheet to
            // sheet, so the limit applies to the whole workbook.
            if (++cells > limits.maxCells) {
                error = QStringLiteral("セルが多すぎます。");
                return false;
            }
            const QString type = attr(x, u"t");
            QString value, inlineText;
            bool haveValue = false;
            // The cell's children: <v> (value), <is> (inline string), <f> (formula, ignored).
            int depth = 1;
            // <v> and <is> are consumed up to their end elements by the calls below and leave
            // depth alone. Any other child raises it and its end element lowers it again; a
            // formula's text is passed over by nextElement.
            while (depth > 0) {
                if (!nextElement(x, error))
                    return false;
                if (x.isStartElement()) {
                    if (x.name() == u"v") {
                        value = x.readElementText();
                        haveValue = true;
                    } else if (x.name() == u"is") {
                        if (!readStringItem(x, inlineText, error))
                            return false;
                    } else {
                        ++depth;
                    }
                } else {
                    --depth;
                }
            }
            if (x.hasError())
                break;
            QString text;
            if (type == u"s") {
                // Stays −1 when the cell has no value, which then reads as empty. With no shared
                // strings the upper bound is −1, so any index is refused.
                int idx = -1;
                if (haveValue && !parseInt(value.trimmed(), 0, shared.size() - 1, idx)) {
                    error = QStringLiteral("共有文字列の番号 %1 が範囲外です。").arg(value.left(20));
                    return false;
                }
                if (idx >= 0)
                    text = shared[idx];
            } else if (type == u"inlineStr") {
                text = inlineText;
            } else if (type == u"b") {
                text = value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == u"str" || type == u"e") {
                // For "str" the value is the text a formula last gave, for "e" an error text such
                // as "#N/A"; both are kept as written.
                text = value;
            } else if (haveValue) {
                double v = 0;
                // The number format is not looked at, so a date comes back as its serial number:
                // "45000" stays "45000". A value that is no number is kept as it stands.
                text = parseDouble(value.trimmed(), v) ? numberText(v) : value;
            }
            sheet.setCell(row, col, text);
        } else if (n == u"pageMargins") {
            double v = 0;
            // Each margin is taken by itself; one that is missing or malformed keeps the default
            // from PageSetup.
            if (parseDouble(attr(x, u"left"), v))
                sheet.page.left = v;
            if (parseDouble(attr(x, u"right"), v))
                sheet.page.right = v;
            if (parseDouble(attr(x, u"top"), v))
                sheet.page.top = v;
            if (parseDouble(attr(x, u"bottom"), v))
                sheet.page.bottom = v;
        } else if (n == u"pageSetup") {
            int paper = 0;
            if (parseInt(attr(x, u"paperSize"), 1, 255, paper))
                sheet.page.paperSize = paper;
            const QString o = attr(x, u"orientation");
            // A missing or different orientation gives 0, the spreadsheet's default.
            sheet.page.orientation = o == u"landscape" ? 2 : o == u"portrait" ? 1 : 0;
        }
    }
    return error.isEmpty();
}

} // namespace

// Follows the package from part to part: the root relationships name the workbook, the workbook
// lists the sheets, its relationships give their parts, and the shared strings must be loaded
// before any sheet that refers to them. error must be empty at the call. On failure out may
// already hold some sheets; readWorkbook empties it.
bool readXlsx(const QString& path, XlsBook& out, QString& error, const ReadLimits& limits)
{
    Package pkg(limits);
    if (!pkg.open(path)) {
        error = QStringLiteral("zip 形式として読めません。");
        return false;
    }
    QByteArray data;
    // The workbook part is named by the package's own relationships; every writer puts it here.
    QString workbook = QStringLiteral("xl/workbook.xml");
    // Read as optional: without this entry the usual path above stays in force.
    if (!pkg.read(QStringLiteral("_rels/.rels"), data, error, false))
        return false;
    if (!data.isEmpty()) {
        QXmlStreamReader x(data);
        while (nextElement(x, error)) {
            // Only the end of the type is compared, because the namespace before it differs
            // between the strict and the transitional form of the format.
            if (x.isStartElement() && x.name() == u"Relationship" && attr(x, u"Type").endsWith(QLatin1String("/officeDocument"))) {
                const QString p = partName(QString(), attr(x, u"Target"));
                if (!p.isEmpty())
                    workbook = p;
            }
        }
        if (!error.isEmpty())
            return false;
    }
    // "xl/workbook.xml" gives the folder "xl/" and the relationships "xl/_rels/workbook.xml.rels".
    // Without a slash the index is −1, so the folder is empty and mid(0) takes the whole name.
    const qsizetype slash = workbook.lastIndexOf(u'/');
    const QString folder = slash >= 0 ? workbook.left(slash + 1) : QString();
    const QString relsPath = folder + QStringLiteral("_rels/") + workbook.mid(slash + 1) + QStringLiteral(".rels");

    QList<SheetRef> refs;
    int active = 0;
    if (!pkg.read(workbook, data, error) || !readWorkbookPart(data, refs, active, limits.maxSheets, error))
        return false;
    if (refs.isEmpty()) {
        error = QStringLiteral("ブックにシートがありません。");
        return false;
    }
    QHash<QString, QString> targets;
    if (!pkg.read(relsPath, data, error) || !readRelationships(data, targets, error))
        return false;
    QStringList shared;
    // Optional, since a workbook without shared texts may have no such part; the list then stays
    // empty.
    if (!pkg.read(folder + QStringLiteral("sharedStrings.xml"), data, error, false))
        return false;
    if (!data.isEmpty() && !readSharedStrings(data, shared, limits.maxCells, error))
        return false;

    // Declared outside the loop so that the cell limit covers all sheets together.
    qint64 cells = 0;
    for (const SheetRef& ref : refs) {
        const QString part = partName(folder, targets.value(ref.relId));
        if (part.isEmpty()) {
            error = QStringLiteral("シート「%1」の場所がありません。").arg(ref.name);
            return false;
        }
        XlsSheet sheet;
        sheet.name = ref.name;
        if (!pkg.read(part, data, error) || !readWorksheet(data, shared, sheet, cells, limits, error))
            return false;
        out.sheets.append(sheet);
    }
    // Sheets were appended in the order of refs, so the index from the workbook part still fits;
    // one past the end selects the first sheet.
    out.active = active < out.sheets.size() ? active : 0;
    return true;
}

} // namespace pxlsx
