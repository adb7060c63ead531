#pragma once
// The output settings of one section of the area settings: line and text attributes, columns
// and formats, read into the application record before an output is built.
#include "vorn150d/Vorndef.h"

#include <QString>

// Fills editstr, FORMAT, OUTCOL, OUTROW, lineattr, outattr, outattr1, outattr2, option and
// coltype from the section of rec.AREAINI; every field is overwritten, and the two text
// attributes take their defaults when the section leaves them empty.
void getItemFormat(const QString& section, TAPPINFO& rec);
