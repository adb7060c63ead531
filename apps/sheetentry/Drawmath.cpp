#include "Drawmath.h"

double angleDiff(double a, double b)
{
    const double d = a >= b ? a - b : b - a;
    // NaN fails the comparison and goes through b - a, which stays NaN.
    return d - double(180.0f);
}
