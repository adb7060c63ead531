#pragma once
// Containers of the drawing model: a part (an element holding elements) and the drawing
// document, with the layer record, the undo item and the package-wide view state.

#include "Draw_elm.h"

#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QImage;
class QPainter;

enum TLayerState : int { lsShow = 1, lsSelect = 2, lsPrint = 4 };

// What a cursor may snap to; combined with |. 2, 4 and 8 are also getpoint's point codes.
enum TSnapMode : int {
    snapGrid = 1,
    snapPoint = 2,
    snapMiddle = 4,
    snapCenter = 8,
    snapCross = 16,
    snapExtend = 32,
};

struct TLAYER {
    int number = 0;
    QString name;
    Array<ELMATTR*> elms;   // members, not owned
    int state = 7;
};

enum TEditType : int {
    editNone = 0,
    editAdd = 1,
    editDelete = 2,
    editModify = 3,
    editPaste = 7,
    editCut = 8,
    editLayerAdd = 10,
    editLayerDelete = 11,
    editLayerTable = 12,
    editGroupTable = 13,
    editLayerMove = 14,
};

struct THistoryItem {
    int type = 0;
    Array<unsigned long> elms;
    int seq = 0;
    QString caption;
    int arg1 = 0;
    int arg2 = 0;
    DRAW2* snapshot = nullptr;   // owned

    THistoryItem() = default;
    THistoryItem(const THistoryItem& o);
    THistoryItem& operator=(const THistoryItem& o);
    ~THistoryItem();
};

struct LINETHICK {
    int count = 0;
    QString name[32];
    int value[32] = {};
    int width[32] = {};
};

struct TAG {
    std::uint32_t tagData[18] = {};
    char16_t text[1024] = {};
};

struct TKIGU;

struct TVIEWSTAT {
    int host0 = 0, host1 = 0;
    double real1 = 0, real2 = 0;
    std::uint32_t host6 = 0;
    int hostFlags = 0;
    int hostIndex = 0;
    int gridPitchX = 0, gridPitchY = 0, gridOriginX = 0, gridOriginY = 0;
    int host13 = 0;
    int maskOn = 0;
    int host15 = 0;
    int hostMode = 0;
    int colorMode = 0;
    double penFactor = 0;
    std::uint32_t maskTypes = 0;
    int rop = 0;
    LINETHICK thick;
    int colors[256] = {};
    int printing = 0;
    DRECT area;
    QString printreplacechar;
    int host17 = 0;
};

TVIEWSTAT* draw_viewstat();

// The package's current attributes, shared by the quick adders and the drawing file reader.
LINEATTR& draw_curlineattr();
TEXTATTR1& draw_curtextattr1();
TEXTATTR2& draw_curtextattr2();
void draw_clearcurattrs();

// True results of the container operations are all bits set.
constexpr int drawTrue = -1;

class PART : public ELMATTR {
public:
    QString ファイル;
    QString 名称;
    QString 情報;
    QString text4;
    QString text5;
    int count = 0;
    double 幅 = 0, 高さ = 0;   // size of the part (of the paper, for a drawing)
    double X = 0, Y = 0;
    double z = 0.0;
    double scale = 1.0;
    double 角度 = 0.0;
    std::uint8_t modified = 0;
    int serial = 0;
    ELMATTR* last = nullptr;
    DRAW2* document = nullptr;
    QString text6, text7;
    int place1 = 0, place2 = 0, place3 = 0, place4 = 0, place5 = 0, place6 = 0;
    DPoint origin{0, 0};
    double originSpare = 0.0;
    std::int16_t flag16 = 0;
    // Left by the quantity take-off: kind (1 or 5 pipe, 2 symbol, 3 sump, 4 riser), the index
    // of the part's record in the table of its kind (-1 none) and the record's attribute.
    int takeoffKind = 0;
    int takeoffIndex = -1;
    int takeoffAttr = 0;
    Array<DPoint> 基準点;
    QImage* image = nullptr;   // owned
    LINEATTR attr;
    ELMATTR* curElm = nullptr;
    LINE* curLine = nullptr;
    POLYLINE* curPolyline = nullptr;
    ARC* curArc = nullptr;
    PART* curPart = nullptr;
    TEXTBOX* curText = nullptr;
    MEASURE* curMeasure = nullptr;
    Array<ELMATTR*> elements;
    Array<TLAYER> layers;
    Array<TLAYER> groups;
    Array<LINE> lines;
    Array<tagPOINT> points;
    Array<POLYLINE> polylines;
    Array<ARC> arcs;
    Array<TEXTBOX> texts;
    Array<TEXT2> texts2;
    Array<MEASURE> measures;
    Array<PART*> children;   // owned

    PART();
    PART(const PART& o);
    // Member by member; nested parts are copied too, and the copy's index, layer members
    // and working pointers point at the copy's own elements.
    PART& operator=(const PART& o);
    ~PART() override;

    void clear() override;
    void getpoint(Array<DPoint>& points, DynamicIntArray& codes) override;
    void getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int extend) override;
    void update() override;

    TVertex vsize() const { return TVertex(幅 * scale, 高さ * scale, 0.0); }
    static TPropertyInfo GetPropertyInfo(PART* self, int i);
    using ELMATTR::GetPropertyInfo;

    // ---- Container (Draw_container.cpp) ----
    LINE* addline(LINE& e, TElmType t);
    POLYLINE* addpolyline(POLYLINE& e, TElmType t);
    ARC* addarc(ARC& e, TElmType t);
    TEXTBOX* addtext(TEXTBOX& e, TElmType t);
    MEASURE* addmeasure(MEASURE& e, TElmType t);
    PART* addpart(PART& e, TElmType t);
    ELMATTR* addelm(ELMATTR* e, unsigned long n);
    int updateelm(ELMATTR* e);
    PART* updateindex();
    void quicksort(ELMATTR** list, int lo, int hi, int plo, int phi, int hint);
    TLAYER& lay(ELMATTR* e);
    TLAYER& grp(ELMATTR* e);
    int layidx(const QString& name);
    int layadd(TLAYER* t);
    int laychange(TLAYER* t);
    int laydel(int k);
    int laymove(int a, int b);
    int laymarge(int a, int b);
    int grpidx(const QString& name);
    int grpadd(const QString& name, TLayerState s);
    int grpdel(const QString& name);
    int ishidden(ELMATTR* e);
    int ismasked(ELMATTR* e);

    // ---- Current attributes, quick adders, copying and transforming (Draw_copy.cpp) ----
    // The current attributes are package-wide, not per container.
    LINEATTR& set_lineattr(LINEATTR& a);
    void set_lineattr(int colour, int type, int thickness, float width);
    void set_textattr1(TEXTATTR1& a);
    void set_textattr2(TEXTATTR2& a);
    void set_textattr(int colour, int size, int second, int base);
    int add_line(double x1, double y1, double x2, double y2);
    int add_box(double x1, double y1, double x2, double y2);
    // Null for an empty text; the angle is in degrees.
    TEXTBOX* add_text(double x, double y, double size, int colour, int spacing, int base, double angleDegrees,
                      const QString& text);
    MEASURE* add_measure(double x1, double y1, double x2, double y2, MEASURE& m, double x3, double y3,
                         const QString& text, TEXTBOX& t);
    int add_part(const char16_t* file, const char16_t* name, const char16_t* info, double x, double y,
                 double scale, double angle, double place, double left, double top, double right, double bottom);
    // Turns by angle about (cx, cy), scales by (sx, sy) there, then moves by (dx, dy) every
    // selected element; returns how many changed.
    int move(double angle, double cx, double cy, double dx, double dy, double sx, double sy);
    // Copies the source's selected elements in and rebases them on the first base point.
    int copy(PART* source, int unused);

    // ---- View and rendering (vorn150/view/) ----
    void viewpos(int& px, int& py, double x, double y);
    void viewpos(int& px, int& py, const DPoint& p);
    tagPOINT viewpos(const DPoint& p);
    void localpos(double& x, double& y, int px, int py);
    DPoint localpos(double px, double py);
    int drawdraw(QImage* bitmap);
    int drawLine(QPainter* canvas, LINE* e);
    int drawPolyline(QPainter* canvas, POLYLINE* e);
    int drawArc(QPainter* canvas, ARC* e);
    int drawPart(QImage* bitmap, PART* p);
    int drawText(QImage* bitmap, TEXTBOX* t, DRECT* frame);
    int draw_measure(QImage* bitmap, MEASURE* e, DRECT* unused);

    // An element of this container got another number outside the container's operations.
    void numbersChanged() { numStale_ = true; }
    // Position in `elements` of the first element numbered n, or -1.
    int indexofelno(unsigned long n);

protected:
    using PtrMap = std::unordered_map<const ELMATTR*, ELMATTR*>;
    void copyFrom(const PART& o, PtrMap* mapOut);
    static void remapList(Array<ELMATTR*>& list, const PtrMap& map, bool dropUnknown);
    void setdocument(DRAW2* d);
    void remapPointers(const std::unordered_map<const ELMATTR*, ELMATTR*>& map, bool dropUnknown);
    virtual void remapExtra(const std::unordered_map<const ELMATTR*, ELMATTR*>& map, bool dropUnknown);
    friend class DRAW2;

private:
    void buildNumbers();
    std::unordered_map<unsigned long, int> numPos_;   // elno -> first position in elements
    bool numStale_ = true;
    bool numDup_ = false;
};

class DRAW2 : public PART {
public:
    int number = 0;
    QString 用紙サイズ;
    int 用紙方向 = 0;
    int curlay = 0;
    int curgrp = 0;
    LINETHICK thick;
    int colors[256] = {};
    Array<THistoryItem> history;
    int hist0 = 0, hist1 = 0, hist2 = 0, hist3 = 0;
    int histFlag = 0;
    Array<ELMATTR*> sellist;
    Array<ELMATTR*> sellist2;
    Array<TAG> tags;

    DRAW2();
    DRAW2(const DRAW2& o);
    DRAW2& operator=(const DRAW2& o);
    ~DRAW2() override = default;

    void clear() override;
    void update() override;
    static TPropertyInfo GetPropertyInfo(DRAW2* self, int i);
    using ELMATTR::GetPropertyInfo;

    // ---- Container (Draw_container.cpp) ----
    ELMATTR* addelmdata(TMemoryStream* stream);
    ELMATTR* findelm(unsigned long n);
    int swapelm(ELMATTR* a, ELMATTR* b);
    int deleteelm(int n);
    int layindex(const QString& name);

    // Mode 0 copies the source's selection to the origin, 1 cuts it, 2 copies everything
    // moved by (dx, dy), 3 pastes the selection moved by (dx, dy); -1 for no source.
    int copy(DRAW2* source, POLYLINE* fence, double dx, double dy, int mode);
    using PART::copy;

    // ---- Undo history (Draw_history.cpp) ----
    void histclear(int n);
    // First element number recorded, 0 for none or a continued modify, -1 when refused.
    int histadd(TEditType t, const QString& caption, ELMATTR* e, bool join);
    int histadd(TEditType t, const QString& caption, ELMATTR* e, bool join, int a1, int a2);
    int undo();
    int redo();

    // Record 100, 102 or 103 text into the package's current attributes (field 0 unread).
    void set_slineattr(const QString& text);
    void set_stextattr1(const QString& text);
    void set_stextattr2(const QString& text);

    // ---- View, selection and dragging (vorn150/view/) ----
    void set_viewsize(double w, double h, double pw, double ph);
    void set_viewpos(TVertex v);
    void set_offscr(QImage* bitmap);
    int setview();
    TVertex zoom(double x1, double y1, double x2, double y2);
    unsigned long getcolor(unsigned long colour);
    int getsellist(Array<ELMATTR*>* list);
    void selclear();
    void selclear(Array<ELMATTR*>& list);
    void selall();
    void selall(Array<ELMATTR*>& list);
    void seldel();
    ELMATTR* dragpoint(int& handle, DPoint& p);
    int selmove(ELMATTR* e, int handle, DPoint p, double dx, double dy);
    void setlineattr(QPainter* canvas, LINEATTR& a);
    void setTextAttr(QPainter* canvas, TEXTATTR1& a);
    void setTextAttr2(QPainter* canvas, TEXTATTR2& a);

    // ---- Snapping and the selection guide (vorn150/view/) ----
    DPoint snap(ELMATTR* elm, DPoint pt, double dist, TSnapMode mode);
    void getsnappoint(Array<DPoint>& points, ELMATTR* elm, TSnapMode mode);
    int findelm(Array<ELMATTR*>& out, POLYLINE* fence, bool selectableonly, bool unmaskedonly,
                int layer, int group, int type);
    void drawSelectionGuide(QPainter* canvas, ELMATTR* elm, TSnapMode mode);
    // The last element whose guide was drawn, by kind.
    ELMATTR* guidePart = nullptr;
    ELMATTR* guideCurve = nullptr;
    ELMATTR* guideArc = nullptr;
    ELMATTR* guideText = nullptr;

protected:
    void remapExtra(const std::unordered_map<const ELMATTR*, ELMATTR*>& map, bool dropUnknown) override;

private:
    void copyOwn(const DRAW2& o);
    void mapAll(const PART& o, PtrMap& map);
};
