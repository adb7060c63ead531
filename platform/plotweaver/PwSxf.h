#pragma once
// SXF exchange (the feature-comment text form .sfc and the exchange-structure form .p21).
// A load decodes the whole file first and touches the drawing only when nothing was refused.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class PwDocument;

/// What the last SXF load took and left: features not taken, by kind, and the sheet it named.
struct PwSxfReport {
    int taken = 0;                     // elements added
    std::map<QString, int> notTaken;   // feature kind (lower case) -> count
    QString sheetName;
    int sheetCode = -1;                // 0-4 A0-A4, 9 free, -1 none in the file
    int sheetOrientation = 0;          // 0 portrait, 1 landscape (as the file says)
    double sheetWidth = 0, sheetHeight = 0;
};

class PwSxfSettings {
public:
    /// SXF layer names and the drawing layer names they go to; "*" stands for every layer.
    void SetSXFImportLayer(const QStringList& cSourceNames, const QStringList& cTargetNames);
    QString importLayer(const QString& sxfLayer) const;
    const PwSxfReport& report() const { return report_; }
    PwSxfReport& report() { return report_; }

private:
    std::vector<std::pair<QString, QString>> layers_;
    PwSxfReport report_;
};

namespace PwSxf {

/// The form is chosen by the file's bytes: feature comments (/*SXF) or plain instances.
/// Replaces palette colours 0-31 with the file's colours and puts its line types from the
/// first free line type upward.
bool LoadSXFFile(PwDocument& doc, PwSxfSettings& s, const QString& cPath, QString* error = nullptr);
/// nPaperCode 0-4 (A0-A4) or 9 (free, dWidth x dHeight mm); nOrientation -1 landscape,
/// 0 portrait. The form follows the ending: .p21 exchange structure, anything else feature comments.
bool SaveSXFFileEx(const PwDocument& doc, const QString& cPath, int nPaperCode, int nOrientation, double dWidth,
                   double dHeight, double dScale, QString* error = nullptr);
/// The same from bytes already in memory (fuzzing, previews); cName names the file in messages.
bool LoadSXFBytes(PwDocument& doc, PwSxfSettings& s, const QByteArray& bytes, const QString& cName,
                  QString* error = nullptr);

} // namespace PwSxf
