#pragma once
// Hooks of the element geometry.

#include "Draw_elm.h"

// Measures a text of a container: writes the text's box (drawing coordinates of the
// container, before the owner's transform) into its bounds. The renderer installs the
// measurement by the real font; until then an estimate from size and character count serves.
using TDrawTextMeasure = void (*)(PART* owner, TEXTBOX& text);
void draw_settextmeasure(TDrawTextMeasure fn);
void draw_measuretext(PART* owner, TEXTBOX& text);

// Snap and point codes returned by getpoint.
enum : int { gpPoint = 2, gpMiddle = 6, gpCentre = 10 };
