/*
 * Shows one modal dialog and reports success however it is closed.
 */
#include "clsCmdEditStrRegist.h"

#include "bars/frmMakeText.h"
#include "sys/MessageService.h"

bool clsCmdEditStrRegist::Execute(FrmDraw*)
{
    frmMakeTextSet dlg;
    psys::runModal(&dlg);
    return true;
}
