#pragma once
// 20101 and 20102: the desktop's file manager on the area folder or on the project folder.
#include "core/clsCommand.h"

#include <QString>

class clsUtilityFoldOpen : public clsCommand {
public:
    explicit clsUtilityFoldOpen(bool project);
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }

    // Starts the file manager on the folder (as an argument, never through a shell).
    static bool OpenFolder(const QString& folder);

private:
    bool project_;
};

class clsUtilityWorkFoldOpen : public clsUtilityFoldOpen {
public:
    static constexpr int Number = 20101;
    clsUtilityWorkFoldOpen() : clsUtilityFoldOpen(false) {}
};
class clsUtilityDataFoldOpen : public clsUtilityFoldOpen {
public:
    static constexpr int Number = 20102;
    clsUtilityDataFoldOpen() : clsUtilityFoldOpen(true) {}
};
