// "k = # x 4.5.6" in a do's body past its exit: read skipping, the number the "#" reads after the
// symbol it passes over fails as "k = 4.5.6" does, on the line of the "#", at the step the reader
// meets it; the value's expression one level deeper, the nesting limit met a level sooner.
#include "TwoRunCases.h"

#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kAt4 = "4行目 : '4.5.6' は数値ではありません";
const char* const kAt5 = "5行目 : '4.5.6' は数値ではありません";

TEST(HashNumbersAfterExits, FailReadSkipping)
{
    std::vector<TwoRunCase> cases;
    for (bool global : {false, true})
        for (const auto& r : std::vector<std::pair<const char*, const char*>>{
                 {"x = 1\r\ndo\r\nexit do\r\nk = # x 4.5.6\r\nloop\r\nx", kAt4},
                 {"x = 1\r\ndo\r\nexit do\r\nk = 1\r\nk = # - 4.5.6\r\nk = 2\r\nloop\r\nx", kAt5},
                 // the line ends before the "#" are counted
                 {"x = 1\r\ndo\r\nexit do\r\nk =\r\n# x 4.5.6\r\nloop\r\nx", kAt5},
                 // in blocks inside the body
                 {"x = 1\r\ndo\r\nexit do\r\nif 1 then\r\nk = # false 4.5.6\r\nend\r\nloop\r\nx", kAt5},
                 {"x = 1\r\ndo\r\nexit do\r\nfor j = 1 to 2\r\nk = # 'a' 4.5.6\r\nnext\r\nloop\r\nx", kAt5},
             })
            cases.push_back({global, 64, 100000, r.first, "", r.second, "", r.second});
    // a number that is one is the value
    for (bool global : {false, true})
        cases.push_back({global, 64, 100000, "x = 1\r\ndo\r\nexit do\r\nk = # x 4.5\r\nloop\r\nx", "4.5|double", "",
                         "4.5|double", ""});
    runTwoRunCases(cases);
}

TEST(HashNumbersAfterExits, AtEveryStepLimit)
{
    runStepSweep({false, "x = 1\r\ndo\r\nexit do\r\nk = # x 4.5.6\r\nloop\r\nx", "2 3 3 4", "", kAt4, "", kAt4});
    runStepSweep({false, "x = 1\r\ndo\r\nexit do\r\nfor j = 1 to 2\r\nk = # 'a' 4.5.6\r\nnext\r\nloop\r\nx", "2 3 3 4 4 4 5",
                  "", kAt5, "", kAt5});
}

TEST(HashNumbersAfterExits, AtTheNestingLimit)
{
    // each goto leaves its for open, the next one a level deeper: the number fails as it is read
    // up to the edge of the limit, one level past it the statement's nesting does
    const char* form = "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < %d then goto top\r\ndo\r\nexit do\r\n"
                       "k = # x 4.5.6 + 1\r\nloop\r\nnext\r\nc";
    const struct {
        int k;
        const char* error;
    } rows[] = {{396, "8行目 : '4.5.6' は数値ではありません"},
                {397, "8行目 : '4.5.6' は数値ではありません"},
                {398, "8行目 : エラー：式の入れ子が深すぎます"}};
    for (const auto& r : rows) {
        std::string script = form;
        script.replace(script.find("%d"), 2, std::to_string(r.k));
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", "2行目 : label：top は定義済です "},
        });
    }
}

} // namespace
