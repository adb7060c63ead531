// "x = SELF.CELLS(1, ((((…", "SELF.CELLS(-1, 2 * -((((…": a statement or an assignment's value
// led by a member of this sheet whose list opens more groups than the reader reads, nothing but
// numbers and signs before them.
#include "Gridlib.h"
#include "GridlibCode.h"

bool TGridCalc::compiledDeepMemberList()
{
    // the reader reads the target, the head and its member, then the list's arguments in turn:
    // the first group past the limit fails on the statement's line
    if (skip || operandReady || gettype(symtype) != stName || sympos < 0 || pos >= text.size())
        return false;
    GscUnit& u = unit();
    const int n = int(text.size());
    auto next = [&](const GscToken& t) -> const GscToken* { return t.end < n && t.end > 0 ? &u.tokenAt(t.end) : nullptr; };
    auto plainName = [&](const GscToken* t) { return t && t->kind == GscToken::Name && keywordOf(this, *t) == 0; };
    auto isSym = [](const GscToken* t, const char* s) {
        return t && t->kind == GscToken::Other && t->sym == QLatin1String(s);
    };
    const GscToken& tt = u.tokenAt(sympos);
    const GscToken* eq = tt.end == pos ? next(tt) : nullptr;
    if (!plainName(&tt) || !eq)
        return false;
    // an assignment's value stands one deeper than a statement led by the chain
    const bool assigned = eq->type == stOperator && eq->sym == QLatin1String("=");
    const GscToken* h = assigned ? next(*eq) : &tt;
    const GscToken* dot = h ? next(*h) : nullptr;
    const GscToken* m = dot ? next(*dot) : nullptr;
    const GscToken* open = m ? next(*m) : nullptr;
    if (!plainName(h) || !dot || dot->type == stString || dot->sym != QLatin1String(".") || !plainName(m)
        || !isSym(open, "("))
        return false;
    static const char* const kLists[] = {"CELLS", "CELL", "ROWSTRINGS", "COLSTRINGS"};
    bool listed = false;
    for (const char* w : kLists)
        listed = listed || m->sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    if (!listed)
        return false;
    // signed numbers, each before a comma, then the last argument's numbers joined by + - * &,
    // then groups only, one past the room left
    const int room = kNestLimit - nesting - (assigned ? 2 : 1);
    const GscToken* t = next(*open);
    auto passSign = [&] {
        if (isSym(t, "+") || isSym(t, "-"))
            t = next(*t);
    };
    for (;;) {
        passSign();
        if (!t || t->kind != GscToken::Number)
            break;
        const GscToken* op = next(*t);
        if (!isSym(op, ",") && !isSym(op, "+") && !isSym(op, "-") && !isSym(op, "*") && !isSym(op, "&"))
            return false;
        t = next(*op);
    }
    int groups = 0;
    while (isSym(t, "(") && groups <= room) {
        ++groups;
        t = next(*t);
    }
    // the symbol after that group is read before it fails: one on the same line
    if (groups <= room || !t
        || !(t->kind == GscToken::Number || t->kind == GscToken::Name || t->kind == GscToken::String || isSym(t, "(")))
        return false;
    TSymbol* const target = assigned ? getvarFolded(tt.sym, tt.folded, -1) : nullptr;
    if (!grid || (target && (target->type != symVariable || gridProps.contains(target))))
        return false;
    // SELF or a variable holding this sheet: the member is this table's built-in
    TSymbol* const head = getvarFolded(h->sym, h->folded, -1);
    if (!head || head->type != symVariable || head->valtype != symGrid || !classname.isEmpty())
        return false;
    if (gridProps.contains(head) ? !grid || h->sym.compare(QLatin1String("SELF"), Qt::CaseInsensitive) != 0
                                 : head->owner && head->owner != this)
        return false;
    const TSymbol* const member = getvarFolded(m->sym, m->folded, -1);
    if (!member || member->type != symFunction || !member->text.isEmpty())
        return false;
    error(QStringLiteral("エラー：式の入れ子が深すぎます"));
}
