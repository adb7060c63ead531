#pragma once
// The headless drawing document: every member of the drawing control that needs no window.
// Members keep the names and argument orders the drafting code calls; properties are a
// getter and a setter of one name (LineColor() reads, LineColor(3) writes). Array arguments
// are vectors; a count larger than its vector, a bad element number or a non-finite
// coordinate makes a member answer False/0 and change nothing.
#include "PwElement.h"
#include "PwGeometry.h"
#include "PwElmStore.h"
#include "PwHistory.h"
#include "PwSelection.h"
#include "PwSpatialIndex.h"
#include "PwTables.h"
#include "PwTypes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pw {
class BulkAdd;
}

#define PW_PROP(T, Name, expr)                                                                                       \
    T Name() const { return cur_.expr; }                                                                                  \
    void Name(T v) { mutCur().expr = v; }

class PwDocument : public QObject {
    Q_OBJECT
public:
    using Vd = std::vector<double>;
    using Vi = std::vector<int>;

    explicit PwDocument(QObject* parent = nullptr);
    ~PwDocument() override;

    // ---- current attributes ----
    struct CurAttr {
        pw::LineAttr line;
        double lineScale = 1.0;
        pw::TextAttr text;
        pw::DimAttr dim;
        pw::HatchInfo hatch;
        bool operator==(const CurAttr&) const = default;
    };
    /// Saves the line, text, dimension and hatch attributes with the active layer. The current
    /// group and tag are not part of it: commands set those themselves.
    void PushAttr();
    /// An empty stack leaves the attributes as they are.
    void PopAttr();
    bool SetElmAttr(int nElmNo);

    int LineColor() const { return cur_.line.color; }
    void LineColor(int v) { mutCur().line.color = v; }
    int LineType() const { return cur_.line.lineType; }
    void LineType(int v) { mutCur().line.lineType = v; }
    int LineWidth() const { return cur_.line.lineWidth; }
    void LineWidth(int v) { mutCur().line.lineWidth = v; }
    /// Dash-pattern scale of the current line type; new elements keep it as their real value.
    double LineScale() const { return cur_.lineScale; }
    void LineScale(double v) { if (pw::geo_finite(v)) mutCur().lineScale = v; }

    PW_PROP(double, TextHeight2, text.height2)
    PW_PROP(double, TextWidth2, text.width2)
    PW_PROP(double, TextPitch2, text.pitch2)
    PW_PROP(double, TextLinePitch2, text.linePitch2)
    PW_PROP(double, TextAngle, text.angle)
    PW_PROP(int, TextPosition, text.position)
    PW_PROP(int, TextDir, text.dir)
    PW_PROP(QString, TextFont, text.font)
    PW_PROP(bool, TextItalic, text.italic)
    PW_PROP(bool, TextUnderLine, text.underline)
    PW_PROP(int, TextColor, text.color)
    PW_PROP(int, TextFrameType, text.frameType)
    PW_PROP(int, TextFrameColor, text.frameColor)
    PW_PROP(int, TextFrameLnType, text.frameLnType)
    PW_PROP(int, TextFrameLnWidth, text.frameLnWidth)
    PW_PROP(bool, TextFrameFixed, text.frameFixed)
    PW_PROP(double, TextFrameSize2, text.frameSize2)
    PW_PROP(int, TextArrowType, text.arrowType)
    PW_PROP(double, TextArrowSize2, text.arrowSize2)
    PW_PROP(int, TextArrowColor, text.arrowColor)
    PW_PROP(int, TextArrowLnType, text.arrowLnType)
    PW_PROP(int, TextArrowLnWidth, text.arrowLnWidth)
    /// The real sizes (…2) are drawing units; the whole-number ones are tenths of a millimetre
    /// on paper, through the draw-area scale: at 1/100 (scale 0.01) TextHeight 25 is
    /// TextHeight2 250.
    int TextHeight() const { return tenths(cur_.text.height2); }
    void TextHeight(int v) { mutCur().text.height2 = fromTenths(v); }
    int TextWidth() const { return tenths(cur_.text.width2); }
    void TextWidth(int v) { mutCur().text.width2 = fromTenths(v); }
    int TextPitch() const { return tenths(cur_.text.pitch2); }
    void TextPitch(int v) { mutCur().text.pitch2 = fromTenths(v); }
    int TextLinePitch() const { return tenths(cur_.text.linePitch2); }
    void TextLinePitch(int v) { mutCur().text.linePitch2 = fromTenths(v); }
    int TextFrameSize() const { return tenths(cur_.text.frameSize2); }
    void TextFrameSize(int v) { mutCur().text.frameSize2 = fromTenths(v); }
    float TextArrowSize() const { return float(cur_.text.arrowSize2); }
    void TextArrowSize(float v) { mutCur().text.arrowSize2 = v; }

    PW_PROP(double, DimTextHeight2, dim.textHeight2)
    PW_PROP(double, DimTextWidth2, dim.textWidth2)
    PW_PROP(double, DimTextPitch2, dim.textPitch2)
    PW_PROP(double, DimTextDist2, dim.textDist2)
    PW_PROP(QString, DimTextFont, dim.textFont)
    PW_PROP(bool, DimTextItalic, dim.textItalic)
    PW_PROP(int, DimTextColor, dim.textColor)
    PW_PROP(QString, DimToleStr1, dim.toleStr1)
    PW_PROP(QString, DimToleStr2, dim.toleStr2)
    PW_PROP(QString, DimBeforeStr, dim.beforeStr)
    PW_PROP(QString, DimAfterStr, dim.afterStr)
    PW_PROP(int, DimDecimal, dim.decimal)
    PW_PROP(int, DimRndType, dim.rndType)
    PW_PROP(int, DimTextSepType, dim.textSepType)
    PW_PROP(bool, DimZeroSup, dim.zeroSup)
    PW_PROP(bool, DimRadiusMark, dim.radiusMark)
    PW_PROP(bool, DimDiameterMark, dim.diameterMark)
    PW_PROP(bool, DimFilletMark, dim.filletMark)
    PW_PROP(int, DimAngleMode, dim.angleMode)
    PW_PROP(int, DimArrowType, dim.arrowType)
    PW_PROP(double, DimArrowSize2, dim.arrowSize2)
    PW_PROP(int, DimArrowColor, dim.arrowColor)
    PW_PROP(int, DimArrowLnType, dim.arrowLnType)
    PW_PROP(int, DimArrowLnWidth, dim.arrowLnWidth)
    PW_PROP(int, DimSlineColor, dim.slineColor)
    PW_PROP(int, DimSlineLnType, dim.slineLnType)
    PW_PROP(int, DimSlineLnWidth, dim.slineLnWidth)
    PW_PROP(double, DimSlineDist2, dim.slineDist2)
    PW_PROP(double, DimSlineOver2, dim.slineOver2)
    PW_PROP(bool, DimSlineS, dim.slineS)
    PW_PROP(bool, DimSlineE, dim.slineE)
    PW_PROP(double, DimAngle, dim.angle)
    int DimTextHeight() const { return tenths(cur_.dim.textHeight2); }
    void DimTextHeight(int v) { mutCur().dim.textHeight2 = fromTenths(v); }
    int DimTextWidth() const { return tenths(cur_.dim.textWidth2); }
    void DimTextWidth(int v) { mutCur().dim.textWidth2 = fromTenths(v); }
    int DimTextPitch() const { return tenths(cur_.dim.textPitch2); }
    void DimTextPitch(int v) { mutCur().dim.textPitch2 = fromTenths(v); }
    int DimTextDist() const { return tenths(cur_.dim.textDist2); }
    void DimTextDist(int v) { mutCur().dim.textDist2 = fromTenths(v); }
    int DimArrowSize() const { return tenths(cur_.dim.arrowSize2); }
    void DimArrowSize(int v) { mutCur().dim.arrowSize2 = fromTenths(v); }
    int DimSlineDist() const { return tenths(cur_.dim.slineDist2); }
    void DimSlineDist(int v) { mutCur().dim.slineDist2 = fromTenths(v); }
    int DimSlineOver() const { return tenths(cur_.dim.slineOver2); }
    void DimSlineOver(int v) { mutCur().dim.slineOver2 = fromTenths(v); }

    // ---- palette and line types ----
    int64_t PaletteColor(int i) const;
    void PaletteColor(int i, int64_t rgb);
    /// The 32 colours as decimal RGB values, comma separated, index 0 first.
    QString ColorPallets() const;
    void ColorPallets(const QString& list);
    int LineTypeFigureColor(int lineType) const;
    void LineTypeFigureColor(int lineType, int color);
    int LineTypeFigColor(int lineType) const { return LineTypeFigureColor(lineType); }
    void LineTypeFigColor(int lineType, int color) { LineTypeFigureColor(lineType, color); }
    bool GetLineTypeDef(int nLineType, int& nCount, Vi& nPitches, QString& cName) const;
    bool SetLineTypeDef(int nLineType, int nCount, const Vi& nPitches, const QString& cName);
    bool ClearLineTypeFig(int nLineType, int nSegment);
    bool AddLineTypeStrokeset(int nLineType, int nSegment, int x1, int y1, int x2, int y2);
    bool AddLineTypeFigCircle(int nLineType, int nSegment, int cx, int cy, int r);
    bool AddLineTypeFigArc(int nLineType, int nSegment, int cx, int cy, int r, int start, int end);

    // ---- layers ----
    bool GetLayerNoInfo(int nLayerNo, QString& cLayerName, bool& bActive, bool& bVisible, bool& bSelect) const;
    /// bActive True makes the layer current; False leaves the current layer as it is. In an
    /// empty drawing whose layer 0 is named otherwise, a name given to layer 0 goes to the layer
    /// that carries it or else the lowest unnamed layer, so tools that set up their layers by
    /// name through layer 0 get one layer per name.
    bool SetLayerNoInfo(int nLayerNo, const QString& cLayerName, bool bActive, bool bVisible, bool bSelect);
    /// The lowest-numbered layer of that name; an unknown or empty name answers False and leaves
    /// the outputs untouched.
    bool GetLayerNameInfo(const QString& cLayerName, int& nLayerNo, bool& bActive, bool& bVisible,
                          bool& bSelect) const;
    /// Sets the flags of every layer of that name (the lowest one becomes current with bActive).
    bool SetLayerNameInfo(const QString& cLayerName, bool bActive, bool bVisible, bool bSelect);

    // ---- groups and tags ----
    void SetCurrentGroup(const QString& cGroupName) { curGroup_ = cGroupName; }
    QString GetCurrentGroup() const { return curGroup_; }
    /// Keeps the element's number and returns it (0 on failure). A group's record element is
    /// made when its first member joins and removed when its last member leaves.
    int SetGroup(int nElmNo, const QString& cGroupName);
    PwElement GroupRecordElement(const QString& cGroupName);
    PwElements ElementsOfGroup(const QString& cGroupName);
    void SetCurrentTag(int nTag) { curTag_ = nTag; }
    int GetCurrentTag() const { return curTag_; }
    PwElements ElementsOfTag(int nTag);

    // ---- drawing-level user area (not part of the undo history) ----
    bool SetUserAreaInt(int offset, int value);
    int GetUserAreaInt(int offset) const;
    bool SetUserAreaLong(int offset, int value);
    int GetUserAreaLong(int offset) const;
    bool SetUserAreaDouble(int offset, double value);
    double GetUserAreaDouble(int offset) const;
    bool SetUserAreaStr(int offset, const QString& value);
    QString GetUserAreaStr(int offset) const;
    int GetUserAreaSize() const;
    void ClearUserArea();

    // ---- adding elements (each returns the new number, 0 = nothing added) ----
    int AddPoint(double dX, double dY);
    int AddLine(double dX1, double dY1, double dX2, double dY2);
    int AddPoly(int nCount, const Vd& dX, const Vd& dY);
    int AddCircle(double dCx, double dCy, double dR);
    int AddArc(double dX1, double dY1, double dX2, double dY2, double dX3, double dY3);
    int AddArc2(double dCx, double dCy, double dR, double dStart, double dEnd);
    /// Counter-clockwise about the centre from the first point to the second; the radius is
    /// the first point's distance.
    int AddArc3(double dCx, double dCy, double dX1, double dY1, double dX2, double dY2);
    /// The second point gives the other semi-axis by its distance from the first axis line.
    int AddEllips(double dCx, double dCy, double dX1, double dY1, double dX2, double dY2);
    int AddEllipsArc(double dCx, double dCy, double dX1, double dY1, double dX2, double dY2, double dStart,
                     double dEnd);
    int AddBezier(int nCount, const Vd& dX, const Vd& dY);
    int AddSpline(int nCount, const Vd& dX, const Vd& dY);
    /// A text (type 11). One point: the text at its base point; more: a leader through the
    /// points from the arrow end, the text at the last point.
    int AddString(int nCount, const Vd& dX, const Vd& dY, const QString& cStr);
    int AddDistributeString(double dX1, double dY1, double dX2, double dY2, const QString& cStr);
    int AddLenDim(int nDimType, int nDefCount, const Vd& dDefX, const Vd& dDefY, int nDspCount, const Vd& dDspX,
                  const Vd& dDspY, const QString& cStr);
    int AddRadDim(int nDimType, double dCx, double dCy, double dR, int nDefCount, const Vd& dDefX, const Vd& dDefY,
                  int nDspCount, const Vd& dDspX, const Vd& dDspY, const QString& cStr);
    int AddAngDim(double dSx, double dSy, double dCx, double dCy, double dEx, double dEy, int nDefCount,
                  const Vd& dDefX, const Vd& dDefY, int nDspCount, const Vd& dDspX, const Vd& dDspY,
                  const QString& cStr);
    int AddFilDim(double dSx, double dSy, double dEx, double dEy, int nDefCount, const Vd& dDefX, const Vd& dDefY,
                  const QString& cStr);
    void SetHatchInfo(const QString& cPatternFileName, const QString& cPatternName, double dAngle, double dScale);
    int AddHatchPoly(double dBaseX, double dBaseY, int nCount, const Vd& dPosX, const Vd& dPosY);
    int AddHatchElm(double dBaseX, double dBaseY, int nCount, const Vi& nElmNo);
    int AddPaintPoly(int nCount, const Vd& dPosX, const Vd& dPosY, int64_t PaintColor);
    int AddPaintElm(int nCount, const Vi& nElmNo, int64_t PaintColor);
    int AddBitmap(double dX1, double dY1, double dX2, double dY2, const QString& cFileName);
    int AddPart(const QString& cPartName, double dX, double dY, int nPos, double dAngle, double dScale, bool bRevs);
    int AddPartEx(const QString& cPartName, double dX, double dY, int nPos, double dAngle, double dScaleX,
                  double dScaleY, bool bRevs);
    /// nCount 0 takes the selection. The definition holds copies of the elements; the base
    /// points are its points (base point 1 first).
    bool DefPart(int nCount, const Vi& nElmNo, int nBasePointCount, const Vd& dBaseX, const Vd& dBaseY,
                 const QString& cPartName);

    // ---- element objects and collections ----
    PwElement ElementByNo(int n) { return PwElement(this, n); }
    PwElement DrawElement(int n) { return ElementByNo(n); }
    PwElements AllElements();
    PwElements DrawElements() { return AllElements(); }
    PwElements SelectedElements();
    PwElements SelectElements() { return SelectedElements(); }
    PwElements ElementsOfLayer(int n);
    PwElements MaskedElements();

    // ---- selection and mask ----
    void ClearSelect();
    /// Hidden elements may be selected too.
    bool AddSelect(int nElmNo);
    bool RemoveSelect(int nElmNo);
    /// Equal corners pick within the pick box round the point (SelectAreaSize or CursorSize
    /// pixels across, by SelectMode), nearest first; otherwise a window by SelectMode.
    /// Returns how many elements this call took.
    int Select(bool bAppend, double dX1, double dY1, double dX2, double dY2);
    int MaskedSelect(bool bAppend, double dX1, double dY1, double dX2, double dY2);
    /// Elements that touch or cross the given one (not itself) and pass the mask.
    int CrossedSelect(bool bAppend, int nElmNo);
    int PolySelect(bool bAppend, int nCount, const Vd& dX, const Vd& dY);
    int SelectMode() const { return selectMode_; }
    void SelectMode(int v) { selectMode_ = v; }
    int SelectAreaSize() const { return selectAreaSize_; }
    void SelectAreaSize(int v) { selectAreaSize_ = v; }
    int CursorSize() const { return cursorSize_; }
    void CursorSize(int v) { cursorSize_ = v; }
    /// Drawing units per pixel of the view that picks; the widget keeps it up to date.
    double UnitsPerPixel() const { return unitsPerPixel_; }
    void UnitsPerPixel(double v) { if (v > 0 && pw::geo_finite(v)) unitsPerPixel_ = v; }
    /// An empty list lets nothing pass for that kind; ClearElementMask lifts every list.
    bool SetElementMask(int nMaskType, int nCount, const Vi& nMaskData);
    void ClearElementMask() { mask_.clear(); }
    bool PassesMask(int nElmNo) const;

    // ---- queries ----
    double Get2PDist(double dX1, double dY1, double dX2, double dY2) const;
    /// A zero vector answers 0.
    double GetVectAngle(double dX, double dY) const;
    /// Signed, counter-clockwise positive, in (-180, 180].
    double Get2VectAngle(double dX1, double dY1, double dX2, double dY2) const;
    void GetAngPos(double dX, double dY, double dAngle, double dLength, double& dPosX, double& dPosY) const;
    /// 0 when the foot lies within the segment (its ends included), 1 beyond, -1 on failure.
    int GetOnPoint(double dX1, double dY1, double dX2, double dY2, double dX, double dY, double& dXP,
                   double& dYP) const;
    int GetOnPointElm(int nElmNo, double dX, double dY, double& dXP, double& dYP) const;
    /// Mode 1: on the outline counts as inside; otherwise strictly inside.
    bool PointInElm(double dX, double dY, int nMode, int nElmNo) const;
    bool PointInPoly(double dX, double dY, int nCount, const Vd& dPolyX, const Vd& dPolyY) const;
    bool GetIntersectPoint(int nElm1, int nElm2, int& nCount1, int nRoom1, Vd& dX1, Vd& dY1, int& nCount2,
                           int nRoom2, Vd& dX2, Vd& dY2) const;
    bool GetIntersectPoint2(int nKind1, const Vd& dData1, int nKind2, const Vd& dData2, int& nCount1, int nRoom1,
                            Vd& dX1, Vd& dY1, int& nCount2, int nRoom2, Vd& dX2, Vd& dY2) const;
    /// bFlag True: lines count as infinite and circles whole; False: tangent points must lie
    /// on the elements. Each arc runs counter-clockwise from start to end the short way.
    bool GetTangentArc(bool bFlag, int nElm1, int nElm2, double dRadius, int nRoom, int& nCount, Vd& dCx,
                       Vd& dCy, Vd& dStart, Vd& dEnd) const;
    double GetAreaSizePoly(int nCount, const Vd& dX, const Vd& dY) const;
    double GetAreaSizeElm(int nCount, const Vi& nElmNo) const;
    bool GetGravPointElm(int nElmNo, double& dX, double& dY) const;
    /// 1 intersection, 2 union, 3 first minus second. Arc flags are kept per vertex and
    /// answered 0: the loops are taken as straight segments.
    bool GetBoolPolyLine(int nOp, int nCount1, const Vi& arcFlags1, const Vd& dX1, const Vd& dY1, int nCount2,
                         const Vi& arcFlags2, const Vd& dX2, const Vd& dY2, int& nCount, Vi& flags, Vd& dX,
                         Vd& dY) const;
    bool EdgePoint(bool bMove, double dX, double dY, double& dNewX, double& dNewY) const;
    bool CrossPoint(bool bMove, double dX, double dY, double& dNewX, double& dNewY) const;
    /// The nearer of the end point and the intersection within the pick box, else the nearest
    /// point on an element there; False and the point unchanged when nothing is near. The
    /// selection is left alone (bAppend is kept for the callers' argument order).
    bool SnapPoint(bool bAppend, double dX, double dY, double& dNewX, double& dNewY) const;
    /// Whether clicks are snapped by the control itself; the widget reads it.
    bool AutoSnap() const { return autoSnap_; }
    void AutoSnap(bool b) { autoSnap_ = b; }

    // ---- undo ----
    void BeginCmd();
    bool Undo();
    bool Redo();
    bool IsCanUndo() const { return history_.canUndo(); }
    bool IsCanRedo() const { return history_.canRedo(); }
    void ClearRedo() { history_.clearRedo(); }
    /// -1 unlimited, 0 empties the history and records nothing, n keeps n steps.
    int UndoCount() const { return history_.limit(); }
    void UndoCount(int n) { history_.setLimit(n); }
    /// Deleted elements live only in the history, so there is nothing to purge.
    void Compress() {}

    // ---- editing ----
    /// (count, numbers), as nearly every caller passes them; all or nothing, an empty list
    /// answers False.
    bool Delete(int nCount, const Vi& nElmNo);
    bool IsDeleted(int nElmNo) const;
    /// Empties the drawing and its history; layers, palette, line types, draw area and grid stay.
    void Clear();
    bool EditCopy(int nCount, const Vi& nElmNo, double dBaseX, double dBaseY, double dAngle, double dScale,
                  bool bRev, double dPastX, double dPastY);
    bool EditMove(int nCount, const Vi& nElmNo, double dBaseX, double dBaseY, double dAngle, double dScale,
                  bool bRev, double dPastX, double dPastY);
    /// Lines, polylines, curves, circles, arcs and ellipses are cut at the window; other
    /// elements are copied whole when they lie inside it.
    bool EditAreaCopy(int nCount, const Vi& nElmNo, double dX1, double dY1, double dX2, double dY2, double dBaseX,
                      double dBaseY, double dAngle, double dScale, bool bRev, double dPastX, double dPastY);
    int GetUpdatedElmNo(int nSize, Vi& nGroup, Vi& nElmNo) const;
    /// -1 keeps a value. Keeps the number and returns it (0 on failure).
    int AttrChange(int nElmNo, int color, int lineType, int lineWidth, int layer);
    bool PartDecomp(int nElmNo);
    /// The hatch becomes its outline and holes as polylines and its pattern's lines cut to the
    /// hatched area (bOutline True: the outline and holes alone); False (nothing changes) when
    /// they would be too many.
    bool HatchDecomp(int nElmNo, bool bOutline, bool bStroke, double dLimit, int nDirection);
    bool CompDecomp(int nElmNo);
    bool TextDecomp(int nElmNo);
    /// A dashed line, polyline, arc or circle becomes solid lines, one per dash (arcs as short
    /// lines), dots as points and the line type's figures; anything else stays as it is (True).
    /// False for a missing element or a result too large to make.
    bool DecomposeLineType(int nElmNo, int nMode);
    int EditHatchPoly(int nElmNo, int nCount, const Vd& dPosX, const Vd& dPosY);
    int EditHatchElm(int nEdtElmNo, int nCount, const Vi& nElmNo);
    int EditPaintPoly(int nElmNo, int nCount, const Vd& dPosX, const Vd& dPosY);
    int EditPaintElm(int nEdtElmNo, int nCount, const Vi& nElmNo);
    /// 1 directly in front of the reference element, 0 directly behind it.
    bool SetZOrder(int nElmNo, int nRefElmNo, int nMode);

    // ---- drawing frame and grid ----
    void GetDrawArea(double& dX1, double& dY1, double& dX2, double& dY2, double& dScale) const;
    /// The scale is paper units per drawing unit (0.01 at 1/100); a caller's whole 1 is 1/1.
    bool SetDrawArea(double dX1, double dY1, double dX2, double dY2, double dScale);
    bool SetGridArea(double dX1, double dY1, double dX2, double dY2, double dPitchX, double dPitchY, int nStepX,
                     int nStepY);
    bool GetGridArea(double& dX1, double& dY1, double& dX2, double& dY2, double& dPitchX, double& dPitchY,
                     int& nStepX, int& nStepY) const;
    void SetGridMode(bool bDisp, bool bSnap) { grid_.disp = bDisp; grid_.snap = bSnap; }
    void GetGridMode(bool& bDisp, bool& bSnap) const { bDisp = grid_.disp; bSnap = grid_.snap; }
    void SetGridAngle(double a1, double a2);
    void GetGridAngle(double& a1, double& a2) const { a1 = grid_.angleX; a2 = grid_.angleY; }
    int GridSize() const { return grid_.size; }
    void GridSize(int v) { grid_.size = v; }

    // ---- model access for the view and the file codecs ----
    const pw::Elm* elm(int no) const;
    int lastElmNo() const { return int(store_.size()) - 1; }
    int liveCount() const { return live_; }
    void query(const pw::Box& r, std::vector<int>& out) const;  // live and visible, by number
    const pw::Tables& tables() const { return tables_; }
    const CurAttr& currentAttr() const { return cur_; }
    /// Applies f to a copy of the element and stores the result (history, index, signal).
    bool modify(int no, const std::function<bool(pw::Elm&)>& f);
    bool isSelected(int no) const { return sel_.contains(no); }
    bool moveToEnd(int no, bool front);  // drawing order: to the front or the back
    // State for the file codecs: everything a drawing carries can be read and put back.
    const pw::UserArea& drawingUserArea() const { return docArea_; }
    void setDrawingUserArea(const pw::UserArea& a) { docArea_ = a; }
    void setTables(const pw::Tables& t);
    /// Puts a record back under its own number when that is above every number in use (and
    /// at most a million above the last), otherwise under a new one; returns the number, 0 for
    /// an unusable record.
    int restoreElement(pw::Elm e);
    /// restoreElement for each record in order, with one signal and one index build; returns
    /// each record's number, 0 where it was refused.
    std::vector<int> restoreElements(std::vector<pw::Elm>&& elms);
    /// Keeps numbers up to last unused, as a saved drawing had them (within the same bound).
    void reserveNumbers(int last);
    /// Every piece of state as text, in a fixed order; equal dumps mean equal drawings.
    QString dump() const;

signals:
    /// An element was added, changed or removed (0: many at once).
    void changed(int elmNo);

private:
    struct Grid {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, pitchX = 10, pitchY = 10;
        int stepX = 1, stepY = 1;
        bool disp = false, snap = false;
        double angleX = 0, angleY = 90;
        int size = 1;
    };
    int tenths(double v) const;
    double fromTenths(int v) const;
    CurAttr& mutCur();
    pw::Elm newElm(int type);
    int addElm(pw::Elm&& e);
    void put(int no, std::optional<pw::Elm>&& e);
    void swapIn(int no, std::unique_ptr<pw::Elm>& e);
    void settleGroups();
    bool restorable(const pw::Elm& e) const;
    int restoreNo(int fileNo);
    void noteGroup(const QString& g) { if (!g.isEmpty()) pendingGroups_.insert(g); }
    bool validNo(int no) const { return no > 0 && no < int(store_.size()) && store_[size_t(no)] != nullptr; }
    bool listOk(int nCount, const Vi& v) const { return nCount >= 0 && size_t(nCount) <= v.size(); }
    bool pointsOk(int nCount, const Vd& x, const Vd& y, std::vector<double>& g, int minCount) const;
    bool placeCopies(int nCount, const Vi& nos, const pw::geo::Placement& t, bool move, const pw::Box* clip);
    int cutHole(int nElmNo, int type, const std::vector<double>& hole);
    bool addHatchLines(const pw::Elm& e, std::vector<pw::Elm>& out) const;
    bool outlineOf(int nCount, const Vi& nos, std::vector<double>& g) const;
    bool selectWhere(bool bAppend, const std::vector<int>& nos);
    int pick(bool bAppend, double x1, double y1, double x2, double y2, bool masked);
    bool selectable(const pw::Elm& e) const;
    int addDim(pw::Elm&& e, int kind, int nDefCount, const Vd& dx, const Vd& dy, int nDspCount, const Vd& sx,
               const Vd& sy, const QString& text);
    // Live, visible elements near a point within the snap distance, which it returns.
    double snapHits(double dX, double dY, std::vector<int>& hits) const;
    bool elmPrims(int no, std::vector<pw::geo::Prim>& out) const;
    PwElements listWhere(const std::function<bool(const pw::Elm&)>& keep);

    pw::ElmStore store_;  // by number; slot 0 unused
    int live_ = 0;
    pw::SpatialIndex index_;
    pw::History history_;
    pw::Selection sel_;
    pw::ElementMask mask_;
    pw::Tables tables_;
    CurAttr cur_;
    std::shared_ptr<const pw::TextAttr> textShared_;
    std::shared_ptr<const pw::DimAttr> dimShared_;
    std::vector<CurAttr> attrStack_;
    QString curGroup_;
    int curTag_ = 0;
    struct GroupInfo {
        int record = 0;
        std::set<int> members;  // in number order, so in creation order
    };
    std::unordered_map<QString, GroupInfo> groups_;
    std::unordered_set<QString> pendingGroups_;
    pw::UserArea docArea_;
    std::vector<int> updated_;
    double frontZ_ = 1e9, backZ_ = 1e9;
    int selectMode_ = 0, selectAreaSize_ = 5, cursorSize_ = 5;
    double unitsPerPixel_ = 1.0;
    double area_[5] = {0, 0, 420, 297, 1.0};
    Grid grid_;
    bool restoring_ = false;
    friend class pw::BulkAdd;
    int bulk_ = 0;  // BulkAdds alive
    bool autoSnap_ = false;
};

#undef PW_PROP
