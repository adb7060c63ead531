// A look at a finished sheet: run with
//   vorn150d_tests --gtest_also_run_disabled_tests --gtest_filter=ExGridDemo.*
// and open the picture named by VORN_DEMO_OUT (default exgrid_demo.png in the working folder).
#include "vorn150d/grid/Exgrid.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

// The DISABLED_ prefix keeps this out of normal runs. It writes a picture for the eye and asserts
// little more than that two editors open and the file is saved.
TEST(ExGridDemo, DISABLED_Screenshot)
{
    QWidget win;
    win.resize(820, 330);
    auto* lay = new QVBoxLayout(&win);
    lay->setContentsMargins(6, 6, 6, 6);
    auto* g = new TExGrid(&win);
    lay->addWidget(g);
    g->setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    g->SetSize(9, 12);
    // Form, the second grid that holds formulas and editor descriptors, is filled below, so this
    // call has to come first.
    g->InitializeForm();
    g->InitializeHistory(20);
    g->SetDefaultRowHeight(22);
    const QStringList caps{"No", "品名", "規格", "数量", "単価", "金額", "確認", "区分", "郵便番号"};
    const int widths[] = {36, 150, 90, 70, 90, 100, 44, 80, 90};
    for (int c = 0; c < caps.size(); ++c) {
        g->SetCells(c, 0, caps[c]);
        g->SetColWidths(c, widths[c]);
    }
    for (int r = 1; r < 12; ++r)
        g->SetCells(0, r, QString::number(r));
    // A format record in row 0 serves its whole column. Type 2 applies the number pattern, so 1850
    // is shown as 1,850 while the cell keeps its plain text.
    for (int c : {3, 4, 5}) {
        TCellInfo* h = g->CellInfoCreate(c, 0);
        h->ctype = 2;
        h->align = 3;
        h->cformat = c == 3 ? "#,##0.0" : "#,##0";
    }
    g->CellInfoCreate(6, 0)->align = 2;
    g->CellInfoCreate(5, 0)->lock = true;
    g->CellInfoCreate(5, 0)->color = 0xF0F0FF;
    // Descriptors in row 0 of Form likewise choose the editor for a whole column: a check mark, a
    // fixed list, an up-down in steps of 0.5 and a mask.
    g->Form->SetCells(6, 0, "@CHK,✓");
    g->Form->SetCells(7, 0, "@CMB,給水,排水,共通");
    g->Form->SetCells(3, 0, "@UPD,0,999,0.5,0.0");
    g->Form->SetCells(8, 0, "@MSK,000-0000,1,_");
    const char* rows[][8] = {
        {"硬質塩化ビニル管", "VP 20", "12.5", "1850", "", "✓", "給水", "100-0001"},
        {"ポリエチレン管", "PE 25", "8", "2240", "", "", "給水", "530-0001"},
        {"止水栓", "20mm", "2", "6800", "", "✓", "給水", ""},
        {"量水器ボックス", "樹脂製", "1", "12000", "", "", "共通", ""},
        {"汚水桝", "φ150", "3", "15500", "", "✓", "排水", ""},
        {"塩ビ管 VU", "VU 100", "24", "1320", "", "", "排水", ""},
    };
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 8; ++c)
            g->SetCells(c + 1, i + 1, QString::fromUtf8(rows[i][c]));
    for (int r = 1; r <= 6; ++r) {
        // The result goes into the cell and the formula into Form at the same position: row 1 gets
        // 12.5 * 1850 = 23125 beside $[3,1]*$[4,1].
        const double v = g->Cells(3, r).toDouble() * g->Cells(4, r).toDouble();
        g->SetCells(5, r, QString::number(v, 'f', 0));
        g->Form->SetCells(5, r, QStringLiteral("$[3,%1]*$[4,%1]").arg(r));
    }
    g->SetCells(1, 8, "合計");
    g->CellInfoCreate(1, 8)->fontname = "IPAPGothic";
    g->CellInfo(1, 8)->fontsize = 10;
    g->CellInfo(1, 8)->fontstyles = Dgridlib::fsBold;
    // Rows 1 to 6 of column 5 add up to 23125 + 17920 + 13600 + 12000 + 46500 + 31680 = 144825.
    g->SetCells(5, 8, QString::number(double(g->SumSelect(5, 1, 5, 6)), 'f', 0));
    g->CellInfoCreate(5, 8)->color = 0xCCFFFF;
    g->CellInfoCreate(2, 4)->color = 0xD0FFD0;
    g->SetSelect(2, 6, true);
    g->SetSelect(3, 6, true);
    g->ColorRow1 = 0xFFFFFF;
    g->ColorRow2 = 0xFAF4EE;
    // Each quoted item becomes one row of the pick list, and the comma inside it separates the
    // columns.
    g->Form->SetCells(2, 0, "@GRD,\"VP 20,硬質塩化ビニル管\",\"PE 25,ポリエチレン管\",\"VU 100,下水用\"");
    win.show();

    // Three looks at the same sheet: the drop-down list, the up-down and the pick list.
    auto shot = [&](QWidget* popup) {
        QImage img = win.grab().toImage();
        if (popup && popup->isVisible()) {
            // Pop-ups are windows of their own: put each where it opened.
            QPainter p(&img);
            // The position of a pop-up is in screen coordinates and must be mapped into the window
            // before drawing.
            p.drawPixmap(win.mapFromGlobal(popup->pos()), popup->grab());
        }
        return img;
    };
    g->FocusCell(7, 3);
    ASSERT_TRUE(g->ShowObject());
    g->Combo->DropDown();
    const QImage a = shot(g->Combo->Pop);
    g->HideObject(false);
    g->FocusCell(3, 2);
    ASSERT_TRUE(g->ShowObject());
    // Row 2 holds 8, so one step of 0.5 gives 8.5, and HideObject(true) then stores it in the
    // cell.
    g->UpDown->Step(1);
    const QImage b = shot(nullptr);
    g->HideObject(true);
    g->FocusCell(2, 5);
    // The result is not asserted here, because ShowObject returns false for a pick list even when
    // it opens.
    g->ShowObject();
    const QImage c = shot(g->CmbBox);
    g->HideObject(false);

    QImage all(a.width(), a.height() * 3, QImage::Format_RGB32);
    all.fill(Qt::white);
    {
        // The painter has its own block so that it is finished before the image is saved.
        QPainter p(&all);
        p.drawImage(0, 0, a);
        p.drawImage(0, a.height(), b);
        p.drawImage(0, a.height() * 2, c);
    }
    const QString out = qEnvironmentVariable("VORN_DEMO_OUT", QStringLiteral("exgrid_demo.png"));
    ASSERT_TRUE(all.save(out));
}
