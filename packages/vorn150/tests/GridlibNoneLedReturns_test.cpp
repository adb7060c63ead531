// "return k(…" with k's list going on past its line: where k is a Sub taking none the reader
// calls it by its bare name and the return ends at its "(", whatever the list's later lines
// hold; where k takes arguments the list is read as they are.
#include "TwoRunCases.h"

namespace {

TEST(NoneLedReturns, ListNeverRead)
{
    runLocalAndGlobal({
                          {"sub k()\r\nreturn 1.5\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(1 / 0 +\r\n1)\r\nend sub\r\nf(3)",
                           "1.5|double", ""},
                          // the value a range, an operator after the list
                          {"sub k()\r\nreturn $[1,1]\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(\r\n2) & 'z'\r\nend sub\r\nf(3)",
                           "1 1 1 1|range", ""},
                          // a text whose index the list would be, a comment ending its first line
                          {"sub k()\r\nreturn 'abc'\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(2, // c\r\n1)\r\nend sub\r\nf(3)",
                           "abc|string", ""},
                          // k's own failure, on its own line
                          {"sub k()\r\nreturn 1 / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(n,\r\n1)\r\nend sub\r\nf(3)",
                           "", "3行目 : ゼロ除算エラー"},
                          // in blocks the reader reads the list's line on, skipping: the group it
                          // opens fails there
                          {"sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then\r\n"
                           "return k(i,\r\nnope)\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(3)",
                           "", "7行目 : ')'がありません"},
                          // taking arguments: the list is read, a name found nowhere in it fails
                          {"sub k(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(n,\r\nnope)\r\nend sub\r\nf(3)",
                           "", "6行目 : エラー：nope は未定義です"},
                          {"sub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(n,\r\nn)\r\nend sub\r\nf(3)",
                           "33|string", ""},
                      },
                      "k");
}

// k called once for each return, in turn with what the caller does
TEST(NoneLedReturns, CallsInOrder)
{
    const char* counted = "c = 0\r\nsub k()\r\nc = c + 1\r\nreturn 'k' & c\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(n,\r\nnope)\r\n"
                          "end sub\r\nf(3) & f(3) & c";
    runTwoRunCases({
        {false, 64, 100000, counted, "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
        {true, 64, 100000, counted, "k1k22|string", "", "", "2行目 : Sub：k は定義済です "},
    });
}

// k defined after f: found once f runs; run again in the same interpreter it is found the same
TEST(NoneLedReturns, SubDefinedAfterTheCaller)
{
    const char* divided = "sub f(n As Variant)\r\nreturn k(c,\r\n1 / 0)\r\nend sub\r\nsub k()\r\nreturn 'L'\r\nend sub\r\nf(3)";
    const char* signed_ = "c = 0\r\nn2 = 7\r\nsub f(n As Variant)\r\nreturn k(-\r\nc)\r\nend sub\r\nsub k()\r\nreturn 'L'\r\nend sub\r\nf(3)";
    runTwoRunCases({
        {false, 64, 100000, divided, "L|string", "", "L|string", ""},
        {true, 64, 100000, divided, "L|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, signed_, "L|string", "", "L|string", ""},
        {true, 64, 100000, signed_, "L|string", "", "", "3行目 : Sub：f は定義済です "},
    });
}

TEST(NoneLedReturns, StepsAtEveryLimit)
{
    const char* plain = "sub k()\r\nc = c + 1\r\nreturn 'k' & c\r\nend sub\r\nsub f(n As Variant)\r\nc = 0\r\nreturn k(n,\r\nnope)\r\n"
                        "end sub\r\nf(3) & f(3)";
    // the list's lines unreadable as a value: the return still ends at k's "("
    const char* inIf = "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nif n > 1 then\r\nreturn k(nope - # 3 and n\r\n)\r\n"
                       "end\r\nreturn 'e'\r\nend sub\r\nf(0) & f(3)";
    for (bool global : {false, true}) {
        const char* again = global ? "" : "k1k1|string";
        const char* againIf = global ? "" : "ek|string";
        const char* againError = global ? "1行目 : Sub：k は定義済です " : "";
        runStepSweep({global, plain, "5 10 6 7 7 2 3 3 6 7 7 2 3 3", "k1k1|string", "", again, againError}, "k");
        runStepSweep({global, inIf, "4 11 5 6 6 9 9 5 6 6 2 2 6", "ek|string", "", againIf, againError}, "k");
    }
}

// a name found nowhere in a list over line ends, in a Sub's statement run off the body's text:
// the failure names it from the body's text, on every run and in either scope
TEST(NoneLedReturns, NowhereNamedFromTheBody)
{
    const struct {
        const char* script;
        const char* error;
        const char* defined;
    } rows[] = {
        {"sub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn n & t(n,\r\n1)\r\nend sub\r\nf(3)",
         "5行目 : エラー：t は未定義です", "1行目 : Sub：k は定義済です "},
        {"sub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(nope(n,\r\n1))\r\nend sub\r\nf(3)",
         "5行目 : エラー：nope は未定義です", "1行目 : Sub：k は定義済です "},
        {"c = 0\r\nn2 = 7\r\nsub k(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(t(n,\r\n1))\r\nend sub\r\nf(3)",
         "7行目 : エラー：t は未定義です", "3行目 : Sub：k は定義済です "},
        {"c = 0\r\nn2 = 7\r\nsub k(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nk(t(n,\r\n1))\r\nreturn 0\r\nend sub\r\nf(3)",
         "7行目 : エラー：t は未定義です", "3行目 : Sub：k は定義済です "},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows) {
        cases.push_back({false, 64, 100000, r.script, "", r.error, "", r.error});
        cases.push_back({true, 64, 100000, r.script, "", r.error, "", r.defined});
    }
    runTwoRunCases(cases);
}

} // namespace
