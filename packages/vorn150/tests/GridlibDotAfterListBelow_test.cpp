// Values read skipping that go on over line ends into a member chain whose call list is followed
// by a member ("1 +\r\nSELF.CELLS(1, 2).TEXT"): the list is passed over and the dot after it read
// as a number, failing on the line the dot stands on, nothing after it read.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = LocalGlobalRow;

// no Sub defined: both runs, local or global, alike
void runBothWays(const std::vector<Row>& rows)
{
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, r.value, r.error});
    runTwoRunCases(cases);
}

} // namespace

TEST(GridlibDotAfterListBelow, InSkippedBlocksAndLoops)
{
    runBothWays({
            {"if 0 then\r\n'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\n5", "", "3行目 : '.' は数値ではありません"},
            // a blank line crossed too
            {"for i = 1 to 0\r\n1 +\r\n\r\nSELF.ROWS(1).HEIGHT\r\nnext\r\ni", "", "4行目 : '.' は数値ではありません"},
            {"if 1 then\r\nx = 1\r\nelse\r\n1 +\r\n2 +\r\n(((SELF.CELLS(1, 2).TEXT)))\r\nend\r\nx", "",
             "6行目 : '.' は数値ではありません"},
            // the division is never computed: read skipping nothing is
            {"g = SELF\r\nk = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\n1 / 0 +\r\ng.CELLS(1, 2).TEXT\r\nend\r\nk = k + i\r\nnext\r\nk",
             "", "6行目 : '.' は数値ではありません"},
            // the dot fails before the line end after it
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1, 2).\r\nTEXT\r\nend\r\n5", "", "3行目 : '.' は数値ではありません"},
            {"if 0 then\r\n1\r\n+ SELF.CELLS(1, 2).TEXT\r\nend\r\n5", "", "3行目 : '.' は数値ではありません"},
            {"for i = 1 to 0\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\ni", "", "3行目 : '.' は数値ではありません"},
    });
}

// what fails before the dot, or line ends inside the chain, name their own lines
TEST(GridlibDotAfterListBelow, OtherFailuresAndLinesInsideTheChain)
{
    runBothWays({
            {"if 0 then\r\n1.2.3 +\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\n5", "", "2行目 : '1.2.3' は数値ではありません"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1, 1.2.3).TEXT\r\nend\r\n5", "", "3行目 : '1.2.3' は数値ではありません"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1 2).TEXT\r\nend\r\n5", "", "3行目 : )がありません"},
            {"while 0\r\n-1 *\r\nSELF.CELLS(1, nope).TEXT & 'a'\r\nwend\r\n7", "", "3行目 : エラー：nope は未定義です"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\nend\r\n5", "", "4行目 : '.' は数値ではありません"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1, 2)\r\n.TEXT\r\nend\r\n5", "", "4行目 : '.' は数値ではありません"},
            {"if 0 then\r\n1 + // c\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\n5", "", "3行目 : '.' は数値ではありません"},
    });
}

TEST(GridlibDotAfterListBelow, InSubs)
{
    runLocalAndGlobal(
            {
                    {"sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
                     "", "4行目 : '.' は数値ではありません"},
                    {"sub f(n As Variant)\r\nfor i = 1 to n\r\n'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(2)",
                     "", "4行目 : '.' は数値ではありません"},
                    // a Sub never called is passed over whole
                    {"sub f()\r\n1 +\r\nSELF.CELLS(1, 2).TEXT\r\nend sub\r\n5", "5|integer", ""},
            },
            "f");
}

// a fresh interpreter under each step limit from 1 on: the line each limit names, then the error
// once none strikes
TEST(GridlibDotAfterListBelow, StepLimits)
{
    struct LimitRow {
        const char* script;
        std::vector<int> lines;
        const char* error;
    };
    const std::vector<LimitRow> rows = {
            {"if 0 then\r\n'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\n5", {2}, "3行目 : '.' は数値ではありません"},
            {"if 1 then\r\nx = 1\r\nelse\r\n1 +\r\n2 +\r\n(((SELF.CELLS(1, 2).TEXT)))\r\nend\r\nx", {2, 4},
             "6行目 : '.' は数値ではありません"},
            {"sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
             {8, 2, 3, 3}, "4行目 : '.' は数値ではありません"},
            {"sub f(n As Variant)\r\nfor i = 1 to n\r\n'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(2)",
             {8, 2, 2, 2, 3}, "4行目 : '.' は数値ではありません"},
    };
    for (const LimitRow& r : rows) {
        for (std::size_t i = 0; i <= r.lines.size(); ++i) {
            MemGrid g(1, 1);
            fillCaptioned(g);
            TGridCalc calc;
            calc.grid = &g;
            calc.steplimit = (long long)(i + 1);
            calc.runtext(QString::fromUtf8(r.script), QStringLiteral("test"), false);
            QString e = calc.errtext;
            while (e.endsWith(QLatin1String("\r\n")))
                e.chop(2);
            const std::string want = i < r.lines.size()
                                             ? std::to_string(r.lines[i]) + "行目 : エラー：実行ステップ数の上限を超えました"
                                             : std::string(r.error);
            EXPECT_TRUE(calc.errorflag) << "limit " << i + 1 << ": " << r.script;
            EXPECT_EQ(e.toStdString(), want) << "limit " << i + 1 << ": " << r.script;
        }
    }
}

// near the nesting limit the depth fails first
TEST(GridlibDotAfterListBelow, NearTheNestingLimit)
{
    struct DeepRow {
        const char* text;
        int fits;
        const char* error;     // at fits
        const char* deepError; // one deeper
    };
    const std::vector<DeepRow> rows = {
            {"if 0 then\r\n1 +\r\n[[SELF.CELLS(1, 2).TEXT]]\r\nend\r\n5", 396, "3行目 : '.' は数値ではありません",
             "3行目 : エラー：式の入れ子が深すぎます"},
            {"sub f(n As Variant)\r\nif n then\r\n'q' &\r\n[[SELF.CELLS(1, 2).TEXT]]\r\nend\r\nend sub\r\nf(0)", 395,
             "4行目 : '.' は数値ではありません", "4行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    for (const DeepRow& r : rows)
        for (int k : {r.fits, r.fits + 1})
            scripts.push_back(nestedText(r.text, k));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const DeepRow& r = rows[i / 2];
        const char* error = i % 2 == 0 ? r.error : r.deepError;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", error, "", error});
    }
    runTwoRunCases(cases);
}
