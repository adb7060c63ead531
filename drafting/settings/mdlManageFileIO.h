#pragma once
// Part, frame and drawing files of the data root, the district and the project, and the saving
// of drawings through the drawing store the program gives.
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace mdlManageFileIO {

// The open drawings as the saving services see them; the drawing window implements it over its
// drawing controls.
class DrawingStore {
public:
    virtual ~DrawingStore() = default;
    virtual int count() const = 0;
    virtual QString name(int index) const = 0;
    virtual bool isFrame(int index) const = 0;          // print drawing: a .drf in the project's Frame folder
    virtual bool isModified(int index) const = 0;
    virtual void setModified(int index, bool modified) = 0;
    // Writes the drawing to the path (through a temporary file and a .bak); false with a reason.
    virtual bool save(int index, const QString& path, QString* error) = 0;
    virtual int currentIndex() const = 0;
    virtual bool currentFloorPosition(int& floor, int& indexInFloor) const = 0;
    virtual void preSave() {}
};
void SetDrawingStore(DrawingStore* store);
DrawingStore* Store();

// Part folders: 0 SystemInf/Part, 1 SystemInf/Part/WATER|DRAINAGE, 2 <district>/WATER|DRAINAGE/Part.
QString PartFolder(int level, int workKind = -1);
bool ListPartFiles(int level, int& count, QStringList& names, QStringList& paths, QString& folder, bool subfolders = false);
// The part file of that name (case ignored), district level first, then work kind, then common.
bool FindPartFilePath(int code, const QString& name, QString& path);
bool LocatePartFile(const QString& name, int& level, int& workKind);

struct PartElement {
    int Type = 0;
    QStringList Attr;
    QStringList Data;
};
struct PartView {
    QVector<QStringList> BasePoints;
    QVector<PartElement> Elements;
    QString PlanReversed;
};
struct PartFileDefinition {
    QString Path;
    QString Version;
    QStringList Data;     // the first six entries are the file information
    int AngleType = 0;
    QVector<PartView> Views;   // 18: nine figure views, then nine accessory views
};
bool OpenPartInfoFile(const QString& path, PartFileDefinition& def);
// Through a cache of up to 50 files keyed by path.
bool ReadPartInfo(int code, const QString& name, PartFileDefinition& def, int flag = 0);
void ClearPartInfoCache();

// kind 2: .drf of <area>/WATER/Frame and <area>/DRAINAGE/Frame; 3: .drf of <project>/Frame;
// 4: .sdr of the project folder. Sorted; missing folders skipped; folders without a separator.
void ListDrawingFiles(int kind, int& count1, QStringList& names1, int& count2, QStringList& names2, QStringList& folders);
// source 0 SystemInf/Frame/, 1 SystemInf/Frame/WATER|DRAINAGE/, 2 <area>/WATER|DRAINAGE/Frame/.
bool ListFrameFiles(int source, int& count, QStringList& names, QString& folder, QString& pattern);

// The completion drawing's file of a plan drawing's file. In the file name (not the folders)
// every "申請" becomes "竣工"; a name without "申請" gets "_竣工" before its extension:
// project/1階平面図.sdr -> project/1階平面図_竣工.sdr, Frame/申請図.drf -> Frame/竣工図.drf.
QString CompletionDrawingPath(const QString& planPath);
// The tab's drawing file in a phase (0 plan, 1 completion); -1 follows the open phase, so
// saving and loading reach the completion files while they are open.
QString DrawingFilePath(int index, int phase = -1);
QString GetCurrentDrawingPath();
bool GetDrawTmpPath(QString& path, int flag);
// 集計<n>.tmp in the project folder; every drawing of the floor table gets its own n.
bool GetTallyTmpPath(int mode, QString& path, int first, int second, bool mustExist);

bool SaveDrawing(int index, const QString& path = {});
bool SaveModifiedDrawings();
// <project>/Backup/<name>._bk; an empty name saves every drawing.
bool SaveBackupCopy(const QString& name = {});
// 0 good, -1 empty, 1 a tab has the name, 2 its file exists, 3 a character no file name may hold.
int CheckNewDrawingName(const QString& name, QString& path);

QString BrowseForFolder(QWidget* owner, const QString& title, const QString& start);

struct FixtureEntry {
    QString PartName, DisplayName, Diameter, WaterUse, HeadLoss, EquivalentLength;
    QStringList UserValues;
};
struct FixtureNameTable {
    QStringList UserColumns;
    QVector<FixtureEntry> Entries;
};
FixtureNameTable& FixtureNames();
bool LoadFixtureNameTable();

// Wall thickness for a bore from <area>/DRAINAGE/SPipeThick.csv; 0 when none.
double GetSewerPipeThickness(double bore);

} // namespace mdlManageFileIO
