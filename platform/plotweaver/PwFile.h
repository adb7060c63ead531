#pragma once
// The control's own files: drawings (.sdr and work copies), print frames (.drf), pattern
// files (.ppp) and part files (.prt, .prp). Saves replace the file in one step, so a failed
// save leaves the old file whole; a file that cannot be read whole and sound is refused with
// a Japanese error and the document stays as it was.
#include "PwFileCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class PwDocument;

namespace PwFile {

/// The kind written follows the extension: .drf print frame, .ppp pattern, else drawing.
// The file it replaces is kept as <name>.bak unless keepBak is false (automatic backups).
bool SaveFile(const PwDocument& doc, const QString& cPath, QString* error = nullptr, bool keepBak = true);
/// Adds the file's elements behind those present (keeping their numbers when the drawing is
/// empty) and takes its layers, palette, line types, draw area, grid and drawing user area.
bool LoadFile(PwDocument& doc, const QString& cPath, QString* error = nullptr);
/// Adds the file's part definitions that the drawing does not hold yet (by name).
bool LoadPartFile(PwDocument& doc, const QString& cPath, QString* error = nullptr);
/// Replaces the drawing's part definitions that the file holds by the file's.
bool ReloadPartFile(PwDocument& doc, const QString& cPath, QString* error = nullptr);
/// Writes the definition of that name with the definitions its members place.
bool SavePartFile(const PwDocument& doc, const QString& cPartName, const QString& cPath, QString* error = nullptr);

// The same as bytes, for the tests and the fuzzer.
QByteArray encodeDrawing(const PwDocument& doc, pwcodec::Kind kind);
bool loadDrawingBytes(PwDocument& doc, QByteArrayView bytes, const QString& pathForMessage, QString* error);

pwcodec::Kind kindForPath(const QString& path);

} // namespace PwFile
