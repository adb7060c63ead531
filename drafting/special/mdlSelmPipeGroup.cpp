#include "mdlSelmPipe.h"
#include "SpecialStyle.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlGeometry.h"
#include "data/mdlUniqueSetLine.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlNumber.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

namespace mdlSelmPipe {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

bool numeric(const QString& t, double& v)
{
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

// Restores the lock, the attributes and the current group however the creation ends.
struct DrawingScope {
    ::Plotweaver* c;
    bool lock;
    explicit DrawingScope(::Plotweaver* control) : c(control), lock(control->DrawLock())
    {
        c->DrawLock(true);
        c->Doc().PushAttr();
    }
    ~DrawingScope()
    {
        c->Doc().SetCurrentGroup(QString());
        c->Doc().PopAttr();
        c->DrawLock(lock);
    }
};

}  // namespace

double& LastPipeLevel()
{
    static double level = 0;
    return level;
}

short PipeCodeOfCommand(int command)
{
    switch (command) {
    case 1036: return 110;
    case 1095: case 1100: case 1101: return 100;
    case 1220: case 1223: return 300;
    case 1222: return 310;
    default: return 0;
    }
}

bool RoundPipeSlope(double& value)
{
    if (!std::isfinite(value))
        return false;
    const PipeLengthRule& r = CurrentPipeLengthRule();
    const bool tens = r.Place == -1 || r.Place == -2;
    const double div = tens ? 1.0 : r.Unit == 1 ? 10.0 : r.Unit == 2 ? 1000.0 : 1.0;
    double v = value / div;
    switch (r.Method) {
    case 0: v = mdlNumber::RoundDecimal(v, r.Place, 9); break;
    case 1: v = mdlNumber::RoundDecimal(v, r.Place, 5); break;
    case 2: v = mdlNumber::RoundDecimal(v, r.Place, 0); break;
    case 3: {
        QString t = QString::number(v, 'f', 9);
        v = mdlZsh2::FormatFixedDecimals(t, short(r.Place)).toDouble();
        break;
    }
    default: break;
    }
    value = v * div;
    return std::isfinite(value);
}

bool GetPipeAxisElement(const QString& groupName, int& elmNo, ::Plotweaver* control)
{
    elmNo = 0;
    ::Plotweaver* c = use(control);
    if (!c || groupName.isEmpty())
        return false;
    const PwElements m = c->Doc().ElementsOfGroup(groupName);
    for (int i = 0; i < m.Count(); ++i) {
        const int t = m.Item(i).Type();
        if (t == mdlZsh::ElmLine || t == mdlZsh::ElmArc) {
            elmNo = m.Item(i).ElmNo();
            return true;
        }
    }
    return false;
}

int GetGroupArcEnds(const QString& groupName, double& x1, double& y1, double& x2, double& y2, ::Plotweaver* control)
{
    int n = 0;
    if (!GetPipeAxisElement(groupName, n, control))
        return 0;
    PwDocument& d = use(control)->Doc();
    const PwElement e = d.ElementByNo(n);
    if (e.Type() == mdlZsh::ElmLine)
        return e.GetLineData(x1, y1, x2, y2) ? n : 0;
    double cx, cy, r, s, t;
    if (!e.GetArcData(cx, cy, r, s, t))
        return 0;
    d.GetAngPos(cx, cy, s, r, x1, y1);
    d.GetAngPos(cx, cy, t, r, x2, y2);
    return n;
}

bool ReadPipeGroup(const QString& groupName, short& code, PipeRecord& rec, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    int axis = 0;
    if (!ReadPipeRecord(&d, groupName, code, rec) || !GetPipeAxisElement(groupName, axis, c))
        return false;
    const PwElement e = d.ElementByNo(axis);
    int color = 0, lineType = 0, width = 0, layer = 0;
    double value = 0;
    if (!e.GetAttr(color, lineType, width, value, layer))
        return false;
    rec.Color = short(color);
    rec.LineType = short(lineType);
    rec.LineWidth = short(width);
    rec.Layer = short(layer);

    double length = rec.DispLength;
    bool measured = false;
    if (e.Type() == mdlZsh::ElmLine) {
        rec.AxisType = 2;
        if (!e.GetLineData(rec.StartX, rec.StartY, rec.EndX, rec.EndY))
            return false;
        length = d.Get2PDist(rec.StartX, rec.StartY, rec.EndX, rec.EndY);
        const bool sloping = code == 100 || code == 110 || code == 300 || code == 310 || code == 320;
        if (sloping && rec.SlopeFlg == 1) {
            const double rise = std::abs(rec.EpntHeight - rec.PipeHeight);
            length = std::sqrt(length * length + rise * rise);
        }
        measured = true;
    } else {
        rec.AxisType = 4;
        if (!e.GetArcData(rec.CenterX, rec.CenterY, rec.Radius, rec.StartAngle, rec.EndAngle))
            return false;
        d.GetAngPos(rec.CenterX, rec.CenterY, rec.StartAngle, rec.Radius, rec.StartX, rec.StartY);
        d.GetAngPos(rec.CenterX, rec.CenterY, rec.EndAngle, rec.Radius, rec.EndX, rec.EndY);
        length = mdlGeometry::GetArcLengthFromPoints({rec.CenterX, rec.CenterY}, {rec.StartX, rec.StartY},
                                                     {rec.EndX, rec.EndY});
        measured = true;
    }
    if (rec.LengthFixed == 0 && measured) {
        RoundPipeSlope(length);
        rec.DispLength = length;
        rec.DispLengthSet = 1;
    }
    return true;
}

bool WritePipeGroup(const QString& groupName, short code, PipeRecord& rec, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    return c && WritePipeRecord(&c->Doc(), groupName, code, rec);
}

bool InitPipeRecordFromCommand(PipeRecord& rec, short& code)
{
    const CommandLevel* lv = mdlManageCommand::CurrentLevel();
    if (!lv)
        return false;
    mdlToolboxCatalog::CatalogEntry item;
    if (!mdlToolboxCatalog::FindCatalogEntry(lv->Start.Catalog.PartName, item))
        return false;
    code = PipeCodeOfCommand(lv->CommandNumber);
    const mdlToolboxCatalog::CatalogOption& o = item.Option;
    auto has = [&](int i) { return i < mdlToolboxCatalog::kCatalogOptions && o.Present[size_t(i)] != 0; };
    auto text = [&](int i) { return has(i) ? o.Text[size_t(i)] : QString(); };
    auto number = [&](int i) {
        double v = 0;
        return has(i) && numeric(o.Text[size_t(i)], v) ? v : 0.0;
    };
    rec.PipeName = text(17);
    rec.PutKind = short(number(1));
    if (o.OptionType != 5) {
        double h = number(2);
        const double snapped = mdlNumber::RoundByMode(-1, 1, h);
        if (std::abs(snapped - h) < 2)
            h = snapped;
        rec.PipeHeight = h;
    }
    rec.Diameter = number(3);
    if (o.OptionType == 8) {
        rec.SewerKind = number(4) != 0 ? 1 : 0;
        rec.RouteNo = short(number(5));
        rec.Slope = number(6);
    }
    rec.PartName = text(14);
    rec.TallyName = text(15);
    rec.HeaderValue = number(16);
    return true;
}

bool CreatePipeElement(PipeRecord& rec, short code, ::Plotweaver* control, QString& groupName, int& count,
                       std::vector<int>& elmNos)
{
    count = 0;
    elmNos.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    DrawingScope scope(c);

    QString name = groupName;
    if (name.isEmpty() && !mdlZsh::MakeSpecialGroupName(rec.PipeName, code, &d, name))
        return false;
    if (name.isEmpty())
        return false;

    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    a = mdlZsh::SpecialAttrRecord();
    a.TypeCode = code;
    a.HotWater = rec.SupplyKind;
    a.Name = rec.PipeName;
    a.Kind = rec.PutKind;
    a.Diameter = rec.Diameter;
    a.SewerKind = rec.SewerKind;
    a.SumpType = 0;
    a.SewerValueB = rec.SewerReserved;
    mdlZsh::DrawAttrRecord style;
    if (!mdlZsh::GetSpecialElementStyle(style))
        return false;

    d.SetCurrentGroup(name);
    if (code != 300 && code != 310)
        rec.EndPointsFlag = 0;

    special::applyStyle(d, style);
    const int lt = d.LineType();
    d.LineTypeFigureColor(lt, -1);
    if (style.ColorMode == 2) {
        const auto& colours = mdlUniqueSetLine::UserLineTypeColors();
        if (lt >= 0 && size_t(lt) < colours.size())
            d.LineTypeFigureColor(lt, colours[size_t(lt)]);
    }

    bool ok = true;
    auto add = [&](int n) {
        if (n <= 0)
            ok = false;
        else
            elmNos.push_back(n);
    };
    if (rec.AxisType == 2) {
        add(d.AddLine(rec.StartX, rec.StartY, rec.EndX, rec.EndY));
        if (ok && rec.EndPointsFlag > 0 && mdlWorkFile::GetDrawingType(c, -1, 0, 0) != 1) {
            add(d.AddPoint(rec.StartX, rec.StartY));
            if (ok)
                add(d.AddPoint(rec.EndX, rec.EndY));
        }
        int axis = elmNos.empty() ? 0 : elmNos.front();
        if (ok)
            DrawPipeEndParts(name, code, rec, c, axis);
    } else {
        add(d.AddArc2(rec.CenterX, rec.CenterY, rec.Radius, rec.StartAngle, rec.EndAngle));
        double x = 0, y = 0;
        if (ok && rec.EndPointsFlag > 0 && rec.EndPointsFlag != 2) {
            d.GetAngPos(rec.CenterX, rec.CenterY, rec.StartAngle, rec.Radius, x, y);
            add(d.AddPoint(x, y));
        }
        if (ok && rec.EndPointsFlag >= 2) {
            d.GetAngPos(rec.CenterX, rec.CenterY, rec.EndAngle, rec.Radius, x, y);
            add(d.AddPoint(x, y));
        }
    }
    if (!ok) {
        if (!elmNos.empty())
            d.Delete(int(elmNos.size()), elmNos);
        elmNos.clear();
        return false;
    }
    count = int(elmNos.size());
    groupName = name;
    LastPipeLevel() = rec.PipeHeight + rec.PipeGL;
    return true;
}

bool GetPipeLabelPosition(::Plotweaver* control, short axisType, const mdlZsh::ElementGeometry& axis, double& angle,
                          double& x, double& y)
{
    x = y = 0;
    ::Plotweaver* c = use(control);
    if (axisType == 2) {
        const auto& s = axis.Shape;
        angle = c ? c->Doc().GetVectAngle(s.X[1] - s.X[0], s.Y[1] - s.Y[0])
                  : mdlGeometry::VectAngle(s.X[1] - s.X[0], s.Y[1] - s.Y[0]);
        x = (s.X[0] + s.X[1]) / 2;
        y = (s.Y[0] + s.Y[1]) / 2;
    } else if (axisType == 4) {
        if (!mdlZsh::GetArcPipeMidPoint(axis, angle, x, y))
            return false;
    } else {
        return false;
    }
    if (angle > 90 && angle < 270)
        angle += 180;
    return true;
}

}  // namespace mdlSelmPipe
