#pragma once
// Command 321 "図形回転移動": only the last turned figures stay when the series ends.
#include "clsCmdEditRotate.h"

class clsCmdEditMoveRot : public clsCmdEditRotate {
public:
    clsCmdEditMoveRot();
};
