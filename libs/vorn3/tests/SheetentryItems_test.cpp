#include "Vorn3Fixture.h"

#include "SheetentryItems.h"
#include "sheetentry/Sheetentrymain.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/grid/Exgrid.h"

#include <QCheckBox>
#include <memory>

namespace {

// An input form over definition lines given here and a page with one frame per item.
class ItemRecords : public ::testing::Test {
protected:
    Vorn3Tree& t = Vorn3Tree::attached();
    std::unique_ptr<TSheetentryForm> form = std::make_unique<TSheetentryForm>();
    DRAW2 page;
    QString layer;

    void SetUp() override
    {
        page.scale = 1;
        layer = PRM.exever == 3 ? "文字列レイヤ" : "注記層１";
    }
    void define(const QString& lines) { *form->definitions = lines.split("\r\n"); }
    void frame(const char* name, double l, double b, double r, double top)
    {
        TEXTBOX box;
        box.ラベル = name;
        box.bounds = DRECT(l, b, r, top);
        page.addtext(box, elmInput);
    }
    void store(const char* name, const char* value) { form->calcForm->setItemData(value, name, QString(), 0); }
    QStringList records(const QString& name)
    {
        QStringList list;
        form->lastAttr.clear();
        form->writtenNames.clear();
        itemTextRecords(form.get(), &list, &page, name);
        return list;
    }
    QStringList head() const { return {"1000," + layer, "103,0,0.00,0,0,0,0.00,0"}; }
};

} // namespace

TEST_F(ItemRecords, FieldsAreBoxedOrPlacedAndAttributesWrittenOnce)
{
    define("[items]\r\nA=甲,f0,TXT,,,,\r\nB=乙,f0,TXT,,,,\r\nE=空,f0,TXT,,,,\r\nP=丙,f5,TXT,,,,\r\n"
           "[fonts]\r\nf0=0,1,2,3,4,5,0,0,0,0,ＭＳ 明朝,0,4\r\nf5=0,1,0,0,0,0,0,0,0,9,ＭＳ 明朝,0,4");
    frame("A", 0, 0, 40, 10);
    frame("B", 0, 10, 40, 20);
    frame("E", 0, 20, 40, 30);
    frame("P", 50, 0, 90, 10);
    store("A", "x");
    store("B", "y");
    store("P", "z");
    const QStringList want = head() + QStringList{"1002,0.1,0.1,39.9,9.9,2048,," + layer, "102,0,1,2,3,4,5,0,0,0,0,ＭＳ 明朝,0,4",
                                   "14,-1,,\"x\",5.0,4.0,38.0,7.0", "1002,0.1,10.1,39.9,19.9,2048,," + layer,
                                   "14,-1,,\"y\",5.0,14.0,38.0,17.0", "1002,0.1,20.1,39.9,29.9,2048,," + layer,
                                   "1002,50.1,0.1,89.9,9.9,2048,," + layer, "102,0,1,0,0,0,0,0,0,0,9,ＭＳ 明朝,0,4",
                                   "11,-1,,\"z\",89.6,9.8"};
    EXPECT_EQ(records(QString()), want);
    // A reference point past 9 has no place of its own: the text starts at the box's corner.
    define("[items]\r\nQ=丁,f12,TXT,,,,\r\n[fonts]\r\nf12=0,1,0,0,0,0,0,0,0,12,ＭＳ 明朝,0,4");
    frame("Q", 100, 0, 140, 10);
    store("Q", "w");
    EXPECT_EQ(records("Q").last(), "11,-1,,\"w\",100.0,0.0");
    // A name that matches no frame writes the two leading records only.
    EXPECT_EQ(records("N"), head());
}

TEST_F(ItemRecords, GridRowsThatLeaveTheBoxGoOnInABlockToTheRight)
{
    define("[items]\r\nG=表,g,GRD,材料,,,\r\n[材料]\r\ncols=2\r\ncolwidth=10,20\r\nrowheight=5\r\nfont=g\r\nrows=3\r\n"
           "[fonts]\r\ng=0,1,0,0.01,0,0,0,0,0,7,ＭＳ 明朝,0,4");
    frame("G", 0, 0, 60, 10);
    Util::writeProfileString("材料", "info", "3,0,1", form->data);
    TExGrid* g = form->sheets->Grids(form->sheets->Add("材料"));
    g->SetSize(3, 4);
    g->SetRows(1, {"", "a1", "b1"});
    g->SetRows(2, {"", "a2", ""});
    g->SetRows(3, {"", "a3", "b3"});
    const QStringList want = head() + QStringList{"1002,0.1,0.1,59.9,9.9,2048,," + layer, "102,0,1,0,0.01,0,0,0,0,0,7,ＭＳ 明朝,0,4",
                                   "11,-1,,\"a1\",0.4,10.0", "11,-1,,\"b1\",10.4,10.0", "11,-1,,\"a2\",0.4,5.0",
                                   "11,-1,,\"a3\",30.4,10.0", "11,-1,,\"b3\",40.4,10.0"};
    EXPECT_EQ(records("G"), want);
}

TEST_F(ItemRecords, ACheckItemStoresItsFormTextOnlyWhenTicked)
{
    define("[items]\r\nC=確認,f,CHK,済,,,\r\n");
    form->item.ラベル = "C";
    itemInputInit(form.get());
    EXPECT_FALSE(form->CheckBox->isChecked());
    form->CheckBox->setChecked(true);
    itemInputSave(form.get());
    EXPECT_EQ(form->calcForm->getItemData(nullptr, form->item, 0), "済");
    form->CheckBox->setChecked(false);
    itemInputSave(form.get());
    EXPECT_EQ(form->calcForm->getItemData(nullptr, form->item, 0), "");
}

TEST_F(ItemRecords, AGridItemIsStoredWithoutItsTrailingEmptyRows)
{
    define("[items]\r\nG=表,g,GRD,材料,,,\r\n[材料]\r\noutcol=品名,数量\r\nrows=5\r\n");
    form->item.ラベル = "G";
    itemInputInit(form.get());
    EXPECT_FALSE(form->Grid->isHidden());
    EXPECT_EQ(form->Grid->ColCount(), 3);
    ASSERT_GE(form->Grid->RowCount(), 6);
    form->Grid->SetCells(1, 1, "管");
    form->Grid->SetCells(2, 2, "3");
    itemInputSave(form.get());
    EXPECT_EQ(Util::getProfileString("材料", "info", QString(), form->data), "3,0,1");
    TExGrid* g = form->sheets->Grids(form->sheets->Index("材料"));
    EXPECT_EQ(g->RowCount(), 3);
    EXPECT_EQ(g->Cells(2, 2), "3");
}

TEST_F(ItemRecords, SteppingWrapsAndPassesItemsWithoutAFrame)
{
    define("[items]\r\nA=a,f,TXT,,,,\r\nB=b,f,TXT,,,,\r\nE=e,f,TXT,,,,\r\nN=n,f,TXT,,,,\r\n");
    frame("A", 0, 0, 10, 10);
    frame("E", 20, 0, 30, 10);
    struct Case {
        const char* from;
        int dir;
        const char* to;
        double x1;
    } cases[] = {{"A", -1, "E", 22}, {"E", 1, "A", 2}, {"A", 1, "E", 22}};
    for (const Case& c : cases) {
        form->item.ラベル = c.from;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        itemMove(form.get(), &page, c.dir, x1, y1, x2, y2);
        EXPECT_EQ(form->item.ラベル, c.to) << c.from << c.dir;
        EXPECT_EQ(x1, c.x1) << c.from << c.dir;
        EXPECT_EQ(y2, 9) << c.from << c.dir;
    }
    // Alone on the page, the item finds itself last.
    DRAW2 one;
    TEXTBOX box;
    box.ラベル = "B";
    box.bounds = DRECT(0, 0, 10, 10);
    one.addtext(box, elmInput);
    form->item.ラベル = "B";
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    itemMove(form.get(), &one, 1, x1, y1, x2, y2);
    EXPECT_EQ(form->item.ラベル, "B");
    EXPECT_EQ(x1, 2);
    // An item not listed leaves the outputs at -1.
    form->item.ラベル = "Z";
    itemMove(form.get(), &page, 1, x1, y1, x2, y2);
    EXPECT_EQ(x1, -1);
}

// With VORN_SCREENSHOT set, the item window is saved there for a text item and, beside it as
// <file>-grid.png, for a grid item on its second page.
TEST_F(ItemRecords, Screenshot)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    define("[items]\r\nT=工事件名,f,TXT,,,,\r\nG=材料表,g,GRD,材料,,,\r\n[材料]\r\noutcol=品名,形状,数量\r\nrows=3\r\n");
    store("T", "給水装置工事");
    form->item.ラベル = "T";
    itemInputInit(form.get());
    form->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(path));
    form->hide();

    form->calcForm->Page = 1;
    form->item.ラベル = "G";
    itemInputInit(form.get());
    form->Grid->SetRows(0, {"", "品名", "形状", "数量"});
    form->Grid->SetRows(4, {"4", "直管", "φ100", "3"});
    form->Grid->SetRows(5, {"5", "曲管", "φ75", "1"});
    form->Grid->Expand();
    form->fitToGrid();
    form->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(QString(path).replace(".png", "-grid.png")));
}
