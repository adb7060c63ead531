// Values read skipping whose plain operands before groups past the nesting limit take a
// division or a two-symbol comparison ("y = c / ((((…", "c <> ((((…", "z = c < > ((((…"), and
// values whose not stands where an operand is read ("z = c <> not 1", "z = c & -not …"): they
// fail on their line as the reader fails, at the limit itself and past it, in block parts,
// else parts, one-line ifs and after an exit, and a second run fails the same.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SkippedComparedDeep, DivisionsAndComparisonsBeforeGroups)
{
    runHeadedDeepRows({
            {"if 0 then\r\ny = c / [[1]]\r\nend\r\n3", 397, "3|integer", ""},
            {"if 0 then\r\ny = c / [[1]]\r\nend\r\n3", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"if 1 then\r\nc = 2\r\nelse\r\ny = x / c * [[1]]\r\nend\r\nc", 397, "2|integer", ""},
            {"if 1 then\r\nc = 2\r\nelse\r\ny = x / c * [[1]]\r\nend\r\nc", 398, "", "14行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then y = c / [[1]] else c = 4\r\nc", 397, "4|integer", ""},
            {"if 0 then y = c / [[1]] else c = 4\r\nc", 398, "", "11行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\nc <> [[1]]\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nc <> [[1]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"for i = 1 to 3\r\nc = c + i\r\nexit\r\nz = c >= x - [[1]]\r\nnext\r\nc", 397, "1|integer", ""},
            {"for i = 1 to 3\r\nc = c + i\r\nexit\r\nz = c >= x - [[1]]\r\nnext\r\nc", 398, "", "14行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\nz = c < > 'a' & [[1]]\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nz = c < > 'a' & [[1]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\nz = c <= x / [[1]]\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nz = c <= x / [[1]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\nz = c <= x / [[1]]\r\nend\r\nc", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
            // two slashes together open a comment; apart, the second stands where no operand does
            {"if 0 then\r\nz = c // [[1]]\r\nend\r\nc", 398, "0|integer", ""},
            {"if 0 then\r\nz = c / / [[1]]\r\nend\r\nc", 398, "", "12行目 : 式の構文エラー"},
    });
}

TEST(SkippedComparedDeep, NotWhereAnOperandStands)
{
    runHeadedDeepRows({
            {"for i = 1 to 3\r\nc = c + i\r\nexit\r\nz = c <> not 1\r\nnext\r\nc", 1, "", "14行目 : 式の構文エラー"},
            {"if 0 then\r\nz = c <> not 1\r\nend\r\nc", 1, "", "12行目 : 式の構文エラー"},
            {"if 0 then\r\nz = c & -not [[1]]\r\nend\r\nc", 10, "", "12行目 : 式の構文エラー"},
            {"if 0 then\r\nz = not not x\r\nend\r\nc", 1, "", "12行目 : 式の構文エラー"},
            {"if 0 then\r\nz = x and 1 / not 2\r\nend\r\nc", 1, "", "12行目 : 式の構文エラー"},
            {"if 0 then\r\nz = not x\r\nend\r\nc", 1, "0|integer", ""},
            {"while c > 0\r\nz = c <> not x + [[1]]\r\nwend\r\nc", 398, "", "12行目 : 式の構文エラー"},
            {"sub s(n As Variant)\r\nif n then\r\nz = n <> not 1\r\nend\r\nreturn c\r\nend sub\r\ns(0) & s(1)", 1, "",
             "13行目 : 式の構文エラー"},
            // run, the operands are read first: a name found nowhere fails before the not
            {"if 1 then\r\nz = c <> not 1\r\nend\r\nc", 1, "", "12行目 : 式の構文エラー"},
            {"if 1 then\r\nz = nope <> not 1\r\nend\r\nc", 1, "", "12行目 : エラー：nope は未定義です"},
            {"if 1 then\r\nz = g & not 1\r\nend\r\nc", 1, "", "12行目 : 式の構文エラー"},
    });
}

// a return read skipping first on its line reads its word, then its value as a statement of its
// own at the same nesting; in a one-line if's part the value is read after the if
TEST(SkippedComparedDeep, ReturnsReadSkipping)
{
    runHeadedDeepRows({
            {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 10, "2|integer", ""},
            {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 396, "2|integer", ""},
            {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 397, "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 420, "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then\r\nreturn n / x <= [[1]]\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 396, "2|integer", ""},
            {"sub s(n As Variant)\r\nif n then\r\nreturn n / x <= [[1]]\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 397, "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then\r\nreturn n <> not 1\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 1, "", "13行目 : 式の構文エラー"},
            {"sub s(n As Variant)\r\nfor i = 1 to 2\r\nif i > n then exit\r\nreturn n & [[i]]\r\nnext\r\nreturn n\r\nend sub\r\ns(0)", 396, "0|integer", ""},
            {"sub s(n As Variant)\r\nfor i = 1 to 2\r\nif i > n then exit\r\nreturn n & [[i]]\r\nnext\r\nreturn n\r\nend sub\r\ns(0)", 397, "", "14行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\nreturn x & [[1]]\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nreturn x & [[1]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\nreturn x <> not 1\r\nend\r\nc", 1, "", "12行目 : 式の構文エラー"},
            {"for i = 1 to 3\r\nc = c + i\r\nexit\r\nreturn c * [[1]]\r\nnext\r\nc", 397, "1|integer", ""},
            {"for i = 1 to 3\r\nc = c + i\r\nexit\r\nreturn c * [[1]]\r\nnext\r\nc", 398, "", "14行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then return n & [[1]]\r\nreturn 2\r\nend sub\r\ns(0)", 397, "2|integer", ""},
            {"sub s(n As Variant)\r\nif n then return n & [[1]]\r\nreturn 2\r\nend sub\r\ns(0)", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then return n & [[1]] else c = 2\r\nreturn 2\r\nend sub\r\ns(0)", 10, "", "12行目 : elseの位置が誤っている"},
    });
}

// the passes before the one reading the else part skipped count their steps; that one fails
TEST(SkippedComparedDeep, EveryStepLimit)
{
    const std::string deep = nestedText("x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nif i < 9 then\r\nx = x * 2\r\nelse\r\n"
                                        "z = x / c <= [[1]]\r\nend\r\nnext\r\nx",
                                        420);
    runStepSweep({false, deep.c_str(), "2 2 2 3 4 5 7", "", "7行目 : エラー：式の入れ子が深すぎます", "",
                  "7行目 : エラー：式の入れ子が深すぎます"});
    runStepSweep({false,
                  "x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nif i < 9 then\r\nx = x * 2\r\nelse\r\nz = x <> not 1\r\nend\r\n"
                  "next\r\nx",
                  "2 2 2 3 4 5 7", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"});
    // a skipped return's word and its value each count a step
    runStepSweep({false,
                  "x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nif i < 9 then\r\nx = x * 2\r\nelse\r\nreturn x <> not 1\r\nend\r\n"
                  "next\r\nx",
                  "2 2 2 3 4 5 7 7", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"});
    const std::string ret = nestedText("x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nif i < 9 then\r\nx = x * 2\r\nelse\r\n"
                                       "return x / i >= [[1]]\r\nend\r\nnext\r\nx",
                                       420);
    runStepSweep({false, ret.c_str(), "2 2 2 3 4 5 7 7", "", "7行目 : エラー：式の入れ子が深すぎます", "",
                  "7行目 : エラー：式の入れ子が深すぎます"});
}

} // namespace
