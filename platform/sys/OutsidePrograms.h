#pragma once
// Outside programs the suite starts by their Windows file names (pickset.exe, menuloom.exe,
// tallyfix.exe, calc.exe, the editions' installers and uninstallers, the help viewer). Each is
// started with an argument list, never through a shell.
//
// Where a program is: the path set for its file name (with or without ".exe", letter case free)
// in section [programs] of the programs file, a relative path counting from the program folder;
// else the path or name as given (see ProcessHandle::start); else, for calc.exe, the desktop's
// calculator. A path set in the file that does not lead to a program makes it absent.
#include "Process.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace psys {

// By default <config folder>/vorn/programs.ini.
void setOutsideProgramsFile(const QString& path);
QString outsideProgramsFile();

// The program file that would run; empty when the program is absent.
QString findOutsideProgram(const QString& program);

struct OutsideStart {
    bool wait = false;   // until it ends, with the event loop kept running
    // Disabled while waiting, so that its commands cannot run again in the meantime.
    QWidget* blockWhileWaiting = nullptr;
    bool hidden = false;
    QString workDir;     // empty: the program's folder
    // When set, only a program given by its path that lies inside this folder is started
    // (commands read from data: an uninstaller of an edition); any other fails to start with
    // EACCES. No programs file, PATH or stand-in is consulted then.
    QString within;
    // A failed start: nothing when quiet; else a box with failureText and failureCaption when
    // the caller gives them, else the launcher's box (the command line, captioned
    // "実行できません (" + system error number + ")").
    bool quiet = false;
    QString failureText;
    QString failureCaption;
};

// An invalid handle when the program is absent or could not be started (after the box).
ProcessHandle startOutsideProgram(const QString& program, const QStringList& args, const OutsideStart& how = {});

// A whole Windows command line (an uninstall command read from the registry), split into the
// program and its arguments; the failure box shows the line as it was given.
ProcessHandle startCommandLine(const QString& commandLine, const OutsideStart& how = {});

// Opens a help file in the help viewer (programs file key "helpviewer"), else in the desktop's
// viewer for its kind. A missing file is reported ("ヘルプファイル「…」が見つかりません。").
bool openHelpFile(const QString& helpFile);

} // namespace psys
