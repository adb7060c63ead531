#pragma once
// Foreign DWG drawings through the outside converter program.
#include <QString>

class QWidget;

namespace mdlDwgConvert {

extern const char* const kConverterSection;   // "DWGConverter"
extern const char* const kConverterProgram;   // the converter's program file name

// The converter's path from Settings.ini [section] path when that file exists and its path holds
// the program name; otherwise the user is asked to install it or to point at it.
QString LocateDwgConverter(const QString& section, const QString& programName, QWidget* owner = nullptr);

// Converts one DWG file in a work folder private to this program instance and returns the DXF
// file made, "" when none was made, the converter is missing or anything failed.
QString ConvertDwgFiles(const QString& dwgPath);

// The folder ConvertDwgFiles works in (created on first use).
QString DwgWorkFolder();

// The page offered for installing the converter (a setting: Settings.ini [DWGConverter] download).
QString ConverterDownloadPage();

} // namespace mdlDwgConvert
