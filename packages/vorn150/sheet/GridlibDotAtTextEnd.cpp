// A statement whose value's last operand is a name with a dot after it and nothing but line ends
// before the text's end: "return g.", "x = k +\r\nSELF.", "SELF.". The reader's statement runs
// it (its compiled forms fail it as no member); a block's list holding it still knows where
// it ends, so the block around it runs compiled.
#include "GridlibCode.h"

namespace {

bool plainName(const GscToken& t, int at, GscKeywordOf keywordOf, void* calc)
{
    return t.kind == GscToken::Name && t.end > at && keywordOf(calc, t) == 0;
}

bool isSym(const GscToken& t, int at, const char* s)
{
    return t.end > at && t.kind == GscToken::Other && t.sym == QLatin1String(s);
}

} // namespace

// Where the statement first at `at` ends (its dot's end) and the line ends read up to there;
// false where it is no such statement.
bool gscDotAtTextEnd(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, int& end, int& lines)
{
    const int n = int(u.text.size());
    if (at < 0 || at >= n)
        return false;
    lines = 0;
    auto passLines = [&](int& p) {
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            ++lines;
            p = u.tokenAt(p).end;
        }
    };
    auto dotAfter = [&](int p) {
        const int d = u.tokenAt(p).end;
        return d < n && u.tokenAt(d).type != stString && u.tokenAt(d).sym == QLatin1String(".")
            && u.tokenAt(d).end > d;
    };
    int p = at;
    const GscToken& first = u.tokenAt(p);
    bool value = true;
    if (first.kind == GscToken::Name && first.sym.compare(QLatin1String("return"), Qt::CaseInsensitive) == 0
        && keywordOf(calc, first) != 0) {
        p = first.end;
        // a line end after the word is a return without a value
        if (p >= n || u.tokenAt(p).kind == GscToken::LineEnd)
            return false;
    } else if (plainName(first, p, keywordOf, calc) && first.end < n && isSym(u.tokenAt(first.end), first.end, "=")) {
        p = u.tokenAt(first.end).end;
    } else {
        value = false; // a statement of its own: the name and its dot alone
    }
    // the value's operands before the name: numbers and names joined by + - * & /, each after
    // a sign, groups opened before any, a not first in the value or a group
    for (bool start = true; value;) {
        if (p >= n)
            return false;
        const GscToken& w = u.tokenAt(p);
        if (start && w.kind == GscToken::Name && w.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0
            && keywordOf(calc, w) != 0) {
            p = w.end;
            passLines(p);
        }
        start = false;
        if (p < n && (isSym(u.tokenAt(p), p, "+") || isSym(u.tokenAt(p), p, "-"))) {
            p = u.tokenAt(p).end;
            passLines(p);
        }
        if (p < n && isSym(u.tokenAt(p), p, "(") && u.tokenAt(p).type == stDelimiter) {
            p = u.tokenAt(p).end;
            passLines(p);
            start = true;
            continue;
        }
        if (p >= n)
            return false;
        const GscToken& t = u.tokenAt(p);
        if (plainName(t, p, keywordOf, calc) && dotAfter(p))
            break;
        if (!plainName(t, p, keywordOf, calc) && !(t.kind == GscToken::Number && t.end > p))
            return false;
        p = t.end;
        if (p >= n)
            return false;
        const GscToken& op = u.tokenAt(p);
        const bool division = op.kind == GscToken::Slash && op.sym == QLatin1String("/") && op.end > p
            && !(op.end < n && u.text.at(op.end) == QLatin1Char('/'));
        const bool joins = op.kind == GscToken::Other && op.type == stOperator && op.sym.size() == 1 && op.end > p
            && QStringView(u"+-*&").contains(op.sym.front());
        if (!division && !joins)
            return false;
        p = op.end;
        passLines(p);
    }
    const GscToken& h = u.tokenAt(p);
    if (!plainName(h, p, keywordOf, calc) || !dotAfter(p))
        return false;
    end = u.tokenAt(h.end).end;
    // only line ends, or blanks, after the dot
    for (int q = end; q < n;) {
        const GscToken& t = u.tokenAt(q);
        if (t.kind == GscToken::LineEnd && t.end > q)
            q = t.end;
        else if (t.sym.isEmpty() && t.end >= n && t.kind != GscToken::String)
            break;
        else
            return false;
    }
    return true;
}
