/*
 * Holds the user's mapping tables for colours, line types, fonts and layers, and runs DXF loading
 * and saving around them. The setters turn parallel lists into ordered pairs; the lookups walk
 * those pairs, take the first match and fall back to a built-in rule or a fixed default. Loading
 * goes in two stages, parsing into a model first and putting that model into the drawing second,
 * so a file that cannot be read or parsed never reaches the drawing. Saving builds the complete
 * output before handing it over to replace the target file.
 */
#include "PwDxf.h"

#include "PwDocument.h"
#include "PwDxfEmit.h"
#include "PwDxfModel.h"
#include "PwDxfWrite.h"

#include "text/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <new>

// ------------------------------------------------------------------ settings

namespace {

// Pairs up to the end of the shorter list and drops empty keys: keys "A", "", "C" with values 1, 2
// give only A to 1. Duplicate keys are kept, and the lookups then take the first that fits.
template <typename T>
std::vector<std::pair<QString, T>> zipped(const QStringList& keys, const std::vector<T>& vals)
{
    std::vector<std::pair<QString, T>> out;
    for (qsizetype i = 0; i < keys.size() && size_t(i) < vals.size(); ++i)
        if (!keys[i].isEmpty())
            out.emplace_back(keys[i], vals[size_t(i)]);
    return out;
}

std::vector<QString> vec(const QStringList& l)
{
    return std::vector<QString>(l.begin(), l.end());
}

using pwdxf::fontKey;

} // namespace

void PwDxfSettings::SetDXFImportLineType(const QStringList& cDxfLineNames, const std::vector<int>& nType)
{
    importLineTypes_ = zipped(cDxfLineNames, nType);
}

void PwDxfSettings::SetDXFImportFont(const QStringList& cDxfFontNames, const QStringList& cFontNames)
{
    importFonts_ = zipped(cDxfFontNames, vec(cFontNames));
}

void PwDxfSettings::SetDXFImportLayer(const QStringList& cSourceNames, const QStringList& cTargetNames)
{
    importLayers_ = zipped(cSourceNames, vec(cTargetNames));
}

void PwDxfSettings::SetDXFExportFont(const QStringList& cKsFontNames, const QStringList& cDxfFontNames)
{
    exportFonts_ = zipped(cKsFontNames, vec(cDxfFontNames));
}

void PwDxfSettings::SetDXFExportLayer(const QStringList& cKsLayerNames, const QStringList& cDxfLayerNames)
{
    exportLayers_ = zipped(cKsLayerNames, vec(cDxfLayerNames));
}

// A table the user set wins for every index it covers, and the rule below serves the rest: 17
// gives 0 and 255 gives 14. Numbers outside 1 to 255 become 0.
int PwDxfSettings::importColor(int dxfColor) const
{
    if (dxfColor >= 0 && size_t(dxfColor) < importColor_.size())
        return importColor_[size_t(dxfColor)];
    // As the mapping dialog proposes: DXF colour n to drawing colour (n - 1) mod 16.
    return dxfColor >= 1 && dxfColor <= 255 ? (dxfColor - 1) % 16 : 0;
}

// The user's pairs are searched before the built-in names, so they can override these. An unknown
// name becomes type 0.
int PwDxfSettings::importLineType(const QString& dxfName) const
{
    for (const auto& [name, type] : importLineTypes_)
        if (name.compare(dxfName, Qt::CaseInsensitive) == 0)
            return type;
    static const std::pair<const char*, int> builtin[] = {{"DASHED", 1}, {"CENTER", 2},   {"DASHDOT", 2},
                                                          {"PHANTOM", 3}, {"DIVIDE", 3}, {"DOT", 4},
                                                          {"HIDDEN", 6}};
    for (const auto& [name, type] : builtin)
        if (dxfName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return type;
    return 0;
}

// Both sides go through fontKey before they are compared. An entry with an empty target is passed
// over, so a later entry for the same font can still apply.
QString PwDxfSettings::importFont(const QString& dxfFont, const QString& fallback) const
{
    const QString key = fontKey(dxfFont);
    for (const auto& [name, font] : importFonts_)
        if (fontKey(name) == key && !font.isEmpty())
            return font;
    return fallback;
}

QString PwDxfSettings::importLayer(const QString& dxfLayer) const
{
    // List order decides: "*" fits any layer, so entries after it are never reached.
    for (const auto& [src, dst] : importLayers_)
        if (src == QLatin1String("*") || src.compare(dxfLayer, Qt::CaseInsensitive) == 0)
            return dst;
    return dxfLayer;
}

int PwDxfSettings::exportColor(int color) const
{
    // Without a table entry the result is colour + 1, which undoes the import rule for colours 0
    // to 15. The clamp keeps it a valid number: 300 becomes 255.
    const int c = color >= 0 && size_t(color) < exportColor_.size() ? exportColor_[size_t(color)] : color + 1;
    return std::clamp(c, 1, 255);
}

QString PwDxfSettings::exportLineType(int lineType) const
{
    if (lineType >= 0 && lineType < exportLineNames_.size() && !exportLineNames_[lineType].isEmpty())
        return exportLineNames_[lineType];
    return QStringLiteral("CONTINUOUS");
}

QString PwDxfSettings::exportFont(const QString& font) const
{
    for (const auto& [ks, dxf] : exportFonts_)
        if (ks.compare(font, Qt::CaseInsensitive) == 0 && !dxf.isEmpty())
            return dxf;
    return QStringLiteral("STANDARD");
}

// Layer names are compared with regard to case here, unlike the font names above.
QString PwDxfSettings::exportLayer(const QString& layerName) const
{
    for (const auto& [ks, dxf] : exportLayers_)
        if (ks == layerName && !dxf.isEmpty())
            return dxf;
    return layerName;
}

QString PwDxfNotTaken::text() const
{
    QStringList lines;
    for (const auto& [kind, n] : kinds)
        lines << QStringLiteral("%1: %2 個").arg(kind).arg(n);
    return lines.join(QLatin1Char('\n'));
}

namespace PwDxf {

bool LoadDXFFile(PwDocument& doc, const PwDxfSettings& s, const QString& cPath, QString* error, PwDxfNotTaken* notTaken)
{
    // Cleared before anything can fail, so a refused file does not leave the counts of an earlier
    // import behind.
    if (notTaken)
        notTaken->kinds.clear();
    const QString shown = QDir::toNativeSeparators(cPath);
    QByteArray bytes;
    QString why;
    if (!ptext::readFile(cPath, bytes, &why)) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("ファイル「%1」を読み込めません。").arg(shown) : why;
        return false;
    }
    // The whole file is read and checked before the drawing is touched.
    pwdxf::Model m;
    bool ok = false;
    try {
        // The parser only fills m, so running out of memory here ends in the same refusal as a
        // damaged file.
        ok = pwdxf::readModel(std::string_view(bytes.constData(), size_t(bytes.size())), m, why);
    } catch (const std::bad_alloc&) {
        why = QStringLiteral("メモリが足りません。");
        ok = false;
    }
    if (!ok) {
        if (error)
            *error = QStringLiteral("ファイル「%1」はDXFファイルとして読み込めません。%2").arg(shown, why);
        return false;
    }
    PwDxfNotTaken skipped;
    // The emitter overwrites the current line and text attributes for the figures it places, hence
    // the push before it and the pop after.
    doc.PushAttr();
    // The DXF's own folder goes along because image files are looked for relative to it.
    pwdxf::putInto(doc, s, m, QFileInfo(cPath).absolutePath(), skipped);
    doc.PopAttr();
    if (notTaken)
        *notTaken = std::move(skipped);
    return true;
}

bool SaveDXFFile(const PwDocument& doc, const PwDxfSettings& s, const QString& cPath, QString* error)
{
    QString why;
    // An empty reason from replaceFile gets the general message instead, so the user is not shown
    // a blank error.
    if (!ptext::replaceFile(cPath, pwdxf::writeDxf(doc, s), &why, false)) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("ファイル「%1」を保存できません。").arg(QDir::toNativeSeparators(cPath)) : why;
        return false;
    }
    return true;
}

} // namespace PwDxf
