// Lists the reader ends early: a text's index or a Sub's argument at the symbol a "#" after an
// operand stands for, a Sub's call whose first argument is empty, and an argument led by a
// comment then an operator before a name found nowhere.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kText = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";

TEST(ListsEndingEarly, IndexEndsAtTheSymbolAHashStandsFor)
{
    runHeadedForms(kText, {
        // a number after "#", or a literal, a name, a line end or the text's end after the
        // symbol it passes over: the ")" wanted on the statement's line, line ends uncounted
        {"y = t(n # 1)\r\ny", "", "4行目 : )がありません"},
        {"y = t(n #\r\n1)\r\ny", "", "4行目 : )がありません"},
        {"y = t(n #\r\n\r\n1)\r\ny", "", "4行目 : )がありません"},
        {"y = t(n + 1 #\r\nk)\r\ny", "", "4行目 : )がありません"},
        {"y = t('a' #", "", "4行目 : )がありません"},
        {"y = t(n #)\r\ny", "", "4行目 : )がありません"},
        {"y = t(n # x 'b')\r\ny", "", "4行目 : )がありません"},
        {"y = t(n # x\r\ny", "", "4行目 : )がありません"},
        {"y = t(n # x true)\r\ny", "", "4行目 : )がありません"},
        {"y = k & t(n # 1)\r\ny", "", "4行目 : )がありません"},
        {"if t(n # 1) = 'b' then\r\ny = 1\r\nend if\r\ny", "", "4行目 : )がありません"},
        // inside a group, the group's ")"
        {"y = t((n # 1))\r\ny", "", "4行目 : ')'がありません"},
        // a ")", a "," or an operator there reads on
        {"y = t(n # nope)\r\ny", "b|string", ""},
        {"y = t(n # x + 1)\r\ny", "c|string", ""},
        {"y = t(n # x ,\r\n1)\r\ny", "", "4行目 : )がありません"},
        {"y = t(n # // c\r\n1)\r\ny", "", "4行目 : エラー：c は未定義です"},
        // a name found nowhere before it fails first
        {"y = t(nope # 1)\r\ny", "", "4行目 : エラー：nope は未定義です"},
    });
}

TEST(ListsEndingEarly, IndexEndingAtAHashReadSkipping)
{
    runHeadedForms(kText, {
        {"if k = 2 then\r\ny = t(n # 1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n # x y)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n # x true)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\n1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"do\r\nexit do\r\ny = t(n # 1)\r\nloop\r\nk", "", "6行目 : )がありません"},
        {"if k = 2 then\r\ny = t((n # 1))\r\nend if\r\nk", "", "5行目 : ')'がありません"},
        // a ")" or an operator after the name passed over: read on, skipped whole
        {"if k = 2 then\r\ny = t(n # x)\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\ny = t(n # x + 1)\r\nend if\r\nk", "1|integer", ""},
    });
}

TEST(ListsEndingEarly, IndexEndingAtAHashInSubsAtEveryLimit)
{
    const char* inLoop = "sub f(n As Variant)\r\nt = 'abc'\r\nfor i = 1 to 2\r\ny = t(i #\r\n1)\r\nnext\r\nreturn y\r\nend sub\r\nf(3)";
    const char* returned = "sub f(n As Variant)\r\nt = 'abc'\r\nreturn t(n # x\r\nend sub\r\nf(2)";
    const char* condition = "sub f(n As Variant)\r\nt = 'abc'\r\nc = 0\r\nwhile c < 3\r\nc = c + 1\r\nif t(n # 2) = 'a' then\r\nreturn 1\r\nend if\r\nwend\r\nreturn 0\r\nend sub\r\nf(1)";
    const char* defined = "1行目 : Sub：f は定義済です ";
    for (bool global : {false, true}) {
        runStepSweep({global, inLoop, "9 2 3 3 3 4", "", "4行目 : )がありません", "", global ? defined : "4行目 : )がありません"});
        runStepSweep({global, returned, "5 2 3 3", "", "3行目 : )がありません", "", global ? defined : "3行目 : )がありません"});
        runStepSweep({global, condition, "12 2 3 4 5 6", "", "6行目 : )がありません", "", global ? defined : "6行目 : )がありません"});
    }
}

TEST(ListsEndingEarly, IndexEndingAtAHashNearTheNestingLimit)
{
    const char* forms[] = {"y = t([[n]] # 1)\r\ny", "y = t([[n]] #\r\n1)\r\ny", "if t([[n]] # 1) = 1 then\r\nend if\r\ny"};
    std::vector<std::string> scripts;
    for (const char* f : forms)
        for (int k : {397, 398})
            scripts.push_back(kText + nestedText(f, k));
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true})
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            // the deepest group that reads, then one too deep
            const char* error = i % 2 == 0 ? "4行目 : )がありません" : "4行目 : エラー：式の入れ子が深すぎます";
            rows.push_back({global, 64, 100000, scripts[i].c_str(), "", error, "", error});
        }
    runTwoRunCases(rows);
}

constexpr const char* kSubs = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                              "sub z()\r\nreturn 5\r\nend sub\r\nn = 1\r\n";

TEST(ListsEndingEarly, SubCalledWithAnEmptyFirstArgument)
{
    runHeadedForms(kSubs, {
        // the call's ")" wanted at the symbol past the "," and the line ends after it
        {"y = h(, 1)\r\ny", "", "11行目 : h：関数呼び出しに')'がありません"},
        {"y = h(,\r\n1)\r\ny", "", "12行目 : h：関数呼び出しに')'がありません"},
        {"y = h(,\r\n\r\n'a')\r\ny", "", "13行目 : h：関数呼び出しに')'がありません"},
        {"y = g(,\r\n1)\r\ny", "", "12行目 : g：関数呼び出しに')'がありません"},
        {"h(,\r\n(1))\r\ny", "", "12行目 : h：関数呼び出しに')'がありません"},
        {"return h(,\r\nn)\r\ny", "", "12行目 : h：関数呼び出しに')'がありません"},
        {"if h(,\r\n1) then\r\nend if\r\ny", "", "12行目 : h：関数呼び出しに')'がありません"},
        {"if h(,\r\nnope) = 1 then\r\nend if\r\ny", "", "12行目 : h：関数呼び出しに')'がありません"},
        // never read: true, a bad number, a name before its list or member, "not"
        {"y = h(,\r\ntrue)\r\ny", "", "12行目 : h：関数呼び出しに')'がありません"},
        {"y = h(,\r\n1e)\r\ny", "", "12行目 : h：関数呼び出しに')'がありません"},
        {"return g(,\r\n\r\n.5)\r\ny", "", "13行目 : g：関数呼び出しに')'がありません"},
        {"y = h(, nope(1))\r\ny", "", "11行目 : h：関数呼び出しに')'がありません"},
        {"y = h(, n.a)\r\ny", "", "11行目 : h：関数呼び出しに')'がありません"},
        {"if h(, not 1) then\r\nend if\r\ny", "", "11行目 : h：関数呼び出しに')'がありません"},
        // after plain operands and operators, as where it leads; a name found nowhere among
        // them first
        {"y = n & h(,\r\n1)\r\ny", "", "12行目 : h：関数呼び出しに')'がありません"},
        {"return n + g(, nope(1))\r\ny", "", "11行目 : g：関数呼び出しに')'がありません"},
        {"y = n + h(,\r\n-1)\r\ny", "1|double", ""},
        {"y = nope & h(,\r\n1)\r\ny", "", "11行目 : エラー：nope は未定義です"},
        // a comment: on its own line
        {"y = h(,\r\n// c\r\n1)\r\ny", "", "12行目 : h：関数呼び出しに')'がありません"},
        {"y = h(, // c\r\n1)\r\ny", "", "11行目 : h：関数呼び出しに')'がありません"},
        // read otherwise: a close, a text the reader takes for one, a sign, an operator, a "#",
        // another ",", a Sub taking none
        {"y = h(,\r\n)\r\ny", "1|integer", ""},
        {"y = h(,\r\n')x')\r\ny", "1|integer", ""},
        {"y = h(,\r\n-1)\r\ny", "0|double", ""},
        {"y = h(, mod 1)\r\ny", "0|double", ""},
        {"y = h(, # x)\r\ny", "1|integer", ""},
        {"y = h(,\r\n,1)\r\ny", "", "12行目 : 引数の数が間違っています h(a As Variant)"},
        {"y = z(,\r\n1)\r\ny", "", "12行目 : ')'がありません"},
    }, "h");
}

TEST(ListsEndingEarly, SubArgumentEndingAtTheSymbolAHashStandsFor)
{
    runHeadedForms(kSubs, {
        {"y = h(n # 1)\r\ny", "", "11行目 : h：関数呼び出しに')'がありません"},
        {"y = h(n #\r\n1)\r\ny", "", "11行目 : h：関数呼び出しに')'がありません"},
        {"return g(n, n # x n)\r\ny", "", "11行目 : g：関数呼び出しに')'がありません"},
        {"if h(n # 1) then\r\nend if\r\ny", "", "11行目 : h：関数呼び出しに')'がありません"},
        // read on: a ")" or an operator after the symbol passed over; a Sub taking none
        {"y = h(n # x)\r\ny", "1|integer", ""},
        {"y = h(n # x + 1)\r\ny", "2|double", ""},
        {"y = z(n # 1)\r\ny", "", "11行目 : ')'がありません"},
    }, "h");
}

TEST(ListsEndingEarly, SubArgumentEndingAtAHashReadSkipping)
{
    runHeadedForms(kSubs, {
        {"if n = 2 then\r\ny = h(n # 1)\r\nend if\r\nn", "", "12行目 : )がありません"},
        {"if n = 2 then\r\nreturn g(n, n # x n)\r\nend if\r\nn", "", "12行目 : )がありません"},
        {"if n = 2 then\r\ny = h(n # x)\r\nend if\r\nn", "1|integer", ""},
    }, "h");
}

TEST(ListsEndingEarly, EmptyFirstArgumentReturnedInASubAtEveryLimit)
{
    const char* script = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(m As Variant)\r\nif m = 1 then\r\nreturn h(,\r\n\r\nm)\r\n"
                         "end if\r\nreturn 0\r\nend sub\r\nf(1)";
    const char* error = "8行目 : h：関数呼び出しに')'がありません";
    for (bool global : {false, true})
        runStepSweep({global, script, "4 12 5 6 6", "", error, "", global ? "1行目 : Sub：h は定義済です " : error}, "h");
}

TEST(ListsEndingEarly, NameFoundNowhereAfterACommentAndAnOperatorAtEveryLimit)
{
    const std::string head = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g2(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                             "sub f()\r\nn = 2\r\nk = 1\r\n";
    const struct {
        const char* body;
        const char* lines;
        const char* error;
    } forms[] = {
        // the name fails on its own line, the arguments never counted
        {"return h(n, // c\r\n+ nope)\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "11行目 : エラー：nope は未定義です"},
        {"return g2(n, // c\r\n\r\n+ nope)\r\nend sub\r\nf()", "4 7 14 8 9 10 10", "12行目 : エラー：nope は未定義です"},
        {"return g2(n, // c\r\n+\r\nnope)\r\nend sub\r\nf()", "4 7 14 8 9 10 10", "12行目 : エラー：nope は未定義です"},
        {"return g2(n, k, // c\r\n< nope)\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "11行目 : エラー：nope は未定義です"},
        {"return g2('a', // c\r\n- nope)\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "11行目 : エラー：nope は未定義です"},
        {"return g2(n, // c\r\n+ nope2 + nope)\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "11行目 : エラー：nope2 は未定義です"},
        {"return g2(n, // c\r\n+ nope.a)\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "11行目 : エラー：nope は未定義です"},
        {"y = g2(n, // c\r\n& nope)\r\nreturn y\r\nend sub\r\nf()", "4 7 14 8 9 10", "11行目 : エラー：nope は未定義です"},
        {"for i = 1 to 2\r\nreturn g2(i, // c\r\n* nope)\r\nnext\r\nend sub\r\nf()", "4 7 15 8 9 10 10 10 11 11",
         "12行目 : エラー：nope は未定義です"},
        // beside them: a number there, a "#" passing the name over
        {"return g2(n, // c\r\n+ 1)\r\nend sub\r\nf()", "4 7 13 8 9 10 10 5 5 13", "13行目 : ')'がありません"},
        {"return g2(n, // c\r\n+ # nope)\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "12行目 : g2：関数呼び出しに')'がありません"},
    };
    for (const auto& f : forms) {
        const std::string script = head + f.body;
        for (bool global : {false, true})
            runStepSweep({global, script.c_str(), f.lines, "", f.error, "", global ? "1行目 : Sub：h は定義済です " : f.error}, "h");
    }
}

} // namespace
