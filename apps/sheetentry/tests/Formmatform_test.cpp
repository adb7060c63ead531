/*
 * Drives the material picker form against small files written for each test: a material table, a
 * sum-code file that defines the kinds menu, and a settings file that keeps column widths. A test
 * writes the sum-code file first, then builds the menu alone or calls showMaterials, and then
 * triggers menu entries or calls the form's handlers directly. Results are read back from the
 * visible Grid, from the full table in GridMat, from the menus and from the settings file.
 */
#include "Formmatform.h"

#include "SheetFixture.h"
#include "sys/MessageService.h"
#include "vorn150d/UtildIni.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace {

// "caption" or "caption(sub, sub)" for each entry of a menu, depth first.
QString tree(const QMenu* menu)
{
    // A submenu is expanded by recursion, so one string compares both the order and the nesting of
    // a whole menu.
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->menu() ? a->text() + "(" + tree(a->menu()) + ")" : a->text());
    return out.join(", ");
}

// Searches the top level only and returns the first match, or null when there is none.
QAction* item(const QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class MaterialPicker : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // Column widths are written to this settings file, so it is set before the form is
        // created.
        PRM.INIFILE = r + "sheetentry.ini";
        write("sheetentry.ini", "[common]\r\n");
        // The first and last rows share the code 1,1,0,0 under different names, which the edit
        // test relies on. Two names contain 管 and two contain 止水栓, which the search test relies
        // on.
        write("area/mat.csv",
              "c1,c2,c3,c4,品名,形状,種別\r\n"
              "1,1,0,0,ボール止水栓,13,弁\r\n"
              "1,2,0,0,仕切弁,20,弁\r\n"
              "2,1,0,0,硬質塩化ビニル管,13,管\r\n"
              "2,2,0,0,ポリエチレン管,20,管\r\n"
              "1,1,0,0,ボール止水栓(予備),13,弁\r\n");
        form = std::make_unique<TFormMaterial>();
        form->materialFile = r + "area/mat.csv";
    }
    void TearDown() override
    {
        // The form goes first, while the fixture it was set up on is still in place.
        form.reset();
        SheetFixture::TearDown();
    }
    // A missing column gives -1, so it cannot be mistaken for a hidden one, whose width is 0.
    int width(const QString& name) const
    {
        for (int c = 0; c < form->Grid->ColCount(); ++c)
            if (form->Grid->Cells(c, 0) == name)
                return form->Grid->ColWidths(c);
        return -1;
    }
    // Skips the heading row; an unknown heading gives an empty list.
    QStringList column(const QString& name) const
    {
        QStringList out;
        for (int c = 0; c < form->Grid->ColCount(); ++c)
            if (form->Grid->Cells(c, 0) == name)
                for (int r = 1; r < form->Grid->RowCount(); ++r)
                    out << form->Grid->Cells(c, r);
        return out;
    }
    std::unique_ptr<TFormMaterial> form;
};

TEST_F(MaterialPicker, KindsMenuNestsByLeadingTabs)
{
    // The number of leading tabs is the level: A1 with one goes under A, A11 with two under A1. C
    // has no "=" and still becomes an entry, and [common] ends the list.
    write("area/sumcode.ini", "[材料追加]\r\nA=x\r\n\tA1=y\r\n\t\tA11=z\r\nB=w\r\nC\r\n[common]\r\n");
    form->materialMenuBuild();
    EXPECT_EQ(tree(form->MenuSum), "すべて, A(A1(A11)), B, C");  // a one-character last line too
    // Entries with sub-entries do nothing when clicked; leaves filter the list.
    form->Grid->SetRowCount(5);
    // The 5 rows set above act as a marker: A leaves them alone, while B refills the grid. No
    // materials were loaded, so only the heading row is left.
    item(form->MenuSum, "A")->trigger();
    EXPECT_EQ(form->Grid->RowCount(), 5);
    item(form->MenuSum, "B")->trigger();
    EXPECT_EQ(form->Grid->RowCount(), 1);
}

TEST_F(MaterialPicker, KindsMenuReportsALevelWithoutParent)
{
    // An indented first entry has nothing to hang under, so the build reports it and stops,
    // leaving out B as well. A jump from one tab to three is accepted: B111 goes directly under
    // B1, and C returns to the top level.
    struct Case {
        const char* section;
        const char* menu;
        const char* message;
    } cases[] = {
        {"\tA=x\r\nB=y\r\n", "すべて", "材料メニュー定義エラー 'A' 階層が上がりすぎています"},
        {"A=x\r\nB=y\r\n\tB1=z\r\n\t\t\tB111=v\r\nC=u\r\n", "すべて, A, B(B1(B111)), C", ""},
    };
    for (const Case& c : cases) {
        write("area/sumcode.ini", QString("[材料追加]\r\n") + c.section);
        // Created anew for each case and before the build, so the first message shown belongs to
        // this case.
        psys::MessageScript script;
        form->materialMenuBuild();
        EXPECT_EQ(tree(form->MenuSum), c.menu) << c.section;
        const QString message = script.shown().isEmpty() ? QString() : script.shown()[0].text;
        EXPECT_EQ(message, c.message);
    }
    // No sum-code file: an empty menu.
    QFile::remove(PRM.SUMINI);
    form->materialMenuBuild();
    // Even すべて is absent here, though it survives a definition error.
    EXPECT_TRUE(form->MenuSum->actions().isEmpty());
}

TEST_F(MaterialPicker, CodeColumnsHideUntilShownAndWidthsPersist)
{
    write("area/sumcode.ini", "[材料追加]\r\n");
    form->showMaterials();
    for (const char* c : {"c1", "c2", "c3", "c4"})
        EXPECT_EQ(width(c), 0) << c;
    EXPECT_GT(width("品名"), 0);

    QAction* shape = item(form->MenuCol, "形状");
    ASSERT_TRUE(shape);
    // A click toggles the column: a visible one drops to width 0 and loses its check mark, a
    // hidden one gets a width again.
    form->columnClick(shape);
    EXPECT_EQ(width("形状"), 0);
    EXPECT_FALSE(shape->isChecked());
    form->columnClick(item(form->MenuCol, "c2"));
    const int shown = width("c2");
    EXPECT_GT(shown, 0);
    // The width is stored under the column's heading as soon as it is shown, before the form
    // closes.
    EXPECT_EQ(Utild::GetIniString("FormMaterial", "c2", PRM.INIFILE), QString::number(shown));
    form->FormClose();
    // The old form is destroyed before the next is made, so the new one cannot take the choices
    // from it.
    form.reset();

    // The next start keeps both choices.
    form = std::make_unique<TFormMaterial>();
    form->materialFile = r + "area/mat.csv";
    form->showMaterials();
    EXPECT_EQ(width("形状"), 0);
    EXPECT_GT(width("c2"), 0);  // shown again, sized to its content
    EXPECT_EQ(width("c1"), 0);
}

TEST_F(MaterialPicker, SearchNarrowsTheListShownAndKindsShowItAgain)
{
    write("area/sumcode.ini", "[材料追加]\r\n");
    form->showMaterials();
    form->ComboFind->setCurrentText("品名");
    form->EditFind->setText("管");
    // The text may stand anywhere in the cell: 管 is found at the end of both names.
    form->ButtonFindClick();
    EXPECT_EQ(column("品名"), (QStringList{"硬質塩化ビニル管", "ポリエチレン管"}));
    form->EditFind->setText("ポリ");
    form->ButtonFindClick();  // narrows the narrowed list
    EXPECT_EQ(column("品名"), (QStringList{"ポリエチレン管"}));
    form->EditFind->setText("止水栓");
    // Two materials in the file contain 止水栓, but the list shown holds only ポリエチレン管 by now, so
    // nothing matches.
    form->ButtonFindClick();
    EXPECT_EQ(form->Grid->RowCount(), 2);  // nothing found still leaves one empty row
    EXPECT_EQ(column("品名"), (QStringList{""}));

    TFormCalc calc;
    form->calc = &calc;
    // Picking a kind starts again from the full table, which brings back all five rows after the
    // searches.
    item(form->MenuSum, "すべて")->trigger();
    EXPECT_EQ(column("品名").size(), 5);

    form->ComboFind->setCurrentText("ない列");
    form->EditFind->setText("x");
    const int before = form->Grid->RowCount();
    // An unknown column leaves the list as it was, unlike a search without a match, which empties
    // it.
    form->ButtonFindClick();
    EXPECT_EQ(form->Grid->RowCount(), before);
}

TEST_F(MaterialPicker, EditWritesBackToEveryRowOfTheSameCode)
{
    write("area/sumcode.ini", "[材料追加]\r\n");
    form->showMaterials();
    const int name = 5;  // column 0 is empty, the file's columns start at 1
    ASSERT_EQ(form->Grid->Cells(name, 0), "品名");
    // Row 1 has the code 1,1,0,0, so the fifth row takes the new name too and loses its own. 仕切弁,
    // with 1,2,0,0, shares only part of the code and stays.
    form->GridSetEditText(name, 1, "ボール止水栓改");
    // Read from GridMat, the full table, since the edit was made in the visible Grid.
    QStringList master;
    for (int r = 1; r < form->GridMat->RowCount(); ++r)
        master << form->GridMat->Cells(name, r);
    EXPECT_EQ(master, (QStringList{"ボール止水栓改", "仕切弁", "硬質塩化ビニル管", "ポリエチレン管", "ボール止水栓改"}));
}

// With VORN_SCREENSHOT set, the picker is saved beside that file as <name>-material.png.
TEST_F(MaterialPicker, Screenshot)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    write("area/sumcode.ini", "[材料追加]\r\n弁類=x\r\n\t止水栓=y\r\n管類=z\r\n");
    form->showMaterials();
    // Lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    const QFileInfo fi(path);
    // Only the last suffix is dropped: a.b.png gives a.b-material.png.
    EXPECT_TRUE(form->grab().save(fi.path() + "/" + fi.completeBaseName() + "-material.png"));
}
