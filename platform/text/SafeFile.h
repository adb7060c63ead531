#pragma once
// Whole-file reading, and replacement that never leaves a torn file.
#include <QByteArray>
#include <QString>
#include <functional>

namespace ptext {

// Writes a temporary file beside the file (<path>.tmp.<pid>-<tag>, a name of its own for each
// write, locked while it is written), flushes it to disk, makes the new <path>.bak (when keepBak)
// as a locked temporary copy of the old file renamed over the old .bak, then renames the new file
// into place. On failure the old file and its .bak stay whole, and false is returned with a
// Japanese error (one that says the disk is full when it is). Temporaries of this file left by
// writers that are gone are removed first.
bool replaceFile(const QString& path, const QByteArray& data, QString* error = nullptr,
                 bool keepBak = true);

bool readFile(const QString& path, QByteArray& data, QString* error = nullptr);

// Removes the temporaries replaceFile made in folder whose writer is gone: names of the pattern
// above (or <path>.bak.tmp.<pid>-<tag>), regular files of this user, no lock held on them, and
// their writer's process no longer running. Nothing else is touched. Answers how many went.
int removeStaleTemporaries(const QString& folder);

// The temporary name a writer with that process id and tag uses for path (bak: for its .bak).
QString temporaryName(const QString& path, qint64 pid, quint32 tag, bool bak = false);

// Test hook: makes one step of replaceFile fail, as the system error given would.
enum class SafeFileStep { None, Open, Write, Flush, Backup, Rename };
void setSafeFileFault(SafeFileStep step, int systemError = 5 /* EIO */);

} // namespace ptext
