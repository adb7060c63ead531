// Code lists: conditions on the attribute number select codes, codes select material rows.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Gridlib.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/Utild.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/StringGrid.h"

namespace Hiroidasi {

namespace {

// Turns a comma-separated code list into rows of an output grid. hiroiFindCodeList picks the list
// for a part, and hiroiCodeList walks it: conditions on the attribute switch items on or off, a
// quoted formula sets the quantity, filterRows narrows the material table into a scratch grid, and
// quantityOf fills the quantity cell. Depending on specialMode, mergeTable or mergeGeneral then
// adds the result to the output. The steps share templateValues(), which must describe the current
// part before hiroiCodeList runs. Grids keep column titles in row 0 and data from row 1.
int colOf(TStringGrid* g, const QString& name)
{
    for (int c = 0; g && c < g->ColCount(); ++c)
        if (g->Cells(c, 0) == name)
            return c;
    return -1;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3.
QString num(double x) { return QString::number(x, 'g', 15); }

QString expanded(QString text, TStringGrid* grid = nullptr)
{
    hiroiPlaceholders(&text, grid, 1024);
    return text;
}

// Drops every "{{...}}" and gives the collected texts separately.
QString splitCollected(const QString& cell, QString* collected)
{
    QString fixed;
    int p = 0;
    while (true) {
        const int a = int(cell.indexOf(u"{{", p));
        const int b = a < 0 ? -1 : int(cell.indexOf(u"}}", a + 2));
        // An opening mark without a closing one is plain text, so the rest of the cell is kept.
        if (b < 0) {
            fixed += cell.mid(p);
            return fixed;
        }
        // "A{{x}}B{{y}}" returns "AB" and appends "xy" to collected, which callers pass in empty.
        fixed += cell.mid(p, a - p);
        *collected += cell.mid(a + 2, b - a - 2);
        p = b + 2;
    }
}

// Selects the material rows of one code into a filter grid; null when none.
TStringGrid* filterRows(const QString& item, TStringGrid* material, TStringGrid* f1, TStringGrid* f2)
{
    // Field k of the space-separated code is matched against material column k + 1. Each pass
    // searches the rows left by the pass before, and f1 and f2 take turns as target so that no
    // pass reads the grid it writes. The result is one of these two grids and holds only until the
    // next call reuses them.
    const HiroiTemplateValues& v = templateValues();
    TStringGrid* src = material;
    TStringGrid* dst = f1;
    bool range = false;
    const int fields = Utild::dcolcnt(item, u' ');
    for (int k = 0; k < fields; ++k) {
        QString f = Utild::d_col(item, k, u' ', QString());
        QString op = QStringLiteral("=");
        // The prefix is removed first because the word tests below compare the whole field.
        if (f.startsWith(u'>') || f.startsWith(u'<')) {
            op = f.startsWith(u'>') ? QStringLiteral(">=") : QStringLiteral("<=");
            range = true;
            f.remove(0, 1);
        }
        f = expanded(f);
        if (f == u"dde") {
            f = v.angle;
            op = QStringLiteral(">=");
            range = true;
        } else if (f == u"de") {
            f = v.depth;
            // The sign of the depth picks the direction: "85" looks for values from 85 up, "-85"
            // for values from -85 down. This replaces an operator taken from a prefix.
            op = Utild::datoi(v.depth) < 0 ? QStringLiteral("<=") : QStringLiteral(">=");
            range = true;
        } else if (f == u"sp") {
            f = v.standard;
        } else if (f == u"sp1") {
            f = v.standard1;
        } else if (f == u"sp2") {
            f = v.standard2;
        }
        const int found = gridFind(src, dst, k + 1, op, f);
        if (op.startsWith(u'<'))
            gridSort(dst, k + 1, 1, dst->RowCount(), 1);
        else if (op.startsWith(u'>'))
            gridSort(dst, k + 1, 1, dst->RowCount(), 0);
        LOGADD(64, QStringLiteral("    %d:%s H:%d"), k, f, found);
        src = dst;
        dst = dst == f1 ? f2 : f1;
    }
    // Without fields src is still the material table itself, and returning it would let the
    // quantity and merge steps write into it.
    if (fields == 0 || src == material)
        return nullptr;
    // The sort after a range test decides which row comes first, and only that row is kept. The
    // cut waits until the last field, so later fields can still choose among all rows in the
    // range.
    if (range && src->RowCount() > 2)
        src->SetRowCount(2);
    return src->RowCount() > 1 ? src : nullptr;
}

void quantityOf(TStringGrid* g, const QString& formula)
{
    HiroiTemplateValues& v = templateValues();
    const int q = colOf(g, QStringLiteral("数量"));
    const int u = colOf(g, QStringLiteral("単位"));
    if (q < 0)
        return;
    // A quantity given in the material row wins. Otherwise the cell takes the part's quantity or
    // the formula result, while rowQuantity takes formula, which is "1" for a code without one.
    if (g->Cells(q, 1).isEmpty()) {
        g->SetCells(q, 1, v.quantity);
        v.rowQuantity = formula;
    } else {
        v.rowQuantity = g->Cells(q, 1);
    }
    // Counted units take rowQuantity: a part measuring 12.5 without a formula gets 1 for 個 but
    // keeps 12.5 for a unit such as m. A missing unit column reads as an empty unit, which clears
    // the cell.
    const QString unit = u < 0 ? QString() : g->Cells(u, 1);
    if (unit == u"組" || unit == u"個" || unit == u"ヶ" || unit == u"ヶ所")
        g->SetCells(q, 1, v.rowQuantity);
    else if (unit == u"一式")
        g->SetCells(q, 1, QStringLiteral("一式"));
    else if (unit == u"ー式" || unit.isEmpty())
        g->SetCells(q, 1, QString());
}

void mergeGeneral(TStringGrid* res, TStringGrid* out, TGridCalc* calc)
{
    HiroiTemplateValues& v = templateValues();
    // The columns are located in res but the same indexes are used on out, so both grids need the
    // same column order.
    const int cLen = colOf(res, QStringLiteral("延長"));
    const int cQty = colOf(res, QStringLiteral("数量"));
    const int cSum = colOf(res, QStringLiteral("金額"));
    const int cPrice = colOf(res, QStringLiteral("単価"));
    const int cUnitLen = colOf(res, QStringLiteral("単長"));
    const auto val = [](TStringGrid* g, int c, int r) { return Utild::datof(g->Cells(c, r)); };
    for (int r = 1; r < res->RowCount(); ++r) {
        for (int c = 0; c < res->ColCount(); ++c) {
            res->SetSelection(TGridRect{c, r, c, r});
            QString text = expanded(res->Cells(c, r), res);
            // A leading "=" marks an expression to run; without calc the text stays as it is.
            if (text.startsWith(u'=') && calc) {
                const TSymbol s = calc->runtext(text.mid(1), QString(), false);
                text = TGridCalc::formatnum(&s);
            }
            res->SetCells(c, r, text);
        }
        // Computed when not given, and again after a merge grows the quantity.
        const bool sumGiven = cSum >= 0 && !res->Cells(cSum, r).isEmpty();
        const bool lenGiven = cLen >= 0 && !res->Cells(cLen, r).isEmpty();
        const auto computeRow = [&](TStringGrid* g, int row) {
            // Works from the quantity now in the target row: price 250 and quantity 3 give 750,
            // and once 2 more are merged the next call gives 1250.
            if (cSum > 0 && cQty > 0 && cPrice > 0 && !sumGiven)
                g->SetCells(cSum, row, QString::number(Util::round(val(g, cPrice, row) * val(g, cQty, row))));
            if (cLen > 0 && cQty > 0 && cUnitLen > 0 && !lenGiven)
                g->SetCells(cLen, row, num(val(g, cUnitLen, row) * val(g, cQty, row)));
        };
        const int m = gridMachRow(out, res, r);
        // With no matching row a new one is added, and collected parts move behind the fixed text:
        // "A{{x}}B" becomes "ABx".
        if (m < 0) {
            QStringList cells;
            for (int c = 0; c < res->ColCount(); ++c) {
                QString collected;
                QString fixed = splitCollected(res->Cells(c, r), &collected);
                cells << (collected.isEmpty() ? fixed : fixed + collected);
            }
            Dgridlib::gridRowAdd(out, cells);
            computeRow(out, out->RowCount() - 1);
            continue;
        }
        for (int c = 0; c < res->ColCount() && c < out->ColCount(); ++c) {
            const QString cell = res->Cells(c, r);
            // The fixed text is already in the row, so only the collected part is appended: "ABx"
            // merged with "A{{y}}B" gives "ABxy".
            if (cell.contains(u"{{")) {
                QString collected;
                splitCollected(cell, &collected);
                out->SetCells(c, m, out->Cells(c, m) + collected);
                continue;
            }
            // Text such as 一式 is left alone because both cells must be numbers. A length that was
            // not given is not added here, since computeRow derives it from the new quantity.
            const bool summed = c == cLen || c == cQty || out->Cells(c, 0).contains(u"数量");
            if (summed && !(c == cLen && !lenGiven) && Utild::disnumber(out->Cells(c, m)) && Utild::disnumber(cell))
                out->SetCells(c, m, num(Utild::datof(out->Cells(c, m)) + Utild::datof(cell)));
        }
        computeRow(out, m);
    }
}

// Excavation table mode: a sump's first code is named after the sump with its depth, a pipe's
// length notes what the start sumps took off it, anything else merges by quantity.
void mergeTable(TStringGrid* res, TStringGrid* out, int attr, bool firstItem)
{
    HiroiTemplateValues& v = templateValues();
    const PART* e = current().element;
    const int kind = e ? e->takeoffKind : 0;
    const int idx = e ? e->takeoffIndex : -1;
    const int cQty = colOf(res, QStringLiteral("数量"));
    if (kind == 3 && firstItem) {
        if (sumps().has(idx)) {
            const TKIGU& m = sumps().recs[idx];
            const int cName = colOf(res, QStringLiteral("品名"));
            const int cShape = colOf(res, QStringLiteral("形状"));
            const int cC2 = colOf(res, QStringLiteral("c2"));
            if (!(m.flags & kfFinal) && cName >= 0)
                res->SetCells(cName, 1, QStringLiteral("No") + m.label + u' ' + res->Cells(cName, 1));
            // A sump with a drop shows both depths, any other its digging depth, all divided by
            // ten: 850 and 870 give " H=85/87", 900 gives " H=90".
            v.depth = m.drop1 > 0 ? QString::asprintf(" H=%d/%d", int(Util::round(m.depthIn * 0.1)),
                                                      int(Util::round(m.depthOut * 0.1)))
                                  : QString::asprintf(" H=%d", int(Util::round(m.digDepth * 0.1)));
            if (cShape >= 0)
                res->SetCells(cShape, 1, res->Cells(cShape, 1) + v.depth);
            if (cC2 >= 0)
                res->SetCells(cC2, 1, m.label);
        }
        // Appended without looking for a match, so each sump keeps a row of its own.
        Dgridlib::gridRowAdd(out, res->Rows(1));
        return;
    }
    const int t = gridAdd(res, out, cQty);
    if (kind == 1 && (attr / 10) % 10 != 2 && settings().specialPipeDeduct == 1 && t >= 0) {
        const int cNote = colOf(out, QStringLiteral("備考"));
        if (cNote < 0)
            return;
        // The running deduction is kept in the note text and read back from it, so this parse and
        // the format below must change together. A quantity of 9.4 with 600 taken off, and nothing
        // noted before, gives "10.00-0.60".
        const double d = Util::strRNum(nullptr, out->Cells(cNote, t)) + 0.001 * v.startSumpDeduction;
        const double q = cQty >= 0 ? Utild::datof(out->Cells(cQty, t)) : 0;
        out->SetCells(cNote, t, QString::asprintf("%.2f-%.2f", q + d, d));
    }
}

} // namespace

QString hiroiFindCodeList(const QString& T, const QString& K, const QString& name, int attr,
                          const QStringList& codes)
{
    const QString a = QString::number(attr);
    // The first non-empty value wins, so a key with an empty value counts as missing. For type
    // PIPE and attribute 20 the last two keys tried are "PIPE 20" and "PIPE".
    const std::pair<QString, QString> tries[] = {
        {T, K}, {T, name}, {QStringLiteral("parts"), K}, {QStringLiteral("parts"), name},
        {QStringLiteral("codes"), T + u' ' + a}, {QStringLiteral("codes"), T}};
    QString list;
    for (const auto& [section, key] : tries) {
        list = Util::getProfileString(section, key, QString(), &codes);
        if (!list.isEmpty())
            break;
    }
    LOGADD(64, QStringLiteral("k:%s t:%s n:%s z:%d %d"), K, T, name, attr, attr);
    return list;
}

void hiroiCodeList(const QString& list, int attr, TStringGrid* material, TStringGrid* out, TGridCalc* calc)
{
    if (!material || !out)
        return;
    HiroiTemplateValues& v = templateValues();
    TStringGrid f1, f2;
    const QString part = v.partQuantity;
    // State 1 means no condition seen yet, 2 that the last one matched, 0 that it did not. Codes
    // before the first "#" therefore apply to every attribute.
    int state = 1;
    const int n = Utild::dcolcnt(list, u',');
    for (int i = 0; i < n; ++i) {
        QString item = Utild::d_undquotedstr(Utild::d_col(list, i, u',', QString()));
        LOGADD(64, QStringLiteral("  c:%s"), item);
        if (item.isEmpty())
            continue;
        if (item.startsWith(u'#')) {
            const QString rest = item.mid(1);
            // A bare "#" ends the list only when the block just before it applied: for attribute
            // 12, "A,#12,B,#,C" uses A and B and stops before C.
            if (rest.isEmpty() && state == 2) {
                LOGADD(64, QStringLiteral("    break"));
                break;
            }
            state = Utild::stringcompare(QString::number(attr), rest.toUpper()) ? 2 : 0;
            continue;
        }
        if (state == 0) {
            LOGADD(64, QStringLiteral("    skip"));
            continue;
        }
        QString formula;
        // Reset for each code, since the formula of an earlier code may have replaced it.
        v.quantity = part;
        const int q = int(item.indexOf(u'"'));
        // The formula is taken before item is cut at the quote: P 100"2*3" gives the formula 2*3
        // and the code P 100. The closing quote goes first, then doubled quotes inside become
        // single ones.
        if (q >= 0) {
            formula = item.mid(q + 1);
            if (formula.endsWith(u'"'))
                formula.chop(1);
            formula.replace(QStringLiteral("\"\""), QStringLiteral("\""));
            item = item.left(q);
        }
        if (!formula.isEmpty()) {
            const double value = Util::calcStr(expanded(formula));
            // A formula also works as a switch: the result 0 drops the code without adding a row.
            if (value == 0)
                continue;
            formula = num(value);
            v.quantity = formula;
        } else {
            formula = QStringLiteral("1");
        }
        v.codeQuantity = formula;
        TStringGrid* res = filterRows(item, material, &f1, &f2);
        if (!res)
            continue;
        quantityOf(res, formula);
        if (settings().specialMode == 1)
            mergeTable(res, out, attr, i == 0);
        else
            mergeGeneral(res, out, calc);
    }
}

} // namespace Hiroidasi
