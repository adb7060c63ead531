/*
 * Turns the comma-separated rows of one route kind in PipeAutoSet.ini into pipe and sump records.
 * LoadAutoPipingSettings picks the route kind, walks the numbered rows in order and passes those
 * with more than one field to fillPipe or fillSump, as the first field tells, so row order decides
 * the array slot. fillSump also derives a drawing style by way of the shared current special
 * attribute record, which it borrows and puts back.
 */
#include "mdlPipeAutoSettings.h"

#include "bars/mdlPanelRecords.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "sys/MessageService.h"

#include <QDir>
#include <stdexcept>

namespace mdlPipeAutoSettings {

namespace {
const QString kSection = QStringLiteral("設定");

// False for a row that is too short or a field that is not a number; the callers then keep the
// value the record already had.
bool number(const QStringList& f, int i, double& v)
{
    return i < f.size() && mdlPanelRecords::IsNumber(f[i].trimmed(), v);
}

QString field(const QStringList& f, int i) { return i < f.size() ? f[i] : QString(); }

void fillPipe(mdlSelmPipe::PipeRecord& p, short kind, const QStringList& f)
{
    p.SupplyKind = kind;
    p.SewerKind = kind;
    p.PipeName = field(f, 3);
    double v = 0;
    if (number(f, 4, v))
        p.Diameter = v;
    if (number(f, 5, v))
        p.PipeHeight = v;
    if (number(f, 6, v))
        p.Slope = v;
    p.PutKind = 0;
    p.PipeGL = 0;
    // Copied after field 5 has been read, so it follows the row's height or, without one, the
    // height the record had before.
    p.BaseHeight = p.PipeHeight;
    p.RouteNo = 1;
    mdlToolboxCatalog::CatalogOption o;
    if (mdlToolboxCatalog::FindCatalogEntry(p.PipeName, o)) {
        p.PartName = mdlPanelRecords::OptionText(o, 14);
        p.TallyName = mdlPanelRecords::OptionText(o, 15);
        if (mdlPanelRecords::IsNumber(mdlPanelRecords::OptionText(o, 16), v))
            p.HeaderValue = v;
    }
}

void fillSump(mdlSelmPart::PartRecord& s, mdlZsh::DrawAttrRecord& style, int order, short kind, const QStringList& f)
{
    s.SewerKind = kind;
    s.SumpSewerKind = kind;
    // The slot decides the kind: slot 0 gives 0, slots 1 and 2 give 1, slots 3 and 4 give 2.
    s.SumpKind = order == 0 ? 0 : (order < 3 ? 1 : 2);
    s.IdentName = field(f, 3);
    double v = 0;
    if (number(f, 4, v))
        s.SumpDiameter = v;
    if (number(f, 5, v))
        s.SumpDepth = v;
    if (number(f, 6, v))
        s.GL = v;
    if (number(f, 7, v))
        s.CoverDepth = v;
    if (number(f, 8, v))
        s.MudDepth = v;
    if (number(f, 9, v))
        s.SealDepth = v;
    if (number(f, 10, v))
        s.DropStep2 = v;
    if (number(f, 11, v))
        s.Scale = v;
    if (number(f, 12, v))
        s.TrapKind = short(v);
    s.ShownSumpNo = 0;
    // Fields 5 and 10 must both have been read by now: a depth of 600 with a step of 50 leaves
    // DropStep 50 and SumpDepth 550.
    s.DropStep = s.DropStep2;
    // The record keeps the depth net of the step.
    s.SumpDepth -= s.DropStep2;
    mdlToolboxCatalog::CatalogOption o;
    if (mdlToolboxCatalog::FindCatalogEntry(s.IdentName, o)) {
        s.PartName = mdlPanelRecords::OptionText(o, 0);
        s.DisplayName = s.PartName;
        s.CatPartName = mdlPanelRecords::OptionText(o, 14);
        s.TallyName = mdlPanelRecords::OptionText(o, 15);
    }
    mdlSelmPart::Definition def;
    mdlSelmPart::LoadPartDefinition(400, s.PartName, def, false);
    // The style call takes no sump, so the sump is described through this shared record. It is
    // blanked first so that no field of an earlier element affects the style, and restored
    // afterwards for its other users.
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    const mdlZsh::SpecialAttrRecord saved = a;
    a = {};
    a.TypeCode = 400;
    a.HotWater = s.SupplyKind;
    a.Name = s.IdentName;
    a.Kind = s.PutKind;
    a.Diameter = s.SumpDiameter;
    a.SewerKind = s.SewerKind;
    a.SumpType = s.SumpKind;
    style = {};
    mdlZsh::GetSpecialElementStyle(style);
    a = saved;
}
}  // namespace

QString SettingsFilePath()
{
    return QDir(mdlSystemPath::AreaWorkFolder()).filePath(QStringLiteral("PipeAutoSet.ini"));
}

bool LoadAutoPipingSettings(AutoPipingSettings& st)
{
    const QString path = SettingsFilePath();
    bool missing = false;
    bool result = false;
    try {
        // Without a TYPE the caller's RouteKind stays in force and reading goes on. Text that is
        // not a number becomes route kind 0, which is what toInt returns on failure.
        const QString type = mdlIniFile::ReadIniValue(path, kSection, QStringLiteral("TYPE"));
        if (!type.isEmpty())
            st.RouteKind = short(type.trimmed().toInt());
        else
            missing = true;
        const bool sewer = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer;
        const int rows = sewer ? 6 : 2;
        int pipes = 0, sumps = 0;
        result = true;
        for (int r = 1; r <= rows; ++r) {
            // Row 3 of route kind 2 has the key 2_3. The first empty value ends the loop, and rows
            // filled before it stay filled.
            const QString value =
                mdlIniFile::ReadIniValue(path, kSection, QStringLiteral("%1_%2").arg(st.RouteKind).arg(r));
            if (value.isEmpty()) {
                missing = true;
                result = false;
                break;
            }
            const QStringList f = value.split(QLatin1Char(','));
            // A row without a comma counts as present but unused: it takes no slot and leaves the
            // result True.
            if (f.size() == 1)
                continue;
            double flag = 0;
            if (!mdlPanelRecords::IsNumber(f[0].trimmed(), flag))
                throw std::runtime_error("row flag");
            if (flag == 0) {
                // A row beyond the three pipe or five sump slots throws rather than writing past
                // the array; the catch below turns that into False.
                if (pipes >= 3)
                    throw std::runtime_error("pipe rows");
                fillPipe(st.PipeRows[pipes], st.RouteKind, f);
                ++pipes;
            } else {
                if (sumps >= 5)
                    throw std::runtime_error("sump rows");
                fillSump(st.SumpRows[sumps], st.SumpStyles[sumps], sumps, st.RouteKind, f);
                ++sumps;
            }
        }
    } catch (const std::exception&) {
        result = false;
    }
    if (missing)
        psys::MessageBox(QStringLiteral("自動配管設定がされていません"), QStringLiteral("自動配管"),
                         psys::MB_OK | psys::MB_ICONEXCLAMATION);
    return result;
}

}  // namespace mdlPipeAutoSettings
