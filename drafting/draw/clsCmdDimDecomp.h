#pragma once
// Command 265 "寸法線分解": collected dimensions become the lines, arrows and texts they are
// drawn with; every one-line string of the drawing becomes a text again.
#include "clsCmdSetPick.h"

class clsCmdDimDecomp : public clsCmdSetPick {
public:
    clsCmdDimDecomp();

protected:
    bool Action() override { return ExplodeDimensions(); }

private:
    bool ExplodeDimensions();
};
