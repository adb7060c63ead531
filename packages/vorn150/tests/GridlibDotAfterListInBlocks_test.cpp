// Blocks and loops holding a statement whose value goes on below into a member chain with a member
// after its call list ("x = 'q' &\r\nSELF.CELLS(1, 2).TEXT", "1 / 0 +\r\ng.CELLS(1, 2).TEXT"):
// read skipping, the list is passed over and the dot after it read as a number, failing on the
// chain's line with nothing after it read; run, the value is computed as usual.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kDot = "'.' は数値ではありません";

std::string dotFailsOn(int line)
{
    return std::to_string(line) + "行目 : " + kDot;
}

} // namespace

TEST(GridlibDotAfterListInBlocks, AssignmentsReadSkipped)
{
    const std::string l3 = dotFailsOn(3), l4 = dotFailsOn(4), l6 = dotFailsOn(6), l7 = dotFailsOn(7);
    const LocalGlobalRow rows[] = {
            {"k = 1\r\nif 0 then\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nk", "", l4.c_str()},
            // a blank line crossed too
            {"for i = 1 to 0\r\nx = 1 +\r\n\r\nSELF.ROWS(1).HEIGHT\r\nnext\r\ni", "", l4.c_str()},
            // the undefined name in the list is never looked up
            {"while 0\r\nx = -1 *\r\nSELF.CELLS(1, nope).TEXT & 'a'\r\nwend\r\n7", "", l3.c_str()},
            {"if 1 then\r\nx = 1\r\nelse\r\nx = 1 +\r\n2 +\r\n(SELF.CELLS(1, 2).TEXT)\r\nend\r\nx", "", l6.c_str()},
            // the division is never computed; the first pass skipping the else fails
            {"k = 0\r\nfor i = 1 to 3\r\nif i <> 2 then\r\nk = k + i\r\nelse\r\nx = 1 / 0 +\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nnext\r\nk & x",
             "", l7.c_str()},
            {"k = 2\r\nif k = 2 then\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nelse\r\nx = 'r' &\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nx",
             "", l7.c_str()},
            // nothing after the dot is read
            {"if 0 then\r\nx = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nx = 1 / 0\r\nend\r\n5", "", l3.c_str()},
            {"if 0 then\r\nx = 1 +\r\nSELF.CELLS(1, 2).\r\nTEXT\r\nend\r\n5", "", l3.c_str()},
            {"if 0 then\r\nx = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\n+ 1\r\nend\r\n5", "", l3.c_str()},
            // run on each pass, then read skipping once the passes are over
            {"for i = 1 to 2\r\nx = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\ni", "", l3.c_str()},
            {"for i = 1 to 2\r\nif i = 3 then\r\nexit\r\nend\r\nx = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\ni", "",
             l6.c_str()},
    };
    runAlikeBothWays(rows);
}

TEST(GridlibDotAfterListInBlocks, AssignmentsRun)
{
    runAlikeBothWays(std::vector<LocalGlobalRow>{
            {"k = 2\r\nif k = 2 then\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nx", "q|string", ""},
            {"k = 1\r\nif k then\r\nx = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nx", "1|double", ""},
    });
}

TEST(GridlibDotAfterListInBlocks, ValuesLedByALiteral)
{
    const std::string l4 = dotFailsOn(4), l5 = dotFailsOn(5), l7 = dotFailsOn(7);
    const LocalGlobalRow rows[] = {
            {"g = SELF\r\nk = 1\r\nif 0 then\r\n1 / 0 +\r\ng.CELLS(1, 2).TEXT\r\nend\r\nk", "", l5.c_str()},
            {"g = SELF\r\nk = 1\r\nwhile 0\r\n'q' & 1 / 0 &\r\nSELF.CELLS(1, 2).TEXT\r\nwend\r\nk", "", l5.c_str()},
            {"g = SELF\r\nfor k = 1 to 0\r\n1 / 0 +\r\n2 +\r\nSELF.ROWS(k).HEIGHT\r\nnext\r\nk", "", l5.c_str()},
            {"g = SELF\r\nk = 1\r\nif k then\r\nk = 2\r\nelse\r\n1 / 0\r\n+ g.CELLS(1, 2).TEXT\r\nend\r\nk", "",
             l7.c_str()},
            // a sign before the literal reads alike; a second sign fails where it stands
            {"k = 1\r\nif 0 then\r\n-1 *\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nk", "", l4.c_str()},
            {"k = 1\r\nif 0 then\r\n--1 +\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nk", "", "3行目 : 式の構文エラー"},
            {"k = 1\r\nif k then\r\n-1 *\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nk", "1|integer", ""},
            // run, the division fails first, on its own line
            {"g = SELF\r\nk = 1\r\nif k then\r\n1 / 0 +\r\ng.CELLS(1, 2).TEXT\r\nend\r\nk", "",
             "4行目 : ゼロ除算エラー"},
            {"g = SELF\r\nk = 1\r\nif k then\r\n1 +\r\ng.CELLS(1, 2).TEXT\r\nend\r\nk", "1|integer", ""},
    };
    runAlikeBothWays(rows);
}

TEST(GridlibDotAfterListInBlocks, InSubs)
{
    const std::string l4 = dotFailsOn(4), l5 = dotFailsOn(5), l6 = dotFailsOn(6);
    runLocalAndGlobal(
            {
                    // f(0) passes over the loop's body, never run
                    {"sub f(n As Variant)\r\nfor i = 1 to n\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\nreturn x\r\nend sub\r\nf(0) & '|' & f(2)",
                     "", l4.c_str()},
                    {"sub f(n As Variant)\r\nk = 1\r\nwhile n > 0\r\nn = n - 1\r\nx = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nwend\r\nreturn n\r\nend sub\r\nf(0) & '|' & f(2)",
                     "", l6.c_str()},
                    {"sub f(n As Variant)\r\nif n then\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nreturn x\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
                     "", l4.c_str()},
                    {"sub f(k As Variant)\r\ng = SELF\r\nif k then\r\n1 / 0 +\r\ng.CELLS(1, 2).TEXT\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
                     "", l5.c_str()},
                    {"sub f(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\n-1 / 0 *\r\n\r\nSELF.ROWS(1).HEIGHT\r\nwend\r\nreturn n\r\nend sub\r\nf(0) & '|' & f(2)",
                     "", l6.c_str()},
                    // a Sub never called is passed over whole
                    {"sub f()\r\nx = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nend sub\r\n5", "5|integer", ""},
            },
            "f");
    // the name assigned to is a Sub's
    runLocalAndGlobal({{"sub x()\r\nreturn 1\r\nend sub\r\nif 0 then\r\nx = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\n5", "",
                        "6行目 : '.' は数値ではありません"}},
                      "x");
}

TEST(GridlibDotAfterListInBlocks, StepLimits)
{
    const std::string l4 = dotFailsOn(4), l5 = dotFailsOn(5), l6 = dotFailsOn(6), l7 = dotFailsOn(7);
    const StepSweep sweeps[] = {
            {false, "k = 1\r\nif 0 then\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nk", "2 3", "", l4.c_str(), "",
             l4.c_str()},
            {false,
             "k = 0\r\nfor i = 1 to 3\r\nif i <> 2 then\r\nk = k + i\r\nelse\r\nx = 1 / 0 +\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nnext\r\nk & x",
             "2 2 2 3 4 6", "", l7.c_str(), "", l7.c_str()},
            {false, "k = 2\r\nif k = 2 then\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nx", "2 3 6", "q|string", "",
             "q|string", ""},
            {false, "g = SELF\r\nk = 1\r\nif 0 then\r\n1 / 0 +\r\ng.CELLS(1, 2).TEXT\r\nend\r\nk", "2 3 4", "", l5.c_str(),
             "", l5.c_str()},
            {false, "k = 1\r\nif 0 then\r\n-1 *\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nk", "2 3", "", l4.c_str(), "",
             l4.c_str()},
            {false, "k = 1\r\nif k then\r\n-1 *\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nk", "2 3 6", "1|integer", "",
             "1|integer", ""},
            {false, "g = SELF\r\nk = 1\r\nif k then\r\n1 / 0 +\r\ng.CELLS(1, 2).TEXT\r\nend\r\nk", "2 3 4", "",
             "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
            {false,
             "sub f(n As Variant)\r\nfor i = 1 to n\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\nreturn x\r\nend sub\r\nf(0) & '|' & f(2)",
             "8 2 2 2 3", "", l4.c_str(), "", l4.c_str()},
            {false,
             "sub f(n As Variant)\r\nk = 1\r\nwhile n > 0\r\nn = n - 1\r\nx = 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nwend\r\nreturn n\r\nend sub\r\nf(0) & '|' & f(2)",
             "10 2 3 4 5", "", l6.c_str(), "", l6.c_str()},
            {false,
             "sub f(k As Variant)\r\ng = SELF\r\nif k then\r\n1 / 0 +\r\ng.CELLS(1, 2).TEXT\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
             "9 2 3 4", "", l5.c_str(), "", l5.c_str()},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// the chain inside k parentheses: at the deepest that reads the dot fails, one deeper the depth
TEST(GridlibDotAfterListInBlocks, NearTheNestingLimit)
{
    struct DeepRow {
        const char* text; // "[[e]]": e inside the parentheses
        int fits;
        int line;
    };
    const DeepRow rows[] = {
            {"k = 1\r\nif 0 then\r\nx = 1 +\r\n[[SELF.CELLS(1, 2).TEXT]]\r\nend\r\nk", 396, 4},
            {"k = 1\r\nif 0 then\r\n1 / 0 +\r\n[[SELF.CELLS(1, 2).TEXT]]\r\nend\r\nk", 396, 4},
            {"k = 1\r\nif 0 then\r\n-1 *\r\n[[SELF.CELLS(1, 2).TEXT]]\r\nend\r\nk", 396, 4},
            {"sub f(n As Variant)\r\nfor i = 1 to n\r\nx = 'q' &\r\n[[SELF.CELLS(1, 2).TEXT]]\r\nnext\r\nend sub\r\nf(0)", 395, 4},
    };
    std::vector<std::string> scripts, errors;
    for (const DeepRow& r : rows) {
        for (int k : {r.fits, r.fits + 1})
            scripts.push_back(nestedText(r.text, k));
        errors.push_back(dotFailsOn(r.line));
        errors.push_back(std::to_string(r.line) + "行目 : エラー：式の入れ子が深すぎます");
    }
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i)
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", errors[i].c_str(), "", errors[i].c_str()});
    runTwoRunCases(cases);
}
