#pragma once
// Hatch patterns read from the pattern file (HATCH.INI). A pattern is a section named after
// it whose keys Line1, Line2, ... each hold one family of parallel lines:
//   LineN=angle,originX,originY,shift,spacing[,dash,gap,...]
// in paper millimetres at scale 1 (dash positive, gap negative). The file is read once per
// path and kept; a pattern missing from it hatches with plain 45-degree lines.

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

struct PwHatchFamily {
    double angle = 45, x0 = 0, y0 = 0, shift = 0, spacing = 3;
    std::vector<double> dashes;
};

struct PwHatchPattern {
    QString name;
    std::vector<PwHatchFamily> families;
};

class PwHatchPatterns {
public:
    // The pattern of that name from the file, or the plain fallback.
    const PwHatchPattern& get(const QString& file, const QString& name);
    static PwHatchPattern fallback();
    // Parses the file's text; used by get and by tests.
    static QHash<QString, PwHatchPattern> parse(const QString& text);
    void clear() { files_.clear(); }

private:
    QHash<QString, QHash<QString, PwHatchPattern>> files_;  // by path, then upper-cased name
};

// One family laid over a drawing-unit extent with the hatch's angle, scale and base point:
// line k runs through origin(k) along u; lines kFirst..kLast cross the extent.
struct PwHatchFamilyFrame {
    QPointF u, n, o;
    double spacing = 0, shift = 0, smin = 0, smax = 0;
    long kFirst = 0, kLast = -1;
    double count() const { return double(kLast) - double(kFirst) + 1; }
    QPointF origin(long k) const { return o + n * (double(k) * spacing) + u * (double(k) * shift); }
    // The part of line k that covers the extent, as distances along u from origin(k).
    void span(long k, const QRectF& ext, double& s0, double& s1) const;
};

// False when the family cannot be laid (no spacing, no extent, not finite).
bool pwHatchFamilyFrame(const PwHatchFamily& f, double hAngle, double hScale, QPointF base, const QRectF& ext,
                        PwHatchFamilyFrame& out);

namespace pw { struct Elm; }
// A hatch element's pattern angle (degrees), scale and base point, as it is drawn.
struct PwHatchPlacement {
    double angle = 0, scale = 1;
    QPointF base;
};
PwHatchPlacement pwHatchPlacement(const pw::Elm& e);
