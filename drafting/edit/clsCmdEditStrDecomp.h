#pragma once
// Command 248 "文字列分解": collected texts become the pieces the control makes of them, out of
// any group, on the text's layer (the pipe-length text layers give way to the current one).
#include "draw/clsCmdSetPick.h"

class clsCmdEditStrDecomp : public clsCmdSetPick {
public:
    clsCmdEditStrDecomp();

    // The elements numbered above last: what an explode appended.
    static std::vector<int> PiecesAfter(PwDocument& d, int last);
    static int LastNumber(PwDocument& d);
    static int CurrentLayerNumber(PwDocument& d);

protected:
    bool Action() override { return ExplodeTexts(); }

private:
    bool ExplodeTexts();
};
