#pragma once
// Item rows run twice over the captioned test sheet, the items abcd and pq set before each row,
// their texts and members given by a host that runs a script of its own.
#include "CalcTestGrid.h"
#include "TwoRunCases.h"

#include <functional>
#include <vector>

struct ScriptItemHost : TCalcItemHost {
    TGridCalc* c = nullptr;
    QString data;
    QString itemText(const QString& item, bool) override
    {
        return c->runtext("r = MID('" + item + "', 2, 2)\r\nr", "item", false).text;
    }
    QString itemMember(const QString& item, const QString& m) override
    {
        return m == QLatin1String("DATA") && !data.isEmpty() ? data : item + "/" + m;
    }
    void setItemData(const QString&, const QString& v) override { data = v; }
};

// Each row: global, depthlimit, steplimit, host (the host is set) and a TwoRunCase's fields.
// fill sets up each item before it is declared.
template <typename Row>
void runItemRows(const std::vector<Row>& rows, const std::function<void(TSymbol&)>& fill = {})
{
    for (const Row& c : rows) {
        MemGrid g(1, 1);
        fillCaptioned(g);
        TGridCalc calc;
        calc.grid = &g;
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        calc.steplimit = c.steplimit;
        ScriptItemHost host;
        host.c = &calc;
        CalcItemHost = c.host ? &host : nullptr;
        for (const char* k : {"abcd", "pq"}) {
            TSymbol it;
            it.type = symItem;
            it.name = QString::fromLatin1(k);
            if (fill)
                fill(it);
            calc.setvar(it.name, &it);
        }
        expectTwoRuns(calc, c);
        CalcItemHost = nullptr;
    }
}
