// Statements led by a chain (or by a grid's property) whose groups reach the nesting limit: the
// reader reads the chain's own lists one level less deep than the groups after it, so each form
// reads up to its last depth and fails one deeper, naming the statement's line; local and
// global Subs, each run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// w returns its argument; g holds the sheet and x is 2; the statement stands on line 6
const char* const kHead = "sub w(v As Variant)\r\nreturn v\r\nend sub\r\ng = SELF\r\nx = 2\r\n";
const char* const kTooDeep = "6行目 : エラー：式の入れ子が深すぎます";
const char* const kDefined = "1行目 : Sub：w は定義済です ";

struct DeepForm {
    const char* text; // "[[e]]" stands for e inside k parentheses
    int fits;         // the deepest k that still reads
    const char* value;
};

// the deepest group inside the lead chain's list, after it, or in a call inside the list; the
// innermost value a literal, a name or an operation, as the compiled count differs for each
const std::vector<DeepForm> kForms = {
        {"SELF.CELL(1, [[2]])", 398, "x|string"},
        {"SELF.CELL(1, [[x]]) & x", 398, "x2|string"},
        {"g.CELL(1, [[2 - 1]])", 398, "ab|string"},
        {"SELF.CELL(w(1), [[2]])", 398, "x|string"},
        {"SELF.CELL(1, w([[2]]))", 397, "x|string"},
        {"SELF.CELL(1, 2) & [[x]]", 398, "x2|string"},
        {"ROWCOUNT + [[x]]", 398, "11|double"},
        {"SELF.CELLS(1, [[2]]).TEXT & w(3)", 398, "3|string"},
};

TEST(ChainsDeep, StatementsLedByAChainAtTheLimit)
{
    std::vector<std::string> scripts;
    for (const DeepForm& f : kForms)
        for (int k : {f.fits, f.fits + 1})
            scripts.push_back(kHead + nestedText(f.text, k));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const DeepForm& f = kForms[i / 2];
        const bool fits = i % 2 == 0;
        const char* value = fits ? f.value : "";
        const char* error = fits ? "" : kTooDeep;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), value, error, value, error});
        cases.push_back({true, 64, 100000, scripts[i].c_str(), value, error, "", kDefined});
    }
    runTwoRunCases(cases);
}

// inside a Sub's body and a loop's body the statement stands one level deeper
TEST(ChainsDeep, StatementsInBodiesAtTheLimit)
{
    const std::string inSub = "sub f()\r\nSELF.CELL(1, [[2]])\r\nreturn x\r\nend sub\r\nf()";
    const std::string inLoop = "for i = 1 to 2\r\nSELF.CELL(1, [[2]])\r\nnext\r\ni";
    const std::string sub397 = kHead + nestedText(inSub, 397), sub398 = kHead + nestedText(inSub, 398);
    const std::string loop397 = kHead + nestedText(inLoop, 397), loop398 = kHead + nestedText(inLoop, 398);
    const char* const unclosed = "10行目 : ')'がありません";
    const char* const deepAt7 = "7行目 : エラー：式の入れ子が深すぎます";
    runTwoRunCases({
            {false, 64, 100000, sub397.c_str(), "", unclosed, "", unclosed},
            {true, 64, 100000, sub397.c_str(), "", unclosed, "", kDefined},
            {false, 64, 100000, sub398.c_str(), "", deepAt7, "", deepAt7},
            {true, 64, 100000, sub398.c_str(), "", deepAt7, "", kDefined},
            {false, 64, 100000, loop397.c_str(), "3|integer", "", "3|integer", ""},
            {true, 64, 100000, loop397.c_str(), "3|integer", "", "", kDefined},
            {false, 64, 100000, loop398.c_str(), "", deepAt7, "", deepAt7},
            {true, 64, 100000, loop398.c_str(), "", deepAt7, "", kDefined},
    });
}

// one group too deep on line 6: whatever the reader meets before that group fails first; the
// nesting error only where nothing before it can fail or call
struct FirstError {
    const char* text;
    const char* error;
};

const std::vector<FirstError> kFirstErrors = {
        {"SELF.CELL(1 / 0, [[2]])", "6行目 : ゼロ除算エラー"},
        {"SELF.CELL(nope, [[2]])", "6行目 : エラー：nope は未定義です"},
        {"SELF.NOPE(1, [[2]])", "6行目 : エラー：SELF は未定義です"},
        {"SELF.ROWCOUNT([[1]])", "6行目 : 配列ではありません"},
        {"SELF.NAME(1, [[2]])", "6行目 : )がありません"},
        {"x.CELL(1, [[2]])", "6行目 : エラー：CELL は x integer のメンバーではありません"},
        {"w.CELL(1, [[2]])", "6行目 : '.' は数値ではありません"},
        {"SELF.CELL(w(1), [[2]])", kTooDeep},
        {"SELF.CELL('a', 1, [[2]])", kTooDeep},
        {"SELF.CELL([[2]], 1 / 0)", kTooDeep},
        {"SELF.CELL(1, [[2]]) & nope", kTooDeep},
        {"SELF.CELLS(1, [[2]]).NOPE", kTooDeep},
        {"ROWCOUNT / [[x]]", kTooDeep},
        {"g.ROWCOUNT + [[1]]", kTooDeep},
};

TEST(ChainsDeep, WhatFailsBeforeTheGroupTooDeep)
{
    std::vector<std::string> scripts;
    for (const FirstError& f : kFirstErrors)
        scripts.push_back(kHead + nestedText(f.text, 399));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const char* error = kFirstErrors[i].error;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", error, "", error});
        cases.push_back({true, 64, 100000, scripts[i].c_str(), "", error, "", kDefined});
    }
    // the step limit met at the statement comes before its nesting
    const char* const steps = "6行目 : エラー：実行ステップ数の上限を超えました";
    cases.push_back({false, 64, 3, scripts[0].c_str(), "", steps, "", steps});
    cases.push_back({true, 64, 3, scripts[8].c_str(), "", steps, "", kDefined});
    runTwoRunCases(cases);
}

} // namespace
