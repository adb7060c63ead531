#pragma once
// The figures of a read DXF model put into a drawing through its own add members.
#include "PwDxfModel.h"

class PwDocument;
class PwDxfSettings;
struct PwDxfNotTaken;

namespace pwdxf {

/// `folder` is the DXF file's own, where image files named without a folder are looked for.
void putInto(PwDocument& doc, const PwDxfSettings& s, const Model& m, const QString& folder, PwDxfNotTaken& notTaken);

} // namespace pwdxf
