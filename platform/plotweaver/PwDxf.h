#pragma once
// DXF import and export with the user's maps. The maps stay set until they are set again, so
// the widget can own one settings object and the file commands fill it before each load or save.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class PwDocument;

class PwDxfSettings {
public:
    /// Slot n holds the drawing colour for DXF colour number n (1-255).
    void SetDXFImportColor(const std::vector<int>& nColor) { importColor_ = nColor; }
    /// DXF line-type names (compared without regard to case) and the drawing line type of each.
    void SetDXFImportLineType(const QStringList& cDxfLineNames, const std::vector<int>& nType);
    /// DXF font names (file or style, without extension) and the font each becomes.
    void SetDXFImportFont(const QStringList& cDxfFontNames, const QStringList& cFontNames);
    /// DXF layer names and the drawing layer names they go to; "*" stands for every layer.
    void SetDXFImportLayer(const QStringList& cSourceNames, const QStringList& cTargetNames);
    /// Text heights are multiplied by the factor on loading and divided by it on saving.
    double DXFTextFactor() const { return textFactor_; }
    void DXFTextFactor(double v)
    {
        if (v > 0 && v < 1e6)
            textFactor_ = v;
    }
    /// True: the DXF character width is taken as half the drawing's text width.
    bool DXFTextHalfPitch() const { return halfPitch_; }
    void DXFTextHalfPitch(bool b) { halfPitch_ = b; }

    /// Slot k holds the DXF colour number for drawing colour k.
    void SetDXFExportColor(const std::vector<int>& nColor) { exportColor_ = nColor; }
    /// Slot k holds the DXF line-type name for drawing line type k.
    void SetDXFExportLineType(const QStringList& cLineNames) { exportLineNames_ = cLineNames; }
    void SetDXFExportFont(const QStringList& cKsFontNames, const QStringList& cDxfFontNames);
    void SetDXFExportLayer(const QStringList& cKsLayerNames, const QStringList& cDxfLayerNames);
    /// True while a drawing is written for export: elements of figured line types go out as
    /// plain lines along their path.
    bool ExportLineDecomp() const { return lineDecomp_; }
    void ExportLineDecomp(bool b) { lineDecomp_ = b; }

    // Lookups used by the codec.
    int importColor(int dxfColor) const;
    int importLineType(const QString& dxfName) const;
    QString importFont(const QString& dxfFont, const QString& fallback) const;
    QString importLayer(const QString& dxfLayer) const;
    int exportColor(int color) const;
    QString exportLineType(int lineType) const;
    QString exportFont(const QString& font) const;
    QString exportLayer(const QString& layerName) const;

private:
    std::vector<int> importColor_;
    std::vector<std::pair<QString, int>> importLineTypes_;
    std::vector<std::pair<QString, QString>> importFonts_, importLayers_;
    std::vector<int> exportColor_;
    QStringList exportLineNames_;
    std::vector<std::pair<QString, QString>> exportFonts_, exportLayers_;
    double textFactor_ = 1.0;
    bool halfPitch_ = false;
    bool lineDecomp_ = false;
};

/// What an import passed over, counted by DXF kind with the reason where there is one
/// ("SPLINE", "CIRCLE（半径 0）").
struct PwDxfNotTaken {
    std::map<QString, int> kinds;
    bool empty() const { return kinds.empty(); }
    /// One line a kind, for the user.
    QString text() const;
};

namespace PwDxf {

/// Adds the file's figures to the drawing; layers are found or named by their (mapped) names.
/// A damaged file is refused with its reason and the drawing left as it was.
bool LoadDXFFile(PwDocument& doc, const PwDxfSettings& s, const QString& cPath, QString* error = nullptr,
                 PwDxfNotTaken* notTaken = nullptr);
/// Writes the visible elements as a DXF of version AC1015 with its texts in CP932; the same
/// drawing always gives the same bytes.
bool SaveDXFFile(const PwDocument& doc, const PwDxfSettings& s, const QString& cPath, QString* error = nullptr);

} // namespace PwDxf
