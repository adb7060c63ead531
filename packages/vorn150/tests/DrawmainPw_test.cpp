/*
 * Checks draw_save_pw, which copies a drawing's elements into a Plotweaver document and, given a
 * path, also saves that document. Tests fill the drawing d, run update() after the last add,
 * transfer into pw and then inspect the elements, layers and attributes that arrived. Expected
 * geometry comes from a second document filled by direct calls, so both sides pass through the
 * same control code.
 */
#include "vorn150/drawfile/Drawmain.h"

#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"

#include "vorn150d/UtildForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

namespace {

class Push : public ::testing::Test {
protected:
    DRAW2 d;
    // The member has the same name as the namespace pw. Both work side by side because a name in
    // front of :: is looked up among namespaces and types, so pw::Elm still finds the namespace.
    PwDocument pw;

    int layer(const QString& name)
    {
        TLAYER t;
        t.name = name;
        return d.layadd(&t);
    }
    // Element numbers start at 1 and may have gaps, so numbers without an element are skipped. The
    // pointers belong to pw and are not to be kept beyond it.
    std::vector<const pw::Elm*> elements() const
    {
        std::vector<const pw::Elm*> out;
        for (int n = 1; n <= pw.lastElmNo(); ++n)
            if (const pw::Elm* e = pw.elm(n))
                out.push_back(e);
        return out;
    }
    QString layerName(int n) const
    {
        QString name;
        bool a, v, s;
        pw.GetLayerNoInfo(n, name, a, v, s);
        return name;
    }
    // Points are passed on exactly as given, repeats included, because the transfer treats
    // repeated points differently for polylines and curves.
    POLYLINE* poly(std::initializer_list<DPoint> pts, TElmType t, int mode = 0)
    {
        POLYLINE p;
        for (const DPoint& q : pts)
            p.構成点.add(q);
        p.モード = mode;
        return d.addpolyline(p, t);
    }
    // The centre is left at its default, the origin. Angles are in radians, and equal start and
    // end angles stand for a closed circle or ellipse.
    ARC* arc(double rx, double ry, double rot, double start, double end)
    {
        ARC a;
        a.半径X = rx;
        a.半径Y = ry;
        a.角度 = rot;
        a.始点角度 = start;
        a.終点角度 = end;
        return d.addarc(a, elmArc);
    }
};

TEST_F(Push, GeometryArrivesAsTheControlsOwnElements)
{
    LINE l;
    l.sX = 1;
    l.sY = 2;
    l.eX = 30;
    l.eY = 40;
    l.attr = LINEATTR(3, 1, 2, 0);
    d.addline(l, elmLine);
    // The polyline keeps its repeated point and arrives with 3 points. The curve's 5 points lose
    // their repeats and become 0, 5, 10 in x, and mode 1 closes the curve by adding the start
    // again as a fourth point.
    poly({{0, 0}, {0, 0}, {5, 5}}, elmPolyline);
    poly({{0, 0}, {0, 0}, {5, 5}, {5, 5}, {10, 0}}, elmCurve);
    poly({{0, 0}, {0, 0}, {5, 5}, {5, 5}, {10, 0}}, elmCurve, 1);
    arc(4, 4, 0, 1, 1);
    arc(20, 10, 0, 0, 0);
    arc(5, 5, 0, 0, std::numbers::pi / 2);
    arc(20, 10, 0.5, 0, 1);
    d.update();
    ASSERT_EQ(draw_save_pw(&d, &pw, QString()), 1);

    // The same calls made by hand give the elements the transfer must have made.
    PwDocument ref;
    // These setters apply to the elements added after them, so they must come before AddLine, and
    // the defaults of the remaining elements must be set before the next add. The order of adds
    // has to match that of the drawing, as the comparison goes by position.
    ref.LineColor(3);
    ref.LineType(1);
    ref.LineWidth(2);
    ref.AddLine(1, 2, 30, 40);
    ref.LineColor(0);
    ref.LineType(0);
    ref.LineWidth(1);
    ref.AddPoly(3, {0, 0, 5}, {0, 0, 5});
    ref.AddBezier(3, {0, 5, 10}, {0, 5, 0});
    ref.AddBezier(4, {0, 5, 10, 0}, {0, 5, 0, 0});
    ref.AddCircle(0, 0, 4);
    ref.AddEllips(0, 0, 20, 0, 0, 10);
    // Arc angles are passed in degrees less one full turn: 0 becomes about -360 and pi/2 about
    // -270. The odd digits come from the rounded constants and matter, because geometry is
    // compared exactly.
    ref.AddArc2(0, 0, 5, -359.99999999999966, -269.99999999999966);
    // End points of the two half axes, 20 and 10 long, turned by 0.5 radians. The rotation is also
    // added to both arc angles before the full turn is taken off and the result turned into
    // degrees.
    double ax = 20 * std::cos(0.5), ay = 20 * std::sin(0.5), bx = -10 * std::sin(0.5), by = 10 * std::cos(0.5);
    const double k = 57.29577951308232, s = 6.28318530717958;
    ref.AddEllipsArc(0, 0, ax, ay, bx, by, (0 + 0.5 - s) * k, (1 + 0.5 - s) * k);

    const auto got = elements();
    ASSERT_EQ(got.size(), std::size_t(ref.liveCount()));
    for (std::size_t i = 0; i < got.size(); ++i) {
        const pw::Elm* want = ref.elm(int(i) + 1);
        ASSERT_NE(want, nullptr);
        EXPECT_EQ(got[i]->type, want->type) << i;
        EXPECT_EQ(got[i]->g, want->g) << i;
        EXPECT_EQ(got[i]->attr.color, want->attr.color) << i;
        EXPECT_EQ(got[i]->attr.lineType, want->attr.lineType) << i;
        EXPECT_EQ(got[i]->attr.lineWidth, want->attr.lineWidth) << i;
    }
    double x1, y1, x2, y2, sc;
    pw.GetDrawArea(x1, y1, x2, y2, sc);
    // The paper size was not set, so this is the drawing's default of 297 by 210 at scale 1.
    EXPECT_EQ(x2, 297.0);
    EXPECT_EQ(y2, 210.0);
}

TEST_F(Push, LayersAreMappedAndClaimed)
{
    // Two control layers are taken beforehand. One must stay untouched; the other has the name to
    // which 図面枠 is mapped, so it must be reused and not created twice.
    pw.SetLayerNoInfo(0, QStringLiteral("既存"), false, true, true);
    pw.SetLayerNoInfo(1, QStringLiteral("印刷枠レイヤ"), false, true, true);
    const int frame = layer(QStringLiteral("図面枠"));
    const int same = layer(QStringLiteral("印刷枠レイヤ"));
    const int note = layer(QStringLiteral("注記層１"));
    const int other = layer(QStringLiteral("配管"));
    // Layer 0 is added last on purpose. Its line still arrives first, which shows that elements
    // are transferred by layer and not in the order they were added.
    for (int lay : {frame, same, note, other, 0}) {
        LINE l;
        l.eX = 1 + lay;
        l.layer = lay;
        d.addline(l, elmLine);
    }
    d.update();
    ASSERT_EQ(draw_save_pw(&d, &pw, QString()), 1);
    EXPECT_EQ(layerName(0), QStringLiteral("既存"));
    EXPECT_EQ(layerName(1), QStringLiteral("印刷枠レイヤ"));
    EXPECT_EQ(layerName(2), QStringLiteral("標準"));
    EXPECT_EQ(layerName(3), QStringLiteral("文字列レイヤ"));
    EXPECT_EQ(layerName(4), QStringLiteral("配管"));
    const auto got = elements();
    ASSERT_EQ(got.size(), 5u);
    std::vector<int> layers;
    // The first two named layers share control layer 1, 注記層１ becomes 文字列レイヤ on layer 3 and 配管
    // keeps its name on layer 4.
    for (const pw::Elm* e : got)
        layers.push_back(e->attr.layer);
    // In index order (by drawing layer), so 標準 claims the first free control layer.
    EXPECT_EQ(layers, (std::vector<int>{2, 1, 1, 3, 4}));
}

TEST_F(Push, TextsCarryTheirAttributes)
{
    d.scale = 2;
    TEXTBOX t;
    t.文字列 = QStringLiteral("縦");
    t.X = 10;
    t.Y = 20;
    t.サイズ = 3;
    t.幅比率 = 0.5;
    t.間隔 = 1;
    t.縦書 = 1;
    t.基準点 = 1;
    t.色 = 4;
    t.frame.枠タイプ = 2;
    t.frame.frameColor = 6;
    t.frame.frameWidth = 3;
    t.frame.arrowSize = 1.5f;
    d.addtext(t, elmText);
    // Same frame, other text colour and direction: the frame colour must stay the frame's.
    t.文字列 = QStringLiteral("横");
    t.縦書 = 0;
    t.色 = 9;
    d.addtext(t, elmText);
    d.update();
    ASSERT_EQ(draw_save_pw(&d, &pw, QString()), 1);
    const auto got = elements();
    ASSERT_EQ(got.size(), 2u);
    const pw::TextAttr& a = *got[0]->ex().textAttr;
    EXPECT_EQ(got[0]->ex().text, QStringLiteral("縦"));
    EXPECT_EQ(got[0]->g, (std::vector<double>{10, 20}));
    // The size is multiplied by the drawing scale, 3 * 2 = 6, and the width follows from it by the
    // ratio, 6 * 0.5 = 3. The position 10, 20 above is not scaled.
    EXPECT_EQ(a.height2, 6.0);
    EXPECT_EQ(a.width2, 3.0);
    EXPECT_EQ(a.pitch2, 1.0);
    EXPECT_EQ(a.position, 2);   // vertical base point 1 is 3
    EXPECT_EQ(a.dir, 1);
    EXPECT_EQ(a.color, 4);
    // Frame types are renumbered on the way, here from 2 to 4. The arrow has no colour of its own
    // in the drawing and takes that of the frame.
    EXPECT_EQ(a.frameType, 4);
    EXPECT_EQ(a.frameColor, 6);
    EXPECT_EQ(a.arrowColor, 6);
    EXPECT_EQ(a.frameLnWidth, 3);
    EXPECT_DOUBLE_EQ(a.arrowSize2, 1.5);
    const pw::TextAttr& b = *got[1]->ex().textAttr;
    EXPECT_EQ(b.position, 0);
    EXPECT_EQ(b.color, 9);
    EXPECT_EQ(b.frameColor, 6);
    EXPECT_EQ(b.arrowColor, 6);
    EXPECT_EQ(got[1]->attr.color, 6);       // line colour of texts is the frame colour
    EXPECT_EQ(got[1]->attr.lineWidth, 2);
}

TEST_F(Push, InputFieldsBecomeTaggedOutlinesAndPartsNothing)
{
    TEXTBOX f;
    f.ラベル = QStringLiteral("番号");
    f.bounds = DRECT(1, 2, 11, 7);
    TEXTBOX* in = d.addtext(f, elmInput);
    PART p;
    LINE l;
    p.addline(l, elmLine);
    d.addpart(p, elmPart);
    d.update();
    ASSERT_EQ(draw_save_pw(&d, &pw, QString()), 1);
    const auto got = elements();
    ASSERT_EQ(got.size(), 1u);
    const pw::Elm& e = *got[0];
    EXPECT_EQ(e.type, int(pw::kPoly));
    // The outline is compared with the bounds of the stored element, not with those passed in. It
    // is a closed polyline of 5 points that starts and ends at the left top corner.
    EXPECT_EQ(e.g, (std::vector<double>{in->bounds.left, in->bounds.top, in->bounds.right, in->bounds.top,
                                        in->bounds.right, in->bounds.bottom, in->bounds.left, in->bounds.bottom,
                                        in->bounds.left, in->bounds.top}));
    PwElement o = pw.DrawElement(e.no);
    // The tag and the first user integer both mark the outline as an input field, and the label
    // travels in user string 2. The part with its inner line adds no element, hence the count of
    // 1.
    EXPECT_EQ(o.GetTag(), 501);
    EXPECT_EQ(o.GetUserAreaInt(0), 501);
    EXPECT_EQ(o.GetUserAreaStr(2), QStringLiteral("番号"));
}

TEST_F(Push, SavesAPrintFrameOnlyWhenAPathIsGiven)
{
    QTemporaryDir dir;
    LINE l;
    l.eX = 5;
    d.addline(l, elmLine);
    d.update();
    ASSERT_EQ(draw_save_pw(&d, &pw, dir.filePath(QStringLiteral("a.sfi"))), 1);
    // The extension is replaced, so the given path names the drawing and the output lands beside
    // it as a.drf.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("a.drf"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a.sfi"))));
    PwDocument back;
    ASSERT_TRUE(PwFile::LoadFile(back, dir.filePath(QStringLiteral("a.drf"))));
    EXPECT_EQ(back.liveCount(), 1);

    EXPECT_EQ(draw_save_pw(nullptr, &pw, QString()), 0);
    // A directory that does not exist gives 0 and no exception.
    EXPECT_EQ(draw_save_pw(&d, &pw, dir.filePath(QStringLiteral("no/dir/a.sfi"))), 0);
}

TEST_F(Push, TheWidgetTakesTheDrawingIntoItsDocument)
{
    TEXTBOX t;
    t.文字列 = QStringLiteral("給水");
    d.addtext(t, elmText);
    d.update();
    Plotweaver w;
    ASSERT_EQ(draw_save_pw(&d, &w, QString()), 1);
    ASSERT_EQ(w.Doc().liveCount(), 1);
    EXPECT_EQ(w.Doc().elm(w.Doc().lastElmNo())->ex().text, QStringLiteral("給水"));
    // The cast picks the overload for the widget; a bare nullptr would fit the document overload
    // as well and be ambiguous.
    EXPECT_EQ(draw_save_pw(&d, static_cast<Plotweaver*>(nullptr), QString()), 0);
}

TEST_F(Push, CancelStopsTheTransferAndSavesNothing)
{
    QTemporaryDir dir;
    for (int i = 0; i < 5; ++i) {
        LINE l;
        l.eX = 1 + i;
        d.addline(l, elmLine);
    }
    d.update();
    // The user closes the progress window as soon as it shows.
    QTimer::singleShot(0, [] {
        // The timer fires when events are next processed, so this depends on the transfer handling
        // events while its window is visible. A window that is not yet shown is left alone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TFormCount*>(w); f && f->isVisible())
                f->close();
    });
    EXPECT_EQ(draw_save_pw(&d, &pw, dir.filePath(QStringLiteral("a.sfi"))), 0);
    // Elements copied before the cancel may remain in the document; what must not happen is a
    // complete transfer or a saved file.
    EXPECT_LT(pw.liveCount(), 5);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a.drf"))));
}

} // namespace
