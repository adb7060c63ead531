#pragma once
// The sample of a user line type: a straight line two pattern periods long, drawn with the type's
// dash pattern and figure elements as scratch line type 0 of a drawing control.
#include <QString>

class Plotweaver;

namespace mdlPreview {

// The control takes at most eleven dashes; further ones are not handed over.
constexpr int kMaxPitches = 11;
// The control's figure segments that a redraw clears.
constexpr int kClearedSegments = 20;

// Draws line type `type` (its number as text) of the file. With the main window's control the
// drawing area takes the back colour; the other-district control keeps its own. Answers the
// length of the sample line.
double DrawSample(Plotweaver& pw, const QString& file, const QString& type, bool setAreaColour);

} // namespace mdlPreview
