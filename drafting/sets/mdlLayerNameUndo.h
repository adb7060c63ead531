#pragma once
// Layer names are not part of a drawing's edit history: the commands that name free layers and
// the layer dialog that clears names record what they did here, and undo and redo repair the
// names after each step of the history from what the layers then hold.
#include <QString>
#include <vector>

class PwDocument;

namespace mdlLayerNameUndo {

struct LayerNameUndoEntry {
    std::vector<short> LayerNo;      // in the operation's order
    std::vector<QString> LayerName;  // naming: the name given; deletion: the name cleared
    bool Deletion = false;
    short Count() const { return short(LayerNo.size()); }
};

// One stack per drawing, at most this many records; a push onto a full stack drops the oldest.
constexpr int kCapacity = 64;

struct LayerNameUndoStack {
    std::vector<LayerNameUndoEntry> Records;  // records above Depth are kept for redo
    int Depth = 0;
};

LayerNameUndoStack& StackOf(PwDocument* doc);
void Push(PwDocument* doc, const std::vector<std::pair<short, QString>>& layers, bool deletion);
// After the control's own undo/redo step: True when the record was acted on.
bool RepairAfterUndo(PwDocument* doc);
bool RepairAfterRedo(PwDocument* doc);

}  // namespace mdlLayerNameUndo
