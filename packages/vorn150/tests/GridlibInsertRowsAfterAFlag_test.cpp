// Insert blocks whose rows run after an earlier row left an exit, a continue or a return
// standing: a row runs up to its first if, whose else-part the flag leaves read skipping.
// Each script runs twice in one interpreter, the rows inserted adding up on the sheet.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

// Runs insert-block scripts and checks the value or error of each of two runs and the sheet's row
// count after each. A flag set in one row does not stop the insert: later rows are still added and
// run on to their first if, where a true condition runs the then-part and a false one leaves the
// else-part unrun. In each pair of cases the same script comes with local Subs, then with global
// ones, whose definition fails on the second run. The rows of one run stay for the next, so the
// order of the runs matters: four added rows take the count from 9 to 13, then 17.
TEST(InsertRowsAfterAFlag, TheFirstIfsElseIsReadSkipping)
{
    // a row after the one that set the flag: its first if's else-part is read skipping, whether the
    // condition takes the then-part or not; the rest of the row after the if is read skipping too
    runInsertRowCases({
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nexit\r\nelse\r\nn = n + kin\r\nend\r\nif kin = 15 then\r\nexit\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1006|13|string", "1006|17|string"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nexit\r\nelse\r\nn = n + kin\r\nend\r\nif kin = 15 then\r\nexit\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1006|13|string", "1006|17|string"}, {"", ""}, {13, 17}},
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nexit\r\nend\r\nn = n * 100\r\nend\r\nn & '|' & ROWCOUNT",
         {"27|13|string", "27|17|string"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nexit\r\nend\r\nn = n * 100\r\nend\r\nn & '|' & ROWCOUNT",
         {"27|13|string", "27|17|string"}, {"", ""}, {13, 17}},
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nx = kin\r\nif kin > 9 then\r\nn = n + x\r\nelse\r\nn = n + 1000\r\nexit\r\nend\r\nn = n * 100\r\nend\r\nn & '|' & ROWCOUNT",
         {"1027|13|string", "1027|17|string"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nx = kin\r\nif kin > 9 then\r\nn = n + x\r\nelse\r\nn = n + 1000\r\nexit\r\nend\r\nn = n * 100\r\nend\r\nn & '|' & ROWCOUNT",
         {"1027|13|string", "1027|17|string"}, {"", ""}, {13, 17}},
        {false, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nelse\r\nn = n + kin\r\nend\r\nn = n * 2\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"339|17|string", "339|25|string"}, {"", ""}, {17, 25}},
        {true, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nelse\r\nn = n + kin\r\nend\r\nn = n * 2\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"339|17|string", "339|25|string"}, {"", ""}, {17, 25}},
        {false, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then\r\nreturn n\r\nelse\r\nn = n + kin\r\nend\r\nn = n + 1\r\nend\r\nreturn 0\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"7|0|17|string", "7|0|25|string"}, {"", ""}, {17, 25}},
        {true, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then\r\nreturn n\r\nelse\r\nn = n + kin\r\nend\r\nn = n + 1\r\nend\r\nreturn 0\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"7|0|17|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {17, 17}},
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin > 6 then\r\nn = n + kin / 0\r\nelse\r\nexit\r\nend\r\nend\r\nn",
         {"", ""}, {"5行目 : ゼロ除算エラー", "5行目 : ゼロ除算エラー"}, {11, 13}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin > 6 then\r\nn = n + kin / 0\r\nelse\r\nexit\r\nend\r\nend\r\nn",
         {"", ""}, {"5行目 : ゼロ除算エラー", "5行目 : ゼロ除算エラー"}, {11, 13}},
    });
}

// A one-line if counts as a row's first if, so what stands before it still runs in every row and
// what follows is skipped once the flag is set. In the first script kin goes 6, 9, 12, 15: row 6
// adds 1000, row 9 exits, and row 12 adds nothing although its kin matches the block if. In the
// second, row 6 exits after n = n + 1, yet rows 9, 12 and 15 each still add 1, giving 4; neither
// the division by zero nor the multiplication is reached.
TEST(InsertRowsAfterAFlag, FlagsSetBeforeTheIf)
{
    // the flag set by an earlier one-line if: the block's first if is that one, and an if with an
    // else after it is read skipping; conditions the reader reads (a property, a call, a name
    // found nowhere) as well
    runInsertRowCases({
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1000|13|string", "1000|17|string"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1000|13|string", "1000|17|string"}, {"", ""}, {13, 17}},
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 6 then exit\r\nif kin = 15 then\r\nn = n + kin\r\nelse\r\ny = 1 / 0\r\nend\r\nn = n * 100\r\nend\r\nn & '|' & ROWCOUNT",
         {"4|13|string", "4|17|string"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 6 then exit\r\nif kin = 15 then\r\nn = n + kin\r\nelse\r\ny = 1 / 0\r\nend\r\nn = n * 100\r\nend\r\nn & '|' & ROWCOUNT",
         {"4|13|string", "4|17|string"}, {"", ""}, {13, 17}},
        {false, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif q = 2 then continue\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 1\r\nend\r\nend\r\nn = n * 2\r\nnext\r\nn & '|' & ROWCOUNT",
         {"116|17|string", "116|25|string"}, {"", ""}, {17, 25}},
        {true, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif q = 2 then continue\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 1\r\nend\r\nend\r\nn = n * 2\r\nnext\r\nn & '|' & ROWCOUNT",
         {"116|17|string", "116|25|string"}, {"", ""}, {17, 25}},
        {false, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"0|0|17|string", "0|0|25|string"}, {"", ""}, {17, 25}},
        {true, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"0|0|17|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {17, 17}},
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif nope then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nend\r\nn",
         {"", ""}, {"4行目 : エラー：nope は未定義です", "4行目 : エラー：nope は未定義です"}, {10, 11}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif nope then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nend\r\nn",
         {"", ""}, {"4行目 : エラー：nope は未定義です", "4行目 : エラー：nope は未定義です"}, {10, 11}},
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif ROWCOUNT > 11 then\r\nn = n + ROWCOUNT\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1000|13|string", "14|17|string"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif ROWCOUNT > 11 then\r\nn = n + ROWCOUNT\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1000|13|string", "14|17|string"}, {"", ""}, {13, 17}},
        {false, "sub h(v As Variant)\r\nreturn v\r\nend sub\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif h(kin) = 12 then\r\nn = n + h(kin)\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1000|13|string", "1000|17|string"}, {"", ""}, {13, 17}},
        {true, "sub h(v As Variant)\r\nreturn v\r\nend sub\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif h(kin) = 12 then\r\nn = n + h(kin)\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1000|13|string", ""}, {"", "1行目 : Sub：h は定義済です "}, {13, 13}},
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif kin = 12 then\r\nn = n + kin\r\nexit\r\nn = 5\r\nelse\r\nn = n + 1000\r\nend\r\nn = 7\r\nend\r\nn & '|' & ROWCOUNT",
         {"7|13|string", "7|17|string"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif kin = 12 then\r\nn = n + kin\r\nexit\r\nn = 5\r\nelse\r\nn = n + 1000\r\nend\r\nn = 7\r\nend\r\nn & '|' & ROWCOUNT",
         {"7|13|string", "7|17|string"}, {"", ""}, {13, 17}},
    });
}

// Without a flag, the value after a return is worked out even when its one-line if is false. In
// the script dividing by 12 - kin, f(9) returns at row 9 and its row 12 skips the division, so all
// four rows go in and the count is 13. In f(99) no row matches, yet row 12 divides by zero after
// three more rows, which gives 16. The second local run adds seven again for 23, while the global
// one stops at the Sub's definition and leaves 16.
TEST(InsertRowsAfterAFlag, SkippedReturnsValues)
{
    // "if … then return value" first in a row after a return: the value after the skipped return
    // is read skipping where the exit stands with the return, run where only the return stands
    runInsertRowCases({
        {false, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nn = n + kin\r\nend\r\nreturn n\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"6|42|17|string", "6|42|25|string"}, {"", ""}, {17, 25}},
        {true, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nn = n + kin\r\nend\r\nreturn n\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"6|42|17|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {17, 17}},
        {false, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = a then return n / (12 - kin)\r\nn = n + kin\r\nend\r\nreturn n\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"6行目 : ゼロ除算エラー", "6行目 : ゼロ除算エラー"}, {16, 23}},
        {true, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = a then return n / (12 - kin)\r\nn = n + kin\r\nend\r\nreturn n\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"6行目 : ゼロ除算エラー", "1行目 : Sub：f は定義済です "}, {16, 16}},
        {false, "sub f(a As Variant)\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return q * 100 + kin\r\nn = kin\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(0) & '|' & ROWCOUNT",
         {"106|0|21|string", "106|0|33|string"}, {"", ""}, {21, 33}},
        {true, "sub f(a As Variant)\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return q * 100 + kin\r\nn = kin\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(0) & '|' & ROWCOUNT",
         {"106|0|21|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {21, 21}},
        {false, "n = 0\r\nb = 9\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nx = code & i\r\nif kin = a then return n\r\nif n > 5 then\r\nn = n * 2\r\nelse\r\ncontinue\r\nend\r\nn = n * 2\r\ny = 1 / 0\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"15行目 : ゼロ除算エラー", "15行目 : ゼロ除算エラー"}, {15, 21}},
        {true, "n = 0\r\nb = 9\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nx = code & i\r\nif kin = a then return n\r\nif n > 5 then\r\nn = n * 2\r\nelse\r\ncontinue\r\nend\r\nn = n * 2\r\ny = 1 / 0\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"15行目 : ゼロ除算エラー", "15行目 : ゼロ除算エラー"}, {15, 21}},
        {false, "n = 0\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 1 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nn = n + 1\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"2|integer", "2|integer"}, {"", ""}, {14, 19}},
        {true, "n = 0\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 1 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nn = n + 1\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"2|integer", "2|integer"}, {"", ""}, {14, 19}},
    });
}

// A continue met after a return is what keeps the loop going. In the for script row 3 makes n 4
// and returns it, row 6 continues, and the remaining rows only add 1 each, up to 8. The line after
// the insert makes that 108, and row 3 of the second turn returns 109 + 3 = 112. That later return
// replaces the earlier value and is the script's result in place of its last line, so no row count
// is joined to it and the type stays integer.
TEST(InsertRowsAfterAFlag, AReturnStandingWithoutTheExit)
{
    // a loop around the insert takes the exit a return set, the return still standing: the rows
    // after it run whole, their ifs ending as with no flag, and each return met is the value
    runInsertRowCases({
        {false, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then continue\r\nn = n + kin\r\nreturn n\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"112|integer", "112|integer"}, {"", ""}, {19, 29}},
        {true, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then continue\r\nn = n + kin\r\nreturn n\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"112|integer", "112|integer"}, {"", ""}, {19, 29}},
        {false, "n = 0\r\nwhile n < 200\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then continue\r\nn = n + kin\r\nreturn n\r\nend\r\nn = n + 100\r\nwend\r\nn & '|' & ROWCOUNT",
         {"196|integer", "196|integer"}, {"", ""}, {134, 259}},
        {true, "n = 0\r\nwhile n < 200\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then continue\r\nn = n + kin\r\nreturn n\r\nend\r\nn = n + 100\r\nwend\r\nn & '|' & ROWCOUNT",
         {"196|integer", "196|integer"}, {"", ""}, {134, 259}},
        {false, "sub f(a As Variant)\r\nn = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nn = n + 1\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nreturn 'e' & n\r\nend sub\r\nf(9) & '|' & ROWCOUNT",
         {"1|13|string", "1|17|string"}, {"", ""}, {13, 17}},
        {true, "sub f(a As Variant)\r\nn = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nn = n + 1\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nreturn 'e' & n\r\nend sub\r\nf(9) & '|' & ROWCOUNT",
         {"1|13|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {13, 13}},
        {false, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return n\r\nif kin > 3 then\r\nn = n * 10\r\nend\r\nx = 1 / (15 - kin)\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"11|integer", "11|integer"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return n\r\nif kin > 3 then\r\nn = n * 10\r\nend\r\nx = 1 / (15 - kin)\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"11|integer", "11|integer"}, {"", ""}, {13, 17}},
    });
}
