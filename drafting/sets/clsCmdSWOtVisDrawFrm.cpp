/*
 * Lets the user tick which other open tabs stand beside the current drawing. Execute gathers the
 * tab names, fills a modal dialog with them and hands the ticked names back to the services as one
 * list.
 */
#include "clsCmdSWOtVisDrawFrm.h"

#include "mdlSetsCommands.h"

#include "bars/frmSWOtVisDrawFrm.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "sys/MessageService.h"

#include <QTableWidget>

clsCmdSWOtVisDrawFrm::clsCmdSWOtVisDrawFrm() = default;

bool clsCmdSWOtVisDrawFrm::Execute(FrmDraw*)
{
    mdlManageCommand::SetCommandName(QStringLiteral("複数図面表示"));
    mdlManageCommand::SetGuidance(QStringLiteral("表示する図面を選択してください"));
    const auto& s = mdlSetsCommands::Services();
    if (!s.GetTabNames || !s.ShowTogether || !s.ShownTogether)
        return true;
    QStringList tabs;
    s.GetTabNames(tabs);
    const QString current = mdlDrawingTable::GetCurrentDrawingName();
    const QStringList shown = s.ShownTogether();
    frmSWOtVisDrawFrm dlg;
    // The current drawing gets no row, since it cannot be unticked; tabs already shown together
    // are passed in as such, so confirming the dialog unchanged keeps them.
    for (const QString& t : tabs)
        if (!t.isEmpty() && t != current)
            dlg.AddRow(t, shown.contains(t));
    psys::runModal(&dlg);
    // The current drawing is never hidden; with nothing ticked it is shown alone again.
    if (dlg.gnRet == 1) {
        QStringList chosen;
        for (int r = 0; r < dlg.vas->rowCount(); ++r)
            if (dlg.IsShown(r) && dlg.vas->item(r, 1))
                chosen << dlg.vas->item(r, 1)->text();
        s.ShowTogether(chosen);
    }
    return true;
}
