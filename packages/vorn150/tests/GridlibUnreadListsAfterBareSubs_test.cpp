// A value led by, or holding at its top, a Sub taking no arguments whose lists the parser
// cannot read at all ("x = hh(- -1)", a sign after a sign, a stray not): the Sub is called by its
// bare name, and the lists are read as a statement of their own, failing there. A Sub taking
// arguments, a variable or a name found nowhere fails at its list first.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// g counts its calls in c, hh too and says whether fewer than three; o passes its argument on
const std::string kHead = "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\n"
                          "return c < 3\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\n";

struct BareRow {
    bool global;
    const char* body; // after kHead
    const char *value, *error, *secondValue, *secondError;
};

const std::vector<BareRow> kBare = {
        {false, "x = hh(- -1)", "", "13行目 : 式の構文エラー", "", "13行目 : 式の構文エラー"},
        {true, "x = hh(- -1)", "", "13行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "hh(+ -c)\r\nc", "", "13行目 : 式の構文エラー", "", "13行目 : 式の構文エラー"},
        {true, "hh(+ -c)\r\nc", "", "13行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "x = hh(- -1) + 1", "", "13行目 : 式の構文エラー", "", "13行目 : 式の構文エラー"},
        {true, "x = hh(- -1) + 1", "", "13行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "x = 1 + hh(- -1)", "", "13行目 : 式の構文エラー", "", "13行目 : 式の構文エラー"},
        {true, "x = 1 + hh(- -1)", "", "13行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "x = g(\r\n- -1)", "", "14行目 : 式の構文エラー", "", "14行目 : 式の構文エラー"},
        {true, "x = g(\r\n- -1)", "", "14行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "x = hh(c <> not 1)", "", "13行目 : 式の構文エラー", "", "13行目 : 式の構文エラー"},
        {true, "x = hh(c <> not 1)", "", "13行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "x = hh(- -nope)", "", "13行目 : 式の構文エラー", "", "13行目 : 式の構文エラー"},
        {true, "x = hh(- -nope)", "", "13行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "if c = 0 then\r\nx = g(- -1)\r\nend\r\nc", "", "14行目 : 式の構文エラー", "", "14行目 : 式の構文エラー"},
        {true, "if c = 0 then\r\nx = g(- -1)\r\nend\r\nc", "", "14行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "for i = 1 to 2\r\nx = hh(- -i)\r\nnext", "", "14行目 : 式の構文エラー", "", "14行目 : 式の構文エラー"},
        {true, "for i = 1 to 2\r\nx = hh(- -i)\r\nnext", "", "14行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "sub m(n As Variant)\r\nx = hh(- -1)\r\nreturn x\r\nend sub\r\nm(1)", "", "7行目 : エラー：c は未定義です", "", "7行目 : エラー：c は未定義です"},
        {true, "sub m(n As Variant)\r\nx = hh(- -1)\r\nreturn x\r\nend sub\r\nm(1)", "", "14行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "sub m(n As Variant)\r\ng(- -1)\r\nreturn n\r\nend sub\r\nm(1)", "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
        {true, "sub m(n As Variant)\r\ng(- -1)\r\nreturn n\r\nend sub\r\nm(1)", "", "14行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "if 0 then\r\nx = hh(- -1)\r\nend\r\nc", "", "14行目 : 式の構文エラー", "", "14行目 : 式の構文エラー"},
        {true, "if 0 then\r\nx = hh(- -1)\r\nend\r\nc", "", "14行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "x = o(- -1)", "", "13行目 : 式の構文エラー", "", "13行目 : 式の構文エラー"},
        {true, "x = o(- -1)", "", "13行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, "x = nope(- -1)", "", "13行目 : エラー：nope は未定義です", "", "13行目 : エラー：nope は未定義です"},
        {true, "x = nope(- -1)", "", "13行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, "x = c(- -1)", "", "13行目 : 配列ではありません", "", "13行目 : 配列ではありません"},
        {true, "x = c(- -1)", "", "13行目 : 配列ではありません", "", "2行目 : Sub：g は定義済です "},
};

} // namespace

TEST(UnreadListsAfterBareSubs, Forms)
{
    std::vector<std::string> texts;
    texts.reserve(kBare.size());
    for (const BareRow& r : kBare)
        texts.push_back(kHead + r.body);
    std::vector<TwoRunCase> rows;
    for (std::size_t i = 0; i < kBare.size(); ++i) {
        const BareRow& r = kBare[i];
        rows.push_back({r.global, 64, 100000, texts[i].c_str(), r.value, r.error, r.secondValue, r.secondError});
    }
    runTwoRunCases(rows);
}

// the Sub's own lines counted before the lists fail
TEST(UnreadListsAfterBareSubs, Steps)
{
    const std::string loop = kHead + "for i = 1 to 2\r\nx = o(i)\r\nnext\r\nx = hh(- -1)";
    runStepSweep({false, loop.c_str(), "2 6 10 13 13 13 14 11 11 15 14 11 11 15 14 16 7 8 8 16", "",
                  "16行目 : 式の構文エラー", "", "16行目 : 式の構文エラー"});
    const std::string part = kHead + "for i = 1 to 2\r\nif i = 2 then\r\nx = g(+ -i) & c\r\nend\r\nnext";
    runStepSweep({false, part.c_str(), "2 6 10 13 13 13 14 15", "", "15行目 : 式の構文エラー", "",
                  "15行目 : 式の構文エラー"});
    const std::string sub = kHead + "sub m(n As Variant)\r\nc = n\r\nreturn 1 + hh(\r\n- -n)\r\nend sub\r\nx = 1\r\nx = m(1)";
    runStepSweep({false, sub.c_str(), "2 6 10 13 18 19 14 15 15 7", "", "7行目 : エラー：c は未定義です", "",
                  "7行目 : エラー：c は未定義です"});
}
