// An if whose condition holds a Sub's call with its arguments going on over line ends, the then
// on the line of the call's ")": the call is made on that line, the condition computed there,
// and the then-part or else-part runs as on one line.
#include "TwoRunCases.h"

namespace {

const char* const kLoopElse = "c = 0\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nfor i = 1 to 3\r\nif h(i,\r\n\r\n1) = '21' then\r\nc = c + 100\r\nelse\r\nc = c + 10\r\nend\r\nnext\r\nc";

// each pass calls the Sub once, taking the then-part on the second pass only
TEST(ConditionArgsOverLines, StepsThroughALoop)
{
    runStepSweep({false, kLoopElse, "2 6 6 6 7 3 4 4 10 12 14 7 3 4 4 10 12 14 7 3 4 4 10 12 14 7 10 12 15",
                  "123|integer", "", "123|integer", ""});
    runTwoRunCases({
        {true, 64, 1000000, kLoopElse, "123|integer", "", "", "2行目 : Sub：h は定義済です "},
    });
}

TEST(ConditionArgsOverLines, OneLineIfsAndFailures)
{
    const char* oneLine = "c = 0\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nif h(n,\r\n2) = '12' then return 'y' & c else return 'n'\r\nreturn 0\r\nend sub\r\nf(1)";
    const char* comment = "c = 0\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nn = 1\r\nif h(n,\r\n// c\r\n1) = '11' then\r\nn = 2\r\nend\r\nn";
    const char* innerFails = "c = 0\r\nsub z(a As Variant)\r\nreturn a / 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nn = 1\r\nif h(n,\r\n\r\nz(n)) = 1 then\r\nn = 2\r\nend\r\nn";
    const char* thenBelow = "c = 0\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nn = 1\r\nif h(n,\r\n1) = '11'\r\nthen\r\nn = 2\r\nend\r\nn";
    runTwoRunCases({
        // a local Sub sees no variable of the script's level
        {false, 64, 1000000, oneLine, "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
        {true, 64, 1000000, oneLine, "y1|string", "", "", "2行目 : Sub：h は定義済です "},
        {false, 64, 4, oneLine, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, oneLine, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, comment, "", "9行目 : h：関数呼び出しに')'がありません", "", "9行目 : h：関数呼び出しに')'がありません"},
        {false, 64, 1000000, innerFails, "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 4, innerFails, "", "10行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, innerFails, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, thenBelow, "2|integer", "", "2|integer", ""},
    });
}

// a Sub calling itself so: found nowhere where Subs are local (on the name's line), else the
// call depth met on the ")"'s line
TEST(ConditionArgsOverLines, CallingItself)
{
    const char* recursive = "c = 0\r\nsub r(a As Variant)\r\nif a > 0 then\r\nif r(a -\r\n1) = 0 then\r\nc = c + 1\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nr(3)\r\nc";
    runTwoRunCases({
        {false, 64, 1000000, recursive, "", "4行目 : エラー：r は未定義です", "", "4行目 : エラー：r は未定義です"},
        {true, 64, 1000000, recursive, "3|integer", "", "", "2行目 : Sub：r は定義済です "},
        {true, 5, 1000000, recursive, "3|integer", "", "", "2行目 : Sub：r は定義済です "},
        {true, 4, 1000000, recursive, "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "2行目 : Sub：r は定義済です "},
        {true, 64, 9, recursive, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : Sub：r は定義済です "},
    });
}

} // namespace
