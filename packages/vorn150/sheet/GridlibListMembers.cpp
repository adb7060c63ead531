// Members of sheets values (the calculator's list of sheets) and strings values (a live row
// or column of a sheet).
#include "Gridlib.h"
#include "GridlibCalc.h"
#include "GridlibMembers.h"
#include "GridlibSheet.h"

#include "vorn150d/Utild.h"

#include <QFileInfo>
#include <QHash>
#include <cmath>

// Answers member names on two kinds of script value, strings and the list of sheets, by mapping
// the name to a case and leaving a result, where there is one, in current. The return value tells
// whether the name belongs to that kind of value, not whether the work succeeded; problems go out
// through error and erradd. Strings members act on the object held in context, sheets members on
// the list ownSheets returns. After the switch both drop grid if its sheet is gone.
TGridList* TGridCalc::ownSheets()
{
    // Only a main calculator has lists of its own; they are made when first used.
    if (!sheetsmembers)
        return nullptr;
    // Tests the plain pointer, not the owning one, so a list already set is kept and not replaced.
    if (!sheets) {
        ownedSheets = std::make_unique<TGridList>();
        sheets = ownedSheets.get();
    }
    if (!sheets2) {
        ownedSheets2 = std::make_unique<TGridList>();
        sheets2 = ownedSheets2.get();
    }
    return sheets;
}

bool TGridCalc::stringsMember(const QString& name, const TSymbolTable& argl)
{
    enum S { sSTRINGS, sINDEXOF, sCOUNTOF, sSUM, sCLEAR };
    static const QHash<QString, int> names = {
        {"STRINGS", sSTRINGS}, {"INDEXOF", sINDEXOF}, {"COUNTOF", sCOUNTOF}, {"SUM", sSUM}, {"CLEAR", sCLEAR},
    };
    static const GscNameFilter filter(names);
    // A quick refusal before the hash lookup; a name that passes may still be unknown. The keys
    // are upper case and matched exactly, so the name has to come in upper case.
    if (!filter.mayHold(name))
        return false;
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return false;
    auto* L = static_cast<TCalcStrings*>(context.object);
    // Without an object the name still counts as handled, and current stays as it was.
    if (!L)
        return true;
    const QString p = argl.empty() ? QString() : argl[0].text;
    switch (*it) {
    case sSTRINGS: current.value = 0; break;
    case sCLEAR: L->clear(); break;
    case sCOUNTOF:
    case sINDEXOF: {
        int count = 0, first = -1;
        for (int i = 0; i < L->count(); ++i)
            if (Utild::stringcompare(L->at(i), p)) {
                ++count;
                if (first < 0)
                    first = i;
            }
        // For items a, b, a and the argument a, COUNTOF gives 2 and INDEXOF gives 0. Positions
        // here count from 0, unlike those of sheets, and no match gives -1.
        current.value = *it == sCOUNTOF ? count : first;
        break;
    }
    case sSUM: {
        const int from = argl.empty() ? 0 : calcClampInt(toDouble(argl[0]));
        // without an end the last item is left out
        int to = argl.size() > 1 ? calcClampInt(toDouble(argl[1])) : L->count() - 1;
        // The end is exclusive and cut to the list: with 5 items, SUM(1, 3) adds items 1 and 2. An
        // empty list without arguments has the end -1, so the sum is 0.
        to = std::min(to, L->count());
        double s = 0;
        for (int i = std::max(from, 0); i < to; ++i)
            s += SheetCalc::cellNumber(L->at(i));
        current.type = symDouble;
        current.value = s;
        break;
    }
    }
    // a removed sheet that was the calculator's own is no longer used
    if (grid && !TCalcGrid::alive(grid))
        grid = nullptr;
    return true;
}

bool TGridCalc::sheetsMember(const QString& name, const TSymbolTable& argl)
{
    enum H { hCOUNT, hACTIVEINDEX, hADD, hINDEXOF, hDELETE, hINSERT, hMOVE, hCLEAR, hSHEET, hOPEN, hSAVE, hADDFILE };
    static const QHash<QString, int> names = {
        {"COUNT", hCOUNT}, {"ACTIVEINDEX", hACTIVEINDEX}, {"ADD", hADD}, {"INDEXOF", hINDEXOF},
        {"DELETE", hDELETE}, {"INSERT", hINSERT}, {"MOVE", hMOVE}, {"CLEAR", hCLEAR}, {"SHEET", hSHEET},
        {"OPEN", hOPEN}, {"SAVE", hSAVE}, {"ADDFILE", hADDFILE},
    };
    static const GscNameFilter filter(names);
    if (!filter.mayHold(name))
        return false;
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return false;
    TGridList* list = ownSheets();
    if (!list)
        return true;
    // Static because arg returns a reference to it when an argument is missing.
    static const TSymbol none;
    auto arg = [&](std::size_t i) -> const TSymbol& { return i < argl.size() ? argl[i] : none; };
    // positions count from 1
    auto pos = [&](std::size_t i) { return calcClampInt(toDouble(arg(i)) - 1); };
    switch (*it) {
    case hCOUNT: current.value = list->count; break;
    case hACTIVEINDEX: current.value = list->active + 1; break;
    case hADD: current.value = list->Add(arg(0).text) + 1; break;
    case hINDEXOF: current.value = list->Index(arg(0).text) + 1; break;
    case hDELETE: list->Delete(pos(0)); break;
    case hINSERT: {
        const int at = pos(0);
        const int added = list->Add(arg(1).text);
        // The sheet is added before the move, so it is already in the list when a failed move
        // reports the error. A negative index skips the move without a message.
        if (at >= 0 && list->Move(added, at) < 0)
            error(l("ページの位置が範囲外です %d", at + 1));
        break;
    }
    case hMOVE: {
        const int a = pos(0), b = pos(1);
        if (a >= 0 && b >= 0 && list->Move(a, b) < 0)
            error(l("ページの位置が範囲外です %d", std::max(a, b) + 1));
        break;
    }
    case hCLEAR: list->Clear(); break;
    case hSHEET: {
        const TSymbol& v = arg(0);
        int i = -1;
        if (issymnumbar(v.type)) {
            i = pos(0);
        } else if (v.type == symString) {
            i = list->Index(v.text);
            if (i < 0)
                erradd(l("警告:ページが見つかりません %s", v.text));
        }
        current.clear();
        current.type = symGrid;
        // The sign is tested first, so Grids is not asked for a negative index. An unknown name
        // therefore gives two warnings, the second with 0 as its number.
        if (i >= 0 && list->Grids(i)) {
            // The owner becomes the sheet's own calculator, not this one.
            current.owner = list->Calcs(i);
            current.object = list->CalcGrids(i);
            current.grid = list->CalcGrids(i);
        } else {
            current.owner = this;
            erradd(l("警告:ページが範囲外です %d", issymnumbar(v.type) ? int(Util::round(v.value)) : 0));
        }
        break;
    }
    case hOPEN:
    case hSAVE:
        // the sheet-list built-ins of the same name do the work, once
        break;
    case hADDFILE: break;
    }
    // a removed sheet that was the calculator's own is no longer used
    if (grid && !TCalcGrid::alive(grid))
        grid = nullptr;
    return true;
}
