// A comment where an operator's right operand stands: the reader passes over the rest of its
// line, takes the value it holds (the left operand's) as the operand, and reads on from the
// next line, where the value goes on at an operator or ends, the symbol there the next
// statement's. Values, types, the line an error names and the steps counted, each run twice.
#include "TwoRunCases.h"

TEST(CommentOperands, TheLeftOperandStandsForTheComment)
{
    // each operator level, a sign or "not" before the comment, the value going on after it or
    // ending there
    runTwoRunCases({
        {false, 64, 1000000, "x = 1 +\r\n// an operand follows\r\n2\r\nx",
         "2|double", "", "2|double", ""},
        {false, 64, 1000000, "x = 'ab' &\r\n// c\r\n\r\n3\r\nx",
         "abab|string", "", "abab|string", ""},
        {false, 64, 1000000, "x = 3\r\ny = x *\r\n// c\r\n* 2\r\ny",
         "18|double", "", "18|double", ""},
        {false, 64, 1000000, "y = 2 - - // c\r\n1\r\ny",
         "4|double", "", "4|double", ""},
        {false, 64, 1000000, "y = 5 <\r\n// c\r\n9\r\ny",
         "0|double", "", "0|double", ""},
        {false, 64, 1000000, "y = 1 and not // c\r\n2\r\ny",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "y = 4 + 1 * // c\r\n3\r\ny",
         "5|double", "", "5|double", ""},
        {false, 64, 1000000, "y = 2 ^\r\n// c\r\n+ 1\r\ny",
         "5|double", "", "5|double", ""},
        // the comparison's comment stands for its left operand, made of the and's comment
        {false, 64, 1000000, "y = -1 and + // c\r\n* 2 <=\r\n// d\r\n* 2\r\ny",
         "0|double", "", "0|double", ""},
    });
}

TEST(CommentOperands, ErrorsStepsAndWhereTheyStand)
{
    // a division by the operand fails on the line after the comment, as does the assignment and
    // a name read there; a statement after the comment counts its step on its own line; in a
    // Sub, local and global, in a loop, and read skipping
    runTwoRunCases({
        {false, 64, 1000000, "x = 0\r\ny = x /\r\n// c\r\n1\r\nz = 1",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 'a'\r\nx = 1 +\r\n// c\r\n2",
         "", "4行目 : x string に doubleは 代入できません", "", "4行目 : x string に doubleは 代入できません"},
        {false, 64, 1000000, "x = 2\r\ny = x mod\r\n// c\r\n\r\nq",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 64, 6, "k = 1\r\nwhile k < 9\r\nk = k +\r\n// c\r\n1\r\nwend\r\nk",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "k = 1\r\nwhile k < 9\r\nk = k +\r\n// c\r\n1\r\nwend\r\nk",
         "16|integer", "", "16|integer", ""},
        {false, 64, 1000000, "sub f(w As Variant)\r\nreturn 1 +\r\n// q\r\nw +\r\n1\r\nend sub\r\nf(3)",
         "2|double", "", "2|double", ""},
        {true, 64, 1000000, "sub f(w As Variant)\r\nt = w *\r\n// c\r\n- 1\r\nreturn t\r\nend sub\r\nf(3) & t",
         "88|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "s = ''\r\nfor i = 1 to 2\r\nk = 0\r\nwhile k <\r\n// c\r\ni\r\nk = k + 1\r\ns = s & k\r\nwend\r\nnext\r\ns",
         "|string", "", "|string", ""},
        {false, 64, 1000000, "x = 0\r\ny = 7\r\nif x then\r\ny = x *\r\n// c\r\n3\r\nend\r\ny",
         "7|integer", "", "7|integer", ""},
    });
}

TEST(CommentOperands, ACommentEndingTheOperatorsLine)
{
    // the comment on the operator's own line: the value ends there, the next line's first symbol
    // read as the symbol after it; a division fails, and an assignment, on that line; an operator
    // there goes on with the value; in a Sub, a loop and read skipping
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\ny = x / // c\r\n1\r\nz = 1",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 'a'\r\nx = 1 + // c\r\n2\r\nx",
         "", "3行目 : x string に doubleは 代入できません", "", "3行目 : x string に doubleは 代入できません"},
        {false, 64, 100000, "y = 3 mod - // c\r\nq",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 100000, "y = 2 * // c\r\n* 3\r\ny",
         "12|double", "", "12|double", ""},
        {false, 64, 100000, "y = 'ab' & // c\r\n\r\ny & 1",
         "abab1|string", "", "abab1|string", ""},
        {false, 64, 100000, "y = 5 >= not // c\r\n0\r\ny",
         "", "1行目 : 式の構文エラー", "", "1行目 : 式の構文エラー"},
        {false, 64, 100000, "sub f(w As Variant)\r\nt = w ^ // c\r\nreturn t\r\nend sub\r\nf(3)",
         "27|double", "", "27|double", ""},
        {false, 64, 100000, "k = 1\r\nwhile k < 9\r\nk = k + // c\r\nwend\r\nk",
         "16|integer", "", "16|integer", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\ny = x \\ // c\r\nend\r\ny = 7\r\ny",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\ns = s & // c\r\ni\r\nnext\r\ns",
         "|string", "", "|string", ""},
    });
}

TEST(CommentOperands, ACommentEndingTheOperatorsLineInLoopBodies)
{
    // run on each pass and read skipping after the last, in a Sub's loop and the script's own,
    // the step limit met over the passes; "and" keeps the entry its comment stands for
    runTwoRunCases({
        {false, 64, 100000, "k = 1\r\nwhile k < 9\r\nk = k + // c\r\nwend\r\nk",
         "16|integer", "", "16|integer", ""},
        {false, 64, 100000, "k = 1\r\ndo\r\nk = k * // c\r\nk = k + 1\r\nloop until k > 5\r\nk",
         "26|integer", "", "26|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to n\r\nt = i - - // c\r\nnext\r\nreturn t\r\nend sub\r\nf(3)",
         "6|double", "", "6|double", ""},
        {false, 64, 100000, "x = 0\r\nfor i = 1 to 2\r\nif i = 2 then\r\ny = x / // c\r\nend\r\nnext\r\ny",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "s = 'a'\r\nfor i = 1 to 3\r\nif i > 1 then\r\nexit\r\nend\r\ns = s & // c\r\nnext\r\ns",
         "aa|string", "", "aa|string", ""},
        {false, 64, 100000, "k = 0\r\nwhile k < 3\r\nk = k + 1\r\nz = k and // c\r\nwend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 6, "k = 1\r\nwhile k < 9\r\nk = k + // c\r\nwend\r\nk",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "k = 1\r\nwhile k < 9\r\nk = k + // c\r\nwend\r\nk",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "k = 1\r\nwhile k < 9\r\nk = k + // c\r\nwend\r\nk",
         "16|integer", "", "16|integer", ""},
    });
}
