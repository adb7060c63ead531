#include "Vorndefp.h"

TAPPINFO PRM;
int LOGLEVEL = 0;
int SDEBUG = 0;
