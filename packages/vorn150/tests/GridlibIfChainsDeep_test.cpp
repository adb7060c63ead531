// One-line ifs inside each other, each the then-statement of the one before, so long that
// reading them meets the nesting limit: running, read skipping after a false condition, the
// conditions' calls made up to the deep point, in Subs at the depth of their calls, and the step
// limit either side of that point.
#include "ObservedRuns.h"

#include <string>
#include <vector>

namespace {

// g counts its calls in c
constexpr const char* kLevels = "c = 0\r\nsub g(v As Variant)\r\nc = c + 1\r\nreturn v\r\nend sub\r\n";
// f recursing d levels before its chain
constexpr const char* kRecursing = "c = 0\r\nsub g(v As Variant)\r\nc = c + 1\r\nreturn v\r\nend sub\r\n"
                                   "sub f(k As Variant, d As Variant)\r\nif d > 0 then\r\nreturn f(k, d - 1)\r\nend\r\n";

// One row is one script run under two settings, local and global Subs, twice in each. The script
// is before, the expanded chain and after joined with nothing between them, so the line ends must
// already be in the parts.
struct ChainRow {
    const char* before; // the script up to the chain
    // Terms are separated by commas and a missing count means one: "1*300,0,1*97" is 300 ifs on 1,
    // one on 0 and 97 more on 1, 398 in all. A condition can therefore hold neither a comma nor a
    // star of its own.
    const char* chain;  // its conditions: "cond*count" terms, "g" for g(1), "(N)c" for c in N parentheses
    // Its first statement lands on the chain's line as the innermost then-statement and runs when
    // all the conditions hold. The lines below it run when the chain was skipped, or when that
    // statement did not return. Where before opens a Sub, this part has to close it.
    const char* after;  // the chain's last statement and what follows
    // 20000 is more than these chains use, so there the nesting limit or the result decides; the
    // rows with small values sit on either side of the step at which the nesting limit is met.
    long long steplimit;
    // A result is written as value|type, a failure starts with "!" and names its line. In these
    // rows the second local run matches the first, as local Subs do not stay defined; the global
    // results also list the entries left behind.
    const char* local; // what the two runs leave with local Subs
    const char* localAgain;
    const char* global; // and with global Subs
    const char* globalAgain;
};

// Expands the short notation of the rows into full scripts and hands them to the base class to run
// and compare. Written out, a chain of nearly 400 ifs would hide the one number that matters, its
// length.
class IfChainsDeep : public ObservedRuns {
protected:
    // Builds the whole chain on one line, each if ending in "then " with no line end, so that the
    // next if, or the start of the row's last part, becomes its then-statement. That is what makes
    // the nesting grow by one with each if.
    static std::string chain(const std::string& conds)
    {
        std::string out;
        // The bound is inclusive, so an empty term, from an empty string or a trailing comma,
        // would still produce an if, one with no condition. Each term must hold one.
        for (std::size_t at = 0; at <= conds.size();) {
            std::size_t end = conds.find(',', at);
            // The last term has no comma after it and runs to the end of the string; the step past
            // the separator then puts at beyond the size and ends the loop.
            if (end == std::string::npos)
                end = conds.size();
            const std::string term = conds.substr(at, end - at);
            const std::size_t star = term.find('*');
            // Without a star the position is npos and substr takes the whole term, so "0" stays
            // "0".
            std::string c = term.substr(0, star);
            // Any term opening with a parenthesis is taken as this notation, so a number must
            // stand inside: "(c)" would make stoul throw instead of giving a grouped c.
            if (!c.empty() && c[0] == '(') { // "(N)c": c inside N parentheses
                const std::size_t close = c.find(')');
                const std::size_t depth = std::stoul(c.substr(1, close - 1));
                // "(3)c" becomes "(((c)))". The groups open and close inside one condition, so
                // they add to the depth reached by the ifs before it but not to the depth of the
                // ifs after it.
                c = std::string(depth, '(') + c.substr(close + 1) + std::string(depth, ')');
            }
            const int count = star == std::string::npos ? 1 : std::stoi(term.substr(star + 1));
            // The shorthand is matched against the whole condition: "g*2" gives "if g(1) then if
            // g(1) then ", while a g inside groups would stay a bare name. g returns its argument,
            // so g(1) is a true condition that also adds one to c.
            for (int i = 0; i < count; ++i)
                out += "if " + (c == "g" ? std::string("g(1)") : c) + " then ";
            // Steps over the comma to the next term.
            at = end + 1;
        }
        return out;
    }
    // Makes two cases from each row, one script with local and one with global Subs, in the order
    // of the rows.
    void runRows(const std::vector<ChainRow>& rows)
    {
        std::vector<std::string> scripts;
        // The cases keep pointers into these strings. Without the reserve, growing the vector
        // would move the strings and could leave the pointers of earlier cases dangling; the
        // vector must also outlive the run below.
        scripts.reserve(rows.size());
        std::vector<ObservedCase> cases;
        for (const ChainRow& r : rows) {
            scripts.push_back(r.before + chain(r.chain) + r.after);
            // The flag and the expected pair belong together: false goes with local and
            // localAgain, true with global and globalAgain. Both cases share the script just
            // added, so a difference between them comes from where the Subs are kept.
            cases.push_back({false, 1000, r.steplimit, scripts.back().c_str(), r.local, r.localAgain});
            cases.push_back({true, 1000, r.steplimit, scripts.back().c_str(), r.global, r.globalAgain});
        }
        // Run while scripts is still in scope, as the cases do not own their text.
        runCases(cases);
    }
};

// running: the conditions literals, then calls to g (the calls made before the deep point
// counted in c); a second run fails as the first, where the first failed
const std::vector<ChainRow> kRunning = {
        {kLevels, "1*396", "return c + 7\r\nc", 20000,
         "7|double",
         "7|double",
         "7|double {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "1*397", "return c + 7\r\nc", 20000,
         "7|double",
         "7|double",
         "7|double {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "1*398", "return c + 7\r\nc", 20000,
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*395", "return c + 7\r\nc", 20000,
         "402|double",
         "402|double",
         "402|double {c 4000002 1000004 4078b00000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*396", "return c + 7\r\nc", 20000,
         "403|double",
         "403|double",
         "403|double {c 4000002 1000004 4078c00000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*397", "return c + 7\r\nc", 20000,
         "!4行目 : エラー：式の入れ子が深すぎます//",
         "!4行目 : エラー：式の入れ子が深すぎます//",
         "!4行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4078d00000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
};

// a false condition deep in the chain, at once, and after calls: the rest read skipping, the
// calls after it not made
const std::vector<ChainRow> kSkipping = {
        {kLevels, "1*300,0,1*97", "return c + 7\r\nc", 20000,
         "0|integer",
         "0|integer",
         "0|integer {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "1*300,0,1*98", "return c + 7\r\nc", 20000,
         "0|integer",
         "0|integer",
         "0|integer {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "1*300,0,1*99", "return c + 7\r\nc", 20000,
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "0,g*396", "return c + 7\r\nc", 20000,
         "0|integer",
         "0|integer",
         "0|integer {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "0,g*397", "return c + 7\r\nc", 20000,
         "0|integer",
         "0|integer",
         "0|integer {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "0,g*398", "return c + 7\r\nc", 20000,
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*200,0,g*195", "return c + 7\r\nc", 20000,
         "200|integer",
         "200|integer",
         "200|integer {c 4000002 1000004 4069000000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*200,0,g*196", "return c + 7\r\nc", 20000,
         "200|integer",
         "200|integer",
         "200|integer {c 4000002 1000004 4069000000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*200,0,g*197", "return c + 7\r\nc", 20000,
         "200|integer",
         "200|integer",
         "200|integer {c 4000002 1000004 4069000000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
};

// in a Sub, deeper by the calls around it; the return's value read after the chain when skipped
const std::vector<ChainRow> kInSubs = {
        {kRecursing, "g*394", "return k\r\nreturn 0\r\nend sub\r\nf(1, 3)", 20000,
         "!8行目 : エラー：f は未定義です//",
         "!8行目 : エラー：f は未定義です//",
         "!4行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4078300000000000 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {kRecursing, "g*395", "return k\r\nreturn 0\r\nend sub\r\nf(1, 3)", 20000,
         "!8行目 : エラー：f は未定義です//",
         "!8行目 : エラー：f は未定義です//",
         "!4行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4078300000000000 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {kRecursing, "g*396", "return k\r\nreturn 0\r\nend sub\r\nf(1, 3)", 20000,
         "!8行目 : エラー：f は未定義です//",
         "!8行目 : エラー：f は未定義です//",
         "!4行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4078300000000000 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {kRecursing, "g*3,0,g*390", "return k\r\nreturn c\r\nend sub\r\nf(1, 3)", 20000,
         "!8行目 : エラー：f は未定義です//",
         "!8行目 : エラー：f は未定義です//",
         "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4008000000000000 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {kRecursing, "g*3,0,g*391", "return k\r\nreturn c\r\nend sub\r\nf(1, 3)", 20000,
         "!8行目 : エラー：f は未定義です//",
         "!8行目 : エラー：f は未定義です//",
         "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4008000000000000 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {kRecursing, "g*3,0,g*392", "return k\r\nreturn c\r\nend sub\r\nf(1, 3)", 20000,
         "!8行目 : エラー：f は未定義です//",
         "!8行目 : エラー：f は未定義です//",
         "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4008000000000000 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {kRecursing, "g*3,0,g*393", "return k\r\nreturn c\r\nend sub\r\nf(1, 3)", 20000,
         "!8行目 : エラー：f は未定義です//",
         "!8行目 : エラー：f は未定義です//",
         "!10行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4008000000000000 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {"sub f(k As Variant)\r\n", "k*393", "return k + 7\r\nreturn 1\r\nend sub\r\nf(0) & f(1)", 20000,
         "18|string",
         "18|string",
         "18|string {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {"sub f(k As Variant)\r\n", "k*394", "return k + 7\r\nreturn 1\r\nend sub\r\nf(0) & f(1)", 20000,
         "18|string",
         "18|string",
         "18|string {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {"sub f(k As Variant)\r\n", "k*395", "return k + 7\r\nreturn 1\r\nend sub\r\nf(0) & f(1)", 20000,
         "18|string",
         "18|string",
         "18|string {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {"sub f(k As Variant)\r\n", "k*396", "return k + 7\r\nreturn 1\r\nend sub\r\nf(0) & f(1)", 20000,
         "!2行目 : エラー：式の入れ子が深すぎます//",
         "!2行目 : エラー：式の入れ子が深すぎます//",
         "!2行目 : エラー：式の入れ子が深すぎます// {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
};

// the step limit met on the step before the deep point, and the nesting limit at it
const std::vector<ChainRow> kSteps = {
        {kLevels, "1*398", "return c + 7\r\nc", 401,
         "!6行目 : エラー：実行ステップ数の上限を超えました//",
         "!6行目 : エラー：実行ステップ数の上限を超えました//",
         "!6行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "1*398", "return c + 7\r\nc", 402,
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "0,g*398", "return c + 7\r\nc", 400,
         "!6行目 : エラー：実行ステップ数の上限を超えました//",
         "!6行目 : エラー：実行ステップ数の上限を超えました//",
         "!6行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "0,g*398", "return c + 7\r\nc", 401,
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "1*300,0,1*99", "return c + 7\r\nc", 401,
         "!6行目 : エラー：実行ステップ数の上限を超えました//",
         "!6行目 : エラー：実行ステップ数の上限を超えました//",
         "!6行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "1*300,0,1*99", "return c + 7\r\nc", 402,
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*397", "return c + 7\r\nc", 1589,
         "!4行目 : エラー：実行ステップ数の上限を超えました//",
         "!4行目 : エラー：実行ステップ数の上限を超えました//",
         "!4行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 4078d00000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*397", "return c + 7\r\nc", 1590,
         "!4行目 : エラー：式の入れ子が深すぎます//",
         "!4行目 : エラー：式の入れ子が深すぎます//",
         "!4行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4078d00000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
};

// a condition whose deepest group is past the limit, alone, after ifs that ran (their calls
// made) and in a Sub where the chain before it ran or was read skipping; the step limit met
// on the step before it
const std::vector<ChainRow> kDeepConditions = {
        {"y = 0\r\n", "(398)1", "y = 5\r\ny", 20000,
         "5|integer",
         "5|integer",
         "5|integer {y 4000002 1000004 4014000000000000 ''}",
         "5|integer {y 4000002 1000004 4014000000000000 ''}"},
        {"y = 0\r\n", "(399)1", "y = 5\r\ny", 20000,
         "!2行目 : エラー：式の入れ子が深すぎます//",
         "!2行目 : エラー：式の入れ子が深すぎます//",
         "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 0 ''}",
         "!2行目 : エラー：式の入れ子が深すぎます// {y 4000002 1000004 0 ''}"},
        {kLevels, "1*100,(298)c", "return 5\r\nc", 20000,
         "0|integer",
         "0|integer",
         "0|integer {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "1*100,(299)c", "return 5\r\nc", 20000,
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*100,(298)c", "y = 5\r\nc", 20000,
         "100|integer",
         "100|integer",
         "100|integer {c 4000002 1000004 4059000000000000 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 4014000000000000 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''} {y 4000002 1000004 4014000000000000 ''}"},
        {kLevels, "g*100,(299)c", "y = 5\r\nc", 20000,
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4059000000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*25,(374)c", "y = 5\r\nc", 102,
         "!6行目 : エラー：実行ステップ数の上限を超えました//",
         "!6行目 : エラー：実行ステップ数の上限を超えました//",
         "!6行目 : エラー：実行ステップ数の上限を超えました// {c 4000002 1000004 4039000000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {kLevels, "g*25,(374)c", "y = 5\r\nc", 103,
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます//",
         "!6行目 : エラー：式の入れ子が深すぎます// {c 4000002 1000004 4039000000000000 ''} {g 4000001 1000001 0 ''}",
         "!2行目 : Sub：g は定義済です // {c 4000002 1000004 0 ''} {g 4000001 1000001 0 ''}"},
        {"sub f(k As Variant)\r\n", "k*10,(386)k", "return k + 7\r\nreturn 1\r\nend sub\r\nf(0) & f(1)", 20000,
         "18|string",
         "18|string",
         "18|string {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {"sub f(k As Variant)\r\n", "k*10,(387)k", "return k + 7\r\nreturn 1\r\nend sub\r\nf(0) & f(1)", 20000,
         "!2行目 : エラー：式の入れ子が深すぎます//",
         "!2行目 : エラー：式の入れ子が深すぎます//",
         "!2行目 : エラー：式の入れ子が深すぎます// {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
};

} // namespace

TEST_F(IfChainsDeep, Running)
{
    runRows(kRunning);
}

// After a false condition the rest of the chain is still read, so it can still be too deep, though
// its calls are not made and c keeps the count from before: "g*200,0,g*197" gives 200 from the
// script's last line.
TEST_F(IfChainsDeep, ReadSkippingAfterAFalseCondition)
{
    // Skipping reaches a little further than running: with literals 300 + 1 + 98 = 399 ifs pass
    // and 400 fail. With g(1) in the skipped part 398 pass and 399 fail, one fewer than with
    // literals.
    runRows(kSkipping);
}

TEST_F(IfChainsDeep, InSubs)
{
    // In the rows with f(0) & f(1), f(0) skips the chain and returns 1, f(1) runs it and returns
    // 8, giving 18. That holds up to 395 ifs and fails at 396, two fewer than for literals at the
    // top level.
    runRows(kInSubs);
}

// Rows come in pairs one step apart. With the lower limit the step error is reported, with the
// higher one the nesting error, which fixes the number of steps taken before the deep point as
// well as which error wins.
TEST_F(IfChainsDeep, StepLimitsAroundTheDeepPoint)
{
    // "1*398" changes over between 401 and 402, and "g*397" between 1589 and 1590, as each g level
    // adds the steps of the call's body to that of the if. A change in how steps are counted will
    // move these numbers.
    runRows(kSteps);
}

// Ifs and parentheses draw on the same limit: at the top level 398 groups alone pass and 399 fail,
// and after 100 ifs 298 pass and 299 fail. In f the sum is two lower, 10 + 386 passing and 10 +
// 387 failing.
TEST_F(IfChainsDeep, ConditionsPastTheLimit)
{
    // The calls made before the deep condition stay counted even when it fails. Where it passes
    // after 100 calls, c is 100 and so true, and y = 5 runs; after literal conditions c is still
    // 0, the return is skipped and the last line gives 0.
    runRows(kDeepConditions);
}
