#pragma once
// Program state of the line type tool: where its data lies (data root, start-up selection, the
// district and work kind) and the user colour table, filled at start-up.
#include <QString>

#include <array>
#include <cstdint>

namespace mdlFileIO {

extern QString gcDataRoot;       // the data root folder
extern QString gcSelectionFile;  // the Planpick.ini that was found ("" when none)
extern int gnSewer;              // 0 water (上水), 1 sewer (下水)
extern QString gcAreaPath;       // [Apparea] Path as written, without one trailing "\"
extern std::array<std::uint32_t, 16> gnUserColor;  // COLORREF values, red in the low byte
extern int gnUserColorCount;     // how many of them System.vrn gave (0-16)

// The program's own folder; tests point it elsewhere.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// <common documents>/Vorn/<last folder of the program folder> ("quil" in place of "Vorn" when
// the program folder or file name holds "quil"), or the program folder when that root has no
// SystemInf folder. Sets gcDataRoot.
void FindDataRoot();

// Planpick.ini in the data root, else in the program folder (never at a drive root: with no data
// root only the program folder is looked at). True when all three values were read.
bool ReadStartupSelection();

// The USERCOLBLOCK DATA colours of <data root>/SystemInf/System.vrn; a missing or unreadable file
// leaves no colours, without a message.
void ReadLineToolSystemFile();

// The district folder an [Apparea] Path names, as a local path: a Windows path is converted and
// a relative one is taken from the selection file's folder. "" for an empty path.
QString LocalAreaFolder(const QString& areaPath);

// With false: the folder of the current work kind's LineDef.Ini, ending in "/" ("" when no
// district is known). With true: the [Apparea] Path read afresh from the selection file, as a
// local folder.
QString GetLineDefPath(bool fromSelection);

// <area>/WATER or <area>/DRAINAGE of the given work kind, LineDef.Ini; "" without a district.
QString LineDefFileOf(const QString& areaFolder, int sewer);

// Back to the state before start-up (tests).
void ResetState();

} // namespace mdlFileIO
