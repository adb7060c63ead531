// Assignments holding ranges read skipping: the corners are read all the same, so a count other
// than two or four (or "$[]") fails at the assignment's line, and the value left held is the
// range the corners make; bodies go on past such an assignment, run or read skipping.
#include "TwoRunCases.h"
#include "Util.h"
#include "Vorndefp.h"

#include <gtest/gtest.h>

#include <QDir>

#include <string>
#include <vector>

// A for read to its end skips its body: the last skipped assignment leaves its value held,
// each corner what its literals and signs leave (a name leaves nothing, a call its arguments').
TEST(RangeAssignsSkipped, ValueLeftHeld)
{
    runTwoRunCases({
        {false, 64, 100000, "for i = 1 to 0\r\nx = $[1, 2]\r\nnext",
         "1 2 1 2|range", "",
         "1 2 1 2|range", ""},
        {false, 64, 100000, "for i = 1 to 0\r\nx = 7 & -$[2, 3, 4, 5]\r\nnext",
         "2 3 4 5|range", "",
         "2 3 4 5|range", ""},
        {false, 64, 100000, "for i = 1 to 0\r\nx = $[$[1, 2], 3] + 1\r\nnext",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "for i = 1 to 0\r\nx = -$[1.5, -2]\r\nnext",
         "1 -2 1 -2|range", "",
         "1 -2 1 -2|range", ""},
        {false, 64, 100000, "for i = 1 to 0\r\nx = $[i, '7', 2147483648, -9999999999]\r\nnext",
         "0 0 2147483647 -2147483648|range", "",
         "0 0 2147483647 -2147483648|range", ""},
        {false, 64, 100000, "for i = 1 to 0\r\nx = $[2, -$[3, 4]]\r\nnext",
         "2 0 2 0|range", "",
         "2 0 2 0|range", ""},
        {false, 64, 100000, "for i = 1 to 0\r\nx = $[LEN(i, 3), 5]\r\nnext",
         "3 5 3 5|range", "",
         "3 5 3 5|range", ""},
        {false, 64, 100000, "for i = 1 to 0\r\nx = $[1, 2] & 'a'\r\ny = 3\r\nnext",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "for i = 1 to 0\r\nx = 'a' & $[4, 3]\r\ny = -x\r\nnext",
         "4 3 4 3|range", "",
         "4 3 4 3|range", ""},
        // with calls: their arguments are read, never the call
        {false, 64, 100000, "for i = 1 to 0\r\nx = SUM($[2, 1, 2, i])\r\nnext",
         "2 1 2 0|range", "",
         "2 1 2 0|range", ""},
        {false, 64, 100000, "for i = 1 to 0\r\nx = IIF(1, $[1, 2], 3) & $[i, -4]\r\nnext",
         "0 -4 0 -4|range", "",
         "0 -4 0 -4|range", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nif i = 1 then continue\r\nnext\r\nx = $[i, 1]",
         "3 1 3 1|range", "",
         "3 1 3 1|range", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nx = $[n, 2]\r\nfor i = 1 to 3\r\nif 0 then\r\ny = $[i, 1] * 2\r\nend\r\nx = x & i\r\nnext\r\nreturn x\r\nend sub\r\nf(5) & f(6)",
         "", "8行目 : x range に stringは 代入できません",
         "", "8行目 : x range に stringは 代入できません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nx = $[n, 2]\r\nfor i = 1 to 3\r\nx = x & i\r\nnext\r\nreturn x\r\nend sub\r\nf(5) & f(6)",
         "", "5行目 : x range に stringは 代入できません",
         "", "1行目 : Sub：f は定義済です "},
    });
}

// Counts read skipping in Sub bodies, else parts, after a continue and in loops not run; a
// missing "]"; a range read as the symbol after a skipped value fails on the range's line.
TEST(RangeAssignsSkipped, CountsAndTheirLines)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nx = $[n]\r\nend\r\nreturn n\r\nend sub\r\nf(0) & f(1)",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nx = 1\r\nelse\r\ny = 2 + $[]\r\nend\r\nreturn n\r\nend sub\r\nf(1) & f(0)",
         "", "5行目 : エラー：型が合いません",
         "", "5行目 : エラー：型が合いません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nx = $[i, $[1, 2, 3]]\r\nnext\r\nreturn i\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：引数の個数が合いません",
         "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to 0\r\nx = $[q, 1 / 0, 3]\r\nnext\r\nreturn 1\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to 0\r\nx = $[q, 1 / 0]\r\nnext\r\nreturn 1\r\nend sub\r\nf(1)",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "a = 0\r\nwhile a < 2\r\na = a + 1\r\nif a = 1 then continue\r\nx = $[a, 1\r\nwend",
         "", "6行目 : エラー：']'がありません",
         "", "6行目 : エラー：']'がありません"},
        {false, 64, 100000, "if 0 then\r\nx = $[1, 2]\r\n\r\ny = $[1, 2, 3] & 'a'\r\nend",
         "", "4行目 : エラー：引数の個数が合いません",
         "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "if 0 then x = $[1, 2] else y = $[3]",
         "", "1行目 : エラー：引数の個数が合いません",
         "", "1行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nx = $[n, 2, 3]\r\nend\r\nreturn n\r\nend sub\r\nf(0) & f(1)",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n\r\nend sub\r\nif 0 then c = f(1)\r\n$[3, 4, 0] xor 1",
         "", "5行目 : エラー：引数の個数が合いません",
         "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n\r\nend sub\r\nif 0 then\r\nc = 1 + f(1)\r\n$[3, 4]\r\nend\r\nc",
         "", "8行目 : エラー：c は未定義です",
         "", "8行目 : エラー：c は未定義です"},
    });
}

// The limit met before, at and after skipped assignments holding ranges: parts taken and
// passed over in a loop, and a count failing after the limit's last step.
TEST(RangeAssignsSkipped, StepLimit)
{
    runStepSweep({false,
                  "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then\r\nx = $[i, n] & 'a'\r\ny = -$[n, 2, 3, 4]\r\n"
                  "else\r\nz = i\r\nend\r\nnext\r\nreturn z\r\nend sub\r\nf(1)",
                  "12 2 2 2 3 4 5 7 9 3 4 5 7 9 3 4 5 7 10 10", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "if 0 then\r\nx = $[1, 2]\r\ny = $[3, 4, 5]\r\nend\r\nz = 1", "2 3", "",
                  "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"});
    runStepSweep({false,
                  "n = 0\r\nfor i = 1 to 3\r\nif i > 1 then\r\nif i = 2 then continue\r\nx = $[i, n + 2]\r\n"
                  "y = $[1, 2, 3, 4] & i\r\nend\r\nn = n + 1\r\nnext\r\nn",
                  "2 2 2 3 4 4 5 6 8 9 3 4 4 5 6 8 9 3 4 4 5 6 8 9 3 4 4 5 6 8 10", "2|integer", "", "2|integer", ""});
    // a wrong count or "$[]" in a part passed over fails at its own step, a label before it made
    runStepSweep({false,
                  "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i > 1 then\r\nr = n & $[n, 2, 3]\r\nelse\r\ny = 2\r\n"
                  "end\r\nnext\r\nreturn n\r\nend sub\r\nf(0) & f(2)",
                  "11 2 2 2 3 4", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "a = 1\r\nwhile a < 3\r\na = a + 1\r\nif a = 5 then\r\nb = 1\r\nlabel m\r\nx = -$[]\r\nend\r\nwend\r\na",
                  "2 3 4 5 6 7", "", "7行目 : エラー：型が合いません", "", "7行目 : エラー：型が合いません"});
}

// Near the nesting limit, groups around the range or inside its corners, read skipping at the
// top and in a Sub: the deepest that still reads, and one deeper.
TEST(RangeAssignsSkipped, NestingLimit)
{
    auto groups = [](int k, const char* inner) {
        return std::string(std::size_t(k), '(') + inner + std::string(std::size_t(k), ')');
    };
    auto around = [&](int k) { return "if 0 then\r\nx = " + groups(k, "$[1, 2]") + "\r\nend\r\n2"; };
    auto inside = [&](int k) { return "if 0 then\r\nx = $[" + groups(k, "1") + ", 2]\r\nend\r\n2"; };
    auto inSub = [&](int k) {
        return "sub f\r\nif 0 then\r\nx = 1 & $[2, " + groups(k, "1") + "]\r\nend\r\nreturn 2\r\nend sub\r\nf";
    };
    const char* at2 = "2行目 : エラー：式の入れ子が深すぎます";
    const char* at3 = "3行目 : エラー：式の入れ子が深すぎます";
    struct Row {
        std::string script;
        const char *value, *error;
    };
    const std::vector<Row> rows = {
        {around(397), "2|integer", ""}, {around(398), "", at2}, {inside(397), "2|integer", ""},
        {inside(398), "", at2},         {inSub(395), "2|integer", ""}, {inSub(396), "", at3},
    };
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        cases.push_back({false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error});
    runTwoRunCases(cases);
}

// Logging the reading, each range read skipping is logged as the reader logs it, in an
// assignment with calls too.
TEST(RangeAssignsSkipped, LoggedAsRead)
{
    LOGSETFOLDER(QDir::tempPath() + "/range-assigns-nolog", QString()); // no program folder: nothing written
    const struct {
        const char* script;
        int ranges;
    } cases[] = {
        {"sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i > 5 then\r\nx = $[i, n] & $[1, 2]\r\nend\r\nnext\r\nreturn i\r\n"
         "end sub\r\nf(1) & f(2)",
         16},
        {"sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i > 5 then\r\nx = SUM($[i, n, 1, 2])\r\nend\r\nnext\r\nreturn i\r\n"
         "end sub\r\nf(1) & f(2)",
         8},
    };
    for (const auto& c : cases) {
        LOGLEVEL = DM_CALC;
        LOGSAVE(1);
        TGridCalc calc;
        const TSymbol r = calc.runtext(c.script, "t", false);
        int ranges = 0;
        for (const QString& line : LOGLINES())
            ranges += int(line.count(QStringLiteral("$[")));
        LOGSAVE(1);
        LOGLEVEL = 0;
        QString v, t;
        TGridCalc::getret(&r, v, t);
        EXPECT_EQ((v + '|' + t).toStdString(), "44|string") << c.script;
        EXPECT_EQ(ranges, c.ranges) << c.script;
    }
}
