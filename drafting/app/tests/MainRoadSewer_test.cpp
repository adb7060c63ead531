// The sewer side of the main road: sumps and a sewer route laid by automatic piping on a fresh
// copy of the sample project started in sewer work, labelled, and a sump moved.
#include "app/tests/MainRoad.h"
#include "data/mdlZsh.h"
#include "fixtures/frmSWPpExtension.h"
#include "fixtures/mdlPipeLengthLabel.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "text/TextFile.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace {

// The sample project started in sewer work: Planpick.ini's name begins with 下水.
struct SewerRoad : MainRoad {
    void SetUp() override
    {
        const QString ini = root.dir.path() + QStringLiteral("/Planpick.ini");
        QStringList lines;
        ASSERT_TRUE(ptext::readLines(ini, lines));
        for (QString& l : lines)
            if (l.startsWith(QStringLiteral("Name=")))
                l = QStringLiteral("Name=下水 サンプル物件");
        ASSERT_TRUE(ptext::writeLines(ini, lines));
        MainRoad::SetUp();
    }
    void TearDown() override
    {
        MainRoad::TearDown();
        mdlManageCommand::SetWorkKind(0);
    }
    struct Sump {
        QString group;
        double x, y;
        int no;
        double depth, invert;
    };
    // The sumps that automatic piping placed on the route (the house sumps carry no bore).
    std::vector<Sump> routeSumps()
    {
        std::vector<Sump> out;
        const PwElements all = doc().AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() != mdlZsh::ElmGroupRecord || doc().IsDeleted(e.ElmNo()) || e.GetUserAreaInt(0) != 400)
                continue;
            short code = 0;
            mdlSelmPart::PartRecord r;
            if (mdlSelmPart::ReadPartGroup(e.GetGroupData(), code, r, pw()) && r.SumpDiameter > 0)
                out.push_back({e.GetGroupData(), r.X, r.Y, r.SumpNo, r.SumpDepth, r.InvertIn});
        }
        std::sort(out.begin(), out.end(), [](const Sump& a, const Sump& b) { return a.no < b.no; });
        return out;
    }
    struct Pipe {
        QString group;
        short code;
        double x1, y1, x2, y2;
    };
    std::vector<Pipe> pipes()
    {
        std::vector<Pipe> out;
        const PwElements all = doc().AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() != mdlZsh::ElmGroupRecord || doc().IsDeleted(e.ElmNo()))
                continue;
            short code = 0;
            mdlSelmPipe::PipeRecord p;
            const int type = e.GetUserAreaInt(0);
            if ((type == 300 || type == 310) && mdlSelmPipe::ReadPipeGroup(e.GetGroupData(), code, p, pw()))
                out.push_back({e.GetGroupData(), code, p.StartX, p.StartY, p.EndX, p.EndY});
        }
        return out;
    }
    // Pipe ends at a point, within the mouse's reach.
    int pipeEndsAt(double x, double y)
    {
        int n = 0;
        for (const Pipe& p : pipes())
            n += std::hypot(p.x1 - x, p.y1 - y) < 1 || std::hypot(p.x2 - x, p.y2 - y) < 1;
        return n;
    }
    // The length labels by their text, each with its anchor.
    std::multimap<QString, QPointF> labels()
    {
        std::multimap<QString, QPointF> out;
        for (int n : mdlPipeLengthLabel::LengthLabelTexts(true, pw())) {
            int count = 0;
            std::vector<double> xs, ys;
            QString t;
            doc().ElementByNo(n).GetTextData(count, 10, xs, ys, t);
            out.emplace(t, count ? QPointF(xs[0], ys[0]) : QPointF());
        }
        return out;
    }
    // 延長表示 of the sewer menu, its dialog's 作　成 for the whole drawing.
    void labelAll()
    {
        script.onDialog([](QDialog* d) {
            auto* f = dynamic_cast<frmSWPpExtension2*>(d);
            if (!f)
                return int(QDialog::Rejected);
            f->optSel[0]->setChecked(true);
            f->cmdOpt[0]->click();
            return f->result();
        });
        use(menuEntry({QStringLiteral("下水(&G)"), QStringLiteral("延長表示")}));
    }
};

// A command with a water and a sewer form opens its sewer form in sewer work.
TEST_F(SewerRoad, TheSewerMenuOpensTheSewerFormOfACommand)
{
    bool sewerForm = false, shown = false;
    script.onDialog([&](QDialog* d) {
        shown = true;
        sewerForm = dynamic_cast<frmSWPpExtension2*>(d) != nullptr;
        return int(QDialog::Rejected);
    });
    use(menuEntry({QStringLiteral("下水(&G)"), QStringLiteral("延長表示")}));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(sewerForm) << "the water form was made";
}

// Two house sumps, a route with a corner laid by automatic piping; the sumps are numbered and
// their depths fall downstream; the pipes and sumps are labelled; a sump moved takes its pipes
// and labels with it, and the move is undone and redone.
TEST_F(SewerRoad, ARouteOfSumpsIsLaidNumberedLabelledAndMovedWithItsNetwork)
{
    pw()->SetViewArea(8000, 7000, 16000, 13000);
    // The house sumps from the toolbox: a point, then the direction.
    useTool(QStringLiteral("汚水桝"));
    ASSERT_EQ(runningCommand(), 1200) << "the button starts the sump placement";
    pressAll({{10000, 12000}, {11000, 12000}});
    pressAll({{11500, 12000}, {12500, 12000}});
    key(Qt::Key_Escape);
    EXPECT_TRUE(script.shown().empty());

    // The route: start, corner, end (right click), the window around the house sumps, then the
    // house sump joined to the start.
    useTool(QStringLiteral("自動配管"));
    ASSERT_EQ(runningCommand(), 1065);
    pressAll({{10000, 10000}, {13000, 10000}, {13000, 8000}});
    press(13000, 8000, Qt::RightButton);
    pressAll({{9500, 9500}, {13500, 12500}});
    press(10000, 12000);
    EXPECT_EQ(runningCommand(), 0);
    EXPECT_TRUE(script.shown().empty()) << qPrintable(script.shown().value(0).text);

    // A sump at the start, at the branch's junction, at the corner and at the end, numbered
    // downstream, each deeper than the one before; the branches are branch pipes.
    const std::vector<Sump> s = routeSumps();
    ASSERT_EQ(s.size(), 4u);
    const QPointF at[4] = {{10000, 10000}, {11500, 10000}, {13000, 10000}, {13000, 8000}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].no, int(i) + 1);
        EXPECT_NEAR(s[i].x, at[i].x(), 10);
        EXPECT_NEAR(s[i].y, at[i].y(), 10);
        if (i > 0) {
            EXPECT_GT(s[i].depth, s[i - 1].depth);
            EXPECT_LT(s[i].invert, s[i - 1].invert);
        }
    }
    EXPECT_TRUE(s[3].group.contains(QStringLiteral("公設桝"))) << "the route ends in the public sump";
    EXPECT_DOUBLE_EQ(s[3].depth, 1000);
    int trunk = 0, branch = 0;
    for (const Pipe& p : pipes())
        (p.code == 300 ? trunk : branch) += 1;
    EXPECT_EQ(trunk, 3);
    EXPECT_EQ(branch, 2);

    // The labels name each sump's number and depth and each trunk pipe's kind, length and slope.
    labelAll();
    EXPECT_EQ(runningCommand(), 0);
    const auto l = labels();
    for (const char* t : {"起点 No.1", "中間 No.2", "中間 No.3", "接続 No.4", "H＝1000"})
        EXPECT_EQ(l.count(QString::fromUtf8(t)), 1u) << t;
    EXPECT_EQ(l.count(QStringLiteral("VUφ100")), 3u);
    EXPECT_EQ(l.count(QStringLiteral("i=10‰")), 3u);

    // The corner sump moved 500 along the trunk with the sewer menu's pipe move: the pipes on
    // both sides follow it and so do its labels and theirs.
    const size_t pipeCount = pipes().size();
    const auto labelled = labels();
    const QString depthText = QStringLiteral("H＝%1").arg(s[2].depth);
    ASSERT_EQ(labelled.count(depthText), 1u);
    use(menuEntry({QStringLiteral("下水(&G)"), QStringLiteral("配管伸縮移動")}));
    ASSERT_EQ(runningCommand(), 1046);
    press(13000, 10000);
    press(13500, 10000);
    key(Qt::Key_Escape);
    EXPECT_TRUE(script.shown().empty()) << qPrintable(script.shown().value(0).text);
    const double oldX = s[2].x, oldY = s[2].y;
    auto anchor = [&](const QString& text) {
        const auto shown = labels();
        const auto it = shown.find(text);
        return it == shown.end() ? QPointF(qQNaN(), qQNaN()) : it->second;
    };
    auto checkMoved = [&](bool moved) {
        const std::vector<Sump> now = routeSumps();
        ASSERT_EQ(now.size(), 4u);
        const double x = moved ? oldX + 500 : oldX;
        EXPECT_NEAR(now[2].x, x, 10);
        EXPECT_NEAR(now[2].y, oldY, 1);
        EXPECT_EQ(pipeEndsAt(now[2].x, now[2].y), 2) << "the trunk on both sides ends at the sump";
        if (moved) {
            EXPECT_EQ(pipeEndsAt(oldX, oldY), 0) << "no pipe is left at the old place";
        }
        EXPECT_NEAR(anchor(QStringLiteral("中間 No.3")).x(), now[2].x, 1) << "the sump's label follows";
        EXPECT_NEAR(anchor(depthText).x() - labelled.find(depthText)->second.x(),
                    moved ? 500 : 0, 10);
        // The label of the pipe before the sump stands at its new middle.
        double mid = 0;
        int found = 0;
        for (const Pipe& p : pipes())
            if (p.code == 300 && std::abs(p.y1 - oldY) < 1 && std::abs(p.y2 - oldY) < 1 &&
                std::min(p.x1, p.x2) > s[1].x - 1) {
                mid = (p.x1 + p.x2) / 2;
                ++found;
            }
        ASSERT_EQ(found, 1);
        bool labelAtMiddle = false;
        const auto shown = labels();
        for (auto [it, end] = shown.equal_range(QStringLiteral("VUφ100")); it != end; ++it)
            labelAtMiddle |= std::abs(it->second.x() - mid) < 1 && std::abs(it->second.y() - oldY) < 1;
        EXPECT_TRUE(labelAtMiddle);
        EXPECT_EQ(pipes().size(), pipeCount) << "the moved pipes replace the old ones";
        EXPECT_EQ(labels().size(), labelled.size());
    };
    {
        SCOPED_TRACE("moved");
        checkMoved(true);
    }

    // 戻す takes the move back whole, やり直し brings it again.
    useTool(QStringLiteral("戻す"));
    {
        SCOPED_TRACE("undone");
        checkMoved(false);
    }
    useTool(QStringLiteral("やり直し"));
    {
        SCOPED_TRACE("redone");
        checkMoved(true);
    }
    screenshot(QStringLiteral("mainroad-sewer"));
}

}  // namespace
