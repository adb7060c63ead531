// Statements led by a value whose and, or or xor has a comment for its last operand,
// "(i) xor // c": the comment takes the operator's left operand, and the value held keeps the
// variable's entry (its type, its name) with only the number changed. The statement after
// it is read as the symbol after the value; read skipping, it leaves the value held as it was.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// what the statement leaves held, seen as the script's value or by the statement after it
const std::vector<TwoRunCase> kHeld = {
        {false, 64, 20000, "i = 5\r\n(i) xor // c", "0|integer", "", "0|integer", ""},
        {false, 64, 20000, "i = 5\r\n(i) or // c", "1|integer", "", "1|integer", ""},
        {false, 64, 20000, "s = 'ab'\r\n(s) and // c", "ab|string", "", "ab|string", ""},
        {false, 64, 20000, "r = $[1, 2, 3, 4]\r\n(r) xor // c", "1 2 3 4|range", "", "1 2 3 4|range", ""},
        {false, 64, 20000, "i = 3\r\n((i)) xor // c\r\ni", "3|integer", "", "3|integer", ""},
        // an operand computed from two is made afresh
        {false, 64, 20000, "i = 3\r\nx = 1\r\n(i + x) and // c", "1|double", "", "1|double", ""},
        {false, 64, 20000, "x = 'q'\r\n(x) & 'a' and // c", "qa|string", "", "qa|string", ""},
        {false, 64, 20000, "x = 1\r\n(x) xor 2 or // c\r\ny = 1", "1|integer", "", "1|integer", ""},
        {false, 64, 20000, "x = SELF\r\n(x) xor // c\r\ny = 1", "1|integer", "", "1|integer", ""},
        // the next line's operator goes on with the value
        {false, 64, 20000, "i = 3\r\n(i) and // c\r\n+ 1", "1|double", "", "1|double", ""},
        {false, 64, 20000, "x = 1\r\n(x) xor // c\r\n(x) or // c\r\n(x) and // c", "1|integer", "", "1|integer", ""},
};

const std::vector<TwoRunCase> kInBlocks = {
        {false, 64, 20000, "for i = 1 to 3\r\n(i) xor // c\r\nnext", "0|integer", "", "0|integer", ""},
        {false, 64, 20000, "for i = 1 to 3\r\n(i) or // c\r\nnext\r\ni", "4|integer", "", "4|integer", ""},
        {false, 64, 20000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\n(i) and // c\r\nwend\r\ni", "2|integer", "", "2|integer",
         ""},
        {false, 64, 20000, "sub m(n As Variant)\r\n(n) xor // c\r\nreturn n\r\nend sub\r\nm(4) & m('a')", "4a|string", "",
         "4a|string", ""},
        {true, 64, 20000, "sub m(n As Variant)\r\n(n) xor // c\r\nreturn n\r\nend sub\r\nm(4) & m('a')", "4a|string", "",
         "", "1行目 : Sub：m は定義済です "},
};

const std::vector<TwoRunCase> kErrors = {
        // a name found nowhere fails as it is read, named as it is written
        {false, 64, 20000, "x = 1\r\n(nope) xor // c", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 1\r\n(Nope) xor // c\r\nnope = 2", "", "2行目 : エラー：Nope は未定義です", "",
         "2行目 : エラー：Nope は未定義です"},
        {false, 64, 20000, "x = 1\r\n((nope + 1)) or // c", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 1\r\nfor i = 1 to 2\r\n(nope) and // c\r\nnext", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "sub f(n As Variant)\r\n(m) xor // c\r\nend sub\r\nf(1)", "", "2行目 : エラー：m は未定義です", "",
         "2行目 : エラー：m は未定義です"},
        {false, 64, 20000, "i = 3\r\n(i) xor // c\r\nnope", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "i = 3\r\n(i) xor // c\r\n\r\n\r\ny", "", "5行目 : エラー：y は未定義です", "",
         "5行目 : エラー：y は未定義です"},
        {false, 64, 20000, "x = 1\r\n(x) and // c\r\nx.TEXT", "", "3行目 : エラー：TEXT は x integer のメンバーではありません",
         "", "3行目 : エラー：TEXT は x integer のメンバーではありません"},
        {false, 64, 20000, "i = 5\r\n(i) xor // c\r\nnext", "", "3行目 : nextの位置が誤っている", "",
         "3行目 : nextの位置が誤っている"},
        {false, 64, 20000, "x = 1\r\n(x / 0) xor // c", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000, "x = 4\r\n(x mod 0) or // c", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000, "sub m(n As Variant)\r\nif n > 0 then\r\nm(n - 1)\r\n(n) or // c\r\nend\r\nend sub\r\nm(3)", "",
         "3行目 : エラー：m は未定義です", "", "3行目 : エラー：m は未定義です"},
};

// read skipping (a part not taken, a loop's last reading) the value held stays as it was
const std::vector<TwoRunCase> kSkipped = {
        {false, 64, 20000, "for i = 1 to 2\r\nfor j = 1 to 2\r\n(j) xor // c\r\nnext\r\nnext\r\nj", "3|integer", "",
         "3|integer", ""},
        {false, 64, 20000, "x = 'a'\r\nfor i = 1 to 2\r\nif i > 5 then\r\n(i) or // c\r\nend\r\nnext\r\nx", "a|string",
         "", "a|string", ""},
        {false, 64, 20000, "x = $[1, 2]\r\nif 0 then\r\nfor j = 1 to 2\r\n(x) and // c\r\nnext\r\nend",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 20000, "x = 1\r\nfor i = 1 to 2\r\nfor j = 1 to 0\r\n(nope) xor // c\r\nnext\r\nnext\r\nx",
         "1|integer", "", "1|integer", ""},
        {false, 64, 20000, "i = 1\r\nfor k = 1 to 2\r\nfor j = 1 to 2\r\n(i) and // c\r\nnext\r\nnext\r\nk", "3|integer",
         "", "3|integer", ""},
        {true, 64, 20000,
         "sub f(n As Variant)\r\nif n > 0 then\r\nf(n - 1)\r\nend\r\nif 0 then\r\nfor j = 1 to 2\r\n(n) or // c\r\nnext\r\nend\r\nreturn n\r\nend sub\r\nf(3)",
         "3|integer", "", "", "1行目 : Sub：f は定義済です "},
};

// a group near the nesting limit read skipping fails on its line
TEST(CommentHeldStatements, SkippedNearTheNestingLimit)
{
    for (const int k : {398, 400}) {
        const std::string g = std::string(std::size_t(k), '(') + "i" + std::string(std::size_t(k), ')');
        const std::string script = "x = 1\r\nif 0 then\r\nif 1 then\r\n" + g + " xor // c\r\nend\r\nend\r\nx";
        runTwoRunCases({{false, 64, 20000, script.c_str(), "", "4行目 : エラー：式の入れ子が深すぎます", "",
                         "4行目 : エラー：式の入れ子が深すぎます"}});
    }
}

const std::vector<StepSweep> kStepLimits = {
        {false, "x = 3\r\nfor i = 1 to 2\r\nif 0 then\r\n((i)) xor // c\r\nx = 9\r\nend\r\nnext\r\nx",
         "2 2 2 3 4 5 7 3 4 5 7 3 4 5 8", "3|integer", "", "3|integer", ""},
        {true, "sub f(n As Variant)\r\nfor j = 1 to 2\r\nif j > 1 then\r\n(n) or // c\r\nend\r\nnext\r\nreturn n\r\nend sub\r\nf(2)",
         "9 2 2 2 3 4 6 3 4 6 3 4 7 7", "2|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, "x = 0\r\nfor i = 1 to 2\r\n(i) xor // c\r\nx = x + i\r\nnext\r\n(x) or // c",
         "2 2 2 3 4 5 3 4 5 3 4 6", "1|integer", "", "1|integer", ""},
        {true, "sub f(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\n(n) and // c\r\nwend\r\nreturn n\r\nend sub\r\nf(2)",
         "8 2 3 4 5 3 4 5 3 4 6 6", "0|integer", "", "", "1行目 : Sub：f は定義済です "},
};

} // namespace

TEST(CommentHeldStatements, ValueHeldKeepsTheEntry)
{
    runTwoRunCases(kHeld);
}

TEST(CommentHeldStatements, InLoopsAndSubs)
{
    runTwoRunCases(kInBlocks);
}

TEST(CommentHeldStatements, ReadSkipping)
{
    runTwoRunCases(kSkipped);
}

TEST(CommentHeldStatements, Errors)
{
    runTwoRunCases(kErrors);
}

TEST(CommentHeldStatements, NearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}
