// An assignment whose whole value is a comment ("z = // q", the comment on a later line too)
// inside a block or a loop: read skipping it is one step and the value held stays as it was,
// or with an operator below ("z = // q\r\n- 1") goes on from it, its literals and signs
// leaving their mark; run, the comment is the value's empty operand. A comment standing as a
// statement read skipping, an operator below it, goes on from the value held the same way.
// Each run under every step limit, local and global Subs, and at the nesting limit.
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
