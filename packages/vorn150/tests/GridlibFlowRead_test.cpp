// Words that only steer reading: a closing word with no block of its own open, a continue
// outside a loop, a comment after a block if's end and loops with no closing word, read as the
// reader reads them.
#include "TwoRunCases.h"

namespace {

// next, loop and else with nothing of their own to close fail on their line, in a part read
// skipping too; the step and nesting limits strike first; at a Sub's own level a next or loop
// ends the body; a loop or if left pending by a goto takes its own word, another fails
TEST(FlowRead, StrayClosingWords)
{
    runTwoRunCases({
        {false, 64, 50000000, "x = 1\r\nnext\r\nx",
         "", "2行目 : nextの位置が誤っている", "", "2行目 : nextの位置が誤っている"},
        {false, 64, 50000000, "x = 1\r\nloop while x\r\nx",
         "", "2行目 : loopの位置が誤っている", "", "2行目 : loopの位置が誤っている"},
        {false, 64, 50000000, "x = 1\r\nx = 2\r\nelse\r\nx",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, 64, 2, "c = 1\r\nc = 2\r\nnext",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 1\r\nc = 2\r\nnext",
         "", "3行目 : nextの位置が誤っている", "", "3行目 : nextの位置が誤っている"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nx = n\r\nif n > 1 then\r\nx = 2\r\nend\r\nloop\r\nreturn x\r\nend sub\r\nf(1)",
         "|variant", "", "|variant", ""},
        {false, 64, 50000000, "c = 0\r\nwhile c < 3\r\nc = c + 1\r\nnext\r\nwend\r\nc",
         "", "4行目 : nextの位置が誤っている", "", "4行目 : nextの位置が誤っている"},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\nif i = 2 then\r\nloop\r\nend\r\nnext\r\ns",
         "", "5行目 : loopの位置が誤っている", "", "5行目 : loopの位置が誤っている"},
        {false, 64, 50000000, "c = 0\r\nif c = 1 then next\r\nc",
         "", "2行目 : nextの位置が誤っている", "", "2行目 : nextの位置が誤っている"},
        {false, 64, 50000000, "c = 0\r\nif c = 0 then c = 1 else loop\r\nc",
         "", "2行目 : loopの位置が誤っている", "", "2行目 : loopの位置が誤っている"},
        {false, 64, 50000000, "c = 0\r\nif c = 0 then\r\nc = 1\r\nelse\r\nc = 2\r\nelse\r\nc = 3\r\nend\r\nc",
         "", "6行目 : elseの位置が誤っている", "", "6行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "c = 0\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 2\r\nw = w + 1\r\nif c < 3 then goto top\r\nwend\r\nnext\r\nwend\r\nc",
         "", "9行目 : nextの位置が誤っている", "", "9行目 : nextの位置が誤っている"},
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nif c < 3 then\r\ns = s & c\r\ngoto top\r\nend\r\ns = s & 'x'\r\nelse\r\ns = s & 'e'\r\nend\r\ns",
         "", "13行目 : if文のElse又はEndがありません", "", "13行目 : if文のElse又はEndがありません"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\ns = s & i\r\nif c < n then goto top\r\nnext\r\ns = s & '/'\r\nelse\r\nnext\r\nend sub\r\nf(2)\r\n",
         "", "11行目 : elseの位置が誤っている", "", "11行目 : elseの位置が誤っている"},
        // one goto more and the nesting gives out before the word is read
        {false, 64, 50000000, "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < 398 then goto top\r\n  loop\r\nnext",
         "", "6行目 : loopの位置が誤っている", "", "6行目 : loopの位置が誤っている"},
        {false, 64, 50000000, "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < 399 then goto top\r\n  loop\r\nnext",
         "", "4行目 : エラー：式の入れ子が深すぎます", "", "4行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < 398 then goto top\r\nnext\r\nelse",
         "", "7行目 : elseの位置が誤っている", "", "7行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < 399 then goto top\r\nnext\r\nelse\r\n",
         "", "4行目 : エラー：式の入れ子が深すぎます", "", "4行目 : エラー：式の入れ子が深すぎます"},
    });
}

// a comment after a block if's end, on the end's line or after an else on its own line only
// passes over its line: what follows it reads on, in passes, Subs and after gotos alike
TEST(FlowRead, CommentsAfterABlockIf)
{
    runTwoRunCases({
        {false, 64, 50000000, "t = ''\r\nfor i = 1 to 4\r\nif i mod 2 = 1 then\r\nt = t & i\r\nend\r\n// the odd ones\r\nt = t & '.'\r\nnext\r\nt",
         "1..3..|string", "", "1..3..|string", ""},
        {false, 64, 50000000, "t = ''\r\nfor i = 1 to 4\r\nif i mod 2 = 1 then\r\nt = t & i\r\nelse t = t & '-'\r\n// note\r\nnext\r\nt",
         "1-3-|string", "", "1-3-|string", ""},
        {false, 64, 50000000, "t = ''\r\ni = 0\r\nwhile i < 4\r\ni = i + 1\r\nif i mod 2 = 0 then\r\ncontinue\r\nend // even\r\nrem odd\r\nt = t & i\r\nwend\r\nt",
         "13|string", "", "13|string", ""},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nend\r\n// not taken\r\nreturn 2\r\nend sub\r\nf(0) & f(1)",
         "21|string", "", "21|string", ""},
        // the comment is an empty operand the sign after it goes on from
        {false, 64, 50000000, "c = 2\r\nif c then\r\nc = c + 1\r\nend\r\n// note\r\n- 1",
         "2|double", "", "2|double", ""},
        {false, 64, 50000000, "c = 1\r\nif c then\r\nc = 2\r\nend\r\n// note\r\nelse\r\nc",
         "", "6行目 : elseの位置が誤っている", "", "6行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "c = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\nc = c + 1\r\nend\r\n// note\r\nx = 1 / (i - 3)\r\nnext",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\nif c < 3 then\r\ns = s & c\r\nend\r\n// again\r\nif c < 3 then goto top\r\nnext\r\ns\r\n",
         "", "13行目 : for文にnextがありません", "", "13行目 : for文にnextがありません"},
        // the step limit strikes at the comment, at the statement after it, then in the next pass
        {false, 64, 14, "c = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\nc = c + 1\r\nend\r\n// note\r\nnext\r\nc",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 15, "c = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\nc = c + 1\r\nend\r\n// note\r\nnext\r\nc",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 16, "c = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\nc = c + 1\r\nend\r\n// note\r\nnext\r\nc",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// a continue outside any loop fails on its line, read skipping too, in a Sub called from a pass
// as well; the step limit strikes first
TEST(FlowRead, ContinueOutsideALoop)
{
    runTwoRunCases({
        {false, 64, 50000000, "c = 0\r\ncontinue\r\nc",
         "", "2行目 : continueがループの中にない", "", "2行目 : continueがループの中にない"},
        {false, 64, 1, "c = 1\r\ncontinue\r\n",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nif n then continue\r\nreturn n\r\nend sub\r\nfor i = 1 to 2\r\nx = f(i)\r\nnext",
         "", "2行目 : continueがループの中にない", "", "2行目 : continueがループの中にない"},
        {false, 64, 50000000, "c = 0\r\nif c then continue\r\nc",
         "", "2行目 : continueがループの中にない", "", "2行目 : continueがループの中にない"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nfor i = 1 to n\r\nnext\r\nif i > 1 then\r\ncontinue\r\nend\r\nreturn i\r\nend sub\r\nf(0) & f(3)\r\n",
         "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"},
    });
}

// a goto out of a pass landing in a part of an if that is not running: the loop left pending
// reads the part's "end" as the script's end and its "else" as one out of place, in a Sub too;
// the step limit strikes at the end, one step more and the run ends there
TEST(FlowRead, APendingLoopReadsAPartsClosingWord)
{
    const char* landing = "c = 0\r\nif c = -1 then\r\nlabel L1\r\nc = c + 10\r\nend\r\nlabel top\r\nc = c + 1\r\n"
                          "for i = 1 to 2\r\nif c < 2 then goto top\r\nif c = 2 then goto L1\r\nnext\r\nc\r\n";
    runTwoRunCases({
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nif c = 1 then\r\nlabel L1\r\ns = s & 'in'\r\nend\r\nfor i = 1 to 2\r\nc = c + 1\r\ns = s & c\r\nif c < 3 then goto L1\r\nnext\r\ns & c",
         "1in|string", "", "1in|string", ""},
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nif c = 1 then\r\nlabel L1\r\ns = s & 'in'\r\nelse\r\ns = s & 'e'\r\nend\r\nwhile c < 2\r\nc = c + 1\r\nif c < 3 then goto L1\r\nwend\r\ns & c",
         "", "6行目 : elseの位置が誤っている", "", "6行目 : elseの位置が誤っている"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nif n = 0 then\r\nlabel L1\r\ns = s & 'in'\r\nend\r\ndo\r\nc = c + 1\r\nif c < n then goto L1\r\nloop until c > 5\r\nreturn s & c\r\nend sub\r\nf(1) & f(3)",
         "6|string", "", "6|string", ""},
        {false, 64, 20, landing,
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 21, landing, "12|double", "", "12|double", ""},
    });
}

// a for with no next after it at the script's own level: each pass reads to the text's end,
// where the for fails on the last line (line ends after it counted), after an exit, a continue,
// a return or a range passed over alike; an end first ends the script; the step limit
TEST(FlowRead, AForWithoutNextAtTheScriptsOwnLevel)
{
    runTwoRunCases({
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\nif i = 2 then exit\r\ns = s & '.'",
         "", "5行目 : for文にnextがありません", "", "5行目 : for文にnextがありません"},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 3\r\nif i = 1 then continue\r\ns = s & i",
         "", "4行目 : for文にnextがありません", "", "4行目 : for文にnextがありません"},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\nif i = 1 then end",
         "1|string", "", "1|string", ""},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\nreturn s",
         "", "4行目 : for文にnextがありません", "", "4行目 : for文にnextがありません"},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 3 step 2\r\nif i = 1 then\r\ns = s & 'a'\r\nelse\r\ns = s & 'b'\r\nend\r\n// passes end here\r\n\r\n",
         "", "10行目 : for文にnextがありません", "", "10行目 : for文にnextがありません"},
        {false, 64, 50000000, "s = ''\r\nfor i = 5 to 3\r\ns = s & i\r\nrem tail",
         "", "4行目 : for文にnextがありません", "", "4行目 : for文にnextがありません"},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\nx = 1 / (i - 1)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nc = 0\r\ns = ''\r\nfor i = 1 to 2\r\nc = c + g(i)\r\nfor j = 1 to 2\r\ns = s & j\r\nnext\r\n",
         "", "11行目 : for文にnextがありません", "", "11行目 : for文にnextがありません"},
        {false, 64, 4, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\n",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\n",
         "", "4行目 : for文にnextがありません", "", "4行目 : for文にnextがありません"},
    });
}

// a while with no wend after it at the script's own level: each pass reads to the text's end
// and the condition is read again; an exit, a continue, a goto out of a pass, the pass and step
// limits and a failing condition as the reader meets them
TEST(FlowRead, AWhileWithoutWendAtTheScriptsOwnLevel)
{
    runTwoRunCases({
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nwhile c < 5\r\nc = c + 1\r\ns = s & c\r\nif c = 3 then exit",
         "123|string", "", "123|string", ""},
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nwhile c < 4\r\nc = c + 1\r\nif c = 2 then continue\r\ns = s & c",
         "0|double", "", "0|double", ""},
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 2\r\nw = w + 1\r\ns = s & w\r\nif c < 3 then goto top",
         "0|double", "", "0|double", ""},
        {false, 64, 50000000, "c = 0\r\nwhile 1\r\nc = c + 1",
         "", "3行目 : エラー：ループ回数上限を超えました", "", "3行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nwhile c < 2\r\nc = c + 1\r\nfor j = 1 to 2\r\ns = s & j\r\nnext\r\n// tail\r\n",
         "0|double", "", "0|double", ""},
        {false, 64, 50000000, "c = 0\r\nwhile 6 / (2 - c)\r\nc = c + 1\r\n",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 9, "c = 0\r\nwhile c < 9\r\nc = c + 1\r\n",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "c = 0\r\nwhile c < 9\r\nc = c + 1\r\n",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// a wend with no while of its own open is read as an empty operand: the value held stays, an
// operator after it goes on from that value, a name after it is a statement of its own; in a
// pass or an if's part it is passed over, at a Sub's own level it ends the body; the step limit
TEST(FlowRead, AStrayWendIsAnEmptyOperand)
{
    runTwoRunCases({
        {false, 64, 50000000, "c = 1\r\nwend\r\nc",
         "1|integer", "", "1|integer", ""},
        {false, 64, 50000000, "c = 1\r\nwend\r\n- 1",
         "0|double", "", "0|double", ""},
        {false, 64, 50000000, "c = 1\r\nwend x\r\nc",
         "", "2行目 : エラー：x は未定義です", "", "2行目 : エラー：x は未定義です"},
        {false, 64, 50000000, "s = ''\r\nfor i = 1 to 2\r\ns = s & i\r\nwend\r\nnext\r\ns",
         "12|string", "", "12|string", ""},
        {false, 64, 50000000, "sub f(n As Variant)\r\nx = n\r\nwend\r\nreturn 5\r\nend sub\r\nf(1)",
         "|variant", "", "|variant", ""},
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nwhile c < 3\r\nc = c + 1\r\nif c = 2 then\r\nwend\r\ns = s & 'w'\r\nend\r\ns = s & c\r\nwend\r\ns",
         "1w23|string", "", "1w23|string", ""},
        {false, 64, 50000000, "c = 0\r\ns = ''\r\nwhile c < 0\r\nif c = 0 then\r\nwend\r\nend\r\nwend\r\ns & c\r\n",
         "0|string", "", "0|string", ""},
        {false, 64, 2, "c = 1\r\nc = 2\r\nwend\r\nc\r\n",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 1\r\nc = 2\r\nwend\r\nc\r\n",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// a stray wend whose next line starts with an operator: the value held is that operator's first
// operand, the value going on over the line ends after it as one step; read skipped the names
// in it are not looked up
TEST(FlowRead, AStrayWendsLineGoesOnWithAnOperator)
{
    runTwoRunCases({
        {false, 64, 50000, "c = 1\r\nd = 2\r\nwend\r\n- 1\r\n+ 5",
         "6|double", "",
         "6|double", ""},
        {false, 64, 2, "c = 1\r\nd = 2\r\nwend\r\n- 1\r\n+ 5",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 1\r\nd = 2\r\nwend\r\n- 1\r\n+ 5",
         "6|double", "",
         "6|double", ""},
        {false, 64, 50000, "c = 'a'\r\nwend\r\n& 'b'\r\ny = c",
         "a|string", "",
         "a|string", ""},
        {false, 64, 50000, "sub f(n As Variant)\r\nif n then\r\nwend\r\n- n\r\nend\r\nreturn 0\r\nend sub\r\nf(2) & f(0)",
         "00|string", "",
         "00|string", ""},
        {false, 64, 50000, "c = 4\r\nif 0 then\r\nwend\r\n- zz\r\nend\r\nc",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 50000, "c = 4\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nwend\r\n* 2\r\nnext\r\nc",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 50000, "c = 1\r\nwend\r\n/ 0",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 50000, "c = 1\r\nwend\r\n\r\n- zz",
         "", "4行目 : エラー：zz は未定義です",
         "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 50000, "c = 1\r\nwend\r\n(2)",
         "2|integer", "",
         "2|integer", ""},
    });
}

// "return then" (or a break): the word is the return's value read as a statement, an empty
// operand: nothing is returned, a step more is counted, an operator after it goes on with it;
// read skipped both steps are counted
TEST(FlowRead, AReturnOfAWordReturnsNothing)
{
    runTwoRunCases({
        {false, 64, 50000, "sub f(n As Variant)\r\nreturn break\r\nend sub\r\nf(1) & 'x'",
         "x|string", "",
         "x|string", ""},
        {false, 64, 50000, "sub f(then As Variant)\r\nreturn then\r\n+ 2\r\nend sub\r\nf(1)",
         "2|double", "",
         "2|double", ""},
        {false, 64, 50000, "sub f(n As Variant)\r\nif n then\r\nreturn then\r\nend\r\nreturn n * 2\r\nend sub\r\nf(0) & '/' & f(3)",
         "0/|string", "",
         "0/|string", ""},
        {false, 64, 50000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nnext\r\nreturn then\r\nend sub\r\nf(2) & 'y'",
         "y|string", "",
         "y|string", ""},
        {false, 64, 3, "sub f(then As Variant)\r\nreturn then\r\nend sub\r\nf(1) & 1",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub f(then As Variant)\r\nreturn then\r\nend sub\r\nf(1) & 1",
         "1|string", "",
         "1|string", ""},
        {false, 64, 6, "sub f(n As Variant)\r\nif 0 then\r\nreturn then\r\nend\r\nreturn 1\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "sub f(n As Variant)\r\nif 0 then\r\nreturn then\r\nend\r\nreturn 1\r\nend sub\r\nf(1)",
         "1|integer", "",
         "1|integer", ""},
    });
}

// "return then" with an operator on a later line: the word an empty operand the value goes on
// from (the return leaves nothing held), a division or a name found nowhere failing on its own
// line, a Sub named bare in it, a comment between, read skipping after exit
TEST(FlowRead, AReturnOfAWordGoingOnOnALaterLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(then As Variant)\r\nreturn then\r\n+ 2\r\nend sub\r\nf(1)",
         "2|double", "", "2|double", ""},
        {true, 64, 1000000, "sub f(then As Variant)\r\nreturn then\r\n+ 2\r\nend sub\r\nf(1)",
         "2|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn break\r\n& n\r\n* 2\r\nend sub\r\nf(3) & 'x'",
         "6x|string", "", "6x|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn break\r\n& n\r\n* 2\r\nend sub\r\nf(3) & 'x'",
         "6x|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nreturn then\r\n+ i / 0\r\nnext\r\nreturn then\r\n- nope\r\nend sub\r\nf(1) & f(2)",
         "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nreturn then\r\n+ i / 0\r\nnext\r\nreturn then\r\n- nope\r\nend sub\r\nf(1) & f(2)",
         "", "8行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nx = 4\r\nreturn then\r\n// c\r\n+ x\r\nend sub\r\nf(1)",
         "|variant", "", "|variant", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nx = 4\r\nreturn then\r\n// c\r\n+ x\r\nend sub\r\nf(1)",
         "|variant", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nexit\r\nreturn then\r\n+ n\r\nend\r\nreturn then\r\n+\r\nn\r\nend sub\r\nf(1) & f(2)",
         "|string", "", "|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nexit\r\nreturn then\r\n+ n\r\nend\r\nreturn then\r\n+\r\nn\r\nend sub\r\nf(1) & f(2)",
         "|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn then\r\n+\r\nn / 0\r\nend sub\r\nf(1)",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn then\r\n+\r\nn / 0\r\nend sub\r\nf(1)",
         "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn g\r\nend sub\r\nsub f(n As Variant)\r\nreturn then\r\n+ n\r\n& g\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：g は未定義です", "", "2行目 : エラー：g は未定義です"},
        {true, 64, 1000000, "sub g\r\nreturn g\r\nend sub\r\nsub f(n As Variant)\r\nreturn then\r\n+ n\r\n& g\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：g は定義済です "},
    });
    runStepSweep({false,
                  "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nx = i\r\nnext\r\nreturn break\r\n& n\r\n* x\r\nend sub\r\nf(3)",
                  "10 2 2 2 3 3 4 5 3 3 4 5 3 3 4 5 3 3 4 6 6", "9|string", "", "9|string", ""});
}

} // namespace
