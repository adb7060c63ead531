/*
 * Drives the property form's palette, drawing-size and layer panels against a page and checks what
 * reaches the page, the ini file and the shared view state. A scripted callback stands in for the
 * user: it changes controls while a dialog is open, then returns 1 to confirm or 2 to cancel. The
 * fixture points the program's ini path at a per-test file and gives the page a known palette.
 * Steps within a test build on each other, since the form and page keep their state between
 * dialogs.
 */
#include "Formproperty.h"

#include "SheetFixture.h"
#include "sys/MessageService.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150d/UtildIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

class PageSettings : public SheetFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the paths below are built on what it prepares. The
        // ini file starts with an empty section, so a later "colors" section can only come from
        // the code under test.
        SheetFixture::SetUp();
        PRM.INIFILE = r + "sheetentry.ini";
        PRM.EXEDIR = r;
        write("sheetentry.ini", "[common]\r\n");
        // Grey levels that differ per index show which entry was touched: entry 3 holds 0x030303,
        // entry 2 holds 0x020202.
        for (int i = 0; i < 16; ++i)
            colortable_set(page.colors, i, 0x010101 * i);
    }
    QString iniText() const
    {
        QFile f(PRM.INIFILE);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    TFormFormProprerty form;
    DRAW2 page;
    psys::MessageScript script;
};

TEST_F(PageSettings, PaletteChangesThePageOnlyOnConfirm)
{
    int index = 3;
    script.onDialog([&](QDialog*) {
        form.EditColorEditR->setValue(255);
        return 2;
    });
    EXPECT_FALSE(form.paletteEdit(&page, index));
    EXPECT_EQ(colortable_get(page.colors, 3), 0x030303);

    // The view state is shared beyond this test, so its old colour is kept here and put back at
    // the end.
    const int defaultBefore = colortable_get(draw_viewstat()->colors, 3);
    script.onDialog([&](QDialog*) {
        form.EditColorEditR->setValue(255);  // edits the colour opened on
        return 1;
    });
    EXPECT_TRUE(form.paletteEdit(&page, index));
    // Red is the low byte: 0x030303 with red at 255 becomes 0x0303FF, green and blue staying at 3.
    EXPECT_EQ(colortable_get(page.colors, 3), 0x0303FF);
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(iniText().contains("colors"));  // 標準値に設定 unticked: no settings written
    EXPECT_EQ(colortable_get(draw_viewstat()->colors, 3), defaultBefore);

    script.onDialog([&](QDialog*) {
        form.PaletteCheckDef->setChecked(true);
        form.EditColorEditB->setValue(128);
        return 1;
    });
    ASSERT_TRUE(form.paletteEdit(&page, index));
    // The ini text runs red, green, blue in decimal. Red is still 255 from the previous confirm,
    // and blue 128 gives 0x8003FF in the table.
    EXPECT_EQ(Utild::GetIniString("colors", "3", PRM.INIFILE), "255 3 128");
    EXPECT_EQ(colortable_get(draw_viewstat()->colors, 3), 0x8003FF);
    colortable_set(draw_viewstat()->colors, 3, defaultBefore);
    form.PaletteCheckDef->setChecked(false);
}

// Colour 0 is in both files and wren.ini wins; colour 1 is only in sheetentry.ini and is taken
// from there; colour 2 is in neither and turns 0, losing the 0x020202 set up before. The section
// name matches as "Colors" or "colors".
TEST_F(PageSettings, PaletteResetPrefersWrenIniAndLeavesMissingKeysBlack)
{
    write("wren.ini", "[Colors]\r\n0=10 20 30\r\n");
    write("sheetentry.ini", "[colors]\r\n0=1 1 1\r\n1=0 0 255\r\n");
    script.onDialog([&](QDialog*) {
        form.PaletteResetButtonClick();
        return 1;
    });
    int index = 0;
    ASSERT_TRUE(form.paletteEdit(&page, index));
    // 10 20 30 is 0x0A 0x14 0x1E, stored with red lowest as 0x1E140A.
    EXPECT_EQ(colortable_get(page.colors, 0), 0x1E140A);
    EXPECT_EQ(colortable_get(page.colors, 1), 0xFF0000);
    EXPECT_EQ(colortable_get(page.colors, 2), 0);
}

TEST_F(PageSettings, DrawingSizeFollowsPaperOrientationAndScale)
{
    // The order matters beyond the loop: 縦 comes last and stays selected in the form, which the A4
    // check further down relies on.
    struct Case {
        const char* orientation;
        const char* w;
        const char* h;
    } cases[] = {{"横", "420", "297"}, {"縦", "297", "420"}};
    for (const Case& c : cases) {
        form.DrawInfoSizeCombo->setCurrentText("A3");
        form.DrawInfoHV->setCurrentText(c.orientation);
        EXPECT_EQ(form.DrawInfoW->text(), c.w);
        EXPECT_EQ(form.DrawInfoH->text(), c.h);
    }

    page.用紙サイズ = "A4";
    page.scale = 1;
    script.onDialog([&](QDialog*) {
        form.DrawInfoScaleCombo->setCurrentText("1/100");
        return 1;
    });
    DRAW2* p = &page;
    ASSERT_TRUE(form.drawInfoEdit(p, false));
    EXPECT_EQ(page.scale, 100);
    EXPECT_EQ(page.用紙サイズ, "A4");
    // The page size is stored at full scale, paper size times the scale's denominator: 210 mm at
    // 1/100 is 21000.
    EXPECT_EQ(page.幅, 210 * 100);  // A4 in the orientation shown (縦, left from above)
    EXPECT_EQ(page.高さ, 297 * 100);

    // A new page always gets 1/100; a cancelled dialog changes nothing.
    DRAW2* created = nullptr;
    // Passing a null pointer makes the form create the page and hand it back through the
    // reference. The caller then owns it, hence the delete below.
    script.onDialog([&](QDialog*) {
        form.DrawInfoScaleCombo->setCurrentText("1/1");
        return 1;
    });
    ASSERT_TRUE(form.drawInfoEdit(created, false));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->scale, 100);
    EXPECT_EQ(created->ファイル, "新規図面.sfi");
    EXPECT_EQ(created->用紙サイズ, "B5");
    delete created;
    script.onDialog([&](QDialog*) { return 2; });
    // A width no paper has, so any write by the cancelled dialog would show.
    page.幅 = 1;
    EXPECT_FALSE(form.drawInfoEdit(p, false));
    EXPECT_EQ(page.幅, 1);
}

TEST_F(PageSettings, LayerUpAndDownWrapAround)
{
    for (const char* n : {"下書", "本線", "文字"}) {
        TLAYER l;
        l.name = n;
        page.layadd(&l);
    }
    // The page set gets a heap copy, since `page` is a member of the fixture and must not be
    // handed over.
    auto* owned = new DRAW2(page);
    form.pageInsert(0, owned);
    form.pageSelect(0);
    form.layerListShow(owned);
    const auto names = [&] {
        QStringList n;
        for (int i = 0; i < owned->layers.count; ++i)
            n << owned->layers[i].name;
        return n;
    };
    const QStringList start = names();
    const int last = int(start.size()) - 1;
    // With at least three layers, a swap of the two ends differs from a rotation, which would
    // shift the middle ones too.
    ASSERT_GE(last, 2);
    QStringList swapped = start;
    swapped.swapItemsAt(0, last);
    // Grid row 0 is the heading, so layer i sits in row i + 1. The selection follows the moved
    // layer: up from row 1 lands on row last + 1.
    form.GridLayer->setCurrentCell(1, 1);
    form.GridLayerUpButtonClick();  // from the first, to the last
    EXPECT_EQ(names(), swapped);
    EXPECT_EQ(form.GridLayer->currentRow(), last + 1);
    form.GridLayerDownButtonClick();  // from the last, to the first
    EXPECT_EQ(names(), start);
    EXPECT_EQ(form.GridLayer->item(1, 2)->text(), "○");

    // Looked up by name, so the test does not depend on where the added layers ended up in the
    // list.
    const int k = start.indexOf("本線");
    // Toggling a cell acts by column: column 4 clears the print mark and leaves state 3, while
    // column 1 makes that row's layer the current one.
    form.GridLayerToggle(k + 1, 4);  // 印刷 off for 本線
    EXPECT_EQ(owned->layers[k].state, 3);
    EXPECT_TRUE(form.GridLayer->item(k + 1, 4)->text().isEmpty());
    form.GridLayerToggle(k + 1, 1);
    EXPECT_EQ(owned->curlay, k);
}
