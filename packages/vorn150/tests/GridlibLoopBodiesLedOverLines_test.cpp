// A statement led by a name and its "(" whose list goes on over line ends through a comment
// line, which no compiled form takes, last in a loop's body or a block if's then-part, or an
// if's condition so led: the loop still runs its passes, the if its condition, and the name
// found nowhere (or a number) fails at once on the statement's line after its steps; found as
// a Sub, a text or a built-in, the reader reads it and goes on.
#include "TwoRunCases.h"

namespace {

// each fails on its first pass, as compiled running reaches it; local and global Subs
TEST(LoopBodiesLedOverLines, FoundNowhereOrANumber)
{
    const char* forNowhere = "sub f(n As Variant)\r\nfor i = 1 to 3\r\nn = n + i\r\ny = q(n,\r\n// c\r\n1)\r\nnext\r\nreturn n\r\nend sub\r\nf(3)";
    // v is found but holds 2.5, so the expected failure is that it is not an array, rather than an
    // undefined name. The condition 3 < 9 holds and n becomes 4 first.
    const char* whileNumber = "sub f(n As Variant)\r\nv = 2.5\r\nwhile n < 9\r\nn = n + 1\r\nv(n,\r\nrem x\r\n1)\r\nwend\r\nend sub\r\nf(3)";
    const char* topFor = "n = 3\r\nfor i = 1 to 2\r\nn = n * 2\r\nq(i,\r\n// c\r\nn)\r\nnext\r\nn";
    const char* ownName = "sub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nreturn f(n,\r\n// c\r\nn)\r\nwend\r\nend sub\r\nf(3)";
    runTwoRunCases({
        {false, 64, 1000000, forNowhere, "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {true, 64, 1000000, forNowhere, "", "4行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, whileNumber, "", "5行目 : 配列ではありません", "", "5行目 : 配列ではありません"},
        {true, 64, 1000000, whileNumber, "", "5行目 : 配列ではありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, topFor, "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {true, 64, 1000000, topFor, "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 1000000, ownName, "", "6行目 : f：関数呼び出しに')'がありません", "", "6行目 : f：関数呼び出しに')'がありません"},
        {true, 64, 1000000, ownName, "", "6行目 : f：関数呼び出しに')'がありません", "", "1行目 : Sub：f は定義済です "},
    });
}

// the limit met at the loop, the pass's first statement, the statement itself, and past it
TEST(LoopBodiesLedOverLines, StepLimitsAroundTheName)
{
    const char* forNowhere = "sub f(n As Variant)\r\nfor i = 1 to 3\r\nn = n + i\r\ny = q(n,\r\n// c\r\n1)\r\nnext\r\nreturn n\r\nend sub\r\nf(3)";
    // A while header takes one step where the for takes three: v is step 3, the while 4, n = n + 1
    // step 5 and v(n, step 6. Limit 6 is thus enough to reach the array error.
    const char* whileNumber = "sub f(n As Variant)\r\nv = 2.5\r\nwhile n < 9\r\nn = n + 1\r\nv(n,\r\nrem x\r\n1)\r\nwend\r\nend sub\r\nf(3)";
    const char* topFor = "n = 3\r\nfor i = 1 to 2\r\nn = n * 2\r\nq(i,\r\n// c\r\nn)\r\nnext\r\nn";
    runTwoRunCases({
        {false, 64, 4, forNowhere, "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, forNowhere, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, forNowhere, "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, forNowhere, "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 4, whileNumber, "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, whileNumber, "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, whileNumber, "", "5行目 : 配列ではありません", "", "5行目 : 配列ではありません"},
        {false, 64, 4, topFor, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, topFor, "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, topFor, "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
    });
}

// found as a Sub, a text, a built-in as the target, or a number only on a later pass
TEST(LoopBodiesLedOverLines, ReadByTheReader)
{
    const char* forSub = "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = ''\r\nfor i = 1 to 3\r\ny = y & i\r\nh(i,\r\n\r\nn)\r\ny = y & '.'\r\nnext\r\nreturn y\r\nend sub\r\nf(3)";
    const char* whileSub = "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = ''\r\nwhile n < 6\r\nn = n + 1\r\ny = h(y,\r\n// c\r\nn)\r\nwend\r\nreturn y\r\nend sub\r\nf(3)";
    const char* whileText = "sub f(n As Variant)\r\nt = 'abcdefghij'\r\ny = ''\r\nwhile n < 6\r\nn = n + 1\r\ny = y & t(n,\r\n// c\r\n1)\r\nwend\r\nreturn y\r\nend sub\r\nf(3)";
    // LEN as a target is read as a call lacking its "(", so the failure comes before q, itself
    // found nowhere, is looked up.
    const char* target = "sub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nLEN = q(n,\r\n// c\r\nn)\r\nwend\r\nend sub\r\nf(3)";
    const char* laterPass = "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 1 then continue\r\nif i = 2 then q = 2.5\r\nreturn q(n,\r\n// c\r\nn)\r\nnext\r\nend sub\r\nf(3)";
    runTwoRunCases({
        {false, 64, 1000000, forSub, "1.2.3.|string", "", "1.2.3.|string", ""},
        {true, 64, 1000000, forSub, "1.2.3.|string", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 11, forSub, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, forSub, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 27, forSub, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, whileSub, "", "10行目 : h：関数呼び出しに')'がありません", "", "10行目 : h：関数呼び出しに')'がありません"},
        {false, 64, 1000000, whileText, "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {false, 64, 1000000, target, "", "4行目 : LEN：関数呼び出しに'('がありません", "", "4行目 : LEN：関数呼び出しに'('がありません"},
        {true, 64, 1000000, target, "", "4行目 : LEN：関数呼び出しに'('がありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, laterPass, "", "7行目 : )がありません", "", "7行目 : )がありません"},
    });
}

// a block if of the body's own list: the condition taken or not, an else, the name found as a Sub or a text, the script's own level
TEST(LoopBodiesLedOverLines, IfThenPartsEndingThere)
{
    const char* ifNowhere = "sub f(n As Variant)\r\nk = 2\r\nif n > 1 then\r\nk = k * n\r\nreturn q(k,\r\n// c\r\n1)\r\nend\r\nreturn k\r\nend sub\r\nf(3)";
    const char* ifFalse = "sub f(n As Variant)\r\nk = 2\r\nif n > 1 then\r\nk = k * n\r\nreturn q(k,\r\n// c\r\n1)\r\nelse\r\nk = 9\r\nend\r\nreturn k\r\nend sub\r\nf(1)";
    const char* ifSub = "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nif n > 1 then\r\nh(k,\r\n\r\nn)\r\nk = k + 1\r\nend\r\nreturn k\r\nend sub\r\nf(3)";
    const char* ifSubElse = "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 2\r\nif n > 1 then\r\ny = h(n, k)\r\nh(k,\r\n\r\nn)\r\nk = k & y\r\nelse\r\nk = 9\r\nend\r\nreturn k\r\nend sub\r\nf(3)";
    const char* ifTop = "n = 3\r\nv = 2.5\r\nif n > 1 then\r\n// note\r\nv(n,\r\nrem x\r\n1)\r\nend\r\nn";
    const char* ifCondNowhere = "sub f(n As Variant)\r\nif nope > 1 then\r\nreturn q(n,\r\n// c\r\n1)\r\nend\r\nend sub\r\nf(3)";
    const char* ifText = "sub f(n As Variant)\r\nt = 'abcdef'\r\nif n > 1 then\r\nreturn t(n,\r\n// c\r\n1)\r\nend\r\nend sub\r\nf(3)";
    runTwoRunCases({
        {false, 64, 1000000, ifNowhere, "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {true, 64, 1000000, ifNowhere, "", "5行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 5, ifNowhere, "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, ifNowhere, "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, ifNowhere, "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 64, 1000000, ifFalse, "", "7行目 : )がありません", "", "7行目 : )がありません"},
        {false, 64, 1000000, ifSub, "3|integer", "", "3|integer", ""},
        {true, 64, 1000000, ifSub, "3|integer", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 5, ifSub, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, ifSub, "", "12行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, ifSub, "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, ifSubElse, "", "12行目 : k integer に stringは 代入できません", "", "12行目 : k integer に stringは 代入できません"},
        {false, 64, 1000000, ifTop, "", "5行目 : 配列ではありません", "", "5行目 : 配列ではありません"},
        {true, 64, 1000000, ifTop, "", "5行目 : 配列ではありません", "", "5行目 : 配列ではありません"},
        {false, 64, 4, ifTop, "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, ifTop, "", "5行目 : 配列ではありません", "", "5行目 : 配列ではありません"},
        {false, 64, 1000000, ifCondNowhere, "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, ifText, "", "4行目 : )がありません", "", "4行目 : )がありません"},
    });
}

// an if whose condition is led by the name and its list, going on over line ends: it fails at the name on the if line after its step
TEST(LoopBodiesLedOverLines, ConditionsLedByTheName)
{
    // The list closes on the if's line and only the then stands past the comment. Declaring f,
    // calling it and k = 1 take steps 1 to 3, so the if is step 4 and limit 4 reaches the name.
    const char* condNowhere = "sub f(n As Variant)\r\nk = 1\r\nif nope(n)\r\n// c\r\nthen\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)";
    const char* condList = "sub f(n As Variant)\r\nk = 1\r\nif q(n,\r\n// c\r\n1) > 1 then\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)";
    // At the script's own level the if is step 3, so limit 2 stops by count on the line where
    // limit 3 gives the array error.
    const char* condNumber = "n = 1\r\nv = 2\r\nif v(n,\r\n// c\r\n1) > 1 then\r\nn = 2\r\nend\r\nn";
    const char* condText = "sub f(n As Variant)\r\nt = 'abc'\r\nif t(n,\r\n// c\r\n1) = 'a' then\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)";
    const char* condSub = "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nif h(n,\r\n\r\n1) = '11' then\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)";
    const char* condBuiltin = "sub f(n As Variant)\r\nif LEN(n)\r\n// c\r\nthen\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)";
    // The for takes steps 3 to 5, n = n + i step 6 and the if step 7, so limits 4, 5 and 6 stop
    // one line further on each time.
    const char* condInLoop = "sub f(n As Variant)\r\nfor i = 1 to 2\r\nn = n + i\r\nif nope(n)\r\n// c\r\nthen\r\nreturn 1\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(1)";
    runTwoRunCases({
        {false, 64, 1000000, condNowhere, "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, condNowhere, "", "3行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 2, condNowhere, "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, condNowhere, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, condNowhere, "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, condList, "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1000000, condNumber, "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {true, 64, 1000000, condNumber, "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {false, 64, 2, condNumber, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, condNumber, "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {false, 64, 1000000, condText, "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 1000000, condSub, "1|integer", "", "1|integer", ""},
        {true, 64, 1000000, condSub, "1|integer", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, condBuiltin, "", "3行目 : エラー：'then'がありません", "", "3行目 : エラー：'then'がありません"},
        {false, 64, 1000000, condInLoop, "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 4, condInLoop, "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, condInLoop, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, condInLoop, "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

} // namespace
