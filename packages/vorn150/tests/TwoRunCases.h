#pragma once
// Scripts run twice in one interpreter over the captioned test sheet, each run checked for its
// value and type or its whole error list (warnings too).
#include "CalcTestGrid.h"
#include "vorn150/sheet/Gridlib.h"

#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

struct TwoRunCase {
    bool global;
    int depthlimit;
    long long steplimit;
    const char* script;
    const char* value; // "value|type", empty on an error
    const char* error; // the whole error list, warnings too
    const char* secondValue; // the same text run again in the same interpreter
    const char* secondError;
};

// Runs c's script twice in calc and checks each run; dir, where errors name it, is written dirAs.
// before and after, when given, run around each run.
template <typename Row>
void expectTwoRuns(TGridCalc& calc, const Row& c, const QString& dir = QString(), const QString& dirAs = QString(),
                   const std::function<void()>& before = {}, const std::function<void()>& after = {})
{
    const char* want[2][2] = {{c.value, c.error}, {c.secondValue, c.secondError}};
    for (int run = 0; run < 2; ++run) {
        if (before)
            before();
        const TSymbol r = calc.runtext(QString::fromUtf8(c.script), QStringLiteral("test"), false);
        QString v, t;
        TGridCalc::getret(&r, v, t);
        QString e = calc.errtext;
        while (e.endsWith(QLatin1String("\r\n")))
            e.chop(2);
        if (!dir.isEmpty())
            e.replace(dir, dirAs);
        const QString got = calc.errorflag ? QString() : v + QLatin1Char('|') + t;
        EXPECT_EQ(got.toStdString(), want[run][0]) << "run " << run << ": " << c.script;
        EXPECT_EQ(e.toStdString(), want[run][1]) << "run " << run << ": " << c.script;
        if (after)
            after();
    }
}

// Runs an insert's script c twice over the captioned sheet, the source sheets "src" (6 rows)
// and "one" (1 row) set, the sheet's rows checked after each run (steplimit 0: the default).
template <typename Case>
void expectInsertRuns(const Case& c, long long steplimit = 0)
{
    MemGrid dst(1, 1), src(1, 1), one(1, 1);
    fillCaptioned(dst);
    fillInsertSource(src, 6);
    fillInsertSource(one, 1);
    TGridCalc calc;
    calc.grid = &dst;
    calc.globaldef = c.global;
    if (steplimit > 0)
        calc.steplimit = steplimit;
    TSymbol v;
    v.type = symGrid;
    v.object = &src;
    calc.setvar("src", &v);
    v.object = &one;
    calc.setvar("one", &v);
    const TwoRunCase two{c.global, 64, calc.steplimit, c.script, c.value[0], c.error[0], c.value[1], c.error[1]};
    int run = 0;
    expectTwoRuns(calc, two, QString(), QString(), {}, [&] {
        EXPECT_EQ(dst.RowCount(), c.rows[run]) << "run " << run << " at " << calc.steplimit << ": " << c.script;
        ++run;
    });
}

// An insert's script at the default step limit, and what each of its two runs leaves.
struct InsertRowCase {
    bool global;
    const char* script;
    const char* value[2]; // "value|type" of each run, empty on an error
    const char* error[2];
    int rows[2]; // the sheet's rows after each run
};

inline void runInsertRowCases(const std::vector<InsertRowCase>& cases)
{
    for (const InsertRowCase& c : cases)
        expectInsertRuns(c);
}

// Runs c's script twice in calc, a close asked for as each run starts: each run takes the
// request up.
template <typename Row>
void expectStoppedRuns(TGridCalc& calc, const Row& c)
{
    expectTwoRuns(
        calc, c, QString(), QString(), [] { QTimer::singleShot(0, [] { TGridCalc::stopRequest = true; }); },
        [] {
            EXPECT_FALSE(TGridCalc::stopRequest);
            TGridCalc::stopRequest = false;
        });
}

// Runs each case twice in a fresh interpreter, a close already asked for as each run starts:
// each run takes the request up.
inline void expectStoppedFromTheStart(const std::vector<TwoRunCase>& cases)
{
    for (const TwoRunCase& c : cases) {
        TGridCalc calc;
        expectTwoRuns(
            calc, c, QString(), QString(), [] { TGridCalc::stopRequest = true; },
            [] {
                EXPECT_FALSE(TGridCalc::stopRequest);
                TGridCalc::stopRequest = false;
            });
    }
}

// scriptdir: the interpreter's script folder, written "<dir>" in the expected errors; Grid: the
// captioned sheet's kind
template <typename Grid = MemGrid>
void runTwoRunCases(const std::vector<TwoRunCase>& cases, const QString& scriptdir = QString())
{
    for (const TwoRunCase& c : cases) {
        Grid g(1, 1);
        fillCaptioned(g);
        TGridCalc calc;
        calc.grid = &g;
        if (!scriptdir.isEmpty())
            calc.scriptdir = scriptdir + "/";
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        calc.steplimit = c.steplimit;
        expectTwoRuns(calc, c, scriptdir, QStringLiteral("<dir>"));
    }
}

// A row run with local Subs and with global ones; with global Subs the second run fails at the
// definition of the Sub named sub, the first the script defines.
struct LocalGlobalRow {
    const char* script;
    const char* value;
    const char* error;
};

inline void runLocalAndGlobal(const std::vector<LocalGlobalRow>& rows, const char* sub)
{
    const std::string defined = std::string("1行目 : Sub：") + sub + " は定義済です ";
    std::vector<TwoRunCase> cases;
    for (const LocalGlobalRow& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, global ? "" : r.value,
                             global ? defined.c_str() : r.error});
    runTwoRunCases(cases);
}

// Each row's script (defining no Sub) run twice with local Subs and twice with global ones, every
// run giving the row's value and error; rows an array or a vector of rows with those three.
template <typename Rows>
void runAlikeBothWays(const Rows& rows)
{
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, r.value, r.error});
    runTwoRunCases(cases);
}

// A table's body after the head its rows share, and what each run gives.
struct HeadedForm {
    const char* body;
    const char* value;
    const char* error;
};

// Each body after head, run twice with local and with global Subs; sub: the first Sub the head
// defines (with global Subs the second run fails there), none where it defines none.
inline void runHeadedForms(const std::string& head, const std::vector<HeadedForm>& forms, const char* sub = nullptr)
{
    std::vector<std::string> scripts;
    for (const HeadedForm& f : forms)
        scripts.push_back(head + f.body);
    std::vector<LocalGlobalRow> rows;
    for (std::size_t i = 0; i < forms.size(); ++i)
        rows.push_back({scripts[i].c_str(), forms[i].value, forms[i].error});
    if (sub)
        runLocalAndGlobal(rows, sub);
    else
        runAlikeBothWays(rows);
}

// A script run under each step limit from 1 on: at the n-th limit the step limit's error names
// the n-th line of `lines`; past them the script ends as the last four say.
struct StepSweep {
    bool global;
    const char* script;
    const char* lines;
    const char *value, *error, *secondValue, *secondError;
};

// sub: the global Sub the script defines; defined once, a second run fails at its definition
inline void runStepSweep(const StepSweep& s, const char* sub = "f")
{
    const std::string defined = std::string("1行目 : Sub：") + sub + " は定義済です ";
    std::istringstream in(s.lines);
    std::vector<std::string> errors;
    for (std::string line; in >> line;)
        errors.push_back(line + "行目 : エラー：実行ステップ数の上限を超えました");
    std::vector<TwoRunCase> rows;
    for (std::size_t i = 0; i < errors.size(); ++i)
        rows.push_back({s.global, 64, (long long)(i + 1), s.script, "", errors[i].c_str(), "",
                        s.global ? defined.c_str() : errors[i].c_str()});
    rows.push_back({s.global, 64, (long long)(errors.size() + 1), s.script, s.value, s.error, s.secondValue,
                    s.secondError});
    runTwoRunCases(rows);
}

// Each form with a group k parentheses deep put between its two halves, at the deepest that
// still reads (leaving value) and one deeper (failing with error), run twice.
struct DepthForm {
    std::string before, after;
    int fits;          // the deepest that still reads
    const char* value; // what it leaves then
    const char* error; // one deeper
};

// A table's script: each "[[e]]" is e inside k parentheses, "@N" is n.
inline std::string nestedText(std::string s, int k, int n = 0)
{
    const std::string open(std::size_t(k), '('), close(std::size_t(k), ')');
    for (std::size_t a; (a = s.find("[[")) != std::string::npos;) {
        const std::size_t b = s.find("]]", a);
        s = s.substr(0, a) + open + s.substr(a + 2, b - a - 2) + close + s.substr(b + 2);
    }
    if (const std::size_t at = s.find("@N"); at != std::string::npos)
        s.replace(at, 2, std::to_string(n));
    return s;
}

// The head of the rows below: w counts its calls in c, g adds 10 to c.
inline const std::string kDeepHead = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n"
                                     "sub g()\r\nc = c + 10\r\nreturn c\r\nend sub\r\nx = 1\r\n";

struct HeadedDeepRow {
    const char* script; // each "[[e]]" is e inside `depth` parentheses, after kDeepHead
    int depth;
    const char* value;
    const char* error;
};

// Each row's script after kDeepHead, run twice, the second run as the first.
inline void runHeadedDeepRows(const std::vector<HeadedDeepRow>& rows)
{
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    for (const HeadedDeepRow& r : rows)
        scripts.push_back(kDeepHead + nestedText(r.script, r.depth));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i)
        cases.push_back({false, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error, rows[i].value,
                         rows[i].error});
    runTwoRunCases(cases);
}

// A script after kDeepHead, each "[[e]]" e inside k parentheses, and what both runs give.
struct DeepTwoRunRow {
    bool global;
    int depthlimit;
    long long steplimit;
    const char* text;
    int k;
    const char* value;
    const char* error;
    const char* secondValue;
    const char* secondError;
};

inline void runDeepTwoRunRows(const std::vector<DeepTwoRunRow>& rows)
{
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    std::vector<TwoRunCase> cases;
    for (const DeepTwoRunRow& r : rows) {
        scripts.push_back(kDeepHead + nestedText(r.text, r.k));
        cases.push_back({r.global, r.depthlimit, r.steplimit, scripts.back().c_str(), r.value, r.error, r.secondValue,
                         r.secondError});
    }
    runTwoRunCases(cases);
}

inline void runDepthForms(const std::vector<DepthForm>& forms)
{
    auto deep = [](int k) { return std::string(std::size_t(k), '(') + "1" + std::string(std::size_t(k), ')'); };
    std::vector<std::string> scripts;
    for (const DepthForm& f : forms)
        for (int k : {f.fits, f.fits + 1})
            scripts.push_back(f.before + deep(k) + f.after);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const bool fits = i % 2 == 0;
        const DepthForm& f = forms[i / 2];
        cases.push_back({false, 64, 100000, scripts[i].c_str(), fits ? f.value : "", fits ? "" : f.error,
                         fits ? f.value : "", fits ? "" : f.error});
    }
    runTwoRunCases(cases);
}
