// The level texts of one sump in the units of the sewer notation.
#include "mdlSelmPipe.h"
#include "mdlZshSumpUpdate.h"
#include "settings/mdlNumber.h"
#include "settings/mdlWorkFile.h"

namespace mdlZshSumpUpdate {

SumpLevelTextList& SumpLevelTexts()
{
    // One list is shared by all callers and each build overwrites it, so a text needed after the
    // next BuildSumpLevelTexts call must be copied first.
    static SumpLevelTextList t;
    return t;
}

void BuildSumpLevelTexts(const mdlSelmPart::PartRecord& s, bool labelCall)
{
    const auto& n = mdlWorkFile::Current().Notation[1];
    const auto& set = mdlWorkFile::Current().Sump;
    SumpLevelTextList& t = SumpLevelTexts();
    // Clears the previous sump's texts. TxtDropSumpDrop has a path on which nothing is assigned;
    // it must then be empty, because the formatting below skips empty texts.
    t = {};
    auto plain = [](double v) { return mdlNumber::PlainNumberText(v); };
    auto value = [](const QString& x) { return x.toDouble(); };
    const bool siltApart = n.i2(23) == 1;          // 桝深=管底
    const bool dropOut = n.i2(25) == 1;            // ドロップ桝の桝深 = 出側管底高
    const bool dr = mdlSelmPart::IsSumpKindName(3, s.KindName);
    const double drop = s.DropStep, adj = s.ExtraDepth;

    double dIn = set.GL - s.InvertIn + s.GL;
    // Both depths are rounded before the step is taken from them. With both ground levels 0,
    // InvertIn -500 and a drop of 20, the depths before rounding are 500 and 520.
    mdlZshSump::RoundSumpLevels(dIn, false);
    double dOut = set.GL - (s.InvertIn - drop - adj) + s.GL;
    mdlZshSump::RoundSumpLevels(dOut, false);

    t[TxtBore] = plain(s.SumpDiameter);
    t[TxtGround] = plain(s.GL);
    double elevation = set.GL + s.GL;
    if (set.VertGLType == 1)
        elevation += mdlZshSump::GetMaxSumpDepth(false, false);
    t[TxtGroundElevation] = plain(elevation);
    // The mud depth is left out only for a label with siltApart set. With dIn 500 and MudDepth 150
    // the text is 650, or 500 on such a label. TxtDepthOut starts from this text and so carries
    // the same choice.
    t[TxtDepthIn] = plain(dIn + (labelCall && siltApart ? 0 : s.MudDepth));
    t[TxtDepthOut] = plain(value(t[TxtDepthIn]) + (dOut - dIn - adj) + adj);
    const double invertOut = s.InvertIn - drop - adj;
    t[TxtInvertIn] = plain(s.InvertIn);
    t[TxtInvertOut] = plain(invertOut);
    t[TxtInvertInDatum] = plain(s.InvertIn - (set.Datum - set.DL));
    t[TxtInvertOutDatum] = plain(invertOut - (set.Datum - set.DL));
    // Kind name 3 shows the incoming side unless notation entry 25 is 1; other kinds show the
    // outgoing side.
    t[TxtDepthShown] = dr && !dropOut ? t[TxtDepthIn] : t[TxtDepthOut];
    t[TxtInvertShown] = dr && !dropOut ? t[TxtInvertIn] : t[TxtInvertOut];
    t[TxtDepthDialog] = t[TxtDepthShown];
    bool numeric = false;
    const double shown = t[TxtDepthShown].toDouble(&numeric);
    if (dr && numeric && (!labelCall || siltApart))
        t[TxtDepthDialog] = plain(shown + s.MudDepth);
    t[TxtStep] = plain(dOut - dIn - adj);
    t[TxtDrop] = plain(s.DropStep2);
    if (labelCall)
        t[TxtDropSumpDrop] = plain(s.SumpWork);
    else if (mdlSelmPart::IsSumpKindName(0, s.KindName))
        t[TxtDropSumpDrop] = plain(s.DropHeight);
    double slope = 0;
    if (!s.OutPipeGroup.isEmpty()) {
        short code = 0;
        mdlSelmPipe::PipeRecord p;
        if (mdlSelmPipe::ReadPipeGroup(s.OutPipeGroup, code, p))
            slope = p.Slope;
    }
    // The slope is a percentage: 5000 of pipe at slope 2 falls 100, and a drop of 20 makes 120.
    // Without a readable outgoing pipe group the slope stays 0 and just the drop remains.
    t[TxtDropAndFall] = plain(drop + s.OutPipeLength * slope / 100);
    t[TxtCoverIn] = plain(s.CoverDepth);
    t[TxtCoverOut] = plain(s.CoverDepth + drop + adj);
    t[TxtCoverShown] = dr && !dropOut ? t[TxtCoverIn] : t[TxtCoverOut];
    t[TxtMud] = plain(s.MudDepth);
    t[TxtSeal] = plain(s.SealDepth);

    // Other calls than the label's can stop here with plain texts, before units, rounding and
    // decimals are applied.
    if (!labelCall && mdlWorkFile::WholeMillimetre(n) == 1)
        return;
    auto fmt = [&](std::initializer_list<int> which, int unit, int rounding, int decimals) {
        for (int i : which)
            if (!t[size_t(i)].isEmpty())
                t[size_t(i)] = mdlNumber::FormatNumberText(t[size_t(i)], unit, rounding, decimals);
    };
    const int depthUnit = n.i2(1);
    fmt({TxtDepthIn, TxtDepthOut, TxtDepthShown, TxtDepthDialog, TxtMud, TxtSeal}, depthUnit, n.i2(2), n.i2(4));
    fmt({TxtBore}, n.i2(5), 2, 0);
    fmt({TxtStep, TxtDrop, TxtDropAndFall}, n.i2(20) == 3 ? depthUnit : n.i2(20), n.i2(21), n.i2(22));
    fmt({TxtDropSumpDrop}, n.i2(8), n.i2(9), n.i2(10));
    fmt({TxtInvertIn, TxtInvertOut, TxtInvertInDatum, TxtInvertOutDatum, TxtInvertShown}, n.i2(14), n.i2(15),
        n.i2(16));
    fmt({TxtCoverShown, TxtCoverIn, TxtCoverOut}, n.i2(11), n.i2(12), n.i2(13));
    const int groundUnit = n.i2(17);
    // For a label, unit 3 blanks both ground texts. Unit 4 borrows the depth unit, as 3 does for
    // the step texts above.
    if (labelCall && groundUnit == 3) {
        t[TxtGround].clear();
        t[TxtGroundElevation].clear();
    } else {
        fmt({TxtGround, TxtGroundElevation}, groundUnit == 4 ? depthUnit : groundUnit, n.i2(18), n.i2(19));
    }
}

}  // namespace mdlZshSumpUpdate
