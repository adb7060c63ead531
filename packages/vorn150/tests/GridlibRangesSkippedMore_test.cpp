// Assignments holding ranges read skipping near the nesting limit: the reader reads the corners
// in order, so a range closed before the group too deep fails on its count first, and each range
// opened before it is logged.
#include "TwoRunCases.h"
#include "Util.h"
#include "Vorndefp.h"

#include <gtest/gtest.h>

#include <QDir>

#include <string>
#include <vector>

namespace {
std::string group(int k)
{
    return std::string(std::size_t(k), '(') + "1" + std::string(std::size_t(k), ')');
}

// s with "G" put as a group k deep
std::string withGroup(std::string s, int k)
{
    s.replace(s.find('G'), 1, group(k));
    return s;
}
} // namespace

// Each form in a part not taken at the top, in a Sub, in a loop's if and in an else part, at the
// deepest group that still reads and one deeper.
TEST(RangesSkippedMore, NestingLimitAmongTheCorners)
{
    const struct Place {
        const char* before;
        const char* after;
        int room; // how much less deep it reads than at the top
        const char* line;
        const char* value;
    } places[] = {
        {"if 0 then\r\n", "\r\nend\r\n2", 0, "2行目 : ", "2|integer"},
        {"sub f\r\nif 0 then\r\n", "\r\nend\r\nreturn 2\r\nend sub\r\nf", 1, "3行目 : ", "2|integer"},
        {"sub f(n As Variant)\r\nfor i = 1 to n\r\nif i > 5 then\r\ny = i\r\n", "\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(2)", 2,
         "5行目 : ", "3|integer"},
        {"a = 1\r\nif a then\r\nb = 2\r\nelse\r\n", "\r\nend\r\nb", 0, "5行目 : ", "2|integer"},
    };
    const std::string count = "エラー：引数の個数が合いません", type = "エラー：型が合いません",
                      deep = "エラー：式の入れ子が深すぎます";
    const struct Form {
        const char* text; // G: the group
        int fits;         // at the top
        std::string atFit, over; // the error there (none: the value), one deeper
    } forms[] = {
        {"x = $[1] & G", 397, count, count},             // the count fails before the group is read
        {"x = $[] & G", 397, type, type},
        {"x = G & $[1]", 397, count, deep},              // the group first
        {"x = $[1, 2, 3, 4, G]", 397, count, deep},      // the count once every corner is read
        {"x = $[1, 2] & $[G, 2]", 396, "", deep},
        {"x = -$[$[1, 2], G] + 2", 396, "", deep},
    };
    std::vector<std::string> scripts, values, errors;
    for (const Place& p : places)
        for (const Form& f : forms)
            for (int over = 0; over < 2; ++over) {
                scripts.push_back(p.before + withGroup(f.text, f.fits - p.room + over) + p.after);
                const std::string& e = over ? f.over : f.atFit;
                values.push_back(e.empty() ? p.value : "");
                errors.push_back(e.empty() ? "" : p.line + e);
            }
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i)
        cases.push_back({false, 64, 100000, scripts[i].c_str(), values[i].c_str(), errors[i].c_str(), values[i].c_str(),
                         errors[i].c_str()});
    runTwoRunCases(cases);
}

// Logging the reading, the ranges opened before the group too deep are logged, none after it.
TEST(RangesSkippedMore, RangesLoggedBeforeTheGroupTooDeep)
{
    LOGSETFOLDER(QDir::tempPath() + "/ranges-skipped-nolog", QString()); // no program folder: nothing written
    const struct {
        const char* text;
        int k, ranges;
    } cases[] = {
        {"x = $[1, 2] & $[G, 2]", 397, 2},
        {"x = $[1, 2] & G & $[3, 4]", 398, 1},
        {"x = G & $[1, 2]", 398, 0},
    };
    for (const auto& c : cases) {
        const std::string script = "if 0 then\r\n" + withGroup(c.text, c.k) + "\r\nend\r\n2";
        LOGLEVEL = DM_CALC;
        LOGSAVE(1);
        TGridCalc calc;
        calc.runtext(QString::fromStdString(script), "t", false);
        int ranges = 0;
        for (const QString& line : LOGLINES())
            ranges += int(line.count(QStringLiteral("$[")));
        LOGSAVE(1);
        LOGLEVEL = 0;
        EXPECT_EQ(calc.errtext.trimmed().toStdString(), "2行目 : エラー：式の入れ子が深すぎます") << c.text;
        EXPECT_EQ(ranges, c.ranges) << c.text;
    }
}

// A statement led by a range read skipping, a group after the range's "]": at the deepest that
// still reads and one deeper, after flow words, a comment, a value and an assignment, in parts and
// in a Sub, and with a range after it.
TEST(RangesSkippedMore, NestingLimitAfterARangeLeading)
{
    const std::vector<DepthForm> forms = {
        {"for i = 1 to 2\r\ncontinue\r\n'c'\r\n$[i, 1] & ", "\r\nnext\r\ni", 397, "3|integer", "4行目 : エラー：式の入れ子が深すぎます"},
        {"a = 0\r\nif a then\r\nx = 1\r\n$[1, 2] - ", " & a\r\nend\r\n'e'", 397, "e|string", "4行目 : エラー：式の入れ子が深すぎます"},
        {"a = 0\r\nif a then\r\nif 1 then\r\n1\r\n$[1, 2] * ", "\r\nend\r\nend\r\n'e'", 396, "e|string",
         "5行目 : エラー：式の入れ子が深すぎます"},
        {"sub g(m As Variant)\r\nfor i = 1 to m\r\nexit\r\n-i\r\n$[m, 1] + ", "\r\nnext\r\nreturn m\r\nend sub\r\ng(2)", 396,
         "2|integer", "5行目 : エラー：式の入れ子が深すぎます"},
        {"a = 1\r\nif a then\r\nb = 1\r\nelse\r\n'v'\r\n$[b, 1] & ", "\r\nend\r\nb", 397, "1|integer", "6行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 2\r\ncontinue\r\n$[i, 1] & ", "\r\n$[2, 3] & i\r\nnext\r\ni", 397, "3|integer", "3行目 : エラー：式の入れ子が深すぎます"},
    };
    runDepthForms(forms);
}

// The step limit met before a statement led by a range whose rest goes too deep, and at it: the
// limit first, then the nesting.
TEST(RangesSkippedMore, StepLimitBeforeARangeLeadingTooDeep)
{
    const std::string loop = "for i = 1 to 2\r\ncontinue\r\n'c'\r\n$[i, 1] & " + group(398) + "\r\nnext\r\ni";
    const std::string part = "a = 0\r\nif a then\r\nif 1 then\r\n1\r\n$[1, 2] * " + group(397) + "\r\nend\r\nend\r\n'e'";
    const std::string sub = "sub g(m As Variant)\r\nfor i = 1 to m\r\nexit\r\n-i\r\n$[m, 1] + " + group(397)
                            + "\r\nnext\r\nreturn m\r\nend sub\r\ng(2)";
    const char* deep4 = "4行目 : エラー：式の入れ子が深すぎます";
    const char* deep5 = "5行目 : エラー：式の入れ子が深すぎます";
    runStepSweep({false, loop.c_str(), "1 1 2 3 4", "", deep4, "", deep4});
    runStepSweep({false, part.c_str(), "2 3 4 5", "", deep5, "", deep5});
    runStepSweep({false, sub.c_str(), "9 2 2 2 3 4 5", "", deep5, "", deep5});
}

// A block if read skipping with ranges in its parts, a group in its condition: at the deepest that
// still reads and one deeper, in a loop, in another if's part, in a Sub and in an else part.
TEST(RangesSkippedMore, NestingLimitInTheConditionOfAnIfHoldingRanges)
{
    const std::vector<DepthForm> forms = {
        {"for i = 1 to 2\r\nexit\r\nif ", " then\r\n'c'\r\n$[i, 2] & i\r\nend\r\nnext\r\ni", 397, "1|integer",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"a = 0\r\nif a then\r\nx = 1\r\nif ", " = a then\r\n$[1, 2]\r\nelse\r\n-a\r\n$[a, 1]\r\nend\r\nend\r\na", 397, "0|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {"sub g(m As Variant)\r\nif 0 then\r\nif m < ", " then\r\n1\r\n$[m, 2] + m\r\nend\r\nend\r\nreturn m\r\nend sub\r\ng(2)", 396,
         "2|integer", "3行目 : エラー：式の入れ子が深すぎます"},
        {"a = 1\r\nif a then\r\nb = 1\r\nelse\r\nif ", " then\r\n$[b, 1]\r\nend\r\nend\r\nb", 397, "1|integer",
         "5行目 : エラー：式の入れ子が深すぎます"},
    };
    runDepthForms(forms);
    const std::string loop = "for i = 1 to 2\r\nexit\r\nif " + group(398) + " then\r\n'c'\r\n$[i, 2] & i\r\nend\r\nnext\r\ni";
    const std::string sub = "sub g(m As Variant)\r\nif 0 then\r\nif m < " + group(397)
                            + " then\r\n1\r\n$[m, 2] + m\r\nend\r\nend\r\nreturn m\r\nend sub\r\ng(2)";
    const char* deep = "3行目 : エラー：式の入れ子が深すぎます";
    runStepSweep({false, loop.c_str(), "1 1 2 3", "", deep, "", deep});
    runStepSweep({false, sub.c_str(), "10 2 3", "", deep, "", deep});
}

// A one-line if before a range read skipping, its then-part a flow word or a return the range
// leads, a group in its condition: at the deepest that still reads and one deeper.
TEST(RangesSkippedMore, NestingLimitInTheConditionOfAnIfBeforeARange)
{
    const std::vector<DepthForm> forms = {
        {"for i = 1 to 2\r\nif ", " then continue\r\n$[1, 2] & i\r\nnext\r\ni", 397, "3|integer", "2行目 : エラー：式の入れ子が深すぎます"},
        {"sub g(m As Variant)\r\nfor i = 1 to m\r\nexit\r\nif i = ", " then exit\r\n$[i, 1]\r\nnext\r\nreturn m\r\nend sub\r\ng(2)",
         396, "2|integer", "4行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif 0 then\r\nif ", " then return $[m, 2] & m\r\nend\r\nreturn m\r\nend sub\r\nf(3)", 396,
         "3|integer", "3行目 : エラー：式の入れ子が深すぎます"},
    };
    runDepthForms(forms);
}

// The step limit met before a one-line if whose condition goes too deep, before a range read
// skipping, and at the if: the limit first, then the nesting on the if's line.
TEST(RangesSkippedMore, StepLimitBeforeAnIfTooDeepBeforeARange)
{
    const std::string sub = "sub g(m As Variant)\r\nfor i = 1 to m\r\nexit\r\nif i = " + group(397)
                            + " then exit\r\n$[i, 1]\r\nnext\r\nreturn m\r\nend sub\r\ng(2)";
    const std::string part = "a = 0\r\nif a then\r\nx = 1\r\n$[1, 2]\r\nif " + group(398)
                             + " then continue\r\n$[1, 2] & i\r\nend\r\n'e'";
    const char* deep4 = "4行目 : エラー：式の入れ子が深すぎます";
    const char* deep5 = "5行目 : エラー：式の入れ子が深すぎます";
    runStepSweep({false, sub.c_str(), "9 2 2 2 3 4", "", deep4, "", deep4});
    runStepSweep({false, part.c_str(), "2 3 4 5", "", deep5, "", deep5});
}

// A value standing as a statement before a range read skipping, led by a sign, a literal or
// "not": at the deepest that still reads and one deeper.
TEST(RangesSkippedMore, NestingLimitInAValueBeforeARange)
{
    const std::vector<DepthForm> forms = {
        {"for i = 1 to 2\r\ncontinue\r\n-", "\r\n$[i, 1] & i\r\nnext\r\ni", 397, "3|integer", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub g(m As Variant)\r\nif 0 then\r\n'v' & ", "\r\n$[m, 1]\r\nend\r\nreturn m\r\nend sub\r\ng(2)", 396, "2|integer",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"a = 0\r\nif a then\r\nnot ", "\r\n$[1, 2]\r\nend\r\n'e'", 397, "e|string", "3行目 : エラー：式の入れ子が深すぎます"},
    };
    runDepthForms(forms);
}

// A range with no "]" after its corners: every corner read, then the count, then the "]" fails on
// the line of the symbol read in its place; a "]" on a later line still closes it.
TEST(RangesSkippedMore, RangesWithNoClose)
{
    const struct {
        const char* script;
        const char* value;
        const char* error;
    } rows[] = {
        {"x = $[1, 2", "", "1行目 : エラー：']'がありません"},
        {"x = 1\r\nx = $[x, 2 y\r\nx", "", "2行目 : エラー：']'がありません"},
        {"x = $[1, 2\r\n\r\ny = 3", "", "3行目 : エラー：']'がありません"},
        {"x = $[$[1, 2], 3 next", "", "1行目 : エラー：']'がありません"},
        {"if $[1, 2 then x = 1", "", "1行目 : エラー：']'がありません"},
        {"SELF.SELECTION = $[1, 2\r\ny = 1", "", "2行目 : エラー：']'がありません"},
        // the count fails first, where the symbol after the corners stands
        {"x = $[1, 2, 3\r\ny = 1", "", "2行目 : エラー：引数の個数が合いません"},
        {"x = $[1, 2, 3 then", "", "1行目 : エラー：引数の個数が合いません"},
        // a corner's own error before either
        {"x = $[nope, 2\r\ny = 1", "", "1行目 : エラー：nope は未定義です"},
        {"x = $[1, 2 * nope\r\ny = 1", "", "1行目 : エラー：nope は未定義です"},
        {"x = $[1, 1 / 0 end", "", "1行目 : ゼロ除算エラー"},
        {"x = $[1, 2\r\n]\r\nx", "1 2 1 2|range", ""},
        {"a = 0\r\nwhile a < 2\r\na = a + 1\r\nx = $[a, 1\r\nwend", "", "5行目 : エラー：']'がありません"},
    };
    runAlikeBothWays(rows);
    const char* open = "3行目 : エラー：']'がありません";
    runStepSweep({false, "a = 1\r\nx = $[a, 2\r\nb = 1", "2", "", open, "", open});
}

// A range with no "]" whose last corner ends its line in operations: those computed once the
// symbol after it is read (down its right side) fail on that symbol's line, the others and the
// names on the corner's own.
TEST(RangesSkippedMore, RangesWithNoCloseAfterOperations)
{
    const struct {
        const char* script;
        const char* error;
    } rows[] = {
        {"s = 2\r\nx = $[1, s * 2 + 1\r\ny = 1", "3行目 : エラー：']'がありません"},
        {"x = $[1, -'a' & 2 < 1\r\n\r\ny = 1", "3行目 : エラー：']'がありません"},
        {"x = $[1, 2, 3, 1 and 2\r\ny = 1", "2行目 : エラー：']'がありません"},
        {"x = $[1, 2 ^ 3 * nope\r\ny = 1", "1行目 : エラー：nope は未定義です"},
        {"x = $[1, 4 / 2 * 3\r\ny = 1", "2行目 : エラー：']'がありません"},
        {"x = $[1, 1 / 0 * 3\r\ny = 1", "1行目 : ゼロ除算エラー"},
        {"x = $[1, 2 / 0\r\ny = 1", "2行目 : ゼロ除算エラー"},
        {"x = $[1, 2 mod 0\r\ny = 1", "2行目 : ゼロ除算エラー"},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, "", r.error, "", r.error});
    const char* sub = "sub f(m As Variant)\r\nreturn $[m, m * 2\r\nend sub\r\nf(2)";
    const char* open = "3行目 : エラー：']'がありません";
    cases.push_back({false, 64, 100000, sub, "", open, "", open});
    cases.push_back({true, 64, 100000, sub, "", open, "", "1行目 : Sub：f は定義済です "});
    runTwoRunCases(cases);
}

// A range with no "]" whose last corner divides last: the division waits for the symbol after
// the corner and fails on its line; one inside a group, or computed before the last operand is
// read, fails on the corner's own. In loops, parts and Subs, and under each step limit.
TEST(RangesSkippedMore, RangesWithNoCloseDividingLast)
{
    const struct {
        const char* script;
        const char* error;
        const char* definedAgain = nullptr; // global Subs: the second run fails at the definition
    } rows[] = {
        {"x = $[1, 3 / (2 - 2)\r\ny = 1", "2行目 : ゼロ除算エラー"},
        {"x = $[1, 2 \\ 0\r\n\r\ny = 1", "3行目 : ゼロ除算エラー"},
        {"x = $[1, not 2 / 0\r\ny = 1", "2行目 : ゼロ除算エラー"},
        {"z = 0\r\nx = $[1, 2 / -z\r\ny = 1", "3行目 : ゼロ除算エラー"},
        {"x = $[1, 2, 3, 4 mod 0\r\ny = 1", "2行目 : ゼロ除算エラー"},
        {"x = $[1, 2 / 0 then", "1行目 : ゼロ除算エラー"},
        // computed before the symbol after the corner is read
        {"x = $[1, -(2 / 0)\r\ny = 1", "1行目 : ゼロ除算エラー"},
        {"x = $[1, 2 * (3 / 0)\r\ny = 1", "1行目 : ゼロ除算エラー"},
        {"x = $[1, 2 / 0 / 1\r\ny = 1", "1行目 : ゼロ除算エラー"},
        {"x = $[1, 2 / 0 ^ 2\r\ny = 1", "1行目 : ゼロ除算エラー"},
        {"x = $[1, 2 / nope\r\ny = 1", "1行目 : エラー：nope は未定義です"},
        {"for i = 1 to 2\r\nx = $[i, 2 mod (i - 1)\r\nnext", "3行目 : ゼロ除算エラー"},
        {"a = 0\r\nif a then\r\nx = 1\r\nelse\r\nx = $[a, 1 / a\r\nend", "6行目 : ゼロ除算エラー"},
        {"sub f(m As Variant)\r\nreturn $[m, m / (m - 2)\r\nend sub\r\nf(2)", "3行目 : ゼロ除算エラー",
         "1行目 : Sub：f は定義済です "},
        {"sub f(m As Variant)\r\nreturn 1\r\nend sub\r\nx = $[1, 2 / (f(1) - 1)\r\ny = 1", "5行目 : ゼロ除算エラー",
         "1行目 : Sub：f は定義済です "},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true}) {
            const char* again = global && r.definedAgain ? r.definedAgain : r.error;
            cases.push_back({global, 64, 100000, r.script, "", r.error, "", again});
        }
    runTwoRunCases(cases);
    const char* zero = "3行目 : ゼロ除算エラー";
    runStepSweep({false, "a = 1\r\nx = $[a, 2 / 0\r\nb = 1", "2", "", zero, "", zero});
    const char* sub = "sub f(m As Variant)\r\nreturn $[m, m / (m - 2)\r\nend sub\r\nf(2)";
    runStepSweep({false, sub, "4 2", "", zero, "", zero});
    runStepSweep({true, sub, "4 2", "", zero, "", "1行目 : Sub：f は定義済です "});
}

// The same in Sub bodies: returned, assigned after a call among the corners, as a loop's
// condition, and read skipping, where the reader fails all the same.
TEST(RangesSkippedMore, RangesWithNoCloseInSubs)
{
    const struct {
        const char* script;
        const char* error;
    } rows[] = {
        {"sub f(m As Variant)\r\nreturn $[m, 1\r\nend sub\r\nf(2)", "3行目 : エラー：']'がありません"},
        {"sub f(m As Variant)\r\nreturn $[m, 1, 2 then\r\nend sub\r\nf(2)", "2行目 : エラー：引数の個数が合いません"},
        {"sub g(m As Variant)\r\nreturn m\r\nend sub\r\nsub f(m As Variant)\r\nx = $[g(m), 1\r\nreturn x\r\nend sub\r\nf(2)",
         "6行目 : エラー：']'がありません"},
        {"sub f(m As Variant)\r\nif 0 then\r\nreturn $[m, 1\r\nend\r\nreturn m\r\nend sub\r\nf(2)", "4行目 : エラー：']'がありません"},
        {"sub f(m As Variant)\r\nwhile $[m, 1\r\nwend\r\nreturn m\r\nend sub\r\nf(2)", "3行目 : エラー：']'がありません"},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        cases.push_back({false, 64, 100000, r.script, "", r.error, "", r.error});
    runTwoRunCases(cases);
    const char* open = "3行目 : エラー：']'がありません";
    const char* sub = "sub f(m As Variant)\r\nreturn $[m, 1\r\nend sub\r\nf(2)";
    runStepSweep({false, sub, "4 2", "", open, "", open});
    runStepSweep({true, sub, "4 2", "", open, "", "1行目 : Sub：f は定義済です "});
}

// An assignment whose value a range ends, on its line or first on a later one, read skipping:
// one step, nothing assigned and no call made, the range read after the value and leading the
// statement after it; in parts, after flow words in loops and in Subs. Taken, the reader's.
TEST(RangesSkippedMore, AssignmentsEndedByARange)
{
    const struct {
        const char* script;
        const char* value;
        const char* error;
        const char* definedAgain = nullptr; // global Subs: the second run fails at the definition
    } rows[] = {
        {"a = 0\r\nif a then\r\nx = 1\r\n$[1, 2] - 1 & a\r\nend\r\n'e'", "e|string", ""},
        {"a = 0\r\nif a then\r\nx = -2 $[1, 2] & x\r\nend\r\nx", "", "5行目 : エラー：x は未定義です"},
        {"a = 0\r\nif a then\r\nx = 'v'\r\n$[1, 2, 3] & x\r\nend\r\n'e'", "", "4行目 : エラー：引数の個数が合いません"},
        {"c = 0\r\nsub f(n As Variant)\r\nc = c + 1\r\nreturn n\r\nend sub\r\nif 0 then\r\nx = 1 + f(1)\r\n$[3, 4]\r\nend\r\nc",
         "0|integer", "", "2行目 : Sub：f は定義済です "},
        {"a = 1\r\nif a then\r\nb = 2\r\nelse\r\nx = nope\r\n$[b, 1] & nope\r\nend\r\nb", "2|integer", ""},
        {"for i = 1 to 2\r\ncontinue\r\nx = i\r\n\r\n$[i, 1] & i\r\nnext\r\ni", "3|integer", ""},
        {"sub g(m As Variant)\r\nfor i = 1 to m\r\nexit\r\ny = m\r\n$[m, 1]\r\nnext\r\nreturn i\r\nend sub\r\ng(2)", "1|integer",
         "", "1行目 : Sub：g は定義済です "},
        {"a = 0\r\nif a then\r\nx = 1 / 0\r\n$[1, 2]\r\nend\r\n'e'", "e|string", ""},
        {"a = 1\r\nif a then\r\nx = 2\r\n$[1, 2] & x\r\nend\r\nx", "", "4行目 : x error に errorは 代入できません"},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true}) {
            const bool again = global && r.definedAgain;
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, again ? "" : r.value,
                             again ? r.definedAgain : r.error});
        }
    runTwoRunCases(cases);    const char* loop = "for i = 1 to 2\r\ncontinue\r\nx = i $[i, 1] & i\r\nnext\r\ni";
    const char* sub = "sub g(m As Variant)\r\nfor i = 1 to m\r\nexit\r\ny = m\r\n$[m, 1]\r\nnext\r\nreturn i\r\nend sub\r\ng(2)";
    runStepSweep({false, "a = 0\r\nif a then\r\nx = 1\r\n$[1, 2] - 1 & a\r\nend\r\n'e'", "2 3 4 6", "e|string", "", "e|string", ""});
    runStepSweep({false, loop, "1 1 2 3 3 4 2 3 3 4 2 3 3 5", "3|integer", "", "3|integer", ""});
    runStepSweep({false, sub, "9 2 2 2 3 4 5 7 7", "1|integer", "", "1|integer", ""});
}

// The step limit met before a skipped assignment ended by a range whose statement after goes
// too deep, and at each of the two: the limit first, then the nesting.
TEST(RangesSkippedMore, StepLimitAtAnAssignmentBeforeARangeTooDeep)
{
    const std::string part = "a = 0\r\nif a then\r\nx = 1\r\n$[1, 2] - " + group(398) + " & a\r\nend\r\n'e'";
    const std::string sub = "sub g(m As Variant)\r\nfor i = 1 to m\r\nexit\r\ny = m / 0\r\n$[m, 1] + " + group(397)
                            + "\r\nnext\r\nreturn m\r\nend sub\r\ng(2)";
    const char* deep4 = "4行目 : エラー：式の入れ子が深すぎます";
    const char* deep5 = "5行目 : エラー：式の入れ子が深すぎます";
    runStepSweep({false, part.c_str(), "2 3 4", "", deep4, "", deep4});
    runStepSweep({false, sub.c_str(), "9 2 2 2 3 4 5", "", deep5, "", deep5});
}

// Logging the reading, the range after a skipped assignment's value is logged as it is read,
// each pass.
TEST(RangesSkippedMore, AssignmentsEndedByARangeLogged)
{
    LOGSETFOLDER(QDir::tempPath() + "/ranges-skipped-nolog", QString()); // no program folder: nothing written
    const struct {
        const char* script;
        const char* value;
        int ranges;
    } cases[] = {
        {"if 0 then\r\nx = 1\r\n$[1, 2] & 3\r\nend\r\n2", "2|integer", 1},
        {"sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i > 5 then\r\nx = i $[i, n] & i\r\nend\r\nnext\r\nreturn i\r\n"
         "end sub\r\nf(1) & f(2)",
         "44|string", 8},
        {"for i = 1 to 2\r\ncontinue\r\nx = 1 / 0\r\n$[i, 1] & i\r\nnext\r\ni", "3|integer", 3},
    };
    for (const auto& c : cases) {
        LOGLEVEL = DM_CALC;
        LOGSAVE(1);
        TGridCalc calc;
        const TSymbol r = calc.runtext(QString::fromUtf8(c.script), "t", false);
        int ranges = 0;
        for (const QString& line : LOGLINES())
            ranges += int(line.count(QStringLiteral("$[")));
        LOGSAVE(1);
        LOGLEVEL = 0;
        QString v, t;
        TGridCalc::getret(&r, v, t);
        EXPECT_EQ((v + '|' + t).toStdString(), c.value) << c.script;
        EXPECT_EQ(ranges, c.ranges) << c.script;
    }
}

// Ranges whose corners or "]" stand on later lines: each corner is computed on the line it
// stands on, the count and the last corner's operations waiting for the "]" fail on its line,
// and what follows the range goes on from there. At the top, in loops, parts and Subs.
TEST(RangesSkippedMore, RangesOverLineEnds)
{
    runTwoRunCases({
        {false, 64, 100000, "x = $[1, 2\r\n]\r\nx",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {true, 64, 100000, "x = $[1, 2\r\n]\r\nx",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 100000, "x = $[1,\r\n2]\r\nx",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {true, 64, 100000, "x = $[1,\r\n2]\r\nx",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 100000, "x = $[1, 2, 3\r\n]\r\nx",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "x = $[1, 2, 3\r\n]\r\nx",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = $[1,\r\n\r\n2, 3, 4\r\n] + 1\r\nx",
         "1|double", "", "1|double", ""},
        {true, 64, 100000, "x = $[1,\r\n\r\n2, 3, 4\r\n] + 1\r\nx",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "x = $[1, 2 / 0\r\n]\r\ny = 1",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = $[1, 2 / 0\r\n]\r\ny = 1",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = $[1, (2 / 0)\r\n]\r\ny = 1",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = $[1, (2 / 0)\r\n]\r\ny = 1",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = $[1,\r\n2 / 0]\r\ny = 1",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = $[1,\r\n2 / 0]\r\ny = 1",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = $[1 / 0,\r\n2]\r\ny = 1",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = $[1 / 0,\r\n2]\r\ny = 1",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = $[nope,\r\n2]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = $[nope,\r\n2]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = $[1,\r\nnope]",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = $[1,\r\nnope]",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = $[1, 2\r\n] + nope",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = $[1, 2\r\n] + nope",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 4 / $[1, 2\r\n]\r\n\r\ny = 1",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = 4 / $[1, 2\r\n]\r\n\r\ny = 1",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = $[1, $[2,\r\n3]\r\n] & 'z'\r\nx",
         "z|string", "", "z|string", ""},
        {true, 64, 100000, "x = $[1, $[2,\r\n3]\r\n] & 'z'\r\nx",
         "z|string", "", "z|string", ""},
        {false, 64, 100000, "a = 1\r\nx = $[a,\r\na] = $[1, 1]\r\nx",
         "1|double", "", "1|double", ""},
        {true, 64, 100000, "a = 1\r\nx = $[a,\r\na] = $[1, 1]\r\nx",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "x = $[1, 2 / 0 ^ 2\r\n]\r\ny = 1",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = $[1, 2 / 0 ^ 2\r\n]\r\ny = 1",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "for i = 1 to 2\r\nx = $[i,\r\n2]\r\nnext\r\nx",
         "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {true, 64, 100000, "for i = 1 to 2\r\nx = $[i,\r\n2]\r\nnext\r\nx",
         "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nx = $[m,\r\nm / (m - 2)]\r\nreturn x\r\nend sub\r\nf(2)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nx = $[m,\r\nm / (m - 2)]\r\nreturn x\r\nend sub\r\nf(2)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[m, m\r\n] & m\r\nend sub\r\nf(2)",
         "2|string", "", "2|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn $[m, m\r\n] & m\r\nend sub\r\nf(2)",
         "2|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "a = 0\r\nif a then\r\nx = 1\r\nelse\r\nx = $[a,\r\n1]\r\nend\r\nx",
         "0 1 0 1|range", "", "0 1 0 1|range", ""},
        {true, 64, 100000, "a = 0\r\nif a then\r\nx = 1\r\nelse\r\nx = $[a,\r\n1]\r\nend\r\nx",
         "0 1 0 1|range", "", "0 1 0 1|range", ""},
    });
    runStepSweep({false, "x = $[1,\r\n\r\n2, 3, 4\r\n] + 1\r\nx", "5", "1|double", "", "1|double", ""});
    runStepSweep({false, "for i = 1 to 2\r\nx = $[i,\r\n2]\r\nnext\r\nx", "1 1 2 4 2 4 2 5", "2 2 2 2|range", "",
                  "2 2 2 2|range", ""});
    runStepSweep({false, "a = 0\r\nif a then\r\nx = 1\r\nelse\r\nx = $[a,\r\n1]\r\nend\r\nx", "2 3 5 8", "0 1 0 1|range",
                  "", "0 1 0 1|range", ""});
}

// A range with no "]" in a loop's body or an if's part, run or read skipping, and ranges over
// lines read skipping: the loops and parts around it run as they would, the range fails where
// the symbol in place of its "]" stands.
TEST(RangesSkippedMore, RangesWithNoCloseInLoopsAndParts)
{
    runTwoRunCases({
        {false, 64, 100000, "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nif i = 2 then\r\nx = $[i, s\r\nend\r\nnext",
         "", "6行目 : エラー：']'がありません", "", "6行目 : エラー：']'がありません"},
        {true, 64, 100000, "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nif i = 2 then\r\nx = $[i, s\r\nend\r\nnext",
         "", "6行目 : エラー：']'がありません", "", "6行目 : エラー：']'がありません"},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nx = $[i, 2\r\nnext\r\ni",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {true, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nx = $[i, 2\r\nnext\r\ni",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to m\r\nx = $[i, 2 y\r\nnext\r\nreturn x\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：']'がありません", "", "3行目 : エラー：']'がありません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to m\r\nx = $[i, 2 y\r\nnext\r\nreturn x\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：']'がありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to m\r\nx = $[i, 2, 3\r\nnext\r\nreturn x\r\nend sub\r\nf(2)",
         "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to m\r\nx = $[i, 2, 3\r\nnext\r\nreturn x\r\nend sub\r\nf(2)",
         "", "4行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "a = 0\r\nwhile a < 3\r\na = a + 1\r\nif a < 3 then\r\ncontinue\r\nend\r\nx = $[a, 1 / (a - 3)\r\nwend\r\na",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {true, 64, 100000, "a = 0\r\nwhile a < 3\r\na = a + 1\r\nif a < 3 then\r\ncontinue\r\nend\r\nx = $[a, 1 / (a - 3)\r\nwend\r\na",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, 64, 100000, "for i = 1 to 3\r\nexit\r\nx = $[i, nope\r\nnext\r\ni",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {true, 64, 100000, "for i = 1 to 3\r\nexit\r\nx = $[i, nope\r\nnext\r\ni",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {false, 64, 100000, "a = 2\r\nwhile a > 0\r\na = a - 1\r\nx = $[a, 1 / a\r\n\r\nwend",
         "", "6行目 : エラー：']'がありません", "", "6行目 : エラー：']'がありません"},
        {true, 64, 100000, "a = 2\r\nwhile a > 0\r\na = a - 1\r\nx = $[a, 1 / a\r\n\r\nwend",
         "", "6行目 : エラー：']'がありません", "", "6行目 : エラー：']'がありません"},
        {false, 64, 100000, "for i = 1 to 2\r\nfor j = 1 to 2\r\nx = $[i, j\r\nnext\r\nnext",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {true, 64, 100000, "for i = 1 to 2\r\nfor j = 1 to 2\r\nx = $[i, j\r\nnext\r\nnext",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {false, 64, 100000, "if 0 then\r\nx = $[1, 2, 3,\r\n4\r\n] & $[5, nope\r\n]\r\nend\r\n'e'",
         "e|string", "", "e|string", ""},
        {true, 64, 100000, "if 0 then\r\nx = $[1, 2, 3,\r\n4\r\n] & $[5, nope\r\n]\r\nend\r\n'e'",
         "e|string", "", "e|string", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nx = $[i,\r\n\r\ni, 3\r\nnext\r\ni",
         "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nx = $[i,\r\n\r\ni, 3\r\nnext\r\ni",
         "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "a = 1\r\nif a then\r\nb = 1\r\nelse\r\nx = $[1,\r\n2]\r\ny = $[b, 2\r\nend\r\nb",
         "", "8行目 : エラー：']'がありません", "", "8行目 : エラー：']'がありません"},
        {true, 64, 100000, "a = 1\r\nif a then\r\nb = 1\r\nelse\r\nx = $[1,\r\n2]\r\ny = $[b, 2\r\nend\r\nb",
         "", "8行目 : エラー：']'がありません", "", "8行目 : エラー：']'がありません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nreturn m\r\nend\r\nx = $[m, 1 / 0\r\nend sub\r\nf(1) & f(2)",
         "12|string", "", "12|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nreturn m\r\nend\r\nx = $[m, 1 / 0\r\nend sub\r\nf(1) & f(2)",
         "12|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "if 0 then\r\nx = $[1, 2 / 0\r\n\r\nend\r\n'e'",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {true, 64, 100000, "if 0 then\r\nx = $[1, 2 / 0\r\n\r\nend\r\n'e'",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
    });
    const char* open6 = "6行目 : エラー：']'がありません";
    runStepSweep({false, "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nif i = 2 then\r\nx = $[i, s\r\nend\r\nnext", "2 2 2 3 4 5",
                  "", open6, "", open6});
    const char* zero8 = "8行目 : ゼロ除算エラー";
    runStepSweep({false,
                  "a = 0\r\nwhile a < 3\r\na = a + 1\r\nif a < 3 then\r\ncontinue\r\nend\r\nx = $[a, 1 / (a - 3)\r\nwend\r\na",
                  "2 3 4 5 7 3 4 5 7 3 4 5 7", "", zero8, "", zero8});
    const char* open4 = "4行目 : エラー：']'がありません";
    runStepSweep({false, "for i = 1 to 2\r\ncontinue\r\nx = $[i, 2\r\nnext\r\ni", "1 1 2 3", "", open4, "", open4});
}

// An assignment whose value is one operand followed by a range, on its line or a later one:
// reading the range as the symbol after the operand clears the value, so the assignment fails
// on the range's last line, after the operand's own error and the range's; in Subs too.
TEST(RangesSkippedMore, AssignmentsOfAValueFollowedByARange)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 5 $[1, 2]",
         "", "1行目 : x error に errorは 代入できません", "", "1行目 : x error に errorは 代入できません"},
        {true, 64, 100000, "x = 5 $[1, 2]",
         "", "1行目 : x error に errorは 代入できません", "", "1行目 : x error に errorは 代入できません"},
        {false, 64, 100000, "x = 1\r\nx = 5 $[1, 2]\r\nx",
         "", "2行目 : x integer に errorは 代入できません", "", "2行目 : x integer に errorは 代入できません"},
        {true, 64, 100000, "x = 1\r\nx = 5 $[1, 2]\r\nx",
         "", "2行目 : x integer に errorは 代入できません", "", "2行目 : x integer に errorは 代入できません"},
        {false, 64, 100000, "s = 'a'\r\ns = 'b' $[1, 2]",
         "", "2行目 : s string に errorは 代入できません", "", "2行目 : s string に errorは 代入できません"},
        {true, 64, 100000, "s = 'a'\r\ns = 'b' $[1, 2]",
         "", "2行目 : s string に errorは 代入できません", "", "2行目 : s string に errorは 代入できません"},
        {false, 64, 100000, "a = 3\r\nx = a $[1, 2]",
         "", "2行目 : x error に errorは 代入できません", "", "2行目 : x error に errorは 代入できません"},
        {true, 64, 100000, "a = 3\r\nx = a $[1, 2]",
         "", "2行目 : x error に errorは 代入できません", "", "2行目 : x error に errorは 代入できません"},
        {false, 64, 100000, "x = nope $[1, 2]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = nope $[1, 2]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5 $[1, 2, 3]",
         "", "1行目 : エラー：引数の個数が合いません", "", "1行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "x = 5 $[1, 2, 3]",
         "", "1行目 : エラー：引数の個数が合いません", "", "1行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 5\r\n$[1, 2] & x",
         "", "2行目 : x error に errorは 代入できません", "", "2行目 : x error に errorは 代入できません"},
        {true, 64, 100000, "x = 5\r\n$[1, 2] & x",
         "", "2行目 : x error に errorは 代入できません", "", "2行目 : x error に errorは 代入できません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nm = 5 $[1, 2] & m\r\nreturn m\r\nend sub\r\nf(1)",
         "", "2行目 : m integer に errorは 代入できません", "", "2行目 : m integer に errorは 代入できません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nm = 5 $[1, 2] & m\r\nreturn m\r\nend sub\r\nf(1)",
         "", "2行目 : m integer に errorは 代入できません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "x = -5 $[1, 2]",
         "", "1行目 : x error に errorは 代入できません", "", "1行目 : x error に errorは 代入できません"},
        {true, 64, 100000, "x = -5 $[1, 2]",
         "", "1行目 : x error に errorは 代入できません", "", "1行目 : x error に errorは 代入できません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nm = 5 $[1, 2] + 1\r\nreturn m\r\nend sub\r\nf(1)",
         "", "2行目 : m integer に errorは 代入できません", "", "2行目 : m integer に errorは 代入できません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nm = 5 $[1, 2] + 1\r\nreturn m\r\nend sub\r\nf(1)",
         "", "2行目 : m integer に errorは 代入できません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nm = 2\r\n$[m, 2]\r\nreturn m\r\nend sub\r\nf(1)",
         "", "3行目 : m integer に errorは 代入できません", "", "3行目 : m integer に errorは 代入できません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nm = 2\r\n$[m, 2]\r\nreturn m\r\nend sub\r\nf(1)",
         "", "3行目 : m integer に errorは 代入できません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "x = 5 $[nope, 2]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 5 $[nope, 2]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = nope $[1, 2, 3]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = nope $[1, 2, 3]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = nope\r\n$[1, 2]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = nope\r\n$[1, 2]",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 'q'\r\n\r\n$[1,\r\n2] + 1",
         "", "4行目 : x error に errorは 代入できません", "", "4行目 : x error に errorは 代入できません"},
        {true, 64, 100000, "x = 'q'\r\n\r\n$[1,\r\n2] + 1",
         "", "4行目 : x error に errorは 代入できません", "", "4行目 : x error に errorは 代入できません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nx = 5 $[m, 2]\r\nend sub\r\nf(1)\r\nx",
         "", "2行目 : x error に errorは 代入できません", "", "2行目 : x error に errorは 代入できません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nx = 5 $[m, 2]\r\nend sub\r\nf(1)\r\nx",
         "", "2行目 : x error に errorは 代入できません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "x = 5 $[1, 2\r\n",
         "", "2行目 : エラー：']'がありません", "", "2行目 : エラー：']'がありません"},
        {true, 64, 100000, "x = 5 $[1, 2\r\n",
         "", "2行目 : エラー：']'がありません", "", "2行目 : エラー：']'がありません"},
        {false, 64, 100000, "x = 5 $[1 / 0, 2]",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = 5 $[1 / 0, 2]",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
    });
    const char* cleared = "2行目 : x error に errorは 代入できません";
    runStepSweep({false, "a = 3\r\nx = a $[1, 2]", "2", "", cleared, "", cleared});
}

// The step limit met before a value read skipping that goes too deep before a range, and at
// it: the limit first, then the nesting on the value's line, the range never read.
TEST(RangesSkippedMore, StepLimitBeforeAValueTooDeepBeforeARange)
{
    const std::string loop = "for i = 1 to 2\r\ncontinue\r\n-" + group(398) + "\r\n$[i, 1] & i\r\nnext\r\ni";
    const std::string sub = "sub g(m As Variant)\r\nif 0 then\r\n'v' & " + group(397)
                            + "\r\n$[m, 1]\r\nend\r\nreturn m\r\nend sub\r\ng(2)";
    const char* deep = "3行目 : エラー：式の入れ子が深すぎます";
    runStepSweep({false, loop.c_str(), "1 1 2 3", "", deep, "", deep});
    runStepSweep({false, sub.c_str(), "8 2 3", "", deep, "", deep});
}

// A while whose condition is a range with no "]": the loop runs compiled and fails at its
// first condition where the symbol in place of the "]" stands; read skipping it fails there
// too. At the top, in loops, parts and Subs.
TEST(RangesSkippedMore, WhilesWithARangeWithNoClose)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nwhile $[m, 1\r\nwend\r\nreturn m\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：']'がありません", "", "3行目 : エラー：']'がありません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nwhile $[m, 1\r\nwend\r\nreturn m\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：']'がありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "a = 0\r\nwhile $[a, 1\r\na = 1\r\nwend\r\na",
         "", "3行目 : エラー：']'がありません", "", "3行目 : エラー：']'がありません"},
        {true, 64, 100000, "a = 0\r\nwhile $[a, 1\r\na = 1\r\nwend\r\na",
         "", "3行目 : エラー：']'がありません", "", "3行目 : エラー：']'がありません"},
        {false, 64, 100000, "if 0 then\r\nwhile $[1, 2\r\nwend\r\nend\r\n'e'",
         "", "3行目 : エラー：']'がありません", "", "3行目 : エラー：']'がありません"},
        {true, 64, 100000, "if 0 then\r\nwhile $[1, 2\r\nwend\r\nend\r\n'e'",
         "", "3行目 : エラー：']'がありません", "", "3行目 : エラー：']'がありません"},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nwhile $[i, 2\r\nwend\r\nnext\r\ni",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {true, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nwhile $[i, 2\r\nwend\r\nnext\r\ni",
         "", "4行目 : エラー：']'がありません", "", "4行目 : エラー：']'がありません"},
        {false, 64, 100000, "while $[1, 2, 3\r\nwend",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "while $[1, 2, 3\r\nwend",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "while $[1, 2 / 0\r\n\r\nwend",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "while $[1, 2 / 0\r\n\r\nwend",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "a = 1\r\nfor i = 1 to 3\r\nif i = 3 then\r\nwhile $[i, a\r\nwend\r\nend\r\nnext",
         "", "5行目 : エラー：']'がありません", "", "5行目 : エラー：']'がありません"},
        {true, 64, 100000, "a = 1\r\nfor i = 1 to 3\r\nif i = 3 then\r\nwhile $[i, a\r\nwend\r\nend\r\nnext",
         "", "5行目 : エラー：']'がありません", "", "5行目 : エラー：']'がありません"},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to m\r\nexit\r\nwhile $[m, 1\r\nwend\r\nnext\r\nreturn m\r\nend sub\r\nf(2)",
         "", "5行目 : エラー：']'がありません", "", "5行目 : エラー：']'がありません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to m\r\nexit\r\nwhile $[m, 1\r\nwend\r\nnext\r\nreturn m\r\nend sub\r\nf(2)",
         "", "5行目 : エラー：']'がありません", "", "1行目 : Sub：f は定義済です "},
    });
    const char* open = "5行目 : エラー：']'がありません";
    runStepSweep({false, "a = 1\r\nfor i = 1 to 3\r\nif i = 3 then\r\nwhile $[i, a\r\nwend\r\nend\r\nnext", "2 2 2 3 4", "",
                  open, "", open});
}
