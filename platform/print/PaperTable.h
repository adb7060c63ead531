#pragma once
// Papers by the names the print dialogs and sheets use, by the paper numbers stored in settings
// ("printer" = "9,1") and by size. Numbers are the Windows paper numbers; papers Windows has no
// number for (A0, A1, B1-B3 and the like) take numbers from 256 on, as drivers number their own
// forms. JIS B sizes are listed before ISO B, so a search for "B4" finds the JIS paper first.
#include <QList>
#include <QPageSize>
#include <QString>

namespace pprint {

struct Paper {
    int number = 0;     // Windows paper number
    QString name;       // as the paper lists show it
    int width = 0;      // tenths of a millimetre, as the paper lists give them
    int height = 0;
    bool isNull() const { return number == 0; }
    QPageSize pageSize() const;
};

// Orientation numbers of the stored settings.
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

// Every paper this layer knows, in search order.
const QList<Paper>& paperTable();
// Null paper when the number is not in the table.
Paper paperByNumber(int number);
// The first of the papers whose name contains name (case-insensitive); null when none does or
// name is empty.
Paper findPaper(const QList<Paper>& papers, const QString& name);
// The table's paper of this size (within half a millimetre, either orientation); else a paper of
// Qt's name for the size with its Windows number, or null for a size without one.
Paper paperForPageSize(const QPageSize& size);

// One line per paper, "name=number,width,height" with CR LF after each, as the paper lists of the
// programs read them.
QString paperListText(const QList<Paper>& papers);

} // namespace pprint
