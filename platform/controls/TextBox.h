#pragma once
// The text box of the dialogs.
#include "InputBox.h"

namespace pctl {

class TextBox : public InputBox {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    int MaxLength() const { return maxLength(); }
    void setMaxLength(int n) { QLineEdit::setMaxLength(n > 0 ? n : 32767); }
    // Code and number fields keep the input method off.
    bool ImeOff() const { return imeOff_; }
    void setImeOff(bool off);

private:
    bool imeOff_ = false;
};

} // namespace pctl
