/*
 * Lets the user pick printer and paper in a modal dialog working on the shared QPrinter in
 * mdlPrinter::State(). On acceptance the printer's settings are read back and handed to
 * mdlPrinter.
 */
#include "clsCmdFilePrinterSet.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlPrinter.h"
#include "sys/MessageService.h"

#include <QPrintDialog>
#include <QPrinter>

bool clsCmdFilePrinterSet::Execute(FrmDraw*)
{
    mdlManageCommand::SetCommandName(QStringLiteral("印刷設定"));
    Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (pw)
        pw->CursorType(4);
    psys::HourglassCursor busy;
    auto& st = mdlPrinter::State();
    // The dialog and the reading back both need a printer object. If loading the stored settings
    // leaves none, a default high-resolution one is created.
    if (!st.Printer)
        mdlPrinter::LoadPrinterDevMode();
    if (!st.Printer)
        st.Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    st.Printer->setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dlg(st.Printer.get());
    dlg.setWindowTitle(QStringLiteral("プリンタの設定"));
    dlg.setMinMax(1, 999);
    dlg.setFromTo(1, 1);
    // The printer and paper chosen here are the ones the print command uses.
    if (psys::runModal(&dlg) == QDialog::Accepted) {
        QByteArray b = mdlPrinter::ReadDevMode(*st.Printer);
        mdlPrinter::AccessPrinterDevMode(1, b);
    }
    if (pw)
        pw->CursorType(1);
    return false;
}
