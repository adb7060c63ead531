// Groups past the nesting limit after what the reader computes first: left operands ending in a
// literal, names after the group, runs of groups deeper than are parsed; at the top and in
// recursive Subs, local and global, under step and depth limits.
#include "ObservedRuns.h"
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

struct DeepRow {
    const char* text; // each "[[e]]" stands for e inside k parentheses, "@N" for n
    int k;
    int n;
    bool global;
    int depthlimit;
    long long steplimit;
    const char* first; // what the two runs leave
    const char* second;
};

class DeepOperands : public ObservedRuns {
protected:
    void runRows(const std::vector<DeepRow>& rows)
    {
        std::vector<std::string> scripts;
        scripts.reserve(rows.size());
        std::vector<ObservedCase> cases;
        for (const DeepRow& r : rows) {
            scripts.push_back(nestedText(r.text, r.k, r.n));
            cases.push_back({r.global, r.depthlimit, r.steplimit, scripts.back().c_str(), r.first, r.second});
        }
        runCases(cases);
    }
};

// left operands whose last symbol is a literal before the operator: each computed, its calls
// made, before the nesting error; a literal closed by a group is read by the reader as ever; the
// steps of the calls counted up to every step limit; in a recursive Sub, at the call depth limit too
const std::vector<DeepRow> kLiteralLast = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 398, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 398, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & 'a' & [[c]]\r\nx", 398, 0, false, 64, 20000, "1a1|string", "1a1|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & 'a' & [[c]]\r\nx", 398, 0, true, 64, 20000, "1a1|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '1a1'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '1a1'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2.5 - [[c]]\r\nx", 398, 0, false, 64, 20000, "-1|double", "-1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2.5 - [[c]]\r\nx", 398, 0, true, 64, 20000, "-1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 bff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 bff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(3) ^ 2 & 1 + [[c]]\r\nx", 398, 0, false, 64, 20000, "911|string", "911|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(3) ^ 2 & 1 + [[c]]\r\nx", 398, 0, true, 64, 20000, "911|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '911'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '911'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) * 0 / 0 + [[c]]\r\nx", 398, 0, false, 64, 20000, "!10行目 : ゼロ除算エラー//", "!10行目 : ゼロ除算エラー//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) * 0 / 0 + [[c]]\r\nx", 398, 0, true, 64, 20000, "!10行目 : ゼロ除算エラー// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = (w(c) * 2) + [[c]]\r\nx", 398, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = (w(c) * 2) + [[c]]\r\nx", 398, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + g * 3 & [[c]]\r\nx", 398, 0, false, 64, 20000, "3311|string", "3311|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + g * 3 & [[c]]\r\nx", 398, 0, true, 64, 20000, "3311|string {c 4000002 1000004 4026000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '3311'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '3311'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(c) * 2 & [[c]]", 398, 0, false, 64, 20000, "01|string", "01|string"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(c) * 2 & [[c]]", 398, 0, true, 64, 20000, "01|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nif 1 then 3 * w(c) - 1 & [[c]]", 398, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nif 1 then 3 * w(c) - 1 & [[c]]", 398, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & 'a' & [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & 'a' & [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2.5 - [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2.5 - [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(3) ^ 2 & 1 + [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(3) ^ 2 & 1 + [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) * 0 / 0 + [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : ゼロ除算エラー//", "!10行目 : ゼロ除算エラー//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) * 0 / 0 + [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : ゼロ除算エラー// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = (w(c) * 2) + [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = (w(c) * 2) + [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + g * 3 & [[c]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + g * 3 & [[c]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4026000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(c) * 2 & [[c]]", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(c) * 2 & [[c]]", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nif 1 then 3 * w(c) - 1 & [[c]]", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nif 1 then 3 * w(c) - 1 & [[c]]", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 1, "!2行目 : エラー：実行ステップ数の上限を超えました//", "!2行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 1, "!2行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''}", "!2行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 2, "!6行目 : エラー：実行ステップ数の上限を超えました//", "!6行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 2, "!6行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 3, "!10行目 : エラー：実行ステップ数の上限を超えました//", "!10行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 3, "!10行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 4, "!3行目 : エラー：実行ステップ数の上限を超えました//", "!3行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 4, "!3行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 5, "!4行目 : エラー：実行ステップ数の上限を超えました//", "!4行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 5, "!4行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, false, 64, 6, "!4行目 : エラー：実行ステップ数の上限を超えました//", "!4行目 : エラー：実行ステップ数の上限を超えました//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(c) * 2 + [[c]]\r\nx", 399, 0, true, 64, 6, "!4行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 2 - [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 73, true, 1000, 20000, "6.89465506498968E23|integer {x 4000002 1000004 44e2400000000000 ''} {c 4000002 1000004 4052800000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 2 - [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 74, true, 1000, 20000, "1.39782047892941E24|integer {x 4000002 1000004 44f2800000000000 ''} {c 4000002 1000004 4052c00000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 2 - [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 75, true, 1000, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 0 ''} {c 4000002 1000004 4053000000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 2 - [[y]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 75, true, 5, 20000, "!7行目 : エラー：呼び出しの入れ子が深すぎます// {x 4000002 1000004 0 ''} {c 4000002 1000004 4010000000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 4052000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 4052000000000000 ''}"},
};

// names inside or after the group too deep are never looked up: found nowhere, a Sub taking
// none or a sheet, the nesting error stands after the calls; one read before the group is said
// to be undefined
const std::vector<DeepRow> kNamesAfter = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[zz]]\r\nx", 398, 0, false, 64, 20000, "!10行目 : エラー：zz は未定義です//", "!10行目 : エラー：zz は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[zz]]\r\nx", 398, 0, true, 64, 20000, "!10行目 : エラー：zz は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & [[g]]\r\nx", 398, 0, false, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます//", "!7行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & [[g]]\r\nx", 398, 0, true, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[c]] + zz\r\nx", 398, 0, false, 64, 20000, "!10行目 : エラー：zz は未定義です//", "!10行目 : エラー：zz は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[c]] + zz\r\nx", 398, 0, true, 64, 20000, "!10行目 : エラー：zz は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + zz * [[1]]\r\nx", 398, 0, false, 64, 20000, "!10行目 : エラー：zz は未定義です//", "!10行目 : エラー：zz は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + zz * [[1]]\r\nx", 398, 0, true, 64, 20000, "!10行目 : エラー：zz は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[SELF]]\r\nx", 398, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[SELF]]\r\nx", 398, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & [[nope]] & zz", 398, 0, false, 64, 20000, "!10行目 : エラー：nope は未定義です//", "!10行目 : エラー：nope は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & [[nope]] & zz", 398, 0, true, 64, 20000, "!10行目 : エラー：nope は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & -[[g]]", 398, 0, false, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます//", "!7行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & -[[g]]", 398, 0, true, 64, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[zz]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[zz]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & [[g]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) & [[g]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[c]] + zz\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[c]] + zz\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + zz * [[1]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：zz は未定義です//", "!10行目 : エラー：zz は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + zz * [[1]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：zz は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[SELF]]\r\nx", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = w(1) + [[SELF]]\r\nx", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & [[nope]] & zz", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & [[nope]] & zz", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & -[[g]]", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nw(1) & -[[g]]", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 1 + [[nope]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 73, true, 1000, 20000, "!7行目 : エラー：nope は未定義です// {x 4000002 1000004 0 ''} {c 4000002 1000004 4052800000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 1 + [[nope]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 74, true, 1000, 20000, "!7行目 : エラー：nope は未定義です// {x 4000002 1000004 0 ''} {c 4000002 1000004 4052c00000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
        {"x = 0\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\ny = n\r\nx = g(n - 1) * 1 + [[nope]]\r\nreturn x\r\nend sub\r\ng(@N)", 250, 75, true, 1000, 20000, "!7行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 0 ''} {c 4000002 1000004 4053000000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}", "!3行目 : Sub：g は定義済です // {x 4000002 1000004 0 ''} {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''}"},
};

// more groups than are parsed: after one sign, or leading a statement, the first group past the
// limit fails and nothing after the run is read; two signs are a syntax error
const std::vector<DeepRow> kPastTheParser = {
        {"y = -[[1]]\r\ny", 397, 0, false, 64, 20000, "-1|integer", "-1|integer"},
        {"y = -[[1]]\r\ny", 397, 0, true, 64, 20000, "-1|integer {y 4000002 1000004 bff0000000000000 ''}", "-1|integer {y 4000002 1000004 bff0000000000000 ''}"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 397, 0, false, 64, 20000, "4|double", "4|double"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 397, 0, true, 64, 20000, "4|double {x 4000002 1000004 4000000000000000 ''} {y 4000002 1000005 4010000000000000 ''}", "4|double {x 4000002 1000004 4000000000000000 ''} {y 4000002 1000005 4010000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 397, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 397, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 397, 0, false, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"y = -[[nope]]\r\ny", 397, 0, true, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"if 1 then y = -[[1]]\r\ny", 397, 0, false, 64, 20000, "-1|integer", "-1|integer"},
        {"if 1 then y = -[[1]]\r\ny", 397, 0, true, 64, 20000, "-1|integer {y 4000002 1000004 bff0000000000000 ''}", "-1|integer {y 4000002 1000004 bff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 397, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 397, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 397, 0, false, 64, 20000, "!11行目 : エラー：nope は未定義です//", "!11行目 : エラー：nope は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 397, 0, true, 64, 20000, "!11行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 397, 0, false, 64, 20000, "!3行目 : エラー：c は未定義です//", "!3行目 : エラー：c は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 397, 0, true, 64, 20000, "!14行目 : ')'がありません// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"y = -[[1]]\r\ny", 398, 0, false, 64, 20000, "-1|integer", "-1|integer"},
        {"y = -[[1]]\r\ny", 398, 0, true, 64, 20000, "-1|integer {y 4000002 1000004 bff0000000000000 ''}", "-1|integer {y 4000002 1000004 bff0000000000000 ''}"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 398, 0, false, 64, 20000, "4|double", "4|double"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 398, 0, true, 64, 20000, "4|double {x 4000002 1000004 4000000000000000 ''} {y 4000002 1000005 4010000000000000 ''}", "4|double {x 4000002 1000004 4000000000000000 ''} {y 4000002 1000005 4010000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 398, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 398, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 398, 0, false, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"y = -[[nope]]\r\ny", 398, 0, true, 64, 20000, "!1行目 : エラー：nope は未定義です//", "!1行目 : エラー：nope は未定義です//"},
        {"if 1 then y = -[[1]]\r\ny", 398, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 398, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 398, 0, false, 64, 20000, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 398, 0, true, 64, 20000, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 398, 0, false, 64, 20000, "!11行目 : エラー：nope は未定義です//", "!11行目 : エラー：nope は未定義です//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 398, 0, true, 64, 20000, "!11行目 : エラー：nope は未定義です// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 398, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 398, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"y = -[[1]]\r\ny", 399, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[1]]\r\ny", 399, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 399, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 399, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 399, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 399, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 399, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[nope]]\r\ny", 399, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 399, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 399, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 399, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 399, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 399, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 399, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 399, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 399, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"y = -[[1]]\r\ny", 421, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[1]]\r\ny", 421, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 421, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 421, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 421, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 421, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 421, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[nope]]\r\ny", 421, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 421, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 421, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 421, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 421, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 421, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 421, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 421, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 421, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"y = -[[1]]\r\ny", 430, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[1]]\r\ny", 430, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 430, 0, false, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます//", "!2行目 : エラー：式の入れ子が深すぎます//"},
        {"x = 2\r\ny = +[[x]] * 2\r\ny", 430, 0, true, 64, 20000, "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {x 4000002 1000004 4000000000000000 ''}"},
        {"y = - -[[1]]\r\ny", 430, 0, false, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = - -[[1]]\r\ny", 430, 0, true, 64, 20000, "!1行目 : 式の構文エラー//", "!1行目 : 式の構文エラー//"},
        {"y = -[[nope]]\r\ny", 430, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"y = -[[nope]]\r\ny", 430, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 430, 0, false, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"if 1 then y = -[[1]]\r\ny", 430, 0, true, 64, 20000, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 430, 0, false, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます//", "!10行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\n[[c]] + w(1)", 430, 0, true, 64, 20000, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 430, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n[[nope]]\r\nx", 430, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 430, 0, false, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます//", "!11行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nsub f()\r\n[[c]] & w(1)\r\nreturn c\r\nend sub\r\nf()", 430, 0, true, 64, 20000, "!11行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
};

TEST_F(DeepOperands, LeftOperandsEndingInALiteral)
{
    runRows(kLiteralLast);
}

TEST_F(DeepOperands, NamesAfterTheGroupTooDeep)
{
    runRows(kNamesAfter);
}

TEST_F(DeepOperands, GroupsPastThoseParsed)
{
    runRows(kPastTheParser);
}

} // namespace
