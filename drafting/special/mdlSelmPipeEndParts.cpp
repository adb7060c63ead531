#include "mdlSelmPart.h"
#include "mdlSelmPipe.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"

namespace mdlSelmPipe {

bool DrawPipeEndParts(const QString& groupName, short code, PipeRecord& rec, ::Plotweaver* control, int& axisElm)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    const QString remembered = d.GetCurrentGroup();
    auto done = [&](bool ok) {
        d.SetCurrentGroup(remembered);
        d.PopAttr();
        return ok;
    };
    if (rec.AxisType == 4)
        return done(true);
    const bool elevation = mdlWorkFile::GetDrawingType(c, -1, 0, 0) == 1;

    // Symbols already standing are taken away; those whose definition is still named keep
    // their angle and scale for the re-insertion.
    bool found[3] = {false, false, false};
    double keptAngle[3] = {0, 0, 0}, keptScale[3] = {1, 1, 1};
    const std::vector<int> members = d.ElementsOfGroup(groupName).numbers();
    for (int n : members) {
        const PwElement e = d.ElementByNo(n);
        if (e.Type() != mdlZsh::ElmPart)
            continue;
        QString name;
        int pos = 0, count = 0;
        std::vector<double> x, y;
        double angle = 0, scale = 1;
        bool mirror = false;
        if (e.GetPartData(name, pos, count, x, y, angle, scale, mirror))
            for (int j = 0; j < 3; ++j)
                if (!rec.EndPartDef[j].isEmpty() && name.compare(rec.EndPartDef[j], Qt::CaseInsensitive) == 0) {
                    found[j] = true;
                    keptScale[j] = scale;
                    keptAngle[j] = angle;
                    break;
                }
        d.Delete(1, {n});
    }

    mdlToolboxCatalog::CatalogOption opt;
    if (mdlToolboxCatalog::FindCatalogEntry(rec.PipeName, opt))
        for (int i = 0; i < 3; ++i)
            if (rec.EndPartName[i].isEmpty() && opt.Present[size_t(19 + i)])
                rec.EndPartName[i] = opt.Text[size_t(19 + i)];

    const short partCode = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer ? 410 : 200;
    for (int i = 0; i < 3; ++i) {
        if (rec.EndPartName[i].isEmpty())
            continue;
        const double px = i == 0 ? rec.StartX : i == 1 ? (rec.StartX + rec.EndX) / 2 : rec.EndX;
        const double py = i == 0 ? rec.StartY : i == 1 ? (rec.StartY + rec.EndY) / 2 : rec.EndY;
        const double dir = elevation ? d.GetVectAngle(rec.PlanEndX - rec.PlanStartX, rec.PlanEndY - rec.PlanStartY)
                                     : d.GetVectAngle(rec.EndX - rec.StartX, rec.EndY - rec.StartY);
        if (found[i]) {
            if (axisElm == 0)
                GetPipeAxisElement(groupName, axisElm, c);
            d.SetCurrentGroup(groupName);
            mdlZsh::ApplyElementAttr(&d, axisElm);
            // Placed on the definition's one base point, which stands at the symbol's position.
            const int n = d.AddPart(rec.EndPartDef[i], px, py, 1, keptAngle[i], keptScale[i], false);
            if (n > 0)
                d.SetGroup(n, groupName);
            continue;
        }
        mdlSelmPart::PartRecord part;
        part.PartName = part.DisplayName = rec.EndPartName[i];
        part.PutKind = rec.PutKind;
        part.SupplyKind = rec.SupplyKind;
        part.Diameter = rec.Diameter;
        part.SewerKind = rec.SewerKind;
        part.MainPipeFlag = rec.MainPipeFlag;
        part.MirrorFlag = rec.MirrorFlag;
        part.GL = rec.PipeGL;
        part.Height = rec.PipeHeight;
        part.BasePointId = 0;
        part.Angle = dir;
        QString path;
        mdlSelmPart::Definition def;
        if (!mdlManageFileIO::FindPartFilePath(partCode, part.PartName, path) ||
            !mdlSelmPart::LoadPartDefinition(partCode, part.PartName, def, true))
            continue;
        short pc = partCode;
        QString temp;
        int count = 0;
        std::vector<int> elms;
        if (!mdlSelmPart::CreatePartElement(part, pc, px, py, c, temp, count, elms, 3, 1, code, rec.PipeName) ||
            count == 0)
            continue;
        std::vector<int> listed;
        if (!elevation) {
            mdlZsh::MoveElementsAndRenumber(int(elms.size()), elms, px, py, 1, &d, dir, false, 0, 0, false);
            mdlSelmPart::WritePartGroup(temp, pc, part, c);
            for (int n : std::vector<int>(d.ElementsOfGroup(temp).numbers())) {
                const PwElement e = d.ElementByNo(n);
                short index = 0;
                if (e.Type() == mdlZsh::ElmGroupRecord || mdlSelmPart::ReadPartMarker(c, n, index) ||
                    (e.Type() == mdlZsh::ElmCircle && e.GetUserAreaStr(100) == mdlZsh::AnglePointMark))
                    continue;
                listed.push_back(n);
            }
        } else {
            listed = elms;
        }
        for (int& n : listed) {
            d.ElementByNo(n).Visible(true);
            const int moved = d.SetGroup(n, groupName);
            if (moved > 0)
                n = moved;
        }
        mdlZsh::DeleteGroupElements(temp, true, true, &d);
        if (listed.empty())
            continue;
        const QString defName = groupName + QStringLiteral(":_:") + part.PartName + QStringLiteral(":_:") +
                                QString::number(i) + QStringLiteral(":_:") + mdlNumber::PlainNumberText(dir);
        if (defName != rec.EndPartDef[i])
            rec.EndPartDef[i] = defName;
        d.DefPart(int(listed.size()), listed, 1, {px}, {py}, rec.EndPartDef[i]);
        d.SetCurrentGroup(groupName);
        mdlZsh::ApplyElementAttr(&d, listed.front());
        const int n = d.AddPart(rec.EndPartDef[i], px, py, 1, 0, rec.PartScale, false);
        if (n > 0)
            d.SetGroup(n, groupName);
        d.Delete(int(listed.size()), listed);
    }
    return done(true);
}

}  // namespace mdlSelmPipe
