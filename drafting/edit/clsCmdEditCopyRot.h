#pragma once
// Command 333 "図形回転コピー": every turned copy stays, pipes and fixtures in groups of their own.
#include "clsCmdEditRotate.h"

class clsCmdEditCopyRot : public clsCmdEditRotate {
public:
    clsCmdEditCopyRot();
};
