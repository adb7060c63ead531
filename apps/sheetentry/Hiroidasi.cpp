#include "Hiroidasi.h"

#include "vorn150d/grid/Exgrid.h"

#include <QStringList>
#include <array>
#include <vector>

namespace {

struct Table {
    std::vector<TKIGU> records;
    const TKIGU empty;
};

std::array<Table, 3>& tables()
{
    static std::array<Table, 3> t;
    return t;
}

const TKIGU& at(int table, int index)
{
    const Table& t = tables()[std::size_t(table)];
    return index < 0 || index >= int(t.records.size()) ? t.empty : t.records[std::size_t(index)];
}

} // namespace

void hiroidasiMain(TGridCalc*, TExGrid* grid, DRAW2*, const QString&, int)
{
    if (!grid)
        return;
    // Stand-in rows until the take-off reads the drawing.
    const QStringList rows[] = {
        {"", "名称", "口径", "数量", "単位"},
        {"", "配管材", "20", "3.5", "m"},
        {"", "仕切弁", "20", "1", "個"},
        {"", "止水栓", "13", "1", "個"},
    };
    grid->Clear();
    grid->SetSize(5, 4);
    for (int r = 0; r < 4; ++r)
        grid->SetRows(r, rows[r]);
}

const TKIGU& kiguAt(int index) { return at(0, index); }
const TKIGU& kigu2At(int index) { return at(1, index); }
const TKIGU& kigu3At(int index) { return at(2, index); }

bool kiguAdd(int table, const TKIGU& record)
{
    if (table < 0 || table > 2)
        return false;
    auto& r = tables()[std::size_t(table)].records;
    if (int(r.size()) >= kKiguTableSize)
        return false;
    r.push_back(record);
    return true;
}

void kiguClear()
{
    for (Table& t : tables())
        t.records.clear();
}
