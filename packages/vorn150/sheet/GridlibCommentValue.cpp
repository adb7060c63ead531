// An assignment run whose whole value is a comment ("y = // q", the comment on a later line too)
// and a return of one ("return // q"). The comment is the value's empty operand: the value is
// what the reader holds (the target's own where it is a variable, else what the statement before
// left; a return's is cleared first), the symbol after the comment's line is read over the line
// ends, and an operator there goes on from the value held.
#include "Gridlib.h"
#include "GridlibCode.h"
#include "vorn150/Vorndefp.h"

namespace {
bool commentAt(GscUnit& u, const QString& text, int c)
{
    const int n = int(text.size());
    return c >= 0 && c < n && u.tokenAt(c).kind == GscToken::Slash && u.tokenAt(c).end < n
        && text.at(u.tokenAt(c).end) == QLatin1Char('/');
}

bool plainValue(const TSymbol& v)
{
    return v.type == symInteger || v.type == symDouble || v.type == symString;
}

// nothing held yet (a script's or a Sub's start): read as no number and no text, it cannot be
// assigned
bool clearedValue(const TSymbol& v)
{
    return v.type == 0 && v.text.isEmpty() && v.owner == nullptr && v.object == nullptr;
}

// what a comment read as a symbol moves; put back where no form takes what follows it
struct SymbolState {
    QString symbol;
    TSymbolType symtype;
    int sympos, pos, line;
    bool literal;
};
} // namespace

bool TGridCalc::heldCommentValue()
{
    // the comment is the symbol read: the value's expression takes it as its empty operand and
    // ends at the symbol after it, or goes on from the value held with an operator there
    if (pos >= text.size()) {
        GscDeeper nest(nesting); // the value's expression
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        getsymbol(); // the text's end
        return true;
    }
    // as a statement led by the comment reads it, one level deeper than the statement
    return compiledListStatement();
}

bool TGridCalc::compiledCommentValue()
{
    if (skip || operandReady || lazyEnd || SDEBUG == 4 || sympos < 0 || sympos >= text.size() || pos >= text.size())
        return false;
    GscUnit& u = unit();
    const GscToken& t = u.tokenAt(sympos);
    if (t.kind != GscToken::Name || t.end != pos)
        return false;
    const SymbolState was{symbol, symtype, sympos, pos, line, literal};
    auto putBack = [&] {
        symbol = was.symbol;
        symtype = was.symtype;
        sympos = was.sympos;
        pos = was.pos;
        line = was.line;
        literal = was.literal;
    };
    if (symtype == symCommand && symIs("return")) {
        // "return // q": the value read as a statement of its own, its step and level counted,
        // what is held cleared before it
        if (nextreturn() || !commentAt(u, text, pos))
            return false;
        symtype = symTransfer;
        retval.clear();
        current.clear();
        getsymbol(); // the comment
        countStep();
        {
            GscDeeper nest(nesting);
            if (nesting > kNestLimit)
                error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            if (!heldCommentValue()) {
                --steps;
                putBack();
                return false;
            }
        }
        retval = current;
        returning = true;
        exitflag = skip = true;
        return true;
    }
    if (symtype != stName || keywordOf(this, t) != 0)
        return false;
    const int n = int(text.size());
    const GscToken& eq = u.tokenAt(pos);
    if (eq.end <= pos || eq.kind != GscToken::Other || eq.type != stOperator || eq.sym != QLatin1String("="))
        return false;
    int c = eq.end;
    while (c < n && u.tokenAt(c).kind == GscToken::LineEnd && u.tokenAt(c).end > c)
        c = u.tokenAt(c).end;
    if (!commentAt(u, text, c))
        return false;
    // a variable holding a plain value (a grid's property among them, read live and written
    // back), or a new name declared from what is held
    TSymbol* const e = ownEntry();
    if (e && (e->type != symVariable || e->valtype == symItem
              || !(e->valtype == symInteger || e->valtype == symDouble || e->valtype == symString)))
        return false;
    if (!e && !plainValue(current) && !clearedValue(current))
        return false;
    const QString name = symbol;
    if (!readHeldTarget(e) || (e && !plainValue(current)))
        return false;
    const TSymbol ctx = context;
    pos = eq.end;
    getsymbol(); // the comment, over the line ends before it
    if (!heldCommentValue()) {
        putBack();
        return false;
    }
    assignToTarget(e, ctx, name);
    return true;
}
