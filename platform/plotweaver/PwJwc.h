#pragma once
// Jw_cad drawing exchange (.jww; .jwc and .jwk are looked at and refused when they hold the
// DOS layout) with the maps the file commands set. The maps stay set until they are set again.
// JWC.md describes the layout as we read and write it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class PwDocument;

class PwJwcSettings {
public:
    using Vi = std::vector<int>;
    /// Slot n holds the drawing colour for pen n + 1. A count beyond the map changes nothing.
    bool SetJWCImportColor(int nCount, const Vi& nMap);
    /// Slot n holds the drawing line type for Jw_cad line type n + 1.
    bool SetJWCImportLineType(int nCount, const Vi& nMap);
    /// Slot i holds the drawing layer (0-255) for Jw_cad layer i: group i / 16, layer i % 16.
    bool SetJWCImportLayer(int nCount, const Vi& nMap);
    /// Slot i holds the Jw_cad layer (1-256, as above counted from 1) for drawing layer i.
    void SetJWCExportLayer(const Vi& nMap) { exportLayer_ = nMap; }
    /// Slot k holds the pen (1-10; 10 is the grey pen) for drawing colour k.
    void SetJWCExportColor(const Vi& nMap) { exportColor_ = nMap; }
    /// Slot k holds the Jw_cad line type (1-9) for drawing line type k.
    void SetJWCExportLineType(const Vi& nMap) { exportLineType_ = nMap; }

    // Lookups used by the reader and the writer.
    int importColor(int pen, const PwDocument& doc, int64_t fileRgb) const;
    int importLineType(int jwType) const;
    int importLayer(int jwLayer) const;
    int exportLayer(int layer) const;           // 0-255
    int exportPen(int color, int64_t rgb) const; // the colour number written, 1-9
    int exportLineType(int lineType) const;      // 1-9

private:
    Vi importColor_, importLineType_, importLayer_;
    Vi exportLayer_, exportColor_, exportLineType_;
};

namespace PwJwc {

/// The pen (1-10) nearest to an RGB colour (0xRRGGBB): pens 1-8 and 10 for JWW, 1-6 for the
/// DOS format; pen 2 stands for black as well as white.
int nearestPen(int64_t rgb, bool jww);

/// Adds the file's figures to the drawing. A refused file leaves the drawing untouched and says
/// why in *error; what the drawing could not take is counted in *skipped (empty when nothing).
bool LoadJWCFile(PwDocument& doc, const PwJwcSettings& s, const QString& cPath, QString* error = nullptr,
                 QString* skipped = nullptr);
/// Writes the visible elements as a JWW file of version 420. A .jwc or .jwk name is refused.
bool SaveJWCFile(const PwDocument& doc, const PwJwcSettings& s, const QString& cPath, QString* error = nullptr);
/// The 256 layer names of a JWW file, group by group; the flag is not read (callers pass True).
bool GetJWCLayerName(bool bFlag, const QString& cPath, QStringList& cNames, QString* error = nullptr);

} // namespace PwJwc
