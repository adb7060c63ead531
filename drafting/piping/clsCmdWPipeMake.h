#pragma once
// The water and hot-water pipe command; so far its height pick.
class Plotweaver;

class clsCmdWPipeMake {
public:
    // The lowest height of the straight water pipes at the point (a sloped pipe's end height at
    // its end); the point moves onto the last pipe looked at. False when no pipe was found.
    static bool GetPipeHeightAtPoint(double& x, double& y, double& height, ::Plotweaver* control = nullptr);
};
