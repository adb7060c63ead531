// Member chains and indexed names read inside compiled expressions: the values, the errors
// and the lines they name, and what a second run in the same interpreter gives, as the
// reader gives them.
#include "CalcTestGrid.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class InfoGrid : public MemGrid {
public:
    using MemGrid::MemGrid;
    std::map<std::pair<int, int>, TCalcCellInfo> infos;
    TCalcCellInfo* CellInfoRec(int c, int r, bool create) override
    {
        auto it = infos.find({c, r});
        if (it != infos.end())
            return &it->second;
        if (!create)
            return nullptr;
        TCalcCellInfo& ci = infos[{c, r}];
        ci.x = c;
        ci.y = r;
        return &ci;
    }
};

// 4 columns, 9 rows: captions in row 0, labels in column 0, texts in column 1, numbers in column 2.
void fill(MemGrid& g)
{
    g.SetSize(4, 9);
    const char* names[] = {"", "name", "kin", "biko"};
    for (int c = 0; c < 4; ++c)
        g.SetCell(c, 0, QString::fromLatin1(names[c]));
    for (int r = 1; r < 9; ++r) {
        g.SetCell(0, r, QStringLiteral("r%1").arg(r));
        g.SetCell(1, r, r % 2 ? QStringLiteral("ab") : QStringLiteral("x"));
        g.SetCell(2, r, QString::number(r * 10));
    }
    g.SetCell(0, 8, QStringLiteral("tot"));
}

struct Outcome {
    QString value, type, error;
};

Outcome run(TGridCalc& calc, const QString& script)
{
    const TSymbol r = calc.runtext(script, QStringLiteral("test"), false);
    Outcome o;
    TGridCalc::getret(&r, o.value, o.type);
    o.error = calc.errtext; // warnings too
    while (o.error.endsWith(QLatin1String("\r\n")))
        o.error.chop(2);
    return o;
}

struct Case {
    const char* script;
    const char* value;
    const char* type;
    const char* error;
    const char* secondValue; // the same text run again in the same interpreter (local Subs)
    const char* secondError;
};

void check(const Case* cases, std::size_t n, bool globalSubs)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Case& k = cases[i];
        InfoGrid g(1, 1);
        fill(g);
        TGridCalc calc;
        calc.grid = &g;
        calc.globaldef = globalSubs;
        const QString script = QString::fromUtf8(k.script);
        const Outcome a = run(calc, script);
        EXPECT_EQ(a.value.toStdString(), k.value) << k.script;
        EXPECT_EQ(a.type.toStdString(), k.type) << k.script;
        EXPECT_EQ(a.error.toStdString(), k.error) << k.script;
        if (globalSubs)
            continue; // a second run declares its global Sub again
        const Outcome b = run(calc, script);
        EXPECT_EQ(b.value.toStdString(), k.secondValue) << k.script << " (again)";
        EXPECT_EQ(b.error.toStdString(), k.secondError) << k.script << " (again)";
    }
}

} // namespace

// Members of sheets, lists of sheets, rows and columns and cell records, chained and with
// arguments computed from the compiled tree; the value a chain leaves is the one assigned
// (a sheet, a cell record) or read on (its number only changed by a sign or a not).
TEST(MemberCode, ChainsReadAsTheReaderReadsThem)
{
    static const Case cases[] = {
        {"x = COLSTRINGS(2).SUM(1, 4) + COLSTRINGS(0).COUNTOF('r*')",
         "67", "double", "", "67", ""},
        {"SHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nx = SHEETS(1).NAME & SHEETS('B').NAME & SHEETS.SHEET(2).INDEX & SHEETS.COUNT",
         "AB12", "string", "", "AB14", ""},
        {"SHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\ng = SELF\r\ng = SHEETS.SHEET(2)\r\nx = g.NAME",
         "B", "string", "", "B", ""},
        {"SHEETS.ADD('A')\r\ng = SHEETS(1)\r\nSHEETS.DELETE(1)\r\nx = 0\r\nx = g.NAME",
         "", "error", "5行目 : エラー：シートは削除されています", "", "5行目 : エラー：シートは削除されています"},
        {"x = 0\r\nx = SELF.ROWADD(1) * 100 + SELF.ROWCOUNT",
         "910", "double", "", "1011", ""},
        {"x = ''\r\nx = CELLS(2, 3).TEXT & CELLS('kin', 4).TEXT & SELF.CELLS(2, 5).COLOR",
         "30400", "string", "", "30400", ""},
        {"x = 0\r\nx = SELF.CELL(2, SELF.CELL(2, 1) / 10) + SELF.CELL(2, 1)",
         "20", "double", "", "20", ""},
        {"x = 0\r\nx = SELF.CELL\r\ny = 1",
         "", "error", "3行目 : CELL：関数呼び出しに'('がありません", "", "3行目 : CELL：関数呼び出しに'('がありません"},
        {"x = 0\r\nx = 1 +\r\nSELF.CELL(2, 1)",
         "11", "double", "", "11", ""},
        {"x = 0\r\nx = SELF.FOO(1)",
         "", "error", "2行目 : エラー：SELF は未定義です", "", "2行目 : エラー：SELF は未定義です"},
        {"x = 0\r\nx = COLSTRINGS(2).NOPE",
         "", "error", "2行目 : エラー：NOPE は  strings のメンバーではありません", "", "2行目 : エラー：NOPE は  strings のメンバーではありません"},
        {"SHEETS.ADD('A')\r\nx = 0\r\nx = SHEETS(5).NOPE",
         "", "error", "3行目 : 警告:ページが範囲外です 5\r\n3行目 : エラー：SHEETS は未定義です", "", "3行目 : 警告:ページが範囲外です 5\r\n3行目 : エラー：SHEETS は未定義です"},
        {"s = 'hello'\r\nx = ''\r\nx = s(2) & s(5) & s(n)",
         "", "error", "3行目 : エラー：n は未定義です", "", "3行目 : エラー：n は未定義です"},
        {"s = 'hello'\r\nn = 3\r\nx = ''\r\nx = s(n) & s(n + 2)",
         "lo", "string", "", "lo", ""},
        {"s = 'hello'\r\nx = ''\r\nx = s(0)",
         "", "error", "3行目 : インデックスが範囲外", "", "3行目 : インデックスが範囲外"},
        {"s = 'hello'\r\nx = ''\r\nx = s(1, 2)",
         "", "error", "3行目 : )がありません", "", "3行目 : )がありません"},
        {"n = 5\r\nx = 0\r\nx = n(1)",
         "", "error", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {"x = 0\r\nx = SELF.CELL(2, 1 / 0)",
         "", "error", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {"x = 0\r\ncs = COLSTRINGS(2)\r\nx = cs.SUM(1, 3) + cs.INDEXOF('30')",
         "33", "double", "", "33", ""},
        {"x = 0\r\nci = CELLS(2, 2)\r\nCELLS(2, 2).COLOR = 7\r\nx = ci.COLOR + CELLS(2, 2).COLOR",
         "14", "double", "", "14", ""},
        {"x = ''\r\nif SELF.CELL(2, 3) = 30 and SHEETS.COUNT = 0 then x = SELF.CELL(0, 3)",
         "r3", "string", "", "r3", ""},
        {"x = 0\r\nx = LEN(SELF.CELL(0, 8)) + VAL(SELF.CELL(2, 8))",
         "83", "double", "", "83", ""},
        {"x = 0\r\nx = -SELF.CELL(2, 2)\r\ny = not SELF.ISEMPTY",
         "1", "integer", "", "1", ""},
        {"sub f(cell As Integer)\r\nreturn SELF.CELL(2, cell) + cell\r\nend sub\r\nx = 0\r\nx = f(2) + f(3)",
         "", "error", "2行目 : 配列ではありません", "", "2行目 : 配列ではありません"},
        {"sub f(n As Integer)\r\nreturn SELF.CELL(2, n) + f2(n)\r\nend sub\r\nsub f2(n As Integer)\r\nreturn n\r\nend sub\r\nx = 0\r\nfor i = 1 to 3\r\nx = x + f(i) + COLSTRINGS(2).SUM(i, i + 1)\r\nnext",
         "", "error", "9行目 : '.' は数値ではありません", "", "9行目 : '.' は数値ではありません"},
        {"x = 0\r\nx = SHEETS(1).NAME",
         "", "error", "2行目 : 警告:ページが範囲外です 1\r\n2行目 : x integer に stringは 代入できません", "", "2行目 : 警告:ページが範囲外です 1\r\n2行目 : x integer に stringは 代入できません"},
        {"x = 0\r\ng = SELF\r\nx = g(1)",
         "", "error", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {"x = 0\r\nx = SELF.CELLS(2, 2).TEXT(1)",
         "", "error", "2行目 : インデックスが範囲外", "", "2行目 : インデックスが範囲外"},
        {"s = 'abc'\r\nx = 0\r\nx = s(2).NAME",
         "", "error", "3行目 : エラー：NAME は s string のメンバーではありません", "", "3行目 : エラー：NAME は s string のメンバーではありません"},
        {"x = ''\r\nx = SELF.NAME.X",
         "", "error", "2行目 : エラー：X は NAME string のメンバーではありません", "", "2行目 : エラー：X は NAME string のメンバーではありません"},
        {"SHEETS.ADD('A')\r\nx = ''\r\nx = SHEETS.INSERT(1, 'q') & SHEETS(1).NAME & SHEETS.COUNT",
         "q2", "string", "", "q14", ""},
        {"x = 0\r\nx = self.cell(2, 3) + Self.Cells(2, 4).Text",
         "70", "double", "", "70", ""},
        {"label top\r\nx = 0\r\nx = SELF.CELL(2, 3) + COLSTRINGS(2).SUM(1, 3)",
         "60", "double", "", "60", ""},
        {"SHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nx = ''\r\nx = SHEETS.SHEET(2).CELLS(1, 1).TEXT & SHEETS.SHEET(2).ROWCOUNT\r\n",
         "1", "string", "4行目 : 警告:範囲外のセルです　1,1", "1", "4行目 : 警告:範囲外のセルです　1,1"},
    };
    check(cases, std::size(cases), false);
    check(cases, std::size(cases), true);
}

// A statement whose first operand is a chain: the expression goes on from the chain's value,
// a chain followed by "=" stays an assignment, and one going on over a line end stays the reader's.
TEST(MemberCode, StatementsLedByAChain)
{
    static const Case cases[] = {
        {"x = 0\r\nSELF.ROWADD(2) + 1\r\nx = SELF.ROWCOUNT",
         "11", "integer", "", "13", ""},
        {"SELF.CELLS(1, 2).TEXT = 'z'\r\nx = ''\r\nx = SELF.CELL(1, 2)",
         "z", "string", "", "z", ""},
        {"x = 0\r\nSELF.CELL(2, 1) +\r\nx = 5",
         "0", "double", "", "0", ""},
        {"x = 0\r\nSELF.NOPE(1)",
         "", "error", "2行目 : エラー：SELF は未定義です", "", "2行目 : エラー：SELF は未定義です"},
        {"SHEETS.ADD('A')\r\nSHEETS(1).ROWCOUNT = 3\r\nSHEETS(1).ROWADD(1)\r\nx = SHEETS(1).ROWCOUNT",
         "4", "integer", "", "4", ""},
        {"x = 0\r\nSHEETS.DELETE(SHEETS.INDEXOF('none'))\r\nx = SHEETS.COUNT\r\n",
         "0", "integer", "", "0", ""},
        // a chain inside the leading chain's list is finished first
        {"SHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nSHEETS(SHEETS.COUNT).ROWADD(SHEETS.INDEXOF('A'))\r\nx = SHEETS(2).ROWCOUNT",
         "2", "integer", "", "2", ""},
        {"SHEETS.ADD('A')\r\nSHEETS(1).COLCOUNT = 2\r\nSHEETS(1).ROWCOUNT = 2\r\nSHEETS(SHEETS.COUNT).CELLS(1, 1).TEXT = 'x'\r\nx = SHEETS(1).CELL(1, 1)\r\n",
         "x", "string", "", "x", "4行目 : 警告:範囲外のセルです　1,1"},
    };
    check(cases, std::size(cases), false);
    check(cases, std::size(cases), true);
}

// "#" standing alone takes the number after it on the same line; over a line end, or before
// anything but a number, it stays the reader's.
TEST(MemberCode, HashTakesTheNumberAfterIt)
{
    static const Case cases[] = {
        {"x = 0\r\nx = # 4 - 1",
         "3", "double", "", "3", ""},
        {"x = 0\r\nx = #\r\n5",
         "5", "integer", "", "5", ""},
        {"x = 0\r\nx = # 2.5 * # 2",
         "5", "double", "", "5", ""},
        {"x = 0\r\nif 0 then x = # 4\r\nx = x + 1",
         "1", "double", "", "1", ""},
        {"x = 0\r\nx = # 'a'",
         "0", "integer", "", "0", ""},
        {"x = 0\r\nx = # 4.5.6",
         "", "error", "2行目 : '4.5.6' は数値ではありません", "", "2行目 : '4.5.6' は数値ではありません"},
        {"x = 0\r\nfor i = 1 to # 3\r\nx = x + # 2\r\nnext\r\n",
         "2", "integer", "", "2", ""},
    };
    check(cases, std::size(cases), false);
}
