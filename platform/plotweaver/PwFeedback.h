#pragma once
// What the widget shows over the drawing while a command runs: fixed points and the rubber
// band, drag ghosts, marks, grab points and the angle guide. Kept apart from the drawing so that
// a frame only repaints these over the cached image of the drawing.

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QPainter;
class QPen;
class PwView;

struct PwMark {
    enum Kind { Line, Circle, Arc, Ellipse, EllipseArc, Paint, Text } kind = Line;
    int no = 0;
    int flag = -1;     // 0: window pixels, otherwise drawing units
    int color = 0, lineType = 0, width = 0;
    std::vector<double> v;   // geometry as the add member got it
    QPolygonF poly;          // paint outline
    unsigned rgb = 0;        // paint colour
    QString font, text;
    int pos = 0;
};

struct PwGrabPoint {
    int elm = 0;      // element it belongs to (0 for an area's own handles)
    int index = 0;    // which of the element's points
    QPointF at;
};

struct PwGrabSet {
    int handle = 0;
    int flag = 0;
    bool area = false;
    std::vector<int> elms;
    std::vector<PwGrabPoint> points;
};

class PwFeedback {
public:
    // Fixed points and the band.
    void setFixedPoint(int n, QPointF p);
    void setRubber(int type) { rubber_ = type; }
    void resetRubber() { rubber_ = 0; }
    int rubber() const { return rubber_; }
    QPointF fixedPoint(int n) const;
    int lastFixedNo() const { return lastFixed_; }
    std::vector<QPointF> rowPoints() const;
    // Middle point of the arc the band shows for the cursor.
    bool rubberArcMid(QPointF cursor, QPointF& mid) const;

    // Marks.
    int addMark(PwMark m);
    bool removeMark(int no);
    void clearMarks() { marks_.clear(); }
    const std::vector<PwMark>& marks() const { return marks_; }
    int markZOrder = 1;

    // Angle guide: the cursor is held on rays from the base.
    void setAngleInfo(QPointF base, double baseAngle, double step);
    void angleInfo(QPointF& base, double& baseAngle, double& step) const;
    bool angleMode = false;
    QPointF constrain(QPointF p) const;

    // Grab points.
    int addGrab(PwGrabSet set);
    bool removeGrab(int handle);  // 0 removes all
    PwGrabSet* grab(int handle);
    std::vector<PwGrabSet>& grabs() { return grabs_; }
    const std::vector<PwGrabSet>& grabs() const { return grabs_; }

    using Palette = std::function<QColor(int)>;
    void drawRubber(QPainter& p, const PwView& v, QPointF cursor, const QColor& c) const;
    using LineTypes = std::function<const struct PwLineTypeDef&(int)>;
    void drawMarks(QPainter& p, const PwView& v, const Palette& pal, const LineTypes& lineTypes = {},
                   double drawScale = 1.0) const;
    void drawGrabs(QPainter& p, const PwView& v, const QColor& c, int activeHandle, int activeIndex) const;
    void drawAngleGuide(QPainter& p, const PwView& v, QPointF cursor, const QColor& c) const;

    static constexpr int kGrabHalfPx = 4;
    // Hit test of the grab handles in pixels; returns false when none is near.
    bool hitGrab(const PwView& v, QPointF px, int& handle, int& index) const;

private:
    // The band families drawRubber draws; each answers false for a kind not its own.
    bool drawRoundBand(QPainter& p, const PwView& v, QPointF cur, const QPen& pen) const;
    bool drawOutlineBand(QPainter& p, const PwView& v, QPointF cur) const;
    bool drawDimensionBand(QPainter& p, const PwView& v, QPointF cur) const;

    std::map<int, QPointF> fixed_;
    int lastFixed_ = 0;
    int rubber_ = 0;
    std::vector<PwMark> marks_;
    int nextMark_ = 1;
    QPointF angleBase_;
    double angleBaseDeg_ = 0, angleStep_ = 90;
    std::vector<PwGrabSet> grabs_;
    int nextGrab_ = 1;
};

// Circle through three points; false when they are in one line.
bool pwCircle3(QPointF a, QPointF b, QPointF c, QPointF& centre, double& r);
// Value text of a dimension band: shortest fixed-point form with up to two decimals.
QString pwBandValue(double v);
