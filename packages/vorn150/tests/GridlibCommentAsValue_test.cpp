// An assignment whose whole value is a comment ("z = // q", the comment on a later line too)
// inside a block or a loop: read skipping it is one step and the value held stays as it was,
// or with an operator below ("z = // q\r\n- 1") goes on from it, its literals and signs
// leaving their mark; run, the comment is the value's empty operand. A comment standing as a
// statement read skipping, an operator below it, goes on from the value held the same way.
// Run, the value is what the reader holds, the target's own or what was left before it; a
// return of a comment returns what it cleared. Each run under every step limit, local and
// global Subs, and at the nesting limit.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = SweptValueRow; // its script after kCountingHead

void runRows(const std::vector<Row>& rows)
{
    runSweptValueRows(rows);
}

// k ifs taken around the assignment, inside one not taken
std::string deepInSkipped(int k, const std::string& assign = "z = // q\r\n")
{
    std::string s = kCountingHead + "y = 3\r\nif 0 then\r\n";
    for (int i = 0; i < k; ++i)
        s += "if 1 then\r\n";
    s += assign;
    for (int i = 0; i < k; ++i)
        s += "end\r\n";
    return s + "end\r\nq = + // c\r\nq & y";
}

// k ifs taken around the statement, x = 1 before them, y after
std::string deepTaken(int k, const std::string& statement)
{
    std::string s = kCountingHead + "x = 1\r\n";
    for (int i = 0; i < k; ++i)
        s += "if 1 then\r\n";
    s += statement;
    for (int i = 0; i < k; ++i)
        s += "\r\nend";
    return s + "\r\ny";
}

// fits run with room, leaving value; past failing with error; with global Subs the second run
// fails where the head defines w again
void runFitsAndPast(const std::string& fits, const std::string& past, const char* value, const char* error)
{
    runTwoRunCases({
            {false, 64, 100000, fits.c_str(), value, "", value, ""},
            {true, 64, 100000, fits.c_str(), value, "", "", kSubAgain},
            {false, 64, 100000, past.c_str(), "", error, "", error},
            {true, 64, 100000, past.c_str(), "", error, "", kSubAgain},
    });
}

} // namespace

// not taken, a loop with no pass, an else not taken, after a return, an exit or a continue, in
// a Sub: the step is counted and what was held before the block is what "+ // c" signs after it
TEST(CommentAsValueReadSkipped, KeepsTheValueHeld)
{
    runRows({
            {"y = 3\r\nif 0 then\r\nz = // q\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 10 11", "33|string", "", "33|string", ""},
            {"y = 3\r\nif 0 then\r\nz =\r\n\r\n// q\r\n\r\nq = 1\r\nend\r\nq = - // c\r\nq & y",
             "2 6 7 8 12 14 15", "-33|string", "", "-33|string", ""},
            {"y = 'ab'\r\nfor i = 1 to 0\r\nw = // q\r\n// r\r\nnext\r\nq = + // c\r\nq",
             "2 6 7 7 7 8 9 11 12", "0|integer", "", "0|integer", ""},
            {"y = 2.5\r\nwhile 0\r\nz = // q\r\nnope\r\nwend\r\nq = - // c\r\nq",
             "2 6 7 8 9 11 12", "0|integer", "", "0|integer", ""},
            {"y = 3\r\nif 1 then\r\nc = 1\r\nelse\r\nz =\r\n// q\r\nend\r\nq = + // c\r\nq & z",
             "2 6 7 8 10 13 14", "", "14行目 : エラー：z は未定義です", "", "14行目 : エラー：z は未定義です"},
            {"y = 3\r\nsub s()\r\nreturn 5\r\nROWCOUNT = // q\r\nq = + // c\r\nreturn q\r\nend sub\r\nx = s()\r\nx & y",
             "2 6 7 13 8 8 13", "", "14行目 : ')'がありません", "", "14行目 : ')'がありません"},
            {"y = 3\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nz = // q\r\ny = y & i\r\nnext\r\nq = + // c\r\nq & y",
             "2 6 7 7 7 8 8 9 10", "", "11行目 : y integer に stringは 代入できません", "",
             "11行目 : y integer に stringは 代入できません"},
            {"y = 'k'\r\nwhile c < 2\r\nc = c + 1\r\nif c = 2 then continue\r\nz = // q\r\nwend\r\ny & c & z",
             "2 6 7 8 9 9 10 11 8 9 9 10 8 9 9 10 12", "k21|string", "", "k21|string", ""},
    });
}

// run it assigns what is held, or fails as the reader fails; the text ending inside the block;
// an operator or a range after the comment's line goes on with the value as the reader reads it
TEST(CommentAsValueReadSkipped, RunAndAtTheEdges)
{
    runRows({
            {"y = 3\r\nif 1 then\r\nz = // q\r\nend\r\ny & z",
             "2 6 7 8 10", "33|string", "", "33|string", ""},
            {"sub s(y As Variant)\r\nif y > 5 then\r\nz = //\r\nend\r\nreturn y\r\nend sub\r\nx = s(2) & s(7)\r\nx",
             "2 6 12 7 8 10 10 7 8", "", "9行目 : z error に errorは 代入できません", "",
             "9行目 : z error に errorは 代入できません"},
            {"y = 3\r\nif 0 then\r\nz = // q",
             "2 6 7 8", "", "8行目 : if文のElse又はEndがありません", "", "8行目 : if文のElse又はEndがありません"},
            {"y = 3\r\nfor i = 1 to 0\r\nz =\r\n// q\r\n",
             "2 6 7 7 7 8", "", "10行目 : for文にnextがありません", "", "10行目 : for文にnextがありません"},
            {"y = 3\r\nif 0 then\r\nz = // q\r\nmod 2\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 11 12", "33|string", "", "33|string", ""},
            {"y = 3\r\nif 0 then\r\nz = // q\r\n$[1,1]\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 9 11 12", "33|string", "", "33|string", ""},
    });
}

// the deepest it still reads skipped, and one deeper, where its value's nesting fails
TEST(CommentAsValueReadSkipped, NearTheNestingLimit)
{
    const std::string fits = deepInSkipped(397), past = deepInSkipped(398);
    runFitsAndPast(fits, past, "33|string", "406行目 : エラー：式の入れ子が深すぎます");
}

// an operator below the comment's line: a literal loaded stays held after a loop (an if puts
// back what it found); a division by zero, a name found nowhere and a call are read, never
// computed nor made; a comment after the rest is a statement of its own
TEST(CommentAsValueReadSkipped, OperatorBelowGoesOnFromTheValueHeld)
{
    runRows({
            {"y = 2.5\r\nwhile 0\r\nz = // q\r\n- 1\r\nwend\r\nq = - // c\r\nq",
             "2 6 7 8 11 12", "0|integer", "", "0|integer", ""},
            {"y = 3\r\nif 0 then\r\nq = 'm'\r\nz = // q\r\n* 2\r\nend\r\nq = - // c\r\nq & y",
             "2 6 7 8 9 12 13", "-33|string", "", "-33|string", ""},
            {"y = 3\r\nfor i = 1 to 0\r\nz =\r\n// q\r\n- 'a'\r\nnext\r\nq = + // c\r\nq & y",
             "2 6 7 7 7 8 12 13", "a3|string", "", "a3|string", ""},
            {"y = 3\r\nif 0 then\r\nz = // q\r\n+ 1\r\n- 2.5\r\nend\r\nq = + // c\r\nq",
             "2 6 7 8 12 13", "3|integer", "", "3|integer", ""},
            {"y = 'ab'\r\nfor i = 1 to 0\r\nw = // q\r\n* -(4) / 0\r\nnext\r\nq = + // c\r\nq",
             "2 6 7 7 7 8 11 12", "0|integer", "", "0|integer", ""},
            {"y = 3\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nz = // q\r\n^ 2\r\nnext\r\nq = + // c\r\nq & y",
             "2 6 7 7 7 8 8 9 11 8 8 9 12 13", "23|string", "", "23|string", ""},
            {"y = 3\r\nsub s()\r\nreturn 5\r\nROWCOUNT = // q\r\nmod 2\r\nq = + // c\r\nreturn q\r\nend sub\r\nx = s()\r\nx & y",
             "2 6 7 14 8 8 14", "", "15行目 : ')'がありません", "", "15行目 : ')'がありません"},
            {"sub s(y As Variant)\r\nif y > 5 then\r\nz = // q\r\nor 0\r\nend\r\nreturn y\r\nend sub\r\nx = s(2) & s(7)\r\nx",
             "2 6 13 7 8 11 11 7 8 11 11 14", "27|string", "", "27|string", ""},
            {"y = 3\r\nif 0 then\r\nz = // q\r\n- nope\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 11 12", "33|string", "", "33|string", ""},
            {"y = 3\r\nif 0 then\r\nz = // q\r\n- 1 // r\r\n* 2\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 9 12 13", "33|string", "", "33|string", ""},
            {"y = 3\r\nif 0 then\r\nz = // q\r\n- w(1)\r\nend\r\nq = + // c\r\nq & y & c",
             "2 6 7 8 11 12", "330|string", "", "330|string", ""},
            {"y = 3\r\nwhile c < 2\r\nc = c + 1\r\nif c = 2 then continue\r\nz = // q\r\n& 'x'\r\nwend\r\ny & c & z",
             "2 6 7 8 9 9 10 12 8 9 9 10 8 9 9 10 13", "321x|string", "", "321x|string", ""},
            {"y = 3\r\nif 1 then\r\nz = // q\r\n* 2\r\nend\r\ny & z",
             "2 6 7 8 11", "36|string", "", "36|string", ""},
            {"y = 3\r\nif 0 then\r\nz = // q\r\n- 1",
             "2 6 7 8", "", "9行目 : if文のElse又はEndがありません", "", "9行目 : if文のElse又はEndがありません"},
    });
}

// a group in the rest at the deepest that still reads and one deeper, and the same by ifs
TEST(CommentAsValueReadSkipped, RestNearTheNestingLimit)
{
    const std::string text = "y = 3\r\nif 0 then\r\nz = // q\r\n* [[1]]\r\nend\r\nq = + // c\r\nq & y";
    const std::string fits = kCountingHead + nestedText(text, 397), past = kCountingHead + nestedText(text, 398);
    const std::string ifsFit = deepInSkipped(397, "z = // q\r\n- 1\r\n");
    const std::string ifsPast = deepInSkipped(398, "z = // q\r\n- 1\r\n");
    runFitsAndPast(fits, past, "33|string", "9行目 : エラー：式の入れ子が深すぎます");
    runFitsAndPast(ifsFit, ifsPast, "33|string", "406行目 : エラー：式の入れ子が深すぎます");
}

// a comment as a statement of its own, read skipping, with an operator below: after a value's
// rest, after a plain value, alone; a call and a name found nowhere below it are only read
TEST(CommentStatementReadSkipped, OperatorBelowGoesOnFromTheValueHeld)
{
    runRows({
            {"y = 3\r\nif 0 then\r\ny = - // x\r\nmod 2 // q\r\n* 2\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 9 12 13", "33|string", "", "33|string", ""},
            {"y = 'ab'\r\nfor i = 1 to 0\r\nz = 5 // q\r\n- 'a'\r\nnext\r\nq = + // c\r\nq",
             "2 6 7 7 7 8 8 11 12", "a|string", "", "a|string", ""},
            {"y = 2.5\r\nwhile 0\r\n// q\r\n+ 1\r\n- 2.5\r\nwend\r\nq = - // c\r\nq",
             "2 6 7 8 12 13", "0|integer", "", "0|integer", ""},
            {"y = 3\r\nsub s()\r\nreturn 5\r\n// q\r\n- nope\r\nq = + // c\r\nreturn q\r\nend sub\r\nx = s()\r\nx & y",
             "2 6 7 14 8 8 14", "", "15行目 : ')'がありません", "", "15行目 : ')'がありません"},
            {"y = 3\r\nwhile c < 2\r\nc = c + 1\r\nif c = 2 then continue\r\nw(1) // q\r\n+ w(2)\r\nwend\r\ny & c",
             "2 6 7 8 9 9 10 3 4 4 10 3 4 4 12 8 9 9 10 10 13", "33|string", "", "33|string", ""},
    });
}

// a group below it at the deepest that still reads and one deeper
TEST(CommentStatementReadSkipped, GroupsBelowNearTheLimit)
{
    const std::string text = "y = 3\r\nif 0 then\r\n// q\r\n* [[1]]\r\nend\r\nq = + // c\r\nq & y";
    const std::string fits = kCountingHead + nestedText(text, 397), past = kCountingHead + nestedText(text, 398);
    runFitsAndPast(fits, past, "33|string", "9行目 : エラー：式の入れ子が深すぎます");
}

// run, the comment stands for what is held: the target's own value where it is a variable (a
// grid's property read and written back), else what the statement before left, a range too;
// nothing held yet (a Sub's start) fails as the reader fails. The symbol after the comment's line,
// whatever it is, is read and ends the value
TEST(CommentAsValueRun, AssignsTheValueHeld)
{
    runRows({
            {"x = 1\r\ny = // q\r\nz = 2\r\ny & z",
             "2 6 7 8 9", "12|string", "", "12|string", ""},
            {"x = 2.5\r\ny =\r\n\r\n// q\r\n\r\ny",
             "2 6 7 11", "2.5|double", "", "2.5|double", ""},
            {"x = 'a' & 1\r\ny = //\r\n5\r\ny & '|' & x",
             "2 6 7 8 9", "a1|a1|string", "", "a1|a1|string", ""},
            {"x = 1 > 0\r\ny = // q\r\n(3)\r\ny",
             "2 6 7 8 9", "1|double", "", "1|double", ""},
            {"x = w('m')\r\ny = // q\r\n// r\r\ny & c",
             "2 6 3 4 4 7 8 9", "m1|string", "", "m1|string", ""},
            {"for i = 1 to 2\r\nc = c + i\r\nnext\r\ny = // q\r\nif 1 then z = 2\r\nend\r\ny & c",
             "2 6 6 6 7 8 7 8 7 9 10 10 11", "2|integer", "", "2|integer", ""},
            {"x = 3\r\ny = 'k'\r\ny = // q\r\ny",
             "2 6 7 8 9", "k|string", "", "k|string", ""},
            {"y = 2\r\nx = 'p'\r\ny = // q\r\ny & x",
             "2 6 7 8 9", "2p|string", "", "2p|string", ""},
            {"x = 'p'\r\ny = 3\r\nx = // q\r\nnope",
             "2 6 7 8 9", "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
            {"y = // q\r\ny",
             "2 6 7", "0|integer", "", "0|integer", ""},
            {"x = 1\r\ny = // q",
             "2 6 7", "1|integer", "", "1|integer", ""},
            {"ROWCOUNT = // q\r\nROWCOUNT & '|' & c",
             "2 6 7", "9|0|string", "", "9|0|string", ""},
            {"x = 'v'\r\nif 1 then\r\ny = // q\r\nend\r\ny",
             "2 6 7 8 10", "v|string", "", "v|string", ""},
            {"if 0 then\r\nc = 9\r\nelse\r\nx = 4\r\ny =\r\n// q\r\nend\r\ny & c",
             "2 6 7 9 10 13", "40|string", "", "40|string", ""},
            {"x = 6\r\nif 1 then y = // q\r\ny",
             "2 6 7 7 8", "6|integer", "", "6|integer", ""},
            {"for k = 1 to 2\r\nx = k * 3\r\ny = // q\r\nnext\r\ny",
             "2 6 6 6 7 8 9 7 8 9 7 8 10", "3|double", "", "3|double", ""},
            {"sub f(a As Variant)\r\nx = a * 2\r\ny = // q\r\nreturn y\r\nend sub\r\nr = f(5)\r\nr",
             "2 6 11 7 8 9 9 12", "10|double", "", "10|double", ""},
            {"sub f(a As Variant)\r\na = // q\r\nreturn a\r\nend sub\r\nr = f('v')\r\nr",
             "2 6 10 7 8 8 11", "v|string", "", "v|string", ""},
            {"y = 2\r\nsub f(a As Variant)\r\nz = // q\r\nreturn z\r\nend sub\r\nf(5)",
             "2 6 7 11 8", "", "9行目 : z error に errorは 代入できません", "", "9行目 : z error に errorは 代入できません"},
            {"x = $[1, 1]\r\ny = // q\r\ny",
             "2 6 7 8", "1 1 1 1|range", "", "1 1 1 1|range", ""},
    });
}

// an operator below the comment's line goes on from the value held: literals, variables,
// groups and calls computed, a division by zero and a name found nowhere failing on their line
TEST(CommentAsValueRun, OperatorBelowGoesOnFromTheValueHeld)
{
    runRows({
            {"x = 1\r\ny = // q\r\n* 2\r\ny",
             "2 6 7 9", "2|double", "", "2|double", ""},
            {"x = 'a'\r\ny = // q\r\n& w(2)\r\ny & c",
             "2 6 7 3 4 4 9", "a21|string", "", "a21|string", ""},
            {"x = 7\r\ny = // q\r\nmod 4\r\n+ 1\r\ny",
             "2 6 7 10", "4|double", "", "4|double", ""},
            {"x = 3\r\ny =\r\n// q\r\n\r\n- 0.5\r\ny",
             "2 6 7 11", "2.5|double", "", "2.5|double", ""},
            {"x = 'b'\r\ny = // q\r\n< 'c'\r\ny",
             "2 6 7 9", "1|double", "", "1|double", ""},
            {"x = 2\r\ny = // q\r\nand 0\r\ny",
             "2 6 7 9", "0|integer", "", "0|integer", ""},
            {"x = 'k'\r\ny = // q\r\n+ 1\r\ny",
             "2 6 7 9", "k1|string", "", "k1|string", ""},
            {"y = // q\r\n+ 1\r\ny",
             "2 6 8", "1|double", "", "1|double", ""},
            {"y = 5\r\ny = // q\r\n* (1 + 2) // r\r\n* 2\r\ny",
             "2 6 7 8 10", "15|integer", "", "15|integer", ""},
            {"x = 1\r\ny = // q\r\n/ 0\r\ny",
             "2 6 7", "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
            {"x = 1\r\ny = // q\r\n+ nope\r\ny",
             "2 6 7", "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
            {"for k = 1 to 2\r\ny = // q\r\n& k\r\nnext\r\ny",
             "2 6 6 6 7 9 7 9 7 10", "212|string", "", "212|string", ""},
            {"x = 2\r\nif 1 then y = // q\r\n^ 3\r\ny",
             "2 6 7 7 9", "8|double", "", "8|double", ""},
            {"sub f(a As Variant)\r\nx = a\r\ny = // q\r\n& c\r\nreturn y\r\nend sub\r\nr = f(5)\r\nr",
             "2 6 12 7 8 10 10 13", "50|string", "", "50|string", ""},
    });
}

// "return // q": what is held is cleared first, so alone it returns no value; an operator
// below goes on from that
TEST(CommentAsValueRun, ReturnsOfAComment)
{
    runRows({
            {"x = 1\r\nreturn // q\r\nx = 5\r\nx",
             "2 6 7 7", "|error", "", "|error", ""},
            {"return // q\r\n+ 1",
             "2 6 6", "1|double", "", "1|double", ""},
            {"x = 'a'\r\nif 1 then\r\nreturn //\r\nend\r\nx",
             "2 6 7 8 8", "|error", "", "|error", ""},
            {"sub f(a As Variant)\r\nx = a\r\nreturn // q\r\nend sub\r\nr = f(5) & 'e'\r\nr",
             "2 6 10 7 8 8 11", "e|string", "", "e|string", ""},
            {"sub f(a As Variant)\r\nif a then\r\nreturn // q\r\n& 'r'\r\nend\r\nreturn 7\r\nend sub\r\nr = f(1) & f(0)\r\nr & c",
             "2 6 13 7 8 8 7 8 8 11 11 14", "r70|string", "", "r70|string", ""},
            {"for i = 1 to 2\r\nreturn // q\r\n* 3\r\nnext\r\ni",
             "2 6 6 6 7 7", "0|double", "", "0|double", ""},
            {"return // q\r\n/ 0",
             "2 6 6", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
    });
}

// the deepest the value still reads and one deeper, by ifs taken around it: the nesting fails
// on the comment's line, a return's a level sooner
TEST(CommentAsValueRun, NearTheNestingLimit)
{
    runFitsAndPast(deepTaken(398, "y = // q"), deepTaken(399, "y = // q"), "1|integer",
                   "406行目 : エラー：式の入れ子が深すぎます");
    runFitsAndPast(deepTaken(398, "y =\r\n\r\n// q"), deepTaken(399, "y =\r\n\r\n// q"), "1|integer",
                   "408行目 : エラー：式の入れ子が深すぎます");
    runFitsAndPast(deepTaken(398, "y =\r\n// q\r\n\r\n- 1"), deepTaken(399, "y =\r\n// q\r\n\r\n- 1"), "0|double",
                   "407行目 : エラー：式の入れ子が深すぎます");
    runFitsAndPast(deepTaken(397, "return // q"), deepTaken(398, "return // q"), "|error",
                   "405行目 : エラー：式の入れ子が深すぎます");
    runFitsAndPast(deepTaken(397, "return // q\r\n+ 1"), deepTaken(398, "return // q\r\n+ 1"), "1|double",
                   "405行目 : エラー：式の入れ子が深すぎます");
}
