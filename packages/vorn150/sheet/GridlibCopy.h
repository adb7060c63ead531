#pragma once
// Symbols written field by field, a text only where its data differs: assigning a string costs a
// call, and most writes on a call's path put back what is there already.
#include "Gridlib.h"
#include "GridlibCode.h"

#include <cstring>
#include <exception>

namespace gscode {

// Same text for certain, without comparing characters: the same data (null only with null).
inline bool sameString(const QString& a, const QString& b)
{
    return a.data_ptr().data() == b.data_ptr().data() && a.size() == b.size();
}

// Equal texts, compared inline: names are short.
inline bool sameText(const QString& a, const QString& b)
{
    return a.size() == b.size()
        && (sameString(a, b) || std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0);
}

inline void copyString(QString& dst, const QString& src)
{
    if (!sameString(dst, src))
        dst = src;
}

// Every field of a symbol but its kind, name and declaration: what an assignment writes.
inline void copyValue(TSymbol& dst, const TSymbol& src)
{
    static_assert(sizeof(TSymbol) == 4 * 2 + 24 * 3 + 8 * 3 + 8 + 8 + 16, "a new field must be copied here");
    dst.valtype = src.valtype;
    copyString(dst.text, src.text);
    dst.owner = src.owner;
    dst.object = src.object;
    dst.grid = src.grid;
    dst.index = src.index;
    dst.value = src.value;
    dst.left = src.left;
    dst.top = src.top;
    dst.right = src.right;
    dst.bottom = src.bottom;
}

// a literal as a skipped reading leaves it held: its value alone, no name or owner
inline TSymbol skippedLiteral(const GscValue& v)
{
    TSymbol r;
    r.type = v.type;
    r.value = v.value;
    r.text = v.text;
    return r;
}

// dst = src, writing only the texts that differ.
inline void copySymbol(TSymbol& dst, const TSymbol& src)
{
    dst.type = src.type;
    copyString(dst.name, src.name);
    copyString(dst.decl, src.decl);
    copyValue(dst, src);
}

// A flag of the interpreter's set for as long as this stands, then put back.
struct FlagFor {
    bool& flag;
    const bool was;
    explicit FlagFor(bool& f, bool v = true) : flag(f), was(f) { flag = v; }
    ~FlagFor() { flag = was; }
    FlagFor(const FlagFor&) = delete;
    FlagFor& operator=(const FlagFor&) = delete;
};

// The same for a pointer of the interpreter's (the file call still to be reached, say).
template <class T>
struct PointerFor {
    T*& ptr;
    T* const was;
    PointerFor(T*& p, T* v) : ptr(p), was(p) { ptr = v; }
    ~PointerFor() { ptr = was; }
    PointerFor(const PointerFor&) = delete;
    PointerFor& operator=(const PointerFor&) = delete;
};

// Lines taken off the line count for as long as this stands, put back on leaving normally (an
// error leaves the line it names).
struct LineBack {
    int& line;
    const int lines;
    const int unwinding = lines ? std::uncaught_exceptions() : 0;
    ~LineBack()
    {
        if (lines && std::uncaught_exceptions() == unwinding)
            line += lines;
    }
};

} // namespace gscode

// A Sub's body, a formula run by CALC and an item's script compute expressions of their own on
// this calculator: the one around the chain goes on after them as it stood.
struct TGridCalc::OwnReading {
    explicit OwnReading(TGridCalc& calc)
        : c(calc), base(calc.exprBase), shift(calc.depthShift), lines(calc.lazyLines), members(calc.memberBase),
          lead(calc.leadShift), lazy(calc.lazyEnd), chains(calc.chainsInCalls)
    {
        c.lazyEnd = false;
        c.chainsInCalls = false;
    }
    ~OwnReading()
    {
        c.exprBase = base;
        c.depthShift = shift;
        c.lazyLines = lines;
        c.memberBase = members;
        c.leadShift = lead;
        c.lazyEnd = lazy;
        c.chainsInCalls = chains;
    }
    TGridCalc& c;
    int base, shift, lines, members;
    bool lead, lazy, chains;
};
