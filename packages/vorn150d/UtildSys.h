#pragma once
// Operating-system services: file and folder search, special folders, programs, registry,
// versions, shell operations, user and printer details, and the package's log list.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "sys/ShellOps.h"

class QWidget;
namespace psys {
class ProcessHandle;
}

namespace Utild {

// Lists are single texts with CR LF between entries. Folder texts end with a separator.
QString d_findfile(const QString& folder, const QString& mask);
QString d_finddir(const QString& folder, const QString& mask);
QString d_findfilefirst(const QString& folder, const QString& mask);
// Attribute bits of the filter, as the file system reports them.
enum : uint32_t {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faDirectory = 0x10,
    faArchive = 0x20,
    faNormal = 0x80,
};
int d_findallfile(QStringList& list, const QString& folder, const QString& mask,
                  const QString& exclusions, uint32_t filter);
QString d_fullpath(const QString& name, const QString& base);
QString dparentdir(const QString& path);

// Shell folder numbers the programs use.
enum : int {
    CSIDL_DESKTOPDIRECTORY = 0x10,
    CSIDL_PERSONAL = 5,
    CSIDL_APPDATA = 0x1a,
    CSIDL_LOCAL_APPDATA = 0x1c,
    CSIDL_MYPICTURES = 0x27,
    CSIDL_PROGRAM_FILES = 0x26,
    CSIDL_COMMON_DOCUMENTS = 46,
};
QString d_getfolderpath(int folder);
QString d_gettemppath(const QString& subfolder);
QString d_expandenvironmentstring(const QString& text);

// A started program. Empty (no process) when the start failed.
struct TProcessInformation {
    std::shared_ptr<psys::ProcessHandle> hProcess;
    int64_t dwProcessId = 0;
    bool isValid() const;
};
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3 };

// Programs are started with an argument list, never through a command interpreter.
TProcessInformation d_createprocess(const QString& program, const QStringList& arguments, int show);
bool d_execl(const QString& program, const QStringList& arguments, int waitSeconds, int show);
bool d_shellexecl(const QString& file, const QStringList& parameters, int waitSeconds, int show);
int d_terminatappenum(QWidget* window, int64_t processId);
// The command line as shown in messages, each part quoted where it needs it.
QString d_commandline(const QString& program, const QStringList& arguments);

QString GetRegString(const QString& rootKey, const QString& keyPath, const QString& valueName);
QString GetModuleName();
QString LoadVersionInfo(const QString& fileName);
QString GetFmtFileVersion(const QString& fileName, const QString& format);

// Operation codes and flags are those of sys/ShellOps.h (psys::FO_COPY, psys::FOF_SILENT, ...).
int d_SHFileOperation(QWidget* owner, const QStringList& source, const QStringList& target, int operation,
                      int flags);
bool d_SHBrowseForFolder(QWidget* owner, QString& folder);
QString d_getloginname();
QString d_getcomputername();
QString d_getprintpapers();

void logadd(const QString& text);
// Writes log.txt in the current folder; false when it cannot be written.
bool logsave();

} // namespace Utild
