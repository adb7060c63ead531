/*
 * Checks the symbol reader dsymget, its character classes, and the shifting of cell references in
 * formulas. dsymget moves the caller's pointer past one symbol and returns its type, so repeated
 * calls walk through a text. formMoveText rewrites references of the form $[col,row], and
 * gridFormMove applies the same shift to a grid that it reaches through the DGridTexts interface.
 */
#include "vorn150d/grid/Dgridlib.h"

#include <gtest/gtest.h>

#include <QMap>
#include <utility>
#include <vector>

using namespace Dgridlib;

namespace {
struct Tok {
    TSymbolType type;
    QString text;
    bool operator==(const Tok& o) const { return type == o.type && text == o.text; }
};

// gtest finds this overload by argument lookup and uses it to print type and text when two lists
// differ, instead of raw bytes.
void PrintTo(const Tok& t, std::ostream* os) { *os << std::hex << t.type << ":" << t.text.toStdString(); }

std::vector<Tok> lexAll(const QString& text, int max = 20)
{
    std::vector<Tok> out;
    // The pointer runs through the buffer of text and relies on its closing null character, so
    // text must stay unchanged while the loop runs.
    const QChar* p = text.constData();
    QString sym;
    for (int i = 0; i < max; ++i) {
        TSymbolType t = dsymget(p, sym);
        out.push_back({t, sym});
        // An empty symbol marks the end, except with stString, since '' is a valid empty string,
        // and stNone, which an unclosed quote returns. If no end comes, max stops the loop.
        if (sym.isEmpty() && t != stString && t != stNone)
            break;
    }
    return out;
}
} // namespace

TEST(DsymgetTest, TokenStreams)
{
    struct Case {
        QString text;
        std::vector<Tok> toks;
    };
    // Operators are read one character at a time, so >= gives two symbols, but CR LF is one. A
    // lone dot counts as a number. Blanks alone end as stVariant, an empty text as stDelimiter.
    const std::vector<Case> cases = {
        {QStringLiteral("  x1 >= 10"),
         {{stName, "x1"}, {stOperator, ">"}, {stOperator, "="}, {stNumber, "10"}, {stDelimiter, ""}}},
        {QStringLiteral("'it''s'"), {{stString, "it's"}, {stDelimiter, ""}}},
        {QStringLiteral("'abc"), {{stNone, "abc"}, {stDelimiter, ""}}},
        {QStringLiteral("$[3,4]"),
         {{stDelimiter, "$["}, {stNumber, "3"}, {stDelimiter, ","}, {stNumber, "4"}, {stDelimiter, "]"}, {stDelimiter, ""}}},
        {QStringLiteral("a.b"), {{stName, "a"}, {stNumber, "."}, {stName, "b"}, {stDelimiter, ""}}},
        {QStringLiteral("12.5.1+金額2"), {{stNumber, "12.5.1"}, {stOperator, "+"}, {stName, "金額2"}, {stDelimiter, ""}}},
        {QStringLiteral("\"x'y\"$a[\r\n\n"),
         {{stString, "x'y"}, {stDelimiter, "$"}, {stName, "a"}, {stDelimiter, "["}, {stDelimiter, "\r\n"},
          {stDelimiter, "\n"}, {stDelimiter, ""}}},
        {QStringLiteral("a_b\t<>"), {{stName, "a_b"}, {stOperator, "<"}, {stOperator, ">"}, {stDelimiter, ""}}},
        {QStringLiteral("   "), {{stVariant, ""}}},
        {QString(), {{stDelimiter, ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lexAll(c.text), c.toks) << c.text.toStdString();
}

TEST(DsymgetTest, LineEndInsideStringStopsOnTheCr)
{
    const QString text = QStringLiteral("'ab\r\nc'");
    const QChar* p = text.constData();
    QString sym = QStringLiteral("junk");
    // The unfinished string is given up: the old content of sym is cleared and the pointer stays
    // on the CR, so the line end can still be read by the next call.
    EXPECT_EQ(dsymget(p, sym), stVariant);
    EXPECT_TRUE(sym.isEmpty());
    EXPECT_EQ(*p, QLatin1Char('\r'));
}

TEST(DsymgetTest, BlankAfterSymbolIsNotSkipped)
{
    const QString text = QStringLiteral("ab  c");
    const QChar* p = text.constData();
    QString sym;
    dsymget(p, sym);
    // The pointer stands right behind ab. Blanks are skipped at the start of a call, not at its
    // end.
    EXPECT_EQ(p - text.constData(), 2);
}

TEST(DsymgetTest, CharacterClasses)
{
    // The null character ends a text, so it must belong to no class, or a scan over that class
    // could run past the end.
    EXPECT_FALSE(ISALPHA(QChar(0)) || ISNUMBER(QChar(0)) || ISDELIMITER(QChar(0)) || ISOPERATOR(QChar(0)));
    EXPECT_TRUE(ISALPHA('z') && !ISALPHA(QChar(0x3042)));
    // The dot is in two classes, so the order of the checks matters; dsymget reports it as a
    // number, as a.b shows above.
    EXPECT_TRUE(ISNUMBER('.') && ISOPERATOR('.'));
    EXPECT_TRUE(ISDELIMITER('\n') && ISDELIMITER('}') && !ISDELIMITER('_'));
    EXPECT_TRUE(ISOPERATOR('\\') && ISOPERATOR('|') && !ISOPERATOR('#'));
    EXPECT_EQ(dsymcheck("ABC"), 0);
    EXPECT_EQ(dsymcheck("A B"), 1);
    EXPECT_EQ(dsymcheck("1.5"), 1);
    EXPECT_EQ(dsymcheck(""), 0);
}

TEST(FormMoveTest, ReferenceShifts)
{
    struct Case {
        QString text;
        int col, row, dcol, drow;
        QString want;
    };
    // A first corner moves only when it lies beyond col or row, a second corner also when it is
    // equal: with row 5 and a shift of -2, $[1,5,4,5] keeps its first 5 and turns the last into 3.
    // A rewritten reference loses its inner blanks.
    const std::vector<Case> cases = {
        // delete two rows at 4: row 5 moves up to 3
        {"$[3,5]", 0, 4, 0, -2, "$[3,3]"},
        // deleting at the row itself leaves the first corner
        {"$[3,5]", 0, 5, 0, -2, "$[3,5]"},
        {"$[1,5,4,5]", 0, 5, 0, -2, "$[1,5,4,3]"},
        {"$[3, 4]", 0, 0, 0, 1, "$[3,5]"},
        {"$[2,2]+$[4,1]*2", 3, 0, 1, 0, "$[2,2]+$[5,1]*2"},
        // a reference inside a quoted string is text
        {"'$[3,5]'&$[3,5]", 0, 1, 0, 1, "'$[3,5]'&$[3,6]"},
        // odd count: the elements present follow their own rule
        {"$[3,5,4]", 2, 0, 2, 0, "$[5,5,6]"},
        // not all integers: left as written
        {"$[a,5]", 0, 0, 0, 1, "$[a,5]"},
        {"1+2", 0, 0, 1, 1, "1+2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formMoveText(c.text, c.col, c.row, c.dcol, c.drow), c.want) << c.text.toStdString();
}

namespace {
// Keeps cells in a map, so a position that was never set reads as empty text. The size is 4 by 4
// whatever the map holds.
class MapGrid : public DGridTexts {
public:
    QMap<std::pair<int, int>, QString> cells;
    int colCount() const override { return 4; }
    int rowCount() const override { return 4; }
    QString cellText(int c, int r) const override { return cells.value({c, r}); }
    void setCellText(int c, int r, const QString& t) override { cells[{c, r}] = t; }
};
} // namespace

TEST(FormMoveTest, GridSkipsHeaderCellsAndNegativePositions)
{
    MapGrid g;
    g.cells[{0, 2}] = "$[1,3]";
    g.cells[{2, 0}] = "$[1,3]";
    g.cells[{2, 2}] = "$[1,3]";
    // Cells in row 0 and column 0 keep their text even though they hold the same reference. In 2,2
    // the row 3 lies beyond 1 and becomes 4.
    gridFormMove(&g, 0, 1, 0, 1);
    EXPECT_EQ(g.cellText(0, 2), "$[1,3]");
    EXPECT_EQ(g.cellText(2, 0), "$[1,3]");
    EXPECT_EQ(g.cellText(2, 2), "$[1,4]");
    // A negative column turns the whole call into a no-op, so the 4 is not shifted again.
    gridFormMove(&g, -1, 1, 0, 1);
    EXPECT_EQ(g.cellText(2, 2), "$[1,4]");
}

TEST(FormMoveTest, LongFormulaIsHandledWhole)
{
    // The 400 references make about 3,500 characters, enough to show up a short fixed buffer.
    // Every row is above 0, so 1 becomes 2 and 400 becomes 401.
    QString t;
    for (int i = 0; i < 400; ++i)
        t += QStringLiteral("$[1,%1]+").arg(i + 1);
    t += "0";
    const QString moved = formMoveText(t, 0, 0, 0, 1);
    EXPECT_TRUE(moved.startsWith("$[1,2]+$[1,3]+"));
    EXPECT_TRUE(moved.endsWith("$[1,401]+0"));
}
