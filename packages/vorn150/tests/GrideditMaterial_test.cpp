#include "vorn150/sheet/Gridedit2.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

namespace {

// An area folder with a two-line material list and a copy script under the menu caption 管材.
struct MaterialFixture : ::testing::Test {
    QTemporaryDir dir;
    TAPPINFO keep = PRM;
    TGridEditForm form;
    QAction item{QStringLiteral("管材")};
    psys::MessageScript boxes;
    QList<int> picks; // picker rows to confirm, in turn; then the picker is closed
    QStringList pickerRows;

    void SetUp() override
    {
        PRM.APPAREA = dir.path() + "/";
        PRM.PLANPICK = dir.filePath("planpick.ini");
        ASSERT_TRUE(ptext::writeLines(dir.filePath("sumcode.ini"),
                                      {"[common]", "material=mat.csv", "type=0", "[材料追加]", "管材=A,E"}));
        ASSERT_TRUE(ptext::writeLines(dir.filePath("mat.csv"),
                                      {"A,B,C,D,管,φ100,m,1200", "E,F,G,H,弁,φ50,個,3000", "X,X,X,X,外,,,"}));
        form.Grid->SetSize(5, 2);
        form.Grid->SetRows(0, {"", "c1", "c2", "c3", "c4"});
        form.Grid->SetSize(7, 2);
        form.Grid->SetCells(5, 0, QStringLiteral("品名"));
        form.Grid->SetCells(6, 0, QStringLiteral("単価"));
        boxes.onDialog([this](QDialog* d) {
            auto* picker = dynamic_cast<TGridEditForm*>(d);
            if (!picker || picks.isEmpty())
                return 2;
            pickerRows.clear();
            for (int r = 0; r < picker->Grid->RowCount(); ++r)
                pickerRows << picker->Grid->Rows(r).join(u'|');
            const int row = picks.takeFirst();
            picker->Grid->SetSelection(TGridRect{1, row, picker->Grid->ColCount() - 1, row});
            return 1;
        });
    }
    void TearDown() override { PRM = keep; }
    QString row(int r) const { return form.Grid->Rows(r).mid(1, 6).join(u'|'); }
};

} // namespace

TEST_F(MaterialFixture, PickedMaterialsJoinTheSheetOnceEach)
{
    picks = {1, 2, 1};
    form.addMaterial(&item);
    // the list's fields under the fixed headings, only the rows the copy script selects
    ASSERT_EQ(pickerRows.size(), 3);
    EXPECT_EQ(pickerRows[0].toStdString(), "no|c1|c2|c3|c4|品名|形状|単位|単価|備考|単長|数量|延長|金額|掛率");
    EXPECT_EQ(pickerRows[1].toStdString(), "|A|B|C|D|管|φ100|m|1200||||||");
    // the first pick fills the fresh sheet's empty row 1; picking A again adds nothing
    EXPECT_EQ(form.Grid->RowCount(), 3);
    EXPECT_EQ(row(1).toStdString(), "A|B|C|D|管|1200");
    EXPECT_EQ(row(2).toStdString(), "E|F|G|H|弁|3000");
    EXPECT_EQ(form.GridForm->RowCount(), 3);
    EXPECT_EQ(form.Grid->Selection().Top, 1);
    // closing the picker stores its place
    QStringList ini;
    ASSERT_TRUE(ptext::readLines(PRM.PLANPICK, ini));
    EXPECT_TRUE(ini.join(u'\n').contains(QStringLiteral("matform="))) << ini.join(u'\n').toStdString();
}

TEST_F(MaterialFixture, OnlyAMenuItemOpensThePicker)
{
    picks = {1};
    QObject notAnItem;
    form.addMaterial(&notAnItem);
    form.addMaterial(nullptr);
    EXPECT_EQ(picks.size(), 1);
    EXPECT_EQ(form.Grid->RowCount(), 2);
}

TEST_F(MaterialFixture, AMissingListOpensAnEmptyPicker)
{
    ASSERT_TRUE(QFile::remove(dir.filePath("mat.csv")));
    picks = {1};
    form.addMaterial(&item);
    EXPECT_EQ(pickerRows.size(), 1); // the heading row alone
    EXPECT_TRUE(boxes.shown().isEmpty());
}
