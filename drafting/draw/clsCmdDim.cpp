/*
 * Builds a horizontal or vertical dimension from the two points held by the two-point base. A
 * cursor move picks rubber type 11 or 13, and shown_ carries that choice to the click, where
 * CreateHVDimension turns it into kind 1 (width) or kind 2 (height). chosen_ blocks a click that
 * comes before any move.
 */
#include "clsCmdDim.h"

#include "mdlDrawCommands.h"

#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

#include <cmath>

clsCmdDim::clsCmdDim()
    : clsCmdDimTwoPoint(QStringLiteral("水平垂直寸法線作成"), QStringLiteral("水平垂直寸法線"), 11,
                        mdlDrawCommands::DimensionStrip::ModeButtons)
{
}

void clsCmdDim::onSecondPoint()
{
    // Neither 11 nor 13 equals 0, so the next move sets up the rubber for the new points even if
    // the direction is the same as before.
    shown_ = 0;
    chosen_ = false;
}

void clsCmdDim::ClearRun()
{
    shown_ = 0;
    chosen_ = false;
}

void clsCmdDim::onMove(double x, double y)
{
    const auto& s = mdlDrawCommands::CurrentDimensionStrip();
    const short mode = s.Mode ? s.Mode() : 2;
    short type = 11;
    if (mode == 0) {
        type = 11;
    } else if (mode == 1) {
        type = 13;
    } else if (std::abs(y1_ - y2_) < 0.01) {
        type = 11;
    } else if (std::abs(x1_ - x2_) < 0.01) {
        type = 13;
    } else {
        // With points (0,0) and (100,50) and the cursor at (60,200), the vector from the midpoint
        // is (10,175), about 87 degrees, so the type is 11 and the width is measured.
        double a = doc()->GetVectAngle(x - (x1_ + x2_) / 2, y - (y1_ + y2_) / 2);
        if (a < 0)
            a += 360;
        else if (a >= 360)
            a -= 360;
        // Beside the two points measures the height, above or below them the width.
        type = ((a >= 45 && a < 135) || (a >= 225 && a < 315)) ? 11 : 13;
    }
    if (type != shown_) {
        ::Plotweaver* pw = control();
        pw->ResetRubber();
        pw->SetFixedPoint(1, x1_, y1_);
        pw->SetFixedPoint(2, x2_, y2_);
        pw->SetRubber(type);
        shown_ = type;
    }
    chosen_ = true;
}

void clsCmdDim::place(Flags& f, double x, double y)
{
    // Before the first move after the second point the direction is not known yet.
    if (!chosen_)
        return;
    f.Result = CreateHVDimension(x, y);
    rubber(1, x, y, 0);
    histories();
    f.Restart = true;
}

bool clsCmdDim::CreateHVDimension(double x, double y)
{
    PwDocument* d = doc();
    int elm = 0;
    bool ok = false;
    beginFrame();
    try {
        const int kind = shown_ == 13 ? 2 : 1;
        const QString text = mdlZsh2::FormatDimensionValue(mdlZsh2::DimSettings(), kind, x1_, y1_, x2_, y2_, d);
        elm = d->AddLenDim(kind, 2, {x1_, x2_}, {y1_, y2_}, 1, {x}, {y}, text);
        if (elm > 0) {
            writeUserArea(elm);
            ok = true;
        }
    } catch (...) {
        // Nothing half made stays behind.
        if (elm > 0)
            d->Delete(1, {elm});
        ok = false;
    }
    endFrame();
    return ok;
}
