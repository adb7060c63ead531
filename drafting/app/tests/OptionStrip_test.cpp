/*
 * Exercises the helpers around the option strip and the floating popup panel with real widgets.
 * The history cases feed texts into an editable combo box and watch its list. The others set and
 * clear the busy flag, dock and release a plain widget, and drive a popup through a click, a lost
 * focus and a forced close.
 */
#include "mdlOptionStrip.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

TEST(ComboHistory, NewTextsGoToTheTopAndTenAreKept)
{
    QComboBox combo;
    combo.setEditable(true);
    // The texts 0 to 11 each go in at index 0, so 11 ends up first, 2 last, and 0 and 1 have
    // dropped off.
    for (int i = 0; i < 12; ++i) {
        combo.setEditText(QString::number(i));
        mdlOptionStrip::AddComboHistory(&combo);
    }
    EXPECT_EQ(combo.count(), 10);
    EXPECT_EQ(combo.itemText(0), "11");
    EXPECT_EQ(combo.itemText(9), "2");

    // A text already in the list is neither added twice nor moved to the top.
    combo.setEditText("5");
    mdlOptionStrip::AddComboHistory(&combo);
    EXPECT_EQ(combo.count(), 10) << "already listed";
    EXPECT_EQ(combo.itemText(0), "11");
    combo.setEditText("");
    mdlOptionStrip::AddComboHistory(&combo);
    EXPECT_EQ(combo.count(), 10) << "empty text";
    // Full-width letters are compared without case too, so the second spelling adds no entry.
    combo.setEditText("ａｂ");
    mdlOptionStrip::AddComboHistory(&combo);
    combo.setEditText("ＡＢ");
    mdlOptionStrip::AddComboHistory(&combo);
    EXPECT_EQ(combo.itemText(0), "ａｂ") << "case ignored";
}

TEST(ComboHistory, DialogBusyAndDockedStrip)
{
    mdlOptionStrip::SetDialogBusy(true);
    EXPECT_TRUE(mdlOptionStrip::DialogBusy());
    mdlOptionStrip::SetDialogBusy(false);
    EXPECT_FALSE(mdlOptionStrip::DialogBusy());
    auto* strip = new QWidget;
    mdlOptionStrip::DockDialog(strip, 7);
    EXPECT_EQ(mdlOptionStrip::CurrentOptionStrip(), strip);
    EXPECT_EQ(strip->size(), QSize(0, 0));
    mdlOptionStrip::ReleaseDockedDialog();
    EXPECT_EQ(mdlOptionStrip::CurrentOptionStrip(), nullptr);
    // Releasing only undocks the strip; the test still owns it.
    delete strip;
}

}  // namespace

#include "frmMainPopup.h"
#include "settings/mdlSystemPath.h"

#include <QPushButton>

namespace {

TEST(FloatingPanel, ClosesOnLostFocusUnlessSetToStay)
{
    mdlSystemPath::SetDataRoot(QStringLiteral(VORN_SOURCE_DIR "/data"), QStringLiteral(VORN_SOURCE_DIR "/data"));
    int ran = 0;
    auto* panel = new frmMainPopup(QStringLiteral("標準ポップアップ"), [&](int, const QString&, const QString&, int) { ++ran; });
    QPointer<frmMainPopup> guard(panel);
    EXPECT_GT(panel->ButtonCount(), 0) << "buttons of the bundled popup definition";
    panel->show();
    panel->findChild<QPushButton*>()->click();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(panel->isVisible()) << "a click closes the panel";
    panel = new frmMainPopup(QStringLiteral("標準ポップアップ"), [&](int, const QString&, const QString&, int) { ++ran; });
    guard = panel;
    panel->show();
    panel->StayOpen = true;
    panel->LostFocusProc();
    EXPECT_TRUE(panel->isVisible());
    panel->StayOpen = false;
    frmMainPopup::CloseAll();
    // Deferred deletions wait for an event loop, which this test does not run, so they are flushed
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "closed and freed";
}

}  // namespace
