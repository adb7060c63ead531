// Returns of a chain whose list is left open at its line's end ("return SELF.CELLS(i, nope"),
// inside if, for, while and do blocks. Run, a name found nowhere fails as the list reaches it,
// else the symbol after the last argument fails as the list's ")" on that symbol's line; an
// operator word there goes on with the argument. Read skipped, the list fails at that symbol
// with no name looked up; the blocks around it find their ends on the lines after it. A text
// opening with ")" there is taken for the list's close.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kW = "sub w(k As Variant)\r\nSELF.CELLS(1, 1).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\n";
const char* const kWDefined = "1行目 : Sub：w は定義済です ";

struct BlockCase {
    std::string script;
    const char* value;
    const char* error;
};

const std::vector<BlockCase> kBlocks = {
        // run in an else-part: the name found nowhere
        {kW + "sub f(k As Variant)\r\nif k then\r\nx = 1\r\nelse\r\nreturn SELF.CELLS(1, nope\r\nend\r\nreturn 'n'\r\nend sub\r\nf(0)",
         "", "9行目 : エラー：nope は未定義です"},
        // in a while's pass, a variable's sheet, a blank line before the symbol after the list
        {kW + "g = SELF\r\nsub f(k As Variant)\r\na = 0\r\nwhile a < 3\r\na = a + 1\r\nreturn g.CELL(a, k\r\n\r\nwend\r\nreturn 'n'\r\nend sub\r\nf(1)",
         "", "12行目 : CELL：関数呼び出しに')'がありません"},
        // in a do loop, a call the last argument
        {kW + "sub f(k As Variant)\r\ndo\r\nreturn SELF.CELLS(1, w(k)\r\nloop until 1\r\nreturn 'n'\r\nend sub\r\nf(1)", "",
         "8行目 : CELLS：関数呼び出しに')'がありません"},
        // a text on the next line
        {kW + "sub f(k As Variant)\r\na = 1\r\nif k then\r\nreturn SELF.CELLS(1, a\r\n'q'\r\nend\r\nreturn 'n'\r\nend sub\r\nf(1)", "",
         "9行目 : CELLS：関数呼び出しに')'がありません"},
        // an operator word on the next line goes on with the argument, the list closed after it
        {kW + "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, k\r\nand 1).TEXT & 'z'\r\nend\r\nreturn 'n'\r\nend sub\r\nf(1)",
         "z|string", ""},
        // read skipped in a pass before the one that runs it: it fails there, the name not looked up
        {kW + "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then\r\nreturn SELF.CELLS(i, nope\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(2)",
         "", "9行目 : )がありません"},
        // a for with no pass reads its body skipped
        {kW + "sub f(k As Variant)\r\nfor i = 5 to 3\r\nreturn SELF.CELLS(i, nope\r\nnext\r\nreturn 'n' & k\r\nend sub\r\nf(1)", "",
         "8行目 : )がありません"},
        // the inner if skipped on the first call, before the second could run it
        {kW + "sub f(k As Variant)\r\nif k then\r\nif k > 1 then\r\nreturn SELF.CELLS(1, k, nope\r\nend\r\nend\r\nreturn 'n' & k\r\nend sub\r\nf(1) & f(2)",
         "", "9行目 : )がありません"},
        // the sheet's properties read before the name found nowhere, or before the symbol after
        // the list; a parameter of a property's name is a plain variable
        {kW + "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(ROWCOUNT, zz\r\nend\r\nreturn 2\r\nend sub\r\nf(1)", "",
         "7行目 : エラー：zz は未定義です"},
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(COLCOUNT, NAME\r\nx = 1\r\nend sub\r\nf(1)", "",
         "7行目 : CELLS：関数呼び出しに')'がありません"},
        {kW + "sub f(ROWCOUNT As Variant)\r\nreturn SELF.CELLS(ROWCOUNT, zz\r\nend sub\r\nf(1)", "", "6行目 : エラー：zz は未定義です"},
        // a text opening with ")" on the next line closes the list, run or read skipped
        {kW + "sub f(k As Variant)\r\nreturn SELF.CELLS(1, k\r\n')x'\r\nend sub\r\nf(1)", "|cellinfo", ""},
        {kW + "k = 1\r\nSELF.CELLS(1, k\r\n')x'\r\nk", "1|integer", ""},
        {kW + "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, k\r\n')x'\r\nend\r\nend sub\r\nf(1)", "|cellinfo", ""},
        {kW + "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, k\r\n')x'\r\nend\r\nreturn 'n'\r\nend sub\r\nf(0)", "n|string",
         ""},
};

// the same chains as statements of their own in blocks: read skipped, one step before the list fails
const std::vector<BlockCase> kStatements = {
        {"g = SELF\r\nif 0 then\r\ng.CELL(1, 2\r\nend\r\n5", "", "4行目 : )がありません"},
        {kW + "sub f(k As Variant)\r\nfor i = 1 to 2\r\nif i = k then\r\nSELF.CELLS(i, nope\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(1)", "",
         "8行目 : エラー：nope は未定義です"},
        {kW + "g = SELF\r\nsub f(k As Variant)\r\nwhile k < 3\r\nk = k + 1\r\ng.CELL(k, w(k)\r\n\r\nx = 1\r\nwend\r\nreturn k\r\nend sub\r\nf(1)", "",
         "11行目 : CELL：関数呼び出しに')'がありません"},
        // an operator word after the line end: the list closes below, the member assigned
        {kW + "sub f(k As Variant)\r\nif k then\r\nSELF.CELLS(1, k\r\nand 1).TEXT = 'q'\r\nend\r\nreturn SELF.CELLS(1, 1).TEXT\r\nend sub\r\nf(1)",
         "q|string", ""},
        {"k = 1\r\nfor i = 1 to 2\r\nSELF.CELLS(ROWCOUNT, zz\r\nnext", "", "3行目 : エラー：zz は未定義です"},
        {"x = 4\r\nif x then\r\nSELF.CELLS(1, x\r\n'q'\r\nend\r\nx", "", "4行目 : CELLS：関数呼び出しに')'がありません"},
};

// led by a literal and an operator, read skipped: one step, then the list fails
const std::vector<BlockCase> kAfterLiteral = {
        {"if 0 then\r\n'a' & SELF.CELL(1, 2\r\nend\r\n5", "", "3行目 : )がありません"},
        {kW + "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then\r\n1 + SELF.CELLS(i, w(i)\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(9)", "",
         "9行目 : )がありません"},
        {kW + "sub f(k As Variant)\r\nif k then\r\n'a' & SELF.CELL(1, nope\r\nend\r\nreturn 'n'\r\nend sub\r\nf(0) & f(1)", "",
         "8行目 : )がありません"},
        {"g = SELF\r\nwhile 0\r\n2 * g.CELLS(1, 2\r\n\r\n'q'\r\nwend\r\n7", "", "5行目 : )がありません"},
};

// the Sub called inside k groups
struct DeepCase {
    const char* block;
    int depth;
    const char* error;
};

const std::vector<DeepCase> kDeep = {
        {"while i < 2\r\n@\r\nwend", 394, "5行目 : エラー：nope は未定義です"},
        {"while i < 2\r\n@\r\nwend", 395, "5行目 : エラー：式の入れ子が深すぎます"},
        {"while i < 2\r\n@\r\nwend", 397, "2行目 : エラー：式の入れ子が深すぎます"},
        // read skipped
        {"if 0 then\r\n@\r\nend\r\nreturn 1", 395, "6行目 : )がありません"},
        {"if 0 then\r\n@\r\nend\r\nreturn 1", 396, "5行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n@\r\nend\r\nnext", 394, "7行目 : )がありません"},
        {"for i = 1 to 2\r\nif i = 2 then\r\n@\r\nend\r\nnext", 395, "6行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(OpenListReturnsInBlocks, RunAndSkipped)
{
    std::vector<TwoRunCase> rows;
    for (const BlockCase& c : kBlocks)
        for (const bool global : {false, true})
            rows.push_back({global, 64, 20000, c.script.c_str(), c.value, c.error, global ? "" : c.value,
                            global ? kWDefined : c.error});
    runTwoRunCases(rows);
}

TEST(OpenListReturnsInBlocks, Statements)
{
    std::vector<TwoRunCase> rows;
    for (const BlockCase& c : kStatements)
        for (const bool global : {false, true}) {
            const bool subs = c.script.find("sub w") != std::string::npos;
            rows.push_back({global, 64, 20000, c.script.c_str(), c.value, c.error, global && subs ? "" : c.value,
                            global && subs ? kWDefined : c.error});
        }
    runTwoRunCases(rows);
    runStepSweep({false, kStatements[1].script.c_str(), "5 13 6 6 6 7 8", "", kStatements[1].error, "", kStatements[1].error});
    runStepSweep({false, kStatements[2].script.c_str(), "5 6 15 7 8 9 2 3 3", "", kStatements[2].error, "",
                  kStatements[2].error});
}

TEST(OpenListReturnsInBlocks, AfterALiteral)
{
    std::vector<TwoRunCase> rows;
    for (const BlockCase& c : kAfterLiteral)
        for (const bool global : {false, true}) {
            const bool subs = c.script.find("sub w") != std::string::npos;
            rows.push_back({global, 64, 20000, c.script.c_str(), c.value, c.error, global && subs ? "" : c.value,
                            global && subs ? kWDefined : c.error});
        }
    runTwoRunCases(rows);
    runStepSweep({false, kAfterLiteral[1].script.c_str(), "5 13 6 6 6 7 8", "", kAfterLiteral[1].error, "",
                  kAfterLiteral[1].error});
    runStepSweep({false, kAfterLiteral[2].script.c_str(), "5 11 6 7", "", kAfterLiteral[2].error, "", kAfterLiteral[2].error});
}

TEST(OpenListReturnsInBlocks, StepLimits)
{
    runStepSweep({false, kBlocks[1].script.c_str(), "5 6 15 7 8 9 10 10", "", kBlocks[1].error, "", kBlocks[1].error});
    runStepSweep({false, kBlocks[5].script.c_str(), "5 13 6 6 6 7 8 8", "", kBlocks[5].error, "", kBlocks[5].error});
    runStepSweep({false, kBlocks[7].script.c_str(), "5 13 6 7 8 8", "", kBlocks[7].error, "", kBlocks[7].error});
    runStepSweep({false, kBlocks[0].script.c_str(), "5 13 6 7 9 9", "", kBlocks[0].error, "", kBlocks[0].error});
}

TEST(OpenListReturnsInBlocks, NestingLimit)
{
    std::vector<std::string> scripts;
    scripts.reserve(kDeep.size());
    std::vector<TwoRunCase> rows;
    for (const DeepCase& d : kDeep) {
        std::string block = d.block;
        block.replace(block.find('@'), 1, "return SELF.CELLS(1, nope");
        const std::size_t k = std::size_t(d.depth);
        scripts.push_back("sub f(k As Variant)\r\na = 1\r\ni = 1\r\n" + block + "\r\nend sub\r\nx = " + std::string(k, '(')
                          + "f(1)" + std::string(k, ')'));
        rows.push_back({false, 64, 20000, scripts.back().c_str(), "", d.error, "", d.error});
    }
    runTwoRunCases(rows);
}

// A chain on a sheet found nowhere, returned inside a loop of a Sub called a few groups short of
// the limit: the name fails before the list's groups count
TEST(OpenListReturnsInBlocks, SheetFoundNowhereInLoopsNearTheLimit)
{
    const char* bodies[] = {
            "do\r\na = a + 1\r\nreturn h.ROWDEL(NOPE, a\r\nloop until a > 2",
            "while a < 3\r\na = a + 1\r\nreturn h.CELLS(f, w(nope)\r\nfoo\r\nwend",
    };
    const struct {
        int depth;
        const char* error;
    } depths[] = {
            {395, "8行目 : エラー：h は未定義です"},
            {396, "7行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    scripts.reserve(std::size(bodies) * std::size(depths));
    std::vector<TwoRunCase> rows;
    for (const char* body : bodies)
        for (const auto& d : depths) {
            const std::size_t k = std::size_t(d.depth);
            scripts.push_back(std::string("sub w(k As Variant)\r\nreturn k\r\nend sub\r\nsub f(k As Variant)\r\na = 1\r\n") + body
                              + "\r\nreturn 'n' & k\r\nend sub\r\nx = " + std::string(k, '(') + "f(1)" + std::string(k, ')') + "\r\nx");
            rows.push_back({false, 64, 20000, scripts.back().c_str(), "", d.error, "", d.error});
        }
    runTwoRunCases(rows);
}
