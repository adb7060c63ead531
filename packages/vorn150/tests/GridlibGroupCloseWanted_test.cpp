// A group left open inside a list fails with the group's "')'がありません", at the symbol standing
// where its ")" should; the list's own ")" missing fails with ")がありません". In a text's index a
// ")" standing where a group's operand is wanted is read as an empty operand, so the groups want
// one close more than they show. Read skipping, a call's arguments end at a text led by ")" as at
// their ")", and the group around the call goes on to the next line. Errors and their lines,
// every step limit, run twice with local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define HEAD "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n"
#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

struct Row {
    std::string script;
    const char* value; // local and global Subs alike, the first run
    const char* error;
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

// sub: the Sub the script defines, whose second definition fails with global Subs
void runRows(const std::vector<Row>& rows, const char* sub = nullptr)
{
    const std::string defined = sub ? std::string("1行目 : Sub：") + sub + " は定義済です " : std::string();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script.c_str(), r.value, r.error, sub ? "" : r.value, sub ? defined.c_str() : r.error},
        });
        runStepSweep({false, r.script.c_str(), r.lines, r.value, r.error, r.value, r.error}, sub ? sub : "f");
    }
}

// f(2): the body between "v = 0" and the return after it
std::string inF(const std::string& body)
{
    return BUMP "sub f(n As Variant)\r\nv = 0\r\n" + body + "\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt";
}

// "y = t(((…(\r\n\r\n)…)) # 1)": the innermost group's operand takes the first ")", the outermost
// group is left wanting its own at what follows the closes, on that symbol's line
TEST(GroupCloseWanted, EmptyOperandInATextsIndex)
{
    const char* const group = "6行目 : ')'がありません";
    for (int k : {100, 395, 396}) {
        SCOPED_TRACE(k);
        const std::string open(std::size_t(k), '('), close(std::size_t(k), ')');
        std::vector<Row> rows;
        for (const char* end : {" # 1)", " #\r\n1)", ",\r\n1)", " 1)"}) {
            rows.push_back({HEAD "y = t(" + open + "\r\n\r\n" + close + end + "\r\ny", "", group, "2 3 4"});
            rows.push_back({HEAD "return t(" + open + "\r\n\r\n" + close + end, "", group, "2 3 4 4"});
            rows.push_back({HEAD "t(" + open + "\r\n\r\n" + close + end, "", group, "2 3 4"});
        }
        // one close more: the groups closed, the index's list wants its ")"
        rows.push_back({HEAD "y = t(" + open + "\r\n" + close + ") 1)\r\ny", "", "5行目 : )がありません", "2 3 4"});
        // the operand after a sign taken by a ")" over a line end
        rows.push_back({HEAD "y = t(" + open + "n -\r\n" + close + " 1)\r\ny", "", "5行目 : ')'がありません", "2 3 4"});
        runRows(rows);
    }
}

// "x = (bump(1 ')x') + (n": the text closes bump's list, and the group "(n" fails at the next
// line's word; nothing is called
TEST(GroupCloseWanted, SkippedListClosedByATextLedByAClose)
{
    runRows(
        {
            {BUMP "if 0 then\r\nx = (bump(1 ')x') + (n\r\nend\r\ncnt", "", "8行目 : ')'がありません", "5 6 7"},
            {inF("if n > 5 then\r\nx = (bump(1 ')x') + (n\r\nend"), "", "10行目 : ')'がありません", "5 6 13 7 8 9"},
            {inF("for i = 5 to 3\r\nx = (bump(1 ')x') + (n\r\nnext"), "", "10行目 : ')'がありません",
             "5 6 13 7 8 8 8 9"},
            {inF("if n > 5 then x = (bump(1 ')x') + (n"), "", "9行目 : ')'がありません", "5 6 11 7 8 8"},
            // skipped on the passes before the last, which reads it too
            {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nx = (bump(1 ')x') + (n\r\nnext"), "",
             "11行目 : ')'がありません", "5 6 14 7 8 8 8 9 9 10"},
            // what follows the text read on as after the list: nothing fails
            {inF("if n > 5 then\r\nx = (bump(1 ')x') + 1\r\nend"), "e0|string", "", "5 6 13 7 8 9 11 11"},
            {inF("if n > 5 then\r\nx = bump(1 ')x') (n)\r\nend"), "e0|string", "", "5 6 13 7 8 9 9 9 11 11"},
        },
        "bump");
    // a text's index read skipping is read as a call's list: the text closes it, nothing fails
    // before the name found nowhere after the block
    runRows({
        {HEAD "if k = 2 then\r\ny = t(n + #x ')')\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です",
         "2 3 4 5 5 6 7"},
        {HEAD "if k = 2 then\r\ny = t(n + 1 ')')\r\nend if\r\ny = nope\r\nk", "", "7行目 : エラー：nope は未定義です",
         "2 3 4 5 5 6 7"},
    });
}

} // namespace
