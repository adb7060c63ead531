// The pipe-laying table: per stretch between two sumps its length, mean depth and deduction.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "sys/MessageService.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/StringGrid.h"

#include <cstdlib>

namespace Hiroidasi {

namespace {

double r2(double x) { return Util::round2(x, -2); }

// Negative zero compares equal to 0 and is written as plain 0. The g format drops trailing zeros,
// so 1.50 appears as 1.5.
QString num(double x) { return QString::number(x == 0 ? 0.0 : x, 'g', 15); }

// Takes the leading number of the size text: "150A" gives 150, and a text that starts with no
// number gives 0.
double sizeOf(const TKIGU& m)
{
    const QByteArray a = m.size.toLatin1();
    return std::strtod(a.constData(), nullptr);
}

double D(const TKIGU& m) { return r2(sizeOf(m) * 0.001); }
double in(const TKIGU& m) { return r2(m.depthIn * 0.001); }
// Where masuDropKind is not 0, the depth is taken from the sump's ground level: depthOut 1500 with
// groundLevel 200 gives 1.3.
double out(int i)
{
    const TKIGU& m = masuAt(i);
    return masuDropKind(i) != 0 ? r2((m.depthOut - m.groundLevel) * 0.001) : r2(m.depthOut * 0.001);
}

void addRows(TStringGrid* g, int n) { g->SetRowCount(g->RowCount() + n); }

} // namespace

void writePipeLayingTable(int mode, TStringGrid* grid)
{
    Q_UNUSED(mode);
    if (!grid)
        return;
    QList<int> order;
    masuOrder(order, 0);
    grid->SetColCount(8);
    grid->SetRowCount(2);
    const char16_t* heads[] = {u"番号", u"口径", u"掘削深", u"平均掘削深", u"延長", u"控除", u"管延長"};
    for (int c = 0; c < 7; ++c)
        grid->SetCells(c + 1, 0, QString::fromUtf16(heads[c]));
    int row = 1;
    // Each block fills three rows from row on, and three rows are added before it is written, so
    // row + 2 stays inside the grid. A marker sump first gets a block of its own, then its stretch
    // gets the next one.
    for (int i : order) {
        if (!sumps().has(i))
            continue;
        const TKIGU& m = sumps().recs[i];
        // An unset outgoing pipe reads the spare record: no flags, no length.
        const TKIGU& p = pipes().at(m.outPipe);
        if (p.flags & (kfExcluded | kfUnits2))
            continue;
        addRows(grid, 3);
        if (m.flags & kfMarker) {
            grid->SetCells(1, row + 1, m.label);
            grid->SetCells(2, row + 2, num(D(m)));
            grid->SetCells(3, row + 2, num(in(m)));
            row += 3;
            addRows(grid, 3);
        }
        // A sump without a next one has no stretch to write; a marker's own block is already in
        // place by then.
        const int j = m.next;
        if (!sumps().has(j))
            continue;
        const TKIGU& n = sumps().recs[j];
        const double outI = out(i);
        // The outgoing depth is shown only where it differs from the incoming one. Both are
        // already rounded, so the comparison is between the figures as printed.
        if (in(m) != outI)
            grid->SetCells(3, row, num(outI));
        grid->SetCells(1, row + 1, (n.flags & kfFinal) ? QStringLiteral("公共ます") : n.label);
        const double L = r2(p.length * 0.001);
        // The deduction is half of each end sump's size: sizes 300 and 200 give (0.3 + 0.2) / 2 =
        // 0.25, so a length of 10 leaves 9.75 of pipe.
        const double d = r2((D(m) + D(n)) * 0.5);
        grid->SetCells(2, row + 2, num(D(n)));
        grid->SetCells(3, row + 2, num(in(n)));
        grid->SetCells(4, row + 2, num(r2((outI + in(n)) * 0.5)));
        grid->SetCells(5, row + 2, num(L));
        grid->SetCells(6, row + 2, num(d));
        grid->SetCells(7, row + 2, num(r2(L - d)));
        row += 3;
    }
    const QString file = PRM.CONSTRUC + QStringLiteral("管布設工.csv");
    QString why;
    if (!Dgridlib::gridSaveCsv(grid, file, 1, 1, &why))
        Utild::d_messagebox(file + QStringLiteral("\r\n") + why, QStringLiteral("管布設工"), psys::MB_OK);
}

} // namespace Hiroidasi
