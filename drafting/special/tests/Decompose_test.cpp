#include "SpecialDrawing.h"

#include "data/mdlEditCommonElm.h"
#include "special/mdlEditSpecialElm.h"

using namespace mdlEditSpecialElm;

namespace {

struct Decompose : SpecialDrawing {
    int layerOf(int n)
    {
        int c, t, w, l;
        double v;
        doc->ElementByNo(n).GetAttr(c, t, w, v, l);
        return l;
    }
    int layerNamed(const QString& name)
    {
        for (int l = 0; l < 256; ++l) {
            QString n;
            bool a, v, s;
            if (doc->GetLayerNoInfo(l, n, a, v, s) && n == name)
                return l;
        }
        return -1;
    }
    // The live elements of one type lying along y.
    std::vector<std::array<double, 4>> linesAt(double y)
    {
        std::vector<std::array<double, 4>> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            std::array<double, 4> l{};
            if (all.Item(i).Type() == mdlZsh::ElmLine && all.Item(i).GetLineData(l[0], l[1], l[2], l[3]) &&
                std::abs(l[1] - y) < 1e-6 && std::abs(l[3] - y) < 1e-6)
                out.push_back(l);
        }
        return out;
    }
};

TEST_F(Decompose, CoversCutWhatLiesBehindThemAndNothingSpecialRemains)
{
    for (int l = 253; l <= 255; ++l)
        doc->SetLayerNoInfo(l, QString(), false, true, true);
    const QString behind = pipe(0, 0, 1000, 0), front = pipe(0, 20, 1000, 20);
    const QString fixture = part(2000, 0);
    int axis = 0;
    mdlSelmPipe::GetPipeAxisElement(behind, axis, pw);
    doc->ElementByNo(axis).SetDrawOrder(2);
    doc->PushAttr();
    doc->SetCurrentGroup(front);
    doc->LineColor(1);
    const int cover = doc->AddPaintPoly(4, {400, 600, 600, 400}, {-50, -50, 50, 50}, 0xffffff);
    doc->ElementByNo(cover).ChangeAttr(1, 0, 1, 27);
    doc->SetCurrentGroup(QString());
    doc->PopAttr();
    mdlSelmPipe::GetPipeAxisElement(front, axis, pw);
    doc->ElementByNo(axis).SetDrawOrder(1);
    const int hidden = doc->AddLine(0, 500, 100, 500);
    doc->ElementByNo(hidden).Visible(false);
    double vx1, vy1, vx2, vy2;
    pw->GetViewArea(vx1, vy1, vx2, vy2);

    bool toCurrent = true;
    DecomposeSpecialElements(pw, false, toCurrent, false, true);

    EXPECT_FALSE(toCurrent) << "the named layers took the elements";
    EXPECT_EQ(layerNamed(SumpLayerName), 255);
    EXPECT_EQ(layerNamed(FixtureLayerName), 254);
    EXPECT_EQ(layerNamed(PipeLayerName), 253);
    const auto b = linesAt(0), f = linesAt(20);
    ASSERT_EQ(b.size(), 2u) << "the pipe behind the cover loses its part under it";
    ASSERT_EQ(f.size(), 1u) << "the pipe in front stays whole";
    EXPECT_EQ(layerOf(doc->AllElements().Item(0).ElmNo()) >= 0, true);
    const PwElements all = doc->AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        EXPECT_NE(e.Type(), mdlZsh::ElmGroupRecord);
        EXPECT_NE(e.Type(), mdlZsh::ElmPaint) << "no cover stays";
        EXPECT_TRUE(e.GetGroupData().isEmpty());
        EXPECT_TRUE(e.Visible()) << "invisible elements are gone";
        EXPECT_NE(short(e.GetUserAreaInt(0)), mdlZsh::PartMarkerMark) << "no marker stays";
        if (e.Type() == mdlZsh::ElmLine) {
            EXPECT_EQ(layerOf(e.ElmNo()), 253);
        }
    }
    EXPECT_TRUE(doc->IsDeleted(hidden));
    double x1, y1, x2, y2;
    pw->GetViewArea(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, vx1) << "the view comes back";
    EXPECT_DOUBLE_EQ(x2, vx2);
}

TEST_F(Decompose, StringsBecomeTextsKeepingTheirGroupAndUserArea)
{
    const QString g = part(0, 0);
    doc->SetCurrentGroup(g);
    const int text = doc->AddString(1, {0}, {0}, QStringLiteral("止水栓"));
    doc->SetCurrentGroup(QString());
    // A text taken apart leaves its line as a one-line string of the same group.
    ASSERT_TRUE(doc->CompDecomp(text));
    int s = 0;
    for (int n : members(g))
        if (doc->ElementByNo(n).Type() == mdlZsh::ElmString)
            s = n;
    ASSERT_GT(s, 0);
    doc->ElementByNo(s).SetUserAreaStr(2, mdlZsh::PartTextMark);
    ASSERT_TRUE(mdlZsh::RecreateTextElements(pw));
    EXPECT_TRUE(doc->IsDeleted(s));
    bool found = false;
    for (int n : members(g))
        if (doc->ElementByNo(n).Type() == mdlZsh::ElmText && doc->ElementByNo(n).GetUserAreaStr(2) == mdlZsh::PartTextMark)
            found = true;
    EXPECT_TRUE(found);
}

}  // namespace
