#pragma once
// Packing a folder into a cabinet archive, unpacking one, and checking that an archive holds the
// kind of data its caller expects. Each shows the progress window while it runs.
#include <QString>

class TFormCount;

namespace utild_file {

enum : int { KindProject = 1, KindSettings = 2 };

// Every file under the folder, stored by its path relative to it. False (after a box) when the
// archive could not be written or the user stopped; the archive is then left as it was.
bool PackFolderToCab(const QString& archive, const QString& folder);

// With a destination, extracts every entry below it; with an empty one, extracts nothing. The
// number of entries counted (all, or with a filter those whose whole name equals it without
// regard to case); 0 when the archive cannot be read. An extraction that fails or is stopped
// writes nothing, shows why and answers 0.
int UnpackCab(const QString& archive, const QString& destination, const QString& filter = {});

// True when the archive is of the kind and the caller may go on to unpack into destination
// (asked first when that folder exists).
bool CheckCabKind(const QString& archive, const QString& destination, int kind);

// The decision for one entry of a walk: true to extract. Counts the entries that pass the filter
// in the progress window's pos and shows them while extracting (max not 0).
struct CabWalk {
    QString destination; // with a trailing separator, or empty
    QString filter;
    TFormCount* count = nullptr;
    bool cancelled = false;
};
bool CabFileCallback(CabWalk& walk, const QString& name);

} // namespace utild_file
