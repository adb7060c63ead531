#pragma once
// The line attributes an option strip chooses for the lines a command adds: its layer ("カレント"
// meaning the layer that was current), line type and colour, with the line type's scale.
#include <QString>

class PwDocument;

namespace mdlStripLine {

// The current layer's name, empty when there is none.
QString CurrentLayerName(PwDocument* d);
// Makes the named layer active (its other flags kept) and sets line type, colour and scale.
void Apply(PwDocument* d, const QString& layerText, const QString& currentLayer, short lineType, short colour);
// The text as a number; 0 when it is none.
double NumberOr0(const QString& text);

}  // namespace mdlStripLine
