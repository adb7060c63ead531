// An if's condition led by calls whose last right operand reads a name found nowhere before its
// group too deep: the calls made in order, then that name said to be undefined on the if's line
// (not the nesting error); one-line and block ifs, in a then- and else-part, at step limits,
// down a recursion, a second run in the same interpreter.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

struct NamedRow {
    bool global;
    int depthlimit;
    long long steplimit;
    const char* text; // after w and g; each "[[e]]" stands for e inside k parentheses
    int k;
    const char* value;
    const char* error;
    const char* secondValue;
    const char* secondError;
};

const std::string kHead = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n"
                          "sub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n";

// d() declares zz where Subs are global: the reader finds it, its nesting then failing
const std::vector<NamedRow> kRows = {
        {false, 64, 20000, "if w(1) + zz * [[c]] then x = 1\r\nx", 399, "", "10行目 : エラー：zz は未定義です", "", "10行目 : エラー：zz は未定義です"},
        {true, 64, 20000, "if w(1) + zz * [[c]] then x = 1\r\nx", 399, "", "10行目 : エラー：zz は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 20000, "if w(1) + zz * [[c]] then x = 1\r\nx", 421, "", "10行目 : エラー：zz は未定義です", "", "10行目 : エラー：zz は未定義です"},
        {false, 64, 20000, "if w(1) & w(2) & zz * [[c]] then\r\nx = 1\r\nend\r\nc", 399, "", "10行目 : エラー：zz は未定義です", "", "10行目 : エラー：zz は未定義です"},
        {false, 64, 20000, "y = 2\r\nif w(1) + y * zz * [[c]] then x = 1", 399, "", "11行目 : エラー：zz は未定義です", "", "11行目 : エラー：zz は未定義です"},
        {false, 64, 20000, "if w(1) + y * zz * [[c]] then x = 1", 399, "", "10行目 : エラー：y は未定義です", "", "10行目 : エラー：y は未定義です"},
        {true, 64, 20000, "if w(c) < nope & [[c]] then x = 1", 399, "", "10行目 : エラー：nope は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 20000, "if 1 then if w(1) + zz * [[c]] then x = 1", 398, "", "10行目 : エラー：zz は未定義です", "", "10行目 : エラー：zz は未定義です"},
        {false, 64, 20000, "if 0 then\r\nx = 2\r\nelse\r\nif w(1) + zz * [[c]] then x = 1\r\nend", 398, "", "13行目 : エラー：zz は未定義です", "", "13行目 : エラー：zz は未定義です"},
        {false, 64, 2, "if w(1) + zz * [[c]] then x = 1", 399, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "if w(1) + zz * [[c]] then x = 1", 399, "", "10行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "if w(1) + zz * [[c]] then x = 1", 399, "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "if w(1) + zz * [[c]] then x = 1", 399, "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 20000, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nif w(n) + zz * [[n]] then x = 1\r\nreturn n\r\nend sub\r\nr(40)", 278, "", "12行目 : エラー：r は未定義です", "", "12行目 : エラー：r は未定義です"},
        {true, 64, 20000, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nif w(n) + zz * [[n]] then x = 1\r\nreturn n\r\nend sub\r\nr(40)", 278, "", "14行目 : エラー：zz は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 30, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nif w(n) + zz * [[n]] then x = 1\r\nreturn n\r\nend sub\r\nr(40)", 278, "", "12行目 : エラー：r は未定義です", "", "12行目 : エラー：r は未定義です"},
        {true, 64, 20000, "sub d()\r\nzz = 5\r\nreturn 1\r\nend sub\r\nif d() + zz * [[c]] then x = 1\r\nc", 399, "", "14行目 : エラー：'then'がありません", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 20000, "sub d()\r\nzz = 5\r\nreturn 1\r\nend sub\r\nif d() + zz * [[c]] then x = 1\r\nc", 399, "", "14行目 : エラー：'then'がありません", "", "14行目 : エラー：'then'がありません"},
};

TEST(DeepConditionNames, NameFoundNowhereBeforeTheGroup)
{
    std::vector<std::string> scripts;
    scripts.reserve(kRows.size());
    std::vector<TwoRunCase> cases;
    for (const NamedRow& r : kRows) {
        scripts.push_back(kHead + nestedText(r.text, r.k));
        cases.push_back({r.global, r.depthlimit, r.steplimit, scripts.back().c_str(), r.value, r.error, r.secondValue,
                         r.secondError});
    }
    runTwoRunCases(cases);
}

} // namespace
