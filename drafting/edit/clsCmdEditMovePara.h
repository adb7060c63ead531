#pragma once
// Command 320 "図形平行移動": the selection moves by base and target point; the positions it
// left stay hidden until the command ends, so that each placement can be taken back.
#include "clsCmdEditPlace.h"

class clsCmdEditMovePara : public clsCmdEditPlace {
public:
    clsCmdEditMovePara();

protected:
    bool Moves() const override { return true; }
    void EndCommand(bool bEnd) override;
};
