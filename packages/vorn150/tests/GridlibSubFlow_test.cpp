// Control flow inside compiled Sub bodies, run by the compiled body itself: loops with their
// headers, conditions, passes and limits, the exits, continues, ends and gotos that leave them,
// and labels, with the values, types, errors and lines the reading interpreter gives.
#include "ScriptOutcome.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each script twice in an interpreter of its own: the second run finds everything compiled.
void runFlowCases(const std::vector<Case>& cases, bool global = false)
{
    for (const Case& c : cases) {
        TGridCalc calc;
        calc.globaldef = global;
        for (int run = 0; run < (global ? 1 : 2); ++run) {
            const Outcome o = runScript(calc, QString::fromUtf8(c.script));
            expectOutcome(o, c, std::string(c.script) + " run " + std::to_string(run));
        }
    }
}

} // namespace

TEST(SubFlow, LoopsRunByTheCompiledBody)
{
    const std::vector<Case> cases = {
        // the loop variable takes the type of its first value; a text bound is read as its number
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = '1' to n * 2 step n\r\ns = s & i\r\nnext\r\n"
         "return s & '/' & i\r\nend sub\r\nf(2) & ' ' & f(1)",
         nullptr, nullptr, "5行目 : s integer に stringは 代入できません"},
        // a step below one is cut to 0: the pass limit, named at the line of next
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 2.9 step 0.5\r\ns = s + 1\r\nnext\r\n"
         "return s\r\nend sub\r\nf(1)",
         nullptr, nullptr, "5行目 : エラー：ループ回数上限を超えました"},
        // calls in every part of the header
        {"sub g(x As Variant)\r\nreturn x + 1\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\n"
         "for i = g(n) to g(n + 2) step g(0)\r\ns = s & i\r\nnext\r\nreturn s\r\nend sub\r\nf(1)",
         "234", "string", nullptr},
        // an undefined name as the end, at the header's line
        {"sub f(n As Variant)\r\nfor i = 1 to q\r\ns = 1\r\nnext\r\nreturn s\r\nend sub\r\nf(1)",
         nullptr, nullptr, "2行目 : エラー：q は未定義です"},
        // a division by zero in the step names the line after it, as the reader reads ahead
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3 step 1 / (n - 1)\r\ns = s + 1\r\nnext\r\n"
         "return s\r\nend sub\r\nf(1)",
         nullptr, nullptr, "4行目 : ゼロ除算エラー"},
        // a body moving its own loop variable
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 5\r\ns = s + LEN(n)\r\ni = i + 1\r\n"
         "next\r\nreturn s & ',' & i\r\nend sub\r\nf('ab')",
         "6,7", "string", nullptr},
        // a Sub ending in a loop: no value, whether the body ran or was read skipped
        {"sub f(n As Variant)\r\nfor i = 1 to n\r\ns = LEN(n)\r\nx = 7\r\nnext\r\nend sub\r\n"
         "f(2) & '/' & f(0)",
         "/", "string", nullptr},
        {"sub f(n As Variant)\r\nfor i = 1 to n\r\ns = LEN(n)\r\nx = 'seven'\r\nnext\r\n"
         "end sub\r\nf(0)",
         "", "variant", nullptr},
        {"sub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + LEN('a')\r\nwend\r\nend sub\r\n"
         "f(3)",
         "", "variant", nullptr},
        // continue in a while leaves the rest of the pass unread
        {"sub f(n As Variant)\r\ni = 0\r\ns = ''\r\nwhile i < n\r\ni = i + 1\r\n"
         "if i = 2 then continue\r\ns = s & LEN(STR(i)) & i\r\nwend\r\nreturn s\r\nend sub\r\nf(4)",
         "111314", "string", nullptr},
        // exit inside a block if in a while
        {"sub f(n As Variant)\r\ni = 0\r\ns = ''\r\nwhile i < n\r\ni = i + 1\r\nif i = 3 then\r\n"
         "exit\r\nend\r\ns = s & i\r\nwend\r\nreturn s & '/' & i\r\nend sub\r\nf(9)",
         "12/3", "string", nullptr},
        // a do whose condition fails at once reads its body skipped
        {"sub f(n As Variant)\r\ni = 0\r\ndo until i >= n\r\ni = i + LEN('x')\r\nx = 4\r\nloop\r\n"
         "end sub\r\nf(0) & '/' & f(2)",
         "/", "string", nullptr},
        // continue and exit in a do: its closing condition is still read
        {"sub f(n As Variant)\r\ni = 0\r\ns = ''\r\ndo\r\ni = i + 1\r\nif i = 2 then continue\r\n"
         "if i = 4 then exit\r\ns = s & LEN(STR(i)) & i\r\nloop while i < n\r\n"
         "return s & '/' & i\r\nend sub\r\nf(3) & ' ' & f(9)",
         "1113/3 1113/4", "string", nullptr},
        // conditions at both ends
        {"sub f(n As Variant)\r\ni = 0\r\ndo while i < n\r\ni = i + 1\r\ns = LEN(n)\r\n"
         "loop until i = 2\r\nreturn i\r\nend sub\r\nf(5) & ' ' & f(1)",
         "2 1", "string", nullptr},
        // step 0 ends at the pass limit
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3 step 0\r\ns = s + LEN(n)\r\nnext\r\n"
         "return s\r\nend sub\r\nf('a')",
         nullptr, nullptr, "5行目 : エラー：ループ回数上限を超えました"},
        // a do without a condition: the pass limit names the line after loop
        {"sub f(n As Variant)\r\ni = 0\r\ndo\r\ni = i + LEN(n)\r\nloop\r\nx = 1\r\nreturn i\r\n"
         "end sub\r\nf('a')",
         nullptr, nullptr, "6行目 : エラー：ループ回数上限を超えました"},
        {"sub f(n As Variant)\r\ni = 0\r\nwhile 1\r\ni = i + LEN(n)\r\nwend\r\nreturn i\r\n"
         "end sub\r\nf('a')",
         nullptr, nullptr, "5行目 : エラー：ループ回数上限を超えました"},
        // exit leaves the inner loop only; exit sub inside a for leaves only the loop
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\nfor j = i to n\r\n"
         "if j = 2 then exit\r\ns = s + LEN(STR(j))\r\nnext\r\nif i = 3 then exit sub\r\nnext\r\n"
         "return s & '/' & i\r\nend sub\r\nf(2) & ' ' & f(5)",
         "1/3 4/3", "string", nullptr},
        // end inside a loop ends the script
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3\r\ns = s + LEN(n)\r\n"
         "if i = 2 then end\r\nnext\r\nreturn s\r\nend sub\r\nx = f('a')\r\nx",
         "", "variant", nullptr},
        // a return inside a loop
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3\r\ns = s + LEN(n)\r\n"
         "if i = 2 then return s * 10\r\nnext\r\nreturn s\r\nend sub\r\nf('ab')",
         "40", "double", nullptr},
        // a label inside a loop: made again on the second pass
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3\r\ns = s + LEN(n)\r\nlabel L\r\nnext\r\n"
         "return s\r\nend sub\r\nf('ab')",
         nullptr, nullptr, "5行目 : label：L は定義済です "},
        // a while nested in a do
        {"sub f(n As Variant)\r\ns = ''\r\ni = 0\r\ndo while i < 3\r\ni = i + 1\r\nj = 0\r\n"
         "while j < i\r\nj = j + 1\r\ns = s & LEN(STR(j))\r\nwend\r\nloop\r\nreturn s\r\n"
         "end sub\r\nf(0)",
         "111111", "string", nullptr},
        // an error in a pass names its line
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 2\r\ns = s + LEN(n) / 0\r\nnext\r\n"
         "return s\r\nend sub\r\nf('ab')",
         nullptr, nullptr, "5行目 : ゼロ除算エラー"},
        // the loop variable after the loop
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 2\r\ns = s + LEN(n)\r\nnext\r\n"
         "return s & i\r\nend sub\r\nf('ab') & f('abc')",
         "4363", "string", nullptr},
        // a condition calling a Sub without parameters with empty parentheses
        {"sub g As Variant\r\nend sub\r\nsub K(n As Variant) As Variant\r\ndo while g()\r\n"
         "for n = 1 to 2\r\nnext\r\nloop\r\nend sub\r\nK(2)",
         nullptr, nullptr, "5行目 : ')'がありません"},
        // bounds and steps with a sign or not first
        {"sub f(n As Variant)\r\ns = ''\r\nfor i = n to -n step -2\r\ns = s & i\r\nnext\r\n"
         "return s & '/' & i\r\nend sub\r\nf(3)",
         "31-1-3/-5", "string", nullptr},
        {"sub f(n As Variant)\r\ns = ''\r\nfor i = -1 to not n\r\ns = s & i\r\nnext\r\n"
         "return s & '/' & i\r\nend sub\r\nf(0) & ' ' & f(-3)",
         "-101/2 -10/1", "string", nullptr},
        // a body of plain assignments with a continue
        {"sub f(n As Variant)\r\ni = 0\r\ns = 0\r\nwhile i < n\r\ni = i + 1\r\n"
         "if i = 2 then continue\r\ns = s + i\r\nwend\r\nreturn s\r\nend sub\r\nf(4)",
         "8", "integer", nullptr},
        {"sub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\ncontinue\r\ni = 0\r\n"
         "wend\r\nreturn i\r\nend sub\r\nf(4)",
         "4", "integer", nullptr},
    };
    runFlowCases(cases);
    runFlowCases(cases, true);
}

TEST(SubFlow, ExitsContinuesAndEndsLeaveTheRestAsTheReaderDoes)
{
    const std::vector<Case> cases = {
        // a continue a do loop leaves set acts as a continue of the loop around it
        {"sub f(n As Variant)\r\nk = 0\r\ns = ''\r\nwhile k < 3\r\nk = k + 1\r\ni = 0\r\ndo\r\n"
         "i = i + 1\r\ncontinue\r\n1\r\nloop while i < 2\r\ns = s & k\r\nwend\r\n"
         "return s & '/' & k\r\nend sub\r\nf(1)",
         "/3", "string", nullptr},
        // an exit in a block if's then-part: the rest of the part and the else-part are read skipping, and a skipped assignment declares nothing
        {"sub f(n As Variant)\r\ns = ''\r\nfor i = 1 to 4\r\nif i = 2 then\r\n"
         "s = s & 'a' & LEN(n)\r\nexit\r\nx = 9\r\nelse\r\ns = s & i\r\nend\r\ns = s & 'z'\r\n"
         "next\r\nreturn s & '/' & i & '/' & x\r\nend sub\r\nf('q')",
         nullptr, nullptr, "13行目 : エラー：x は未定義です"},
        // a continue before a one-line else
        {"sub f(n As Variant)\r\ns = ''\r\nfor i = 1 to 4\r\n"
         "if i mod 2 = 0 then continue else s = s & 'e'\r\ns = s & i & LEN(n)\r\nnext\r\n"
         "return s\r\nend sub\r\nf('q')",
         "e11e31", "string", nullptr},
        // a continue in an if in a while: the rest of the pass is not read
        {"sub f(n As Variant)\r\ns = ''\r\ni = 0\r\nwhile i < 5\r\ni = i + 1\r\nif i > 1 then\r\n"
         "if i = 3 then\r\ncontinue\r\nend\r\ns = s & LEN(n)\r\nend\r\ns = s & i\r\nwend\r\n"
         "return s\r\nend sub\r\nf('ab')",
         "1222425", "string", nullptr},
        // exit sub at a body's own level: the rest is read skipping
        {"sub f(n As Variant)\r\ns = LEN(n)\r\nexit sub\r\ns = 5\r\nt = 'x'\r\nend sub\r\n"
         "f('ab') & '/' & t",
         nullptr, nullptr, "7行目 : エラー：t は未定義です"},
        // an if alone on its line
        {"sub f(n As Variant)\r\ns = LEN(n)\r\nif\r\nn = 'zz' then s = 9\r\nreturn s\r\n"
         "end sub\r\nf('ab')",
         "9", "integer", nullptr},
        // a continue outside a loop
        {"sub f(n As Variant)\r\ns = LEN(n)\r\ncontinue\r\nreturn s\r\nend sub\r\nf('ab')",
         nullptr, nullptr, "3行目 : continueがループの中にない"},
        // end inside a loop
        {"sub f(n As Variant)\r\nfor i = 1 to 3\r\ns = LEN(n)\r\nif i = 2 then\r\nend\r\nend\r\n"
         "next\r\nreturn s\r\nend sub\r\nf('ab') & 'x'",
         "x", "string", nullptr},
        // an exit in a one-line if
        {"sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3\r\ns = s + LEN(n)\r\n"
         "if i = 2 then exit\r\ns = s + 100\r\nnext\r\nreturn s\r\nend sub\r\nf('ab')",
         "104", "integer", nullptr},
        // exit sub before a one-line if whose skipped return leaves its value to be read after it
        {"sub h(n As Variant)\r\nif 3 then\r\nexit sub\r\nend\r\ng2 = 2.5\r\n"
         "if n then return LEN(-n)\r\nend sub\r\na = (h(2.5) < 1)\r\na",
         "1", "double", nullptr},
        // an exit before an else-part in a do
        {"sub f(n As Variant)\r\ns = 0\r\ndo\r\ns = s + LEN(n)\r\nif s > 4 then\r\nexit\r\n"
         "else\r\ns = s + 1\r\nend\r\ns = s * 2\r\nloop until s > 100\r\nreturn s\r\nend sub\r\n"
         "f('ab')",
         "8", "integer", nullptr},
    };
    runFlowCases(cases);
    runFlowCases(cases, true);
}

TEST(SubFlow, GotosAndLabelsInsideABody)
{
    runFlowCases({
        // a jump back to a label of the body's own level, counted
        {"sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel again\r\nc = c + 1\r\n"
         "s = s & LEN(n) & c\r\nif c < 3 then goto again\r\nreturn s\r\nend sub\r\n"
         "f('ab') & ' ' & f('a')",
         "212223 111213", "string", nullptr},
        // a goto inside a block if: the reader reads on as if still inside it
        {"sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel again\r\nc = c + 1\r\n"
         "if c mod 2 = 0 then\r\ns = s & 'e'\r\nelse\r\ns = s & c\r\nend\r\nif c < 5 then\r\n"
         "goto again\r\nend\r\nreturn s & '/' & c\r\nend sub\r\nf(0)",
         nullptr, nullptr, "15行目 : 構文エラー"},
        // a goto out of a loop: the loop reads on from the label
        {"sub f(n As Variant)\r\nc = 0\r\ns = 0\r\nlabel top\r\nfor i = 1 to 3\r\n"
         "s = s + LEN(n)\r\nc = c + 1\r\nif c < 4 then goto top\r\nnext\r\nreturn s & '/' & c\r\n"
         "end sub\r\nf('ab')",
         nullptr, nullptr, "11行目 : 構文エラー"},
        // a label named like a variable of the body
        {"sub f(n As Variant)\r\nc = 0\r\nlabel s\r\nc = c + 1\r\ns = c\r\n"
         "if c < 3 then goto s\r\nreturn c\r\nend sub\r\nf(1)",
         nullptr, nullptr, "5行目 : 式の構文エラー"},
        // a label made again by the next call
        {"sub f(n As Variant)\r\nc = 0\r\nlabel again\r\nc = c + 1\r\nif c < 3 then goto again\r\n"
         "return c\r\nend sub\r\nf(1) & f(2)",
         "33", "string", nullptr},
        // a jump forward over a statement to a label not yet made
        {"sub f(n As Variant)\r\nc = 0\r\ngoto later\r\nc = 5\r\nlabel later\r\nc = c + LEN(n)\r\n"
         "return c\r\nend sub\r\nf('abc')",
         nullptr, nullptr, "3行目 : 未定義のラベル"},
    });
    // global Subs make their labels where the script's names stand: the next call makes one again
    runFlowCases(
        {
        {"sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel again\r\nc = c + 1\r\n"
         "s = s & LEN(n) & c\r\nif c < 3 then goto again\r\nreturn s\r\nend sub\r\n"
         "f('ab') & ' ' & f('a')",
         nullptr, nullptr, "4行目 : label：again は定義済です "},
        {"sub f(n As Variant)\r\nc = 0\r\nlabel again\r\nc = c + 1\r\nif c < 3 then goto again\r\n"
         "return c\r\nend sub\r\nf(1) & f(2)",
         nullptr, nullptr, "3行目 : label：again は定義済です "},
        },
        true);
}
