#pragma once
// The application record and the log switches shared by every program that links the package.
#include "vorn150d/Vorndef.h"

extern TAPPINFO PRM;
extern int LOGLEVEL;
extern int SDEBUG;

// Writes the settings record file as an ini file of its base name in the temporary folder and
// answers its path; empty when the file is missing or cannot be read or written (*error then
// says why, in Japanese, for a file that exists).
QString pelkvrn2ini(const QString& path, QString* error = nullptr);
