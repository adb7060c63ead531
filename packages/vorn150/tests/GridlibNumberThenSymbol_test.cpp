// A chain's list followed by a number led by its dot, then more on the number's line: an
// operator and its operand, a delimiter, a name or a comment. Run, the symbol after the number
// is the member (an operator or a delimiter fails as it is read, a comment leaves nothing), the
// list's calls made first; read skipped, the number is a statement of its own, going on with
// the operator (or a sign first on a later line), and a name or a comment after it one more.
// The loops and ifs around them read the same either way.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// writes the cell its callers read back, so a call made before the failure shows
const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";

struct RunCase {
    std::string script;
    const char* error;
};

const std::vector<RunCase> kRuns = {
        {"x = SELF.CELLS(1, 2).5 + 1", "1行目 : エラー：+ は  cellinfo のメンバーではありません"},
        {"x = 1\r\nSELF.CELLS(1, 2).5 ) 3", "2行目 : エラー：) は  cellinfo のメンバーではありません"},
        // a comment is read to its line's end: nothing is the member, on the number's line
        {"x = SELF.CELLS(1, 2).5 // c\r\ny = 2", "1行目 : エラー： は  cellinfo のメンバーではありません"},
        // CELL's value is a text
        {"k = 2\r\nx = SELF.CELL(1, k).5 / 2", "2行目 : エラー：/ は  string のメンバーではありません"},
        // the delimiter on the next line
        {"x = SELF.CELLS(1, 2).5\r\n, 3", "2行目 : エラー：, は  cellinfo のメンバーではありません"},
        {kW + "x = SELF.CELLS(w(3), 2).5 & 'a'\r\nx", "5行目 : エラー：& は  cellinfo のメンバーではありません"},
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(k)).5 - 1\r\nend sub\r\nf(2) & SELF.CELLS(1, 1).TEXT",
         "6行目 : エラー：- は  cellinfo のメンバーではありません"},
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, w(k)).5 // c\r\nend sub\r\nf(2)",
         "6行目 : エラー： は  cellinfo のメンバーではありません"},
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELL(1, w(k)).5 x\r\nend sub\r\nf(2)",
         "6行目 : エラー：x は  string のメンバーではありません"},
};

// run in a loop's pass under a block if, the other passes reading it skipped
struct SweepCase {
    std::string script;
    const char* lines;
    const char* value;
    const char* error;
};

const std::string kPassReturn = kW + "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then\r\nreturn SELF.CELLS(1, w(i)).5";
const std::string kPassTail = "\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(2)";
const std::string kPassStmt = kW + "x = 1\r\nfor i = 1 to 3\r\nif i = 2 then\r\n";
const std::string kPassEnd = "\r\nend\r\nnext\r\nx";

const std::vector<SweepCase> kSweeps = {
        {kPassReturn + " + k" + kPassTail, "5 13 6 6 6 7 8 8 8 10 7 8 8 2 3 3", "",
         "8行目 : エラー：+ は  cellinfo のメンバーではありません"},
        {kPassStmt + "x = SELF.CELLS(1, w(i)).5 + 1" + kPassEnd, "5 6 6 6 7 8 8 10 7 8 2 3 3", "",
         "8行目 : エラー：+ は  cellinfo のメンバーではありません"},
        {kPassStmt + "x = SELF.CELLS(1, w(i)).5 // c" + kPassEnd, "5 6 6 6 7 8 8 8 10 7 8 2 3 3", "",
         "8行目 : エラー： は  cellinfo のメンバーではありません"},
        {kPassStmt + "SELF.CELLS(1, w(i)).25 y" + kPassEnd, "5 6 6 6 7 8 8 8 10 7 8 2 3 3", "",
         "8行目 : エラー：y は  cellinfo のメンバーではありません"},
        {kPassStmt + "x = SELF.CELLS(1, w(i)).5 y & 'a'" + kPassEnd, "5 6 6 6 7 8 8 8 10 7 8 2 3 3", "",
         "8行目 : エラー：y は  cellinfo のメンバーではありません"},
        // a sign first on a later line: run, it is the member there; read skipped it goes on
        // with the number or the name before it, the lines after it counted on
        {kPassReturn + "\r\n\r\n- k" + kPassTail, "5 15 6 6 6 7 8 8 8 12 7 8 8 2 3 3", "",
         "10行目 : エラー：- は  cellinfo のメンバーではありません"},
        {kPassStmt + "SELF.CELLS(1, w(i)).25 y\r\n+ 'a'" + kPassEnd, "5 6 6 6 7 8 8 8 11 7 8 2 3 3", "",
         "8行目 : エラー：y は  cellinfo のメンバーではありません"},
        {kPassStmt + "x = SELF.CELLS(1, w(i)).5\r\n+ k\r\n- 2" + kPassEnd, "5 6 6 6 7 8 8 12 7 8 2 3 3", "",
         "9行目 : エラー：+ は  cellinfo のメンバーではありません"},
        // read skipped only
        {"x = 1\r\nif 0 then\r\nSELF.CELLS(1, 2).5 x\r\nend\r\nx", "2 3 3 3 5", "1|integer", ""},
        {"x = 1\r\nif 0 then\r\nSELF.CELLS(1, 2).5 // c\r\nend\r\nx", "2 3 3 3 5", "1|integer", ""},
        {"x = 1\r\nif 0 then\r\nSELF.CELLS(1, 2).5 y - k\r\nend\r\nx", "2 3 3 3 5", "1|integer", ""},
        {"x = 1\r\nif 0 then\r\nx = SELF.CELLS(1, 2).5 + 1\r\nend\r\nx", "2 3 3 5", "1|integer", ""},
        {"x = 1\r\nif 0 then\r\nx = SELF.CELLS(1, nope).5 y\r\nend\r\nx", "2 3 3 3 5", "1|integer", ""},
        {"x = 1\r\nif 0 then\r\nx = SELF.CELLS(1, 2).5 + k\r\n- 1\r\nend\r\nx", "2 3 3 6", "1|integer", ""},
        {"sub f(k As Variant)\r\nwhile 0\r\nreturn SELF.CELLS(1, 2).5 & 'a'\r\nwend\r\nreturn k\r\nend sub\r\nf(3)",
         "7 2 3 3 3 5 5", "3|integer", ""},
        {"sub f(k As Variant)\r\nif 1 then\r\nx = 1\r\nelse\r\nreturn SELF.CELLS(1, 2).5 x\r\nend\r\nreturn 'n' & k\r\nend sub\r\nf(1)",
         "9 2 3 5 5 5 5 7 7", "n1|string", ""},
        {"sub f(k As Variant)\r\nif 1 then\r\nx = 1\r\nelse\r\nreturn SELF.CELLS(1, 2).5 // c\r\nend\r\nreturn 'n' & k\r\nend sub\r\nf(1)",
         "9 2 3 5 5 5 5 7 7", "n1|string", ""},
};

// read skipped with k groups in the list: the deepest that still reads, by what leads it
struct DeepCase {
    const char* lead;
    int fits;
};

const std::vector<DeepCase> kDeep = {{"x = ", 396}, {"return ", 397}, {"", 397}};

} // namespace

TEST(NumberThenSymbol, SymbolAfterTheNumberIsTheMember)
{
    std::vector<TwoRunCase> rows;
    for (const RunCase& c : kRuns)
        rows.push_back({false, 64, 20000, c.script.c_str(), "", c.error, "", c.error});
    // the chain going on with a cell's member after the number
    const std::string on = kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, k).5 TEXT\r\nend sub\r\nf(2) & '|'";
    rows.push_back({false, 64, 20000, on.c_str(), "||string", "", "||string", ""});
    runTwoRunCases(rows);
    const std::string global = kRuns[6].script;
    runTwoRunCases({{true, 64, 20000, global.c_str(), "", kRuns[6].error, "", "1行目 : Sub：w は定義済です "}});
}

TEST(NumberThenSymbol, StepLimitsRunAndReadSkipped)
{
    for (const SweepCase& c : kSweeps)
        runStepSweep({false, c.script.c_str(), c.lines, c.value, c.error, c.value, c.error});
}

TEST(NumberThenSymbol, NestingLimitReadSkipped)
{
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> rows;
    scripts.reserve(kDeep.size() * 2);
    for (const DeepCase& d : kDeep)
        for (int k : {d.fits, d.fits + 1}) {
            const std::string open(std::size_t(k), '('), close(std::size_t(k), ')');
            scripts.push_back("k = 1\r\nif 0 then\r\n" + std::string(d.lead) + "SELF.CELLS(1, " + open + "2" + close
                              + ").5 + k\r\nend\r\nk");
            const char* error = k == d.fits ? "" : "3行目 : エラー：式の入れ子が深すぎます";
            const char* value = k == d.fits ? "1|integer" : "";
            rows.push_back({false, 64, 20000, scripts.back().c_str(), value, error, value, error});
        }
    runTwoRunCases(rows);
}
