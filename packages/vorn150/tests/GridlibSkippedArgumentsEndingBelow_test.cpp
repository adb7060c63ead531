// Read skipping, an argument (or a group) whose operand is followed by a name or a literal on a
// later line ends there, short of its ")": the reader passes the line ends, counting them, and
// fails on that symbol's line.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kHead = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                              "t = 'abc'\r\nn = 1\r\nx = 0\r\n";

// each body after kHead, run twice with local and with global Subs
void runForms(const std::vector<HeadedForm>& forms)
{
    runHeadedForms(kHead, forms, "h");
}

TEST(SkippedArgumentsEndingBelow, FailOnTheLineOfTheSymbolBelow)
{
    runForms({
        {"if x then\r\nf(n\r\n\r\nm)\r\nend\r\nx", "", "13行目 : )がありません"},
        {"if x then\r\ny = f(1, n\r\n2)\r\nend\r\nx", "", "12行目 : )がありません"},
        {"if x then\r\ny = h(n\r\n'a')\r\nend\r\nx", "", "12行目 : )がありません"},
        {"if x then\r\nreturn g(n, n\r\nm(1))\r\nend\r\nx", "", "12行目 : )がありません"},
        {"if x then\r\ny = t(n\r\nm.a)\r\nend\r\nx", "", "12行目 : )がありません"},
        {"if x then\r\ny = 1 + f(n + 1\r\n1.5) * 2\r\nend\r\nx", "", "12行目 : )がありません"},
        {"if x = 0 then\r\nx = 2\r\nelse\r\nf(n\r\nm)\r\nend\r\nx", "", "14行目 : )がありません"},
        {"for i = 1 to 0\r\nf(-n\r\n\r\nm)\r\nnext\r\nx", "", "13行目 : )がありません"},
        // inside a group, the group's ")"
        {"if x then\r\nf((n\r\nm))\r\nend\r\nx", "", "12行目 : ')'がありません"},
        // an operator below reads on; a comment, a "(" or a text the reader may take for the close
        // are read otherwise
        {"if x then\r\nf(n\r\n+ 1)\r\nend\r\ny = nope\r\nx", "", "14行目 : エラー：nope は未定義です"},
        {"if x then\r\nf(n\r\n// c\r\nm)\r\nend\r\ny = nope\r\nx", "", "12行目 : )がありません"},
        {"if x then\r\nf(n\r\n(1))\r\nend\r\ny = nope\r\nx", "", "12行目 : )がありません"},
        {"if x then\r\nf(n\r\n')a')\r\nend\r\ny = nope\r\nx", "", "14行目 : エラー：nope は未定義です"},
    });
}

TEST(SkippedArgumentsEndingBelow, InSubsAndLoopsAtEveryLimit)
{
    const struct {
        const char* body;
        const char* lines;
        const char* value;
        const char* error;
    } forms[] = {
        {"sub k(m As Variant)\r\nif m then\r\nf(n\r\nm)\r\nend\r\nreturn m\r\nend sub\r\nk(0) & k(0)", "4 7 8 9 10 17 11 12",
         "", "13行目 : )がありません"},
        {"sub k(m As Variant)\r\nfor i = 1 to 2\r\nif i < 2 then continue\r\ny = h(i\r\n\r\nm)\r\nnext\r\nreturn m\r\nend sub\r\nk(1)",
         "4 7 8 9 10 19 11 11 11 12 12 13", "", "15行目 : )がありません"},
        {"s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nif i < 3 then continue\r\nf(i\r\ns)\r\nnext\r\ns",
         "4 7 8 9 10 11 11 11 12 13 13 14", "", "15行目 : )がありません"},
    };
    for (const auto& f : forms) {
        const std::string script = std::string(kHead) + f.body;
        for (bool global : {false, true})
            runStepSweep({global, script.c_str(), f.lines, f.value, f.error, global ? "" : f.value,
                          global ? "1行目 : Sub：h は定義済です " : f.error},
                         "h");
    }
}

TEST(SkippedArgumentsEndingBelow, DeepInGroups)
{
    std::vector<std::string> scripts;
    for (int depth : {380, 397})
        scripts.push_back(std::string(kHead) + "if x then\r\nf(" + nestedText("[[n\r\nm]]", depth) + ")\r\nend\r\nx");
    // deep in groups, and near the nesting limit
    runLocalAndGlobal({{scripts[0].c_str(), "", "12行目 : ')'がありません"}, {scripts[1].c_str(), "", "12行目 : ')'がありません"}},
                      "h");
}

} // namespace
