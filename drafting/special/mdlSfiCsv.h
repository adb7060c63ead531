#pragma once
// The program's own reader of element files (.sfi): adds the normal elements the file describes
// to a drawing, with the attributes, layer and group its lines give.
#include <QString>
#include <QStringList>

class PwDocument;

namespace mdlSfiCsv {

// Fields of one element-file line: commas separate, a quoted field keeps its commas and takes
// "" as one quote.
QStringList SplitSfiFields(const QString& line);

// Reads the file into the drawing. False when it could not be opened or a line failed; the
// reason is shown, and the elements added before the failing line stay.
bool LoadSfiCsv(PwDocument* pw, const QString& path);

} // namespace mdlSfiCsv
