#pragma once
// Command 272 "文字列分解": collected texts are taken apart into their component elements,
// and every one-line string among them becomes a text of its own without frame or underline.
#include "draw/clsCmdSetPick.h"

class clsCmdEditStrDecomp2 : public clsCmdSetPick {
public:
    clsCmdEditStrDecomp2();

protected:
    bool Action() override { return ExplodeCompositeTexts(); }

private:
    bool ExplodeCompositeTexts();
};
