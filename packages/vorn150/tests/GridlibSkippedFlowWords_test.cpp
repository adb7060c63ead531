// Flow words read skipping after a goto into a block if's part: an exit and its "sub" over line
// ends, a goto looking its label up and a label made, over line ends too, a return leaving its
// value to be read on its own, a continue outside any loop, the "sub" of an "end sub", and words
// out of place. Each runs twice in one interpreter: values and types, errors and their lines,
// the steps counted.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kBr = "\r\n";

// the if's part is first read skipping, then run from its label by the goto after it: the words
// after its exit are read skipping on that pass, then the tail after the if
std::string intoPart(const std::string& words, const std::string& tail = "if c < 2 then goto L1\r\nc")
{
    return std::string("c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\n") + words + kBr + "end" + kBr + tail;
}

void runLocal(const std::vector<std::pair<std::string, std::pair<const char*, const char*>>>& rows)
{
    for (const auto& r : rows)
        runTwoRunCases({{false, 64, 100000, r.first.c_str(), r.second.first, r.second.second, r.second.first,
                         r.second.second}});
}

// the lines an exit's "sub" or a goto's label stand on show in the line of the error after them
TEST(SkippedFlowWords, WordsOverLineEnds)
{
    runLocal({
        {intoPart("exit\r\n\r\nsub\r\ngoto nowhere"), {"", "9行目 : 未定義のラベル"}},
        {intoPart("exit\r\ngoto nowhere"), {"", "7行目 : 未定義のラベル"}},
        {intoPart("EXIT Sub // x\r\nnext"), {"", "7行目 : nextの位置が誤っている"}},
        {intoPart("exit sub\r\nsub\r\nloop"), {"", "8行目 : loopの位置が誤っている"}},
        {intoPart("goto\r\nL1\r\nnext"), {"", "8行目 : nextの位置が誤っている"}},
        {intoPart("goto\r\n\r\nnowhere"), {"", "8行目 : 未定義のラベル"}},
        {intoPart("return\r\n-3\r\ngoto nowhere"), {"", "8行目 : 未定義のラベル"}},
        {intoPart("exit", "if c < 2 then goto L1\r\nreturn\r\nEXIT\r\n\r\nsub\r\nc"), {"1|double", ""}},
    });
}

// a goto read skipping finds only a label already read, its name case-folded; a continue read
// skipping still wants a loop; words out of place fail read skipping too
TEST(SkippedFlowWords, WhatTheWordsStillCheck)
{
    runLocal({
        {intoPart("goto L2"), {"", "6行目 : 未定義のラベル"}},
        {intoPart("goto l1\r\ngoto 5"), {"", "7行目 : 未定義のラベル"}},
        {intoPart("continue"), {"", "6行目 : continueがループの中にない"}},
        {intoPart("return 'a' & c\r\nelse"), {"", "7行目 : elseの位置が誤っている"}},
        {intoPart("sub"), {"1|double", ""}},
        {intoPart("exit", "if c < 2 then goto L1\r\nend\r\nsub\r\nend sub\r\nexit\r\ngoto nowhere"),
         {"", "13行目 : 未定義のラベル"}},
        // a label read skipping is made all the same, its name on a later line too
        {intoPart("label\r\n\r\nL4\r\ngoto L4\r\ngoto nowhere"), {"", "10行目 : 未定義のラベル"}},
        {intoPart("label L1"), {"", "6行目 : label：L1 は定義済です "}},
        {intoPart("exit", "if c < 2 then goto L1\r\nlabel\r\nL5\r\ngoto L5\r\nc"), {"1|double", ""}},
        {intoPart("exit", "if c < 2 then goto L1\r\ngoto L5\r\nlabel L5\r\nc"), {"", "9行目 : 未定義のラベル"}},
        {intoPart("exit", "if c < 2 then goto L1\r\nlabel L5\r\nlabel l5\r\nc"), {"", "10行目 : label：l5 は定義済です "}},
        // "sub" the text's last symbol has no name to define
        {intoPart("exit", "if c < 2 then goto L1\r\nend\r\nend sub"), {"", "10行目 : 構文エラー"}},
    });
}

// in a Sub's body the words after its return are read skipping the same way
TEST(SkippedFlowWords, InASubsBody)
{
    auto sub = [](const char* words) {
        return std::string("sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\n"
                           "return c\r\n")
               + words + "\r\nend\r\nreturn 0\r\nend sub\r\nf(2) & f(0)";
    };
    runLocal({
        {sub("exit\r\nsub\r\ngoto nowhere"), {"", "10行目 : 未定義のラベル"}},
        {sub("goto L1\r\nexit sub\r\nreturn 7\r\nend sub\r\ny = 1"), {"1|integer", ""}},
        {sub("goto\r\nL1\r\ncontinue"), {"", "10行目 : continueがループの中にない"}},
    });
}

// each word read skipping is one step, its "sub" or label on a later line taken with it
TEST(SkippedFlowWords, StepsOfTheWordsRead)
{
    runStepSweep({false, intoPart("exit\r\n\r\nsub\r\ngoto\r\nL1\r\nreturn\r\n-3\r\nsub\r\ngoto l1").c_str(),
                  "2 3 4 5 6 9 11 12 13 14 16 16 4 5 6 9 11 12 13 14 15 16 16 17", "-3|integer", "", "-3|integer", ""});
    runStepSweep({false,
                  "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nreturn c\r\n"
                  "exit\r\n\r\nsub\r\ngoto\r\nL1\r\nreturn 7\r\nend\r\nreturn 0\r\nend sub\r\nf(2) & f(0)",
                  "17 2 3 4 5 6 6 5 6 6 7 7 8 11 13 13 2 3 4 5 6 6 7 7 8 11 13 13 15 15", "20|string", "", "20|string", ""});
    runStepSweep({false, intoPart("exit", "if c < 2 then goto L1\r\nlabel\r\nL5\r\ngoto L5\r\nc").c_str(),
                  "2 3 4 5 6 8 8 4 5 6 7 8 8 9 11 12", "1|double", "", "1|double", ""});
}

} // namespace
