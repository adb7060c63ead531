#pragma once
// Command 217: the chosen polylines are replaced by the line segments they consist of.
#include "clsCmdDrawPickExplode.h"

class clsCmdDrawDmpPoly : public clsCmdDrawPickExplode {
public:
    clsCmdDrawDmpPoly();

protected:
    bool pick(bool keep, const Vd& xs, const Vd& ys) override;
    void explode() override;
};
