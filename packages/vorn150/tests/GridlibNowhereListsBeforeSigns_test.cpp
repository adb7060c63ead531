// A one-line if's part led by a name and its list, a sign after a sign behind the list's
// arguments: found nowhere when it runs, the name fails as it is read, its list never read;
// a Sub's list is read up to where it fails; read skipping, it fails at the second sign.
#include "TwoRunCases.h"

namespace {

TEST(NowhereListsBeforeSigns, TheNameFailsFirst)
{
    runTwoRunCases({
        {false, 64, 100000, "if 1 then w(nope, - -1)",
         "", "1行目 : エラー：w は未定義です", "", "1行目 : エラー：w は未定義です"},
        // nothing in the list is called
        {false, 64, 100000, "sub g()\r\nc = 1\r\nreturn 2\r\nend sub\r\nif 1 then w(g(), - -1)",
         "", "5行目 : エラー：w は未定義です", "", "5行目 : エラー：w は未定義です"},
        {true, 64, 100000, "sub g()\r\nc = 1\r\nreturn 2\r\nend sub\r\nif 1 then w(g(), - -1)",
         "", "5行目 : エラー：w は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "if 0 then x = 1 else w(1, - -1)\r\nx",
         "", "1行目 : エラー：w は未定義です", "", "1行目 : エラー：w は未定義です"},
        {false, 64, 100000, "if 1 then w(1, - -1) else x = 2",
         "", "1行目 : エラー：w は未定義です", "", "1行目 : エラー：w は未定義です"},
        {false, 64, 100000, "c = 1\r\nif c then if c then w(c, - -1)",
         "", "2行目 : エラー：w は未定義です", "", "2行目 : エラー：w は未定義です"},
    });
}

TEST(NowhereListsBeforeSigns, SubsAndSkipping)
{
    runTwoRunCases({
        // a Sub's arguments are read: a name found nowhere among them, or the second sign
        {false, 64, 100000, "sub w(a As Variant, b As Variant)\r\nreturn a * b\r\nend sub\r\nif 1 then w(nope, - -1)",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub w(a As Variant, b As Variant)\r\nreturn a * b\r\nend sub\r\nif 1 then w(1, - -1)",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
        {true, 64, 100000, "sub w(a As Variant, b As Variant)\r\nreturn a * b\r\nend sub\r\nif 1 then w(1, - -1)",
         "", "4行目 : 式の構文エラー", "", "1行目 : Sub：w は定義済です "},
        // skipped, the part fails at the sign before the pass that would take it
        {false, 64, 100000, "if 0 then w(nope, - -1)",
         "", "1行目 : 式の構文エラー", "", "1行目 : 式の構文エラー"},
        {false, 64, 100000, "for i = 1 to 2\r\nif i = 2 then w(i, - -i)\r\nnext",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "sub q(n As Variant)\r\nif n then zz(n, + -n) else x = n\r\nreturn x\r\nend sub\r\nq(0) & q(1)",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
    });
}

TEST(NowhereListsBeforeSigns, StepLimits)
{
    runStepSweep({false, "c = 1\r\nif c then if c then w(c, - -1)", "2 2 2", "", "2行目 : エラー：w は未定義です", "",
                  "2行目 : エラー：w は未定義です"});
    runStepSweep({false, "sub g()\r\nc = 1\r\nreturn 2\r\nend sub\r\nif 1 then w(g(), - -1)", "5 5", "",
                  "5行目 : エラー：w は未定義です", "", "5行目 : エラー：w は未定義です"});
}

// the same list as an assignment's value in the part: the target read first, then the value's
// name found nowhere fails; a Sub as the target is called as it is read
TEST(NowhereListsBeforeSigns, AssignedValues)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nif c = 0 then x = h(g(), - -1)",
         "", "2行目 : エラー：h は未定義です", "", "2行目 : エラー：h は未定義です"},
        {false, 64, 100000, "x = 'a'\r\nif 1 then x = h(g(), - -1)",
         "", "2行目 : エラー：h は未定義です", "", "2行目 : エラー：h は未定義です"},
        {false, 64, 100000, "x = 1\r\nif 1 then x = h(1, - -1) else x = 3\r\nx",
         "", "2行目 : エラー：h は未定義です", "", "2行目 : エラー：h は未定義です"},
        {false, 64, 100000, "if 1 then ROWCOUNT = h(1, - -1)",
         "", "1行目 : エラー：h は未定義です", "", "1行目 : エラー：h は未定義です"},
        {false, 64, 100000, "if 0 then x = h(1, - -1)",
         "", "1行目 : 式の構文エラー", "", "1行目 : 式の構文エラー"},
    });
    runStepSweep({false, "sub g()\r\nreturn 2\r\nend sub\r\nif 1 then g = h(1, - -1)", "4 4 2 2", "",
                  "4行目 : エラー：h は未定義です", "", "4行目 : エラー：h は未定義です"}, "g");
    runStepSweep({false, "c = 0\r\nif c = 0 then x = h(g(), - -1)", "2 2", "", "2行目 : エラー：h は未定義です", "",
                  "2行目 : エラー：h は未定義です"});
}

// read skipping, a list of plain names and numbers before the sign after a sign fails at the
// sign; two operands with no comma between them fail first
TEST(NowhereListsBeforeSigns, SkippedPlainLists)
{
    runTwoRunCases({
        {false, 64, 100000, "if 0 then\r\nw(a, b, - -c)\r\nend",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "if 0 then\r\nw(1 2, - -1)\r\nend",
         "", "2行目 : )がありません", "", "2行目 : )がありません"},
        {false, 64, 100000, "sub q(n As Variant)\r\nif n then w(n, 2, - +n)\r\nreturn n\r\nend sub\r\nq(0)",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {true, 64, 100000, "sub q(n As Variant)\r\nif n then w(n, 2, - +n)\r\nreturn n\r\nend sub\r\nq(0)",
         "", "2行目 : 式の構文エラー", "", "1行目 : Sub：q は定義済です "},
    });
    runStepSweep({false, "c = 0\r\nif c then\r\nx = 1\r\nw(1, 2, - -1)\r\nend\r\n3", "2 3 4", "",
                  "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"});
}

} // namespace
