// A "wend" no loop is reading is an empty operand: the value held goes on with the operators
// after it, on its line or the next, or the statement ends there.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// the loop is passed over first, then entered by a jump to a label inside it
const char* const kJumpedPlus =
    "c = 0\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nwend + 1\r\ns = s & '/'\r\nend\r\n"
    "if c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns";

TEST(StrayWendValues, TheValueHeldGoesOn)
{
    runTwoRunCases({
        {false, 64, 100000, kJumpedPlus, "/1/2/|string", "", "/1/2/|string", ""},
        {true, 64, 100000, kJumpedPlus, "/1/2/|string", "", "", "5行目 : label：L1 は定義済です "},
        {false, 64, 7, kJumpedPlus, "", "8行目 : エラー：実行ステップ数の上限を超えました",
         "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "c = 2\r\ns = 'x'\r\ns\r\nwend\r\n& c", "x2|string", "", "x2|string", ""},
        {false, 64, 100000, "c = 2\r\ns = 'x'\r\nwend\r\n+ c\r\ns", "x|string", "", "x|string", ""},
        {false, 64, 100000, "c = 2\r\nwend - c\r\n", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 2\r\ns = 3\r\nwend * s ^ 2\r\n", "81|double", "", "81|double", ""},
        {false, 64, 100000, "for c = 1 to 2\r\ns = c\r\nwend\r\n+ 10\r\nnext\r\ns", "2|integer", "", "2|integer", ""},
        {false, 64, 7, "for c = 1 to 2\r\ns = c\r\nwend\r\n+ 10\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

TEST(StrayWendValues, FailuresAfterIt)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 2\r\nwend\r\n+ zz\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "for c = 1 to 3\r\ns = c\r\nwend\r\nmod (c - 2)\r\nnext\r\ns",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        // the loop's own "wend" ends it: the line after it is a statement of its own
        {false, 64, 100000,
         "c = 0\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nwend\r\n* 2\r\n- c\r\ns = s & '/'\r\nend\r\n"
         "if c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns",
         "", "8行目 : 式の構文エラー", "", "8行目 : 式の構文エラー"},
    });
}

} // namespace
