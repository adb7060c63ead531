// Statements led by a variable whose value reads a grid's property by its name or a chain
// ("x & ROWCOUNT", "x - g.NAME & COLCOUNT"), and chains headed by a Sub named bare whose members
// a Sub's own names hide ("v.NAME & name" with a parameter "name"): values, the errors met on
// the way, the nesting and step limits, and second runs. Statements assigning to an item of a
// list ("q(2) = v") among compiled statements, run and read skipping. One-line ifs returning from
// either part ("if x then return x else return 0"), the else-part read skipping.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string deep(int k, const std::string& e)
{
    return std::string(std::size_t(k), '(') + e + std::string(std::size_t(k), ')');
}

TEST(NamesBeforeProperties, ValuesGoOnFromTheFirstName)
{
    const std::vector<TwoRunCase> cases = {
        {false, 64, 200000, "x = 3\r\nx & NAME & ROWCOUNT", "39|string", "", "39|string", ""},
        {false, 64, 200000, "k = 2\r\nk * ROWCOUNT + COLCOUNT", "22|double", "", "22|double", ""},
        {false, 64, 200000, "x = 'a'\r\nx & SELF.CELL(1, 2) & ROWCOUNT", "ax9|string", "", "ax9|string", ""},
        // a chain read skipping before, then run
        {false, 64, 200000, "g = SELF\r\nif 0 then\r\nx - g.NAME & COLCOUNT\r\nend\r\nx = 2\r\nx - g.ROWCOUNT & COLCOUNT",
         "-74|string", "", "-74|string", ""},
        {false, 64, 200000, "x = 3\r\nif x then x & ROWCOUNT else x & NAME", "3|integer", "", "3|integer", ""},
        // a parameter named as the property is read in its place, first or after
        {false, 64, 200000, "sub f(name As Variant)\r\nname & NAME & ROWCOUNT\r\nreturn name & NAME\r\nend sub\r\nf(4)",
         "44|string", "", "44|string", ""},
        {true, 64, 200000, "sub f(name As Variant)\r\nname & NAME & ROWCOUNT\r\nreturn name & NAME\r\nend sub\r\nf(4)",
         "44|string", "", "", "1行目 : Sub：f は定義済です "},
        // a name found nowhere between them
        {false, 64, 200000, "x = 'a'\r\nx & nope & ROWCOUNT", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
    };
    runTwoRunCases(cases);
}

TEST(NamesBeforeProperties, NestingAndStepLimits)
{
    const std::string top = "x = 3\r\nx & " + deep(398, "ROWCOUNT");
    const std::string over = "x = 3\r\nx & " + deep(399, "ROWCOUNT");
    // a Sub's statement stands one deeper
    auto inSub = [](int k) {
        return "sub f(n As Variant)\r\nx = 3\r\nx & " + deep(k, "ROWCOUNT") + "\r\nreturn x\r\nend sub\r\nf(2)";
    };
    const std::string subFits = inSub(397), subOver = inSub(398);
    const char* loop = "t = 0\r\nfor i = 1 to 30\r\nt & ROWCOUNT\r\nt = t + i\r\nnext\r\nt";
    const char* step = "3行目 : エラー：実行ステップ数の上限を超えました";
    const std::vector<TwoRunCase> cases = {
        {false, 64, 200000, top.c_str(), "39|string", "", "39|string", ""},
        {false, 64, 200000, over.c_str(), "", "2行目 : エラー：式の入れ子が深すぎます", "",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 200000, subFits.c_str(), "3|integer", "", "3|integer", ""},
        {false, 64, 200000, subOver.c_str(), "", "3行目 : エラー：式の入れ子が深すぎます", "",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 200000, loop, "465|integer", "", "465|integer", ""},
        {false, 64, 10, loop, "", step, "", step},
        {false, 64, 31, loop, "", step, "", step},
        {false, 64, 11, loop, "", "4行目 : エラー：実行ステップ数の上限を超えました", "",
         "4行目 : エラー：実行ステップ数の上限を超えました"},
    };
    runTwoRunCases(cases);
}

TEST(MembersHiddenInSubs, ChainsHeadedBySubsReadTheSubsOwnNames)
{
    const std::vector<TwoRunCase> cases = {
        {false, 64, 200000,
         "sub v()\r\nreturn SELF\r\nend sub\r\nsub f(name As Variant)\r\nreturn v.NAME & name\r\nend sub\r\nf(1) & f('b')",
         "11bb|string", "", "11bb|string", ""},
        {true, 64, 200000,
         "sub v()\r\nreturn SELF\r\nend sub\r\nsub f(name As Variant)\r\nreturn v.NAME & name\r\nend sub\r\nf(1) & f('b')",
         "11bb|string", "", "", "1行目 : Sub：v は定義済です "},
        // assigned through the chain: the parameter takes it, the grid's name stays
        {false, 64, 200000,
         "sub v()\r\nreturn SELF\r\nend sub\r\nsub f(name As Variant)\r\nv.name = 5\r\nreturn name & NAME\r\nend sub\r\nf(1) & '/' & NAME",
         "55/|string", "", "55/|string", ""},
        {false, 64, 200000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).NOPE = 'a'\r\nh(1).NOPE = 'b'\r\nNOPE",
         "b|string", "", "b|string", ""},
        // a local made by assigning to the property's name
        {false, 64, 200000,
         "sub v()\r\nreturn SELF\r\nend sub\r\nsub f()\r\nrowcount = 'r'\r\nreturn v.ROWCOUNT & v.COLCOUNT\r\nend sub\r\nf & v.ROWCOUNT",
         "", "6行目 : ROWCOUNT integer に stringは 代入できません", "",
         "6行目 : ROWCOUNT integer に stringは 代入できません"},
        // a Sub returning what has no such member
        {false, 64, 200000,
         "sub v()\r\nreturn 'text'\r\nend sub\r\nsub f(name As Variant)\r\nreturn v.NAME & name\r\nend sub\r\nf(1)", "",
         "5行目 : エラー：NAME は  string のメンバーではありません", "",
         "5行目 : エラー：NAME は  string のメンバーではありません"},
        {false, 64, 200000,
         "sub v()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub f(name As Variant)\r\nreturn v.NAME & name\r\nend sub\r\nf(1)", "",
         "5行目 : エラー：NAME は  strings のメンバーではありません", "",
         "5行目 : エラー：NAME は  strings のメンバーではありません"},
    };
    runTwoRunCases(cases);
}

TEST(ListItemTargets, AmongCompiledStatements)
{
    const char* loop = "sub f()\r\nfor i = 1 to 30\r\nif i < 0 then\r\nq(i) = w(i)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf";
    const char* step = "エラー：実行ステップ数の上限を超えました";
    const std::string at3 = std::string("3行目 : ") + step, at4 = std::string("4行目 : ") + step,
                      at6 = std::string("6行目 : ") + step;
    const std::vector<TwoRunCase> cases = {
        // read skipping: nothing in it is looked up
        {false, 64, 200000, "s = 'ab'\r\ng = SELF\r\nif 0 then\r\nq(2) = w(1) & g.NAME\r\nend\r\ns & g.NAME & g.ROWCOUNT",
         "ab9|string", "", "ab9|string", ""},
        {false, 64, 200000, "for i = 1 to 3\r\nif i > 5 then\r\nnope(i) = i\r\nend\r\nnext\r\ni", "4|integer", "",
         "4|integer", ""},
        {false, 64, 200000, loop, "31|integer", "", "31|integer", ""},
        {true, 64, 200000, loop, "31|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 20, loop, "", at3.c_str(), "", at3.c_str()},
        {false, 64, 21, loop, "", at4.c_str(), "", at4.c_str()},
        {false, 64, 22, loop, "", at6.c_str(), "", at6.c_str()},
        // later passes pass over the part as counted
        {false, 64, 30, loop, "", at4.c_str(), "", at4.c_str()},
        {false, 64, 40, loop, "", at6.c_str(), "", at6.c_str()},
        // run: the errors the assignment meets, on its own line
        {false, 64, 200000, "sub f(n As Variant)\r\nq = COLSTRINGS(1)\r\nq(n) = 'z' & n\r\nreturn q(1) & q(2)\r\nend sub\r\nf(2) & f(1)",
         "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {false, 64, 200000, "sub f(n As Variant)\r\nx = 5\r\nx(1) = n\r\nreturn x\r\nend sub\r\nf(1)", "",
         "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {false, 64, 200000, "sub f(n As Variant)\r\nif n then nope(1) = 2 else n = 3\r\nreturn n\r\nend sub\r\nf(0) & f(1)", "",
         "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 200000,
         "sub f(n As Variant) As String\r\nreturn n\r\nend sub\r\nif 0 then\r\nf(1) = 2\r\nend\r\nf(1) = 'a'", "",
         "7行目 : 代入できない左辺値", "", "7行目 : 代入できない左辺値"},
    };
    runTwoRunCases(cases);
}

TEST(ReturnsBeforeAnElse, TheElsePartIsAStep)
{
    const char* three = "sub f(x As Variant)\r\nif x then return x else return 0\r\nend sub\r\ny = f(1) & f(2) & f(3)\r\ny";
    const char* step = "エラー：実行ステップ数の上限を超えました";
    const std::string at2 = std::string("2行目 : ") + step, at5 = std::string("5行目 : ") + step;
    const std::vector<TwoRunCase> cases = {
        {false, 64, 200000, three, "123|string", "", "123|string", ""},
        {true, 64, 200000, three, "123|string", "", "", "1行目 : Sub：f は定義済です "},
        // each else-part passed over counts: the script needs its steps to the last one
        {false, 64, 13, three, "", at2.c_str(), "", at2.c_str()},
        {false, 64, 14, three, "", at5.c_str(), "", at5.c_str()},
        {false, 64, 15, three, "123|string", "", "123|string", ""},
        // the script's own level: the run's value is the returned one
        {false, 64, 200000, "x = 3\r\nif x then return x * 2 else return 0\r\n5", "6|double", "", "6|double", ""},
        // a then-part skipped leaves its value and the else to be read on: the else fails
        {false, 64, 200000, "sub f(x As Variant)\r\nif x then return x else return 0\r\nend sub\r\nf(1) & f(0)", "",
         "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
        // a range after the else's return has its corners read: the reader's
        {false, 64, 200000, "sub f(x As Variant)\r\nif x then return x else return $[1, 2]\r\nend sub\r\nf(1) & f(2)",
         "12|string", "", "12|string", ""},
    };
    runTwoRunCases(cases);
}

} // namespace

// A grid's property read by its name under signs, "not" and groups: the value is the property's
// own with only its number changed, the grid kept, the target declared as itself
TEST(NamesBeforeProperties, UnderSignsTheEntryLeftIsTheProperty)
{
    struct Row {
        const char* script;
        TSymbolType valtype;
        double value; // its sign too
        const char* decl;
    };
    const std::vector<Row> rows = {
        {"y = -((SELF))", symGrid, -0.0, "y"},
        {"y = - (SELF)", symGrid, -0.0, "y"},
        {"y = not SELF", symGrid, 1, "y"},
        {"x = 3\r\ny = x and not ((SELF))", symGrid, 1, "y"},
        {"y = SELF\r\ny = -SELF", symGrid, -0.0, "y"},
        {"y = -ROWCOUNT", symInteger, -9, "ROWCOUNT As Integer"},
        {"y = 'a' & -SELF", symString, 0, "y"},
        {"y = -((SELF)) + 0", symDouble, 0, "y"},
    };
    for (const Row& r : rows) {
        MemGrid g(1, 1);
        fillCaptioned(g);
        TGridCalc calc;
        calc.grid = &g;
        calc.globaldef = true;
        calc.runtext(QString::fromUtf8(r.script), QStringLiteral("test"), false);
        ASSERT_FALSE(calc.errorflag) << r.script;
        const TSymbol* y = calc.getvar(QStringLiteral("y"), -1);
        ASSERT_NE(y, nullptr) << r.script;
        EXPECT_EQ(y->type, symVariable) << r.script;
        EXPECT_EQ(y->valtype, r.valtype) << r.script;
        EXPECT_EQ(y->value, r.value) << r.script;
        EXPECT_EQ(std::signbit(y->value), std::signbit(r.value)) << r.script;
        EXPECT_EQ(y->decl.toStdString(), r.decl) << r.script;
    }
    // the grid goes with the value, into Subs and out of them
    runTwoRunCases({
        {false, 64, 100000, "y = -((SELF))\r\ny.ROWCOUNT & y.COLCOUNT & STR(y)", "940|string", "", "940|string", ""},
        {true, 64, 100000, "y = -SELF\r\nz = y\r\nz.COLCOUNT", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\ny = -((SELF))\r\nreturn y\r\nend sub\r\nf(1).ROWCOUNT", "9|integer", "",
         "9|integer", ""},
        {false, 64, 100000, "for i = 1 to 3\r\ny = not (SELF)\r\nnext\r\ny.NAME & i", "4|string", "", "4|string", ""},
        // a number's entry takes no grid
        {false, 64, 100000, "y = 5\r\ny = -SELF", "", "2行目 : y integer に gridは 代入できません", "",
         "2行目 : y integer に gridは 代入できません"},
        // a Sub named bare stays a call
        {false, 64, 100000, "sub h\r\nreturn 4\r\nend sub\r\ny = -h\r\ny", "-4|integer", "", "-4|integer", ""},
    });
}
