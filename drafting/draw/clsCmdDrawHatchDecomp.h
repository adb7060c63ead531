#pragma once
// Command 270: the chosen hatchings are turned into plain elements by the drawing control.
#include "clsCmdDrawPickExplode.h"

class clsCmdDrawHatchDecomp : public clsCmdDrawPickExplode {
public:
    clsCmdDrawHatchDecomp();

protected:
    bool pick(bool keep, const Vd& xs, const Vd& ys) override;
    void explode() override;
};
