#pragma once
// The number box of the dialogs: a double value shown through a picture format, with a range.
// An empty text is allowed and means "leave unchanged".
#include "InputBox.h"
#include "NumberFormat.h"

namespace pctl {

class NumberBox : public InputBox {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    // The value set is kept whole while the box shows it rounded, so reading back what was
    // set loses nothing; a typed text is read as shown.
    double Value() const;
    void setValue(double v);
    bool IsEmpty() const { return text().trimmed().isEmpty(); }
    // A number is shown through the format; an empty or non-numeric text empties the box.
    // While the box has the focus the text is taken as typed, so key handlers can edit it.
    void setText(const QString& t);

    QString Format() const { return format_; }
    void setFormat(const QString& f);
    double MinValue() const { return min_; }
    void setMinValue(double v);
    double MaxValue() const { return max_; }
    void setMaxValue(double v);

protected:
    void commit() override;

private:
    void updateValidator();

    QString format_;
    NumberPicture pic_;
    double min_ = -999999999999999.0;
    double max_ = 999999999999999.0;
    NumberValidator* validator_;
    double exact_ = 0;
    QString exactText_;
    bool hasExact_ = false;
};

} // namespace pctl
