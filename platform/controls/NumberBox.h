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

    // One picture for showing and typing; a box may also show through one and be typed through
    // another, the edit picture then holding while the box has the focus.
    QString Format() const { return format_; }
    void setFormat(const QString& f);
    QString DisplayFormat() const { return format_; }
    void setDisplayFormat(const QString& f);
    QString EditFormat() const { return editFormat_.isNull() ? format_ : editFormat_; }
    void setEditFormat(const QString& f);
    double MinValue() const { return min_; }
    void setMinValue(double v);
    double MaxValue() const { return max_; }
    void setMaxValue(double v);

protected:
    void commit() override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void updateValidator();
    const NumberPicture& shownPicture() const { return hasFocus() ? editPic_ : pic_; }

    QString format_;
    QString editFormat_;
    NumberPicture pic_;
    NumberPicture editPic_;
    double min_ = -999999999999999.0;
    double max_ = 999999999999999.0;
    NumberValidator* validator_;
    double exact_ = 0;
    QString exactText_;
    bool hasExact_ = false;
};

} // namespace pctl
