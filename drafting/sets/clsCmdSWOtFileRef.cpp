/*
 * Asks for a drawing file and a layer, then loads the file into the active drawing and turns what
 * came in into ungrouped figures of one colour on that layer. Execute does the asking and reports
 * a failed load; LoadReference does the work on whichever control it is given.
 */
#include "clsCmdSWOtFileRef.h"

#include "bars/frmSWFrmDrawPutSub2.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int kReferenceColour = 26;
constexpr int kGroupRecord = 16;
}  // namespace

clsCmdSWOtFileRef::clsCmdSWOtFileRef()
{
    mdlManageCommand::SetCommandName(QStringLiteral("他図面参照"));
    mdlManageCommand::SetGuidance(QStringLiteral("参照する他図面を選択してください"));
}

bool clsCmdSWOtFileRef::LoadReference(::Plotweaver* pw, const QString& path, int layer)
{
    PwDocument& doc = pw->Doc();
    const int before = mdlZsh::LastElementNumber(doc);
    if (!pw->LoadFile(path))
        return false;
    // Elements numbered above the last number before the load are the file's own. Their numbers
    // are copied out first because the loop below changes the document.
    std::vector<int> loaded;
    {
        const PwElements all = doc.AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).ElmNo() > before)
                loaded.push_back(all.Item(i).ElmNo());
    }
    std::vector<int> references;
    for (int no : loaded) {
        PwElement e(&doc, no);
        // Group records go with their last member.
        if (!e.IsValid() || e.Type() == kGroupRecord)
            continue;
        int colour = 0, type = 0, width = 0, onLayer = 0;
        double value = 0;
        e.GetAttr(colour, type, width, value, onLayer);
        if (onLayer >= 23 && onLayer <= 25) {
            references.push_back(no);
            continue;
        }
        // SetGroup may hand back a number to use from here on; on 0 the old one still serves.
        const int n = doc.SetGroup(no, QString());
        doc.AttrChange(n ? n : no, kReferenceColour, -1, -1, layer);
    }
    // Deleted together after the loop: a figure on layer 24 is collected for this, one on layer 22
    // is recoloured.
    if (!references.empty())
        doc.Delete(int(references.size()), references);
    pw->ReDraw();
    return true;
}

bool clsCmdSWOtFileRef::Execute(FrmDraw*)
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (!pw)
        return true;
    frmSWFrmDrawPutSub2 dlg;
    psys::runModal(&dlg);
    if (dlg.gnRet != 1 || dlg.gcPath.isEmpty())
        return true;
    if (!LoadReference(pw, dlg.gcPath, dlg.gnLay))
        psys::MessageBox(QStringLiteral("他図面を読み込めませんでした。\n") + pw->FileError(), QStringLiteral("他図面参照"),
                         psys::MB_OK | psys::MB_ICONWARNING);
    return true;
}
