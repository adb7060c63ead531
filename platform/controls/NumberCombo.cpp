/*
 * An editable combo box whose rows are the history itself, newest first. Entries come in through
 * AddHistory, which drops repeats and trims the list, and setHistory builds on it. The line edit's
 * keys pass through eventFilter first, so that KeyDown handlers can stop them.
 */
#include "NumberCombo.h"

#include "sys/InputMethod.h"
#include "KeyCodes.h"

#include <QLineEdit>

namespace pctl {

NumberCombo::NumberCombo(QWidget* parent) : QComboBox(parent), validator_(new NumberValidator(this))
{
    setEditable(true);
    // Otherwise Enter would add the typed text to the list without AddHistory's checks.
    setInsertPolicy(QComboBox::NoInsert);
    pic_ = parsePicture(QString());
    validator_->setPicture(pic_);
    lineEdit()->setValidator(validator_);
    lineEdit()->installEventFilter(this);
    psys::setImeOff(this);
    psys::setImeOff(lineEdit());
    connect(this, &QComboBox::editTextChanged, this, [this] { emit Change(); });
}

double NumberCombo::Value() const
{
    double v = 0;
    return parseNumber(currentText(), v) ? v : 0.0;
}

bool NumberCombo::IsNumeric() const
{
    double v = 0;
    return parseNumber(currentText(), v);
}

void NumberCombo::setFormat(const QString& f)
{
    pic_ = parsePicture(f);
    validator_->setPicture(pic_);
}

// Only the sign counts: a minimum of 5 forbids negative numbers just as 0 does.
void NumberCombo::setMinValue(double v) { validator_->setAllowNegative(v < 0); }

void NumberCombo::AddHistory(const QString& text)
{
    double v = 0;
    if (!parseNumber(text, v))
        return;
    const QString t = text.trimmed();
    // Removing and inserting rows can alter the edit text, so it is put back at the end.
    const QString keep = currentText();
    // Runs backwards so that a removal does not shift rows still to be checked. Adding "150.0" to
    // 200, 150, 100 gives 150.0, 200, 100.
    for (int i = count() - 1; i >= 0; --i) {
        double w = 0;
        if (itemText(i) == t || (parseNumber(itemText(i), w) && w == v))
            removeItem(i);
    }
    insertItem(0, t);
    while (count() > historyMax_)
        removeItem(count() - 1);
    setEditText(keep);
}

QStringList NumberCombo::History() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void NumberCombo::setHistory(const QStringList& items)
{
    const QString keep = currentText();
    clear();
    // Each call puts its entry on top, so going from last to first keeps the given order. With a
    // limit of 2, the items 1, 2, 3 end as 1, 2.
    for (auto it = items.crbegin(); it != items.crend(); ++it)
        AddHistory(*it);
    setEditText(keep);
}

void NumberCombo::setHistoryMax(int n)
{
    historyMax_ = std::max(n, 1);
    while (count() > historyMax_)
        removeItem(count() - 1);
}

void NumberCombo::showPopup()
{
    emit DropDown();
    QComboBox::showPopup();
}

void NumberCombo::hidePopup()
{
    QComboBox::hidePopup();
    emit CloseUp();
}

bool NumberCombo::eventFilter(QObject* o, QEvent* e)
{
    if (o == lineEdit() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        int vk = virtualKey(k);
        if (vk != 0) {
            emit KeyDown(&vk, shiftState(k->modifiers()));
            // A handler that sets the code to 0 swallows the key; any other change to it has no
            // effect here.
            if (vk == 0)
                return true;
        }
    }
    return QComboBox::eventFilter(o, e);
}

} // namespace pctl
