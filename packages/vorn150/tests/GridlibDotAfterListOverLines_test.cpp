// Values read skipping that go on over line ends into a member chain whose call list is followed
// by a member, the line ends standing inside the list, between the list and the dot, or before
// an operator rather than after one: the dot after the list is read as a number and fails on the
// line it stands on.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = LocalGlobalRow;

} // namespace

TEST(GridlibDotAfterListOverLines, LineEndsInsideTheList)
{
    runAlikeBothWays(std::vector<Row>{
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\nend\r\n5", "", "4行目 : '.' は数値ではありません"},
            {"for i = 1 to 0\r\n'q' &\r\nSELF.CELLS(\r\n1, 2).TEXT\r\nnext\r\ni", "", "4行目 : '.' は数値ではありません"},
            {"g = SELF\r\nk = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\nx = 1 / 0 +\r\ng.CELLS(1\r\n, 2).TEXT\r\nend\r\nk = k + i\r\nnext\r\nk",
             "", "7行目 : '.' は数値ではありません"},
            {"if 1 then\r\nx = 1\r\nelse\r\n1 +\r\nSELF.CELLS(1, 2\r\n).TEXT\r\nend\r\nx", "", "6行目 : '.' は数値ではありません"},
            // a chain inside the list is passed over as its other arguments are, a name found
            // nowhere too
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1,\r\nSELF.CELLS(1, 2).TEXT).TEXT\r\nend\r\n5", "",
             "4行目 : '.' は数値ではありません"},
            {"if 0 then\r\n1 +\r\n(SELF.CELLS(1,\r\nnope).TEXT)\r\nend\r\n5", "", "4行目 : '.' は数値ではありません"},
            // the body of a while never entered is not read
            {"while 0\r\n-1 *\r\nSELF.CELLS(1,\r\n\r\n2).TEXT\r\nwend\r\n7", "7|integer", ""},
    });
}

// the symbol after the list is read over line ends: a dot there is read as a number all the same
TEST(GridlibDotAfterListOverLines, DotOnALaterLineThanTheList)
{
    runAlikeBothWays(std::vector<Row>{
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1, 2)\r\n\r\n.TEXT\r\nend\r\n5", "", "5行目 : '.' は数値ではありません"},
            {"for i = 1 to 0\r\nx = 1 +\r\n(SELF.CELLS(1, 2)\r\n.TEXT)\r\nnext\r\ni", "", "4行目 : '.' は数値ではありません"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1,\r\n2)\r\n.TEXT\r\nend\r\n5", "", "5行目 : '.' は数値ではありません"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1, 2)\r\n.5\r\nend\r\n5", "5|integer", ""},
    });
}

// a line end before an operator is crossed as one after it
TEST(GridlibDotAfterListOverLines, LineEndsBeforeAnOperator)
{
    runAlikeBothWays(std::vector<Row>{
            {"for i = 1 to 0\r\n1 +\r\n2\r\n* SELF.CELLS(1,\r\n2).TEXT\r\nnext\r\ni", "", "5行目 : '.' は数値ではありません"},
            {"if 0 then\r\n1\r\n\r\n& SELF.ROWS(1).HEIGHT\r\nend\r\n5", "", "4行目 : '.' は数値ではありません"},
            {"k = 1\r\nif 0 then\r\n1 +\r\nk\r\n+ SELF.CELLS(1, 2).TEXT\r\nend\r\nk", "", "5行目 : '.' は数値ではありません"},
    });
}

// what fails inside the list over its line ends fails first, on its own line; a dot that reads
// as a number is no member's
TEST(GridlibDotAfterListOverLines, OtherReadingsOfTheList)
{
    runAlikeBothWays(std::vector<Row>{
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1,\r\n1.2.3).TEXT\r\nend\r\n5", "", "4行目 : '1.2.3' は数値ではありません"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1,\r\n2 3).TEXT\r\nend\r\n5", "", "4行目 : )がありません"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1, // c\r\n2).TEXT\r\nend\r\n5", "", "4行目 : )がありません"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1,\r\n2).5\r\nend\r\n5", "5|integer", ""},
    });
}

TEST(GridlibDotAfterListOverLines, InSubs)
{
    runLocalAndGlobal(
            {
                    {"sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
                     "", "5行目 : '.' は数値ではありません"},
                    {"sub f(n As Variant)\r\nfor i = 1 to n\r\n'q' &\r\nSELF.CELLS(1, 2\r\n).TEXT\r\nnext\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(2)",
                     "", "5行目 : '.' は数値ではありません"},
                    {"sub f(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\nx = 1\r\n+ SELF.CELLS(1,\r\n2).TEXT\r\nwend\r\nreturn n\r\nend sub\r\nf(0) & '|' & f(2)",
                     "", "6行目 : '.' は数値ではありません"},
                    {"sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\nSELF.CELLS(1,\r\n2)\r\n.TEXT\r\nend\r\nreturn 0\r\nend sub\r\nf(0) & f(1)",
                     "", "6行目 : '.' は数値ではありません"},
                    // a Sub never called is passed over whole
                    {"sub f()\r\n1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\nend sub\r\n5", "5|integer", ""},
            },
            "f");
}

// the block holding such a value is run as well: run, the value is read as running reads it, and
// what follows it goes on
TEST(GridlibDotAfterListOverLines, RunInTheBlockItIsSkippedIn)
{
    runAlikeBothWays(std::vector<Row>{
            {"if 1 then\r\nx = 1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\ny = 3\r\nend\r\nx & y", "13|string", ""},
            {"x = 0\r\nfor i = 1 to 3\r\nx = x +\r\nSELF.CELLS(1,\r\ni).TEXT\r\nnext\r\nx", "", "5行目 : '.' は数値ではありません"},
            {"k = 0\r\nfor i = 1 to 3\r\nif i <> 2 then\r\nk = k + i\r\nelse\r\nk = k +\r\nSELF.CELLS(1,\r\n2)\r\n.TEXT\r\nend\r\nnext\r\nk",
             "", "9行目 : '.' は数値ではありません"},
            {"k = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\nk = k +\r\nSELF.CELLS(1,\r\n2).TEXT\r\nk = k * 10\r\nend\r\nnext\r\nk",
             "", "6行目 : '.' は数値ではありません"},
    });
    runLocalAndGlobal(
            {
                    {"sub f(n As Variant)\r\nif n then\r\nx = 1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\nreturn x\r\nend\r\nx = 'a' &\r\nSELF.CELLS(1, 2)\r\n.TEXT\r\nreturn x\r\nend sub\r\nf(1)",
                     "1|double", ""},
                    {"sub f(n As Variant)\r\nif n then\r\nx = 1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\nreturn x\r\nend\r\nreturn 'z'\r\nend sub\r\nf(1) & f(1)",
                     "11|string", ""},
            },
            "f");
}

TEST(GridlibDotAfterListOverLines, StepLimits)
{
    const char* defined = "1行目 : Sub：f は定義済です ";
    const std::vector<StepSweep> sweeps = {
            {false, "if 0 then\r\n1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\nend\r\n5", "2", "", "4行目 : '.' は数値ではありません", "",
             "4行目 : '.' は数値ではありません"},
            {false, "if 1 then\r\nx = 1\r\nelse\r\n1 +\r\nSELF.CELLS(1, 2\r\n).TEXT\r\nend\r\nx", "2 4", "",
             "6行目 : '.' は数値ではありません", "", "6行目 : '.' は数値ではありません"},
            {false,
             "g = SELF\r\nk = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\nx = 1 / 0 +\r\ng.CELLS(1\r\n, 2).TEXT\r\nend\r\nk = k + i\r\nnext\r\nk",
             "2 3 3 3 4 5", "", "7行目 : '.' は数値ではありません", "", "7行目 : '.' は数値ではありません"},
            {true, "sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\nSELF.CELLS(1,\r\n2).TEXT\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
             "9 2 3 3", "", "5行目 : '.' は数値ではありません", "", defined},
            {true, "sub f(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\nx = 1\r\n+ SELF.CELLS(1,\r\n2).TEXT\r\nwend\r\nreturn n\r\nend sub\r\nf(0) & '|' & f(2)",
             "10 2 3 4", "", "6行目 : '.' は数値ではありません", "", defined},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// the dot fails where the reading reaches it within the nesting limit, counting the groups and
// lists open on the way (those closed before it too); one deeper the depth fails first
TEST(GridlibDotAfterListOverLines, NearTheNestingLimit)
{
    struct DeepRow {
        const char* text;
        int fits;
        const char* error;     // at fits
        const char* deepError; // one deeper
    };
    const std::vector<DeepRow> rows = {
            {"if 0 then\r\n1 +\r\n[[SELF.CELLS(1,\r\n2).TEXT]]\r\nend\r\n5", 396, "4行目 : '.' は数値ではありません",
             "3行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\n1 +\r\nSELF.CELLS(1, [[2]]).TEXT\r\nend\r\n5", 396, "3行目 : '.' は数値ではありません",
             "3行目 : エラー：式の入れ子が深すぎます"},
            {"k = 1\r\nif 0 then\r\n-1 *\r\n[[(1) + SELF.CELLS(1, 2).TEXT]]\r\nend\r\nk", 396, "4行目 : '.' は数値ではありません",
             "4行目 : エラー：式の入れ子が深すぎます"},
            {"k = 1\r\nif 0 then\r\n[[1]] +\r\nSELF.CELLS(1, 2).TEXT\r\nend\r\nk", 397, "4行目 : '.' は数値ではありません",
             "3行目 : エラー：式の入れ子が深すぎます"},
            {"k = 1\r\nif 0 then\r\nx = 'q' &\r\n[[SELF.CELLS(1, 2).TEXT]]\r\nend\r\nk", 396, "4行目 : '.' は数値ではありません",
             "4行目 : エラー：式の入れ子が深すぎます"},
            {"sub f(n As Variant)\r\nif n then\r\n'q' &\r\n[[SELF.CELLS(1, 2).TEXT]]\r\nend\r\nend sub\r\nf(0)", 395,
             "4行目 : '.' は数値ではありません", "4行目 : エラー：式の入れ子が深すぎます"},
            {"sub f(n As Variant)\r\nfor i = 1 to n\r\nx = 1 +\r\n[[SELF.CELLS(1,\r\n2).TEXT]]\r\nnext\r\nend sub\r\nf(0)", 395,
             "5行目 : '.' は数値ではありません", "4行目 : エラー：式の入れ子が深すぎます"},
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
