/*
 * Tests the calculation window TFormCalc: arithmetic and expressions over selected cells, the
 * settings Init reads, where item values are stored, and the definitions given to drawing fields
 * and sheet columns. The fixture points the global PRM at ini files in a temporary folder and
 * hands the window a sheet of 8 columns and 6 rows. Settings are read when Init runs, so a test
 * that writes the program ini calls Init afterwards. Item data and form definitions are instead
 * placed directly in the window's DataList and FormList.
 */
#include "vorn150/sheet/Formcalcunit.h"

#include "vorn150/element/Draw_elm.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150/sheet/Gridlib.h"
#include "Util.h"
#include "vorn150d/UtildIni.h"
#include "Vorndefp.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's ini files pointed at a folder of the test's own; put back afterwards.
class CalcWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Copied while the fixture is being constructed, before SetUp changes the paths, so TearDown
    // can put the former values back.
    TAPPINFO saved = PRM;
    TFormCalc w;
    std::unique_ptr<TExGrid> grid = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});

    void SetUp() override
    {
        PRM.INIFILE = dir.filePath(QStringLiteral("vorn.ini"));
        PRM.CONSTINI = dir.filePath(QStringLiteral("construc.ini"));
        PRM.SUMINI = dir.filePath(QStringLiteral("sumcode.ini"));
        PRM.meminis = nullptr;
        grid->SetSize(8, 6);
        grid->InitializeForm();
        w.Grid = grid.get();
    }
    void TearDown() override { PRM = saved; }
    void writeIni(const QString& path, const QStringList& lines) { ASSERT_TRUE(ptext::writeLines(path, lines)); }
    void select(int l, int t, int r, int b) { grid->SetSelection(TGridRect{l, t, r, b}); }
};

// In the table op 1 multiplies, 2 adds, 3 subtracts, 4 divides and 5 writes the operand as it
// stands. SB1 rounds to nearest (2.5 gives 3), SB2 cuts off (1/3 gives 0.33) and SB3 rounds up
// (0.34). Digits count from the decimal point: -2 keeps two decimals, 0 whole numbers, and 1 tens,
// so 124-1=123 becomes 130. Texts and empty cells are left alone except by op 5.
TEST_F(CalcWindow, ArithmeticOverTheSelection)
{
    struct Case {
        int op;
        const char* operand;
        int digits;
        // A pointer to member lets the table name a rounding button without a window; it is
        // applied to w just before the calculation.
        QToolButton* TFormCalc::*mode;
        std::vector<const char*> in, out;
    };
    const Case cases[] = {
        {1, "2", 0, &TFormCalc::SB1, {"10", "abc", "", "1.25"}, {"20", "abc", "", "3"}},
        {4, "3", -2, &TFormCalc::SB1, {"1"}, {"0.33"}},
        {4, "3", -2, &TFormCalc::SB2, {"1"}, {"0.33"}},
        {4, "3", -2, &TFormCalc::SB3, {"1"}, {"0.34"}},
        {2, "1.5", 0, &TFormCalc::SB2, {"-2.5"}, {"-1"}},
        {3, "1", 1, &TFormCalc::SB3, {"124"}, {"130"}},
        {5, "x", 0, &TFormCalc::SB1, {"10", "", "abc"}, {"x", "x", "x"}},
    };
    for (const Case& c : cases) {
        // The selection ends at the last input of the case, so cells left in column 2 by a longer
        // case are not touched.
        select(2, 1, 2, int(c.in.size()));
        for (int i = 0; i < int(c.in.size()); ++i)
            grid->SetCells(2, i + 1, QString::fromUtf8(c.in[i]));
        // CalcCells receives nothing but the operation. The operand, the digits and the rounding
        // mode are taken from the controls, so they have to be set first.
        w.CalcEdit->setText(QString::fromUtf8(c.operand));
        w.E3->setValue(c.digits);
        (w.*c.mode)->setChecked(true);
        w.CalcCells(c.op);
        for (int i = 0; i < int(c.out.size()); ++i)
            EXPECT_EQ(grid->Cells(2, i + 1), QString::fromUtf8(c.out[i])) << c.op << " " << c.in[i];
    }
    w.Grid = nullptr;
    w.CalcCells(1); // nothing to work on
    // Without a sheet CalcShow gives 2, the same result as for a window closed without confirming.
    EXPECT_EQ(w.CalcShow(), 2);
}

TEST_F(CalcWindow, ShowTakesTheCurrentCellAndCountsTheSelection)
{
    grid->SetCells(1, 1, QStringLiteral("42"));
    grid->FocusCell(1, 1);
    // Three columns by four rows make the 12 that the caption shows further down.
    select(1, 1, 3, 4);
    EXPECT_EQ(w.CalcShow(), 2); // closed without 確定
    EXPECT_EQ(w.CalcEdit->text(), QStringLiteral("42"));
    EXPECT_FALSE(w.PanelCalc->isVisible());

    psys::MessageScript script;
    QString caption;
    script.onDialog([&](QDialog* d) {
        caption = d->windowTitle();
        // The cast holds because the dialog being run is the calculation window itself. The
        // handler plays the user: it replaces the 42 taken from the current cell by the operand 2
        // and multiplies, giving 84, and its return value becomes the result of CalcShow.
        static_cast<TFormCalc*>(d)->CalcEdit->setText(QStringLiteral("2"));
        static_cast<TFormCalc*>(d)->CalcCells(1);
        return 1;
    });
    EXPECT_EQ(w.CalcShow(), 1);
    EXPECT_EQ(caption, QStringLiteral("選択 12"));
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("84"));
}

TEST_F(CalcWindow, ExpressionOverCellsFromColumnFive)
{
    select(0, 1, 6, 1);
    grid->SetCells(5, 1, QStringLiteral("3"));
    grid->SetCells(6, 1, QStringLiteral("0"));
    grid->SetCells(4, 1, QStringLiteral("3"));
    // %s stands for the text of the cell, so column 5 computes 3*2. Column 4 lies inside the
    // selection too but must keep its 3.
    w.CalcExpression(QStringLiteral("%s*2"), true);
    EXPECT_EQ(grid->Cells(5, 1), QStringLiteral("6"));
    EXPECT_EQ(grid->Cells(6, 1), QString()); // a zero result empties the cell
    EXPECT_EQ(grid->Cells(4, 1), QStringLiteral("3"));
}

TEST_F(CalcWindow, InitColoursAndTaxRate)
{
    // No ini file has been written yet, so this first Init shows the built-in defaults.
    w.Init();
    EXPECT_EQ(FormCalc, &w);
    EXPECT_EQ(w.ColGrid, 0xFFFFFF);
    EXPECT_EQ(w.ColFormCell, 0xCCCCFF);
    EXPECT_EQ(w.ColFormHead, 0xDDDDDD);
    // The literal has its top bit set and is unsigned; the cast makes it the same negative int
    // that the colour field holds.
    EXPECT_EQ(w.ColSelect, int(0xFF00000Du));
    EXPECT_EQ(w.ColSelectSub, 0x4444FF);
    EXPECT_EQ(w.ColRow1, 0xFFE0E0);
    EXPECT_EQ(w.ColRow2, 0);
    double r = 0, f = 0;
    EXPECT_TRUE(w.Calc->getvard(QStringLiteral("消費税率"), r));
    EXPECT_TRUE(w.Calc->getvard(QStringLiteral("消費税率％"), f));
    // The two variables carry one rate in two forms: the plain name holds the percentage 8, the
    // name ending in ％ the fraction 0.08.
    EXPECT_EQ(r, 8);
    EXPECT_DOUBLE_EQ(f, 0.08);

    // Just the first field of colorcell is filled. The empty ones keep their defaults, which is
    // why ColFormCell and ColRow1 are checked again below.
    writeIni(PRM.INIFILE, {QStringLiteral("[common]"), QStringLiteral("colorcell=FF0000,,,,,,"),
                           QStringLiteral("消費税率=10"), QStringLiteral("[celltypes]"),
                           QStringLiteral("金額=20|#,##0|0"), QStringLiteral("[formtypes]"), QStringLiteral("単価=x")});
    w.Init();
    EXPECT_EQ(w.ColGrid, 0xFF0000);
    EXPECT_EQ(w.ColFormCell, 0xCCCCFF);
    EXPECT_EQ(w.ColRow1, 0xFFE0E0);
    EXPECT_TRUE(w.Calc->getvard(QStringLiteral("消費税率"), r));
    EXPECT_EQ(r, 10);
    EXPECT_EQ(w.CellTypeNames, QStringList{QStringLiteral("金額")});
    EXPECT_EQ(w.FormTypeNames, QStringList{QStringLiteral("単価")});
}

// ---------------------------------------------------------------- item data

TEST_F(CalcWindow, StorageReferences)
{
    DRAW2 page;
    // The name ends in a blank and a number that must not reach the section: "#file %page" for
    // page 2 gives the path up to .sfi, a backslash and data2.
    page.ファイル = QStringLiteral("c:\\物件\\図面.sfi 3");
    w.Drawing = &page;
    struct Case {
        const char* ref;
        int page;
        const char* section;
        const char* key;
    };
    // %page appends the page number when it is above zero, so 3 gives data3 while 0 and -1 give
    // plain data. #CONST empties the section and replaces the key, and the # words are recognised
    // in either case.
    const Case cases[] = {
        {"%page", 3, "data3", "品名"},
        {"%page", 0, "data", "品名"},
        {"%page", -1, "data", "品名"},
        {"", 2, "data", "品名"},
        {"#CONST 申請者", 1, "", "申請者"},
        {"#file %page", 2, "c:\\物件\\図面.sfi\\data2", "品名"},
        {"#FILE x", -1, "c:\\物件\\図面.sfi\\data", "品名"},
    };
    for (const Case& c : cases) {
        // Both strings are passed in and changed by the call, so every case needs fresh ones.
        QString section = QStringLiteral("data"), key = QStringLiteral("品名");
        w.getItemSection(section, key, QString::fromUtf8(c.ref), c.page);
        EXPECT_EQ(section, QString::fromUtf8(c.section)) << c.ref << c.page;
        EXPECT_EQ(key, QString::fromUtf8(c.key)) << c.ref << c.page;
    }
}

TEST_F(CalcWindow, ItemValuesAreReadAndWrittenWhereTheyAreStored)
{
    w.Init();
    writeIni(PRM.CONSTINI, {QStringLiteral("[common]"), QStringLiteral("申請者=山田")});
    *w.DataList = QStringList{QStringLiteral("[data3]"), QStringLiteral("数量=1500"), QStringLiteral("[data]"),
                              QStringLiteral("数量=abc")};
    TEXTBOX box;
    box.ラベル = QStringLiteral("数量");
    ItemBox::storage(box) = QStringLiteral("%page");
    ItemBox::formType(box) = 0;
    // The middle part of the format turns 1500 into 1,500 in the returned text. The box keeps the
    // raw 1500, and the symbol becomes a number.
    ItemBox::format(box) = QStringLiteral("20|#,##0|0");
    TSymbol v;
    EXPECT_EQ(w.getItemData(&v, box, 3), QStringLiteral("1,500"));
    EXPECT_EQ(box.文字列, QStringLiteral("1500"));
    EXPECT_EQ(v.type, symDouble);
    EXPECT_EQ(v.value, 1500);
    ItemBox::formType(box) = 1; // a combo box: the value as it stands
    EXPECT_EQ(w.getItemData(&v, box, 0), QStringLiteral("abc"));
    EXPECT_EQ(v.type, symString);

    TEXTBOX c;
    c.ラベル = QStringLiteral("x");
    ItemBox::storage(c) = QStringLiteral("#CONST 申請者");
    ItemBox::formType(c) = 2;
    // The symbol may be null when just the text is wanted.
    EXPECT_EQ(w.getItemData(nullptr, c, 1), QStringLiteral("山田"));
    w.setItemData(QStringLiteral("佐藤"), QStringLiteral("x"), QStringLiteral("#const 申請者"), 1);
    EXPECT_EQ(Utild::GetIniString(QStringLiteral("common"), QStringLiteral("申請者"), PRM.CONSTINI), QStringLiteral("佐藤"));

    // DataList has no [data4] section yet; writing the value creates it.
    w.setItemData(QStringLiteral("7"), QStringLiteral("数量"), QStringLiteral("%page"), 4);
    EXPECT_EQ(Util::getProfileString(QStringLiteral("data4"), QStringLiteral("数量"), QString(), w.DataList), QStringLiteral("7"));
    w.setItemData(QString(), QStringLiteral("数量"), QStringLiteral("%page"), 3); // an empty value removes the key
    EXPECT_LT(w.DataList->indexOf(QStringLiteral("数量=1500")), 0);
}

TEST_F(CalcWindow, FieldsOfAPageGetTheirItemDefinitions)
{
    // The font column of an item refers to the [fonts] section by name, here F1. The caller's own
    // list is keyed by the item name instead, and for 品名 it wins with ゴシック over 明朝.
    const QStringList form{QStringLiteral("[items]"), QStringLiteral("品名=品名,F1,TXT,,,upd,%page"),
                           QStringLiteral("数=数,F1,UPD"), QStringLiteral("[fonts]"),
                           QStringLiteral("F1=5,1,0,0,0,0,0,0,0,1,明朝")};
    const QStringList fonts{QStringLiteral("[fonts]"), QStringLiteral("品名=7,1,0,0,0,0,0,0,0,1,ゴシック")};
    DRAW2 page;
    // The third label has no definition in [items]; such a field loses its label and keeps the
    // item flag 0.
    const char* labels[] = {"品名", "数", "ない"};
    for (const char* l : labels) {
        TEXTBOX b;
        b.ラベル = QString::fromUtf8(l);
        b.フォント = QStringLiteral("元");
        page.addtext(b, elmInput);
    }
    // A missing page or a missing form is answered with 0 before the real call.
    EXPECT_EQ(w.draw_loaddata(nullptr, &form, &fonts), 0);
    EXPECT_EQ(w.draw_loaddata(&page, nullptr, &fonts), 0);
    EXPECT_EQ(w.draw_loaddata(&page, &form, &fonts), 1);
    TEXTBOX& a = page.texts[0];
    EXPECT_EQ(ItemBox::itemFlag(a), 1);
    EXPECT_EQ(ItemBox::storage(a), QStringLiteral("%page"));
    EXPECT_EQ(ItemBox::update(a), QStringLiteral("upd"));
    EXPECT_EQ(a.フォント, QStringLiteral("ゴシック")); // the caller's font list comes first
    TEXTBOX& b = page.texts[1];
    EXPECT_EQ(ItemBox::formType(b), 4);
    EXPECT_EQ(b.フォント, QStringLiteral("元")); // up-down fields keep their font
    TEXTBOX& c = page.texts[2];
    EXPECT_EQ(c.ラベル, QString());
    EXPECT_EQ(ItemBox::itemFlag(c), 0);
}

TEST_F(CalcWindow, FormReferencesAndColumnDefaults)
{
    *w.FormList = QStringList{QStringLiteral("[items]"), QStringLiteral("種別=,,cmb,種別リスト"),
                              QStringLiteral("数=,,upd,0,10,1"), QStringLiteral("[combos]"), QStringLiteral("種別リスト=A,B")};
    struct Case {
        const char* in;
        const char* out;
    };
    // FORM() replaces an item name by its type in capitals and its parameters, and a combo's list
    // name by the entries found under [combos]. An unknown item gives an empty text, and the
    // lower-case spelling is not recognised as a reference.
    const Case cases[] = {
        {"FORM(種別)", "@CMB,A,B"}, {"FORM(数)", "@UPD,0,10,1"}, {"plain", "plain"}, {"FORM(x)", ""}, {"form(種別)", "form(種別)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.getFormData(QString::fromUtf8(c.in), w.FormList), QString::fromUtf8(c.out)) << c.in;

    grid->SetSize(4, 2);
    grid->SetCells(1, 0, QStringLiteral("番号"));
    grid->SetCells(2, 0, QStringLiteral("数量"));
    grid->CellInfoCreate(1, 0)->SetText(QStringLiteral("10|x|0"));
    // The three lists run in step, and columns are found by heading. 数量 is the second name and
    // gets the second formula and format, although it is matched by name and not by position; 番号
    // is not listed and keeps what it had.
    w.LoadDefault(grid.get(), QStringLiteral("品名,数量"), QStringLiteral("FORM(種別),%単価*2"), QStringLiteral("1|0|0,20|0.0|0"));
    EXPECT_EQ(grid->Form->Cells(2, 0), QStringLiteral("%単価*2"));
    EXPECT_EQ(grid->GetCellInfo(2, 0)->GetText(), QStringLiteral("20|0.0|0"));
    EXPECT_EQ(grid->Form->Cells(1, 0), QString());
    EXPECT_EQ(grid->GetCellInfo(1, 0)->GetText(), QStringLiteral("10|x|0"));

    // The single format entry reaches column 1 once FORM is resolved through FormList. Column 2
    // has no entry and loses the %単価*2 of the previous call.
    writeIni(PRM.SUMINI, {QStringLiteral("[common]"), QStringLiteral("format=FORM(種別)")});
    w.LoadDefault(grid.get()); // no outcol: columns 1 to n in order, and no cell type removes one
    EXPECT_EQ(grid->Form->Cells(1, 0), QStringLiteral("@CMB,A,B"));
    EXPECT_EQ(grid->Form->Cells(2, 0), QString());
    EXPECT_EQ(grid->GetCellInfo(1, 0)->GetText(), QString());
}

} // namespace
