#pragma once
// The DXF writer: a drawing as an AC1015 file in CP932, the same bytes for the same drawing.
#include <QByteArray>

class PwDocument;
class PwDxfSettings;

namespace pwdxf {

QByteArray writeDxf(const PwDocument& doc, const PwDxfSettings& s);

} // namespace pwdxf
