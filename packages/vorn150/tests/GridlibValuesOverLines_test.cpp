// Values going on over line ends and one-line ifs whose parts return: a name found nowhere on
// a value's last line, a returned value before a block's else, and ifs inside each other on a
// line whose innermost returns a value before an else; local and global Subs, step limits.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// the name found nowhere read on the value's last line alone fails there, after what that line
// computes before it; one read before the last line end, a comment between the operands and a
// then-part's assignment are said to be undefined on their own lines
TEST(ValuesOverLines, NamesFoundNowhereOnTheLastLine)
{
    runTwoRunCases({
        {false, 64, 50000000, "sub f(n As Variant)\r\nreturn n +\r\n1 / 0 + q\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nreturn n\r\n+ q * (1 / 0)\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nreturn n\r\n+\r\nn & q\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nn\r\n- r\r\nreturn n\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：r は未定義です", "", "3行目 : エラー：r は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nreturn q\r\n+ q\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then y = 1 else return n\r\n* 2 + q\r\nreturn 'y'\r\nend sub\r\nf(1) & f(0)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = 1 +\r\nq\r\ny = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = 2\r\nx = x *\r\n3 +\r\nx + q",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nt = n &\r\n'a' & q\r\nreturn t\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nt = n -\r\n1\r\nreturn t\r\nend sub\r\nf(3) & f(1)",
         "20|string", "", "20|string", ""},
        {false, 64, 50000000, "x = 1 +\r\n// c\r\nq",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "x = 1\r\nif x then z = 1 +\r\nq\r\n",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nreturn n\r\n+ q\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 50000000, "x = 1 +\r\nq\r\ny = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1, "sub f(n As Variant)\r\nreturn n\r\n+ q\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1, "x = 2\r\nx = x *\r\n3 +\r\nx + q",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "sub f(n As Variant)\r\nreturn n\r\n+ q\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "x = 2\r\nx = x *\r\n3 +\r\nx + q",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 3, "sub f(n As Variant)\r\nreturn n\r\n+ q\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "x = 2\r\nx = x *\r\n3 +\r\nx + q",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
    });
}

// "if … then return value else …" in a block's then-part: skipped, its value is read, then the
// else is the block's (misplaced where the block has its own else); run, the return leaves, the
// else its own and the block's else-part, on later lines, read skipping (failing there)
TEST(ValuesOverLines, AReturnedValueBeforeTheBlocksElse)
{
    runTwoRunCases({
        {false, 64, 50000000, "sub f(k As Variant)\r\nif k then\r\nif k > 1 then return 'a' & k else y = k\r\nelse\r\nif k then return 5 else y = k\r\nend\r\nreturn 'r'\r\nend sub\r\nf(2)",
         "", "5行目 : elseの位置が誤っている", "", "5行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(k As Variant)\r\nif k then\r\nif k > 1 then return 'a' & k else y = k\r\nelse\r\nif k then return 5 else y = k\r\nend\r\nreturn 'r'\r\nend sub\r\nf(1)",
         "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(k As Variant)\r\nfor i = 1 to 2\r\nif k then\r\nif k > 1 then return 'a' & k else y = k\r\nelse\r\ny = 1\r\nend\r\nnext\r\nreturn 'r'\r\nend sub\r\nf(2) & f(0)",
         "", "5行目 : elseの位置が誤っている", "", "5行目 : elseの位置が誤っている"},
        {false, 64, 6, "sub f(k As Variant)\r\nif k then\r\nif k > 1 then return 'a' & k else y = k\r\nelse\r\nif k then return 5 else y = k\r\nend\r\nreturn 'r'\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 50000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nend\r\nreturn 7\r\nend sub\r\ng(0) & g(1) & g(2)",
         "05|string", "", "05|string", ""},
        {true, 64, 50000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nend\r\nreturn 7\r\nend sub\r\ng(0) & g(1) & g(2)",
         "05|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 50000000, "sub g(k As Variant)\r\ny = 1\r\nif k then\r\nif k > 1 then return y & 'a' else y = 2\r\nelse\r\ny = 4\r\nend\r\nreturn y\r\nend sub\r\ng(0) & g(1) & g(2)",
         "", "5行目 : elseの位置が誤っている", "", "5行目 : elseの位置が誤っている"},
        {true, 64, 50000000, "sub g(k As Variant)\r\ny = 1\r\nif k then\r\nif k > 1 then return y & 'a' else y = 2\r\nelse\r\ny = 4\r\nend\r\nreturn y\r\nend sub\r\ng(0) & g(1) & g(2)",
         "", "5行目 : elseの位置が誤っている", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 50000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return k * 5 else\r\nelse return 3\r\nend\r\nreturn 7\r\nend sub\r\ng(0) & g(1) & g(2)",
         "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {true, 64, 50000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return k * 5 else\r\nelse return 3\r\nend\r\nreturn 7\r\nend sub\r\ng(0) & g(1) & g(2)",
         "", "4行目 : elseの位置が誤っている", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 50000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return nope else x = 2\r\nend\r\nreturn 'n'\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 50000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return nope else x = 2\r\nend\r\nreturn 'n'\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 50000000, "x = 1\r\nfor i = 1 to 3\r\nif i > 1 then\r\nif x then return i else x = 3\r\nend\r\nnext\r\nx\r\n",
         "3|integer", "", "3|integer", ""},
        {true, 64, 50000000, "x = 1\r\nfor i = 1 to 3\r\nif i > 1 then\r\nif x then return i else x = 3\r\nend\r\nnext\r\nx\r\n",
         "3|integer", "", "3|integer", ""},
        {false, 64, 5, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nend\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nend\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nend\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nend\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 14, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nend\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "5|string", "", "5|string", ""},
    });
}

// "if a then if b then return v else …": passed over or with b false, the value is read after
// the outermost if, then the else is misplaced; b true returns; a return's value over line ends
TEST(ValuesOverLines, IfsInsideEachOtherWithAMisplacedElse)
{
    runTwoRunCases({
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(2) & f(0)",
         "", "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(n As Variant)\r\ny = 1\r\nif n then if n = 1 then if n then return 'v' & n else y = 3\r\nreturn y\r\nend sub\r\nf(1) & f(0)",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(n As Variant)\r\ny = 1\r\nif n then if n = 1 then if n then return 'v' & n else y = 3\r\nreturn y\r\nend sub\r\nf(2)",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return nope else y = 3\r\nreturn 1\r\nend sub\r\nf(2)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nif i then if i > 5 then return i else s = s & i\r\nnext\r\ns & i",
         "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n\r\n+ 1 else y = 3\r\nreturn 0\r\nend sub\r\nf(2) & f(1)\r\n",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(2) & f(0)",
         "", "2行目 : elseの位置が誤っている", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 50000000, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : elseの位置が誤っている", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 5, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(2) & f(0)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(2) & f(0)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(2) & f(0)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
    });
}

// "name = other" with other found nowhere: it fails there, whatever the target, after a value
// over line ends, in a Sub's block, a loop; over a line end or before a comment alike
TEST(ValuesOverLines, ANameFoundNowhereAloneAsTheValue)
{
    runTwoRunCases({
        {false, 64, 50000000, "x = 0\r\nif x then return 5\r\n+ 1\r\nz = nope",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "sub f(n As Variant)\r\ns = 'a'\r\nif n then\r\ns = nope\r\nend\r\nreturn s\r\nend sub\r\nf(0) & f(1)",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "x = 1\r\nx = Nope",
         "", "2行目 : エラー：Nope は未定義です", "", "2行目 : エラー：Nope は未定義です"},
        {false, 64, 50000000, "s = 'v'\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\ns = q\r\nnext",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 50000000, "ROWCOUNT = nope",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "x =\r\nnope",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "z = nope // c",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 50000000, "sub f(n As Variant)\r\ns = 'a'\r\nif n then\r\ns = nope\r\nend\r\nreturn s\r\nend sub\r\nf(0) & f(1)",
         "", "4行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 2, "sub f(n As Variant)\r\ns = 'a'\r\nif n then\r\ns = nope\r\nend\r\nreturn s\r\nend sub\r\nf(0) & f(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub f(n As Variant)\r\ns = 'a'\r\nif n then\r\ns = nope\r\nend\r\nreturn s\r\nend sub\r\nf(0) & f(1)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// an if's condition with no "then", what follows on a later line: a name or a literal there
// ("# 3" too) is read and named in the error; a division is computed once it is read, a name found nowhere
// fails before; an operator goes on with the condition, a "then" there makes an if after all
TEST(ValuesOverLines, AConditionWithNoThenBeforeALineEnd)
{
    runTwoRunCases({
        {false, 64, 50000000, "x = 1\r\nif x + 1\r\n\r\n'a'",
         "", "4行目 : エラー：'then'がありません", "", "4行目 : エラー：'then'がありません"},
        {false, 64, 50000000, "x = 1\r\nif nope\r\ny = 2",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "x = 1\r\nif x / 0\r\ny = 2",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "sub h\r\nreturn 0\r\nend sub\r\nx = 1\r\nif x & h\r\ny = 2",
         "", "6行目 : エラー：'then'がありません", "", "6行目 : エラー：'then'がありません"},
        {false, 64, 50000000, "x = 1\r\ny = 0\r\nif x\r\n+ 1 then y = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 50000000, "x = 1\r\ny = 0\r\nif x\r\nthen y = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 50000000, "sub g(n As Variant)\r\nif n > 1\r\nelse\r\nreturn 1\r\nend sub\r\ng(1)",
         "", "3行目 : エラー：'then'がありません", "", "3行目 : エラー：'then'がありません"},
        {false, 64, 50000000, "x = 0\r\nif x then\r\nif x\r\ny = 1\r\nend\r\n'skipped'",
         "", "4行目 : エラー：'then'がありません", "", "4行目 : エラー：'then'がありません"},
        {false, 64, 50000000, "x = 1\r\nif x\r\n# 3",
         "", "3行目 : エラー：'then'がありません", "", "3行目 : エラー：'then'がありません"},
        {false, 64, 50000000, "x = 1\r\nif x\r\n# -2",
         "", "3行目 : エラー：'then'がありません", "", "3行目 : エラー：'then'がありません"},
    });
}

// no "then" after the condition before a later line: a division last in it, no group around, is
// computed once the symbol on that line is read and fails there; one before another operator or
// in a group, and a name found nowhere before it, fail on the if's line
TEST(ValuesOverLines, ADivisionLastInAConditionWithNoThen)
{
    runTwoRunCases({
        {false, 64, 50000000, "x = 1\r\nif x + 1 / 0\r\n\r\ny = 2",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1, "x = 1\r\nif x + 1 / 0\r\n\r\ny = 2",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n \\ 0\r\ny = 2\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nif n \\ 0\r\ny = 2\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 50000000, "x = 2\r\nif x mod 0.4\r\n'a'",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 1\r\ny = 0\r\nif x > y / 0\r\n# 3",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 1\r\nif x / 2\r\ny = 2",
         "", "3行目 : エラー：'then'がありません", "", "3行目 : エラー：'then'がありません"},
        {false, 64, 50000000, "x = 1\r\nif x / 0 + 1\r\ny = 2",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 1\r\nif (x / 0)\r\ny = 2",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 1\r\nif ((x + 1) / 0)\r\n\r\ny = 2",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 1\r\nif (x) / 0\r\ny = 2",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x = 1\r\nif q + x / 0\r\ny = 2",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
    });
}

// read skipped, an if with no "then" counts its step, reads its condition (nested as deep as its
// groups) and fails at the symbol after it, never computing the condition
TEST(ValuesOverLines, AConditionWithNoThenReadSkipping)
{
    runTwoRunCases({
        {false, 64, 50000000, "x = 0\r\nif x then\r\nif x / 0\r\ny = 2\r\nend\r\n'skipped'",
         "", "4行目 : エラー：'then'がありません", "", "4行目 : エラー：'then'がありません"},
        {false, 64, 2, "x = 0\r\nif x then\r\nif x / 0\r\ny = 2\r\nend\r\n'skipped'",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 50000000, "x = 0\r\nif x then\r\nif x y = 2\r\nend",
         "", "3行目 : エラー：'then'がありません", "", "3行目 : エラー：'then'がありません"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then\r\nz = 1\r\nif n + 1\r\n'a'\r\nend\r\nreturn 'r'\r\nend sub\r\nf(0)",
         "", "5行目 : エラー：'then'がありません", "", "5行目 : エラー：'then'がありません"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nif n then\r\nz = 1\r\nif n + 1\r\n'a'\r\nend\r\nreturn 'r'\r\nend sub\r\nf(0)",
         "", "5行目 : エラー：'then'がありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 3, "sub f(n As Variant)\r\nif n then\r\nz = 1\r\nif n + 1\r\n'a'\r\nend\r\nreturn 'r'\r\nend sub\r\nf(0)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
    });
    // groups as deep as the nesting limit allows, and one deeper
    const struct {
        int depth;
        const char* error;
    } deep[] = {{397, "4行目 : エラー：'then'がありません"}, {398, "3行目 : エラー：式の入れ子が深すぎます"}};
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    scripts.reserve(std::size(deep));
    for (const auto& d : deep) {
        scripts.push_back("x = 0\r\nif x then\r\nif " + std::string(std::size_t(d.depth), '(') + "x"
                          + std::string(std::size_t(d.depth), ')') + "\r\ny = 2\r\nend");
        cases.push_back({false, 64, 50000000, scripts.back().c_str(), "", d.error, "", d.error});
    }
    runTwoRunCases(cases);
}

} // namespace
