#include "Formdocsel.h"
#include "Drawmain.h"
#include "vorn150/element/Draw_part.h"

#include "sys/Profile.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

TFormDocSelect::TFormDocSelect(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("用紙選択"));
    resize(398, 255);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* menu = new QVBoxLayout;
    auto* np = new QPushButton(QStringLiteral("新規作成"));
    auto* del = new QPushButton(QStringLiteral("削除"));
    menu->addWidget(np);
    menu->addWidget(del);
    menu->addStretch();
    NpGrid = new QTableWidget(2, 3);
    NpGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Image = new QLabel(QStringLiteral("プレビュー情報がありません"));
    Image->setMinimumSize(160, 120);
    top->addLayout(menu);
    top->addWidget(NpGrid, 1);
    top->addWidget(Image, 1);
    v->addLayout(top, 1);
    auto* bottom = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"));
    auto* cancel = new QPushButton(QStringLiteral("取消"));
    CheckPreview = new QCheckBox(QStringLiteral("プレビュー"));
    CheckPreview->setChecked(true);
    auto* zin = new QPushButton(QStringLiteral("拡大"));
    auto* zout = new QPushButton(QStringLiteral("縮小"));
    for (QWidget* w : {static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel), static_cast<QWidget*>(CheckPreview),
                       static_cast<QWidget*>(zin), static_cast<QWidget*>(zout)})
        bottom->addWidget(w);
    v->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(zin, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(zout, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(CheckPreview, &QCheckBox::toggled, this, [this] { drawView(); });
    connect(np, &QPushButton::clicked, this, [this] { NpNewButtonClick(); });
    connect(del, &QPushButton::clicked, this, [this] { NpDelButtonClick(); });
    connect(NpGrid, &QTableWidget::cellClicked, this, [this](int r, int c) { NpGridSelectCell(c, r); });
    connect(NpGrid, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
}

TFormDocSelect::~TFormDocSelect() { draw_delete2(Drawing); }

QString TFormDocSelect::dirWithSeparator() const
{
    return FileDir.endsWith(u'/') || FileDir.endsWith(u'\\') ? FileDir : FileDir + u'/';
}

void TFormDocSelect::SetFileView(const QString& dir, const QString& mask)
{
    FileDir = dir;
    FileMask = mask;
    MNpReadClick();
}

void TFormDocSelect::MNpReadClick()
{
    const QStringList names = QDir(FileDir).entryList({FileMask}, QDir::Files);
    NpGrid->clear();
    NpGrid->setColumnCount(3);
    NpGrid->setRowCount(2);
    NpGrid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("名称")));
    NpGrid->setItem(0, 2, new QTableWidgetItem(QStringLiteral("更新日時")));
    const QStringList words = FileFilter.split(u',', Qt::SkipEmptyParts);
    int r = 1;
    for (const QString& name : names) {
        NpGrid->setRowCount(r + 1);
        if (!words.isEmpty() &&
            std::none_of(words.begin(), words.end(), [&](const QString& w) { return name.contains(w); }))
            continue;
        NpGrid->setItem(r, 1, new QTableWidgetItem(QFileInfo(name).completeBaseName()));
        NpGrid->setItem(r, 2, new QTableWidgetItem(
                                  QFileInfo(dirWithSeparator() + name).lastModified().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))));
        ++r;
    }
    // construc.ini is a CP932 profile like every settings file of a project.
    const QString last = psys::GetPrivateProfileString(QStringLiteral("common"), QStringLiteral("filename"), QString(),
                                                       dirWithSeparator() + QStringLiteral("construc.ini"));
    int row = 1;
    for (int i = 1; i < NpGrid->rowCount(); ++i)
        if (NpGrid->item(i, 1) && NpGrid->item(i, 1)->text().compare(last, Qt::CaseInsensitive) == 0 && !last.isEmpty())
            row = i;
    NpGrid->setCurrentCell(row, 1);
    NpGridSelectCell(1, row);
}

void TFormDocSelect::NpGridSelectCell(int col, int row)
{
    if (row < 0 || row >= NpGrid->rowCount() || col < 0 || col >= NpGrid->columnCount())
        return;
    const QString name = NpGrid->item(row, 1) ? NpGrid->item(row, 1)->text() : QString();
    const QString preview = FileDir + name + QStringLiteral(".sfi");
    FileName = dirWithSeparator() + name + QFileInfo(FileMask).suffix().prepend(u'.');
    const bool had = Drawing != nullptr;
    draw_delete2(Drawing);
    try {
        psys::MessageScript quiet;   // an unreadable document only leaves the preview white
        if (draw_load2(Drawing, preview) == 1) {
            Drawing->set_viewsize(bitmap.width(), bitmap.height(), Drawing->幅, Drawing->高さ);
            if (!had) {
                const TVertex v = Drawing->zoom(0, 0, Drawing->幅, Drawing->高さ);
                Drawing->X = v.x;
                Drawing->Y = v.y;
                Drawing->z = v.z;
                ViewScale = v.z * 0.99;
                ViewX = ViewY = 0;
            }
            for (int i = 0; i < Drawing->children.count; ++i) {
                const DRECT b = Drawing->children[i]->bounds;
                if (Drawing->children[i]->ファイル.isEmpty())
                    Drawing->add_line(b.left, b.top, b.right, b.bottom);
                else
                    Drawing->add_box(b.left, b.top, b.right, b.bottom);
            }
        }
    } catch (const std::exception&) {
        Drawing = nullptr;
    }
    drawView();
}

void TFormDocSelect::drawView()
{
    bitmap.fill(Qt::white);
    if (CheckPreview->isChecked() && Drawing) {
        Drawing->set_viewsize(bitmap.width(), bitmap.height(), Drawing->幅, Drawing->高さ);
        Drawing->set_viewpos(TVertex(ViewX, ViewY, ViewScale));
        Drawing->setview();
        Drawing->drawdraw(&bitmap);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Drawing->viewpos(x0, y0, 0, 0);
        Drawing->viewpos(x1, y1, Drawing->幅, Drawing->高さ);
        QPainter p(&bitmap);
        p.setPen(QPen(Qt::black, 1));
        const QPoint pts[5] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        p.drawPolyline(pts, 5);
    }
    Image->setPixmap(QPixmap::fromImage(bitmap));
}

void TFormDocSelect::Button3Click()
{
    if (!Drawing)
        return;
    ViewScale *= 1.1;
    drawView();
}

void TFormDocSelect::Button4Click()
{
    if (!Drawing)
        return;
    ViewScale *= 0.9;
    drawView();
}

void TFormDocSelect::previewPress(double x, double y)
{
    if (!Drawing)
        return;
    MouseX = x;
    MouseY = y;
    Dragging = 1;
}

void TFormDocSelect::previewMove(double x, double y)
{
    if (Dragging) {
        ViewX += (MouseX - x) / ViewScale;
        ViewY += (MouseY - y) / ViewScale;
        drawView();
    }
    MouseX = x;
    MouseY = y;
}

void TFormDocSelect::previewRelease() { Dragging = 0; }

QString TFormDocSelect::askName(const QString& proposal, bool& ok)
{
    QDialog dlg(this);
    dlg.setObjectName(QStringLiteral("NameQuery"));
    dlg.setWindowTitle(QStringLiteral("図面作成"));
    auto* v = new QVBoxLayout(&dlg);
    v->addWidget(new QLabel(QStringLiteral("名称")));
    auto* edit = new QLineEdit(proposal);
    edit->setObjectName(QStringLiteral("name"));
    v->addWidget(edit);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    v->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    ok = psys::runModal(&dlg) == QDialog::Accepted;
    return edit->text();
}

void TFormDocSelect::NpNewButtonClick()
{
    QString name = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    bool first = true;
    for (;;) {
        bool ok = false;
        // The floor-plan panel of application kind 16 is asked through the same query.
        const QString proposal = first && apptype != 16 ? QStringLiteral("日報") + name : name;
        first = false;
        name = askName(proposal, ok);
        if (!ok)
            return;
        // Names become file names: anything that could leave the folder is refused.
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")) ||
            name.contains(u':') || name.contains(QRegularExpression(QStringLiteral("[*?\"<>|]")))) {
            psys::MessageBox(QStringLiteral("名称に使えない文字があります"), QStringLiteral("図面作成"), psys::MB_OK);
            continue;
        }
        bool dup = false;
        for (int i = 1; i < NpGrid->rowCount(); ++i)
            dup = dup || (NpGrid->item(i, 1) && NpGrid->item(i, 1)->text() == name);
        if (!dup) {
            const int r = std::max(1, NpGrid->currentRow());
            NpGrid->insertRow(r);
            NpGrid->setItem(r, 1, new QTableWidgetItem(name));
            NpGrid->setCurrentCell(r, 1);
            NpGridSelectCell(1, r);
            return;
        }
        psys::MessageBox(QStringLiteral("名前が重複しています"), QStringLiteral("図面作成"), psys::MB_OK);
    }
}

void TFormDocSelect::NpDelButtonClick()
{
    const int r = NpGrid->currentRow();
    const QString name = r >= 1 && NpGrid->item(r, 1) ? NpGrid->item(r, 1)->text() : QString();
    if (name.isEmpty())
        return;
    const QString drw = FileDir + name + QStringLiteral(".drw");
    if (psys::MessageBox(drw + QStringLiteral("を削除します、よろしいですか？"), QStringLiteral("削除"),
                         psys::MB_OKCANCEL | psys::MB_ICONWARNING) != psys::IDOK)
        return;
    QFile::remove(drw);
    QFile::remove(FileDir + name + QStringLiteral(".sfi"));
    MNpReadClick();
}
