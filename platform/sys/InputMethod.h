#pragma once
class QWidget;

namespace psys {

// Numeric cells switch the input method off so digits come straight in; setImeOn undoes it.
void setImeOff(QWidget* w);
void setImeOn(QWidget* w);

} // namespace psys
