// Values meeting an operator where the operand after another operator is wanted: the operand
// before is read (a name found nowhere said to be undefined there), then the value fails at the
// second operator on its line, the groups after it never read. A sign or "not" leads an operand,
// and "< >" is one operator: those read on.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Row {
    const char* script; // after kDeepHead; "[[1]]" is 1 inside 430 parentheses
    const char* value;  // local Subs, both runs; global Subs, the first
    const char* error;
    const char* limitLines; // the lines the step limit's error names at limits 1, 2, ...
};

void runRows(const std::vector<Row>& rows)
{
    const char* const again = "2行目 : Sub：w は定義済です ";
    for (const Row& r : rows) {
        const std::string s = kDeepHead + nestedText(r.script, 430);
        std::vector<std::string> limits;
        std::istringstream in(r.limitLines);
        for (std::string n; in >> n;)
            limits.push_back(n + "行目 : エラー：実行ステップ数の上限を超えました");
        std::vector<TwoRunCase> cases = {
            {false, 64, 50000000, s.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 50000000, s.c_str(), r.value, r.error, "", again},
        };
        for (std::size_t i = 0; i < limits.size(); ++i)
            cases.push_back({false, 64, (long long)(i + 1), s.c_str(), "", limits[i].c_str(), "", limits[i].c_str()});
        cases.push_back({false, 64, (long long)(limits.size() + 1), s.c_str(), r.value, r.error, r.value, r.error});
        runTwoRunCases(cases);
    }
}

TEST(OperatorAfterOperator, FailsAtTheSecondOperator)
{
    runRows({
            {"z = c / / 1\r\nz", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"x = x * and [[1]]\r\nx", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = 'ab' & < 1\r\nz", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = 2.5 mod ^ 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            // true and false read as literals, never looked up
            {"z = true / / 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"true & & 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = False\r\n* * 1", "", "12行目 : 式の構文エラー", "2 6 10 11"},
            {"c - = 1\r\nc", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"nope xor or 1", "", "11行目 : エラー：nope は未定義です", "2 6 10 11"},
            {"z = nope \\ * 1", "", "11行目 : エラー：nope は未定義です", "2 6 10 11"},
            {"z = c / \r\n\r\n/ (1)\r\nz", "", "13行目 : 式の構文エラー", "2 6 10 11"},
            {"for i = 1 to 2\r\nc = c + i\r\nz = i + * 1\r\nnext\r\nc", "", "13行目 : 式の構文エラー", "2 6 10 11 11 11 12 13"},
            {"if c = 0 then\r\nx = 2\r\n2 ^ > (1)\r\nend", "", "13行目 : 式の構文エラー", "2 6 10 11 12 13"},
            {"if 1 then z = c or \r\n* 1", "", "12行目 : 式の構文エラー", "2 6 10 11 11"},
            {"sub h()\r\nc = c + 5\r\nz = c & / [[1]]\r\nreturn c\r\nend sub\r\nh()", "", "13行目 : 式の構文エラー", "2 6 10 11 16 12 13"},
    });
}

// a Sub named bare or as the target, a comment after the operator, a sign, "not", "< >"
TEST(OperatorAfterOperator, NeighboursReadOnAsBefore)
{
    runRows({
            {"z = c and not 1\r\nz", "0|integer", "", "2 6 10 11 12"},
            {"z = c < > 1\r\nz", "1|double", "", "2 6 10 11 12"},
            {"z = x * -1\r\nz", "-1|double", "", "2 6 10 11 12"},
            {"z = x / // 2\r\n3\r\nz", "1|double", "", "2 6 10 11 12 13"},
            {"z = g / / 1\r\nz", "", "11行目 : 式の構文エラー", "2 6 10 11 7 8 8"},
            {"w = c / / 1", "", "11行目 : w：関数呼び出しに'('がありません", "2 6 10 11"},
            {"z = g() / / 1\r\nc", "", "11行目 : 式の構文エラー", "2 6 10 11 7 8 8 11"},
    });
}

// a sign on the operand, a comparison of one or two symbols as the first operator; over a
// line end a comparison takes no second symbol
TEST(OperatorAfterOperator, SignsAndComparisons)
{
    runRows({
            {"z = c < * 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c > < 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c = = 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c < > / 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = x > = ^ 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"c < / 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = -c / / 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = - nope * * 1", "", "11行目 : エラー：nope は未定義です", "2 6 10 11"},
            {"-'ab' & & 1", "", "11行目 : 式の構文エラー", "2 6 10"},
            {"z = c < = 1\r\nz", "1|double", "", "2 6 10 11 12"},
            {"z = c <\r\n* 1\r\nz", "", "12行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c >\r\n= 1\r\nz", "0|double", "", "2 6 10 11 13"},
            {"z = -\r\nc / / 1", "", "12行目 : 式の構文エラー", "2 6 10 11"},
    });
}

// nothing between the "=" and the operator: the target alone looked up; a Sub as the target is
// called first, a sign or "not" leads an operand
TEST(OperatorAfterOperator, NoOperandAfterTheEquals)
{
    runRows({
            {"z = * (1)", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"x = and [[1]]\r\nx", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"nope2 = = 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = < 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"for i = 1 to 2\r\nc = i\r\nz = mod 2\r\nnext", "", "13行目 : 式の構文エラー", "2 6 10 11 11 11 12 13"},
            {"if 0 then\r\nw = ^ 1\r\nend\r\nc", "", "12行目 : 式の構文エラー", "2 6 10 11 12"},
            {"w = * 1", "", "11行目 : w：関数呼び出しに'('がありません", "2 6 10 11"},
            {"z = + 1\r\nz", "1|integer", "", "2 6 10 11 12"},
            {"z = not 1\r\nz", "0|integer", "", "2 6 10 11 12"},
            {"z =\r\n* 1\r\nz", "", "12行目 : 式の構文エラー", "2 6 10 11"},
    });
}

// the line ends after the "=", a sign, the operand or the first operator are read over, the error naming the
// line of what fails; after a comment the value reads on
TEST(OperatorAfterOperator, OverLineEnds)
{
    runRows({
            {"z =\r\nnope / / 1", "", "12行目 : エラー：nope は未定義です", "2 6 10 11"},
            {"z =\r\n\r\nc *\r\n/ 1", "", "14行目 : 式の構文エラー", "2 6 10 11"},
            {"if 0 then\r\nz =\r\n- c ^\r\n^ 1\r\nend", "", "14行目 : 式の構文エラー", "2 6 10 11 12"},
            {"z = // c\r\n* 1\r\nz", "1|double", "", "2 6 10 11 13"},
            {"z =\r\nc\r\n/ / 1\r\nz", "", "13行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c\r\n* / 1", "", "12行目 : 式の構文エラー", "2 6 10 11"},
            {"c\r\n/ / 1", "", "12行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c\r\n\r\nmod mod 1", "", "13行目 : 式の構文エラー", "2 6 10 11"},
            {"nope\r\n* * 1", "", "11行目 : エラー：nope は未定義です", "2 6 10 11"},
            {"exit\r\nc\r\n* * 1", "", "13行目 : 式の構文エラー", "2 6 10 11 12"},
            {"z = c\r\n< * 1", "", "12行目 : 式の構文エラー", "2 6 10 11"},
            {"for i = 1 to 2\r\nz = i\r\n* * 1\r\nnext", "", "13行目 : 式の構文エラー", "2 6 10 11 11 11 12"},
    });
}

// a return's value read as a statement of its own, a step of its own: in Subs, loops, one-line ifs
TEST(OperatorAfterOperator, Returns)
{
    runRows({
            {"return c / / 1", "", "11行目 : 式の構文エラー", "2 6 10 11 11"},
            {"sub h()\r\nc = 4\r\nreturn nope * * 1\r\nend sub\r\nh()", "", "13行目 : エラー：nope は未定義です", "2 6 10 11 15 12 13 13"},
            {"return z = c / / 1", "", "11行目 : 式の構文エラー", "2 6 10 11 11"},
            {"for i = 1 to 2\r\nreturn i\r\n^ and [[1]]\r\nnext", "", "13行目 : 式の構文エラー", "2 6 10 11 11 11 12 12"},
            {"if 1 then return - c & < 1", "", "11行目 : 式の構文エラー", "2 6 10 11 11 11"},
            {"return * 1", "", "11行目 : 式の構文エラー", "2 6 10 11 11"},
            {"sub h()\r\nreturn w / / 1\r\nend sub\r\nh()", "", "12行目 : w：関数呼び出しに'('がありません", "2 6 10 11 14 12 12"},
    });
}

// the operand inside groups on its line, each a level deeper: "@@k" is c inside k parentheses
TEST(OperatorAfterOperator, GroupedOperands)
{
    auto grouped = [](std::string s) {
        for (const char* k : {"398", "399"}) {
            const std::string at = std::string("@@") + k;
            for (std::size_t i; (i = s.find(at)) != std::string::npos;)
                s.replace(i, at.size(), std::string(std::stoul(k), '(') + "c" + std::string(std::stoul(k), ')'));
        }
        return s;
    };
    const std::vector<std::string> scripts = {
            "z = (c) * * 1",
            "z = ((nope)) / / 1",
            "-(c) & & 1",
            "z = (-x)\r\n^ ^ 1",
            "z = (c\r\n) * * 1",
            "z = @@398 * * 1",
            "z = @@399 * * 1",
            "if 0 then\r\nz = @@399 * * 1\r\nend",
    };
    const std::vector<std::pair<const char*, const char*>> errors = {
            {"", "11行目 : 式の構文エラー"},
            {"", "11行目 : エラー：nope は未定義です"},
            {"", "11行目 : 式の構文エラー"},
            {"", "12行目 : 式の構文エラー"},
            {"", "12行目 : 式の構文エラー"},
            {"", "11行目 : 式の構文エラー"},
            {"", "11行目 : エラー：式の入れ子が深すぎます"},
            {"", "12行目 : エラー：式の入れ子が深すぎます"},
    };
    const char* const lines[] = {
            "2 6 10 11",
            "2 6 10 11",
            "2 6 10",
            "2 6 10 11",
            "2 6 10 11",
            "2 6 10 11",
            "2 6 10 11",
            "2 6 10 11 12",
    };
    std::vector<std::string> texts;
    for (const std::string& t : scripts)
        texts.push_back(grouped(t));
    std::vector<Row> rows;
    for (std::size_t i = 0; i < texts.size(); ++i)
        rows.push_back({texts[i].c_str(), errors[i].first, errors[i].second, lines[i]});
    runRows(rows);
}

// read skipping, no name is looked up: Subs, properties and names found nowhere alike
TEST(OperatorAfterOperator, ReadSkipping)
{
    runRows({
            {"exit\r\nw = g / / 1", "", "12行目 : 式の構文エラー", "2 6 10 11 12"},
            {"if 0 then\r\nSELF = nope * and [[1]]\r\nend\r\nc", "", "12行目 : 式の構文エラー", "2 6 10 11 12"},
            {"sub h()\r\nreturn 1\r\nz = c / \r\n* 1\r\nend sub\r\nh()", "", "16行目 : ')'がありません", "2 6 10 11 16 12 12 16"},
            {"for i = 1 to 0\r\nc mod mod 1\r\nnext\r\nc", "", "12行目 : 式の構文エラー", "2 6 10 11 11 11 12"},
            {"if 1 then\r\nc = 2\r\nelse\r\nCOLCOUNT = 'ab' & < 1\r\nend\r\nc", "", "14行目 : 式の構文エラー", "2 6 10 11 12 14"},
            {"for i = 1 to 2\r\nc = c + i\r\ncontinue\r\ng - ^ 1\r\nnext\r\nc", "", "14行目 : 式の構文エラー", "2 6 10 11 11 11 12 13 14"},
            // read on as before
            {"exit\r\nz = c and not 1\r\nc", "1|integer", "", "2 6 10 11 12 13"},
            {"if 0 then z = c + - 1\r\nc", "0|integer", "", "2 6 10 11 11 12"},
            {"if 0 then\r\nz = w / // 1\r\nend\r\nc", "0|integer", "", "2 6 10 11 12 14"},
    });
}

// the statement nested to the limit fails at its operator; one level deeper, at the nesting
TEST(OperatorAfterOperator, AtTheNestingLimit)
{
    auto forNest = [](int d, const char* inner) {
        std::string s = kDeepHead;
        for (int i = 0; i < d; ++i)
            s += "for q = 1 to 1\r\n";
        s += inner;
        for (int i = 0; i < d; ++i)
            s += "\r\nnext";
        return s;
    };
    auto ifForNest = [](int d, const char* inner) {
        std::string s = kDeepHead;
        for (int i = 0; i < d; ++i)
            s += "if 1 then\r\nfor q = 1 to 1\r\n";
        s += inner;
        for (int i = 0; i < d; ++i)
            s += "\r\nnext\r\nend";
        return s;
    };
    struct Nest {
        std::string script;
        const char* error;
        long long tight; // the last step limit the run stops at, on the statement's line
    };
    const std::vector<Nest> nests = {
        {forNest(398, "z = c / / 1"), "409行目 : 式の構文エラー", 1198},
        {forNest(399, "z = c / / 1"), "409行目 : エラー：式の入れ子が深すぎます", 1199},
        {ifForNest(199, "c - * 1"), "409行目 : 式の構文エラー", 800},
        {ifForNest(200, "c - * 1"), "410行目 : エラー：式の入れ子が深すぎます", 802},
        // a return's value a level deeper still
        {forNest(396, "return c / / 1"), "407行目 : 式の構文エラー", 1193},
        {forNest(397, "return c / / 1"), "408行目 : 式の構文エラー", 1196},
    };
    const char* const again = "2行目 : Sub：w は定義済です ";
    for (const Nest& n : nests) {
        const std::string limit = std::string(n.error).substr(0, std::string(n.error).find(' '))
            + " : エラー：実行ステップ数の上限を超えました";
        runTwoRunCases({
            {false, 64, 50000000, n.script.c_str(), "", n.error, "", n.error},
            {true, 64, 50000000, n.script.c_str(), "", n.error, "", again},
            {false, 64, n.tight, n.script.c_str(), "", limit.c_str(), "", limit.c_str()},
            {false, 64, n.tight + 1, n.script.c_str(), "", n.error, "", n.error},
        });
    }
}

// inside loop bodies, block ifs and Subs, run and read skipping: a call before the operators is
// made each pass it is reached, none when the body is skipped
TEST(OperatorAfterOperator, InsideBodies)
{
    runRows({
            {"for i = 1 to 2\r\nc = c + i\r\nz = w(i) + * 1\r\nnext\r\nc", "", "13行目 : 式の構文エラー", "2 6 10 11 11 11 12 13 3 4 4"},
            {"while c < 3\r\nc = c + 1\r\nc mod and 1\r\nwend", "", "13行目 : 式の構文エラー", "2 6 10 11 12 13"},
            {"for i = 1 to 0\r\nz = w(1) + * 1\r\nnext\r\nc", "", "12行目 : 式の構文エラー", "2 6 10 11 11 11 12"},
            {"if 0 then\r\nw(1) & & 1\r\nend\r\nc", "", "12行目 : 式の構文エラー", "2 6 10 11 12"},
            {"sub h()\r\nfor i = 1 to 2\r\nreturn i ^ ^ 1\r\nnext\r\nend sub\r\nh()", "", "13行目 : 式の構文エラー", "2 6 10 11 16 12 12 12 13 13"},
            {"for i = 1 to 2\r\nreturn / (1)\r\nnext", "", "12行目 : 式の構文エラー", "2 6 10 11 11 11 12 12"},
    });
}

// calls and names before the operators: what stands before the first operator is read as the
// reader reads it (a division by zero, a name found nowhere failing first), then the operator fails
TEST(OperatorAfterOperator, AfterCalls)
{
    runRows({
            {"z = 1 + w('a') * * 1", "", "11行目 : 式の構文エラー", "2 6 10 11 3 4 4"},
            {"z = w(1) / 0 * * 1", "", "11行目 : ゼロ除算エラー", "2 6 10 11 3 4 4"},
            {"w(1) + nope * * 1", "", "11行目 : エラー：nope は未定義です", "2 6 10 11 3 4 4"},
            {"nope + w(1) ^ ^ 1", "", "11行目 : エラー：nope は未定義です", "2 6 10 11"},
            {"w(1) & not 1", "", "11行目 : 式の構文エラー", "2 6 10 11 3 4 4"},
            {"z = w(1) < = * 1\r\nz", "", "11行目 : 式の構文エラー", "2 6 10 11 3 4 4"},
    });
}

// a comparison takes its second symbol from a later line; a group's operand and ")" are read
// over line ends
TEST(OperatorAfterOperator, ComparisonsAndGroupsOverLines)
{
    runRows({
            {"z = c <\r\n> * 1", "", "12行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c <=\r\n/ 1", "", "12行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c <\r\n= 1\r\nz", "1|double", "", "2 6 10 11 13"},
            {"z = (\r\nnope\r\n) * * 1", "", "12行目 : エラー：nope は未定義です", "2 6 10 11"},
            {"z = ((c\r\n)\r\n) / / 1", "", "13行目 : 式の構文エラー", "2 6 10 11"},
    });
}

// one-line ifs' parts; a return skipped there leaves its value to be read after the if, where it
// fails, inside a skipped block too
TEST(OperatorAfterOperator, OneLineIfParts)
{
    runRows({
            {"if 0 then return - c & < 1\r\nc", "", "11行目 : 式の構文エラー", "2 6 10 11 11 11"},
            {"if c = 0 then z = w(1) & & 1 else x = 2", "", "11行目 : 式の構文エラー", "2 6 10 11 11 3 4 4"},
            {"if 1 then if 1 then return w(1) + * 1", "", "11行目 : 式の構文エラー", "2 6 10 11 11 11 11 3 4 4"},
            {"if 0 then z = c or \r\n* 1\r\nc", "", "12行目 : 式の構文エラー", "2 6 10 11 11"},
            {"if 1 then\r\nx = 2\r\nif 1 then return - c & < 1\r\nend\r\nc", "", "13行目 : 式の構文エラー", "2 6 10 11 12 13 13 13"},
            {"if c = 1 then\r\nx = 2\r\nif 1 then return - c & < 1\r\nend\r\nc", "", "13行目 : 式の構文エラー", "2 6 10 11 12 13 13 13"},
            // an expression statement there, its call made only where the part runs
            {"if 1 then w(1) + * 1", "", "11行目 : 式の構文エラー", "2 6 10 11 11 3 4 4"},
            {"if c = 1 then w(1) + * 1\r\nc", "", "11行目 : 式の構文エラー", "2 6 10 11 11"},
            {"for i = 1 to 2\r\nif i = 2 then w(i) & not 1\r\nnext", "", "12行目 : 式の構文エラー", "2 6 10 11 11 11 12 12"},
    });
}

// more operands before the failing operator, each name looked up in its turn; a division
// computed on the way, a comparison's right operand (one step more) and a Sub called by its bare
// name read as the reader reads them
TEST(OperatorAfterOperator, MoreOperandsBefore)
{
    runRows({
            {"z = c + x * * 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c + nope * * 1", "", "11行目 : エラー：nope は未定義です", "2 6 10 11"},
            {"z = c / 0 + * 1", "", "11行目 : ゼロ除算エラー", "2 6 10 11"},
            {"z = c + (x) * * 1", "", "11行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c <> x < * 1", "", "11行目 : 式の構文エラー", "2 6 10 11 11"},
            {"z = c +\r\nx\r\n* * 1", "", "13行目 : 式の構文エラー", "2 6 10 11"},
            {"z = c + g * * 1", "", "11行目 : 式の構文エラー", "2 6 10 11 7 8 8"},
            {"for i = 1 to 2\r\nz = i + c & & 1\r\nnext", "", "12行目 : 式の構文エラー", "2 6 10 11 11 11 12"},
            {"if 0 then\r\nz = c - nope ^ ^ 1\r\nend\r\nc", "", "12行目 : 式の構文エラー", "2 6 10 11 12"},
            // a statement led by a literal: a comparison after a comparison's operand is a step more
            {"for i = 1 to 2\r\nc = i\r\n1 < 2 < * 1\r\nnext", "", "13行目 : 式の構文エラー", "2 6 10 11 11 11 12 13 13"},
            {"sub f()\r\nc = 1\r\n1 < 2 < not 1\r\nend sub\r\nf()", "", "13行目 : 式の構文エラー", "2 6 10 11 15 12 13 13"},
            {"sub f()\r\nc = 1\r\n1 < 2 + * 1\r\nend sub\r\nf()", "", "13行目 : 式の構文エラー", "2 6 10 11 15 12 13"},
    });
}

// a return led by a call near the nesting limit: the call is its value's statement's own operand,
// no deeper than that, its steps counted inside the Sub before the operator fails
TEST(OperatorAfterOperator, CallLedReturnNearTheLimit)
{
    std::string s = kDeepHead;
    for (int i = 0; i < 395; ++i)
        s += "for q = 1 to 1\r\n";
    s += "return w(1) & not 1";
    for (int i = 0; i < 395; ++i)
        s += "\r\nnext";
    const char* const error = "406行目 : 式の構文エラー";
    const char* const again = "2行目 : Sub：w は定義済です ";
    const char* const atReturn = "406行目 : エラー：実行ステップ数の上限を超えました";
    const char* const inSub = "4行目 : エラー：実行ステップ数の上限を超えました";
    runTwoRunCases({
        {false, 64, 50000000, s.c_str(), "", error, "", error},
        {true, 64, 50000000, s.c_str(), "", error, "", again},
        {false, 64, 1190, s.c_str(), "", atReturn, "", atReturn},
        {false, 64, 1193, s.c_str(), "", inSub, "", inSub},
        {false, 64, 1194, s.c_str(), "", error, "", error},
    });
}

} // namespace
