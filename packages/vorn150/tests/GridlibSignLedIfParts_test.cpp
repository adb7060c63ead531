// A one-line if's part led by a sign after a sign, or by groups and lists opened before one
// ("if c then (- +1) else 3"): it fails at the second sign on its line, run or read skipping,
// before any else is looked at and before any call in the lists is made.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// w counts its calls in c
const std::string kHead = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n";

struct PartRow {
    bool global;
    const char* body; // after kHead
    const char *value, *error, *secondValue, *secondError;
};

const std::vector<PartRow> kParts = {
        {false, "if 1 then (- +1)", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {true, "if 1 then (- +1)", "", "6行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 0 then (- +1)\r\nc", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {true, "if 0 then (- +1)\r\nc", "", "6行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 1 then - +1 else 3", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {true, "if 1 then - +1 else 3", "", "6行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if c then c = 2 else ((+ -1))", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {true, "if c then c = 2 else ((+ -1))", "", "6行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 1 then c = 2 else (- -1)\r\nc", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {true, "if 1 then c = 2 else (- -1)\r\nc", "", "6行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 1 then if c then w(- -1)\r\nc", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {true, "if 1 then if c then w(- -1)\r\nc", "", "6行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if c = 0 then w(- -c) else c = 3\r\nc", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {true, "if c = 0 then w(- -c) else c = 3\r\nc", "", "6行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 1 then (\r\n- -1)", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"},
        {true, "if 1 then (\r\n- -1)", "", "7行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "sub m(n As Variant)\r\nif n then (- +n)\r\nreturn n\r\nend sub\r\nm(0) & m(1)", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"},
        {true, "sub m(n As Variant)\r\nif n then (- +n)\r\nreturn n\r\nend sub\r\nm(0) & m(1)", "", "7行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
};

} // namespace

TEST(SignLedIfParts, Forms)
{
    std::vector<std::string> texts;
    texts.reserve(kParts.size());
    for (const PartRow& r : kParts)
        texts.push_back(kHead + r.body);
    std::vector<TwoRunCase> rows;
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const PartRow& r = kParts[i];
        rows.push_back({r.global, 64, 100000, texts[i].c_str(), r.value, r.error, r.secondValue, r.secondError});
    }
    runTwoRunCases(rows);
}

TEST(SignLedIfParts, Steps)
{
    const std::string loop = kHead + "for i = 1 to 2\r\nif i = 2 then w(i) & (- -i) else c = w(c)\r\nnext";
    runStepSweep({false, loop.c_str(), "2 6 6 6 7 7", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"});
}
