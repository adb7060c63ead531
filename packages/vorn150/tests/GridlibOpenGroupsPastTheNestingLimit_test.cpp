// "v = 2 mod ((((... cnt": a literal, an operator and more groups never closed than the nesting
// leaves room for. The reader fails as it reads the expression of the group one level too deep,
// on the line of the symbol after its "("; run, a name found nowhere or a division by zero read
// before the groups fails first. A "#" passes over the value's lead and a value led by a group
// fails on another line: those stay the reader's, as before.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

const char* const kDefined = "1行目 : Sub：bump は定義済です ";

struct Row {
    std::string script;
    const char* value;
    const char* error;
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

void runRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script.c_str(), r.value, r.error, "", kDefined},
        });
        runStepSweep({false, r.script.c_str(), r.lines, r.value, r.error, r.value, r.error}, "bump");
    }
}

// f(2), called from the script's own level: the body between "v = 0" and the return after it
std::string inF(const std::string& body)
{
    return BUMP "sub f(n As Variant)\r\nv = 0\r\n" + body + "\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt";
}

std::string open(int k)
{
    return std::string(std::size_t(k), '(');
}

#undef BUMP

} // namespace

// a statement in f stands two levels deep: 397 groups fit, the 398th fails
TEST(OpenGroupsPastTheNestingLimit, Run)
{
    runRows({
        {inF("v = 2 mod " + open(397) + "cnt"), "", "9行目 : ')'がありません", "5 6 11 7 8"},
        {inF("v = 2 mod " + open(398) + "cnt"), "", "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8"},
        {inF("v = 'a' & " + open(398) + "nope"), "", "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8"},
        // what is read before the groups fails first
        {inF("v = nope + " + open(398) + "1"), "", "8行目 : エラー：nope は未定義です", "5 6 11 7 8"},
        {inF("v = 0 \\ 0.4 + " + open(398) + "1"), "", "8行目 : ゼロ除算エラー", "5 6 11 7 8"},
        {inF("v = 1 + cnt / 0 - " + open(398) + "n"), "", "8行目 : ゼロ除算エラー", "5 6 11 7 8"},
        {inF("v = 1 / n + " + open(398) + "1"), "", "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8"},
        {inF("if nope < " + open(398) + "n then v = 1"), "", "8行目 : エラー：nope は未定義です", "5 6 11 7 8"},
        {inF("1 / 0 + " + open(398) + "n"), "", "8行目 : ゼロ除算エラー", "5 6 11 7 8"},
        // the line of the symbol after the deepest "("
        {inF("v = 2 mod " + open(199) + "\r\n" + open(199) + "cnt"), "", "9行目 : エラー：式の入れ子が深すぎます", "5 6 12 7 8"},
        {inF("v = 2 mod " + open(398) + "\r\n\r\ncnt"), "", "10行目 : エラー：式の入れ子が深すぎます", "5 6 13 7 8"},
        {inF("v =\r\n1 + " + open(398) + "n"), "", "9行目 : エラー：式の入れ子が深すぎます", "5 6 12 7 8"},
        {inF("v = 2 mod " + open(398) + "// c\r\ncnt"), "", "8行目 : エラー：式の入れ子が深すぎます", "5 6 12 7 8"},
        // a return's value a level deeper
        {inF("return 1 or " + open(396) + "n / 0"), "", "9行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {inF("return 1 or " + open(397) + "n / 0"), "", "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8 8"},
        {inF("return 0 \\ 0 + " + open(397) + "n"), "", "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {inF("if 1 + " + open(398) + "n then v = 1"), "", "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8"},
        {inF("for i = 1 to 2\r\nif i = 2 then\r\nreturn 1 or " + open(397) + "n\r\nend\r\nnext"), "", "10行目 : エラー：式の入れ子が深すぎます", "5 6 15 7 8 8 8 9 10 10"},
        {inF("do\r\nreturn 'a' & " + open(397) + "n\r\nloop until 1"), "", "9行目 : エラー：式の入れ子が深すぎます", "5 6 13 7 8 9 9"},
    });
}

TEST(OpenGroupsPastTheNestingLimit, ReadSkipped)
{
    runRows({
        {inF("if n > 5 then\r\n2 and " + open(396) + "n / 0\r\nend"), "", "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\n2 and " + open(397) + "n / 0\r\nend"), "", "9行目 : エラー：式の入れ子が深すぎます", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\n1 + " + open(397) + "\r\nn\r\nend"), "", "10行目 : エラー：式の入れ子が深すぎます", "5 6 14 7 8 9"},
        {inF("if n > 5 then\r\nreturn 1 or " + open(397) + "n\r\nelse\r\n1 + " + open(397) + "n\r\nend"), "", "9行目 : エラー：式の入れ子が深すぎます", "5 6 15 7 8 9 9"},
        {inF("for i = 1 to 2\r\nif i = 1 then\r\n2 and " + open(397) + "nope\r\nend\r\nnext"), "", "10行目 : エラー：式の入れ子が深すぎます", "5 6 15 7 8 8 8 9 10"},
    });
}

TEST(OpenGroupsPastTheNestingLimit, LedBySignsNotsHashesAndGroupsAsBefore)
{
    runRows({
        {inF("v = 1 - -" + open(398) + "n"), "", "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8"},
        {inF("v = 1 and not " + open(398) + "n"), "", "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8"},
        {inF("x = # 1 + " + open(398) + "n"), "", "8行目 : エラー：式の入れ子が深すぎます", "5 6 11 7 8"},
        {inF("v = n / 0 + " + open(398) + "1"), "", "8行目 : ゼロ除算エラー", "5 6 11 7 8"},
        // a value led by a group: the nesting fails on the line of the symbol after its groups
        {inF("v = " + open(398) + "\r\ncnt"), "", "9行目 : エラー：式の入れ子が深すぎます", "5 6 12 7 8"},
        {inF("v = " + open(397) + "\r\ncnt"), "", "10行目 : ')'がありません", "5 6 12 7 8"},
        {inF("if n > 5 then\r\n" + open(397) + "\r\nn\r\nend"), "", "10行目 : エラー：式の入れ子が深すぎます", "5 6 14 7 8 9"},
    });
}
