// Keeps the compiled form of every script text and cell formula, so each is compiled once.
#include "GridlibCode.h"

#include <QHash>

namespace {
// Texts run once (cell formulas after their references are put in) would fill it without end.
constexpr qsizetype kMaxUnits = 4096;
constexpr qsizetype kMaxChars = 2 * 1024 * 1024;

// A text is held in units or in recent, not in both. chars is the summed length of the texts in
// units alone, so it must be reset whenever units is cleared.
struct Cache {
    QHash<QString, std::shared_ptr<GscUnit>> units;
    qsizetype chars = 0;
    // Texts met once so far: most cell formulas are run once, with their references put in.
    // A text joins the cache when it comes again, so the one-off texts never push out the rest.
    static constexpr int kRecent = 64;
    QHash<QString, std::shared_ptr<GscUnit>> recent;
    // The texts in the order they entered recent; next is the slot to overwrite, the oldest once
    // the ring is full. A text moved to units leaves its name behind here.
    QString ring[kRecent];
    int next = 0;
};

Cache& cache()
{
    static Cache c;
    return c;
}

QHash<QString, std::shared_ptr<GscFormula>>& formulas()
{
    static QHash<QString, std::shared_ptr<GscFormula>> f;
    return f;
}

// An index entry is the list position plus one, 0 meaning nothing compiled there: an entry of 3
// gives list[2]. The index stays empty until the first form is added, and pos must lie within 0 to
// the text's length.
GscExpr* slot(std::vector<int32_t>& index, std::vector<std::unique_ptr<GscExpr>>& list, int pos)
{
    if (index.empty() || index[std::size_t(pos)] == 0)
        return nullptr;
    return list[std::size_t(index[std::size_t(pos)] - 1)].get();
}
} // namespace

GscExpr* GscUnit::exprAt(int pos) { return slot(exprIndex, exprs, pos); }

GscExpr& GscUnit::newExpr(int pos)
{
    // One entry more than the text has characters, so the position at its very end is valid too.
    if (exprIndex.empty())
        exprIndex.assign(std::size_t(text.size()) + 1, 0);
    // Each form has its own allocation, so references given out earlier survive the vector's
    // growth. A second call for the same pos repoints the index, and the older form stays alive in
    // the list.
    exprs.push_back(std::make_unique<GscExpr>());
    exprIndex[std::size_t(pos)] = int32_t(exprs.size());
    return *exprs.back();
}

GscAssign* GscUnit::assignAt(int pos)
{
    if (assignIndex.empty() || assignIndex[std::size_t(pos)] == 0)
        return nullptr;
    return assigns[std::size_t(assignIndex[std::size_t(pos)] - 1)].get();
}

GscAssign& GscUnit::newAssign(int pos)
{
    if (assignIndex.empty())
        assignIndex.assign(std::size_t(text.size()) + 1, 0);
    assigns.push_back(std::make_unique<GscAssign>());
    assignIndex[std::size_t(pos)] = int32_t(assigns.size());
    return *assigns.back();
}

GscSkip* GscUnit::skipAt(int pos)
{
    if (skipIndex.empty() || skipIndex[std::size_t(pos)] == 0)
        return nullptr;
    return skips[std::size_t(skipIndex[std::size_t(pos)] - 1)].get();
}

GscSkip& GscUnit::newSkip(int pos)
{
    if (skipIndex.empty())
        skipIndex.assign(std::size_t(text.size()) + 1, 0);
    skips.push_back(std::make_unique<GscSkip>());
    skipIndex[std::size_t(pos)] = int32_t(skips.size());
    return *skips.back();
}

GscLoop& GscUnit::loopAt(int pos)
{
    // Unlike exprAt, this never reports a miss: the first request creates an empty loop, whose
    // built flag is still false.
    std::unique_ptr<GscLoop>& l = loops[pos];
    if (!l)
        l = std::make_unique<GscLoop>();
    return *l;
}

std::shared_ptr<GscExpr>& GscUnit::callExprAt(int pos) { return callExprs[pos]; }

std::shared_ptr<GscUnit> gscUnitFor(const QString& text)
{
    Cache& c = cache();
    auto it = c.units.constFind(text);
    if (it != c.units.constEnd())
        return *it;
    auto seen = c.recent.find(text);
    if (seen != c.recent.end()) {
        // Taken out before the erase, which destroys the entry that seen points to.
        std::shared_ptr<GscUnit> u = std::move(*seen);
        c.recent.erase(seen);
        // Tested before the insert, so a single text longer than kMaxChars still goes in, alone,
        // and the next text to join clears it out.
        if (c.units.size() >= kMaxUnits || c.chars + text.size() > kMaxChars) {
            // the texts still running keep their units; the rest are compiled again when met
            c.units.clear();
            c.chars = 0;
        }
        c.units.insert(text, u);
        c.chars += text.size();
        return u;
    }
    auto u = std::make_shared<GscUnit>(text);
    // Does nothing when that slot's text has already moved to units.
    c.recent.remove(c.ring[c.next]);
    c.ring[c.next] = text;
    c.recent.insert(text, u);
    c.next = (c.next + 1) % Cache::kRecent;
    return u;
}

int gscSubBodyEnd(GscUnit& u, int from, int& lines)
{
    const int n = int(u.text.size());
    int p = from;
    bool afterEnd = false; // the token before is the name "End"
    for (;;) {
        if (p >= n)
            return -1;
        const int before = p;
        const GscToken& t = u.tokenAt(p);
        p = t.end;
        // A symbol that ends where it began would otherwise keep the loop on the same position
        // forever.
        if (p == before)
            ++p;
        if (t.type == stDelimiter && (t.sym == QLatin1String("\r\n") || t.sym == QLatin1String("\n")))
            ++lines;
        if (t.type != stName) {
            afterEnd = false;
            continue;
        }
        if (afterEnd && t.sym.compare(QLatin1String("Sub"), Qt::CaseInsensitive) == 0)
            return p;
        // Set anew at each name, so "End End Sub" still matches, while a line end between "End"
        // and "Sub" breaks the pair.
        afterEnd = t.sym.compare(QLatin1String("End"), Qt::CaseInsensitive) == 0;
    }
}

std::shared_ptr<GscFormula> gscFormulaFor(const QString& formula, void (*cut)(const QString&, GscFormula&))
{
    auto& all = formulas();
    auto it = all.constFind(formula);
    if (it != all.constEnd())
        return *it;
    // Callers holding a formula keep it alive through their shared pointer.
    if (all.size() >= kMaxUnits)
        all.clear();
    auto f = std::make_shared<GscFormula>();
    cut(formula, *f);
    all.insert(formula, f);
    return f;
}

uint64_t gscForgotten = 0;

void gscForgetAll()
{
    ++gscForgotten;
    formulas().clear();
    Cache& c = cache();
    c.units.clear();
    c.chars = 0;
    c.recent.clear();
    // Names left here would later push the same texts out of recent early. next may stay where it
    // is, since every slot is now empty.
    for (QString& r : c.ring)
        r.clear();
}

uint64_t gscNextStamp()
{
    static uint64_t last = 0;
    // The first stamp is 1, so 0 stays free as the starting value of the stamp fields.
    return ++last;
}
