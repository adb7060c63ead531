// Built-ins that take arguments, called from compiled statements: script files read in the
// caller's scope or run on their own, dialogs, items and sheets, and the reader's error for a
// built-in named without its arguments.
#include "ScriptFiles.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/Gridlib.h"
#include "vorn150/sheet/ExgridCalc.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

struct BuiltinCase {
    const char* script;
    const char* value;
    const char* type;
    const char* errors; // the whole error list, "//" for each line end, <dir> for the files' folder
    double counted = -1; // the global c after the run, where it is looked at
};

// Two sheets (the calculator's own holds "one" at 0,1, g2 holds "two"), script files in a
// folder of their own, boxes answered yes, no, yes, …, and items read by a script of their own
// on the same calculator.
class BuiltinCode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        put("set.txt", "x = 1\r\n");
        put("ret.txt", "y = 7\r\nreturn y * 2\r\n");
        put("end.txt", "w = 1\r\nend\r\nw = 2\r\n");
        put("bad.txt", "a = 1\r\nb = q\r\n");
        put("self.txt", "INPORT('self.txt')\r\n");
        put("nest.txt", "INPORT('set.txt')\r\nx = x + 1\r\n");
        put("sub.txt", "sub twice(n As Variant)\r\nreturn n * 2\r\nend sub\r\n");
        put("runbad.txt", "z = 1 / 0\r\n");
    }

    void put(const char* name, const char* body) { writeScriptFile(dir, name, body); }

    void runCases(const std::vector<BuiltinCase>& cases)
    {
        for (const BuiltinCase& bc : cases) {
            TExGrid e1, e2;
            e1.SetSize(3, 3);
            e2.SetSize(3, 3);
            e1.InitializeForm();
            e2.InitializeForm();
            e1.SetCells(0, 1, "one");
            e2.SetCells(0, 1, "two");
            TExGridCalc v1(&e1), v2(&e2);
            TGridCalc calc;
            calc.globaldef = globalSubs;
            calc.grid = &v1;
            calc.scriptdir = dir.path() + "/";
            TSymbol gv;
            gv.type = symGrid;
            gv.object = &v2;
            calc.setvar("g2", &gv);
            struct Host : TCalcItemHost {
                TGridCalc* c = nullptr;
                QString itemText(const QString& item, bool) override
                {
                    return c->runtext("r = MID('" + item + "', 2, 2)\r\nr", "item", false).text;
                }
                QString itemMember(const QString&, const QString&) override { return {}; }
                void setItemData(const QString&, const QString&) override {}
            } host;
            host.c = &calc;
            CalcItemHost = &host;
            psys::MessageScript ms;
            for (int a = 0; a < 10; ++a)
                ms.answer(a % 2 ? psys::IDNO : psys::IDYES);
            const TSymbol r = calc.runtext(QString::fromUtf8(bc.script), "test", false);
            CalcItemHost = nullptr;
            QString v, t;
            TGridCalc::getret(&r, v, t);
            EXPECT_EQ(v.toStdString(), bc.value) << bc.script;
            EXPECT_EQ(t.toStdString(), bc.type) << bc.script;
            EXPECT_EQ(QString(calc.errtext).replace(dir.path(), "<dir>").replace("\r\n", "//").toStdString(), bc.errors)
                << bc.script;
            double c = -1;
            if (bc.counted >= 0 && !calc.getvard("c", c))
                ADD_FAILURE() << "no c: " << bc.script;
            EXPECT_EQ(c, bc.counted) << bc.script;
            boxes.clear();
            for (const psys::ShownMessage& m : ms.shown())
                boxes << m.caption;
        }
    }

    QTemporaryDir dir;
    bool globalSubs = false;
    QStringList boxes; // captions of the last case's boxes
};

TEST_F(BuiltinCode, ScriptFilesFromCompiledStatements)
{
    runCases({
        // a file read in a Sub's scope returns from the Sub, or ends the script
        {"sub f(n As Variant)\r\nINPORT('ret.txt')\r\nreturn 0\r\nend sub\r\nf(1)", "14", "double", ""},
        {"sub f(n As Variant)\r\nINPORT('end.txt')\r\nreturn 5\r\nend sub\r\nv = f(1)\r\nv & w", "", "error",
         "6行目 : エラー：w は未定義です//"},
        // the same from inside an assignment and a one-line if: the reader skips what is left
        {"sub f(n As Variant)\r\nv = INPORT('ret.txt')\r\nreturn 1\r\nend sub\r\nf(1)", "14", "double", ""},
        {"y = 0\r\ny = 'a' & INPORT('ret.txt')\r\ny", "14", "double", ""},
        {"y = 0\r\nsub f(n As Variant)\r\ny = 'a' & INPORT('ret.txt')\r\nreturn 1\r\nend sub\r\nf(1) & y", "147",
         "string", ""},
        {"sub f(n As Variant)\r\nif n then INPORT('ret.txt')\r\nreturn 0\r\nend sub\r\nf(1)", "14", "double", ""},
        // an error inside the file names the caller's line counted on through the file
        {"a = 0\r\nINPORT('bad.txt')", "", "error", "3行目 : エラー：q は未定義です//"},
        {"sub f(n As Variant)\r\na = n\r\nINPORT('bad.txt')\r\nend sub\r\nf(1)", "", "error",
         "4行目 : エラー：q は未定義です//"},
        // a file importing another from a loop's pass; a file importing itself
        {"x = 0\r\nfor i = 1 to 3\r\nINPORT('nest.txt')\r\nnext\r\nx", "2", "integer", ""},
        {"sub f(n As Variant)\r\nINPORT('self.txt')\r\nend sub\r\nf(1)", "", "error",
         "2行目 : INPORT：読み込み中のファイルです <dir>/self.txt//"},
        // a Sub the file declares is called after it
        {"sub f(n As Variant)\r\nINPORT('sub.txt')\r\nreturn twice(n)\r\nend sub\r\nf(4)", "8", "double", ""},
        // RUN inside an expression: the caller's statement and Sub go on, a failure in the file
        // is listed and the script still ends well
        {"sub f(n As Variant)\r\ns = RUN('runbad.txt') & LEFT('ab', n)\r\nreturn s & z\r\nend sub\r\nz = 9\r\nf(1)",
         "a9", "string", "\t1行目 : ゼロ除算エラー//"},
        {"x = 3\r\nsub f(n As Variant)\r\nq = MID('abc', n, 1) & RUN('set.txt')\r\nreturn q & x\r\nend sub\r\nf(2)",
         "b3", "string", ""},
        {"INPORT('nofile.txt')\r\n1", "1", "integer", "1行目 : ファイルが開けません <dir>/nofile.txt//"},
    });
}

TEST_F(BuiltinCode, BuiltinsNamedWithoutTheirArguments)
{
    runCases({
        {"x = LEFT", "", "error", "1行目 : LEFT：関数呼び出しに'('がありません//"},
        {"a = 1\r\nb = 2 + MID * 3", "", "error", "2行目 : MID：関数呼び出しに'('がありません//"},
        // the reader looks for "(" past the line end: the next line may hold the arguments, and
        // a missing one is told on the line where the search stopped
        {"sub f(n As Variant)\r\nUSER\r\n('a', 'b')\r\nreturn n\r\nend sub\r\nf(1)", "1", "integer", ""},
        {"x = 1 + RUN\r\ny = 2", "", "error", "2行目 : RUN：関数呼び出しに'('がありません//"},
        {"sub f(n As Variant)\r\nreturn CELL\r\nend sub\r\nf(1)", "", "error",
         "3行目 : CELL：関数呼び出しに'('がありません//"},
        {"COMPARE // note", "", "error", "1行目 : COMPARE：関数呼び出しに'('がありません//"},
        // inside an if's condition, with and without a call beside it, in a Sub and in a loop's pass
        {"sub f(n As Variant)\r\nif 0 * MESSAGEBOX then\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)", "", "error",
         "2行目 : MESSAGEBOX：関数呼び出しに'('がありません//"},
        {"sub f(n As Variant)\r\nif LEN('ab') * MESSAGEBOX then\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)", "",
         "error", "2行目 : MESSAGEBOX：関数呼び出しに'('がありません//"},
        {"for i = 1 to 2\r\nif 0 * MESSAGEBOX then\r\nCELL\r\nend\r\nz = GRID(FIND(LEFT))\r\nnext", "", "error",
         "2行目 : MESSAGEBOX：関数呼び出しに'('がありません//"},
        {"x = LEFT('ab', 1) & MID", "", "error", "1行目 : MID：関数呼び出しに'('がありません//"},
        // a text starting with "(" passes for one
        {"x = LEFT '(ab'\r\nx", "", "error", "2行目 : エラー：x は未定義です//"},
    });
}

TEST_F(BuiltinCode, DialogsItemsSheetsAndArgumentChecks)
{
    runCases({
        {"sub f(n As Variant)\r\nt = ''\r\nfor i = 1 to n\r\nt = t & MESSAGEBOX('q' & i)\r\nnext\r\n"
         "return t & EDITBOX('a', 'b')\r\nend sub\r\nf(3)",
         "1010", "string", ""},
    });
    EXPECT_EQ(boxes, QStringList({"q1", "q2", "q3"}));
    runCases({
        // an item read by a script run on the same calculator in the middle of an expression
        {"sub f(n As Variant)\r\nreturn ITEM('abcd') & LEFT('xy', n)\r\nend sub\r\nf(1) & '|' & f(2)", "bcx|bcxy",
         "string", ""},
        // a sheet's built-in works on the sheet its name was read on, whatever an argument makes
        // the calculator's own
        {"sh = SHEETS\r\nsub f(n As Variant)\r\nreturn CELL(ACTIVE(g2), n)\r\nend sub\r\nf(1) & CELL(0, 1)", "onetwo",
         "string", ""},
        {"sub f(n As Variant)\r\nreturn GRIDEDIT(1, 'a')\r\nend sub\r\nf(1)", "", "error",
         "2行目 : 引数の型が間違っています GRIDEDIT(grid,String) As Integer//"},
        {"x = FILEEXISTS('a', 'b')", "", "error", "1行目 : 引数の数が間違っています FILEEXISTS(String) As Integer//"},
    });
}

// Arguments a compiled call writes straight into its parameters, and those it hands to the
// parameter's checks: each kind of parameter against numbers, texts and sheets.
TEST_F(BuiltinCode, ArgumentsTakenByParametersOfEachKind)
{
    const char* both = "sub f(n As %1, m As Variant)\r\nreturn n & '|' & m\r\nend sub\r\nf(%2, %2)";
    struct Row {
        const char* kind;
        const char* arg;
        const char* value;
        const char* errors;
    };
    const Row rows[] = {
        {"Variant", "1", "1|1", ""},
        {"Variant", "'a'", "a|a", ""},
        {"Variant", "g2", "|", ""},
        {"Variant", "-1 = -1", "1|1", ""},
        {"Integer", "2.5", "3|2.5", ""},
        {"Integer", "'3'", "", "4行目 : 引数の型が間違っています f(n As Integer, m As Variant)//"},
        {"Double", "1", "1|1", ""},
        {"String", "2.5", "2.5|2.5", ""},
        {"String", "g2", "", "4行目 : 引数の型が間違っています f(n As String, m As Variant)//"},
        {"grid", "g2", "|", ""},
        {"grid", "1", "", "4行目 : 引数の型が間違っています f(n As grid, m As Variant)//"},
    };
    std::vector<QByteArray> scripts;
    std::vector<BuiltinCase> cases;
    for (const Row& r : rows) {
        scripts.push_back(QString::fromUtf8(both).arg(r.kind, r.arg).toUtf8());
        cases.push_back({scripts.back().constData(), r.value, *r.errors ? "error" : "string", r.errors});
    }
    runCases(cases);
    runCases({
        // a number handed to a text parameter is made a text, a whole-number parameter keeps its
        // kind, a sheet stays a sheet
        {"sub f(n As String)\r\nreturn n\r\nend sub\r\nf(2.5)", "2.5", "string", ""},
        {"sub f(n As Integer)\r\nreturn n\r\nend sub\r\nf(2.5)", "2", "integer", ""},
        {"sub f(n As Variant)\r\nreturn n\r\nend sub\r\nf(g2)", "", "grid", ""},
        // a Sub without a return gives nothing of its argument
        {"sub f(n As Variant)\r\nend sub\r\nx = f(g2)\r\nx", "", "variant", ""},
        {"sub f(n As Integer)\r\nend sub\r\nx = f(1)\r\nx", "", "variant", ""},
        {"sub f(n As Integer, s As String)\r\nn = n + 1\r\nreturn n & s\r\nend sub\r\nf(1, 2) & f(2.5, 'b')", "224b",
         "string", ""},
    });
}

// Statements that start with a literal, a parenthesis, a sign or "not" and call something: the
// value the statement leaves, errors before, inside and after the call, and how deep the calls
// stand (a global counts the calls made before a limit stops them).
TEST_F(BuiltinCode, StatementsStartingWithoutAName)
{
    const char* f2 = "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\n";
    const char* fx = "sub f(n As Variant)\r\nreturn n & 'x'\r\nend sub\r\n";
    const char* fn = "sub f(n As Variant)\r\nreturn n\r\nend sub\r\n";
    struct Row {
        const char* sub;
        const char* tail;
        const char* value;
        const char* type;
        const char* errors;
    };
    const Row rows[] = {
        {f2, "(f(3) + 1)", "7", "double", ""},
        // a sign or "not" keeps the call's value but for its number
        {fx, "-f(3)", "3x", "string", ""},
        {fx, "'a' & f(3)", "a3x", "string", ""},
        {fn, "not f(0)", "1", "integer", ""},
        {fn, "(f(2)) = 2", "1", "double", ""},
        {fn, "1 + f(2) * 3", "7", "double", ""},
        {fn, "'a' & f(g2)", "a", "string", ""},
        {"sub g\r\nreturn 4\r\nend sub\r\n", "-g", "-4", "integer", ""},
        {"sub g\r\nreturn 'q'\r\nend sub\r\n", "(g) & LEFT('ab', 1)", "qa", "string", ""},
        {"", "0 - MID('abc', 2, 1) & LEN('abcd')", "04", "string", ""},
        {"x = 5\r\nsub f(n As Variant)\r\nx = n\r\nreturn n\r\nend sub\r\n", "(f(1))\r\nx", "1", "integer", ""},
        {"a = 0\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\n", "(1 / a + f(1))", "", "error",
         "5行目 : ゼロ除算エラー//"},
        {"sub f(n As Variant)\r\nreturn 1 / n\r\nend sub\r\nx = 1\r\n", "(f(0) + 1)", "", "error",
         "3行目 : ゼロ除算エラー//"},
        {fn, "3 mod f(0)", "", "error", "4行目 : ゼロ除算エラー//"},
        {fn, "(f(1) + q)", "", "error", "4行目 : エラー：q は未定義です//"},
        {fn, "(f(1)) x", "", "error", "4行目 : エラー：x は未定義です//"},
        {fn, "(f(1)", "", "error", "4行目 : ')'がありません//"},
        {"sub f(n As Integer)\r\nreturn n\r\nend sub\r\n", "2 * f('a')", "", "error",
         "4行目 : 引数の型が間違っています f(n As Integer)//"},
        {"sub f(n As Variant, m As Variant)\r\nreturn n + m\r\nend sub\r\n", "(f(1))", "1", "double", ""},
    };
    std::vector<QByteArray> scripts;
    std::vector<BuiltinCase> cases;
    for (const Row& r : rows) {
        scripts.push_back(QByteArray(r.sub) + r.tail);
        cases.push_back({scripts.back().constData(), r.value, r.type, r.errors});
    }
    runCases(cases);
    globalSubs = true;
    runCases({
        // each call one level deeper: the call limit, or the nesting limit first where the
        // parentheses around each call add up
        {"c = 0\r\nsub f(n As Variant)\r\nc = c + 1\r\n((f(n + 1)))\r\nend sub\r\nf(0)", "", "error",
         "4行目 : エラー：呼び出しの入れ子が深すぎます//", 63},
        {"c = 0\r\nsub f(n As Variant)\r\nc = c + 1\r\n(((((f(n + 1))))))\r\nend sub\r\nf(0)", "", "error",
         "4行目 : エラー：式の入れ子が深すぎます//", 57},
        // the statement the first call stands in counts too: from five parentheses around it
        // on, the limit is met at the Sub's first line one call sooner
        {"c = 0\r\nsub f(n As Variant)\r\nc = c + 1\r\n(((((f(n + 1))))))\r\nend sub\r\n((((f(0))))", "",
         "error", "4行目 : エラー：式の入れ子が深すぎます//", 57},
        {"c = 0\r\nsub f(n As Variant)\r\nc = c + 1\r\n(((((f(n + 1))))))\r\nend sub\r\n(((((f(0)))))", "",
         "error", "3行目 : エラー：式の入れ子が深すぎます//", 56},
        {"c = 0\r\nsub f(n As Variant)\r\nc = c + 1\r\n'a' & (((f(n + 1))))\r\nend sub\r\n(f(0))", "", "error",
         "4行目 : エラー：呼び出しの入れ子が深すぎます//", 63},
        {"c = 0\r\nsub f(n As Variant)\r\nc = c + 1\r\nif n < 3 then\r\n(f(n + 1))\r\nend\r\nreturn n\r\nend sub\r\n"
         "for i = 1 to 3\r\n(f(i) + LEFT('abc', i))\r\nnext",
         "", "variant", "", 6},
    });
}

// The first call of a Sub, made from a compiled statement before anything has read its header:
// a header over several lines and the lines its body's errors name, the type the header gives,
// Subs named bare, argument errors, an error before the call, and first calls from a Sub, a
// recursion and a loop's pass.
TEST_F(BuiltinCode, FirstCallsOfASub)
{
    runCases({
        {"sub f(n As Integer,\r\n m As String)\r\nx = n\r\nreturn n & m & q\r\nend sub\r\na = 1\r\nv = f(1, 2)", "", "error",
         "4行目 : エラー：q は未定義です//"},
        {"sub f(n As Integer,\r\n m As String)\r\nreturn n & m\r\nend sub\r\nv = f(2.5, 2) & f(1, 'b')\r\nv", "321b", "string",
         ""},
        {"sub f(n As Variant) As String\r\nreturn n * 2\r\nend sub\r\nv = f(2)\r\nv", "4", "double",
         ""},
        {"sub f(n As Variant) As Integer\r\nreturn n & 'a'\r\nend sub\r\nf(2)", "2a", "string",
         ""},
        {"sub g\r\nreturn 5\r\nend sub\r\nv = g + 1\r\nv", "6", "double",
         ""},
        {"sub g()\r\nreturn 'g'\r\nend sub\r\nv = 1 & g\r\nv", "1g", "string",
         ""},
        {"sub g As String\r\nreturn 7\r\nend sub\r\nv = -g\r\nv", "-7", "integer",
         ""},
        {"sub f(n As Variant)\r\nreturn n\r\nend sub\r\nv = f", "", "error",
         "4行目 : f：関数呼び出しに'('がありません//"},
        {"sub g\r\nreturn 1\r\nend sub\r\nv = g(1)", "1", "integer",
         ""},
        {"sub f(n As Variant)\r\nreturn n\r\nend sub\r\nv = f(1, 2)", "", "error",
         "4行目 : 引数の数が間違っています f(n As Variant)//"},
        {"sub f(n As Integer)\r\nreturn n\r\nend sub\r\nv = 1 + f('a')", "", "error",
         "4行目 : 引数の型が間違っています f(n As Integer)//"},
        {"a = 0\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nv = 1 / a + f(1)", "", "error",
         "5行目 : ゼロ除算エラー//"},
        {"sub f(n As Variant)\r\nreturn h(n) + 1\r\nend sub\r\nsub h(n As Variant)\r\nreturn n * 10\r\nend sub\r\nf(2)", "21", "double",
         ""},
        // a local Sub does not see itself
        {"sub f(n As Variant)\r\nif n > 0 then\r\nreturn f(n - 1) + 1\r\nend\r\nreturn 0\r\nend sub\r\nf(3)", "", "error",
         "3行目 : エラー：f は未定義です//"},
        {"sub f(n As Variant)\r\nreturn n\r\nend sub\r\nfor i = 1 to 3\r\ns = f(i)\r\nnext\r\ns", "3", "integer",
         ""},
        {"sub f(n As Variant,\r\n m As Variant,\r\n\r\n k As Variant)\r\nq = n / k\r\nreturn q\r\nend sub\r\nf(1, 2, 0)", "", "error",
         "6行目 : ゼロ除算エラー//"},
    });
    globalSubs = true;
    runCases({
        {"sub f(n As Variant)\r\nif n > 0 then\r\nreturn f(n - 1) + 1\r\nend\r\nreturn 0\r\nend sub\r\nf(3)", "3", "double",
         ""},
    });
}

// A statement assigning to a call: the call is made and the value computed, each with its
// effects and errors, before the call's entry refuses the value (by its type, or as no place to
// assign to) on the line the reader has reached; a record a built-in gives stays the reader's.
TEST_F(BuiltinCode, AssignmentsToACall)
{
    runCases({
        {"LEFT('ab', 1) = 5\r\nLEFT('ab', 1)", "", "error",
         "2行目 : LEFT string に integerは 代入できません//"},
        {"LEFT('ab', 1) = 5", "", "error",
         "1行目 : LEFT string に integerは 代入できません//"},
        {"LEN('abc') = 7\r\nx = 1", "", "error",
         "2行目 : 代入できない左辺値//"},
        {"ACTIVE(g2) = 1", "", "error",
         "1行目 : ACTIVE variant に integerは 代入できません//"},
        {"x = 0\r\nsub f(n As Variant)\r\nx = n\r\nreturn n\r\nend sub\r\nf(4) = 3\r\nx", "", "error",
         "7行目 : f variant に integerは 代入できません//"},
        {"sub f(n As Variant) As String\r\nreturn n\r\nend sub\r\nf(1) = 2", "", "error",
         "4行目 : f string に integerは 代入できません//"},
        {"sub f(n As Variant) As String\r\nreturn n\r\nend sub\r\nf(1) = 'a'", "", "error",
         "4行目 : 代入できない左辺値//"},
        {"LEFT('ab', 1) = q", "", "error",
         "1行目 : エラー：q は未定義です//"},
        {"sub g\r\nreturn 1\r\nend sub\r\nLEFT('ab', 1) = g", "", "error",
         "4行目 : LEFT string に integerは 代入できません//"},
        {"sub f(n As Variant)\r\nreturn n\r\nend sub\r\nsub h(n As Variant)\r\nf(n) = n & 'x'\r\nend sub\r\nh(2)", "", "error",
         "6行目 : f variant に stringは 代入できません//"},
        {"CELLS(1, 1).TEXT = 'v'\r\nCELLS(0, 1) = CELLS(1, 1)\r\nCELL(0, 1)", "one", "string",
         ""},
        {"for i = 1 to 2\r\nSTR(i) = i\r\nnext", "", "error",
         "3行目 : STR string に integerは 代入できません//"},
    });
    runCases({{"MESSAGEBOX('a') = MESSAGEBOX('b')", "", "error", "1行目 : 代入できない左辺値//"}});
    EXPECT_EQ(boxes, QStringList({"a", "b"}));
    runCases({{"MESSAGEBOX('a') = 1 / 0", "", "error", "1行目 : ゼロ除算エラー//"}});
    EXPECT_EQ(boxes, QStringList({"a"}));
    runCases({{"LEFT(1 / 0, 1) = MESSAGEBOX('b')", "", "error", "1行目 : ゼロ除算エラー//"}});
    EXPECT_TRUE(boxes.isEmpty());
    globalSubs = true;
    runCases({
        {"c = 0\r\nsub f(n As Variant)\r\nc = n\r\nreturn n\r\nend sub\r\nf(4) = 3\r\nc", "", "error",
         "7行目 : f variant に integerは 代入できません//", 4},
        {"c = 0\r\nsub f(n As Variant)\r\nc = c + n\r\nreturn n\r\nend sub\r\nf(4) = f(5) & 'a'", "", "error",
         "6行目 : f variant に stringは 代入できません//", 9},
    });
}

// Assigning to a call a value whose name is found nowhere: the call is made (with its effects
// and its own errors first), then the value fails at that name, after what it reads before it.
TEST_F(BuiltinCode, AssignmentsToACallOfValuesWithNamesFoundNowhere)
{
    const char* sub = "c = 0\r\nsub f(n As Variant)\r\nc = c + n\r\nreturn n\r\nend sub\r\n";
    const std::string counted = std::string(sub) + "f(4) = c + nope";
    runCases({
        {counted.c_str(), "", "error", "6行目 : エラー：nope は未定義です//"},
        {"y = 1\r\nLEFT('ab', 1) = y / 0 + q", "", "error", "2行目 : ゼロ除算エラー//"},
        {"y = 1\r\nLEFT('ab', 1) = q + y / 0", "", "error", "2行目 : エラー：q は未定義です//"},
        {"LEFT(1 / 0, 1) = q", "", "error", "1行目 : ゼロ除算エラー//"},
        {"for i = 1 to 2\r\nSTR(i) = i & q\r\nnext", "", "error", "2行目 : エラー：q は未定義です//"},
    });
    globalSubs = true;
    runCases({{counted.c_str(), "", "error", "6行目 : エラー：nope は未定義です//", 4}});
}

// A built-in or a Sub taking parameters named bare in a value without calls: what is read
// before it is computed (a division fails first), then it fails for want of its "(", looked for
// past line ends; a list on a later line is its own.
TEST(BuiltinsNamedBare, FailWhereTheyAreReadAfterWhatComesBefore)
{
    const char* left = "2行目 : LEFT：関数呼び出しに'('がありません";
    const char* mid = "1行目 : MID：関数呼び出しに'('がありません";
    const char* f4 = "4行目 : f：関数呼び出しに'('がありません";
    runTwoRunCases({
        {false, 64, 100000, "y = 2\r\nv = y * 3 + LEFT", "", left, "", left},
        {true, 64, 100000, "y = 2\r\nv = y * 3 + LEFT", "", left, "", left},
        {false, 64, 100000, "v = 1 / 0 + MID", "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "v = MID + 1 / 0", "", mid, "", mid},
        {false, 64, 100000, "v = 'a' & 2 ^ LEFT // note", "", "1行目 : LEFT：関数呼び出しに'('がありません", "",
         "1行目 : LEFT：関数呼び出しに'('がありません"},
        {false, 64, 100000, "v = 1 + LEN 5", "", "1行目 : LEN：関数呼び出しに'('がありません", "",
         "1行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 100000, "x = 1 + RUN\r\n\r\ny = 2", "", "3行目 : RUN：関数呼び出しに'('がありません", "",
         "3行目 : RUN：関数呼び出しに'('がありません"},
        {false, 64, 100000, "x = 1 + LEFT\r\n('ab', 1)\r\nx", "1|double", "", "1|double", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n\r\nend sub\r\nx = 1 + f\r\n(5)\r\nx", "6|double", "",
         "6|double", ""},
        {false, 64, 100000, "sub f(n As Variant, m As Variant)\r\nreturn n\r\nend sub\r\nv = 2 * f", "", f4, "", f4},
        {true, 64, 100000, "sub f(n As Variant, m As Variant)\r\nreturn n\r\nend sub\r\nv = 2 * f", "", f4, "",
         "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = f",
         "", "4行目 : Sub：f は定義済です ", "", "4行目 : Sub：f は定義済です "},
    });
    runStepSweep({false,
                  "c = 0\r\nsub f(n As Variant, m As Variant)\r\nc = c + n\r\nreturn m\r\nend sub\r\nc = f(2, 1)\r\n"
                  "v = c * 3 + LEFT",
                  "2 6 3 4 4 7", "", "7行目 : LEFT：関数呼び出しに'('がありません", "",
                  "7行目 : LEFT：関数呼び出しに'('がありません"});
}

// A call whose list starts on a later line than its name: the reader looks for the "(" past the
// line ends, so the call runs on the line of its list; a name found nowhere fails on its own
// line, a variable is not indexed, and a name taking none leaves the list a statement of its
// own. Read skipping (a loop's last pass) the name ends its line and the list is read apart.
TEST(BuiltinsNamedBare, ListOnALaterLineIsTheCalls)
{
    const char* f = "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\n";
    const std::string viaF[] = {
            std::string(f) + "x = f\r\n\r\n(1 / 0)\r\nx",
            std::string(f) + "x = 1 +\r\nf\r\n(5)\r\nx",
            std::string(f) + "x = LEN\r\n('abc') + f  \r\n  (2)\r\nx",
            std::string(f) + "x = 1\r\nif x = 2 then\r\nx = f\r\n(1 / 0)\r\nend\r\nx",
    };
    runTwoRunCases({
        {false, 64, 100000, viaF[0].c_str(), "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, viaF[1].c_str(), "7|double", "", "7|double", ""},
        {false, 64, 100000, viaF[2].c_str(), "6|double", "", "6|double", ""},
        {false, 64, 100000, viaF[3].c_str(), "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 'q' & MID\r\n('abc', 2, 1)\r\nx", "qb|string", "", "qb|string", ""},
        {false, 64, 100000, "a = 1\r\nb = LEFT\r\n('ab')\r\nb", "|string", "", "|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nk = n\r\nreturn n / 0\r\nend sub\r\nx = 2 * f\r\n(5)\r\nx",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nk = n\r\nreturn n / 0\r\nend sub\r\nx = 2 * f\r\n(5)\r\nx",
         "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub g()\r\nreturn 4\r\nend sub\r\nx = 1 + g\r\n(2)\r\nx", "5|double", "", "5|double", ""},
        {false, 64, 100000, "x = 1 + nope\r\n(2)\r\nx", "", "1行目 : エラー：nope は未定義です", "",
         "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "s = 'abc'\r\nx = 1 & s\r\n(2)\r\nx", "1abc|string", "", "1abc|string", ""},
        {false, 64, 100000, "s = 'abc'\r\nfor i = 1 to 2\r\nx = 1 & s\r\n(2)\r\nnext\r\nx", "1abc|string", "",
         "1abc|string", ""},
        {false, 64, 100000, "v = ''\r\nfor i = 1 to 3\r\nv = v & LEFT\r\n('xyz', i) & ','\r\nnext\r\nv", "",
         "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, "v = ''\r\ndo\r\nv = v & LEFT\r\n('xyz', 2) & ','\r\nloop until 1\r\nv", "xy,|string", "",
         "xy,|string", ""},
    });
    runStepSweep({false,
                  "c = 0\r\nsub f(n As Variant)\r\nc = c + n\r\nreturn c\r\nend sub\r\nfor i = 1 to 2\r\nx = i + f\r\n(i)\r\n"
                  "next\r\nx & c",
                  "2 6 6 6 7 3 4 4 9 7 3 4 4 9 7 8 10", "53|string", "", "53|string", ""});
}

// The same list on a later line in a call leading a statement or after a return: the value is
// computed on the list's line; read skipping (a loop's last pass, after an exit) the list is
// read apart, and a one-line if's part is read as the reader reads it.
TEST(BuiltinsNamedBare, ListOnALaterLineInStatementsAndReturns)
{
    const std::string f = "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\n";
    const std::string viaF[] = {
            f + "sub g(n As Variant)\r\nreturn f\r\n(n) * 2\r\nend sub\r\ng(3)",
            f + "sub g(n As Variant)\r\nreturn f\r\n(n / 0) * 2\r\nend sub\r\ng(3)",
            f + "f\r\n(4) & 'k'",
            f + "sub g(n As Variant)\r\nif n then return f\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3)",
            f + "for i = 1 to 2\r\nf\r\n(i) & 'k'\r\nnext\r\ni",
            f + "x = 0\r\nfor i = 1 to 2\r\nx = x + 1\r\nf\r\n(1 / x - 1) & 'k'\r\nnext\r\ni",
            f + "sub g(n As Variant)\r\nexit\r\nreturn f\r\n(n) * 2\r\nend sub\r\ng(3)",
            f + "sub g(n As Variant)\r\nfor i = 1 to 2\r\nreturn f\r\n(i) * 2\r\nnext\r\nend sub\r\ng(3)",
    };
    runTwoRunCases({
        {false, 64, 100000, viaF[0].c_str(), "8|double", "", "8|double", ""},
        {true, 64, 100000, viaF[0].c_str(), "8|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, viaF[1].c_str(), "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, viaF[2].c_str(), "5k|string", "", "5k|string", ""},
        {false, 64, 100000, viaF[3].c_str(), "8|double", "", "8|double", ""},
        {false, 64, 100000, viaF[4].c_str(), "3|integer", "", "3|integer", ""},
        {false, 64, 100000, viaF[5].c_str(), "3|integer", "", "3|integer", ""},
        {false, 64, 100000, viaF[6].c_str(), "|variant", "", "|variant", ""},
        {false, 64, 100000, viaF[7].c_str(), "4|double", "", "4|double", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nUSER\r\n('a', 'b')\r\nreturn n\r\nend sub\r\nf(1)", "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nUSER\r\n(i, 'b')\r\nnext\r\ni", "", "3行目 : ')'がありません", "",
         "3行目 : ')'がありません"},
    });
}

} // namespace
