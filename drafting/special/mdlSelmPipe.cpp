/*
 * Converts pipe records between a PipeRecord and the record element of a pipe's group, and
 * computes the length shown for a pipe. Fields carry no tags, so reading and writing depend
 * entirely on one shared order, with extra fields for sewer codes. Writing also refreshes the
 * displayed length from the geometry, rounded by a rule that is shared across the program.
 */
#include "mdlSelmPipe.h"

#include "plotweaver/PwDocument.h"
#include "RecordCursor.h"
#include "data/mdlGeometry.h"
#include "settings/mdlNumber.h"

#include <cmath>

namespace mdlSelmPipe {

namespace {
constexpr double kVersion = 1.1;
}

// The two ranges are inclusive and do not overlap, so a code has at most one class. Riser codes
// such as 220 and 440 fall in neither and are refused by both record functions.
bool IsWaterPipeClass(int code) { return code >= 100 && code <= 111; }
bool IsSewerPipeClass(int code) { return code >= 300 && code <= 321; }

// Callers get a reference to the single static rule, so a change made through it affects every
// later rounding.
PipeLengthRule& CurrentPipeLengthRule()
{
    static PipeLengthRule rule;
    return rule;
}

bool RoundPipeLength(double& value)
{
    if (!std::isfinite(value))
        return false;
    const PipeLengthRule& r = CurrentPipeLengthRule();
    // These two places are rounded on the raw value, with no unit conversion.
    if (r.Place == -1 || r.Place == -2) {
        value = mdlNumber::RoundByMode(r.Place, r.Method, value);
        return true;
    }
    const double div = r.Unit == 1 ? 10.0 : r.Unit == 2 ? 1000.0 : 1.0;
    // Rounding happens in the display unit and the result is scaled back. With Unit 2, 12345
    // becomes 12.345; if the rule rounds that to 12.3, the value returned is 12300.
    value = mdlNumber::RoundByMode(r.Place, r.Method, value / div) * div;
    return true;
}

double PipeGeometryLength(short code, const PipeRecord& rec)
{
    if (rec.AxisType == 4)
        return mdlGeometry::GetArcLengthFromPoints({rec.CenterX, rec.CenterY}, {rec.StartX, rec.StartY},
                                                   {rec.EndX, rec.EndY});
    double len = std::hypot(rec.EndX - rec.StartX, rec.EndY - rec.StartY);
    const bool planCode = code == 100 || code == 110 || code == 300 || code == 310 || code == 320;
    // The coordinates give only the plan distance, so a sloping pipe adds its height difference:
    // 4000 in plan with a rise of 3000 gives 5000. Other codes and arcs ignore the slope.
    if (planCode && rec.SlopeFlg == 1)
        len = std::hypot(len, rec.EpntHeight - rec.PipeHeight);
    return len;
}

bool ReadPipeRecord(PwDocument* pw, const QString& groupName, short& code, PipeRecord& rec)
{
    PwElement e = RecordElementOf(pw, groupName);
    if (!e.IsValid())
        return false;
    RecordReader r(e);
    code = r.i2();
    const bool sewer = IsSewerPipeClass(code);
    if (!sewer && !IsWaterPipeClass(code))
        return false;
    r.r8();  // version, not tested
    // Reading fills a copy that starts from the caller's record, so the sewer-only fields keep
    // their earlier values when a water pipe is read.
    PipeRecord p = rec;
    if (sewer) {
        p.SewerKind = r.i2();
        p.RouteNo = r.i2();
        p.Slope = r.r8();
        p.SewerReserved = r.i2();
        p.EndPointsFlag = r.i2();
        p.BranchFlag = r.i2();
        p.PipeNo = r.i4();
        p.ActualLength = r.r8();
    }
    p.AxisType = r.i2();
    p.StartX = r.r8();
    p.StartY = r.r8();
    p.EndX = r.r8();
    p.EndY = r.r8();
    p.CenterX = r.r8();
    p.CenterY = r.r8();
    p.Radius = r.r8();
    p.StartAngle = r.r8();
    p.EndAngle = r.r8();
    p.SupplyKind = r.i2();
    p.PutKind = r.i2();
    p.PipeHeight = r.r8();
    p.PipeGL = r.r8();
    p.Diameter = r.r8();
    p.SlopeFlg = r.i2();
    p.EpntHeight = r.r8();
    p.PipeName = r.s();
    p.DispLength = r.r8();
    p.DispLengthSet = r.i2();
    p.PartName = r.s();
    p.TallyName = r.s();
    p.HeaderValue = r.r8();
    p.RiserTop = r.r8();
    p.RiserBottom = r.r8();
    p.RiserMatch = r.i2();
    p.BaseHeight = r.r8();
    p.RiserFlag = r.i2();
    p.FloorNo = r.i2();
    p.PlanStartX = r.r8();
    p.PlanStartY = r.r8();
    p.PlanEndX = r.r8();
    p.PlanEndY = r.r8();
    p.LengthFixed = r.i2();
    // Sewer-only fields are interleaved with the common ones. Reading one under the wrong class
    // would shift every field after it.
    if (sewer)
        p.ConnPipeFlag = r.i2();
    p.PillarAvoid = r.i2();
    if (sewer) {
        p.DropHeight = r.r8();
        p.DropSumpKind = r.i2();
    }
    p.JointFlag = r.i2();
    p.JointScale = r.r8();
    for (QString& t : p.EndPartName)
        t = r.s();
    for (QString& t : p.EndPartDef)
        t = r.s();
    p.MainPipeFlag = r.i2();
    p.MirrorFlag = r.i2();
    p.PartScale = r.r8();
    rec = p;
    return true;
}

bool WritePipeRecord(PwDocument* pw, const QString& groupName, short code, PipeRecord& rec)
{
    PwElement e = RecordElementOf(pw, groupName);
    const bool sewer = IsSewerPipeClass(code);
    if (!e.IsValid() || (!sewer && !IsWaterPipeClass(code)))
        return false;

    // The length shown follows the geometry unless the user fixed it.
    if (rec.LengthFixed == 0) {
        // The record is passed by reference, so the caller sees the new length too. A nonzero
        // LengthFixed skips this and stores DispLength as given.
        double len = PipeGeometryLength(code, rec);
        RoundPipeLength(len);
        rec.DispLength = len;
        rec.DispLengthSet = 1;
    }

    // Any field added, removed or resized here needs the same change at the same place in
    // ReadPipeRecord, including its sewer condition.
    RecordWriter w(e);
    w.i2(code).r8(kVersion);
    if (sewer)
        w.i2(rec.SewerKind).i2(rec.RouteNo).r8(rec.Slope).i2(rec.SewerReserved).i2(rec.EndPointsFlag)
            .i2(rec.BranchFlag).i4(rec.PipeNo).r8(rec.ActualLength);
    w.i2(rec.AxisType).r8(rec.StartX).r8(rec.StartY).r8(rec.EndX).r8(rec.EndY).r8(rec.CenterX).r8(rec.CenterY)
        .r8(rec.Radius).r8(rec.StartAngle).r8(rec.EndAngle).i2(rec.SupplyKind).i2(rec.PutKind).r8(rec.PipeHeight)
        .r8(rec.PipeGL).r8(rec.Diameter).i2(rec.SlopeFlg).r8(rec.EpntHeight).s(rec.PipeName);
    w.r8(rec.DispLength).i2(rec.DispLengthSet).s(rec.PartName).s(rec.TallyName);
    w.r8(rec.HeaderValue).r8(rec.RiserTop).r8(rec.RiserBottom).i2(rec.RiserMatch).r8(rec.BaseHeight)
        .i2(rec.RiserFlag).i2(rec.FloorNo).r8(rec.PlanStartX).r8(rec.PlanStartY).r8(rec.PlanEndX).r8(rec.PlanEndY)
        .i2(rec.LengthFixed);
    if (sewer)
        w.i2(rec.ConnPipeFlag);
    w.i2(rec.PillarAvoid);
    if (sewer)
        w.r8(rec.DropHeight).i2(rec.DropSumpKind);
    w.i2(rec.JointFlag).r8(rec.JointScale);
    for (const QString& t : rec.EndPartName)
        w.s(t);
    for (const QString& t : rec.EndPartDef)
        w.s(t);
    w.i2(rec.MainPipeFlag).i2(rec.MirrorFlag).r8(rec.PartScale);
    return w.ok();
}

}  // namespace mdlSelmPipe
