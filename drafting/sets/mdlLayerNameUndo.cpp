/*
 * Keeps one list of layer-name records per drawing, with a depth that splits it: records below the
 * depth can be undone, those from the depth on redone. Push stores at the depth and moves it up.
 * The two repair functions take the one record next to the depth, judge from the number of
 * elements on its layers whether names are to be written or cleared, and move the depth by one
 * only when they changed something. They read the drawing as it stands, so the undo or redo step
 * itself must come first.
 */
#include "mdlLayerNameUndo.h"

#include "plotweaver/PwDocument.h"

#include <QObject>
#include <map>

namespace mdlLayerNameUndo {

namespace {

std::map<PwDocument*, LayerNameUndoStack>& stacks()
{
    static std::map<PwDocument*, LayerNameUndoStack> s;
    return s;
}

int elementsOn(PwDocument* doc, int layer) { return doc->ElementsOfLayer(layer).Count(); }

}  // namespace

LayerNameUndoStack& StackOf(PwDocument* doc)
{
    auto& all = stacks();
    auto it = all.find(doc);
    if (it == all.end()) {
        it = all.emplace(doc, LayerNameUndoStack{}).first;
        // A closed drawing takes its records with it.
        QObject::connect(doc, &QObject::destroyed, [doc] { stacks().erase(doc); });
    }
    return it->second;
}

void Push(PwDocument* doc, const std::vector<std::pair<short, QString>>& layers, bool deletion)
{
    if (!doc)
        return;
    LayerNameUndoStack& s = StackOf(doc);
    if (s.Depth < 0)
        s.Depth = 0;
    // At Depth 64 the oldest record goes and Depth falls to 63, so the new record lands in slot
    // 63.
    if (s.Depth >= kCapacity) {
        s.Records.erase(s.Records.begin());
        --s.Depth;
    }
    LayerNameUndoEntry e;
    e.Deletion = deletion;
    for (const auto& [no, name] : layers) {
        e.LayerNo.push_back(no);
        e.LayerName.push_back(name);
    }
    if (int(s.Records.size()) <= s.Depth)
        s.Records.resize(size_t(s.Depth) + 1);
    s.Records[size_t(s.Depth)] = std::move(e);
    ++s.Depth;
}

bool RepairAfterUndo(PwDocument* doc)
{
    if (!doc)
        return false;
    LayerNameUndoStack& s = StackOf(doc);
    if (s.Depth <= 0 || s.Depth > int(s.Records.size()))
        return false;
    // Depth counts the operations done, so the last one sits just below it: at Depth 3 it is
    // Records[2].
    LayerNameUndoEntry& r = s.Records[size_t(s.Depth - 1)];
    bool acted = false;
    for (int i = 0; i < r.Count(); ++i) {
        const int layer = r.LayerNo[size_t(i)];
        if (layer <= 0)
            continue;
        const int n = elementsOn(doc, layer);
        if (r.Deletion) {
            if (n > 0) {
                doc->SetLayerNoInfo(layer, r.LayerName[size_t(i)], false, true, true);
                acted = true;
            }
        } else {
            // A layer that still holds elements keeps its name, and the rest of the record is left
            // alone.
            if (n > 0)
                break;
            QString name;
            bool a, v, sel;
            doc->GetLayerNoInfo(layer, name, a, v, sel);
            // The name is read again before it is cleared, so a redo gives back the one the layer
            // had last.
            r.LayerName[size_t(i)] = name;
            doc->SetLayerNoInfo(layer, QString(), false, true, true);
            acted = true;
        }
    }
    if (acted)
        --s.Depth;
    return acted;
}

bool RepairAfterRedo(PwDocument* doc)
{
    if (!doc)
        return false;
    LayerNameUndoStack& s = StackOf(doc);
    if (s.Depth < 0 || s.Depth >= int(s.Records.size()))
        return false;
    LayerNameUndoEntry& r = s.Records[size_t(s.Depth)];
    bool acted = false;
    for (int i = 0; i < r.Count(); ++i) {
        const int layer = r.LayerNo[size_t(i)];
        if (layer < 1)
            continue;
        const int n = elementsOn(doc, layer);
        if (r.Deletion) {
            if (n > 0)
                continue;
            doc->SetLayerNoInfo(layer, QString(), false, true, true);
            acted = true;
        } else {
            if (n == 0)
                continue;
            doc->SetLayerNoInfo(layer, r.LayerName[size_t(i)], false, true, true);
            acted = true;
        }
    }
    if (acted)
        ++s.Depth;
    return acted;
}

}  // namespace mdlLayerNameUndo
