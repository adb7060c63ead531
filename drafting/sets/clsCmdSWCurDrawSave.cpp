#include "clsCmdSWCurDrawSave.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlManageFileIO.h"
#include "sys/MessageService.h"

clsCmdSWCurDrawSave::clsCmdSWCurDrawSave() { mdlManageCommand::SetCommandName(QStringLiteral("上書き保存")); }

bool clsCmdSWCurDrawSave::Execute(FrmDraw*)
{
    if (psys::MessageBox(QStringLiteral("図面を上書き保存します。宜しいですか？"), QStringLiteral("保存:"),
                         psys::MB_OKCANCEL | psys::MB_ICONQUESTION) != psys::IDOK)
        return true;
    mdlManageCommand::SetGuidance(QStringLiteral("上書き保存を行っています..."));
    // A drawing whose save failed keeps its modified mark (the user was told which one), so
    // the next save or the close still offers it.
    if (mdlManageFileIO::SaveModifiedDrawings())
        if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl())
            mdlDrawingTable::ClearDrawingModified(pw);
    return true;
}
