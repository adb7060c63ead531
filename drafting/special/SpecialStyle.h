#pragma once
// The drawing attributes of a special element's style put on the drawing before its figures
// are added: its layer shown and current, and colour, line type and width where the style
// fixes them (mode 1 keeps the drawing's own), for lines, arrows, frames and texts alike.
#include "data/mdlZsh.h"
#include "plotweaver/PwDocument.h"

#include <QString>

namespace special {

inline void applyStyle(PwDocument& d, const mdlZsh::DrawAttrRecord& style)
{
    QString name;
    bool active = false, visible = false, select = false;
    if (d.GetLayerNoInfo(style.Layer, name, active, visible, select))
        d.SetLayerNameInfo(name, true, true, true);
    if (style.ColorMode != 1) {
        d.LineColor(style.Color);
        d.TextArrowColor(style.Color);
        d.TextFrameColor(style.Color);
        d.TextColor(style.Color);
    }
    if (style.LineTypeMode != 1) {
        d.LineType(style.LineType);
        d.TextArrowLnType(style.LineType);
        d.TextFrameLnType(style.LineType);
    }
    if (style.WidthMode != 1) {
        d.LineWidth(style.LineWidth);
        d.TextArrowLnWidth(style.LineWidth);
        d.TextFrameLnWidth(style.LineWidth);
    }
}

}  // namespace special
