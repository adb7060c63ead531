#pragma once
// The application record and the log switches shared by every program that links the package.
#include "vorn150d/Vorndef.h"

extern TAPPINFO PRM;
extern int LOGLEVEL;
extern int SDEBUG;
