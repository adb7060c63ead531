// Values read skipping whose groups stand past the nesting limit after operands read before
// them ("y = c & ((((…", "y = not ((((…", "return c & ((((…"), deeper than are parsed too, and
// values whose sign is followed by another ("y = - -1"): in block ifs' parts, else parts, loops
// after an exit, Sub bodies and one-line ifs they fail on their line as the reader fails, near
// the limit too.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// the operands before the groups are passed over as plain names, literals, signs and a not
// first in an and's operand; the groups fail at the limit as if right after the "="
const std::vector<HeadedDeepRow> kOperandsBeforeDeepGroups = {
        {"if 0 then\r\ny = -[[1]]\r\nend\r\n3", 10, "3|integer", ""},
        {"if 0 then\r\ny = -[[1]]\r\nend\r\n3", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nc = 1\r\ny = c & [[1]]\r\nend\r\n3", 10, "3|integer", ""},
        {"if 0 then\r\nc = 1\r\ny = c & [[1]]\r\nend\r\n3", 396, "3|integer", ""},
        {"if 0 then\r\nc = 1\r\ny = c & [[1]]\r\nend\r\n3", 397, "3|integer", ""},
        {"if 0 then\r\nc = 1\r\ny = c & [[1]]\r\nend\r\n3", 398, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nc = 1\r\ny = c & [[1]]\r\nend\r\n3", 420, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = not [[c]]\r\nend\r\nc", 10, "0|integer", ""},
        {"if 0 then\r\ny = not [[c]]\r\nend\r\nc", 397, "0|integer", ""},
        {"if 0 then\r\ny = not [[c]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = not [[c]]\r\nend\r\nc", 421, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = x and -[[1]] or zz\r\nend\r\nc", 397, "0|integer", ""},
        {"if 0 then\r\ny = x and -[[1]] or zz\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = x and -[[1]] or zz\r\nend\r\nc", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = 'a' & x = nope - [[1]]\r\nend\r\nc", 397, "0|integer", ""},
        {"if 0 then\r\ny = 'a' & x = nope - [[1]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = 'a' & x = nope - [[1]]\r\nend\r\nc", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = g * 2 mod [[w(1)]]\r\nend\r\nc", 397, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = g * 2 mod [[w(1)]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = g * 2 mod [[w(1)]]\r\nend\r\nc", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nc = 2\r\nelse\r\ny = -x ^ c \\ [[1]]\r\nend\r\nc", 397, "2|integer", ""},
        {"if 1 then\r\nc = 2\r\nelse\r\ny = -x ^ c \\ [[1]]\r\nend\r\nc", 398, "", "14行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nc = 2\r\nelse\r\ny = -x ^ c \\ [[1]]\r\nend\r\nc", 420, "", "14行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 3\r\nif i > 2 then exit\r\nc = c + i\r\nnext\r\nc", 1, "3|integer", ""},
        {"while c > 0\r\nz = c or not x + [[1]]\r\nwend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"while c > 0\r\nz = c or not x + [[1]]\r\nwend\r\nc", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nif n then\r\ny = n & [[1]]\r\nend\r\nreturn n\r\nend sub\r\nx = s(0)\r\nx", 397, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nif n then\r\ny = n & [[1]]\r\nend\r\nreturn n\r\nend sub\r\nx = s(0)\r\nx", 398, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nif n then\r\ny = n & [[1]]\r\nend\r\nreturn n\r\nend sub\r\nx = s(0)\r\nx", 420, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then y = c - [[1]] else c = 4\r\nc", 398, "", "11行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then y = c - [[1]] else c = 4\r\nc", 420, "", "11行目 : エラー：式の入れ子が深すぎます"},
};

// operands the skipped reading does not pass over so (a division, a second comparison, a not
// after another operator, a second sign, a call, a line end, a range, a group after a name)
const std::vector<HeadedDeepRow> kOtherOperandsBeforeDeepGroups = {
        {"for i = 1 to 3\r\nc = c + i\r\nexit\r\nz = c <> not [[1]]\r\nnext\r\nc", 397, "", "14行目 : 式の構文エラー"},
        {"for i = 1 to 3\r\nc = c + i\r\nexit\r\nz = c <> not [[1]]\r\nnext\r\nc", 398, "", "14行目 : 式の構文エラー"},
        {"for i = 1 to 3\r\nc = c + i\r\nexit\r\nz = c <> not [[1]]\r\nnext\r\nc", 421, "", "14行目 : 式の構文エラー"},
        {"if 0 then\r\ny = c / [[1]]\r\nend\r\n3", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = c / [[1]]\r\nend\r\n3", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = c = x = [[1]]\r\nend\r\n3", 420, "", "12行目 : 式の構文エラー"},
        {"if 0 then\r\ny = c ^ not [[1]]\r\nend\r\n3", 420, "", "12行目 : 式の構文エラー"},
        {"if 0 then\r\ny = c + - -[[1]]\r\nend\r\n3", 420, "", "12行目 : 式の構文エラー"},
        {"if 0 then\r\ny = w(1) + [[1]]\r\nend\r\nc", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = c &\r\n[[1]]\r\nend\r\nc", 420, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = $[1, 2] & [[1]]\r\nend\r\nc", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ny = c [[1]]\r\nend\r\nc", 420, "", "12行目 : エラー：式の入れ子が深すぎます"},
};

// led by a name, as a statement of its own or a skipped return's value: the name is the first
// of the operands passed over
const std::vector<HeadedDeepRow> kNameLedBeforeDeepGroups = {
        {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 397, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 398, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 2\r\nend sub\r\ns(0)", 420, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nreturn n\r\nx and -[[1]] or zz\r\nend sub\r\ns(3)", 397, "3|integer", ""},
        {"sub s(n As Variant)\r\nreturn n\r\nx and -[[1]] or zz\r\nend sub\r\ns(3)", 398, "3|integer", ""},
        {"for i = 1 to 2\r\nexit\r\nc * 2 = x - [[c]]\r\nnext\r\nc", 397, "0|integer", ""},
        {"for i = 1 to 2\r\nexit\r\nc * 2 = x - [[c]]\r\nnext\r\nc", 398, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then c = 1 else x = 2\r\nif x = 2 then\r\nc = 3\r\nelse\r\nc & 'a' mod [[1]]\r\nend\r\nc", 397, "3|integer", ""},
        {"if 0 then c = 1 else x = 2\r\nif x = 2 then\r\nc = 3\r\nelse\r\nc & 'a' mod [[1]]\r\nend\r\nc", 398, "", "15行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nreturn n\r\nc(1) + [[1]]\r\nend sub\r\ns(3)", 398, "3|integer", ""},
        {"sub s(n As Variant)\r\nreturn n\r\nc = [[1]]\r\nend sub\r\ns(3)", 398, "3|integer", ""},
};

// statements and returns whose value goes past the parser's depth, in block parts: run (calls
// before the groups made) or read skipping, they fail at their nesting on their line
const std::vector<HeadedDeepRow> kStatementsPastTheParser = {
        {"if 0 then\r\nc & [[1]]\r\nend\r\nc", 421, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nc = 2\r\nx and -[[c]] or zz\r\nend\r\nc", 421, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nw(5) + c * [[nope]]\r\nend\r\nc", 421, "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 3\r\nc = c + i\r\nif i > 1 then\r\nc <> [[1]]\r\nend\r\nnext\r\nc", 421, "", "14行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 7\r\nend sub\r\ns(0)", 421, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 7\r\nend sub\r\ns(1)", 421, "", "13行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nif n then\r\nc = 5\r\nelse\r\nreturn w(n) * [[1]]\r\nend\r\nreturn c\r\nend sub\r\ns(1) & '|' & s(0)", 421, "", "15行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nfor i = 1 to 2\r\nif i > n then exit\r\nreturn g + [[i]]\r\nnext\r\nreturn n\r\nend sub\r\ns(0) & '|' & c", 421, "", "14行目 : エラー：式の入れ子が深すぎます"},
        {"x = 0\r\nwhile x < 1\r\nx = x + 1\r\nreturn -[[x]]\r\nwend\r\nx", 421, "", "14行目 : エラー：式の入れ子が深すぎます"},
};

struct SignRow {
    const char* script;
    const char* value;
    const char* error;
};

// w counts its calls in c; a value whose sign is followed by another fails there, run or read
// skipping, in every kind of part
const std::vector<SignRow> kSignAfterSign = {
        {"if 0 then\r\ny = - -1\r\nend\r\n3", "", "7行目 : 式の構文エラー"},
        {"x = 1\r\nif 0 then\r\ny = - +x\r\nend\r\n3", "", "8行目 : 式の構文エラー"},
        {"if 0 then\r\ny = + -w(1)\r\nend\r\nc", "", "7行目 : 式の構文エラー"},
        {"if 1 then\r\ny = - -w(1)\r\nend\r\nc", "", "7行目 : 式の構文エラー"},
        {"if 0 then\r\ny = - -[[1]]\r\nend\r\n3", "", "7行目 : 式の構文エラー"},
        {"if 0 then\r\nc = 1\r\nelse\r\ny = -\r\n-1\r\nend\r\nc", "", "10行目 : 式の構文エラー"},
        {"if 0 then y = - -1 else c = 2\r\nc", "", "6行目 : 式の構文エラー"},
        {"if 1 then c = 2 else y = - -nope\r\nc", "", "6行目 : 式の構文エラー"},
        {"for i = 1 to 2\r\nc = c + 1\r\nif i > 1 then\r\ny = - -c\r\nend\r\nnext\r\nc", "", "9行目 : 式の構文エラー"},
        {"sub s(n As Variant)\r\nif n then\r\ny = - -n\r\nend\r\nreturn n\r\nend sub\r\ns(0) & s(1)", "", "8行目 : 式の構文エラー"},
};

TEST(SkippedDeepValues, OperandsBeforeGroupsPastTheLimit)
{
    runHeadedDeepRows(kOperandsBeforeDeepGroups);
}

TEST(SkippedDeepValues, OtherOperandsBeforeGroupsPastTheLimit)
{
    runHeadedDeepRows(kOtherOperandsBeforeDeepGroups);
}

TEST(SkippedDeepValues, NameLedBeforeGroupsPastTheLimit)
{
    runHeadedDeepRows(kNameLedBeforeDeepGroups);
}

TEST(SkippedDeepValues, StatementsAndReturnsPastTheParser)
{
    runHeadedDeepRows(kStatementsPastTheParser);
}

TEST(SkippedDeepValues, SignAfterSignInParts)
{
    const std::string head = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n";
    std::vector<std::string> scripts;
    for (const SignRow& r : kSignAfterSign)
        scripts.push_back(head + nestedText(r.script, 420));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const SignRow& r = kSignAfterSign[i];
        cases.push_back({false, 64, 100000, scripts[i].c_str(), r.value, r.error, r.value, r.error});
    }
    runTwoRunCases(cases);
}

// the passes before the one reading the value skipped count their steps; that one fails
TEST(SkippedDeepValues, EveryStepLimit)
{
    const std::string script = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n"
                               + nestedText("x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nif i > 2 then\r\ny = x & -[[1]]\r\n"
                                            "end\r\nnext\r\nx",
                                            420);
    runStepSweep({false, script.c_str(), "2 6 7 7 7 8 9 10", "", "10行目 : エラー：式の入れ子が深すぎます", "",
                  "10行目 : エラー：式の入れ子が深すぎます"});
}

} // namespace
