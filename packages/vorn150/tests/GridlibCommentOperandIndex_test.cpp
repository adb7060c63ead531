// A text's index going on over line ends with a comment after a sign or an opening: the reader
// reads that comment as an operand of its own, so a literal, a plain name, another comment or a
// "," after it ends the index, the ")" wanted on that token's line, the list's at the top level
// and the innermost group's inside parentheses (as after an operand's comment there). A "("
// after a group or a literal ends the index the same way; after a name it opens that name's list.
#include "TwoRunCases.h"

namespace {

constexpr const char* kHead = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";

std::string headed(const char* body)
{
    return std::string(kHead) + body;
}

TEST(CommentOperandIndex, EndsWhereTheReaderWantsTheClose)
{
    struct Form {
        const char* body;
        const char* value;
        const char* error;
    };
    const Form forms[] = {
        // inside a group: the group's ")" wanted
        {"y = t((n + // c\r\n1), 1)\r\ny", "", "5行目 : ')'がありません"},
        {"y = t(( // c\r\ntrue), 1)\r\ny", "", "5行目 : ')'がありません"},
        {"t((( // c\r\nn)))\r\nn", "", "5行目 : ')'がありません"},
        // a "," after blank lines, a second comment after not
        {"y = t(n * // c\r\n\r\n, 1)\r\ny", "", "6行目 : )がありません"},
        {"y = t(not // c\r\n// d\r\n1)\r\ny", "", "5行目 : )がありません"},
        // the group closed straight after the comment: read on, the "," then ending the index
        {"y = t((n - // c\r\n) + 1, 2)\r\ny", "", "5行目 : )がありません"},
        {"y = t((n - // c\r\n) + 1)\r\ny", "a|string", ""},
        // a name found nowhere after the comment is never read
        {"y = k & t(n + // c\r\nnope)\r\ny", "", "5行目 : )がありません"},
        {"if t(n + // c\r\n1) = 'a' then\r\ny = 1\r\nend\r\ny", "", "5行目 : )がありません"},
    };
    std::vector<std::string> scripts;
    for (const Form& f : forms)
        scripts.push_back(headed(f.body));
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true})
        for (std::size_t i = 0; i < std::size(forms); ++i)
            rows.push_back({global, 64, 100000, scripts[i].c_str(), forms[i].value, forms[i].error, forms[i].value,
                            forms[i].error});
    runTwoRunCases(rows);
}

// in Subs' returns in loop bodies, with the steps before each failure
TEST(CommentOperandIndex, ReturnsInLoops)
{
    const char* whileReturn = "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 0\r\nwhile k < n\r\nk = k + 1\r\nif k = 2 then\r\n"
                              "return t(k + // c\r\n\"x\")\r\nend\r\nwend\r\nreturn 9\r\nend sub\r\nf(1) & f(3)";
    const char* forReturn = "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nfor i = 1 to 2\r\n"
                            "return t((i < // c\r\nk), 1)\r\nnext\r\nreturn 9\r\nend sub\r\nf(3)";
    for (bool global : {false, true}) {
        const char* again6 = global ? "1行目 : Sub：f は定義済です " : "6行目 : ')'がありません";
        const char* again8 = global ? "1行目 : Sub：f は定義済です " : "8行目 : )がありません";
        runStepSweep({global, whileReturn, "13 2 3 4 5 6 7 7", "", "8行目 : )がありません", "", again8});
        runStepSweep({global, forReturn, "10 2 3 4 4 4 5 5", "", "6行目 : ')'がありません", "", again6});
    }
}

TEST(CommentOperandIndex, GroupAfterAGroupOrALiteral)
{
    const char* forms[][2] = {
        {"y = t((n)\r\n(1),\r\n1)\r\ny", "5行目 : )がありません"},
        {"y = t((n)\r\n\r\n(nope), 1)\r\ny", "6行目 : )がありません"},
        {"y = t(2\r\n(1 / 0))\r\ny", "5行目 : )がありません"},
        {"y = t(\"a\"\r\n(1))\r\ny", "5行目 : )がありません"},
        {"y = t(((n) (1)), 1)\r\ny", "4行目 : ')'がありません"},
        {"y = t((n + // c\r\n(1)), 1)\r\ny", "5行目 : ')'がありません"},
        // after a name the "(" is read as its list
        {"y = t(n (1),\r\n1)\r\ny", "4行目 : 配列ではありません"},
    };
    std::vector<std::string> scripts;
    for (const auto& f : forms)
        scripts.push_back(headed(f[0]));
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true})
        for (std::size_t i = 0; i < std::size(forms); ++i)
            rows.push_back({global, 64, 100000, scripts[i].c_str(), "", forms[i][1], "", forms[i][1]});
    runTwoRunCases(rows);
}

} // namespace
