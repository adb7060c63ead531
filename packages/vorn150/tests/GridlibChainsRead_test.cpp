// Statements led by names (member chains, calls, targets) as the compiled forms read them
// where the reader read them before: read skipping, with a member missing, and as targets
// whose lists hold chains and Sub calls; at the script's own level, in Subs, loops and parts
// passed over, with their errors and lines, the limits, and a second run.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kSkipped = {
        // chain-led statements, targets and values read skipped at the script's own level
        {false, 64, 20000,
         "s = 'ab'\r\ng = SELF\r\nif 0 then\r\ng.CELL(2, 2) & s\r\nSELF.NAME = s\r\nz = g.ROWCOUNT + LEN(s)\r\ng.ROWSTRINGS(1)\r\nq(2) = w(1) & g.NAME\r\nend\r\ns & g.NAME & g.ROWCOUNT",
         "ab9|string", "", "ab9|string", ""},
        // the same in a Sub's else-part passed over, then run: its error names its line
        {false, 64, 20000,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\nsub f(k As Variant)\r\nif k then\r\nx = SELF.CELL(2, w(k)) & k\r\nelse\r\nSELF.ROWCOUNT & w(9)\r\nz = g.NOPE.x & w(8)\r\nend\r\nreturn SELF.CELL(2, k) & SELF.CELL(3, 3)\r\nend sub\r\nf(1) & '/' & f(2) & '/' & f(0)",
         "", "10行目 : エラー：g は未定義です", "", "10行目 : エラー：g は未定義です"},
        // a part passed over in some passes of a loop, globals
        {true, 64, 20000,
         "g = SELF\r\nt = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\nt = t & g.CELL(2, i)\r\nelse\r\nx = g.ROWCOUNT & i\r\ng.CELL(1, i) & t\r\nend\r\nnext\r\nt & x",
         "2093|string", "", "2093|string", ""},
        // one-line ifs whose parts are passed over
        {false, 64, 20000,
         "g = SELF\r\ns = 'q'\r\nif 0 then g.CELL(1, 1) & s else x = g.ROWCOUNT\r\nif 1 then y = 2 else g.COLCOUNT + g.CELL(1, 1)\r\nx & y",
         "92|string", "", "92|string", ""},
        // loops whose bodies are passed over
        {false, 64, 20000,
         "g = SELF\r\nx = 1\r\nwhile 0\r\ng.CELL(1, 1) & x\r\nx = g.NAME\r\nwend\r\nfor i = 1 to 0\r\nSELF.ROWCOUNT + i\r\nnext\r\nx",
         "1|integer", "", "1|integer", ""},
        // the rest of a block after its return
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(k As Variant)\r\nif k then\r\nreturn k + 1\r\nSELF.ROWCOUNT & h(k)\r\nz = 5 + h(k).NAME\r\nend\r\nreturn 0\r\nend sub\r\nf(1) + f(2)",
         "", "8行目 : '.' は数値ではありません", "", "8行目 : '.' は数値ではありません"},
};

const std::vector<TwoRunCase> kSkipErrors = {
        // a list then a member, read skipped: the symbol after the list is no number
        {false, 64, 20000,
         "g = SELF\r\nif 0 then\r\ng.CELLS(2, 2).TEXT = 1\r\nend",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        // a number that is none after a chain read skipped, in a Sub
        {false, 64, 20000,
         "sub f(k As Variant)\r\nif k then\r\nx = 1\r\nelse\r\ng.NAME 1.2.3\r\nend\r\nreturn 2\r\nend sub\r\nf(1) & f(0)",
         "", "5行目 : '1.2.3' は数値ではありません", "", "5行目 : '1.2.3' は数値ではありません"},
        // a list left open in a chain read skipped
        {false, 64, 20000,
         "g = SELF\r\nif 0 then\r\ng.CELL(1, 2\r\nend\r\n5",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        // a line break after a dot read skipped
        {false, 64, 20000,
         "g = SELF\r\nif 0 then\r\nx = g.\r\nNAME\r\nend\r\n5",
         "5|integer", "", "5|integer", ""},
        // an element's member read skipped
        {false, 64, 20000,
         "s = 'abc'\r\nif 0 then\r\ns(2).x = 1\r\nend\r\ns",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        // members bearing keywords' names read skipped
        {false, 64, 20000,
         "g = SELF\r\nif 0 then\r\nx = g.LABEL & g.not\r\ng.mod + 1\r\nend\r\n7",
         "7|integer", "", "7|integer", ""},
        // a member bearing the name 'not' ends a statement's first operand read skipped
        {false, 64, 20000,
         "g = SELF\r\nif 0 then\r\ng.not 1\r\nend\r\n7",
         "7|integer", "", "7|integer", ""},
};

const std::vector<TwoRunCase> kSkipLimits = {
        // the step limit over passes whose parts are passed over
        {false, 64, 200,
         "g = SELF\r\nfor i = 1 to 100\r\nif 0 then\r\ng.CELL(1, i) & i\r\nz = g.NAME\r\nend\r\nnext",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        // the depth limit through a Sub whose part passed over holds a chain
        {false, 5, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub r(n As Variant)\r\nif n = 0 then\r\nSELF.ROWCOUNT & h(n)\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(9)",
         "", "9行目 : エラー：r は未定義です", "", "9行目 : エラー：r は未定義です"},
        // the step limit over passes whose part passed over ends in a member named 'not'
        {false, 64, 200,
         "g = SELF\r\nfor i = 1 to 100\r\nif 0 then\r\ng.not 1\r\nend\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        // the step limit over passes whose part passed over returns a chain
        {false, 64, 200,
         "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn SELF.CELL(1, i) & i\r\nSELF.ROWCOUNT & w(i)\r\nend\r\nnext\r\nreturn n\r\nend sub\r\nf(100)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
};

const std::vector<TwoRunCase> kMissing = {
        // a member the sheet lacks after a call: the call is made, the reader's error raised
        {false, 64, 20000,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\nx = w(1) + SELF.NOPE\r\nx",
         "", "5行目 : エラー：SELF は未定義です", "", "5行目 : エラー：SELF は未定義です"},
        // a member missing from a list of texts and from a cell
        {false, 64, 20000,
         "x = COLSTRINGS(2).NOPE",
         "", "1行目 : エラー：NOPE は  strings のメンバーではありません", "", "1行目 : エラー：NOPE は  strings のメンバーではありません"},
        // a member missing from a cell, led by a chain
        {false, 64, 20000,
         "g = SELF\r\ns = 'a'\r\ng.CELLS(1, 1).NOPE & s",
         "", "3行目 : エラー：NOPE は  cellinfo のメンバーではありません", "", "3行目 : エラー：NOPE は  cellinfo のメンバーではありません"},
        // a member the sheet lacks as a target declares the name
        {false, 64, 20000,
         "SELF.NOPE = 4\r\nNOPE + 1",
         "5|double", "", "5|double", ""},
        // a member missing from a Sub's sheet as a target and as a value
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(k As Variant)\r\nh(k).NOPE = 'b'\r\nreturn NOPE\r\nend sub\r\nf(1) & h(2).NOPE",
         "", "8行目 : エラー：h は未定義です", "", "8行目 : エラー：h は未定義です"},
        // a member missing in a later pass of a loop, its line named
        {false, 64, 20000,
         "g = SELF\r\nfor i = 1 to 3\r\nif i = 3 then\r\nx = g.ROWCOUNT.x\r\nend\r\ny = g.CELL(1, i)\r\nnext",
         "", "4行目 : エラー：x は ROWCOUNT integer のメンバーではありません", "", "4行目 : エラー：x は ROWCOUNT integer のメンバーではありません"},
        // a member missing from a Sub's value, returned
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(k As Variant)\r\nx = 1\r\nreturn h(k).CELLS(1, 1).NOPE\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：NOPE は  cellinfo のメンバーではありません", "", "6行目 : エラー：NOPE は  cellinfo のメンバーではありません"},
};

const std::vector<TwoRunCase> kTargets = {
        // a target's list is computed before the value
        {false, 64, 20000,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\nsub f(k As Variant)\r\nSELF.CELLS(1, w(k)).TEXT = 'a' & w(k + 1)\r\nSELF.CELLS(w(2), 2).TEXT = '5'\r\nreturn SELF.CELLS(1, k).TEXT & SELF.CELLS(2, 2).TEXT & SELF.CELLS(3, 3).TEXT\r\nend sub\r\nf(1) & '/' & f(3)",
         "555/555|string", "", "555/555|string", ""},
        // targets in a loop's passes, globals: after the last pass the body read skipping stops at the list's member
        {true, 64, 20000,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\nfor i = 1 to 3\r\nSELF.CELLS(1, w(i)).TEXT = 'r' & i\r\nSELF.CELLS(2, w(i) + 1).TEXT = 'p' & i\r\nnext\r\nSELF.CELL(1, 3) & SELF.CELL(2, 2) & SELF.CELL(3, 3)",
         "", "6行目 : '.' は数値ではありません", "", "1行目 : Sub：w は定義済です "},
        // a Sub in the target's list assigns a target of its own
        {true, 64, 20000,
         "sub v(k As Variant)\r\nreturn k + 1\r\nend sub\r\nsub u(k As Variant)\r\nSELF.CELLS(2, v(k)).TEXT = 'u' & k\r\nreturn k\r\nend sub\r\nSELF.CELLS(u(1), 3).TEXT = 'top'\r\nSELF.CELLS(1, 3).TEXT & SELF.CELLS(2, 2).TEXT",
         "toptop|string", "", "", "1行目 : Sub：v は定義済です "},
        // a name undefined in a target's list is no target
        {false, 64, 20000,
         "SELF.CELLS(1, zz.NAME).TEXT = 'x'",
         "", "1行目 : エラー：zz は未定義です", "", "1行目 : エラー：zz は未定義です"},
        // a member missing in a target's list is no target
        {false, 64, 20000,
         "SELF.CELLS(1, SELF.NOPE).TEXT = 'x'\r\nNOPE",
         "", "1行目 : エラー：SELF は未定義です", "", "1行目 : エラー：SELF は未定義です"},
        // a target headed by a Sub with a Sub in its list
        {false, 64, 20000,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\nsub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(k As Variant)\r\nh(w(k)).CELLS(2, 2).TEXT = 'q' & k\r\nreturn SELF.CELLS(2, 2).TEXT & SELF.CELLS(3, 3).TEXT\r\nend sub\r\nf(4)",
         "q4q4|string", "", "q4q4|string", ""},
        // a target's value refused after its list's call
        {false, 64, 20000,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\nsub f(k As Variant)\r\nSELF.CELLS(1, w(k)).TEXT = 5\r\nend sub\r\nf(1)",
         "", "7行目 : TEXT string に integerは 代入できません", "", "7行目 : TEXT string に integerは 代入できません"},
        // the step limit over a loop of targets with calls in their lists
        {false, 64, 200,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\nfor i = 1 to 100\r\nSELF.CELLS(1, w(1)).TEXT = 'a' & i\r\nnext",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        // recursion through a target's list past the depth limit
        {false, 5, 20000,
         "sub r(n As Variant)\r\nif n > 0 then\r\nSELF.CELLS(1, r(n - 1)).TEXT = 'r' & n\r\nend\r\nreturn 1\r\nend sub\r\nr(2) & SELF.CELL(1, 1) & r(9)",
         "", "3行目 : エラー：r は未定義です", "", "3行目 : エラー：r は未定義です"},
};

// A chain-led statement passed over whose list holds a group k parentheses deep: at the
// script's own level, and as a return's value in a Sub; the last depth each reads and the first
// one too deep.
struct DeepCase {
    bool inSub;
    int depth;
    const char* value;
    const char* error;
};

const std::vector<DeepCase> kDeep = {
        {false, 397, "5|integer", ""},
        {false, 398, "", "4行目 : エラー：式の入れ子が深すぎます"},
        {true, 396, "3|integer", ""},
        {true, 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(ChainsRead, StatementsLedByNamesReadSkipped)
{
    runTwoRunCases(kSkipped);
}

TEST(ChainsRead, ErrorsReadSkippedNameTheirLines)
{
    runTwoRunCases(kSkipErrors);
}

TEST(ChainsRead, LimitsMetReadingSkipped)
{
    runTwoRunCases(kSkipLimits);
}

TEST(ChainsRead, MembersMissingRaiseTheReadersErrors)
{
    runTwoRunCases(kMissing);
}

TEST(ChainsRead, TargetsWhoseListsHoldChainsAndCalls)
{
    runTwoRunCases(kTargets);
}

TEST(ChainsRead, NestingOfPartsPassedOverAtItsLimit)
{
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    scripts.reserve(kDeep.size());
    for (const DeepCase& d : kDeep) {
        const std::string group = std::string(std::size_t(d.depth), '(') + "2" + std::string(std::size_t(d.depth), ')');
        scripts.push_back(d.inSub ? "sub f(n As Variant)\r\nif 0 then\r\nreturn g.CELL(1, " + group
                                        + ") & n\r\nend\r\nreturn n\r\nend sub\r\nf(3)"
                                  : "g = SELF\r\nif 0 then\r\nx = 1\r\nSELF.CELL(1, " + group
                                        + ") & g.NAME\r\nend\r\n5");
        cases.push_back({false, 64, 20000, scripts.back().c_str(), d.value, d.error, d.value, d.error});
    }
    runTwoRunCases(cases);
}
