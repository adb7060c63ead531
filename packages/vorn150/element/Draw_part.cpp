/*
 * Builds, copies, clears and destroys the drawing containers, keeping their many internal pointers
 * aimed at their own elements. Elements live by value in typed lists, nested parts are owned
 * through raw pointers, and the index, layers, groups and selection merely refer to them. A copy
 * therefore duplicates the lists first, then records which source address became which new
 * address, and last rewrites the references through that map. A drawing adds its own fields and
 * selection after the part copy has finished, and takes its default line widths and colours from
 * the shared view state.
 */
#include "Draw_part.h"

#include <QDebug>
#include <QImage>

#include <exception>

TVIEWSTAT* draw_viewstat()
{
    // One object serves the whole process and is built on the first call. Callers get a pointer to
    // it, so a change made through one is seen by the others.
    static TVIEWSTAT view;
    return &view;
}

// ---- THistoryItem ----

THistoryItem::THistoryItem(const THistoryItem& o)
    : type(o.type), elms(o.elms), seq(o.seq), caption(o.caption), arg1(o.arg1), arg2(o.arg2),
      snapshot(o.snapshot ? new DRAW2(*o.snapshot) : nullptr)
{
}

THistoryItem& THistoryItem::operator=(const THistoryItem& o)
{
    if (this == &o)
        return *this;
    // Copied before the old snapshot is deleted, so an exception from the DRAW2 copy leaves this
    // item as it was.
    DRAW2* copy = o.snapshot ? new DRAW2(*o.snapshot) : nullptr;   // owned: never shared
    delete snapshot;
    snapshot = copy;
    type = o.type;
    elms = o.elms;
    seq = o.seq;
    caption = o.caption;
    arg1 = o.arg1;
    arg2 = o.arg2;
    return *this;
}

THistoryItem::~THistoryItem()
{
    delete snapshot;
}

// ---- PART ----

PART::PART()
{
    PART::clear();
}

PART::PART(const PART& o) : ELMATTR(o)
{
    // The member initialisers have already left image null and children empty, so the deletes
    // inside copyFrom have nothing to free here.
    copyFrom(o, nullptr);
}

PART& PART::operator=(const PART& o)
{
    if (this != &o)
        copyFrom(o, nullptr);
    return *this;
}

PART::~PART()
{
    // Only the nested parts and the image are freed by hand; elements, layers and groups hold
    // borrowed pointers.
    for (int i = 0; i < children.count; ++i)
        delete children[i];
    children.clear();
    delete image;
    image = nullptr;
}

void PART::clear()
{
    // A std::exception ends the reset at the point it was thrown and is only logged, so the caller
    // gets no sign of it.
    try {
        ELMATTR::clear();
        種類 = elmPart;
        ファイル.clear();
        名称.clear();
        情報.clear();
        基準点.clear();
        X = Y = z = 0;
        origin = DPoint(0, 0);
        originSpare = 0;
        scale = 1.0;
        角度 = 0;
        幅 = 高さ = 0;
        serial = 0;
        place1 = place2 = place3 = place4 = place5 = place6 = 0;
        flag16 = 0;
        takeoffKind = 0;
        takeoffIndex = -1;
        takeoffAttr = 0;
        attr.clear();
        elements.clear();
        lines.clear();
        points.clear();
        polylines.clear();
        arcs.clear();
        texts.clear();
        texts2.clear();
        measures.clear();
        for (int i = 0; i < children.count; ++i)
            delete children[i];
        children.clear();
        layers.clear();
        groups.clear();
        // These pointed into the lists emptied above and would dangle if kept.
        last = nullptr;
        curElm = nullptr;
        curLine = nullptr;
        curPolyline = nullptr;
        curArc = nullptr;
        curPart = nullptr;
        curText = nullptr;
        curMeasure = nullptr;
        numStale_ = true;
        // Added last, after layers and groups were emptied, so a cleared part starts with one
        // layer and one group. State 7 is lsShow + lsSelect + lsPrint (1 + 2 + 4).
        TLAYER std;
        std.name = QStringLiteral("標準");
        std.state = 7;
        layadd(&std);
        grpadd(QString(), TLayerState(7));
    } catch (const std::exception& e) {
        qWarning().noquote() << e.what() << "\r\nPART.clear()";
    }
}

namespace {

// Pairs elements by position, up to the shorter list. The addresses lie inside the arrays, so the
// map is valid only until either list is resized.
template <class T>
void mapList(std::unordered_map<const ELMATTR*, ELMATTR*>& map, const Array<T>& from, Array<T>& to)
{
    for (int i = 0; i < from.count && i < to.count; ++i)
        map.emplace(&from.data[std::size_t(i)], &to.data[std::size_t(i)]);
}

} // namespace

// Lists are copied by value, while the image and nested parts are cloned. Pointers copied from the
// source still name its elements until remapPointers runs near the end. A caller that passes
// mapOut receives the address map; with null it is dropped on return.
void PART::copyFrom(const PART& o, std::unordered_map<const ELMATTR*, ELMATTR*>* mapOut)
{
    ELMATTR::operator=(o);
    ファイル = o.ファイル;
    名称 = o.名称;
    情報 = o.情報;
    text4 = o.text4;
    text5 = o.text5;
    count = o.count;
    幅 = o.幅;
    高さ = o.高さ;
    X = o.X;
    Y = o.Y;
    z = o.z;
    scale = o.scale;
    角度 = o.角度;
    modified = o.modified;
    serial = o.serial;
    document = o.document;
    text6 = o.text6;
    text7 = o.text7;
    place1 = o.place1;
    place2 = o.place2;
    place3 = o.place3;
    place4 = o.place4;
    place5 = o.place5;
    place6 = o.place6;
    origin = o.origin;
    originSpare = o.originSpare;
    flag16 = o.flag16;
    takeoffKind = o.takeoffKind;
    takeoffIndex = o.takeoffIndex;
    takeoffAttr = o.takeoffAttr;
    基準点 = o.基準点;
    QImage* img = o.image ? new QImage(*o.image) : nullptr;
    delete image;
    image = img;
    attr = o.attr;
    lines = o.lines;
    points = o.points;
    polylines = o.polylines;
    arcs = o.arcs;
    texts = o.texts;
    texts2 = o.texts2;
    measures = o.measures;
    layers = o.layers;
    groups = o.groups;

    // Nested parts are the copy's own.
    Array<PART*> kids;
    // Null entries stay null, so positions in both child lists agree, which the child mapping
    // further down relies on.
    for (int i = 0; i < o.children.count; ++i)
        kids.add(o.children.data[std::size_t(i)] ? new PART(*o.children.data[std::size_t(i)]) : nullptr);
    for (int i = 0; i < children.count; ++i)
        delete children[i];
    children = kids;

    // Elements that belonged to the source belong to the copy.
    const PART* src = &o;
    // Only elements owned directly by the source change hands; one with a different owner keeps
    // it.
    auto reown = [&](auto& list) {
        for (int i = 0; i < list.count; ++i)
            if (list.data[std::size_t(i)].owner == src)
                list.data[std::size_t(i)].owner = this;
    };
    reown(lines);
    reown(polylines);
    reown(arcs);
    reown(texts);
    reown(texts2);
    reown(measures);
    // A measure embeds a text that has an owner of its own, which the pass over the measures does
    // not reach.
    for (int i = 0; i < measures.count; ++i)
        if (measures.data[std::size_t(i)].text.owner == src)
            measures.data[std::size_t(i)].text.owner = this;
    for (int i = 0; i < children.count; ++i)
        if (children.data[std::size_t(i)] && children.data[std::size_t(i)]->owner == src)
            children.data[std::size_t(i)]->owner = this;

    // Built only now that the copy's lists have their final size, because a later reallocation
    // would invalidate the recorded addresses.
    std::unordered_map<const ELMATTR*, ELMATTR*> local;
    std::unordered_map<const ELMATTR*, ELMATTR*>& map = mapOut ? *mapOut : local;
    map.reserve(std::size_t(o.lines.count + o.polylines.count + o.arcs.count + o.texts.count
                            + o.measures.count + o.children.count + o.texts2.count));
    mapList(map, o.lines, lines);
    mapList(map, o.polylines, polylines);
    mapList(map, o.arcs, arcs);
    mapList(map, o.texts, texts);
    mapList(map, o.texts2, texts2);
    mapList(map, o.measures, measures);
    for (int i = 0; i < o.children.count; ++i)
        if (o.children.data[std::size_t(i)])
            map.emplace(o.children.data[std::size_t(i)], children.data[std::size_t(i)]);

    elements = o.elements;
    last = o.last;
    curElm = o.curElm;
    curLine = o.curLine;
    curPolyline = o.curPolyline;
    curArc = o.curArc;
    curPart = o.curPart;
    curText = o.curText;
    curMeasure = o.curMeasure;
    // Unknown addresses are dropped, because keeping one would leave the copy pointing at
    // something outside itself.
    remapPointers(map, true);
    numStale_ = true;
}

// Recurses, so parts nested at any depth name the same document.
void PART::setdocument(DRAW2* d)
{
    document = d;
    for (int i = 0; i < children.count; ++i)
        if (children[i])
            children[i]->setdocument(d);
}

namespace {

// New address of p: the mapped one; for an address the map does not know, p itself, or
// null when unknown addresses are to be dropped.
template <class T>
T* remapOne(const std::unordered_map<const ELMATTR*, ELMATTR*>& map, T* p, bool dropUnknown)
{
    if (!p)
        return nullptr;
    const auto it = map.find(p);
    if (it == map.end())
        return dropUnknown ? nullptr : p;
    // The cast holds because the map pairs elements of lists of the same type.
    return static_cast<T*>(it->second);
}

} // namespace

void PART::remapList(Array<ELMATTR*>& list, const std::unordered_map<const ELMATTR*, ELMATTR*>& map,
                     bool dropUnknown)
{
    // Compacts in place: w never passes i, so no unread entry is overwritten. With [A, X, B] and X
    // dropped, the result is [A', B'] and w ends at 2.
    int w = 0;
    for (int i = 0; i < list.count; ++i) {
        ELMATTR* p = remapOne(map, list.data[std::size_t(i)], dropUnknown);
        if (p)
            list.data[std::size_t(w++)] = p;
    }
    // The count is kept beside the vector, so both have to shrink together.
    if (w != list.count) {
        list.count = w;
        list.data.resize(std::size_t(w));
    }
}

// Does not descend into children: each nested part remapped its own pointers when it was copied.
void PART::remapPointers(const std::unordered_map<const ELMATTR*, ELMATTR*>& map, bool dropUnknown)
{
    remapList(elements, map, dropUnknown);
    for (int i = 0; i < layers.count; ++i)
        remapList(layers.data[std::size_t(i)].elms, map, dropUnknown);
    for (int i = 0; i < groups.count; ++i)
        remapList(groups.data[std::size_t(i)].elms, map, dropUnknown);
    last = remapOne(map, last, dropUnknown);
    curElm = remapOne(map, curElm, dropUnknown);
    curLine = remapOne(map, curLine, dropUnknown);
    curPolyline = remapOne(map, curPolyline, dropUnknown);
    curArc = remapOne(map, curArc, dropUnknown);
    curPart = remapOne(map, curPart, dropUnknown);
    curText = remapOne(map, curText, dropUnknown);
    curMeasure = remapOne(map, curMeasure, dropUnknown);
    remapExtra(map, dropUnknown);
}

// Hook for references held by derived classes. While a DRAW2 is being copy-constructed, this empty
// version runs because the DRAW2 half does not exist yet; copyOwn handles the selection
// afterwards.
void PART::remapExtra(const std::unordered_map<const ELMATTR*, ELMATTR*>&, bool) {}

// ---- DRAW2 ----

DRAW2::DRAW2()
{
    DRAW2::clear();
}

DRAW2::DRAW2(const DRAW2& o) : PART(static_cast<const PART&>(o))
{
    copyOwn(o);
}

DRAW2& DRAW2::operator=(const DRAW2& o)
{
    if (this != &o) {
        PART::copyFrom(o, nullptr);
        copyOwn(o);
    }
    return *this;
}

// Must run after the PART copy, since mapAll pairs the source's lists with lists this object
// already holds.
void DRAW2::copyOwn(const DRAW2& o)
{
    number = o.number;
    用紙サイズ = o.用紙サイズ;
    用紙方向 = o.用紙方向;
    curlay = o.curlay;
    curgrp = o.curgrp;
    thick = o.thick;
    std::copy(std::begin(o.colors), std::end(o.colors), std::begin(colors));
    history = o.history;
    hist0 = o.hist0;
    hist1 = o.hist1;
    hist2 = o.hist2;
    hist3 = o.hist3;
    histFlag = o.histFlag;
    tags = o.tags;
    // The selection lists name elements of the copy; rebuilt from the source's by number
    // of position: an element of the source maps to the copy's element at the same place.
    std::unordered_map<const ELMATTR*, ELMATTR*> map;
    mapAll(o, map);
    sellist = o.sellist;
    sellist2 = o.sellist2;
    remapList(sellist, map, true);
    remapList(sellist2, map, true);
    // The PART copy took over the source's document pointer, so this drawing and its nested parts
    // are pointed back here.
    setdocument(this);
}

void DRAW2::mapAll(const PART& o, std::unordered_map<const ELMATTR*, ELMATTR*>& map)
{
    mapList(map, o.lines, lines);
    mapList(map, o.polylines, polylines);
    mapList(map, o.arcs, arcs);
    mapList(map, o.texts, texts);
    mapList(map, o.texts2, texts2);
    mapList(map, o.measures, measures);
    for (int i = 0; i < o.children.count && i < children.count; ++i)
        if (o.children.data[std::size_t(i)])
            map.emplace(o.children.data[std::size_t(i)], children.data[std::size_t(i)]);
}

void DRAW2::clear()
{
    // Has to come first: it sets the type to elmPart and the size to zero, which the lines below
    // replace.
    PART::clear();
    document = this;
    種類 = elmDrawing;
    X = Y = z = 0;
    幅 = 297.0;
    高さ = 210.0;
    scale = 1.0;
    count = 0;
    number = 0;
    curlay = 0;
    curgrp = 0;
    用紙方向 = 0;
    hist0 = hist1 = hist2 = 0;
    用紙サイズ.clear();
    history.clear();
    sellist.clear();
    tags.clear();
    // Copied by value, so later changes to the shared view state do not reach this drawing until
    // it is cleared again.
    const TVIEWSTAT* v = draw_viewstat();
    thick = v->thick;
    std::copy(std::begin(v->colors), std::end(v->colors), std::begin(colors));
}

void DRAW2::remapExtra(const std::unordered_map<const ELMATTR*, ELMATTR*>& map, bool dropUnknown)
{
    remapList(sellist, map, dropUnknown);
    remapList(sellist2, map, dropUnknown);
}
