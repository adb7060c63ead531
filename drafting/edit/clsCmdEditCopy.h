#pragma once
// Command 330 "図形コピー": each target click copies the last copies again; copied pipes and
// fixtures get special-element groups of their own.
#include "clsCmdEditPlace.h"

class clsCmdEditCopy : public clsCmdEditPlace {
public:
    clsCmdEditCopy();

protected:
    bool Moves() const override { return false; }
    void EndCommand(bool bEnd) override;
};
