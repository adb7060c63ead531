/*
 * Stores the data of part groups and riser groups in the record element of the group and reads it
 * back. The fields follow one another without names or positions, so each reader must take them in
 * exactly the order and with the types its writer used. The readers fill a copy of the caller's
 * record and hand it over only at the end, so a refused record leaves the caller's data as it was.
 * The writers bring the angles into range in the caller's record before storing them.
 */
#include "mdlSelmPart.h"

#include "plotweaver/PwDocument.h"
#include "RecordCursor.h"

#include <cmath>

namespace mdlSelmPart {

namespace {
// Written after the code in both kinds of record; the readers step over it without testing it, so
// changing it does not change how a record is read.
constexpr double kVersion = 1.1;
// A damaged record cannot make the reader build an unbounded entry list.
constexpr int kMaxEntries = 1000;
}  // namespace

// Both ranges include their ends and stop short of the riser codes 220 and 440.
bool IsWaterPartClass(int code) { return code >= 200 && code <= 211; }
bool IsSewerPartClass(int code) { return code >= 400 && code <= 431; }

// Corrects by one turn at most: 370 gives 10 and -90 gives 270, but 730 gives 370. Values within
// 0.1 of 360 become 0, so 359.95 and -0.05 are both stored as 0.
double NormalizeRecordAngle(double a)
{
    if (a >= 360)
        a -= 360;
    else if (a < 0)
        a += 360;
    if (std::fabs(a - 360) < 0.1)
        a = 0;
    return a;
}

// The code is set even when the answer is False because it is no part code, so callers must look
// at the answer first.
bool ReadPartRecord(PwDocument* pw, const QString& groupName, short& code, PartRecord& rec)
{
    PwElement e = RecordElementOf(pw, groupName);
    if (!e.IsValid())
        return false;
    RecordReader r(e);
    code = r.i2();
    const bool sewer = IsSewerPartClass(code);
    if (!sewer && !IsWaterPartClass(code))
        return false;
    r.r8();
    // Starting from the caller's record keeps the members that are not stored.
    PartRecord p = rec;
    // The sewer fields lie between the version and the common fields; a water record goes straight
    // on to SupplyKind.
    if (sewer) {
        p.SewerKind = r.i2();
        // Not stored itself but derived on reading, as is DisplayName from PartName below.
        p.SumpSewerKind = p.SewerKind;
        p.PartReserved = r.i2();
        p.SumpKind = r.i2();
        p.TrapKind = r.i2();
        p.SumpDiameter = r.r8();
        p.SumpDepth = r.r8();
        p.SealDepth = r.r8();
        p.DropStep = r.r8();
        p.MudDepth = r.r8();
        p.InvertIn = r.r8();
        p.CoverDepth = r.r8();
        p.SumpNo = r.i4();
        p.ShownSumpNo = r.i4();
        p.OutPipeLength = r.r8();
        p.OutPipeGroup = r.s();
        p.DropStep2 = r.r8();
    }
    p.SupplyKind = r.i2();
    p.BasePointId = r.i2();
    p.X = r.r8();
    p.Y = r.r8();
    p.Angle = r.r8();
    p.Scale = r.r8();
    p.Diameter = r.r8();
    p.PutKind = r.i2();
    p.Height = r.r8();
    p.GL = r.r8();
    p.PartName = r.s();
    p.DisplayName = p.PartName;
    p.CatPartName = r.s();
    p.TallyName = r.s();
    p.IdentName = r.s();
    p.StyleAttr4 = r.i2();
    p.KindName = r.s();
    p.DropHeight = r.r8();
    p.DropHeight2 = r.r8();
    p.SumpWork = r.r8();
    p.SumpWorkFlag = r.i2();
    p.AutoFlag = r.i2();
    p.JointPartMark = r.i2();
    p.MainPipeFlag = r.i2();
    p.MirrorFlag = r.i2();
    p.ExtraDepth = r.r8();
    rec = p;
    return true;
}

// Element and class are checked before anything changes, so a refusal leaves both the stored
// record and the caller's angle alone.
bool WritePartRecord(PwDocument* pw, const QString& groupName, short code, PartRecord& rec)
{
    PwElement e = RecordElementOf(pw, groupName);
    const bool sewer = IsSewerPartClass(code);
    if (!e.IsValid() || (!sewer && !IsWaterPartClass(code)))
        return false;
    rec.Angle = NormalizeRecordAngle(rec.Angle);
    RecordWriter w(e);
    w.i2(code).r8(kVersion);
    if (sewer)
        w.i2(rec.SewerKind).i2(rec.PartReserved).i2(rec.SumpKind).i2(rec.TrapKind).r8(rec.SumpDiameter)
            .r8(rec.SumpDepth).r8(rec.SealDepth).r8(rec.DropStep).r8(rec.MudDepth).r8(rec.InvertIn)
            .r8(rec.CoverDepth).i4(rec.SumpNo).i4(rec.ShownSumpNo).r8(rec.OutPipeLength).s(rec.OutPipeGroup)
            .r8(rec.DropStep2);
    w.i2(rec.SupplyKind).i2(rec.BasePointId).r8(rec.X).r8(rec.Y).r8(rec.Angle).r8(rec.Scale).r8(rec.Diameter)
        .i2(rec.PutKind).r8(rec.Height).r8(rec.GL).s(rec.PartName);
    w.s(rec.CatPartName).s(rec.TallyName).s(rec.IdentName).i2(rec.StyleAttr4).s(rec.KindName).r8(rec.DropHeight)
        .r8(rec.DropHeight2).r8(rec.SumpWork).i2(rec.SumpWorkFlag).i2(rec.AutoFlag).i2(rec.JointPartMark)
        .i2(rec.MainPipeFlag).i2(rec.MirrorFlag).r8(rec.ExtraDepth);
    return w.ok();
}

// Unlike ReadPartRecord it does not check the code's class; the caller has to know the group is a
// riser.
bool ReadRiserRecord(PwDocument* pw, const QString& groupName, short& code, RiserRecord& rec)
{
    PwElement e = RecordElementOf(pw, groupName);
    if (!e.IsValid())
        return false;
    RecordReader r(e);
    code = r.i2();
    r.r8();
    RiserRecord p = rec;
    p.HeaderPipe = r.i2() == 1;
    p.PutKind = r.i2();
    p.RiserMark = r.i2();
    p.TopLevel = r.r8();
    p.BottomLevel = r.r8();
    p.EndMatch = r.i2();
    p.X = r.r8();
    p.Y = r.r8();
    const int count = r.i2();
    // The count is tested before any entry is built: 1000 passes, while 1001 or a negative count
    // is refused.
    if (count < 0 || count > kMaxEntries)
        return false;
    // The copy brought the caller's old entries along; without this the stored ones would be added
    // behind them.
    p.Entries.clear();
    for (int i = 0; i < count; ++i) {
        PartOption o;
        o.PartEntry = r.i2() != 0;
        o.Angle = r.r8();
        o.EntryPartName = r.s();
        o.PutKind = r.i2();
        o.Level = r.r8();
        o.PillarAvoid = r.i2() != 0;
        o.SupplyKind = r.i2();
        o.SewerPipeKind = r.i2();
        for (QString& t : o.PieceName)
            t = r.s();
        for (double& v : o.PieceLength)
            v = r.r8();
        o.SegLength = r.r8();
        o.Diameter = r.r8();
        p.Entries.append(o);
    }
    p.RiserKind = r.i2();
    p.InfoFixed = r.i2();
    // The entry texts, and further down the catalogue names, stand in runs of their own after the
    // entry blocks. They are matched to the entries by order alone.
    for (PartOption& o : p.Entries)
        o.EntryText = r.s();
    p.JointFlag = r.i2();
    p.JointStartAngle = r.r8();
    p.JointEndAngle = r.r8();
    p.FigureName = r.s();
    p.FigureScale = r.r8();
    p.RiserGL = r.r8();
    for (PartOption& o : p.Entries) {
        o.EntryCatPartName = r.s();
        o.EntryTallyName = r.s();
        o.EntryFilePath = r.s();
    }
    p.CatPartName = r.s();
    p.JointScale = r.r8();
    rec = p;
    return true;
}

bool WriteRiserRecord(PwDocument* pw, const QString& groupName, short code, RiserRecord& rec)
{
    PwElement e = RecordElementOf(pw, groupName);
    // More entries than the reader accepts are refused here, so a record is not written that could
    // not be read back.
    if (!e.IsValid() || rec.Entries.size() > kMaxEntries)
        return false;
    RecordWriter w(e);
    w.i2(code).r8(kVersion).flag(rec.HeaderPipe).i2(rec.PutKind).i2(rec.RiserMark).r8(rec.TopLevel)
        .r8(rec.BottomLevel).i2(rec.EndMatch).r8(rec.X).r8(rec.Y).i2(int(rec.Entries.size()));
    // The loop takes entries by reference because the corrected angle is also kept in the caller's
    // record.
    for (PartOption& o : rec.Entries) {
        o.Angle = NormalizeRecordAngle(o.Angle);
        w.flag(o.PartEntry).r8(o.Angle).s(o.EntryPartName).i2(o.PutKind).r8(o.Level).flag(o.PillarAvoid)
            .i2(o.SupplyKind).i2(o.SewerPipeKind);
        for (const QString& t : o.PieceName)
            w.s(t);
        for (double v : o.PieceLength)
            w.r8(v);
        w.r8(o.SegLength).r8(o.Diameter);
    }
    w.i2(rec.RiserKind).i2(rec.InfoFixed);
    for (const PartOption& o : rec.Entries)
        w.s(o.EntryText);
    w.i2(rec.JointFlag).r8(rec.JointStartAngle).r8(rec.JointEndAngle).s(rec.FigureName).r8(rec.FigureScale)
        .r8(rec.RiserGL);
    // A new field for each entry needs the same place here and in ReadRiserRecord, or everything
    // after it is read shifted.
    for (const PartOption& o : rec.Entries)
        w.s(o.EntryCatPartName).s(o.EntryTallyName).s(o.EntryFilePath);
    w.s(rec.CatPartName).r8(rec.JointScale);
    return w.ok();
}

}  // namespace mdlSelmPart
