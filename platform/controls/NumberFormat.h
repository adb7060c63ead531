#pragma once
// Picture formats of the number boxes: "####0.0#########", "##############0", "#,##0.00" ...
// '0' is a digit always written, '#' a digit written only when needed; ',' groups the integer
// digits by three. The decimal places limit what may be typed after the point; how many integer
// digits may be typed follows the box's range, not the picture.
#include <QString>
#include <QStringView>
#include <QValidator>
#include <algorithm>

namespace pctl {

struct NumberPicture {
    int intMin = 1;    // integer digits always written
    int intMax = 15;   // integer places of the picture
    int decMin = 0;    // decimals always written
    int decMax = 0;    // decimals at most (the value is rounded to these)
    bool grouping = false;
};

// An empty or unreadable format gives a plain whole-or-decimal picture ("##############0.##########").
NumberPicture parsePicture(QStringView format);

// The value as the picture shows it; rounding is half away from zero at the last decimal.
QString formatNumber(double value, const NumberPicture& pic);

// Reads a typed or stored text ("1,234.5", "-0.25", " 12 "); false when it is no number.
bool parseNumber(QStringView text, double& value);

// Accepts what may be typed into a box with this picture and range; grouping commas are not typed.
class NumberValidator : public QValidator {
public:
    explicit NumberValidator(QObject* parent = nullptr) : QValidator(parent) {}
    void setPicture(const NumberPicture& pic) { pic_ = pic; }
    void setAllowNegative(bool on) { negative_ = on; }
    // Integer digits that may be typed (the range's largest magnitude needs no more).
    void setIntegerDigits(int n) { intDigits_ = std::clamp(n, 1, 15); }
    // Sets the sign and the integer digits from a range.
    void setRange(double min, double max);
    State validate(QString& input, int& pos) const override;

private:
    NumberPicture pic_;
    bool negative_ = true;
    int intDigits_ = 15;
};

} // namespace pctl
