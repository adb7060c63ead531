// A comment read as an empty operand, the value held going on below with operators: the sheet's
// own properties read bare among them (ROWCOUNT, NAME, ROW...) cannot fail, so a name found
// nowhere after them fails on its own line; a division on the last line, computed where the
// symbol after its divisor is read, fails first. SELF, a property read with a list or as a
// divisor, and divisions before a line end keep the reader's reading.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kHead = "h = 0.4\r\nx = 4\r\n// c\r\n";

struct Row {
    const char* rest; // after kHead
    const char* error;
};

std::vector<std::string> scripts(const std::vector<Row>& rows)
{
    std::vector<std::string> s;
    for (const Row& r : rows)
        s.push_back(std::string(kHead) + r.rest);
    return s;
}

const std::vector<Row> kRows = {
    {"+ ROWCOUNT\r\n+ q", "5行目 : エラー：q は未定義です"},
    {"- COLCOUNT * 2\r\n+ q", "5行目 : エラー：q は未定義です"},
    {"& NAME\r\n& q", "5行目 : エラー：q は未定義です"},
    {"+ INDEX + q", "4行目 : エラー：q は未定義です"},
    {"+ rowcount\r\n\r\n< q", "6行目 : エラー：q は未定義です"},
    {"+ ROW\r\n* ACOL\r\n+ q", "6行目 : エラー：q は未定義です"},
    {"+ ROWCOUNT\r\n+ q / 0", "5行目 : エラー：q は未定義です"},
    // divisions on the last line: a zero divisor (\ and mod rounding 0.4 to 0) fails first
    {"+ ROWCOUNT\r\n/ 0 + q", "5行目 : ゼロ除算エラー"},
    {"+ ROWCOUNT\r\n+ 1 \\ h + q", "5行目 : ゼロ除算エラー"},
    {"+ NAME\r\n+ 1 mod h + q", "5行目 : ゼロ除算エラー"},
    {"+ ROWCOUNT\r\n+ 1 / 0 / q", "5行目 : ゼロ除算エラー"},
    {"+ ROWCOUNT / 0 + q", "4行目 : ゼロ除算エラー"},
    {"+ ROWCOUNT\r\n+ 1 / h + q", "5行目 : エラー：q は未定義です"},
    {"+ ROWCOUNT\r\n/ 2 * (h \\ 1) - q", "5行目 : エラー：q は未定義です"},
    // the reader's
    {"+ SELF\r\n+ q", "5行目 : エラー：q は未定義です"},
    {"+ ROWCOUNT(1)\r\n+ q", "4行目 : 配列ではありません"},
    {"/ ROWCOUNT\r\n+ q", "5行目 : エラー：q は未定義です"},
    {"+ ROWCOUNT\r\n+ (1 / 0\r\n) + q", "6行目 : ゼロ除算エラー"},
    {"+ ROWCOUNT\r\n+ 1 / 0", "5行目 : ゼロ除算エラー"},
};

TEST(SheetPropertiesInHeldRests, NameFoundNowhereAfterThem)
{
    const std::vector<std::string> texts = scripts(kRows);
    std::vector<LocalGlobalRow> rows;
    for (std::size_t i = 0; i < kRows.size(); ++i)
        rows.push_back({texts[i].c_str(), "", kRows[i].error});
    runAlikeBothWays(rows);
}

TEST(SheetPropertiesInHeldRests, StepLimits)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.rest);
        const std::string script = std::string(kHead) + r.rest;
        runStepSweep({false, script.c_str(), "2 3", "", r.error, "", r.error});
    }
}

TEST(SheetPropertiesInHeldRests, InSubsAndBlocks)
{
    runLocalAndGlobal(
        {
            {"sub g(n As Variant)\r\nh = 0.4\r\nn\r\n// c\r\n+ ROWCOUNT\r\n/ 0 + q\r\nend sub\r\ng(1)",
             "", "6行目 : ゼロ除算エラー"},
            {"sub g(n As Variant)\r\nh = 0.4\r\nn\r\n// c\r\n+ ROWCOUNT\r\n+ q\r\nend sub\r\ng(1)",
             "", "6行目 : エラー：q は未定義です"},
        },
        "g");
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {"x = 1\r\nif x then\r\nh = 0.4\r\nx\r\n// c\r\n+ ROWCOUNT\r\n/ 0 + q\r\nend", "", "7行目 : ゼロ除算エラー"},
        {"x = 1\r\nif x then\r\nh = 0.4\r\nx\r\n// c\r\n+ ROWCOUNT\r\n+ q\r\nend", "", "7行目 : エラー：q は未定義です"},
    });
    runStepSweep({false, "sub g(n As Variant)\r\nh = 0.4\r\nn\r\n// c\r\n+ ROWCOUNT\r\n/ 0 + q\r\nend sub\r\ng(1)", "8 2 3 4",
                  "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
                 "g");
}

} // namespace
