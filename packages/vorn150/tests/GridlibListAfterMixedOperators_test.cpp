// A text's list going on over line ends after several operands joined by "+", "-", "*" and
// "&" on the statement's line: the reader applies the operators before it as it reads on (over
// numbers and texts none fails), then fails in the list as when it leads; a name found nowhere
// among the operands fails as it is read.
#include "TwoRunCases.h"

namespace {

TEST(ListAfterMixedOperators, FailsInTheListOrAtANameFoundNowhere)
{
    struct Form {
        const char* body;
        const char* value;
        const char* error;
    };
    const Form forms[] = {
        {"y = s * k + t(n,\r\n1)\r\ny", "", "5行目 : )がありません"},
        {"y = n - s * k & t(n +\r\nnope)\r\ny", "", "6行目 : エラー：nope は未定義です"},
        {"y = n + k + nope * t(n,\r\n1)\r\ny", "", "5行目 : エラー：nope は未定義です"},
        {"y = n + k * t(n +\r\n1)\r\ny", "2|double", ""},
        {"for i = 1 to 2\r\ni * k - t(i,\r\n1)\r\nnext\r\ni", "", "6行目 : )がありません"},
    };
    std::vector<std::string> scripts;
    for (const Form& f : forms)
        scripts.push_back(std::string("t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\n") + f.body);
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true})
        for (std::size_t i = 0; i < std::size(forms); ++i)
            rows.push_back({global, 64, 100000, scripts[i].c_str(), forms[i].value, forms[i].error, forms[i].value,
                            forms[i].error});
    runTwoRunCases(rows);
}

// a return in a loop body of a Sub: the steps of the loop's first pass before the failure
TEST(ListAfterMixedOperators, ReturnInALoop)
{
    const char* script = "sub f(m As Variant)\r\nt = 'abcdef'\r\nk = 0\r\nwhile k < m\r\nk = k + 1\r\n"
                         "return k * 2 + m & t(k,\r\n1)\r\nwend\r\nreturn 9\r\nend sub\r\nf(3)";
    runStepSweep({false, script, "11 2 3 4 5 6 6", "", "6行目 : )がありません", "", "6行目 : )がありません"});
    runStepSweep({true, script, "11 2 3 4 5 6 6", "", "6行目 : )がありません", "", "1行目 : Sub：f は定義済です "});
}

} // namespace
