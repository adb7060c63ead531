// Read skipping, a "#" takes the symbol after the one it passes over as it stands: a line end or
// a text there, right after an operand, ends the list short of its ")" on the statement's line,
// no line end it passes counted. Where an operand is wanted instead the reading goes on.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kText = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";

TEST(SkippedListsEndingAfterAHash, TextIndexEndsAtALineEndOrAText)
{
    runHeadedForms(kText, {
        // a second line end, whatever stands below it
        {"if k = 2 then\r\ny = t(n #\r\n\r\n1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\n\r\n)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\n\r\n\r\n+ 1)\r\nend if\r\ny = nope\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n # x\r\n1)\r\nend if\r\ny = nope\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n # true\r\n\r\n1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        // a text, an operator after it or not
        {"if k = 2 then\r\ny = t(n #\r\n'a')\r\nend if\r\ny = nope\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\n'')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\n'a' + 1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n # x 'a')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\n',')\r\nend if\r\ny = nope\r\nk", "", "5行目 : )がありません"},
        // led by anything but ")": a comma, a dot, an opening, a blank before the ")"
        {"if k = 2 then\r\ny = t(n #\r\n'.')\r\nend if\r\ny = nope\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\n'(')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n #\r\n' )')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n # x ';')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = LEN(n #\r\n'$[')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"for i = 1 to 0\r\ny = t(n #\r\n',' + 1)\r\nnext\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t((n #\r\n','))\r\nend if\r\nk", "", "5行目 : ')'がありません"},
        // after an operator, as a statement, inside a group (the group's ")")
        {"if k = 2 then\r\ny = k & t(n #\r\n'a')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\nt(n #\r\n\r\n1)\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t((n #\r\n'a'))\r\nend if\r\nk", "", "5行目 : ')'がありません"},
        {"if k = 2 then\r\ny = t((n #\r\n\r\n1))\r\nend if\r\nk", "", "5行目 : ')'がありません"},
        // other skipped places
        {"if k = 1 then\r\nk = 3\r\nelse\r\ny = t(n #\r\n\r\n1)\r\nend if\r\nk", "", "7行目 : )がありません"},
        {"for i = 1 to 0\r\ny = t(n #\r\n'a')\r\nnext\r\nk", "", "5行目 : )がありません"},
        {"do\r\nexit do\r\ny = t(n #\r\n\r\n1)\r\nloop\r\nk", "", "6行目 : )がありません"},
        // an operand wanted there, or a text taken for the ")": read on, the lines below a line short
        {"if k = 2 then\r\ny = t(n + #\r\n'a')\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です"},
        {"if k = 2 then\r\ny = t(n + #\r\n\r\n)\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です"},
        {"if k = 2 then\r\ny = t(n #\r\n')')\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です"},
        {"if k = 2 then\r\ny = t(n #\r\n')x')\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です"},
        {"if k = 2 then\r\ny = n #\r\n'a'\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です"},
        // run, not skipped
        {"y = t(n #\r\n'a')\r\ny", "", "4行目 : )がありません"},
    });
}

constexpr const char* kSubs = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                              "n = 1\r\nt = 'abc'\r\n";

TEST(SkippedListsEndingAfterAHash, SubArgumentEndsAtALineEndOrAText)
{
    runHeadedForms(kSubs, {
        {"if n = 2 then\r\ny = h(n #\r\n'a')\r\nend if\r\nn", "", "10行目 : )がありません"},
        {"if n = 2 then\r\ny = h(n #\r\n\r\n1)\r\nend if\r\nn", "", "10行目 : )がありません"},
        {"if n = 2 then\r\nreturn g(n, n #\r\n\r\nx)\r\nend if\r\nn", "", "10行目 : )がありません"},
        {"if n = 2 then\r\ny = h(n # x\r\n'b')\r\nend if\r\nn", "", "10行目 : )がありません"},
        // skipped in the first call, run in the second; skipped in both
        {"sub f(m As Variant)\r\nif m = 2 then\r\ny = t(m #\r\n'a')\r\nend if\r\nreturn m\r\nend sub\r\nf(1) & f(2)", "",
         "11行目 : )がありません"},
        {"sub f(m As Variant)\r\nif m = 1 then\r\nreturn m\r\nend if\r\ny = t(m #\r\n\r\n1)\r\nreturn 0\r\nend sub\r\nf(1) & f(1)",
         "11|string", ""},
    }, "h");
}

TEST(SkippedListsEndingAfterAHash, InSubsAtEveryLimit)
{
    const std::string text = std::string(kSubs)
        + "sub f(m As Variant)\r\nfor i = 1 to 2\r\nif i < 2 then continue\r\nreturn h(i #\r\n'a')\r\nnext\r\nreturn m\r\nend sub\r\nf(1)";
    const std::string runLater = std::string(kSubs)
        + "sub f(m As Variant)\r\nif m = 2 then\r\ny = t(m #\r\n'a')\r\nend if\r\nreturn m\r\nend sub\r\nf(1) & f(2)";
    for (bool global : {false, true}) {
        const char* defined = "1行目 : Sub：h は定義済です ";
        runStepSweep({global, text.c_str(), "4 7 8 9 17 10 10 10 11 11 12 12", "", "12行目 : )がありません", "",
                      global ? defined : "12行目 : )がありません"},
                     "h");
        runStepSweep({global, runLater.c_str(), "4 7 8 9 16 10 11", "", "11行目 : )がありません", "",
                      global ? defined : "11行目 : )がありません"},
                     "h");
    }
}

TEST(SkippedListsEndingAfterAHash, DeepInGroups)
{
    const char* forms[] = {"if k = 2 then\r\ny = t([[n]] #\r\n'a')\r\nend if\r\nk", "if k = 2 then\r\ny = t([[n]] #\r\n\r\n1)\r\nend if\r\nk"};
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
