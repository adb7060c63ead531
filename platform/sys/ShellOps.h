#pragma once
// The shell's file operation: copy, move, rename and delete of files and folders (whole trees),
// with wildcards in the last component of a source, overwrite and delete confirmations through
// the message service, and errors shown unless asked not to.
#include <QStringList>

namespace psys {

enum : int { FO_MOVE = 1, FO_COPY = 2, FO_DELETE = 3, FO_RENAME = 4 };

enum : int {
    FOF_MULTIDESTFILES = 0x0001, // one target per source
    FOF_SILENT = 0x0004,
    FOF_NOCONFIRMATION = 0x0010, // overwrite and delete without asking
    FOF_ALLOWUNDO = 0x0040,      // delete to the trash
    FOF_FILESONLY = 0x0080,      // wildcards match files only
    FOF_SIMPLEPROGRESS = 0x0100,
    FOF_NOCONFIRMMKDIR = 0x0200,
    FOF_NOERRORUI = 0x0400,
};

// Results: 0 success; ShellCancelled when the user cancelled; another non-zero value on failure.
enum : int { ShellOk = 0, ShellCancelled = 1223, ShellNoSource = 0x7C, ShellFailed = 0x402,
             ShellSameFile = 0x71, ShellIntoItself = 0x75 };

int shellFileOperation(int op, const QStringList& from, const QStringList& to, int flags);

// The NUL-separated, double-NUL-ended list form.
QStringList splitNulList(const QString& list);

} // namespace psys
