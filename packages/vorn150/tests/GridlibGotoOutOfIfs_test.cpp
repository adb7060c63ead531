// A goto out of a block if's part to a statement of the body's own list: the if stays pending
// there, so the statements after the landing are read as the if's own until an "else" or "end"
// (or the text's end, or the limits), one level deeper on each such pass.
#include "TwoRunCases.h"

namespace {

// the text's end, "end" statements taken as the ifs' ends, the limits, a return or exit
// while pending, an "else" of the list's own, nested and one-line ifs, loops and labels
TEST(GotoOutOfIfs, ThenPartAtTheScriptsOwnLevel)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 3 then\r\n  goto top\r\nend\r\nx = c * 2",
         "", "10行目 : if文のElse又はEndがありません",
         "", "10行目 : if文のElse又はEndがありません"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 3 then\r\n  goto top\r\nend\r\nend\r\nend\r\nc & '/' & x",
         "3/0|string", "",
         "3/0|string", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 4 then\r\n  s = s & c\r\n  goto top\r\nend\r\nend\r\nt = c\r\nend\r\nt = t + 10\r\nend\r\nt & s",
         "14123|string", "",
         "14123|string", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 1000 then\r\n  goto top\r\nend\r\nc",
         "", "6行目 : エラー：式の入れ子が深すぎます",
         "", "6行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 300, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 1000 then\r\n  goto top\r\nend\r\nc",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 3 then\r\n  goto top\r\nend\r\nreturn c\r\nc = 99",
         "", "11行目 : if文のElse又はEndがありません",
         "", "11行目 : if文のElse又はEndがありません"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 3 then\r\n  goto top\r\nend\r\nreturn c\r\nend\r\nend\r\nc = 99",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 3 then\r\n  goto top\r\nend\r\nexit\r\nc = 99\r\nend\r\nend\r\nc",
         "99|integer", "",
         "99|integer", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 3 then\r\n  goto top\r\nend\r\nx = 1\r\nelse\r\ny = 2\r\nend\r\nc & x & y",
         "", "14行目 : if文のElse又はEndがありません",
         "", "14行目 : if文のElse又はEndがありません"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 2 then\r\n  goto top\r\nend\r\nx = 1\r\nelse\r\ny = 2\r\nend\r\nend\r\nc & x & y",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 4 then\r\n  if c mod 2 = 1 then goto top\r\n  s = s & c\r\nend\r\nend\r\nend\r\nc & '/' & s",
         "2|string", "",
         "2|string", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nif c = 5 then\r\n  label inner\r\n  s = s & 'i'\r\nend\r\nc = c + 1\r\nif c < 3 then\r\n  goto inner\r\nend\r\nend\r\nc & s",
         "3|double", "",
         "3|double", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nlabel again\r\nif c < 3 then\r\n  goto top\r\nend\r\nc",
         "", "7行目 : label：again は定義済です ",
         "", "7行目 : label：again は定義済です "},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\nnext\r\nif c < 3 then\r\n  goto top\r\nend\r\nend\r\nend\r\ns",
         "121212|string", "",
         "121212|string", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  if i = 2 and c < 3 then\r\n    goto top\r\n  end\r\n  s = s & i\r\nnext\r\nend\r\nend\r\ns",
         "", "14行目 : if文のElse又はEndがありません",
         "", "14行目 : if文のElse又はEndがありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nz = f(c)\r\nif c < 3 then\r\n  goto top\r\nend\r\nend\r\nend\r\nz",
         "6|double", "",
         "6|double", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 3 then\r\n  goto top\r\nend\r\ngoto nowhere",
         "", "10行目 : 未定義のラベル",
         "", "10行目 : 未定義のラベル"},
    });
}

// an else-part stays pending up to an "end" too: the text's end is "ifのEndがありません"
TEST(GotoOutOfIfs, ElsePartLeftByAGoto)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c > 3 then\r\n  x = 1\r\nelse\r\n  goto top\r\nend\r\nreturn c",
         "", "12行目 : ifのEndがありません",
         "", "12行目 : ifのEndがありません"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c > 3 then\r\n  x = 1\r\nelse\r\n  goto top\r\nend\r\nend\r\nend\r\nend\r\nc & x",
         "41|string", "",
         "41|string", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c > 2 then\r\n  x = 1\r\nelse\r\n  goto top\r\nend\r\nelse\r\nend\r\nend\r\nc & x",
         "", "12行目 : elseの位置が誤っている",
         "", "12行目 : elseの位置が誤っている"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nx = 0\r\ny = 0\r\nlabel top\r\nc = c + 1\r\nif c < 4 then\r\n  if c > 1 then\r\n    goto top\r\n  end\r\n  s = s & c\r\n  goto top\r\nend\r\nend\r\nend\r\nend\r\nend\r\nc & '/' & s",
         "", "18行目 : if文のElse又はEndがありません",
         "", "18行目 : if文のElse又はEndがありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nif c > n then\r\n  c = c * 10\r\nelse\r\n  goto top\r\nend\r\nend\r\nend\r\nreturn c\r\nend sub\r\nf(1)",
         "|variant", "",
         "|variant", ""},
    });
}

// "end sub" met while pending, a return, the depth and step limits, global Subs
TEST(GotoOutOfIfs, InSubBodies)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nreturn c\r\nend sub\r\nf(3)",
         "", "10行目 : 構文エラー",
         "", "10行目 : 構文エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\nend\r\nreturn c\r\nend sub\r\nf(3) & '/' & f(1)",
         "3/|string", "",
         "3/|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\nreturn c\r\nend sub\r\nf(2) + f(2)",
         "", "4行目 : label：top は定義済です ",
         "", "1行目 : Sub：f は定義済です "},
        {false, 5, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\nend\r\nreturn c + f(0)\r\nend sub\r\nf(3)",
         "3|double", "",
         "3|double", ""},
        {false, 64, 120, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nreturn c\r\nend sub\r\nf(500)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nelse\r\n  c = c * 10\r\nend\r\nend\r\nreturn c\r\nend sub\r\nf(2)",
         "20|integer", "",
         "20|integer", ""},
    });
}

// a close request ends the loop at a goto, on the line the goto leaves the reader at
TEST(GotoOutOfIfs, ACloseRequestStopsTheLoop)
{
    const std::vector<TwoRunCase> cases = {
        {false, 64, 50000000, "c = 0\r\nlabel top\r\nc = c + 1\r\nif c < 100 then\r\n  goto top\r\nend\r\nend\r\nc",
         "", "3行目 : エラー：スクリプトが中断されました",
         "", "3行目 : エラー：スクリプトが中断されました"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c >= n then\r\n  x = c\r\nelse\r\n  goto top\r\nend\r\nreturn c\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：スクリプトが中断されました",
         "", "4行目 : エラー：スクリプトが中断されました"},
        {false, 64, 50000000, "c = 0\r\nlabel top\r\nc = c + 1\r\nif c < 100 then\r\n  if c > 1 then goto top\r\n  c = c + 1\r\n  goto top\r\nend\r\nend\r\nc",
         "", "6行目 : エラー：スクリプトが中断されました",
         "", "6行目 : エラー：スクリプトが中断されました"},
    };
    expectStoppedFromTheStart(cases);
}

} // namespace
