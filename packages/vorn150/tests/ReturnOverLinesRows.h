#pragma once
// Rows of loops and ifs whose returns go on over line ends, after a head of Subs: h adds 10 to c,
// g counts its calls in c, p divides by zero, t takes none. Each row names both runs with local
// and with global Subs, and the lines the step limit fails at.
#include "StepLimitRows.h"

#include <string>
#include <vector>

namespace returnrows {

inline const std::string kSubs = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                                 "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                                 "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\nsub t()\r\nreturn 4\r\nend sub\r\n"
                                 "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n";

using Row = SweptRow; // the second global run fails at h's definition

inline void runRows(const std::vector<Row>& rows, const std::string& head = kSubs)
{
    runSweptRows(head, rows);
}

} // namespace returnrows
