// "x = # 'a' ( 2\r\nx": "#" passes over the symbol after it (a line end there read raw, uncounted)
// and the "(" after that, or a sign and then "(", leads the value as it stands: a group never
// closed fails where its ")" should be, after what fails first inside it, as "x = ( 2" does, run
// or read skipping, in blocks and Subs.
#include "StepLimitRows.h"

#include <string>
#include <vector>

namespace {

const std::string kHead = "x = 5\r\nk = 0\r\nz = 2\r\n";

// each row after kHead
void runAlike(const std::vector<AlikeRow>& rows)
{
    runAlikeRows(kHead, rows);
}

const char* const kClose5 = "5行目 : ')'がありません";
const char* const kZero5 = "5行目 : ゼロ除算エラー";

TEST(HashesBeforeOpenGroups, FailWhereTheCloseShouldBe)
{
    runAlike({
        {"x = # 'a' ( 2\r\nx", "", kClose5},
        {"w = # 'a' ( 2\r\nw", "", kClose5},
        // the line end passed over uncounted, those before the "#" counted
        {"x = # \r\n ( 2 + x\r\nx", "", kClose5},
        {"x =\r\n# x (( 2\r\nx", "", "6行目 : ')'がありません"},
        {"x = # 'a' ( 2 / z\r\nx", "", kClose5},
        {"x = # / + (( x\r\nx", "", kClose5},
        {"x = # 'a' ( 2 ) + ( 3\r\nx", "", kClose5},
        // the symbol standing for the ")" on the group's own line
        {"x = # 'a' ( 2, 3\r\nx", "", "4行目 : ')'がありません"},
        {"x = # 'a' ( 2 * )\r\nx", "", kClose5},
        // closed, the value
        {"x = # 'a' ( 2 )\r\nx", "2|integer", ""},
    });
}

TEST(HashesBeforeOpenGroups, WhatFailsFirstInside)
{
    runAlike({
        // a division once the symbol after its divisor is read, on the next line
        {"x = # ) ( 1 / 0\r\nx", "", kZero5},
        {"x = # true ( 1 / k\r\nx", "", kZero5},
        {"x = # x - ( 1 / 0\r\nx", "", kZero5},
        // a name found nowhere where it is read
        {"x = # 'a' ( nope\r\nx", "", "4行目 : エラー：nope は未定義です"},
        {"x = # \r\n ( 2\r\n+ nope\r\nx", "", "5行目 : エラー：nope は未定義です"},
    });
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nn = # 'a' ( n / 0\r\nreturn n\r\nend sub\r\nf(1)", "", "3行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nr = # \r\n ( 2 +\r\nnope\r\nreturn r\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
    }, "f");
}

TEST(HashesBeforeOpenGroups, InBlocksAndReadSkipping)
{
    runAlike({
        {"for i = 1 to 2\r\nx = # 'a' ( 2\r\nnext\r\nx", "", "6行目 : ')'がありません"},
        {"if x then\r\nx = # \r\n ( 1 / k\r\nend\r\nx", "", "6行目 : ゼロ除算エラー"},
        // read skipping it fails at the close all the same, nothing looked up or divided
        {"if 0 then\r\nx = # 'a' ( 2\r\nend\r\nx", "", "6行目 : ')'がありません"},
        {"if x then\r\nk = 1\r\nelse\r\nx = # x - ( nope\r\nend\r\nx & k", "", "8行目 : ')'がありません"},
        {"do\r\nexit do\r\nx = # ) ( 2, 3\r\nloop\r\nx", "", "6行目 : ')'がありません"},
    });
    // the line end passed over uncounted in the Sub's body too
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nif n then\r\nreturn n\r\nend\r\nx = # \r\n ( 2\r\nreturn x\r\nend sub\r\nf(1) & f(0)", "",
         "6行目 : ')'がありません"},
    }, "f");
}

TEST(HashesBeforeOpenGroups, AtEveryStepLimit)
{
    const std::string a = kHead + "x = # 'a' ( 2\r\nx";
    const std::string b = kHead + "for i = 1 to 2\r\nx = # 'a' ( 2\r\nnext\r\nx";
    runStepSweep({false, a.c_str(), "2 3 4", "", kClose5, "", kClose5});
    runStepSweep({false, b.c_str(), "2 3 4 4 4 5", "", "6行目 : ')'がありません", "", "6行目 : ')'がありません"});
    for (bool global : {false, true})
        runStepSweep({global, "sub f(n As Variant)\r\nn = # 'a' ( n / 0\r\nreturn n\r\nend sub\r\nf(1)", "5 2", "",
                      "3行目 : ゼロ除算エラー", "", global ? "1行目 : Sub：f は定義済です " : "3行目 : ゼロ除算エラー"});
}

TEST(HashesBeforeOpenGroups, AtTheNestingLimit)
{
    // each goto leaves its for open, the next one a level deeper: the group read at the edge of
    // the limit, then one level past it
    const char* form = "c = 0\r\nk = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < %d then goto top\r\n"
                       "x = # 'a' ( 2\r\nnext\r\nc";
    const struct {
        int k;
        const char* error;
    } rows[] = {{397, "8行目 : ')'がありません"}, {398, "7行目 : エラー：式の入れ子が深すぎます"}};
    for (const auto& r : rows) {
        std::string script = form;
        script.replace(script.find("%d"), 2, std::to_string(r.k));
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", "3行目 : label：top は定義済です "},
        });
    }
}

} // namespace
