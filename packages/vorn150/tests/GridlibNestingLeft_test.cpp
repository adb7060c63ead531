// Groups past the nesting limit after left operands that themselves go near it: the left
// operands computed where the reader reads them whole, the nesting error where it fails first.
#include "ObservedRuns.h"
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

struct LeftRow {
    const char* text; // "{{e}}" stands for e inside left parentheses, "[[e]]" inside right ones, "@N" for n
    int left;
    int right;
    int n;
    bool global;
    const char* first; // what the two runs leave
    const char* second;
};

class NestingLeft : public ObservedRuns {
protected:
    void runRows(const std::vector<LeftRow>& rows)
    {
        std::vector<std::string> scripts;
        scripts.reserve(rows.size());
        std::vector<ObservedCase> cases;
        for (const LeftRow& r : rows) {
            std::string s = r.text;
            const std::string open(std::size_t(r.left), '('), close(std::size_t(r.left), ')');
            for (std::size_t a; (a = s.find("{{")) != std::string::npos;) {
                const std::size_t b = s.find("}}", a);
                s = s.substr(0, a) + open + s.substr(a + 2, b - a - 2) + close + s.substr(b + 2);
            }
            scripts.push_back(nestedText(s, r.right, r.n));
            // the call depth left high: recursion is bounded by the nesting alone
            cases.push_back({r.global, 1000, 20000, scripts.back().c_str(), r.first, r.second});
        }
        runCases(cases);
    }
};

// at the top: a call's argument as deep as still reads, and one deeper, before a group at the
// limit and one past it; a name found nowhere inside the deep group
const std::vector<LeftRow> kTop = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = w({{c}}) + [[c]]\r\nx", 397, 398, 0, false, "1|double", "1|double"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = w({{c}}) + [[c]]\r\nx", 397, 398, 0, true, "1|double {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {x 4000002 1000005 3ff0000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = w({{c}}) + [[c]]\r\nx", 397, 399, 0, false, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = w({{c}}) + [[c]]\r\nx", 397, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = w({{c}}) + [[c]]\r\nx", 398, 398, 0, false, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = w({{c}}) + [[c]]\r\nx", 398, 398, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = w({{c}}) + [[c]]\r\nx", 398, 399, 0, false, "!6行目 : エラー：式の入れ子が深すぎます//", "!6行目 : エラー：式の入れ子が深すぎます//"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = w({{c}}) + [[c]]\r\nx", 398, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nw({{c}}) & [[c]]", 397, 398, 0, true, "01|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nw({{c}}) & [[c]]", 397, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nw({{c}}) & [[c]]", 398, 398, 0, true, "01|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nw({{c}}) & [[c]]", 398, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 1 + w({{1}}) & [[c]]\r\nx", 397, 398, 0, true, "31|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {x 4000002 1000006 0 '31'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {x 4000002 1000006 0 '31'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 1 + w({{1}}) & [[c]]\r\nx", 397, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 1 + w({{1}}) & [[c]]\r\nx", 398, 398, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 1 + w({{1}}) & [[c]]\r\nx", 398, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n{{c}} * w(1) & [[nope]]", 397, 398, 0, true, "!6行目 : エラー：nope は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n{{c}} * w(1) & [[nope]]", 397, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n{{c}} * w(1) & [[nope]]", 398, 398, 0, true, "!6行目 : エラー：nope は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n{{c}} * w(1) & [[nope]]", 398, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
};

// in a recursive Sub: the levels near the limit call on, the deepest fails at its group
const std::vector<LeftRow> kInSubs = {
        {"c = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n > 0 then return g({{n - 1}}) & [[c]]\r\nreturn c\r\nend sub\r\ng(@N)", 5, 250, 0, true, "!4行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4078a00000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n > 0 then return g({{n - 1}}) & [[c]]\r\nreturn c\r\nend sub\r\ng(@N)", 5, 250, 1, true, "!4行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4078800000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\nx = 1 + g({{n - 1}}) * 2 & [[c]]\r\nreturn x\r\nend sub\r\ng(@N)", 5, 250, 74, true, "!6行目 : エラー：x は定義済です // {c 4000002 1000004 4052c00000000000 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '15175'}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '15175'}"},
        {"c = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\nx = 1 + g({{n - 1}}) * 2 & [[c]]\r\nreturn x\r\nend sub\r\ng(@N)", 5, 250, 75, true, "!5行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4053000000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
};

} // namespace

TEST_F(NestingLeft, CallArgumentsNearTheLimitAtTheTop)
{
    runRows(kTop);
}

TEST_F(NestingLeft, RecursiveSubsNearTheLimit)
{
    runRows(kInSubs);
}
