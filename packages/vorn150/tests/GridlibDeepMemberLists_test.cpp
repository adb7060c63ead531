// A statement or an assignment's value led by a member of this sheet whose list opens more
// groups than the reader reads, numbers and signs alone before them ("x = SELF.CELLS(1, ((((…"):
// at the deepest that reads the value is what the member gives, one deeper the first group past
// the limit fails on the statement's line, in a Sub's body one level deeper.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DeepList {
    const char* before; // up to the groups
    const char* inner;  // inside the deepest
    const char* after;
    int fits;           // the deepest that reads
    const char* value;  // what it leaves then
    const char* error;
    const char* deeper; // the error one deeper
};

const std::vector<DeepList> kDeepLists = {
        {"x = SELF.CELLS(1, ", "2", ")", 397, "", "1行目 : CellInfo : 代入できません", "1行目 : エラー：式の入れ子が深すぎます"},
        {"x = SELF.CELLS(", "1", ", 2)", 397, "", "1行目 : CellInfo : 代入できません", "1行目 : エラー：式の入れ子が深すぎます"},
        {"g = SELF\r\nx = g.ROWSTRINGS(", "1", ")", 397, "|strings", "", "2行目 : エラー：式の入れ子が深すぎます"},
        // a call inside is never reached
        {"x = SELF.CELLS(1, ", "w(2)", ")", 397, "", "1行目 : エラー：w は未定義です", "1行目 : エラー：式の入れ子が深すぎます"},
        {"sub f()\r\nx = SELF.CELLS(1, ", "2", ")\r\nend sub\r\nf()", 396, "", "3行目 : CellInfo : 代入できません",
         "2行目 : エラー：式の入れ子が深すぎます"},
        // led by the chain, signs and operators before the groups
        {"SELF.CELLS(-1, -", "2", ")", 398, "|cellinfo", "1行目 : 警告:範囲外のセルです　-1,-2", "1行目 : エラー：式の入れ子が深すぎます"},
        {"x = SELF.CELLS(1, 2 * -", "2", ")", 397, "", "1行目 : 警告:範囲外のセルです　1,-4\r\n1行目 : CellInfo : 代入できません",
         "1行目 : エラー：式の入れ子が深すぎます"},
        {"g = SELF\r\ng.CELL(1, 1 & 2 - ", "'a'", ")", 398, "name|string", "", "2行目 : エラー：式の入れ子が深すぎます"},
        // a Sub called at the deepest that reads fails in its body, one level deeper still
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = SELF.ROWSTRINGS(", "w(2)", ")\r\nc", 397, "",
         "6行目 : エラー：式の入れ子が深すぎます", "6行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(DeepMemberLists, GroupsEachSideOfTheNestingLimit)
{
    std::vector<std::string> scripts;
    for (const DeepList& d : kDeepLists)
        for (int k : {d.fits, d.fits + 1})
            scripts.push_back(d.before + std::string(std::size_t(k), '(') + d.inner + std::string(std::size_t(k), ')') + d.after);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const DeepList& d = kDeepLists[i / 2];
        const bool fits = i % 2 == 0;
        const char* v = fits ? d.value : "";
        const char* e = fits ? d.error : d.deeper;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), v, e, v, e});
    }
    runTwoRunCases(cases);
}
