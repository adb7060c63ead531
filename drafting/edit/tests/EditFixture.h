/*
 * Gives the edit command tests a common base: it fixes the selection settings before each test,
 * restores them afterwards, and offers helpers to draw on a layer and to reach the current option
 * strip.
 */
#pragma once
// The started program with an edit command driven as a user drives it.
#include "draw/tests/DrawFixture.h"
#include "settings/mdlSystemSettings.h"
#include "envdialogs/mdlDialogHost.h"

#include <QRadioButton>

struct EditCommand : DrawCommand {
    void SetUp() override
    {
        DrawCommand::SetUp();
        // Values() refers to settings shared by the whole program, so a copy is kept and a test
        // may change them freely.
        saved = mdlSystemSettings::Values();
        auto& v = mdlSystemSettings::Values();
        v.SelectPoly = 0;
        v.AddSel = 0;
        v.SelModeLRReverse = 0;
    }
    void TearDown() override
    {
        DrawCommand::TearDown();
        mdlSystemSettings::Values() = saved;
    }
    mdlSystemSettings::SystemSettingsValues saved;

    int lineOn(int layer, double x1, double y1, double x2, double y2)
    {
        // The element is created first and then moved to the wanted layer through its number.
        const int no = doc->AddLine(x1, y1, x2, y2);
        doc->AttrChange(no, -1, -1, -1, layer);
        return no;
    }
    int textOn(int layer, double x, double y)
    {
        const int no = doc->AddString(1, {x}, {y}, QStringLiteral("文"));
        doc->AttrChange(no, -1, -1, -1, layer);
        return no;
    }
    // Gives null when there is no current strip or it has another type, so callers check the
    // result before using it.
    template <class Bar> Bar* bar() const { return qobject_cast<Bar*>(mdlDialogHost::CurrentOptionStrip()); }
    template <class Bar> void chooseFilter(short j) const
    {
        Bar* b = bar<Bar>();
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(b);
        b->opt1[j]->setChecked(true);
    }
    bool live(int no) const { return !doc->IsDeleted(no); }
    std::vector<PwElement> visibleMade() const { return shown(); }
};
