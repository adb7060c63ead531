#include "mdlZshPointRow.h"

#include "mdlZsh2.h"
#include "mdlZshRubber.h"
#include "mdlZshSelect.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"

#include <QString>

#include <cmath>
#include <functional>

namespace mdlZshPointRow {
namespace {

using Vi = std::vector<int>;

const QString StartText = QStringLiteral("点列選択の始点を指定してください");
const QString AddText = QStringLiteral("点列選択の構成点を指定してください(右ｸﾘｯｸ:指定終了)");

::Plotweaver* useControl(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

void rebuildRubber(::Plotweaver* c)
{
    PointRow& r = Row();
    for (int k = 0; k + 1 < r.Count; ++k)
        mdlZshRubber::SetRubberBand(c, k + 1, r.X[size_t(k)], r.Y[size_t(k)], 0, false);
    mdlZshRubber::SetRubberBand(c, r.Count, r.X[size_t(r.Count - 1)], r.Y[size_t(r.Count - 1)], 8, true);
}

Vi range(int from, int to)
{
    Vi v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}
Vi layersBut(const std::function<bool(int)>& out)
{
    Vi v;
    for (int i = 0; i < 256; ++i)
        if (!out(i))
            v.push_back(i);
    return v;
}

// Keeps the collection's items that pass a mask of one type.
PwElements through(PwDocument& d, const PwElements& items, int type, const Vi& list)
{
    d.ClearElementMask();
    d.SetElementMask(type, int(list.size()), list);
    PwElements kept = items.MaskedItems();
    d.ClearElementMask();
    return kept;
}

}  // namespace

PointRow& Row()
{
    static PointRow row;
    return row;
}

int GetPointRowCount() { return Row().Count; }

void ResetPointRowSelection(bool prompt)
{
    PointRow& r = Row();
    r.Count = 0;
    r.X.assign(PointRowRoom, 0.0);
    r.Y.assign(PointRowRoom, 0.0);
    if (prompt) {
        mdlManageCommand::SetGuidance(StartText);
        r.StartPrompted = 1;
    } else {
        r.StartPrompted = 0;
    }
}

void GetStoredPointRow(short& count, std::vector<double>& x, std::vector<double>& y)
{
    count = Row().Count;
    x = Row().X;
    y = Row().Y;
}

void RepeatPointRowPrompt()
{
    if (Row().StartPrompted)
        mdlManageCommand::SetGuidance(StartText);
}

bool FilterSelectionByCommand(short command, ::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const auto floors = [](int l) { return l >= 23 && l <= 25; };
    const auto piping = [](int l) { return l >= 1 && l <= 20; };
    PwElements items = through(d, d.SelectedElements(), 2, layersBut(floors));

    Vi firstLayers, kinds, layers;
    bool hasFirst = false, hasFinal = true, finalByLayer = false;
    switch (command) {
    case -2: hasFirst = true, firstLayers = layersBut(piping), kinds = {9, 10, 11}; break;
    case -3: kinds = {12, 13}; break;
    case -4:
    case 340: hasFirst = true, firstLayers = layersBut(piping), kinds = {1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18}; break;
    case -6:
    case 1045:
    case 1051:
    case 1052:
    case 1058: finalByLayer = true, layers = range(1, 20); break;
    case 294: kinds = {12}; break;
    case 247:
    case 248:
    case 272: kinds = {11}; break;
    case 262:
    case 265: kinds = {9}; break;
    case 364: kinds = {2, 4, 3, 5}; break;
    case 352: kinds = {2}; break;
    case 270: kinds = {15}; break;
    case 1038: hasFirst = true, firstLayers = range(1, 10), kinds = {4}; break;
    case 1054: finalByLayer = true, layers = range(1, 10); break;
    case 343:
    case 344: hasFirst = true, firstLayers = layersBut(piping), kinds = {11, 12}; break;
    case 1142:
        hasFirst = true;
        firstLayers = layersBut([](int l) { return !mdlZsh2::IsFreeLayer(l, false); });
        kinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 14, 15, 17, 18};
        break;
    default: hasFinal = false; break;
    }
    if (hasFirst)
        items = through(d, items, 2, firstLayers);
    if (hasFinal) {
        items = finalByLayer ? through(d, items, 2, layers) : through(d, items, 1, kinds);
        d.ClearSelect();
        for (int i = 0; i < items.Count(); ++i)
            d.AddSelect(items.Item(i).ElmNo());
    }
    int count = 0;
    mdlZshSelect::ApplySelectionMask(c, nullptr, count);
    return d.SelectedElements().Count() > 0;
}

bool PickPointRow(short finish, double x, double y, short& command, ::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    if (command == -1) {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        command = short(lv ? lv->CommandNumber : 0);
    }
    PointRow& r = Row();
    bool result = false;
    if (finish == 0) {
        const int n = r.Count;
        if (n >= 2 && std::fabs(x - r.X[size_t(n - 1)]) <= 0.1 && std::fabs(y - r.Y[size_t(n - 1)]) <= 0.1) {
            d.PopAttr();
            return false;
        }
        if (size_t(n) >= r.X.size()) {
            r.X.resize(size_t(n) + 1, 0.0);
            r.Y.resize(size_t(n) + 1, 0.0);
        }
        r.X[size_t(n)] = x;
        r.Y[size_t(n)] = y;
        r.Count = short(n + 1);
        if (r.Count == 1)
            mdlZshRubber::SetRubberBand(c, 1, x, y, 1, true);
        else
            rebuildRubber(c);
        mdlManageCommand::SetGuidance(AddText);
        d.PopAttr();
        return true;
    }
    const int mode = d.SelectMode();
    const int poly = mdlSystemSettings::Values().SelectPoly;
    if (poly == 1)
        d.SelectMode(0);
    else if (poly == 2)
        d.SelectMode(1);
    if (r.Count > 0 && d.PolySelect(false, r.Count, r.X, r.Y) > 0 && FilterSelectionByCommand(command, c)) {
        PwElements sel = d.SelectedElements();
        mdlZshSelect::SelectWholeGroup(sel, short(d.SelectMode()), c, 0);
        result = true;
    }
    d.SelectMode(mode);
    mdlZshRubber::SetRubberBand(c, 1, x, y, 0, true);
    ResetPointRowSelection(!result);
    d.PopAttr();
    return result;
}

void PointListBackStep(::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    PointRow& r = Row();
    if (r.Count >= 3) {
        r.Count = short(r.Count - 1);
        rebuildRubber(c);
    } else if (r.Count == 2) {
        r.Count = 1;
        mdlZshRubber::SetRubberBand(c, 1, r.X[0], r.Y[0], 1, true);
    } else {
        r.Count = 0;
        mdlZshRubber::SetRubberBand(c, 1, 0, 0, 0, true);
        ResetPointRowSelection(true);
    }
}

}  // namespace mdlZshPointRow
