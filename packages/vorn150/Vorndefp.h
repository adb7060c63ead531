#pragma once
// The application record and the log switches shared by every program that links the package.
#include "Vorndef.h"

extern TAPPINFO PRM;
extern int LOGLEVEL;
extern int SDEBUG;
