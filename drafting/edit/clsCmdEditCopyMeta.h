#pragma once
// Command 342 "ﾒﾀﾌｧｲﾙｺﾋﾟｰ": the collected figures (pipes with their hidden-pipe lines) go to the
// system clipboard as a vector picture drawn with the thinnest lines; widths and view come back.
#include "draw/clsCmdSetPick.h"

class clsCmdEditCopyMeta : public clsCmdSetPick {
public:
    clsCmdEditCopyMeta();
    bool Execute(FrmDraw* Form) override;

protected:
    bool Action() override { return CopyFiguresAsMetafile(); }

private:
    bool CopyFiguresAsMetafile();
};
