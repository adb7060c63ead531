// "x = #\r\n( x ) + 5" inside if, for and while blocks and Sub bodies: the line end the "#" passes
// over is read raw and never counted, so every statement after it in the block, and after the
// block, stands a line higher than it looks; what fails inside the value fails on the "#"'s line.
// Read skipped (past an exit or a continue, in a part not taken) it is one step, nothing looked
// up, its literals and signs leaving their mark on the value held.
#include "StepLimitRows.h"

#include <string>
#include <vector>

namespace {

const std::string kHead = "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\n";

// each row after kHead
void runAlike(const std::vector<AlikeRow>& rows)
{
    runAlikeRows(kHead, rows);
}

TEST(HashOverLineEndInBlocks, LinesAfterTheBlock)
{
    runAlike({
        {"if x then\r\nx = #\r\n( x ) + 5\r\nend if\r\ny = nope\r\nx", "", "8行目 : エラー：nope は未定義です"},
        // two in a body: two lines short
        {"for i = 1 to 3\r\nx = #\r\n( x ) * 2\r\nx = #\r\n( x ) + i\r\nnext\r\ny = nope\r\nx", "",
         "9行目 : エラー：nope は未定義です"},
        // the line end before the "#" is counted
        {"if x = 0 then\r\nk = 1\r\nelse\r\nx =\r\n#\r\n( x ) - 1\r\nend\r\ny = nope\r\nx", "",
         "11行目 : エラー：nope は未定義です"},
        // read skipping the line end is passed over all the same
        {"if 0 then\r\nx = #\r\n( nope ) + 1\r\nend\r\ny = nope\r\nx", "", "8行目 : エラー：nope は未定義です"},
    });
}

TEST(HashOverLineEndInBlocks, ValuesAndFailures)
{
    runAlike({
        {"for i = 1 to 3\r\nx = #\r\n( x ) * 2\r\nx = #\r\n( x ) + i\r\nnext\r\nx", "51|integer", ""},
        {"while k < 2\r\nk = k + 1\r\nx = #\r\n( x ) + k\r\nwend\r\nx", "8|integer", ""},
        {"if x then\r\nif k then\r\nx = #\r\n( 1 ) + 1\r\nend\r\nx = #\r\n( x ) + 1\r\nend\r\nx", "6|integer", ""},
        // a new target takes the value's own type; a typed one refuses another
        {"if x then\r\nw = #\r\n( 2 ) * z\r\nend\r\nw", "4|double", ""},
        {"if x then\r\ns = #\r\n( 2 ) + 1\r\nend\r\ns", "", "7行目 : s string に doubleは 代入できません"},
        {"if x then\r\nx = #\r\n( 1 / k )\r\nend\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"if x then\r\nx = #\r\n( z ) + nope\r\nend\r\nx", "", "6行目 : エラー：nope は未定義です"},
        {"for i = 1 to 2\r\nif i = 2 then\r\nx = #\r\n( x ) / k\r\nend\r\nnext\r\nx", "", "8行目 : ゼロ除算エラー"},
    });
}

TEST(HashOverLineEndInBlocks, InSubBodies)
{
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nn = #\r\n( n ) * 3\r\nnext\r\nreturn n\r\nend sub\r\nf(1) & f(2)",
         "918|string", ""},
        {"sub f(n As Variant)\r\nif n = 'a' then\r\nreturn n\r\nelse\r\nn = #\r\n( 2 ) * n\r\nend\r\nreturn n\r\nend "
         "sub\r\nf(4) & f('a')",
         "8a|string", ""},
        // skipped in the first call, failing in the second
        {"sub f(n As Variant)\r\nif n then\r\nn = #\r\n( 1 / n ) + nope\r\nend\r\nreturn n\r\nend sub\r\nf(0) & f(2)", "",
         "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nif n then\r\nn = #\r\n( n ) + 1\r\nend\r\nm = nope\r\nreturn n\r\nend sub\r\nf(1)", "",
         "5行目 : エラー：nope は未定義です"},
    }, "f");
}

TEST(HashOverLineEndInBlocks, ReadSkipped)
{
    runAlike({
        {"do\r\nexit do\r\nx = #\r\n( 2 ) * - 3\r\nloop", "-3|integer", ""},
        {"do\r\nexit do\r\nx = #\r\n( 'a' ) & - 2\r\nloop", "-2|integer", ""},
        {"do\r\nexit do\r\nx = #\r\n( nope ) / k\r\ny = nope\r\nloop\r\ny = nope2", "q|string", ""},
        {"for i = 1 to 3\r\nif i > 1 then continue\r\nx = #\r\n( x ) + 1\r\nnext\r\nx", "6|integer", ""},
        // an if puts back the value it found
        {"if x then\r\n- 4\r\nelse\r\nk = 2\r\nx = #\r\n( 2.5 ) - - 1\r\nend", "q|string", ""},
    });
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i > 1 then continue\r\nn = #\r\n( n ) * 10\r\nnext\r\nreturn "
         "n\r\nend sub\r\nf(1) & f(2)",
         "1020|string", ""},
        {"sub f(n As Variant)\r\nif n then\r\n'r'\r\nelse\r\nn = #\r\n( 3 ) - - 4\r\nend\r\nend sub\r\nf(1) & f(0)",
         "|string", ""},
    }, "f");
}

// "x = #\r\n2", "x = #\r\n- 2", "x = # 'a'": a number after the line end, signed or not, is
// read as the operand and leaves its mark; a symbol the "#" passes over leaves none
TEST(HashOverLineEndInBlocks, NumbersReadSkipped)
{
    runAlike({
        {"do\r\nexit do\r\nx = #\r\n2\r\nloop", "2|integer", ""},
        {"for i = 1 to 0\r\nx = #\r\n2\r\nnext", "2|integer", ""},
        {"for i = 1 to 0\r\nx =\r\n#\r\n2 // c\r\nnext", "2|integer", ""},
        // nothing is looked up: a typed target takes no part
        {"do\r\nexit do\r\ns = #\r\n2\r\nloop", "2|integer", ""},
        {"do\r\nexit do\r\nx = #\r\n2\r\nk = #\r\n3.5\r\nloop", "3.5|double", ""},
        {"- 7\r\ndo\r\nexit do\r\nx = # 'a'\r\nloop", "-7|double", ""},
        {"do\r\nexit do\r\nx = #\r\n+ 2.5\r\nx = #\r\n2\r\nloop", "2|integer", ""},
        {"do\r\nexit do\r\nx = #\r\n- 2\r\nx = #\r\n- 2\r\nloop", "-2|integer", ""},
        {"do\r\nexit do\r\nx = #\r\n- 2\r\nk = 3\r\nloop", "3|integer", ""},
        {"do\r\nexit do\r\nx = #\r\n- 2\r\ny = nope\r\nloop\r\nx", "-2|integer", ""},
        {"for i = 1 to 3\r\nif i > 1 then continue\r\nx = #\r\n- 2\r\nnext", "-2|integer", ""},
        {"if x then\r\nk = 1\r\nelse\r\nx = #\r\n- 2.5e3\r\nend", "q|string", ""},
        // a number that is none, read for the "#", fails read skipped too
        {"do\r\nexit do\r\nx = # 4.5.6\r\nloop", "", "7行目 : '4.5.6' は数値ではありません"},
    });
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i > 1 then continue\r\nn = #\r\n- 2\r\nnext\r\nreturn n\r\nend "
         "sub\r\nf(1) & f(2)",
         "-2-2|string", ""},
    }, "f");
}

TEST(HashOverLineEndInBlocks, NearTheNestingLimit)
{
    // each goto back into the for reads it a level deeper
    const std::string loop = "c = 0\r\nk = 0\r\nx = 1\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < ";
    const std::string deep = " then goto top\r\nx = #\r\n((( 2 )))\r\nnext\r\nc";
    struct Limit {
        const char* passes;
        const char* error;
    };
    const std::vector<Limit> limits = {
        {"397", "8行目 : エラー：式の入れ子が深すぎます"},
        {"398", "8行目 : エラー：式の入れ子が深すぎます"},
        {"399", "6行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    for (const Limit& l : limits)
        scripts.push_back(loop + l.passes + deep);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < limits.size(); ++i)
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", limits[i].error, "", limits[i].error});
    runTwoRunCases(cases);
}

TEST(HashOverLineEndInBlocks, AtEveryStepLimit)
{
    runStepSweep({false, "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\nfor i = 1 to 3\r\nx = #\r\n( x ) * 2\r\nx = #\r\n( x ) + i\r\nnext\r\nx",
                  "2 3 4 5 5 5 6 7 8 6 7 8 6 7 8 6 7 9", "51|integer", "", "51|integer", ""});
    runStepSweep({false, "sub f(n As Variant)\r\nfor i = 1 to 2\r\nn = #\r\n( n ) * 3\r\nnext\r\nreturn n\r\nend sub\r\nf(1) & f(2)",
                  "8 2 2 2 3 4 3 4 3 5 5 2 2 2 3 4 3 4 3 5 5", "918|string", "", "918|string", ""});
    runStepSweep({false,
                  "sub f(n As Variant)\r\nif n = 'a' then\r\nreturn n\r\nelse\r\nn = #\r\n( 2 ) * n\r\nend\r\nreturn n\r\nend "
                  "sub\r\nf(4) & f('a')",
                  "10 2 3 3 5 7 7 2 3 3 5", "8a|string", "", "8a|string", ""});
    runStepSweep({false, "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\nfor i = 1 to 3\r\nif i > 1 then continue\r\nx = #\r\n( x ) + 1\r\nnext\r\nx",
                  "2 3 4 5 5 5 6 6 7 8 6 6 7 8 6 6 7 8 6 6 7 9", "6|integer", "", "6|integer", ""});
    runStepSweep({false,
                  "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i > 1 then continue\r\nn = #\r\n( n ) * 10\r\nnext\r\nreturn "
                  "n\r\nend sub\r\nf(1) & f(2)",
                  "9 2 2 2 3 3 4 5 3 3 4 5 3 3 4 6 6 2 2 2 3 3 4 5 3 3 4 5 3 3 4 6 6", "1020|string", "", "1020|string", ""});
    runStepSweep({false,
                  "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i > 1 then continue\r\nn = #\r\n- 2\r\nnext\r\nreturn n\r\nend "
                  "sub\r\nf(1) & f(2)",
                  "9 2 2 2 3 3 4 5 3 3 4 5 3 3 4 6 6 2 2 2 3 3 4 5 3 3 4 5 3 3 4 6 6", "-2-2|string", "", "-2-2|string", ""});
    runStepSweep({false, "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\ndo\r\nexit do\r\nx = #\r\n- 2\r\nk = 3\r\nloop", "2 3 4 5 6 6 7 8",
                  "3|integer", "", "3|integer", ""});
    runStepSweep({false, "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\ndo\r\nexit do\r\nx = #\r\n2\r\nloop", "2 3 4 5 6 6 7",
                  "2|integer", "", "2|integer", ""});
    runStepSweep({false, "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\nfor i = 1 to 0\r\nx = #\r\n2\r\nnext", "2 3 4 5 5 5 6",
                  "2|integer", "", "2|integer", ""});
    runStepSweep({false, "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\ndo\r\nexit do\r\nx = #\r\n+ 2.5\r\nx = #\r\n2\r\nloop",
                  "2 3 4 5 6 6 7 8", "2|integer", "", "2|integer", ""});
}

} // namespace
