#pragma once
// Element objects and element collections as the drafting code sees them. An element
// object is a handle (document + number); reads and writes go to the document, so a handle
// of a deleted element answers False/0 and changes nothing. Component elements of a
// composite are detached read-only copies.
#include "PwTypes.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

class PwDocument;
class PwElements;

class PwElement {
public:
    PwElement() = default;
    PwElement(PwDocument* doc, int no) : doc_(doc), no_(no) {}
    PwElement(std::shared_ptr<const pw::Elm> detached) : own_(std::move(detached)) {}

    bool IsValid() const { return rec() != nullptr; }
    int Type() const;
    int ElmNo() const;
    bool Visible() const;
    void Visible(bool b);
    bool Selected() const;
    bool IsSelected() const { return Selected(); }

    /// dValue is the element's real value as last set: the pitch (SetAttr2), the real width
    /// (SetAttrEx) or, for a new element, the LineScale it was drawn with.
    bool GetAttr(int& color, int& lineType, int& lineWidth, double& dValue, int& layer) const;
    /// Keeps the element's number; the real value stays as it was.
    bool SetAttr(int color, int lineType, int lineWidth, int layer);
    bool SetAttr2(int color, int lineType, int lineWidth, double dPitch, int layer);
    bool SetAttrEx(int color, int lineType, int lineWidthNo, double dRealWidth, int layer);
    /// The fourth value is stored as the element's real value (pitch or width), unread here.
    bool SetElementAttr(int color, int lineType, int lineWidth, double dValue, int layer);
    bool ChangeAttr(int color, int lineType, int lineWidth, int layer);
    bool SetRGBColor(int64_t rgb);
    int64_t GetPaintColor() const;
    bool SetPaintColor(int64_t rgb);
    bool PartMember() const;
    void PartMember(bool b);

    bool GetPointData(double& x, double& y) const;
    bool GetLineData(double& x1, double& y1, double& x2, double& y2) const;
    bool GetCircleData(double& cx, double& cy, double& r) const;
    bool GetArcData(double& cx, double& cy, double& r, double& start, double& end) const;
    /// Room 0 asks for the count only; otherwise up to nRoom points are written.
    bool GetPolyData(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y) const;
    bool GetEllipsData(double& cx, double& cy, double& r1, double& r2, double& angle) const;
    bool GetEllipseData(double& cx, double& cy, double& r1, double& r2, double& angle) const
    {
        return GetEllipsData(cx, cy, r1, r2, angle);
    }
    /// Start and end are angles of the ellipse's parameter in its own axes.
    bool GetEllipsArcData(double& cx, double& cy, double& r1, double& r2, double& angle, double& start,
                          double& end) const;
    bool GetBezierData(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y) const;
    bool GetSplineData(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y) const;
    /// A curve is drawn as one piece of straight segments.
    int GetCurvePieceCount() const;
    bool GetCurvePiece(int i, int& nCount, std::vector<double>& x, std::vector<double>& y) const;
    bool GetStringData(double& x, double& y, QString& text) const;
    /// Line form: line index from 1 (line 1 stands at the insertion point); 0 = whole text.
    bool GetTextData(int& nLineCount, int nLine, double& x, double& y, QString& text) const;
    /// Point form: the leader points then the anchor point, and the whole text.
    bool GetTextData(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y, QString& text) const;
    bool GetTextPoints(int& nCount, int nRoom, std::vector<double>& x, std::vector<double>& y, QString& text) const;
    /// Lower-left corner first. For a text, the rectangle of its box (the leader left out).
    bool GetArea(double& x1, double& y1, double& x2, double& y2) const;
    /// The extent of everything the element draws, a text's leader included.
    bool GetExtent(double& x1, double& y1, double& x2, double& y2) const;
    bool GetPartData(QString& name, int& nPos, int& nCount, std::vector<double>& x, std::vector<double>& y,
                     double& angle, double& scale, bool& mirror) const;
    bool GetPartDefData(QString& name, int& nCount, std::vector<double>& x, std::vector<double>& y) const;
    PwElements CompElements() const;
    PwElements BoundaryElements() const;

    bool GetDimKind(int& kind) const;
    bool GetLenDimData(int& nDimType, int& nDefCount, std::vector<double>& dDefX, std::vector<double>& dDefY,
                       int nDefRoom, int& nDspCount, std::vector<double>& dDspX, std::vector<double>& dDspY,
                       int nDspRoom, QString& cStr) const;
    bool GetLenDimInfo(int& nDimType, int& nDefCount, std::vector<double>& dDefX, std::vector<double>& dDefY,
                       int nDefRoom, int& nDspCount, std::vector<double>& dDspX, std::vector<double>& dDspY,
                       int nDspRoom, QString& cStr) const
    {
        return GetLenDimData(nDimType, nDefCount, dDefX, dDefY, nDefRoom, nDspCount, dDspX, dDspY, nDspRoom, cStr);
    }
    bool GetLenDimDataEx(int& nDimType, int& nDefCount, std::vector<double>& dDefX, std::vector<double>& dDefY,
                         int& nDspCount, std::vector<double>& dDspX, std::vector<double>& dDspY, QString& cStr) const
    {
        return GetLenDimData(nDimType, nDefCount, dDefX, dDefY, 10, nDspCount, dDspX, dDspY, 10, cStr);
    }
    bool GetRadDimData(int& nDimType, double& cx, double& cy, double& r, int& nDefCount, std::vector<double>& dDefX,
                       std::vector<double>& dDefY, int& nDspCount, std::vector<double>& dDspX,
                       std::vector<double>& dDspY, QString& cStr) const;
    bool GetAngDimData(double& sx, double& sy, double& cx, double& cy, double& ex, double& ey, int& nDefCount,
                       std::vector<double>& dDefX, std::vector<double>& dDefY, int& nDspCount,
                       std::vector<double>& dDspX, std::vector<double>& dDspY, QString& cStr) const;
    bool GetFilDimData(double& sx, double& sy, double& ex, double& ey, int& nDefCount, std::vector<double>& dDefX,
                       std::vector<double>& dDefY, QString& cStr) const;

    /// Both answer the group name, for members and for group record elements alike.
    QString GetGroupData() const;
    QString GetGroup() const { return GetGroupData(); }
    bool SetTag(int nTag);
    int GetTag() const;
    double GetZOrder() const;
    /// 1 brings the element to the front, 2 sends it to the back.
    bool ZOrderMove(int n);
    bool SetDrawOrder(int n) { return ZOrderMove(n); }
    bool MoveZOrder(int n) { return ZOrderMove(n); }

    bool SetUserAreaInt(int offset, int value);
    int GetUserAreaInt(int offset) const;
    bool SetUserAreaLong(int offset, int value);
    int GetUserAreaLong(int offset) const;
    bool SetUserAreaDouble(int offset, double value);
    double GetUserAreaDouble(int offset) const;
    bool SetUserAreaStr(int offset, const QString& value);
    QString GetUserAreaStr(int offset) const;
    int GetUserAreaSize() const;
    bool ClearUserArea();

    const pw::Elm* rec() const;  // the record, or nullptr when gone

private:
    PwDocument* doc_ = nullptr;
    int no_ = 0;
    std::shared_ptr<const pw::Elm> own_;
};

// A snapshot list of elements: it keeps what it listed when it was taken.
class PwElements {
public:
    PwElements() = default;
    PwElements(PwDocument* doc, std::vector<int> nos) : doc_(doc), nos_(std::move(nos)) {}
    PwElements(std::vector<std::shared_ptr<const pw::Elm>> detached) : own_(std::move(detached)) {}

    int Count() const { return int(own_.empty() ? nos_.size() : own_.size()); }
    /// From 0; out of range gives an empty element object.
    PwElement Item(int i) const;
    PwElements MaskedItems() const;
    PwElements MaskedSubset() const { return MaskedItems(); }
    PwElements Masked() const { return MaskedItems(); }
    PwElements OfLayer(int n) const;
    PwElements OfTag(int n) const;
    PwElements GroupElements(const QString& name) const;
    const std::vector<int>& numbers() const& { return nos_; }
    // A temporary collection hands its numbers over, so `for (n : doc.X().numbers())` stays valid.
    std::vector<int> numbers() && { return std::move(nos_); }

private:
    template <typename F>
    PwElements filter(F&& keep) const;
    PwDocument* doc_ = nullptr;
    std::vector<int> nos_;
    std::vector<std::shared_ptr<const pw::Elm>> own_;
};
