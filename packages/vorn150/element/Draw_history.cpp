// Undo history of a drawing: a ring of items, each with its own drawing of element copies.
#include "Draw_part.h"

#include <utility>

namespace {

// Readies a slot for reuse: the number list is emptied, and the snapshot drawing is created only
// if the slot has none, otherwise cleared and kept.
void emptySlot(THistoryItem& s)
{
    s.elms.clear();
    if (!s.snapshot)
        s.snapshot = new DRAW2();
    s.snapshot->clear();
}

// Files the element under its own number in both the list and the snapshot, so undo and redo can
// find its counterpart in the drawing by that number.
void keepCopy(THistoryItem& s, ELMATTR* e)
{
    s.elms.add(static_cast<unsigned long>(e->elno));
    s.snapshot->addelm(e, static_cast<unsigned long>(e->elno));
}

// Deletion only sets a flag; the element stays in the drawing. The blank element is excluded so
// that a failed lookup doesn't mark it.
void markDeleted(DRAW2* d, unsigned long n)
{
    ELMATTR* e = d->findelm(n);
    if (e && e != draw_blankelm())
        e->deleted = 1;
}

void restoreCopies(DRAW2* d, DRAW2* snap)
{
    for (int i = 0; i < snap->elements.count; ++i)
        if (ELMATTR* c = snap->elements[i])
            d->addelm(c, static_cast<unsigned long>(c->elno));
}

void deleteCopies(DRAW2* d, DRAW2* snap)
{
    for (int i = 0; i < snap->elements.count; ++i)
        if (ELMATTR* c = snap->elements[i])
            markDeleted(d, static_cast<unsigned long>(c->elno));
}

// After the swap the snapshot holds the state that was just replaced, which is why undo and redo
// can both use this same call.
void exchangeCopies(DRAW2* d, DRAW2* snap)
{
    for (int i = 0; i < snap->elements.count; ++i) {
        ELMATTR* c = snap->elements[i];
        if (!c)
            continue;
        ELMATTR* e = d->findelm(static_cast<unsigned long>(c->elno));
        if (e && e != draw_blankelm())
            d->swapelm(e, c);
    }
}

void swapLayerMembers(DRAW2* d, int a1, int a2)
{
    for (int i = 0; i < d->elements.count; ++i) {
        ELMATTR* e = d->elements[i];
        if (!e)
            continue;
        // The else matters: an element just moved from a2 to a1 must not be moved back in the same
        // pass. Running the whole function twice restores the start.
        if (e->layer == a2)
            e->layer = a1;
        else if (e->layer == a1)
            e->layer = a2;
    }
}

} // namespace

void DRAW2::histclear(int n)
{
    history.clear();
    for (int i = 0; i < n; ++i) {
        THistoryItem item;
        item.snapshot = new DRAW2();
        history.add(item);
    }
}

int DRAW2::histadd(TEditType t, const QString& caption, ELMATTR* e, bool join)
{
    return histadd(t, caption, e, join, 0, 0);
}

// Records one step in slot hist2. Returns -1 if refused, 0 if it continues the previous
// modification or keeps no element, otherwise the number of the first element kept. hist1 counts
// the steps that can be undone, hist0 those plus the redo tail, and hist3 is the latest step's
// slot.
int DRAW2::histadd(TEditType t, const QString& caption, ELMATTR* e, bool join, int a1, int a2)
{
    const int C = history.count;
    if (C < 1)
        return -1;
    update();   // the selection list follows the selected flags
    Array<ELMATTR*> sel;
    getsellist(&sel);
    const bool needsSelection = t == editDelete || t == editPaste || t == editCut;
    // A refused step leaves the history as it was, redo tail and slot included.
    if (needsSelection && sel.count == 0)
        return -1;
    if (t == editAdd && !e)
        return -1;
    if (t == editModify && hist1 > 0) {
        const THistoryItem& prev = history[hist3];
        bool same = prev.type == editModify && prev.elms.count == sel.count;
        // Numbers are compared in order: 4, 7 after 4, 7 continues the step, while 7, 4 starts a
        // new one.
        for (int i = 0; same && i < sel.count; ++i)
            same = prev.elms[i] == static_cast<unsigned long>(sel[i]->elno);
        if (same)
            return 0;   // a continued drag keeps the state from before its first step
    }
    // A new step ends the redo tail, so its slots are emptied. With 4 slots, hist2 = 3, hist1 = 1
    // and hist0 = 3, slots 3 and 0 are cleared.
    if (hist1 < hist0)
        for (int k = 0, s = hist2; k < hist0 - hist1; ++k, s = (s + 1) % C)
            emptySlot(history[s]);
    THistoryItem& S = history[hist2];
    emptySlot(S);
    QString text = caption;
    switch (t) {
    case editAdd:
        keepCopy(S, e);
        text += QStringLiteral(" %1").arg(e->elno);
        break;
    case editDelete:
    case editModify:
    case editPaste:
    case editCut:
        for (int i = 0; i < sel.count; ++i)
            keepCopy(S, sel[i]);
        break;
    case editLayerAdd:
    case editLayerTable:
        S.snapshot->layers = layers;
        break;
    case editLayerDelete:
        S.snapshot->layers = layers;
        for (int i = 0; i < elements.count; ++i)
            if (elements[i] && elements[i]->layer == a1)
                keepCopy(S, elements[i]);
        break;
    case editGroupTable:
        S.snapshot->groups = groups;
        break;
    case editLayerMove:
        S.snapshot->layers = layers;
        break;
    default:
        break;
    }
    S.arg1 = a1;
    S.arg2 = a2;
    // A joined step inherits the previous step's seq, and undo and redo run through neighbours of
    // equal seq as one. A step in slot 2 has seq 2; one joined to it in slot 3 also gets 2.
    S.seq = join && hist1 > 0 ? history[hist3].seq : hist2;
    S.type = t;
    S.caption = text;
    hist3 = hist2;
    // Once the ring is full the count stays at C and the oldest step is overwritten: with 3 slots,
    // the fourth step goes into slot 0.
    if (hist1 < C)
        hist1 += 1;
    hist2 = (hist2 + 1) % C;
    hist0 = hist1;
    modified = 1;
    return S.elms.count ? int(S.elms[0]) : 0;
}

int DRAW2::undo()
{
    const int C = history.count;
    if (hist1 < 1 || C < 1)
        return -1;
    // C is added before the remainder because -1 % C would be negative: with 4 slots, 0 steps back
    // to 3.
    hist2 = (hist2 - 1 + C) % C;
    hist3 = (hist2 - 1 + C) % C;
    hist1 -= 1;
    THistoryItem& I = history[hist2];
    DRAW2* snap = I.snapshot;
    snap->update();
    switch (I.type) {
    case editAdd: deleteCopies(this, snap); break;
    case editDelete:
    case editCut: restoreCopies(this, snap); break;
    case editModify: exchangeCopies(this, snap); break;
    case editPaste:
        for (int i = 0; i < I.elms.count; ++i)
            markDeleted(this, I.elms[i]);
        break;
    case editLayerAdd:
    // Swapping rather than copying leaves the newer table in the slot, ready for redo.
    case editLayerTable: std::swap(layers, snap->layers); break;
    case editLayerDelete:
        std::swap(layers, snap->layers);
        restoreCopies(this, snap);
        break;
    case editGroupTable: std::swap(groups, snap->groups); break;
    case editLayerMove:
        std::swap(layers, snap->layers);
        swapLayerMembers(this, I.arg1, I.arg2);
        break;
    default: break;
    }
    updateindex();
    // hist3 is now the step before the undone one; an equal seq means both were joined, so it is
    // undone as well.
    if (hist0 > hist1 && hist1 > 0 && history[hist3].seq == I.seq)
        return undo();
    return hist2;
}

// Mirrors undo, with additions restored and deletions flagged again. With nothing to redo it
// returns the current slot, not -1.
int DRAW2::redo()
{
    const int C = history.count;
    if (hist1 >= hist0 || C < 1)
        return hist2;
    THistoryItem& I = history[hist2];
    DRAW2* snap = I.snapshot;
    snap->update();
    switch (I.type) {
    case editAdd:
    case editPaste: restoreCopies(this, snap); break;
    case editDelete:
    case editCut: deleteCopies(this, snap); break;
    case editModify: exchangeCopies(this, snap); break;
    case editLayerAdd:
    case editLayerTable: std::swap(layers, snap->layers); break;
    case editLayerDelete:
        std::swap(layers, snap->layers);
        deleteCopies(this, snap);
        break;
    case editGroupTable: std::swap(groups, snap->groups); break;
    case editLayerMove:
        std::swap(layers, snap->layers);
        swapLayerMembers(this, I.arg1, I.arg2);
        break;
    default: break;
    }
    // The slot just replayed becomes the latest step, so hist3 has to take hist2 before that
    // advances.
    hist3 = hist2;
    hist2 = (hist2 + 1) % C;
    hist1 += 1;
    updateindex();
    if (hist1 < hist0 && history[hist2].seq == I.seq)
        return redo();
    return hist2;
}
