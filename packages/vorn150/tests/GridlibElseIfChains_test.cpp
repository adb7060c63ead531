// An "else" followed on its line by an if: that if is the whole else-part, and a block one takes
// the "end" after its parts as its own, so one "end" closes the chain. Values, the lines errors
// and the step limit name, gotos and returns out of every link, and the chain read skipping.
#include "TwoRunCases.h"

namespace {

TEST(ElseIfChains, EachLinkRunsOrIsReadSkipping)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\nif 0 then\r\nx = 1\r\nelse if 0 then\r\nx = 2\r\nelse if 1 then\r\nx = 3\r\nelse\r\nx = 4\r\nend\r\nx",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n = 1 then\r\nreturn 'a'\r\nelse if n = 2 then\r\nreturn 'b'\r\nelse if n = 3 then\r\ny = 'c'\r\nelse\r\nreturn 'e'\r\nend\r\nreturn y\r\nend sub\r\nf(1) & f(2) & f(3) & f(4)",
         "abce|string", "",
         "abce|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n = 1 then\r\nreturn 'a'\r\nelse if n = 2 then y = 'c'\r\nend\r\nreturn y\r\nend sub\r\nf(1) & f(2)",
         "a|string", "",
         "a|string", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\ny = 1\r\nelse if x = 0 then y = 7\r\nend\r\ny = 8\r\ny",
         "7|integer", "",
         "7|integer", ""},
        {false, 64, 10, "sub f(n As Variant)\r\nif n = 1 then\r\nx = 1\r\nelse if n = 2 then\r\nx = 2\r\nelse if n = 3 then\r\nx = 3\r\nend\r\nreturn x\r\nend sub\r\nf(3) & f(3)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, "sub f(n As Variant)\r\nif n = 1 then\r\nx = 1\r\nelse if n = 2 then\r\nx = 2\r\nelse if n = 3 then\r\nx = 3\r\nend\r\nreturn x\r\nend sub\r\nf(3) & f(3)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "x = 2\r\nif x = 1 then\r\ny = 1\r\nelse if x = 2 then\r\ny = 1 / 0\r\nend\r\ny",
         "", "6行目 : ゼロ除算エラー",
         "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "y = 0\r\nx = 1\r\nif 0 then\r\nif x then\r\ny = 1\r\nelse if y then\r\ny = 2\r\nend\r\ny = 3\r\nend\r\ny",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 5\r\nif i = 2 then\r\ncontinue\r\nelse if i = 4 then\r\nexit\r\nelse if i = 1 then s = s & 'a'\r\ns = s & i\r\nnext\r\ns",
         "a13|string", "",
         "a13|string", ""},
        {false, 64, 100000, "c = 0\r\nx = 0\r\nlabel L\r\nc = c + 1\r\nif c > 5 then\r\nx = 1\r\nelse if c < 4 then\r\ngoto L\r\nend\r\nc & x",
         "", "10行目 : if文のElse又はEndがありません",
         "", "10行目 : if文のElse又はEndがありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\nlabel L\r\nc = c + 1\r\nif c > 5 then\r\nx = 1\r\nelse if c < n then\r\ngoto L\r\nelse\r\nreturn 'e' & c\r\nend\r\nreturn c\r\nend sub\r\nf(3) & f(9)",
         "", "13行目 : 構文エラー",
         "", "13行目 : 構文エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n = 1 then\r\nreturn 'a'\r\nelse if n = 2 then\r\nreturn 'b'\r\nelse if n = 3 then\r\nreturn 'c'\r\nend\r\nreturn 'z'\r\nend sub\r\nf(1) & f(2) & f(3) & f(4)",
         "abcz|string", "",
         "abcz|string", ""},
        {false, 64, 21, "sub f(n As Variant)\r\nif n = 1 then\r\nreturn 'a'\r\nelse if n = 2 then\r\nreturn 'b'\r\nelse\r\nx = 1\r\ny = 2\r\nend\r\nreturn 'z'\r\nend sub\r\nf(2) & f(2) & f(2) & f(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 22, "sub f(n As Variant)\r\nif n = 1 then\r\nreturn 'a'\r\nelse if n = 2 then\r\nreturn 'b'\r\nelse\r\nx = 1\r\ny = 2\r\nend\r\nreturn 'z'\r\nend sub\r\nf(2) & f(2) & f(2) & f(2)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// "else return value" after a return taken in the then-part: the else's return is read
// skipping, a step on its own line, and the call ends; a range there is read as the text reads it.
TEST(ElseIfChains, AnElsesReturnAfterAReturnTaken)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse return 2\r\nend\r\nend sub\r\nf(1) & f(0) & f(1)",
         "121|string", "",
         "121|string", ""},
        {false, 64, 9, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse return 2\r\nend\r\nend sub\r\nf(1) & f(1) & f(1)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse return 2\r\nend\r\nend sub\r\nf(1) & f(1) & f(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse return $[1, 2]\r\nend\r\nend sub\r\nf(1) & f(0)",
         "1|string", "",
         "1|string", ""},
    });
}

} // namespace
