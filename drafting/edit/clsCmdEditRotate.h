#pragma once
// What the rotate move and rotate copy share after the selection: the centre (shown by a
// marker), the source point or a typed angle, then targets or typed angles, each turning the
// last placement about the centre once more.
#include "clsCmdEditPlace.h"

class clsCmdEditRotate : public clsCmdEditPlace {
public:
    struct RotateTexts {
        Texts Place;
        QString Source;
    };
    clsCmdEditRotate(bool move, RotateTexts texts);
    // The drawing defaults' scale and cut entry of this kind of placement.
    int DefaultsIndex() const override { return 2; }

protected:
    bool Moves() const override { return move_; }
    bool StepEvent(short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                   double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    // The angle from centre → (x1, y1) to centre → (x2, y2), as the control measures it.
    double AngleAboutCentre(double cx, double cy, double x1, double y1, double x2, double y2) const;
    bool RotateToPoint(double x, double y);
    bool RotateByAngle(double angle);
    bool placeTurned(const std::vector<int>& figures, double angle, double refX, double refY);
    void rotateGhost(double scale);
    void deleteMarker();

    bool move_;
    QString source_;
    double centreX_ = 0, centreY_ = 0;
    int marker_ = 0;
    bool placed_ = false;  // a placement was made since the scale was last taken from the strip
};
