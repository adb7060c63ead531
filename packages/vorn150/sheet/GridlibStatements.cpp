// Reading symbols and running statements.
#include "Gridlib.h"
#include "GridlibCode.h"

#include "vorn150d/Utild.h"
#include "vorn150d/UtildSys.h"
#include "vorn150/Vorndefp.h"

#include "vorn150d/UtildForm.h"
#include <QCoreApplication>
#include <cmath>
#include <optional>

int gscOpensPastLines(GscUnit& u, int start, int room, int end); // GridlibVm.cpp

namespace {
const int kPassLimit = 0xFFFF;

bool isLineEnd(const QString& s)
{
    return s == QLatin1String("\r\n") || s == QLatin1String("\n");
}

// "not ((((…", "-((((…", "not -((((…": a not and a sign read no operand of their own, so the
// first group past room, on the line of the symbol read after the last (the line ends before
// it), is the first thing the reader reads that fails; -1 where it does not open so
int notOpensPast(GscUnit& u, int start, int room, int end)
{
    if (start < end) {
        const GscToken& t = u.tokenAt(start);
        if (t.kind == GscToken::Name && t.end > start && t.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0)
            start = t.end;
    }
    return gscOpensPastLines(u, start, room, end);
}
} // namespace


TSymbolType TGridCalc::rawsym()
{
    if (pos < 0 || pos > text.size()) {
        const QChar* base = text.constData();
        const QChar* p = base + pos;
        const TSymbolType t = Dgridlib::dsymget(p, symbol, QLatin1Char('\''));
        pos = int(p - base);
        return t;
    }
    // The text is cut once; every later read of a position takes the symbol read there.
    const GscToken& t = unit().tokenAt(pos);
    symbol = t.sym;
    pos = t.end;
    return t.type;
}

QChar TGridCalc::nextchr() const
{
    int i = pos;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    return i < text.size() ? text[i] : QChar();
}

// The value of a return read as a statement of its own, as the reader reads it. A return ends
// the Sub (or the run) from inside any block: the blocks around it finish in skip mode and the
// call ends at the next statement boundary.
void TGridCalc::returnValueRead()
{
    symtype = symTransfer;
    retval.clear();
    statementrun();
    retval = current;
    returning = true;
    exitflag = skip = true;
}

bool TGridCalc::nextreturn() const
{
    // Texts read on this platform may end their lines with LF alone.
    return gscode::lineEndAt(text, pos);
}

void TGridCalc::nextline()
{
    while (pos < text.size() && !nextreturn()) {
        const int before = pos;
        rawsym();
        if (pos == before) // a string broken by a lone CR
            ++pos;
    }
}

bool TGridCalc::isend() const
{
    return symbol.isEmpty() && pos >= text.size();
}

bool TGridCalc::isreturn() const
{
    return isLineEnd(symbol);
}

bool TGridCalc::isbreak() const
{
    return symtype == symTransfer || symtype == symBlockEnd || isend();
}

void TGridCalc::getsymbol()
{
    sympos = pos;
    literal = false;
    if (pos < 0 || pos >= text.size()) {
        symbol.clear();
        symtype = stDelimiter;
        return;
    }
    GscUnit& u = unit();
    const GscToken* t = &u.tokenAt(pos);
    pos = t->end;
    while (t->kind == GscToken::LineEnd) {
        ++line;
        sympos = pos;
        t = &u.tokenAt(pos);
        pos = t->end;
    }
    symbol = t->sym;
    symtype = t->type;
    switch (t->kind) {
    case GscToken::Slash:
        if (pos < text.size() && text.at(pos) == QLatin1Char('/')) {
            symtype = symCommand;
            nextline();
            symbol.clear();
            return;
        }
        break;
    case GscToken::String:
        // A literal's value waits in symvalue until an operand takes it, so reading one symbol
        // ahead never overwrites the value of the expression just finished.
        symvalue.clear();
        symvalue.type = symString;
        symvalue.text = symbol;
        literal = true;
        return;
    case GscToken::Name: {
        // a name reads the same keyword (or label) while the tables stand as they were
        GscSeen& seen = t->keyword;
        TSymbol* e = seen.entry;
        if (!seenHere(seen) && !keywordSeen(seen)) {
            e = getvarFolded(symbol, t->folded, symOperator);
            remember(seen, e);
            seen.ownOnly = keywordsOwnOnly();
        }
        if (e)
            symtype = e->type;
        return;
    }
    case GscToken::Number:
        symvalue.clear();
        symvalue.type = t->numType;
        symvalue.value = t->number;
        literal = true;
        return;
    case GscToken::BadNumber: error(l("'%s' は数値ではありません", symbol));
    case GscToken::Hash:
        symtype = rawsym();
        if (symtype != stNumber)
            symtype = rawsym();
        break;
    default: break;
    }
    if (symtype == stName) {
        if (symbol.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            symbol = QStringLiteral("1");
            symtype = stNumber;
        } else if (symbol.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            symbol = QStringLiteral("0");
            symtype = stNumber;
        } else if (TSymbol* e = getvar(symbol, symOperator)) {
            symtype = e->type;
            return;
        } else {
            return;
        }
    }
    if (symtype == stNumber) {
        symvalue.clear();
        bool ok = false;
        symvalue.type = symbol.contains(QLatin1Char('.')) ? symDouble : symInteger;
        if (symvalue.type == symInteger && symbol.size() <= 15) {
            // short whole numbers are read directly; they are exact as doubles
            long long v = 0;
            for (QChar ch : symbol)
                v = v * 10 + (ch.unicode() - '0');
            symvalue.value = double(v);
            ok = true;
        } else {
            symvalue.value = symbol.toDouble(&ok);
        }
        if (!ok)
            error(l("'%s' は数値ではありません", symbol));
        literal = true;
        return;
    }
    if (symtype == stDelimiter && symbol == QLatin1String("$[")) {
        const int from = sympos;
        logadd(symbol);
        current.clear();
        getsymbol();
        if (symtype == stDelimiter && symChar(']'))
            error(QStringLiteral("エラー：型が合いません"));
        TSymbolTable list;
        statements(&list);
        int v[4] = {0, 0, 0, 0};
        if (list.size() == 2) {
            v[0] = v[2] = calcClampInt(list[0].value);
            v[1] = v[3] = calcClampInt(list[1].value);
        } else if (list.size() == 4) {
            for (int i = 0; i < 4; ++i)
                v[i] = calcClampInt(list[std::size_t(i)].value);
        } else {
            error(QStringLiteral("エラー：引数の個数が合いません"));
        }
        if (!(symtype == stDelimiter && symChar(']')))
            error(QStringLiteral("エラー：']'がありません"));
        current.clear();
        symvalue.clear();
        symvalue.type = symRange;
        symvalue.left = v[0];
        symvalue.top = v[1];
        symvalue.right = v[2];
        symvalue.bottom = v[3];
        symtype = symRange;
        literal = true;
        rangeFrom = from;
    }
}

void TGridCalc::countStep()
{
    if (++steps > steplimit)
        error(QStringLiteral("エラー：実行ステップ数の上限を超えました"));
}

void TGridCalc::passLimit(int& passes)
{
    if (++passes > kPassLimit)
        error(QStringLiteral("エラー：ループ回数上限を超えました"));
}

void TGridCalc::pendingEvents(bool pump)
{
    // Keep the window responsive during long loops, without waiting for a message.
    if (pump && QCoreApplication::instance())
        QCoreApplication::processEvents();
    // A close asked for meanwhile ends the script; closing is left to the host.
    if (stopRequest) {
        stopRequest = false;
        error(QStringLiteral("エラー：スクリプトが中断されました"));
    }
}

void TGridCalc::loopPass()
{
    // Every pass is a step, an empty one too; the window is looked at every 256th pass, a close
    // request on every one.
    countStep();
    pendingEvents((++loopPasses & 0xFF) == 0);
}

void TGridCalc::statementrun()
{
    current.clear();
    getsymbol();
    statement();
}

void TGridCalc::statementskip()
{
    const TSymbol saved = current;
    const bool s = skip;
    skip = true;
    current.clear();
    statement();
    skip = s;
    current = saved;
}

void TGridCalc::statementcom()
{
    statement();
    if (nextreturn())
        error(QStringLiteral("不正な改行"));
}

bool TGridCalc::compiledForms()
{
    // a statement led by a chain is tried last: a call first in a statement parses as a chain too
    // a range read as the first symbol, corners and all, goes on compiled from it
    return compiledCommentValue() || compiledAssign() || compiledAssignBeforeRange() || compiledValueBeforeRange() || compiledCallAssign() || compiledCommentLastBare()
        || compiledCallStatement() || compiledMemberStatement()
        || compiledListStatement() || compiledInsert() || compiledValueStatement() || (symtype == symRange && (compiledRangeFirst() || compiledRangeLedOverLines() || compiledRangeLedFailing()))
        || compiledDotNumberChain() || compiledOpenList() || compiledHashHeld() || compiledDotNoMember()
        || compiledNotMemberValue() || compiledDeepMemberList();
}

bool TGridCalc::compiledValueStatement()
{
    // led by a value or an operator the statement is the expression the reader reads from its
    // first symbol: taken where that expression's compiled form computes it
    if (skip || !(gettype(symtype) == stValue ? symtype != symRange : symtype == symOperator))
        return false;
    GscDeeper nest(nesting);
    if (nesting > kNestLimit)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    // more groups than are parsed, nothing before them: the value fails at the first past the limit
    if (const int lines = sympos >= 0 ? notOpensPast(unit(), sympos, kNestLimit - nesting, int(text.size())) : -1; lines >= 0) {
        line += lines;
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    return compiledExpression();
}

bool TGridCalc::compiledDeepLed()
{
    // "return g() <> ((((…", g a Sub taking none: the "()" after its name and the groups past
    // the limit after them, room left inside the empty group one level below the value's
    // statement
    auto returnsEmptyBeforeDeep = [this] {
        GscUnit& u = unit();
        const int n = int(text.size());
        if (pos < 0 || pos >= n || gscode::lineEndAt(text, pos))
            return false;
        const GscToken& t = u.tokenAt(pos);
        if (t.end <= pos || t.end >= n || t.kind != GscToken::Name || t.type != stName || keywordOf(this, t) != 0)
            return false;
        auto delim = [&u](int at, const char* s) {
            const GscToken& d = u.tokenAt(at);
            return d.end > at && d.kind != GscToken::String && d.type == stDelimiter && d.sym == QLatin1String(s);
        };
        const int close = u.tokenAt(t.end).end;
        if (!delim(t.end, "(") || close >= n || !delim(close, ")"))
            return false;
        const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
        if (!e || e->type != symFunction || e->text.isEmpty())
            return false;
        const std::shared_ptr<const SubDecl> d = subDeclOf(*e);
        return d && d->params.size() <= 1 && groupsPastAfterEmpty(close, 2);
    };
    // "if ((((…", "return -((((…", and read skipping "not ((((…": the groups go past the limit
    // with nothing read before them, so the first past it fails on the statement's line, running
    // or skipping (the expression stands one deeper than the statement, a return's value one
    // deeper still, as its own statement counted)
    if (sympos < 0 || sympos >= text.size() || SDEBUG == 4)
        return false;
    const int n = int(text.size());
    if (symIs("if")) {
        const int lines = notOpensPast(unit(), pos, kNestLimit - nesting - 1, n);
        if (lines < 0)
            return false;
        line += lines;
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    if (symIs("return")) {
        if (!skip && returnsEmptyBeforeDeep()) {
            // read as the reader reads it: the value is a statement of its own, which calls the
            // Sub by its name and fails at the groups read skipping after it
            returnValueRead();
            return true;
        }
        // a number that is none first in the value fails as it is read, before the value's
        // statement goes deeper
        auto badFirst = [&] {
            GscUnit& u = unit();
            const GscToken& t = u.tokenAt(pos);
            return pos < n && t.end > pos
                && (t.kind == GscToken::BadNumber
                    || (t.kind == GscToken::Hash && t.end < n && u.tokenAt(t.end).kind == GscToken::BadNumber));
        };
        const int lines = skip || badFirst() ? -1 : notOpensPast(unit(), pos, kNestLimit - nesting - 2, n);
        if (lines < 0)
            return false;
        retval.clear();
        current.clear();
        countStep();
        line += lines;
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    if (!skip || operandReady || !(symtype == symOperator || (symtype == stDelimiter && symChar('('))))
        return false;
    const int lines = notOpensPast(unit(), sympos, kNestLimit - nesting - 1, n);
    if (lines < 0)
        return skippedEmptyGroupPast();
    line += lines;
    error(QStringLiteral("エラー：式の入れ子が深すぎます"));
}

bool TGridCalc::skippedEmptyGroupPast()
{
    // read skipping "() + ((((…" (the rest of a Sub taking none called by its bare name): the
    // group's inner expression reads its ")" as an empty operand, then the operator's right
    // operand opens more groups on the line than the room left inside the group
    if (symtype != stDelimiter || !symChar('(') || pos >= text.size())
        return false;
    const GscToken& close = unit().tokenAt(pos);
    if (close.end <= pos || close.kind != GscToken::Other || close.type != stDelimiter
        || close.sym != QLatin1String(")") || !groupsPastAfterEmpty(pos, 1))
        return false;
    // the group past the limit fails once its first symbol is read, named on that symbol's line
    // (a comment's own, the text's end's after the line ends before it)
    GscUnit& u = unit();
    const int n = int(text.size());
    auto opens = [&u](int at) {
        const GscToken& t = u.tokenAt(at);
        return t.end > at && t.type == stDelimiter && t.sym == QLatin1String("(");
    };
    int p = close.end;
    for (int k = 0; k < 3 && p < n && !opens(p) && u.tokenAt(p).end > p; ++k)
        p = u.tokenAt(p).end;
    for (int k = 0, room = kNestLimit - nesting - 2; k <= room && p < n && opens(p); ++k)
        p = u.tokenAt(p).end;
    int lines = 0;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
        ++lines;
        p = u.tokenAt(p).end;
    }
    if (p < n && (u.tokenAt(p).end <= p || u.tokenAt(p).kind == GscToken::LineEnd))
        return false;
    line += lines;
    // a bad number fails as it is read, before the group's nesting
    if (p < n && u.tokenAt(p).kind == GscToken::BadNumber) {
        pos = p;
        getsymbol();
    }
    error(QStringLiteral("エラー：式の入れ子が深すぎます"));
}

// A text read as the member after a dot: one led by a digit, a blank or a sign is named as it
// stands; one led by a letter is read otherwise
static bool stringMemberFails(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\t' || (u >= 0x20 && u < 0x7f && u != u'_' && !((u | 0x20) >= u'a' && (u | 0x20) <= u'z'));
}

[[gnu::noinline]] bool TGridCalc::compiledDotNoMember()
{
    // "SELF.", "x = g.", "return SELF." with nothing but line ends after the dot before the
    // text's end, a comment or a symbol no name is: the reader reads the name's value, then
    // that as its member, which fails as no member
    if (skip || operandReady || sympos < 0 || sympos >= text.size())
        return false;
    GscUnit& u = unit();
    const int n = int(text.size());
    auto plainName = [&](int at) {
        const GscToken& t = u.tokenAt(at);
        return t.kind == GscToken::Name && t.end > at && keywordOf(this, t) == 0;
    };
    const bool returned = symIs("return");
    int targetAt = -1, headAt = sympos;
    if (returned) {
        headAt = pos;
    } else if (gettype(symtype) == stName && plainName(sympos) && u.tokenAt(sympos).end == pos && pos < n) {
        const GscToken& eq = u.tokenAt(pos);
        if (eq.type == stOperator && eq.sym == QLatin1String("=")) {
            targetAt = sympos;
            headAt = eq.end;
        }
    } else {
        return false;
    }
    const int valueAt = headAt;
    auto dotAfter = [&](int at) {
        const GscToken& t = u.tokenAt(at);
        return t.end < n && u.tokenAt(t.end).type != stString && u.tokenAt(t.end).sym == QLatin1String(".")
            && u.tokenAt(t.end).end > t.end;
    };
    // a value's operands before the name, "not 1 + k &\r\n-(SELF.": numbers and variables, joined
    // by + - * &, each after a sign, groups opened before any, a not first in the value or a
    // group, a number or a number's or a text's variable alone after a "/"; the lines after each
    // of those counted. The first name found nowhere, zero divisor or group past the nesting
    // limit fails where the reading reaches it.
    int prefixLines = 0;
    auto passLines = [&] {
        while (headAt < n && u.tokenAt(headAt).kind == GscToken::LineEnd && u.tokenAt(headAt).end > headAt) {
            ++prefixLines;
            headAt = u.tokenAt(headAt).end;
        }
    };
    auto passSign = [&] {
        const GscToken& t = u.tokenAt(headAt);
        if (headAt < n && t.kind == GscToken::Other && t.type == stOperator
            && (t.sym == QLatin1String("+") || t.sym == QLatin1String("-"))) {
            headAt = t.end;
            passLines();
        }
    };
    auto opensGroup = [&] {
        const GscToken& t = u.tokenAt(headAt);
        return headAt < n && t.end > headAt && t.kind == GscToken::Other && t.type == stDelimiter
            && t.sym == QLatin1String("(");
    };
    // the groups a value may open before its value fails for depth: one level is the value's
    // own, a return's value one deeper still
    const int room = kNestLimit - nesting - 1 - (returned ? 1 : 0);
    int groups = 0, failLines = -1;
    QString missing; // the first name found nowhere, failLines its line; empty: too deep there
    bool zero = false; // or a division by zero
    bool divisor = false; // after a "/": a number alone is taken there
    for (bool start = true; returned || targetAt >= 0;) {
        if (headAt >= n)
            return false;
        const GscToken& w = u.tokenAt(headAt);
        if (start && w.kind == GscToken::Name && w.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0
            && keywordOf(this, w) != 0) {
            headAt = w.end;
            passLines();
        }
        start = false;
        passSign();
        if (opensGroup()) {
            headAt = u.tokenAt(headAt).end;
            if (++groups > room && failLines < 0) {
                // after an operator that fails only once the symbol after it is read: a line
                // end there is left to the reader
                if (headAt < n && u.tokenAt(headAt).kind == GscToken::LineEnd)
                    return false;
                failLines = prefixLines;
            }
            passLines();
            start = true;
            divisor = false;
            continue;
        }
        if (headAt >= n || (plainName(headAt) && dotAfter(headAt)))
            break;
        const GscToken& t = u.tokenAt(headAt);
        double divisorValue = t.number;
        if (divisor && plainName(headAt)) {
            // a number's variable divides as the number does; a text's divides by the value it
            // holds, taken only where that is zero and so fails for sure
            const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
            if (!e || e->type != symVariable || gridProps.contains(e)
                || (e->valtype != symInteger && e->valtype != symDouble && (e->valtype != symString || e->value != 0)))
                return false;
            divisorValue = e->value;
        } else if (divisor && (t.kind != GscToken::Number || t.end <= headAt)) {
            return false;
        }
        if (plainName(headAt)) {
            const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
            if (!e) {
                if (failLines < 0) {
                    failLines = prefixLines;
                    missing = t.sym;
                }
            } else if (e->type != symVariable || e->valtype == symItem || gridProps.contains(e)) {
                return false;
            }
        } else if (t.kind != GscToken::Number || t.end <= headAt) {
            return false;
        }
        // a zero divisor fails once the operator after it is read, on whichever line
        int opAt = t.end, opLines = 0;
        if (divisor && divisorValue == 0) {
            while (opAt < n && u.tokenAt(opAt).kind == GscToken::LineEnd && u.tokenAt(opAt).end > opAt) {
                ++opLines;
                opAt = u.tokenAt(opAt).end;
            }
        }
        auto isDivision = [&](const GscToken& o) {
            return o.kind == GscToken::Slash && o.sym == QLatin1String("/") && !(o.end < n && text.at(o.end) == QLatin1Char('/'));
        };
        const GscToken& op = u.tokenAt(opAt);
        if (opAt >= n || op.end <= opAt
            || !(isDivision(op) || (op.kind == GscToken::Other && op.type == stOperator && op.sym.size() == 1
                                    && QStringView(u"+-*&").contains(op.sym.front()))))
            return false;
        if (divisor && divisorValue == 0 && failLines < 0) {
            failLines = prefixLines + opLines;
            zero = true;
        }
        prefixLines += opLines;
        divisor = isDivision(op);
        headAt = op.end;
        passLines();
    }
    if (headAt >= n || !plainName(headAt) || !dotAfter(headAt))
        return false;
    const GscToken& h = u.tokenAt(headAt);
    const GscToken& dot = u.tokenAt(h.end);
    auto atTheEnd = [&](int p) {
        const GscToken& t = u.tokenAt(p);
        return p >= n || (t.sym.isEmpty() && t.end >= n && t.kind != GscToken::String);
    };
    // a Sub or built-in taking arguments reads the dot as its first argument's number, which
    // fails, whatever stands after it
    TSymbol* const head = getvarFolded(h.sym, h.folded, -1);
    bool listed = head && head->type == symFunction && head->text.isEmpty() && builtinDeclOf(*head)->params.size() > 1;
    // one taking none is called, and its value read for the member. The call stands as deep as
    // the reader reads the name: a statement's own name at the statement's level, an assigned
    // value's one deeper and a group's deeper still, a return's value alone as a statement of
    // its own (one led by anything else is the reader's)
    bool called = false;
    if (head && head->type == symFunction && !listed) {
        int params = 0;
        if (!head->text.isEmpty()) {
            // a header that fails to read fails where the reader reads it
            if (const std::shared_ptr<const SubDecl> d = subDeclOf(*head, false)) {
                params = int(d->params.size());
            } else {
                TSymbolTable list;
                const char* why = nullptr;
                paramTypesOf(&list, head->text, &why);
                if (why)
                    return false;
                params = int(list.size());
            }
        }
        listed = params > 1;
        called = !listed;
        if (called && returned && headAt != valueAt)
            return false;
    }
    if (head && head->type != symVariable && !listed && !called)
        return false;
    // the member read past the line ends: the text's end or blanks before it, a comment, or a
    // number, an operator or a delimiter, which no member's name is
    int lines = 0;
    QString member, fails; // fails: what reading the member fails with first
    bool named = false;    // the member read as a name
    for (int p = dot.end; p < n && !listed;) {
        const GscToken& t = u.tokenAt(p);
        if (t.kind == GscToken::LineEnd && t.end > p) {
            ++lines;
            p = t.end;
        } else if (t.sym.isEmpty() && t.end >= n && t.kind != GscToken::String) {
            break;
        } else if (t.kind == GscToken::Slash && t.end < n && text.at(t.end) == QLatin1Char('/')) {
            break; // a comment read as the member: nothing after it on any line is read
        } else if (t.end > p && !t.sym.isEmpty()
                   && (t.kind == GscToken::Number || t.kind == GscToken::Slash
                       || (t.kind == GscToken::Other && (t.type == stOperator || t.type == stDelimiter)
                           && t.sym != QLatin1String("$[")))) {
            member = t.sym;
            break;
        } else if (t.kind == GscToken::String && t.end > p && !t.sym.contains(QLatin1Char('\r'))
                   && !t.sym.contains(QLatin1Char('\n')) && (t.sym.isEmpty() || stringMemberFails(t.sym.front()))) {
            member = t.sym; // a text's content, no name's start
            break;
        } else if (t.end > p && !t.sym.isEmpty()
                   && (t.kind == GscToken::Name
                       || (t.kind == GscToken::String && !t.sym.contains(QLatin1Char('\r'))
                           && !t.sym.contains(QLatin1Char('\n'))))) {
            // a name or a word, or a text led by a letter, is looked up as a member: taken only
            // where the value has no members, so that it fails as none
            member = t.sym;
            named = true;
            break;
        } else if (t.kind == GscToken::Other && t.sym == QLatin1String("$[") && t.end > p && groups == 0
                   && nesting + 8 < kNestLimit) {
            // a range is read whole, its corners numbers here: its "]" is the member
            int q = t.end, corners = 0;
            auto passEnds = [&] {
                while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q) {
                    ++lines;
                    q = u.tokenAt(q).end;
                }
            };
            auto isSym = [&](const char* c) {
                return q < n && u.tokenAt(q).end > q && u.tokenAt(q).kind == GscToken::Other && u.tokenAt(q).sym == QLatin1String(c);
            };
            for (;;) {
                passEnds();
                if (isSym("+") || isSym("-")) {
                    q = u.tokenAt(q).end;
                    passEnds();
                }
                if (q >= n || u.tokenAt(q).kind != GscToken::Number || u.tokenAt(q).end <= q)
                    return false;
                ++corners;
                q = u.tokenAt(q).end;
                passEnds();
                if (!isSym(","))
                    break;
                q = u.tokenAt(q).end;
            }
            // corners of another count fail before the "]" is looked for, a range left open
            // at the text's end fails for its "]"
            const bool counted = corners == 2 || corners == 4;
            if (isSym("]"))
                member = QStringLiteral("]");
            else if (!atTheEnd(q))
                return false;
            if (!counted)
                fails = QStringLiteral("エラー：引数の個数が合いません");
            else if (!isSym("]"))
                fails = QStringLiteral("エラー：']'がありません");
            break;
        } else if (t.kind == GscToken::Hash && t.end > p && atTheEnd(t.end)) {
            break; // a "#" last in the text: nothing read as the member
        } else if (t.kind == GscToken::Hash && t.end > p) {
            // "#" takes the symbol after it as it stands (a line end too, uncounted), and where
            // that is no number the one after it; a name or a range there is read otherwise
            const GscToken* m = &u.tokenAt(t.end);
            if (m->type != stNumber)
                m = &u.tokenAt(m->end);
            const QString& sym = m->sym;
            if (m->type == stName || sym == QLatin1String("$[")
                || (!sym.isEmpty() && (sym.front().isLetter() || sym.front() == QLatin1Char('_'))))
                return false;
            if (m->type == stNumber) {
                bool ok = !sym.contains(QLatin1Char('.')) && sym.size() <= 15;
                if (!ok)
                    sym.toDouble(&ok);
                if (!ok)
                    fails = l("'%s' は数値ではありません", sym);
            }
            member = sym;
            break;
        } else {
            return false;
        }
    }
    // a variable holding a number or a text has no members; a name found nowhere fails first
    if (named && (called || (head && (head->type != symVariable || gridProps.contains(head)
                                      || (head->valtype != symInteger && head->valtype != symDouble
                                          && head->valtype != symString)))))
        return false;
    TSymbol* target = nullptr;
    if (targetAt >= 0) {
        target = getvarFolded(u.tokenAt(targetAt).sym, u.tokenAt(targetAt).folded, -1);
        if (target && target->type != symVariable)
            return false;
    }
    auto readName = [&](TSymbol* e, const QString& name) {
        ownContext();
        resolved = nullptr;
        current.name = name;
        memberTable(context); // the sheet may be gone
        if (!e)
            return;
        resolved = e;
        loadsym(e);
        current.index = -1;
        if (current.type == symItem)
            current.owner = memberTable(current);
        symtype = symVariable;
    };
    if (targetAt >= 0) {
        // the target read as a name before its "="
        readName(target, u.tokenAt(targetAt).sym);
        if (target)
            readprop();
    } else if (returned) {
        symtype = symTransfer;
        retval.clear();
        current.clear();
    }
    sympos = headAt;
    pos = h.end;
    symbol = h.sym;
    symtype = h.type;
    literal = false;
    // a return's value is a statement of its own, one step more; either value stands one deeper
    if (returned)
        countStep();
    GscDeeper nest(nesting);
    if (returned || targetAt >= 0) {
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    if (failLines >= 0) {
        line += failLines;
        if (zero)
            error(QStringLiteral("ゼロ除算エラー"));
        if (missing.isEmpty())
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        readName(nullptr, missing);
        error(l("エラー：%s は未定義です", missing));
    }
    line += prefixLines;
    if (listed)
        error(QStringLiteral("'.' は数値ではありません"));
    if (called) {
        ownContext();
        resolved = head;
        current.name = h.sym;
        memberTable(context); // the sheet may be gone
        struct Deeper {
            int& n;
            int by;
            ~Deeper() { n -= by; }
        } deeper{nesting, targetAt >= 0 ? groups : returned ? 0 : -1};
        nesting += deeper.by;
        function();
        symtype = current.type;
    } else {
        readName(head, h.sym);
        if (!head)
            error(l("エラー：%s は未定義です", h.sym));
        readprop();
    }
    context = current;
    line += lines;
    if (!fails.isEmpty())
        error(fails);
    symbol = member;
    error(l("エラー：%s は %s %s のメンバーではありません", symbol, context.name, paramtype2str(context.type)));
}

bool TGridCalc::compiledNotMemberValue()
{
    // "y = g.not (x) + …": the reader takes the word's entry as the member, leaves the grid as
    // the value and stops at the "(", which begins a statement of its own; the value assigned
    if (skip || operandReady || gettype(symtype) != stName || sympos < 0 || pos >= text.size())
        return false;
    GscUnit& u = unit();
    const int n = int(text.size());
    auto next = [&](const GscToken& t) -> const GscToken* { return t.end < n ? &u.tokenAt(t.end) : nullptr; };
    auto plainName = [&](const GscToken* t) { return t && t->kind == GscToken::Name && keywordOf(this, *t) == 0; };
    const GscToken& tt = u.tokenAt(sympos);
    const GscToken* eq = tt.end == pos ? next(tt) : nullptr;
    if (!plainName(&tt) || !eq || eq->type != stOperator || eq->sym != QLatin1String("="))
        return false;
    const GscToken* h = next(*eq);
    const GscToken* dot = h ? next(*h) : nullptr;
    const GscToken* w = dot ? next(*dot) : nullptr;
    const GscToken* open = w ? next(*w) : nullptr;
    if (!plainName(h) || !dot || dot->type == stString || dot->sym != QLatin1String(".") || !w
        || w->kind != GscToken::Name || w->sym.compare(QLatin1String("not"), Qt::CaseInsensitive) != 0 || !open
        || open->type != stDelimiter || open->sym != QLatin1String("("))
        return false;
    const int headAt = eq->end;
    TSymbol* const target = getvarFolded(tt.sym, tt.folded, -1);
    if (target && target->type != symVariable)
        return false;
    // SELF or a variable holding this sheet: its members are this table's, no class list after
    // the word
    TSymbol* const head = getvarFolded(h->sym, h->folded, -1);
    if (!head || head->type != symVariable || head->valtype != symGrid || !classname.isEmpty())
        return false;
    if (gridProps.contains(head) ? !grid || h->sym.compare(QLatin1String("SELF"), Qt::CaseInsensitive) != 0
                                 : head->owner && head->owner != this)
        return false;
    TSymbol* const word = getvarFolded(w->sym, w->folded, -1);
    if (!word || word->type == symFunction || word->type == symVariable)
        return false;
    auto readName = [&](TSymbol* e, const QString& name) {
        ownContext();
        resolved = nullptr;
        current.name = name;
        memberTable(context); // the sheet may be gone
        if (!e)
            return;
        resolved = e;
        loadsym(e);
        current.index = -1;
        symtype = symVariable;
    };
    // the target, read as a name before its "="
    const QString targetName = tt.sym;
    readName(target, targetName);
    if (target)
        readprop();
    const TSymbol ctx = context;
    {
        GscDeeper nest(nesting); // the value's expression
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        sympos = headAt;
        pos = h->end;
        symbol = h->sym;
        readName(head, h->sym);
        readprop();
        context = current;
        // the word's entry read as the member, the "(" after it the symbol the value ends at
        current.name = w->sym;
        memberTable(context);
        resolved = word;
        readprop();
        pos = w->end;
        getsymbol();
    }
    context = ctx;
    if (!target) {
        declareFromCurrent(targetName);
        return true;
    }
    current.name = target->name;
    savesym(target);
    return true;
}

bool TGridCalc::compiledLoneName()
{
    // "return SELF": a name alone on its line (or before a one-line if's else) read as the
    // reader reads a statement's first name, a variable's value or a grid's property, and the
    // symbol after it, which no operator is
    if (skip || gettype(symtype) != stName || sympos < 0 || sympos >= text.size()
        || nesting + 1 > kNestLimit)
        return false;
    // the text's end after it ends the expression as a line end does; so does a for's "step"
    // after its end value ("for i = 1 to ROWCOUNT step 2")
    if (!gscode::lineEndAt(text, pos) && pos < text.size()) {
        const GscToken& after = unit().tokenAt(pos);
        if (after.kind != GscToken::Name
            || (after.sym.compare(QLatin1String("else"), Qt::CaseInsensitive) != 0
                && after.sym.compare(QLatin1String("step"), Qt::CaseInsensitive) != 0))
            return false;
    }
    const GscToken& t = unit().tokenAt(sympos);
    if (t.kind != GscToken::Name || t.end != pos)
        return false;
    TSymbol* const e = ownEntry();
    if (!e || e->type != symVariable)
        return false;
    ownContext();
    resolved = nullptr;
    current.name = symbol;
    memberTable(context); // the sheet may be gone
    resolved = e;
    loadsym(e);
    current.index = -1;
    if (current.type == symItem)
        current.owner = memberTable(current);
    symtype = symVariable;
    readprop();
    // the statement's expression goes on from the value: the symbol after it, one deeper
    GscDeeper nest(nesting);
    getsymbol();
    return true;
}

namespace {
// a flow word read skipping, as its tokens give it: where the next statement is read from, what
// it still checks on the way
struct GscSkippedWord {
    enum Kind : uint8_t { None, Pass, ExitSub, Continue, Goto, Label, SubAlone, SubAtEnd, Misplaced };
    Kind kind = None;
    int resume = 0;                  // where the next symbol is read from
    int lines = 0;                   // the line ends passed before it
    const GscToken* label = nullptr; // a goto's or a label's name
    const char* misplaced = nullptr;
};

GscSkippedWord parseSkippedWord(GscUnit& u, const QString& text, int at, GscKeywordOf keywordOf, void* calc)
{
    GscSkippedWord w;
    const int n = int(text.size());
    const GscToken& t = u.tokenAt(at);
    if (t.kind != GscToken::Name || t.end <= at)
        return w;
    auto is = [&](const char* word) { return t.sym.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    w.resume = t.end;
    if (is("end") || is("return")) {
        w.kind = GscSkippedWord::Pass;
    } else if (is("continue")) {
        w.kind = GscSkippedWord::Continue;
    } else if (is("exit")) {
        // its "sub" may stand on a later line: the line ends before it are read looking for it
        w.kind = GscSkippedWord::Pass;
        int p = t.end, lines = 0;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            p = u.tokenAt(p).end;
            ++lines;
        }
        if (p < n) {
            const GscToken& s = u.tokenAt(p);
            if (s.kind == GscToken::Name && s.end > p && s.sym.compare(QLatin1String("sub"), Qt::CaseInsensitive) == 0
                && TGridCalc::gettype(keywordOf(calc, s)) == stOperator) {
                w.kind = GscSkippedWord::ExitSub;
                w.resume = s.end;
                w.lines = lines;
            }
        }
    } else if (is("goto") || is("label")) {
        // its label may stand on a later line, as for the "sub" of an exit
        int p = t.end, lines = 0;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            p = u.tokenAt(p).end;
            ++lines;
        }
        if (p >= n)
            return w;
        const GscToken& l = u.tokenAt(p);
        if (l.kind != GscToken::Name || l.end <= p)
            return w;
        w.kind = is("goto") ? GscSkippedWord::Goto : GscSkippedWord::Label;
        w.label = &l;
        w.resume = l.end;
        w.lines = lines;
    } else if (is("sub")) {
        // only the "sub" of an "end sub" alone on its line, or the text's last symbol
        if (gscode::lineEndAt(text, t.end))
            w.kind = GscSkippedWord::SubAlone;
        else if (t.end >= n)
            w.kind = GscSkippedWord::SubAtEnd;
    } else if (is("else")) {
        w.kind = GscSkippedWord::Misplaced;
        w.misplaced = "elseの位置が誤っている";
    } else if (is("next")) {
        w.kind = GscSkippedWord::Misplaced;
        w.misplaced = "nextの位置が誤っている";
    } else if (is("loop")) {
        w.kind = GscSkippedWord::Misplaced;
        w.misplaced = "loopの位置が誤っている";
    }
    return w;
}
} // namespace

bool TGridCalc::compiledSkippedWord()
{
    // read skipping a flow word only passes over its own symbols; a goto still looks its label
    // up, a label is still made, a continue still wants a loop, and the words out of place fail
    // on their line
    if (!skip || (symtype != symCommand && symtype != symBlockEnd) || sympos < 0 || sympos >= text.size()
        || gettype(symtype) != stOperator)
        return false;
    GscUnit& u = unit();
    if (u.tokenAt(sympos).end != pos)
        return false;
    GscSkippedWord w = parseSkippedWord(u, text, sympos, &TGridCalc::keywordOf, this);
    switch (w.kind) {
    case GscSkippedWord::None: return false;
    case GscSkippedWord::Misplaced: error(QString::fromUtf8(w.misplaced));
    case GscSkippedWord::SubAtEnd: error(QStringLiteral("構文エラー"));
    case GscSkippedWord::Continue:
        if (!inloop)
            error(QStringLiteral("continueがループの中にない"));
        break;
    case GscSkippedWord::Goto: {
        line += std::exchange(w.lines, 0); // the label's line is the error's
        const TSymbol* e = getvarFolded(w.label->sym, w.label->folded, symOperator);
        if (!e || e->type != symLabel || e->object != text.constData())
            error(QStringLiteral("未定義のラベル"));
        break;
    }
    case GscSkippedWord::Label: {
        // read skipping a label is made all the same: a goto later finds it
        pos = w.resume;
        line += std::exchange(w.lines, 0);
        TSymbol* e = addsym(symLabel, 0, w.label->sym);
        if (!e)
            error(l("label：%s は定義済です ", w.label->sym));
        e->value = pos;
        e->top = line;
        e->object = const_cast<QChar*>(text.constData());
        break;
    }
    default: break;
    }
    pos = w.resume;
    line += w.lines;
    getsymbol();
    if (w.kind == GscSkippedWord::Goto)
        pendingEvents(true); // a close request is taken up here, as at a goto run
    return true;
}

bool TGridCalc::compiledNameLedValue()
{
    // "ICOL * 10 + IROW" (a cell's formula is one statement read here): the reader reads the
    // name as a statement's first, then the expression on from its value. Taken where each name
    // is a plain variable and nothing can fail, so no error can name another place
    if (skip || operandReady || symtype != stName || sympos < 0 || sympos >= text.size()
        || gscode::charAt(text, pos) == QLatin1Char('='))
        return false;
    // "c / 0 + ((((…": the reader reads the name, then the value on from it, computing the left
    // operands before the group too deep in turn (where a division fails), then fails at it.
    // Out of line: the reader's statement recurses through here.
    struct Deep {
        // "y / 2 + ((((w(1)…": calls inside the group too deep only, never reached
        [[gnu::noinline]] static void failBeforeCalls(TGridCalc& c)
        {
            GscUnit& u = c.unit();
            const int n = int(c.text.size());
            int d = 0;
            bool deep = false;
            for (int i = c.sympos; i < n && !deep;) {
                const GscToken& t = u.tokenAt(i);
                if (t.end <= i || t.kind == GscToken::LineEnd)
                    break;
                if (t.type == stDelimiter && t.sym == QLatin1String("("))
                    deep = c.nesting + 1 + ++d > kNestLimit;
                else if (t.type == stDelimiter && t.sym == QLatin1String(")"))
                    --d;
                i = t.end;
            }
            if (!deep)
                return;
            std::shared_ptr<GscExpr> keep = c.callExprFrom(c.sympos, true); // a call meanwhile may read the text anew
            if (!keep->ok)
                keep = c.deepCallExprFrom(c.sympos);
            if (keep->ok && (!keep->calls.empty() || !keep->bare.empty()))
                fail(c, keep.get());
        }
        // "nope / 0 + ((((…": the statement's own name found nowhere fails as it is read, before
        // anything of the value after it
        static void nowhereFirst(TGridCalc& c)
        {
            GscUnit& u = c.unit();
            const int n = int(c.text.size());
            const GscToken& t = u.tokenAt(c.sympos);
            if (t.kind != GscToken::Name || t.end != c.pos || t.end >= n || TGridCalc::keywordOf(&c, t) != 0)
                return;
            const GscToken& op = u.tokenAt(t.end);
            const bool slash = op.kind == GscToken::Slash && !(op.end < n && c.text.at(op.end) == QLatin1Char('/'));
            if (op.end <= t.end || !(slash || (op.kind == GscToken::Other && op.type == stOperator))
                || op.sym.startsWith(QLatin1Char('=')) || c.getvarFolded(t.sym, t.folded, -1))
                return;
            c.undefinedName(t.sym);
        }
        [[gnu::noinline]] static void fail(TGridCalc& c, GscExpr* parsed)
        {
            nowhereFirst(c);
            GscUnit& u = c.unit();
            std::optional<GscExpr> deepForm;
            GscExpr* x = parsed;
            if (!x || x->tooDeep) {
                if (!gscParseDeepExpr(u, c.sympos, &TGridCalc::keywordOf, &c, deepForm.emplace()))
                    return;
                x = &*deepForm;
            }
            std::vector<int> lefts;
            int namesRead = 0;
            if (!x->ok || x->spanLines != 0 || c.symtype != x->firstType || c.pos != x->firstEnd || x->names.empty()
                || !leftsBeforeDeepGroup(u, *x, c.sympos, kNestLimit - c.nesting - 1, lefts, namesRead))
                return;
            GscEntryBuffer buf(x->names.size());
            TSymbol** entries = buf.data();
            if (!c.bindNamesWithItems(*x, entries) && !(x->chains.empty() && c.bindFoundNowhere(*x, entries)))
                return;
            // the first name the statement reads itself: a plain variable
            if (entries[0] == &TGridCalc::unboundEntry)
                return;
            for (std::size_t i = 0; i < x->names.size(); ++i) {
                const TSymbol* n = entries[i];
                if (n == &TGridCalc::unboundEntry)
                    continue; // said to be undefined where it is read
                if (!n || n->type != symVariable || c.gridProps.contains(n) || n->valtype == symItem)
                    return;
            }
            for (const int at : lefts)
                c.evalNode(*x, at, entries, x->literals.data());
            for (int i = 0; i < namesRead; ++i)
                if (entries[i] == &TGridCalc::unboundEntry)
                    c.unboundName(*x, i, entries);
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        }
    };
    GscExpr* x = compiledExprWithRanges(sympos);
    if (x ? nesting + 1 + x->nest > kNestLimit : unit().exprAt(sympos) && unit().exprAt(sympos)->tooDeep)
        Deep::fail(*this, x);
    else if (!x)
        Deep::failBeforeCalls(*this);
    if (!x || x->nodes.size() < 2 || !x->calls.empty() || !x->chains.empty() || !x->ranges.empty() || x->spanLines != 0
        || symtype != x->firstType || pos != x->firstEnd || !readsPlainlyHere(*x))
        return false;
    GscDeeper nest(nesting);
    if (nesting + x->nest > kNestLimit)
        return false;
    return compiledExpression();
}

bool TGridCalc::compiledCallAsTarget()
{
    // "LEN = n": the reader reads the name as a call's, its header too where it is a Sub's, and
    // fails for want of its "(" at the "=" on the name's line
    if (skip || operandReady || gettype(symtype) != stName || sympos < 0 || sympos >= text.size()
        || gscode::lineEndAt(text, pos) || pos >= text.size())
        return false;
    GscUnit& u = unit();
    const GscToken& t = u.tokenAt(sympos);
    const GscToken& after = u.tokenAt(pos);
    if (t.kind != GscToken::Name || t.end != pos || after.kind == GscToken::String || !after.sym.startsWith(QLatin1Char('=')))
        return false;
    const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
    if (!e || e->type != symFunction)
        return false;
    if (e->text.isEmpty() ? builtinDeclOf(*e)->params.size() <= 1 : subDeclOf(*e)->params.size() <= 1)
        return false;
    noListAfter(t.end, *e);
}

void TGridCalc::statement()
{
    countStep();
    GscDeeper nest(nesting);
    if (nesting > kNestLimit)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    if (SDEBUG == 4)
        Utild::d_messagebox(text.mid(pos), l("%s %d %d", symbol, int(skip), int(exitflag)), 0);
    // the reader reads on past line ends: a name alone ends its statement where the next symbol
    // is the text's end or a word no expression goes on with
    auto endsAlone = [&] {
        GscUnit& u = unit();
        const int n = int(text.size());
        int p = pos;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        if (p >= n)
            return true;
        const GscToken& t = u.tokenAt(p);
        if (t.kind != GscToken::Name)
            return false;
        const TSymbolType k = keywordOf(this, t);
        return k == symCommand || k == symBlockEnd;
    };
    // none of the forms below takes either
    if (compiledNameLedValue() || compiledCallAsTarget() || compiledDeepLed() || compiledSkippedReturn())
        return;
    if (compiledSignAfterSign())
        return;
    if (compiledGroupOpen())
        return;
    if (skip ? compiledSkipAssign() || compiledSkipRest() || compiledSkipValue() || compiledInsert() || compiledSkippedWord() || compiledHashHeld()
                   || compiledSkippedIfContinue() || (symtype == stVariant && compiledListStatement()) || compiledBadNumberRun()
             : compiledForms() || (!operandReady && gettype(symtype) == stName && endsAlone() && compiledLoneName())
                   || compiledReturnOverLines() || compiledHeldGroupOverLines() || compiledBadNumberRun()
                   || (!operandReady && gettype(symtype) == stName && nowhereLeadsValue()))
        return;

    const TSymbolType cls = gettype(symtype);
    if (cls == stValue) {
        expression();
        return;
    }
    if (cls == stName) {
        const QString first = symbol;
        object();
        const QString name = symbol;
        if (nextchr() != QLatin1Char('=')) {
            // the name is resolved already: the expression goes on from its value
            if (!resolved && !skip)
                error(l("エラー：%s は未定義です", first));
            operandReady = true;
            expression();
            return;
        }
        TSymbol* target = resolved;
        const TSymbol ctx = context;
        getsymbol(); // "="
        getsymbol();
        expression();
        if (skip)
            return;
        assignToTarget(target, ctx, name);
        return;
    }
    if (cls != stOperator) {
        error(QStringLiteral("構文エラー"));
    }

    if (symtype == symCommand || symtype == symBlockEnd) {
        if (symIs("insert")) { runinsert(); return; }
        if (symIs("if")) { runif(); return; }
        if (symIs("for")) { runfor(); return; }
        if (symIs("while")) { runwhile(); return; }
        if (symIs("do")) { rununtil(); return; }
        if (symIs("sub")) { runsub(); return; }
        if (symIs("label")) {
            getsymbol();
            const QString name = symbol;
            TSymbol* e = name.isEmpty() ? nullptr : addsym(symLabel, 0, name);
            if (!e)
                error(l("label：%s は定義済です ", name));
            e->value = pos;
            e->top = line; // a jump keeps the line count right
            e->object = const_cast<QChar*>(text.constData()); // the text the position belongs to
            getsymbol();
            return;
        }
        if (symIs("goto")) {
            getsymbol();
            TSymbol* e = getvar(symbol, symOperator);
            if (!e || e->type != symLabel || e->object != text.constData())
                error(QStringLiteral("未定義のラベル"));
            if (!skip) {
                pos = int(e->value);
                line = e->top;
            } else {
                symtype = symTransfer;
            }
            getsymbol();
            // Keep the window responsive during long goto loops, without waiting for a message.
            pendingEvents(true);
            return;
        }
        if (symIs("continue")) {
            if (!inloop)
                error(QStringLiteral("continueがループの中にない"));
            symtype = symTransfer;
            if (!skip)
                contflag = exitflag = skip = true;
            getsymbol();
            return;
        }
        if (symIs("return")) {
            symtype = symTransfer;
            if (skip) {
                getsymbol();
                return;
            }
            if (!nextreturn()) {
                returnValueRead();
                return;
            }
            retval.clear();
            getsymbol();
            returning = true;
            exitflag = skip = true;
            return;
        }
        if (symIs("exit")) {
            symtype = symTransfer;
            getsymbol();
            if (symIs("sub"))
                getsymbol();
            if (!skip)
                exitflag = skip = true;
            return;
        }
        if (symIs("else"))
            error(QStringLiteral("elseの位置が誤っている"));
        if (symIs("end")) {
            if (skip) {
                getsymbol();
            } else {
                pos = int(text.size());
                symbol.clear();
                // the loops around it must not start another pass
                ending = true;
                exitflag = skip = true;
            }
            return;
        }
        if (symIs("next"))
            error(QStringLiteral("nextの位置が誤っている"));
        if (symIs("loop"))
            error(QStringLiteral("loopの位置が誤っている"));
        if (symIs("rem")) {
            nextline();
            getsymbol();
            return;
        }
    }
    expression();
}

void TGridCalc::assignToTarget(TSymbol* target, const TSymbol& ctx, const QString& name)
{
    context = ctx;
    if (target) {
        current.name = target->name;
        savesym(target);
        return;
    }
    if (ctx.owner != this)
        error(l("エラー：%s は %sのメンバではありません", name, paramtype2str(ctx.type)));
    declareFromCurrent(name);
}

void TGridCalc::declareFromCurrent(const QString& name)
{
    if (getvar(name, -1))
        error(l("エラー：%s は定義済です ", name));
    TSymbol* e = addsym(symVariable, 0, name);
    if (!e)
        error(l("エラー：%s は定義済です ", name));
    if (!current.decl.isEmpty())
        e->decl = current.decl;
    e->valtype = current.type;
    current.name = name;
    savesym(e);
}

// ---------------------------------------------------------------- if

void TGridCalc::runif()
{
    const TSymbol saved = current;
    const bool S = skip;
    if (nextreturn()) {
        getsymbol();
        return;
    }
    getsymbol();
    expression();
    const bool cond = std::trunc(current.value) != 0;
    if (!symIs("then"))
        error(QStringLiteral("エラー：'then'がありません"));
    if (!skip && !cond)
        skip = true;
    current = saved;

    auto restoreAfterSkipped = [&](bool skipped) {
        if (skipped)
            current = saved;
    };
    auto settle = [&]() {
        skip = S;
        if (exitflag)
            skip = true;
    };

    const bool block = nextreturn();
    int ifline = line;
    bool skipped = skip;
    if (block) {
        getsymbol();
        for (;;) {
            if (isend())
                error(QStringLiteral("if文のElse又はEndがありません"));
            if (symIs("else") || symIs("end"))
                break;
            statement();
        }
        if (symIs("end"))
            getsymbol();
    } else {
        ifline = line;
        getsymbol();
        statement();
    }
    restoreAfterSkipped(skipped);
    settle();

    if (!symIs("else"))
        return;
    if (!block && line != ifline)
        return; // an else on a later line belongs to nobody: the caller reports it
    if (cond && !skip)
        skip = true;
    skipped = skip;
    if (nextreturn()) {
        getsymbol();
        // An empty else block just closes: its end is not run as a statement.
        while (!symIs("end")) {
            if (isend())
                error(QStringLiteral("ifのEndがありません"));
            statement();
        }
        getsymbol();
    } else {
        getsymbol();
        statement();
    }
    restoreAfterSkipped(skipped);
    settle();
}

// ---------------------------------------------------------------- loops

TGridCalc::LoopPass* TGridCalc::takeLoop()
{
    LoopPass* p = pendingLoop;
    pendingLoop = nullptr;
    return p && p->at == sympos && !skip ? p : nullptr;
}

bool TGridCalc::atPassBody(const LoopPass* b) const
{
    // the reader on the body's first statement with nothing standing, as a pass starts
    return b && !skip && !exitflag && !contflag && !returning && !ending && sympos == b->bodyAt && line == b->bodyLine;
}

void TGridCalc::runwhile()
{
    LoopPass* body = takeLoop();
    const bool savedInloop = inloop;
    const bool S = skip;
    const int start = pos;
    const int startLine = line;
    int passes = 0;
    inloop = true;
    contflag = false;
    // a body the compiled passes cannot follow to its end runs from compiled statements
    std::unique_ptr<LoopPass> own;
    if (!body && !skip) {
        const GscLoop* quick = loopFor(start, true);
        if (!(quick && quick->closed)) {
            own = compiledLoop(sympos, line);
            body = own.get();
        }
    }
    GscLoop* compiled = skip || body ? nullptr : loopFor(start, true);
    const std::shared_ptr<GscUnit> keepUnit = unitRef; // the compiled body outlives runs inside it
    for (;;) {
        if (compiled && compiled->keywords != keywordStamp)
            compiled = loopFor(start, true);
        // compiled passes hand over at the top of a pass, or inside one the reader goes on with
        const bool inPass = compiled && !skip
            && fastPasses(*compiled, nullptr, nullptr, 0, 0, passes, kPassLimit, start, startLine);
        if (!inPass) {
            pos = start;
            line = startLine;
            getsymbol();
            expression();
            const bool cond = !skip && current.value != 0;
            if (!cond) {
                while (!isend() && !symIs("wend"))
                    statementskip();
                break;
            }
        }
        bool cont = false;
        // the statement the compiled pass handed over has run: a continue in it counts here
        bool ranOne = inPass;
        if (body && !inPass && sympos == body->bodyAt && line == body->bodyLine)
            ranOne = body->pass() == LoopPass::Ran;
        while (ranOne || (!isend() && !symIs("wend"))) {
            if (!ranOne)
                statement();
            ranOne = false;
            if (contflag) {
                skip = S;
                contflag = exitflag = false;
                cont = true;
                break;
            }
            // a condition ending short of its line leaves a statement before the body: read,
            // the pass goes on compiled from the body's first statement
            if (atPassBody(body))
                ranOne = body->pass() == LoopPass::Ran;
        }
        if (!cont && (exitflag || skip))
            break;
        loopPass();
        passLimit(passes);
    }
    getsymbol();
    // Leaving the loop ends the exit that left it, as a do loop does.
    skip = S;
    if (!skip)
        exitflag = false;
    if (returning || ending)
        skip = exitflag = true;
    inloop = savedInloop;
}

void TGridCalc::rununtil()
{
    LoopPass* body = takeLoop();
    const bool savedInloop = inloop;
    const bool S = skip;
    const int start = sympos;
    const int startLine = line;
    // a body the numeric passes cannot follow to its end runs from compiled statements
    std::unique_ptr<LoopPass> own;
    if (!body && !skip) {
        const GscLoop* quick = doLoopFor(start);
        if (!(quick && quick->closed)) {
            own = compiledLoop(start, startLine);
            body = own.get();
        }
    }
    GscLoop* compiled = skip || body ? nullptr : doLoopFor(start);
    const std::shared_ptr<GscUnit> keepUnit = unitRef; // the compiled body outlives runs inside it
    int passes = 0;
    inloop = true;
    contflag = false;
    for (;;) {
        if (compiled && compiled->keywords != keywordStamp)
            compiled = doLoopFor(start);
        // numeric passes hand over at the top of a pass ("do" held), or inside one the reader goes on with
        if (!(compiled && !skip && fastPasses(*compiled, nullptr, nullptr, 0, 0, passes, kPassLimit, start, startLine))) {
            getsymbol();
            if (symIs("while")) {
                getsymbol();
                expression();
                if (!skip && current.value == 0)
                    exitflag = skip = true;
            } else if (symIs("until")) {
                getsymbol();
                expression();
                if (!skip && current.value != 0)
                    exitflag = skip = true;
            }
            if (body && !skip && sympos == body->bodyAt && line == body->bodyLine)
                body->pass();
        }
        while (!isend() && !symIs("loop")) {
            statement();
            if (atPassBody(body))
                body->pass();
        }
        if (isend())
            break;
        skip = S;
        getsymbol();
        bool leave = S;
        if (symIs("while")) {
            getsymbol();
            expression();
            if (!skip && current.value == 0)
                leave = true;
        } else if (symIs("until")) {
            getsymbol();
            expression();
            if (!skip && current.value != 0)
                leave = true;
        }
        if (leave)
            break;
        if (contflag)
            contflag = exitflag = false;
        if (exitflag)
            break;
        loopPass();
        passLimit(passes);
        pos = start;
        line = startLine;
        getsymbol(); // "do"
    }
    skip = S;
    if (!skip)
        exitflag = false;
    if (returning || ending)
        skip = exitflag = true;
    inloop = savedInloop;
}

void TGridCalc::runfor()
{
    LoopPass* body = takeLoop();
    const int forAt = sympos, forLine = line;
    const bool savedInloop = inloop;
    const bool S = skip;
    getsymbol();
    if (gettype(symtype) != stName)
        error(QStringLiteral("エラー：for文の変数がありません"));
    const QString varname = symbol;
    QString varfold(varname.size(), QChar()); // looked up on every pass
    for (qsizetype i = 0; i < varname.size(); ++i)
        varfold[i] = varname[i].toCaseFolded();
    statementcom();
    if (!skip && !getvar(varname, -1))
        error(QStringLiteral("エラー：for文の変数がありません"));
    if (!symIs("to"))
        error(QStringLiteral("エラー：'to'がありません"));
    getsymbol();
    statement();
    const double endv = skip ? 0 : std::trunc(current.value);
    double stepv = 1;
    if (symIs("step")) {
        getsymbol();
        statement();
        if (!skip)
            stepv = std::trunc(current.value);
    }
    const int bodyAt = sympos;
    const int bodyLine = line;
    // a body the compiled passes cannot follow to its end runs from compiled statements
    std::unique_ptr<LoopPass> own;
    if (!body && !skip) {
        const GscLoop* quick = loopFor(bodyAt, false);
        if (!(quick && quick->closed)) {
            own = compiledLoop(forAt, forLine);
            body = own.get();
        }
    }
    if (body && (bodyAt != body->bodyAt || bodyLine != body->bodyLine))
        body = nullptr;
    inloop = true;
    contflag = false;

    // A loop that makes no progress (step 0, or a body resetting its variable) ends with the
    // pass-count error instead of hanging; a long honest loop gets the passes it needs.
    int limitPasses = kPassLimit;
    if (!skip && stepv != 0) {
        const TSymbol* v = getvar(varname, -1);
        const double natural = v ? std::floor((endv - v->value) / stepv) + 1 : 0;
        if (natural > limitPasses)
            limitPasses = natural > 2e9 ? 2000000000 : int(natural);
    }
    int passes = 0;
    GscLoop* compiled = skip || body ? nullptr : loopFor(bodyAt, false);
    const std::shared_ptr<GscUnit> keepUnit = unitRef; // the compiled body outlives runs inside it
    for (;;) {
        if (compiled && compiled->keywords != keywordStamp)
            compiled = loopFor(bodyAt, false);
        // compiled passes hand over at the top of a pass, or inside one the reader goes on with
        const bool checked = compiled && !skip
            && fastPasses(*compiled, &varname, &varfold, endv, stepv, passes, limitPasses, bodyAt, bodyLine);
        if (!skip && !checked) {
            TSymbol* v = getvarFolded(varname, varfold, -1);
            if (!v)
                error(QStringLiteral("エラー：for文の変数がありません"));
            if ((stepv > 0 && v->value > endv) || (stepv < 0 && v->value < endv))
                skip = true;
        }
        if (body && !skip)
            body->pass();
        while (!isend() && !symIs("next"))
            statement();
        if (isend())
            break;
        if (contflag) {
            skip = S;
            contflag = exitflag = false;
        } else if (exitflag || skip) {
            break;
        }
        TSymbol* v = getvarFolded(varname, varfold, -1);
        if (!v)
            error(QStringLiteral("エラー：for文の変数がありません"));
        v->value += stepv;
        loopPass();
        if (++passes > limitPasses)
            error(QStringLiteral("エラー：ループ回数上限を超えました"));
        pos = bodyAt;
        line = bodyLine;
        getsymbol();
    }
    if (symIs("next"))
        getsymbol();
    else if (!ending)
        error(QStringLiteral("for文にnextがありません"));
    skip = S;
    if (!skip)
        exitflag = false;
    if (returning || ending)
        skip = exitflag = true;
    inloop = savedInloop;
}

// ---------------------------------------------------------------- sub

void TGridCalc::runsub()
{
    if (nextreturn()) {
        getsymbol();
        return;
    }
    const int start = pos;
    const int defLine = line;
    getsymbol();
    if (gettype(symtype) != stName)
        error(QStringLiteral("構文エラー"));
    const QString name = symbol;
    if (!skip && getvar(name, -1))
        error(l("Sub：%s は定義済です ", name));
    TSymbolTable header;
    const int headerLen = setparamtype(&header, text.mid(start));

    int lines = 0;
    const int end = subBodyEnd(pos, lines);
    line += lines;
    if (end < 0)
        error(QStringLiteral("SubのEndがありません"));
    pos = end;
    if (!skip) {
        TSymbol s;
        s.type = symFunction;
        s.name = name;
        s.valtype = header[0].type;
        s.text = text.mid(start, pos - start);
        s.decl = text.mid(start, headerLen).trimmed();
        s.top = defLine; // errors in the body report the script's own line numbers
        (globaldef || !locals ? &symbols : locals)->push_back(s);
    }
    getsymbol();
}

int TGridCalc::subBodyEnd(int from, int& lines)
{
    return gscSubBodyEnd(unit(), from, lines);
}

// ---------------------------------------------------------------- insert

TCalcGrid* (*TGridCalcLoadSheet)(const QString& path) = nullptr;

bool TGridCalc::compiledInsert()
{
    // its header, condition and block are each read by the forms above: the condition, read
    // again for every row, is the compiled value its first symbol leads to
    if ((symtype != symCommand && symtype != symBlockEnd) || !symIs("insert"))
        return false;
    runinsert();
    return true;
}

void TGridCalc::runinsert()
{
    bool move = false, join = false, set = false;
    for (;;) {
        getsymbol();
        if (symbol.compare(QLatin1String("move"), Qt::CaseInsensitive) == 0 && gettype(symtype) != stValue)
            move = true;
        else if (symbol.compare(QLatin1String("join"), Qt::CaseInsensitive) == 0 && gettype(symtype) != stValue)
            join = true;
        else if (symbol.compare(QLatin1String("set"), Qt::CaseInsensitive) == 0 && gettype(symtype) != stValue)
            set = true;
        else
            break;
    }
    const bool S = skip;

    auto readBlock = [&]() {
        // "then" statements "end"
        getsymbol();
        while (!symIs("end")) {
            if (isend())
                error(QStringLiteral("ifのEndがありません"));
            statement();
        }
        getsymbol();
    };
    // a row not taken: the block read skipping, in compiled form where the body knows it
    auto skipBlock = [&]() {
        if (!(insertBlock && insertBlockSkipped()))
            readBlock();
    };
    // a row taken: the block run, the same
    auto runBlock = [&]() {
        if (!(insertBlock && insertBlockRun()))
            readBlock();
    };

    if (skip) {
        if (gettype(symtype) == stName)
            object();
        getsymbol();
        statement();
        expression();
        if (symIs("then"))
            readBlock();
        return;
    }

    // the source sheet
    TCalcGrid* src = nullptr;
    TCalcGrid* temp = nullptr;
    if (gettype(symtype) == stName)
        object();
    if (current.type == symGrid && current.object) {
        src = static_cast<TCalcGrid*>(current.object);
    } else if (current.type == symString && TGridCalcLoadSheet) {
        temp = TGridCalcLoadSheet(Utild::d_fullpath(current.text, PRM.CONSTRUC));
        src = temp;
    }
    if (!src || !grid) {
        delete temp;
        error(QStringLiteral("insertのgridが未定義"));
    }
    struct Free {
        TCalcGrid* g;
        ~Free() { delete g; }
    } freeTemp{temp};

    getsymbol();
    QString ctl;
    if (gettype(symtype) == stName) {
        ctl = symbol;
        statement();
    }
    if (ctl.isEmpty() || !getvar(ctl, -1))
        error(QStringLiteral("insertの制御変数がありません"));
    const int condPos = sympos;
    const int condLine = line;

    TSymbolTable table;
    TSymbolTable* savedOuter = outer;
    TSymbolTable* savedLocals = locals;
    outer = locals;
    locals = &table;
    struct Restore {
        TGridCalc* c;
        TSymbolTable* o;
        TSymbolTable* l;
        bool s;
        ~Restore() { c->outer = o; c->locals = l; c->skip = s; c->scopeChanged(); }
    } restore{this, savedOuter, savedLocals, S};
    scopeChanged();

    auto rereadCondition = [&]() {
        pos = condPos;
        line = condLine;
        getsymbol();
        expression();
        return current.value != 0;
    };
    auto setControl = [&](int v) {
        if (TSymbol* c = getvar(ctl, -1)) {
            c->value = v;
            if (!issymnumbar(c->valtype))
                c->valtype = symInteger;
        }
    };

    int target = 0;
    if (TSymbol* c = getvar(ctl, -1))
        target = calcClampInt(c->value);

    if (src->RowCount() <= 1) {
        skip = true;
        rereadCondition();
        if (symIs("then"))
            skipBlock();
        return;
    }
    for (int r = 1; r < src->RowCount(); ++r) {
        for (int c = 0; c < src->ColCount(); ++c) {
            const QString col = src->Cell(c, 0);
            if (col.isEmpty())
                continue;
            TSymbol* v = getvar(col, -1);
            if (!v)
                v = addsym(symVariable, 0, col);
            if (!v)
                continue;
            v->valtype = symString;
            v->text = src->Cell(c, r);
            v->value = Utild::datof(v->text);
        }
        if (join) {
            int t = target;
            bool match = false;
            bool tested = false;
            for (; t < grid->RowCount(); ++t) {
                setControl(t);
                skip = S;
                tested = true;
                if (rereadCondition()) {
                    match = true;
                    break;
                }
            }
            if (!tested) {
                skip = true;
                rereadCondition();
                skip = S;
            }
            setControl(t);
            if (symIs("then")) {
                if (!match)
                    grid->RowInsert(t, 1);
                runBlock();
            } else if (match) {
                grid->RowSet(t, src, r, true);
            } else {
                grid->RowInsert(t, 1);
                grid->RowSet(t, src, r, false);
            }
        } else {
            setControl(target);
            skip = S;
            const bool cond = rereadCondition();
            if (cond) {
                if (!set)
                    grid->RowInsert(target, 1);
                grid->RowSet(target, src, r, false);
                ++target;
                if (move) {
                    src->RowDelete(r, 1);
                    --r;
                }
            } else {
                skip = true;
            }
            if (symIs("then")) {
                if (cond)
                    runBlock();
                else
                    skipBlock();
            }
            skip = S;
        }
    }
}
