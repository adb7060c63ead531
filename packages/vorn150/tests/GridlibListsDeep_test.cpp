// Groups inside calls' lists, members' lists and after properties, at the nesting limit and
// past it: the deepest each reads, and the first two that do not, where the reader names the
// error and what it has called by then; local and global Subs, each run twice.
#include "CalcTestGrid.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// the Subs every script starts with: g fails on line 9
const char* const kHead = "sub w(x As Variant)\r\nreturn x\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\n"
                          "return a & b\r\nend sub\r\nsub g()\r\nreturn 1 / 0\r\nend sub\r\n";

// The tables fill this struct by position, so a field added, removed or moved here shifts the
// meaning of each row in the five tables. A row describes one script and what two runs of it, in
// one interpreter, must give.
struct DeepRow {
    const char* text; // "[[e]]" stands for e inside k parentheses
    // One k serves the whole text, also where two groups stand in it, as in "x = [[COLCOUNT]] &
    // [[ROWCOUNT]]". The rows step k by one across the limit, so a reader that used one level more
    // or less per statement, list or Sub would move the boundary and fail a row.
    int k;
    bool global;
    // The type is part of the check: "ROWCOUNT + [[1]]" must give "10|double", while
    // "-[[ROWCOUNT]]" stays "-9|integer".
    const char* value; // the first run's "value|type", empty on an error
    // The whole message with its line number, empty on success. It carries no trailing line ends,
    // because runRows strips those before comparing.
    const char* error;
    // For a local row this equals value, which shows that the first run leaves nothing behind that
    // changes the result. For a global row it is empty.
    const char* againValue; // the second run in the same interpreter
    // For a local row the same error as in the first run; for a global row the message about w,
    // whose closing space belongs to the text and must stay.
    const char* againError;
};

std::string scriptOf(const DeepRow& r)
{
    return kHead + nestedText(r.text, r.k);
}

// Builds a grid and an interpreter for each row, runs the row's script twice in them and compares
// both results. The checks are EXPECTs, so one failing row does not hide the ones after it.
void runRows(const std::vector<DeepRow>& rows)
{
    // Grid and interpreter are made inside this loop so that Subs defined globally by one row
    // cannot reach the next. If they were shared, the first run of the row after a global one
    // would already find w defined.
    for (const DeepRow& r : rows) {
        const QString script = QString::fromStdString(scriptOf(r));
        // Declared before calc because calc keeps a pointer to it: locals are destroyed in reverse
        // order, so the grid outlives the interpreter that uses it.
        MemGrid g(1, 1);
        // Has to come before the runs, since the tables rely on the filled grid: ROWCOUNT is 9,
        // COLCOUNT is 4, and SELF.CELL(1, 2) reads "x".
        fillCaptioned(g);
        TGridCalc calc;
        calc.grid = &g;
        calc.globaldef = r.global;
        // The nesting error the rows expect comes at a k between 396 and 399, far below this
        // number.
        calc.depthlimit = 1000;
        // High enough that no row is meant to end on the step limit; an expected error is about
        // nesting, a division, an undefined name, a missing ")" or a Sub defined twice.
        calc.steplimit = 100000;
        // Indexed by run, then by 0 for the value and 1 for the error, so both runs go through the
        // same two checks below.
        const char* want[2][2] = {{r.value, r.error}, {r.againValue, r.againError}};
        // Both runs use the same calc on purpose: what the first one leaves in it is what the
        // second one tests.
        for (int run = 0; run < 2; ++run) {
            const TSymbol got = calc.runtext(script, QStringLiteral("test"), false);
            QString v, t;
            TGridCalc::getret(&got, v, t);
            // Read after each run and before the next, as the second run has its own expected
            // error.
            QString e = calc.errtext;
            // The loop takes off as many line ends as there are, two characters at a time. It
            // stops at an empty text, so a run without an error compares equal to "". The space
            // that ends the message about a Sub defined twice is not touched.
            while (e.endsWith(QLatin1String("\r\n")))
                e.chop(2);
            // Names the row by its short text and k rather than by the script, which would print
            // hundreds of parentheses. The global mark and the run number tell apart rows that
            // share text and k.
            const std::string at = std::string(r.text) + " k=" + std::to_string(r.k) + (r.global ? " global" : "")
                                   + " run " + std::to_string(run);
            // On an error the returned value is ignored and an empty string compared. A run that
            // succeeds gives at least the "|", so a row expecting an error cannot pass on an empty
            // result. toStdString yields UTF-8, which the Japanese literals in the tables must
            // match.
            EXPECT_EQ(calc.errorflag ? std::string() : (v + QLatin1Char('|') + t).toStdString(), want[run][0]) << at;
            EXPECT_EQ(e.toStdString(), want[run][1]) << at;
        }
    }
}

// calls' lists: a call's arguments, a call inside them made before the deep group or not
// reached, a division or an undefined name read before it, a built-in's list
const std::vector<DeepRow> kCallLists = {
        {"x = w([[2]])\r\nx", 396, false, "2|integer", "", "2|integer", ""},
        {"x = w([[2]])\r\nx", 396, true, "2|integer", "", "", "1行目 : Sub：w は定義済です "},
        {"x = w([[2]])\r\nx", 397, false, "2|integer", "", "2|integer", ""},
        {"x = w([[2]])\r\nx", 397, true, "2|integer", "", "", "1行目 : Sub：w は定義済です "},
        {"x = w([[2]])\r\nx", 398, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = w([[2]])\r\nx", 398, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"w([[2]])", 397, false, "2|integer", "", "2|integer", ""},
        {"w([[2]])", 397, true, "2|integer", "", "", "1行目 : Sub：w は定義済です "},
        {"w([[2]])", 398, false, "2|integer", "", "2|integer", ""},
        {"w([[2]])", 398, true, "2|integer", "", "", "1行目 : Sub：w は定義済です "},
        {"w([[2]])", 399, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"w([[2]])", 399, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"x = 1 + h(2, [[3]])\r\nx", 396, false, "24|double", "", "24|double", ""},
        {"x = 1 + h(2, [[3]])\r\nx", 396, true, "24|double", "", "", "1行目 : Sub：w は定義済です "},
        {"x = 1 + h(2, [[3]])\r\nx", 397, false, "24|double", "", "24|double", ""},
        {"x = 1 + h(2, [[3]])\r\nx", 397, true, "24|double", "", "", "1行目 : Sub：w は定義済です "},
        {"x = 1 + h(2, [[3]])\r\nx", 398, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = 1 + h(2, [[3]])\r\nx", 398, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"h(w(1), [[3]])", 397, false, "13|string", "", "13|string", ""},
        {"h(w(1), [[3]])", 397, true, "13|string", "", "", "1行目 : Sub：w は定義済です "},
        {"h(w(1), [[3]])", 398, false, "13|string", "", "13|string", ""},
        {"h(w(1), [[3]])", 398, true, "13|string", "", "", "1行目 : Sub：w は定義済です "},
        {"h(w(1), [[3]])", 399, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"h(w(1), [[3]])", 399, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"x = h(g(), [[3]])", 397, false, "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {"x = h(g(), [[3]])", 397, true, "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：w は定義済です "},
        {"x = h(g(), [[3]])", 398, false, "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {"x = h(g(), [[3]])", 398, true, "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：w は定義済です "},
        {"x = h(g(), [[3]])", 399, false, "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {"x = h(g(), [[3]])", 399, true, "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：w は定義済です "},
        {"x = h(1 / 0, [[3]])", 397, false, "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
        {"x = h(1 / 0, [[3]])", 397, true, "", "10行目 : ゼロ除算エラー", "", "1行目 : Sub：w は定義済です "},
        {"x = h(1 / 0, [[3]])", 398, false, "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
        {"x = h(1 / 0, [[3]])", 398, true, "", "10行目 : ゼロ除算エラー", "", "1行目 : Sub：w は定義済です "},
        {"x = h(1 / 0, [[3]])", 399, false, "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
        {"x = h(1 / 0, [[3]])", 399, true, "", "10行目 : ゼロ除算エラー", "", "1行目 : Sub：w は定義済です "},
        {"x = h(nope, [[3]])", 397, false, "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {"x = h(nope, [[3]])", 397, true, "", "10行目 : エラー：nope は未定義です", "", "1行目 : Sub：w は定義済です "},
        {"x = h(nope, [[3]])", 398, false, "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {"x = h(nope, [[3]])", 398, true, "", "10行目 : エラー：nope は未定義です", "", "1行目 : Sub：w は定義済です "},
        {"x = h(nope, [[3]])", 399, false, "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {"x = h(nope, [[3]])", 399, true, "", "10行目 : エラー：nope は未定義です", "", "1行目 : Sub：w は定義済です "},
        {"y = 4\r\nx = h(y * 2 - y, [[y]])\r\nx", 396, false, "44|string", "", "44|string", ""},
        {"y = 4\r\nx = h(y * 2 - y, [[y]])\r\nx", 396, true, "44|string", "", "", "1行目 : Sub：w は定義済です "},
        {"y = 4\r\nx = h(y * 2 - y, [[y]])\r\nx", 397, false, "44|string", "", "44|string", ""},
        {"y = 4\r\nx = h(y * 2 - y, [[y]])\r\nx", 397, true, "44|string", "", "", "1行目 : Sub：w は定義済です "},
        {"y = 4\r\nx = h(y * 2 - y, [[y]])\r\nx", 398, false, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {"y = 4\r\nx = h(y * 2 - y, [[y]])\r\nx", 398, true, "", "11行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"x = LEN([[12]])\r\nx", 396, false, "2|integer", "", "2|integer", ""},
        {"x = LEN([[12]])\r\nx", 396, true, "2|integer", "", "", "1行目 : Sub：w は定義済です "},
        {"x = LEN([[12]])\r\nx", 397, false, "2|integer", "", "2|integer", ""},
        {"x = LEN([[12]])\r\nx", 397, true, "2|integer", "", "", "1行目 : Sub：w は定義済です "},
        {"x = LEN([[12]])\r\nx", 398, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = LEN([[12]])\r\nx", 398, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
};

// a member's list, as a value, as a statement and as an assignment's target
const std::vector<DeepRow> kMemberLists = {
        {"x = SELF.CELL(1, [[2]])\r\nx", 396, false, "x|string", "", "x|string", ""},
        {"x = SELF.CELL(1, [[2]])\r\nx", 396, true, "x|string", "", "", "1行目 : Sub：w は定義済です "},
        {"x = SELF.CELL(1, [[2]])\r\nx", 397, false, "x|string", "", "x|string", ""},
        {"x = SELF.CELL(1, [[2]])\r\nx", 397, true, "x|string", "", "", "1行目 : Sub：w は定義済です "},
        {"x = SELF.CELL(1, [[2]])\r\nx", 398, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = SELF.CELL(1, [[2]])\r\nx", 398, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"SELF.CELL(1, [[2]])", 397, false, "x|string", "", "x|string", ""},
        {"SELF.CELL(1, [[2]])", 397, true, "x|string", "", "", "1行目 : Sub：w は定義済です "},
        {"SELF.CELL(1, [[2]])", 398, false, "x|string", "", "x|string", ""},
        {"SELF.CELL(1, [[2]])", 398, true, "x|string", "", "", "1行目 : Sub：w は定義済です "},
        {"SELF.CELL(1, [[2]])", 399, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"SELF.CELL(1, [[2]])", 399, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"SELF.CELLS(1, [[2]]).TEXT = 'd'\r\nSELF.CELL(1, 2)", 397, false, "x|string", "", "x|string", ""},
        {"SELF.CELLS(1, [[2]]).TEXT = 'd'\r\nSELF.CELL(1, 2)", 397, true, "x|string", "", "", "1行目 : Sub：w は定義済です "},
        {"SELF.CELLS(1, [[2]]).TEXT = 'd'\r\nSELF.CELL(1, 2)", 398, false, "x|string", "", "x|string", ""},
        {"SELF.CELLS(1, [[2]]).TEXT = 'd'\r\nSELF.CELL(1, 2)", 398, true, "x|string", "", "", "1行目 : Sub：w は定義済です "},
        {"SELF.CELLS(1, [[2]]).TEXT = 'd'\r\nSELF.CELL(1, 2)", 399, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"SELF.CELLS(1, [[2]]).TEXT = 'd'\r\nSELF.CELL(1, 2)", 399, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
};

// a grid's property read before the deep group and inside it
const std::vector<DeepRow> kProperties = {
        {"x = [[ROWCOUNT]] + 1\r\nx", 397, false, "10|double", "", "10|double", ""},
        {"x = [[ROWCOUNT]] + 1\r\nx", 397, true, "10|double", "", "", "1行目 : Sub：w は定義済です "},
        {"x = [[ROWCOUNT]] + 1\r\nx", 398, false, "10|double", "", "10|double", ""},
        {"x = [[ROWCOUNT]] + 1\r\nx", 398, true, "10|double", "", "", "1行目 : Sub：w は定義済です "},
        {"x = [[ROWCOUNT]] + 1\r\nx", 399, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = [[ROWCOUNT]] + 1\r\nx", 399, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"ROWCOUNT + [[1]]", 397, false, "10|double", "", "10|double", ""},
        {"ROWCOUNT + [[1]]", 397, true, "10|double", "", "", "1行目 : Sub：w は定義済です "},
        {"ROWCOUNT + [[1]]", 398, false, "10|double", "", "10|double", ""},
        {"ROWCOUNT + [[1]]", 398, true, "10|double", "", "", "1行目 : Sub：w は定義済です "},
        {"ROWCOUNT + [[1]]", 399, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"ROWCOUNT + [[1]]", 399, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},    // beside variables and other properties, in a comparison, before a name found nowhere
        {"y = 3\r\nx = y * [[ROWCOUNT + y]]\r\nx", 398, false, "36|double", "", "36|double", ""},
        {"y = 3\r\nx = y * [[ROWCOUNT + y]]\r\nx", 398, true, "36|double", "", "", "1行目 : Sub：w は定義済です "},
        {"y = 3\r\nx = y * [[ROWCOUNT + y]]\r\nx", 399, false, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {"y = 3\r\nx = y * [[ROWCOUNT + y]]\r\nx", 399, true, "", "11行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"x = [[COLCOUNT]] & [[ROWCOUNT]]\r\nx", 398, false, "49|string", "", "49|string", ""},
        {"x = [[COLCOUNT]] & [[ROWCOUNT]]\r\nx", 398, true, "49|string", "", "", "1行目 : Sub：w は定義済です "},
        {"x = [[COLCOUNT]] & [[ROWCOUNT]]\r\nx", 399, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = [[COLCOUNT]] & [[ROWCOUNT]]\r\nx", 399, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"x = [[ROWCOUNT = 9]]\r\nx", 398, false, "1|double", "", "1|double", ""},
        {"x = [[ROWCOUNT = 9]]\r\nx", 398, true, "1|double", "", "", "1行目 : Sub：w は定義済です "},
        {"x = [[ROWCOUNT = 9]]\r\nx", 399, false, "", "10行目 : エラー：式の入れ子が深すぎます", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"x = [[ROWCOUNT = 9]]\r\nx", 399, true, "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"y = 2\r\nx = [[y]] * [[ROWCOUNT]] + nope\r\nx", 398, false, "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {"y = 2\r\nx = [[y]] * [[ROWCOUNT]] + nope\r\nx", 399, false, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
};

// properties beside variables and before the deep group: read, they fail at nothing, so past the
// limit the nesting error is the first; a name found nowhere or a division before the group
// fails first
const std::vector<DeepRow> kPropertiesBefore = {
        {"y = 2\r\nx = COLCOUNT * y & [[INDEX]]\r\nx", 398, false, "80|string", "", "80|string", ""},
        {"y = 2\r\nx = COLCOUNT * y & [[INDEX]]\r\nx", 399, false, "", "11行目 : エラー：式の入れ子が深すぎます", "",
         "11行目 : エラー：式の入れ子が深すぎます"},
        {"y = 2\r\nx = COLCOUNT * y & [[INDEX]]\r\nx", 399, true, "", "11行目 : エラー：式の入れ子が深すぎます", "",
         "1行目 : Sub：w は定義済です "},
        {"y = 2\r\nx = NAME & nope & [[y]]\r\nx", 399, false, "", "11行目 : エラー：nope は未定義です", "",
         "11行目 : エラー：nope は未定義です"},
        {"y = 0\r\nx = ROWCOUNT / y + [[y]]\r\nx", 399, false, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        // under a sign, the property the value itself
        {"x = -[[ROWCOUNT]]\r\nx", 398, false, "-9|integer", "", "-9|integer", ""},
        {"x = -[[ROWCOUNT]]\r\nx", 399, false, "", "10行目 : エラー：式の入れ子が深すぎます", "",
         "10行目 : エラー：式の入れ子が深すぎます"},
};

// the same in a Sub's body
const std::vector<DeepRow> kInSubs = {
        {"sub s(n As Variant)\r\nx = h(n, [[n]])\r\nreturn x\r\nend sub\r\ns(2)", 395, false, "22|string", "", "22|string", ""},
        {"sub s(n As Variant)\r\nx = h(n, [[n]])\r\nreturn x\r\nend sub\r\ns(2)", 395, true, "22|string", "", "", "1行目 : Sub：w は定義済です "},
        {"sub s(n As Variant)\r\nx = h(n, [[n]])\r\nreturn x\r\nend sub\r\ns(2)", 396, false, "22|string", "", "22|string", ""},
        {"sub s(n As Variant)\r\nx = h(n, [[n]])\r\nreturn x\r\nend sub\r\ns(2)", 396, true, "22|string", "", "", "1行目 : Sub：w は定義済です "},
        {"sub s(n As Variant)\r\nx = h(n, [[n]])\r\nreturn x\r\nend sub\r\ns(2)", 397, false, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nx = h(n, [[n]])\r\nreturn x\r\nend sub\r\ns(2)", 397, true, "", "11行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"sub s()\r\nreturn SELF.CELL(1, [[2]])\r\nend sub\r\ns()", 395, false, "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {"sub s()\r\nreturn SELF.CELL(1, [[2]])\r\nend sub\r\ns()", 395, true, "", "13行目 : ')'がありません", "", "1行目 : Sub：w は定義済です "},
        {"sub s()\r\nreturn SELF.CELL(1, [[2]])\r\nend sub\r\ns()", 396, false, "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {"sub s()\r\nreturn SELF.CELL(1, [[2]])\r\nend sub\r\ns()", 396, true, "", "13行目 : ')'がありません", "", "1行目 : Sub：w は定義済です "},
        {"sub s()\r\nreturn SELF.CELL(1, [[2]])\r\nend sub\r\ns()", 397, false, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {"sub s()\r\nreturn SELF.CELL(1, [[2]])\r\nend sub\r\ns()", 397, true, "", "11行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"sub s()\r\ny = 5\r\nreturn [[ROWCOUNT]] + y\r\nend sub\r\ns()", 395, false, "", "14行目 : ')'がありません", "", "14行目 : ')'がありません"},
        {"sub s()\r\ny = 5\r\nreturn [[ROWCOUNT]] + y\r\nend sub\r\ns()", 395, true, "", "14行目 : ')'がありません", "", "1行目 : Sub：w は定義済です "},
        {"sub s()\r\ny = 5\r\nreturn [[ROWCOUNT]] + y\r\nend sub\r\ns()", 396, false, "", "14行目 : ')'がありません", "", "14行目 : ')'がありません"},
        {"sub s()\r\ny = 5\r\nreturn [[ROWCOUNT]] + y\r\nend sub\r\ns()", 396, true, "", "14行目 : ')'がありません", "", "1行目 : Sub：w は定義済です "},
        {"sub s()\r\ny = 5\r\nreturn [[ROWCOUNT]] + y\r\nend sub\r\ns()", 397, false, "", "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
        {"sub s()\r\ny = 5\r\nreturn [[ROWCOUNT]] + y\r\nend sub\r\ns()", 397, true, "", "12行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
        {"sub s()\r\nreturn 1 + w([[2]])\r\nend sub\r\ns()", 394, false, "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {"sub s()\r\nreturn 1 + w([[2]])\r\nend sub\r\ns()", 394, true, "", "13行目 : ')'がありません", "", "1行目 : Sub：w は定義済です "},
        {"sub s()\r\nreturn 1 + w([[2]])\r\nend sub\r\ns()", 395, false, "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {"sub s()\r\nreturn 1 + w([[2]])\r\nend sub\r\ns()", 395, true, "", "13行目 : ')'がありません", "", "1行目 : Sub：w は定義済です "},
        {"sub s()\r\nreturn 1 + w([[2]])\r\nend sub\r\ns()", 396, false, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {"sub s()\r\nreturn 1 + w([[2]])\r\nend sub\r\ns()", 396, true, "", "11行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
};

} // namespace

// A call as a statement reads k = 398, but behind "x = " only 397. Arguments are evaluated from
// left to right as they are read, so with g(), 1 / 0 or nope first, that error wins even at k =
// 399. In "1 + h(2, [[3]])" h joins "23", and adding 1 gives 24 as a double.
TEST(ListsDeep, GroupsInCallsLists)
{
    runRows(kCallLists);
}

// The limits match those of a Sub's call: 397 for a member's list behind "x = ", and 398 where the
// member starts the statement, whether it is read or assigned to.
TEST(ListsDeep, GroupsInMembersLists)
{
    runRows(kMemberLists);
}

// Without a list around it, a group behind "x = " reads to 398, one deeper than inside a call's
// list. In "y * [[ROWCOUNT + y]]" with y = 3 the result is 3 * (9 + 3) = 36. A nope after the
// group is reported at 398, but at 399 the nesting error comes first.
TEST(ListsDeep, GroupsBesideProperties)
{
    runRows(kProperties);
}

// "COLCOUNT * y & [[INDEX]]" with y = 2 gives 4 * 2 = 8 joined with 0, so "80". With y = 0,
// "ROWCOUNT / y" fails on its division before the group is reached, even at k = 399.
TEST(ListsDeep, PropertiesBeforeTheDeepGroup)
{
    runRows(kPropertiesBefore);
}

// A body leaves less room: "x = h(n, [[n]])" reads to 396 here against 397 outside. Rows that end
// in "s()" expect an error on both sides of the limit, and the line tells them apart: the missing
// ")" is reported on the calling line, 13 or 14, the nesting error on the body's line, 11 or 12.
TEST(ListsDeep, GroupsInSubBodies)
{
    runRows(kInSubs);
}

// A value continued on the next line reads on deeper than its groups: a goto looping out of a
// while meets the limit at the continued assignment, not at the plain one before it.
TEST(ListsDeep, AValueOverLinesNearTheLimit)
{
    runTwoRunCases({
        {false, 64, 300000, "label top\r\nk = 0\r\nwhile k < 3\r\nk = k +\r\n1\r\ngoto top\r\nwend",
         "", "4行目 : エラー：式の入れ子が深すぎます",
         "", "4行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 300000,
         "sub f(n As Variant)\r\nlabel top\r\nk = 0\r\nwhile k < 3\r\nk = k +\r\n1\r\ngoto top\r\nwend\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：式の入れ子が深すぎます",
         "", "5行目 : エラー：式の入れ子が深すぎます"},
    });
}

// A Sub called in a group deep after a statement's leading chain runs at the reader's depth: at
// the limit its body fails, one level less and it returns.
TEST(ListsDeep, ASubCalledDeepAfterALeadingChain)
{
    const std::string sub = "sub f(n As Variant)\r\nreturn n\r\nend sub\r\nSELF.CELL(1, 2) + ";
    // With k = 2 this gives "SELF.CELL(1, 2) + ((f(2)))" after the Sub.
    auto deepCall = [&](int k) { return sub + std::string(std::size_t(k), '(') + "f(2)" + std::string(std::size_t(k), ')'); };
    // The two depths are neighbours, so the pair pins the limit exactly. Both scripts are kept in
    // named strings because the cases below hold their c_str() pointers.
    const std::string fits = deepCall(395), fails = deepCall(396);
    const char* tooDeep = "2行目 : エラー：式の入れ子が深すぎます";
    runTwoRunCases({
        {false, 64, 300000, fits.c_str(), "x2|string", "", "x2|string", ""},
        {false, 64, 300000, fails.c_str(), "", tooDeep, "", tooDeep},
        {true, 64, 300000, fails.c_str(), "", tooDeep, "", "1行目 : Sub：f は定義済です "},
    });
}
