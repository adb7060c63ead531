#pragma once
// Whole-file reading, and replacement that never leaves a torn file.
#include <QByteArray>
#include <QString>
#include <functional>

namespace ptext {

// Writes <path>.tmp (or <path>.tmpN when another write is using that name) beside the file, flushes it to disk, keeps the old file as <path>.bak
// (when keepBak), then renames the new one into place. On failure the old file stays whole
// (or, if it was already moved aside, is put back), and false is returned with a Japanese error.
bool replaceFile(const QString& path, const QByteArray& data, QString* error = nullptr,
                 bool keepBak = true);

bool readFile(const QString& path, QByteArray& data, QString* error = nullptr);

// Test hook: makes one step of replaceFile fail.
enum class SafeFileStep { None, Open, Write, Flush, Backup, Rename };
void setSafeFileFault(SafeFileStep step);

} // namespace ptext
