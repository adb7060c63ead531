// Read skipping, an argument (or a group) whose operand is followed by a name or a literal ends
// there, short of its ")": the statement fails on its line, wherever skipping reaches it (an
// exit taking the "sub" of the next line leaves its header to be read as a call).
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

TEST(SkippedArgumentEnds, FailWhereTheArgumentEnds)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\nexit\r\n\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nx + 1",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "for i = 1 to 3\r\nexit\r\nsub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\nnext\r\ni",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "x = 0\r\nif x then\r\ny = f(1, n m)\r\nend\r\nx",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "x = 0\r\nif x then\r\nf((a b))\r\nend\r\nx",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "w = 0\r\nwhile w\r\nf(q(n 2)) + 1\r\nwend\r\nw",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nx = 2\r\nelse\r\nf(1 / 0 m)\r\nend\r\nx",
         "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nif i < 3 then continue\r\nf(i s)\r\nnext\r\ns",
         "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then\r\nf(n 'a')\r\nend\r\nreturn k\r\nend sub\r\ng(0)",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "sub g(k As Variant)\r\nif k then\r\nf(n 'a')\r\nend\r\nreturn k\r\nend sub\r\ng(0)",
         "", "3行目 : )がありません", "", "1行目 : Sub：g は定義済です "},
        // the symbol after the operand on a later line, a range or a member before it
        {false, 64, 100000, "x = 0\r\nif x then\r\nf(n\r\nm)\r\nend\r\nx",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "x = 0\r\nif x then\r\nf(n $[1, 2])\r\nend\r\nx",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "x = 0\r\nif x then\r\nf(n.m x)\r\nend\r\nx",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        // a comma, an operator, or a group read as a call's list end nothing early
        {false, 64, 100000, "x = 0\r\nif x then\r\nf(n, m) + (1)\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\nf(n (1))\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
    });
}

// Deep in gotos out of a for pass: the nesting limit met inside the lists fails first.
TEST(SkippedArgumentEnds, AtTheNestingLimit)
{
    const char* script = "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < %1 then goto top\r\nif 0 "
                         "then\r\nf(q(n m))\r\nend\r\nnext\r\nc";
    struct Row {
        int deep;
        const char* error;
    };
    const Row rows[] = {
        {392, "7行目 : )がありません"},
        {396, "7行目 : )がありません"},
        {397, "7行目 : エラー：式の入れ子が深すぎます"},
        {398, "7行目 : エラー：式の入れ子が深すぎます"},
        {399, "4行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> texts;
    for (const Row& r : rows)
        texts.push_back(QString::fromUtf8(script).arg(r.deep).toStdString());
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        cases.push_back({false, 64, 100000, texts[i].c_str(), "", rows[i].error, "", rows[i].error});
    runTwoRunCases(cases);
}

TEST(SkippedArgumentEnds, EveryStepLimit)
{
    runStepSweep({false, "x = 0\r\nif x then\r\nk = 1\r\nf(k 'a') + 1\r\nend\r\nx", "2 3 4", "",
                  "4行目 : )がありません", "", "4行目 : )がありません"});
    runStepSweep({false, "sub g(k As Variant)\r\nexit\r\nsub h(k As Variant)\r\nreturn k\r\nend sub\r\ng(1)", "6 2 3", "",
                  "3行目 : )がありません", "", "3行目 : )がありません"},
                 "g");
}

} // namespace
