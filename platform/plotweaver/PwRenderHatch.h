#pragma once
// Hatch patterns read from the pattern file (HATCH.INI). A pattern is a section named after
// it whose keys Line1, Line2, ... each hold one family of parallel lines:
//   LineN=angle,originX,originY,shift,spacing[,dash,gap,...]
// in paper millimetres at scale 1 (dash positive, gap negative). The file is read once per
// path and kept; a pattern missing from it hatches with plain 45-degree lines.

#include <QHash>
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
