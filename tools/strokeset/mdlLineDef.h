#pragma once
// LineDef.Ini, the user line types of one district and work kind: a profile file in CP932 with
// the sections Name, Pitch and ElementsColor (keyed by line type number 1..N, in order, without
// gaps) and LineDef, CircleDef and ArcDef (element records "type,segment,flag,fields..." keyed
// by element numbers that each section counts by itself). Lengths are stored in tenths of a
// millimetre, angles in degrees; a record's flag 1 is shown, 0 hidden (removed on O K).
#include <QString>
#include <QStringList>

namespace mdlLineDef {

// Values are read whole and keys without a length limit: a cut list written back would lose the
// rest of it, and a cut key list would let a new element take a number already in use.
QString GetIniValue(const QString& file, const QString& section, const QString& key);
bool PutIniValue(const QString& file, const QString& section, const QString& key, const QString& value);
// The section's keys in file order, followed by one empty entry; answers their count.
int GetIniKeys(const QString& file, const QString& section, QStringList& keys);
// Removes the lines of the listed keys from the section (section and keys matched as the profile
// functions match them: trimmed, without regard to case). When something was removed, the file
// is written anew with CR LF line ends and without its empty lines; otherwise it is not touched.
bool PurgeIniKeys(const QString& file, const QString& section, const QStringList& keys);

// The leading number of a text ("12.5mm" 12.5, "" 0, " -3" -3).
double LeadingNumber(const QString& text);
// Rounded to the nearest whole number, halves to even.
long long RoundHalfEven(double v);
// A number as a plain decimal text: 50, 12.5, -0.25 (no exponent).
QString PlainNumber(double v);

// Checks that the file can be taken as a line type file; false with a Japanese reason when it is
// unreadable, too large, or holds bytes that are no CP932 text. A missing file passes.
bool CheckLineDefFile(const QString& file, QString* reason);

// The element sections in the order they are read and written.
inline const QStringList& ElementSections()
{
    static const QStringList s{QStringLiteral("LineDef"), QStringLiteral("CircleDef"), QStringLiteral("ArcDef")};
    return s;
}

} // namespace mdlLineDef
