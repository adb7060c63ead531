// A one-line if whose then-part returns a name called with its list on a later line
// ("if n then return f\r\n(n) * 2"): the call runs with the list, the value computed on the
// list's line; taken and not, an else after the list, failing lists, a variable or a built-in
// named, inside a loop and inside another if, every step limit; each run twice.
#include "TwoRunCases.h"

namespace {

TEST(IfReturnListBelow, TakenAndNot)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then return f\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3) & ',' & g(0)",
         "8,0|string", "", "8,0|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then return f\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3) & ',' & g(0)",
         "8,0|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n > 2 then return f\r\n\r\n(n) & 'a' else return 7\r\nreturn 0\r\nend sub\r\ng(3) & ',' & g(1)",
         "", "7行目 : elseの位置が誤っている", "", "7行目 : elseの位置が誤っている"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n > 2 then return f\r\n\r\n(n) & 'a' else return 7\r\nreturn 0\r\nend sub\r\ng(3) & ',' & g(1)",
         "", "7行目 : elseの位置が誤っている", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then return f\r\n(n / 0)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then return f\r\n(n / 0)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then return f\r\n(n, 1)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "6行目 : 引数の数が間違っています f(n As Variant)", "", "6行目 : 引数の数が間違っています f(n As Variant)"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then return f\r\n(n, 1)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "6行目 : 引数の数が間違っています f(n As Variant)", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nv = 1\r\nif n then return v\r\n(n)\r\nreturn 0\r\nend sub\r\ng(3)",
         "1|integer", "", "1|integer", ""},
        {true, 64, 1000000, "sub g(n As Variant)\r\nv = 1\r\nif n then return v\r\n(n)\r\nreturn 0\r\nend sub\r\ng(3)",
         "1|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nif n then return LEN\r\n('ab' & n)\r\nreturn 0\r\nend sub\r\ng(3)",
         "3|integer", "", "3|integer", ""},
        {true, 64, 1000000, "sub g(n As Variant)\r\nif n then return LEN\r\n('ab' & n)\r\nreturn 0\r\nend sub\r\ng(3)",
         "3|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then return f\r\n(i) * 10\r\nnext\r\nreturn 0\r\nend sub\r\ng(3)",
         "30|double", "", "30|double", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then return f\r\n(i) * 10\r\nnext\r\nreturn 0\r\nend sub\r\ng(3)",
         "30|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then if n then return f\r\n(n)\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "40|string", "", "40|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then if n then return f\r\n(n)\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "40|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 0 then\r\nif n then return f\r\n(n)\r\nend\r\nreturn 9\r\nend sub\r\ng(3)",
         "9|integer", "", "9|integer", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 0 then\r\nif n then return f\r\n(n)\r\nend\r\nreturn 9\r\nend sub\r\ng(3)",
         "9|integer", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(IfReturnListBelow, EveryStepLimit)
{
    const StepSweep s =
        {true, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then return f\r\n(i) * 10\r\nnext\r\nreturn 0\r\nend sub\r\ng(3)",
         "4 11 5 5 5 6 6 6 2 2 8 6 6 6 2 2",
         "30|double", "", "", "1行目 : Sub：f は定義済です "};
    // The name given here is the Sub that the second run's error in s reports; renaming the
    // script's first Sub means changing both.
    runStepSweep(s, "f");
}

} // namespace
