// A ")" or "())" whose rest's calls hold a deep group in their lists (") + h(((…2)))"): the
// nesting error on the statement's line at the first group or list past the limit, run and
// read skipping, and the deepest that reads, at the top, in loops, parts and Sub bodies; and
// the calls after an empty group's close ("()) * h(i)") and names found nowhere among them.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// c counts h's calls
const std::string kSubs = "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n"
                          "sub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n";

// the group of k levels goes between head and tail; fits: the deepest that reads, its value,
// and the error one deeper
struct DeepRest {
    const char* head;
    const char* tail;
    int fits;
    const char* value;
    const char* error;
};

std::string deepScript(const DeepRest& d, int k)
{
    return kSubs + d.head + std::string(std::size_t(k), '(') + "2" + std::string(std::size_t(k), ')') + d.tail;
}

void runDeepRests(const std::vector<DeepRest>& rows)
{
    for (const DeepRest& d : rows) {
        for (const int k : {d.fits - 1, d.fits, d.fits + 1}) {
            const std::string script = deepScript(d, k);
            const bool fits = k <= d.fits;
            runTwoRunCases({{false, 64, 100000, script.c_str(), fits ? d.value : "", fits ? "" : d.error,
                             fits ? d.value : "", fits ? "" : d.error}});
        }
    }
}

// parts not taken and loops' last passes: each group and list counts one level, nothing called
const std::vector<DeepRest> kReadSkipping = {
        {"z = 1\r\nif 0 then\r\n) + h(1, ", ")\r\nend\r\nz", 396, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nif 0 then\r\n) - h(h(", "))\r\nend\r\nz", 395, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nif 0 then\r\n) * (k(1, ", "))\r\nend\r\nz", 395, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nif 0 then\r\n) & h(1) + k(2, -", ")\r\nend\r\nz", 396, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nif 0 then\r\n) < k('a', not ", ") + h(3)\r\nend\r\nz", 396, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nfor i = 1 to 2\r\n) / h(i) + h(", ")\r\nnext\r\nz & '|' & c", 396, "1|4|string", "11行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nif i > 5 then\r\n) or k(h(", "), 1)\r\nend\r\nwend\r\nz & '|' & c", 394, "1|0|string", "14行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nif n then\r\n) mod h(", ")\r\nend\r\nreturn 1\r\nend sub\r\nm(0)", 395, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nfor i = 1 to n\r\nif i = 9 then\r\n) + h(nope, ", ")\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(2)", 394, "3|integer", "12行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nfor i = 1 to 2\r\n()) * k(1, ", ")\r\nnext\r\nz", 396, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nif 0 then\r\n()) - h(h(", "))\r\nend\r\nz", 395, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nif n then\r\n()) + h(", ")\r\nend\r\nreturn 1\r\nend sub\r\nm(0)", 395, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
};

// run: the callees named and the literals before the group read, nothing called before it fails;
// a call made before it (h(1) + h(((…) is made first
const std::vector<DeepRest> kRun = {
        {"x = 3\r\n) + k(1, ", ")\r\nx & '|' & c", 397, "3|0|string", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = 3\r\n) - h(h(", "))\r\nx & '|' & c", 396, "3|2|string", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = 3\r\n) * (k(1, ", "))\r\nx", 396, "3|integer", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = 3\r\n) & k(2, -", ")\r\nx", 397, "3|integer", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = 'a'\r\n) < k('a', not ", ") + h(3)\r\nx & '|' & c", 397, "a|1|string", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = 3\r\n()) / h(", ")\r\nx", 397, "3|integer", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = 3\r\n) + h(1) + h(", ")\r\nx & '|' & c", 397, "3|2|string", "10行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nfor i = 1 to 2\r\n) <> k(", ", i)\r\nnext\r\nz", 396, "1|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = i\r\n) or k(h(", "), 1)\r\nwend\r\nz & '|' & c", 395, "2|2|string", "14行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nx = n\r\n) - k(", ", 1)\r\nreturn x\r\nend sub\r\nm(2)", 396, "2|integer", "11行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nfor i = 1 to n\r\nz = i\r\n()) ^ k(1, ", ")\r\nnext\r\nreturn z\r\nend sub\r\nm(2)", 395, "2|integer", "12行目 : エラー：式の入れ子が深すぎます"},
};

// "()) * h(i)": the group's empty operand closed, then the rest's calls, run and read skipping;
// skipped, the rest's literals and signs left held as after a ")" alone
const std::vector<TwoRunCase> kAfterAnEmptyGroup = {
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n()) + h(-7) * 3\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nz = 1\r\ni = 0\r\nwhile i < 1\r\ni = i + 1\r\nif i > 4 then\r\n()) + k(1, 'q')\r\nend\r\nwend",
         "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nif 0 then\r\n()) * h(((2)))\r\nend",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n()) * h(2) + h(1)\r\nx & '|' & c",
         "3|2|string", "", "3|2|string", ""},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = i\r\n()) - h(i)\r\nnext\r\nreturn z & '|' & c\r\nend sub\r\nm(2) & '|' & m(0)",
         "2|2|2|2|string", "", "", "2行目 : Sub：h は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\n()) / h(0)\r\nreturn z\r\nend sub\r\nm(1)",
         "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nz = 3\r\nif n then\r\nreturn n\r\n()) + h(n, 'a')\r\nend\r\nreturn z\r\nend sub\r\nm(4) & '|' & m(0)",
         "4|3|string", "", "4|3|string", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n()) + h(nope)\r\nnext",
         "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nz = 0\r\ndo\r\nz = z + 1\r\n()) & h(z)\r\nloop until z > 1\r\nz & c",
         "22|string", "", "22|string", ""},
};

// a name found nowhere in the rest is said to be undefined where it is read: after the calls
// before it (h's own failure first, its c undefined in a local Sub), before a division after it
const std::vector<TwoRunCase> kFoundNowhere = {
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n) + h(1) + h(nope)\r\nx & '|' & c",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub k(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = 3\r\n) * k(h(2), nope)\r\nx & '|' & c",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n) + nope + h(1)\r\nx & '|' & c",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n) / h(0) + nope\r\nx",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 3\r\n) - h(nope / 0)\r\nx",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 3\r\nnope = 1\r\n) + h(nope) + h(1)\r\nx & '|' & c",
         "3|2|string", "", "3|2|string", ""},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\n()) + h(i) + h(nope)\r\nnext\r\nz & c",
         "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nz = 1\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = i\r\n) & h(h(nope))\r\nwend\r\nz & c",
         "", "11行目 : エラー：nope は未定義です", "", "2行目 : Sub：h は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub h(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = i\r\n) < h(1) or nope\r\nnext\r\nreturn z\r\nend sub\r\nm(2)",
         "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
};

struct DeepSweep {
    const char* head;
    const char* tail;
    int k;
    const char* lines;
    const char* error;
};

const std::vector<DeepSweep> kSweeps = {
        {"z = 1\r\nfor i = 1 to 2\r\nz = z + i\r\nif i > 5 then\r\n) - h(", ")\r\nend\r\nnext\r\nz", 396,
         "2 6 9 10 10 10 11 12 13", "13行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i = 3 then\r\n) * k(1, ", ")\r\nend\r\nwend\r\nz", 397,
         "2 6 9 10 11 12 13 14", "14行目 : エラー：式の入れ子が深すぎます"},
        {"z = 1\r\nfor i = 1 to 2\r\nz = z + i\r\n) + h(", ")\r\nnext\r\nz", 398, "2 6 9 10 10 10 11 12",
         "12行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(DeepListsInACloseRest, ReadSkipping)
{
    runDeepRests(kReadSkipping);
}

TEST(DeepListsInACloseRest, Run)
{
    runDeepRests(kRun);
}

TEST(DeepListsInACloseRest, CallsAfterAnEmptyGroup)
{
    runTwoRunCases(kAfterAnEmptyGroup);
}

TEST(DeepListsInACloseRest, NamesFoundNowhere)
{
    runTwoRunCases(kFoundNowhere);
}

TEST(DeepListsInACloseRest, NearTheStepLimit)
{
    for (const DeepSweep& d : kSweeps) {
        const std::string script = kSubs + d.head + std::string(std::size_t(d.k), '(') + "2"
                                 + std::string(std::size_t(d.k), ')') + d.tail;
        runStepSweep({false, script.c_str(), d.lines, "", d.error, "", d.error});
    }
}
