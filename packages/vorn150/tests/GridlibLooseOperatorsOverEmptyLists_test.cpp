// A Sub taking none right of a logic operator or a comparison, its empty list followed by an
// operator binding tighter and a group ("1 and g() + (2))"): the reader calls the name bare,
// ends the value at its "(" and reads the lists as a statement of their own; a value of a class
// has its class member read them, the value going on through the tighter operators.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// g counts its calls in c, s too and returns a list of strings (a value of a class); u returns
// the sheet, r a range, h nothing
const std::string kHead = "c = 0\r\nsub s()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub u()\r\nreturn SELF\r\nend sub\r\nsub r()\r\nreturn $[1, 2, 3, 4]\r\nend sub\r\nsub h()\r\nexit\r\nend sub\r\n";

// Each body is listed twice in a row, once with global false and once with true, so a body added
// or changed needs both rows. The two differ in what the second run gives, and for the body
// defining f in the first run's error too.
struct LooseRow {
    bool global;
    const char* body; // after kHead
    // A value is the result's text, a bar and its type, so "1|1|string" is the string "1|1". For
    // each run either the value or the error is filled and the other is empty.
    const char *value, *error, *secondValue, *secondError;
};

// With g, the operator works on the finished comparison or logic result: "2 = g() + (1))" has g
// return 1, 2 = 1 gives 0, and 0 + 1 gives 1. An assignment takes its value before that, so x in
// "x = 1 xor g() - (1))" stays 0. Rows ending in c show that the Sub ran once per reading. The
// extra ")" belongs to the form: the last three bodies lack it after s and expect a syntax error.
const std::vector<LooseRow> kLoose = {
        {false, "1 and g() + (2))", "3|double", "", "3|double", ""},
        {true, "1 and g() + (2))", "3|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "0 or g( ) * (c)) & '|' & c", "1|1|string", "", "1|1|string", ""},
        {true, "0 or g( ) * (c)) & '|' & c", "1|1|string", "", "", "2行目 : Sub：s は定義済です "},
        {false, "x = 1 xor g() - (1))\r\nx & '|' & c", "0|1|string", "", "0|1|string", ""},
        {true, "x = 1 xor g() - (1))\r\nx & '|' & c", "0|1|string", "", "", "2行目 : Sub：s は定義済です "},
        {false, "2 = g() + (1))", "1|double", "", "1|double", ""},
        {true, "2 = g() + (1))", "1|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 <> g( ) & (c)) <> 1", "0|double", "", "0|double", ""},
        {true, "1 <> g( ) & (c)) <> 1", "0|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "'a' < h() mod (2))", "0|double", "", "0|double", ""},
        {true, "'a' < h() mod (2))", "0|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 and g() = (1))", "1|double", "", "1|double", ""},
        {true, "1 and g() = (1))", "1|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "y = 1 = g() = (c)) + 1\r\ny", "1|double", "", "1|double", ""},
        {true, "y = 1 = g() = (c)) + 1\r\ny", "1|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 and u() + (2))", "2|double", "", "2|double", ""},
        {true, "1 and u() + (2))", "2|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 and u() = (0)) = 1", "1|double", "", "1|double", ""},
        {true, "1 and u() = (0)) = 1", "1|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 = u() * (2)) and 0", "0|integer", "", "0|integer", ""},
        {true, "1 = u() * (2)) and 0", "0|integer", "", "", "2行目 : Sub：s は定義済です "},
        {false, "0 or r() & (2)) or 1", "1|integer", "", "1|integer", ""},
        {true, "0 or r() & (2)) or 1", "1|integer", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 > r( ) + (1)) & 'k'", "2k|string", "", "2k|string", ""},
        {true, "1 > r( ) + (1)) & 'k'", "2k|string", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 and g() / (0))", "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, "1 and g() / (0))", "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：s は定義済です "},
        {false, "0 = h() + (nope))", "", "19行目 : エラー：nope は未定義です", "", "19行目 : エラー：nope は未定義です"},
        {true, "0 = h() + (nope))", "", "19行目 : エラー：nope は未定義です", "", "2行目 : Sub：s は定義済です "},
        {false, "x = 1 or g() \\ (0))", "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, "x = 1 or g() \\ (0))", "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：s は定義済です "},
        {false, "for i = 1 to 3\r\ni and g() + (i))\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {true, "for i = 1 to 3\r\ni and g() + (i))\r\nnext\r\nc", "3|integer", "", "", "2行目 : Sub：s は定義済です "},
        {false, "sub f()\r\ny = 1 or g() + (c))\r\nreturn y\r\nend sub\r\nf() & '|' & f() & '|' & c", "", "7行目 : エラー：c は未定義です", "", "7行目 : エラー：c は未定義です"},
        {true, "sub f()\r\ny = 1 or g() + (c))\r\nreturn y\r\nend sub\r\nf() & '|' & f() & '|' & c", "", "23行目 : ')'がありません", "", "2行目 : Sub：s は定義済です "},
        {false, "x = 1 and s() + (2)) & c\r\nx & '|' & c", "1|1|string", "", "1|1|string", ""},
        {true, "x = 1 and s() + (2)) & c\r\nx & '|' & c", "1|1|string", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 = s() & (2)) = 0", "1|double", "", "1|double", ""},
        {true, "1 = s() & (2)) = 0", "1|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "0 or s() * (2)) + 1 or 0", "1|integer", "", "1|integer", ""},
        {true, "0 or s() * (2)) + 1 or 0", "1|integer", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 <> s() - (1)) and 1", "1|integer", "", "1|integer", ""},
        {true, "1 <> s() - (1)) and 1", "1|integer", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 and s() = (1)) = 1", "0|double", "", "0|double", ""},
        {true, "1 and s() = (1)) = 1", "0|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "y = 'a' < s() + (0)) or c\r\ny & c", "01|string", "", "01|string", ""},
        {true, "y = 'a' < s() + (0)) or c\r\ny & c", "01|string", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 xor s() / (0))", "", "19行目 : ゼロ除算エラー", "", "19行目 : ゼロ除算エラー"},
        {true, "1 xor s() / (0))", "", "19行目 : ゼロ除算エラー", "", "2行目 : Sub：s は定義済です "},
        {false, "for i = 1 to 2\r\nx = i = s( ) + (i)) xor 1\r\nnext\r\nx & '|' & c", "1|2|string", "", "1|2|string", ""},
        {true, "for i = 1 to 2\r\nx = i = s( ) + (i)) xor 1\r\nnext\r\nx & '|' & c", "1|2|string", "", "", "2行目 : Sub：s は定義済です "},
        {false, "2.5 and s() <> (2)) + 1", "2|double", "", "2|double", ""},
        {true, "2.5 and s() <> (2)) + 1", "2|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "0 and s( ) > (0))\r\nc", "1|integer", "", "1|integer", ""},
        {true, "0 and s( ) > (0))\r\nc", "1|integer", "", "", "2行目 : Sub：s は定義済です "},
        {false, "y = (1) >= s() - ('b')) or 1\r\ny", "1|double", "", "1|double", ""},
        {true, "y = (1) >= s() - ('b')) or 1\r\ny", "1|double", "", "", "2行目 : Sub：s は定義済です "},
        {false, "1 and s() = (1) = 1", "", "19行目 : 式の構文エラー", "", "19行目 : 式の構文エラー"},
        {true, "1 and s() = (1) = 1", "", "19行目 : 式の構文エラー", "", "2行目 : Sub：s は定義済です "},
        {false, "1 = s() + (1) = 1", "", "19行目 : 式の構文エラー", "", "19行目 : 式の構文エラー"},
        {true, "1 = s() + (1) = 1", "", "19行目 : 式の構文エラー", "", "2行目 : Sub：s は定義済です "},
        {false, "y = 1 = s() & (1) <> 0\r\ny", "", "19行目 : 式の構文エラー", "", "19行目 : 式の構文エラー"},
        {true, "y = 1 = s() & (1) <> 0\r\ny", "", "19行目 : 式の構文エラー", "", "2行目 : Sub：s は定義済です "},
};

} // namespace

TEST(LooseOperatorsOverEmptyLists, ValuesErrorsAndCalls)
{
    // The rows keep bare pointers into these strings, so texts has to outlive the run below.
    std::vector<std::string> texts;
    texts.reserve(kLoose.size());
    // All texts are joined before the first pointer is taken, since a vector growing later could
    // move its strings and leave the rows pointing at freed memory.
    for (const LooseRow& r : kLoose)
        texts.push_back(kHead + r.body);
    std::vector<TwoRunCase> rows;
    // The index pairs each row with its own text, so texts must stay in the order of kLoose.
    for (std::size_t i = 0; i < kLoose.size(); ++i) {
        const LooseRow& r = kLoose[i];
        rows.push_back({r.global, 64, 100000, texts[i].c_str(), r.value, r.error, r.secondValue, r.secondError});
    }
    runTwoRunCases(rows);
}

TEST(LooseOperatorsOverEmptyLists, EveryStepLimit)
{
    // Each of the three passes calls g and s once, leaving c at 6. The last line calls g again,
    // making c 7: 1 or 7 gives 1, 1 = 2 gives 0, and 0 & c gives "07".
    const std::string loop = "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub s()\r\nc = c + 1\r\n"
                             "return COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 3\r\ni and g() + (i))\r\n"
                             "x = 0 = s() * (c)) // x\r\nnext\r\n1 or g() = (2)) & c";
    // The numbers follow the script's lines. A pass reads 11, then 3 4 4 inside g, 11 again, 12,
    // then 7 8 8 inside s, 12 12 and 13. After the third pass, 11 11 12 12 12 is the body read
    // once more without its calls, as no line of g or s appears there. Moving a line of the script
    // or adding a call changes this list.
    runStepSweep({false, loop.c_str(),
                  "2 6 10 10 10 11 3 4 4 11 12 7 8 8 12 12 13 11 3 4 4 11 12 7 8 8 12 12 13 11 3 4 4 11 12 7 8 8 12 12 13 "
                  "11 11 12 12 12 14 3 4 4 14",
                  "07|string", "", "07|string", ""});
}
