#pragma once
// Symbol kinds and the lexer of the sheet script language. Every program that
// loads the package cuts formula and script texts with these same rules.
#include <QString>
#include <QChar>
#include <cstdint>

using TSymbolType = int32_t;

constexpr TSymbolType stNone = 0x00000000;
constexpr TSymbolType stValue = 0x01000000;
constexpr TSymbolType stVariant = 0x01000001;
constexpr TSymbolType stNumber = 0x01000002;
constexpr TSymbolType stInteger = 0x01000004;
constexpr TSymbolType stDouble = 0x01000005;
constexpr TSymbolType stString = 0x01000006;
constexpr TSymbolType stRange = 0x01000007;
constexpr TSymbolType stGrid = 0x01000008;
constexpr TSymbolType stVArray = 0x01000009;
constexpr TSymbolType stItem = 0x0100000A;
constexpr TSymbolType stCellInfo = 0x0100000B;
constexpr TSymbolType stStrings = 0x0100000C;
constexpr TSymbolType stSheets = 0x0100000D;
constexpr TSymbolType stOperator = 0x02000000;
constexpr TSymbolType stCommand = 0x02000001;
constexpr TSymbolType stLabel = 0x02000002;
constexpr TSymbolType stDelimiter = 0x02000003;
constexpr TSymbolType stBlockEnd = 0x02000004;
constexpr TSymbolType stJump = 0x02000005;
constexpr TSymbolType stName = 0x04000000;
constexpr TSymbolType stFunction = 0x04000001;
constexpr TSymbolType stVariable = 0x04000002;

enum TCalcMode : uint8_t {
    clmdNormal = 0,
    clmdSkip = 1,
    clmdLoop = 2,
    clmdReturn = 3,
    clmdExitFor = 4,
    clmdExitSub = 5,
    clmdExitDo = 6,
};

namespace Dgridlib {

bool ISALPHA(QChar c);
bool ISNUMBER(QChar c);
bool ISDELIMITER(QChar c);
bool ISOPERATOR(QChar c);

// Reads one symbol at p (a NUL-terminated text) into dest and moves p past it.
// quote is kept for the callers' sake; a string always closes with its own quote.
TSymbolType dsymget(const QChar*& p, QString& dest, QChar quote = QLatin1Char('\''));

// 1 when the text holds a delimiter, an operator or a blank, else 0.
int dsymcheck(const QString& text);

// Cell texts as gridFormMove sees them; the sheet grid adapts itself to this.
class DGridTexts {
public:
    virtual ~DGridTexts() = default;
    virtual int colCount() const = 0;
    virtual int rowCount() const = 0;
    virtual QString cellText(int col, int row) const = 0;
    virtual void setCellText(int col, int row, const QString& text) = 0;
};

// Rewrites one formula text so its "$[...]" references follow inserted or deleted rows/columns.
QString formMoveText(const QString& text, int col, int row, int dcol, int drow);

// Applies formMoveText to every data cell (column >= 1, row >= 1) of the grid.
void gridFormMove(DGridTexts* grid, int col, int row, int dcol, int drow);

} // namespace Dgridlib
