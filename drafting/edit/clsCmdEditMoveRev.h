#pragma once
// Command 322 "図形反転移動": only the last reflection stays when the series ends.
#include "clsCmdEditMirror.h"

class clsCmdEditMoveRev : public clsCmdEditMirror {
public:
    clsCmdEditMoveRev();
};
