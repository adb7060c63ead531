/*
 * Starts the line type tool or the part tool after asking the user. The constructor fixes the
 * choice in line_, and Execute uses it for each text, for the running check and for the launch.
 */
#include "clsUtilityStExec.h"

#include "core/mdlManageCommand.h"
#include "data/mdlUniqueSetLine.h"
#include "data/mdlUniqueSetPart.h"
#include "sys/MessageService.h"

// Any number other than LineNumber selects the part tool.
clsUtilityStExec::clsUtilityStExec(int number) : line_(number == LineNumber)
{
    mdlManageCommand::SetCommandName(line_ ? QStringLiteral("※線種設定ﾌﾟﾛｸﾞﾗﾑ") : QStringLiteral("※部品設定ﾌﾟﾛｸﾞﾗﾑ"));
    mdlManageCommand::SetGuidance(line_ ? QStringLiteral("線種定義用のプログラムを起動します。宜しいですか？")
                                        : QStringLiteral("部品定義用のプログラムを起動します。宜しいですか？"));
}

bool clsUtilityStExec::Execute(FrmDraw*)
{
    const QString caption = line_ ? QStringLiteral("線種設定プログラム制御 確認") : QStringLiteral("部品設定プログラム制御 確認");
    // The check reports through this reference, so false is the answer if it leaves the variable
    // untouched.
    bool running = false;
    if (line_)
        mdlUniqueSetLine::IsLineToolRunning(running);
    else
        mdlUniqueSetPart::IsPartToolRunning(running);
    if (running) {
        psys::MessageBox(line_ ? QStringLiteral("線種定義用のプログラムは既に起動中です")
                               : QStringLiteral("部品定義用のプログラムは既に起動中です"),
                         caption, psys::MB_OK | psys::MB_ICONINFORMATION);
    } else if (psys::MessageBox(line_ ? QStringLiteral("線種定義用のプログラムを起動します。宜しいですか？")
                                      : QStringLiteral("部品定義用のプログラムを起動します。宜しいですか？"),
                                caption, psys::MB_OKCANCEL | psys::MB_ICONQUESTION) == psys::IDOK) {
        if (line_)
            mdlUniqueSetLine::LaunchLineTypeTool();
        else
            mdlUniqueSetPart::LaunchPartTool();
    }
    // Reached after a launch, a cancel or the already-running message, so the name and guidance
    // set by the constructor do not stay on display.
    mdlManageCommand::SetCommandName(QString());
    mdlManageCommand::SetGuidance(mdlManageCommand::IdlePrompt);
    return true;
}
