/*
 * Declares a Qt widget that ties one drawing document to a screen picture, input signals, file
 * exchange and printing. File calls hand the document to a format's own functions along with
 * settings kept in the widget, and a drawing load that succeeds passes through reloaded() so that
 * the picture is redrawn. The drawing is kept as a cached image: setters that alter it call
 * invalidate(), while those for overlays such as the cursor call only update(). Import and export
 * tables and print widths are merely stored when set, so set them before the load, save or print
 * that is to use them.
 */
#pragma once
// The drawing widget: owns one document, shows it, turns mouse and keys into the events its
// host handles, and prints. Document members are reached through Doc(); the view, feedback,
// printing and clipboard members are the widget's own and forward to small parts.

#include "PwDocument.h"
#include "PwDxf.h"
#include "PwFile.h"
#include "PwJwc.h"
#include "PwFeedback.h"
#include "PwPrintSettings.h"
#include "PwSxf.h"
#include "PwRenderer.h"
#include "PwView.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <unordered_map>

class QPaintDevice;
class QPrinter;

class Plotweaver : public QWidget {
    Q_OBJECT
public:
    using Vd = std::vector<double>;
    using Vi = std::vector<int>;

    // With a parent given, Qt's ownership applies: the parent deletes this widget, so the host
    // must not also hold it in an owning smart pointer.
    explicit Plotweaver(QWidget* parent = nullptr);
    ~Plotweaver() override;

    // Dereferences doc_ unchecked, so doc_ must be set for the whole life of the widget. A host
    // that edits through this reference bypasses the widget's setters; stateChangedUnseen() exists
    // for such silent changes to selection, layers, palette or line types.
    PwDocument& Doc() { return *doc_; }
    const PwDocument& Doc() const { return *doc_; }

    // ---- version the start-up check reads ----
    static QString Version() { return QStringLiteral("2.5.0"); }
    static int BuildNumber() { return 210; }
    static void GetVersion(int& major, int& minor, int& release, int& build)
    {
        // The same version stands in Version() as text, "2.5.0", so a new version has to be
        // entered in both places. The build number has a single source, BuildNumber(), and this
        // call yields 2, 5, 0 and 210.
        major = 2;
        minor = 5;
        release = 0;
        build = BuildNumber();
    }

    // ---- drawing, frame, pattern and part files; DXF exchange ----
    // A refused or failed file leaves the drawing as it was; FileError() says why.
    bool SaveFile(const QString& cPath) { return PwFile::SaveFile(Doc(), cPath, &fileError_); }
    bool LoadFile(const QString& cPath) { return reloaded(PwFile::LoadFile(Doc(), cPath, &fileError_)); }
    // Returns the result directly, not through reloaded(), so unlike ReloadPartFile() it does not
    // ask for a redraw here.
    bool LoadPartFile(const QString& cPath) { return PwFile::LoadPartFile(Doc(), cPath, &fileError_); }
    bool ReloadPartFile(const QString& cPath) { return reloaded(PwFile::ReloadPartFile(Doc(), cPath, &fileError_)); }
    bool SavePartFile(const QString& cPartName, const QString& cPath)
    {
        return PwFile::SavePartFile(Doc(), cPartName, cPath, &fileError_);
    }
    // The DXF tables live in dxf_, which is passed to the next import or export. Changing them
    // does nothing to a drawing that is already loaded.
    void SetDXFImportColor(const Vi& nColor) { dxf_.SetDXFImportColor(nColor); }
    void SetDXFImportLineType(const QStringList& cDxfLineNames, const Vi& nType)
    {
        dxf_.SetDXFImportLineType(cDxfLineNames, nType);
    }
    void SetDXFImportFont(const QStringList& cDxfFontNames, const QStringList& cFontNames)
    {
        dxf_.SetDXFImportFont(cDxfFontNames, cFontNames);
    }
    void SetDXFImportLayer(const QStringList& cSourceNames, const QStringList& cTargetNames)
    {
        dxf_.SetDXFImportLayer(cSourceNames, cTargetNames);
    }
    bool LoadDXFFile(const QString& cPath)
    {
        // The loader runs first, as the argument, and reloaded() then sees its result. The import
        // fills two separate outputs: fileError_ for why it failed, and dxfNotTaken_ for what it
        // passed over, which can matter after a success too.
        return reloaded(PwDxf::LoadDXFFile(Doc(), dxf_, cPath, &fileError_, &dxfNotTaken_));
    }
    /// What the last DXF import passed over, by kind.
    const PwDxfNotTaken& DXFNotTaken() const { return dxfNotTaken_; }
    double DXFTextFactor() const { return dxf_.DXFTextFactor(); }
    void DXFTextFactor(double v) { dxf_.DXFTextFactor(v); }
    bool DXFTextHalfPitch() const { return dxf_.DXFTextHalfPitch(); }
    void DXFTextHalfPitch(bool b) { dxf_.DXFTextHalfPitch(b); }
    void SetDXFExportColor(const Vi& nColor) { dxf_.SetDXFExportColor(nColor); }
    void SetDXFExportLineType(const QStringList& cLineNames) { dxf_.SetDXFExportLineType(cLineNames); }
    void SetDXFExportFont(const QStringList& cKsFontNames, const QStringList& cDxfFontNames)
    {
        dxf_.SetDXFExportFont(cKsFontNames, cDxfFontNames);
    }
    void SetDXFExportLayer(const QStringList& cKsLayerNames, const QStringList& cDxfLayerNames)
    {
        dxf_.SetDXFExportLayer(cKsLayerNames, cDxfLayerNames);
    }
    bool SaveDXFFile(const QString& cPath) { return PwDxf::SaveDXFFile(Doc(), dxf_, cPath, &fileError_); }
    bool ExportLineDecomp() const { return dxf_.ExportLineDecomp(); }
    void ExportLineDecomp(bool b) { dxf_.ExportLineDecomp(b); }
    // Jw_cad exchange; JWCSkipped() lists what the last load could not take.
    bool SetJWCImportColor(int nCount, const Vi& nMap) { return jwc_.SetJWCImportColor(nCount, nMap); }
    bool SetJWCImportLineType(int nCount, const Vi& nMap) { return jwc_.SetJWCImportLineType(nCount, nMap); }
    bool SetJWCImportLayer(int nCount, const Vi& nMap) { return jwc_.SetJWCImportLayer(nCount, nMap); }
    void SetJWCExportLayer(const Vi& nMap) { jwc_.SetJWCExportLayer(nMap); }
    void SetJWCExportColor(const Vi& nMap) { jwc_.SetJWCExportColor(nMap); }
    void SetJWCExportLineType(const Vi& nMap) { jwc_.SetJWCExportLineType(nMap); }
    // Asks a file for its layer names without handing over the document or the jwc_ tables, so the
    // drawing and its picture stay as they are. A host can call it first to build the map for
    // SetJWCImportLayer().
    bool GetJWCLayerName(bool bFlag, const QString& cPath, QStringList& cNames)
    {
        return PwJwc::GetJWCLayerName(bFlag, cPath, cNames, &fileError_);
    }
    bool LoadJWCFile(const QString& cPath)
    {
        // Emptied before the load, so that the list from an earlier file cannot be taken for this
        // one's if the new load stops early.
        jwcSkipped_.clear();
        return reloaded(PwJwc::LoadJWCFile(Doc(), jwc_, cPath, &fileError_, &jwcSkipped_));
    }
    bool SaveJWCFile(const QString& cPath) { return PwJwc::SaveJWCFile(Doc(), jwc_, cPath, &fileError_); }
    QString JWCSkipped() const { return jwcSkipped_; }
    // One string serves all the formats, loads and saves alike, and GetJWCLayerName() as well.
    // Read it straight after the call that failed, before another file call can replace it.
    QString FileError() const { return fileError_; }
    // SXF exchange; SXFReport() tells what the last load took and left.
    void SetSXFImportLayer(const QStringList& cSourceNames, const QStringList& cTargetNames)
    {
        sxf_.SetSXFImportLayer(cSourceNames, cTargetNames);
    }
    // The report is part of sxf_, so the settings object carries the layer names into the load and
    // brings the report back out. SXFReport() returns a reference into it; copy the report to keep
    // it past the next load.
    bool LoadSXFFile(const QString& cPath) { return reloaded(PwSxf::LoadSXFFile(Doc(), sxf_, cPath, &fileError_)); }
    // Takes paper and scale with each call and is not given sxf_, so the import layer names have
    // no bearing on what is saved.
    bool SaveSXFFileEx(const QString& cPath, int nPaperCode, int nOrientation, double dWidth, double dHeight,
                       double dScale)
    {
        return PwSxf::SaveSXFFileEx(Doc(), cPath, nPaperCode, nOrientation, dWidth, dHeight, dScale, &fileError_);
    }
    const PwSxfReport& SXFReport() const { return sxf_.report(); }

    // ---- rubber band and fixed points ----
    void SetFixedPoint(int nNum, double dX, double dY);
    void SetRubber(int nType);
    void ResetRubber();
    bool GetRubberArcMPos(double& dX, double& dY) const;

    // ---- drag ghosts ----
    void SetDrag(int nCount, const Vi& nElmNo, double dBaseX, double dBaseY, double dAngle, double dScale, bool bRevs);
    void ResetDrag();
    void SetDragRotateMode(bool bRotate, double dBaseX, double dBaseY);
    bool SetPartDrag(const QString& cPartName, int nPos, double dAngle, double dScale, bool bRevs);
    void SetAreaDrag(double dX1, double dY1, double dX2, double dY2, double dBaseX, double dBaseY, double dValue);
    bool SimpleDragDisplay() const { return simpleDrag_; }
    // The ghost is drawn over the cached picture, so a repaint is enough and the drawing need not
    // be rendered again.
    void SimpleDragDisplay(bool b) { simpleDrag_ = b; update(); }

    // ---- display override ----
    void DispElement(int nElmNo, int nColor, int nType, int nWidth);

    // ---- marks ----
    int AddMarkLine(int nFlag, int nColor, int nType, int nWidth, double dX1, double dY1, double dX2, double dY2);
    int AddMarkCircle(int nFlag, int nColor, int nType, int nWidth, double dX, double dY, double dR);
    int AddMarkArc(int nFlag, int nColor, int nType, int nWidth, double dX, double dY, double dR, double dStart,
                   double dEnd);
    int AddMarkEllips(int nFlag, int nColor, int nType, int nWidth, double dX, double dY, double dR1, double dR2,
                      double dAngle);
    int AddMarkEllipsArc(int nFlag, int nColor, int nType, int nWidth, double dX, double dY, double dR1, double dR2,
                         double dAngle, double dStart, double dEnd);
    // The points come as two parallel lists: corner i is (dX[i], dY[i]), so a triangle has nCount
    // 3 and three entries in each list. The colour is an rgb value here, not the nColor number the
    // other marks take.
    int AddMarkPaint(int nFlag, int64_t rgb, int nCount, const Vd& dX, const Vd& dY);
    int AddMarkText(int nFlag, int nColor, double dX, double dY, double dHeight, double dWidth, double dAngle, int nPos,
                    const QString& cFont, const QString& cText);
    bool MarkRemove(int nMarkNo);
    // To pass an empty list, write Vi{}. A bare {} converts more directly to int, so
    // MarkRemove({}) would select the other overload with mark number 0.
    void MarkRemove(const Vi& nMarkNos);
    void MarkClear();
    int MarkZOrder() const { return fb_.markZOrder; }
    void MarkZOrder(int v);

    // ---- grab points ----
    int SetGrabPoint(int nFlag, int nCount, const Vi& nElmNo);
    int SetGrabPointArea(int nFlag, const Vd& cornerX, const Vd& cornerY);
    void ResetGrabPoint(int nHandle);
    bool GetGrabPoint(int nHandle, int nRoom, int& nCount, Vd& x, Vd& y) const;
    void FixGrabPointPos(double dX, double dY);
    bool IsGrabSelect() const { return grabSelect_; }

    // ---- angle guide and cursor ----
    void SetAngleInfo(double dBaseX, double dBaseY, double dBaseAngle, double dStepAngle);
    void GetAngleInfo(double& dBaseX, double& dBaseY, double& dBaseAngle, double& dStepAngle) const;
    void SetAngleMode(bool bSnap);
    bool GetAngleMode() const { return fb_.angleMode; }
    int CursorFree() const { return cursorFree_; }
    // Only stores the value and requests no repaint, unlike the colour setters below.
    void CursorFree(int v) { cursorFree_ = v; }
    bool GetCurPos(double& dX, double& dY) const;

    // ---- view ----
    void GetDrawArea(double& dX1, double& dY1, double& dX2, double& dY2, double& dScale) const;
    bool SetDrawArea(double dX1, double dY1, double dX2, double dY2, double dScale);
    void GetViewArea(double& dX1, double& dY1, double& dX2, double& dY2) const;
    void SetViewArea(double dX1, double dY1, double dX2, double dY2);
    void ZoomFit();
    void ReDraw();
    bool DrawLock() const { return drawLock_; }
    void DrawLock(bool b);
    bool FlickerFree() const { return flickerFree_; }
    void FlickerFree(bool b) { flickerFree_ = b; }
    bool SetGridArea(double dX1, double dY1, double dX2, double dY2, double dPitchX, double dPitchY, int nStepX,
                     int nStepY);
    bool GetGridArea(double& dX1, double& dY1, double& dX2, double& dY2, double& dPitchX, double& dPitchY,
                     int& nStepX, int& nStepY) const;
    void SetGridMode(bool bDisp, bool bSnap);
    void GetGridMode(bool& bDisp, bool& bSnap) const { doc_->GetGridMode(bDisp, bSnap); }
    void SetGridAngle(double dAngleX, double dAngleY);
    void GetGridAngle(double& dAngleX, double& dAngleY) const { doc_->GetGridAngle(dAngleX, dAngleY); }
    int GridSize() const { return doc_->GridSize(); }
    // The grid size is held by the document, not the widget, and this setter asks for no repaint
    // of its own. The grid colour is the widget's and does call invalidate().
    void GridSize(int v) { doc_->GridSize(v); }
    int GridColor() const { return gridColor_; }
    void GridColor(int v) { gridColor_ = v; invalidate(); }
    int BackColor() const { return backColor_; }
    void BackColor(int v) { backColor_ = v; invalidate(); }
    int DrawAreaColor() const { return drawAreaColor_; }
    void DrawAreaColor(int v) { drawAreaColor_ = v; invalidate(); }
    int CursorColor() const { return cursorColor_; }
    // Cursor and rubber band lie on top of the cached picture, so their colours need only
    // update(). Background, grid, draw area and selection colours are part of that picture; with
    // update() alone they would keep showing the old colour.
    void CursorColor(int v) { cursorColor_ = v; update(); }
    int RubberColor() const { return rubberColor_; }
    void RubberColor(int v) { rubberColor_ = v; update(); }
    int SelectColor() const { return selectColor_; }
    void SelectColor(int v) { selectColor_ = v; invalidate(); }
    int CursorType() const { return cursorType_; }
    void CursorType(int v);
    void SetCursorAngle(double dAngle1, double dAngle2);
    int PointSize() const { return pointSize_; }
    void PointSize(int v) { pointSize_ = v; invalidate(); }
    // The widget's size in twips (1/1440 inch).
    int Width() const;
    // In twips, unlike QWidget::height(), which differs only in the capital letter and returns
    // pixels. Mixing the two compiles without complaint.
    int Height() const;

    // ---- bitmaps and pictures on the system clipboard ----
    bool CopyBitmap(double dX1, double dY1, double dX2, double dY2, int nWidth, int nHeight);
    bool CopyMeta(int nCount, const Vi& nElmNo);
    // The same pictures as data, for callers that want them without the clipboard.
    QImage renderBitmap(double dX1, double dY1, double dX2, double dY2, int nWidth, int nHeight);
    QByteArray renderSvg(int nCount, const Vi& nElmNo);

    // ---- the control clipboard, shared by every control of the process ----
    bool ClipboardCopy(int nCount, const Vi& nElmNo, double dBaseX, double dBaseY);
    bool ClipboardPastEx(double dBaseX, double dBaseY, double dAngle, double dScale, bool bRev, bool bCurLayer,
                         bool bGroup, bool bAddGroup, bool bAddPart);
    bool ClipboardPast(double dBaseX, double dBaseY, double dAngle, double dScale, bool bRev, bool bCurLayer,
                       bool bGroup);
    bool IsClipboardAvailable() const;
    // As the clipboard is shared, this empties it for the other controls as well. For the same
    // reason IsClipboardAvailable() can change its answer without anything having been done to
    // this widget.
    void ClipboardEmpty();

    // ---- printing ----
    // Prints from (dX1, dY1) as the paper's lower-left corner at dScale paper mm per drawing unit.
    bool PrintOut(QPaintDevice* hDC, double dX1, double dY1, double dScale);
    bool PrintLineWidthMode() const { return print_.widthByColor; }
    void PrintLineWidthMode(bool b) { print_.widthByColor = b; }
    bool PrintLineWidthModeColor() const { return print_.inColor; }
    void PrintLineWidthModeColor(bool b) { print_.inColor = b; }
    bool PrintWidthAutoScale() const { return print_.autoScale; }
    void PrintWidthAutoScale(bool b) { print_.autoScale = b; }
    int PrintLineWidth(int i) const { return print_.colorWidth(i); }
    // The number of arguments separates reading from writing: PrintLineWidth(3) returns the width
    // for colour 3, PrintLineWidth(3, 8) sets it to 8 pixels. LineWidthSize() works alike on a
    // second table, indexed by width number. These setters change only print_, so the screen is
    // not repainted.
    void PrintLineWidth(int i, int px) { print_.setColorWidth(i, px); }
    QString PrintLineWidths() const { return print_.colorWidths(); }
    void PrintLineWidths(const QString& list) { print_.setColorWidths(list); }
    int LineWidthSize(int n) const { return print_.widthSize(n); }
    void LineWidthSize(int n, int px) { print_.setWidthSize(n, px); }
    QString LineWidthSizes() const { return print_.widthSizes(); }
    void LineWidthSizes(const QString& list) { print_.setWidthSizes(list); }

    // ---- for tests and the printer: draw the drawing into any painter ----
    void renderTo(QPainter& p, const PwView& v, bool printing, const std::vector<QRectF>* only = nullptr);
    // Qt holds back the resize event of a hidden widget until it is shown, so syncSize() must come
    // first or the view could still have an old size. The reference is to the live view and
    // follows later pans and zooms; copy it to keep a fixed one.
    const PwView& view() const { syncSize(); return view_; }
    QPointF toDraw(QPointF px) const { syncSize(); return view_.toDraw(px); }
    QPointF toPixel(QPointF d) const { syncSize(); return view_.toPixel(d); }
    PwRenderer& renderer() { return renderer_; }

signals:
    // With a direct connection the host's slot runs inside the emit and may change the document,
    // drag or grab points. Code that emits should look such state up again afterwards instead of
    // holding references across the signal.
    void OnButtonDown(int nButton, double dX, double dY, int nKeyState);
    void OnButtonUp(int nButton, double dX, double dY, int nKeyState);
    void OnMouseMove(int nButton, double dX, double dY, int nKeyState);
    void OnMouseWheel(int nDelta, int nButton, int nKeyState);
    void OnKeyDown(int nKeyCode, int nShift);
    void OnKeyPress(int nKeyCode);
    void OnDblClick();
    void OnGrabSelected(int nHandle, double dX, double dY);
    void OnGrabBeforeUpdate(int nHandle, double dX, double dY);
    void OnGrabUpdated(int nHandle, bool bArcReversed);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    // A loaded file changes what is drawn.
    bool reloaded(bool ok)
    {
        // After a failed load the drawing is unchanged, so the existing picture still matches and
        // no redraw is needed.
        if (ok)
            ReDraw();
        return ok;
    }
    PwDxfSettings dxf_;
    PwDxfNotTaken dxfNotTaken_;
    PwSxfSettings sxf_;
    QString fileError_;
    PwJwcSettings jwc_;
    QString jwcSkipped_;

    // What follows the cursor during a drag. There is one kind at a time, so element, part and
    // area ghosts cannot be shown together. Elements are held by number in elms, while part
    // members are held as copies in partMembers. The defaults, angle 0 and scale 1, leave the
    // shape unturned and at its own size.
    struct Drag {
        enum Kind { None, Elements, Part, Area } kind = None;
        std::vector<int> elms;
        std::vector<pw::Elm> partMembers;
        QPointF base;
        double angle = 0, scale = 1;
        bool rev = false;
        bool rotate = false;
        QPointF rotateBase;
        QRectF area;
    };
    // State of a grab point being dragged. The flags active and moved are separate, so a plain
    // press can be told from one that has travelled.
    struct GrabDrag {
        bool active = false, moved = false;
        int handle = 0, index = 0;
        QPointF pressPx, at;
        // Optional, so that a point fixed at (0, 0) differs from no fixed point at all.
        std::optional<QPointF> fixed;
    };

    void invalidate();   // the picture of the drawing must be made again
    void viewMoved();
    void marksChanged();    // only the view changed: a pan may reuse most of the picture
    bool shiftCache();
    // Compares against the seen copies kept below, which must be brought up to date when the
    // picture is made; otherwise the same change would be found at every check.
    bool stateChangedUnseen();  // selection, palette, layers or line types changed silently
    void syncSize() const;  // the view follows the widget even before it is shown
    void ensureCache();
    void drawBackground(QPainter& p, const PwView& v, bool printing);
    void drawGrid(QPainter& p);
    void drawGhost(QPainter& p);
    void drawCursor(QPainter& p);
    void syncUnitsPerPixel();
    PwRenderStyle styleFor(bool printing, QPaintDevice* dev = nullptr) const;
    QPointF adjusted(QPointF draw) const;  // grid snap and angle guide
    PwView::Grid gridOf() const;
    // The signals carry plain int codes, so Qt's button and modifier enums are translated here and
    // in keyStateOf() before a signal goes out.
    static int buttonOf(Qt::MouseButton b);
    static int keyStateOf(Qt::KeyboardModifiers m);
    std::vector<QPointF> grabPointsOf(const pw::Elm& e) const;
    bool applyGrab(int handle, int index, QPointF to, bool& arcReversed);
    // Puts the altered element into out, so a grab can be tried at a position without committing
    // it; applyGrab() is the non-const counterpart. arcReversed matches the flag that
    // OnGrabUpdated passes on.
    bool grabbedCopy(int handle, int index, QPointF to, pw::Elm& out, bool& arcReversed) const;

    // Declared before the view, feedback and renderer. Members are destroyed in reverse order, so
    // the document outlives those parts during teardown; keep that order when adding members.
    std::unique_ptr<PwDocument> doc_;
    // Mutable because view(), toDraw() and toPixel() are const yet first let syncSize() fit it to
    // the widget's size.
    mutable PwView view_;
    PwFeedback fb_;
    PwRenderer renderer_;
    PwPrintSettings print_;
    // Keyed by element number, so an element has at most one display override.
    std::unordered_map<int, PwDispOverride> overrides_;
    Drag drag_;
    GrabDrag grab_;
    bool grabSelect_ = false;
    bool simpleDrag_ = false;

    QImage cache_;
    // Both flags start true while cache_ is still a null image, so the first paint has to build
    // the picture.
    bool dirty_ = true;
    bool contentDirty_ = true;
    QPointF cacheCentre_;
    std::vector<int> seenSelection_;
    pw::Tables seenTables_;
    std::vector<double> seenFrame_;  // draw area and grid
    double cacheK_ = 0;
    bool drawLock_ = false;
    bool flickerFree_ = false;

    QPointF cursor_;       // adjusted cursor, drawing units
    // Starts false because cursor_ begins at (0, 0), which is also a valid drawing position. Check
    // this flag before treating cursor_ as a real place.
    bool cursorIn_ = false;
    int cursorFree_ = 0;
    int cursorType_ = 0;
    // The starting angles, 0 and 90, put the two cursor lines at right angles.
    double cursorAngle1_ = 0, cursorAngle2_ = 90;
    int gridColor_ = 7, backColor_ = 31, drawAreaColor_ = 23, cursorColor_ = 0, rubberColor_ = 0,
        selectColor_ = 5;
    int pointSize_ = 3;
};
