/*
 * Computes the loss text and the velocity by one formula from 75 mm up and another below, after
 * settling inputs the formulas cannot take; velocity stays 0 on those early returns.
 */
#include "mdlSelmPipeWater.h"

#include <cmath>

namespace mdlSelmPipeWater {

QString CalcPipeHeadLoss(double diameter, double flow, double length, double coefficient, double& velocity)
{
    velocity = 0;
    if (!std::isfinite(diameter) || !std::isfinite(flow) || !std::isfinite(length) || !std::isfinite(coefficient))
        return QString();
    // Tested before the signs, so a zero diameter gives "0" even with a negative flow.
    if (std::abs(diameter) < 0.00001)
        return QStringLiteral("0");
    if (diameter < 0 || flow < 0 || length < 0)
        return QString();
    // The formulas divide by the flow and the length: nothing flows, nothing is lost.
    if (flow == 0 || length == 0)
        return QStringLiteral("0");
    const double d = diameter / 1000;
    if (diameter >= 75) {
        // Zero is refused as well; below 75 mm the coefficient only has to be finite.
        if (!(coefficient > 0))
            return QString();
        const double h = 10.666 * std::pow(coefficient, -1.85) * std::pow(d, -4.87) * std::pow(flow / 60000, 1.85) *
                         length;
        const QString text = QString::number(h, 'g', 15);
        velocity = 0.35464 * coefficient * std::pow(d, 0.63) * std::pow(text.toDouble() / length, 0.54);
        return text;
    }
    const double pi = 4 * std::atan(1.0);
    // The conversion from L/min and the 4 of the circle area combine into 15000: 15 L/min in a 20
    // mm pipe gives about 0.8 m/s.
    velocity = flow / 15000 / (pi * d * d);
    const double h = (0.0126 + (0.01739 - 0.1087 * d) / std::sqrt(velocity)) * (length / d) * velocity * velocity / 19.6;
    return QString::number(h, 'g', 15);
}

}  // namespace mdlSelmPipeWater
