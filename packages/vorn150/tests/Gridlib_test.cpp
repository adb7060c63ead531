/*
 * Runs short scripts through TGridCalc and compares the value, type name or exact error text with
 * the expected one, then drives the calculator from the host's side through variables, formulas,
 * sheets and its log. Many cases are table rows: runScript turns a script into an Outcome, and a
 * row checks either the error or the result. Each script row gets a fresh calculator, because
 * variables and sheets set up for one row would change the next. Other state outlives a
 * calculator: stopRequest, the sheet loader, LOGLEVEL and the load counters are static or global,
 * so a test that touches one must leave it fit for the tests after it.
 */
#include "CalcTestGrid.h"
#include "ScriptOutcome.h"
#include "vorn150/sheet/Gridlib.h"
#include "Vorndefp.h"
#include "sys/MessageService.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include <QDir>
#include <QTimer>

#include <vector>

// gtest looks this function up through the argument's namespace, and QString lives in the global
// one, so it must stay outside the unnamed namespace below. With it a failed comparison prints the
// Japanese text itself instead of gtest's generic dump of the object.
void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {
// A row with an error text is checked for that text alone; its value and type are nullptr and must
// not be read. A row without one must report no error at all, then match both value and type. The
// script is streamed after each check because a loop gives gtest no other hint of which row
// failed.
void runCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // Made inside the loop, so a variable, Sub or label from one row cannot turn up in the
        // next.
        TGridCalc calc;
        const Outcome o = runScript(calc, QString::fromUtf8(c.script));
        if (c.error) {
            EXPECT_EQ(o.error, QString::fromUtf8(c.error)) << c.script;
        } else {
            EXPECT_EQ(o.error, QString()) << c.script;
            EXPECT_EQ(o.value, QString::fromUtf8(c.value)) << c.script;
            EXPECT_EQ(o.type, QString::fromUtf8(c.type)) << c.script;
        }
    }
}
} // namespace

// The left operand largely decides how text and numbers mix. '3' * 2 is 0 and '5' - 2 is -2, as
// text on the left counts as 0 there, while 2 * '3' is 6. With plus, '5' + 2 joins to 52 but 2 +
// '5' adds to 7. Comparison differs by side too: '1' = 1 holds and 1 = '1' does not. '12kg' > 5
// holds by its leading 12, since as text "12kg" would sort before "5".
TEST(GridCalcRunner, OperatorsPrecedenceAndCoercion)
{
    // Powers bind no tighter than multiplication or the sign: 2*3^2 is (2*3)^2 = 36 and -2^2 is 4.
    // mod cuts its operands to whole numbers, so 7.9 mod 2 is 7 mod 2 = 1. An equals sign between
    // texts takes * and ? on its right as wildcards. A range of two numbers repeats them as its
    // other corner, fractions are cut (3.9 gives 3) and huge values stop at the 32-bit ends. A
    // FORMAT width of 9999 stops at 4096 characters.
    runCases({
        {"2*3^2", "36", "double", nullptr},
        {"-2^2", "4", "double", nullptr},
        {"1+2*3", "7", "double", nullptr},
        {"(1+2)*3", "9", "double", nullptr},
        {"7", "7", "integer", nullptr},
        {"2.50", "2.5", "double", nullptr},
        {"'3' * 2", "0", "double", nullptr},
        {"2 * '3'", "6", "double", nullptr},
        {"'5' - 2", "-2", "double", nullptr},
        {"'5' + 2", "52", "string", nullptr},
        {"2 + '5'", "7", "double", nullptr},
        {"7 \\ 2", "3", "double", nullptr},
        {"-7 \\ 2", "-3", "double", nullptr},
        {"7.9 mod 2", "1", "double", nullptr},
        {"-7 mod 2", "-1", "double", nullptr},
        {"1 & 'a' & 'b'", "1ab", "string", nullptr},
        {"1 + 0.5 & 'x'", "1.5x", "string", nullptr},
        {"'a' + 1 + 2", "a12", "string", nullptr},
        {"1 + 2 & 'x'", "3x", "string", nullptr},
        {"1/3 & ''", "0.333", "string", nullptr},
        {"'abc' = 'a*'", "1", "double", nullptr},
        {"'abc' = 'a?c'", "1", "double", nullptr},
        {"'abc' <> 'a?c'", "0", "double", nullptr},
        {"'ABC' < 'abc'", "1", "double", nullptr},
        {"1 = '1'", "0", "double", nullptr},
        {"'1' = 1", "1", "double", nullptr},
        {"'12kg' > 5", "1", "double", nullptr},
        {"2 < = 3", "1", "double", nullptr},
        {"3 >= 4", "0", "double", nullptr},
        {"1 <> 2", "1", "double", nullptr},
        {"not 0", "1", "integer", nullptr},
        {"not 5", "0", "integer", nullptr},
        {"0 xor 0", "1", "integer", nullptr},
        {"1 xor 1", "0", "integer", nullptr},
        {"1 or 0", "1", "integer", nullptr},
        {"1 and 0", "0", "integer", nullptr},
        {"1 < 2 and 2 < 3", "1", "double", nullptr},
        {"true + true", "2", "double", nullptr},
        {"# 12", "12", "integer", nullptr},
        {"$[2,3]", "2 3 2 3", "range", nullptr},
        {"$[1,2,3.9,4]", "1 2 3 4", "range", nullptr},
        {"$[99999999999,-99999999999]", "2147483647 -2147483648 2147483647 -2147483648", "range", nullptr},
        {"LEN(FORMAT('%99999999999d', 1))", "1", "integer", nullptr},
        {"LEN(FORMAT('%9999d', 1))", "4096", "integer", nullptr},
        {"'it''s'", "it's", "string", nullptr},
        {"\"dq\"", "dq", "string", nullptr},
        // a literal on the next line does not change the value just assigned
        {"x = 5\r\n'abc'\r\nx", "5", "integer", nullptr},
    });
}

TEST(GridCalcRunner, ExpressionErrors)
{
    // Comparisons do not chain: 1 < 2 < 3 is a syntax error, not a comparison of the first result
    // with 3. An unclosed quote gives a different message at the start of a statement than after
    // an operator. A range wants two or four numbers; three fail on their count and none at all on
    // type. 1.2.3 is read as a single number word and refused whole.
    runCases({
        {"10 / '5'", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
        {"10 / 0", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
        {"7 \\ 0.3", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
        {"7 mod 0.4", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
        {"1 < 2 < 3", nullptr, nullptr, "1行目 : 式の構文エラー"},
        {"1 div 2", nullptr, nullptr, "1行目 : 式の構文エラー"},
        {"1 + * 2", nullptr, nullptr, "1行目 : 式の構文エラー"},
        {"(1+2", nullptr, nullptr, "1行目 : ')'がありません"},
        {"\r\nnothere + 1", nullptr, nullptr, "2行目 : エラー：nothere は未定義です"},
        {"'abc", nullptr, nullptr, "1行目 : 構文エラー"},
        {"1 + 'abc", nullptr, nullptr, "1行目 : abort"},
        {"$[]", nullptr, nullptr, "1行目 : エラー：型が合いません"},
        {"$[1,2,3]", nullptr, nullptr, "1行目 : エラー：引数の個数が合いません"},
        {"$[1,2", nullptr, nullptr, "1行目 : エラー：']'がありません"},
        {"1.2.3", nullptr, nullptr, "1行目 : '1.2.3' は数値ではありません"},
        {"s = 'abc'\r\ns.foo", nullptr, nullptr, "2行目 : エラー：foo は s string のメンバーではありません"},
        {"n = 1\r\nn(1)", nullptr, nullptr, "2行目 : 配列ではありません"},
    });
}

// A script's value is the one its last executed statement held, with that value's own type. After
// n = n + 1 and end the result is a double, since the sum is one, yet reading n back gives
// integer, because the variable keeps the type it was made with. An empty script yields empty text
// and the type name "error" without reporting an error.
TEST(GridCalcRunner, StatementsAndControlFlow)
{
    // A fraction is no safe condition: if 0.5 takes the else-part while while 0.5 runs its body.
    // continue skips only the rest of the pass, so leaving out n = 3 sums 1+2+4+5 = 12. A for loop
    // sets its variable even when it makes no pass, so 5 to 1 leaves i at 5. Text is indexed from
    // 1. An integer variable given 2.6 keeps the fraction: shown as a result it is cut to 2,
    // joined to text it rounds to 3.
    runCases({
        {"x = 5\r\nx * 2", "10", "double", nullptr},
        {"x = 0\r\nif 0.5 then x = 1 else x = 2\r\nx", "2", "integer", nullptr},
        {"x = 0\r\nif 1 then\r\nx = 1\r\nx = x + 1\r\nend\r\nx", "2", "integer", nullptr},
        {"x = 0\r\nif 0 then\r\nx = 1\r\nelse\r\nx = 3\r\nend\r\nx", "3", "integer", nullptr},
        {"x = 7\r\nif 0 then\r\nx = 1\r\nelse\r\nend\r\nx", "7", "integer", nullptr},
        {"x = 0\r\nif 0 then\r\nx = 1\r\nelse if 1 then\r\nx = 2\r\nend\r\nx", "2", "integer", nullptr},
        {"x = 0\r\nif 0 then\r\nx = 1\r\nelse if 0 then\r\nx = 2\r\nelse\r\nx = 4\r\nend\r\nx", "4", "integer", nullptr},
        {"x = 0\r\nwhile 0.5\r\nx = x + 1\r\nexit\r\nwend\r\nx", "1", "integer", nullptr},
        {"n = 0\r\nwhile n < 10\r\nn = n + 1\r\nwend\r\nn", "10", "integer", nullptr},
        {"n = 0\r\ns = 0\r\nwhile n < 5\r\nn = n + 1\r\nif n = 3 then continue\r\ns = s + n\r\nwend\r\ns", "12", "integer",
         nullptr},
        // leaving a loop by exit ends the exit: the statements after the loop run normally
        {"n = 0\r\nwhile 1\r\nn = n + 1\r\nif n = 2 then exit\r\nwend\r\nif 1 then n = n + 10\r\nn", "12", "integer",
         nullptr},
        {"n = 0\r\nfor i = 1 to 9\r\nn = n + i\r\nif i = 3 then exit\r\nnext\r\nif 1 then n = n + 10\r\nn", "16",
         "integer", nullptr},
        {"n = 0\r\ndo\r\nn = n + 1\r\nif n = 3 then exit\r\nloop\r\nn", "3", "integer", nullptr},
        {"n = 0\r\ndo until n >= 3\r\nn = n + 1\r\nloop\r\nn", "3", "integer", nullptr},
        {"n = 0\r\ndo while n < 4\r\nn = n + 1\r\nloop\r\nn", "4", "integer", nullptr},
        {"n = 0\r\ndo\r\nn = n + 1\r\nloop while n < 5\r\nn", "5", "integer", nullptr},
        {"n = 0\r\ndo\r\nn = n + 1\r\nloop until n = 2\r\nn", "2", "integer", nullptr},
        {"n = 0\r\ns = 0\r\ndo while n < 5\r\nn = n + 1\r\nif n = 2 then continue\r\ns = s + n\r\nloop\r\ns", "13",
         "integer", nullptr},
        {"s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nnext\r\ns", "55", "integer", nullptr},
        {"s = ''\r\nfor i = 10 to 1 step -3\r\ns = s & i\r\nnext\r\ns", "10741", "string", nullptr},
        {"x = 0\r\nfor i = 5 to 1\r\nx = 1\r\nnext\r\ni & x", "50", "string", nullptr},
        {"for i = 1 to 3 step -1\r\nnext\r\ni", "1", "integer", nullptr},
        {"s = 0\r\nfor i = 1 to 5\r\nif i = 2 then continue\r\ns = s + i\r\nnext\r\ns", "13", "integer", nullptr},
        {"s = 0\r\nfor i = 1 to 3\r\nfor j = 1 to 3\r\ns = s + 1\r\nnext\r\nnext\r\ns", "9", "integer", nullptr},
        {"n = 0\r\nlabel top\r\nn = n + 1\r\nif n < 3 then goto top\r\nn", "3", "integer", nullptr},
        {"x = 1\r\nend\r\nx = 2", "1", "integer", nullptr},
        {"n = 0\r\nwhile 1\r\nn = n + 1\r\nend\r\nwend\r\nn = 9", "1", "double", nullptr},
        {"n = 0\r\nfor i = 1 to 5\r\nn = i\r\nif i = 2 then end\r\nnext", "2", "integer", nullptr},
        {"x = 1 // x = 2\r\nrem x = 3\r\nx", "1", "integer", nullptr},
        {"x = 1 // it's\r\nx", "1", "integer", nullptr},
        {"x = 'a'\r\nif 1 then break\r\nx", "a", "string", nullptr},
        {"x = 1\r\nx = 2.6\r\nx", "2", "integer", nullptr},
        {"x = 1\r\nx = 2.6\r\nx & ''", "3", "string", nullptr},
        {"s = 'abc'\r\ns(2)", "b", "string", nullptr},
        {"s = 'abc'\r\ns(2) = 'X'\r\ns", "aXc", "string", nullptr},
        // an empty text removes the character rather than cutting the text short
        {"s = 'abc'\r\ns(2) = ''\r\ns", "ac", "string", nullptr},
        {"", "", "error", nullptr},
    });
}

// Messages name the line where the reader noticed the fault. A missing end is therefore reported
// on the last line read, and a loop that runs too long on the line of its next.
TEST(GridCalcRunner, StatementErrors)
{
    // An if with a statement on its own line is over at the line end, so an else on the next line
    // is out of place. Labels exist only once the reader has passed them: a goto further down
    // fails, and a label inside a loop is defined a second time on the second pass. A text
    // variable refuses a number, and LEN is read as a call even on the left of an equals sign.
    runCases({
        {"if 1 then x = 1\r\nelse x = 2", nullptr, nullptr, "2行目 : elseの位置が誤っている"},
        {"if 1 x = 2", nullptr, nullptr, "1行目 : エラー：'then'がありません"},
        {"if 1 then\r\nx = 1", nullptr, nullptr, "2行目 : if文のElse又はEndがありません"},
        {"if 0 then\r\nx = 1\r\nelse\r\nx = 2", nullptr, nullptr, "4行目 : ifのEndがありません"},
        {"goto later\r\nlabel later", nullptr, nullptr, "1行目 : 未定義のラベル"},
        // a label of the script is no place to jump to from inside a Sub
        {"label top\r\nsub f\r\ngoto top\r\nend sub\r\nf", nullptr, nullptr, "3行目 : 未定義のラベル"},
        {"n = 0\r\nwhile n < 2\r\nlabel a\r\nn = n + 1\r\nwend", nullptr, nullptr, "3行目 : label：a は定義済です "},
        {"continue", nullptr, nullptr, "1行目 : continueがループの中にない"},
        {"x = 1\r\nnext", nullptr, nullptr, "2行目 : nextの位置が誤っている"},
        {"loop", nullptr, nullptr, "1行目 : loopの位置が誤っている"},
        {"else", nullptr, nullptr, "1行目 : elseの位置が誤っている"},
        {"for i = 1 step 2\r\nnext", nullptr, nullptr, "1行目 : エラー：'to'がありません"},
        {"for i = 1 to\r\n5\r\nnext", nullptr, nullptr, "1行目 : 不正な改行"},
        {"for i = 1 to 2\r\nx = 1", nullptr, nullptr, "2行目 : for文にnextがありません"},
        {"for 1 = 2 to 3\r\nnext", nullptr, nullptr, "1行目 : エラー：for文の変数がありません"},
        {"for i = 1 to 5 step 0\r\nnext", nullptr, nullptr, "2行目 : エラー：ループ回数上限を超えました"},
        {"for i = 1 to 5\r\ni = 1\r\nnext", nullptr, nullptr, "3行目 : エラー：ループ回数上限を超えました"},
        {"s = 'a'\r\ns = 1", nullptr, nullptr, "2行目 : s string に integerは 代入できません"},
        {"s = 'abc'\r\ns(4)", nullptr, nullptr, "2行目 : インデックスが範囲外"},
        {"s = 'abc'\r\ns(0) = 'x'", nullptr, nullptr, "2行目 : インデックスが範囲外"},
        {"LEN = 2", nullptr, nullptr, "1行目 : LEN：関数呼び出しに'('がありません"},
    });
}

// A zero character inside the text ends the script, so +5 is not read and the result is 1+1 = 2.
TEST(GridCalcRunner, NulEndsTheText)
{
    TGridCalc calc;
    // Put together from pieces because a plain C string literal would already stop at the zero,
    // and the test would then pass without the calculator ever seeing it.
    const Outcome o = runScript(calc, QStringLiteral("1+1") + QChar(0) + QStringLiteral("+5"));
    EXPECT_EQ(o.error, QString());
    EXPECT_EQ(o.value, "2");
}

TEST(GridCalcRunner, WhilePassLimitIsExact)
{
    TGridCalc calc;
    Outcome ok = runScript(calc, "n = 0\r\nwhile n < 65535\r\nn = n + 1\r\nwend\r\nn");
    EXPECT_EQ(ok.error, QString());
    EXPECT_EQ(ok.value, "65535");
    Outcome over = runScript(calc, "n = 0\r\nwhile n < 65536\r\nn = n + 1\r\nwend\r\nn");
    EXPECT_EQ(over.error, "4行目 : エラー：ループ回数上限を超えました");
}

// Covers what crosses a call. A Sub without a return gives an empty value of type variant.
// Parameters convert to their declared type, so 12 passed As String doubles to 1212. A return
// inside a while leaves the loop and the Sub together, and f(3) + 1 goes on with 3. At script
// level return ends the run, so return 5 gives 5 and the line after it is not executed.
TEST(GridCalcRunner, SubsAndCalls)
{
    // Built-ins accept a call without arguments or with too few: SIN() gives 0 and LEFT('abc')
    // empty text. Numbers pass where text is wanted, so LEFT(12345, 2) is 12.
    runCases({
        {"sub twice(a As Integer) As Integer\r\nreturn a * 2\r\nend sub\r\ntwice(4)", "8", "double", nullptr},
        {"sub f(a As Variant)\r\nx = a\r\nend sub\r\nf(1)", "", "variant", nullptr},
        {"sub f(a As Variant)\r\nif a > 0 then\r\nreturn 'p'\r\nend\r\nreturn 'n'\r\nend sub\r\nf(5) & f(-5)", "pn", "string",
         nullptr},
        {"sub f(a As Variant)\r\nwhile 1\r\nreturn a\r\nwend\r\nend sub\r\nf(3) + 1", "4", "double", nullptr},
        {"sub hello As String\r\nreturn 'hi'\r\nend sub\r\nhello & '!'", "hi!", "string", nullptr},
        // leaving a Sub by exit does not stop the caller
        {"sub f(a As Variant)\r\nexit sub\r\nend sub\r\nf(1)\r\nx = 3\r\nx", "3", "integer", nullptr},
        // a Sub that calls a returning Sub returns nothing itself
        {"sub g\r\nreturn 5\r\nend sub\r\nsub f\r\ny = g\r\nend sub\r\nf & ''", "", "string", nullptr},
        {"sub f(s As String) As String\r\nreturn s & s\r\nend sub\r\nf(12)", "1212", "string", nullptr},
        {"return 5\r\nx = 1", "5", "integer", nullptr},
        {"LEN('abc')", "3", "integer", nullptr},
        {"LEFT(12345, 2)", "12", "string", nullptr},
        {"SIN()", "0", "double", nullptr},
        {"LEFT('abc')", "", "string", nullptr},
        {"SetCurrentDir('x')", "", "string", nullptr},
        {"INT('5')", "0", "integer", nullptr},
        {"POWER(2, 3)", "0", "double", nullptr},
    });
    runCases({
        {"sub f\r\nend sub\r\nsub f\r\nend sub", nullptr, nullptr, "3行目 : Sub：f は定義済です "},
        {"sub f\r\nx = 1", nullptr, nullptr, "2行目 : SubのEndがありません"},
        // a Sub of the run is not seen from inside a call of itself; a global one is
        {"sub f(a As Variant)\r\nreturn f(a + 1)\r\nend sub\r\nf(1)", nullptr, nullptr,
         "2行目 : エラー：f は未定義です"},
        {"x = 1\r\nsub f(a As Variant)\r\ny = 1\r\nreturn a / 0 end sub\r\nf(1)", nullptr, nullptr,
         "4行目 : ゼロ除算エラー"},
        {"LEN", nullptr, nullptr, "1行目 : LEN：関数呼び出しに'('がありません"},
        {"LEN('a'", nullptr, nullptr, "1行目 : LEN：関数呼び出しに')'がありません"},
        {"SIN('1')", nullptr, nullptr, "1行目 : 引数の型が間違っています SIN    (Double) As Double"},
        {"LEN('a', 'b')", nullptr, nullptr, "1行目 : 引数の数が間違っています LEN    (String) As Integer"},
        {"LEFT(zz, 1)", nullptr, nullptr, "1行目 : エラー：zz は未定義です"},
    });
}

// The place argument does not mean the same in each function. For ROUND, CEIL and FLOOR a positive
// place counts to the left of the decimal point: ROUND(1234.567, 2) is 1200, CEIL(123, 1) is 130.
// For ROUNDUP and ROUNDDOWN it counts decimals: ROUNDUP(1.21, 1) is 1.3.
TEST(GridCalcRunner, RoundingBuiltins)
{
    // ROUND takes halves away from zero (-2.5 gives -3), while TRUNC and ROUNDDOWN go toward the
    // smaller number, so TRUNC(-1.5) is -2. MROUND at place 0 lands on whole and half numbers but
    // not on the nearest one: 1.29 is closer to 1.5 and still goes to 1, 1.3 goes to 1.5 and 1.8
    // to 2.
    runCases({
        {"ROUND(1234.567, -2)", "1234.57", "double", nullptr},
        {"ROUND(1234.567, 2)", "1200", "double", nullptr},
        {"ROUND(-2.5, 0)", "-3", "double", nullptr},
        {"ROUNDUP(1.21, 1)", "1.3", "double", nullptr},
        {"ROUNDDOWN(1.239, 2)", "1.23", "double", nullptr},
        {"CEIL(1.0000000001, 0)", "1.0000000001", "double", nullptr},
        {"CEIL(123, 1)", "130", "double", nullptr},
        {"FLOOR(1299, 2)", "1200", "double", nullptr},
        {"TRUNC(2.7)", "2", "double", nullptr},
        {"MROUND(1.29, 0)", "1", "double", nullptr},
        {"MROUND(1.3, 0)", "1.5", "double", nullptr},
        {"MROUND(1.8, 0)", "2", "double", nullptr},
        {"MROUND(-1.3, 0)", "-1.5", "double", nullptr},
        // negative values round in each function's own direction
        {"TRUNC(-1.5)", "-2", "double", nullptr},
        {"ROUNDUP(-1.21, 1)", "-1.2", "double", nullptr},
        {"ROUNDDOWN(-1.21, 1)", "-1.3", "double", nullptr},
        {"CEIL(-1.5, 0)", "-1", "double", nullptr},
        {"ABS(-2)", "2", "double", nullptr},
        {"SQRT(16)", "4", "double", nullptr},
        {"LOG10(1000)", "3", "double", nullptr},
        {"EXP(0)", "1", "double", nullptr},
    });
}

// Positions have different bases. MID counts from 1 and treats 0 like 1, so MID('abcdef', 3, 2) is
// cd; SEPARATE counts its parts from 0, so part 1 of a,b,c is b. A text without the separator
// comes back whole whatever part is asked for, while a part past the last one is empty.
TEST(GridCalcRunner, TextBuiltins)
{
    // REPLACE's last argument is a pair of bits: 1 replaces all occurrences and 2 ignores case, so
    // 3 turns aAa into bbb and 0 only changes the first exact match. COMPARE without a mode
    // matches wildcards and answers 1 or 0; mode 0 orders the texts and answers -1 or 1. FORMAT
    // leaves a placeholder as it stands when its argument is absent or of the wrong kind, and the
    // precision of %e counts all digits, so 1234.5 at .2 is 1.2E+003.
    runCases({
        {"MID('abcdef', 0, 2)", "ab", "string", nullptr},
        {"MID('abcdef', 3, 2)", "cd", "string", nullptr},
        {"MID('abc', 4, 1)", "", "string", nullptr},
        {"LEFT('abc', 0)", "", "string", nullptr},
        {"RIGHT('abc', 5)", "abc", "string", nullptr},
        {"RIGHT('abcdef', 2)", "ef", "string", nullptr},
        {"LEN('金額')", "2", "integer", nullptr},
        {"SEPARATE('a,b,c', 1, ',')", "b", "string", nullptr},
        {"SEPARATE('abc', 3, ',')", "abc", "string", nullptr},
        {"SEPARATE('a,b', 5, ',')", "", "string", nullptr},
        {"IIF(2, 'x', 'y')", "y", "string", nullptr},
        {"IIF(1, 'x', 2)", "x", "string", nullptr},
        {"IIF(0, 'x', 5)", "5", "integer", nullptr},
        {"VAL('12.5kg')", "12.5", "double", nullptr},
        {"VAL('abc')", "0", "double", nullptr},
        {"VAL('-3')", "-3", "double", nullptr},
        {"VAL(4.5)", "4.5", "double", nullptr},
        {"COMPARE('abc', 'a*')", "1", "integer", nullptr},
        {"COMPARE('abc', 'b*')", "0", "integer", nullptr},
        {"COMPARE('abc', 'ABC', 1)", "0", "integer", nullptr},
        {"COMPARE('abc', 'abd', 0)", "-1", "integer", nullptr},
        {"COMPARE('abd', 'abc', 0)", "1", "integer", nullptr},
        {"COMPARE('abc', 'abd', 2)", "0", "integer", nullptr},
        {"FORMAT('%5.1f|%s', 3.14159, 'x')", "  3.1|x", "string", nullptr},
        {"FORMAT('%d', 'x')", "%d", "string", nullptr},
        {"FORMAT('a%db%sc', 5, 'x')", "a5bxc", "string", nullptr},
        {"FORMAT('%.3d|%-4s|%x', 7, 'ab', 255)", "007|ab  |FF", "string", nullptr},
        {"FORMAT('%n', 1234567.891)", "1,234,567.89", "string", nullptr},
        {"FORMAT('%e', 3.14159)", "3.14159000000000E+000", "string", nullptr},
        {"FORMAT('%.2e|%g', 1234.5, 0.5)", "1.2E+003|0.5", "string", nullptr},
        {"FORMAT('%5s|%.1s', 'ab', 'xyz')", "   ab|x", "string", nullptr},
        {"FORMAT('100%%', 1)", "100%", "string", nullptr},
        {"FORMAT('a%', 1)", "a%%", "string", nullptr},
        {"FORMAT('%s')", "%s", "string", nullptr},
        {"FORMATFLOAT('0.00', 3.14159)", "3.14", "string", nullptr},
        {"FORMATFLOAT('#,##0', 1234.5)", "1,235", "string", nullptr},
        {"CHR(65, 66)", "AB", "string", nullptr},
        {"STR(1.5)", "1.5", "string", nullptr},
        {"STR('x')", "x", "string", nullptr},
        {"POS('abcabc', 'ca')", "3", "integer", nullptr},
        {"POS('abc', 'z')", "0", "integer", nullptr},
        {"POS('abc', '')", "0", "integer", nullptr},
        {"TRIM('  a b \t')", "a b", "string", nullptr},
        {"TRIMLEFT('  a ')", "a ", "string", nullptr},
        {"TRIMRIGHT('  a ')", "  a", "string", nullptr},
        {"REPLACE('aAa', 'a', 'b', 0)", "bAa", "string", nullptr},
        {"REPLACE('aAa', 'a', 'b', 1)", "bAb", "string", nullptr},
        {"REPLACE('AaA', 'a', 'b', 2)", "baA", "string", nullptr},
        {"REPLACE('aAa', 'a', 'b', 3)", "bbb", "string", nullptr},
    });
}

// Fifty draws joined into one text prove the range by length: a 10 or a negative number would take
// two characters and break the count of 50, and each character must be a digit. RANDOM(0) gives 0.
TEST(GridCalcRunner, RandomStaysInRangeAndRepeats)
{
    TGridCalc calc;
    const Outcome o = runScript(calc, "s = ''\r\nfor i = 1 to 50\r\ns = s & RANDOM(10)\r\nnext\r\ns");
    ASSERT_EQ(o.error, QString());
    EXPECT_EQ(o.value.size(), 50);
    for (QChar c : o.value)
        EXPECT_TRUE(c.isDigit());
    EXPECT_EQ(runScript(calc, "RANDOM(0)").value, "0");
}

// Each script here would otherwise run on without end or use up the stack. The limits must turn
// that into an ordinary script error and leave the calculator able to run the next script.
TEST(GridCalcRunner, RunawayScriptsEndWithAnError)
{
    {
        TGridCalc calc;
        // Defined as global, f can see itself and recurse; as a Sub of a single run it would fail
        // earlier, with f undefined, and the nesting limit would not be reached.
        calc.globaldef = true;
        runScript(calc, "sub f(a As Variant)\r\nreturn f(a + 1)\r\nend sub");
        calc.globaldef = false;
        EXPECT_EQ(runScript(calc, "f(1)").error, "2行目 : エラー：呼び出しの入れ子が深すぎます");
    }
    TGridCalc calc;
    // A goto loop is not a loop statement and has no pass limit, so only the count of steps can
    // end it.
    calc.steplimit = 5000;
    const Outcome o = runScript(calc, "label a\r\ngoto a");
    EXPECT_EQ(o.error, "2行目 : エラー：実行ステップ数の上限を超えました");
    // the calculator stays usable
    EXPECT_EQ(runScript(calc, "1+1").value, "2");
    calc.steplimit = 50000000;
    // The timer can fire only if the running script lets the event loop work, which is what this
    // checks. The step limit is raised first so that the run lasts long enough for the request to
    // arrive.
    QTimer::singleShot(0, [] { TGridCalc::stopRequest = true; });
    EXPECT_EQ(runScript(calc, "label a\r\ngoto a").error, "2行目 : エラー：スクリプトが中断されました");
    // Five thousand open brackets, and below as many nested ifs, must hit the nesting limit before
    // the recursion of the reader exhausts the stack, which would end the whole test program
    // instead of one run.
    QString deep = QString("(").repeated(5000) + "1" + QString(")").repeated(5000);
    EXPECT_EQ(runScript(calc, deep).error, "1行目 : エラー：式の入れ子が深すぎます");
    QString ifs = QString("if 1 then ").repeated(5000) + "x = 1";
    EXPECT_EQ(runScript(calc, ifs).error, "1行目 : エラー：式の入れ子が深すぎます");
    EXPECT_EQ(runScript(calc, "((2))*3").value, "6");
}

// Loops of every kind, empty bodies included: each pass is one step toward the step limit, and
// while a loop runs the window handles its events, so a close request ends the script with the
// interruption error (the host sets stopRequest when the user asks to close).
TEST(GridCalcRunner, EveryLoopPassIsAStepAndLoopsHearACloseRequest)
{
    // One row per loop form, with empty and filled bodies, a step of 0 and a nested loop. The
    // inner while 1 never lets the outer for reach a second pass, so the inner loop has to count
    // steps and handle events by itself.
    const char* loops[] = {
        "for i = 1 to 2000000000\r\nnext",
        "for i = 1 to 2000000000\r\nx = i\r\nnext",
        "for i = 1 to 2 step 0\r\nnext",
        "while 1\r\nwend",
        "do\r\nloop",
        "do while 1\r\nloop",
        "do\r\nloop until 0",
        "for i = 1 to 2000000000\r\nwhile 1\r\nwend\r\nnext",
    };
    for (const char* loop : loops) {
        SCOPED_TRACE(loop);
        TGridCalc calc;
        calc.steplimit = 10000; // below the pass limit of a loop
        // Only the end of the message is compared, as the line number in front depends on the
        // loop's shape.
        const QString stepError = runScript(calc, loop).error;
        EXPECT_TRUE(stepError.endsWith("エラー：実行ステップ数の上限を超えました")) << stepError.toStdString();

        // The flag is static and shared by all calculators; one left standing would end the next
        // run before the timer has done anything.
        TGridCalc::stopRequest = false;
        // Runs with its default step limit, so the request has to be heard early: a while 1 that
        // missed it would end at its pass limit with another message.
        TGridCalc calm;
        QTimer::singleShot(0, [] { TGridCalc::stopRequest = true; });
        EXPECT_TRUE(runScript(calm, loop).error.endsWith("エラー：スクリプトが中断されました"));
        // The interrupted run takes the request back itself. Without that, the 1+1 on the next
        // line would be interrupted too.
        EXPECT_FALSE(TGridCalc::stopRequest);
        EXPECT_EQ(runScript(calm, "1+1").value, "2");
    }
    // An honest loop longer than the pass limit still runs to its end.
    TGridCalc calc;
    // 100000 passes is more than the 65535 a while loop may make, so a for loop that moves toward
    // its end is not held to that number, unlike one with a step of 0.
    EXPECT_EQ(runScript(calc, "s = 0\r\nfor i = 1 to 100000\r\ns = s + 1\r\nnext\r\ns").value, "100000");
}

// ---------------------------------------------------------------- host interface

TEST(GridCalcHost, VariablesFromOutside)
{
    // Values set by the host are ordinary script variables. Read back as an integer a double is
    // cut toward zero, 2.9 to 2 and -2.9 to -2, and asking for a name that does not exist answers
    // false.
    TGridCalc calc;
    calc.setvard("d", 2.9);
    calc.setvard("m", -2.9);
    calc.setvars("s", "abc");
    int i = 0;
    EXPECT_TRUE(calc.getvari("d", i));
    EXPECT_EQ(i, 2);
    EXPECT_TRUE(calc.getvari("m", i));
    EXPECT_EQ(i, -2);
    QString s;
    EXPECT_FALSE(calc.getvars("missing", s));
    EXPECT_EQ(runScript(calc, "s & d").value, "abc2.9");
    // a script's output variable, read after the run
    calc.setvari("out", 0);
    runScript(calc, "out = d * 2");
    double d = 0;
    calc.getvard("out", d);
    EXPECT_DOUBLE_EQ(d, 5.8);

    // setvar on a built-in overwrites its value, not its kind
    calc.setvari("LEN", 3);
    EXPECT_EQ(calc.getvar("LEN", -1)->type, symFunction);
    EXPECT_EQ(runScript(calc, "LEN('ab')").value, "2");
}

// globaldef decides whether what a run defines survives it. Here keep and twice, defined while it
// is set, serve a later run with it off: twice(keep) is 5 * 2 = 10. The tmp of the run without it
// is gone.
TEST(GridCalcHost, RunVariablesGoAwayUnlessGlobal)
{
    TGridCalc calc;
    runScript(calc, "tmp = 1");
    EXPECT_EQ(calc.getvar("tmp", -1), nullptr);
    calc.globaldef = true;
    runScript(calc, "keep = 5\r\nsub twice(a As Variant)\r\nreturn a * 2\r\nend sub");
    calc.globaldef = false;
    int v = 0;
    EXPECT_TRUE(calc.getvari("keep", v));
    EXPECT_EQ(v, 5);
    EXPECT_EQ(runScript(calc, "twice(keep)").value, "10");
}

// errtext collects messages, each closed by a line end, and errorflag tells that there are some.
// Both are cleared by the next run, so a host has to read them before it starts another script.
TEST(GridCalcHost, ErrorsAreListedWithTheirLine)
{
    TGridCalc calc;
    runScript(calc, "x = 1\r\ny = 2\r\nz = 1 / 0");
    EXPECT_TRUE(calc.errorflag);
    EXPECT_TRUE(calc.errtext.startsWith("3行目 : ゼロ除算エラー\r\n"));
    {
        // Stands in for the message boxes while it lives, so runtext does not wait for a user and
        // what it would have shown can be read from shown(). The inner block ends it before the
        // next run.
        psys::MessageScript boxes;
        // On failure the returned symbol has type 0 and the text "error". The box's caption starts
        // with the failing line, 3, and ends with the title passed here.
        const TSymbol r = calc.runtext("x = 1\r\ny = 2\r\n1 / 0", "計算", true);
        EXPECT_EQ(r.type, 0);
        EXPECT_EQ(r.text, "error");
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].caption, "3 スクリプトの中断 計算");
        EXPECT_EQ(boxes.shown()[0].text, "3行目 : ゼロ除算エラー\r\n");
    }
    runScript(calc, "1");
    EXPECT_FALSE(calc.errorflag);
    EXPECT_TRUE(calc.errtext.isEmpty());
}

// run takes column, then row, then the formula, and ICOL and IROW read that cell: at (3, 4) the
// formula gives 3 * 10 + 4 = 34. The result is delivered as text with its type, even for numbers
// and ranges. A failed formula returns "error" with type 0, and the following good one clears
// errorflag.
TEST(GridCalcHost, RunFormulaAtCell)
{
    TGridCalc calc;
    TSymbol r = calc.run(3, 4, "1+1");
    EXPECT_EQ(r.text, "2");
    EXPECT_EQ(r.type, symDouble);
    EXPECT_FALSE(calc.errorflag);
    r = calc.run(3, 4, "ICOL * 10 + IROW");
    EXPECT_EQ(r.text, "34");
    EXPECT_EQ(calc.run(1, 1, "ICOL").type, symInteger);
    r = calc.run(1, 1, "1/0");
    EXPECT_TRUE(calc.errorflag);
    EXPECT_EQ(r.text, "error");
    EXPECT_EQ(r.type, 0);
    calc.run(1, 1, "2");
    EXPECT_FALSE(calc.errorflag);
    EXPECT_EQ(calc.run(1, 1, "'abc'").text, "abc");
    EXPECT_EQ(calc.run(1, 1, "$[3,1]").text, "3 1 3 1");
}

// A formula's cell goes into an ICOL or IROW the host made, and nowhere else.
TEST(GridCalcHost, RunFormulaPutsItsCellIntoVariablesOfThatName)
{
    // run does not create the variables: after the first call ICOL is still absent. Once the host
    // has made icol the next run fills it with 5, found in spite of the different case, and IROW,
    // which nobody made, stays absent.
    TGridCalc calc;
    calc.run(3, 4, "1+1");
    EXPECT_EQ(calc.getvar("ICOL", -1), nullptr);
    calc.setvari("icol", 0);
    calc.run(5, 6, "1+1");
    int c = -1;
    ASSERT_TRUE(calc.getvari("ICOL", c));
    EXPECT_EQ(c, 5);
    EXPECT_EQ(calc.getvar("IROW", -1), nullptr);
}

// Numbers keep up to fifteen significant digits and lose trailing zeros. The plain form lasts up
// to 999999999999999; from 1e15 on, and for very small values such as 1.23e-7, the exponent form
// is used, without a plus sign. Negative zero prints as 0.
TEST(GridCalcHost, NumbersPrintAsTheirFifteenPlaces)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {7, "7"}, {-123, "-123"}, {999999999999999.0, "999999999999999"},
        {1e15, "1E15"}, {-1e15, "-1E15"}, {1e20, "1E20"}, {0.5, "0.5"}, {-2.25, "-2.25"},
        {1.0 / 3, "0.333333333333333"}, {1.23e-7, "1.23E-7"}, {123456.789, "123456.789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calcFloatToStr(c.v), QString::fromLatin1(c.text)) << c.v;
}

// bad_alloc and length_error share one message, since an oversized container request may raise
// either. Other exceptions keep their own text, which has to be read as UTF-8 for the Japanese to
// survive.
TEST(GridCalcHost, ForeignExceptionsAreToldInTheScriptsWords)
{
    EXPECT_EQ(calcExceptionText(std::bad_alloc()), QStringLiteral("エラー：メモリが足りません"));
    EXPECT_EQ(calcExceptionText(std::length_error("vector")), QStringLiteral("エラー：メモリが足りません"));
    EXPECT_EQ(calcExceptionText(std::runtime_error("ファイルがありません")), QStringLiteral("ファイルがありません"));
}

// Both entry points log the result, each in its own wording. LOGLEVEL is global, so it is raised
// only around the calls under test and set back to 0 each time; left up, it would make later tests
// log as well.
TEST(GridCalcHost, RunLogsItsResult)
{
    LOGLEVEL = DM_CALC;
    LOGSETFOLDER(QDir::tempPath() + "/gridlib-nolog", QString()); // no program folder: nothing written
    TGridCalc calc;
    calc.run(1, 1, "1+1");
    LOGLEVEL = 0;
    const QStringList log = LOGLINES();
    EXPECT_TRUE(log.contains("\tret : 2 double")) << log.join('|').toStdString();
    calc.runtext("LEN('ab')", "t", false);
    LOGLEVEL = DM_CALC;
    calc.runtext("LEN('ab')", "t", false);
    LOGLEVEL = 0;
    EXPECT_TRUE(LOGLINES().contains("行目 :   ret: 2 integer"));
    LOGLEVEL = DM_CALC;
    LOGSAVE(1);
    LOGLEVEL = 0;
}

// The names printed for types and the names read from declarations are two separate sets: symItem
// prints as "item", but only "formitem" is read back as it and "item" gives 0. A leading VAR is
// accepted and left out of the resulting type.
TEST(GridCalcTypes, NamesAndDeclarations)
{
    EXPECT_EQ(TGridCalc::paramtype2str(symVariant | symByRef), "var error");
    EXPECT_EQ(TGridCalc::paramtype2str(symLabel), "error");
    EXPECT_EQ(TGridCalc::paramtype2str(symItem), "item");
    EXPECT_EQ(TGridCalc::paramtype2str(symVariable), "Variable");
    EXPECT_EQ(TGridCalc::string2paramtype("VAR Integer"), symInteger);
    EXPECT_EQ(TGridCalc::string2paramtype("formitem"), symItem);
    EXPECT_EQ(TGridCalc::string2paramtype("item"), 0);

    TGridCalc calc;
    TSymbolTable list;
    // Entry 0 of the list is the result and the parameters follow from 1, so two parameters make
    // three entries. A parameter given as a bare type takes the type's word as its name. Each call
    // replaces the list's content, as the drop to one entry below shows, and without a result type
    // entry 0 is a Variant.
    calc.setparamtype(&list, "CELL    (Variant,Variant) As String");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].type, symString);
    EXPECT_EQ(list[1].valtype, symVariant);
    EXPECT_EQ(list[2].name, "Variant");
    calc.setparamtype(&list, "GetCurrentDir  As  String");
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].type, symString);
    calc.setparamtype(&list, "F(x As Integer, y As String)");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].name, "x");
    EXPECT_EQ(list[2].valtype, symString);
    EXPECT_EQ(list[0].type, symVariant);
    // Refused with an exception: a parameter with a type but no name, and a lone word that is no
    // type.
    EXPECT_THROW(calc.setparamtype(&list, "F(As Integer)"), TScriptError);
    EXPECT_THROW(calc.setparamtype(&list, "F(x)"), TScriptError);

    // Functions may share a name if their parameter types differ. The same name and types in
    // another case count as a duplicate, and addsym then returns nullptr. A lookup by name gives
    // the one added first.
    EXPECT_NE(calc.addsym(symFunction, "MYF(String) As String"), nullptr);
    EXPECT_EQ(calc.addsym(symFunction, "myf(String) As String"), nullptr);
    EXPECT_NE(calc.addsym(symFunction, "MYF(Double) As String"), nullptr);
    EXPECT_EQ(calc.getvar("myf", -1)->decl, "MYF(String) As String");

    TSymbolTable args;
    TSymbol a;
    a.type = symString;
    args.push_back(a);
    // A text argument satisfies an integer parameter as well as a text one, but not a grid. The
    // number of arguments must match exactly: one for two and two for one both fail.
    EXPECT_TRUE(TGridCalc::paramchk(args, 1, {symInteger}));
    EXPECT_TRUE(TGridCalc::paramchk(args, 1, {symString}));
    EXPECT_FALSE(TGridCalc::paramchk(args, 1, {symGrid}));
    EXPECT_FALSE(TGridCalc::paramchk(args, 2, {-1, -1}));
    args.push_back(a);
    EXPECT_FALSE(TGridCalc::paramchk(args, 1, {-1}));
}

// The same number has two text forms. formatnum, with three decimals and integers rounded, makes
// 2.6 a 3 and a third 0.333; getret shows a result, so 1e20 is 1E20. A range lists left, top,
// right, bottom, and a grid has a type name but no text.
TEST(GridCalcTypes, ValueTexts)
{
    TSymbol r;
    r.type = symRange;
    r.left = 3, r.top = 1, r.right = 3, r.bottom = 1;
    QString v, t;
    TGridCalc::getret(&r, v, t);
    EXPECT_EQ(v, "3 1 3 1");
    EXPECT_EQ(t, "range");
    TSymbol g;
    g.type = symGrid;
    TGridCalc::getret(&g, v, t);
    EXPECT_EQ(v, "");
    EXPECT_EQ(t, "grid");
    TSymbol n;
    n.type = symInteger;
    n.value = 2.6;
    EXPECT_EQ(TGridCalc::formatnum(&n), "3");
    n.type = symDouble;
    n.value = 1.0 / 3;
    EXPECT_EQ(TGridCalc::formatnum(&n), "0.333");
    n.value = 2;
    EXPECT_EQ(TGridCalc::formatnum(&n), "2");
    n.value = 1e20;
    TGridCalc::getret(&n, v, t);
    EXPECT_EQ(v, "1E20");
}

// Each symbol takes one line ended by CR LF: a variable shows its value type and value, a function
// its declaration.
TEST(GridCalcTypes, Listing)
{
    TGridCalc calc;
    TSymbolTable t;
    TSymbol v;
    v.type = symVariable;
    v.valtype = symInteger;
    v.name = "n";
    v.value = 4;
    t.push_back(v);
    TSymbol f;
    f.type = symFunction;
    f.name = "F";
    f.decl = "F(String)";
    t.push_back(f);
    EXPECT_EQ(calc.symlistout(&t), "n , Variable :  integer : 4\r\nF , function : F(String)\r\n");
}

// The path is filled in even when the answer is false, so the caller can show which file was
// tried. A bare name is joined to the folder, while a name with a drive letter is left as it is.
TEST(GridCalcTypes, FilePaths)
{
    TGridCalc calc;
    QString path;
    EXPECT_FALSE(calc.getfilepath("x.txt", path, "/nonexistent"));
    EXPECT_EQ(path, "/nonexistent/x.txt") << "a folder of this platform keeps its separator";
    EXPECT_TRUE(calc.errtext.contains("ファイルが開けません /nonexistent/x.txt"));
    EXPECT_FALSE(calc.getfilepath("C:x.txt", path, "/nonexistent"));
    EXPECT_EQ(path, "C:x.txt");
}

// ---------------------------------------------------------------- sheets

TEST(GridCalcSheet, GridProperties)
{
    MemGrid g(3, 4);
    g.title = "見積";
    g.index = 2;
    TGridCalc calc;
    calc.grid = &g;
    EXPECT_EQ(runScript(calc, "COLCOUNT & ',' & ROWCOUNT & ',' & NAME & ',' & INDEX").value, "3,4,見積,2");
    EXPECT_EQ(runScript(calc, "COLCOUNT = 6\r\nROWCOUNT = 2\r\nNAME = 'x'\r\nCOLCOUNT").value, "6");
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(g.RowCount(), 2);
    runScript(calc, "ROWCOUNT = -5");
    EXPECT_EQ(g.RowCount(), 0);
    runScript(calc, "ROWCOUNT = 2");
    EXPECT_EQ(g.title, "x");
    // a sheet handed in as a value: its members read the live sheet
    MemGrid other(2, 9);
    TSymbol v;
    v.type = symGrid;
    // The symbol points at the sheet and does not hold a copy, so the sheet must outlive the
    // variable. That is why the resize to 11 rows further down shows through o.SELF without
    // setting o again.
    v.object = &other;
    calc.setvar("o", &v);
    EXPECT_EQ(runScript(calc, "o.ROWCOUNT").value, "9");
    other.SetSize(2, 11);
    EXPECT_EQ(runScript(calc, "o.SELF.ROWCOUNT").value, "11");
    // a Sub parameter named like a property stays a parameter
    EXPECT_EQ(runScript(calc, "sub f(name As String)\r\nreturn name\r\nend sub\r\nf('p')").value, "p");
    EXPECT_EQ(g.title, "x");
}

// A cell record has its data in two places: TYPE and FORMAT belong to the TCalcCellInfo, while
// TEXT, WIDTH and FORMULA go to the cell at the record's position in v.grid. Both the record and
// that sheet have to stay alive as long as the variable is used.
TEST(GridCalcSheet, CellInfoMembers)
{
    MemGrid g(5, 5);
    g.SetCell(2, 3, "old");
    g.SetColWidth(2, 64);
    TCalcCellInfo ci;
    ci.x = 2;
    ci.y = 3;
    ci.ctype = 2;
    ci.cformat = "#,##0";
    TGridCalc calc;
    // A second sheet as the calculator's own shows that c.TEXT writes to the sheet of the record
    // and not to calc.grid; its cell must still be empty afterwards.
    MemGrid own(1, 1);
    calc.grid = &own;
    TSymbol v;
    v.type = symCellInfo;
    v.object = &ci;
    v.grid = &g;
    calc.setvar("c", &v);
    EXPECT_EQ(runScript(calc, "c.TEXT & '|' & c.TYPE & '|' & c.WIDTH & '|' & c.FORMAT").value, "old|2|64|#,##0");
    runScript(calc, "c.TEXT = 'new'\r\nc.TYPE = 1\r\nc.FORMULA = '$[1,1]'");
    EXPECT_EQ(g.Cell(2, 3), "new");
    EXPECT_EQ(own.Cell(0, 0), "");
    EXPECT_EQ(ci.ctype, 1);
    EXPECT_EQ(g.FormCell(2, 3), "$[1,1]");
    EXPECT_EQ(runScript(calc, "c.FONTSIZE").error, "1行目 : エラー：FONTSIZE は c cellinfo のメンバーではありません");

    // assigning one record to another copies every field but the position
    TCalcCellInfo other;
    other.x = 7;
    other.cformat = "0.0";
    TSymbol w = v;
    w.object = &other;
    calc.setvar("d", &w);
    runScript(calc, "d = c");
    EXPECT_EQ(other.cformat, "#,##0");
    EXPECT_EQ(other.x, 7);
}

TEST(GridCalcSheet, RecordsAssignedWhole)
{
    // one record named alone is copied into another, position aside; any other value is refused
    struct Row {
        const char* script;
        const char* value; // nullptr: the error is expected
        const char* error;
        const char* format; // d's format after the run
    };
    // After e = d the two names share one record, so d = c also changes what e.FORMAT reads.
    // Brackets around c still pass the record on, but c + 0 makes a number of it and is refused.
    // An assignment inside a block that is not run must leave d at 0.0.
    const Row rows[] = {
        {"sub h(a As Variant)\r\nfor q = 1 to a\r\nd = c\r\nnext\r\nreturn d.FORMAT\r\nend sub\r\nh(2) & '|' & d.TYPE",
         "#,##0|2", nullptr, "#,##0"},
        {"c.FORMAT = '0.00'\r\nd = c\r\nd", "", nullptr, "0.00"},
        {"e = d\r\nd = c\r\ne.FORMAT", "#,##0", nullptr, "#,##0"},
        {"d = (c)\r\nd.FORMAT", "#,##0", nullptr, "#,##0"},
        {"if 0 then\r\nd = c\r\nend\r\nd.FORMAT", "0.0", nullptr, "0.0"},
        {"d = c + 0", nullptr, "1行目 : d cellinfo に doubleは 代入できません", "0.0"},
        {"d = 5", nullptr, "1行目 : d cellinfo に integerは 代入できません", "0.0"},
        {"d = nope", nullptr, "1行目 : エラー：nope は未定義です", "0.0"},
    };
    for (const Row& r : rows) {
        // Rebuilt for every row, since a successful copy changes di and the next row expects its
        // format to start at 0.0 again.
        MemGrid g(5, 5);
        TCalcCellInfo ci, di;
        ci.x = 1;
        ci.y = 2;
        ci.ctype = 2;
        ci.cformat = "#,##0";
        di.x = 2;
        di.y = 3;
        di.cformat = "0.0";
        TGridCalc calc;
        calc.grid = &g;
        TSymbol v;
        v.type = symCellInfo;
        v.grid = &g;
        v.object = &ci;
        calc.setvar("c", &v);
        v.object = &di;
        calc.setvar("d", &v);
        const Outcome o = runScript(calc, QString::fromUtf8(r.script));
        if (r.value) {
            EXPECT_EQ(o.error, QString()) << r.script;
            EXPECT_EQ(o.value, QString::fromUtf8(r.value)) << r.script;
        } else {
            EXPECT_EQ(o.error, QString::fromUtf8(r.error)) << r.script;
        }
        // Checked for failing rows too: a refused assignment must leave the target untouched, and
        // no row may move d from its position 2, 3.
        EXPECT_EQ(di.cformat, QString::fromUtf8(r.format)) << r.script;
        EXPECT_EQ(di.x, 2) << r.script;
        EXPECT_EQ(di.y, 3) << r.script;
    }
}

TEST(GridCalcSheet, AssignmentErrors)
{
    TGridCalc calc;
    MemGrid other(2, 2);
    TSymbol g;
    g.type = symGrid;
    g.object = &other;
    calc.setvar("g", &g);
    TSymbol ci;
    ci.type = symCellInfo;
    calc.setvar("c", &ci);
    calc.setvar("d", &ci);
    EXPECT_EQ(runScript(calc, "g.newname = 1").error, "1行目 : エラー：newname は gridのメンバではありません");
    EXPECT_EQ(runScript(calc, "GetCurrentDir = 'x'").error, "1行目 : 代入できない左辺値");
    EXPECT_EQ(runScript(calc, "c = d").error, "1行目 : CellInfo : 代入できません");
}

// An item variable can be handed in, but reading its members without a calculation window is a
// script error.
TEST(GridCalcSheet, ItemsNeedTheCalculationWindow)
{
    TGridCalc calc;
    TSymbol it;
    it.type = symItem;
    calc.setvar("it", &it);
    EXPECT_EQ(runScript(calc, "it.DATA").error, "1行目 : ITEM関数が使用できません");
}

// Row 0 of each sheet holds the column names, and insert matches columns by them: the target has
// name and code the other way round, so A1 lands in column 1. The variable i is the target row,
// starting at 1 and moving on with each row put in. Two of three source rows match A*, which makes
// the target 1 + 2 = 3 rows.
TEST(GridCalcSheet, InsertMergesRows)
{
    MemGrid src(2, 4);
    src.SetCell(0, 0, "code");
    src.SetCell(1, 0, "name");
    const char* rows[][2] = {{"A1", "管"}, {"B2", "弁"}, {"A3", "継手"}};
    for (int r = 0; r < 3; ++r) {
        src.SetCell(0, r + 1, rows[r][0]);
        src.SetCell(1, r + 1, QString::fromUtf8(rows[r][1]));
    }
    MemGrid dst(2, 1);
    dst.SetCell(0, 0, "name");
    dst.SetCell(1, 0, "code");
    TGridCalc calc;
    calc.grid = &dst;
    TSymbol v;
    v.type = symGrid;
    v.object = &src;
    calc.setvar("src", &v);
    const Outcome o = runScript(calc, "n = 0\r\ninsert src i = 1 code = 'A*' then\r\nn = n + 1\r\nend\r\nn");
    ASSERT_EQ(o.error, QString());
    EXPECT_EQ(o.value, "2");
    ASSERT_EQ(dst.RowCount(), 3);
    EXPECT_EQ(dst.Cell(1, 1), "A1");
    EXPECT_EQ(dst.Cell(0, 2), "継手");

    // move takes the matching rows out of the source
    runScript(calc, "insert move src i = 1 code = 'B*'");
    EXPECT_EQ(src.RowCount(), 3);
    EXPECT_EQ(dst.Cell(1, 1), "B2");
    // join fills the first matching target row with the source's non-empty cells
    MemGrid one(2, 2);
    one.SetCell(0, 0, "code");
    one.SetCell(1, 0, "name");
    one.SetCell(1, 1, "keep");
    // The source has no name column, so the join may fill code with J9 but has to leave "keep"
    // alone. In a join the condition is tried on target rows: i = 1 finds one and adds nothing, i
    // = 7 finds none and a third row appears.
    MemGrid jsrc(1, 2);
    jsrc.SetCell(0, 0, "code");
    jsrc.SetCell(0, 1, "J9");
    TGridCalc jc;
    jc.grid = &one;
    TSymbol jv;
    jv.type = symGrid;
    jv.object = &jsrc;
    jc.setvar("src", &jv);
    EXPECT_EQ(runScript(jc, "insert join src i = 1 i = 1").error, QString());
    EXPECT_EQ(one.RowCount(), 2);
    EXPECT_EQ(one.Cell(0, 1), "J9");
    EXPECT_EQ(one.Cell(1, 1), "keep");
    // no match: a row is inserted
    EXPECT_EQ(runScript(jc, "insert join src i = 1 i = 7").error, QString());
    EXPECT_EQ(one.RowCount(), 3);

    EXPECT_EQ(runScript(calc, "insert 5 i = 1 1").error, "1行目 : insertのgridが未定義");
    EXPECT_EQ(runScript(calc, "insert src 1").error, "1行目 : insertの制御変数がありません");
}

namespace {
// Counters for sheets created by the loader and destroyed again; equal numbers after a run mean
// that none leaked and none was freed twice.
int insertLoads = 0, insertFrees = 0;
struct LoadedSource : MemGrid {
    LoadedSource() : MemGrid(1, 1) { ++insertLoads; }
    ~LoadedSource() override { ++insertFrees; }
};
} // namespace

// An insert visits every source row whatever its block does. With kin = 9 as the exit, the block
// adds 6 for the first matching row and then nothing, yet all four rows with kin > 3 go in: 9 + 4
// = 13, hence 6|13.
TEST(GridCalcSheet, InsertInSubsLoopsAndBlocks)
{
    struct Row {
        const char* script;
        const char* value; // nullptr: the error is expected
        const char* error;
        int srcRows, loads;
    };
    // Values trace back to the 9-row target. Two A rows inserted from 1 leave i at 3 and 11 rows.
    // With set, rows are overwritten and the count stays 9. The block's last return wins: in the
    // pass from q = 2 five rows end at i = 6, so f(3) is 60. The source's column names exist only
    // within the statement; code on the next line is undefined. Only move shortens the source,
    // from 6 rows to 4.
    const Row rows[] = {
        {"sub f(a As Variant)\r\nn = 0\r\ninsert src i = a code = 'A*' then\r\nn = n + 1\r\nend\r\nreturn n & '|' & i\r\nend sub\r\nf(1) & '|' & ROWCOUNT & '|' & CELL(1, 1) & CELL(2, 2)",
         "2|3|11|p9", nullptr, 6, 0},
        {"for q = 1 to 2\r\ninsert set src i = q code = 'B*'\r\nnext\r\nCELL(1, 1) & CELL(1, 2) & CELL(1, 3) & ROWCOUNT",
         "00p9", nullptr, 6, 0},
        {"n = 0\r\ninsert src i = 1 1 then\r\nn = n + 1\r\nexit\r\nend\r\nn & '|' & ROWCOUNT",
         "5|14", nullptr, 6, 0},
        {"sub f(a As Variant)\r\ninsert src i = 1 code = 'B*' then\r\nreturn i\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & '|' & ROWCOUNT",
         "2|11", nullptr, 6, 0},
        {"insert src i = 1 1 then\r\ngoto L1\r\nend\r\nlabel L1\r\nROWCOUNT & i",
         nullptr, "2行目 : 未定義のラベル", 6, 0},
        {"insert src i = 1 1 / 0",
         nullptr, "1行目 : ゼロ除算エラー", 6, 0},
        {"insert src i = 1 1 then\r\nn = 1\r\ny = 1 / 0\r\nend",
         nullptr, "4行目 : ゼロ除算エラー", 6, 0},
        {"if 0 then\r\ninsert src i = 1 1 then\r\nn = 1\r\nend\r\nend\r\nROWCOUNT",
         "9", nullptr, 6, 0},
        {"insert src i = 1 1 then\r\nn = 1",
         nullptr, "2行目 : ifのEndがありません", 6, 0},
        {"n = 5\r\ninsert one i = 1 1 then\r\nn = 1\r\nend\r\nROWCOUNT & n & i",
         "951", nullptr, 6, 0},
        {"p = 'mem.txt'\r\ninsert p i = 2 kin > 3\r\nROWCOUNT & CELL(1, 2) & CELL(1, 4)",
         "110x", nullptr, 6, 1},
        {"p = 'nofile.txt'\r\ninsert p i = 2 1",
         nullptr, "2行目 : insertのgridが未定義", 6, 0},
        {"insert move src i = 1 code = 'A*'\r\nsrc.ROWCOUNT & '|' & ROWCOUNT & '|' & CELL(1, 1) & CELL(1, 2)",
         "4|11|pp", nullptr, 4, 0},
        {"insert join src i = 1 i = 3\r\nROWCOUNT & '|' & CELL(1, 3) & CELL(2, 3) & CELL(3, 3) & '|' & i",
         "9|p150|3", nullptr, 6, 0},
        {"n = 7\r\ninsert join set move src i = 0 0 then\r\nn = i\r\nend\r\nROWCOUNT & '|' & n & i",
         "14|1313", nullptr, 6, 0},
        {"insert src i = 1 0\r\ncode & '|' & name & '|' & kin & '|' & i & ROWCOUNT",
         nullptr, "2行目 : エラー：code は未定義です", 6, 0},
        {"i = 'a'\r\ninsert src i 1\r\ni & ROWCOUNT",
         "414", nullptr, 6, 0},
        {"do\r\ninsert src i = 1 1 then\r\ncontinue\r\nend\r\nloop until 1\r\nROWCOUNT",
         "14", nullptr, 6, 0},
        {"insert src k 1",
         nullptr, "1行目 : エラー：k は未定義です", 6, 0},
        {"insert nope i = 1 1",
         nullptr, "1行目 : insertのgridが未定義", 6, 0},
        {"sub f(a As Variant)\r\nfor q = 1 to a\r\ninsert src i = q code = 'C*' then\r\nif q = 2 then\r\nreturn i * 10\r\nend\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(3) & '|' & ROWCOUNT",
         "20|11", nullptr, 6, 0},
        {"n = 0\r\nm = 0\r\nwhile n < 3\r\nn = n + 1\r\ninsert join src i = n kin = 3 * n then\r\nm = m + i\r\nend\r\nwend\r\nm & '|' & ROWCOUNT & '|' & CELL(3, 2)",
         "180|21|0", nullptr, 6, 0},
        // inside loops and blocks the statements after the insert go on from its end, every pass
        {"n = 0\r\nfor q = 1 to 3\r\ninsert src i = q code = 'A*' then\r\nn = n + 1\r\nend\r\nn = n * 10\r\nnext\r\nn & '|' & ROWCOUNT",
         "2220|15", nullptr, 6, 0},
        // an exit in the block ends the loop around the insert once the insert has run to its end
        {"n = 0\r\nfor q = 1 to 3\r\ninsert src i = 1 code = 'B*' then\r\nexit\r\nend\r\nn = n + 1\r\nnext\r\nn & '|' & q & '|' & ROWCOUNT",
         "1|1|11", nullptr, 6, 0},
        {"n = 0\r\nwhile n < 2\r\nn = n + 1\r\ninsert src i = n kin > 9\r\ny = 1 / 0\r\nwend",
         nullptr, "6行目 : ゼロ除算エラー", 6, 0},
        {"n = 0\r\nfor q = 1 to 2\r\ninsert set src i = q code = 'A*' then\r\nn = n + kin\r\nend\r\nx = nope\r\nnext",
         nullptr, "6行目 : エラー：nope は未定義です", 6, 0},
        // the Sub's parameters are read in the block as outside it, not from the block's own table
        {"sub f(b As Variant)\r\ninsert src i = 1 kin > 3 then\r\nif kin = b then return b * 2\r\nend\r\nreturn 0\r\nend sub\r\nf(99) & '|' & f(9) & '|' & ROWCOUNT",
         "0|18|17", nullptr, 6, 0},
        // a return in the block does not end the insert: its last row's value is the Sub's
        {"sub f(a As Variant)\r\nfor q = 1 to a\r\ninsert src i = q 1 then\r\nif q = 2 then\r\nreturn i * 10\r\nend\r\nend\r\nn = q\r\nnext\r\nreturn 0\r\nend sub\r\nf(3) & '|' & ROWCOUNT",
         "60|19", nullptr, 6, 0},
        // a continue in the block is still standing after the insert
        {"n = 0\r\ndo\r\nn = n + 1\r\ninsert join src i = 1 i = 7 then\r\ncontinue\r\nend\r\nn = n + 100\r\nloop until n > 2\r\nn & '|' & ROWCOUNT",
         "101|9", nullptr, 6, 0},
        {"n = 0\r\nif n = 0 then\r\ninsert src i = 1 code = 'A*' then\r\ninsert one i = 1 1 then\r\nn = 9\r\nend\r\nn = n + 1\r\nend\r\nend\r\nn & '|' & ROWCOUNT",
         "2|11", nullptr, 6, 0},
        {"for q = 1 to 2\r\ninsert src i = 1 1 then\r\ngoto L1\r\nend\r\nnext\r\nlabel L1\r\nROWCOUNT & q",
         nullptr, "3行目 : 未定義のラベル", 6, 0},
        // an exit in a row's block reads the rest skipping; the rows after it start with it standing
        {"n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nn = n + kin\r\nend\r\nn & '|' & ROWCOUNT",
         "6|13", nullptr, 6, 0},
        {"n = 0\r\nfor q = 1 to 2\r\ninsert src i = 1 kin > 9 then\r\nif q = 2 then continue\r\nn = n + kin\r\nend\r\nn = n * 2\r\nnext\r\nn & '|' & ROWCOUNT",
         "108|13", nullptr, 6, 0},
        // with the flag standing and nothing skipped, a row's statements run up to its first if,
        // whose end reads the rest skipping; an else-part after it is read skipping too
        {"n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 9 then exit\r\nn = n + kin\r\nend\r\nn & '|' & ROWCOUNT",
         "10|13", nullptr, 6, 0},
        {"n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin > 6 then\r\nn = n + kin\r\nend\r\nif kin = 6 then exit\r\nn = n * 100\r\nend\r\nn & '|' & ROWCOUNT",
         "36|13", nullptr, 6, 0},
        {"n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then\r\nexit\r\nelse\r\nn = n + kin\r\nend\r\nn = n + 1000\r\nend\r\nn & '|' & ROWCOUNT",
         "0|13", nullptr, 6, 0},
        {"n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 6 then exit\r\nfor j = 1 to 2\r\nn = n + j\r\nnext\r\nn = n + 100\r\nend\r\nn & '|' & ROWCOUNT",
         "0|13", nullptr, 6, 0},
        {"n = 0\r\nq = 0\r\ndo\r\nq = q + 1\r\ninsert src i = 1 kin > 3 then\r\nn = n + 1\r\nif kin = 6 then continue\r\nn = n + kin\r\nend\r\nn = n + 100\r\nloop until q > 1\r\nn & '|' & ROWCOUNT",
         "208|17", nullptr, 6, 0},
        // a return stands for the later rows as well; the Sub's value is the one returned
        {"sub f(a As Variant)\r\nn = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + kin\r\nif kin = a then return n\r\nn = n * 10\r\nend\r\nreturn 0\r\nend sub\r\nf(9) & '|' & f(99) & '|' & ROWCOUNT",
         "69|0|17", nullptr, 6, 0},
        {"n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + kin\r\nif kin = 12 then\r\ny = n / 0\r\nend\r\nend",
         nullptr, "6行目 : ゼロ除算エラー", 6, 0},
        // what the block makes is its own
        {"n = 0\r\ninsert src i = 1 kin > 3 then\r\nn = n + kin\r\nx = LEN(code) & name\r\nend\r\nn & x & i",
         nullptr, "6行目 : エラー：x は未定義です", 6, 0},
    };
    // The loader is a global function pointer. It is kept here and put back at the end, and the
    // checks in between are EXPECT ones, which do not return early and skip that.
    TCalcGrid* (*const was)(const QString&) = TGridCalcLoadSheet;
    // Called when insert is given a text instead of a grid. It answers nullptr for an unknown
    // path, which the script sees as an undefined grid, and otherwise hands over a new sheet that
    // the caller has to delete. It captures nothing, as a plain function pointer requires.
    TGridCalcLoadSheet = [](const QString& path) -> TCalcGrid* {
        if (!path.endsWith(QLatin1String("mem.txt")))
            return nullptr;
        auto* g = new LoadedSource;
        fillInsertSource(*g, 4);
        return g;
    };
    for (const Row& r : rows) {
        // All three sheets are rebuilt per row because insert changes the target and move the
        // source. The target's column 0 has an empty name, so code can only come from the source,
        // and the sheet one brings no data rows, which tests an insert that finds nothing.
        MemGrid dst(4, 9), src(1, 1), one(1, 1);
        const char* names[] = {"", "name", "kin", "biko"};
        for (int c = 0; c < 4; ++c)
            dst.SetCell(c, 0, names[c]);
        // Odd rows say ab and even ones x, so a shift can be seen: after two rows go in at 2, the
        // x of old row 2 is found in row 4.
        for (int row = 1; row < 9; ++row) {
            dst.SetCell(0, row, QStringLiteral("r%1").arg(row));
            dst.SetCell(1, row, row % 2 ? "ab" : "x");
            dst.SetCell(2, row, QString::number(row * 10));
        }
        fillInsertSource(src, 6);
        fillInsertSource(one, 1);
        TGridCalc calc;
        calc.grid = &dst;
        TSymbol v;
        v.type = symGrid;
        v.object = &src;
        calc.setvar("src", &v);
        v.object = &one;
        calc.setvar("one", &v);
        // Reset before each run because the counters are shared by all rows of the table.
        insertLoads = insertFrees = 0;
        const Outcome o = runScript(calc, QString::fromUtf8(r.script));
        if (r.value) {
            EXPECT_EQ(o.error, QString()) << r.script;
            EXPECT_EQ(o.value, QString::fromUtf8(r.value)) << r.script;
        } else {
            EXPECT_EQ(o.error, QString::fromUtf8(r.error)) << r.script;
        }
        EXPECT_EQ(src.RowCount(), r.srcRows) << r.script;
        // a sheet loaded from a path is freed however the statement ends
        EXPECT_EQ(insertLoads, r.loads) << r.script;
        EXPECT_EQ(insertFrees, r.loads) << r.script;
    }
    TGridCalcLoadSheet = was;
}

// Pins the exact number of steps by setting the limit just below and at what a script needs. A
// change in how skipped statements are counted moves the reported line or the smallest limit that
// succeeds.
TEST(GridCalcSheet, InsertAtTheStepLimit)
{
    // read skipped (the insert itself, or its block on a row not taken) every statement is
    // still read, each a step, as on a row taken: the limit is met on the line the reader stands
    // at then, and the block's last row leaves the value the skipped statements leave
    struct Row {
        const char* script;
        int steps;
        const char* value; // nullptr: the error is expected
        const char* error;
    };
    const char* skippedIf = "n = 0\r\nif n then\r\ninsert src i = 1 1 then\r\nn = 1\r\nn = 2\r\nend\r\nend\r\nx = 1\r\ny = 2\r\nn";
    const char* rowsNotTaken = "n = 0\r\ninsert src i = 1 code = 'A*' then\r\nn = n + 1\r\nx = 5\r\nend";
    const char* inSub = "sub f(a As Variant)\r\nfor q = 1 to a\r\ninsert src i = q code = 'C*' then\r\nif q = 2 then\r\n"
                        "return i * 10\r\nend\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(3) & '|' & ROWCOUNT";
    const char* exitInRow = "n = 0\r\ninsert src i = 1 kin > 3 then\r\nif kin = 9 then exit\r\nn = n + kin\r\nend\r\nn & '|' & ROWCOUNT";
    const char* limit = "エラー：実行ステップ数の上限を超えました";
    const Row rows[] = {
        {skippedIf, 4, nullptr, "4行目 : "},
        {skippedIf, 6, nullptr, "8行目 : "},
        {skippedIf, 9, "0", nullptr},
        {rowsNotTaken, 11, nullptr, "3行目 : "},
        {rowsNotTaken, 12, nullptr, "4行目 : "},
        {rowsNotTaken, 13, "5", nullptr},
        {inSub, 37, nullptr, "4行目 : "},
        {inSub, 38, nullptr, "5行目 : "},
        {inSub, 40, "20|11", nullptr},
        // rows taken: the block's statements, then the rest read skipping after an exit
        {exitInRow, 8, nullptr, "4行目 : "},
        {exitInRow, 16, nullptr, "3行目 : "},
        {exitInRow, 18, nullptr, "6行目 : "},
        {exitInRow, 20, "6|13", nullptr},
        // a label is made on every row, read skipped or not
        {"insert src i = 1 code = 'A*' then\r\nlabel L1\r\nend\r\nROWCOUNT", 1000, nullptr, "2行目 : label：L1 は定義済です "},
    };
    for (const Row& r : rows) {
        MemGrid dst(4, 9), src(1, 1);
        fillInsertSource(src, 6);
        TGridCalc calc;
        calc.grid = &dst;
        // Must be set before the run; steps taken by setvar or by filling the sheets play no part.
        calc.steplimit = r.steps;
        TSymbol v;
        v.type = symGrid;
        v.object = &src;
        calc.setvar("src", &v);
        const Outcome o = runScript(calc, QString::fromUtf8(r.script));
        if (r.value) {
            EXPECT_EQ(o.error, QString()) << r.script << " " << r.steps;
            EXPECT_EQ(o.value, QString::fromUtf8(r.value)) << r.script << " " << r.steps;
        } else {
            // A row's error that ends in " : " is only the line prefix and gets the step limit
            // message added; any other is a complete message and is compared as it is.
            const QString want = QString::fromUtf8(r.error);
            EXPECT_EQ(o.error, want.endsWith(QLatin1String(" : ")) ? want + QString::fromUtf8(limit) : want)
                << r.script << " " << r.steps;
        }
    }
}
