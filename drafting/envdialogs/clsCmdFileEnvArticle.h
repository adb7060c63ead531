#pragma once
// 物件環境設定: opens the project environment dialog on an ordinary drawing and ends at once.
#include "core/mdlManageCommand.h"

#include <functional>

struct clsCmdFileEnvArticle : clsCommand {
    static constexpr int Number = 110;
    bool Execute(FrmDraw* draw) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
    // Whether two or more drawings are shown side by side; start-up provides it.
    static std::function<bool()>& SideBySideShown();
};
