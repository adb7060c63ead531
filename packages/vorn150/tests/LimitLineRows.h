#pragma once
// Rows run after a shared head with room to run (local and global Subs) and under each step
// limit from 1 until the run gets through: a row names the lines those limits fail at.
#include "TwoRunCases.h"

#include <sstream>
#include <string>
#include <vector>

struct LimitLineRow {
    const char* script;     // after the head
    const char* value;      // local Subs, both runs; global Subs, the first
    const char* error;
    const char* limitLines; // the lines the step limit's error names at limits 1, 2, ...
};

// again: the second run with global Subs, where the head defines its Sub again
inline void runLimitLineRows(const std::string& head, const std::vector<LimitLineRow>& rows, const char* again)
{
    for (const LimitLineRow& r : rows) {
        const std::string s = head + r.script;
        std::vector<std::string> limits;
        std::istringstream in(r.limitLines);
        for (std::string n; in >> n;)
            limits.push_back(n + "行目 : エラー：実行ステップ数の上限を超えました");
        std::vector<TwoRunCase> cases = {
            {false, 64, 100000, s.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, s.c_str(), r.value, r.error, "", again},
        };
        for (std::size_t i = 0; i < limits.size(); ++i)
            cases.push_back({false, 64, (long long)(i + 1), s.c_str(), "", limits[i].c_str(), "", limits[i].c_str()});
        cases.push_back({false, 64, (long long)(limits.size() + 1), s.c_str(), r.value, r.error, r.value, r.error});
        runTwoRunCases(cases);
    }
}
