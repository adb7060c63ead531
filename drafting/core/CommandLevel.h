#pragma once
// The record a menu, toolbar, toolbox, popup item or key hands to ExecuteCommand, and one level
// of the command stack.
#include "clsCommand.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

struct CatalogEntryRef {
    QString PartName;
    QString PartFilePath;
    QStringList Values;  // the catalogue item's own fields, as read
};

struct CommandOption {
    short Value = 0;       // interrupt / nest flag: 1 keeps the running commands
    QString PopupName;     // "ﾎﾟｯﾌﾟｱｯﾌﾟ名称"
    short Count = 0;
    QStringList Strings;   // option strings flagged by OPTTYPE
};

struct CommandStartRecord {
    int CMDID = 0;              // command number
    int CallerCMDID = 0;        // number of the command that started this one
    QString ParamText;          // 5th value of CMDBTNINF, the run parameter
    QString Caption;            // CAPTION
    QString BtnText1, BtnText2; // CMDBTNINF values 1 and 2
    int BtnValue3 = 0, BtnValue4 = 0;
    short Value1 = 1, Value2 = 1;
    CommandOption Option;
    bool HasCatalogEntry = false;
    CatalogEntryRef Catalog;
};

struct InputPoint {
    short Kind = 0;
    double X = 0, Y = 0;
    short KeepGuide = 0;
};

struct AngleData {
    bool On = false;
    double BaseAngle = 0, StepAngle = 0;  // degrees
    short Source = 0;
};

struct LevelRubber {
    short RubberType = 0;
    QList<int> FixedPoints;
    QList<double> X, Y;
};

struct ElementSnapshot {
    long long Count = 0;
    long long LastNumber = 0;
    bool operator==(const ElementSnapshot&) const = default;
};

struct CommandLevel {
    std::unique_ptr<clsCommand> Command;
    int CommandNumber = 0;
    QString CommandName;  // also the restart name
    QString Guidance;
    QString Title;        // the level's command title (the item caption)
    QList<InputPoint> InputPoints;  // front = newest
    AngleData Angle;
    LevelRubber Rubber;
    QList<long long> SavedSelection;
    bool HasSnapshot = false;
    ElementSnapshot Snapshot;
    CommandStartRecord Start;
    QString CommandRecordText;  // the run parameter text
};
