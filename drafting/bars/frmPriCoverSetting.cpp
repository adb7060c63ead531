/*
 * Edits one X/Y offset pair per print frame and previews the chosen frame. The constructor lists
 * the frame files, fills the table from the ini file and shows the first row; a click on another
 * row goes through ChooseRow, which loads that frame. Nothing reaches the ini file until cmdOk
 * writes the whole table back, so cancelling drops the edits. The frame name without its extension
 * links the table, the ini key and the drawing file.
 */
#include "frmPriCoverSetting.h"

#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Part of the stored data: with another spelling the offsets already saved would no longer be
// found.
const QString kSection = QStringLiteral("PrintOfset");

QString fixed(double v) { return QString::number(v, 'f', 6); }
}  // namespace

QString frmPriCoverSetting::OffsetFile() { return mdlSystemPath::AreaWorkFolder() + QStringLiteral("/PrtOfset.ini"); }

frmPriCoverSetting::frmPriCoverSetting(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPriCoverSetting"));
    setWindowTitle(QStringLiteral("表紙位置設定"));
    psys::HourglassCursor busy;
    auto* top = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    sprNew = new QTableWidget(0, 3, this);
    sprNew->setHorizontalHeaderLabels({QStringLiteral("印刷枠"), QStringLiteral("オフセット量X"), QStringLiteral("オフセット量Y")});
    sprNew->verticalHeader()->hide();
    Preview = new ::Plotweaver(this);
    Preview->setMinimumSize(300, 240);
    body->addWidget(sprNew, 1);
    body->addWidget(Preview, 1);
    top->addLayout(body);
    auto* bar = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    bar->addStretch();
    bar->addWidget(cancel);
    bar->addWidget(ok);
    top->addLayout(bar);

    int n = 0;
    QStringList names;
    QString pattern;
    // folder_ is kept for ChooseRow, which joins it to the file name without adding a separator.
    mdlManageFileIO::ListFrameFiles(2, n, names, folder_, pattern);
    sprNew->setRowCount(int(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        // The bare name serves as the ini key; ChooseRow puts ".drf" back to load the file.
        QString name = names[i];
        if (name.endsWith(QStringLiteral(".drf"), Qt::CaseInsensitive))
            name.chop(4);
        double x = 0, y = 0;
        // The value is "x,y". Both parts must be numbers or both offsets stay 0: "10.5,-3" shows
        // 10.500000 and -3.000000, while "10.5,abc" or an empty value shows 0.000000 twice.
        const QStringList f = mdlIniFile::ReadIniValue(OffsetFile(), kSection, name).split(QLatin1Char(','));
        bool okx = false, oky = false;
        if (f.size() >= 2) {
            const double vx = f[0].trimmed().toDouble(&okx), vy = f[1].trimmed().toDouble(&oky);
            if (okx && oky) {
                x = vx;
                y = vy;
            }
        }
        auto* cell = new QTableWidgetItem(name);
        // The name is both key and file name, so this column cannot be edited.
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        sprNew->setItem(i, 0, cell);
        sprNew->setItem(i, 1, new QTableWidgetItem(fixed(x)));
        sprNew->setItem(i, 2, new QTableWidgetItem(fixed(y)));
    }
    Preview->Doc().Clear();
    if (sprNew->rowCount() > 0)
        ChooseRow(0);
    // Another click in the chosen row, for example to edit an offset, does not load the drawing
    // again.
    connect(sprNew, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row != chosen_)
            ChooseRow(row);
    });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel(); });
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

frmPriCoverSetting::~frmPriCoverSetting() = default;

// Marks the row with a background colour and replaces the preview. A row outside the table is
// ignored and the earlier choice stays.
void frmPriCoverSetting::ChooseRow(int row)
{
    if (row < 0 || row >= sprNew->rowCount())
        return;
    chosen_ = row;
    for (int r = 0; r < sprNew->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            if (QTableWidgetItem* it = sprNew->item(r, c))
                it->setBackground(r == row ? QColor(0xC0, 0xFF, 0xFF) : QColor(Qt::white));
    // The old frame is cleared and the empty view drawn before the new file is loaded.
    Preview->Doc().Clear();
    Preview->ReDraw();
    Preview->LoadFile(folder_ + sprNew->item(row, 0)->text() + QStringLiteral(".drf"));
    Preview->ZoomFit();
    Preview->ReDraw();
}

void frmPriCoverSetting::cmdOk()
{
    QStringList remove;
    for (int r = 0; r < sprNew->rowCount(); ++r) {
        const QString name = sprNew->item(r, 0)->text();
        const QString x = sprNew->item(r, 1)->text().trimmed(), y = sprNew->item(r, 2)->text().trimmed();
        bool okx = false, oky = false;
        const double vx = x.toDouble(&okx), vy = y.toDouble(&oky);
        // A pair of zeros is not stored, because an empty value already reads as 0,0. The limit
        // 1e-7 lies below the smallest step the table shows, 0.000001, so such an offset is still
        // written.
        if (okx && oky && std::abs(vx) < 1e-7 && std::abs(vy) < 1e-7)
            remove << name;
        else
            mdlIniFile::WriteIniValue(OffsetFile(), kSection, name, x + QLatin1Char(',') + y);
    }
    // The zero pairs are gathered in the loop and their keys removed in one call.
    if (!remove.isEmpty())
        mdlZsh2::RemoveIniKeys(OffsetFile(), kSection, remove);
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    accept();
}

void frmPriCoverSetting::cmdCancel() { reject(); }
