// Lists near the nesting limit in an assigned chain and in statements read skipping: the
// reader reads an assigned chain's lists, and the first operand of a statement led by a name,
// one level less deep than the groups after them, so each form reads up to its last depth and
// fails one deeper, naming its line; local and global Subs, each run twice.
#include "ObservedRuns.h"
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// w returns its argument; g holds the sheet and x is 2; the form starts on line 6
const char* const kHead = "sub w(v As Variant)\r\nreturn v\r\nend sub\r\ng = SELF\r\nx = 2\r\n";
const char* const kDefined = "1行目 : Sub：w は定義済です ";

struct DeepForm {
    const char* text; // "[[e]]" stands for e inside k parentheses
    int fits;         // the deepest k that still reads
    const char* value; // at fits: "value|type", empty on an error
    const char* error;
    const char* past; // the error one deeper
};

void runForms(const std::vector<DeepForm>& forms, const std::string& head = kHead)
{
    std::vector<std::string> scripts;
    for (const DeepForm& f : forms)
        for (int k : {f.fits, f.fits + 1})
            scripts.push_back(head + nestedText(f.text, k));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const DeepForm& f = forms[i / 2];
        const bool fits = i % 2 == 0;
        const char* value = fits ? f.value : "";
        const char* error = fits ? f.error : f.past;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), value, error, value, error});
        cases.push_back({true, 64, 100000, scripts[i].c_str(), value, error, "", kDefined});
    }
    runTwoRunCases(cases);
}

// the target read first: its list's call, a failing value or a name found nowhere in it; in a
// loop, an if's part and a Sub's body the statement stands a level deeper
const std::vector<DeepForm> kTargets = {
        {"SELF.CELLS(1, [[2]]).TEXT = 'd'\r\nSELF.CELL(1, 2)", 398, "x|string", "",
         "6行目 : エラー：式の入れ子が深すぎます"},
        {"SELF.CELLS(w(1), [[2]]).TEXT = w('f')\r\nSELF.CELL(1, 2)", 398, "x|string", "",
         "6行目 : エラー：式の入れ子が深すぎます"},
        {"SELF.CELLS(1, [[2]]).TEXT = 1 / 0", 398, "", "6行目 : ゼロ除算エラー",
         "6行目 : エラー：式の入れ子が深すぎます"},
        {"SELF.CELLS(nope, [[2]]).TEXT = 'd'", 398, "", "6行目 : エラー：nope は未定義です",
         "6行目 : エラー：nope は未定義です"},
        {"for i = 1 to 2\r\ng.CELLS(1, [[i]]).TEXT = i & 'e'\r\nnext\r\nSELF.CELL(1, 1) & SELF.CELL(1, 2)", 397, "",
         "7行目 : '.' は数値ではありません", "7行目 : エラー：式の入れ子が深すぎます"},
        {"if x then\r\nSELF.CELLS([[1]], 2).TEXT = 'h'\r\nend\r\nSELF.CELL(1, 2)", 397, "x|string", "",
         "7行目 : エラー：式の入れ子が深すぎます"},
        {"sub f()\r\nSELF.CELLS(1, [[2]]).TEXT = 'g'\r\nreturn SELF.CELL(1, 2)\r\nend sub\r\nf()", 397, "",
         "10行目 : ')'がありません", "7行目 : エラー：式の入れ子が深すぎます"},
};

// read skipping: a chain, a Sub's list or a name first, the deepest group in the first
// operand's list or after it; a return's value read as a statement of its own
const std::vector<DeepForm> kSkipped = {
        {"if 0 then\r\nSELF.CELL(1, [[2]]) & 3\r\nend\r\n5", 397, "5|integer", "",
         "7行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nw([[2]])\r\nend\r\n5", 397, "5|integer", "", "7行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nx + [[2]]\r\nend\r\n5", 397, "5|integer", "", "7行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\ng.CELL(1, 2) & [[x]]\r\nend\r\n5", 397, "5|integer", "",
         "7行目 : エラー：式の入れ子が深すぎます"},
        {"if 0 then\r\nx = 1\r\nelse\r\nw(1) + [[2]]\r\nend\r\n5", 397, "5|integer", "",
         "9行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 2\r\nif i > 5 then\r\ng.CELL([[i]], 1)\r\nend\r\nnext\r\ni", 396, "3|integer", "",
         "8行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nif n then\r\nreturn g.CELL(1, [[2]]) & n\r\nend\r\nreturn n\r\nend sub\r\nf(0)", 396,
         "0|integer", "", "8行目 : エラー：式の入れ子が深すぎます"},
};

// a statement led by a chain, one group too deep: the chain computed up to the argument the
// group opens, or whole before an operator and the group; f fails on its line 5, the form
// starts on line 9
const char* const kHeadFailing = "sub w(v As Variant)\r\nreturn v\r\nend sub\r\nsub f()\r\nreturn 1 / 0\r\nend sub\r\n"
                                 "g = SELF\r\nx = 2\r\n";
const std::vector<DeepForm> kComputedFirst = {
        {"SELF.CELL(f(), [[2]])", 398, "", "6行目 : ゼロ除算エラー", "6行目 : ゼロ除算エラー"},
        {"SELF.CELL([[2]], f())", 398, "", "6行目 : ゼロ除算エラー", "9行目 : エラー：式の入れ子が深すぎます"},
        {"g.CELL(1, f()) & [[2]]", 398, "", "6行目 : ゼロ除算エラー", "6行目 : ゼロ除算エラー"},
        {"SELF.CELLS(w(2), [[1]]).TEXT & f()", 398, "", "6行目 : ゼロ除算エラー",
         "9行目 : エラー：式の入れ子が深すぎます"},
        {"SELF.CELL(1, 2) - [[x]] * f()", 398, "", "6行目 : ゼロ除算エラー", "9行目 : エラー：式の入れ子が深すぎます"},
        {"SELF.CELL(1, 2) / [[0]]", 398, "", "9行目 : ゼロ除算エラー", "9行目 : エラー：式の入れ子が深すぎます"},
        {"ROWCOUNT * [[x]]", 398, "18|double", "", "9行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 2\r\nSELF.CELL(w(i), [[i]])\r\nnext\r\ni", 397, "3|integer", "",
         "10行目 : エラー：式の入れ子が深すぎます"},
        {"sub s(n As Variant)\r\nSELF.CELL(n, [[n]]) & f()\r\nreturn n\r\nend sub\r\ns(1)", 397, "",
         "6行目 : ゼロ除算エラー", "10行目 : エラー：式の入れ子が深すぎます"},
};

// a list with nothing in it opens no expression: read skipping it goes no deeper
const std::vector<DeepForm> kSkippedEmptyLists = {
        {"if 0 then\r\nw([[w(f())]], 2)\r\nend\r\n5", 396, "5|integer", "", "10行目 : エラー：式の入れ子が深すぎます"},
        {"sub q(n As Variant)\r\nif n then\r\nw([[w(f())]], 2)\r\nend\r\nreturn n\r\nend sub\r\nq(0)", 395, "0|integer",
         "", "11行目 : エラー：式の入れ子が深すぎます"},
};

TEST(DeepLists, AssignedChainsAtTheLimit)
{
    runForms(kTargets);
}

TEST(DeepLists, StatementsReadSkippingAtTheLimit)
{
    runForms(kSkipped);
}

TEST(DeepLists, EmptyListsReadSkipping)
{
    runForms(kSkippedEmptyLists, kHeadFailing);
}

TEST(DeepLists, ChainsComputedUpToTheGroupTooDeep)
{
    runForms(kComputedFirst, kHeadFailing);
}

// one too deep, the step limit met at the statement comes first (a skipped return counts its
// word and its value's statement)
TEST(DeepLists, StepLimitBeforeTheNesting)
{
    const std::string target = kHead + nestedText("SELF.CELLS(1, [[2]]).TEXT = 'd'", 399);
    const std::string skipped = kHead + nestedText("if 0 then\r\nSELF.CELL(1, [[2]]) & 3\r\nend\r\n5", 398);
    const std::string ret = kHead
                            + nestedText("sub f(n As Variant)\r\nif n then\r\nreturn g.CELL(1, [[2]]) & n\r\nend\r\n"
                                         "return n\r\nend sub\r\nf(0)",
                                         397);
    const char* const steps6 = "6行目 : エラー：実行ステップ数の上限を超えました";
    const char* const steps7 = "7行目 : エラー：実行ステップ数の上限を超えました";
    const char* const steps8 = "8行目 : エラー：実行ステップ数の上限を超えました";
    const char* const deep6 = "6行目 : エラー：式の入れ子が深すぎます";
    const char* const deep7 = "7行目 : エラー：式の入れ子が深すぎます";
    const char* const deep8 = "8行目 : エラー：式の入れ子が深すぎます";
    runTwoRunCases({
            {false, 64, 3, target.c_str(), "", steps6, "", steps6},
            {false, 64, 4, target.c_str(), "", deep6, "", deep6},
            {false, 64, 4, skipped.c_str(), "", steps7, "", steps7},
            {false, 64, 5, skipped.c_str(), "", deep7, "", deep7},
            {false, 64, 6, ret.c_str(), "", steps8, "", steps8},
            {false, 64, 7, ret.c_str(), "", steps8, "", steps8},
            {false, 64, 8, ret.c_str(), "", deep8, "", deep8},
    });
}

// what is computed before the list too deep, seen in what the runs leave: w counts its calls in
// c, f adds ten and fails; a chain, a call or a name after the group is never read
const char* const kCounting = "c = 0\r\nsub w(v As Variant)\r\nc = c + 1\r\nreturn v\r\nend sub\r\nsub f()\r\nc = c + 10\r\n"
                              "return 1 / 0\r\nend sub\r\ng = SELF\r\n";

struct CountedRow {
    const char* form; // after kCounting, from line 11
    int k;
    bool global;
    const char* first;
    const char* second;
};

class DeepListsCounted : public ObservedRuns {
protected:
    void runRows(const std::vector<CountedRow>& rows)
    {
        std::vector<std::string> scripts;
        scripts.reserve(rows.size());
        std::vector<ObservedCase> cases;
        for (const CountedRow& r : rows) {
            scripts.push_back(std::string(kCounting) + nestedText(r.form, r.k));
            cases.push_back({r.global, 64, 100000, scripts.back().c_str(), r.first, r.second});
        }
        runCases(cases);
    }
};

// the assigned chain's arguments before the one opening past the limit computed in turn: calls
// made, a name found nowhere said to be undefined; one opening first computes nothing
const std::vector<CountedRow> kTargetsComputed = {
        {"SELF.CELLS(w(1), [[2]]).TEXT = w('f')\r\nc", 398, true, "2|integer {c 4000002 1000004 4000000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"SELF.CELLS(w(1), [[2]]).TEXT = w('f')\r\nc", 399, true, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"SELF.CELLS(w(1), [[2]]).TEXT = w('f')\r\nc", 399, false, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"SELF.CELLS(w(nope), [[2]]).TEXT = 1\r\nc", 399, true, "!11行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"g.CELLS(w(1) + w(2), [[c]]).TEXT = 1\r\nc", 399, true, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4000000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"SELF.CELLS([[w(1)]], w(2)).TEXT = 1\r\nc", 399, true, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"SELF.CELLS(2, [[f()]]).TEXT = 1\r\nc", 399, true, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"sub s(n As Variant)\r\nSELF.CELLS(w(n), [[n]]).TEXT = n\r\nreturn c\r\nend sub\r\ns(1)", 397, true, "!13行目 : TEXT string に integerは 代入できません// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''} {s 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''} {s 4000001 1000001 0 ''}"},
        {"sub s(n As Variant)\r\nSELF.CELLS(w(n), [[n]]).TEXT = n\r\nreturn c\r\nend sub\r\ns(1)", 398, true, "!12行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''} {s 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''} {s 4000001 1000001 0 ''}"},
};

// a statement's chain computed up to its argument opening past the limit, or whole before one
// operator and the groups: what follows the group is never read
const std::vector<CountedRow> kStatementsComputed = {
        {"SELF.CELLS(w(2), [[1]]).TEXT & f()\r\nc", 399, true, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"SELF.CELLS(w(2), [[1]]).TEXT & f()\r\nc", 399, false, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"SELF.CELL(w(1), [[2]]) & f()\r\nc", 399, true, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"SELF.CELL(w(1), 2) - [[c]] * f()\r\nc", 399, true, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"g.CELL(1, 2) & [[zz]] & f()\r\nc", 399, true, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"g.CELL(w(1), 2) & [[w(2)]] & zz\r\nc", 399, true, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''}"},
        {"sub s(n As Variant)\r\nSELF.CELL(w(n), [[n]]) & f()\r\nreturn c\r\nend sub\r\ns(1)", 398, true, "!12行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''} {s 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {g 4000002 1000008 0 ''} {s 4000001 1000001 0 ''}"},
};

TEST_F(DeepListsCounted, TargetsComputedUpToTheListTooDeep)
{
    runRows(kTargetsComputed);
}

TEST_F(DeepListsCounted, StatementsComputedUpToTheGroupTooDeep)
{
    runRows(kStatementsComputed);
}

} // namespace
