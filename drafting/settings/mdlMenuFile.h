#pragma once
// Menu<n>.vrn, ToolBox<n>.vrn and PopUp<n>.vrn: menu, toolbar/toolbox and popup definitions.
#include "mdlRecordFile.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace mdlMenuFile {

enum MenuKind { KindMenu = 1, KindToolBox = 2, KindPopUp = 3 };
constexpr int kOptionItems = 22;
constexpr int kMaxMenuFiles = 101;

struct MenuItem {
    int CommandId = 0;
    QString Caption;
    QString DispName;
    int Interrupt = 0;
    QString Parameter;
    QVector<MenuItem> SubItems;
    bool operator==(const MenuItem& o) const;
};

struct MenuBlock {
    int Flag = 0;            // flag or block number
    QString MenuName;
    QString ItemKey;
    QVector<MenuItem> Items;
    bool operator==(const MenuBlock&) const = default;
};

struct ToolButton {
    int CommandId = 0;
    QString Caption;          // tool tip
    QString ButtonName, Image, BackColour, TextColour, Parameter;
    int SpecialOption = 0;
    int Interrupt = 0;
    QString Link;             // link or popup name
    int ExtraCount = 0;
    std::array<int, kOptionItems> OptFlag{};
    std::array<QString, kOptionItems> OptText{};
    bool operator==(const ToolButton&) const = default;
};

struct MenuRecord {
    int Kind = KindMenu;
    QString MenuName;
    QString Version;                      // "Ver1.33", "Ver1.4"
    QVector<MenuBlock> Menus;             // kind 1
    QVector<QVector<ToolButton>> Boxes;   // kinds 2 and 3: blocks of buttons
    bool operator==(const MenuRecord&) const = default;
};

void ClearMenuRecord(MenuRecord& r);
void ClearToolMenuRecord(MenuRecord& r);

bool ReadMenuRecord(const mdlRecordFile::RecordFile& f, MenuRecord& r);
void WriteMenuFile(mdlRecordFile::RecordFile& f, const MenuRecord& r);
void WriteToolMenuFile(mdlRecordFile::RecordFile& f, const MenuRecord& r);

// The record's Kind says which reader runs; what was read stays on failure.
bool ReadMenuSetFile(const QString& path, MenuRecord& r);
bool SaveMenuFile(const QString& path, const MenuRecord& r);
// askFlag -1 and an existing file: asks before overwriting; Cancel writes nothing, sets the
// flag to 0 and still answers True.
bool SaveToolMenuFile(const QString& path, const MenuRecord& r, int& askFlag);

// The MENUNAME of a definition file, "" when unreadable.
QString ReadMenuName(const QString& path);

// Level 0 <district>/WATER|DRAINAGE/Menu, other <data root>/SystemInf/Menu/WATER|DRAINAGE.
QString GetMenuFolder(int level);
QString MenuFilePrefix(int kind);   // "Menu", "ToolBox", "PopUp"
// First Menu<n>/ToolBox<n>/PopUp<n>.vrn (n = 1 … 301) not in the folder; "" when none is free
// (the caller must then refuse to write) or the kind is another.
QString GetFreeMenuFileName(const QString& folder, int kind);

int ListMenuFilesInFolder(const QString& folder, int kind, QStringList& names, QStringList& files);
// Level 0 common (SystemInf/Menu), 1 the work kind's system folder, 2 the district's.
// oneList 0 re-indexes every folder of both work kinds; otherwise the one kind and level.
bool ListMenuFiles(int kind, int level, int& count, QStringList& names, QStringList& files, QString& folder, int oneList);
// District, then the work kind's system level, then common; case (and width) ignored.
QString FindMenuFilePath(int kind, const QString& name);
bool LocateMenuFile(int kind, const QString& name, int& level, int& workKind);

} // namespace mdlMenuFile
