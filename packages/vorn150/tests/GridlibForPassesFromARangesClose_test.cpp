// A for whose body opens with a range on a later line: the header reads the range, corners and
// all, as the symbol after its last part, so every later pass starts from the range's "]", the
// value held going on from there. Calls among the corners are made once, on the first pass.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// g notes each argument it is called with in s
const std::string kNoting = "s = ''\r\nsub g(k As Variant)\r\ns = s & k\r\nreturn k\r\nend sub\r\n";

struct Row {
    std::string script;
    const char *value, *error;
};

void runBothScopes(const std::vector<Row>& rows)
{
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        for (bool global : {false, true}) {
            const bool defines = r.script.find("sub g(") != std::string::npos;
            cases.push_back({global, 64, 100000, r.script.c_str(), r.value, r.error, global && defines ? "" : r.value,
                             global && defines ? "2行目 : Sub：g は定義済です " : r.error});
        }
    runTwoRunCases(cases);
}

} // namespace

TEST(ForPassesFromARangesClose, TheValueHeldGoesOn)
{
    runBothScopes({
        // each later pass goes on from what the pass before it left
        {"for j = 1 to 3 + 0\r\n$[j, 2] & j\r\nnext", "123|string", ""},
        {"for j = 1 to 3 + 0\r\n$[j, 2] + j\r\nnext", "6|double", ""},
        {"x = 5\r\nfor j = 1 to 3 + 0\r\n$[j, 2] & j\r\nx = x + 1\r\nnext", "1|integer", ""},
        // the corners' calls made on the first pass alone
        {kNoting + "for j = 1 to 3 + 0\r\n$[g(j), 2] & 'x'\r\nnext\r\ns", "1|string", ""},
        {kNoting + "for j = 1 to 3 + 0\r\n$[1, g(j)] & j\r\nnext", "123|string", ""},
        {kNoting + "for j = 1 to 2 step 1 + 1\r\n$[g(j), g(j + 1)] & j\r\nnext\r\ns & j", "123|string", ""},
        {kNoting + "for j = 1 to 3 + 0\r\n$[g(j), 2] & j\r\nif j = 2 then exit\r\nnext\r\ns & j", "12|string", ""},
        {kNoting + "for j = 1 to 3 + 0\r\n$[g(j), 2] & j\r\ncontinue\r\nnext\r\ns & j", "14|string", ""},
        {kNoting + "for j = 1 to 0 + 0\r\n$[g(j), 2] & j\r\nnext\r\ns & j", "11|string", ""},
        // the "]" alone: the passes leave what the pass before left, the last read skipping
        {"for j = 1 to 3 + 0\r\n$[j, 2]\r\nnext", "1 2 1 2|range", ""},
        {"for j = 1 to 3 + 0\r\n$[j, 2]\r\nx = j\r\nnext", "3|integer", ""},
        {"for j = 1 to 3 + 0\r\n$[j, 2]\r\n\r\nnext\r\nj", "4|integer", ""},
        {"for j = 1 to 3 + 0\r\n$[j, 2] 5\r\nnext", "5|integer", ""},
        // corners over line ends: the passes start on the line of the "]"
        {kNoting + "for j = 1 to 3 + 0\r\n$[g(j),\r\n2] & j\r\nnext\r\ns & j", "14|string", ""},
        {"c = 0\r\nfor j = 1 to 3 + 0\r\n$[j,\r\n2] & c\r\nc = c + 1\r\nnext\r\nc = 1 / 0", "", "7行目 : ゼロ除算エラー"},
    });
}

TEST(ForPassesFromARangesClose, FailuresAndTheirLines)
{
    runBothScopes({
        // a division last waits for the symbol after it, on the line below
        {"for j = 1 to 3 + 0\r\n$[j, 2] + 1 / (j - 2)\r\nnext\r\nj", "", "3行目 : ゼロ除算エラー"},
        {"for j = 1 to 3 + 0\r\n$[j,\r\n\r\n2] + 1 / (j - 2)\r\nx = 1\r\nnext", "", "5行目 : ゼロ除算エラー"},
        {"for j = 1 to 3 + 0\r\n$[j,\r\n2] + zz\r\nnext", "", "3行目 : エラー：zz は未定義です"},
        {kNoting + "for j = 1 to 3 + 0\r\n$[g(j), 2] & zz\r\nnext", "", "7行目 : エラー：zz は未定義です"},
        {kNoting + "for j = 1 to 3 + 0\r\n$[g(j), 2, 3] & j\r\nnext", "", "7行目 : エラー：引数の個数が合いません"},
    });
}

TEST(ForPassesFromARangesClose, RecursingThroughTheCorners)
{
    const char* spread = "sub f(m As Variant)\r\nif m < 1 then return ''\r\nfor j = 1 to m + 0\r\n$[j, f(m - 1)] & "
                         "m\r\nnext\r\nreturn m & j\r\nend sub\r\nf(3)";
    const char* below = "sub f(m As Variant)\r\nif m < 1 then return 0\r\nfor j = 1 to m + 0\r\n$[f(m - 1),\r\nj] + "
                        "1\r\nnext\r\nreturn j\r\nend sub\r\nf(3)";
    const char* defined = "1行目 : Sub：f は定義済です ";
    runStepSweep({true, spread, "8 2 2 2 3 3 3 2 2 2 3 3 3 2 2 2 3 3 3 2 2 2 4 5 4 6 6 4 5 4 6 6 4 5 4 6 6", "34|string",
                  "", "", defined});
    runStepSweep({true, below, "9 2 2 2 3 3 3 2 2 2 3 3 3 2 2 2 3 3 3 2 2 2 5 6 5 7 7 5 6 5 7 7 5 6 5 7 7", "4|integer",
                  "", "", defined});
    // a step the range clears, the Sub called from the corners of every level's first pass
    const char* stepped = "sub f(m As Variant)\r\nif m < 1 then return 0\r\nfor j = 1 to 2 step m\r\n$[f(m - 1), 2] & "
                          "m\r\nm = m - 1\r\nif m < 0 then exit\r\nnext\r\nreturn m + 1\r\nend sub\r\nf(3)";
    const char* steps = "4行目 : エラー：実行ステップ数の上限を超えました";
    runTwoRunCases({{true, 64, 31, stepped, "", steps, "", defined},
                    {true, 64, 37, stepped, "", steps, "", defined},
                    {true, 64, 100000, stepped, "0|double", "", "", defined}});
    // the call depth reached through the corners
    const std::string deep9 = std::string(spread).replace(std::string(spread).rfind("f(3)"), 4, "f(9)");
    const std::string below9 = std::string(below).replace(std::string(below).rfind("f(3)"), 4, "f(9)");
    const char* tooDeep = "4行目 : エラー：呼び出しの入れ子が深すぎます";
    runTwoRunCases({{true, 5, 100000, deep9.c_str(), "", tooDeep, "", defined},
                    {true, 5, 100000, below9.c_str(), "", tooDeep, "", defined},
                    {true, 64, 100000, deep9.c_str(), "910|string", "", "", defined},
                    {true, 64, 100000, below9.c_str(), "10|integer", "", "", defined}});
    // the nesting each level's loop, header and corners add, up to its limit
    const std::string once = "sub f(m As Variant)\r\nif m < 1 then return 0\r\nfor j = 1 to 1 + 0\r\n$[f(m - 1), 2] & "
                             "m\r\nnext\r\nreturn m\r\nend sub\r\nf(";
    const std::string fits = once + "98)", past = once + "99)";
    runTwoRunCases({{true, 100000, 100000, fits.c_str(), "98|integer", "", "", defined},
                    {true, 100000, 100000, past.c_str(), "", "2行目 : エラー：式の入れ子が深すぎます", "", defined}});
}

TEST(ForPassesFromARangesClose, Nesting)
{
    runDepthForms({
        {kNoting + "for j = 1 to 2 + 0\r\n$[g(", "), 2] & j\r\nnext\r\ns & j", 395, "13|string",
         "7行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nfor j = 1 to 3 + 0\r\n$[1,\r\n", "] & c\r\nc = c + 1\r\nnext\r\nc", 396, "4|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
    });
}

// An operator off the right-hand spine of the part the range clears is computed as it is read,
// before the range: a division there fails on the header's line, ahead of the corners
TEST(ForPassesFromARangesClose, DivisionsBeforeTheClearedOperand)
{
    runBothScopes({
        {"c = 0\r\nwhile 1 / c + c\r\n$[zz, 2] & c\r\nwend\r\nc", "", "2行目 : ゼロ除算エラー"},
        {"c = 0\r\nfor j = 1 to 6 / c + 0\r\n$[zz, 2] & c\r\nnext\r\nc & j", "", "2行目 : ゼロ除算エラー"},
        {"c = 0\r\nfor j = 1 to 3 step 6 mod c + 1\r\n$[j, 2] & c\r\nnext\r\nc & j", "", "2行目 : ゼロ除算エラー"},
        {"c = 0\r\ndo until 6 \\ c * 2 + 1\r\n$[j, 2] & c\r\nloop\r\nc", "", "2行目 : ゼロ除算エラー"},
        {"c = 0\r\nwhile -(1 / c) + 1\r\n$[j, 2] & c\r\nwend\r\nc", "", "2行目 : ゼロ除算エラー"},
        // nothing failing, the passes run on the value with its last operand cleared
        {"c = 2\r\nk = 0\r\nwhile 4 / c - 2 + c\r\n$[c, 2] & c\r\nc = c - 1\r\nk = k + 1\r\nif k > 5 then exit\r\nwend\r\nc & k",
         "20|string", ""},
        {"c = 2\r\nfor j = 1 to 6 / c + 0\r\n$[j, 2] & c\r\nc = c - 1\r\nnext\r\nc & j", "-14|string", ""},
        // the divisions holding, a corner found nowhere fails on its own line
        {"c = 1\r\nwhile 2 / c * 3 / c + c\r\n$[j, 2] & c\r\nc = 0\r\nwend\r\nc", "", "3行目 : エラー：j は未定義です"},
    });
    runLocalAndGlobal({{"sub f(m As Variant)\r\nwhile 1 / m + 1\r\n$[m, 2] & m\r\nm = m - 1\r\nwend\r\nreturn "
                        "m\r\nend sub\r\nf(2)",
                        "", "2行目 : ゼロ除算エラー"}},
                      "f");
}
