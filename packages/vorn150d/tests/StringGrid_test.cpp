#include "vorn150d/grid/StringGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What a recalculation read from cells is dropped by the grid's edit stamp: every change of
// texts, rows or columns must move it, whichever member made the change.
TEST(GridEditStamp, EveryChangeOfTextsRowsOrColumnsMovesIt)
{
    struct Case {
        const char* what;
        std::function<void(TStringGrid&)> change;
    };
    const Case cases[] = {
        {"SetCells", [](TStringGrid& g) { g.SetCells(1, 1, QStringLiteral("x")); }},
        {"SetRows", [](TStringGrid& g) { g.SetRows(1, {QStringLiteral("a"), QStringLiteral("b")}); }},
        {"ClearCell", [](TStringGrid& g) { g.ClearCell(2, 2); }},
        {"InsertRows", [](TStringGrid& g) { g.InsertRows(1, 2); }},
        {"DeleteRows", [](TStringGrid& g) { g.DeleteRows(1, 1); }},
        {"InsertCols", [](TStringGrid& g) { g.InsertCols(1, 1); }},
        {"DeleteCols", [](TStringGrid& g) { g.DeleteCols(1, 1); }},
        {"MoveRow", [](TStringGrid& g) { g.MoveRow(1, 3); }},
        {"MoveColumn", [](TStringGrid& g) { g.MoveColumn(1, 3); }},
        {"ExchangeRows", [](TStringGrid& g) { g.ExchangeRows(1, 2); }},
        {"SetColCount", [](TStringGrid& g) { g.SetColCount(7); }},
        {"SetRowCount", [](TStringGrid& g) { g.SetRowCount(2); }},
    };
    for (const Case& c : cases) {
        TStringGrid g;
        g.SetCells(2, 2, QStringLiteral("y"));
        const auto before = g.LastEdit();
        c.change(g);
        EXPECT_GT(g.LastEdit(), before) << c.what;
    }
    // a grid made afterwards (perhaps where a freed one was) starts past every earlier stamp
    auto first = std::make_unique<TStringGrid>();
    first->SetCells(1, 1, QStringLiteral("z"));
    const auto old = first->LastEdit();
    first.reset();
    TStringGrid later;
    EXPECT_GT(later.LastEdit(), old);
}

} // namespace
