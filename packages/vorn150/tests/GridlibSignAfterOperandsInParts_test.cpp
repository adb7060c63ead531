// A one-line if's part, or a statement read skipping, whose operands (calls among them) stand
// before groups or lists opened on a sign after a sign ("if i = 2 then w(i) & (- -i)"): read
// skipping it fails at the second sign, nothing called; run, the calls before it are made first.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// w counts its calls in c, h adds 10
const std::string kHead = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h()\r\nc = c + 10\r\nreturn 7\r\nend sub\r\n";

// One script with its expected result on a first and a second run. Most scripts appear twice,
// differing only in the global flag.
struct PartRow {
    bool global;
    const char* body; // after kHead
    // Both values are empty in the rows below, because each script ends in an error.
    const char *value, *error, *secondValue, *secondError;
};

const std::vector<PartRow> kParts = {
        {false, "i = 1\r\nif i = 2 then w(i) & (- -i) else c = w(c)\r\nc", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, "i = 1\r\nif i = 2 then w(i) & (- -i) else c = w(c)\r\nc", "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "i = 2\r\nif i = 2 then w(i) & (- -i) else c = w(c)\r\nc", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, "i = 2\r\nif i = 2 then w(i) & (- -i) else c = w(c)\r\nc", "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 0 then c & w(c) + (- -1)\r\nc", "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, "if 0 then c & w(c) + (- -1)\r\nc", "", "10行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 1 then c = 2 else c & 'a' * (w(- -1))\r\nc", "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, "if 1 then c = 2 else c & 'a' * (w(- -1))\r\nc", "", "10行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if c then h() & (- -1) else c = h()\r\nc", "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, "if c then h() & (- -1) else c = h()\r\nc", "", "10行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 0 then nope & (- -1)", "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, "if 0 then nope & (- -1)", "", "10行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 1 then nope & (- -1)", "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {true, "if 1 then nope & (- -1)", "", "10行目 : エラー：nope は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, "if 0 then w(1) & (\r\n- -1)\r\nc", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, "if 0 then w(1) & (\r\n- -1)\r\nc", "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 0 then\r\nw(1) & (- -1)\r\nend\r\nc", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, "if 0 then\r\nw(1) & (- -1)\r\nend\r\nc", "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "if 0 then\r\nx = c & (- -1)\r\nend\r\nc", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, "if 0 then\r\nx = c & (- -1)\r\nend\r\nc", "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "while 0\r\nc * w(1, 2) - ((+ -c))\r\nwend\r\nc", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, "while 0\r\nc * w(1, 2) - ((+ -c))\r\nwend\r\nc", "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "sub m(n As Variant)\r\nif n then w(n) & (- -n)\r\nreturn n\r\nend sub\r\nm(0) & m(1)", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, "sub m(n As Variant)\r\nif n then w(n) & (- -n)\r\nreturn n\r\nend sub\r\nm(0) & m(1)", "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to 3\r\nif i > 1 then if i then i mod w(i) <> (+ +i)\r\nnext\r\nc", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, "for i = 1 to 3\r\nif i > 1 then if i then i mod w(i) <> (+ +i)\r\nnext\r\nc", "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
};

} // namespace

TEST(SignAfterOperandsInParts, RunAndSkipped)
{
    // The rows below keep bare pointers into these strings, so the vector is filled completely
    // before a pointer is taken and has to outlive the run. Growing it later could move the
    // strings and leave the pointers dangling.
    std::vector<std::string> texts;
    texts.reserve(kParts.size());
    for (const PartRow& r : kParts)
        texts.push_back(kHead + r.body);
    std::vector<TwoRunCase> rows;
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const PartRow& r = kParts[i];
        // Texts and expectations are paired by index, so both have to stay in the same order.
        rows.push_back({r.global, 64, 100000, texts[i].c_str(), r.value, r.error, r.secondValue, r.secondError});
    }
    runTwoRunCases(rows);
}

// the else part read skipping after the then part ran, and a then part run: its call made
TEST(SignAfterOperandsInParts, Steps)
{
    const std::string head = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n";
    const std::string skipped = head + "for i = 1 to 3\r\nif i < 3 then c = w(c) else w(i) * (+ -i)\r\nnext";
    runStepSweep({false, skipped.c_str(), "2 6 6 6 7 7 3 4 4 7", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"});
    const std::string run = head + "i = 2\r\nif i = 2 then w(i) & (- -i) else c = w(c)";
    runStepSweep({false, run.c_str(), "2 6 7 7 3 4 4", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"});
}
