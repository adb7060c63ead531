#include "mdlMain.h"

#include "Form1.h"
#include "mdlFileIO.h"

#include "plotweaver/Plotweaver.h"

namespace mdlMain {

Form1* Start()
{
    // Before the window exists there is no data root: only the program folder is looked at.
    mdlFileIO::gcDataRoot.clear();
    mdlFileIO::ReadStartupSelection();
    auto* form = new Form1;
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (!form->Load()) {
        delete form;
        return nullptr;
    }
    form->show();
    form->PW->setFocus();
    return form;
}

} // namespace mdlMain
