// Groups past the nesting limit after what the reader computes first: divisions, bare calls,
// calls, at the deepest that reads and one deeper, at the top and in recursive Subs, under a
// depth limit of 5, and the steps counted before the nesting error.
#include "ObservedRuns.h"
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

// One table row is a script template, the settings it runs with and the outcome expected from each
// of two runs. The tables fill it by position, so the order of the fields is part of their
// meaning: swapping k and n, both int, would still compile and would quietly build other scripts.
// A new field is best added at the end, with every table looked over.
struct NearRow {
    // Script lines are joined by \r\n, and the line numbers in the expected messages count them
    // from 1. The group is expanded in the script text, so inside a recursive Sub each level of
    // the recursion meets the same k parentheses again, on top of the nesting its callers already
    // hold.
    const char* text; // each "[[e]]" stands for e inside k parentheses, "@N" for n
    // The deepest k that still reads depends on what surrounds the group. After a left operand, as
    // in x = y / 2 + [[y]], 398 reads and 399 fails. Behind a one-line if, or as an argument in x
    // = h(w(c), [[c]]), the edge moves down to 397 and 398. Recursive rows start lower, at 250,
    // 300, 380 or 395, and let the calls use up the rest.
    int k;
    // The argument of the outermost call in the recursive scripts, so it sets how many levels are
    // made: f(@N) with 75 becomes f(75). Rows whose text has no @N carry 0 here.
    int n;
    // With true, the expected text also lists the names left after the run, and the second run
    // starts with those of the first still there. A script that defines a Sub then stops at its
    // sub line with a message that the Sub is already defined. With false no names are listed, and
    // both runs are expected to end alike.
    bool global;
    // The limit on nested calls, which is apart from the limit on nested expressions and has its
    // own message (呼び出しの入れ子 against 式の入れ子). Rows meant to reach the expression limit by recursion
    // need a value large enough to stay out of the way, such as 1000. The rows with 5 turn this
    // round: four levels of the Sub run and the fifth call is refused.
    int depthlimit;
    // A run that ends well is written as value|type, as in 3|double. One that fails is written as
    // ! with the line and message, then //. Names in braces follow for global rows, numbers shown
    // as the hex bits of a double: 4008000000000000 is 3, the x of y / 2 + y with y at 2. A name
    // missing from the braces was never assigned, which is how a row shows that the failing
    // statement stored nothing.
    const char* first; // what the two runs leave
    // Differs from first mainly in global rows that define a Sub. The second run does the lines
    // above the sub again and stops there, so c is back at 0 while x keeps what the first run gave
    // it. In the row that gives 2|double first, the second leaves c at 0 and x still at 2.
    const char* second;
};

// Adds only the step from NearRow to ObservedCase; the running and comparing is done by runCases
// of the base. GoogleTest makes a new fixture object for each TEST_F, so nothing kept in the
// fixture passes from one test to the next, though two runRows calls in the same test share one
// object.
class NestingNear : public ObservedRuns {
protected:
    // Works in two stages: every script of the table is built first, then the whole batch goes to
    // runCases in table order. Protected is enough, since TEST_F bodies are members of classes
    // derived from the fixture. An empty table builds nothing and hands runCases an empty list.
    void runRows(const std::vector<NearRow>& rows)
    {
        // Owns the text of the expanded scripts for the whole call. The cases are built from
        // pointers into these strings, so this vector has to live until runCases has returned.
        std::vector<std::string> scripts;
        // Must come before the loop. The loop adds exactly rows.size() strings, so with this room
        // the vector never reallocates and the strings stay where they are. Without it, growth
        // could move them, and a c_str() pointer taken earlier might no longer be valid, above all
        // for a short string that keeps its characters inside the object. Anyone who pushes more
        // than one script per row has to raise the reserve too.
        scripts.reserve(rows.size());
        // Needs no reserve of its own: when it grows, the cases move, but the strings they were
        // built from do not.
        std::vector<ObservedCase> cases;
        // One script and one case are added per row, so the two vectors stay in step and the cases
        // keep the order of the table.
        for (const NearRow& r : rows) {
            // A text "x = y + [[y]]" with k at 2 becomes "x = y + ((y))", and "g(@N)" with n at 75
            // becomes "g(75)". The result has to be stored before the next line, which takes the
            // pointer from the stored string and not from a temporary that would be gone at the
            // end of the statement.
            scripts.push_back(nestedText(r.text, r.k, r.n));
            // back() is the string pushed just above, so this line has to follow that push
            // directly. The 20000 is the same for every row; only the scope, the call depth limit,
            // the script and the two outcomes vary. The values are matched to the members of
            // ObservedCase by position.
            cases.push_back({r.global, r.depthlimit, 20000, scripts.back().c_str(), r.first, r.second});
        }
        // Called once, after the loop, while scripts is still in scope. Moving scripts into the
        // loop body would leave the earlier cases with pointers to strings already destroyed.
        runCases(cases);
    }
};

// divisions computed before the deep group fail first; those that do not leave the nesting error
// at the statement's line, nothing assigned; a division inside the group is never computed
const std::vector<NearRow> kDivisions = {
        {"y = 2\r\nx = y / 2 + [[y]]", 398, 0, false, 64, "3|double", "3|double"},
        {"y = 2\r\nx = y / 2 + [[y]]", 398, 0, true, 64, "3|double {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 4008000000000000 ''}", "3|double {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 4008000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]]", 399, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]]", 399, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"x = 1 / 0 + [[1]]", 398, 0, false, 64, "!1行目 : ゼロ除算エラー//", "!1行目 : ゼロ除算エラー//"},
        {"x = 1 / 0 + [[1]]", 398, 0, true, 64, "!1行目 : ゼロ除算エラー//", "!1行目 : ゼロ除算エラー//"},
        {"x = 1 / 0 + [[1]]", 399, 0, false, 64, "!1行目 : ゼロ除算エラー//", "!1行目 : ゼロ除算エラー//"},
        {"x = 1 / 0 + [[1]]", 399, 0, true, 64, "!1行目 : ゼロ除算エラー//", "!1行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y mod 0 * 2 & [[y]]", 398, 0, false, 64, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y mod 0 * 2 & [[y]]", 398, 0, true, 64, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y mod 0 * 2 & [[y]]", 399, 0, false, 64, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y mod 0 * 2 & [[y]]", 399, 0, true, 64, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 3\r\nx = y \\ 2 - y / 0 + [[y]]", 399, 0, false, 64, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 3\r\nx = y \\ 2 - y / 0 + [[y]]", 399, 0, true, 64, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4008000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4008000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y / 0]]", 398, 0, false, 64, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 2 + [[y / 0]]", 398, 0, true, 64, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y / 0]]", 399, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y / 0]]", 399, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 399, 0, false, 64, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 399, 0, true, 64, "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 4 < -[[y]]", 398, 0, false, 64, "0|double", "0|double"},
        {"y = 2\r\nx = y / 4 < -[[y]]", 398, 0, true, 64, "0|double {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 0 ''}", "0|double {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 0 ''}"},
        {"y = 2\r\nx = y / 4 < -[[y]]", 399, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 4 < -[[y]]", 399, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nif y then x = y / 4 & [[y]]", 397, 0, false, 64, "0.52|string", "0.52|string"},
        {"y = 2\r\nif y then x = y / 4 & [[y]]", 397, 0, true, 64, "0.52|string {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000006 0 '0.52'}", "0.52|string {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000006 0 '0.52'}"},
        {"y = 2\r\nif y then x = y / 4 & [[y]]", 398, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nif y then x = y / 4 & [[y]]", 398, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
};

// the same in a recursive Sub: the level that divides by zero or the one too deep, whichever
// the recursion comes to first
const std::vector<NearRow> kDivisionsInSubs = {
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = 1 / (n - 2) + [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 250, 75, true, 1000, "!5行目 : ゼロ除算エラー// {f 4000001 1000001 0 ''} {x 4000002 1000005 4010000000000000 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {x 4000002 1000005 4010000000000000 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = 1 / (n - 2) + [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 250, 76, true, 1000, "!5行目 : ゼロ除算エラー// {f 4000001 1000001 0 ''} {x 4000002 1000005 4010000000000000 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {x 4000002 1000005 4010000000000000 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = 1 / (n - 2) + [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 250, 77, true, 1000, "!5行目 : エラー：式の入れ子が深すぎます// {f 4000001 1000001 0 ''} {x 4000002 1000005 4012000000000000 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {x 4000002 1000005 4012000000000000 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = 1 / (n - 2) + [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 250, 78, true, 1000, "!5行目 : エラー：式の入れ子が深すぎます// {f 4000001 1000001 0 ''} {x 4000002 1000005 4015555555555555 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {x 4000002 1000005 4015555555555555 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = 1 / (n - 2) + [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 250, 77, true, 5, "!6行目 : エラー：呼び出しの入れ子が深すぎます// {f 4000001 1000001 0 ''} {x 4000002 1000005 405280e38e38e38e ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {x 4000002 1000005 405280e38e38e38e ''}"},
};

// calls and Subs called by their bare names before the deep group are made (their count left in
// c), then the nesting error, in statements led by a call or a literal too; an undefined name
// inside the group is never read
const std::vector<NearRow> kCalls = {
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 398, 0, false, 64, "2|double", "2|double"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 398, 0, true, 64, "2|double {c 4000002 1000004 3ff0000000000000 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 4000000000000000 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 4000000000000000 ''}"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 399, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 399, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g * 2 & g + [[c]]", 398, 0, false, 64, "222|string", "222|string"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g * 2 & g + [[c]]", 398, 0, true, 64, "222|string {c 4000002 1000004 4000000000000000 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '222'}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '222'}"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g * 2 & g + [[c]]", 399, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g * 2 & g + [[c]]", 399, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4000000000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nw(c) & [[c]]", 398, 0, false, 64, "01|string", "01|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nw(c) & [[c]]", 398, 0, true, 64, "01|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nw(c) & [[c]]", 399, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nw(c) & [[c]]", 399, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(c) * 2 + [[c]]", 398, 0, false, 64, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(c) * 2 + [[c]]", 398, 0, true, 64, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(c) * 2 + [[c]]", 399, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(c) * 2 + [[c]]", 399, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(1) + w(2) & [[c]]", 399, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(1) + w(2) & [[c]]", 399, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4000000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(1) / 0 + [[c]]", 399, 0, false, 64, "!6行目 : ゼロ除算エラー//", "!6行目 : ゼロ除算エラー//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(1) / 0 + [[c]]", 399, 0, true, 64, "!6行目 : ゼロ除算エラー// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(1) + [[zz]]", 399, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(1) + [[zz]]", 399, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n'a' & w(c) & [[c]]", 398, 0, false, 64, "a01|string", "a01|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n'a' & w(c) & [[c]]", 398, 0, true, 64, "a01|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n'a' & w(c) & [[c]]", 399, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n'a' & w(c) & [[c]]", 399, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nif 1 then 2 * w(c) + 1 & [[c]]", 397, 0, false, 64, "11|string", "11|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nif 1 then 2 * w(c) + 1 & [[c]]", 397, 0, true, 64, "11|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nif 1 then 2 * w(c) + 1 & [[c]]", 398, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nif 1 then 2 * w(c) + 1 & [[c]]", 398, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
};

// a call before the deep group recursing: each level makes its call before its own group
const std::vector<NearRow> kCallsInSubs = {
        {"x = ''\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n > 0 then x = g(n - 1) & [[c]]\r\nreturn c\r\nend sub\r\ng(@N)", 250, 0, true, 1000, "1|integer {x 4000002 1000006 0 ''} {c 4000002 1000004 3ff0000000000000 ''} {g 4000001 1000001 0 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000006 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"x = ''\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n > 0 then x = g(n - 1) & [[c]]\r\nreturn c\r\nend sub\r\ng(@N)", 250, 1, true, 1000, "2|integer {x 4000002 1000006 0 '22'} {c 4000002 1000004 4000000000000000 ''} {g 4000001 1000001 0 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000006 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"x = ''\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n > 0 then x = g(n - 1) & [[c]]\r\nreturn c\r\nend sub\r\ng(@N)", 250, 199, true, 1000, "!5行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000006 0 ''} {c 4000002 1000004 4060a00000000000 ''} {g 4000001 1000001 0 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000006 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"x = ''\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n > 0 then x = g(n - 1) & [[c]]\r\nreturn c\r\nend sub\r\ng(@N)", 250, 199, true, 5, "!5行目 : エラー：呼び出しの入れ子が深すぎます// {x 4000002 1000006 0 ''} {c 4000002 1000004 4010000000000000 ''} {g 4000001 1000001 0 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000006 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 1 + [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 73, true, 1000, "147|integer {x 4000002 1000004 4062600000000000 ''} {c 4000002 1000004 4052800000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 1 + [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 74, true, 1000, "149|integer {x 4000002 1000004 4062a00000000000 ''} {c 4000002 1000004 4052c00000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 1 + [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 75, true, 1000, "!7行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 0 ''} {c 4000002 1000004 4053000000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
};

// groups far past the limit: plain values, conditions, loop bounds, divisions and calls before
// them, a recursion's levels; the error at the statement's line all the same
const std::vector<NearRow> kFarPast = {
        {"y = 1\r\nx = [[y]]", 400, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 1\r\nx = [[y]]", 400, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}"},
        {"y = 1\r\nx = [[y]]", 420, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 1\r\nx = [[y]]", 420, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}"},
        {"y = 1\r\nx = [[y]]", 421, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 1\r\nx = [[y]]", 421, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}"},
        {"y = 1\r\nx = [[y]]", 600, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 1\r\nx = [[y]]", 600, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}"},
        {"y = 0\r\nif 1 then x = 1\r\nwhile [[y]]\r\nx = 2\r\nwend", 400, 0, false, 64, "!3行目 : エラー：式の入れ子が深すぎます//", "!3行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 0\r\nif 1 then x = 1\r\nwhile [[y]]\r\nx = 2\r\nwend", 400, 0, true, 64, "!3行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!3行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"y = 0\r\nif 1 then x = 1\r\nwhile [[y]]\r\nx = 2\r\nwend", 421, 0, false, 64, "!3行目 : エラー：式の入れ子が深すぎます//", "!3行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 0\r\nif 1 then x = 1\r\nwhile [[y]]\r\nx = 2\r\nwend", 421, 0, true, 64, "!3行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!3行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"for i = 1 to [[2]]\r\nx = i\r\nnext", 400, 0, false, 64, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"for i = 1 to [[2]]\r\nx = i\r\nnext", 400, 0, true, 64, "!1行目 : エラー：式の入れ子が深すぎます// {i 4000002 1000004 3ff0000000000000 ''}", "!1行目 : エラー：式の入れ子が深すぎます// {i 4000002 1000004 3ff0000000000000 ''}"},
        {"for i = 1 to [[2]]\r\nx = i\r\nnext", 421, 0, false, 64, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"for i = 1 to [[2]]\r\nx = i\r\nnext", 421, 0, true, 64, "!1行目 : エラー：式の入れ子が深すぎます// {i 4000002 1000004 3ff0000000000000 ''}", "!1行目 : エラー：式の入れ子が深すぎます// {i 4000002 1000004 3ff0000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]]", 400, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]]", 400, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]]", 419, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]]", 419, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]]", 421, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]]", 421, 0, true, 64, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 400, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 400, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 419, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 419, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 421, 0, false, 64, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g + [[c]]", 421, 0, true, 64, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 395, 0, true, 1000, "0|integer {f 4000001 1000001 0 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 395, 1, true, 1000, "1|double {f 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 395, 2, true, 1000, "2|double {f 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 395, 3, true, 1000, "!5行目 : エラー：式の入れ子が深すぎます// {f 4000001 1000001 0 ''} {x 4000002 1000004 4000000000000000 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {x 4000002 1000004 4000000000000000 ''}"},
};

// a call's other arguments read before its last one, whose groups go past the limit; a Sub
// recursing from the first argument, its levels made before the group
const std::vector<NearRow> kLastArguments = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(c), [[c]])", 397, 0, false, 64, "01|string", "01|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(c), [[c]])", 397, 0, true, 64, "01|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {x 4000002 1000006 0 '01'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {x 4000002 1000006 0 '01'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(c), [[c]])", 398, 0, false, 64, "!9行目 : エラー：式の入れ子が深すぎます//", "!9行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(c), [[c]])", 398, 0, true, 64, "!9行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nh(w(c), [[c]])", 398, 0, false, 64, "01|string", "01|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nh(w(c), [[c]])", 398, 0, true, 64, "01|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nh(w(c), [[c]])", 399, 0, false, 64, "!9行目 : エラー：式の入れ子が深すぎます//", "!9行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nh(w(c), [[c]])", 399, 0, true, 64, "!9行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(1) / 0, [[c]])", 398, 0, false, 64, "!9行目 : ゼロ除算エラー//", "!9行目 : ゼロ除算エラー//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(1) / 0, [[c]])", 398, 0, true, 64, "!9行目 : ゼロ除算エラー// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(1), w(2) & [[c]])", 399, 0, false, 64, "!9行目 : エラー：式の入れ子が深すぎます//", "!9行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(1), w(2) & [[c]])", 399, 0, true, 64, "!9行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4000000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = LEN(w(1) & [[c]])", 399, 0, false, 64, "!9行目 : エラー：式の入れ子が深すぎます//", "!9行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = LEN(w(1) & [[c]])", 399, 0, true, 64, "!9行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub r(n As Variant)\r\nif n < 1 then return 0\r\nx = h(r(n - 1), [[n]])\r\nreturn x\r\nend sub\r\nr(@N)", 380, 3, false, 1000, "!11行目 : エラー：h は未定義です//", "!11行目 : エラー：h は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub r(n As Variant)\r\nif n < 1 then return 0\r\nx = h(r(n - 1), [[n]])\r\nreturn x\r\nend sub\r\nr(@N)", 380, 3, true, 1000, "!12行目 : エラー：x は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {r 4000001 1000001 0 ''} {x 4000002 1000006 0 '01'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {r 4000001 1000001 0 ''} {x 4000002 1000006 0 '01'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub r(n As Variant)\r\nif n < 1 then return 0\r\nx = h(r(n - 1), [[n]])\r\nreturn x\r\nend sub\r\nr(@N)", 380, 6, false, 5, "!11行目 : エラー：h は未定義です//", "!11行目 : エラー：h は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub r(n As Variant)\r\nif n < 1 then return 0\r\nx = h(r(n - 1), [[n]])\r\nreturn x\r\nend sub\r\nr(@N)", 380, 6, true, 5, "!11行目 : エラー：呼び出しの入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {r 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {r 4000001 1000001 0 ''}"},
};

// names found nowhere: at the limit said to be undefined where they are read; past it after the
// left operands computed before them, or the nesting error where the deep group comes first
const std::vector<NearRow> kFoundNowhere = {
        {"y = 2\r\nx = y * 3 & nope + [[y]]", 398, 0, false, 64, "!2行目 : エラー：nope は未定義です//", "!2行目 : エラー：nope は未定義です//"},
        {"y = 2\r\nx = y * 3 & nope + [[y]]", 399, 0, false, 64, "!2行目 : エラー：nope は未定義です//", "!2行目 : エラー：nope は未定義です//"},
        {"y = 2\r\nx = y + [[nope]]", 398, 0, false, 64, "!2行目 : エラー：nope は未定義です//", "!2行目 : エラー：nope は未定義です//"},
        {"y = 2\r\nx = y + [[nope]]", 399, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 0\r\nx = 1 / y + nope + [[1]]", 399, 0, false, 64, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 0\r\nx = nope + 1 / y + [[1]]", 399, 0, false, 64, "!2行目 : エラー：nope は未定義です//", "!2行目 : エラー：nope は未定義です//"},
        {"y = 2\r\nx = y & -nope * [[y]]", 399, 0, false, 64, "!2行目 : エラー：nope は未定義です//", "!2行目 : エラー：nope は未定義です//"},
        {"y = 2\r\nx = y - y ^ zz < [[y]] & nope", 399, 0, false, 64, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nq = y * [[nope]] & zz", 399, 0, false, 64, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nq = y * (nope + [[1]])", 399, 0, false, 64, "!2行目 : エラー：nope は未定義です//", "!2行目 : エラー：nope は未定義です//"},
        {"y = 2\r\nif y then x = y & zz & [[y]]", 397, 0, false, 64, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nif y then x = y & zz & [[y]]", 398, 0, false, 64, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"x = 'a'\r\nx = x & nope & [[1]]", 398, 0, true, 64, "!2行目 : エラー：nope は未定義です// {x 4000002 1000006 0 'a'}", "!2行目 : エラー：nope は未定義です// {x 4000002 1000006 0 'a'}"},
        {"x = 'a'\r\nx = x & nope & [[1]]", 399, 0, true, 64, "!2行目 : エラー：nope は未定義です// {x 4000002 1000006 0 'a'}", "!2行目 : エラー：nope は未定義です// {x 4000002 1000006 0 'a'}"},
};

// the same in a recursive Sub, at the level where the name or the deep group is met first
const std::vector<NearRow> kFoundNowhereInSubs = {
        {"sub f(n As Variant)\r\nif n < 1 then\r\nx = n + [[nope]]\r\nreturn x\r\nend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 300, 48, true, 64, "!3行目 : エラー：nope は未定義です// {f 4000001 1000001 0 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nx = n + [[nope]]\r\nreturn x\r\nend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 300, 49, true, 64, "!3行目 : エラー：式の入れ子が深すぎます// {f 4000001 1000001 0 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nx = n / 2 + nope * [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 300, 49, true, 64, "!5行目 : エラー：nope は未定義です// {f 4000001 1000001 0 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nif n < 3 then x = n / (n - 1) + zz & [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 300, 51, true, 64, "!5行目 : エラー：zz は未定義です// {f 4000001 1000001 0 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nif n < 3 then x = n / (n - 1) + zz & [[n]]\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)", 300, 52, true, 64, "!5行目 : エラー：式の入れ子が深すぎます// {f 4000001 1000001 0 ''}", "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
};

} // namespace

// Shows which error wins when a statement holds both a division and a group that is too deep.
// Because the two have different messages, the expected text tells which of them was reached
// first.
TEST_F(NestingNear, DivisionsBeforeTheGroup)
{
    // Most templates come in pairs, one at the deepest k that reads and one a step deeper. With y
    // at 2, y / 2 + [[y]] gives 1 + 2 = 3 at 398 and the nesting error at 399. For 1 / 0 + [[1]]
    // both depths give the division error, as it stands left of the group. For y / 2 + [[y / 0]]
    // the division error shows at 398 only; at 399 the nesting error comes before the inner
    // division is done.
    runRows(kDivisions);
    runRows(kDivisionsInSubs);
}

// The Subs add 1 to c each time they run, so the c left behind counts the calls made before the
// error. This proves the order of the work, which the message alone could not: were the nesting
// error raised before the calls, c would be left at 0.
TEST_F(NestingNear, CallsBeforeTheGroup)
{
    // The result 01 of w(c) & [[c]] pins the order: w is given c while it is 0, adds 1 and returns
    // the 0, and only then does the group read c as 1. In the bare-name row that gives 222, the
    // digits are g * 2 with g at 1, the second g at 2, and c at 2. At 399 that same row fails, yet
    // c is left at 2, so both calls were made. With [[zz]] the nesting error is expected and not
    // the undefined name, as the group is never read to its inside.
    runRows(kCalls);
    // Here the groups are read on the way back up. g(74) makes 75 calls, the innermost returns c =
    // 75, and each of the 74 levels above adds y, which the last assignment left at 1, giving 149.
    // g(75) makes all 76 calls, then the innermost group is too deep and x stays 0. g(199) in the
    // one-line if fails on the way down instead: c stops at 133, so the base case was never
    // reached. With the depth limit at 5, c stops at 4.
    runRows(kCallsInSubs);
}

// Covers groups inside a call's argument list, where the arguments to the left must be done, with
// their side effects, before the last one fails.
TEST_F(NestingNear, CallsLastArgumentPastTheLimit)
{
    // For x = h(w(c), [[c]]) the edge is 397 and 398, but for the bare statement h(w(c), [[c]]) it
    // is 398 and 399, so the same k of 398 is expected to fail in one and to give 01 in the other.
    // The c of 1 in the failing rows shows that w ran first. In h(w(1) / 0, [[c]]) the division
    // error of the first argument wins. In the rows with r that are not global, h is not found
    // from inside r, so the expected error is the undefined name and no nesting limit is met.
    runRows(kLastArguments);
}

// Guards against a change of behaviour further out: the same message and line are expected at 400,
// 419, 420, 421 and 600 parentheses as one step past the limit, though not every template runs at
// every one of these depths.
TEST_F(NestingNear, FarPastTheLimit)
{
    // What is left behind shows how far each statement got. In the for rows i is already 1 when
    // the upper bound fails, and in the while rows x keeps the 1 given by the line above the loop,
    // never the 2 of its body. In the recursive rows k is 395 and the limit is met by few calls:
    // f(2) gives 2, while f(3) stores x for n = 3 and n = 2, then fails at n = 1 with x left at 2.
    runRows(kFarPast);
}

// Sets undefined names against the nesting limit. The scripts use two such names, nope and zz, so
// that the message tells not just the kind of error but also which name was read first.
TEST_F(NestingNear, NamesFoundNowhereNearTheLimit)
{
    // The place of the name decides. In y + [[nope]] the name is reported at 398, but at 399 the
    // group fails before it is read. In y * 3 & nope + [[y]] the name is left of the group and is
    // reported at both depths. Left to right holds among the left operands as well: with y at 0, 1
    // / y + nope gives the division error and nope + 1 / y gives the undefined name. For y *
    // [[nope]] & zz at 399 neither name is reported, since the group comes first.
    runRows(kFoundNowhere);
    // With k at 300, f(48) meets [[nope]] at n = 0, 49 calls deep, where the group still reads and
    // the name is reported; f(49) meets it 50 deep and gets the nesting error. Where nope stands
    // left of the group outside any if, f(49) reports it at once, in its first level. The template
    // with zz starts its inner statement at n = 2, and its expected message changes from the name
    // at f(51) to the nesting error at f(52), so these two values must not be shifted.
    runRows(kFoundNowhereInSubs);
}

// the steps of the calls before the group are counted, each limit met at its own line
TEST(NestingNearSteps, CallsCountedBeforeTheNestingError)
{
    // 399 is one step past the deepest group that reads in this position, so the run does all its
    // calls and then ends in the nesting error. The script calls g twice by its bare name, and no
    // @N occurs in it, so n is left out of the call.
    const std::string bare = nestedText("c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nx = g * 2 & g + [[c]]", 399);
    const std::string listed =
        nestedText("c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = w(1) + w(2) & [[c]]", 399);
    // The list holds script lines: 2 for the sub, 6 for the statement, then 3 4 4 for the body,
    // once for each of the two calls. If a call were skipped or made after the nesting error, one
    // of those stretches would be missing. The loop goes over pointers to the two named strings,
    // so no text is copied and s->c_str() stays valid through the sweep. The messages are written
    // here without the leading ! and closing // that the table rows use.
    for (const std::string* s : {&bare, &listed})
        runStepSweep({false, s->c_str(), "2 6 3 4 4 3 4 4", "", "6行目 : エラー：式の入れ子が深すぎます", "",
                      "6行目 : エラー：式の入れ子が深すぎます"});
}

// the steps of the other arguments' calls are counted before the last argument's nesting error
TEST(NestingNearSteps, CallsOtherArgumentsCountedFirst)
{
    const std::string s = nestedText("c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, "
                                     "b As Variant)\r\nreturn a & b\r\nend sub\r\nh(w(c), [[c]])",
                                     399);
    runStepSweep({false, s.c_str(), "2 6 9 3 4 4", "", "9行目 : エラー：式の入れ子が深すぎます", "",
                  "9行目 : エラー：式の入れ子が深すぎます"});
}
