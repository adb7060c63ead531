#pragma once
// Decimal rounding, number texts, arithmetic expressions and paper names.
#include <QString>

namespace mdlNumber {

// floor((value·10^(n+1) + addend) / 10) / 10^n in decimal arithmetic (the value taken as its
// 15-digit decimal text). Addend 5 rounds half up, 4 rounds up from six, 0 cuts, 9 rounds up;
// with 9 a result nearer zero than the value moves one unit away from zero. n < 0 rounds to
// tens (−1), hundreds (−2) …
double RoundDecimal(double value, int n, int addend);

// Rule 0 up (away from zero), 1 half up, 2 cut, 3 二捨三入七捨八入 (half steps of the last place);
// n = 0 with rule 3, any other rule and any error give v unchanged.
double RoundByMode(int n, int rule, double v);

// A numeric text divided by 10 (unit 1) or 1000 (unit 2), rounded by rule to the decimals, as
// plain decimal text; any other text comes back unchanged.
QString FormatNumberText(const QString& text, int unit, int rounding, int decimals);

// + - * / and parentheses, blanks ignored; a division by 1e-6 or less in size is skipped.
// False (value 0) when the text is not an expression of numbers.
bool EvaluateExpression(const QString& text, double& value);

// 1-11 "A0横" … "B5横", 12-22 the same "縦", 23 "自由"; other codes "".
QString GetPaperSizeName(int code);

// The number a text starts with (sign, digits and points, blanks trimmed), 0 when it starts
// with none.
double LeadingNumber(const QString& text);

// The plain decimal text of a number (no exponent, no trailing zeros).
QString PlainNumberText(double v);

} // namespace mdlNumber
