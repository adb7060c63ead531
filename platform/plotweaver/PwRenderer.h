#pragma once
// Draws document elements with QPainter into window or printer pixels. Every element type has
// its look here; the widget, the printer and the bitmap copy all go through it.

#include "PwHatchPatterns.h"
#include "PwRenderLineTypes.h"
#include "PwTypes.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <array>
#include <memory>
#include <functional>
#include <optional>
#include <unordered_map>

class QPainter;
class PwView;
class PwDocument;

// Display override of one element: -1 keeps the element's own value.
struct PwDispOverride {
    int color = -1, lineType = -1, width = -1;
};

struct PwRenderStyle {
    std::array<QColor, pw::kPaletteSize> palette;
    std::array<PwLineTypeDef, pw::kLineTypeCount> lineTypes;
    double drawScale = 1.0;        // paper units per drawing unit
    double pointSizePx = 3;        // display size of point elements
    double minTextPx = 3;          // smaller texts are drawn as their boxes
    QColor selectColor = Qt::magenta;
    bool showSelection = true;
    bool antialias = true;
    std::optional<QColor> forceColor;  // ghosts: one colour for everything
    const std::unordered_map<int, PwDispOverride>* overrides = nullptr;
    // Pen width in device pixels for a width number and colour number.
    std::function<double(int widthNo, int colorNo, double realWidth)> penWidth;

    QColor color(int n) const;
    static double screenWidth(int widthNo);
};

class PwRenderer {
public:
    PwRenderer();

    // Builds the style's tables from the document (palette, line types, scale).
    static void fillFromDocument(PwRenderStyle& s, const PwDocument& doc);

    // Everything of the document that the view shows, back to front (larger z first).
    void drawDocument(QPainter& p, const PwView& v, const PwDocument& doc, const PwRenderStyle& s);
    // Only the elements that meet one of the rectangles (drawing units), for a partial redraw.
    void drawDocument(QPainter& p, const PwView& v, const PwDocument& doc, const PwRenderStyle& s,
                      const std::vector<QRectF>& only);
    void drawElement(QPainter& p, const PwView& v, const pw::Elm& e, const PwRenderStyle& s, bool selected = false);
    // Element numbers the view shows, in drawing order.
    static std::vector<int> visibleInOrder(const PwView& v, const PwDocument& doc);
    static std::vector<int> visibleInOrder(const std::vector<QRectF>& areas, const PwDocument& doc);

    PwHatchPatterns& hatchPatterns() { return hatch_; }
    // Most bands a large redraw into a picture is split into (1: one pass), as comparisons need.
    void setMostBands(int n) { mostBands_ = std::max(1, n); }

    // Font family that stands in for a font name of the data (Windows names map to IPA fonts).
    static QString fontFamily(const QString& name);

private:
    struct Ctx;
    struct LineRun;
    void drawList(QPainter& p, const PwView& v, const PwDocument& doc, const PwRenderStyle& s,
                  const std::vector<int>& order);
    bool drawBanded(QPainter& p, const PwView& v, const PwDocument& doc, const PwRenderStyle& s,
                    const std::vector<int>& order);
    void drawIn(Ctx& c, const pw::Elm& e);
    void drawShape(Ctx& c, const pw::Elm& e);
    void drawText(Ctx& c, const pw::Elm& e);
    void drawDim(Ctx& c, const pw::Elm& e);
    void drawHatch(Ctx& c, const pw::Elm& e);
    void drawPaint(Ctx& c, const pw::Elm& e);
    void drawBitmap(Ctx& c, const pw::Elm& e);
    void drawPart(Ctx& c, const pw::Elm& e);

    struct FontEntry {
        QFont font;
        double ascent = 0, descent = 0;
        QHash<QChar, double> advances;
    };
    FontEntry& fontFor(const QString& name, bool italic);

    PwHatchPatterns hatch_;
    QHash<QString, QImage> images_;
    QHash<QString, FontEntry> fonts_;
    int depth_ = 0;
    bool lastAntialias_ = true;
    int mostBands_ = 8;
    std::vector<std::unique_ptr<PwRenderer>> bandRenderers_;  // one per extra run, caches kept
    std::vector<QImage> layers_;                              // the extra runs' pictures, kept for reuse
};
