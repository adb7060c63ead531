// Labels made by a called Sub: in a local Sub they go with the call's own table, so the caller's
// names read as before the call; in a global Sub they stay in the shared table, where the
// caller reads them as labels from then on.
#include "TwoRunCases.h"

namespace {

// recursive Subs and Subs called in loops, names that are labels in the Sub and variables in
// the caller, a name first a variable then a label, goto to a label of another scope, errors
// after a label
TEST(LabelsMadeByCalls, SubsCalledByTheScript)
{
    // Each script comes with local Subs, then global ones, and the last four strings are the value
    // and error of the first run and of the second. A label needs a name not yet held in its
    // table, be it by a label or a variable. With global Subs the recursive f(0) therefore fails
    // on the label f(1) made, while local Subs give 4 per call and 12 in all. A goto finds no
    // label made in another scope in either mode, neither a caller's nor a called Sub's.
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < 2 then goto top\r\nif n > 0 then c = c + f(0)\r\nreturn c\r\nend sub\r\nk = 0\r\nfor i = 1 to 3\r\nk = k + f(1)\r\nnext\r\nk",
         "12|integer", "", "12|integer", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < 2 then goto top\r\nif n > 0 then c = c + f(0)\r\nreturn c\r\nend sub\r\nk = 0\r\nfor i = 1 to 3\r\nk = k + f(1)\r\nnext\r\nk",
         "", "3行目 : label：top は定義済です ", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "top = 5\r\nsub f(n As Variant)\r\nlabel top\r\nreturn 1\r\nend sub\r\nx = f(0) + top\r\nx = x + f(0)\r\nx & top",
         "75|string", "", "75|string", ""},
        {true, 64, 1000000, "top = 5\r\nsub f(n As Variant)\r\nlabel top\r\nreturn 1\r\nend sub\r\nx = f(0) + top\r\nx = x + f(0)\r\nx & top",
         "", "3行目 : label：top は定義済です ", "", "2行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\ntop = 1\r\nlabel top\r\nreturn top\r\nend sub\r\nf(0)",
         "", "3行目 : label：top は定義済です ", "", "3行目 : label：top は定義済です "},
        {true, 64, 1000000, "sub f(n As Variant)\r\ntop = 1\r\nlabel top\r\nreturn top\r\nend sub\r\nf(0)",
         "", "3行目 : label：top は定義済です ", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nlabel top\r\nreturn 1\r\nend sub\r\nf(0)\r\ngoto top",
         "", "6行目 : 未定義のラベル", "", "6行目 : 未定義のラベル"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nlabel top\r\nreturn 1\r\nend sub\r\nf(0)\r\ngoto top",
         "", "6行目 : 未定義のラベル", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub f(n As Variant)\r\nlabel top\r\nreturn 1\r\nend sub\r\nlabel top\r\nc = c + f(0)\r\nif c < 3 then goto top\r\nc",
         "3|integer", "", "3|integer", ""},
        {true, 64, 1000000, "c = 0\r\nsub f(n As Variant)\r\nlabel top\r\nreturn 1\r\nend sub\r\nlabel top\r\nc = c + f(0)\r\nif c < 3 then goto top\r\nc",
         "", "3行目 : label：top は定義済です ", "", "2行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nlabel x\r\nreturn 1\r\nend sub\r\nx = 2\r\ny = f(0) + x\r\ny = y + f(0) * x\r\ny",
         "5|double", "", "5|double", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nlabel x\r\nreturn 1\r\nend sub\r\nx = 2\r\ny = f(0) + x\r\ny = y + f(0) * x\r\ny",
         "", "2行目 : label：x は定義済です ", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nlabel top\r\nif n > 0 then\r\n  return f(0) + 1\r\nend\r\nreturn q\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：q は未定義です", "", "6行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nlabel top\r\nif n > 0 then\r\n  return f(0) + 1\r\nend\r\nreturn q\r\nend sub\r\nf(1)",
         "", "2行目 : label：top は定義済です ", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\ngoto top\r\nend sub\r\nsub f(n As Variant)\r\nlabel top\r\ng(0)\r\nreturn 1\r\nend sub\r\nf(0)",
         "", "2行目 : 未定義のラベル", "", "2行目 : 未定義のラベル"},
        {true, 64, 1000000, "sub g(n As Variant)\r\ngoto top\r\nend sub\r\nsub f(n As Variant)\r\nlabel top\r\ng(0)\r\nreturn 1\r\nend sub\r\nf(0)",
         "", "2行目 : 未定義のラベル", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then goto top\r\nreturn c\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns = s & f(i)\r\nnext\r\nlabel top\r\ns",
         "123|string", "", "123|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then goto top\r\nreturn c\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns = s & f(i)\r\nnext\r\nlabel top\r\ns",
         "", "3行目 : label：top は定義済です ", "", "1行目 : Sub：f は定義済です "},
    });
}

// a label a global Sub leaves in the shared table, read by the caller's loop after the call
TEST(LabelsMadeByCalls, ReadByTheCallerAfterTheCall)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nlabel t\r\nreturn 1\r\nend sub\r\ny = 1\r\nfor i = 1 to 3\r\n  if i = 2 then y = y + f(0)\r\n  if i = 3 then y = y + t\r\nnext\r\ny",
         "", "8行目 : エラー：t は未定義です", "", "8行目 : エラー：t は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nlabel t\r\nreturn 1\r\nend sub\r\ny = 1\r\nfor i = 1 to 3\r\n  if i = 2 then y = y + f(0)\r\n  if i = 3 then y = y + t\r\nnext\r\ny",
         "", "8行目 : 式の構文エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nlabel t\r\nreturn 1\r\nend sub\r\ny = 1\r\nfor i = 1 to 3\r\n  if i = 2 then y = y + f(0)\r\n  y = y + i\r\nnext\r\ngoto t",
         "", "10行目 : 未定義のラベル", "", "10行目 : 未定義のラベル"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nlabel t\r\nreturn 1\r\nend sub\r\ny = 1\r\nfor i = 1 to 3\r\n  if i = 2 then y = y + f(0)\r\n  y = y + i\r\nnext\r\ngoto t",
         "", "10行目 : 未定義のラベル", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "t = 4\r\nsub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then goto top\r\nreturn c\r\nend sub\r\ny = 0\r\nfor i = 1 to 3\r\n  y = y + f(i) * t\r\nnext\r\ny",
         "24|integer", "", "24|integer", ""},
        {true, 64, 1000000, "t = 4\r\nsub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then goto top\r\nreturn c\r\nend sub\r\ny = 0\r\nfor i = 1 to 3\r\n  y = y + f(i) * t\r\nnext\r\ny",
         "", "4行目 : label：top は定義済です ", "", "2行目 : Sub：f は定義済です "},
    });
}

// Local Subs are needed here, since with global ones the nested call would stop on the label
// already made and the list of steps would end there.
TEST(LabelsMadeByCalls, StepsAtEveryLimit)
{
    runStepSweep({false,
                  "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < 2 then goto top\r\nif n > 0 then c = c + f(0)\r\nreturn c\r\nend sub\r\nk = f(1) + f(1)\r\nk",
                  "9 2 3 4 5 5 4 5 5 6 6 2 3 4 5 5 4 5 5 6 6 7 7 7 7 2 3 4 5 5 4 5 5 6 6 2 3 4 5 5 4 5 5 6 6 7 7 7 7 10",
                  "8|double", "", "8|double", ""});
}

} // namespace
