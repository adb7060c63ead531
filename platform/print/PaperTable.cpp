/*
 * Holds the table of known papers and translates between its entries, Qt page sizes and the text
 * of the paper lists. The table is built once, and its order matters because the searches return
 * their first match. Searches by number and by size read that table, while the search by name and
 * the list text work on whatever list the caller passes, such as the papers of one printer. A
 * failed search yields a paper with number 0, which pageSize() turns into an invalid page size.
 */
#include "PaperTable.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace pprint {

namespace {

QList<Paper> buildTable()
{
    auto p = [](int number, const char* name, int w, int h) { return Paper{number, QString::fromUtf8(name), w, h}; };
    return {
        p(9, "A4", 2100, 2970),
        p(8, "A3", 2970, 4200),
        p(66, "A2", 4200, 5940),
        p(256, "A1", 5940, 8410),
        p(257, "A0", 8410, 11890),
        p(11, "A5", 1480, 2100),
        p(70, "A6", 1050, 1480),
        p(12, "B4 (JIS)", 2570, 3640),
        p(13, "B5 (JIS)", 1820, 2570),
        p(88, "B6 (JIS)", 1280, 1820),
        p(258, "B3 (JIS)", 3640, 5150),
        p(259, "B2 (JIS)", 5150, 7280),
        p(260, "B1 (JIS)", 7280, 10300),
        p(261, "B0 (JIS)", 10300, 14560),
        p(42, "B4 (ISO)", 2500, 3530),
        p(34, "B5 (ISO)", 1760, 2500),
        p(43, "はがき", 1000, 1480),
        p(69, "往復はがき", 2000, 1480),
        p(1, "レター", 2159, 2794),
        p(5, "リーガル", 2159, 3556),
        p(3, "タブロイド", 2794, 4318),
        p(7, "エグゼクティブ", 1842, 2667),
    };
}

} // namespace

QPageSize Paper::pageSize() const
{
    // An invalid QPageSize is the answer for a paper that was not found, so callers can pass a
    // search result on without testing it first.
    if (isNull() || width <= 0 || height <= 0)
        return {};
    const QSizeF mm(width / 10.0, height / 10.0);
    // Qt's own id where one has exactly this size, so printers see the standard paper name.
    const QPageSize::PageSizeId id = QPageSize::id(mm, QPageSize::Millimeter, QPageSize::ExactMatch);
    if (id != QPageSize::Custom)
        return QPageSize(id);
    // Without a Qt id the page becomes a custom size that still carries the table's name.
    return QPageSize(mm, QPageSize::Millimeter, name, QPageSize::ExactMatch);
}

const QList<Paper>& paperTable()
{
    // Built on the first call and kept until the program ends, so references to the list stay
    // valid.
    static const QList<Paper> table = buildTable();
    return table;
}

Paper paperByNumber(int number)
{
    for (const Paper& p : paperTable()) {
        if (p.number == number)
            return p;
    }
    return {};
}

Paper findPaper(const QList<Paper>& papers, const QString& name)
{
    // Every string contains the empty one, so without this test an empty name would match the
    // first paper.
    if (name.isEmpty())
        return {};
    for (const Paper& p : papers) {
        if (p.name.contains(name, Qt::CaseInsensitive))
            return p;
    }
    return {};
}

Paper paperForPageSize(const QPageSize& size)
{
    if (!size.isValid())
        return {};
    const QSizeF mm = size.size(QPageSize::Millimeter);
    // Short side first on both sides of the comparison, so orientation drops out: 297 x 210 mm
    // gives w = 2100 and h = 2970, which is A4. A side of 210.4 mm still matches, one of 210.6 mm
    // does not.
    const double w = std::min(mm.width(), mm.height()) * 10, h = std::max(mm.width(), mm.height()) * 10;
    for (const Paper& p : paperTable()) {
        const double pw = std::min(p.width, p.height), ph = std::max(p.width, p.height);
        if (std::abs(pw - w) <= 5 && std::abs(ph - h) <= 5)
            return p;
    }
    // Number 0 means a null paper, so a size without a Windows number cannot be represented.
    if (size.windowsId() <= 0)
        return {};
    return Paper{size.windowsId(), size.name(), int(std::lround(mm.width() * 10)), int(std::lround(mm.height() * 10))};
}

QString paperListText(const QList<Paper>& papers)
{
    QString out;
    for (const Paper& p : papers)
        out += QStringLiteral("%1=%2,%3,%4\r\n").arg(p.name).arg(p.number).arg(p.width).arg(p.height);
    return out;
}

} // namespace pprint
