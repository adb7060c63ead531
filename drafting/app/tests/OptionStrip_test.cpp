#include "mdlOptionStrip.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(ComboHistory, NewTextsGoToTheTopAndTenAreKept)
{
    QComboBox combo;
    combo.setEditable(true);
    for (int i = 0; i < 12; ++i) {
        combo.setEditText(QString::number(i));
        mdlOptionStrip::AddComboHistory(&combo);
    }
    EXPECT_EQ(combo.count(), 10);
    EXPECT_EQ(combo.itemText(0), "11");
    EXPECT_EQ(combo.itemText(9), "2");

    combo.setEditText("5");
    mdlOptionStrip::AddComboHistory(&combo);
    EXPECT_EQ(combo.count(), 10) << "already listed";
    EXPECT_EQ(combo.itemText(0), "11");
    combo.setEditText("");
    mdlOptionStrip::AddComboHistory(&combo);
    EXPECT_EQ(combo.count(), 10) << "empty text";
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
    delete strip;
}

}  // namespace
