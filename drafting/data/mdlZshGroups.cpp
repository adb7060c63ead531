// mdlZsh, continued: deleting groups, special elements and whole drawings; naming new special
// elements and looking up the style they are drawn with.
#include "mdlZsh.h"

#include <algorithm>

#include "core/mdlGlobal.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

namespace mdlZsh {

namespace {

PwDocument* use(PwDocument* pw) { return pw ? pw : mdlGlobal::ActiveDocument(); }

bool deleteOne(PwDocument* d, int elmNo)
{
    if (elmNo <= 0 || d->IsDeleted(elmNo) || !d->ElementByNo(elmNo).IsValid())
        return false;
    return d->Delete(1, {elmNo});
}

}  // namespace

bool DeleteGroupWithRecord(PwDocument* pw, const QString& groupName, bool withRecord)
{
    if (!pw || groupName.isEmpty())
        return false;
    Vi nos = pw->ElementsOfGroup(groupName).numbers();
    if (withRecord)
        if (const int rec = pw->GroupRecordElement(groupName).ElmNo(); rec > 0)
            nos.push_back(rec);
    if (!nos.empty())
        pw->Delete(int(nos.size()), nos);
    return true;
}

bool DeleteGroupElements(const QString& groupName, bool allTexts, bool withRecord, PwDocument* pw, bool freeTextsOnly)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    d->PushAttr();
    if (!groupName.isEmpty()) {
        if (freeTextsOnly) {
            mdlZshSelect::SetElementFilter(0, 1, ElmText, -1, d);
            const PwElements texts = d->ElementsOfGroup(groupName).MaskedItems();
            for (int i = 0; i < texts.Count(); ++i) {
                const int no = texts.Item(i).ElmNo();
                if (!IsPartText(no, d, true))
                    deleteOne(d, no);
            }
        } else {
            const PwElements members = d->ElementsOfGroup(groupName);
            for (int i = 0; i < members.Count(); ++i) {
                const PwElement e = members.Item(i);
                const int no = e.ElmNo();
                if (!allTexts && e.Type() == ElmText && !IsPartText(no, d, false))
                    continue;  // a free text outlives its group
                deleteOne(d, no);
            }
            if (withRecord)
                deleteOne(d, d->GroupRecordElement(groupName).ElmNo());
        }
    }
    d->PopAttr();
    return true;
}

void DeleteElementsWithGroups(const PwElements& elements, PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return;
    QStringList groups;
    const int count = elements.Count();
    for (int i = 0; i < count; ++i) {
        const PwElement e = elements.Item(i);
        const QString g = e.GetGroupData();
        if (!g.isEmpty()) {
            if (groups.contains(g))
                continue;  // goes with its group below
            groups << g;
        }
        deleteOne(d, e.ElmNo());
    }
    for (const QString& g : groups) {
        const PwElements members = d->AllElements().GroupElements(g);
        for (int i = 0; i < members.Count(); ++i)
            deleteOne(d, members.Item(i).ElmNo());
        deleteOne(d, d->GroupRecordElement(g).ElmNo());
    }
}

void DeleteLiveElements(PwDocument& doc, const std::vector<int>& numbers)
{
    std::vector<int> live;
    for (int no : numbers)
        if (no > 0 && !doc.IsDeleted(no))
            live.push_back(no);
    if (!live.empty())
        doc.Delete(int(live.size()), live);
}

int LastElementNumber(PwDocument& doc)
{
    const PwElements all = doc.AllElements();
    int last = 0;
    for (int i = 0; i < all.Count(); ++i)
        last = std::max(last, all.Item(i).ElmNo());
    return last;
}

bool DeleteAllElements(PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    d->PushAttr();
    Vi nos;
    const PwElements all = d->AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (const int no = all.Item(i).ElmNo(); no > 0 && !d->IsDeleted(no))
            nos.push_back(no);
    bool ok = true;
    if (!nos.empty())
        ok = d->Delete(int(nos.size()), nos);
    d->PopAttr();
    return ok;
}

// ---- naming ----

SpecialAttrRecord& CurrentSpecialAttr()
{
    static SpecialAttrRecord r;
    return r;
}

bool MakeSpecialGroupName(const QString& name, int code, PwDocument* pw, QString& groupName)
{
    groupName.clear();
    PwDocument* d = use(pw);
    if (!d || name.isEmpty())
        return false;
    d->ClearElementMask();
    d->SetElementMask(1, 1, {ElmGroupRecord});
    const PwElements records = d->MaskedElements();
    d->ClearElementMask();
    long long n = 0;
    const QString marker = QLatin1Char('_') + name;
    for (int i = 0; i < records.Count(); ++i) {
        QString g = records.Item(i).GetGroup();
        if (!g.contains(marker, Qt::CaseInsensitive))
            continue;
        g.remove(name, Qt::CaseSensitive);
        const QString tail = g.mid(g.lastIndexOf(QLatin1Char('_')) + 1);
        bool ok = false;
        const double v = tail.trimmed().toDouble(&ok);
        if (ok && std::isfinite(v) && v >= double(n) && v < 1e15)
            n = static_cast<long long>(std::floor(v)) + 1;
    }
    groupName = QString::number(code) + QLatin1Char('_') + name + QString::number(n);
    return true;
}

// ---- styles ----

namespace {

struct DefaultPick {
    bool part = false;
    int index = 0;
    int layerClass = 0;
};

bool pickDefault(const SpecialAttrRecord& r, DefaultPick& p)
{
    const int k = r.Kind;
    const bool hot = r.HotWater != 0;
    const bool sewer1 = r.SewerKind == 1, sewer = r.SewerKind != 0;
    const int code = r.TypeCode;
    switch (code) {
    case 100: case 110:
        p = {false, hot ? k + 8 : k, hot ? 5 : (code == 110 ? 1 : 0)};
        return true;
    case 101: case 111:
        p = {false, hot ? k + 12 : k + 4, hot ? 5 : (code == 111 ? 1 : 0)};
        return true;
    case 300:
        p = {false, sewer1 ? k : k + 8, 5};
        return true;
    case 301:
        p = {false, sewer1 ? k + 4 : k + 12, 5};
        return true;
    case 310: case 320:
        p = {false, sewer1 ? k + 16 : k + 22, code == 310 ? 6 : 7};
        return true;
    case 311: case 321:
        p = {false, sewer1 ? k + 19 : k + 25, code == 311 ? 6 : 7};
        return true;
    case 200: case 210:
        p = {true, hot ? k + 6 : k, hot ? 5 : (code == 210 ? 1 : 0)};
        return true;
    case 201: case 211: case 221:
        p = {true, hot ? k + 9 : k + 3, hot ? 5 : (code == 211 ? 1 : 0)};
        return true;
    case 220:
        p = {true, 12, 2};
        return true;
    case 400:
        p = {true, r.SumpType * 12 + k + (sewer ? 18 : 12), 8};
        return true;
    case 401:
        p = {true, r.SumpType * 12 + k + (sewer ? 21 : 15), 8};
        return true;
    case 410: case 420: case 430:
        p = {true, sewer ? k + 6 : k, code == 430 ? 6 : 5};
        return true;
    case 411: case 421: case 431: case 441:
        p = {true, sewer ? k + 9 : k + 3, code == 431 ? 6 : 5};
        return true;
    case 440:
        p = {true, 48, 7};
        return true;
    default:
        return false;
    }
}

bool isElevationCode(int code)
{
    switch (code) {
    case 101: case 111: case 201: case 211: case 221: case 301: case 311: case 401: case 411: case 421: case 431:
    case 441:
        return true;
    default:
        return false;
    }
}

DrawAttrRecord fromSettings(mdlWorkFile::DrawAttrRecord s, bool part)
{
    DrawAttrRecord r;
    r.Name = s.Name;
    r.ElevationMatch = short(s.Drawing);
    r.KindMatch = short(s.Placement);
    r.Color = short(s.Colour);
    r.LineType = short(s.LineType);
    r.LineWidth = short(s.LineWidth);
    r.ColorMode = short(s.ColourSource);
    r.Value18 = short(s.Flags[8]);
    if (part) {
        r.MatchMode = short(mdlWorkFile::PartRegistrationKey(s));
        r.LineTypeMode = short(mdlWorkFile::PartLineTypeSource(s));
        r.WidthMode = short(mdlWorkFile::PartWidthSource(s));
        r.TextColor = short(mdlWorkFile::PartTextColour(s));
    } else {
        r.LineTypeMode = short(mdlWorkFile::PipeLineTypeSource(s));
        r.WidthMode = short(mdlWorkFile::PipeWidthSource(s));
        r.TextColor = short(mdlWorkFile::PipeTextColour(s));
    }
    return r;
}

// The default entry, then the individual entry that replaces it; index is the entry used.
bool lookUp(DrawAttrRecord& style, int& index, bool& individual)
{
    const SpecialAttrRecord& r = CurrentSpecialAttr();
    individual = false;
    DefaultPick p;
    if (r.Kind < 0 || r.Kind > 3 || !pickDefault(r, p))
        return false;
    const int kind = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer ? 1 : 0;
    const mdlWorkFile::WorkRecord& w = mdlWorkFile::Current().Work[size_t(kind)];
    const auto& defaults = p.part ? w.DefPart : w.DefPipe;
    if (p.index < 0 || p.index >= defaults.size())
        return false;
    style = fromSettings(defaults[p.index], p.part);
    index = p.index;
    const short e = isElevationCode(r.TypeCode) ? 1 : 0;
    style.TextColor = style.Color;
    style.IndividualApplied = 0;

    const auto& uniq = p.part ? w.UniqPart : w.UniqPipe;
    auto fits = [&](const DrawAttrRecord& u, const QString& name) {
        return u.Name.compare(name, Qt::CaseInsensitive) == 0 && (u.KindMatch == -1 || u.KindMatch == r.Kind) &&
               (u.ElevationMatch == -1 || u.ElevationMatch == e);
    };
    int found = -1;
    if (!p.part) {
        for (int i = 0; i < uniq.size() && found < 0; ++i)
            if (fits(fromSettings(uniq[i], false), r.Name))
                found = i;
    } else {
        mdlToolboxCatalog::CatalogOption option;
        if (mdlToolboxCatalog::FindCatalogEntry(r.Name, option)) {
            const QString partName = option.Text[0];
            for (int i = 0; i < uniq.size() && found < 0; ++i) {
                const DrawAttrRecord u = fromSettings(uniq[i], true);
                if (u.MatchMode == 1 && fits(u, partName))
                    found = i;
            }
        }
        // An entry by the special element's own name wins over one by catalogue part name.
        for (int i = 0; i < uniq.size(); ++i) {
            const DrawAttrRecord u = fromSettings(uniq[i], true);
            if (u.MatchMode == 0 && fits(u, r.Name)) {
                found = i;
                break;
            }
        }
    }
    if (found >= 0) {
        const DrawAttrRecord u = fromSettings(uniq[found], p.part);
        DrawAttrRecord out = u;
        if (u.Color == 16)
            out.Color = style.Color;
        if (u.LineType == mdlGlobal::gnSetLType())
            out.LineType = style.LineType;
        if (u.LineWidth == 13)
            out.LineWidth = style.LineWidth;
        if (u.ColorMode == 3)
            out.ColorMode = style.ColorMode;
        if (u.LineTypeMode == 3)
            out.LineTypeMode = style.LineTypeMode;
        if (u.WidthMode == 3)
            out.WidthMode = style.WidthMode;
        if (u.ColorMode == 0 && u.TextColor == 16)
            out.TextColor = style.TextColor;
        out.IndividualApplied = -1;
        style = out;
        index = found;
        individual = true;
    }
    style.Layer = short(p.layerClass + (p.part ? 11 : 1));
    return true;
}

}  // namespace

bool GetSpecialElementStyle(DrawAttrRecord& style)
{
    int index = 0;
    bool individual = false;
    return lookUp(style, index, individual);
}

void ApplyStyleLineAttributes(PwDocument& d, const DrawAttrRecord& style)
{
    if (style.ColorMode != 1)
        d.LineColor(style.Color);
    if (style.LineTypeMode != 1)
        d.LineType(style.LineType);
    if (style.WidthMode != 1)
        d.LineWidth(style.LineWidth);
}

bool GetSpecialElementStyleIndex(int& index, bool& individual)
{
    if (CurrentSpecialAttr().Name.isEmpty())
        return false;
    DrawAttrRecord discarded;
    return lookUp(discarded, index, individual);
}

}  // namespace mdlZsh
