// A goto or a label whose name stands on a later line: the name's line is the one a jump back to
// the label comes to and the one an undefined label's error names; run, read skipping after an
// exit in a block if's part a goto landed in, and in a Sub's body; numbers as names; a comment
// after the name. Each runs twice in one interpreter: values and types, errors and their lines,
// the steps counted.
#include "LimitLineRows.h"
#include "StepLimitRows.h"
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Row {
    const char* script;
    const char* value;
    const char* error;
    const char* globalSecondValue; // with global Subs, the second run
    const char* globalSecondError;
    const char* globalValue = nullptr; // with global Subs, the first run, where it differs
    const char* globalError = nullptr;
};

void runRows(const std::vector<Row>& rows)
{
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows) {
        cases.push_back({false, 64, 100000, r.script, r.value, r.error, r.value, r.error});
        cases.push_back({true, 64, 100000, r.script, r.globalValue ? r.globalValue : r.value,
                         r.globalError ? r.globalError : r.error, r.globalSecondValue, r.globalSecondError});
    }
    runTwoRunCases(cases);
}

const char* const kLoop = "c = 0\r\nlabel\r\nL1\r\nc = c + 1\r\nif c < 3 then goto L1\r\nc";
const char* const kLoopThenFail = "c = 0\r\nlabel\r\n\r\nL1\r\nc = c + 1\r\nif c < 2 then goto L1\r\ngoto nowhere";
const char* const kSkippedInPart =
    "c = 0\r\nif c then\r\nlabel\r\nL1\r\nc = c + 1\r\nexit\r\ngoto\r\nL1\r\nend\r\nif c < 2 then goto L1\r\nc";
const char* const kSubSkipped = "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel\r\nL1\r\nc = c + 1\r\nif c < q then goto L1\r\n"
                                "return c\r\ngoto\r\n\r\nL1\r\nend\r\nreturn 0\r\nend sub\r\nf(2) & f(0)";
const char* const kSkippedTwice = "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nlabel\r\nL2\r\ngoto\r\nL2\r\nend\r\n"
                                  "if c < 2 then goto L1\r\nc";

TEST(LabelNameBelow, ValuesAndErrors)
{
    runRows({
        {kLoop, "3|integer", "", "", "3行目 : label：L1 は定義済です "},
        {kLoopThenFail, "", "7行目 : 未定義のラベル", "", "4行目 : label：L1 は定義済です "},
        // a goto ahead of its label finds none, failing on the name's line
        {"c = 0\r\ngoto\r\n\r\nL2\r\nc = 5\r\nlabel L2\r\nc", "", "4行目 : 未定義のラベル", "", "4行目 : 未定義のラベル"},
        // a goto out of a block if's part leaves the if open
        {"c = 0\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then\r\ngoto\r\nL1\r\nend\r\nc", "", "8行目 : if文のElse又はEndがありません", "",
         "2行目 : label：L1 は定義済です "},
        // a one-line if's goto takes its name from the next line
        {"c = 0\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then goto\r\nL1\r\nc", "3|integer", "", "", "2行目 : label：L1 は定義済です "},
        // label names are case-folded
        {"c = 0\r\nlabel\r\nL1\r\nc = c + 1\r\nlabel\r\nl1\r\nc", "", "6行目 : label：l1 は定義済です ", "",
         "3行目 : label：L1 は定義済です "},
        {"s = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\ngoto\r\nM\r\nend\r\ns = s & i\r\nlabel\r\nM\r\nnext\r\ns", "",
         "5行目 : 未定義のラベル", "", "5行目 : 未定義のラベル"},
        // read skipping, a label is made and a goto looks its label up
        {kSkippedInPart, "1|double", "", "", "4行目 : label：L1 は定義済です "},
        {kSkippedTwice, "", "7行目 : label：L2 は定義済です ", "", "3行目 : label：L1 は定義済です "},
        {"sub f(q As Variant)\r\nc = 0\r\nlabel\r\nL1\r\nc = c + 1\r\nif c < q then\r\ngoto\r\nL1\r\nend\r\nreturn c\r\nend sub\r\n"
         "f(3) & f(1)",
         "", "11行目 : 構文エラー", "", "1行目 : Sub：f は定義済です "},
        // with global Subs the first call's label stays made for the second
        {kSubSkipped, "20|string", "", "", "1行目 : Sub：f は定義済です ", "", "5行目 : label：L1 は定義済です "},
        {"sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nreturn c\r\ngoto\r\nL9\r\n"
         "end\r\nreturn 0\r\nend sub\r\nf(2)",
         "", "9行目 : 未定義のラベル", "", "1行目 : Sub：f は定義済です "},
    });
}

// a one-line if's part takes the name from a later line; its else then stands on the name's line
const char* const kOneLineSkipped = "c = 0\r\nlabel L1\r\nc = c + 1\r\nif c > 3 then goto\r\nL1\r\nc";
const char* const kOneLineInPart = "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nif c then goto\r\nL1\r\nend\r\n"
                                   "if c < 2 then goto L1\r\nc";

TEST(LabelNameBelow, OneLineIfs)
{
    runRows({
        {kOneLineSkipped, "1|integer", "", "", "2行目 : label：L1 は定義済です "},
        {kOneLineInPart, "1|double", "", "", "3行目 : label：L1 は定義済です "},
        {"c = 0\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then goto\r\n\r\nL1 else c = 7\r\nc", "", "6行目 : elseの位置が誤っている", "",
         "2行目 : label：L1 は定義済です "},
        {"c = 0\r\nlabel L1\r\nc = c + 1\r\nif c < 3 then c = 9 else goto\r\nL1\r\nc", "9|integer", "", "",
         "2行目 : label：L1 は定義済です "},
        // read skipping, the goto still looks its label up
        {"c = 0\r\nif c > 3 then goto\r\nL9\r\nc", "", "3行目 : 未定義のラベル", "", "3行目 : 未定義のラベル"},
        {"c = 0\r\nif c < 3 then label\r\nL9\r\nc = c + 1\r\nif c < 3 then goto L9\r\nc", "3|integer", "", "",
         "3行目 : label：L9 は定義済です "},
        {"c = 0\r\nfor i = 1 to 3\r\nif i = 2 then goto\r\nL1\r\nc = c + i\r\nlabel L1\r\nnext\r\nc", "", "4行目 : 未定義のラベル", "",
         "4行目 : 未定義のラベル"},
        {"sub f(q As Variant)\r\nc = 0\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto\r\nL1\r\nreturn c\r\nend sub\r\nf(3) & f(1)",
         "31|string", "", "", "1行目 : Sub：f は定義済です ", "", "3行目 : label：L1 は定義済です "},
    });
    runStepSweep({false, kOneLineSkipped, "2 3 4 4 6", "1|integer", "", "1|integer", ""});
    runStepSweep({false, kOneLineInPart, "2 3 4 5 6 6 9 9 4 5 6 6 8 9 9 10", "1|double", "", "1|double", ""});
}

// a number names a label by its text as written
const char* const kNumberSkipped = "label 5\r\nc = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\ngoto\r\n5\r\nend\r\n"
                                   "if c < 2 then goto L1\r\nc";
const char* const kNumberInLoop = "c = 0\r\nlabel 7\r\nc = c + 1\r\nwhile c < 3\r\ngoto 7\r\nwend\r\nc";

TEST(LabelNameBelow, NumbersAsNames)
{
    runRows({
        {kNumberSkipped, "1|double", "", "", "1行目 : label：5 は定義済です "},
        {kNumberInLoop, "3|integer", "", "", "2行目 : label：7 は定義済です "},
        {"label 1.50\r\nc = 0\r\nc = c + 1\r\nif c < 3 then goto 1.5\r\nc", "", "4行目 : 未定義のラベル", "",
         "1行目 : label：1.50 は定義済です "},
        // the number ends before the name after it, read as a statement of its own
        {"label 0x10\r\nc = 0\r\nc = c + 1\r\nif c < 3 then\r\ngoto 0x10\r\nend\r\nc", "", "1行目 : エラー：x10 は未定義です", "",
         "1行目 : label：0 は定義済です "},
        {"c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\ngoto l1\r\ngoto 5\r\nend\r\nif c < 2 then goto L1\r\nc", "",
         "7行目 : 未定義のラベル", "", "3行目 : label：L1 は定義済です "},
        {"c = 0\r\ngoto 5 + 1\r\nc", "", "2行目 : 未定義のラベル", "", "2行目 : 未定義のラベル"},
    });
    runStepSweep({false, kNumberSkipped, "2 3 4 5 6 7 10 10 5 6 7 9 10 10 11", "1|double", "", "1|double", ""});
    runStepSweep({false, kNumberInLoop, "2 3 4 5 3 4 5 3 4 5 7 7 5 7 7 5 7", "3|integer", "", "3|integer", ""});
}

// each goto and label is one step, counted on the word's line
TEST(LabelNameBelow, Steps)
{
    runStepSweep({false, kLoop, "2 4 5 5 4 5 5 4 5 5 6", "3|integer", "", "3|integer", ""});
    runStepSweep({false, kLoopThenFail, "2 5 6 6 5 6 6 7", "", "7行目 : 未定義のラベル", "", "7行目 : 未定義のラベル"});
    runStepSweep({false, kSkippedInPart, "2 3 5 6 7 10 10 5 6 7 9 10 10 11", "1|double", "", "1|double", ""});
    runStepSweep({false, kSkippedTwice, "2 3 4 5 6 8 11 11 4 5 6", "", "7行目 : label：L2 は定義済です ", "",
                  "7行目 : label：L2 は定義済です "});
    runStepSweep({false, kSubSkipped, "15 2 3 4 6 7 7 6 7 7 8 8 9 2 3 4 6 7 7 8 8 9 13 13", "20|string", "", "20|string", ""});
}

// a comment after a label's or a goto's name is a statement of its own after the word: one step
// more where the reader comes to it, never read where a goto leaves the line before it

TEST(LabelNameBelow, CommentsAfterTheName)
{
    runLimitLineRows(kCountingHead, {
        {"n = 0\r\nlabel L1 // x\r\nn = w(n) + 1\r\nif n < 3 then goto L1\r\nn & c", "33|string", "",
         "2 6 7 7 8 3 4 4 9 9 7 8 3 4 4 9 9 7 8 3 4 4 9 9 10"},
        {"n = 0\r\nlabel L1\r\nn = n + 1\r\nif n < 3 then goto L1 // x\r\nn", "3|integer", "", "2 6 7 8 9 9 8 9 9 8 9 9 9 10"},
        {"n = 0\r\nlabel L1  // 値\r\nn = n + 1\r\nif n < 3 then goto L1 // x\r\nn", "3|integer", "",
         "2 6 7 7 8 9 9 7 8 9 9 7 8 9 9 9 10"},
        {"n = 0\r\nlabel L1 // x\r\n// y\r\n\r\nn = n + 1\r\nif n < 3 then goto L1\r\nn", "3|integer", "",
         "2 6 7 7 8 10 11 11 7 8 10 11 11 7 8 10 11 11 12"},
        // the name on the line below, the comment after it
        {"n = 0\r\nlabel\r\nL1 // x\r\nn = n + 1\r\nif n < 3 then goto\r\nL1 // y\r\nn", "3|integer", "",
         "2 6 7 8 9 10 10 8 9 10 10 8 9 10 10 11 12"},
        // the comment takes the else with it
        {"n = 0\r\nlabel L1\r\nn = n + 1\r\nif n < 3 then goto L1 // x else n = 10\r\nn", "3|integer", "",
         "2 6 7 8 9 9 8 9 9 8 9 9 9 10"},
        {"n = 0\r\nlabel L1\r\nn = n + 1\r\nif n > 3 then goto L1 // x\r\nn", "1|integer", "", "2 6 7 8 9 9 9 10"},
        {"n = 1\r\nlabel L1 // x", "1|integer", "", "2 6 7"},
        {"n = 0\r\nlabel L1 // x\r\n+ 1", "1|double", "", "2 6 7 7"},
        {"goto L2 // x\r\nn = 5\r\nlabel L2\r\nn", "", "6行目 : 未定義のラベル", "2 6"},
        {"n = 0\r\nlabel L1 // x\r\nn = n + 1\r\nif n < 3 then goto L1 // y\r\nlabel L1 // z\r\nn", "",
         "10行目 : label：L1 は定義済です ", "2 6 7 7 8 9 9 7 8 9 9 7 8 9 9 9 10"},
    }, kSubAgain);
}

// in blocks, loops and a Sub's body; a label read skipping is made all the same
TEST(LabelNameBelow, CommentsAfterTheNameInBlocks)
{
    runLimitLineRows(kCountingHead, {
        {"n = 0\r\nlabel L1 // x\r\nn = n + 1\r\nif n < 3 then\r\ngoto L1 // y\r\nend\r\nn", "",
         "12行目 : if文のElse又はEndがありません", "2 6 7 7 8 9 10 7 8 9 10 7 8 9 10 10 12"},
        {"n = 0\r\nif n then\r\nlabel L1 // x\r\nend\r\nn = n + 1\r\nif n < 3 then goto L1 // y\r\nn", "1|double", "",
         "2 6 7 8 8 10 11 11 8 9"},
        {"n = 0\r\nfor i = 1 to 2\r\nlabel L1 // x\r\nn = n + 1\r\nnext\r\nn", "", "8行目 : label：L1 は定義済です ",
         "2 6 7 7 7 8 8 9 10 8"},
        {"n = 0\r\nlabel L1 // x\r\nn = n + 1\r\nwhile n < 5\r\nif n < 3 then goto L1 // y\r\nn = n + 10\r\nwend\r\nn",
         "13|integer", "", "2 6 7 7 8 9 10 10 7 8 9 10 10 7 8 9 10 10 10 11 12 10 10 10 11 13 13 10 10 10 11 13 13 10 10 10 11 13"},
        {"sub f(q As Variant)\r\nn = 0\r\nlabel L1 // x\r\nn = n + q\r\nif n < 5 then goto L1 // y\r\nreturn n\r\nend sub\r\n"
         "f(2) & '|' & w(1) & c",
         "6|11|string", "", "2 6 13 7 8 8 9 10 10 8 9 10 10 8 9 10 10 10 11 11 3 4 4"},
    }, kSubAgain);
}

} // namespace
