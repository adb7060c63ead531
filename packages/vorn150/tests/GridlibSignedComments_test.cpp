// An assignment whose sign has a comment for its operand and an operator on a later line
// ("y = - // x\r\nmod 2"): the comment is read as an empty operand, the sign works on the value
// held, and the value goes on from it over the line ends. Read skipping, its literals and signs
// leave their mark on the value held, nothing computed or looked up; a comment standing as a
// statement read skipping (after such a value, or below it), or as an assignment's whole value,
// reads the symbol after its line. Run, a comment after the value's rest is a statement of its
// own, and a name found nowhere in the rest fails on its line. Each run under every step
// limit, local and global Subs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SkippedRow = SweptValueRow; // its script after kCountingHead

void runSkippedRows(const std::vector<SkippedRow>& rows)
{
    runSweptValueRows(rows);
}

} // namespace

// not taken, a loop with no pass or past its last, after a return or an exit, in a Sub: a value
// loaded below the comment stays held after a loop (an if puts back what it found); a division
// by zero and a name found nowhere are read and never computed
TEST(SignedCommentsReadSkipped, OperatorBelowGoesOnFromTheValueHeld)
{
    runSkippedRows({
            {"y = 3\r\nif 0 then\r\ny = - // x\r\nmod 2\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 11 12", "33|string", "", "33|string", ""},
            {"y = 'ab'\r\nfor i = 1 to 0\r\ny = -\r\n\r\n// x\r\n\r\n* 2\r\nnext\r\nq = + // c\r\nq",
             "2 6 7 7 7 8 14 15", "2|integer", "", "2|integer", ""},
            {"y = 2.5\r\nwhile 0\r\nz = + // x\r\n- 'a'\r\nwend\r\nq = - // c\r\nq",
             "2 6 7 8 11 12", "0|integer", "", "0|integer", ""},
            {"y = 3\r\nif 1 then\r\nc = 1\r\nelse\r\ny = - // x\r\n& 'c'\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 10 13 14", "33|string", "", "33|string", ""},
            {"y = 3\r\nsub s()\r\nreturn 5\r\ny = - // x\r\n/ 0\r\nq = + // c\r\nreturn q\r\nend sub\r\nx = s()\r\nx & y",
             "2 6 7 14 8 8 14", "", "15行目 : ')'がありません", "", "15行目 : ')'がありません"},
            {"y = 3\r\nif 0 then\r\ny = - // x\r\n+ 1\r\n- 2.5\r\nend\r\nq = + // c\r\nq",
             "2 6 7 8 12 13", "3|integer", "", "3|integer", ""},
            {"y = 3\r\nif 0 then\r\ny = - // x\r\n* -(4) + nope\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 11 12", "33|string", "", "33|string", ""},
            {"y = 3\r\nif 0 then\r\nw = - // x\r\nand 1 < 2\r\nend\r\nq = - // c\r\nq & y",
             "2 6 7 8 11 12", "-33|string", "", "-33|string", ""},
            {"for i = 1 to 3\r\ny = i\r\ny = - // x\r\n* 2\r\nc = c + y\r\nnext\r\nc",
             "2 6 6 6 7 8 10 11 7 8 10 11 7 8 10 11 7 8 10 12", "-12|integer", "", "-12|integer", ""},
            {"y = 3\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\ny = - // x\r\n^ 2\r\nnext\r\nq = + // c\r\nq & y",
             "2 6 7 7 7 8 8 9 11 8 8 9 12 13", "29|string", "", "29|string", ""},
            {"sub s(y As Variant)\r\nif y > 5 then\r\ny = + // x\r\nor 0\r\nend\r\nreturn y\r\nend sub\r\nx = s(2) & s(7)\r\nx",
             "2 6 13 7 8 11 11 7 8 11 11 14", "21|string", "", "21|string", ""},
    });
}

// the comment after the value's rest, and a comment below a comment, are statements of their
// own; an operator or a word below one goes on or stands as the reader reads it; the text ending
// inside the block fails at its end
TEST(SignedCommentsReadSkipped, CommentsStandingAlone)
{
    runSkippedRows({
            {"y = 3\r\nif 0 then\r\ny = - // x\r\nmod 2 // q\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 9 11 12", "33|string", "", "33|string", ""},
            {"y = 3\r\nif 0 then\r\ny = - // x\r\n* 2\r\n\r\n// q\r\n\r\nq = 1\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 11 13 15 16", "33|string", "", "33|string", ""},
            {"y = 'ab'\r\nfor i = 1 to 0\r\ny = + // x\r\n- 1 // q\r\n// r\r\nnext\r\nq = + // c\r\nq",
             "2 6 7 7 7 8 9 10 12 13", "1|integer", "", "1|integer", ""},
            {"y = 3\r\nif 0 then\r\ny = - // x\r\nmod 2 // q\r\nnot 1\r\nend\r\ny",
             "2 6 7 8 9 10 12", "3|integer", "", "3|integer", ""},
            {"y = 3\r\nif 0 then\r\ny = - // x\r\nmod 2 // q\r\n* 2\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 9 12 13", "33|string", "", "33|string", ""},
            {"y = 3\r\nif 0 then\r\ny = - // x\r\n- 1 //",
             "2 6 7 8", "", "9行目 : if文のElse又はEndがありません", "", "9行目 : if文のElse又はEndがありません"},
    });
}

// "z = // q": the comment is the value's empty operand; the value held stays as it was, and an
// operator below goes on from it
TEST(SignedCommentsReadSkipped, CommentAsTheValue)
{
    runSkippedRows({
            {"y = 3\r\nif 0 then\r\nz =\r\n\r\n// q\r\nend\r\nq = + // c\r\nq & y",
             "2 6 7 8 12 13", "33|string", "", "33|string", ""},
            {"y = 'ab'\r\nfor i = 1 to 0\r\nw = // q\r\n// r\r\nnext\r\nq = + // c\r\nq",
             "2 6 7 7 7 8 9 11 12", "0|integer", "", "0|integer", ""},
            {"y = 3\r\nsub s()\r\nreturn 5\r\nROWCOUNT = // q\r\nreturn q\r\nend sub\r\nx = s()\r\nx & y",
             "2 6 7 12 8 8 12", "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
            {"y = 2.5\r\nwhile 0\r\nz = // q\r\n- 1\r\nwend\r\nq = + // c\r\nq",
             "2 6 7 8 11 12", "0|integer", "", "0|integer", ""},
    });
}

// a group in the rest at the deepest that still reads and one deeper
TEST(SignedCommentsReadSkipped, GroupsInTheRestNearTheLimit)
{
    const std::string fits = kCountingHead + nestedText("y = 3\r\nif 0 then\r\ny = - // x\r\n* [[1]]\r\nend\r\nq = + // c\r\nq & y", 397);
    const std::string past = kCountingHead + nestedText("y = 3\r\nif 0 then\r\ny = - // x\r\n* [[1]]\r\nend\r\nq = + // c\r\nq & y", 398);
    runStepSweep({false, fits.c_str(), "2 6 7 8 11 12", "33|string", "", "33|string", ""});
    runStepSweep({false, past.c_str(), "2 6 7 8", "", "9行目 : エラー：式の入れ子が深すぎます", "", "9行目 : エラー：式の入れ子が深すぎます"});
}

// run: the comment after the rest is a step of its own, and an operator below it goes on from the
// value the assignment left
TEST(CommentAfterASignsRest, AStatementOfItsOwn)
{
    runSkippedRows({
            {"y = 3\r\ny = - // x\r\n* 2 // q\r\n- 1\r\ny",
             "2 6 7 8 10", "-6|integer", "", "-6|integer", ""},
            {"y = 3\r\ny = - // x\r\n* 2 // q\r\n- 1",
             "2 6 7 8", "-7|double", "", "-7|double", ""},
            {"for i = 1 to 2\r\ny = i\r\ny = - // x\r\n^ 2 // q\r\nc = c + y\r\nnext\r\nc",
             "2 6 6 6 7 8 9 10 11 7 8 9 10 11 7 8 9 10 12", "5|integer", "", "5|integer", ""},
            {"sub s(y As Variant)\r\ny = - // x\r\n/ (y - 2) // q\r\nreturn y\r\nend sub\r\nq = s(4) & s(2)\r\nq",
             "2 6 11 7 8 9 9 7", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
            {"y = 3\r\nif 1 then\r\ny = -\r\n// x\r\n- 1 // q\r\n// r\r\nend\r\ny",
             "2 6 7 8 10 11 13", "-4|integer", "", "-4|integer", ""},
            {"y = 'ab'\r\ny = - // x\r\n& 'c' //\r\n\r\n",
             "2 6 7 8", "abc|string", "", "abc|string", ""},
            {"y = 3\r\nwhile c < 2\r\nc = c + 1\r\nz = + // x\r\n+ y // q\r\nnot 1\r\nwend\r\nz & c",
             "2 6 7 8 9 10 11 12 8 9 10 11 12 8 9 10 11 13", "72|string", "", "72|string", ""},
    });
}

// run, a name found nowhere in the rest fails on its own line, as it is read; a division read
// before it fails first
TEST(CommentAfterASignsRest, NameFoundNowhere)
{
    runSkippedRows({
            {"y = 3\r\ny = -\r\n\r\n// x\r\n* 2\r\n+ nope\r\ny",
             "2 6 7", "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
            {"y = 3\r\nif 1 then\r\nt = + // x\r\n& 'a' & (y - nope)\r\nend\r\ny",
             "2 6 7 8", "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
            {"sub s(y As Variant)\r\ny = - // x\r\n- y + nope\r\nreturn y\r\nend sub\r\nq = s(2)\r\nq",
             "2 6 11 7", "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
            {"y = 3\r\ny = - // x\r\n+ nope\r\n+ 1\r\ny",
             "2 6 7", "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
            {"y = 3\r\ny = - // x\r\n/ 0 + nope\r\ny",
             "2 6 7", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
    });
}
