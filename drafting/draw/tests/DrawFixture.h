#pragma once
// The started program with a drawing command driven as a user drives it: clicks, typed values
// and keywords reach the command through the command stack, boxes and beeps are recorded.
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshRubber.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemSettings.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

struct DrawCommand : StartedDrawing {
    int before = 0;  // the last element number before the test's command ran
    void SetUp() override
    {
        StartedDrawing::SetUp();
        // A window of a real size, so that the pick box is a few drawing units.
        w->resize(1200, 900);
        w->show();
        QCoreApplication::processEvents();
        pw->SetViewArea(-200, -200, 400, 300);
        // Points land where they are clicked unless a test asks for snapping or guides.
        savedSystem = mdlSystemFile::System();
        savedSnap = mdlSystemSettings::Values().SnapSwitch;
        auto& s = mdlSystemFile::System();
        s.AngleMode = 0;
        s.BaseAngle = 0;
        mdlSystemSettings::Values().SnapSwitch = 0;
        before = lastNumber();
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        mdlSystemFile::System() = savedSystem;
        mdlSystemSettings::Values().SnapSwitch = savedSnap;
        StartedDrawing::TearDown();
    }
    mdlSystemFile::SystemSettings savedSystem;
    int savedSnap = 1;

    int lastNumber() const
    {
        const PwElements all = doc->AllElements();
        int last = 0;
        for (int i = 0; i < all.Count(); ++i)
            last = std::max(last, all.Item(i).ElmNo());
        return last;
    }
    // The live elements the command made, oldest first.
    std::vector<PwElement> made() const
    {
        std::vector<PwElement> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).ElmNo() > before)
                out.push_back(all.Item(i));
        return out;
    }
    // Of those, the ones shown (temporary ghosts are hidden).
    std::vector<PwElement> shown() const
    {
        std::vector<PwElement> out;
        for (const PwElement& e : made())
            if (e.Visible())
                out.push_back(e);
        return out;
    }
    void start(int number) { ASSERT_FALSE(mdlManageCommand::ExecuteCommand(number)); }
    static bool click(double x, double y, short role = 1)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, ButtonTable::Get(role), x, y);
    }
    static bool rightClick(double x = 0, double y = 0) { return click(x, y, 3); }
    static bool value(double v) { return mdlManageCommand::SendEventAction(EvtValue, QString(), v, 0, 0, 0); }
    static bool text(const QString& s) { return mdlManageCommand::SendEventAction(EvtText, s, 0, 0, 0, 0); }
    static bool restartKey() { return text(CommandKeyword::Restart); }
    static bool enter() { return text(QStringLiteral("\r")); }
    static bool escape() { return mdlManageCommand::SendEventAction(EvtEnd, QString(), 0, 0, 0, 0); }
    static bool move(double x, double y) { return mdlManageCommand::SendEventAction(EvtMove, QString(), 0, 0, x, y); }
    // The real cursor over a drawing point, as the rubber band reads it.
    void hover(double x, double y)
    {
        const QPointF px = pw->toPixel(QPointF(x, y));
        QMouseEvent e(QEvent::MouseMove, px, pw->mapToGlobal(px), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &e);
    }
    QString guidance() const
    {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? lv->Guidance : QString();
    }
    bool failureShown(const QString& title) const
    {
        return shownWith(script, title + QStringLiteral("に失敗しました。"), title + QStringLiteral(" 不正"));
    }
    static std::vector<std::pair<double, double>> vertices(const PwElement& e)
    {
        int n = 0;
        std::vector<double> x, y;
        e.GetPolyData(n, 0, x, y);
        e.GetPolyData(n, n, x, y);
        std::vector<std::pair<double, double>> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(x[size_t(i)], y[size_t(i)]);
        return out;
    }
};

