// A text's index going on over line ends that ends early where the reader's expression ends:
// at an operand or a "not" after an operand, or at a second comparison of the index's own
// level (a group's comparisons are its own). The ")" is wanted there, on that line; inside a
// group the group's.
#include "TwoRunCases.h"

namespace {

TEST(IndexesEndingEarly, NotAfterAnOperand)
{
    const char* notAfter = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n not 1,\r\n1)\r\ny";
    const char* notBelow = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n\r\nnot nope,\r\n1)\r\ny";
    // Inside a group the group's own ")" is missed first, and that message quotes the bracket: ')'
    // here against a bare ) for the index.
    const char* notInGroup = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t((n not 1),\r\n1)\r\ny";
    // The index sits on the right of `&`; the join before it changes neither message nor line.
    const char* notJoined = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = s & t(n not 1,\r\n1)\r\ny";
    const char* notReturned = "sub f(n As Variant)\r\nt = 'abc'\r\nfor i = 1 to 2\r\nreturn t(i not 1,\r\n1)\r\nnext\r\nend sub\r\nf(2)";
    runTwoRunCases({
        {false, 64, 100000, notAfter, "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, notAfter, "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 3, notAfter, "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, notAfter, "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, notBelow, "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, notInGroup, "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, notJoined, "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, notReturned, "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, notReturned, "", "4行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 5, notReturned, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, notReturned, "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, notReturned, "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, notReturned, "", "4行目 : )がありません", "", "4行目 : )がありません"},
    });
}

// The quoted or bare bracket in the message tells which level ended: the group's or the index's.
TEST(IndexesEndingEarly, ComparisonsBesideGroups)
{
    // The comparison inside the group does not count for the index, so `< 2` is the index's first
    // and is read; the bare ")" is then missed at the comma.
    const char* afterGroup = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t((n < 1) < 2,\r\n1)\r\ny";
    // Three comparisons but one per level: both groups close, and the message is again the
    // index's.
    const char* groupsBoth = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t((n < 1) < (2 = 3),\r\n1)\r\ny";
    // The second `<` belongs to the group, so the group ends there and the quoted form is
    // expected.
    const char* twoInGroup = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t((n < 1 < 2),\r\n1)\r\ny";
    // nope being reported as undefined proves that the operand after the group's comparison really
    // is read.
    const char* groupThenNowhere = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t((n < 1) < nope,\r\n1)\r\ny";
    const char* groupBelow = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t((n < 1)\r\n< 2,\r\n1)\r\ny";
    const char* secondAfterGroup = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t((n < 1) < 2 < 3,\r\n1)\r\ny";
    runTwoRunCases({
        {false, 64, 100000, afterGroup, "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, afterGroup, "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, groupsBoth, "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, twoInGroup, "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, groupThenNowhere, "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, groupBelow, "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, secondAfterGroup, "", "4行目 : )がありません", "", "4行目 : )がありません"},
    });
}

// an operand straight after an operand at the index's top: the ")" wanted on its line, the
// operand never read; a list, a member or a mark after it, or one inside a group, read on
TEST(IndexesEndingEarly, OperandAfterAnOperand)
{
    const char* twoLiterals = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nc = 0\r\ny = t(n +\r\n1 2,\r\n1)\r\ny";
    // zz is undefined, yet the missing ")" is what is reported: the second operand is not looked
    // up.
    const char* nameAfter = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nc = 0\r\ny = s & t(n\r\nzz)\r\ny";
    const char* stringAfter = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nc = 0\r\nreturn t(n 'a',\r\n1)";
    // A "(" after a group is a second operand, not a list, so the index ends there.
    const char* groupAfter = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nc = 0\r\ny = t((n) (1),\r\n1)\r\ny";
    // After a name, even a signed one, "(" opens a list; n holds a number, hence "not an array" in
    // place of a missing ")".
    const char* signedList = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nc = 0\r\ny = t(-n (1),\r\n1)\r\ny";
    // A dot after n is read as member access, and the message names the comma as the member that n
    // lacks.
    const char* memberAfter = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nc = 0\r\ny = t(n .5,\r\n1)\r\ny";
    const char* markAfter = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nc = 0\r\ny = t('a' #\r\n)\r\ny";
    // The same pair of operands as in twoLiterals, but in a group, so the quoted message comes.
    const char* inGroup = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nc = 0\r\ny = t((n 1),\r\n1)\r\ny";
    runTwoRunCases({
        {false, 64, 100000, twoLiterals, "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {true, 64, 100000, twoLiterals, "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {false, 64, 4, twoLiterals, "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, nameAfter, "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {false, 64, 100000, stringAfter, "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, groupAfter, "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, signedList, "", "5行目 : 配列ではありません", "", "5行目 : 配列ではありません"},
        {false, 64, 100000, memberAfter, "", "5行目 : エラー：, は n integer のメンバーではありません", "", "5行目 : エラー：, は n integer のメンバーではありません"},
        {false, 64, 100000, markAfter, "", "5行目 : インデックスが範囲外", "", "5行目 : インデックスが範囲外"},
        {false, 64, 100000, inGroup, "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
    });
}

// an if's condition led by a list whose first argument is empty reads it otherwise
TEST(IndexesEndingEarly, EmptyFirstArgumentInACondition)
{
    const char* emptyFirst = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nc = 0\r\nif t(,\r\n\r\n1) = 'a1' then c = 1\r\nc";
    const char* emptySubArg = "c = 0\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nn = 2\r\nif h(,\r\n\r\nn / 0) = '21' then\r\nc = 1\r\nend\r\nc";
    runTwoRunCases({
        {false, 64, 100000, emptyFirst, "", "7行目 : )がありません", "", "7行目 : )がありません"},
        {false, 64, 100000, emptySubArg, "", "8行目 : h：関数呼び出しに')'がありません", "", "8行目 : h：関数呼び出しに')'がありません"},
        {true, 64, 100000, emptySubArg, "", "8行目 : h：関数呼び出しに')'がありません", "", "2行目 : Sub：h は定義済です "},
    });
}

} // namespace
