/*
 * Extends the drawing fixture for commands that pick figures and show an option strip. Set-up
 * turns AddSel and SelectPoly off, so a test that needs one of them switches it on itself, and
 * tear-down puts the user's values back.
 */
#pragma once
// The started program with the option strip of the running command at hand.
#include "DrawFixture.h"
#include "envdialogs/mdlDialogHost.h"

#include <QApplication>

#include <cmath>

using Pts = std::vector<std::pair<double, double>>;

struct FigureCommand : DrawCommand {
    void SetUp() override
    {
        DrawCommand::SetUp();
        savedAddSel = mdlSystemSettings::Values().AddSel;
        savedSelectPoly = mdlSystemSettings::Values().SelectPoly;
        mdlSystemSettings::Values().AddSel = 0;
        mdlSystemSettings::Values().SelectPoly = 0;
    }
    void TearDown() override
    {
        mdlSystemSettings::Values().AddSel = savedAddSel;
        mdlSystemSettings::Values().SelectPoly = savedSelectPoly;
        DrawCommand::TearDown();
    }
    int savedAddSel = 0, savedSelectPoly = 0;

    // Null when no strip is shown or the strip is of another type, so check the result before
    // using it.
    template <typename T>
    T* strip() const
    {
        return qobject_cast<T*>(mdlDialogHost::CurrentOptionStrip());
    }
    std::vector<PwElement> madeOfType(int type) const
    {
        std::vector<PwElement> out;
        for (const PwElement& e : made())
            if (e.Type() == type)
                out.push_back(e);
        return out;
    }
    static Pts lineEnds(const PwElement& e)
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        e.GetLineData(x1, y1, x2, y2);
        return {{x1, y1}, {x2, y2}};
    }
};

// Compares in order, so the same outline begun at another corner fails. A size mismatch ends only
// this helper and the calling test goes on.
inline void expectPoints(const Pts& got, const Pts& want, double tol = 1e-9)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, tol) << i;
        EXPECT_NEAR(got[i].second, want[i].second, tol) << i;
    }
}
