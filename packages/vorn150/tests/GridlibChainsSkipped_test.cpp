// Values with member chains read skipping where they are led by a literal, a sign or a group
// ("1 + SELF.NAME", "-SELF.\r\nCELL(1, i)"), standing as statements or returned: one step
// each, the members on the dot's line or on later ones, the value held before the part left as
// it was. In then- and else-parts, one-line ifs, loops and Subs, with the errors the skipped
// reading raises, the step and nesting limits, and second runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kValues = {
        // the value held before the if stays, the part's lines counted on
        {false, 64, 100000, "x = 5\r\nif 0 then\r\n1 + SELF.\r\nROWCOUNT\r\nend",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "x = 5\r\nif 0 then\r\nx = 'q'\r\n'a' & SELF.NAME & x\r\nend\r\nx & ROWCOUNT",
         "59|string", "",
         "59|string", ""},
        {false, 64, 100000, "x = 5\r\nif 0 then\r\n-SELF.\r\n\r\nCELL(1, 1 / 0)\r\nend",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "if 0 then\r\n(SELF.\r\nROWCOUNT) / 0\r\n2.5 * -SELF.NAME\r\nend\r\ny = 1 / 0",
         "", "6行目 : ゼロ除算エラー",
         "", "6行目 : ゼロ除算エラー"},
        // a one-line if, an else-part, an if inside the part, a while's body never run
        {false, 64, 100000, "x = 2\r\nif 0 then 1 + SELF.CELL(1, 1) else x = 3\r\nx",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nx = 2\r\nelse\r\n'z' & SELF.\r\nNAME\r\nend\r\nx",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "if 0 then\r\nif 1 then\r\n1 + SELF.NAME\r\nend\r\nend\r\n4",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "i = 0\r\nwhile i < 0\r\n'z' & SELF.\r\nNAME\r\nwend\r\ni & 'w'",
         "0w|string", "",
         "0w|string", ""},
        {false, 64, 100000, "for i = 1 to 3\r\nif i = 9 then\r\n-SELF.\r\nCELL(1, i) & i\r\nend\r\nnext\r\ni",
         "4|integer", "",
         "4|integer", ""},
        // read skipping fails where the reader fails
        {false, 64, 100000, "if 0 then\r\n1 + SELF.\r\nCELLS(1, 2).TEXT\r\nend\r\n5",
         "", "3行目 : '.' は数値ではありません",
         "", "3行目 : '.' は数値ではありません"},
        {false, 64, 100000, "if 0 then\r\n'a' & SELF.CELL(1, 2\r\nend\r\n5",
         "", "3行目 : )がありません",
         "", "3行目 : )がありません"},
        // the step limit in a loop's passes, at the part and the statements around it
        {false, 64, 30, "for i = 1 to 100\r\nif i < 0 then\r\n1 + SELF.\r\nCELL(1, i)\r\nend\r\nnext",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 31, "for i = 1 to 100\r\nif i < 0 then\r\n1 + SELF.\r\nCELL(1, i)\r\nend\r\nnext",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 32, "for i = 1 to 100\r\nif i < 0 then\r\n1 + SELF.\r\nCELL(1, i)\r\nend\r\nnext",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},

};

const std::vector<TwoRunCase> kReturns = {
        // a value led by a literal or by its chain, the member on a later line; Subs local and global
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn 'a' & SELF.\r\nCELL(1, k) & k\r\nend\r\nreturn k\r\nend sub\r\nf(0) & '/' & f(2)",
         "0/ax2|string", "",
         "0/ax2|string", ""},
        {true, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn 'a' & SELF.\r\nCELL(1, k) & k\r\nend\r\nreturn k\r\nend sub\r\nf(0) & '/' & f(2)",
         "0/ax2|string", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn SELF.\r\n\r\nCELL(1, k) & k\r\nend\r\nreturn k / 0\r\nend sub\r\nf(0)",
         "", "8行目 : ゼロ除算エラー",
         "", "8行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn -SELF.\r\nNAME\r\nend\r\nreturn k\r\nend sub\r\nf(0) & f(0)",
         "00|string", "",
         "00|string", ""},
        // the return's word and its value each a step
        {false, 64, 297, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn 'a' & SELF.\r\nNAME & i\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 298, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn 'a' & SELF.\r\nNAME & i\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 299, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn 'a' & SELF.\r\nNAME & i\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 300, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn 'a' & SELF.\r\nNAME & i\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},

};

// Returned values whose last name read is a member's, literals after its dot ("return 1 +
// SELF.CELL(1, 2)"): the value at the dot left as the context, the word and its value each a
// step; then- and else-parts, one-line ifs, a while's body, Subs local and global
const std::vector<TwoRunCase> kReturnsEndingAtADot = {
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn 1 + SELF.CELL(1, 2)\r\nend\r\nreturn k\r\nend sub\r\nf(0) & '/' & f(3)",
         "0/1|string", "",
         "0/1|string", ""},
        {true, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn 1 + SELF.CELL(1, 2)\r\nend\r\nreturn k\r\nend sub\r\nf(0) & '/' & f(3)",
         "0/1|string", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn -SELF.\r\n\r\nCELL(1, 2)\r\nend\r\nreturn k / 0\r\nend sub\r\nf(0)",
         "", "8行目 : ゼロ除算エラー",
         "", "8行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 2\r\nwhile x < 1\r\nreturn 'a' & SELF.\r\nCELL(1, 1)\r\nwend\r\nx",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nx = 1\r\nelse\r\nreturn 'z' & SELF.NAME\r\nend\r\nreturn k\r\nend sub\r\nf(4)",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then return 2 else return -SELF.CELL(1, 1)\r\nreturn 3\r\nend sub\r\nf(1) & f(0)",
         "", "2行目 : elseの位置が誤っている",
         "", "2行目 : elseの位置が誤っている"},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn 1 + SELF.CELLS(1, 2).TEXT\r\nend\r\nreturn 3\r\nend sub\r\nf(0)",
         "", "3行目 : '.' は数値ではありません",
         "", "3行目 : '.' は数値ではありません"},
        {false, 64, 197, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn 'a' & SELF.\r\nCELL(1, i)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 198, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn 'a' & SELF.\r\nCELL(1, i)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 199, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn 'a' & SELF.\r\nCELL(1, i)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn 'a' & SELF.\r\nCELL(1, i)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        // led by its chain, the member on a later line
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn SELF.\r\nCELL(1, 2)\r\nend\r\nreturn k\r\nend sub\r\nf(0) & '/' & f(3)",
         "0/x|string", "",
         "0/x|string", ""},
        {true, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn SELF.\r\nCELL(1, 2)\r\nend\r\nreturn k\r\nend sub\r\nf(0) & '/' & f(3)",
         "0/x|string", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nx = 1\r\nelse\r\nreturn SELF.\r\n\r\nNAME\r\nend\r\nreturn k\r\nend sub\r\nf(4)",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "x = 'k'\r\nif 0 then\r\nreturn g.\r\nCELL(1, 1)\r\nend\r\nx",
         "k|string", "",
         "k|string", ""},
        {false, 64, 198, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn SELF.\r\nCELL(1, i)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 199, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn SELF.\r\nCELL(1, i)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nreturn SELF.\r\nCELL(1, i)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
};

const std::vector<TwoRunCase> kHeld = {
        // a loop's body read skipping after its last pass: a dot and the names after it leave the
        // value held as it is, literals and signs before it as they load it
        {false, 64, 100000, "x = 'k'\r\nfor i = 1 to 0\r\n1 + SELF.NAME & nope\r\nnext",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "x = 'k'\r\nfor i = 1 to 0\r\n1 + SELF.CELL(1, 2) & nope\r\nnext",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "x = 3\r\nfor i = 1 to 0\r\n(2 & -SELF.\r\nNAME) & x\r\nnext",
         "-2|integer", "",
         "-2|integer", ""},
        {false, 64, 100000, "x = 3\r\nfor i = 1 to 0\r\nreturn 'a' & SELF.NAME & nope\r\nnext",
         "a|string", "",
         "a|string", ""},
        {false, 64, 100000, "x = 3\r\nfor i = 1 to 0\r\nreturn -SELF.SELF.\r\nCOLCOUNT & nope\r\nnext",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "x = 'k'\r\nwhile 0\r\n-SELF.NAME & x\r\nwend",
         "0k|string", "",
         "0k|string", ""},
        {false, 64, 100000, "x = 'k'\r\nif 0 then\r\n(SELF.\r\nROWCOUNT) / 0\r\n2.5 * -SELF.NAME\r\nend",
         "k|string", "",
         "k|string", ""},

};

// the nesting limit inside the skipped value: the deepest group read, and one deeper
struct DeepCase {
    const char* script; // "%o" and "%c": the groups opened and closed
    int depth;
    const char* value;
    const char* error;
};

const std::vector<DeepCase> kDeep = {
        {"if 0 then\r\n1 + SELF.CELL(1, %o2%c)\r\nend\r\n5", 396, "5|integer", ""},
        {"if 0 then\r\n1 + SELF.CELL(1, %o2%c)\r\nend\r\n5", 397, "", "2行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\n%o'a' & SELF.NAME%c\r\nend\r\n5", 397, "5|integer", ""},
        {"if 0 then\r\n%o'a' & SELF.NAME%c\r\nend\r\n5", 398, "", "2行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\n-SELF.\r\nCELL(%o1%c, 1)\r\nend\r\n5", 396, "5|integer", ""},
        {"if 0 then\r\n-SELF.\r\nCELL(%o1%c, 1)\r\nend\r\n5", 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(k As Variant)\r\nif k then\r\nreturn 1 + SELF.\r\nCELL(1, %ok%c)\r\nend\r\nreturn 3\r\nend sub\r\nf(0)", 395,
         "3|integer", ""},
        {"sub f(k As Variant)\r\nif k then\r\nreturn 1 + SELF.\r\nCELL(1, %ok%c)\r\nend\r\nreturn 3\r\nend sub\r\nf(0)", 396,
         "", "4行目 : エラー：式の入れ子が深すぎます"},
        // the deep group in an else-part, on a line below the dot, after an operator; a
        // returned value whose dot is its last name read
        {"x = 1\r\nif x then\r\nx = 2\r\nelse\r\n'z' & SELF.CELL(%o1%c, 2)\r\nend\r\nx", 396, "2|integer", ""},
        {"x = 1\r\nif x then\r\nx = 2\r\nelse\r\n'z' & SELF.CELL(%o1%c, 2)\r\nend\r\nx", 397, "",
         "5行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then y = 1 else 'a' & SELF.CELL(%o1%c, 2) & 3\r\n5", 396, "5|integer", ""},
        {"if 1 then y = 1 else 'a' & SELF.CELL(%o1%c, 2) & 3\r\n5", 397, "", "1行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\n2 * SELF.\r\n\r\nCELLS(1, %o1%c)\r\nend\r\n5", 396, "5|integer", ""},
        {"if 0 then\r\n2 * SELF.\r\n\r\nCELLS(1, %o1%c)\r\nend\r\n5", 397, "", "4行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\n1 + SELF.CELL(1, 2 + %o3%c) - (4)\r\nend\r\n5", 396, "5|integer", ""},
        {"if 0 then\r\n1 + SELF.CELL(1, 2 + %o3%c) - (4)\r\nend\r\n5", 397, "", "2行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(k As Variant)\r\nif k then\r\nreturn 1 + SELF.CELL(1, %o2%c)\r\nend\r\nreturn 3\r\nend sub\r\nf(0)", 395,
         "3|integer", ""},
        {"sub f(k As Variant)\r\nif k then\r\nreturn 1 + SELF.CELL(1, %o2%c)\r\nend\r\nreturn 3\r\nend sub\r\nf(0)", 396,
         "", "3行目 : エラー：式の入れ子が深すぎます"},
};

// Statements led by a chain ending in a member named not, read skipping: the word's operand
// and the expression after it are as deep as after any chain without lists, near the limit too
const std::vector<DeepCase> kNotDeep = {
        {"g = SELF\r\nfor i = 1 to 2\r\nif i = 3 then\r\ng.NAME.not x & SELF.CELL(1, %o2%c)\r\nend\r\nnext\r\ni", 395,
         "3|integer", ""},
        {"g = SELF\r\nfor i = 1 to 2\r\nif i = 3 then\r\ng.NAME.not x & SELF.CELL(1, %o2%c)\r\nend\r\nnext\r\ni", 396,
         "", "4行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(k As Variant)\r\nif k then\r\nreturn k\r\nelse\r\nif 0 then\r\nSELF.not 'a' + %ok%c * 2\r\nend\r\nend\r\nreturn 3\r\nend "
         "sub\r\nf(0)",
         395, "3|integer", ""},
        {"sub f(k As Variant)\r\nif k then\r\nreturn k\r\nelse\r\nif 0 then\r\nSELF.not 'a' + %ok%c * 2\r\nend\r\nend\r\nreturn 3\r\nend "
         "sub\r\nf(0)",
         396, "", "6行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then y = 1 else SELF.not k - %o1%c\r\n5", 397, "5|integer", ""},
        {"if 1 then y = 1 else SELF.not k - %o1%c\r\n5", 398, "", "1行目 : エラー：式の入れ子が深すぎます"},
        {"g = SELF\r\nif 0 then\r\ng.not 1 + LEN(%o'abc'%c) & 1\r\nend\r\n4", 396, "4|integer", ""},
        {"g = SELF\r\nif 0 then\r\ng.not 1 + LEN(%o'abc'%c) & 1\r\nend\r\n4", 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
};

// each script with its %o and %c replaced by depth parentheses
void runDeepCases(const std::vector<DeepCase>& deep)
{
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    scripts.reserve(deep.size());
    for (const DeepCase& d : deep) {
        std::string s = d.script;
        s.replace(s.find("%o"), 2, std::string(std::size_t(d.depth), '('));
        s.replace(s.find("%c"), 2, std::string(std::size_t(d.depth), ')'));
        scripts.push_back(std::move(s));
        cases.push_back({false, 64, 50000000, scripts.back().c_str(), d.value, d.error, d.value, d.error});
    }
    runTwoRunCases(cases);
}

} // namespace

TEST(ChainsSkipped, ValuesLedByALiteralASignOrAGroup)
{
    runTwoRunCases(kValues);
}

TEST(ChainsSkipped, ReturnedValues)
{
    runTwoRunCases(kReturns);
}

TEST(ChainsSkipped, ReturnedValuesEndingAtADot)
{
    runTwoRunCases(kReturnsEndingAtADot);
}

TEST(ChainsSkipped, ValueHeldAfterwards)
{
    runTwoRunCases(kHeld);
}

TEST(ChainsSkipped, NestingLimitInsideTheValue)
{
    runDeepCases(kDeep);
}

TEST(ChainsSkipped, NotChainsNearTheNestingLimit)
{
    runDeepCases(kNotDeep);
}

TEST(ChainsSkipped, IfsAndElsePartsEndingInAChain)
{
    // an if inside a part read skipping, or an else-part passed over after the then-part ran,
    // whose last name read is a member after literals or signs: the value held left as it was
    const char* ifInIf = "x = 'k'\r\nif 0 then\r\nif 1 then\r\n-SELF.NAME\r\nelse\r\nz = 2\r\nend\r\nend\r\nx";
    const char* elseLast = "x = 'k'\r\nif 0 then\r\nif x then\r\nz = 1\r\nelse\r\n2 * -SELF.NAME\r\nend\r\nend";
    const char* afterExit = "g = SELF\r\nfor i = 1 to 2\r\nif i = 1 then\r\nexit\r\nelse\r\n'z' & g.x\r\nend\r\nnext\r\ni";
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true}) {
        const std::vector<TwoRunCase> each = {
                {global, 64, 100000, "if 0 then\r\nif 1 then\r\n1 + SELF.NAME\r\nend\r\nend\r\n4", "4|integer", "",
                 "4|integer", ""},
                {global, 64, 100000, ifInIf, "k|string", "", "k|string", ""},
                {global, 64, 100000, "x = 'k'\r\nif 0 then\r\ny = 3\r\nif x then\r\n'a' & SELF.NAME\r\nend\r\nend",
                 "k|string", "", "k|string", ""},
                {global, 64, 100000, elseLast, "k|string", "", "k|string", ""},
                {global, 64, 100000, "x = 1\r\nif x then\r\nx = 2\r\nelse\r\n'z' & SELF.\r\nNAME\r\nend\r\nx",
                 "2|integer", "", "2|integer", ""},
                {global, 64, 100000, afterExit, "1|integer", "", "1|integer", ""},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runTwoRunCases(rows);
    runStepSweep({false, ifInIf, "2 3 4 6 9", "k|string", "", "k|string", ""});
    runStepSweep({false, elseLast, "2 3 4 6", "k|string", "", "k|string", ""});
    runStepSweep({false, afterExit, "2 2 2 3 4 6 9", "1|integer", "", "1|integer", ""});
}

TEST(ChainsSkipped, MembersAfterSkippedListsInValuesLedByALiteral)
{
    // read skipping, a member after a skipped call's list in a value led by a literal, a sign
    // or a group: its dot is read as a number and fails on its line, after the statement's steps
    const char* dotFails = "'.' は数値ではありません";
    const std::string line3 = std::string("3行目 : ") + dotFails, line4 = std::string("4行目 : ") + dotFails;
    const char* inAnIf = "x = 2\r\nif 0 then\r\n1 + SELF.CELLS(1, 2).TEXT\r\nend\r\n5";
    const char* signed_ = "x = 2\r\nif 0 then\r\n'a' & -SELF.CELLS(1, 2).TEXT & 3\r\nend\r\nx";
    const char* inAGroup = "x = 2\r\nwhile 0\r\nz = 1\r\n(1 + SELF.CELLS(1, 2).NAME)\r\nwend\r\nx";
    const char* returned = "sub f(k As Variant)\r\nif k then\r\nreturn 1 + SELF.CELLS(1, 2).TEXT\r\nend\r\nreturn 3\r\nend "
                           "sub\r\nf(0)";
    const char* inPasses = "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i > 5 then\r\nreturn 'q' & SELF.CELL(i, 2).x\r\nend\r\n"
                           "next\r\nreturn 3\r\nend sub\r\nf(0)";
    const char* defined = "1行目 : Sub：f は定義済です ";
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true}) {
        const std::vector<TwoRunCase> each = {
                {global, 64, 100000, inAnIf, "", line3.c_str(), "", line3.c_str()},
                {global, 64, 100000, signed_, "", line3.c_str(), "", line3.c_str()},
                {global, 64, 100000, inAGroup, "", line4.c_str(), "", line4.c_str()},
                {global, 64, 100000, returned, "", line3.c_str(), "", global ? defined : line3.c_str()},
                {global, 64, 100000, inPasses, "", line4.c_str(), "", global ? defined : line4.c_str()},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runTwoRunCases(rows);
    runStepSweep({false, inAnIf, "2 3", "", line3.c_str(), "", line3.c_str()});
    runStepSweep({false, inAGroup, "2 3 4", "", line4.c_str(), "", line4.c_str()});
    runStepSweep({false, returned, "7 2 3 3", "", line3.c_str(), "", line3.c_str()});
    runStepSweep({false, inPasses, "9 2 2 2 3 4 4", "", line4.c_str(), "", line4.c_str()});
}

TEST(ChainsSkipped, IfsEndingInAMemberInListsReadSkipping)
{
    // a list read skipping (a for's body after its last pass, the rest after an exit) whose
    // last name read is a member in an if's part: the value held left as the statements before
    // the if leave it
    const char* afterPasses = "g = SELF\r\nx = 'k'\r\nfor i = 1 to 2\r\nif i = 3 then\r\ng.x = 1\r\nend\r\nnext\r\ni";
    const char* afterExit = "g = SELF\r\nx = 4\r\nexit\r\nz = -2\r\nif 1 then\r\n'a' & g.NAME\r\nend";
    const char* notChain = "g = SELF\r\nx = 4\r\nexit\r\nif x then\r\nz = 1\r\nelse\r\ng.NAME.not x & SELF.CELL(1, 2)\r\nend";
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true}) {
        const std::vector<TwoRunCase> each = {
                {global, 64, 100000, afterPasses, "3|integer", "", "3|integer", ""},
                {global, 64, 100000, afterExit, "-2|integer", "", "-2|integer", ""},
                {global, 64, 100000, notChain, "4|integer", "", "4|integer", ""},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runTwoRunCases(rows);
    runStepSweep({false, afterPasses, "2 3 3 3 4 5 7 4 5 7 4 5 8", "3|integer", "", "3|integer", ""});
    runStepSweep({false, afterExit, "2 3 4 5 6", "-2|integer", "", "-2|integer", ""});
    runStepSweep({false, notChain, "2 3 4 5 7", "4|integer", "", "4|integer", ""});
}
