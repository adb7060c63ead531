// Part code lookup: the code settings tie a part to its row of the material table.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150d/Utild.h"
#include "vorn150d/grid/StringGrid.h"

namespace Hiroidasi {

namespace {

// Finds the material row of a part record and sets the shared name and standard values that its
// codes refer to. loadPartCodes takes a code from the settings text, expands its placeholders, and
// compares its first two fields with the material columns. The shared values are set before the
// expansion, and they stay set even when no row is found.
QString unquoted(const QString& s)
{
    return s.size() >= 2 && s.front() == u'"' && s.back() == u'"' ? s.mid(1, s.size() - 2) : s;
}

// Comma-separated items; a comma inside double quotes does not separate.
QStringList items(const QString& text)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (c == u',' && !quoted) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

} // namespace

int loadPartCodes(const TKIGU& r, TStringGrid* material, const QStringList& codes)
{
    HiroiTemplateValues& v = templateValues();
    v.name = r.partName;
    v.standard = r.material;
    v.standard1 = Utild::d_col(v.standard, 0, u'×', QString());
    v.standard2 = Utild::d_col(v.standard, 1, u'×', QString());

    const QString key = r.title;
    const QString row = Util::getProfileString(QStringLiteral("部品設定"), key, QString(), &codes);
    QString code = unquoted(Utild::d_col(row, 3, u',', QString()));
    if (code.isEmpty()) {
        const QString entry = Util::getProfileString(QStringLiteral("PARTS"), key, QString(), &codes);
        code = entry;
        // Takes the first item that is neither empty nor a condition, without its quoted formula:
        // #12,AB 100"2,3" gives AB 100.
        for (const QString& item : items(entry)) {
            if (item.isEmpty() || item.front() == u'#')
                continue;
            const int q = int(item.indexOf(u'"'));
            code = q < 0 ? item : item.left(q);
            break;
        }
    }
    // Expanded before the split, so a placeholder whose value contains a space can supply both
    // fields.
    if (!code.isEmpty())
        hiroiPlaceholders(&code, nullptr, 1024);
    const QStringList patterns = {QString(), Utild::d_col(code, 0, u' ', QString()),
                                  Utild::d_col(code, 1, u' ', QString())};
    if (!material)
        return -1;
    // Column 0 is compared with an empty pattern, columns 1 and 2 with the code fields. The limit
    // keeps a narrow table from being read past its last column.
    const int cols = std::min(int(patterns.size()), material->ColCount());
    for (int y = 1; y < material->RowCount(); ++y) {
        bool all = true;
        for (int c = 0; c < cols && all; ++c)
            all = Utild::stringcompare(material->Cells(c, y), patterns[c]);
        if (all)
            return y;
    }
    return -1;
}

} // namespace Hiroidasi
