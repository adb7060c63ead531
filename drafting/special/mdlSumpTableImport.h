#pragma once
// Reads an edited material list (its sewer pipe and sump tag tables) back into the pipe and
// sump records of the drawing.
#include <QString>

class Plotweaver;

namespace mdlDrwFrame {

// Stops at the first line that does not read, with its number shown; rows before it stay written.
bool ImportSumpTableCsv(::Plotweaver* control, const QString& path);

} // namespace mdlDrwFrame
