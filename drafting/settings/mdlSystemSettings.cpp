/*
 * Moves the user-changeable settings between Settings.ini and memory, where they are split between
 * mdlSystemFile::System() and the local g_values. LoadSystemSettings lays the ini values over what
 * is already there, and SaveSystemSettings writes both stores back in the same comma-separated
 * field order, so a change to one method needs its match in the other. Corner and fillet defaults
 * stay as string lists and are converted on access. The file path is asked of SettingsIniPath at
 * each read and write.
 */
#include "mdlSystemSettings.h"

#include "mdlIniFile.h"
#include "mdlRecordFile.h"
#include "mdlSystemFile.h"
#include "mdlSystemPath.h"

using mdlIniFile::ReadIniValue;
using mdlIniFile::WriteIniValue;
using mdlRecordFile::fmtDouble;
using mdlRecordFile::toDouble;
using mdlRecordFile::toInt;

namespace mdlSystemSettings {

namespace {
SystemSettingsValues g_values;
const QString kSys = QStringLiteral("SystemSetting");
const QString kDef = QStringLiteral("SysDefaultSetting");
const QString kPrint = QStringLiteral("CurrentPrintSetting");
const QString kDragKey = QStringLiteral("簡易ﾄﾞﾗｯｸﾞ表示");

QStringList list(const QString& section, const QString& key)
{
    const QString v = ReadIniValue(mdlSystemPath::SettingsIniPath(), section, key);
    // Splitting an empty string would give a list with one empty element, which would pass the
    // size checks in LoadSystemSettings as if the key were present.
    return v.isEmpty() ? QStringList() : v.split(QLatin1Char(','));
}
bool put(const QString& section, const QString& key, const QStringList& v)
{
    return WriteIniValue(mdlSystemPath::SettingsIniPath(), section, key, v.join(QLatin1Char(',')));
}
// The 64-bit parameter lets quint32 colours through without turning negative.
QString n(qint64 v) { return QString::number(v); }
} // namespace

SystemSettingsValues& Values() { return g_values; }

SelectionSettings GetSelectionSettings() { return {g_values.SelectPoly, g_values.AddSel, g_values.SelModeLRReverse}; }

namespace {
CornerDefaults cornerFrom(const QStringList& l)
{
    // Starts from the struct's own defaults and passes each as the fallback for its field, so an
    // empty or short list still gives a complete record.
    CornerDefaults c;
    c.Mode = toInt(l, 0, c.Mode);
    c.Length1 = toDouble(l, 1, c.Length1);
    c.Length2 = toDouble(l, 2, c.Length2);
    c.Length3 = toDouble(l, 3, c.Length3);
    c.Cut1 = toInt(l, 4, c.Cut1);
    c.Value1 = toInt(l, 5, c.Value1);
    c.Cut2 = toInt(l, 6, c.Cut2);
    c.Value2 = toInt(l, 7, c.Value2);
    return c;
}
QStringList cornerTo(const CornerDefaults& c)
{
    // The order must match the indexes in cornerFrom: mode, three lengths, then two cut and value
    // pairs.
    return {QString::number(c.Mode), fmtDouble(c.Length1), fmtDouble(c.Length2), fmtDouble(c.Length3),
            QString::number(c.Cut1), QString::number(c.Value1), QString::number(c.Cut2), QString::number(c.Value2)};
}
} // namespace

CornerDefaults GetCornerDefaults() { return cornerFrom(g_values.Corner); }
FilletDefaults GetFilletDefaults() { return cornerFrom(g_values.Fillet); }
// Changes memory only; the list reaches Settings.ini with the next full SaveSystemSettings.
void SetCornerDefaults(const CornerDefaults& c) { g_values.Corner = cornerTo(c); }
void SetFilletDefaults(const FilletDefaults& f) { g_values.Fillet = cornerTo(f); }

namespace {
std::function<void(double, double)> g_baseApplier;
bool g_keepAtPaperOrigin = false;
}

// Setting an empty function switches the callback off, as SetBasePoint tests it before the call.
void SetBasePointApplier(std::function<void(double, double)> applier) { g_baseApplier = std::move(applier); }
bool& KeepBaseAtPaperOrigin() { return g_keepAtPaperOrigin; }

void SetBasePoint(double x, double y)
{
    // The new point is stored before the applier runs, so an applier that reads System() already
    // sees it. Mode 0 selects the base point, and an explicit point ends the hold at the paper
    // origin.
    mdlSystemFile::SystemSettings& s = mdlSystemFile::System();
    s.BaseX = x;
    s.BaseY = y;
    s.BaseMode = 0;
    g_keepAtPaperOrigin = false;
    if (g_baseApplier)
        g_baseApplier(x, y);
}

void LoadSystemSettings()
{
    // Values present before the call serve as fallbacks: a key that is missing or too short leaves
    // its group as it was.
    mdlSystemFile::SystemSettings& s = mdlSystemFile::System();
    SystemSettingsValues& v = g_values;
    QStringList l;
    // Fields are target size, switch, then up to seven flags. "8,1,1,0" sets size 8, switches
    // snapping on, sets the first two flags to 1 and 0 and leaves the other five alone.
    if ((l = list(kSys, QStringLiteral("Snap"))).size() >= 2) {
        s.TargetSize = toInt(l, 0, s.TargetSize);
        v.SnapSwitch = toInt(l, 1) > 0 ? 1 : 0;
        for (int i = 0; i < 7 && 2 + i < l.size(); ++i)
            s.SnapFlags[i] = toInt(l, 2 + i);
    }
    if ((l = list(kSys, QStringLiteral("Angle"))).size() >= 1) {
        s.AngleMode = toInt(l, 0);
        s.BaseAngle = toDouble(l, 1, s.BaseAngle);
        s.CorrectionAngle = toDouble(l, 2, s.CorrectionAngle);
        v.DragStepAngle = toDouble(l, 3, v.DragStepAngle);
    }
    if ((l = list(kSys, QStringLiteral("BaseMode"))).size() >= 1) {
        s.BaseMode = toInt(l, 0, s.BaseMode);
        s.BaseX = toDouble(l, 1, s.BaseX);
        s.BaseY = toDouble(l, 2, s.BaseY);
        s.BaseMark = toInt(l, 3, s.BaseMark);
    }
    // Single-value keys need no size check, because the current value is handed over as the
    // fallback for an empty list.
    v.SelectPoly = toInt(list(kSys, QStringLiteral("SelectPoly")), 0, v.SelectPoly);
    v.AddSel = toInt(list(kSys, QStringLiteral("AddSel")), 0, v.AddSel);
    v.SelModeLRReverse = toInt(list(kSys, QStringLiteral("SelModeLRReverse")), 0, v.SelModeLRReverse);
    if ((l = list(kSys, QStringLiteral("SystemCol"))).size() >= 9)
        for (int i = 0; i < 9; ++i)
            s.Colors.SystemColours[i] = quint32(toDouble(l, i, s.Colors.SystemColours[i]));
    if ((l = list(kSys, QStringLiteral("UserCol"))).size() >= 1) {
        // The stored count is limited to the colours that really follow it and to the 16 slots.
        // "5,255,65280" has two colours after the count, so UserCount becomes 2.
        s.Colors.UserCount = std::clamp(toInt(l, 0), 0, std::min(16, int(l.size() - 1)));
        for (int i = 0; i < s.Colors.UserCount; ++i)
            s.Colors.UserColours[i] = quint32(toDouble(l, 1 + i));
    }
    // The whole group is taken or none of it: three flags, the interval and the save confirmation.
    if ((l = list(kSys, QStringLiteral("AutoSave"))).size() >= 5) {
        for (int i = 0; i < 3; ++i)
            s.AutoSaveFlags[i] = toInt(l, i);
        s.AutoSaveInterval = toDouble(l, 3, s.AutoSaveInterval);
        s.SaveConfirm = toInt(l, 4, s.SaveConfirm);
    }
    if ((l = list(kSys, QStringLiteral("Cursor"))).size() >= 2) {
        v.CursorType = toInt(l, 0);
        v.CursorSize = toInt(l, 1, v.CursorSize);
    }
    v.Zoom = toDouble(list(kSys, QStringLiteral("Zoom")), 0, v.Zoom);
    v.ViewZoomMode = toInt(list(kSys, QStringLiteral("ViewZoomMode")), 0, v.ViewZoomMode);
    s.PointSize = toInt(list(kSys, QStringLiteral("PointViewSize")), 0, s.PointSize);
    if ((l = list(kSys, QStringLiteral("ToolSizeBAR"))).size() >= 3)
        for (int i = 0; i < 3; ++i)
            s.BarSize[i] = toInt(l, i, s.BarSize[i]);
    if ((l = list(kSys, QStringLiteral("ToolSizeBOX"))).size() >= 3)
        for (int i = 0; i < 3; ++i)
            s.BoxSize[i] = toInt(l, i, s.BoxSize[i]);
    if ((l = list(kSys, QStringLiteral("Grid"))).size() >= 2) {
        s.Grid.Display = toInt(l, 0);
        s.Grid.Snap = toInt(l, 1);
        // The limit keeps a damaged count from causing a long run of look-ups.
        const int count = std::clamp(toInt(l, 2), 0, 100);
        v.GridSelected = toInt(l, 3);
        QVector<mdlSystemFile::GridPreset> presets;
        for (int i = 0; i < count; ++i) {
            const QStringList g = list(kSys, QStringLiteral("Grid%1").arg(i));
            // Presets must be numbered without gaps: with count 3 but only Grid0 and Grid2 in the
            // file, just Grid0 is loaded.
            if (g.isEmpty())
                break;
            // Each loaded preset is marked in use. Missing divisions become 1, while missing
            // spacings and angle become 0.
            presets.push_back({1, g.value(0), QString(), toInt(g, 2), toInt(g, 3), toInt(g, 4, 1), toInt(g, 5, 1), toInt(g, 6)});
            presets.back().Unused = g.value(1);   // the 3-D flag, kept as text
        }
        // If no preset could be read, those already in memory stay, which is why the count below
        // is taken from the stored list and not from the ini.
        if (!presets.isEmpty())
            s.Grid.Presets = presets;
        v.GridPresetCount = int(s.Grid.Presets.size());
    }
    if ((l = list(kSys, QStringLiteral("OffSetMove"))).size() >= 2) {
        v.OffSetMoveX = toDouble(l, 0);
        v.OffSetMoveY = toDouble(l, 1);
    }
    if ((l = list(kSys, kDragKey)).size() >= 1) {
        v.DragSimpleDisp = toInt(l, 0);
        v.DragSimpleCount = toInt(l, 1, v.DragSimpleCount);
    }
    v.PreSaveStep = ReadIniValue(mdlSystemPath::SettingsIniPath(), kSys, QStringLiteral("SaveBeforeStep"));
    // Unlike the values above, these lists are replaced outright, so a missing key empties them.
    // SaveSystemSettings skips empty lists accordingly.
    v.NorCmd = list(kDef, QStringLiteral("NorCmd"));
    v.House = list(kDef, QStringLiteral("House"));
    v.Corner = list(kDef, QStringLiteral("Corner"));
    v.Fillet = list(kDef, QStringLiteral("Fillet"));
    v.PrintLineWidth = list(kPrint, QStringLiteral("LineWidth"));
}

bool SaveSystemSettings(int part)
{
    // Writes the grid keys first, and part 6 stops after them; any other part writes the full set.
    // A failed key does not stop the rest, and the result is false if one of the writes failed.
    const mdlSystemFile::SystemSettings& s = mdlSystemFile::System();
    const SystemSettingsValues& v = g_values;
    bool ok = true;
    // Grid keys.
    QStringList g{n(s.Grid.Display), n(s.Grid.Snap), n(s.Grid.Presets.size()), n(v.GridSelected)};
    // The call stands left of && on purpose: with ok first, one failure would short-circuit the
    // writes that follow.
    ok = put(kSys, QStringLiteral("Grid"), g) && ok;
    for (int i = 0; i < s.Grid.Presets.size(); ++i) {
        const mdlSystemFile::GridPreset& p = s.Grid.Presets[i];
        // An empty second field is written as "0". Keys left over from a longer list do no harm,
        // since loading goes by the count in the Grid key.
        ok = put(kSys, QStringLiteral("Grid%1").arg(i),
                 {p.Name, p.Unused.isEmpty() ? QStringLiteral("0") : p.Unused, n(p.SpacingX), n(p.SpacingY), n(p.DivisionsX), n(p.DivisionsY), n(p.Angle)}) && ok;
    }
    if (part == 6)
        return ok;
    QStringList snap{n(s.TargetSize), n(v.SnapSwitch)};
    // value(i) yields 0 for a flag the vector does not have, so seven flags are written in any
    // case.
    for (int i = 0; i < 7; ++i)
        snap << n(s.SnapFlags.value(i));
    ok = put(kSys, QStringLiteral("Snap"), snap) && ok;
    ok = put(kSys, QStringLiteral("Angle"), {n(s.AngleMode), fmtDouble(s.BaseAngle), fmtDouble(s.CorrectionAngle), fmtDouble(v.DragStepAngle)}) && ok;
    ok = put(kSys, QStringLiteral("BaseMode"), {n(s.BaseMode), fmtDouble(s.BaseX), fmtDouble(s.BaseY), n(s.BaseMark)}) && ok;
    ok = put(kSys, QStringLiteral("SelectPoly"), {n(v.SelectPoly)}) && ok;
    ok = put(kSys, QStringLiteral("AddSel"), {n(v.AddSel)}) && ok;
    ok = put(kSys, QStringLiteral("SelModeLRReverse"), {n(v.SelModeLRReverse)}) && ok;
    // The user list begins with its count, which loading relies on: red and green are stored as
    // "2,255,65280". The system colours have a fixed number and need none.
    QStringList sc, uc{n(s.Colors.UserCount)};
    for (quint32 c : s.Colors.SystemColours)
        sc << n(c);
    for (int i = 0; i < s.Colors.UserCount; ++i)
        uc << n(s.Colors.UserColours[i]);
    ok = put(kSys, QStringLiteral("SystemCol"), sc) && ok;
    ok = put(kSys, QStringLiteral("UserCol"), uc) && ok;
    ok = put(kSys, QStringLiteral("AutoSave"), {n(s.AutoSaveFlags[0]), n(s.AutoSaveFlags[1]), n(s.AutoSaveFlags[2]), fmtDouble(s.AutoSaveInterval), n(s.SaveConfirm)}) && ok;
    ok = put(kSys, QStringLiteral("Cursor"), {n(v.CursorType), n(v.CursorSize)}) && ok;
    ok = put(kSys, QStringLiteral("Zoom"), {fmtDouble(v.Zoom)}) && ok;
    ok = put(kSys, QStringLiteral("ViewZoomMode"), {n(v.ViewZoomMode)}) && ok;
    ok = put(kSys, QStringLiteral("PointViewSize"), {n(s.PointSize)}) && ok;
    ok = put(kSys, QStringLiteral("ToolSizeBAR"), {n(s.BarSize[0]), n(s.BarSize[1]), n(s.BarSize[2])}) && ok;
    ok = put(kSys, QStringLiteral("ToolSizeBOX"), {n(s.BoxSize[0]), n(s.BoxSize[1]), n(s.BoxSize[2])}) && ok;
    ok = put(kSys, QStringLiteral("OffSetMove"), {fmtDouble(v.OffSetMoveX), fmtDouble(v.OffSetMoveY)}) && ok;
    ok = put(kSys, kDragKey, {n(v.DragSimpleDisp), n(v.DragSimpleCount)}) && ok;
    // An empty list means nothing was loaded or set, so the key in the file is left alone instead
    // of being blanked.
    if (!v.NorCmd.isEmpty()) ok = put(kDef, QStringLiteral("NorCmd"), v.NorCmd) && ok;
    if (!v.House.isEmpty()) ok = put(kDef, QStringLiteral("House"), v.House) && ok;
    if (!v.Corner.isEmpty()) ok = put(kDef, QStringLiteral("Corner"), v.Corner) && ok;
    if (!v.Fillet.isEmpty()) ok = put(kDef, QStringLiteral("Fillet"), v.Fillet) && ok;
    if (!v.PrintLineWidth.isEmpty()) ok = put(kPrint, QStringLiteral("LineWidth"), v.PrintLineWidth) && ok;
    return ok;
}

QString ReadNormalEndFlag()
{
    // The text is returned uninterpreted; its meaning is up to the caller that also writes it
    // through WriteNormalEndFlag.
    return ReadIniValue(mdlSystemPath::SettingsIniPath(), QStringLiteral("バックアップ"), QStringLiteral("通常終了"));
}

bool WriteNormalEndFlag(const QString& value)
{
    return WriteIniValue(mdlSystemPath::SettingsIniPath(), QStringLiteral("バックアップ"), QStringLiteral("通常終了"), value);
}

QString DwgConverterPath()
{
    // Kept in the same Settings.ini, so with a user copy in place the converter path is that
    // user's own.
    return ReadIniValue(mdlSystemPath::SettingsIniPath(), QStringLiteral("DWGConverter"), QStringLiteral("path"));
}

bool SetDwgConverterPath(const QString& path)
{
    return WriteIniValue(mdlSystemPath::SettingsIniPath(), QStringLiteral("DWGConverter"), QStringLiteral("path"), path);
}

} // namespace mdlSystemSettings
