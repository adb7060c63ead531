// A return led by a list holding a comment after an operand or an operator, in a block read
// skipping: the reader wants the list's ")" at the comment after an operand, at the name, number
// or text after it after an operator, and the blocks around the return stay as they run.
#include "TwoRunCases.h"

namespace {

constexpr const char* kH = "sub h(a As Variant, b As Variant)\r\nreturn a & '|' & b\r\nend sub\r\n";

TEST(CommentInListReturns, ReadSkippingFailsWhereTheReaderDoes)
{
    const std::string afterOperand = "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 0\r\nwhile k < n\r\nk = k + 1\r\nif k = 2 then\r\n"
                                     "return t(k * 2 // c\r\n)\r\nend\r\nwend\r\nreturn 9\r\nend sub\r\nf(1)";
    const std::string signedLast = "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\n"
                                   "return t(k, -i // c\r\n\r\n)\r\nnext\r\nreturn 9\r\nend sub\r\nf(3)";
    const std::string afterOperator = std::string(kH)
                                      + "sub f(n As Variant)\r\nk = 1\r\nif n > 5 then\r\nreturn h(n & // c\r\n\r\nnope, 1)\r\nelse\r\n"
                                        "k = 3\r\nend\r\nreturn k\r\nend sub\r\nf(3)";
    // two comparisons: the second ends the argument before the comment
    const std::string compared = "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nif n > 5 then\r\n"
                                 "return t('a' < 'a' = // c\r\n\r\nk, 2)\r\nend\r\nreturn k\r\nend sub\r\nf(3)";
    // a text whose first character is ")" is taken for the close
    const std::string closeText = "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nif n > 5 then\r\n"
                                  "return t(k + // c\r\n')x')\r\nend\r\nreturn k\r\nend sub\r\nf(3)";
    const struct {
        const std::string& script;
        const char* value;
        const char* error;
        const char* sub;
    } rows[] = {
        {afterOperand, "", "7行目 : )がありません", "f"},
        {signedLast, "", "6行目 : )がありません", "f"},
        {afterOperator, "", "9行目 : )がありません", "h"},
        {compared, "", "5行目 : )がありません", "f"},
        {closeText, "1|integer", "", "f"},
    };
    std::vector<std::string> defined;
    for (const auto& r : rows)
        defined.push_back(std::string("1行目 : Sub：") + r.sub + " は定義済です ");
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        cases.push_back({false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error});
        cases.push_back({true, 64, 100000, r.script.c_str(), r.value, r.error, "", defined[i].c_str()});
    }
    runTwoRunCases(cases);
    runStepSweep({false, afterOperand.c_str(), "13 2 3 4 5 6 7 7", "", rows[0].error, "", rows[0].error});
    runStepSweep({false, signedLast.c_str(), "12 2 3 4 4 4 5 5 6 6", "", rows[1].error, "", rows[1].error});
    runStepSweep({false, afterOperator.c_str(), "4 15 5 6 7 7", "", rows[2].error, "", rows[2].error}, "h");
}

} // namespace
