/*
 * Wraps the command manager's event calls in short helpers and reads the resulting figures back by
 * type number, so that a test can click, then compare lines.
 */
#pragma once
// The started program's drawing with the helpers the stretching commands' tests share.
#include "core/mdlManageCommand.h"
#include "plotweaver/PwElement.h"
#include "special/tests/SpecialDrawing.h"

#include <cmath>
#include <vector>

struct StretchDrawing : SpecialDrawing {
    void TearDown() override
    {
        // The command is cancelled while the drawing still exists, before the base class takes it
        // down.
        mdlManageCommand::CancelAllCommands();
        SpecialDrawing::TearDown();
    }
    static bool click(double x, double y, short button = BtnLeft, const QString& text = QString())
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, text, 0, button, x, y);
    }
    static void move(double x, double y) { mdlManageCommand::SendEventAction(EvtMove, QString(), 0, 0, x, y); }
    static void typed(double v) { mdlManageCommand::SendEventAction(EvtValue, QString(), v, 0, 0, 0); }
    static void key(const QString& text) { mdlManageCommand::SendEventAction(EvtText, text, 0, 0, 0, 0); }
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    void start(int number)
    {
        mdlManageCommand::ExecuteCommand(number);
        ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), number);
    }
    // The tests use type 2 for lines, 3 for circles, 4 for arcs, 5 for polylines and 9 for
    // dimensions.
    std::vector<PwElement> live(int type)
    {
        std::vector<PwElement> out;
        for (int no : doc->DrawElements().numbers()) {
            const PwElement e = doc->ElementByNo(no);
            if (e.Type() == type)
                out.push_back(e);
        }
        return out;
    }
    struct Seg {
        double x1, y1, x2, y2;
    };
    std::vector<Seg> lines()
    {
        std::vector<Seg> out;
        for (const PwElement& e : live(2)) {
            Seg s;
            e.GetLineData(s.x1, s.y1, s.x2, s.y2);
            out.push_back(s);
        }
        return out;
    }
    // The ends are compared in order, so a line from 0 to 1000 is not the same as one from 1000 to
    // 0.
    static bool same(const Seg& a, const Seg& b, double tol = 1e-3)
    {
        auto eq = [&](double u, double v) { return std::fabs(u - v) < tol; };
        return eq(a.x1, b.x1) && eq(a.y1, b.y1) && eq(a.x2, b.x2) && eq(a.y2, b.y2);
    }
    bool hasLine(const Seg& s)
    {
        for (const Seg& l : lines())
            if (same(l, s))
                return true;
        return false;
    }
};
