#pragma once
// Calls into libvorn3.so and libVornGl.so, loaded by name from the program folder at run time.
// Each wrapper fills a DllParamRecord, marks the library busy for the call and returns the
// export's result; a missing library or export is reported in a warning box and gives 0.
#include "DllParamRecord.h"

#include <QPointF>
#include <QString>

namespace mdlManageDLL {

extern const char* const kVorn3Library;   // "libvorn3.so"
extern const char* const kVornGlLibrary;  // "libVornGl.so"

// The folder the libraries are loaded from (the program folder unless set, e.g. by tests).
void SetDllFolder(const QString& folder);
QString DllFolder();
void UnloadLibraries();

// Resolves an export; on failure shows the warning naming the wrapper and returns nullptr.
vorn::DllExportFn ResolveExport(const char* library, const char* exportName, const QString& wrapper);

// True while a library call runs; the main window refuses to close meanwhile.
bool DllBusy();

// Shows the pending error in a box titled "mdlManageDLL" and clears it.
void ReportDllError(const QString& wrapper);

QString DllGetTmpDir();
int DllGridSum(int mode, const QString& drawTmp, const QString& saveTmp);
int DllTextOut(int mode, const QString& drawTmp, const QString& saveTmp, double a, double b, double c, double d,
               QPointF p, QPointF q, QPointF r);
int DllSheetentryTgt(const QString& text, const QString& input, const QString& output, int& mode,
                     double& v1, double& v2, double& v3, double& v4);
int DllFormEdit(QString& name, const QString& input, const QString& output, int& result);
int DllPartWiz(const QString& type, QString& sizeText, QString& path, double x1, double y1, double x2, double y2);
int DllScanWiz(const QString& input, const QString& output, double& x1, double& y1, double& x2, double& y2, double scale);
int DllLoadSfi(void* control, const QString& path);

// The parameter text of textout (keyword, then eight numbers with two decimals).
QString TextOutParameter(int mode, double a, double b, double c, double d, QPointF p, QPointF q, QPointF r);

} // namespace mdlManageDLL
