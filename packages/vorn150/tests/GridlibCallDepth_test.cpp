// The depth a Sub's body runs at, called from each kind of statement: its body as deep as it
// still reads there, and one deeper, where the reader names the body's line; local and global
// Subs, each run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kTooDeep = "2行目 : エラー：式の入れ子が深すぎます";
const char* const kDefined = "1行目 : Sub：f は定義済です ";

struct CallSite {
    const char* text; // the script after f, whose body returns its argument k groups deep
    int fits;         // the deepest k that still reads
    const char* value;
};

std::string withBody(const CallSite& s, int k)
{
    return "sub f(n As Variant)\r\nreturn " + std::string(std::size_t(k), '(') + "n" + std::string(std::size_t(k), ')')
        + "\r\nend sub\r\n" + s.text;
}

void runCallSites(const std::vector<CallSite>& sites)
{
    for (const CallSite& s : sites) {
        const std::string fits = withBody(s, s.fits), fails = withBody(s, s.fits + 1);
        runTwoRunCases({
            {false, 64, 300000, fits.c_str(), s.value, "", s.value, ""},
            {false, 64, 300000, fails.c_str(), "", kTooDeep, "", kTooDeep},
            {true, 64, 300000, fits.c_str(), s.value, "", "", kDefined},
            {true, 64, 300000, fails.c_str(), "", kTooDeep, "", kDefined},
        });
    }
}

} // namespace

TEST(CallDepth, ASubsBodyCalledFromEachKindOfStatement)
{
    runCallSites({
        {"f(2)", 396, "2|integer"},
        {"1 + f(2)", 395, "3|double"},
        {"x = f(2)\r\nx", 395, "2|integer"},
        {"x = 1 & f(2)\r\nx", 395, "12|string"},
        {"x = SELF.CELL(1, 2) & f(2)\r\nx", 395, "x2|string"},
        {"x = 0\r\nif f(2) = 2 then x = 1\r\nx", 395, "1|integer"},
        {"x = 0\r\nif SELF.CELL(1, 2) & f(2) = 'x2' then x = 1\r\nx", 395, "1|integer"},
        {"x = 0\r\nfor i = 1 to f(2)\r\nx = x + i\r\nnext\r\nx", 395, "3|integer"},
        {"x = 0\r\nwhile x < f(2)\r\nx = x + 1\r\nwend\r\nx", 395, "2|integer"},
        {"sub r(m As Variant)\r\nreturn f(2)\r\nend sub\r\nr(1)", 394, "2|integer"},
        {"sub r(m As Variant)\r\ny = f(2)\r\nreturn y\r\nend sub\r\nr(1)", 394, "2|integer"},
        {"sub r(m As Variant)\r\nif SELF.CELL(1, 2) & f(2) = 'x2' then return 7\r\nreturn 5\r\nend sub\r\nr(1)", 394,
         "7|integer"},
    });
}

// A statement led by a chain reads the chain at its own level and the rest one deeper: a Sub
// called after the chain, or in a later chain's list, runs its body that level deeper.
TEST(CallDepth, ASubsBodyCalledFromAStatementLedByAChain)
{
    runCallSites({
        {"SELF.CELL(1, 2) + f(2)", 395, "x2|string"},
        {"SELF.CELL(1, 2) & 'a' & f(2)", 395, "xa2|string"},
        {"SELF.CELL(1, 2) & SELF.CELL(1, f(2))", 394, "xx|string"},
        {"SELF.CELL(1, f(2)) & f(2)", 395, "x2|string"},
        {"ROWCOUNT & SELF.CELL(1, f(2))", 394, "9x|string"},
        {"SELF.CELLS(1, f(2)).TEXT = 'v'\r\nSELF.CELL(1, 2)", 395, "x|string"},
        {"sub r(m As Variant)\r\nSELF.CELL(1, 2) + f(2)\r\nreturn 5\r\nend sub\r\nr(1)", 394, "5|integer"},
        {"sub r(m As Variant)\r\nSELF.CELL(1, 2) & SELF.CELL(1, f(2))\r\nreturn 5\r\nend sub\r\nr(1)", 393, "5|integer"},
    });
}
