// Groups past the nesting limit after what the reader computes first: left operands ending in a
// literal, names after the group, runs of groups deeper than are parsed; at the top and in
// recursive Subs, local and global, under step and depth limits.
#include "ObservedRuns.h"
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

// One row is one script, run twice, and what each run should leave. The tables fill the fields by
// position, so their order is part of every row: k, n and depthlimit are all int, and two of them
// swapped would still compile and quietly test something else. A row ending 398, 0, false, 64,
// 20000 and two texts has groups 398 deep, no recursion, names kept local to the run, calls
// bounded by 64 and steps by 20000. A field added anywhere but at the end means editing the rows
// of all the tables.
struct DeepRow {
    const char* text; // each "[[e]]" stands for e inside k parentheses, "@N" for n
    // Most values stand on either side of a limit. The value of an assignment at the top reads a
    // group of 398 and fails at 399. x = w([[c]]) + 1 has spent one level on the call's list, so
    // it reads 397 and fails at 398, while w([[c]]) leading its own statement still reads 398. A
    // one-line if costs a level too: if 1 then y = -[[1]] reads 397 and fails at 398. Values from
    // 419 to 430 are for runs at and past the depth the parser follows. Rows without a marker
    // carry 0.
    int k;
    // The first argument of a Sub that calls itself with n - 1 down to 0, so n + 1 bodies are
    // entered when nothing stops them: g(73) leaves 74 in c. Each call uses up some of the
    // nesting, which is how a group of only 250 meets the limit. Where a plain assignment makes
    // the call, the group still reads at n 74 and fails at 75; where the call stands in a one-line
    // if's part, it reads at 49 and fails at 50. Rows without "@N" carry 0.
    int n;
    // Decides whether names outlive the run. With true, the Subs and variables of the first run
    // are still there in the second, so a script defining a Sub stops at that definition as
    // already defined, unless the step limit stops it sooner. With false, the second run starts
    // without them and ends as the first did. A global script with no Sub, such as y = -[[1]],
    // also ends the same way twice, since assigning to a variable again is allowed. Both forms of
    // a script are listed where both matter, because their expectations differ.
    bool global;
    // How deep calls may stand inside calls. 64 is enough for scripts that do not recurse; the
    // recursive ones take 1000, because g(75) needs 76 bodies open at once and would otherwise
    // stop on its calls before its groups reach the nesting limit. One row sets 5 to see the call
    // limit win: four bodies start and the fifth call is refused, with an error that speaks of
    // calls and not of the expression's nesting.
    int depthlimit;
    long long steplimit;
    // A run that ends well is written as its value, a bar and the type, as in 1|double; a failed
    // one as "!", the error with its line, and "//". After a global run each name left follows in
    // braces. The long hexadecimal field there holds the bits of a double, so 3ff0000000000000 is
    // 1, 4024000000000000 is 10 and 4026000000000000 is 11, and the quotes hold a text, as in
    // '1a1'. A name missing from the braces was never made, which is how a failed assignment
    // shows.
    const char* first; // what the two runs leave
    const char* second;
};

// A fixture, so that the tables share one way from rows to cases and can check what the runs leave
// behind as well as how they end. The error alone cannot tell whether a call was made before the
// group: x = w(c) * 2 + [[c]] at 399 and x = w([[c]]) + 1 at 398 end with the same message but for
// its line, yet the first leaves c at 1 because w ran, and the second leaves it at 0. The running
// itself is done by runCases, which comes from the base class.
class DeepOperands : public ObservedRuns {
protected:
    // Expands each row's text, pairs it with the row's limits and expectations, and hands the
    // whole list over at the end. The row for y = -[[1]] with k 398 and global true becomes a
    // script whose first line is the sign, 398 opening parentheses, the 1 and 398 closing ones,
    // and a case made of true, 64, 20000, a pointer to that script and the two texts. Row order is
    // kept. An empty table would pass an empty list and check nothing, so a table that loses its
    // rows does not fail by itself.
    void runRows(const std::vector<DeepRow>& rows)
    {
        // Owns the expanded scripts. The cases hold only bare pointers into these strings, so the
        // vector has to stay alive, and its strings in place, until runCases has returned. A
        // string made inside the loop body and dropped at the end of the pass would leave its case
        // pointing at freed memory. The expected texts need no owner, because they are string
        // literals and last as long as the program.
        std::vector<std::string> scripts;
        // Needed for correctness, not just speed. Without it the vector would grow as rows are
        // added and move its strings to new storage, and a pointer taken earlier with c_str()
        // could then dangle. Short scripts are the ones at risk: y = - -1 followed by a line
        // holding y is 11 characters, which common libraries store inside the string object
        // itself, so moving the object moves the text. The loop adds exactly one string per row,
        // so the size reserved here is never exceeded.
        scripts.reserve(rows.size());
        // Filled in step with scripts, so that case i belongs to row i and to string i. This
        // vector may grow freely: moving a case copies the pointers in it, and the characters they
        // point to stay where they are. That is why the other vector gets a reserve and this one
        // does not.
        std::vector<ObservedCase> cases;
        // Each row gives one case, local or global as the row says, and the two runs of it happen
        // inside runCases. Nothing is added for the other setting, unlike the last test here,
        // which builds a local and a global case from every script. That is why many scripts stand
        // twice in the tables, first with false and then with true. Rows are taken by reference
        // and left unchanged, so nothing in a table depends on an earlier row.
        for (const DeepRow& r : rows) {
            // Both numbers are put into the text at once: with k 250 and n 73, g(@N) becomes g(73)
            // and [[y]] becomes y inside 250 pairs of parentheses. The n of 0 in rows without "@N"
            // has nothing to replace. The result is stored before a pointer to it is taken, since
            // the value returned by the call is a temporary that is gone at the end of this
            // statement.
            scripts.push_back(nestedText(r.text, r.k, r.n));
            // back() is the string added one line up, so the pointer belongs to this row; the two
            // statements have to stay in this order. The case starts with the global setting, then
            // the call limit and the step limit, and only then the script, which is not the order
            // of DeepRow. k and n do not appear, as they are already worked into the text. The
            // step limit follows the call limit directly, so changing these two round would
            // compile and alter what is tested.
            cases.push_back({r.global, r.depthlimit, r.steplimit, scripts.back().c_str(), r.first, r.second});
        }
        // Called once, after the loop, when every string stands in its final place and both
        // vectors are still in scope. Calling it with one case at a time inside the loop would
        // work too, but the list would then no longer be seen as a whole.
        runCases(cases);
    }
};

// left operands whose last symbol is a literal before the operator: each computed, its calls
// made, before the nesting error; a literal closed by a group is read by the reader as ever; the
// steps of the calls counted up to every step limit; in a recursive Sub, at the call depth limit too
const std::vector<DeepRow> kLiteralLast = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 398, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 398, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & 'a' & [[c]]\r\nx", 398, 0, false, 64, 20000, "1a1|string", "1a1|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & 'a' & [[c]]\r\nx", 398, 0, true, 64, 20000, "1a1|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '1a1'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '1a1'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2.5 - [[c]]\r\nx", 398, 0, false, 64, 20000, "-1|double", "-1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2.5 - [[c]]\r\nx", 398, 0, true, 64, 20000, "-1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 bff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 bff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(3) ^ 2 & 1 + [[c]]\r\nx", 398, 0, false, 64, 20000, "911|string", "911|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(3) ^ 2 & 1 + [[c]]\r\nx", 398, 0, true, 64, 20000, "911|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '911'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '911'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) * 0 / 0 + [[c]]\r\nx", 398, 0, false, 64, 20000, "!10行目 : ゼロ除算エラー//", "!10行目 : ゼロ除算エラー//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) * 0 / 0 + [[c]]\r\nx", 398, 0, true, 64, 20000, "!10行目 : ゼロ除算エラー// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = (w(c) * 2) + [[c]]\r\nx", 398, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = (w(c) * 2) + [[c]]\r\nx", 398, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + g * 3 & [[c]]\r\nx", 398, 0, false, 64, 20000, "3311|string", "3311|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + g * 3 & [[c]]\r\nx", 398, 0, true, 64, 20000, "3311|string {c 4000002 1000004 4026000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '3311'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '3311'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(c) * 2 & [[c]]", 398, 0, false, 64, 20000, "01|string", "01|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(c) * 2 & [[c]]", 398, 0, true, 64, 20000, "01|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nif 1 then 3 * w(c) - 1 & [[c]]", 398, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nif 1 then 3 * w(c) - 1 & [[c]]", 398, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & 'a' & [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & 'a' & [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2.5 - [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2.5 - [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(3) ^ 2 & 1 + [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(3) ^ 2 & 1 + [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) * 0 / 0 + [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : ゼロ除算エラー//", "!10行目 : ゼロ除算エラー//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) * 0 / 0 + [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : ゼロ除算エラー// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = (w(c) * 2) + [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = (w(c) * 2) + [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + g * 3 & [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + g * 3 & [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4026000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(c) * 2 & [[c]]", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(c) * 2 & [[c]]", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nif 1 then 3 * w(c) - 1 & [[c]]", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nif 1 then 3 * w(c) - 1 & [[c]]", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 1, "!2行目 : エラー：実行ステップ数の上限を超えました//", "!2行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 1, "!2行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''}", "!2行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 2, "!6行目 : エラー：実行ステップ数の上限を超えました//", "!6行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 2, "!6行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 3, "!10行目 : エラー：実行ステップ数の上限を超えました//", "!10行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 3, "!10行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 4, "!3行目 : エラー：実行ステップ数の上限を超えました//", "!3行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 4, "!3行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 5, "!4行目 : エラー：実行ステップ数の上限を超えました//", "!4行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 5, "!4行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 6, "!4行目 : エラー：実行ステップ数の上限を超えました//", "!4行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 6, "!4行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 2 - [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 73, true, 1000, 20000, "6.89465506498968E23|integer {x 4000002 1000004 44e2400000000000 ''} {c 4000002 1000004 4052800000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 2 - [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 74, true, 1000, 20000, "1.39782047892941E24|integer {x 4000002 1000004 44f2800000000000 ''} {c 4000002 1000004 4052c00000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 2 - [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 75, true, 1000, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 0 ''} {c 4000002 1000004 4053000000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 2 - [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 75, true, 5, 20000, "!7行目 : エラー：呼び出しの入れ子が深すぎます// {x 4000002 1000004 0 ''} {c 4000002 1000004 4010000000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 4052000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 4052000000000000 ''}"},
};

// names inside or after the group too deep are never looked up: found nowhere, a Sub taking
// none or a sheet, the nesting error stands after the calls; one read before the group is said
// to be undefined
const std::vector<DeepRow> kNamesAfter = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[zz]]\r\nx", 398, 0, false, 64, 20000, "!10行目 : エラー：zz は未定義です//", "!10行目 : エラー：zz は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[zz]]\r\nx", 398, 0, true, 64, 20000, "!10行目 : エラー：zz は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & [[g]]\r\nx", 398, 0, false, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます//", "!7行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & [[g]]\r\nx", 398, 0, true, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[c]] + zz\r\nx", 398, 0, false, 64, 20000, "!10行目 : エラー：zz は未定義です//", "!10行目 : エラー：zz は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[c]] + zz\r\nx", 398, 0, true, 64, 20000, "!10行目 : エラー：zz は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + zz * [[1]]\r\nx", 398, 0, false, 64, 20000, "!10行目 : エラー：zz は未定義です//", "!10行目 : エラー：zz は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + zz * [[1]]\r\nx", 398, 0, true, 64, 20000, "!10行目 : エラー：zz は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[SELF]]\r\nx", 398, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[SELF]]\r\nx", 398, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & [[nope]] & zz", 398, 0, false, 64, 20000, "!10行目 : エラー：nope は未定義です//", "!10行目 : エラー：nope は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & [[nope]] & zz", 398, 0, true, 64, 20000, "!10行目 : エラー：nope は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & -[[g]]", 398, 0, false, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます//", "!7行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & -[[g]]", 398, 0, true, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[zz]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[zz]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & [[g]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & [[g]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[c]] + zz\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[c]] + zz\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + zz * [[1]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：zz は未定義です//", "!10行目 : エラー：zz は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + zz * [[1]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：zz は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[SELF]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[SELF]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & [[nope]] & zz", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & [[nope]] & zz", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & -[[g]]", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & -[[g]]", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 1 + [[nope]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 73, true, 1000, 20000, "!7行目 : エラー：nope は未定義です// {x 4000002 1000004 0 ''} {c 4000002 1000004 4052800000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 1 + [[nope]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 74, true, 1000, 20000, "!7行目 : エラー：nope は未定義です// {x 4000002 1000004 0 ''} {c 4000002 1000004 4052c00000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 1 + [[nope]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 75, true, 1000, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 0 ''} {c 4000002 1000004 4053000000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
};

// more groups than are parsed: after one sign, or leading a statement, the first group past the
// limit fails and nothing after the run is read; two signs are a syntax error. After operands,
// those are computed as far as the reader computes them before the group, which is never read
const std::vector<DeepRow> kPastTheParser = {
        {"y = -[[1]]\r\ny", 397, 0, false, 64, 20000, "-1|integer", "-1|integer"},
        {"y = -[[1]]\r\ny", 397, 0, true, 64, 20000, "-1|integer {y 4000002 1000004 bff0000000000000 ''}", "-1|integer {y 4000002 1000004 bff0000000000000 ''}"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 397, 0, false, 64, 20000, "4|double", "4|double"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 397, 0, true, 64, 20000, "4|double {x 4000002 1000004 4000000000000000 ''} {y 4000002 1000005 4010000000000000 ''}", "4|double {x 4000002 1000004 4000000000000000 ''} {y 4000002 1000005 4010000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 397, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 397, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 397, 0, false, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"y = -[[nope]]\r\ny", 397, 0, true, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"if 1 then y = -[[1]]\r\ny", 397, 0, false, 64, 20000, "-1|integer", "-1|integer"},
        {"if 1 then y = -[[1]]\r\ny", 397, 0, true, 64, 20000, "-1|integer {y 4000002 1000004 bff0000000000000 ''}", "-1|integer {y 4000002 1000004 bff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 397, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 397, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 397, 0, false, 64, 20000, "!11行目 : エラー：nope は未定義です//", "!11行目 : エラー：nope は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 397, 0, true, 64, 20000, "!11行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 397, 0, false, 64, 20000, "!3行目 : エラー：c は未定義です//", "!3行目 : エラー：c は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 397, 0, true, 64, 20000, "!14行目 : ')'がありません// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"y = -[[1]]\r\ny", 398, 0, false, 64, 20000, "-1|integer", "-1|integer"},
        {"y = -[[1]]\r\ny", 398, 0, true, 64, 20000, "-1|integer {y 4000002 1000004 bff0000000000000 ''}", "-1|integer {y 4000002 1000004 bff0000000000000 ''}"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 398, 0, false, 64, 20000, "4|double", "4|double"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 398, 0, true, 64, 20000, "4|double {x 4000002 1000004 4000000000000000 ''} {y 4000002 1000005 4010000000000000 ''}", "4|double {x 4000002 1000004 4000000000000000 ''} {y 4000002 1000005 4010000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 398, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 398, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 398, 0, false, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"y = -[[nope]]\r\ny", 398, 0, true, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"if 1 then y = -[[1]]\r\ny", 398, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 398, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 398, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 398, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 398, 0, false, 64, 20000, "!11行目 : エラー：nope は未定義です//", "!11行目 : エラー：nope は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 398, 0, true, 64, 20000, "!11行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 398, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 398, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"y = -[[1]]\r\ny", 399, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[1]]\r\ny", 399, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 399, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 399, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 399, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 399, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 399, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[nope]]\r\ny", 399, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 399, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 399, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 399, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 399, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 399, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 399, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"y = -[[1]]\r\ny", 421, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[1]]\r\ny", 421, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 421, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 421, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 421, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 421, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 421, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[nope]]\r\ny", 421, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 421, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 421, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 421, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 421, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 421, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 421, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 421, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 421, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"y = -[[1]]\r\ny", 430, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[1]]\r\ny", 430, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 430, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 430, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 430, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 430, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 430, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[nope]]\r\ny", 430, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 430, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 430, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 430, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 430, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 430, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 430, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 430, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 430, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]]\r\nx", 419, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]]\r\nx", 419, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 0 + [[y]]", 419, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 0 + [[y]]", 419, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = zz / 2 + [[y]]", 419, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = zz / 2 + [[y]]", 419, 0, true, 64, 20000, "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[nope]] & nope", 419, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[nope]] & nope", 419, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 419, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 419, 0, true, 64, 20000, "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]] / 0", 419, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]] / 0", 419, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y + [[y]]]]", 419, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y + [[y]]]]", 419, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + (1 / 0) * [[y]]", 419, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 2 + (1 / 0) * [[y]]", 419, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 419, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 419, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]]\r\nx", 420, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]]\r\nx", 420, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 0 + [[y]]", 420, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 0 + [[y]]", 420, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = zz / 2 + [[y]]", 420, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = zz / 2 + [[y]]", 420, 0, true, 64, 20000, "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[nope]] & nope", 420, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[nope]] & nope", 420, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 420, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 420, 0, true, 64, 20000, "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]] / 0", 420, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]] / 0", 420, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y + [[y]]]]", 420, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y + [[y]]]]", 420, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + (1 / 0) * [[y]]", 420, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 2 + (1 / 0) * [[y]]", 420, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 420, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 420, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]]\r\nx", 421, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]]\r\nx", 421, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 0 + [[y]]", 421, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 0 + [[y]]", 421, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = zz / 2 + [[y]]", 421, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = zz / 2 + [[y]]", 421, 0, true, 64, 20000, "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[nope]] & nope", 421, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[nope]] & nope", 421, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 421, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 421, 0, true, 64, 20000, "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]] / 0", 421, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]] / 0", 421, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y + [[y]]]]", 421, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y + [[y]]]]", 421, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + (1 / 0) * [[y]]", 421, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 2 + (1 / 0) * [[y]]", 421, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 421, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 421, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]]\r\nx", 430, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]]\r\nx", 430, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 0 + [[y]]", 430, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 0 + [[y]]", 430, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = zz / 2 + [[y]]", 430, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = zz / 2 + [[y]]", 430, 0, true, 64, 20000, "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[nope]] & nope", 430, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[nope]] & nope", 430, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 430, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = y / 2 + zz * [[y]]", 430, 0, true, 64, 20000, "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：zz は未定義です// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y]] / 0", 430, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y]] / 0", 430, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + [[y + [[y]]]]", 430, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / 2 + [[y + [[y]]]]", 430, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 2 + (1 / 0) * [[y]]", 430, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 2 + (1 / 0) * [[y]]", 430, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 430, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 430, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
};

// lists and groups opened past the limit before any list is closed: nothing is called, the
// nesting error at once; a name found nowhere, a division, a comparison or a Sub named bare read
// before the group still read as ever, an element's list too
const std::vector<DeepRow> kNothingCalled = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w([[c]]) + 1\r\nx", 397, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w([[c]]) + 1\r\nx", 397, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = 1 + h(2, [[c]])\r\nx", 397, 0, false, 64, 20000, "21|double", "21|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = 1 + h(2, [[c]])\r\nx", 397, 0, true, 64, 20000, "21|double {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 4035000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 4035000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(w([[1]]), 2)\r\nx", 397, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(w([[1]]), 2)\r\nx", 397, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(nope, [[c]])\r\nx", 397, 0, false, 64, 20000, "!14行目 : エラー：nope は未定義です//", "!14行目 : エラー：nope は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(nope, [[c]])\r\nx", 397, 0, true, 64, 20000, "!14行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(1 / 0, [[c]])\r\nx", 397, 0, false, 64, 20000, "!14行目 : ゼロ除算エラー//", "!14行目 : ゼロ除算エラー//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(1 / 0, [[c]])\r\nx", 397, 0, true, 64, 20000, "!14行目 : ゼロ除算エラー// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w(g * [[c]])\r\nx", 397, 0, false, 64, 20000, "100|double", "100|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w(g * [[c]])\r\nx", 397, 0, true, 64, 20000, "100|double {c 4000002 1000004 4026000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 4059000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000005 4059000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = LEN([[y]])\r\nx", 397, 0, false, 64, 20000, "1|integer", "1|integer"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = LEN([[y]])\r\nx", 397, 0, true, 64, 20000, "1|integer {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nv = 1\r\nx = v([[1]])\r\nx", 397, 0, false, 64, 20000, "!15行目 : 配列ではありません//", "!15行目 : 配列ではありません//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nv = 1\r\nx = v([[1]])\r\nx", 397, 0, true, 64, 20000, "!15行目 : 配列ではありません// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {v 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {v 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw([[c]])", 397, 0, false, 64, 20000, "0|integer", "0|integer"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw([[c]])", 397, 0, true, 64, 20000, "0|integer {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(w([[1]]), 2)", 397, 0, false, 64, 20000, "12|string", "12|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(w([[1]]), 2)", 397, 0, true, 64, 20000, "12|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\n1 + w([[c]])", 397, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\n1 + w([[c]])", 397, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(1, g * [[c]])", 397, 0, false, 64, 20000, "1100|string", "1100|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(1, g * [[c]])", 397, 0, true, 64, 20000, "1100|string {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\ny = 1\r\ny + w([[c]])", 397, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\ny = 1\r\ny + w([[c]])", 397, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw(1 < [[c]])", 397, 0, false, 64, 20000, "0|double", "0|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw(1 < [[c]])", 397, 0, true, 64, 20000, "0|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w([[c]]) + 1\r\nx", 398, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w([[c]]) + 1\r\nx", 398, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = 1 + h(2, [[c]])\r\nx", 398, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = 1 + h(2, [[c]])\r\nx", 398, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(w([[1]]), 2)\r\nx", 398, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(w([[1]]), 2)\r\nx", 398, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(nope, [[c]])\r\nx", 398, 0, false, 64, 20000, "!14行目 : エラー：nope は未定義です//", "!14行目 : エラー：nope は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(nope, [[c]])\r\nx", 398, 0, true, 64, 20000, "!14行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(1 / 0, [[c]])\r\nx", 398, 0, false, 64, 20000, "!14行目 : ゼロ除算エラー//", "!14行目 : ゼロ除算エラー//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(1 / 0, [[c]])\r\nx", 398, 0, true, 64, 20000, "!14行目 : ゼロ除算エラー// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w(g * [[c]])\r\nx", 398, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w(g * [[c]])\r\nx", 398, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = LEN([[y]])\r\nx", 398, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = LEN([[y]])\r\nx", 398, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nv = 1\r\nx = v([[1]])\r\nx", 398, 0, false, 64, 20000, "!15行目 : 配列ではありません//", "!15行目 : 配列ではありません//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nv = 1\r\nx = v([[1]])\r\nx", 398, 0, true, 64, 20000, "!15行目 : 配列ではありません// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {v 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {v 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw([[c]])", 398, 0, false, 64, 20000, "0|integer", "0|integer"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw([[c]])", 398, 0, true, 64, 20000, "0|integer {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(w([[1]]), 2)", 398, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(w([[1]]), 2)", 398, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\n1 + w([[c]])", 398, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\n1 + w([[c]])", 398, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(1, g * [[c]])", 398, 0, false, 64, 20000, "1100|string", "1100|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(1, g * [[c]])", 398, 0, true, 64, 20000, "1100|string {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\ny = 1\r\ny + w([[c]])", 398, 0, false, 64, 20000, "!15行目 : エラー：式の入れ子が深すぎます//", "!15行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\ny = 1\r\ny + w([[c]])", 398, 0, true, 64, 20000, "!15行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw(1 < [[c]])", 398, 0, false, 64, 20000, "0|double", "0|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw(1 < [[c]])", 398, 0, true, 64, 20000, "0|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w([[c]]) + 1\r\nx", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w([[c]]) + 1\r\nx", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = 1 + h(2, [[c]])\r\nx", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = 1 + h(2, [[c]])\r\nx", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(w([[1]]), 2)\r\nx", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(w([[1]]), 2)\r\nx", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(nope, [[c]])\r\nx", 399, 0, false, 64, 20000, "!14行目 : エラー：nope は未定義です//", "!14行目 : エラー：nope は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(nope, [[c]])\r\nx", 399, 0, true, 64, 20000, "!14行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(1 / 0, [[c]])\r\nx", 399, 0, false, 64, 20000, "!14行目 : ゼロ除算エラー//", "!14行目 : ゼロ除算エラー//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(1 / 0, [[c]])\r\nx", 399, 0, true, 64, 20000, "!14行目 : ゼロ除算エラー// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w(g * [[c]])\r\nx", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = w(g * [[c]])\r\nx", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = LEN([[y]])\r\nx", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = LEN([[y]])\r\nx", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nv = 1\r\nx = v([[1]])\r\nx", 399, 0, false, 64, 20000, "!15行目 : 配列ではありません//", "!15行目 : 配列ではありません//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nv = 1\r\nx = v([[1]])\r\nx", 399, 0, true, 64, 20000, "!15行目 : 配列ではありません// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {v 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''} {v 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw([[c]])", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw([[c]])", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(w([[1]]), 2)", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(w([[1]]), 2)", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\n1 + w([[c]])", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\n1 + w([[c]])", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(1, g * [[c]])", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nh(1, g * [[c]])", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\ny = 1\r\ny + w([[c]])", 399, 0, false, 64, 20000, "!15行目 : エラー：式の入れ子が深すぎます//", "!15行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\ny = 1\r\ny + w([[c]])", 399, 0, true, 64, 20000, "!15行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw(1 < [[c]])", 399, 0, false, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます//", "!14行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nw(1 < [[c]])", 399, 0, true, 64, 20000, "!14行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = LEN([[y]]) + g(n - 1)\r\nreturn x\r\nend sub\r\ng(@N)", 250, 73, true, 1000, 20000, "211|integer {x 4000002 1000004 406a600000000000 ''} {c 4000002 1000004 4052800000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = LEN([[y]]) + g(n - 1)\r\nreturn x\r\nend sub\r\ng(@N)", 250, 74, true, 1000, 20000, "214|integer {x 4000002 1000004 406ac00000000000 ''} {c 4000002 1000004 4052c00000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = LEN([[y]]) + g(n - 1)\r\nreturn x\r\nend sub\r\ng(@N)", 250, 75, true, 1000, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 0 ''} {c 4000002 1000004 4052c00000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
};

// a sign after a sign is no operand: the reader fails there, whatever follows it; a name found
// nowhere alone in its groups, after a sign or none, fails where it stands within the limit (a
// grid or a Sub by that name is read as ever), past it the nesting fails first
const std::vector<DeepRow> kSignsAndLoneNames = {
        {"y = - -1\r\ny", 0, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"x = 2\r\ny = -+x\r\ny", 0, 0, true, 64, 20000, "!2行目 : 式の構文エラー// {x 4000002 1000004 4000000000000000 ''}", "!2行目 : 式の構文エラー// {x 4000002 1000004 4000000000000000 ''}"},
        {"y = + -[[nope]]\r\ny", 3, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"x = 1\r\nx = - -[[x]] * 2\r\nx", 398, 0, true, 64, 20000, "!2行目 : 式の構文エラー// {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : 式の構文エラー// {x 4000002 1000004 3ff0000000000000 ''}"},
        {"sub g()\r\ny = 1\r\ny = - -y\r\nend sub\r\ng()", 0, 0, false, 64, 20000, "!3行目 : 式の構文エラー//", "!3行目 : 式の構文エラー//"},
        {"sub g()\r\ny = 1\r\ny = - -y\r\nend sub\r\ng()", 0, 0, true, 64, 20000, "!3行目 : 式の構文エラー// {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"y = -[[nope]]\r\ny", 1, 0, false, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"y = +[[nope]]\r\ny", 3, 0, true, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"x = 1\r\nx = [[nope]]\r\nx", 2, 0, true, 64, 20000, "!2行目 : エラー：nope は未定義です// {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：nope は未定義です// {x 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 1\r\nx = -[[nope]])\r\nx", 2, 0, true, 64, 20000, "!2行目 : エラー：nope は未定義です// {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：nope は未定義です// {x 4000002 1000004 3ff0000000000000 ''}"},
        {"y = -nope\r\ny", 0, 0, true, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"y = -[[SELF]]\r\ny", 2, 0, true, 64, 20000, "|grid {y 4000002 1000008 8000000000000000 ''}", "|grid {y 4000002 1000008 8000000000000000 ''}"},
        {"sub nope()\r\nreturn 3\r\nend sub\r\ny = -[[nope]]\r\ny", 2, 0, true, 64, 20000, "-3|integer {nope 4000001 1000001 0 ''} {y 4000002 1000004 c008000000000000 ''}", "!1行目 : Sub：nope は定義済です // {nope 4000001 1000001 0 ''} {y 4000002 1000004 c008000000000000 ''}"},
        {"sub g()\r\ny = -[[nope]]\r\nend sub\r\ng()", 2, 0, false, 64, 20000, "!2行目 : エラー：nope は未定義です//", "!2行目 : エラー：nope は未定義です//"},
        {"y = -nope\r\ny", 0, 0, true, 64, 1, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"sub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\ny = -[[nope]]\r\nend sub\r\ng(@N)", 250, 49, true, 1000, 20000, "!3行目 : エラー：nope は未定義です// {g 4000001 1000001 0 ''}", "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''}"},
        {"sub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\ny = -[[nope]]\r\nend sub\r\ng(@N)", 250, 50, true, 1000, 20000, "!3行目 : エラー：式の入れ子が深すぎます// {g 4000001 1000001 0 ''}", "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''}"},
};

// a one-line if's assignment past the parser's depth: its left operands and calls computed,
// then the nesting error; read skipping it fails too; at the step limits and in a recursive Sub
const std::vector<DeepRow> kDeepThenParts = {
        {"if 0 then y = -[[1]]\r\ny = 2\r\ny", 421, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 1\r\nif y then y = -[[1]] else y = 3\r\ny", 421, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}"},
        {"y = 2\r\nif y then x = y / 0 + [[y]]\r\nx", 421, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"if 1 then x = zz / 2 + [[1]]\r\nx", 430, 0, false, 64, 20000, "!1行目 : エラー：zz は未定義です//", "!1行目 : エラー：zz は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nif w(1) then x = w(2) * [[c]]\r\nc", 421, 0, true, 64, 20000, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4000000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 421, 0, false, 64, 1, "!2行目 : エラー：実行ステップ数の上限を超えました//", "!2行目 : エラー：実行ステップ数の上限を超えました//"},
        {"y = 2\r\nif y then x = y / 2 + [[y]]\r\nx", 421, 0, false, 64, 2, "!2行目 : エラー：実行ステップ数の上限を超えました//", "!2行目 : エラー：実行ステップ数の上限を超えました//"},
        {"sub g()\r\ny = 2\r\nif y then x = y / 0 + [[y]]\r\nreturn x\r\nend sub\r\ng()", 421, 0, false, 64, 20000, "!3行目 : ゼロ除算エラー//", "!3行目 : ゼロ除算エラー//"},
        {"sub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\nif 1 then y = n / 0 + [[n]]\r\nend sub\r\ng(@N)", 421, 30, true, 1000, 20000, "!3行目 : ゼロ除算エラー// {g 4000001 1000001 0 ''}", "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''}"},
};

// a group too deep in a left operand: the operands before it computed in turn, those after it
// never read, their names never looked up; divisions before it fail first, inside it never; a
// division, "=" or a logical operator whose right operand holds the group never applied
const std::vector<DeepRow> kGroupInALeftOperand = {
        {"y = 2\r\nx = y / 2 + [[y]] & 5\r\nx", 398, 0, true, 64, 20000, "35|string {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000006 0 '35'}", "35|string {y 4000002 1000004 4000000000000000 ''} {x 4000002 1000006 0 '35'}"},
        {"y = 2\r\nx = y / 2 + [[y]] & 5\r\nx", 399, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y / 0 + [[y]] & nope", 399, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 2 + [[y]] & 1 / 0", 399, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 0\r\nx = 3 / y + [[y]] - 4", 399, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 0 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 0 ''}"},
        {"y = 2\r\nx = zz + [[y]] * 3", 399, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = y + zz * [[y]] * 3", 399, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = 1 / 0 < [[y]] + zz", 399, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y * [[y]] ^ 2 / 0", 399, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y & (1 / 0 + [[y]]) & 2", 399, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y & (y - [[y]] * 2) & 1 / 0", 399, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y / [[y]] + 1", 399, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y mod 0 + [[y]] mod 0", 399, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y / 0 + [[y]] & nope", 421, 0, true, 64, 20000, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y + [[y]] & ROWCOUNT", 399, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"sub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\nx = n / 2 + [[n]] & nope\r\nend sub\r\ng(@N)", 250, 49, true, 1000, 20000, "!3行目 : エラー：nope は未定義です// {g 4000001 1000001 0 ''}", "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''}"},
        {"sub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\nx = n / 2 + [[n]] & nope\r\nend sub\r\ng(@N)", 250, 50, true, 1000, 20000, "!3行目 : エラー：式の入れ子が深すぎます// {g 4000001 1000001 0 ''}", "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''}"},
        {"sub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\nx = 1 / n + [[n]] & nope\r\nend sub\r\ng(@N)", 250, 50, true, 1000, 20000, "!3行目 : ゼロ除算エラー// {g 4000001 1000001 0 ''}", "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''}"},
        {"y = 0\r\nx = 3 / y + [[y]] - 4", 399, 0, true, 64, 1, "!2行目 : エラー：実行ステップ数の上限を超えました// {y 4000002 1000004 0 ''}", "!2行目 : エラー：実行ステップ数の上限を超えました// {y 4000002 1000004 0 ''}"},
        {"y = 0\r\nx = 3 / y + [[y]] - 4", 399, 0, true, 64, 2, "!2行目 : ゼロ除算エラー// {y 4000002 1000004 0 ''}", "!2行目 : ゼロ除算エラー// {y 4000002 1000004 0 ''}"},
        {"y = 0\r\nx = y / y / [[y]]", 399, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = zz / [[y]] + 1", 399, 0, false, 64, 20000, "!2行目 : エラー：zz は未定義です//", "!2行目 : エラー：zz は未定義です//"},
        {"y = 2\r\nx = y mod 0 * [[y]]", 399, 0, false, 64, 20000, "!2行目 : ゼロ除算エラー//", "!2行目 : ゼロ除算エラー//"},
        {"y = 2\r\nx = y = [[y]] + nope", 399, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"y = 2\r\nx = y = [[y]] + nope", 398, 0, false, 64, 20000, "!2行目 : エラー：nope は未定義です//", "!2行目 : エラー：nope は未定義です//"},
        {"y = 2\r\nx = y and [[y]] or zz", 399, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\nx = y xor nope / [[y]]", 399, 0, false, 64, 20000, "!2行目 : エラー：nope は未定義です//", "!2行目 : エラー：nope は未定義です//"},
        {"y = 2\r\nx = y / (y - [[y]]) / 0", 399, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
};

// a statement led by groups, or a sign and groups, opening past the limit: nothing after them
// read, no call made; within the limit, computed whole
const std::vector<DeepRow> kGroupsLeadingAStatement = {
        {"-[[1]] & 2", 399, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"+[[1]]", 398, 0, false, 64, 20000, "1|integer", "1|integer"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nif 1 then [[c]] & w(1)\r\nc", 399, 0, true, 64, 20000, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n-[[c]] + w(1)", 399, 0, true, 64, 20000, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n-[[c]] + w(1)", 398, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\n[[n]] & w(n)\r\nreturn c\r\nend sub\r\ng(@N)", 250, 49, true, 1000, 20000, "!8行目 : エラー：x は定義済です // {c 4000002 1000004 4000000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\n[[n]] & w(n)\r\nreturn c\r\nend sub\r\ng(@N)", 250, 50, true, 1000, 20000, "!8行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n[[c]] + w(1)", 399, 0, true, 64, 1, "!2行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''}", "!2行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''}"},
};

// a list after a variable holding neither text nor an array, its argument past the limit: the
// variable fails as its "(" is met; text is indexed, its argument read to the nesting error
const std::vector<DeepRow> kListsAfterScalars = {
        {"v = 1\r\nv = v([[1]])\r\nv", 399, 0, true, 64, 20000, "!2行目 : 配列ではありません// {v 4000002 1000004 3ff0000000000000 ''}", "!2行目 : 配列ではありません// {v 4000002 1000004 3ff0000000000000 ''}"},
        {"v = 'abc'\r\nx = v([[2]])\r\nx", 398, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {v 4000002 1000006 0 'abc'}", "!2行目 : エラー：式の入れ子が深すぎます// {v 4000002 1000006 0 'abc'}"},
        {"v = 'abc'\r\nx = v([[2]])\r\nx", 399, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {v 4000002 1000006 0 'abc'}", "!2行目 : エラー：式の入れ子が深すぎます// {v 4000002 1000006 0 'abc'}"},
        {"sub f()\r\nv = 1\r\nx = v([[1]])\r\nend sub\r\nf()", 399, 0, false, 64, 20000, "!3行目 : 配列ではありません//", "!3行目 : 配列ではありません//"},
        {"v = 1\r\nif 1 then x = v([[1]])\r\nx", 399, 0, true, 64, 20000, "!2行目 : 配列ではありません// {v 4000002 1000004 3ff0000000000000 ''}", "!2行目 : 配列ではありません// {v 4000002 1000004 3ff0000000000000 ''}"},
        {"v = 1\r\nx = v([[1]])\r\nx", 399, 0, true, 64, 2, "!2行目 : 配列ではありません// {v 4000002 1000004 3ff0000000000000 ''}", "!2行目 : 配列ではありません// {v 4000002 1000004 3ff0000000000000 ''}"},
        {"v = 1\r\nsub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\nx = v([[n]])\r\nend sub\r\ng(@N)", 250, 50, true, 1000, 20000, "!4行目 : 配列ではありません// {v 4000002 1000004 3ff0000000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {v 4000002 1000004 3ff0000000000000 ''} {g 4000001 1000001 0 ''}"},
};

// a call whose last argument goes past the limit, a name found nowhere in an argument before
// it: the arguments before that one computed, their calls made, then the name said to be
// undefined; assigned or a statement of its own, at the step limits and in a recursive Sub
const std::vector<DeepRow> kNowhereBeforeTheLastArgument = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(nope, [[c]])\r\nx", 399, 0, true, 64, 20000, "!14行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub h(a As Variant, b As Variant, d As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(g, nope, [[c]])\r\nx", 399, 0, true, 64, 20000, "!14行目 : エラー：nope は未定義です// {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant, d As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(w(y) / 0, nope, [[c]])\r\nx", 399, 0, true, 64, 20000, "!10行目 : ゼロ除算エラー// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant, d As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(w(y), y + nope, [[c]])\r\nx", 398, 0, true, 64, 20000, "!10行目 : エラー：nope は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant, d As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\nx = h(nope2, nope, [[c]])\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：nope2 は未定義です//", "!10行目 : エラー：nope2 は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = 1 + h(nope, [[c]])\r\nx", 399, 0, true, 64, 20000, "!9行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(1), nope, [[c]])\r\nx", 399, 0, true, 64, 3, "!9行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant, d As Variant)\r\nreturn a & b\r\nend sub\r\nx = h(w(1), nope, [[c]])\r\nx", 399, 0, true, 64, 6, "!4行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub g(n As Variant)\r\nif n > 0 then x = g(n - 1)\r\nx = h(nope, [[n]])\r\nend sub\r\ng(@N)", 250, 50, true, 1000, 20000, "!6行目 : エラー：nope は未定義です// {h 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!1行目 : Sub：h は定義済です // {h 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant, d As Variant)\r\nreturn a & b\r\nend sub\r\nh(w(1), nope, [[c]])\r\nc", 399, 0, true, 64, 20000, "!9行目 : エラー：nope は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant, d As Variant)\r\nreturn a & b\r\nend sub\r\nh(1 / 0, nope, [[c]])\r\nc", 399, 0, false, 64, 20000, "!9行目 : ゼロ除算エラー//", "!9行目 : ゼロ除算エラー//"},
};

TEST_F(DeepOperands, LeftOperandsEndingInALiteral)
{
    // The last rows recurse. y is global, so whenever a group is read it holds 1, set by the
    // innermost call that assigns it. g(0) returns c, which is 74 for g(73); doubling and taking
    // off 1 seventy-three times gives 73 * 2^73 + 1, the 6.89E23 expected. At 75 the call for n =
    // 1 meets the nesting limit after g(0) has returned, so c is 76. With a call limit of 5,
    // bodies start for 75, 74, 73 and 72 only, leaving c at 4 and y at 72.
    runRows(kLiteralLast);
}

TEST_F(DeepOperands, NamesAfterTheGroupTooDeep)
{
    runRows(kNamesAfter);
}

TEST_F(DeepOperands, GroupsPastThoseParsed)
{
    // The later scripts put operands before the group and run at 419, 420, 421 and 430, with the
    // same outcome each time. y / 0 + [[y]] fails by division, zz / 2 + [[y]] and y / 2 + zz *
    // [[y]] by the unknown name, as these stand before the group. In y / 2 + [[nope]] & nope and y
    // / 2 + [[y]] / 0 the trouble lies inside or after the group, so the nesting error is given. y
    // stays at 2 in the global runs and no x appears, since the assignment never finishes.
    runRows(kPastTheParser);
}

// A call runs once its list is closed, so a group too deep inside the list leaves c at 0, unlike
// the left operands of kLiteralLast. The edge moves with the form: x = w([[c]]) + 1 and 1 +
// w([[c]]) read up to 397, the statement w([[c]]) up to 398, and h(w([[1]]), 2), with two lists
// open, reads 397 as a statement but fails there when assigned. A Sub named bare has no list to
// wait for: w(g * [[c]]) leaves c at 10 even when its group fails.
TEST_F(DeepOperands, ListsOpenedPastTheLimitBeforeAnyCall)
{
    // The recursive rows have LEN([[y]]) before the call, so y is read while it still holds this
    // call's own n. For g(73) the lengths of 1 to 9 add 9, those of 10 to 73 add 64 * 2 = 128, and
    // g(0) returns 74, which makes 211; g(74) adds two more digits and returns 75, which makes
    // 214. At 75 the group fails in the call for n = 1 before g(0) is made, so c is 75, one less
    // than in kLiteralLast, where the call stands before the group.
    runRows(kNothingCalled);
}

// The sign rule does not depend on depth, so several rows carry k 0 or 3: - -1, -+x and +
// -[[nope]] are syntax errors, and in the last the unknown name is not reported, since reading
// stops at the second sign. A lone name is looked up and not rejected as such. -[[nope]] gives -3
// when a Sub nope returning 3 exists, and -[[SELF]] leaves a grid. With one closing parenthesis
// too many, -[[nope]]) still reports nope, as the name is met first.
TEST_F(DeepOperands, SignsAfterSignsAndNamesAloneInGroups)
{
    runRows(kSignsAndLoneNames);
}

TEST_F(DeepOperands, ThenPartsPastTheParser)
{
    runRows(kDeepThenParts);
}

// Operators apply as soon as both their operands are known, and a group too deep stops everything
// to its right. y / 2 + [[y]] & 5 gives 1 + 2, then the text 35, at 398; at 399 x is not made.
// With y at 0, y / y / [[y]] fails by its first division, whose operands both stand before the
// group. y / [[y]] + 1 gives the nesting error, because its only division still waits for the
// group. x = y = [[y]] + nope reports nope at 398 and the nesting at 399.
TEST_F(DeepOperands, GroupsTooDeepInALeftOperand)
{
    runRows(kGroupInALeftOperand);
}

TEST_F(DeepOperands, GroupsLeadingAStatement)
{
    // In the recursive rows c is what separates the two depths. With g(50) the innermost call
    // fails at its groups, w is never called and c is 0. With g(49) the groups read: w runs for n
    // = 0 and again for n = 1, so c is 2, and x holds the 1 returned by g(0). That run then ends
    // with the error that x is already defined, so the row's proof that the nesting held lies in c
    // and x, not in a value.
    runRows(kGroupsLeadingAStatement);
}

TEST_F(DeepOperands, ListsAfterScalarsPastTheLimit)
{
    runRows(kListsAfterScalars);
}

// Arguments are computed from left to right until the unknown name. h(g, nope, [[c]]) leaves c at
// 10, as g ran first; h(w(y) / 0, nope, [[c]]) fails by its division with c at 1; h(nope2, nope,
// [[c]]) reports nope2, the first of the two. h itself is never entered, so how many parameters it
// declares does not show: one row passes three arguments to an h of two. The error is the same at
// 398, where the call's list already puts the group one too deep.
TEST_F(DeepOperands, NamesFoundNowhereBeforeTheLastArgument)
{
    runRows(kNowhereBeforeTheLastArgument);
}

// a Sub named bare, the last operand read before a call's list opens past the limit: called,
// then the nesting error; after the call's other arguments, read as variables and literals; a
// name found nowhere after the group never looked up
#define BARE_HEAD "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub e()\r\nreturn 1 / 0\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\n"
const std::vector<DeepRow> kSubsNamedBareBeforeTheGroup = {
        {BARE_HEAD "h(y, g * [[c]])\r\nc", 398, 0, true, 64, 20000, "10|integer {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {BARE_HEAD "h(y, g * [[c]])\r\nc", 399, 0, true, 64, 20000, "!17行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {BARE_HEAD "h(y, g * [[c]])\r\nc", 399, 0, false, 64, 20000, "!17行目 : エラー：式の入れ子が深すぎます//", "!17行目 : エラー：式の入れ子が深すぎます//"},
        {BARE_HEAD "x = w(y + g * [[c]])\r\nx", 398, 0, true, 64, 20000, "!17行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {BARE_HEAD "x = w(e * [[c]])\r\nx", 398, 0, false, 64, 20000, "!12行目 : ゼロ除算エラー//", "!12行目 : ゼロ除算エラー//"},
        {BARE_HEAD "x = w(g & [[c]]) + zz\r\nx", 398, 0, true, 64, 20000, "!17行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {BARE_HEAD "x = h(1, g ^ [[c]])\r\nx", 399, 0, true, 64, 20000, "!17行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
        {BARE_HEAD "x = h(1, g ^ [[c]])\r\nx", 399, 0, true, 64, 2, "!6行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {BARE_HEAD "x = h(1, g ^ [[c]])\r\nx", 399, 0, true, 64, 3, "!10行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {BARE_HEAD "x = w(g * 2 * [[c]])\r\nx", 398, 0, true, 64, 20000, "!17行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4024000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {e 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {y 4000002 1000004 4000000000000000 ''}"},
};
#undef BARE_HEAD

TEST_F(DeepOperands, SubsNamedBareBeforeTheGroup)
{
    runRows(kSubsNamedBareBeforeTheGroup);
}

// the Sub called there runs as deep as the call's list stands: a group in its body that reads
// from a statement of its own fails when called from inside the list
TEST_F(DeepOperands, SubNamedBareRunsAtTheListsDepth)
{
    auto script = [](int body) {
        return "c = 0\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q()\r\nc = c + 10\r\nreturn "
               + nestedText("[[c]]", body) + "\r\nend sub\r\nx = q\r\nx = w(q * " + nestedText("[[c]]", 398) + ")\r\nx";
    };
    const std::string fits = script(394), deeper = script(395);
    runCases({
            {true, 64, 20000, fits.c_str(), "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4034000000000000 ''} {w 4000001 1000001 0 ''} {q 4000001 1000001 0 ''} {x 4000002 1000004 4024000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {q 4000001 1000001 0 ''} {x 4000002 1000004 4024000000000000 ''}"},
            {true, 64, 20000, deeper.c_str(), "!7行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4034000000000000 ''} {w 4000001 1000001 0 ''} {q 4000001 1000001 0 ''} {x 4000002 1000004 4024000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {q 4000001 1000001 0 ''} {x 4000002 1000004 4024000000000000 ''}"},
    });
}

// a text indexed by one argument opening past the limit: nothing in it computed or looked up,
// the nesting error; a local text in a Sub too. Read skipping, an assignment's value of more
// groups than are parsed, after one sign or none, fails at the nesting whatever follows
#define TEXT_HEAD "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nv = 'abc'\r\n"
const std::vector<DeepRow> kTextsAndSkippedPastTheParser = {
        {TEXT_HEAD "x = v([[w(1)]])\r\nc", 398, 0, true, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {v 4000002 1000006 0 'abc'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {v 4000002 1000006 0 'abc'}"},
        {TEXT_HEAD "x = v([[nope]])\r\nc", 399, 0, true, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {v 4000002 1000006 0 'abc'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {v 4000002 1000006 0 'abc'}"},
        {TEXT_HEAD "sub s(n As Variant)\r\nt = 'xyz'\r\nx = t([[n]])\r\nreturn x\r\nend sub\r\ns(1)", 396, 0, false, 64, 20000, "x|string", "x|string"},
        {TEXT_HEAD "sub s(n As Variant)\r\nt = 'xyz'\r\nx = t([[n]])\r\nreturn x\r\nend sub\r\ns(1)", 397, 0, false, 64, 20000, "!9行目 : エラー：式の入れ子が深すぎます//", "!9行目 : エラー：式の入れ子が深すぎます//"},
        {"if 0 then y = [[1]]\r\ny = 2\r\ny", 421, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 0 then y = - -[[1]]\r\ny = 2\r\ny", 421, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"sub s()\r\nreturn 1\r\ny = -[[nope]]\r\nend sub\r\nx = s\r\nx", 421, 0, false, 64, 20000, "1|integer", "1|integer"},
        {"if 0 then\r\ny = -[[1]] + zz\r\nend\r\n3", 430, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"if 0 then y = -[[1]]\r\ny = 2\r\ny", 420, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
};
#undef TEXT_HEAD

// Read skipping, the value opening groups right after its "=" (and one sign) as deep as the
// parser follows: the reader fails at the first past the limit, on the statement's line, in a
// loop's later pass too; a sign after the sign fails as it is read, deep or not
const std::vector<DeepRow> kSkippedAtTheParsersDepth = {
        {"if 0 then\r\ny = -[[1]]\r\nend\r\n3", 10, 0, false, 64, 20000, "3|integer", "3|integer"},
        {"if 0 then\r\ny = -[[1]]\r\nend\r\n3", 420, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//",
         "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"if 0 then\r\ny = [[1]]\r\nend\r\n3", 420, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//",
         "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 1\r\nfor i = 1 to 2\r\nif i > 1 then\r\ny = -[[1]]\r\nend\r\nx = x + i\r\nnext\r\nx", 420, 0, false, 64,
         20000, "!4行目 : エラー：式の入れ子が深すぎます//", "!4行目 : エラー：式の入れ子が深すぎます//"},
        {"if 0 then\r\ny = - -1\r\nend\r\n3", 0, 0, false, 64, 20000, "!2行目 : 式の構文エラー//", "!2行目 : 式の構文エラー//"},
        {"x = 1\r\nif 0 then\r\ny = - +x\r\nend\r\n3", 0, 0, false, 64, 20000, "!3行目 : 式の構文エラー//",
         "!3行目 : 式の構文エラー//"},
        {"if 0 then\r\ny = - -[[1]]\r\nend\r\n3", 420, 0, false, 64, 20000, "!2行目 : 式の構文エラー//",
         "!2行目 : 式の構文エラー//"},
        // failing inside the groups: as deep as the reader's nesting allows, the failure there; one
        // deeper, the nesting error first
        {"x = 1\r\nif 0 then\r\ny = -[[1 +* 2]]\r\nend\r\n3", 397, 0, false, 64, 20000, "!3行目 : 式の構文エラー//",
         "!3行目 : 式の構文エラー//"},
        {"x = 1\r\nif 0 then\r\ny = -[[1 +* 2]]\r\nend\r\n3", 398, 0, false, 64, 20000,
         "!3行目 : エラー：式の入れ子が深すぎます//", "!3行目 : エラー：式の入れ子が深すぎます//"},
        // no sign: the value goes on over the line end, the "end" read as its operand
        {"if 0 then\r\ny = 'a' & \r\nend\r\n3", 0, 0, false, 64, 20000, "!4行目 : if文のElse又はEndがありません//",
         "!4行目 : if文のElse又はEndがありません//"},
};

TEST_F(DeepOperands, TextsAndSkippedValuesPastTheParser)
{
    runRows(kTextsAndSkippedPastTheParser);
}

TEST_F(DeepOperands, SkippedAtTheParsersDepth)
{
    runRows(kSkippedAtTheParsersDepth);
}

} // namespace

// a division among the call's arguments before the Sub named bare is read first: it fails there
// before the Sub is called or the group read
TEST(DivisionsBeforeABareSub, FailBeforeTheCall)
{
    const std::string head = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\n"
                             "return c\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = 2\r\n";
    // Each script has a division by zero to the left of g, and a deep group to its right. In the
    // first the call leads its statement, so 398 groups would still read there and the division
    // fails with no nesting error waiting behind it; in the assigned forms the group is past the
    // limit and the division has to win. The doubled backslash is a single one in the script. The
    // array owns the texts that the cases point into, so it must last until they have run.
    const std::string scripts[] = {
            head + "h(1 / 0, g * " + nestedText("[[c]]", 398) + ")\r\nc",
            head + "x = w(y mod 0 + g * " + nestedText("[[c]]", 398) + ")\r\nx",
            head + "if 1 then h(1 / 0, g * " + nestedText("[[c]]", 398) + ")\r\nc",
            head + "x = h(4 \\ 0, g * " + nestedText("[[c]]", 399) + ")\r\nx",
    };
    const char* zero = "14行目 : ゼロ除算エラー";
    // These are TwoRunCase entries, which compare a value and an error for each run and do not
    // look at the variables left, so c cannot be checked here as it is in the tables above. The
    // order of the errors is what the test rests on. The vector may grow while it is filled, since
    // the entries hold pointers into scripts, which stays put.
    std::vector<TwoRunCase> cases;
    // The reference is needed: s has to be the element of the array itself. Taken by value, s
    // would be a copy that dies at the end of each pass, and the pointers stored in the two cases
    // would then dangle when they are run after the loop. Every script is used twice, once with
    // local names and once with global ones.
    for (const std::string& s : scripts) {
        // The local case. The fields are the global setting, the call limit, the step limit, the
        // script, and then a value and an error for each run. The values are empty because both
        // runs fail, and the error is the same twice, since nothing defined in the first run is
        // left to disturb the second.
        cases.push_back({false, 64, 20000, s.c_str(), "", zero, "", zero});
        cases.push_back({true, 64, 20000, s.c_str(), "", zero, "", "2行目 : Sub：w は定義済です "});
    }
    // Run in one call after the loop, while scripts, cases and the head are all still in scope.
    // There are two cases for each script, and the local and global ones alternate, so a failure
    // at an even place in the list, counting from 0, belongs to a local case and one at an odd
    // place to a global case.
    runTwoRunCases(cases);
}
