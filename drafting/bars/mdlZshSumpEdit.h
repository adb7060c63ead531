#pragma once
// The sump fields of the fixture attribute dialog in the units of the sewer notation.
class frmSWPrtEdit;
namespace mdlSelmPart { struct PartRecord; }

namespace mdlZshSumpEdit {

// Unit labels, formats and texts from SumpLevelTexts, which the caller filled for the sump.
void FillSumpEditDialog(frmSWPrtEdit& form);
// Reads the fields back in mm and as stored; partial leaves the number, scale and bore.
void FillSumpEditValues(const frmSWPrtEdit& form, mdlSelmPart::PartRecord& sump, bool partial);

}  // namespace mdlZshSumpEdit
