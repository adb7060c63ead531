#pragma once
// Blocks a goto's passes deep: each pass of the loop stands a level deeper, so the block's
// statements reach the nesting limit's edge. Rows fail alike in both runs.
#include "TwoRunCases.h"

#include <string>
#include <utility>
#include <vector>

// the block inside a for, gone back to the top while c is under passes
inline std::string passesDeep(int passes, const std::string& block)
{
    return "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < " + std::to_string(passes)
        + " then goto top\r\n" + block + "\r\nnext\r\nc";
}

// Each script and the error both runs give with local Subs and the first with global ones; the
// second with global Subs fails at again, where the script defines something a second time.
inline void runFailingTwice(const std::vector<std::pair<std::string, const char*>>& rows,
                            const char* again = "2行目 : label：top は定義済です ")
{
    std::vector<TwoRunCase> cases;
    for (const auto& [script, error] : rows) {
        cases.push_back({false, 64, 100000, script.c_str(), "", error, "", error});
        cases.push_back({true, 64, 100000, script.c_str(), "", error, "", again});
    }
    runTwoRunCases(cases);
}
