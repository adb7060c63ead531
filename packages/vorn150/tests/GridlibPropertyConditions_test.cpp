// Ifs whose conditions read a grid's properties by their names beside variables: at the top
// level, in loops and Subs, in an insert's rows (after a flag too), one-line and block ifs,
// their parts failing or leaving the body, at step limits. Each script runs twice in one
// interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PropertyConditions, OnTheSheetsOwnLevelInLoopsAndSubs)
{
    runTwoRunCases({
        {false, 64, 100000, "n = 0\r\nif ROWCOUNT > 5 then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nn",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "n = 0\r\nif ROWCOUNT > 5 then\r\nn = 1\r\nelse\r\nn = 2\r\nend\r\nn",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "if COLCOUNT = 4 then x = 'y' else x = 'n'\r\nx",
         "y|string", "", "y|string", ""},
        {true, 64, 100000, "if COLCOUNT = 4 then x = 'y' else x = 'n'\r\nx",
         "y|string", "", "y|string", ""},
        {false, 64, 100000, "if rowcount + ColCount = 13 then x = 1 else x = 0\r\nx",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "if rowcount + ColCount = 13 then x = 1 else x = 0\r\nx",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "n = 0\r\nfor i = 1 to 12\r\nif ROWCOUNT - i > 3 and i mod 2 then n = n + i\r\nnext\r\nn",
         "9|integer", "", "9|integer", ""},
        {true, 64, 100000, "n = 0\r\nfor i = 1 to 12\r\nif ROWCOUNT - i > 3 and i mod 2 then n = n + i\r\nnext\r\nn",
         "9|integer", "", "9|integer", ""},
        {false, 64, 5, "n = 0\r\nfor i = 1 to 12\r\nif ROWCOUNT - i > 3 and i mod 2 then n = n + i\r\nnext\r\nn",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 5, "n = 0\r\nfor i = 1 to 12\r\nif ROWCOUNT - i > 3 and i mod 2 then n = n + i\r\nnext\r\nn",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "n = 0\r\nfor i = 1 to 12\r\nif ROWCOUNT - i > 3 and i mod 2 then n = n + i\r\nnext\r\nn",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 13, "n = 0\r\nfor i = 1 to 12\r\nif ROWCOUNT - i > 3 and i mod 2 then n = n + i\r\nnext\r\nn",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 37, "n = 0\r\nfor i = 1 to 12\r\nif ROWCOUNT - i > 3 and i mod 2 then n = n + i\r\nnext\r\nn",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 37, "n = 0\r\nfor i = 1 to 12\r\nif ROWCOUNT - i > 3 and i mod 2 then n = n + i\r\nnext\r\nn",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "sub f(a As Variant)\r\nif ROWCOUNT > a then\r\nreturn 'big'\r\nend\r\nreturn 'small'\r\nend sub\r\nf(3) & f(20)",
         "bigsmall|string", "", "bigsmall|string", ""},
        {true, 64, 100000, "sub f(a As Variant)\r\nif ROWCOUNT > a then\r\nreturn 'big'\r\nend\r\nreturn 'small'\r\nend sub\r\nf(3) & f(20)",
         "bigsmall|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub g(a As Variant)\r\nif ROWCOUNT > a then return 'g'\r\nreturn 'h'\r\nend sub\r\nsub f(a As Variant)\r\nreturn g(a) & g(a + 5)\r\nend sub\r\nf(3)",
         "gg|string", "", "gg|string", ""},
        {true, 64, 100000, "sub g(a As Variant)\r\nif ROWCOUNT > a then return 'g'\r\nreturn 'h'\r\nend sub\r\nsub f(a As Variant)\r\nreturn g(a) & g(a + 5)\r\nend sub\r\nf(3)",
         "gg|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "if NAME = '' then\r\nx = 'e'\r\nelse\r\nx = NAME\r\nend\r\nx",
         "e|string", "", "e|string", ""},
        {true, 64, 100000, "if NAME = '' then\r\nx = 'e'\r\nelse\r\nx = NAME\r\nend\r\nx",
         "e|string", "", "e|string", ""},
        {false, 64, 100000, "ROWCOUNT = 12\r\nif ROWCOUNT = 12 then x = ROWCOUNT & '|' & COLCOUNT\r\nx",
         "12|4|string", "", "12|4|string", ""},
        {true, 64, 100000, "ROWCOUNT = 12\r\nif ROWCOUNT = 12 then x = ROWCOUNT & '|' & COLCOUNT\r\nx",
         "12|4|string", "", "12|4|string", ""},
        {false, 64, 100000, "x = 'a'\r\nif ROWCOUNT > 1 then x = x & ROW & COL\r\nx",
         "a00|string", "", "a00|string", ""},
        {true, 64, 100000, "x = 'a'\r\nif ROWCOUNT > 1 then x = x & ROW & COL\r\nx",
         "a00|string", "", "a00|string", ""},
        {false, 64, 100000, "if ROWCOUNT then\r\nx = 1\r\nx = x / 0\r\nend",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "if ROWCOUNT then\r\nx = 1\r\nx = x / 0\r\nend",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "if ROWCOUNT > nope then x = 1",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "if ROWCOUNT > nope then x = 1",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 'z'\r\nif (ROWCOUNT & k) = '9z' then\r\nif not COLCOUNT then\r\nx = 1\r\nelse\r\nx = 2\r\nend\r\nend\r\nx",
         "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "k = 'z'\r\nif (ROWCOUNT & k) = '9z' then\r\nif not COLCOUNT then\r\nx = 1\r\nelse\r\nx = 2\r\nend\r\nend\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "n = 0\r\nwhile n < 3\r\nn = n + 1\r\nif ROWCOUNT mod 2 then continue\r\nn = 9\r\nwend\r\nn",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "n = 0\r\nwhile n < 3\r\nn = n + 1\r\nif ROWCOUNT mod 2 then continue\r\nn = 9\r\nwend\r\nn",
         "3|integer", "", "3|integer", ""},
    });
}

// Four source rows pass kin > 3, and the inserted rows stay for the second run, so the last pair
// of numbers is the row count after each run. In the first script ROWCOUNT reads 10, 11, 12 and
// 13: two rows add 1000 and two add 12 and 13, giving 2025; the second run reads 14 to 17 and
// gives 62. Leaving the body by continue, exit or return stops the sums but not the inserting:
// f(11) returns 15 at its third row, yet two calls still bring 9 rows to 17. With the flag true
// the second f fails before inserting, so the count stays 17.
TEST(PropertyConditions, InAnInsertsRows)
{
    // the property read as each row stands: the rows inserted so far counted
    runInsertRowCases({
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif ROWCOUNT > 11 then\r\nn = n + ROWCOUNT\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"2025|13|string", "62|17|string"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif ROWCOUNT > 11 then\r\nn = n + ROWCOUNT\r\nelse\r\nn = n + 1000\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"2025|13|string", "62|17|string"}, {"", ""}, {13, 17}},
        {false, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif q = 2 then continue\r\nif ROWCOUNT mod 2 then\r\nn = n + 1\r\nelse\r\nn = n + 10\r\nend\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"22|17|string", "22|25|string"}, {"", ""}, {17, 25}},
        {true, "n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 3 then\r\nif q = 2 then continue\r\nif ROWCOUNT mod 2 then\r\nn = n + 1\r\nelse\r\nn = n + 10\r\nend\r\nend\r\nnext\r\nn & '|' & ROWCOUNT",
         {"22|17|string", "22|25|string"}, {"", ""}, {17, 25}},
        {false, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif ROWCOUNT > a then return n\r\nn = n + kin\r\nend\r\nreturn n\r\nend sub\r\nf(11) & '|' & f(99) & '|' & ROWCOUNT",
         {"15|42|17|string", "0|42|25|string"}, {"", ""}, {17, 25}},
        {true, "sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nif ROWCOUNT > a then return n\r\nn = n + kin\r\nend\r\nreturn n\r\nend sub\r\nf(11) & '|' & f(99) & '|' & ROWCOUNT",
         {"15|42|17|string", ""}, {"", "1行目 : Sub：f は定義済です "}, {17, 17}},
        {false, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif ROWCOUNT + kin > 21 then\r\nn = n + 1 / 0\r\nelse\r\nn = n + 1\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1|13|string", "1|17|string"}, {"", ""}, {13, 17}},
        {true, "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nif ROWCOUNT + kin > 21 then\r\nn = n + 1 / 0\r\nelse\r\nn = n + 1\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         {"1|13|string", "1|17|string"}, {"", ""}, {13, 17}},
    });
}

// The end value is compared with the counter as a number, and the counter is left one step past
// the last pass: 2 to 9 step 2 gives 2468 and leaves i at 10. Text does not convert: with e = '7'
// no pass runs from 1, where a numeric 7 would have summed 1, 4 and 7 to 12. The empty NAME acts
// as 0, so a loop from 0 runs once and one from 1 would not run. A step of 0 never gets past the
// end, and only the step limit stops it. In the nested loops exit leaves just the inner one: 1 + 3
// + 5, then 2 + 4, makes 15.
TEST(PropertyConditions, AForsEndValueBeforeItsStep)
{
    // a name alone as the end value, "step" after it: a property, a variable, one found nowhere
    runTwoRunCases({
        {false, 64, 100000, "m = ''\r\nfor i = 2 to ROWCOUNT step 2\r\nm = m & i\r\nnext\r\nm & '|' & i",
         "2468|10|string", "", "2468|10|string", ""},
        {true, 64, 100000, "m = ''\r\nfor i = 2 to ROWCOUNT step 2\r\nm = m & i\r\nnext\r\nm & '|' & i",
         "2468|10|string", "", "2468|10|string", ""},
        {false, 64, 100000, "m = ''\r\nfor i = 1 to rowcount step COLCOUNT\r\nm = m & i\r\nnext\r\nm",
         "159|string", "", "159|string", ""},
        {true, 64, 100000, "m = ''\r\nfor i = 1 to rowcount step COLCOUNT\r\nm = m & i\r\nnext\r\nm",
         "159|string", "", "159|string", ""},
        {false, 64, 100000, "m = 0\r\nfor i = 1 to SELF step 2\r\nm = m + i\r\nnext\r\nm & '|' & i",
         "0|1|string", "", "0|1|string", ""},
        {true, 64, 100000, "m = 0\r\nfor i = 1 to SELF step 2\r\nm = m + i\r\nnext\r\nm & '|' & i",
         "0|1|string", "", "0|1|string", ""},
        {false, 64, 100000, "m = 0\r\nfor i = 0 to NAME step 1\r\nm = m + 1\r\nnext\r\nm & '|' & i",
         "1|1|string", "", "1|1|string", ""},
        {true, 64, 100000, "m = 0\r\nfor i = 0 to NAME step 1\r\nm = m + 1\r\nnext\r\nm & '|' & i",
         "1|1|string", "", "1|1|string", ""},
        {false, 64, 100000, "e = '7'\r\nm = 0\r\nfor i = 1 to e step 3\r\nm = m + i\r\nnext\r\nm",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "e = '7'\r\nm = 0\r\nfor i = 1 to e step 3\r\nm = m + i\r\nnext\r\nm",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "m = 0\r\nfor i = 1 to nope step 2\r\nm = m + i\r\nnext\r\nm",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "m = 0\r\nfor i = 1 to nope step 2\r\nm = m + i\r\nnext\r\nm",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "m = 0\r\nfor i = 1 to ROWCOUNT step 0\r\nm = m + 1\r\nnext\r\nm",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 100000, "m = 0\r\nfor i = 1 to ROWCOUNT step 0\r\nm = m + 1\r\nnext\r\nm",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "sub t(a As Variant)\r\nm = ''\r\nfor i = a to ROWCOUNT step a\r\nm = m & i\r\nnext\r\nreturn m\r\nend sub\r\nt(2) & '|' & t(3)",
         "2468|369|string", "", "2468|369|string", ""},
        {true, 64, 100000, "sub t(a As Variant)\r\nm = ''\r\nfor i = a to ROWCOUNT step a\r\nm = m & i\r\nnext\r\nreturn m\r\nend sub\r\nt(2) & '|' & t(3)",
         "2468|369|string", "", "", "1行目 : Sub：t は定義済です "},
        {false, 64, 100000, "sub t(a As Variant)\r\nm = 0\r\nfor q = 1 to 2\r\nfor i = q to ROWCOUNT step 2\r\nif i > 5 then exit\r\nm = m + i\r\nnext\r\nnext\r\nreturn m\r\nend sub\r\nt(1)",
         "15|integer", "", "15|integer", ""},
        {true, 64, 100000, "sub t(a As Variant)\r\nm = 0\r\nfor q = 1 to 2\r\nfor i = q to ROWCOUNT step 2\r\nif i > 5 then exit\r\nm = m + i\r\nnext\r\nnext\r\nreturn m\r\nend sub\r\nt(1)",
         "15|integer", "", "", "1行目 : Sub：t は定義済です "},
        {false, 64, 4, "m = 0\r\nfor i = 2 to ROWCOUNT step 2\r\nm = m + i\r\nnext\r\nm",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 4, "m = 0\r\nfor i = 2 to ROWCOUNT step 2\r\nm = m + i\r\nnext\r\nm",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "m = 0\r\nfor i = 2 to ROWCOUNT step 2\r\nm = m + i\r\nnext\r\nm",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 13, "m = 0\r\nfor i = 2 to ROWCOUNT step 2\r\nm = m + i\r\nnext\r\nm",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "a = 0\r\nm = 0\r\nif a then\r\nfor i = 1 to ROWCOUNT step 2\r\nm = m + i\r\nnext\r\nend\r\nm",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "a = 0\r\nm = 0\r\nif a then\r\nfor i = 1 to ROWCOUNT step 2\r\nm = m + i\r\nnext\r\nend\r\nm",
         "0|integer", "", "0|integer", ""},
    });
    // Here the for stands inside the insert's body, so its end value must be read afresh for each
    // inserted row and not kept from the first. Three rows pass kin > 6 and ROWCOUNT reads 10, 11
    // and 12. Stepping by 5 from 1 gives 1 and 6 for the first row, written 16, and 1, 6 and 11
    // for the other two, written 1611. The second run starts from 12 rows and reads 13, 14 and 15,
    // all of them at least 11 and below 16, so its three parts are equal. An end value held over
    // from the first row would give 16 three times.
    runInsertRowCases({
        {false, "m = ''\r\ninsert src r = 1 kin > 6 then\r\nfor j = 1 to ROWCOUNT step 5\r\nm = m & j\r\nnext\r\nm = m & '/'\r\nend\r\nm & '|' & ROWCOUNT",
         {"16/1611/1611/|12|string", "1611/1611/1611/|15|string"}, {"", ""}, {12, 15}},
        {true, "m = ''\r\ninsert src r = 1 kin > 6 then\r\nfor j = 1 to ROWCOUNT step 5\r\nm = m & j\r\nnext\r\nm = m & '/'\r\nend\r\nm & '|' & ROWCOUNT",
         {"16/1611/1611/|12|string", "1611/1611/1611/|15|string"}, {"", ""}, {12, 15}},
    });
}

TEST(PropertyConditions, DivisionsInTheCondition)
{
    // a division by zero fails on the if's line, in a pass or a call too
    runTwoRunCases({
        {false, 64, 100000, "n = 0\r\nif ROWCOUNT / (COLCOUNT - 4) > 1 then\r\nn = 1\r\nend\r\nn",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "n = 0\r\nif ROWCOUNT / (COLCOUNT - 4) > 1 then\r\nn = 1\r\nend\r\nn",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(a As Variant)\r\nx = 'p'\r\nif ROWCOUNT mod a = 1 then x = 'q'\r\nreturn x\r\nend sub\r\nf(4) & f(2) & f(0)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(a As Variant)\r\nx = 'p'\r\nif ROWCOUNT mod a = 1 then x = 'q'\r\nreturn x\r\nend sub\r\nf(4) & f(2) & f(0)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "n = 0\r\nfor i = 1 to 3\r\nif ROWCOUNT \\ (2 - i) then n = n + i else n = n - 1\r\nnext\r\nn",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "n = 0\r\nfor i = 1 to 3\r\nif ROWCOUNT \\ (2 - i) then n = n + i else n = n - 1\r\nnext\r\nn",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "n = 5\r\nif ROWCOUNT / n > 1 then n = ROWCOUNT / n else n = 0\r\nn",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "n = 5\r\nif ROWCOUNT / n > 1 then n = ROWCOUNT / n else n = 0\r\nn",
         "1|integer", "", "1|integer", ""},
    });
}
