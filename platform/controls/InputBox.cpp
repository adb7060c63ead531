#include "InputBox.h"

#include "KeyCodes.h"

#include <QFocusEvent>
#include <QTimer>

namespace pctl {

InputBox::InputBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

int InputBox::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void InputBox::setSelStart(int pos)
{
    setCursorPosition(std::clamp(pos, 0, int(text().size())));
}

int InputBox::SelLength() const
{
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void InputBox::setSelLength(int n)
{
    const int start = cursorPosition();
    if (n <= 0)
        deselect();
    else
        setSelection(start, std::min(n, int(text().size()) - start));
}

void InputBox::keyPressEvent(QKeyEvent* e)
{
    int vk = virtualKey(e);
    if (vk != 0) {
        emit KeyDown(&vk, shiftState(e->modifiers()));
        if (vk == 0) {
            e->accept();
            return;
        }
    }
    if (vk == VK_RETURN) {
        commit();
        // The line edit passes Enter on, so a dialog's default button still sees it.
        QLineEdit::keyPressEvent(e);
        if (enterTarget_)
            enterTarget_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void InputBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (selectAllOnFocus_)
        // A mouse press places the caret after focusIn; select once it is done.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
    emit GotFocus();
}

void InputBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A popup (the input method's or a menu) taking the focus does not end the edit.
    if (e->reason() != Qt::PopupFocusReason)
        commit();
    emit LostFocus();
}

} // namespace pctl
