#pragma once
// The floor above (layer 24) or below (layer 25) shown or hidden on the current drawing.
#include "core/clsCommand.h"

class clsCmdSWvisFloor : public clsCommand {
public:
    // up: the floor above; show: fill the layer, otherwise clear it.
    clsCmdSWvisFloor(bool up, bool show) : up_(up), show_(show) {}
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }

private:
    bool up_, show_;
};

class clsCmdSWvisUp : public clsCmdSWvisFloor {
public:
    static constexpr int Number = 708;
    clsCmdSWvisUp() : clsCmdSWvisFloor(true, true) {}
};
class clsCmdSWvisnoUp : public clsCmdSWvisFloor {
public:
    static constexpr int Number = 709;
    clsCmdSWvisnoUp() : clsCmdSWvisFloor(true, false) {}
};
class clsCmdSWvisDown : public clsCmdSWvisFloor {
public:
    static constexpr int Number = 710;
    clsCmdSWvisDown() : clsCmdSWvisFloor(false, true) {}
};
class clsCmdSWvisnoDown : public clsCmdSWvisFloor {
public:
    static constexpr int Number = 711;
    clsCmdSWvisnoDown() : clsCmdSWvisFloor(false, false) {}
};
