// Statements led by calls whose last right operand reads a name found nowhere before its group
// too deep (a for's bound and step among them): the calls made in order, then that name said to
// be undefined on the statement's line. A call among the left operands that declares the name
// (global Subs) has the reader find it there, and fail at the group instead.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

using NamedRow = DeepTwoRunRow;

// a for's bound one level deeper than a statement: 397 reads its groups, 398 does not
const std::vector<NamedRow> kNowhere = {
        {false, 64, 50000000, "for i = 1 to w(2) + zz * [[c]]\r\nnext\r\nc", 398, "", "11行目 : エラー：zz は未定義です", "", "11行目 : エラー：zz は未定義です"},
        {false, 64, 50000000, "for i = 1 to w(2) + zz * [[c]]\r\nnext\r\nc", 397, "", "11行目 : エラー：zz は未定義です", "", "11行目 : エラー：zz は未定義です"},
        {true, 64, 50000000, "for i = 1 to w(2) + zz * [[c]]\r\nnext\r\nc", 398, "", "11行目 : エラー：zz は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "for i = 1 to 3 step w(1) + zz * [[c]]\r\nnext\r\nc", 398, "", "11行目 : エラー：zz は未定義です", "", "11行目 : エラー：zz は未定義です"},
        {false, 64, 50000000, "for i = 1 to 3 step w(1) + zz * [[c]]\r\nnext\r\nc", 397, "", "11行目 : エラー：zz は未定義です", "", "11行目 : エラー：zz は未定義です"},
        {false, 64, 50000000, "for i = w(1) to w(2) & y * zz * [[1]]\r\nnext\r\nc", 398, "", "11行目 : エラー：y は未定義です", "", "11行目 : エラー：y は未定義です"},
        {false, 64, 50000000, "y = 2\r\nfor i = w(1) to w(2) & y * zz * [[1]]\r\nnext\r\nc", 398, "", "12行目 : エラー：zz は未定義です", "", "12行目 : エラー：zz は未定義です"},
        {false, 64, 50000000, "w(1) + zz * [[c]]\r\nc", 399, "", "11行目 : エラー：zz は未定義です", "", "11行目 : エラー：zz は未定義です"},
        {false, 64, 50000000, "w(1) + zz * [[c]]\r\nc", 398, "", "11行目 : エラー：zz は未定義です", "", "11行目 : エラー：zz は未定義です"},
        {true, 64, 50000000, "w(1) + zz * [[c]]\r\nc", 399, "", "11行目 : エラー：zz は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "1 + w(2) - zz & [[c]]\r\nc", 399, "", "11行目 : エラー：zz は未定義です", "", "11行目 : エラー：zz は未定義です"},
        {false, 64, 50000000, "w(1) * g() < nope + [[c]]\r\nc", 400, "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "zz = 3\r\nw(1) + zz * [[c]]\r\nc", 399, "", "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "w(1) + zz * [[c]] // note\r\nc", 399, "", "11行目 : エラー：zz は未定義です", "", "11行目 : エラー：zz は未定義です"},
        {false, 64, 50000000, "if 1 then\r\nw(1) + zz * [[c]]\r\nend\r\nc", 398, "", "12行目 : エラー：zz は未定義です", "", "12行目 : エラー：zz は未定義です"},
        {false, 64, 50000000, "if 0 then\r\nw(1) + zz * [[c]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "for j = 1 to 2\r\nexit\r\nfor i = 1 to w(2) + zz * [[c]]\r\nnext\r\nnext\r\nc", 397, "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
        {true, 64, 50000000, "sub d()\r\nzz = 5\r\nreturn 1\r\nend sub\r\nd() + zz * [[c]]\r\nc", 399, "", "15行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "sub d()\r\nzz = 5\r\nreturn 1\r\nend sub\r\nd() + zz * [[c]]\r\nc", 399, "", "15行目 : エラー：zz は未定義です", "", "15行目 : エラー：zz は未定義です"},
        {true, 64, 50000000, "sub d()\r\nzz = 5\r\nreturn 1\r\nend sub\r\nfor i = 1 to w(1) + d() + zz * [[c]]\r\nnext\r\nc", 398, "", "15行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "sub q()\r\nreturn 3\r\nend sub\r\nw(1) + q * [[c]]\r\nc", 399, "", "14行目 : エラー：式の入れ子が深すぎます", "", "14行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nfor i = 1 to w(n) + zz * [[n]]\r\nnext\r\nreturn n\r\nend sub\r\nr(40)", 277, "", "13行目 : エラー：r は未定義です", "", "13行目 : エラー：r は未定義です"},
        {true, 64, 50000000, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nfor i = 1 to w(n) + zz * [[n]]\r\nnext\r\nreturn n\r\nend sub\r\nr(40)", 277, "", "15行目 : エラー：zz は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 1000, 50000000, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nw(n) + zz * [[n]]\r\nreturn n\r\nend sub\r\nr(40)", 278, "", "13行目 : エラー：r は未定義です", "", "13行目 : エラー：r は未定義です"},
        {false, 64, 1, "for i = 1 to w(2) + zz * [[c]]\r\nnext\r\nc", 398, "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "for i = 1 to w(2) + zz * [[c]]\r\nnext\r\nc", 398, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "for i = 1 to w(2) + zz * [[c]]\r\nnext\r\nc", 398, "", "10行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "for i = 1 to w(2) + zz * [[c]]\r\nnext\r\nc", 398, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "for i = 1 to w(2) + zz * [[c]]\r\nnext\r\nc", 398, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "for i = 1 to w(2) + zz * [[c]]\r\nnext\r\nc", 398, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
};

// d declares zz where Subs are global: found once d has run, the group then too deep
const std::vector<NamedRow> kDeclaredByACall = {
        {true, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nd(1) + zz * [[c]]\r\nc", 399, "", "15行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nd(1) + zz * [[c]]\r\nc", 399, "", "15行目 : エラー：zz は未定義です", "", "15行目 : エラー：zz は未定義です"},
        {true, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nd(1) + zz * nope * [[c]]\r\nc", 399, "", "15行目 : エラー：nope は未定義です", "", "2行目 : Sub：w は定義済です "},
        {true, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nfor i = 1 to d(1) + zz * [[c]]\r\nnext\r\nc", 398, "", "15行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nfor i = 1 to d(1) + zz * [[c]]\r\nnext\r\nc", 398, "", "15行目 : エラー：zz は未定義です", "", "15行目 : エラー：zz は未定義です"},
        {true, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nfor i = 1 to 2 step w(1) + d(1) + zz * [[c]]\r\nnext\r\nc", 398, "", "15行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {true, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nif d(1) + zz * [[c]] then x = 1\r\nc", 399, "", "15行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {true, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nif d(1) + zz * nope * [[c]] then x = 1\r\nc", 399, "", "15行目 : エラー：nope は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nif d(1) + zz * [[c]] then x = 1\r\nc", 399, "", "15行目 : エラー：zz は未定義です", "", "15行目 : エラー：zz は未定義です"},
        {true, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nx = d(1) + zz * [[c]]\r\nc", 399, "", "15行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {true, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nx = d(1) & zz & nope & [[c]]\r\nc", 399, "", "15行目 : エラー：nope は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nx = d(1) + zz * [[c]]\r\nc", 399, "", "15行目 : エラー：zz は未定義です", "", "15行目 : エラー：zz は未定義です"},
        {true, 64, 50000000, "sub d(a As Variant)\r\nzz = a\r\nreturn 1\r\nend sub\r\nwhile d(1) + zz * [[c]]\r\nwend\r\nc", 399, "", "15行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
};

// Each row sets two failures against each other: the name that is found nowhere and the group too
// deep to read. Operands are looked up from left to right, so the first missing name wins. With
// "w(2) & y * zz * [[1]]" the error names y; once "y = 2" stands above it, y is found and zz is
// named instead, one line lower. The for rows with 397 and 398 expect the same error, because the
// name fails whether or not the group could be read. When "zz = 3" comes first, nothing is missing
// and the nesting error takes over.
TEST(HeadersBeforeDeepGroups, NameFoundNowhereBeforeTheGroup)
{
    runDeepTwoRunRows(kNowhere);
}

// The flag that opens a row decides whether an assignment inside d reaches the caller. With global
// Subs, "zz = a" leaves zz visible once d(1) has returned, so the lookup succeeds and the group's
// depth is what fails. With local Subs, zz stays inside d and the same text reports zz as
// undefined. The call has to run before the lookup: checking names ahead of the calls would make
// both kinds of row fail alike. In "d(1) + zz * nope * [[c]]" zz is found but nope is not, so nope
// is reported before the depth.
TEST(HeadersBeforeDeepGroups, NameDeclaredByACallBeforeTheGroup)
{
    runDeepTwoRunRows(kDeclaredByACall);
}

} // namespace
