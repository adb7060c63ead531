// A ")" or "())" whose rest computes before its last operand's group past the nesting limit
// (") + h(1) + h(((…", ") * 2 + h(((…", ") / 0 + h(((…"): the operands before it computed in
// turn, their calls made, a division by zero or a name found nowhere failing there, else the
// nesting error on the statement's line; and the deepest group that still reads.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// c counts h's calls
const std::string kSubs = "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n"
                          "sub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n";
const char* const kDefined = "2行目 : Sub：h は定義済です ";
const char* const kTooDeep = "エラー：式の入れ子が深すぎます";

std::string deepScript(const char* head, int k, const char* tail)
{
    return kSubs + head + std::string(std::size_t(k), '(') + "2" + std::string(std::size_t(k), ')') + tail;
}

// the group of k levels goes between head and tail; fits: the deepest that reads, its value;
// one deeper the nesting error on line
struct DeepRest {
    bool global;
    const char* head;
    const char* tail;
    int fits;
    const char* value;
    int line;
};

const std::vector<DeepRest> kComputedBefore = {
        {false, "x = 3\r\n) + h(1) + h(", ")\r\nx & '|' & c", 397, "3|2|string", 10},
        {false, "x = 3\r\n) * 2 + h(", ")\r\nx & '|' & c", 397, "3|1|string", 10},
        {false, "x = 3\r\n) + 2 * k(1, ", ")\r\nx & '|' & c", 397, "3|0|string", 10},
        {false, "x = 'a'\r\n) & k(h(1), 2) <> -h(", ")\r\nx & '|' & c", 397, "a|2|string", 10},
        {false, "x = 3\r\n()) - h(h(1)) ^ h(", ")\r\nx & '|' & c", 397, "3|3|string", 10},
        {false, "x = 3\r\n) + (h(1) + h(", "))\r\nx & '|' & c", 396, "3|2|string", 10},
        {false, "x = 'a'\r\n) - h(1) + h(", ")\r\nx & '|' & c", 397, "a|2|string", 10},
        {false, "z = 1\r\nfor i = 1 to 2\r\nz = i\r\n) + h(i) + h(", ")\r\nnext\r\nz & '|' & c", 396, "2|4|string", 12},
        {false, "z = 1\r\nif 1 then\r\n) + h(1) + h(", ")\r\nend\r\nz & '|' & c", 396, "1|2|string", 11},
        {true, "sub m(n As Variant)\r\nz = n\r\n) & h(n) & k(1, ", ")\r\nreturn z\r\nend sub\r\nm(2) & '|' & c", 396,
         "2|1|string", 11},
};

// what the operands before the group compute fails first, on both sides of the limit
struct FailsBefore {
    const char* head;
    const char* tail;
    const char* error;
};

const std::vector<FailsBefore> kFailsBefore = {
        {"x = 3\r\n) / 0 + h(", ")\r\nx", "10行目 : ゼロ除算エラー"},
        {"x = 3\r\n) + 1 / 0 * h(", ")\r\nx", "10行目 : ゼロ除算エラー"},
        {"x = 3\r\n) + h(0) mod 0 < h(", ")\r\nx", "10行目 : ゼロ除算エラー"},
        {"x = 3\r\n) + h(1) + nope + h(", ")\r\nx & '|' & c", "10行目 : エラー：nope は未定義です"},
};

} // namespace

TEST(ComputedBeforeADeepRestGroup, NestingErrorAfterTheOperands)
{
    for (const DeepRest& d : kComputedBefore) {
        for (const int k : {d.fits - 1, d.fits, d.fits + 1}) {
            const std::string script = deepScript(d.head, k, d.tail);
            const std::string error = std::to_string(d.line) + "行目 : " + kTooDeep;
            const bool fits = k <= d.fits;
            const char* value = fits ? d.value : "";
            const char* err = fits ? "" : error.c_str();
            runTwoRunCases({{d.global, 64, 100000, script.c_str(), value, err, d.global ? "" : value,
                             d.global ? kDefined : err}});
        }
    }
}

TEST(ComputedBeforeADeepRestGroup, OperandsFailFirst)
{
    for (const FailsBefore& f : kFailsBefore) {
        for (const int k : {397, 398}) {
            const std::string script = deepScript(f.head, k, f.tail);
            runTwoRunCases({{false, 64, 100000, script.c_str(), "", f.error, "", f.error}});
        }
    }
}

// the calls before the group stepped through at every step limit, the error after them
TEST(ComputedBeforeADeepRestGroup, NearTheStepLimit)
{
    const std::string calls = deepScript("x = 3\r\n) + h(1) + h(", 398, ")\r\nx & '|' & c");
    runStepSweep({false, calls.c_str(), "2 6 9 10 3 4 4", "", "10行目 : エラー：式の入れ子が深すぎます", "",
                  "10行目 : エラー：式の入れ子が深すぎます"});
    const std::string division = deepScript("x = 3\r\n) - h(2) / 0 + h(", 398, ")\r\nx");
    runStepSweep({false, division.c_str(), "2 6 9 10 3 4 4", "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"});
    const std::string loop = deepScript("z = 1\r\nfor i = 1 to 2\r\nz = i\r\n) + h(i) + h(", 397, ")\r\nnext\r\nz & '|' & c");
    runStepSweep({false, loop.c_str(), "2 6 9 10 10 10 11 12 3 4 4", "", "12行目 : エラー：式の入れ子が深すぎます", "",
                  "12行目 : エラー：式の入れ子が深すぎます"});
}
