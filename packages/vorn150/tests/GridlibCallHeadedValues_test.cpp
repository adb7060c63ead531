// Assignments whose value is a chain headed by a Sub's call ("x = f(i).ROWCOUNT") inside loops:
// the loop runs its own passes, each statement as the reader runs it. Once the last pass is
// over the body is read skipping, where the member's dot after the list fails as the reader's.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
void runRows(const std::vector<LocalGlobalRow>& rows)
{
    runLocalAndGlobal(rows, "f");
}
} // namespace

TEST(CallHeadedValues, AssignedInLoops)
{
    runRows({
        {"sub f(n As Variant)\r\nreturn SELF\r\nend sub\r\nfor i = 1 to 3\r\nx = f(i).ROWCOUNT\r\nnext\r\nx & i", "",
         "5行目 : '.' は数値ではありません"},
        {"sub f(n As Variant)\r\nk = k + n\r\nreturn SELF\r\nend sub\r\nk = 0\r\nwhile k < 5\r\nx = f(2).NAME & k\r\nwend\r\nx",
         "", "7行目 : '.' は数値ではありません"},
        // in a Sub, a name found nowhere in the value
        {"sub f(n As Variant)\r\nreturn SELF\r\nend sub\r\nsub g2(m As Variant)\r\nfor i = 1 to m\r\nt = f(i).CELL(2, i) & t\r\nnext\r\nreturn t\r\nend sub\r\ng2(3)",
         "", "6行目 : エラー：t は未定義です"},
        // read skipping in a block if
        {"sub f(n As Variant)\r\nreturn SELF\r\nend sub\r\nk = 0\r\nif k then\r\nx = f(1).ROWCOUNT\r\nend\r\nk", "",
         "6行目 : '.' は数値ではありません"},
        // a member the sheet lacks, and the member of a number
        {"sub f(n As Variant)\r\nreturn SELF\r\nend sub\r\nfor i = 1 to 3\r\nx = f(i).NOPE\r\nnext", "",
         "5行目 : エラー：f は未定義です"},
        {"sub f(n As Variant)\r\nreturn n\r\nend sub\r\nfor i = 1 to 3\r\nx = f(i).ROWCOUNT\r\nnext", "",
         "5行目 : エラー：ROWCOUNT は n integer のメンバーではありません"},
    });
    // the header, each pass and the statement inside the call counted
    runStepSweep({false, "sub f(n As Variant)\r\nreturn SELF\r\nend sub\r\nfor i = 1 to 3\r\nx = f(i).ROWCOUNT\r\nnext\r\nx & i",
                  "4 4 4 5 2 2 6 5 2 2 6 5 2 2 6 5", "", "5行目 : '.' は数値ではありません", "",
                  "5行目 : '.' は数値ではありません"});
}
