// A block if whose else-part ends at a statement led by a name and its "(" that the reader
// runs (a list ending early, a comment before a text taken for its ")"): the condition true,
// the then-part runs and the else-part is read skipping after it, failing where the reader
// fails; false, the statements before it run and the reader goes on from it, the block pending.
#include "TwoRunCases.h"

#include <string>

namespace {

constexpr const char* kHead = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g(a As Variant, b As Variant)\r\nreturn a & '|' & b\r\nend sub\r\n"
                              "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";

TEST(ElsePartsEndingAtTheReader, ReadSkippedAfterTheThenPart)
{
    runHeadedForms(kHead, {
        {"if k = 1 then\r\nk = 3\r\nelse\r\ny = t(n x)\r\nend if\r\nk", "", "13行目 : )がありません"},
        {"if k = 1 then\r\nk = 3\r\nelse\r\nk = 4\r\ny = t(n # 1)\r\nend if\r\nk", "", "14行目 : )がありません"},
        {"if k = 1 then\r\nk = 3\r\nelse\r\n// c\r\nh(n x)\r\nend if\r\nk", "", "14行目 : )がありません"},
        {"if k = 1 then\r\nk = 3\r\nelse\r\ny = t(n #\r\n1)\r\nend if\r\nk", "", "13行目 : )がありません"},
        {"if k = 1 then\r\nk = 3\r\nelse\r\ny = t(n x)\r\nend if\r\ny = nope\r\nk", "", "13行目 : )がありません"},
        // a text taken for the ")": read on past the if
        {"if k = 1 then\r\nk = 3\r\nelse\r\ny = g(n, // c\r\n')x')\r\nend if\r\nk", "3|integer", ""},
        // the then-part failing, leaving, jumping
        {"if k = 1 then\r\ny = 1 / 0\r\nelse\r\ny = t(n x)\r\nend if\r\nk", "", "12行目 : ゼロ除算エラー"},
        {"if k = 1 then\r\nreturn 9\r\nelse\r\ny = t(n x)\r\nend if\r\nk", "", "13行目 : )がありません"},
        {"if k = 1 then\r\ngoto over\r\nelse\r\ny = t(n x)\r\nend if\r\nlabel over\r\nk", "", "11行目 : 未定義のラベル"},
    }, "h");
}

TEST(ElsePartsEndingAtTheReader, RunByTheReaderWithTheBlockPending)
{
    runHeadedForms(kHead, {
        {"if k = 2 then\r\nk = 3\r\nelse\r\ny = t(n x)\r\nend if\r\nk", "", "13行目 : )がありません"},
        {"if k = 2 then\r\nk = 3\r\nelse\r\nk = 4\r\ny = g(n, // c\r\n')x')\r\nk = k + 1\r\nend if\r\nk & '|' & y", "5|2||string", ""},
        {"if k = 2 then\r\nk = 3\r\nelse\r\ny = h(n # x + 1)\r\nend if\r\ny = y + k\r\ny", "4|double", ""},
        {"if k = 2 then\r\nk = 3\r\nelse\r\ny = t(n # x)\r\nend if\r\ny = nope\r\nk", "", "15行目 : エラー：nope は未定義です"},
        {"if k = 2 then\r\nk = 3\r\nelse\r\ny = g(n, // c\r\n')x')\r\nelse\r\nk = 6\r\nend if\r\nk", "", "15行目 : elseの位置が誤っている"},
    }, "h");
}

TEST(ElsePartsEndingAtTheReader, InSubsAtEveryLimit)
{
    const std::string skippedThenRun = std::string(kHead)
        + "sub f(m As Variant)\r\nif m = 1 then\r\nk = 3\r\nelse\r\ny = t(m x)\r\nend if\r\nreturn k\r\nend sub\r\nf(1) & f(2)";
    const std::string returnedThenRun = std::string(kHead)
        + "sub f(m As Variant)\r\nif m = 1 then\r\nreturn m\r\nelse\r\nk = m\r\ny = g(m, // c\r\n')x')\r\nend if\r\nreturn y\r\nend sub\r\nf(1) & f(2)";
    const char* defined = "1行目 : Sub：h は定義済です ";
    for (bool global : {false, true}) {
        runStepSweep({global, skippedThenRun.c_str(), "4 7 8 9 10 18 11 12 14", "", "14行目 : )がありません", "",
                      global ? defined : "14行目 : )がありません"},
                     "h");
        runStepSweep({global, returnedThenRun.c_str(), "4 7 8 9 10 20 11 12 12 14 15 16 11 12 12 14 15 5 5 16 17 18 18",
                      "12||string", "", global ? "" : "12||string", global ? defined : ""},
                     "h");
    }
}

} // namespace
