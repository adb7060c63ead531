#pragma once
// The package's stand-alone entry: the sheet editor window over a file named on the command line.
#include <QString>
#include <QStringList>

// Opens the editor modally on the process's own command line; the argument is not used.
// Always 1.
int gridedit3(const QString& text);
// The same over given command-line words (the first, the program, is skipped); answers whether
// the window was closed with OK.
bool gridedit3Run(const QStringList& words);
