/*
 * Turns layers 1 to 22 on or off by one display mode and records the result in each drawing. The
 * mode lives in a static that callers change through the reference LayerDisplayMode returns;
 * changing it shows nothing until one of the apply functions runs. ApplyDisplayLayers updates the
 * control, the shared state list and the drawing's header in that order.
 */
#include "mdlLayerDisplay.h"

#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlWorkFile.h"

#include <exception>

namespace mdlLayerDisplay {

short& LayerDisplayMode()
{
    static short mode = ShowBoth;
    return mode;
}

// Layers 1 to 22 each belong to exactly one of the two sets: 13 is water, 18 is sewer.
bool IsWaterLayer(int l) { return (l >= 1 && l <= 5) || (l >= 11 && l <= 15) || l == 21; }
bool IsSewerLayer(int l) { return (l >= 6 && l <= 10) || (l >= 16 && l <= 20) || l == 22; }

void ApplyDisplayLayers(::Plotweaver* control, bool clearModified)
{
    if (!control)
        return;
    try {
        PwDocument& d = control->Doc();
        QStringList& states = mdlDrawingHeader::LayerStateList();
        // The list is indexed by layer number, so it is padded to 256 entries; a layer with no
        // entry yet counts as on.
        while (states.size() < 256)
            states << QStringLiteral("1");
        const short mode = LayerDisplayMode();
        for (int l = 1; l <= 22; ++l) {
            const bool on = mode == ShowBoth || (mode == ShowWater ? IsWaterLayer(l) : IsSewerLayer(l));
            QString name;
            bool active = false, visible = false, select = false;
            d.GetLayerNoInfo(l, name, active, visible, select);
            // Visibility and selectability go together, so a hidden layer cannot be picked; in
            // water mode layer 7 loses both.
            d.SetLayerNoInfo(l, name, active, on, on);
            states[l] = on ? QStringLiteral("1") : QStringLiteral("0");
        }
        mdlDrawingHeader::DrawingInfoRecord rec;
        int count = 0, flag = 0;
        // A drawing without a record gets one, of its own kind, holding its layers.
        if (!mdlDrawingHeader::ReadDrawingHeader(control, rec, count, flag)) {
            rec = mdlDrawingHeader::DrawingInfoRecord();
            const short index = mdlDrawingTable::FindDrawingByControl(control);
            if (index >= 0)
                rec.Kind = mdlDrawingTable::GetDrawingKindAt(index);
        }
        {
            for (int l = 0; l < 256; ++l) {
                QString name;
                bool active = false, visible = false, select = false;
                // Read back from the control after the changes above, so the record holds the new
                // states; the layers outside 1 to 22 are recorded as they stand.
                d.GetLayerNoInfo(l, name, active, visible, select);
                auto& s = rec.Layers[size_t(l)];
                s.Name = name;
                s.Visible = visible ? 1 : 0;
                s.Selectable = select ? 1 : 0;
                s.State = short(states.value(l).toInt());
            }
            mdlDrawingHeader::WriteDrawingHeader(control, rec, count);
        }
        // Comes after the header is written, so that the layer change itself does not leave the
        // drawing marked.
        if (clearModified)
            mdlDrawingTable::ClearDrawingModified(control);
    } catch (const std::exception&) {
        // A drawing that cannot take the layers keeps its own.
    }
}

void ApplyDisplayLayersToAll(bool clearModified)
{
    for (const auto& floor : mdlWorkFile::Current().Floors)
        for (const auto& drawing : floor.Drawings) {
            // A drawing that is not open has no tab and is passed over.
            const short tab = mdlDrawingTable::FindDrawingTab(drawing.Name);
            if (tab >= 0)
                ApplyDisplayLayers(mdlDrawingTable::GetDrawingControl(tab), clearModified);
        }
}

}  // namespace mdlLayerDisplay
