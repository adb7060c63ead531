#pragma once
// Loading element files into a drawing without disturbing the user's layer and attributes,
// and the sump attribute code of the sump tables.
#include <QString>

class Plotweaver;

namespace mdlDrwFrame {

// mode 0 through the form editor library's loader, 1 with the program's own reader.
bool LoadSfiFile(::Plotweaver* control, const QString& path, int mode);
bool LoadSfiFileDirect(::Plotweaver* control, const QString& path);
bool LoadSfiFileViaLibrary(::Plotweaver* control, const QString& path);
bool LoadFrameSfiStub(::Plotweaver* control, const QString& path);

// 属性 of a sump row: put kind, sump kind and sewer kind. False for a code outside their ranges.
bool DecodeSumpAttr(int code, short& kind, short& sumpType, short& sewerKind);

} // namespace mdlDrwFrame
