#pragma once
// Notices to outside programs, in place of a message posted to their top-level window: the
// notice goes to the local socket named after the window class, in the user's private temporary
// folder (noticeSocketPath), as one line of text "<message> <wparam> <lparam>\n" in decimal.
// The sender neither waits for an answer nor learns whether the notice was read.
#include <QString>

namespace psys {

enum : int { WM_USER = 0x0400 };

// "<tempFolder()>/<window class>.notice"; characters other than letters, digits, '-', '_' and
// '.' in the class become '_'.
QString noticeSocketPath(const QString& windowClass);

// True when a listener took the notice; false at once when no one listens there.
bool postNotice(const QString& windowClass, int message = WM_USER, qint64 wParam = 0, qint64 lParam = 0);

} // namespace psys
