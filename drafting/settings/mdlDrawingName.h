#pragma once
// Drawing names as file names: a drawing is saved as <project folder>/<name>.sdr, so a name that
// holds a folder separator, a drive or ".." would read or write a file outside the project.
#include <QString>

namespace mdlDrawingName {

// False for an empty name, one with "/", "\", ":" or a control character, and "." or "..".
bool IsSafeDrawingName(const QString& name);

// The message for a refused name (the name in place of %1).
QString RefusedNameMessage(const QString& name);

} // namespace mdlDrawingName
