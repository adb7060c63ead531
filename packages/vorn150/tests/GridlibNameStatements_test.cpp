// Name-led statements reading the grid's properties by their names alone ("r = ROWCOUNT + 1",
// "ROWCOUNT & ',' & n", "ROWCOUNT = n", "x = g.NAME & ROWCOUNT"): at the top, in Subs, in loops'
// passes and read skipped; their errors and the lines they name, the step and nesting limits,
// and a second run in the same interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kTopLevel = {
        // properties among an assignment's names at the top, declared and assigned again
        {false, 64, 20000, "r = ROWCOUNT + 0\r\nc = COLCOUNT * 2 & NAME\r\nr = ROWCOUNT - INDEX\r\nr & c",
         "98|string", "", "98|string", ""},
        // names folded, a property beside a variable and under signs and not
        {false, 64, 20000, "a = 3\r\nx = -rowcount + a * Colcount\r\ny = not INDEX & (a - ROW)\r\nx & y",
         "303|string", "", "303|string", ""},
        // a statement led by a property, and one led by a variable beside it, as the script's value
        {false, 64, 20000, "a = 2\r\nROWCOUNT & ',' & COLCOUNT + a",
         "9,42|string", "", "9,42|string", ""},
        // a property assigned from another: the sheet itself changes, a second run finds it so
        {false, 64, 20000, "ROWCOUNT = COLCOUNT + ROWCOUNT\r\nNAME = NAME & ROWCOUNT\r\nSELF.ROWCOUNT & NAME",
         "1313|string", "", "171317|string", ""},
};

const std::vector<TwoRunCase> kSubs = {
        // in a Sub, a parameter named as a property hides it; globals
        {true, 64, 20000, "sub f(index As Integer)\r\nx = INDEX + 1\r\ny = ROWCOUNT - index\r\nreturn x & y\r\nend sub\r\nf(5) & f(7)",
         "6482|string", "", "", "1行目 : Sub：f は定義済です "},
        // a Sub's return and statement led by a property
        {false, 64, 20000, "sub f(k As Integer)\r\nROWCOUNT + k\r\nreturn COLCOUNT * k + ROWCOUNT\r\nend sub\r\nf(2) & ',' & f(3)",
         "17,21|string", "", "17,21|string", ""},
        // a typed parameter assigned a property's value of another type
        {false, 64, 20000, "sub f(k As String)\r\nk = ROWCOUNT + 1\r\nreturn k\r\nend sub\r\nf('a')",
         "", "3行目 : k string に doubleは 代入できません", "", "3行目 : k string に doubleは 代入できません"},
};

const std::vector<TwoRunCase> kLoops = {
        // in a for loop's passes and a while loop's, and a one-line if in the passes
        {false, 64, 20000, "t = 0\r\nfor i = 1 to 3\r\nt = t + ROWCOUNT * i\r\nif i = 2 then u = COLCOUNT & i\r\nnext\r\nwhile t > 20\r\nt = t - COLCOUNT\r\nend\r\nt & u",
         "50|double", "", "50|double", ""},
        // in a Sub's loop, the property written in its passes
        {false, 64, 20000, "sub f(n As Integer)\r\nfor i = 1 to n\r\nCOLCOUNT = COLCOUNT + 1\r\nw = COLCOUNT & ROWCOUNT\r\nnext\r\nreturn w\r\nend sub\r\nf(2)",
         "69|string", "", "89|string", ""},
};

const std::vector<TwoRunCase> kSkipped = {
        // read skipped in an if's branches and a loop of no passes: the value held after them
        {false, 64, 20000, "if 0 then\r\nr = ROWCOUNT + 1\r\nelse\r\nq = COLCOUNT + 1\r\nend\r\nfor i = 1 to 0\r\nr = ROWCOUNT + i\r\nnext\r\nif 1 then q = q + 1 else r = INDEX + 2\r\nq",
         "6|double", "", "6|double", ""},
        // a block read skipped holding a property statement
        {false, 64, 20000, "if 0 then\r\nROWCOUNT & 'x'\r\nend",
         "|error", "", "|error", ""},
};

const std::vector<TwoRunCase> kErrors = {
        // an undefined name after a property: its line
        {false, 64, 20000, "a = 1\r\nr = ROWCOUNT + nope\r\nr",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        // a value of the wrong type for the target
        {false, 64, 20000, "s = 'x'\r\ns = ROWCOUNT + 1",
         "", "2行目 : s string に doubleは 代入できません", "", "2行目 : s string に doubleは 代入できません"},
        // a division by a property that is zero, in a Sub
        {false, 64, 20000, "sub f(k As Integer)\r\nx = k / ROW\r\nreturn x\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        // a string made a number
        {false, 64, 20000, "x = NAME - 1",
         "-1|double", "", "-1|double", ""},
        // a statement led by a property followed by an undefined name
        {false, 64, 20000, "x = 1\r\nCOLCOUNT + zz",
         "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
};

const std::vector<TwoRunCase> kTargets = {
        // properties assigned to at the top, folded, from values of each type
        {false, 64, 20000, "ROWCOUNT = 4\r\ncolcount = COLCOUNT + 1\r\nNAME = 'q' & ROWCOUNT\r\nINDEX = 3\r\nSELF.ROWCOUNT & COLCOUNT & NAME & INDEX",
         "45q40|string", "", "46q40|string", ""},
        // in a Sub and its loop, the sheet read back through a chain
        {false, 64, 20000, "sub f(n As Integer)\r\nfor i = 1 to n\r\nROWCOUNT = ROWCOUNT + i\r\nnext\r\nreturn SELF.ROWCOUNT\r\nend sub\r\nf(3)",
         "9|integer", "", "9|integer", ""},
        // a text given to a number property, and a number to the sheet
        {false, 64, 20000, "ROWCOUNT = 'x'",
         "", "1行目 : ROWCOUNT integer に stringは 代入できません", "", "1行目 : ROWCOUNT integer に stringは 代入できません"},
        // and the sheet given a number on its line
        {false, 64, 20000, "a = 1\r\nSELF = 2",
         "", "2行目 : SELF grid に integerは 代入できません", "", "2行目 : SELF grid に integerは 代入できません"},
        // in a one-line if and read skipped
        {false, 64, 20000, "if 1 then COLCOUNT = 2 else ROWCOUNT = 3\r\nif 0 then ROWCOUNT = 9\r\nROWCOUNT & COLCOUNT",
         "92|string", "", "92|string", ""},
};

const std::vector<TwoRunCase> kWithChains = {
        // chains and properties alone in one value, at the top and in a Sub
        {false, 64, 20000, "g = SELF\r\nx = g.NAME & ROWCOUNT\r\ny = SELF.CELL(1, ROWCOUNT - 7) & COLCOUNT\r\nsub f(k As Integer)\r\nreturn SELF.COLCOUNT * k + ROWCOUNT\r\nend sub\r\nx & y & f(2)",
         "9x417|string", "", "9x417|string", ""},
        // a statement led by a chain with a property after it, as the script's value
        {false, 64, 20000, "g = SELF\r\ng.ROWCOUNT & NAME & COLCOUNT",
         "94|string", "", "94|string", ""},
        // an undefined name after both: its line
        {false, 64, 20000, "g = SELF\r\nx = 1\r\nx = g.NAME & ROWCOUNT & nope",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
};

// w counts its calls in c, f0 fails on line 8
#define CALLS_HEAD "c = 0\r\nsub w(v As Variant)\r\nc = c + 1\r\nreturn v\r\nend sub\r\nsub f0()\r\nreturn 1 / 0\r\nend sub\r\n"

const std::vector<TwoRunCase> kWithCalls = {
        // a statement led by a property, calls after it and in a chain's list, the count left
        {false, 64, 20000, CALLS_HEAD "ROWCOUNT & w(c) & SELF.CELL(1, w(2)) & c", "90x2|string", "", "90x2|string", ""},
        {false, 64, 20000, CALLS_HEAD "COLCOUNT * w(2) - ROWCOUNT", "-1|double", "", "-1|double", ""},
        // a Sub failing in it names its own line; a name found nowhere after a call, the statement's
        {false, 64, 20000, CALLS_HEAD "ROWCOUNT + f0()", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, 64, 20000, CALLS_HEAD "x = 0\r\nROWCOUNT & w(1) & nope", "", "10行目 : エラー：nope は未定義です", "",
         "10行目 : エラー：nope は未定義です"},
        // in a loop's passes, and in a Sub calling itself from a one-line if
        {false, 64, 20000, CALLS_HEAD "for i = 1 to 3\r\nNAME & w(i)\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 20000, CALLS_HEAD "sub r(n As Variant)\r\nif n > 0 then ROWCOUNT + r(n - 1)\r\nreturn n\r\nend sub\r\nr(10)",
         "10|integer", "", "", "2行目 : Sub：w は定義済です "},
        // a parameter named as the property hides it
        {true, 64, 20000, CALLS_HEAD "sub s(ROWCOUNT As Variant)\r\nROWCOUNT & w(3)\r\nreturn c\r\nend sub\r\ns(1)",
         "1|integer", "", "", "2行目 : Sub：w は定義済です "},
        // the step limit met in the passes: at the loop, in w's body, at the statement, at the end
        {false, 64, 10, CALLS_HEAD "for i = 1 to 3\r\nNAME & w(i)\r\nnext\r\nc", "", "11行目 : エラー：実行ステップ数の上限を超えました",
         "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, CALLS_HEAD "for i = 1 to 3\r\nNAME & w(i)\r\nnext\r\nc", "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, CALLS_HEAD "for i = 1 to 3\r\nNAME & w(i)\r\nnext\r\nc", "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, CALLS_HEAD "for i = 1 to 3\r\nNAME & w(i)\r\nnext\r\nc", "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 22, CALLS_HEAD "for i = 1 to 3\r\nNAME & w(i)\r\nnext\r\nc", "", "12行目 : エラー：実行ステップ数の上限を超えました",
         "", "12行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 23, CALLS_HEAD "for i = 1 to 3\r\nNAME & w(i)\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
};

// assignments whose values hold both; the grid itself as an operand and an argument
const std::vector<TwoRunCase> kAssignedWithCalls = {
        {false, 64, 20000, CALLS_HEAD "x = ROWCOUNT & w(2) & COLCOUNT\r\nx", "924|string", "", "924|string", ""},
        {false, 64, 20000, CALLS_HEAD "x = 5\r\nx = w(x) * ROWCOUNT\r\nx", "45|integer", "", "45|integer", ""},
        {false, 64, 20000, CALLS_HEAD "x = 'a'\r\nx = NAME & w(3)\r\nx", "3|string", "", "3|string", ""},
        {false, 64, 20000, CALLS_HEAD "x = SELF.CELL(1, w(2)) & ROWCOUNT\r\nx", "x9|string", "", "x9|string", ""},
        {false, 64, 20000, CALLS_HEAD "x = w(1) + SELF\r\nx", "1|double", "", "1|double", ""},
        {false, 64, 20000, CALLS_HEAD "x = -SELF + w(1)\r\nx", "1|double", "", "1|double", ""},
        {false, 64, 20000, CALLS_HEAD "x = w(SELF) & 1\r\nx", "1|string", "", "1|string", ""},
        {false, 64, 20000, CALLS_HEAD "x = w(1) & nope & ROWCOUNT\r\nx", "", "9行目 : エラー：nope は未定義です", "",
         "9行目 : エラー：nope は未定義です"},
        {false, 64, 20000, CALLS_HEAD "x = f0() + ROWCOUNT\r\nx", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {true, 64, 20000, CALLS_HEAD "sub s(n As Variant)\r\nq = ROWCOUNT + w(n)\r\nreturn q\r\nend sub\r\ns(4)", "13|double", "",
         "", "2行目 : Sub：w は定義済です "},
};

// statements led by something else, the property read by its name after it
const std::vector<TwoRunCase> kStatementsWithCalls = {
        {false, 64, 20000, CALLS_HEAD "w(2) & ROWCOUNT & c", "291|string", "", "291|string", ""},
        {false, 64, 20000, CALLS_HEAD "c & '|' & COLCOUNT & w(3)", "0|43|string", "", "0|43|string", ""},
        {false, 64, 20000, CALLS_HEAD "SELF.CELL(1, w(2)) & ROWCOUNT", "x9|string", "", "x9|string", ""},
        {false, 64, 20000, CALLS_HEAD "w(1) + SELF", "1|double", "", "1|double", ""},
        {false, 64, 20000, CALLS_HEAD "'a' & NAME & w(3)", "a3|string", "", "a3|string", ""},
        {false, 64, 20000, CALLS_HEAD "(ROWCOUNT) & w(1)", "91|string", "", "91|string", ""},
        {false, 64, 20000, CALLS_HEAD "w(ROWCOUNT) & 1", "91|string", "", "91|string", ""},
        {false, 64, 20000, CALLS_HEAD "w(1) & ROWCOUNT = 19", "1|double", "", "1|double", ""},
        {false, 64, 20000, CALLS_HEAD "x = 0\r\nLEN(NAME) * w(2) & x", "00|string", "", "00|string", ""},
        {false, 64, 20000, CALLS_HEAD "w(1) & nope & ROWCOUNT", "", "9行目 : エラー：nope は未定義です", "",
         "9行目 : エラー：nope は未定義です"},
        {false, 64, 20000, CALLS_HEAD "f0() + ROWCOUNT", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, 64, 20000, CALLS_HEAD "for i = 1 to 3\r\nc & w(i) & ROWCOUNT\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
};
#undef CALLS_HEAD

// the grid in groups after a call, at the nesting limit and past it
std::string deepGridAfterCall(int k)
{
    return "c = 0\r\nsub w(v As Variant)\r\nc = c + 1\r\nreturn v\r\nend sub\r\nx = w(1) + " + std::string(std::size_t(k), '(')
           + "SELF" + std::string(std::size_t(k), ')') + "\r\nx & c";
}

const char* const kStepScript =
    "t = 0\r\nfor i = 1 to 50\r\nt = t + ROWCOUNT * i\r\nu = COLCOUNT & i\r\nnext\r\nt";

// a group k parentheses deep in an assignment's value and in a statement led by a property
std::string deepAssign(int k)
{
    return "x = " + std::string(std::size_t(k), '(') + "ROWCOUNT" + std::string(std::size_t(k), ')') + " + 1\r\nx";
}

std::string deepStatement(int k)
{
    return "ROWCOUNT + " + std::string(std::size_t(k), '(') + "1" + std::string(std::size_t(k), ')');
}

} // namespace

TEST(NameStatements, PropertiesAtTheTop)
{
    runTwoRunCases(kTopLevel);
}

TEST(NameStatements, PropertiesInSubs)
{
    runTwoRunCases(kSubs);
}

TEST(NameStatements, PropertiesInLoops)
{
    runTwoRunCases(kLoops);
}

TEST(NameStatements, PropertiesReadSkipped)
{
    runTwoRunCases(kSkipped);
}

TEST(NameStatements, ErrorsAndTheirLines)
{
    runTwoRunCases(kErrors);
}

TEST(NameStatements, PropertiesAssignedTo)
{
    runTwoRunCases(kTargets);
}

TEST(NameStatements, PropertiesBesideChains)
{
    runTwoRunCases(kWithChains);
}

TEST(NameStatements, PropertiesBeforeCalls)
{
    runTwoRunCases(kWithCalls);
}

TEST(NameStatements, PropertiesBesideCallsAssigned)
{
    runTwoRunCases(kAssignedWithCalls);
    const std::string fits = deepGridAfterCall(398), fails = deepGridAfterCall(399);
    const char* const deep = "6行目 : エラー：式の入れ子が深すぎます";
    runTwoRunCases({
        {false, 64, 20000, fits.c_str(), "11|string", "", "11|string", ""},
        {false, 64, 20000, fails.c_str(), "", deep, "", deep},
    });
}

TEST(NameStatements, PropertiesAfterCallsInStatements)
{
    runTwoRunCases(kStatementsWithCalls);
    auto deep = [](int k) {
        return "c = 0\r\nsub w(v As Variant)\r\nc = c + 1\r\nreturn v\r\nend sub\r\nw(1) + " + std::string(std::size_t(k), '(')
               + "SELF" + std::string(std::size_t(k), ')') + " & c";
    };
    const std::string fits = deep(398), fails = deep(399);
    const char* const tooDeep = "6行目 : エラー：式の入れ子が深すぎます";
    runTwoRunCases({
        {false, 64, 20000, fits.c_str(), "11|string", "", "11|string", ""},
        {false, 64, 20000, fails.c_str(), "", tooDeep, "", tooDeep},
    });
}

TEST(NameStatements, StepLimitInThePasses)
{
    // the limit met at each statement of the pass in turn
    const struct {
        long long steps;
        const char* error;
    } limits[] = {
        {30, "5行目 : エラー：実行ステップ数の上限を超えました"},
        {31, "3行目 : エラー：実行ステップ数の上限を超えました"},
        {32, "4行目 : エラー：実行ステップ数の上限を超えました"},
        {33, "5行目 : エラー：実行ステップ数の上限を超えました"},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& l : limits)
        cases.push_back({false, 64, l.steps, kStepScript, "", l.error, "", l.error});
    runTwoRunCases(cases);
}

TEST(NameStatements, NestingAtItsLimit)
{
    const char* const deep = "1行目 : エラー：式の入れ子が深すぎます";
    const std::string a398 = deepAssign(398), a399 = deepAssign(399);
    const std::string s398 = deepStatement(398), s399 = deepStatement(399);
    runTwoRunCases({
        {false, 64, 20000, a398.c_str(), "10|double", "", "10|double", ""},
        {false, 64, 20000, a399.c_str(), "", deep, "", deep},
        {false, 64, 20000, s398.c_str(), "10|double", "", "10|double", ""},
        {false, 64, 20000, s399.c_str(), "", deep, "", deep},
    });
}
