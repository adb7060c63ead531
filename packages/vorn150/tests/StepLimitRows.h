#pragma once
// Table rows run under several step limits and with local and global Subs: a table names only
// what differs between those runs.
#include "TwoRunCases.h"

#include <string>
#include <vector>

// w counts its calls in c
inline const std::string kCountingHead = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n";
// with global Subs the second run fails where either head defines w again
inline const char* const kSubAgain = "2行目 : Sub：w は定義済です ";

// A row with room to run giving a value or an error, its script after the test's own head.
struct StepLimitRow {
    const char* script;
    long long tight; // the last step limit the run does not get through
    const char* tightError;
    const char* value; // with room to run, local Subs (both runs)
    const char* error;
    const char* globalValue; // the first run with global Subs; the second fails at w
    const char* globalError;
};

// A row failing however it is run, its script after the test's own head and built for depth.
struct FailingStepLimitRow {
    const char* script;
    int depth;
    long long tight; // the last step limit the run does not get through
    const char* tightError;
    const char* error;       // with room to run, local Subs (both runs)
    const char* global;      // the first run with global Subs
    const char* globalAgain; // the second run with global Subs
};

// A table's script: each "[{e}]" is e after k groups left open.
inline std::string openedText(std::string t, int k)
{
    for (std::size_t a; (a = t.find("[{")) != std::string::npos;) {
        const std::size_t b = t.find("}]", a);
        t = t.substr(0, a) + std::string(std::size_t(k), '(') + t.substr(a + 2, b - a - 2) + t.substr(b + 2);
    }
    return t;
}

// s with room to run, at tight (the last step limit it does not get through) and one past it,
// local Subs, both runs alike.
inline void addStepLimitRuns(std::vector<TwoRunCase>& cases, const char* s, long long tight, const char* tightError,
                             const char* value, const char* error)
{
    cases.push_back({false, 64, 100000, s, value, error, value, error});
    cases.push_back({false, 64, tight, s, "", tightError, "", tightError});
    cases.push_back({false, 64, tight + 1, s, value, error, value, error});
}

// Each row's script, text(row), run as above (a row with no value fails), then with global Subs
// as global(cases, row, script) adds.
template <typename Row, typename Text, typename Global>
void runRowsAtStepLimits(const std::vector<Row>& rows, Text text, Global global)
{
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    for (const Row& r : rows)
        scripts.push_back(text(r));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const char* value = "";
        if constexpr (requires { r.value; })
            value = r.value;
        addStepLimitRuns(cases, scripts[i].c_str(), r.tight, r.tightError, value, r.error);
        global(cases, r, scripts[i].c_str());
    }
    runTwoRunCases(cases);
}

// The global run: the first gives the row's globalValue and globalError, the second fails with
// again.
template <typename Row, typename Text>
void runStepLimitRows(const std::vector<Row>& rows, Text text, const char* again = kSubAgain)
{
    runRowsAtStepLimits(rows, text, [again](std::vector<TwoRunCase>& cases, const Row& r, const char* s) {
        cases.push_back({true, 64, 100000, s, r.globalValue, r.globalError, "", again});
    });
}

// Rows that fail: the global runs (the first failing with the row's global, the second with its
// globalAgain) at nesting limit 64 and again at 5.
template <typename Row, typename Text>
void runFailingStepLimitRows(const std::vector<Row>& rows, Text text)
{
    runRowsAtStepLimits(rows, text, [](std::vector<TwoRunCase>& cases, const Row& r, const char* s) {
        for (const int depthlimit : {64, 5})
            cases.push_back({true, depthlimit, 100000, s, "", r.global, "", r.globalAgain});
    });
}

// A row after a head of Subs: both runs with local Subs and with global ones (the second global
// run failing where the head defines a Sub again), then the first local run under each step
// limit from 1 on.
struct SweptRow {
    const char* body; // after the head
    const char *local, *localError, *localSecond, *localSecondError;
    const char *global, *globalError, *globalSecond, *globalSecondError;
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

inline void runSweptRows(const std::string& head, const std::vector<SweptRow>& rows)
{
    for (const SweptRow& r : rows) {
        const std::string s = head + r.body;
        SCOPED_TRACE(s);
        runTwoRunCases({
            {false, 64, 100000, s.c_str(), r.local, r.localError, r.localSecond, r.localSecondError},
            {true, 64, 100000, s.c_str(), r.global, r.globalError, r.globalSecond, r.globalSecondError},
        });
        runStepSweep({false, s.c_str(), r.lines, r.local, r.localError, r.localSecond, r.localSecondError});
    }
}

// A row whose runs all give its value and error: twice with local Subs, twice with global ones.
struct AlikeRow {
    const char* body; // after the head
    const char* value;
    const char* error;
};

inline void runAlikeRows(const std::string& head, const std::vector<AlikeRow>& rows)
{
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    for (const AlikeRow& r : rows)
        scripts.push_back(head + r.body);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error, rows[i].value,
                             rows[i].error});
    runTwoRunCases(cases);
}

// A whole script giving the same with local Subs and global ones, the first run; with global
// Subs the second fails where the script defines its first Sub again, if it starts with one.
// Then its first local run under each step limit from 1 on.
struct FirstSubRow {
    std::string script;
    const char *value, *error;
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

inline void runFirstSubRows(const FirstSubRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const FirstSubRow& r = rows[i];
        SCOPED_TRACE(r.script);
        std::string sub;
        if (r.script.rfind("sub ", 0) == 0)
            sub = r.script.substr(4, r.script.find_first_of("(\r", 4) - 4);
        const std::string defined = "1行目 : Sub：" + sub + " は定義済です ";
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script.c_str(), r.value, r.error, sub.empty() ? r.value : "",
             sub.empty() ? r.error : defined.c_str()},
        });
        runStepSweep({false, r.script.c_str(), r.lines, r.value, r.error, r.value, r.error}, sub.c_str());
    }
}

// A row after kCountingHead: its first local run under each step limit from 1 on, then both runs
// with global Subs, the second failing at w.
struct SweptValueRow {
    const char* script;
    const char* lines; // the step limit's line at each limit from 1 on
    const char* value; // with room to run, local Subs (both runs)
    const char* error;
    const char* globalValue; // the first run with global Subs
    const char* globalError;
};

inline void runSweptValueRows(const std::vector<SweptValueRow>& rows)
{
    std::vector<TwoRunCase> cases;
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    for (const SweptValueRow& r : rows) {
        scripts.push_back(kCountingHead + r.script);
        const char* s = scripts.back().c_str();
        runStepSweep({false, s, r.lines, r.value, r.error, r.value, r.error});
        cases.push_back({true, 64, 100000, s, r.globalValue, r.globalError, "", kSubAgain});
    }
    runTwoRunCases(cases);
}
