/*
 * Turns the option texts of a catalogue entry into typed record fields. Both fillers read by
 * option number through OptionText and OptionNumber, so an absent or non-numeric text ends as an
 * empty string or a fallback and does not stop the fill. Fields that belong to another option type
 * are not touched and keep what the record held.
 */
#include "mdlPanelRecords.h"

#include <cmath>

namespace mdlPanelRecords {

using mdlToolboxCatalog::CatalogOption;

QString OptionText(const CatalogOption& o, int i)
{
    return i >= 0 && i < mdlToolboxCatalog::kCatalogOptions && o.Present[size_t(i)] ? o.Text[size_t(i)] : QString();
}

bool IsNumber(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

double OptionNumber(const CatalogOption& o, int i, double fallback)
{
    double v = 0;
    return IsNumber(OptionText(o, i), v) ? v : fallback;
}

void PartFromCatalog(const mdlToolboxCatalog::CatalogEntry& entry, mdlSelmPart::PartRecord& rec)
{
    const CatalogOption& o = entry.Option;
    rec.PartName = rec.DisplayName = OptionText(o, 0).isEmpty() ? entry.Name : OptionText(o, 0);
    rec.PutKind = short(OptionNumber(o, 1));
    rec.Height = OptionNumber(o, 2);
    rec.Diameter = OptionNumber(o, 3);
    rec.SewerKind = rec.SumpSewerKind = OptionNumber(o, 4) != 0 ? 1 : 0;
    rec.SupplyKind = short(OptionNumber(o, 13));
    if (o.OptionType == 6) {
        // Text 3 feeds both Diameter and SumpDiameter, with different fallbacks: left blank, it
        // gives 0 above and 300 here.
        rec.SumpDiameter = OptionNumber(o, 3, 300);
        rec.SumpKind = short(OptionNumber(o, 7));
        rec.SumpDepth = OptionNumber(o, 8, 300);
        rec.SealDepth = OptionNumber(o, 9);
        rec.DropStep = rec.DropHeight = OptionNumber(o, 10);
        rec.MudDepth = OptionNumber(o, 11);
    }
    rec.CatPartName = OptionText(o, 14);
    rec.TallyName = OptionText(o, 15);
    rec.IdentName = OptionText(o, 17);
    rec.KindName = mdlToolboxCatalog::PickSumpKindCode(0, OptionText(o, 18));
}

void PipeFromCatalog(const mdlToolboxCatalog::CatalogEntry& entry, mdlSelmPipe::PipeRecord& rec)
{
    const CatalogOption& o = entry.Option;
    rec.PipeName = OptionText(o, 17).isEmpty() ? entry.Name : OptionText(o, 17);
    rec.PutKind = short(OptionNumber(o, 1));
    rec.PipeHeight = OptionNumber(o, 2);
    rec.Diameter = OptionNumber(o, 3);
    // Only 1 survives here: a catalogue value of 2 becomes 0, while PartFromCatalog keeps it as 2.
    rec.SupplyKind = short(OptionNumber(o, 13)) == 1 ? 1 : 0;
    if (o.OptionType == 8) {
        rec.SewerKind = OptionNumber(o, 4) != 0 ? 1 : 0;
        rec.RouteNo = short(OptionNumber(o, 5));
        rec.Slope = OptionNumber(o, 6);
    }
    rec.PartName = OptionText(o, 14);
    rec.TallyName = OptionText(o, 15);
    rec.HeaderValue = OptionNumber(o, 16);
}

}  // namespace mdlPanelRecords
