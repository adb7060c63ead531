// Where the reader fails before it reads a name found nowhere: an operator where a list's
// operand is wanted (only a sign or "not" may stand there), an empty argument or group in a
// Sub's list, the symbol after a while's continue read as a bad number, and a Sub's bare name
// whose list stands below it, made before the name in the list can fail. Read skipping, an if
// whose condition holds a range of a wrong count fails at its "]" whatever its part returns.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    const char* script;
    const char* value;
    const char* error;
};

// an operator opening a list's argument or a group in it fails as a syntax error, whatever
// names follow; a sign or "not" is read as one, and the name after it fails
TEST(OperandWantedFirst, OperatorOpeningAListArgument)
{
    const std::vector<Row> rows = {
            {"x = LEN( * k)", "", "1行目 : 式の構文エラー"},
            {"x = LEN( ^ k)\r\nx", "", "1行目 : 式の構文エラー"},
            {"t = 'abc'\r\nx = t( * k)", "", "2行目 : 式の構文エラー"},
            {"if ABS( = nope) then x = 1", "", "1行目 : 式の構文エラー"},
            {"if LEN( * k) then\r\nx = 1\r\nend", "", "1行目 : 式の構文エラー"},
            {"return LEN( * k) + 1", "", "1行目 : 式の構文エラー"},
            {"LEN( * #1)", "", "1行目 : 式の構文エラー"},
            {"x = LEN(1, * k)", "", "1行目 : 式の構文エラー"},
            {"x = LEN(\r\n* k)", "", "2行目 : 式の構文エラー"},
            {"x = ABS( or nope)", "", "1行目 : 式の構文エラー"},
            {"x = LEN( & k, 1)", "", "1行目 : 式の構文エラー"},
            {"x = LEN((* k))", "", "1行目 : 式の構文エラー"},
            {"x = LEN( - k)", "", "1行目 : エラー：k は未定義です"},
            {"x = LEN( not k)", "", "1行目 : エラー：k は未定義です"},
            {"x = LEN( + k)", "", "1行目 : エラー：k は未定義です"},
    };
    runAlikeBothWays(rows);
}

TEST(OperandWantedFirst, OperatorOpeningASubsArgument)
{
    runSweptValueRows({
            {"x = w( * k)", "2 6", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
            {"w( ^ nope)", "2 6", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
            {"return w(1) + w( / k)", "2 6 6 3 4 4", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
    });
}

// the reader takes the symbol after "continue" and fails there on the pass's first continue
// where it is a bad number; "#" reads it raw; a statement after the word is not read
TEST(OperandWantedFirst, BadNumberAfterAWhilesContinue)
{
    runSweptValueRows({
            {"k = 0\r\nwhile k < 2\r\nk = k + 1\r\ncontinue\r\n1.2.3\r\nwend\r\nk", "2 6 7 8 9", "",
             "10行目 : '1.2.3' は数値ではありません", "", "10行目 : '1.2.3' は数値ではありません"},
            {"k = 0\r\nwhile k < 2\r\nk = w(k) + 1\r\nif k then continue\r\n#.\r\nwend\r\nk", "2 6 7 8 3 4 4 9 9", "",
             "10行目 : '.' は数値ではありません", "", "10行目 : '.' は数値ではありません"},
            {"k = 0\r\nwhile k < 2\r\nk = k + 1\r\ncontinue\r\n\r\n0.1. <> w(1)\r\nwend\r\nk", "2 6 7 8 9", "",
             "11行目 : '0.1.' は数値ではありません", "", "11行目 : '0.1.' は数値ではありません"},
            {"k = 0\r\nwhile k < 2\r\nk = k + 1\r\ncontinue\r\n# 1.2\r\nwend\r\nk & c", "2 6 7 8 9 10 8 9 10 8 9 10 12",
             "20|string", "", "20|string", ""},
            {"k = 0\r\nwhile k < 2\r\nk = k + 1\r\ncontinue\r\nx = 1.2.3\r\nwend\r\nk & c", "2 6 7 8 9 10 8 9 10 8 9 10",
             "", "10行目 : '1.2.3' は数値ではありません", "", "10行目 : '1.2.3' は数値ではありません"},
            {"sub f(n As Variant)\r\nk = 0\r\nwhile k < n\r\nk = w(k) + 1\r\ncontinue\r\n.\r\nwend\r\nreturn k\r\nend sub\r\n"
             "f(3) & c",
             "2 6 15 7 8 9 3", "", "3行目 : エラー：c は未定義です", "", "11行目 : '.' は数値ではありません"},
    });
}

// g's name, then its list on a later line: the reader calls g (taking no arguments) first
TEST(OperandWantedFirst, SubCalledBeforeItsListBelowFails)
{
    const std::string g = "sub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n";
    const std::vector<std::string> s = {
            g + "g\r\n(nope / 2)",
            g + "x = g\r\n\r\n(#1)",
            g + "for i = 1 to 2\r\nreturn 1 + g\r\n(2 + nope)\r\nnext",
            g + "sub f()\r\ny = w(1) & g\r\n(nope)\r\nreturn 0\r\nend sub\r\nf()",
            g + "g\r\n(2)\r\nc",
    };
    runSweptValueRows({
            {s[0].c_str(), "2 6 10 7 8 8 11", "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
            {s[1].c_str(), "2 6 10 7 8 8 12", "", "12行目 : エラー：#1 は未定義です", "", "12行目 : エラー：#1 は未定義です"},
            {s[2].c_str(), "2 6 10 10 10 11 11 7 8 8 12", "11|double", "", "11|double", ""},
            {s[3].c_str(), "2 6 10 15 11 3", "", "3行目 : エラー：c は未定義です", "", "12行目 : エラー：nope は未定義です"},
            {s[4].c_str(), "2 6 10 7 8 8 11 12", "10|integer", "", "10|integer", ""},
    });
}

// h takes two: an empty first argument wants the list's ")" at the symbol after the "," (a bad
// number failing as it is read), an empty group its own ")"; after g's "()" the list's ")" is
// wanted on that line, g called first
TEST(OperandWantedFirst, EmptyArgumentsInASubsList)
{
    const std::string h = "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub g()\r\nc = c + 10\r\n"
                          "return c\r\nend sub\r\n";
    const char* const bodies[] = {
            "x = h(,\r\n\r\nnope)", "x = h(,\r\n1.2.3)", "return h(, .)", "x = h((), k)",
            "h((),\r\nk)", "return h(g(),\r\n-k)", "x = LEN(h(g(),\r\n\r\nw(0)))", "x = h(g(),\r\n2)",
    };
    std::vector<std::string> s;
    for (const char* b : bodies)
        s.push_back(h + b);
    const char* const wanted = "13行目 : h：関数呼び出しに')'がありません";
    runSweptValueRows({
            {s[0].c_str(), "2 6 9 13", "", "15行目 : h：関数呼び出しに')'がありません", "",
             "15行目 : h：関数呼び出しに')'がありません"},
            {s[1].c_str(), "2 6 9 13", "", "14行目 : '1.2.3' は数値ではありません", "", "14行目 : '1.2.3' は数値ではありません"},
            {s[2].c_str(), "2 6 9 13 13", "", "13行目 : '.' は数値ではありません", "", "13行目 : '.' は数値ではありません"},
            {s[3].c_str(), "2 6 9 13", "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
            {s[4].c_str(), "2 6 9 13", "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
            {s[5].c_str(), "2 6 9 13 13 10 11 11", "", wanted, "", wanted},
            {s[6].c_str(), "2 6 9 13 10 11 11", "", wanted, "", wanted},
            {s[7].c_str(), "2 6 9 13 10 11 11", "", wanted, "", wanted},
    });
}

TEST(OperandWantedFirst, SkippedIfReturningWithARangeOfAWrongCount)
{
    runSweptValueRows({
            {"if 0 then\r\nif $[1, 2, 3] then return 1\r\nend\r\nc", "2 6 7", "",
             "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
            {"for i = 1 to 0\r\nif $[1] then return w(1)\r\nnext\r\nc", "2 6 6 6 7", "",
             "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
            {"if 0 then\r\nif 1 + $[1, 2, 3] then return 1 &\r\nc\r\nend\r\nc", "2 6 7", "",
             "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
            {"if 1 then\r\nc = 5\r\nelse\r\nif $[] then return 1 else x = 2\r\nend\r\nc", "2 6 7 9", "",
             "9行目 : エラー：型が合いません", "", "9行目 : エラー：型が合いません"},
            {"if 0 then\r\nif $[1, 2] then return 1\r\nend\r\nc", "2 6 7 7 7 9", "0|integer", "", "0|integer", ""},
    });
}

// a variable alone, then a group on the next line: two statements, the second taking its step
// before the name found nowhere in it fails, whether or not it names the variable again
TEST(OperandWantedFirst, GroupBelowAVariableNamingItAgain)
{
    const std::string p = "sub p(n As Double)\r\nreturn n\r\nend sub\r\nc\r\n(nope) ";
    const std::vector<std::string> s = {p + "/ p(-c, 2)\r\nc", p + "/ (not c)\r\nc", p + "+ p(c, not 2)\r\nc",
                                        p + "/ p(not 1, 2)\r\nc"};
    const char* const e = "10行目 : エラー：nope は未定義です";
    std::vector<SweptValueRow> rows;
    for (const std::string& t : s)
        rows.push_back({t.c_str(), "2 6 9 10", "", e, "", e});
    runSweptValueRows(rows);
}

} // namespace
