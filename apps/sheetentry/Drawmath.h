#pragma once
// The direction comparison of the take-off's joint detection, on directions in degrees.

// The larger minus the smaller, less 180: 0 for opposite directions, below 0 for directions
// less than 180 degrees apart. The inputs are taken as they are, not brought into 0 .. 360.
double angleDiff(double a, double b);
