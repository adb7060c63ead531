#include "TextBox.h"

#include "InputMethodOff.h"

namespace pctl {

TextBox::TextBox(QWidget* parent) : InputBox(parent) {}

void TextBox::setImeOff(bool off)
{
    imeOff_ = off;
    pctl::setImeOff(this, off);
}

} // namespace pctl
