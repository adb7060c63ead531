#pragma once
// Rows of scripts defining "bump" first and failing alike in both runs, most with groups opened
// deep in f's body: each row names its error and the lines the step limit fails at.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace deepgroup {

inline const char* const kDefined = "1行目 : Sub：bump は定義済です ";
inline const char* const kDeep = "エラー：式の入れ子が深すぎます";

struct Row {
    std::string script;
    std::string error;
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

inline void runRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), "", r.error.c_str(), "", r.error.c_str()},
            {true, 64, 100000, r.script.c_str(), "", r.error.c_str(), "", kDefined},
        });
        runStepSweep({false, r.script.c_str(), r.lines, "", r.error.c_str(), "", r.error.c_str()}, "bump");
    }
}

// f(2), called from the script's own level: the body between "v = 0" and the return after it
inline std::string inF(const std::string& body)
{
    return "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"
           "sub f(n As Variant)\r\nv = 0\r\n"
        + body + "\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt";
}

inline std::string open(int k)
{
    return std::string(std::size_t(k), '(');
}

inline std::string at(int line, const char* error)
{
    return std::to_string(line) + "行目 : " + error;
}

} // namespace deepgroup
