// A "#" passing over a line end inside a list read skipping: the reader never counts that line,
// and the symbol after it ends the list where an operand straight after the one before the "#"
// would, failing on the statement's first line. Where the reading goes on past it instead, every
// line named after it stands one short.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kText = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";

TEST(HashLineEndsInSkippedLists, TextIndexEndsBelowTheHash)
{
    runHeadedForms(kText, {
        {"if k = 2 then\r\ny = t(n #\r\n1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\nx 1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\nx y)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\nx)\r\nend if\r\ny = nope\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n + 1 #\r\nx true)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = k & t(n #\r\n1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\nt(n #\r\n1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"for i = 1 to 0\r\ny = t(n #\r\n1)\r\nnext\r\nk", "", "5行目 : )がありません"},
        {"if k = 1 then\r\nk = 3\r\nelse\r\ny = t(n #\r\n1)\r\nend if\r\nk", "", "7行目 : )がありません"},
        // inside a group, the group's ")"
        {"if k = 2 then\r\ny = t((n #\r\n1))\r\nend if\r\nk", "", "5行目 : ')'がありません"},
        // a second line end, or a text, the "#" stands for
        {"if k = 2 then\r\ny = t(n #\r\n\r\n1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\n'a')\r\nend if\r\nk", "", "5行目 : )がありません"},
        // read on: the statements below stand a line short
        {"if k = 2 then\r\ny = t(n #\r\n+ 1)\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です"},
        {"if k = 2 then\r\ny = t(n + #\r\n1)\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です"},
    });
}

constexpr const char* kSubs = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                              "n = 1\r\nt = 'abc'\r\n";

TEST(HashLineEndsInSkippedLists, SubArgumentEndsBelowTheHash)
{
    runHeadedForms(kSubs, {
        {"if n = 2 then\r\ny = h(n #\r\n1)\r\nend if\r\nn", "", "10行目 : )がありません"},
        {"if n = 2 then\r\ny = h(n #\r\nx)\r\nend if\r\nn", "", "10行目 : )がありません"},
        {"if n = 2 then\r\ny = h(n #\r\nx + 1)\r\nend if\r\ny = nope\r\nn", "", "10行目 : )がありません"},
        {"if n = 2 then\r\nreturn g(n, n #\r\nx 'b')\r\nend if\r\nn", "", "10行目 : )がありません"},
        // skipped in the first call, run in the second
        {"sub f(m As Variant)\r\nif m = 2 then\r\ny = t(m #\r\n1)\r\nend if\r\nreturn m\r\nend sub\r\nf(1) & f(2)", "",
         "11行目 : )がありません"},
        {"sub f(m As Variant)\r\nif m = 1 then\r\nreturn m\r\nend if\r\ny = t(m #\r\n1)\r\nreturn 0\r\nend sub\r\nf(1) & f(1)",
         "11|string", ""},
    }, "h");
}

TEST(HashLineEndsInSkippedLists, PastAContinueAtEveryLimit)
{
    const std::string script = std::string(kSubs)
        + "sub f(m As Variant)\r\nfor i = 1 to 2\r\nif i < 2 then continue\r\nreturn h(i #\r\nx 1)\r\nnext\r\nreturn m\r\nend sub\r\nf(1)";
    const char* error = "12行目 : )がありません";
    for (bool global : {false, true})
        runStepSweep({global, script.c_str(), "4 7 8 9 17 10 10 10 11 11 12 12", "", error, "",
                      global ? "1行目 : Sub：h は定義済です " : error},
                     "h");
}

TEST(HashLineEndsInSkippedLists, DeepInGroups)
{
    const char* forms[] = {"if k = 2 then\r\ny = t([[n]] #\r\n1)\r\nend if\r\nk", "if k = 2 then\r\ny = t([[n]] #\r\nx 1)\r\nend if\r\nk"};
    std::vector<std::string> scripts;
    for (const char* f : forms)
        for (int depth : {380, 397})
            scripts.push_back(kText + nestedText(f, depth));
    std::vector<LocalGlobalRow> rows;
    for (std::size_t i = 0; i < scripts.size(); ++i)
        // deep in groups, then one too deep to read
        rows.push_back({scripts[i].c_str(), "", i % 2 == 0 ? "5行目 : )がありません" : "5行目 : エラー：式の入れ子が深すぎます"});
    runAlikeBothWays(rows);
}

} // namespace
