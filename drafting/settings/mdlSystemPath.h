#pragma once
// Where the program finds its data: the data root, the district (area) and project folders
// chosen by Planpick.ini, and the program-wide work kind. Start-up fills this once.
#include <QString>

namespace mdlSystemPath {

enum WorkKindValue { WorkWater = 0, WorkSewer = 1 };

// The start-up selection read from Planpick.ini ([Filename] Name, [Construc] Path, [Apparea] Path).
struct StartupInfo {
    QString ProjectName;        // [Filename] Name, e.g. "上水 …" or "下水 …"
    QString AreaFolder;         // [Apparea] Path, no trailing separator
    QString ProjectFolder;      // [Construc] Path, no trailing separator
    QString AreaName;           // last folder name of AreaFolder
    QString ProjectFolderName;  // last folder name of ProjectFolder
    int WorkKind = WorkWater;
};
using StartupRecord = StartupInfo;

struct PathRecord {
    QString ProgramFolder;
    QString DataRoot;
    QString BrandFolder;        // parent of the data root (program folder in the fallback)
    QString CommonPartsFolder;  // <brand folder>/部品
    QString PlanpickPath;       // the Planpick.ini start-up found
};

StartupInfo& Startup();
PathRecord& Paths();

// The brand word of the common documents folder: a setting, "VORN" unless changed.
QString BrandWord();
void SetBrandWord(const QString& word);

// <Common Documents>/<brand>/<last folder of the program path>, or the program folder when
// that has no SystemInf folder. Fills Paths().
void FindDataRoot(const QString& programFolder = {});
// Sets the paths directly (tests, and the administration edition's launcher).
void SetDataRoot(const QString& programFolder, const QString& dataRoot);

// Planpick.ini in the data root, else the program folder. True when both paths were read;
// the record keeps what was read.
bool ReadPlanpickIni();

// The program-wide work kind and the pipe-length text layer that goes with it (21 / 22).
int WorkKind();
void SetWorkMode(int kind);
// The pipe-length text layers: 21 "上水延長文字列レイヤ", 22 "下水延長文字列レイヤ".
constexpr int LengthTextLayers[2] = {21, 22};
int LengthTextLayer();
// Restores the work kind when a look-up switched it.
class WorkKindGuard {
public:
    WorkKindGuard() : saved_(WorkKind()) {}
    ~WorkKindGuard() { SetWorkMode(saved_); }
private:
    int saved_;
};

bool& AdministrationEdition();

QString WorkFolderName(int kind);                 // "WATER" / "DRAINAGE"
QString SystemInfFolder();                        // <data root>/SystemInf
QString SystemInfFile(const QString& name);       // resolved case-insensitively
// <data root>/SystemInf/Settings.ini, or the user's copy of it in the user's configuration
// folder: taken when it exists, made from the data root's file when the data root cannot be
// written, so the settings are kept on an installed copy or a read-only share.
QString SettingsIniPath();
QString UserSettingsIniPath();
QString ProjectFolder();
QString AreaFolder();
QString AreaWorkFolder(int kind = -1);            // <area>/WATER|DRAINAGE (current kind when -1)
QString ProjectWorkFilePath(int kind = -1);       // <project>/WWorkSys.vrn or SWorkSys.vrn
QString AreaWorkFilePath(int kind = -1);          // <area>/WATER|DRAINAGE/WorkSys.vrn
QString SpcSettingsIniPath();                     // <project>/SpcSettings.ini
QString GetProjectFrameFolder();                  // <project>/Frame, not checked
QString DataRootParentFolder();
QString CommonPartsFolder();
inline QString PartsFolder() { return CommonPartsFolder(); }

// Joins folder and name and finds the file whatever the letter case on disk.
QString joinPath(const QString& folder, const QString& name);
QString lastFolderName(const QString& path);
QString withoutTrailingSeparator(QString path);

} // namespace mdlSystemPath

namespace mdlSystemPath {
// 0 while the plan (申請) drawings are open, 1 while the completion (竣工) drawings are.
int& DrawingPhase();
}
