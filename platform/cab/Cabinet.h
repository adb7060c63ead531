#pragma once
// Cabinet (.cab) archives: writing with MSZIP, listing and extraction that never writes
// outside the destination folder. Stored names use "\" between folders; a name flagged UTF-8
// is read as UTF-8, any other as CP932. Every failure comes back with a Japanese reason.
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace cab {

struct Entry {
    QString name;  // as stored, decoded; "\" between folders
    bool utf8 = false;
    quint32 size = 0;
    QDateTime time; // local time as stored; invalid when the archive holds none
};

struct PackFile {
    QString source; // file to read
    QString name;   // stored name, "\" between folders
};

// Called before each file with its place and the count; false stops the work.
using Progress = std::function<bool(int index, int count, const QString& name)>;

// Writes one cabinet (never split) holding the files in the given order, MSZIP compressed,
// names in CP932 (UTF-8, flagged, for a name CP932 cannot hold). The archive is replaced whole
// or, on any failure or stop, left as it was.
bool write(const QString& archive, const QList<PackFile>& files, QString* error = nullptr,
           const Progress& progress = {});

// Every file under folder at any depth, names relative to it ("sub\x.ini"), files of a folder
// before its subfolders, each by name. Links are not followed.
QList<PackFile> folderFiles(const QString& folder);
bool packFolder(const QString& archive, const QString& folder, QString* error = nullptr,
                const Progress& progress = {});

// The entries in archive order. False for a file that is not a whole, single cabinet.
bool list(const QString& archive, QList<Entry>& entries, QString* error = nullptr);

// Why a stored name may not be extracted (absolute, drive, "..", "." or empty parts, too
// long); empty when it may.
QString nameRefusal(const QString& name);

// Extracts the entries (with a filter, only those whose whole name equals it without regard to
// case) below destination, creating folders as needed. Everything is first extracted into a
// private folder inside destination and checked, then moved into place, so a damaged archive,
// a refused name, a link that would lead outside the folder or a stop leaves no file written.
// The number of entries extracted, or -1 with the reason.
int extract(const QString& archive, const QString& destination, QString* error = nullptr,
            const QString& filter = {}, const Progress& progress = {});

} // namespace cab
