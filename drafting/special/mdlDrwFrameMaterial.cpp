/*
 * Collects a drawing's pipes, risers, parts and sumps as rows for the material output.
 * SetOutDrawDataInf walks the elements and hands each group once, by kind, to a SetOut function,
 * which reads the group's record, converts it and appends a row to a shared list in Materials(). A
 * riser is split into sections and parts that pass through the same functions with a suffix; a
 * suffix tells the pipe and part functions to use the given record instead of reading the group.
 * Rows pile up until ResetMaterialLists clears them, so it belongs before a new collection.
 */
#include "mdlDrwFrameOutput.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "mdlSelmPart.h"
#include "mdlSelmPipe.h"
#include "mdlZshSump.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwElement.h"
#include "settings/mdlErrorLog.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/Profile.h"

#include <QDir>
#include <QSet>

#include <cmath>

namespace mdlDrwFrame {

namespace {

using mdlSelmPart::PartRecord;
using mdlSelmPipe::PipeRecord;
using mdlZsh::ElementGeometry;

// Whole numbers as the platform converts them: halves to even.
int whole(double v) { return int(std::nearbyint(v)); }

QString numberText(double v) { return mdlNumber::PlainNumberText(v); }

QString diameterNumber(double d) { return QStringLiteral("φ") + numberText(d) + u';'; }

double vectorAngle(double x1, double y1, double x2, double y2)
{
    // Equal points have no direction and count as 0. Otherwise the result lies between 0 and 360:
    // a line straight down gives -90 from atan2 and so 270.
    if (x1 == x2 && y1 == y2)
        return 0;
    double a = std::atan2(y2 - y1, x2 - x1) * 180 / M_PI;
    if (a < 0)
        a += 360;
    return a;
}

Plotweaver* use(Plotweaver* control)
{
    return control ? control : mdlGlobal::ActiveDrawingControl();
}

void takeAttributes(OutputRecord& r, const ElementGeometry& g)
{
    r.Layer = g.Layer;
    r.Pen = g.Color;
    r.LineType = g.LineType;
    r.LineWidth = g.LineWidth;
}

int recordElementOf(Plotweaver* control, const QString& name)
{
    const PwElement rec = control->Doc().GroupRecordElement(name);
    // 0 stands for a group without a record element.
    return rec.IsValid() ? rec.ElmNo() : 0;
}

void reportPending(const QString& procedure)
{
    // Works on the shared error state, so it reports whatever is pending at that moment under the
    // given procedure name.
    if (mdlErrorLog::ErrorPending())
        mdlErrorLog::ReportCommandError(procedure, QString());
}

}  // namespace

MaterialLists& Materials()
{
    // One set of lists for the whole program, created on first use; callers get a reference and
    // change it directly.
    static MaterialLists lists;
    return lists;
}

void ResetMaterialLists(int keepEmpty)
{
    MaterialLists& m = Materials();
    for (QVector<OutputRecord>* l : {&m.SewerPipeList, &m.WaterPipeList, &m.SumpList, &m.RiserList, &m.SymbolList}) {
        l->clear();
        // Room for the rows is reserved only with keepEmpty 0; the lists are emptied in either
        // case.
        if (keepEmpty == 0)
            l->reserve(1001);
    }
    // The three settings are copied from the work data as it stands at the reset, so the work file
    // must be loaded before.
    const auto& base = mdlWorkFile::Current().Base;
    WriteConstrucParam(QStringLiteral("FoundHeight"), numberText(base.FoundHeight));
    WriteConstrucParam(QStringLiteral("VertGLType"), QString::number(base.VertGLType));
    WriteConstrucParam(QStringLiteral("VCalcDropPos"), QString::number(base.VCalcDropPos));
}

bool WriteConstrucParam(const QString& key, const QString& value)
{
    // Sewer work has its own section, and every other work kind shares the second one.
    const QString section =
        mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer ? QStringLiteral("Dparamet") : QStringLiteral("Wparamet");
    return WriteProfileValue(section, key, value, QDir(mdlSystemPath::ProjectFolder()).filePath(QStringLiteral("construc.ini")));
}

bool WriteProfileValue(const QString& section, const QString& key, const QString& value, const QString& path)
{
    return psys::WritePrivateProfileString(section, key, value, path);
}

QString ReadProfileValue(const QString& section, const QString& key, const QString& path)
{
    // A missing key gives an empty text, and a longer value is cut to 255 characters.
    return psys::GetPrivateProfileString(section, key, QString(), path).left(255);
}

bool GetGroupOutputExtent(Plotweaver* control, const QString& name, double extent[4])
{
    if (!control || name.isEmpty())
        return false;
    // The box around all members that count: types 1 to 13, outside layers 21 and 22. Members from
    // (0,0) to (10,5) and from (8,-2) to (12,3) give (0,-2) to (12,5). When no member counts, the
    // caller's extent is left as it was.
    const PwElements members = control->Doc().ElementsOfGroup(name);
    bool any = false;
    double e[4] = {0, 0, 0, 0};
    for (int i = 0; i < members.Count(); ++i) {
        const PwElement m = members.Item(i);
        const int type = m.Type();
        int c = 0, t = 0, w = 0, layer = 0;
        double s = 0;
        m.GetAttr(c, t, w, s, layer);
        if (type < 1 || type > 13 || layer == 21 || layer == 22)
            continue;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!m.GetExtent(x1, y1, x2, y2))
            continue;
        // The first box is taken as it is; starting the minimum from the zeros would pull the
        // extent to the origin.
        if (!any) {
            e[0] = x1, e[1] = y1, e[2] = x2, e[3] = y2;
            any = true;
        } else {
            e[0] = std::min(e[0], x1), e[1] = std::min(e[1], y1);
            e[2] = std::max(e[2], x2), e[3] = std::max(e[3], y2);
        }
    }
    if (!any)
        return false;
    std::copy(e, e + 4, extent);
    return true;
}

bool GetWUpdnPlanPutPos(const QString& name, double& x, double& y, Plotweaver* control)
{
    control = use(control);
    if (!control)
        return false;
    int count = 0, highest = -1;
    // Slots without a marker hold 0 and are passed over below. The centre of the first circle
    // among the markers is the riser's place in plan; x and y stay untouched when there is none.
    std::vector<int> markers(64, 0);
    if (!mdlSelmPart::GetPartMarkerElements(control, name, count, highest, markers))
        return false;
    for (int elm : markers) {
        if (elm == 0)
            continue;
        short type = 0;
        ElementGeometry g;
        if (!mdlZsh::ReadElementGeometry(&control->Doc(), elm, type, g) || type != mdlZsh::ElmCircle)
            continue;
        x = g.Shape.CenterX;
        y = g.Shape.CenterY;
        return true;
    }
    return false;
}

bool SetOutSpPipeData(Plotweaver* control, const QString& name, const QString& suffix, short code, PipeRecord& record,
                      const ElementGeometry& geometry)
{
    if (!control)
        return false;
    PipeRecord rec = record;
    // Without a suffix the row stands for the whole group and its record is read here, so the
    // passed record does not matter. With one, the caller has already filled the record for a
    // piece, and reading the group would replace it.
    if (suffix.isEmpty()) {
        short read = code;
        if (!mdlSelmPipe::ReadPipeGroup(name, read, rec, control))
            return false;
    }
    OutputRecord r;
    // Codes 100 and 110 are category 5 and go to the water list; the others are category 1 and go
    // to the sewer list.
    r.Category = (code == 100 || code == 110) ? 5 : 1;
    GetGroupOutputExtent(control, name, r.Extent);
    r.RouteNo = rec.RouteNo;
    r.Slope = rec.Slope;
    r.NumberText = QString::number(rec.PipeNo);
    r.RecordElement = recordElementOf(control, name);
    r.Length = rec.DispLength;
    if (geometry.ElementType == mdlZsh::ElmLine) {
        r.IsArc = 0;
        r.X = rec.StartX, r.Y = rec.StartY, r.EndX = rec.EndX, r.EndY = rec.EndY;
        r.PlanLength = std::hypot(r.EndX - r.X, r.EndY - r.Y);
        // The recorded display length holds only when it was set; otherwise the distance between
        // the ends is used.
        if (rec.DispLengthSet == 0)
            r.Length = r.PlanLength;
    } else if (geometry.ElementType == mdlZsh::ElmArc) {
        r.IsArc = 1;
        r.CentreX = geometry.Shape.CenterX, r.CentreY = geometry.Shape.CenterY;
        r.X = rec.StartX, r.Y = rec.StartY, r.EndX = rec.EndX, r.EndY = rec.EndY;
        // Without a set length, the ends and the length are worked out from the arc itself. An arc
        // from 350 to 10 degrees gives a sweep of -340, which becomes 20 after adding 360; with
        // radius 100 the length is about 34.9.
        if (rec.DispLengthSet == 0) {
            const double radius = geometry.Shape.Radius;
            const double a1 = geometry.Shape.StartAngle * M_PI / 180, a2 = geometry.Shape.EndAngle * M_PI / 180;
            r.X = r.CentreX + radius * std::cos(a1), r.Y = r.CentreY + radius * std::sin(a1);
            r.EndX = r.CentreX + radius * std::cos(a2), r.EndY = r.CentreY + radius * std::sin(a2);
            double sweep = geometry.Shape.EndAngle - geometry.Shape.StartAngle;
            if (sweep < 0)
                sweep += 360;
            r.Length = 6.28318530717958 * radius * sweep / 360;
        }
    }
    takeAttributes(r, geometry);
    r.Level = whole(rec.PipeHeight + rec.PipeGL);
    // For a sloping pipe the length becomes the hypotenuse of the length so far and the height
    // difference: 400 and 300 give 500. The equality test is exact because it recognises a length
    // copied from PlanLength above. The level moves from the start height to the middle of the two
    // ends.
    if (rec.SlopeFlg == 1) {
        // A length that follows the axis is already measured along the slope.
        if (rec.LengthFixed != 0 || r.Length == r.PlanLength)
            r.Length = std::hypot(r.Length, rec.EpntHeight - rec.PipeHeight);
        r.Level = whole((rec.PipeHeight + rec.EpntHeight) / 2 + rec.PipeGL);
    }
    r.GroupName = name + suffix;
    r.CatalogName = rec.PipeName;
    r.PartName = rec.PartName;
    r.TallyName = rec.TallyName;
    r.PartNumber = diameterNumber(rec.Diameter);
    r.Height = whole(rec.PipeHeight);
    // A pipe without slope repeats its start height, whatever end height the record holds.
    r.EndHeight = rec.SlopeFlg == 1 ? whole(rec.EpntHeight) : whole(rec.PipeHeight);
    r.Angle = vectorAngle(r.X, r.Y, r.EndX, r.EndY);
    r.DiameterValue = whole(rec.Diameter);
    // Packs the kinds into one number. For water, SupplyKind 1 and PutKind 2 give 300 + 2 + 1 =
    // 303. For sewer, SewerKind 1 with code 310, no connection flag and PutKind 0 gives 200 + 20 +
    // 1 = 221. The offsets of 1 keep a digit from being 0 when its kind is 0.
    if (r.Category == 5) {
        r.Attribute = short(rec.SupplyKind * 300 + rec.PutKind + 1);
    } else {
        const int c = code == 310 ? 1 : 0;
        r.Attribute = short((rec.SewerKind + 1) * 100 + (c + 2 * rec.ConnPipeFlag + 1) * 10 + rec.PutKind + 1);
    }
    (r.Category == 1 ? Materials().SewerPipeList : Materials().WaterPipeList).append(r);
    reportPending(QStringLiteral("SetOutSpPipeData") + name);
    return true;
}

namespace {

QString fileInfoOf(short code, const QString& partFile)
{
    mdlManageFileIO::PartFileDefinition def;
    // No file name or an unreadable definition gives an empty text; otherwise the first six values
    // are joined with semicolons.
    if (partFile.isEmpty() || !mdlManageFileIO::ReadPartInfo(code, partFile, def))
        return QString();
    return def.Data.mid(0, 6).join(u';');
}

// The fields parts and sumps share.
void fillPartFields(OutputRecord& r, short code, const PartRecord& p)
{
    // The names change places between the two records: the row's PartName is the record's
    // CatPartName, while the record's PartName is the part file and goes into PartFileName. The
    // same file name is used to look up FileInfo.
    r.PartName = p.CatPartName;
    r.CatalogName = p.IdentName;
    r.PartFileName = p.PartName;
    r.PartNumber = diameterNumber(p.Diameter) + p.KindName;
    r.FileInfo = fileInfoOf(code, p.PartName);
    r.TallyName = p.TallyName;
    r.X = p.X, r.Y = p.Y;
    r.Height = whole(p.Height);
    r.Angle = p.Angle;
    r.Size = p.Scale;
}

}  // namespace

bool SetOutSpPartData(Plotweaver* control, const QString& name, const QString& suffix, short code, PartRecord& record,
                      const ElementGeometry& geometry)
{
    if (!control)
        return false;
    PartRecord p = record;
    // As for pipes, a suffix means that the caller has filled the record, as the riser split does
    // for its parts.
    if (suffix.isEmpty()) {
        short read = code;
        if (!mdlSelmPart::ReadPartGroup(name, read, p, control))
            return false;
    }
    OutputRecord r;
    GetGroupOutputExtent(control, name, r.Extent);
    fillPartFields(r, code, p);
    r.GroupName = name + suffix;
    r.BaseMarkerIndex = p.BasePointId;
    r.Attribute = short(p.PutKind + 1);
    takeAttributes(r, geometry);
    Materials().SymbolList.append(r);
    reportPending(QStringLiteral("SetOutSpPartData") + name);
    return true;
}

bool SetOutSpStankData(Plotweaver* control, const QString& name, short code, const ElementGeometry& geometry)
{
    if (!control)
        return false;
    PartRecord s;
    short read = code;
    if (!mdlSelmPart::ReadPartGroup(name, read, s, control))
        return false;
    OutputRecord r;
    GetGroupOutputExtent(control, name, r.Extent);
    r.RecordElement = recordElementOf(control, name);
    fillPartFields(r, code, s);
    // Must follow fillPartFields, which has put the part's own Diameter here; a sump is listed by
    // its sump diameter.
    r.PartNumber = diameterNumber(s.SumpDiameter) + s.KindName;
    r.DiameterValue = whole(s.SumpDiameter);
    r.GroupName = name;
    // The part record's drawing attributes stand for the sump's.
    r.Layer = geometry.Layer;
    r.Pen = s.Color, r.LineType = s.LineType, r.LineWidth = s.LineWidth;
    const auto& work = mdlWorkFile::Current();
    // A negative kind counts as 0, but only for choosing the number format; the attribute below
    // uses the value as recorded.
    const short sewer = s.SewerKind < 0 ? 0 : s.SewerKind;
    r.NumberText = mdlZshSump::FormatSumpNumber(short(sewer == 1 ? work.Sump.NumTypeRain : work.Sump.NumTypeFoul), s.SumpNo);
    // Hundreds hold the sewer kind, tens the sump kind and units the put kind, each raised by 1:
    // 0, 2 and 0 give 131.
    r.Attribute = short((s.SewerKind + 1) * 100 + (s.SumpKind + 1) * 10 + s.PutKind + 1);
    // Sumps with the automatic flag stay in the list but lose their attribute, catalogue name and
    // part file name.
    if (s.AutoFlag != 0) {
        r.Attribute = 0;
        r.CatalogName.clear();
        r.PartFileName.clear();
    }
    // Depths of the two levels below ground. With FoundHeight 200, InvertIn -600 and GL 0, upper
    // is 800; a DropStep of 20 and no ExtraDepth make lower 820. Both are rounded before the drop
    // is taken, so the drop agrees with the rounded levels. If rounding changes nothing here, the
    // drop is 20, and with 150 of silt the sump depth is 970.
    double upper = work.Base.FoundHeight - s.InvertIn + s.GL;
    double lower = upper + s.DropStep + s.ExtraDepth;
    mdlZshSump::RoundSumpLevels(upper, false);
    mdlZshSump::RoundSumpLevels(lower, false);
    r.OutTrapKind = s.TrapKind;
    r.OutGroundLevel = whole(s.GL);
    r.OutSiltDepth = whole(s.MudDepth);
    r.OutDrop = whole(lower - upper - s.ExtraDepth);
    r.OutSumpDepth = whole(upper + r.OutDrop + r.OutSiltDepth + s.ExtraDepth);
    // For these kinds the recorded depth replaces the computed one, and the setting decides which
    // of the two fields includes the drop. With depth 800, silt 150 and drop 20, a non-zero
    // setting gives OutCoverDepthUp5 950 and OutSumpDepth 970; zero swaps the two.
    if (s.KindName.contains(QStringLiteral("DR"))) {
        if (work.Base.DrainSumpDepth != 0) {
            r.OutCoverDepthUp5 = whole(s.SumpDepth + r.OutSiltDepth);
            r.OutSumpDepth = whole(s.SumpDepth + r.OutDrop + r.OutSiltDepth);
        } else {
            r.OutSumpDepth = whole(s.SumpDepth + r.OutSiltDepth);
            r.OutCoverDepthUp5 = whole(s.SumpDepth + r.OutDrop + r.OutSiltDepth);
        }
    }
    r.OutTrapSealDepth = whole(s.SealDepth);
    r.OutCoverDepthUp = whole(s.CoverDepth);
    // The downstream values follow from the upstream ones by the rounded drop: the cover grows by
    // it and the invert falls by it.
    r.OutCoverDepthDown = whole(s.CoverDepth + r.OutDrop);
    r.OutInvertLevelUp = whole(s.InvertIn);
    r.OutInvertLevelDown = whole(s.InvertIn - r.OutDrop);
    r.OutDropPipeDrop = whole(s.DropHeight);
    Materials().SumpList.append(r);
    reportPending(QStringLiteral("SetOutSpStankData ") + name);
    return true;
}

namespace {

// One vertical or sloping section of a riser as a riser row.
bool riserSection(Plotweaver* control, const QString& name, const QString& suffix, short code,
                  const mdlSelmPart::RiserRecord& riser, const PipeRecord& p, const ElementGeometry& g)
{
    OutputRecord r;
    const double x1 = g.Shape.X[0], y1 = g.Shape.Y[0], x2 = g.Shape.X[1], y2 = g.Shape.Y[1];
    r.PlanLength = std::hypot(x2 - x1, y2 - y1);
    r.Length = p.DispLength;
    takeAttributes(r, g);
    r.GroupName = name + suffix;
    r.CatalogName = p.PipeName;
    r.PartNumber = diameterNumber(p.Diameter);
    r.PartName = p.PartName;
    r.TallyName = p.TallyName;
    r.X = x1, r.Y = y1;
    r.Height = whole(p.RiserTop);
    r.EndHeight = whole(p.RiserBottom);
    r.Angle = 0;
    r.DiameterValue = whole(p.Diameter);
    // Code 220 counts by supply kind in steps of 300, other codes by sewer kind in steps of 100
    // from 100. The tens tell riser kinds below 2 from the rest: SewerKind 1, RiserKind 2 and
    // PutKind 0 give 200 + 20 + 1 = 221.
    const int base = code == 220 ? p.SupplyKind * 300 : p.SewerKind * 100 + 100;
    r.Attribute = short(base + (riser.RiserKind < 2 ? 10 : 20) + p.PutKind + 1);
    // The extent is that of the whole riser group, so all sections of one riser share it.
    GetGroupOutputExtent(control, name, r.Extent);
    Materials().RiserList.append(r);
    return true;
}

ElementGeometry sectionLine(const ElementGeometry& like, double x1, double y1, double x2, double y2)
{
    // The line type matters: it makes SetOutSpPipeData take its ends from the record and measure
    // between them. Layer and pen come from the riser's own element.
    ElementGeometry g;
    g.ElementType = mdlZsh::ElmLine;
    g.Layer = like.Layer, g.Color = like.Color, g.LineType = like.LineType, g.LineWidth = like.LineWidth;
    g.Shape.X[0] = x1, g.Shape.Y[0] = y1, g.Shape.X[1] = x2, g.Shape.Y[1] = y2;
    return g;
}

}  // namespace

bool SetOutSpUdData(Plotweaver* control, const QString& name, const QString& suffix, short code,
                    const PipeRecord& record, const ElementGeometry& geometry)
{
    if (!control)
        return false;
    mdlSelmPart::RiserRecord riser;
    short read = code;
    bool result = false;
    // The riser record is needed in either case. With a suffix the given record becomes a single
    // section; without one, the riser's entries are walked from the bottom up.
    if (!mdlSelmPart::ReadPartPlacement(name, read, riser, control)) {
        result = false;
    } else if (!suffix.isEmpty()) {
        result = riserSection(control, name, suffix, code, riser, record, geometry);
    } else {
        double px = 0, py = 0;
        if (!GetWUpdnPlanPutPos(name, px, py, control)) {
            QString message = QStringLiteral("GetWUpdnPlanPutPos失敗:") + name;
            ReportFrameError(QStringLiteral("SetOutSpUdData"), message);
            return false;
        }
        // The running height of the walk. A pipe raises it by its length and a part sets it to the
        // part's own level, so the order of the entries decides where each section lies.
        double level = riser.BottomLevel;
        for (int i = 0; i < riser.Entries.size(); ++i) {
            const mdlSelmPart::PartOption& o = riser.Entries[i];
            // The suffix is the entry's index, and skipped entries keep theirs, so a row name such
            // as "@2" still points to entry 2.
            const QString sub = QStringLiteral("@") + QString::number(i);
            if (o.PartEntry) {
                if (o.EntryPartName.isEmpty())
                    continue;
                PartRecord part;
                part.PartName = part.DisplayName = o.EntryPartName;
                part.Angle = o.Angle;
                part.X = px, part.Y = py;
                part.Height = o.Level;
                part.GL = 0;
                part.SupplyKind = 0;
                part.BasePointId = 0;
                part.PutKind = o.PutKind;
                part.CatPartName = o.EntryCatPartName;
                part.TallyName = o.EntryTallyName;
                SetOutSpPartData(control, name, sub, code, part, geometry);
                level = o.Level;
                continue;
            }
            if (o.PieceName[0].isEmpty())
                continue;
            PipeRecord p;
            p.SupplyKind = o.SupplyKind;
            p.PutKind = riser.PutKind;
            p.PipeGL = 0;
            p.Diameter = o.Diameter;
            p.PartName = o.EntryCatPartName;
            p.TallyName = o.EntryTallyName;
            // A detour in five pieces: up, out, up, back, up. With angle 0, start level 0 and
            // lengths 1000, 200, 500, 200, 1000, the verticals run from 0 to 1000 at px, from 1000
            // to 1500 at px + 200, and from 1500 to 2500 at px again. The horizontals lie at 1000
            // and 1500. The way back ends at px, so it uses the length of piece 1 in plan too.
            if (o.PillarAvoid) {
                const double a = o.Angle * M_PI / 180;
                const double jx = px + o.PieceLength[1] * std::cos(a), jy = py + o.PieceLength[1] * std::sin(a);
                for (int k = 0; k < 5; ++k) {
                    p.PipeName = o.PieceName[k];
                    p.PipeHeight = level;
                    const QString piece = sub + u'_' + QString::number(k);
                    bool ok = false;
                    if (k == 1 || k == 3) {
                        const bool out = k == 1;
                        // Changes go into a copy, so the ends of a horizontal piece do not carry
                        // over into the next vertical one.
                        PipeRecord h = p;
                        h.SlopeFlg = 0;
                        h.StartX = out ? px : jx, h.StartY = out ? py : jy;
                        h.EndX = out ? jx : px, h.EndY = out ? jy : py;
                        // Code 100 sends the horizontal pieces to the water pipe list rather than
                        // the riser list, whatever the code of the riser.
                        ok = SetOutSpPipeData(control, name, piece, 100, h,
                                              sectionLine(geometry, h.StartX, h.StartY, h.EndX, h.EndY));
                    } else {
                        const double vx = k == 2 ? jx : px, vy = k == 2 ? jy : py;
                        p.RiserBottom = level;
                        // A vertical has no extent in plan, so its length is laid along y in the
                        // line passed below, where riserSection measures it as PlanLength.
                        p.RiserTop = level + o.PieceLength[k];
                        ok = riserSection(control, name, piece, code, riser, p,
                                          sectionLine(geometry, vx, vy, vx, vy + o.PieceLength[k]));
                        level += o.PieceLength[k];
                    }
                    // A failed piece ends this entry only; rows already added stay, and the walk
                    // goes on with the next entry.
                    if (!ok)
                        break;
                }
                continue;
            }
            p.PipeName = o.PieceName[0];
            p.SewerKind = o.SupplyKind;
            p.PipeHeight = level;
            // A single pipe spans the riser's recorded bottom and top; with several entries each
            // one covers its own length from the running level.
            if (riser.Entries.size() < 2) {
                p.RiserBottom = riser.BottomLevel;
                p.RiserTop = riser.TopLevel;
            } else {
                p.RiserBottom = level;
                p.RiserTop = level + o.SegLength;
            }
            riserSection(control, name, sub, code, riser, p, sectionLine(geometry, px, py, px, py + o.SegLength));
            level += o.SegLength;
        }
        result = true;
    }
    reportPending(QStringLiteral("SetOutSpUdData") + name);
    return result;
}

bool SetOutDrawDataInf(Plotweaver* control, int /*floor*/, int /*index*/, bool selectionOnly)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    std::vector<int> layers;
    for (int l = 1; l <= 20; ++l)
        layers.push_back(l);
    // The mask belongs to the drawing, so it is emptied before and after use. The element numbers
    // are copied out first, which lets the loop go on without it.
    d.ClearElementMask();
    d.SetElementMask(2, int(layers.size()), layers);
    const std::vector<int> numbers = d.MaskedElements().numbers();
    d.ClearElementMask();
    const QString drawingName = mdlDrawingTable::GetDrawingNameByControl(control);
    QSet<QString> handled;
    const int total = int(numbers.size());
    for (int pos = 0; pos < total; ++pos) {
        const PwElement e = d.ElementByNo(numbers[size_t(pos)]);
        if (!e.IsValid() || (selectionOnly && !e.Selected()))
            continue;
        const int type = e.Type();
        if (type == 17 || type == 16 || type == 1 || type == 10)
            continue;
        const QString group = e.GetGroupData();
        // One member stands for its group, names compared in lower case. The first one that can be
        // read decides the kind and supplies the geometry. With selectionOnly, one selected member
        // is enough to bring in the whole group.
        if (group.isEmpty() || handled.contains(group.toLower()))
            continue;
        short etype = 0;
        ElementGeometry g;
        int kind = 0;
        if (!mdlZsh::GetElementAttrRecord(e.ElmNo(), etype, g, &d) || !mdlZsh::GetElementKind(e.ElmNo(), kind, &d))
            continue;
        ShowProgress(QStringLiteral("材料出力") + drawingName +
                     QString(whole(double(pos) / total * 10), QChar(u'■')));
        const short code = short(kind);
        switch (kind) {
        case 100: case 110: case 300: case 310: {
            PipeRecord none;
            // The empty suffix makes the function read the group's own record, so the blank one
            // only fills the parameter.
            SetOutSpPipeData(control, group, QString(), code, none, g);
            break;
        }
        case 200: case 210: case 410: case 430: case 420: {
            PartRecord none;
            SetOutSpPartData(control, group, QString(), code, none, g);
            break;
        }
        case 440: case 220:
            SetOutSpUdData(control, group, QString(), code, PipeRecord(), g);
            break;
        case 400:
            SetOutSpStankData(control, group, code, g);
            break;
        default:
            break;
        }
        // Marked only after the reads above succeeded; when a member cannot be read, a later one
        // of the same group gets its turn.
        handled.insert(group.toLower());
    }
    d.ClearElementMask();
    // The results of the calls in the loop are not looked at; an error still pending at the end
    // makes the whole run fail, while the rows collected so far stay in the lists.
    if (mdlErrorLog::ErrorPending()) {
        ReportFrameError(QStringLiteral("SetOutDrawDataInf"), QStringLiteral("err"));
        return false;
    }
    return true;
}

}  // namespace mdlDrwFrame
