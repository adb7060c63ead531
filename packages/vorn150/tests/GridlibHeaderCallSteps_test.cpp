// A loop whose condition calls a Sub taking no arguments with a list after it ("while h(1)"):
// the reader calls h by its name, its "(" ending the condition, and reads the group as the
// pass's first statement, a step on the header's line each pass. Swept over every step limit
// the limit's error names each step's line in turn.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<StepSweep> kHeaders = {
        // do while
        {false, "sub h()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nc = 0\r\ndo while h(1)\r\nx = c\r\nloop\r\nx & '|' & c",
         "5 6 2 3 3 6 7 9 2 3 3 6 7 9 2 3 3 6 7 9", "2|3|string", "", "2|3|string", ""},
        // do until
        {false, "sub h()\r\nc = c + 1\r\nreturn c > 2\r\nend sub\r\nc = 0\r\ndo until h(1)\r\nx = c\r\nloop\r\nx & '|' & c",
         "5 6 2 3 3 6 7 9 2 3 3 6 7 9 2 3 3 6 7 9", "2|3|string", "", "2|3|string", ""},
        // while
        {false, "sub h()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nc = 0\r\nwhile h(1)\r\nx = c\r\nwend\r\nx & '|' & c",
         "5 6 2 3 3 6 7 8 2 3 3 6 7 8 2 3 3 6 7 9", "2|3|string", "", "2|3|string", ""},
        // h leaving nothing: the pass leaves by an exit
        {false, "sub h()\r\nc = c + 1\r\nend sub\r\nc = 0\r\ndo while h(1)\r\nif c > 2 then exit\r\nloop\r\nc",
         "4 5 2 5 6 6 8 2 5 6 6 8 2 5 6 6 8", "3|integer", "", "3|integer", ""},
        // the body calling h so as well
        {false, "sub h()\r\nc = c + 1\r\nend sub\r\nc = 0\r\nwhile h(1)\r\nx = h(1)\r\nif c > 3 then exit\r\nwend\r\nc",
         "4 5 2 5 6 2 6 7 7 8 2 5 6 2 6 7 7 9", "4|integer", "", "4|integer", ""},
        // the group holding a call: read as a statement it fails
        {false, "sub h()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nd = d + 1\r\nreturn d\r\nend sub\r\nc = 0\r\nd = 0\r\nwhile h(k())\r\nx = c\r\nwend\r\nc & '|' & d",
         "5 9 10 11 2 3 3 11 6 7 7", "", "11行目 : ')'がありません", "", "11行目 : ')'がありません"},
        // in a Sub's body
        {false, "sub h()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub m()\r\nc = 0\r\ndo while h(1)\r\nx = c\r\nloop\r\nreturn c\r\nend sub\r\ny = m()\r\ny",
         "5 12 6 7 2 3 3 7 8 10 2 3 3 7 8 10 2 3 3 7 8 10 10 12", "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
};

// the same with h global: a second run fails at its definition
const std::vector<TwoRunCase> kGlobal = {
        {true, 64, 200000, "sub h()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nc = 0\r\ndo while h(1)\r\nx = c\r\nloop\r\nx & '|' & c",
         "2|3|string", "", "", "1行目 : Sub：h は定義済です "},
        {true, 64, 200000, "sub h()\r\nc = c + 1\r\nreturn c > 2\r\nend sub\r\nc = 0\r\ndo until h(1)\r\nx = c\r\nloop\r\nx & '|' & c",
         "2|3|string", "", "", "1行目 : Sub：h は定義済です "},
        {true, 64, 200000, "sub h()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nc = 0\r\nwhile h(1)\r\nx = c\r\nwend\r\nx & '|' & c",
         "2|3|string", "", "", "1行目 : Sub：h は定義済です "},
        {true, 64, 200000, "sub h()\r\nc = c + 1\r\nend sub\r\nc = 0\r\ndo while h(1)\r\nif c > 2 then exit\r\nloop\r\nc",
         "3|integer", "", "", "1行目 : Sub：h は定義済です "},
        {true, 64, 200000, "sub h()\r\nc = c + 1\r\nend sub\r\nc = 0\r\nwhile h(1)\r\nx = h(1)\r\nif c > 3 then exit\r\nwend\r\nc",
         "4|integer", "", "", "1行目 : Sub：h は定義済です "},
        {true, 64, 200000, "sub h()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub k()\r\nd = d + 1\r\nreturn d\r\nend sub\r\nc = 0\r\nd = 0\r\nwhile h(k())\r\nx = c\r\nwend\r\nc & '|' & d",
         "", "11行目 : ')'がありません", "", "1行目 : Sub：h は定義済です "},
        {true, 64, 200000, "sub h()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub m()\r\nc = 0\r\ndo while h(1)\r\nx = c\r\nloop\r\nreturn c\r\nend sub\r\ny = m()\r\ny",
         "", "13行目 : ')'がありません", "", "1行目 : Sub：h は定義済です "},
};

// after the group the pass goes on from the body's first statement: a continue, an exit, a
// return and a do's closing condition each end it where the reader ends it
const std::vector<StepSweep> kBodies = {
        {false, "sub h()\r\nc = c + 1\r\nreturn c < 4\r\nend sub\r\nc = 0\r\nn = 0\r\nwhile h(1)\r\nif c = 2 then continue\r\nn = n + c\r\nwend\r\nn & '|' & c",
         "5 6 7 2 3 3 7 8 8 9 10 2 3 3 7 8 8 9 2 3 3 7 8 8 9 10 2 3 3 7 8 8 9 11", "4|4|string", "", "4|4|string", ""},
        {false, "sub h()\r\nc = c + 1\r\nend sub\r\nc = 0\r\nn = 0\r\ndo while h(1)\r\nn = n + 1\r\nif c > 2 then\r\nexit\r\nend\r\nn = n * 2\r\nloop\r\nn & '|' & c",
         "4 5 6 2 6 7 8 9 11 13 2 6 7 8 9 11 13 2 6 7 8 9 11 13", "7|3|string", "", "7|3|string", ""},
        {false, "sub h()\r\nc = c + 1\r\nreturn c > 3\r\nend sub\r\nc = 0\r\nn = 0\r\ndo until h(2)\r\nn = n + c\r\nloop while c < 9\r\nn & '|' & c",
         "5 6 7 2 3 3 7 8 10 2 3 3 7 8 10 2 3 3 7 8 10 2 3 3 7 8 10", "6|4|string", "", "6|4|string", ""},
        {false, "sub h()\r\nc = c + 1\r\nend sub\r\nsub m(a As Variant)\r\nc = 0\r\nwhile h(1)\r\nif c = 3 then return c * 10\r\nwend\r\nreturn 0\r\nend sub\r\nm(1)",
         "4 11 5 6 2 6 7 7 7 8 2 6 7 7 7 8 2 6 7 7 7", "30|double", "", "30|double", ""},
};

TEST(GridlibHeaderCallSteps, BodiesAfterTheGroup)
{
    for (const StepSweep& s : kBodies)
        runStepSweep(s, "h");
}

TEST(GridlibHeaderCallSteps, EveryStepLimit)
{
    for (const StepSweep& s : kHeaders)
        runStepSweep(s, "h");
}

TEST(GridlibHeaderCallSteps, GlobalSubs)
{
    runTwoRunCases(kGlobal);
}

} // namespace
