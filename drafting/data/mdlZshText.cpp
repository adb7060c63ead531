// mdlZsh, texts: one-line strings turned into texts.
#include "mdlZsh.h"

#include "core/mdlGlobal.h"
#include "mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

#include <stdexcept>

namespace mdlZsh {

bool RecreateTextElements(::Plotweaver* control)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    std::vector<int> kept;
    const PwElements before = d.SelectedElements();
    for (int i = 0; i < before.Count(); ++i)
        kept.push_back(before.Item(i).ElmNo());
    d.ClearSelect();
    double x1, y1, x2, y2, scale;
    d.GetDrawArea(x1, y1, x2, y2, scale);
    d.SetDrawArea(x1, y1, x2, y2, 1.0);
    bool ok = true;
    const QString group = d.GetCurrentGroup();
    try {
        mdlZshSelect::SetElementFilter(0, 1, ElmString, -1, &d);
        const PwElements strings = d.MaskedElements();
        std::vector<int> gone;
        for (int i = 0; i < strings.Count(); ++i) {
            const PwElement e = strings.Item(i);
            double x, y;
            QString text;
            if (e.Type() != ElmString || !e.GetStringData(x, y, text))
                continue;
            ApplyElementAttr(&d, e.ElmNo());
            d.TextFrameType(0);
            // The text joins the string's group and takes its user area: a label stays a label.
            d.SetCurrentGroup(e.GetGroupData());
            const int n = d.AddString(1, {x}, {y}, text);
            if (n <= 0)
                continue;
            PwElement t = d.ElementByNo(n);
            for (int at = 0; at < e.GetUserAreaSize(); at += 2)
                t.SetUserAreaInt(at, e.GetUserAreaInt(at));
            gone.push_back(e.ElmNo());
        }
        if (!gone.empty())
            d.Delete(int(gone.size()), gone);
    } catch (const std::exception&) {
        ok = false;
    }
    d.SetCurrentGroup(group);
    d.SetDrawArea(x1, y1, x2, y2, scale);
    d.ClearSelect();
    for (int n : kept)
        if (!d.IsDeleted(n))
            d.AddSelect(n);
    d.PopAttr();
    c->ReDraw();
    return ok;
}

}  // namespace mdlZsh
