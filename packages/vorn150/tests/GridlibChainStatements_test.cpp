// Statements and returns led by member chains inside compiled bodies (the script's own level
// and Subs): chain-led statements and targets, chains headed by Sub calls, returns of chains and
// of names alone (the sheet and its properties among them), names alone assigned, the same
// read skipped, their errors and the lines they name, the depth, step and nesting limits, and a
// second run in the same interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kChainLed = {
        // chain-led targets and statements in a Sub's loop and block if, the block's target
        // failing on its line
        {false, 64, 20000,
         "sub w(x As Variant)\r\nreturn x & '-'\r\nend sub\r\nsub f(x As Variant)\r\nt = 0\r\nfor i = 1 to 3\r\nSELF.CELLS(2, i).TEXT = w(i)\r\nSELF.ROWCOUNT & w(i)\r\nif i > 1 then\r\nSELF.CELLS(3, i).TEXT = SELF.CELL(2, i) & i\r\nend\r\nnext\r\nreturn SELF.CELL(2, 3) & SELF.CELL(3, 3)\r\nend sub\r\ng = SELF\r\nf(1)",
         "", "10行目 : '.' は数値ではありません", "", "10行目 : '.' は数値ではありません"},
        // one-line ifs whose parts are chain-led statements
        {false, 64, 20000,
         "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub f(x As Variant)\r\nif x then SELF.ROWCOUNT & w(x)\r\nif x then SELF.NAME & w(1) else SELF.COLCOUNT + w(2)\r\nend sub\r\nf(1) & '/' & f(0)",
         "/|string", "", "/|string", ""},
        // a chain headed by a Sub returning a list of texts, at the top, globals
        {true, 64, 20000,
         "sub cs(k As Variant)\r\nreturn COLSTRINGS(k)\r\nend sub\r\nx = 0\r\nfor i = 1 to 3\r\ncs(i).SUM(1, 3) + x\r\nx = x + cs(i).COUNT\r\nnext\r\nx",
         "", "7行目 : エラー：COUNT は  strings のメンバーではありません", "", "1行目 : Sub：cs は定義済です "},
        // targets whose lists call Subs; a record taking a number
        {false, 64, 20000,
         "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub f(x As Variant)\r\nSELF.CELLS(1, w(1)).TEXT = 'a'\r\nSELF.CELLS(w(2), 2).TEXT = '5'\r\nSELF.CELLS(w(1), 2) = 7\r\nend sub\r\nf(1)",
         "", "8行目 : CELLS cellinfo に integerは 代入できません", "", "8行目 : CELLS cellinfo に integerは 代入できません"},
        // a target headed by a Sub call at the top, globals (the second run finds the Sub defined)
        {true, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).CELLS(2, 2).TEXT = 'top'\r\nh(1).NAME & h(2).CELL(2, 2)",
         "20|string", "", "", "1行目 : Sub：h は定義済です "},
};

const std::vector<TwoRunCase> kSubHeaded = {
        // targets headed by Sub calls in a Sub body, then read back in its return
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(x As Variant)\r\nh(x).CELLS(2, 3).TEXT = 'q' & x\r\nh(1).CELLS(3, 2).TEXT = 'v' & x + 1\r\nSELF.CELLS(1, x).TEXT = 'r'\r\nreturn h(1).CELLS(2, 3).TEXT & h(x).CELL(3, 2) & SELF.CELL(1, x)\r\nend sub\r\nf(2) & '/' & SELF.CELLS(2, 3).TEXT",
         "r0x/r|string", "", "r0x/r|string", ""},
        // a Sub head inside an assignment's value
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(x As Variant)\r\nt = h(x).CELL(2, x) + 1\r\nreturn t\r\nend sub\r\nf(1)",
         "11|double", "", "11|double", ""},
        // a return of chains headed by Subs, one returning a list of texts
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub cs(k As Variant)\r\nreturn COLSTRINGS(k)\r\nend sub\r\nsub f(x As Variant)\r\nreturn h(x).SELF.NAME & cs(2).COUNT & cs(1).STRINGS(2) & SELF.SELF.ROWCOUNT\r\nend sub\r\nf(1) & f(2)",
         "", "8行目 : エラー：COUNT は  strings のメンバーではありません", "", "8行目 : エラー：COUNT は  strings のメンバーではありません"},
        // recursion through a return of a chain headed by the Sub itself, past the depth limit
        {false, 5, 20000,
         "sub r(n As Variant)\r\nif n = 0 then\r\nreturn SELF\r\nend\r\nreturn r(n - 1).SELF\r\nend sub\r\nr(2).ROWCOUNT & r(9).NAME",
         "", "5行目 : エラー：r は未定義です", "", "5行目 : エラー：r は未定義です"},
};

const std::vector<TwoRunCase> kReturns = {
        // grid properties returned alone, their values read by chains and operators
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn SELF\r\nend sub\r\nsub n(x As Variant)\r\nreturn ROWCOUNT\r\nend sub\r\nsub t(x As Variant)\r\nreturn NAME\r\nend sub\r\nf(1).ROWCOUNT & '/' & n(1) + 1 & '/' & t(0) & '/' & f(2).CELL(2, 1)",
         "9/91//10|string", "", "9/91//10|string", ""},
        // variables returned alone, globals (the second run finds the Subs defined)
        {true, 64, 20000,
         "sub f(x As Variant)\r\ny = x * 2\r\nreturn y\r\nend sub\r\nsub g2()\r\nreturn s\r\nend sub\r\ns = 'abc'\r\nf(3) & g2 & LEN(s)",
         "6abc3|string", "", "", "1行目 : Sub：f は定義済です "},
        // a Sub without parameters returned by its bare name
        {false, 64, 20000,
         "sub v()\r\nreturn 7\r\nend sub\r\nsub f(x As Variant)\r\nreturn v\r\nend sub\r\nf(1) + 1",
         "8|double", "", "8|double", ""},
        // a variable returned alone at the script's own level
        {false, 64, 20000,
         "a = 5\r\nreturn a",
         "5|integer", "", "5|integer", ""},
        // the sheet returned alone at the script's own level
        {false, 64, 20000,
         "return SELF",
         "|grid", "", "|grid", ""},
        // a one-line if's return of a chain, globals
        {true, 64, 20000,
         "g = SELF\r\nsub f(x As Variant)\r\nif x > 1 then return SELF.CELL(2, x)\r\nreturn SELF.ROWCOUNT + x\r\nend sub\r\nf(1) & '/' & f(2) & '/' & f(3)",
         "10/20/30|string", "", "", "2行目 : Sub：f は定義済です "},
        // a return led by a chain followed by "="
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn SELF.ROWCOUNT = 9\r\nend sub\r\nf(1)",
         "9|integer", "", "9|integer", ""},
        // returns of chains in a block if's parts
        {false, 64, 20000,
         "s = 'q'\r\nsub f(x As Variant)\r\nif x > 0 then\r\nreturn SELF.CELL(2, x) & s\r\nelse\r\nreturn s\r\nend\r\nend sub\r\nf(1) & f(0) & f(2)",
         "10qq20q|string", "", "10qq20q|string", ""},
        // a one-line if whose parts return the sheet and a number
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn SELF.ROWCOUNT\r\nend sub\r\nsub g2(x As Variant)\r\nif x then return SELF else return 0\r\nend sub\r\nf(1) & g2(1).COLCOUNT",
         "94|string", "", "94|string", ""},
        // recursion through a return led by a chain, past the depth limit
        {false, 5, 20000,
         "sub r(n As Variant)\r\nif n = 0 then\r\nreturn 0\r\nend\r\nreturn SELF.ROWCOUNT + r(n - 1)\r\nend sub\r\nr(2) & ' ' & r(9)",
         "", "5行目 : エラー：r は未定義です", "", "5行目 : エラー：r は未定義です"},
        // a one-line if's return passed over: its value is read as a statement, which writes the cell
        {false, 64, 20000,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\nsub f(k As Variant)\r\nif k > 1 then return SELF.CELL(2, 1) & w(k)\r\nreturn 'n' & k & SELF.CELLS(3, 3).TEXT\r\nend sub\r\nf(1) & '/' & f(5) & '/' & SELF.CELLS(3, 3).TEXT",
         "n1w1/105/w5|string", "", "n1w1/105/w5|string", ""},
};

const std::vector<TwoRunCase> kReadSkipped = {
        // an else-part read skipped holds a chain target: reading it skipped fails
        {false, 64, 20000,
         "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub f(x As Variant)\r\nif x then\r\na = 1\r\nelse\r\nSELF.CELLS(2, 2).TEXT = w('9')\r\nSELF.ROWCOUNT & w(4)\r\nreturn SELF.NAME\r\nend\r\nreturn SELF.CELL(2, 2)\r\nend sub\r\nf(1) & '/' & f(0)",
         "", "8行目 : '.' は数値ではありません", "", "8行目 : '.' は数値ではありません"},
        // a chain-led statement read skipped: the value held after the if
        {false, 64, 20000,
         "s = 'ab'\r\nif 0 then\r\nSELF.CELL(2, 2) & s\r\nend",
         "ab|string", "", "ab|string", ""},
        // the same in an else-part read skipped
        {false, 64, 20000,
         "s = 'ab'\r\nx = 3\r\nif x then\r\nx\r\nelse\r\nSELF.CELL(2, 2) + s\r\nend",
         "3|integer", "", "3|integer", ""},
        // a chain-led statement and returns read skipped in either part
        {false, 64, 20000,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\nsub f(k As Variant)\r\nif k then\r\nSELF.ROWCOUNT & w(1)\r\nreturn SELF.CELLS(3, 3).TEXT & w(2)\r\nelse\r\nreturn SELF.NAME & w(3)\r\nend\r\nend sub\r\nf(0) & '/' & SELF.CELLS(3, 3).TEXT & '/' & f(1) & '/' & SELF.CELLS(3, 3).TEXT",
         "", "8行目 : '.' は数値ではありません", "", "8行目 : '.' は数値ではありません"},
        // a return of a chain read skipped at the script's own level
        {false, 64, 20000,
         "sub w(x As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & x\r\nreturn x\r\nend sub\r\na = 1\r\nif a = 0 then\r\nreturn SELF.CELLS(3, 3).TEXT & w(7)\r\nend\r\nSELF.CELLS(3, 3).TEXT",
         "", "7行目 : '.' は数値ではありません", "", "7行目 : '.' は数値ではありません"},
};

const std::vector<TwoRunCase> kErrors = {
        // an undefined name returned alone: the error names the Sub's line
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn zz\r\nend sub\r\na = 1\r\nf(1)",
         "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        // a Sub taking parameters returned by its bare name
        {false, 64, 20000,
         "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub f(x As Variant)\r\nreturn w\r\nend sub\r\nf(1)",
         "", "6行目 : w：関数呼び出しに'('がありません", "", "6行目 : w：関数呼び出しに'('がありません"},
        // a member the sheet lacks, returned
        {false, 64, 20000,
         "sub f(x As Variant)\r\nreturn SELF.NOPE\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：SELF は未定義です", "", "2行目 : エラー：SELF は未定義です"},
        // a return of a chain missing its ")"
        {false, 64, 20000,
         "sub f(x As Variant)\r\na = 1\r\nreturn SELF.CELLS(1, 2\r\nend sub\r\nf(1)",
         "", "4行目 : CELLS：関数呼び出しに')'がありません", "", "4行目 : CELLS：関数呼び出しに')'がありません"},
        // the step limit in a Sub's loop of chain targets
        {false, 64, 200,
         "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub f()\r\nfor i = 1 to 100\r\nSELF.CELLS(2, 1).TEXT = w('' & i)\r\nnext\r\nend sub\r\nf()",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        // the step limit over a loop reading the sheet a Sub returns
        {false, 64, 200,
         "sub f(x As Variant)\r\nreturn SELF\r\nend sub\r\nfor i = 1 to 100\r\nx = f(i).ROWCOUNT\r\nnext",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        // a cell's value refused as a target once its value is read: the line after it is named
        {false, 64, 20000,
         "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub f(x As Variant)\r\nSELF.CELL(2, 2) = w('a')\r\na = 1\r\nend sub\r\nf(1)",
         "", "6行目 : 代入できない左辺値", "", "6行目 : 代入できない左辺値"},
};

const std::vector<TwoRunCase> kNamesAloneAssigned = {
        // the sheet and its properties assigned alone, at the top and in a Sub, in a one-line if
        {false, 64, 20000,
         "g = SELF\r\nx = ROWCOUNT\r\nn = NAME\r\nsub f(k As Variant)\r\na = SELF\r\nb = COLCOUNT\r\nif k then c = INDEX else c = ROWCOUNT\r\nreturn a.ROWCOUNT & b & c & k\r\nend sub\r\ng.COLCOUNT & x & n & f(1) & f(0)",
         "4994019490|string", "", "4994019490|string", ""},
        // a Sub without parameters and a parameter assigned alone, globals
        {true, 64, 20000,
         "sub v()\r\nreturn 3\r\nend sub\r\nsub f(k As Variant)\r\na = v\r\nb = k\r\nreturn a + b\r\nend sub\r\nf(1) & f(2)",
         "45|string", "", "", "1行目 : Sub：v は定義済です "},
        // an undefined name assigned alone: the error names its line
        {false, 64, 20000,
         "sub f(k As Variant)\r\na = 1\r\nc = zz\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        // properties assigned alone in a loop's passes
        {false, 64, 20000,
         "for i = 1 to 3\r\ng = SELF\r\nr = ROWCOUNT + 0\r\nx = INDEX\r\nnext\r\ng.NAME & r & x",
         "90|string", "", "90|string", ""},
        // a property assigned alone in a block if's else-part
        {false, 64, 20000,
         "s = 'ab'\r\nif s = 'x' then\r\ng = SELF\r\nelse\r\nt = COLCOUNT\r\nend\r\nt",
         "4|integer", "", "4|integer", ""},
        // the sheet assigned alone in an else-part read skipped: the value held after the if
        {false, 64, 20000,
         "if 1 then\r\nx = 2\r\nelse\r\ng = SELF\r\nend",
         "|error", "", "|error", ""},
};

// A chain whose list holds a group k parentheses deep, in a Sub body: as a return's value, as a
// statement, or the sheet alone in the group returned; the last depth each reads and the first
// one too deep.
struct DeepCase {
    const char* head; // the body's line before the group
    const char* inner;
    const char* tail; // after the group
    int depth;
    const char* value;
    const char* error;
};

const std::vector<DeepCase> kDeep = {
        {"return SELF.CELL(1, ", "2", ")", 396, "x|string", ""},
        {"return SELF.CELL(1, ", "2", ")", 397, "", "2行目 : エラー：式の入れ子が深すぎます"},
        {"SELF.CELL(1, ", "2", ") & x", 397, "|variant", ""},
        {"SELF.CELL(1, ", "2", ") & x", 398, "", "2行目 : エラー：式の入れ子が深すぎます"},
        {"return ", "SELF", "", 396, "|grid", ""},
        {"return ", "SELF", "", 397, "", "2行目 : エラー：式の入れ子が深すぎます"},
};

// returns read skipped whose value has a member after a skipped call's list: the reader reads
// the member's dot as a number and fails on the return's line, nothing called
const std::vector<TwoRunCase> kDotAfterListSkipped = {
        {false, 64, 20000,
         "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, 2).TEXT & k\r\nend\r\nreturn 0\r\nend sub\r\nf(0)",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {true, 64, 20000,
         "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, 2).TEXT & k\r\nend\r\nreturn 0\r\nend sub\r\nf(0)",
         "", "3行目 : '.' は数値ではありません", "", "1行目 : Sub：f は定義済です "},
        // at the script's own level, led by a Sub's call
        {false, 64, 20000,
         "sub w(k As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\na = 1\r\nif a = 0 then\r\nreturn w(7).NAME\r\nelse\r\nx = w(2)\r\nend\r\nSELF.CELLS(3, 3).TEXT",
         "", "7行目 : '.' は数値ではありません", "", "7行目 : '.' は数値ではありません"},
        // in a loop's pass, and inside another call's list in an else-part
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then\r\nreturn h(i).NAME & i\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(1)",
         "", "7行目 : '.' は数値ではありません", "", "7行目 : '.' は数値ではありません"},
        {false, 64, 20000,
         "sub w(k As Variant)\r\nreturn k\r\nend sub\r\nsub f(k As Variant)\r\nif k then\r\nx = 1\r\nelse\r\nreturn w(w(1).x) + 2\r\nend\r\nreturn k\r\nend sub\r\nf(1) & f(0)",
         "", "8行目 : '.' は数値ではありません", "", "8行目 : '.' は数値ではありません"},
        // a space before the dot, and a number after the list
        {false, 64, 20000,
         "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, 2) .TEXT\r\nend\r\nreturn 'n'\r\nend sub\r\nf(0)",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {false, 64, 20000,
         "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, 2).5\r\nend\r\nreturn 'n'\r\nend sub\r\nf(0)",
         "n|string", "", "n|string", ""},
};

// so too assignments and statements read skipped, the list inside a call's list
const std::vector<TwoRunCase> kDotAfterListStatements = {
        {false, 64, 20000,
         "sub w(k As Variant)\r\nSELF.CELLS(3, 3).TEXT = 'w' & k\r\nreturn k\r\nend sub\r\nx = 0\r\nif x then\r\nx = w(SELF.CELLS(1, 1).TEXT).LEN\r\nend\r\nSELF.CELLS(3, 3).TEXT",
         "", "7行目 : '.' は数値ではありません", "", "7行目 : '.' は数値ではありません"},
        {true, 64, 20000,
         "sub w(k As Variant)\r\nreturn k\r\nend sub\r\nsub f(k As Variant)\r\nif k then\r\nx = 1\r\nelse\r\nw(w(1).x)\r\nend\r\nreturn k\r\nend sub\r\nf(1) & f(0)",
         "", "8行目 : '.' は数値ではありません", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 20000,
         "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub w(k As Variant)\r\nreturn k\r\nend sub\r\nfor i = 1 to 3\r\nif i = 2 then\r\n-h(1).TEXT & w(7)\r\nend\r\nnext\r\ni",
         "", "9行目 : '.' は数値ではありません", "", "9行目 : '.' は数値ではありません"},
        {false, 64, 20000,
         "sub w(k As Variant)\r\nreturn k\r\nend sub\r\nif 0 then\r\nx = 'a' & w(w(1).x).TEXT & w(7)\r\nend\r\n",
         "", "5行目 : '.' は数値ではありません", "", "5行目 : '.' は数値ではありません"},
};

// a one-line if's then-part assigning a name alone, its else after it on the line
const std::vector<TwoRunCase> kNamesAloneBeforeElse = {
        {false, 64, 20000,
         "sub f(k As Variant)\r\nif k then c = INDEX else c = 2\r\nreturn c\r\nend sub\r\nf(1) & f(0)",
         "02|string", "", "02|string", ""},
        {true, 64, 20000,
         "sub f(k As Variant)\r\nif k then c = SELF else c = 2\r\nreturn c\r\nend sub\r\nf(1) & f(0)",
         "", "3行目 : c grid に integerは 代入できません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 20000, "if 1 then c = INDEX else c = 2\r\nc", "0|integer", "", "0|integer", ""},
        // a property's text into a number, and a name found nowhere
        {false, 64, 20000, "x = 5\r\nif x then x = NAME else x = 2\r\nx",
         "", "2行目 : x integer に stringは 代入できません", "", "2行目 : x integer に stringは 代入できません"},
        {false, 64, 20000,
         "sub f(k As Variant)\r\nif k then c = nope else c = 2\r\nreturn c\r\nend sub\r\nf(0) & f(1)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
};

// returned alone there: the value, and the else read after a part passed over, misplaced
const std::vector<TwoRunCase> kNamesAloneReturnedBeforeElse = {
        {false, 64, 20000, "sub f(x As Variant)\r\nif x then return ROWCOUNT else return 0\r\nend sub\r\nf(1) + 1",
         "10|double", "", "10|double", ""},
        {true, 64, 20000, "sub f(x As Variant)\r\nif x then return NAME  else return 0\r\nend sub\r\nf(1) & '/'",
         "/|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 20000, "sub f(x As Variant)\r\nif x then return x else return 0\r\nend sub\r\nf(2) & f(0)",
         "", "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
        {false, 64, 20000, "sub f(x As Variant)\r\nif x then return nope else return 0\r\nend sub\r\nf(0) & f(1)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
};

// in a loop, either part taken, under each step limit
struct ElseStep {
    long long steps;
    const char* value;
    const char* error;
};

const std::vector<ElseStep> kNamesAloneBeforeElseSteps = {
        {6, "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {7, "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {8, "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {9, "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {20000, "494|string", ""},
};

// the same under each step limit around the pass reading it
struct DotStep {
    long long steps;
    const char* error;
};

const std::vector<DotStep> kDotAfterListSteps = {
        {6, "3行目 : エラー：実行ステップ数の上限を超えました"},
        {7, "4行目 : エラー：実行ステップ数の上限を超えました"},
        {8, "4行目 : エラー：実行ステップ数の上限を超えました"},
        {9, "4行目 : '.' は数値ではありません"},
};

// and near the nesting limit, groups inside the list
struct DotDeep {
    int depth;
    const char* error;
};

const std::vector<DotDeep> kDotAfterListDeep = {
        {396, "3行目 : '.' は数値ではありません"},
        {397, "3行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(ChainStatements, StatementsAndTargetsLedByChains)
{
    runTwoRunCases(kChainLed);
}

TEST(ChainStatements, ChainsHeadedBySubCalls)
{
    runTwoRunCases(kSubHeaded);
}

TEST(ChainStatements, ReturnsOfChainsAndOfNamesAlone)
{
    runTwoRunCases(kReturns);
}

TEST(ChainStatements, ChainsReadSkipped)
{
    runTwoRunCases(kReadSkipped);
}

TEST(ChainStatements, ErrorsAndLimits)
{
    runTwoRunCases(kErrors);
}

TEST(ChainStatements, NamesAloneAssigned)
{
    runTwoRunCases(kNamesAloneAssigned);
}

TEST(ChainStatements, NestingAtItsLimit)
{
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    scripts.reserve(kDeep.size());
    for (const DeepCase& d : kDeep) {
        const int k = d.depth;
        scripts.push_back("sub f(x As Variant)\r\n" + std::string(d.head) + std::string(std::size_t(k), '(') + d.inner
                          + std::string(std::size_t(k), ')') + d.tail + "\r\nend sub\r\nf(1)");
        cases.push_back({false, 64, 20000, scripts.back().c_str(), d.value, d.error, d.value, d.error});
    }
    runTwoRunCases(cases);
}

TEST(ChainStatements, ReturnsReadSkippedFailAtADotAfterAList)
{
    runTwoRunCases(kDotAfterListSkipped);
    runTwoRunCases(kDotAfterListStatements);
    const char* script = "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then\r\nreturn SELF.CELLS(1, i).TEXT & w(i)\r\n"
                         "end\r\nnext\r\nreturn i\r\nend sub\r\nsub w(k As Variant)\r\nreturn k\r\nend sub\r\nf(1)";
    std::vector<TwoRunCase> cases;
    for (const DotStep& c : kDotAfterListSteps)
        cases.push_back({false, 64, c.steps, script, "", c.error, "", c.error});
    std::vector<std::string> deep;
    deep.reserve(kDotAfterListDeep.size());
    for (const DotDeep& d : kDotAfterListDeep) {
        const std::size_t k = std::size_t(d.depth);
        deep.push_back("sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, " + std::string(k, '(') + "2"
                       + std::string(k, ')') + ").TEXT & k\r\nend\r\nreturn 0\r\nend sub\r\nf(0)");
        cases.push_back({false, 64, 20000, deep.back().c_str(), "", d.error, "", d.error});
    }
    runTwoRunCases(cases);
}

TEST(ChainStatements, NamesAloneAssignedBeforeAnElse)
{
    runTwoRunCases(kNamesAloneBeforeElse);
    runTwoRunCases(kNamesAloneReturnedBeforeElse);
    const char* script = "x = ''\r\nfor i = 1 to 3\r\nif i <> 2 then c = COLCOUNT else c = ROWCOUNT\r\nx = x & c\r\nnext\r\nx";
    std::vector<TwoRunCase> cases;
    for (const ElseStep& c : kNamesAloneBeforeElseSteps)
        cases.push_back({false, 64, c.steps, script, c.value, c.error, c.value, c.error});
    runTwoRunCases(cases);
}

// a number after a chain's list passed over: the chain and the number are read as statements
// of their own (after a return's word), each a step; run, the reader fails at the symbol after it
TEST(ChainStatements, ChainsWithANumberAfterAListReadSkipped)
{
    runTwoRunCases({
        {false, 64, 20000,
         "g = SELF\r\nfor i = 1 to 3\r\nif i = 9 then\r\n'z'\r\ng.CELLS(i, 2).5\r\nelse\r\nx = i\r\nend\r\nnext\r\nx = g.NOPE",
         "", "10行目 : エラー：g は未定義です", "", "10行目 : エラー：g は未定義です"},
        {true, 64, 20000,
         "sub f(k As Variant)\r\nwhile 0\r\nSELF.CELLS(1, k).5\r\nwend\r\nif k then\r\nSELF.CELL(k, 1).75\r\nend\r\nreturn k\r\nend sub\r\nf(0) & f(0)",
         "00|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 20000, "x = 1\r\nif 0 then\r\nSELF.CELLS(1, ((((((((((((((((((((((((((((((((((((((2))))))))))))))))))))))))))))))))))))))).5\r\nend\r\nx",
         "1|integer", "", "1|integer", ""},
        {false, 64, 20000, "x = 1\r\nif 1 then\r\nSELF.CELLS(1, 2).5\r\nend\r\nx",
         "", "4行目 : エラー：end は  cellinfo のメンバーではありません", "",
         "4行目 : エラー：end は  cellinfo のメンバーではありません"},
        {false, 64, 20000,
         "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = 9 then\r\nreturn SELF.CELLS(1, k).5\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(0) & f(1)",
         "44|string", "", "44|string", ""},
        {true, 64, 20000,
         "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, nope).5\r\nend\r\nreturn 'n'\r\nend sub\r\nf(0) & f(0)",
         "nn|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 20000,
         "g = SELF\r\nfor i = 1 to 3\r\nif i = 9 then\r\nx = 2\r\nreturn g.CELLS(i, 2).5\r\nend\r\nnext\r\nx = g.NOPE",
         "", "8行目 : エラー：g は未定義です", "", "8行目 : エラー：g は未定義です"},
        {false, 64, 20000,
         "x = 0\r\nif x then\r\nreturn SELF.CELLS(1, 2).5\r\nend\r\nSELF.CELLS(1, 2).TEXT = 'v'\r\nif 1 then\r\nreturn SELF.CELLS(1, 2).5\r\nend\r\n7",
         "", "8行目 : エラー：end は  cellinfo のメンバーではありません", "",
         "8行目 : エラー：end は  cellinfo のメンバーではありません"},
    });
    runStepSweep({false, "sub f(k As Variant)\r\nif k then\r\nreturn SELF.CELLS(1, 2).5\r\nend\r\nreturn 'n'\r\nend sub\r\nf(0)",
                  "7 2 3 3 3 5 5", "n|string", "", "n|string", ""});
    runStepSweep({false, "x = 'a'\r\nif 0 then\r\n'b'\r\nreturn SELF.CELL(1, 2).25\r\nelse\r\nx = x & 'c'\r\nend\r\nx",
                  "2 3 4 4 4 6 8", "ac|string", "", "ac|string", ""});
    runStepSweep({false, "x = 1\r\nif 0 then\r\nSELF.CELLS(1, 2).5\r\nx = 3\r\nend\r\nx", "2 3 3 4 6", "1|integer", "", "1|integer", ""});
}
