// A window holding every kind of control, to look at: run it (under Xvfb for a screenshot),
// optionally with an output path, and it saves a picture of itself and quits.
#include "controls/ImageCombo.h"
#include "controls/NumberBox.h"
#include "controls/NumberCombo.h"
#include "controls/Pictures.h"
#include "controls/SpreadGrid.h"
#include "controls/TabControl.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/UpDown.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace pctl;

// fillGrid picks entries with r % 8, so rows 1 to 7 take entries 1 to 7, row 8 comes back to black
// at entry 0 and row 9 takes red. A different number of colours needs both of those 8s changed.
static const COLORREF userColours[] = {RGB(0, 0, 0),     RGB(255, 0, 0),   RGB(0, 160, 0),  RGB(0, 0, 255),
                                       RGB(200, 160, 0), RGB(255, 0, 255), RGB(0, 170, 190), RGB(128, 128, 128)};

// Most setters here name no cell: they act on the column and row last chosen with setCol and
// setRow, so the order of calls matters. SetText and SetFloat carry their own column and row.
static void fillGrid(SpreadGrid& g)
{
    const QStringList heads{"登録", "名称", "表示", "高さ(mm)", "線太", "作画色", "管種"};
    g.setMaxCols(int(heads.size()));
    g.setMaxRows(9);
    // Columns count from 1 and the list from 0, so column 1 takes heads[0]; row 0 is the header
    // row.
    for (int c = 1; c <= heads.size(); ++c)
        g.SetText(c, 0, heads[c - 1]);
    // One width per heading. A new column needs an entry here, a higher bound in the loop below
    // and a cell type further down.
    const int widths[] = {44, 150, 44, 80, 60, 64, 110};
    for (int c = 1; c <= 7; ++c)
        g.setColWidth(c, widths[c - 1]);
    g.setCol(1);
    // The row stays at -1 while the column types are set; only the column changes until the loop
    // picks real rows.
    g.setRow(-1);
    g.setCellType(CellType::CheckBox);
    g.setTypeCheckCenter(true);
    g.setCol(3);
    g.setCellType(CellType::CheckBox);
    g.setTypeCheckCenter(true);
    g.setCol(4);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecPlaces(1);
    g.setCol(5);
    g.setCellType(CellType::ComboBox);
    g.setTypeComboBoxList(QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12"));
    g.setCol(6);
    g.setCellType(CellType::Color);
    g.setCol(7);
    g.setCellType(CellType::Button);
    // names and pipes are read at r - 1 for r from 1 to 9, so both must keep nine entries.
    const QStringList names{"BASELAYER", "配管レイヤ", "部材レイヤ", "寸法", "文字", "建物", "道路", "境界線", "補助線"};
    const QStringList pipes{"ＶＰ管", "ＨＩＶＰ", "ＳＧＰ", "ＰＥ管", "鋳鉄管", "ＶＰ管", "ＨＩＶＰ", "ＰＥ管", "ＳＧＰ"};
    for (int r = 1; r <= 9; ++r) {
        g.SetText(1, r, r == 1 ? "1" : "0");
        g.SetText(2, r, names[r - 1]);
        g.SetText(3, r, r % 4 == 0 ? "0" : "1");
        // Row 1 gives 2549.75 and row 2 gives 2399.5, in a column set to one decimal place.
        g.SetFloat(4, r, 2700 - r * 150.25);
        g.setCol(5);
        g.setRow(r);
        g.setTypeComboBoxCurSel(r % 4);
        g.setCol(6);
        g.setTypeButtonColor(userColours[r % 8]);
        g.setText(QString::number(r % 8));
        g.setCol(7);
        g.setTypeButtonText(pipes[r - 1]);
    }
    // Input columns marked in their headers.
    for (int c : {4, 5}) {
        g.setCol(c);
        // The filling loop leaves the row at 9, so it has to be set back to the header here.
        g.setRow(0);
        g.setBackColor(RGB(255, 255, 200));
    }
    // Reserved rows: name locked and drawn blue.
    g.setBlockMode(true);
    // The block is columns 1 to 2 of rows 2 to 3, so the check cells in column 1 are locked along
    // with the names.
    g.setCol(1);
    g.setRow(2);
    g.setCol2(2);
    g.setRow2(3);
    g.setLock(true);
    g.setForeColor(RGB(0, 100, 255));
    // The active row in light cyan, as the dialogs mark it.
    g.setCol(1);
    g.setRow(4);
    g.setCol2(7);
    g.setRow2(4);
    g.setBackColor(RGB(192, 255, 255));
    g.setBlockMode(false);
    // Row 4 is the row just tinted; nothing links the two, so move them together.
    g.SetActiveCell(2, 4);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Declared after app and so destroyed before it, as Qt requires of widgets.
    QWidget w;
    w.setWindowTitle(QStringLiteral("レイヤ設定"));
    auto* top = new QVBoxLayout(&w);

    auto* tabs = new TabControl;
    auto* page = new QWidget;
    auto* pageLay = new QVBoxLayout(page);
    auto* grid = new SpreadGrid;
    fillGrid(*grid);
    // 3100 twips are about 2.15 inches, or some 207 pixels at 96 dots per inch.
    grid->setMinimumHeight(twipsToPixelsY(3100, grid));
    pageLay->addWidget(grid);
    tabs->addTab(page, QStringLiteral("図面ファイル"));
    tabs->addTab(new QWidget, QStringLiteral("初期作画"));
    tabs->addTab(new QWidget, QStringLiteral("個別作画"));
    tabs->addTab(new QWidget, QStringLiteral("下水設定"));
    tabs->setTabEnabled(2, false);
    top->addWidget(tabs);

    auto* attrs = new QGroupBox(QStringLiteral("文字属性"));
    auto* form = new QGridLayout(attrs);
    auto* height = new NumberBox;
    height->setFormat(QStringLiteral("####0.0#########"));
    height->setMinValue(0);
    height->setMaxValue(99999);
    height->setValue(3.5);
    auto* spin = new UpDown;
    spin->setMin(0);
    spin->setMax(1000);
    spin->setBuddyControl(height);
    auto* hbox = new QHBoxLayout;
    hbox->setSpacing(0);
    hbox->addWidget(height);
    hbox->addWidget(spin);
    form->addWidget(new QLabel(QStringLiteral("文字高：")), 0, 0);
    form->addLayout(hbox, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("mm")), 0, 2);

    auto* arrows = new ImageList(&w);
    arrows->setImageSize(QSize(56, 14));
    // Twelve pictures go in for k from 0 to 11, and the items below name them by 1 to 12. The
    // entry "12" therefore gets the picture made with k = 0, and entry "1" the one made with k =
    // 1.
    for (int k = 0; k <= 11; ++k)
        arrows->Add(arrowPicture(k, arrows->ImageSize()));
    auto* arrowCombo = new ImageCombo;
    arrowCombo->setImageList(arrows);
    arrowCombo->AddItem(QStringLiteral("12"), 1);
    for (int k = 1; k <= 11; ++k)
        arrowCombo->AddItem(QString::number(k), k + 1);
    arrowCombo->setSelectedItem(3);
    form->addWidget(new QLabel(QStringLiteral("引出矢印：")), 0, 3);
    form->addWidget(arrowCombo, 0, 4);

    auto* lines = new ImageList(&w);
    lines->setImageSize(QSize(72, 12));
    const QVector<QVector<double>> patterns{{}, {4, -2}, {8, -2, 1, -2}, {8, -2, 1, -2, 1, -2}, {1, -1}, {6, -1, 1, -1, 1, -1, 1, -1}};
    auto* lineCombo = new ImageCombo;
    lineCombo->setImageList(lines);
    // Here the number returned by Add goes straight into the item, so no counting has to match;
    // the labels run from 1 to 6.
    for (int i = 0; i < patterns.size(); ++i)
        lineCombo->AddItem(QString::number(i + 1), lines->Add(lineTypePicture(patterns[i], lines->ImageSize())));
    lineCombo->setSelectedItem(3);
    form->addWidget(new QLabel(QStringLiteral("線種：")), 1, 3);
    form->addWidget(lineCombo, 1, 4);

    auto* caliber = new NumberCombo;
    caliber->setHistory({QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("13"), QStringLiteral("50")});
    caliber->setText(QStringLiteral("20"));
    form->addWidget(new QLabel(QStringLiteral("口径：")), 1, 0);
    form->addWidget(caliber, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("mm")), 1, 2);

    auto* name = new TextBox;
    name->setText(QStringLiteral("給水管 ①"));
    form->addWidget(new QLabel(QStringLiteral("管種名：")), 2, 0);
    form->addWidget(name, 2, 1, 1, 2);
    top->addWidget(attrs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(new QPushButton(QStringLiteral("確定")));
    buttons->addWidget(new QPushButton(QStringLiteral("取消")));
    top->addLayout(buttons);

    w.resize(660, 560);
    w.show();
    grid->setFocus();
    if (argc > 1) {
        const QString out = QString::fromLocal8Bit(argv[1]);
        // The wait lets the event loop show and paint the window before it is captured. The path
        // is captured by value because out is gone by the time the timer fires.
        QTimer::singleShot(800, &w, [&w, out] {
            QScreen* s = w.screen();
            // The frame rectangle takes in the title bar and borders, which w.grab() leaves out.
            // Some platforms refuse a screen capture and return a null pixmap, hence the second
            // try below.
            QPixmap shot = s ? s->grabWindow(0, w.frameGeometry().x(), w.frameGeometry().y(),
                                             w.frameGeometry().width(), w.frameGeometry().height())
                             : w.grab();
            if (shot.isNull())
                shot = w.grab();
            shot.save(out);
            QApplication::quit();
        });
    }
    return app.exec();
}
