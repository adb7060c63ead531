#pragma once
// Part and pipe records filled from a catalogue entry, as the placing commands fill them from
// their own entry; the pickers' previews and the attribute panel share them.
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

namespace mdlPanelRecords {

// The catalogue option's text i, empty when the entry lacks it; its number, fallback when not numeric.
QString OptionText(const mdlToolboxCatalog::CatalogOption& o, int i);
double OptionNumber(const mdlToolboxCatalog::CatalogOption& o, int i, double fallback = 0);
bool IsNumber(const QString& text, double& value);

void PartFromCatalog(const mdlToolboxCatalog::CatalogEntry& entry, mdlSelmPart::PartRecord& rec);
void PipeFromCatalog(const mdlToolboxCatalog::CatalogEntry& entry, mdlSelmPipe::PipeRecord& rec);

}  // namespace mdlPanelRecords
