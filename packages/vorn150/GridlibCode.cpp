// Keeps the compiled form of every script text and cell formula, so each is compiled once.
#include "GridlibCode.h"

#include <QHash>

namespace {
// Texts run once (cell formulas after their references are put in) would fill it without end.
constexpr qsizetype kMaxUnits = 4096;
constexpr qsizetype kMaxChars = 8 * 1024 * 1024;

struct Cache {
    QHash<QString, std::shared_ptr<GscUnit>> units;
    qsizetype chars = 0;
};

Cache& cache()
{
    static Cache c;
    return c;
}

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
    if (exprIndex.empty())
        exprIndex.assign(std::size_t(text.size()) + 1, 0);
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

std::shared_ptr<GscUnit> gscUnitFor(const QString& text)
{
    Cache& c = cache();
    auto it = c.units.constFind(text);
    if (it != c.units.constEnd())
        return *it;
    if (c.units.size() >= kMaxUnits || c.chars + text.size() > kMaxChars) {
        // the texts still running keep their units; the rest are compiled again when met
        c.units.clear();
        c.chars = 0;
    }
    auto u = std::make_shared<GscUnit>(text);
    c.units.insert(text, u);
    c.chars += text.size();
    return u;
}

void gscForgetAll()
{
    cache().units.clear();
    cache().chars = 0;
}

uint64_t gscNextStamp()
{
    static uint64_t last = 0;
    return ++last;
}
