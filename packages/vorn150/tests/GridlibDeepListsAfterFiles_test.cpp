// A list after a file's call read skipping once the file returns or ends, near the nesting
// limit: an assignment or an operand after another reads it one level deeper than a statement
// the call leads, inside blocks, loops and Subs alike; twice in one interpreter, local and
// global Subs.
#include "ScriptFiles.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/Gridlib.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// ret.txt returns 14, end.txt ends the run, set.txt sets x to 7.
class DeepListsAfterFiles : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so the script files are written afresh for
    // both tests and neither sees what the other left behind.
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once and GoogleTest then skips the test body, so a
        // temporary directory that could not be made shows as this one failure and not as a table
        // full of wrong values.
        ASSERT_TRUE(dir.isValid());
        // The first entry alone names std::pair; the list's element type is deduced from it as a
        // pair of const char pointers, and the bare braces after it convert to that. Putting a
        // bare-braced entry first would leave the type to be deduced from a later one, so keep one
        // spelled-out pair in the list.
        for (const auto& [name, body] :
             {std::pair{"ret.txt", "return 14\r\n"}, {"end.txt", "end\r\n"}, {"set.txt", "x = 7\r\n"}})
            writeScriptFile(dir, name, body);
    }
    // The directory is removed with its files when the fixture is destroyed, so it has to be a
    // member and not a local of SetUp: the scripts open the files while the test body runs.
    QTemporaryDir dir;
};

// "y = 0", then lead + INPORT('file') + the list "((…(1)…))" depth deep, in wrap, then tail
struct Row {
    // Makes a difference to the expectations in the "sub" wrap alone, where a global h outlives
    // the first run; the top, if and for rows come in pairs that expect the same with either
    // setting.
    bool global;
    // Left empty, the call leads its statement and its skipped list has one level more to spend:
    // after ret.txt at the top 399 groups still read, while any lead here, a lone "-" included,
    // stops at 398.
    const char* lead;
    const char* file;
    // Counts the opening parentheses, with as many closing ones. It must not be negative, since
    // scriptOf casts it to an unsigned size.
    int depth;
    std::string wrap; // top, if, for, sub
    // The script's last line. After ret.txt or end.txt at the top it does not decide the result: y
    // holds 0 there, yet the rows expect 14 from the file or the 1 inside the list.
    const char* tail;
    // Written as value|type, as in "14|integer". Each row fills either the value or the error of a
    // run and leaves the other empty.
    const char* value;
    const char* error;
    // What the same script gives when run again in the same interpreter. It differs from the first
    // run just in the global "sub" rows.
    const char* secondValue;
    const char* secondError;
};

// Builds one row's script. Lead "y = -", file end.txt, depth 2 and wrap "top" give three lines: "y
// = 0", "y = -INPORT('end.txt')((1))" and the tail.
std::string scriptOf(const Row& r)
{
    // Both runs of parentheses have the same length, so the text is balanced and a failing row can
    // fail for its nesting, not for a missing ")".
    const std::string list = std::string(std::size_t(r.depth), '(') + "1" + std::string(std::size_t(r.depth), ')');
    const std::string st = std::string(r.lead) + "INPORT('" + r.file + "')" + list;
    std::string body = st;
    if (r.wrap == "if")
        body = "if 1 then\r\n" + st + "\r\nend";
    else if (r.wrap == "for")
        body = "for j = 1 to 2\r\n" + st + "\r\nnext";
    else if (r.wrap == "sub")
        body = "sub h(m As Variant)\r\n" + st + "\r\nreturn 5\r\nend sub\r\nv = h(1)\r\nv";
    // The first line gives y an integer before the statement runs. The set.txt rows led by "y =
    // 'a' & " depend on it: their expected error is that a string cannot be assigned to the
    // integer y.
    return "y = 0\r\n" + body + "\r\n" + r.tail;
}

const Row kRows[] = {
        {false, "y = ", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {true, "y = ", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {false, "y = ", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = ", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = ", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = ", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = -", "end.txt", 398, "top", "y", "-1|integer", "", "-1|integer", ""},
        {true, "y = -", "end.txt", 398, "top", "y", "-1|integer", "", "-1|integer", ""},
        {false, "y = -", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = -", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = -", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = -", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = 1 = ", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {true, "y = 1 = ", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {false, "y = 1 = ", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 1 = ", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = 1 = ", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 1 = ", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "x = 2 * ", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {true, "x = 2 * ", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {false, "x = 2 * ", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "x = 2 * ", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "x = 2 * ", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "x = 2 * ", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "'a' & ", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {true, "'a' & ", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {false, "'a' & ", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "'a' & ", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "'a' & ", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "'a' & ", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "-", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {true, "-", "end.txt", 398, "top", "y", "1|integer", "", "1|integer", ""},
        {false, "-", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "-", "end.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "-", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "-", "end.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = 'a' & ", "ret.txt", 398, "top", "y", "14|integer", "", "14|integer", ""},
        {true, "y = 'a' & ", "ret.txt", 398, "top", "y", "14|integer", "", "14|integer", ""},
        {false, "y = 'a' & ", "set.txt", 398, "top", "y & x", "", "2行目 : y integer に stringは 代入できません", "", "2行目 : y integer に stringは 代入できません"},
        {true, "y = 'a' & ", "set.txt", 398, "top", "y & x", "", "2行目 : y integer に stringは 代入できません", "", "2行目 : y integer に stringは 代入できません"},
        {false, "y = 'a' & ", "ret.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 'a' & ", "ret.txt", 399, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = 'a' & ", "set.txt", 399, "top", "y & x", "", "2行目 : y integer に stringは 代入できません", "", "2行目 : y integer に stringは 代入できません"},
        {true, "y = 'a' & ", "set.txt", 399, "top", "y & x", "", "2行目 : y integer に stringは 代入できません", "", "2行目 : y integer に stringは 代入できません"},
        {false, "y = 'a' & ", "ret.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 'a' & ", "ret.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = 'a' & ", "set.txt", 400, "top", "y & x", "", "2行目 : y integer に stringは 代入できません", "", "2行目 : y integer に stringは 代入できません"},
        {true, "y = 'a' & ", "set.txt", 400, "top", "y & x", "", "2行目 : y integer に stringは 代入できません", "", "2行目 : y integer に stringは 代入できません"},
        {false, "", "ret.txt", 398, "top", "y", "14|integer", "", "14|integer", ""},
        {true, "", "ret.txt", 398, "top", "y", "14|integer", "", "14|integer", ""},
        {false, "", "set.txt", 398, "top", "y & x", "07|string", "", "07|string", ""},
        {true, "", "set.txt", 398, "top", "y & x", "07|string", "", "07|string", ""},
        {false, "", "ret.txt", 399, "top", "y", "14|integer", "", "14|integer", ""},
        {true, "", "ret.txt", 399, "top", "y", "14|integer", "", "14|integer", ""},
        {false, "", "set.txt", 399, "top", "y & x", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "", "set.txt", 399, "top", "y & x", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "", "ret.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "", "ret.txt", 400, "top", "y", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "", "set.txt", 400, "top", "y & x", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, "", "set.txt", 400, "top", "y & x", "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = 'a' & ", "end.txt", 397, "if", "y", "1|integer", "", "1|integer", ""},
        {true, "y = 'a' & ", "end.txt", 397, "if", "y", "1|integer", "", "1|integer", ""},
        {false, "", "end.txt", 397, "if", "y", "1|integer", "", "1|integer", ""},
        {true, "", "end.txt", 397, "if", "y", "1|integer", "", "1|integer", ""},
        {false, "y = 'a' & ", "end.txt", 398, "if", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 'a' & ", "end.txt", 398, "if", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, "", "end.txt", 398, "if", "y", "1|integer", "", "1|integer", ""},
        {true, "", "end.txt", 398, "if", "y", "1|integer", "", "1|integer", ""},
        {false, "y = 'a' & ", "end.txt", 399, "if", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 'a' & ", "end.txt", 399, "if", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, "", "end.txt", 399, "if", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "", "end.txt", 399, "if", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = 'a' & ", "end.txt", 397, "for", "y", "1|integer", "", "1|integer", ""},
        {true, "y = 'a' & ", "end.txt", 397, "for", "y", "1|integer", "", "1|integer", ""},
        {false, "", "end.txt", 397, "for", "y", "1|integer", "", "1|integer", ""},
        {true, "", "end.txt", 397, "for", "y", "1|integer", "", "1|integer", ""},
        {false, "y = 'a' & ", "end.txt", 398, "for", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 'a' & ", "end.txt", 398, "for", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, "", "end.txt", 398, "for", "y", "1|integer", "", "1|integer", ""},
        {true, "", "end.txt", 398, "for", "y", "1|integer", "", "1|integer", ""},
        {false, "y = 'a' & ", "end.txt", 399, "for", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 'a' & ", "end.txt", 399, "for", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, "", "end.txt", 399, "for", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "", "end.txt", 399, "for", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, "y = 'a' & ", "end.txt", 397, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 'a' & ", "end.txt", 397, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "", "end.txt", 397, "sub", "y", "0|integer", "", "0|integer", ""},
        {true, "", "end.txt", 397, "sub", "y", "0|integer", "", "", "2行目 : Sub：h は定義済です "},
        {false, "y = 'a' & ", "end.txt", 398, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 'a' & ", "end.txt", 398, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "", "end.txt", 398, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "", "end.txt", 398, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "y = 'a' & ", "end.txt", 399, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = 'a' & ", "end.txt", 399, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "", "end.txt", 399, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "", "end.txt", 399, "sub", "y", "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
};

TEST_F(DeepListsAfterFiles, NestingLimitWhereTheListIsRead)
{
    // All scripts are built before any c_str() is taken and the vector is left alone afterwards,
    // so the pointers put into the cases stay valid until runTwoRunCases is done. Filling both
    // vectors in one loop could move the strings under pointers already taken.
    std::vector<std::string> scripts;
    for (const Row& r : kRows)
        scripts.push_back(scriptOf(r));
    std::vector<TwoRunCase> cases;
    // The index ties scripts[i] to kRows[i]; both are in table order, so a row must not be left
    // out of the loop above.
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& r = kRows[i];
        // 20000 is the step limit, far enough away that no row here expects the step error; the
        // nesting limit is the one under test.
        cases.push_back({r.global, 64, 20000, scripts[i].c_str(), r.value, r.error, r.secondValue, r.secondError});
    }
    // The scripts name their files without a path, so the directory SetUp filled is handed over
    // with the cases.
    runTwoRunCases(cases, dir.path());
}

// the step limit met at the statement is said before its list's nesting
TEST_F(DeepListsAfterFiles, StepLimitBeforeTheList)
{
    struct StepRow {
        const char* lead;
        int depth;
        // Passes of a small loop run before the statement, there just to use up steps.
        int loops;
        const char* value;
        const char* error;
    };
    const StepRow rows[] = {
        {"y = 'a' & ", 398, 96, "1|integer", ""},
        {"y = 'a' & ", 398, 97, "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {"y = 'a' & ", 399, 96, "", "5行目 : エラー：式の入れ子が深すぎます"},
        {"y = 'a' & ", 399, 97, "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {"", 399, 96, "1|integer", ""},
        {"", 399, 97, "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {"", 400, 96, "", "5行目 : エラー：式の入れ子が深すぎます"},
        {"", 400, 97, "", "5行目 : エラー：実行ステップ数の上限を超えました"},
    };
    std::vector<std::string> scripts;
    for (const StepRow& r : rows)
        scripts.push_back("y = 0\r\nfor i = 1 to " + std::to_string(r.loops) + "\r\nk = i\r\nnext\r\n" + r.lead
                          + "INPORT('end.txt')" + std::string(std::size_t(r.depth), '(') + "1"
                          + std::string(std::size_t(r.depth), ')') + "\r\ny");
    std::vector<TwoRunCase> cases;
    // The step limit is 200 here, which is what makes one more pass matter. The second run repeats
    // the first one's expectations: steps are counted afresh, or the rows with 96 passes would
    // fail the second time. No Sub is defined, so the global setting is left false.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        cases.push_back({false, 64, 200, scripts[i].c_str(), rows[i].value, rows[i].error, rows[i].value, rows[i].error});
    runTwoRunCases(cases, dir.path());
}

} // namespace
