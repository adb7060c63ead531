/*
 * Checks command 221, which draws two crossing centre lines through a clicked figure and lets them
 * reach beyond it by the margin from the strip. A test adds a figure, stores its number in before
 * so that it does not count as made, calls begin and then clicks the outline. The new lines are
 * compared by their end points, colour, line type and layer.
 */
#include "FigureFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmEditCirLine.h"

namespace {

struct CentreLine : FigureCommand {
    frmEditCirLine* bar = nullptr;
    // The command has to start first, because that is what brings up the strip looked for here.
    // Colour 5 and line type 7 are set so that a test can recognise them on the new lines.
    void begin(const QString& margin, const QString& layer = QStringLiteral("カレント"))
    {
        start(221);
        bar = strip<frmEditCirLine>();
        ASSERT_NE(bar, nullptr);
        bar->txtCirLine->setEditText(margin);
        bar->gcLayer = layer;
        bar->gnColor = 5;
        bar->gnLine = 7;
    }
    // Each line gives two entries, so a pair of centre lines comes back as four points.
    Pts lines() const
    {
        Pts out;
        for (const PwElement& e : madeOfType(2))
            for (const auto& p : lineEnds(e))
                out.push_back(p);
        return out;
    }
};

TEST_F(CentreLine, CircleGetsBothLinesBeyondItByTheMargin)
{
    const int circle = doc->AddCircle(0, 0, 10);
    before = circle;
    begin(QStringLiteral("2"));
    EXPECT_EQ(guidance(), QStringLiteral("円、円弧、楕円、楕円弧、矩形を指定してください"));
    click(10, 0);
    // Radius 10 plus margin 2 puts each end 12 from the centre.
    expectPoints(lines(), {{12, 0}, {-12, 0}, {0, 12}, {0, -12}});
    for (const PwElement& e : madeOfType(2)) {
        int color = 0, type = 0, width = 0, layer = -1;
        double pitch = 0;
        e.GetAttr(color, type, width, pitch, layer);
        EXPECT_EQ(color, 5);
        EXPECT_EQ(type, 7);
    }
    EXPECT_EQ(guidance(), QStringLiteral("円、円弧、楕円、楕円弧、矩形を指定してください"));
}

// Each figure kind with its margin; the lines as pairs of end points, horizontal first.
TEST_F(CentreLine, FigureKinds)
{
    // The ellipse is turned by 30°: its half axes are 20 along (c30, s30) and 10 along (-s30,
    // c30), and the lines must follow them.
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    struct Case {
        const char* name;
        std::function<int(PwDocument*)> make;
        double px, py;
        const char* margin;
        Pts want;
    };
    // The quarter arc gets the lines of its full circle, 10 + 1 = 11 to all four sides. The 40 by
    // 20 rectangle with margin 5 runs from -5 to 45 and from -5 to 25. A margin that is no number
    // counts as 0.
    const Case cases[] = {
        {"quarter arc", [](PwDocument* d) { return d->AddArc2(0, 0, 10, 0, 90); }, 7.0710678, 7.0710678, "1",
         {{11, 0}, {-11, 0}, {0, 11}, {0, -11}}},
        {"ellipse", [=](PwDocument* d) { return d->AddEllips(0, 0, 20 * c30, 20 * s30, -10 * s30, 10 * c30); }, 20 * c30, 20 * s30, "0",
         {{20 * c30, 20 * s30}, {-20 * c30, -20 * s30}, {-10 * s30, 10 * c30}, {10 * s30, -10 * c30}}},
        {"rectangle", [](PwDocument* d) {
             return d->AddPoly(5, {0, 40, 40, 0, 0}, {0, 0, 20, 20, 0});
         }, 40, 10, "5", {{45, 10}, {-5, 10}, {20, 25}, {20, -5}}},
        {"margin no number", [](PwDocument* d) { return d->AddCircle(0, 0, 10); }, 10, 0, "abc",
         {{10, 0}, {-10, 0}, {0, 10}, {0, -10}}},
    };
    for (const Case& c : cases) {
        const int e = c.make(doc);
        ASSERT_GT(e, 0) << c.name;
        before = e;
        begin(QString::fromUtf8(c.margin));
        click(c.px, c.py);
        SCOPED_TRACE(c.name);
        expectPoints(lines(), c.want, 1e-6);
        // Ends the command and removes figure and lines, so the next row can use the same place.
        escape();
        doc->Delete(1, {e});
        for (const PwElement& l : made())
            doc->Delete(1, {l.ElmNo()});
    }
}

TEST_F(CentreLine, LinesGoToTheStripLayerAndTheCurrentLayerComesBack)
{
    // Layer 50 exists but is not active, while layer 0 is; the lines must reach 50 without leaving
    // it active.
    doc->SetLayerNoInfo(50, QStringLiteral("中心線"), false, true, true);
    doc->SetLayerNoInfo(0, QString(), true, true, true);
    bool active = false, visible = false, sel = false;
    const int circle = doc->AddCircle(0, 0, 10);
    before = circle;
    begin(QStringLiteral("0"), QStringLiteral("中心線"));
    click(10, 0);
    ASSERT_EQ(madeOfType(2).size(), 2u);
    for (const PwElement& e : madeOfType(2)) {
        int color = 0, type = 0, width = 0, layer = -1;
        double pitch = 0;
        e.GetAttr(color, type, width, pitch, layer);
        EXPECT_EQ(layer, 50);
    }
    QString name;
    doc->GetLayerNoInfo(0, name, active, visible, sel);
    EXPECT_TRUE(active) << "layer 0 is current again";
}

TEST_F(CentreLine, LinesAndEmptyClicksDrawNothing)
{
    before = doc->AddLine(0, 0, 100, 0);
    begin(QStringLiteral("2"));
    // First a line, which is none of the accepted figures, then an empty spot: both are passed
    // over silently.
    click(50, 0);
    click(50, 80);
    EXPECT_TRUE(made().empty());
    EXPECT_EQ(script.beeps(), 0);
    EXPECT_TRUE(script.shown().isEmpty());
}

}  // namespace
