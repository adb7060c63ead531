/*
 * Holds a number as text, with the unrounded value beside it. exact_ counts only while the text
 * still equals exactText_; once the text differs, the text itself is parsed. The code that
 * reformats the text therefore has to move exactText_ along with it.
 */
#include "NumberBox.h"

#include "sys/InputMethod.h"

#include <cmath>

namespace pctl {

NumberBox::NumberBox(QWidget* parent) : InputBox(parent), validator_(new NumberValidator(this))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    psys::setImeOff(this);
    pic_ = editPic_ = parsePicture(format_);
    updateValidator();
    setValidator(validator_);
}

double NumberBox::Value() const
{
    // With 1.23456 set and a picture showing 1.23, this returns 1.23456 until the text changes.
    if (hasExact_ && text() == exactText_)
        return exact_;
    double v = 0;
    return parseNumber(text(), v) ? v : 0.0;
}

void NumberBox::setValue(double v)
{
    if (!std::isfinite(v)) {
        QLineEdit::clear();
        return;
    }
    // std::clamp requires that min_ is not above max_.
    exact_ = std::clamp(v, min_, max_);
    // exactText_ is set before the text, because setting the text sends Change at once and a
    // handler may call Value.
    exactText_ = formatNumber(exact_, shownPicture());
    hasExact_ = true;
    QLineEdit::setText(exactText_);
}

void NumberBox::setText(const QString& t)
{
    double v = 0;
    if (hasFocus()) {
        QString s = t;
        int pos = 0;
        // The validator also accepts unfinished input, which parseNumber may refuse.
        if (validator_->validate(s, pos) != QValidator::Invalid || parseNumber(t, v)) {
            QLineEdit::setText(t);
            return;
        }
    }
    if (parseNumber(t, v))
        setValue(v);
    else
        QLineEdit::clear();
}

void NumberBox::setFormat(const QString& f)
{
    const bool hadNumber = !IsEmpty();
    const double v = Value();
    format_ = f;
    // A null edit format means that one picture serves both uses.
    editFormat_ = QString();
    pic_ = editPic_ = parsePicture(f);
    updateValidator();
    if (hadNumber)
        setValue(v);
}

void NumberBox::setDisplayFormat(const QString& f)
{
    // setFormat drops the separate edit picture, so it is saved here and put back afterwards.
    const QString edit = editFormat_;
    const NumberPicture editPic = editPic_;
    const bool separate = !editFormat_.isNull();
    setFormat(f);
    if (separate) {
        editFormat_ = edit;
        editPic_ = editPic;
        updateValidator();
    }
}

void NumberBox::setEditFormat(const QString& f)
{
    // Null is stored as an empty string, so the edit picture still counts as separate.
    editFormat_ = f.isNull() ? QStringLiteral("") : f;
    editPic_ = parsePicture(f);
    updateValidator();
}

void NumberBox::focusInEvent(QFocusEvent* e)
{
    // Typing starts from the value shown through the edit picture.
    if (!IsEmpty() && editFormat_ != format_ && !editFormat_.isNull()) {
        const double v = Value();
        // Must be tested before the text is replaced. Moving exactText_ to the new text then keeps
        // the unrounded value through a visit without typing.
        const bool exact = hasExact_ && text() == exactText_;
        const QString t = formatNumber(v, editPic_);
        QLineEdit::setText(t);
        if (exact)
            exactText_ = t;
    }
    InputBox::focusInEvent(e);
}

void NumberBox::setMinValue(double v)
{
    // Only the validator learns of the new limit; a number already shown is not clamped until the
    // next setValue.
    min_ = v;
    updateValidator();
}

void NumberBox::setMaxValue(double v)
{
    max_ = v;
    updateValidator();
}

void NumberBox::updateValidator()
{
    validator_->setPicture(editPic_);
    validator_->setRange(min_, max_);
}

void NumberBox::commit()
{
    double v = 0;
    if (!parseNumber(text(), v)) {
        // A lone "-" or "." is no number: the box goes back to empty.
        if (!text().isEmpty())
            QLineEdit::clear();
        return;
    }
    if (hasExact_ && text() == exactText_) {
        // Unchanged: only the picture may differ now that the edit is over.
        const QString shown = formatNumber(exact_, shownPicture());
        exactText_ = shown;
        if (shown != text())
            QLineEdit::setText(shown);
        return;
    }
    // Typed text replaces the exact value here and is clamped: 250 with a maximum of 100 becomes
    // 100.
    setValue(v);
}

} // namespace pctl
