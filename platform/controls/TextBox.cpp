#include "TextBox.h"

#include "sys/InputMethod.h"

namespace pctl {

TextBox::TextBox(QWidget* parent) : InputBox(parent) {}

void TextBox::setImeOff(bool off)
{
    imeOff_ = off;
    if (off)
        psys::setImeOff(this);
    else
        psys::setImeOn(this);
}

} // namespace pctl
