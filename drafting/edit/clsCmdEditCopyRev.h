#pragma once
// Command 331 "図形反転コピー": every reflection stays; the next axis reflects the last copies.
#include "clsCmdEditMirror.h"

class clsCmdEditCopyRev : public clsCmdEditMirror {
public:
    clsCmdEditCopyRev();
};
