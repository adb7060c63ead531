// Read skipping, a call's or an index's list after its last operand ends at a text whose first
// character is ")": the reader takes it for the list's close and reads on after it.
#include "TwoRunCases.h"

namespace {

constexpr const char* kText = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";

TEST(TextClosingSkippedLists, TextOpeningWithACloseEndsTheList)
{
    runHeadedForms(kText, {
        {"if k = 2 then\r\ny = t(n ')')\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です"},
        {"if k = 2 then\r\ny = t(n + #x ')')\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です"},
        {"if k = 2 then\r\ny = t(n ')x')\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\ny = t(t(n ')'))\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\ny = (t(n ')'))\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\ny = nope(n ')')\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\nreturn t(n ')')\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\nt(n ')')\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then y = t(n ')')\r\nk", "1|integer", ""},
        {"for i = 1 to 0\r\ny = t(n ')')\r\nnext\r\nk", "1|integer", ""},
        {"while k = 2\r\ny = t(n ')')\r\nwend\r\nk", "1|integer", ""},
        {"do\r\nexit do\r\ny = t(n ')')\r\nloop\r\nk", "1|integer", ""},
        // what follows the text is read as it would be after the ")"
        {"if k = 2 then\r\ny = t(n ')' + 1)\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\ny = t(n ')', 1)\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\ny = t(n ')'\r\n+ 1)\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\ny = t(n ')' // c\r\nend if\r\nk", "1|integer", ""},
        {"if k = 2 then\r\ny = t(n ')').x\r\nend if\r\nk", "", "5行目 : '.' は数値ではありません"},
        {"if k = 2 then\r\ny = t(n ')') (1\r\nend if\r\nk", "", "6行目 : ')'がありません"},
        // a text led by anything else, and a group's close, are never taken for it
        {"if k = 2 then\r\ny = t(n ' )')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n '(')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t(n ',')\r\nend if\r\nk", "", "5行目 : )がありません"},
        {"if k = 2 then\r\ny = t((n ')'))\r\nend if\r\nk", "", "5行目 : ')'がありません"},
        // run, the index wants its own ")"
        {"y = t(n ')')\r\ny", "", "4行目 : )がありません"},
    });
}

TEST(TextClosingSkippedLists, GroupLeftOpenAfterTheList)
{
    // the group's ")" is wanted where the reader goes on after the text
    runHeadedForms(kText, {
        {"if k = 2 then\r\ny = (t(n ')x') + (n\r\nend if\r\nk", "", "6行目 : ')'がありません"},
        {"if k = 2 then\r\ny = (t(n ')') + (1 / 0\r\nend if\r\nk", "", "6行目 : ')'がありません"},
        {"for i = 1 to 0\r\ny = (nope(n ')') + (n\r\nnext\r\nk", "", "6行目 : ')'がありません"},
        {"if k = 2 then\r\ny = (t(n ')'\r\n+ (n\r\nend if\r\nk", "", "7行目 : ')'がありません"},
        {"if k = 2 then\r\ny = (t(n ')' // c\r\nend if\r\nk", "", "5行目 : ')'がありません"},
        {"if k = 2 then\r\ny = (t(n ')') + (n)\r\nend if\r\nk", "1|integer", ""},
    });
}

TEST(TextClosingSkippedLists, SkippedSubArgumentEndsAtTheText)
{
    runHeadedForms("sub h(a As Variant)\r\nreturn a\r\nend sub\r\nn = 2\r\n", {
        {"if n = 3 then\r\ny = h(n ')') + 1\r\nend if\r\nn", "2|integer", ""},
        {"if n = 3 then\r\ny = h(n ')'\r\nend if\r\nn", "2|integer", ""},
    }, "h");
}

TEST(TextClosingSkippedLists, InSubsAndAtEveryLimit)
{
    runStepSweep({false, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\nif k = 2 then\r\ny = t(n ')')\r\nend if\r\ny = nope\r\nk",
                  "2 3 4 5 5 6 7", "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"});
    const char* inIf = "sub f(n As Variant)\r\nt = 'abc'\r\nif n = 2 then\r\ny = t(n ')')\r\nend if\r\nreturn nope\r\nend sub\r\nf(1)";
    const char* inFor = "sub f(n As Variant)\r\nt = 'abc'\r\nfor i = 1 to n\r\ny = t(i ')' + 1)\r\nnext\r\nreturn i\r\nend sub\r\nf(0)";
    const char* openGroup = "sub f(n As Variant)\r\nt = 'abc'\r\nif n = 2 then\r\ny = (t(n ')x') + (n\r\nend if\r\nreturn 0\r\nend sub\r\nf(1)";
    const char* defined = "1行目 : Sub：f は定義済です ";
    const char* unclosed = "5行目 : ')'がありません";
    const char* nope = "6行目 : エラー：nope は未定義です";
    for (bool global : {false, true}) {
        runStepSweep({global, inIf, "8 2 3 4 4 5 6 6", "", nope, "", global ? defined : nope});
        runStepSweep({global, inFor, "8 2 3 3 3 4 4 6 6", "1|integer", "", global ? "" : "1|integer", global ? defined : ""});
        runStepSweep({global, openGroup, "8 2 3 4", "", unclosed, "", global ? defined : unclosed});
    }
}

// Run, the list going on below its name's line wants its own ")" at the text and fails there,
// the same whether the statement is read as the list's or as one led by the name and its "("
TEST(TextClosingSkippedLists, RunTheListBelowFailsAtTheText)
{
    runHeadedForms(kText, {
        {"y = t(n\r\n')a')\r\nk", "", "5行目 : )がありません"},
        {"y = t(n\r\n')' & 'b')\r\nk", "", "5行目 : )がありません"},
        {"y = 'q' & t(n\r\n')a')\r\nk", "", "5行目 : )がありません"},
        {"y = t(\r\nn\r\n')a')\r\nk", "", "6行目 : )がありません"},
        {"y = t(n\r\n')a')\r\ny = nope", "", "5行目 : )がありません"},
        {"for i = 1 to 2\r\ny = t(n\r\n')a')\r\nnext\r\nk", "", "6行目 : )がありません"},
        // a name found nowhere fails first, on its own line
        {"y = 1 + f(n\r\n')a') * 2\r\nk", "", "4行目 : エラー：f は未定義です"},
        // skipped, the text closes the list
        {"if k = 2 then\r\ny = t(n\r\n')a')\r\nend if\r\nk", "1|integer", ""},
    });
    const char* inSub = "sub f(n As Variant)\r\nt = 'abc'\r\ny = t(n\r\n')a')\r\nreturn y\r\nend sub\r\nf(1)";
    const char* unclosed = "4行目 : )がありません";
    for (bool global : {false, true})
        runStepSweep({global, inSub, "7 2 3", "", unclosed, "", global ? "1行目 : Sub：f は定義済です " : unclosed});
    const char* nowhere = "3行目 : エラー：f は未定義です";
    runStepSweep({false, "t = 'abcdef'\r\nn = 2\r\ny = 1 + f(n\r\n')a') * 2\r\nn", "2 3", "", nowhere, "", nowhere});
}

} // namespace
