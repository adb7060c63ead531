// Assignments whose values go on over line ends: a call whose arguments cross line ends runs
// on its ")"'s line, and a grid's property among the variables is read as the reader reads it.
// Values, the line each error names, read skipping, every step limit; each run twice in one
// interpreter, with local and global Subs.
#include "TwoRunCases.h"

#include <string>

namespace {

TEST(AssignedCallsOverLines, ValuesOfCallsWhoseArgumentsGoOn)
{
    // a line end before a "," or a ")", after a ",", blank lines and comments among them, a
    // built-in, calls on both sides of an operator
    runTwoRunCases({
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = g(n,\r\n1)\r\nreturn y\r\nend sub\r\nf(3)",
         "31|string", "", "31|string", ""},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = g(n,\r\n1)\r\nreturn y\r\nend sub\r\nf(3)",
         "31|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = g(n\r\n, 1) & g(2,\r\n\r\nn\r\n)\r\nreturn y & ',' & n\r\nend sub\r\nf(3)",
         "3123,3|string", "", "3123,3|string", ""},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = g(n\r\n, 1) & g(2,\r\n\r\nn\r\n)\r\nreturn y & ',' & n\r\nend sub\r\nf(3)",
         "3123,3|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = 2\r\ny = 1 & g(x,\r\n// c\r\nx * 3) & 4\r\ny",
         "", "7行目 : g：関数呼び出しに')'がありません", "", "7行目 : g：関数呼び出しに')'がありません"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = 2\r\ny = 1 & g(x,\r\n// c\r\nx * 3) & 4\r\ny",
         "", "7行目 : g：関数呼び出しに')'がありません", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "n = 'abc'\r\ny = LEN(n &\r\n'de') + LEN(n\r\n)\r\ny",
         "8|double", "", "8|double", ""},
        {true, 64, 1000000, "n = 'abc'\r\ny = LEN(n &\r\n'de') + LEN(n\r\n)\r\ny",
         "8|double", "", "8|double", ""},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = 1\r\nx = g(x,\r\nx) & g('a'\r\n, x)\r\nx",
         "", "8行目 : x integer に stringは 代入できません", "", "8行目 : x integer に stringは 代入できません"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = 1\r\nx = g(x,\r\nx) & g('a'\r\n, x)\r\nx",
         "", "8行目 : x integer に stringは 代入できません", "", "1行目 : Sub：g は定義済です "},
    });
}

TEST(AssignedCallsOverLines, ErrorsNameTheirLines)
{
    // a division in an argument, inside the Sub called, a name found nowhere, too many
    // arguments, a typed target, a built-in as the target, a variable's element, a local Sub
    // calling itself, an error on the line after the value
    runTwoRunCases({
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = g(n,\r\n1 / 0)\r\nreturn y\r\nend sub\r\nf(3)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = g(n,\r\n1 / 0)\r\nreturn y\r\nend sub\r\nf(3)",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(a As Variant)\r\nreturn 1 / a\r\nend sub\r\nx = 0\r\ny = g(1,\r\nh(x))\r\ny",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(a As Variant)\r\nreturn 1 / a\r\nend sub\r\nx = 0\r\ny = g(1,\r\nh(x))\r\ny",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant)\r\nreturn 1 / a\r\nend sub\r\nx = 0\r\ny = h(x\r\n)\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub h(a As Variant)\r\nreturn 1 / a\r\nend sub\r\nx = 0\r\ny = h(x\r\n)\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = g(1,\r\nnope)\r\ny",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = g(1,\r\nnope)\r\ny",
         "", "5行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = g(1,\r\n2,\r\n3)\r\ny",
         "", "6行目 : 引数の数が間違っています g(a As Variant, b As Variant)", "", "6行目 : 引数の数が間違っています g(a As Variant, b As Variant)"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = g(1,\r\n2,\r\n3)\r\ny",
         "", "6行目 : 引数の数が間違っています g(a As Variant, b As Variant)", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = 1\r\nx = g('a',\r\n2)\r\nx",
         "", "7行目 : x integer に stringは 代入できません", "", "7行目 : x integer に stringは 代入できません"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = 1\r\nx = g('a',\r\n2)\r\nx",
         "", "7行目 : x integer に stringは 代入できません", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nLEN = g(1,\r\n2)\r\nLEN",
         "", "4行目 : LEN：関数呼び出しに'('がありません", "", "4行目 : LEN：関数呼び出しに'('がありません"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nLEN = g(1,\r\n2)\r\nLEN",
         "", "4行目 : LEN：関数呼び出しに'('がありません", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = g(1,\r\n2)\r\nz = 1 / 0",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = g(1,\r\n2)\r\nz = 1 / 0",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nv = 1\r\ny = v(1,\r\n2)\r\ny",
         "", "5行目 : 配列ではありません", "", "5行目 : 配列ではありません"},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nv = 1\r\ny = v(1,\r\n2)\r\ny",
         "", "5行目 : 配列ではありません", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub r(n As Variant)\r\ny = r(n +\r\n1)\r\nreturn y\r\nend sub\r\nr(1)",
         "", "2行目 : エラー：r は未定義です", "", "2行目 : エラー：r は未定義です"},
        {true, 64, 1000000, "sub r(n As Variant)\r\ny = r(n +\r\n1)\r\nreturn y\r\nend sub\r\nr(1)",
         "", "3行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：r は定義済です "},
    });
}

TEST(AssignedCallsOverLines, ReadSkipping)
{
    // inside an if not taken, after a continue and an exit, after an exit of the Sub
    runTwoRunCases({
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 0\r\nif 0 then\r\ny = g(1,\r\n2)\r\nend\r\ny",
         "0|integer", "", "0|integer", ""},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 0\r\nif 0 then\r\ny = g(1,\r\n2)\r\nend\r\ny",
         "0|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ny = g(i,\r\ni * 2)\r\ns = s & y & ','\r\nnext\r\ns",
         "12,36,|string", "", "12,36,|string", ""},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ny = g(i,\r\ni * 2)\r\ns = s & y & ','\r\nnext\r\ns",
         "12,36,|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to n\r\ny = g(i,\r\nn)\r\nif i = 2 then exit\r\nnext\r\nreturn y & i\r\nend sub\r\nf(3)",
         "232|string", "", "232|string", ""},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to n\r\ny = g(i,\r\nn)\r\nif i = 2 then exit\r\nnext\r\nreturn y & i\r\nend sub\r\nf(3)",
         "232|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nexit\r\ny = g(n,\r\nnope)\r\nreturn 1\r\nend sub\r\nf(3)",
         "|variant", "", "|variant", ""},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nexit\r\ny = g(n,\r\nnope)\r\nreturn 1\r\nend sub\r\nf(3)",
         "|variant", "", "", "1行目 : Sub：g は定義済です "},
    });
}

TEST(AssignedCallsOverLines, NearTheNestingLimit)
{
    // an argument grouped k deep, the assignment read skipping (an if not taken) and run: the
    // deepest that reads, and one deeper failing on the assignment's first line
    const auto script = [](int k, const char* cond) {
        return "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = 0\r\nif "
            + std::string(cond) + " then\r\ny = g(" + std::string(std::size_t(k), '(') + "n" + std::string(std::size_t(k), ')')
            + ",\r\n1)\r\nend\r\nreturn y\r\nend sub\r\nf(3)";
    };
    const std::string skipped = script(395, "n > 5"), skippedDeeper = script(396, "n > 5");
    const std::string run = script(395, "n < 5"), runDeeper = script(396, "n < 5");
    const char* const deep = "7行目 : エラー：式の入れ子が深すぎます";
    const char* const defined = "1行目 : Sub：g は定義済です ";
    const char* const typed = "9行目 : y integer に stringは 代入できません";
    runTwoRunCases({
        {false, 64, 100000, skipped.c_str(), "0|integer", "", "0|integer", ""},
        {true, 64, 100000, skipped.c_str(), "0|integer", "", "", defined},
        {false, 64, 100000, skippedDeeper.c_str(), "", deep, "", deep},
        {true, 64, 100000, skippedDeeper.c_str(), "", deep, "", defined},
        {false, 64, 100000, run.c_str(), "", typed, "", typed},
        {true, 64, 100000, run.c_str(), "", typed, "", defined},
        {false, 64, 100000, runDeeper.c_str(), "", deep, "", deep},
        {true, 64, 100000, runDeeper.c_str(), "", deep, "", defined},
    });
}

TEST(AssignedCallsOverLines, EveryStepLimit)
{
    const StepSweep s =
        {true, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = 0\r\nfor i = 1 to 2\r\ny = g(i,\r\ni * 2)\r\ns = s + y\r\nnext\r\ns",
         "4 5 5 5 6 2 2 8 9 6 2 2 8 9 6 8 10",
         "36|integer", "", "", "1行目 : Sub：g は定義済です "};
    runStepSweep(s, "g");
}

TEST(AssignedPropsOverLines, ValuesWithTheGridsProperties)
{
    // an operator ending the line or leading the next, blank lines and comments, several
    // properties, in a Sub and at the top
    runTwoRunCases({
        {false, 64, 1000000, "n = 3\r\ns = n &\r\nROWCOUNT\r\ns",
         "39|string", "", "39|string", ""},
        {true, 64, 1000000, "n = 3\r\ns = n &\r\nROWCOUNT\r\ns",
         "39|string", "", "39|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = n\r\n& ROWCOUNT\r\n\r\n& COLCOUNT\r\nreturn s\r\nend sub\r\nf(3)",
         "394|string", "", "394|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\ns = n\r\n& ROWCOUNT\r\n\r\n& COLCOUNT\r\nreturn s\r\nend sub\r\nf(3)",
         "394|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "n = 2\r\ns = ROWCOUNT\r\n* n +\r\n// c\r\n1\r\ns",
         "36|double", "", "36|double", ""},
        {true, 64, 1000000, "n = 2\r\ns = ROWCOUNT\r\n* n +\r\n// c\r\n1\r\ns",
         "36|double", "", "36|double", ""},
        {false, 64, 1000000, "n = 2\r\ns = NAME &\r\nn\r\ns",
         "2|string", "", "2|string", ""},
        {true, 64, 1000000, "n = 2\r\ns = NAME &\r\nn\r\ns",
         "2|string", "", "2|string", ""},
        {false, 64, 1000000, "x = 1\r\nx = x +\r\nROWCOUNT\r\nx",
         "10|integer", "", "10|integer", ""},
        {true, 64, 1000000, "x = 1\r\nx = x +\r\nROWCOUNT\r\nx",
         "10|integer", "", "10|integer", ""},
    });
}

TEST(AssignedPropsOverLines, ErrorsAndPasses)
{
    // divisions by zero after a line end and before one, a text in a sum, a typed target, the
    // property itself assigned, an error after the value; loop passes with a continue and a
    // part read skipping
    runTwoRunCases({
        {false, 64, 1000000, "n = 0\r\ns = ROWCOUNT\r\n/ n\r\ns",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "n = 0\r\ns = ROWCOUNT\r\n/ n\r\ns",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "n = 0\r\ns = ROWCOUNT /\r\nn\r\ns",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "n = 0\r\ns = ROWCOUNT /\r\nn\r\ns",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "n = 'a'\r\ns = ROWCOUNT\r\n+ n\r\ns",
         "9|double", "", "9|double", ""},
        {true, 64, 1000000, "n = 'a'\r\ns = ROWCOUNT\r\n+ n\r\ns",
         "9|double", "", "9|double", ""},
        {false, 64, 1000000, "x = 5\r\nx = ROWCOUNT &\r\n'a'\r\nx",
         "", "4行目 : x integer に stringは 代入できません", "", "4行目 : x integer に stringは 代入できません"},
        {true, 64, 1000000, "x = 5\r\nx = ROWCOUNT &\r\n'a'\r\nx",
         "", "4行目 : x integer に stringは 代入できません", "", "4行目 : x integer に stringは 代入できません"},
        {false, 64, 1000000, "ROWCOUNT = 5\r\ns = ROWCOUNT\r\n+ 1\r\ns",
         "6|double", "", "6|double", ""},
        {true, 64, 1000000, "ROWCOUNT = 5\r\ns = ROWCOUNT\r\n+ 1\r\ns",
         "6|double", "", "6|double", ""},
        {false, 64, 1000000, "n = 1\r\ns = ROWCOUNT +\r\nn\r\nz = 1 / 0",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "n = 1\r\ns = ROWCOUNT +\r\nn\r\nz = 1 / 0",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns = s +\r\nROWCOUNT\r\nnext\r\nif 0 then\r\ns = s &\r\nCOLCOUNT\r\nend\r\ns",
         "18|integer", "", "18|integer", ""},
        {true, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns = s +\r\nROWCOUNT\r\nnext\r\nif 0 then\r\ns = s &\r\nCOLCOUNT\r\nend\r\ns",
         "18|integer", "", "18|integer", ""},
    });
}

TEST(AssignedPropsOverLines, EveryStepLimit)
{
    const StepSweep s =
        {false, "s = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns = s +\r\nROWCOUNT\r\n* i\r\nnext\r\ns & i",
         "2 2 2 3 3 4 7 3 3 4 7 3 3 4 7 3 3 4 8",
         "364|string", "", "364|string", ""};
    runStepSweep(s);
}

} // namespace
