// Statements led by a chain ending in a member named not ("SELF.not k or q"), the rest of the
// value holding a name found nowhere: the name is said to be undefined where it is read, after
// what stands before it is computed (a division by zero before it fails first), on its line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NowhereCase {
    const char* script;
    const char* error;
};

const std::vector<NowhereCase> kNowhere = {
        {"SELF.not 1 + nope", "1行目 : エラー：nope は未定義です"},
        {"k = 3\r\nSELF.not k or q", "2行目 : エラー：q は未定義です"},
        // what is computed before the name fails first; the name first fails before it
        {"k = 3\r\ng = SELF\r\ng.not k / 0 + nope", "3行目 : ゼロ除算エラー"},
        {"k = 3\r\ng = SELF\r\ng.not nope + k / 0", "3行目 : ゼロ除算エラー"},
        // inside a group, after a sign, beside a property, the first of two found nowhere
        {"k = 'a'\r\nSELF.not (k & 1) = zz", "2行目 : エラー：zz は未定義です"},
        {"k = 3\r\nif k then\r\nSELF.not -k xor nope\r\nend\r\nk", "3行目 : エラー：nope は未定義です"},
        {"k = 3\r\nSELF.not k < ROWCOUNT or nope", "2行目 : エラー：nope は未定義です"},
        {"k = 3\r\nSELF.not nope2 or nope", "2行目 : エラー：nope は未定義です"},
        // a comment after it
        {"k = 3\r\nSELF.not k or nope // c", "2行目 : エラー：nope は未定義です"},
};

} // namespace

TEST(NotMembersNowhere, NameFoundNowhereInTheRest)
{
    std::vector<TwoRunCase> rows;
    for (const NowhereCase& c : kNowhere) {
        rows.push_back({false, 64, 20000, c.script, "", c.error, "", c.error});
        rows.push_back({true, 64, 20000, c.script, "", c.error, "", c.error});
    }
    runTwoRunCases(rows);
}

TEST(NotMembersNowhere, InSubsAndLoops)
{
    const char* sub = "sub f(a As Variant)\r\nfor i = 1 to 3\r\nSELF.not i * 2 and q\r\nnext\r\nreturn a\r\nend sub\r\nf(1)";
    runTwoRunCases({
        {false, 64, 20000, sub, "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {true, 64, 20000, sub, "", "3行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "g = SELF\r\nfor i = 1 to 3\r\ng.not i + 1 & zz\r\nnext", "2 2 2 3", "", "3行目 : エラー：zz は未定義です",
                  "", "3行目 : エラー：zz は未定義です"});
}
