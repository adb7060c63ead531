#pragma once
// Input frames: the framed rectangles on a print frame that mark its input boxes, optionally
// carrying a text of their own.
#include <QString>
#include <functional>
#include <vector>

class Plotweaver;

namespace mdlUtilFrame {

enum : short { FramePlain = 500, FrameWithText = 501 };
inline const QString FrameLayerName = QStringLiteral("入力枠レイヤ");

// The text-frame colour of the text defaults, given by the program at start-up.
void SetFrameColourSource(std::function<short()> source);

bool GetInputFrameKind(::Plotweaver* control, int element, short& kind, QString& text);
bool CheckInputFrameElement(int element, short& kind, QString& text, ::Plotweaver* control = nullptr);
bool AddFrameRectangle(::Plotweaver* control, const std::vector<double>& xs, const std::vector<double>& ys,
                       int& element);
bool SetInputFrameKind(::Plotweaver* control, int& element, bool& withText, QString& text);
bool MakeInputFrame(const std::vector<double>& xs, const std::vector<double>& ys, int& element,
                    ::Plotweaver* control = nullptr);
bool MarkInputFrame(int element, const QString& text, int& newElement, ::Plotweaver* control = nullptr,
                    bool noMarks = false);

}  // namespace mdlUtilFrame
