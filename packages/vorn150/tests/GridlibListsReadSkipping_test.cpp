// Statements read skipping know no value's class: a list after a value inside a call's
// arguments (or a group) ends it at its "(", where the call's ")" (the group's) is missing; one
// ending an if's condition leaves the "then" missing; one at the top of a statement's value ends
// the statement there. Each fails (or goes on) after the statement's steps, wherever it stands.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kArgumentLists = {
        {false, 64, 100000, "a = 0\r\nif a then\r\nx = LEN(COLSTRINGS(1)(2))\r\nend\r\n'after'",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 100000, "if 0 then\r\nLEN(ROWSTRINGS(1)(2)) & 'e'\r\nend\r\n'after'",
         "", "2行目 : )がありません",
         "", "2行目 : )がありません"},
        {false, 64, 100000, "if 0 then\r\n1 + LEN(COLSTRINGS(1)(2))\r\nend\r\n'after'",
         "", "2行目 : )がありません",
         "", "2行目 : )がありません"},
        {false, 64, 100000, "s = 'abc'\r\nif 0 then\r\ns = s & MID(s, 1, ROWSTRINGS(1)(2))\r\nend\r\ns",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 100000, "if 0 then\r\nx = LEN(s, ABS(1), COLSTRINGS(1)(2))\r\nend\r\n'after'",
         "", "2行目 : )がありません",
         "", "2行目 : )がありません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn COLSTRINGS(m)\r\nend sub\r\nif 0 then\r\nx = ABS(f(1)(2))\r\nend\r\n'after'",
         "", "5行目 : )がありません",
         "", "5行目 : )がありません"},
        {false, 64, 100000, "if 0 then\r\nx = LEN((COLSTRINGS(1)(2)))\r\nend\r\n'after'",
         "", "2行目 : ')'がありません",
         "", "2行目 : ')'がありません"},
        {false, 64, 100000, "if 0 then\r\nx = (COLSTRINGS(1)(2)) + 1\r\nend\r\n'after'",
         "", "2行目 : ')'がありません",
         "", "2行目 : ')'がありません"},
        {false, 64, 100000, "if 0 then\r\nx = LEN(COLSTRINGS(1)\r\n(2))\r\nend\r\n'after'",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 100000, "if 0 then\r\nfor i = 1 to LEN(COLSTRINGS(1)(2))\r\nx = 1\r\nnext\r\nend\r\n'after'",
         "", "2行目 : )がありません",
         "", "2行目 : )がありません"},
        {false, 64, 100000, "a = 0\r\nif a then x = MID('ab', ROWSTRINGS(1)(2)) else x = 5\r\nx",
         "", "2行目 : )がありません",
         "", "2行目 : )がありません"},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 2\r\ns = s & LEN(ROWSTRINGS(1)(i))\r\nnext\r\ns",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\ns = s & LEN(ROWSTRINGS(1)(i))\r\nnext\r\ns",
         "", "4行目 : )がありません",
         "", "4行目 : )がありません"},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k > 5 then\r\nreturn LEN(ROWSTRINGS(1)(k))\r\nend\r\nreturn k\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {true, 64, 100000, "sub g(k As Variant)\r\nif k > 5 then\r\nreturn LEN(ROWSTRINGS(1)(k))\r\nend\r\nreturn k\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : )がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then\r\nreturn k\r\nelse\r\nx = VAL(COLSTRINGS(1)(k)) + 1\r\nend\r\nend sub\r\ng(1)",
         "", "5行目 : )がありません",
         "", "5行目 : )がありません"},
};

// the limit met at the failing statement's step (a return's word or its value) or before it
const std::vector<TwoRunCase> kAtTheStepLimit = {
        {false, 64, 2, "x = 1\r\nif 0 then\r\nx = LEN(COLSTRINGS(1)(2))\r\nend\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "x = 1\r\nif 0 then\r\nx = LEN(COLSTRINGS(1)(2))\r\nend\r\nx",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 4, "x = 1\r\nif 0 then\r\nx = LEN(COLSTRINGS(1)(2))\r\nend\r\nx",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 3, "sub g(k As Variant)\r\nif k > 5 then\r\nreturn LEN(ROWSTRINGS(1)(k))\r\nend\r\nreturn k\r\nend sub\r\ng(1)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub g(k As Variant)\r\nif k > 5 then\r\nreturn LEN(ROWSTRINGS(1)(k))\r\nend\r\nreturn k\r\nend sub\r\ng(1)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "sub g(k As Variant)\r\nif k > 5 then\r\nreturn LEN(ROWSTRINGS(1)(k))\r\nend\r\nreturn k\r\nend sub\r\ng(1)",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 8, "s = ''\r\nfor i = 1 to 2\r\ns = s & LEN(ROWSTRINGS(1)(i))\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "s = ''\r\nfor i = 1 to 2\r\ns = s & LEN(ROWSTRINGS(1)(i))\r\nnext\r\ns",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
};

const std::vector<TwoRunCase> kConditions = {
        {false, 64, 100000, "x = 0\r\nif 0 then\r\nif LEN('ab')(2) then\r\nx = 1\r\nend\r\nend\r\nx",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 100000, "b = ''\r\nfor i = 1 to 2\r\nif COLSTRINGS(1)(i) = 0 then b = b & i\r\nnext\r\nb",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 0\r\nif 0 then\r\nif LEN(COLSTRINGS(1)(2)) = 1 then\r\nx = 1\r\nend\r\nend\r\nx",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        {false, 64, 100000, "x = 0\r\nif 0 then\r\nif ROWSTRINGS(1)(2) + 1 then x = 1 else x = 2\r\nend\r\nx",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 0\r\nif 0 then\r\nif (ROWSTRINGS(1)(2)) then x = 1\r\nend\r\nx",
         "", "3行目 : ')'がありません",
         "", "3行目 : ')'がありません"},
        {false, 64, 100000, "x = 0\r\nif 0 then\r\nif ROWSTRINGS(1)\r\n(2) then x = 1\r\nend\r\nx",
         "", "4行目 : エラー：'then'がありません",
         "", "4行目 : エラー：'then'がありません"},
        {false, 64, 2, "x = 0\r\nif 0 then\r\nif COLSTRINGS(1)(2) = 0 then\r\nx = 1\r\nend\r\nend\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "x = 0\r\nif 0 then\r\nif COLSTRINGS(1)(2) = 0 then\r\nx = 1\r\nend\r\nend\r\nx",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
};

// A list after a value at the top of a statement's value ends the statement at its "(": each
// list is read as a statement of its own, a step each, the last leaving its value held.
const std::vector<TwoRunCase> kListsAsStatements = {
        {false, 64, 100000, "b = ''\r\nfor i = 1 to 2\r\nb = b & COLSTRINGS(1)(i) & ','\r\nnext\r\nb",
         "0,0,|string", "",
         "0,0,|string", ""},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\nx = COLSTRINGS(1)(2)(3)\r\nend\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "x = 1\r\nif 1 then\r\nx = 2\r\nelse\r\nROWSTRINGS(1)(nope) & 'z'\r\nend\r\nx",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k > 5 then\r\nreturn LEN('ab')(k)\r\nend\r\nreturn k\r\nend sub\r\ng(1) & g(2)",
         "12|string", "",
         "12|string", ""},
        {true, 64, 100000, "sub g(k As Variant)\r\nif k > 5 then\r\nreturn LEN('ab')(k)\r\nend\r\nreturn k\r\nend sub\r\ng(1) & g(2)",
         "12|string", "",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\nx = COLSTRINGS(1)(2) nope\r\nend\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 3, "x = 1\r\nif 0 then\r\nx = COLSTRINGS(1)(2)(3)\r\nend\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "x = 1\r\nif 0 then\r\nx = COLSTRINGS(1)(2)(3)\r\nend\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "x = 1\r\nif 0 then\r\nx = COLSTRINGS(1)(2)(3)\r\nend\r\nx",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "x = 1\r\nif 0 then\r\nx = COLSTRINGS(1)(2)(3)\r\nend\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 10, "b = ''\r\nfor i = 1 to 2\r\nb = b & COLSTRINGS(1)(i) & ','\r\nnext\r\nb",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, "b = ''\r\nfor i = 1 to 2\r\nb = b & COLSTRINGS(1)(i) & ','\r\nnext\r\nb",
         "0,0,|string", "",
         "0,0,|string", ""},
        {false, 64, 12, "b = ''\r\nfor i = 1 to 2\r\nb = b & COLSTRINGS(1)(i) & ','\r\nnext\r\nb",
         "0,0,|string", "",
         "0,0,|string", ""},
};

TEST(ListsReadSkipping, AListInsideAnArgumentFailsWhereTheReaderFails)
{
    runTwoRunCases(kArgumentLists);
}

TEST(ListsReadSkipping, TheStepLimitComesFirstWhereTheReaderMeetsIt)
{
    runTwoRunCases(kAtTheStepLimit);
}

TEST(ListsReadSkipping, ListsEndingAStatementAreStatementsOfTheirOwn)
{
    runTwoRunCases(kListsAsStatements);
}

TEST(ListsReadSkipping, AConditionEndedByAListHasNoThen)
{
    runTwoRunCases(kConditions);
}

// Near the nesting limit the reader's own error comes first once the list stands deep enough.
TEST(ListsReadSkipping, DeepListsMeetTheNestingLimitFirst)
{
    struct Row {
        const char *head, *tail;
        const char* fails; // where the nesting stays inside the limit
    };
    const Row rows[] = {
        {"if 0 then\r\nx = ", "\r\nend\r\n'after'", "2行目 : )がありません"},
        {"if 0 then\r\nif ", " then\r\nx = 1\r\nend\r\nend\r\n'after'", "2行目 : )がありません"},
    };
    for (const Row& r : rows) {
        for (const int k : {396, 397}) {
            std::string s = r.head;
            for (int i = 0; i < k; ++i)
                s += "LEN(";
            s += "COLSTRINGS(1)(2)";
            s += std::string(std::size_t(k), ')');
            s += r.tail;
            const char* want = k == 396 ? r.fails : "2行目 : エラー：式の入れ子が深すぎます";
            runTwoRunCases({{false, 64, 100000, s.c_str(), "", want, "", want}});
        }
    }
    // a condition ended by a list after its groups
    for (const int k : {396, 397}) {
        const std::string s = "if 0 then\r\nif " + std::string(std::size_t(k), '(') + "COLSTRINGS(1)"
                              + std::string(std::size_t(k), ')') + "(2) then\r\nx = 1\r\nend\r\nend\r\n'after'";
        const char* want = k == 396 ? "2行目 : エラー：'then'がありません" : "2行目 : エラー：式の入れ子が深すぎます";
        runTwoRunCases({{false, 64, 100000, s.c_str(), "", want, "", want}});
    }
}

// How deep the reader goes before the list: each list and each group one level, from the
// statement's own level (deeper in a Sub, deeper again for each call to it), led by a value or
// a condition alike; the statement's step comes first.
TEST(ListsReadSkipping, TheNestingLimitBeforeAListCountsEachListOnce)
{
    struct Row {
        const char *head, *open, *close, *core, *tail;
        int firstDeep;           // the fewest opens failing by the nesting
        const char *line, *fails; // the error's line; where the nesting stays inside the limit
    };
    const Row rows[] = {
        {"sub g(k As Variant)\r\nif k > 0 then\r\nreturn g(k - 1)\r\nend\r\nif 0 then\r\nx = ", "LEN(", ")",
         "COLSTRINGS(1)(2)", "\r\nend\r\nreturn 3\r\nend sub\r\ng(1)", 393, "6行目 : ", ")がありません"},
        {"if 1 then\r\nif 0 then\r\n1 + ", "LEN(", ")", "COLSTRINGS(1)(2)", "\r\nend\r\nend\r\n'after'", 396,
         "3行目 : ", ")がありません"},
        {"if 0 then\r\nx = ", "(ABS(", "))", "COLSTRINGS(1)(2)", "\r\nend\r\n'after'", 199, "2行目 : ",
         ")がありません"},
        {"if 0 then\r\nx = ", "(ABS(", "))", "ROWSTRINGS(1)(2) & 'a'", "\r\nend\r\n'after'", 199, "2行目 : ",
         ")がありません"},
        {"sub g()\r\nif 0 then\r\nif ", "(", ")", "COLSTRINGS(1)", "(2) then\r\nx = 1\r\nend\r\nend\r\nreturn 3\r\nend sub\r\ng()",
         396, "3行目 : ", "エラー：'then'がありません"},
        // led by a name: its own list read a level less deep, an operand after it not
        {"if 0 then\r\n", "LEN(", ")", "COLSTRINGS(1)(2)", "\r\nend\r\n'after'", 398, "2行目 : ", ")がありません"},
        {"if 0 then\r\nABS(", "LEN(", ")", "COLSTRINGS(1)(2)", ", 2)\r\nend\r\n'after'", 397, "2行目 : ",
         ")がありません"},
        {"if 0 then\r\ny & ", "LEN(", ")", "COLSTRINGS(1)(2)", "\r\nend\r\n'after'", 397, "2行目 : ", ")がありません"},
        // a return's value read as a statement
        {"sub g()\r\nif 0 then\r\nreturn ", "LEN(", ")", "COLSTRINGS(1)(2)", "\r\nend\r\nreturn 3\r\nend sub\r\ng()", 397,
         "3行目 : ", ")がありません"},
        {"sub g(k As Variant)\r\nif k > 0 then\r\nreturn g(k - 1)\r\nend\r\nif 0 then\r\nreturn 'a' & ", "LEN(", ")",
         "COLSTRINGS(1)(2)", "\r\nend\r\nreturn 3\r\nend sub\r\ng(1)", 393, "6行目 : ", ")がありません"},
    };
    for (const Row& r : rows) {
        for (const int k : {r.firstDeep - 1, r.firstDeep}) {
            std::string s = r.head;
            for (int i = 0; i < k; ++i)
                s += r.open;
            s += r.core;
            for (int i = 0; i < k; ++i)
                s += r.close;
            s += r.tail;
            const std::string want = std::string(r.line) + (k < r.firstDeep ? r.fails : "エラー：式の入れ子が深すぎます");
            // a global Sub is defined again by the second run
            const bool subs = s.compare(0, 4, "sub ") == 0;
            for (const bool global : {false, true})
                if (!(global && subs))
                    runTwoRunCases({{global, 64, 100000, s.c_str(), "", want.c_str(), "", want.c_str()}});
        }
    }
    // the step limit met at the statement's step
    for (const int k : {396, 397}) {
        std::string s = "x = 1\r\nif 0 then\r\nx = ";
        for (int i = 0; i < k; ++i)
            s += "LEN(";
        s += "COLSTRINGS(1)(2)" + std::string(std::size_t(k), ')') + "\r\nend\r\nx";
        const char* steps = "3行目 : エラー：実行ステップ数の上限を超えました";
        const char* deep = k == 397 ? "3行目 : エラー：式の入れ子が深すぎます" : "3行目 : )がありません";
        runTwoRunCases({{false, 64, 2, s.c_str(), "", steps, "", steps}, {false, 64, 3, s.c_str(), "", deep, "", deep}});
    }
}

} // namespace
