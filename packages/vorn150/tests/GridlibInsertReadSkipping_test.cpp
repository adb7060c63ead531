// Insert statements read skipping (on a loop's last pass, in an if's part not taken), and the rest
// of a row's block after a return: the reader passes over the source, reads the control and the
// condition, then the block's statements up to its "end", all skipping.
// Each script runs twice in one interpreter, the rows inserted adding up on the sheet.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// One script with what its two runs must give. The rows below are brace lists filled by position,
// so the order of the members matters: value and error have the same type, and swapping them would
// still compile while turning every expectation round.
struct SkipCase {
    // Whether Subs outlive a run. With true, a script that defines f must fail on its second run
    // with "1行目 : Sub：f は定義済です ", whatever the first run gave; scripts without a Sub expect the
    // same under both settings.
    bool global;
    // Steps one run may take; the count starts afresh for the second run, since scripts without a
    // Sub meet the limit at the same place both times. 100000 is far above what these scripts
    // need. The small numbers close in on one statement: where 56 fails on the last line and 57
    // passes, the script takes exactly 57 steps, so a change in how skipped statements are counted
    // shows up as a shifted line.
    long long steplimit;
    // Lines end in \r\n, and the line numbers in the expected errors count them from 1, so adding
    // or removing a line in a script shifts its errors too.
    const char* script;
    // The last "|" parts value from type; earlier ones come from the script's own joins, as in
    // "14|17|string". "|error" is an empty value of type error, which is not the same as the empty
    // string standing for a failed run.
    const char* value[2]; // "value|type" of each run, empty on an error
    // Empty when the run is to succeed. A run fills either its value or its error, never both.
    const char* error[2];
    // Checked for failed runs as well: rows inserted before an error stay. A run that inserts
    // nothing leaves 9, so 9 is where each case starts. The second run adds to what the first
    // left: 17 = 9 + 8, then 25 = 17 + 8. Where the second run fails on a Sub already defined, the
    // count stays as it was, as in {21, 21}.
    int rows[2]; // the sheet's rows after each run
};

// Runs the rows in the order they are listed. Since each case's counts start again from 9, no case
// may depend on the rows inserted by the one before it.
void runSkipCases(const std::vector<SkipCase>& cases)
{
    // The limit is handed over beside the case itself, so both must come from the same row of the
    // table.
    for (const SkipCase& c : cases)
        expectInsertRuns(c, c.steplimit);
}
} // namespace

TEST(InsertReadSkipping, ALoopsLastPassReadsItsInsertSkipping)
{
    // a loop's last pass reads its body skipping: an insert there, its block holding a continue,
    // a return or a loop, read so to its "end", a step limit met on the way where the reader meets it
    runSkipCases({
        {false, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"14|17|string", "14|25|string"}, {"", ""}, {17, 25}},
        {false, 50, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"3行目 : エラー：実行ステップ数の上限を超えました", "3行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {false, 52, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"4行目 : エラー：実行ステップ数の上限を超えました", "4行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {false, 54, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"6行目 : エラー：実行ステップ数の上限を超えました", "6行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {false, 55, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"8行目 : エラー：実行ステップ数の上限を超えました", "8行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {false, 56, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {false, 57, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"14|17|string", "14|25|string"}, {"", ""}, {17, 25}},
        {true, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"14|17|string", "14|25|string"}, {"", ""}, {17, 25}},
        {true, 50, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"3行目 : エラー：実行ステップ数の上限を超えました", "3行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {true, 52, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"4行目 : エラー：実行ステップ数の上限を超えました", "4行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {true, 54, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"6行目 : エラー：実行ステップ数の上限を超えました", "6行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {true, 55, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"8行目 : エラー：実行ステップ数の上限を超えました", "8行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {true, 56, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {true, 57, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then\r\nn = n + 1\r\ncontinue\r\nend\r\nn = n + kin\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"14|17|string", "14|25|string"}, {"", ""}, {17, 25}},
        {false, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"3|integer", "3|integer"}, {"", ""}, {17, 25}},
        {true, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"3|integer", "3|integer"}, {"", ""}, {17, 25}},
        {false, 100000, "n = 0\r\nq = 0\r\nwhile q < 2\r\nq = q + 1\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then continue\r\nn = n + kin\r\nend\r\nwend",
         {"0|double", "0|double"}, {"", ""}, {19, 29}},
        {true, 100000, "n = 0\r\nq = 0\r\nwhile q < 2\r\nq = q + 1\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then continue\r\nn = n + kin\r\nend\r\nwend",
         {"0|double", "0|double"}, {"", ""}, {19, 29}},
        {false, 100000, "sub f(a As Variant)\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return q * 100 + kin\r\nn = kin\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(0) & '|' & ROWCOUNT",
         {"106|0|21|string", "106|0|33|string"}, {"", ""}, {21, 33}},
        {true, 100000, "sub f(a As Variant)\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return q * 100 + kin\r\nn = kin\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(0) & '|' & ROWCOUNT",
         {"106|0|21|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {21, 21}},
        {false, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nfor j = 1 to 2\r\nif j = 2 then continue\r\nn = n + j\r\nnext\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"8|17|string", "8|25|string"}, {"", ""}, {17, 25}},
        {true, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nfor j = 1 to 2\r\nif j = 2 then continue\r\nn = n + j\r\nnext\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"8|17|string", "8|25|string"}, {"", ""}, {17, 25}},
    });
}

// No script here ends in an expression, so the run's value is what the skipped reading left
// behind. 'c' stays although the condition 0 inserts nothing, hence {9, 9}. Without a block, `kin
// > 3` read skipping leaves its left side, 3. With `n = -kin` before the if, -3 survives the if.
// In the last script "-3|double" is 1 - 4: the minus and its group are read as part of the
// control's value `i = 1 -(4)`, not as a condition, so rows are inserted there: 9 + 5 = 14, then
// 19.
TEST(InsertReadSkipping, TheValueASkippedInsertLeaves)
{
    // the run's value after a loop whose last pass read an insert skipping: what the block's
    // statements leave, or else its condition (an if in the block puts back the value it found)
    runSkipCases({
        {false, 100000, "for q = 1 to 2\r\ninsert src i = 1 0 then\r\n'c'\r\nend\r\nnext",
         {"c|string", "c|string"}, {"", ""}, {9, 9}},
        {true, 100000, "for q = 1 to 2\r\ninsert src i = 1 0 then\r\n'c'\r\nend\r\nnext",
         {"c|string", "c|string"}, {"", ""}, {9, 9}},
        {false, 100000, "for q = 1 to 2\r\ninsert one i = 1 kin > 3\r\nnext",
         {"3|integer", "3|integer"}, {"", ""}, {9, 9}},
        {true, 100000, "for q = 1 to 2\r\ninsert one i = 1 kin > 3\r\nnext",
         {"3|integer", "3|integer"}, {"", ""}, {9, 9}},
        {false, 100000, "for q = 1 to 2\r\ninsert src i = 1 'k' then\r\nif kin = 9 then continue\r\nend\r\nnext",
         {"k|string", "k|string"}, {"", ""}, {9, 9}},
        {true, 100000, "for q = 1 to 2\r\ninsert src i = 1 'k' then\r\nif kin = 9 then continue\r\nend\r\nnext",
         {"k|string", "k|string"}, {"", ""}, {9, 9}},
        {false, 100000, "for q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nn = -kin\r\nif kin = 9 then continue\r\nend\r\nnext",
         {"-3|integer", "-3|integer"}, {"", ""}, {17, 25}},
        {true, 100000, "for q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nn = -kin\r\nif kin = 9 then continue\r\nend\r\nnext",
         {"-3|integer", "-3|integer"}, {"", ""}, {17, 25}},
        {false, 100000, "for q = 1 to 2\r\ninsert src i = 1 -(4) then\r\nend\r\nnext",
         {"-3|double", "-3|double"}, {"", ""}, {14, 19}},
        {true, 100000, "for q = 1 to 2\r\ninsert src i = 1 -(4) then\r\nend\r\nnext",
         {"-3|double", "-3|double"}, {"", ""}, {14, 19}},
    });
}

TEST(InsertReadSkipping, AnInsertInAPartNotTaken)
{
    // an insert in an if's part not taken is read skipping: a continue in its block fails outside
    // any loop as the reader reads it, and goes by inside one
    runSkipCases({
        {false, 100000, "n = 0\r\nif 0 then\r\ninsert src i = 1 kin > 3 then\r\ncontinue\r\nend\r\nend\r\nn",
         {"", ""}, {"4行目 : continueがループの中にない", "4行目 : continueがループの中にない"}, {9, 9}},
        {true, 100000, "n = 0\r\nif 0 then\r\ninsert src i = 1 kin > 3 then\r\ncontinue\r\nend\r\nend\r\nn",
         {"", ""}, {"4行目 : continueがループの中にない", "4行目 : continueがループの中にない"}, {9, 9}},
        {false, 100000, "n = 0\r\nfor q = 1 to 2\r\nif q = 2 then\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then continue\r\nn = n + 1\r\nend\r\nend\r\nn = n + 10\r\nnext\r\nn & '|' & ROWCOUNT",
         {"11|13|string", "11|17|string"}, {"", ""}, {13, 17}},
        {true, 100000, "n = 0\r\nfor q = 1 to 2\r\nif q = 2 then\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then continue\r\nn = n + 1\r\nend\r\nend\r\nn = n + 10\r\nnext\r\nn & '|' & ROWCOUNT",
         {"11|13|string", "11|17|string"}, {"", ""}, {13, 17}},
    });
}

TEST(InsertReadSkipping, TheBlocksRestAfterAReturn)
{
    // a row's return leaves the rest of its block read skipping up to its "end": the value held,
    // a continue with no loop around, and a step limit met there or just past it as the reader meets them
    runSkipCases({
        {false, 100000, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"0|0|17|string", "0|0|25|string"}, {"", ""}, {17, 25}},
        {false, 68, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {false, 69, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：実行ステップ数の上限を超えました"}, {17, 25}},
        {false, 70, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"0|0|17|string", "0|0|25|string"}, {"", ""}, {17, 25}},
        {true, 100000, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"0|0|17|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {17, 17}},
        {true, 68, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "1行目 : Sub：f は定義済です "}, {17, 17}},
        {true, 69, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "1行目 : Sub：f は定義済です "}, {17, 17}},
        {true, 70, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = a then return n\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 100\r\nend\r\nend\r\nreturn 0\r\nend sub\r\nf(6) & '|' & f(99) & '|' & ROWCOUNT",
         {"0|0|17|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {17, 17}},
        {false, 100000, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return\r\n'z'\r\nx = -kin\r\nend",
         {"|error", "|error"}, {"", ""}, {13, 17}},
        {false, 26, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return\r\n'z'\r\nx = -kin\r\nend",
         {"", ""}, {"5行目 : エラー：実行ステップ数の上限を超えました", "5行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {false, 27, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return\r\n'z'\r\nx = -kin\r\nend",
         {"", ""}, {"6行目 : エラー：実行ステップ数の上限を超えました", "6行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {false, 28, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return\r\n'z'\r\nx = -kin\r\nend",
         {"|error", "|error"}, {"", ""}, {13, 17}},
        {true, 100000, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return\r\n'z'\r\nx = -kin\r\nend",
         {"|error", "|error"}, {"", ""}, {13, 17}},
        {true, 26, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return\r\n'z'\r\nx = -kin\r\nend",
         {"", ""}, {"5行目 : エラー：実行ステップ数の上限を超えました", "5行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {true, 27, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return\r\n'z'\r\nx = -kin\r\nend",
         {"", ""}, {"6行目 : エラー：実行ステップ数の上限を超えました", "6行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {true, 28, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then return\r\n'z'\r\nx = -kin\r\nend",
         {"|error", "|error"}, {"", ""}, {13, 17}},
        {false, 100000, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then return n + 1\r\nfor j = 1 to 2\r\nn = n + j\r\nnext\r\ny = 1 / 0\r\nend\r\nn",
         {"1|double", "1|double"}, {"", ""}, {13, 17}},
        {false, 41, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then return n + 1\r\nfor j = 1 to 2\r\nn = n + j\r\nnext\r\ny = 1 / 0\r\nend\r\nn",
         {"", ""}, {"5行目 : エラー：実行ステップ数の上限を超えました", "5行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {false, 42, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then return n + 1\r\nfor j = 1 to 2\r\nn = n + j\r\nnext\r\ny = 1 / 0\r\nend\r\nn",
         {"", ""}, {"7行目 : エラー：実行ステップ数の上限を超えました", "7行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {false, 43, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then return n + 1\r\nfor j = 1 to 2\r\nn = n + j\r\nnext\r\ny = 1 / 0\r\nend\r\nn",
         {"1|double", "1|double"}, {"", ""}, {13, 17}},
        {true, 100000, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then return n + 1\r\nfor j = 1 to 2\r\nn = n + j\r\nnext\r\ny = 1 / 0\r\nend\r\nn",
         {"1|double", "1|double"}, {"", ""}, {13, 17}},
        {true, 41, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then return n + 1\r\nfor j = 1 to 2\r\nn = n + j\r\nnext\r\ny = 1 / 0\r\nend\r\nn",
         {"", ""}, {"5行目 : エラー：実行ステップ数の上限を超えました", "5行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {true, 42, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then return n + 1\r\nfor j = 1 to 2\r\nn = n + j\r\nnext\r\ny = 1 / 0\r\nend\r\nn",
         {"", ""}, {"7行目 : エラー：実行ステップ数の上限を超えました", "7行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {true, 43, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then return n + 1\r\nfor j = 1 to 2\r\nn = n + j\r\nnext\r\ny = 1 / 0\r\nend\r\nn",
         {"1|double", "1|double"}, {"", ""}, {13, 17}},
        {false, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"6|integer", "6|integer"}, {"", ""}, {13, 17}},
        {false, 34, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"", ""}, {"5行目 : エラー：実行ステップ数の上限を超えました", "5行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {false, 35, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"", ""}, {"6行目 : エラー：実行ステップ数の上限を超えました", "6行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {false, 36, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"6|integer", "6|integer"}, {"", ""}, {13, 17}},
        {true, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"6|integer", "6|integer"}, {"", ""}, {13, 17}},
        {true, 34, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"", ""}, {"5行目 : エラー：実行ステップ数の上限を超えました", "5行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {true, 35, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"", ""}, {"6行目 : エラー：実行ステップ数の上限を超えました", "6行目 : エラー：実行ステップ数の上限を超えました"}, {13, 17}},
        {true, 36, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nnext",
         {"6|integer", "6|integer"}, {"", ""}, {13, 17}},
        {false, 100000, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\ncontinue\r\nend\r\nn",
         {"", ""}, {"4行目 : continueがループの中にない", "4行目 : continueがループの中にない"}, {9, 9}},
        {false, 5, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\ncontinue\r\nend\r\nn",
         {"", ""}, {"3行目 : エラー：実行ステップ数の上限を超えました", "3行目 : エラー：実行ステップ数の上限を超えました"}, {9, 9}},
        {false, 6, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\ncontinue\r\nend\r\nn",
         {"", ""}, {"4行目 : エラー：実行ステップ数の上限を超えました", "4行目 : エラー：実行ステップ数の上限を超えました"}, {9, 9}},
        {false, 7, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\ncontinue\r\nend\r\nn",
         {"", ""}, {"4行目 : continueがループの中にない", "4行目 : continueがループの中にない"}, {9, 9}},
        {true, 100000, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\ncontinue\r\nend\r\nn",
         {"", ""}, {"4行目 : continueがループの中にない", "4行目 : continueがループの中にない"}, {9, 9}},
        {true, 5, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\ncontinue\r\nend\r\nn",
         {"", ""}, {"3行目 : エラー：実行ステップ数の上限を超えました", "3行目 : エラー：実行ステップ数の上限を超えました"}, {9, 9}},
        {true, 6, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\ncontinue\r\nend\r\nn",
         {"", ""}, {"4行目 : エラー：実行ステップ数の上限を超えました", "4行目 : エラー：実行ステップ数の上限を超えました"}, {9, 9}},
        {true, 7, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then return n\r\ncontinue\r\nend\r\nn",
         {"", ""}, {"4行目 : continueがループの中にない", "4行目 : continueがループの中にない"}, {9, 9}},
        {false, 100000, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 0 then\r\nn = n + kin\r\nif kin = a then\r\nreturn n\r\nend\r\nx = -kin\r\nend\r\nend sub\r\nf(6) & '|' & f(99)",
         {"9||string", "9||string"}, {"", ""}, {19, 29}},
        {false, 56, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 0 then\r\nn = n + kin\r\nif kin = a then\r\nreturn n\r\nend\r\nx = -kin\r\nend\r\nend sub\r\nf(6) & '|' & f(99)",
         {"", ""}, {"6行目 : エラー：実行ステップ数の上限を超えました", "6行目 : エラー：実行ステップ数の上限を超えました"}, {19, 29}},
        {false, 57, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 0 then\r\nn = n + kin\r\nif kin = a then\r\nreturn n\r\nend\r\nx = -kin\r\nend\r\nend sub\r\nf(6) & '|' & f(99)",
         {"", ""}, {"8行目 : エラー：実行ステップ数の上限を超えました", "8行目 : エラー：実行ステップ数の上限を超えました"}, {19, 29}},
        {false, 58, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 0 then\r\nn = n + kin\r\nif kin = a then\r\nreturn n\r\nend\r\nx = -kin\r\nend\r\nend sub\r\nf(6) & '|' & f(99)",
         {"9||string", "9||string"}, {"", ""}, {19, 29}},
        {true, 100000, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 0 then\r\nn = n + kin\r\nif kin = a then\r\nreturn n\r\nend\r\nx = -kin\r\nend\r\nend sub\r\nf(6) & '|' & f(99)",
         {"9||string", ""}, {"", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {true, 56, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 0 then\r\nn = n + kin\r\nif kin = a then\r\nreturn n\r\nend\r\nx = -kin\r\nend\r\nend sub\r\nf(6) & '|' & f(99)",
         {"", ""}, {"6行目 : エラー：実行ステップ数の上限を超えました", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {true, 57, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 0 then\r\nn = n + kin\r\nif kin = a then\r\nreturn n\r\nend\r\nx = -kin\r\nend\r\nend sub\r\nf(6) & '|' & f(99)",
         {"", ""}, {"8行目 : エラー：実行ステップ数の上限を超えました", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {true, 58, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 0 then\r\nn = n + kin\r\nif kin = a then\r\nreturn n\r\nend\r\nx = -kin\r\nend\r\nend sub\r\nf(6) & '|' & f(99)",
         {"9||string", ""}, {"", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {false, 100000, "sub f(a As Variant)\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return -kin\r\n'after'\r\nend\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"9||19|string", "9||29|string"}, {"", ""}, {19, 29}},
        {false, 44, "sub f(a As Variant)\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return -kin\r\n'after'\r\nend\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"3行目 : エラー：実行ステップ数の上限を超えました", "3行目 : エラー：実行ステップ数の上限を超えました"}, {19, 29}},
        {false, 45, "sub f(a As Variant)\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return -kin\r\n'after'\r\nend\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"4行目 : エラー：実行ステップ数の上限を超えました", "4行目 : エラー：実行ステップ数の上限を超えました"}, {19, 29}},
        {false, 46, "sub f(a As Variant)\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return -kin\r\n'after'\r\nend\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"9||19|string", "9||29|string"}, {"", ""}, {19, 29}},
        {true, 100000, "sub f(a As Variant)\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return -kin\r\n'after'\r\nend\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"9||19|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {true, 44, "sub f(a As Variant)\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return -kin\r\n'after'\r\nend\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"3行目 : エラー：実行ステップ数の上限を超えました", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {true, 45, "sub f(a As Variant)\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return -kin\r\n'after'\r\nend\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"", ""}, {"4行目 : エラー：実行ステップ数の上限を超えました", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {true, 46, "sub f(a As Variant)\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return -kin\r\n'after'\r\nend\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         {"9||19|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {19, 19}},
    });
}

TEST(InsertReadSkipping, RowsAfterAReturnStandingWithoutTheExit)
{
    // a loop around the insert took the exit a row's return set, the return still standing: the rows
    // after it run whole, a first "if … then return value" or one with an else-part as with no flag
    runSkipCases({
        {false, 100000, "n = 0\r\nb = 9\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nx = code & i\r\nif kin = a then return n\r\nif n > 5 then\r\nn = n * 2\r\nelse\r\ncontinue\r\nend\r\nn = n * 2\r\ny = 1 / 0\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"15行目 : ゼロ除算エラー", "15行目 : ゼロ除算エラー"}, {15, 21}},
        {false, 65, "n = 0\r\nb = 9\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nx = code & i\r\nif kin = a then return n\r\nif n > 5 then\r\nn = n * 2\r\nelse\r\ncontinue\r\nend\r\nn = n * 2\r\ny = 1 / 0\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"14行目 : エラー：実行ステップ数の上限を超えました", "14行目 : エラー：実行ステップ数の上限を超えました"}, {15, 21}},
        {false, 66, "n = 0\r\nb = 9\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nx = code & i\r\nif kin = a then return n\r\nif n > 5 then\r\nn = n * 2\r\nelse\r\ncontinue\r\nend\r\nn = n * 2\r\ny = 1 / 0\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"15行目 : ゼロ除算エラー", "15行目 : ゼロ除算エラー"}, {15, 21}},
        {true, 100000, "n = 0\r\nb = 9\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nx = code & i\r\nif kin = a then return n\r\nif n > 5 then\r\nn = n * 2\r\nelse\r\ncontinue\r\nend\r\nn = n * 2\r\ny = 1 / 0\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"15行目 : ゼロ除算エラー", "15行目 : ゼロ除算エラー"}, {15, 21}},
        {true, 65, "n = 0\r\nb = 9\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nx = code & i\r\nif kin = a then return n\r\nif n > 5 then\r\nn = n * 2\r\nelse\r\ncontinue\r\nend\r\nn = n * 2\r\ny = 1 / 0\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"14行目 : エラー：実行ステップ数の上限を超えました", "14行目 : エラー：実行ステップ数の上限を超えました"}, {15, 21}},
        {true, 66, "n = 0\r\nb = 9\r\na = 9\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nx = code & i\r\nif kin = a then return n\r\nif n > 5 then\r\nn = n * 2\r\nelse\r\ncontinue\r\nend\r\nn = n * 2\r\ny = 1 / 0\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"15行目 : ゼロ除算エラー", "15行目 : ゼロ除算エラー"}, {15, 21}},
        {false, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n + 1\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"1001|double", "1001|double"}, {"", ""}, {14, 19}},
        {false, 36, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n + 1\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：実行ステップ数の上限を超えました"}, {14, 19}},
        {false, 37, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n + 1\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"1001|double", "1001|double"}, {"", ""}, {14, 19}},
        {true, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n + 1\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"1001|double", "1001|double"}, {"", ""}, {14, 19}},
        {true, 36, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n + 1\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：実行ステップ数の上限を超えました"}, {14, 19}},
        {true, 37, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n + 1\r\nif kin > 9 then\r\nn = n + kin\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn = n + 100\r\nnext\r\nn & '|' & ROWCOUNT",
         {"1001|double", "1001|double"}, {"", ""}, {14, 19}},
        {false, 100000, "n = 0\r\nq = 0\r\nwhile q < 3\r\nq = q + 1\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then return n\r\nif kin = 12 then return kin * 10\r\nn = n + kin\r\nend\r\nwend\r\nn & '|' & ROWCOUNT",
         {"5|integer", "5|integer"}, {"", ""}, {14, 19}},
        {false, 45, "n = 0\r\nq = 0\r\nwhile q < 3\r\nq = q + 1\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then return n\r\nif kin = 12 then return kin * 10\r\nn = n + kin\r\nend\r\nwend\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"9行目 : エラー：実行ステップ数の上限を超えました", "9行目 : エラー：実行ステップ数の上限を超えました"}, {14, 19}},
        {false, 46, "n = 0\r\nq = 0\r\nwhile q < 3\r\nq = q + 1\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then return n\r\nif kin = 12 then return kin * 10\r\nn = n + kin\r\nend\r\nwend\r\nn & '|' & ROWCOUNT",
         {"5|integer", "5|integer"}, {"", ""}, {14, 19}},
        {true, 100000, "n = 0\r\nq = 0\r\nwhile q < 3\r\nq = q + 1\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then return n\r\nif kin = 12 then return kin * 10\r\nn = n + kin\r\nend\r\nwend\r\nn & '|' & ROWCOUNT",
         {"5|integer", "5|integer"}, {"", ""}, {14, 19}},
        {true, 45, "n = 0\r\nq = 0\r\nwhile q < 3\r\nq = q + 1\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then return n\r\nif kin = 12 then return kin * 10\r\nn = n + kin\r\nend\r\nwend\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"9行目 : エラー：実行ステップ数の上限を超えました", "9行目 : エラー：実行ステップ数の上限を超えました"}, {14, 19}},
        {true, 46, "n = 0\r\nq = 0\r\nwhile q < 3\r\nq = q + 1\r\ninsert src i = 1 kin > 0 then\r\nn = n + 1\r\nif kin = 6 then return n\r\nif kin = 12 then return kin * 10\r\nn = n + kin\r\nend\r\nwend\r\nn & '|' & ROWCOUNT",
         {"5|integer", "5|integer"}, {"", ""}, {14, 19}},
        {false, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 3 then return 'r'\r\nif kin > 9 then\r\ncontinue\r\nelse\r\nn = n + kin\r\nend\r\nn = n * 2\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"r|string", "r|string"}, {"", ""}, {14, 19}},
        {false, 40, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 3 then return 'r'\r\nif kin > 9 then\r\ncontinue\r\nelse\r\nn = n + kin\r\nend\r\nn = n * 2\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"10行目 : エラー：実行ステップ数の上限を超えました", "10行目 : エラー：実行ステップ数の上限を超えました"}, {14, 19}},
        {false, 41, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 3 then return 'r'\r\nif kin > 9 then\r\ncontinue\r\nelse\r\nn = n + kin\r\nend\r\nn = n * 2\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"r|string", "r|string"}, {"", ""}, {14, 19}},
        {true, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 3 then return 'r'\r\nif kin > 9 then\r\ncontinue\r\nelse\r\nn = n + kin\r\nend\r\nn = n * 2\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"r|string", "r|string"}, {"", ""}, {14, 19}},
        {true, 40, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 3 then return 'r'\r\nif kin > 9 then\r\ncontinue\r\nelse\r\nn = n + kin\r\nend\r\nn = n * 2\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"", ""}, {"10行目 : エラー：実行ステップ数の上限を超えました", "10行目 : エラー：実行ステップ数の上限を超えました"}, {14, 19}},
        {true, 41, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 3 then return 'r'\r\nif kin > 9 then\r\ncontinue\r\nelse\r\nn = n + kin\r\nend\r\nn = n * 2\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"r|string", "r|string"}, {"", ""}, {14, 19}},
        {false, 100000, "sub f(a As Variant)\r\nn = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nexit\r\nend\r\nn = n + 1\r\nend\r\nnext\r\nreturn 'e' & n\r\nend sub\r\nf(6) & '|' & f(9) & '|' & ROWCOUNT",
         {"0|0|19|string", "0|0|29|string"}, {"", ""}, {19, 29}},
        {false, 83, "sub f(a As Variant)\r\nn = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nexit\r\nend\r\nn = n + 1\r\nend\r\nnext\r\nreturn 'e' & n\r\nend sub\r\nf(6) & '|' & f(9) & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：実行ステップ数の上限を超えました"}, {19, 29}},
        {false, 84, "sub f(a As Variant)\r\nn = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nexit\r\nend\r\nn = n + 1\r\nend\r\nnext\r\nreturn 'e' & n\r\nend sub\r\nf(6) & '|' & f(9) & '|' & ROWCOUNT",
         {"0|0|19|string", "0|0|29|string"}, {"", ""}, {19, 29}},
        {true, 100000, "sub f(a As Variant)\r\nn = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nexit\r\nend\r\nn = n + 1\r\nend\r\nnext\r\nreturn 'e' & n\r\nend sub\r\nf(6) & '|' & f(9) & '|' & ROWCOUNT",
         {"0|0|19|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {true, 83, "sub f(a As Variant)\r\nn = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nexit\r\nend\r\nn = n + 1\r\nend\r\nnext\r\nreturn 'e' & n\r\nend sub\r\nf(6) & '|' & f(9) & '|' & ROWCOUNT",
         {"", ""}, {"11行目 : エラー：実行ステップ数の上限を超えました", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {true, 84, "sub f(a As Variant)\r\nn = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = a then return n\r\nif kin = 12 then\r\nn = n + kin\r\nelse\r\nexit\r\nend\r\nn = n + 1\r\nend\r\nnext\r\nreturn 'e' & n\r\nend sub\r\nf(6) & '|' & f(9) & '|' & ROWCOUNT",
         {"0|0|19|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {19, 19}},
        {false, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n\r\nif nope then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nend\r\nnext\r\nn",
         {"", ""}, {"5行目 : エラー：nope は未定義です", "5行目 : エラー：nope は未定義です"}, {10, 11}},
        {false, 9, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n\r\nif nope then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nend\r\nnext\r\nn",
         {"", ""}, {"5行目 : エラー：実行ステップ数の上限を超えました", "5行目 : エラー：実行ステップ数の上限を超えました"}, {10, 11}},
        {false, 10, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n\r\nif nope then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nend\r\nnext\r\nn",
         {"", ""}, {"5行目 : エラー：nope は未定義です", "5行目 : エラー：nope は未定義です"}, {10, 11}},
        {true, 100000, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n\r\nif nope then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nend\r\nnext\r\nn",
         {"", ""}, {"5行目 : エラー：nope は未定義です", "5行目 : エラー：nope は未定義です"}, {10, 11}},
        {true, 9, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n\r\nif nope then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nend\r\nnext\r\nn",
         {"", ""}, {"5行目 : エラー：実行ステップ数の上限を超えました", "5行目 : エラー：実行ステップ数の上限を超えました"}, {10, 11}},
        {true, 10, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 0 then\r\nif kin = 6 then return n\r\nif nope then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nend\r\nnext\r\nn",
         {"", ""}, {"5行目 : エラー：nope は未定義です", "5行目 : エラー：nope は未定義です"}, {10, 11}},
    });
}
