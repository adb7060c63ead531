#pragma once
// The text history shared by every text entry dialog, and the phrase library of
// SystemInf/NorCmdStr.vrn: section "_Kubun" lists the categories (key = name, value 1), one
// section a category lists its phrases the same way, a line break written as "\n".
#include <QList>
#include <QString>
#include <QStringList>

namespace mdlPhraseLibrary {

constexpr int kHistoryLimit = 50;

// Oldest first. A text already in it (case ignored) moves to the newest place; the oldest goes
// when it is full.
QStringList& TextHistory();
void AddToHistory(const QString& text);

struct Category {
    QString Name;
    QStringList Phrases;   // line breaks as CR LF
};
using Library = QList<Category>;

QString LibraryPath();
// Sections are read whole; a missing or unreadable file is an empty library.
Library LoadPhraseLibrary(const QString& path = LibraryPath());
// Written through a safe replacement; False when the file could not be written.
bool SavePhraseLibrary(const Library& library, const QString& path = LibraryPath());

}  // namespace mdlPhraseLibrary
