// Groups past the nesting limit after left operands that themselves go near it: the left
// operands computed where the reader reads them whole, the nesting error where it fails first.
#include "ObservedRuns.h"
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

// Builds scripts whose brackets go up to the nesting limit or past it, runs them through the
// fixture's base and compares what two runs leave. A table row carries a script with marks in it
// and the numbers to fill them with. The runner widens the left marks itself, has nestedText fill
// in the rest, then hands the whole batch to runCases. The tests differ just in the table they
// pass. Because the scripts count calls in a variable c, the expected text shows how much was
// computed before an error as well as which error came.
struct LeftRow {
    const char* text; // "{{e}}" stands for e inside left parentheses, "[[e]]" inside right ones, "@N" for n
    // Brackets put around the text in the left marks. A call's own brackets come on top: w({{c}})
    // with left 397 opens 398 brackets before c. Rows without left marks carry 0 here.
    int left;
    // Brackets asked for around the text in the right marks. This is the group that meets the
    // limit in most tables: neighbouring rows often differ by one here, so that the last depth
    // that reads stands beside the first that fails.
    int right;
    // Just the recursive rows have "@N" in their text, where it is the argument of the outermost
    // call. Elsewhere the number is 0 and has no mark to fill.
    int n;
    // With global Subs the second run meets the Sub of the first and stops at its "sub" line, so
    // such rows need a different second text. Rows that define no Sub expect the same text twice
    // even with this set.
    bool global;
    // A leading "!" marks a run that fails with the message after it; otherwise the text is
    // value|type. With global set the names left behind follow in braces, a number shown as the
    // bits of a double: c with 3ff0000000000000 is 1, so one call added to it, and c with 0 means
    // that no call got that far.
    const char* first; // what the two runs leave
    // What the first run left goes into this one. In the rows ending in '31', the second run sets
    // c back to 0 on its first line, then stops at the Sub, so x still holds the '31' made before.
    const char* second;
};

// The fixture adds just the filling in of marks; running and comparing come from ObservedRuns.
// Googletest makes a new fixture object for each test, so the tests share nothing here but the
// constant tables.
class NestingLeft : public ObservedRuns {
protected:
    // Works in two stages: first every row's script is written out in full, then all cases go to
    // the base in one call. The scripts live in this method, so they outlast the runs that read
    // them.
    void runRows(const std::vector<LeftRow>& rows)
    {
        // Owns the finished texts. The cases are made from pointers into these strings, so the
        // vector has to stay alive and unchanged until runCases has returned.
        std::vector<std::string> scripts;
        // One script is added per row, so this room is enough and the vector never moves its
        // strings. Without it, growing could move a short string, whose characters lie inside the
        // string object itself, and leave a c_str() pointer taken earlier dangling.
        scripts.reserve(rows.size());
        std::vector<ObservedCase> cases;
        for (const LeftRow& r : rows) {
            // A copy, since the marks are replaced in place while the row's literal has to stay as
            // it is.
            std::string s = r.text;
            // Both are made from the same count, so the brackets put in always balance and a
            // syntax error cannot hide the nesting error being tested. A count of 0 gives empty
            // strings, and the marks would simply vanish.
            const std::string open(std::size_t(r.left), '('), close(std::size_t(r.left), ')');
            // The search begins again at the front after each replacement. It ends because a pass
            // takes one "{{" out and puts none in; a text without the mark skips the loop.
            for (std::size_t a; (a = s.find("{{")) != std::string::npos;) {
                // Looks from the opening mark onwards and takes the nearest closing one. Every
                // "{{" in a table therefore needs its own "}}" after it, and pairs must not stand
                // inside each other.
                const std::size_t b = s.find("}}", a);
                // The 2s step over the marks themselves. For "w({{c}})" with left 2, a is 2 and b
                // is 5, so the inner text is the one character at 4 and the result is "w(((c)))":
                // the two brackets put in and the call's own.
                s = s.substr(0, a) + open + s.substr(a + 2, b - a - 2) + close + s.substr(b + 2);
            }
            // The left marks are gone by now, while the right marks and "@N" are still in the text
            // for nestedText to fill. The result must be stored before the case below is made, as
            // that takes its pointer from the stored string.
            scripts.push_back(nestedText(s, r.right, r.n));
            // the call depth left high: recursion is bounded by the nesting alone
            cases.push_back({r.global, 1000, 20000, scripts.back().c_str(), r.first, r.second});
        }
        // Stands after the loop, when every script is in place, and before the strings go out of
        // scope.
        runCases(cases);
    }
};

// at the top: a call's argument as deep as still reads, and one deeper, before a group at the
// limit and one past it (a statement's first call one level less deep); a name found nowhere
// inside the deep group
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
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nw({{c}}) & [[c]]", 399, 398, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nw({{c}}) & [[c]]", 399, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 1 + w({{1}}) & [[c]]\r\nx", 397, 398, 0, true, "31|string {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {x 4000002 1000006 0 '31'}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {x 4000002 1000006 0 '31'}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 1 + w({{1}}) & [[c]]\r\nx", 397, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 1 + w({{1}}) & [[c]]\r\nx", 398, 398, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = 1 + w({{1}}) & [[c]]\r\nx", 398, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n{{c}} * w(1) & [[nope]]", 397, 398, 0, true, "!6行目 : エラー：nope は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n{{c}} * w(1) & [[nope]]", 397, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n{{c}} * w(1) & [[nope]]", 398, 398, 0, true, "!6行目 : エラー：nope は未定義です// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\n{{c}} * w(1) & [[nope]]", 398, 399, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
};

// a call whose last argument goes past the limit: the arguments before it as deep as still read
// are computed, one deeper fails before any
const std::vector<LeftRow> kLastArgument = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nx = h(w({{c}}), [[c]])\r\nx", 396, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nx = h(w({{c}}), [[c]])\r\nx", 397, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nx = h(w({{c}}), [[c]])\r\nx", 398, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nh(w({{c}}), [[c]])", 396, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nh(w({{c}}), [[c]])", 397, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nh(w({{c}}), [[c]])", 398, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nx = h({{c}}, w(1), [[c]])\r\nx", 396, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nx = h({{c}}, w(1), [[c]])\r\nx", 397, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nx = h({{c}}, w(1), [[c]])\r\nx", 398, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nh(w(1), {{c}}, [[nope]])", 396, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nh(w(1), {{c}}, [[nope]])", 397, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nh(w(1), {{c}}, [[nope]])", 398, 399, 0, true, "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
};

// in a recursive Sub: the levels near the limit call on, the deepest fails at its group
const std::vector<LeftRow> kInSubs = {
        {"c = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n > 0 then return g({{n - 1}}) & [[c]]\r\nreturn c\r\nend sub\r\ng(@N)", 5, 250, 0, true, "!4行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4078a00000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n > 0 then return g({{n - 1}}) & [[c]]\r\nreturn c\r\nend sub\r\ng(@N)", 5, 250, 1, true, "!4行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4078800000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\nx = 1 + g({{n - 1}}) * 2 & [[c]]\r\nreturn x\r\nend sub\r\ng(@N)", 5, 250, 74, true, "!6行目 : エラー：x は定義済です // {c 4000002 1000004 4052c00000000000 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '15175'}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {x 4000002 1000006 0 '15175'}"},
        {"c = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\nif n < 1 then return c\r\nx = 1 + g({{n - 1}}) * 2 & [[c]]\r\nreturn x\r\nend sub\r\ng(@N)", 5, 250, 75, true, "!5行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4053000000000000 ''} {g 4000001 1000001 0 ''}", "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
};

// assignments read skipping: a group at the limit itself reads, one past it fails on its line;
// nothing in the groups is computed; a list in the groups reads its arguments a level deeper
const std::vector<LeftRow> kReadSkipping = {
        {"g = SELF\r\nif 0 then\r\ny = -1 & [[g.x]]\r\nend\r\ny", 0, 397, 0, true, "!5行目 : エラー：y は未定義です// {g 4000002 1000008 0 ''}", "!5行目 : エラー：y は未定義です// {g 4000002 1000008 0 ''}"},
        {"g = SELF\r\nif 0 then\r\ny = -1 & [[g.x]]\r\nend\r\ny", 0, 398, 0, true, "!3行目 : エラー：式の入れ子が深すぎます// {g 4000002 1000008 0 ''}", "!3行目 : エラー：式の入れ子が深すぎます// {g 4000002 1000008 0 ''}"},
        {"y = 2\r\ndo while 0\r\nz = 'a' & [[nope / 0]] & g.x\r\nloop\r\ny", 0, 397, 0, true, "2|integer {y 4000002 1000004 4000000000000000 ''}", "2|integer {y 4000002 1000004 4000000000000000 ''}"},
        {"y = 2\r\ndo while 0\r\nz = 'a' & [[nope / 0]] & g.x\r\nloop\r\ny", 0, 398, 0, true, "!3行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}", "!3行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 4000000000000000 ''}"},
        {"for i = 1 to 0\r\nq = [[SELF.ROWCOUNT]] * 2\r\nnext\r\ni", 0, 397, 0, true, "1|integer {i 4000002 1000004 3ff0000000000000 ''}", "1|integer {i 4000002 1000004 3ff0000000000000 ''}"},
        {"for i = 1 to 0\r\nq = [[SELF.ROWCOUNT]] * 2\r\nnext\r\ni", 0, 398, 0, true, "!2行目 : エラー：式の入れ子が深すぎます// {i 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {i 4000002 1000004 3ff0000000000000 ''}"},
        {"g = SELF\r\nx = 0\r\nwhile x < 2\r\nx = x + 1\r\nwhile 0\r\nz = 1\r\ny = 2 & -[[g.NAME]]\r\nwend\r\nwend\r\nx", 0, 396, 0, true, "2|integer {g 4000002 1000008 0 ''} {x 4000002 1000004 4000000000000000 ''}", "2|integer {g 4000002 1000008 0 ''} {x 4000002 1000004 4000000000000000 ''}"},
        {"g = SELF\r\nx = 0\r\nwhile x < 2\r\nx = x + 1\r\nwhile 0\r\nz = 1\r\ny = 2 & -[[g.NAME]]\r\nwend\r\nwend\r\nx", 0, 397, 0, true, "!7行目 : エラー：式の入れ子が深すぎます// {g 4000002 1000008 0 ''} {x 4000002 1000004 3ff0000000000000 ''}", "!7行目 : エラー：式の入れ子が深すぎます// {g 4000002 1000008 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {"if 0 then y = -[[n.x]]\r\ny = 3", 0, 397, 0, true, "3|integer {y 4000002 1000004 4008000000000000 ''}", "3|integer {y 4000002 1000004 4008000000000000 ''}"},
        {"if 0 then y = -[[n.x]]\r\ny = 3", 0, 398, 0, true, "!1行目 : エラー：式の入れ子が深すぎます//", "!1行目 : エラー：式の入れ子が深すぎます//"},
        {"g = SELF\r\nfor i = 1 to 2\r\nif i > 1 then\r\nexit\r\nend\r\nwhile 0\r\ny = [[f2(1, 2)]] & g.x\r\nz = 1\r\nwend\r\nnext\r\ni", 0, 395, 0, true, "2|integer {g 4000002 1000008 0 ''} {i 4000002 1000004 4000000000000000 ''}", "2|integer {g 4000002 1000008 0 ''} {i 4000002 1000004 4000000000000000 ''}"},
        {"g = SELF\r\nfor i = 1 to 2\r\nif i > 1 then\r\nexit\r\nend\r\nwhile 0\r\ny = [[f2(1, 2)]] & g.x\r\nz = 1\r\nwend\r\nnext\r\ni", 0, 396, 0, true, "!7行目 : エラー：式の入れ子が深すぎます// {g 4000002 1000008 0 ''} {i 4000002 1000004 3ff0000000000000 ''}", "!7行目 : エラー：式の入れ子が深すぎます// {g 4000002 1000008 0 ''} {i 4000002 1000004 3ff0000000000000 ''}"},
        {"g = SELF\r\nfor i = 1 to 2\r\nif i > 1 then\r\nexit\r\nend\r\nwhile 0\r\ny = [[g.x(1)]]\r\nz = 1\r\nwend\r\nnext\r\ni", 0, 395, 0, true, "2|integer {g 4000002 1000008 0 ''} {i 4000002 1000004 4000000000000000 ''}", "2|integer {g 4000002 1000008 0 ''} {i 4000002 1000004 4000000000000000 ''}"},
        {"g = SELF\r\nfor i = 1 to 2\r\nif i > 1 then\r\nexit\r\nend\r\nwhile 0\r\ny = [[g.x(1)]]\r\nz = 1\r\nwend\r\nnext\r\ni", 0, 396, 0, true, "!7行目 : エラー：式の入れ子が深すぎます// {g 4000002 1000008 0 ''} {i 4000002 1000004 3ff0000000000000 ''}", "!7行目 : エラー：式の入れ子が深すぎます// {g 4000002 1000008 0 ''} {i 4000002 1000004 3ff0000000000000 ''}"},
};

// more groups than are compiled: the error where the reader reaches the limit, after the statements
// before it and nothing of the value
const std::vector<LeftRow> kPastTheParser = {
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = [[1]] + w(1)\r\nx", 0, 425, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nx = w(1) + [[1]]\r\nx", 0, 425, 0, true, "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub f(n As Variant)\r\nx = w(n)\r\ny = [[n]]\r\nreturn 1\r\nend sub\r\nf(3)", 0, 421, 0, true, "!8行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 3ff0000000000000 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {x 4000002 1000005 4018000000000000 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {x 4000002 1000005 4018000000000000 ''}"},
        {"c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a * 2\r\nend sub\r\nsub f(n As Variant)\r\nif n < 1 then return 0\r\nx = f(n - 1)\r\ny = -[[n]]\r\nreturn 1\r\nend sub\r\nf(3)", 0, 430, 0, true, "!9行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {x 4000002 1000004 0 ''}", "!2行目 : Sub：w は定義済です // {c 4000002 1000004 0 ''} {w 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {x 4000002 1000004 0 ''}"},
        {"y = 1\r\nif y then x = [[y]] + 1\r\ny", 0, 421, 0, true, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}"},
        {"y = 1\r\nx = [[y]] / 0\r\ny", 0, 500, 0, true, "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}", "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 3ff0000000000000 ''}"},
};

} // namespace

// Assigned to x, the call reads its argument at 397 and fails at 398; standing first in a
// statement, it reads at 398 and fails at 399. The value tells the order: w(0) gives 0 and makes c
// 1, and the group is read after that, so x is 0 + 1 = 1 and the bare form gives "01". When the
// argument itself is too deep, c stays 0, as w was not entered.
TEST_F(NestingLeft, CallArgumentsNearTheLimitAtTheTop)
{
    // With the right group at 399 the call on the left has still been made: c is 1 although the
    // statement fails. In the rows with nope, 398 brackets end in the undefined name but 399 in
    // the nesting error, so the limit is met before the name is looked up.
    runRows(kTop);
}

// The brackets of h cost the inner call one level: w's argument reads at 396 in the assignment and
// at 397 in the bare statement, against 397 and 398 without h. Both Subs add to c, so c at 1 shows
// that w ran and h did not; at 0, neither did.
TEST_F(NestingLeft, ArgumentsBeforeADeepLastOne)
{
    // Some rows give h three arguments though it takes two. They still expect the nesting error,
    // as the too deep argument is met before h could be called. Where w(1) comes first, c is 1 for
    // all three left depths tried; where the deep argument comes first, 398 in the assignment
    // fails with c still 0.
    runRows(kLastArgument);
}

// The five left brackets are closed again before the call on that side is made, so they do not
// pile up from level to level, while the calls still open do. That is why 250 brackets, far below
// the limit at the top, become too many once enough calls stand.
TEST_F(NestingLeft, RecursiveSubsNearTheLimit)
{
    runRows(kInSubs);
}

// Skipped text is still read for its brackets, so depth counts in a branch or loop body that does
// not run. The deepest group that reads has 397 brackets in a single skipped block or one-line if,
// 396 in a loop within a loop, and 395 there when it holds an argument list.
TEST_F(NestingLeft, AssignmentsReadSkippingAtTheLimit)
{
    // The name nope divided by 0 gives neither an undefined name nor a division error at 397, and
    // the script goes on to its value 2. In the first row y is assigned just in the skipped part,
    // so reading it at the end fails as undefined: skipping declares nothing.
    runRows(kReadSkipping);
}

// The counts here, 421 to 500, lie well past the limit, so every row ends in the nesting error and
// what matters is how much ran before it. With the group first, w(1) is not called and c stays 0;
// with w(1) first, c is 1.
TEST_F(NestingLeft, GroupsPastTheParser)
{
    // Earlier statements keep their effect: f(3) has set x to w(3) = 6 before the next line fails.
    // In the recursive row f(0) returns 0 into x, then the group in f(1) fails, so no outer level
    // gets to its own. The row dividing by 0 reports nesting, as its left operand is never
    // finished.
    runRows(kPastTheParser);
}
