#pragma once
// Rows of loops and ifs whose returns go on over line ends, after a head of Subs: h adds 10 to c,
// g counts its calls in c, p divides by zero, t takes none. Each row names both runs with local
// and with global Subs, and the lines the step limit fails at.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace returnrows {

inline const std::string kSubs = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                                 "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                                 "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\nsub t()\r\nreturn 4\r\nend sub\r\n"
                                 "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n";

struct Row {
    const char* body; // after the head
    const char *local, *localError, *localSecond, *localSecondError;
    const char *global, *globalError, *globalSecond, *globalSecondError; // the second fails at h's definition
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

inline void runRows(const std::vector<Row>& rows, const std::string& head = kSubs)
{
    for (const Row& r : rows) {
        const std::string s = head + r.body;
        SCOPED_TRACE(s);
        runTwoRunCases({
            {false, 64, 100000, s.c_str(), r.local, r.localError, r.localSecond, r.localSecondError},
            {true, 64, 100000, s.c_str(), r.global, r.globalError, r.globalSecond, r.globalSecondError},
        });
        runStepSweep({false, s.c_str(), r.lines, r.local, r.localError, r.localSecond, r.localSecondError});
    }
}

} // namespace returnrows
