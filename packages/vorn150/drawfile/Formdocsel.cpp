/*
 * Runs a dialog that lists the documents of one folder in a grid and previews the selected one.
 * SetFileView stores the folder and mask and fills the grid; each selection then goes through
 * NpGridSelectCell, which sets FileName and reloads Drawing, and ends in drawView, which paints
 * Drawing into the shared bitmap. Zooming and dragging only change ViewScale, ViewX and ViewY and
 * call drawView again. Closing passes through done, which frees the drawing but leaves FileName
 * for the caller.
 */
#include "Formdocsel.h"
#include "Drawmain.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/UtildSys.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"

#include "sys/MessageService.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kCreateCaption = QStringLiteral("図面作成");

// The list: a cell the user moves to shows its document, a double click confirms it.
class DocGrid : public TExGrid {
public:
    DocGrid(QWidget* owner, TFormDocSelect* form) : TExGrid(owner), form_(form) {}

protected:
    // The target cell goes to the form as arguments, so the form need not read it back from the
    // grid. The base class's answer is dropped and the result is true for every cell.
    bool SelectCell(int col, int row) override
    {
        TExGrid::SelectCell(col, row);
        form_->NpGridSelectCell(col, row);
        return true;
    }
    void GridDblClick(QMouseEvent*) override { form_->accept(); }

private:
    TFormDocSelect* form_;
};

// The preview pans while the left button is held on it.
class PreviewImage : public QLabel {
public:
    explicit PreviewImage(TFormDocSelect* form) : form_(form) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            form_->previewPress(e->position().x(), e->position().y());
    }
    // Positions are in the label's own pixels, as in the press event, so their difference is the
    // drag distance. A drag with another button also arrives here, but Dragging is then 0 and only
    // the position is noted.
    void mouseMoveEvent(QMouseEvent* e) override { form_->previewMove(e->position().x(), e->position().y()); }
    // Letting go of any button ends the pan, even a right button released while the left one is
    // still down.
    void mouseReleaseEvent(QMouseEvent*) override { form_->previewRelease(); }

private:
    TFormDocSelect* form_;
};

// Names become file names: anything that could leave the folder is refused.
bool safeName(const QString& name)
{
    // The two-dot test looks at the whole name, so "a..b" is refused as well as "../a", and the
    // colon test keeps out drive prefixes such as "C:". The last set holds the other characters
    // Windows bars from file names.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral("..")) &&
           !name.contains(u':') && !name.contains(QRegularExpression(QStringLiteral("[*?\"<>|]")));
}

QPushButton* button(const QString& text, QWidget* parent, const QString& objectName)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    return b;
}

}  // namespace

// Builds the widget tree by hand. Every widget gets a Qt parent, which deletes it with the dialog,
// so the member pointers own nothing; Drawing is the exception and is freed by done and the
// destructor.
TFormDocSelect::TFormDocSelect(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("用紙選択"));
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック")));
    // The dialog is still hidden, so Qt holds the resize event back until the first show. That
    // keeps resizeEvent, and drawView with it, from running before Image and CheckPreview exist.
    resize(398, 255);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    // The floor-plan name panel, hidden until it is shown modally.
    HouseNewPanel = new QWidget(this);
    HouseNewPanel->setObjectName(QStringLiteral("HouseNewPanel"));
    auto* hp = new QVBoxLayout(HouseNewPanel);
    auto* hrow = new QHBoxLayout;
    HouseNewEdit1 = new QLineEdit(QStringLiteral("平面図－"), HouseNewPanel);
    // The fixed words sit in disabled edits, so the user can change only the two numbers.
    HouseNewEdit1->setEnabled(false);
    HouseNewEdit2 = new QSpinBox(HouseNewPanel);
    HouseNewEdit2->setObjectName(QStringLiteral("HouseNewEdit2"));
    HouseNewEdit2->setRange(-100, 255);
    HouseNewEdit2->setValue(1);
    HouseNewEdit3 = new QLineEdit(QStringLiteral("階"), HouseNewPanel);
    HouseNewEdit3->setEnabled(false);
    HouseNewEdit4 = new QSpinBox(HouseNewPanel);
    HouseNewEdit4->setObjectName(QStringLiteral("HouseNewEdit4"));
    HouseNewEdit4->setRange(-255, 255);
    HouseNewEdit4->setValue(1);
    for (QWidget* w : {static_cast<QWidget*>(HouseNewEdit1), static_cast<QWidget*>(HouseNewEdit2),
                       static_cast<QWidget*>(HouseNewEdit3), static_cast<QWidget*>(HouseNewEdit4)})
        hrow->addWidget(w);
    hp->addLayout(hrow);
    auto* hbuttons = new QHBoxLayout;
    Button5 = button(QStringLiteral("決定"), HouseNewPanel, QStringLiteral("Button5"));
    Button6 = button(QStringLiteral("取消"), HouseNewPanel, QStringLiteral("Button6"));
    hbuttons->addWidget(Button5);
    hbuttons->addWidget(Button6);
    hp->addLayout(hbuttons);
    // The panel's buttons end the window it is shown in.
    connect(Button5, &QPushButton::clicked, this, [this] {
        // window() is whatever dialog holds the panel at the moment of the click. While the panel
        // still sits in this form that is the form itself, and the d != this test keeps the button
        // from closing the picker.
        if (auto* d = qobject_cast<QDialog*>(HouseNewPanel->window()); d && d != this)
            d->done(mrOk);
    });
    connect(Button6, &QPushButton::clicked, this, [this] {
        if (auto* d = qobject_cast<QDialog*>(HouseNewPanel->window()); d && d != this)
            d->done(mrCancel);
    });
    // The panel is in no layout of the form, so it must take its size from its own contents here.
    HouseNewPanel->adjustSize();
    HouseNewPanel->hide();

    NpPanel = new QWidget(this);
    NpPanel->setObjectName(QStringLiteral("NpPanel"));
    auto* np = new QHBoxLayout(NpPanel);
    np->setContentsMargins(0, 0, 0, 0);
    NpMenuPanel = new QWidget(NpPanel);
    NpMenuPanel->setObjectName(QStringLiteral("NpMenuPanel"));
    auto* menu = new QVBoxLayout(NpMenuPanel);
    auto* newButton = button(QStringLiteral("新規作成"), NpMenuPanel, QStringLiteral("NpNewButton"));
    auto* delButton = button(QStringLiteral("削除"), NpMenuPanel, QStringLiteral("NpDelButton"));
    auto* editButton = button(QStringLiteral("開く"), NpMenuPanel, QStringLiteral("NpEditButton"));
    auto* closeButton = button(QStringLiteral("閉じる"), NpMenuPanel, QStringLiteral("NpCloseButton"));
    for (QPushButton* b : {newButton, delButton, editButton, closeButton})
        menu->addWidget(b);
    menu->addStretch();
    np->addWidget(NpMenuPanel);
    auto* splitter = new QSplitter(NpPanel);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    NpGrid = new DocGrid(splitter, this);
    NpGrid->setObjectName(QStringLiteral("NpGrid"));
    // The name cell is what the preview path, FileName and the delete are built from. Typing into
    // it would change those paths without renaming any file.
    NpGrid->SetEnableEdit(false);
    NpGrid->SetOptions(NpGrid->Options() & ~goEditing);
    NpViewPanel = new QLabel(QStringLiteral("プレビュー情報がありません"), splitter);
    NpViewPanel->setObjectName(QStringLiteral("NpViewPanel"));
    NpViewPanel->setAlignment(Qt::AlignCenter);
    NpViewPanel->setMinimumSize(160, 120);
    Image = new PreviewImage(this);
    // Image is a child of the panel but in no layout, so its geometry is set by hand, in
    // MUpdateGridClick and eventFilter.
    Image->setParent(NpViewPanel);
    Image->hide();
    NpViewPanel->installEventFilter(this);
    NpGrid->installEventFilter(this);
    splitter->addWidget(NpGrid);
    splitter->addWidget(NpViewPanel);
    np->addWidget(splitter, 1);
    v->addWidget(NpPanel, 1);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* bottom = new QHBoxLayout(panel1);
    auto* ok = button(QStringLiteral("確定"), panel1, QStringLiteral("Button1"));
    auto* cancel = button(QStringLiteral("取消"), panel1, QStringLiteral("Button2"));
    CheckPreview = new QCheckBox(QStringLiteral("プレビュー"), panel1);
    CheckPreview->setChecked(true);
    auto* zin = button(QStringLiteral("拡大"), panel1, QStringLiteral("Button3"));
    auto* zout = button(QStringLiteral("縮小"), panel1, QStringLiteral("Button4"));
    for (QWidget* w : {static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel), static_cast<QWidget*>(CheckPreview),
                       static_cast<QWidget*>(zin), static_cast<QWidget*>(zout)})
        bottom->addWidget(w);
    v->addWidget(panel1);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(editButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(zin, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(zout, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(CheckPreview, &QCheckBox::toggled, this, [this] { drawView(); });
    connect(newButton, &QPushButton::clicked, this, [this] { NpNewButtonClick(); });
    connect(delButton, &QPushButton::clicked, this, [this] { NpDelButtonClick(); });
}

// Covers a dialog that is destroyed with a preview loaded but without having gone through done.
TFormDocSelect::~TFormDocSelect() { draw_delete2(Drawing); }

// done hides NpPanel, so a form opened a second time needs it shown again. The menu panel is
// hidden on every show, so making it visible beforehand has no effect.
void TFormDocSelect::showEvent(QShowEvent* e)
{
    NpMenuPanel->hide();
    NpPanel->show();
    QDialog::showEvent(e);
}

void TFormDocSelect::done(int r)
{
    NpPanel->hide();
    // The drawing goes before QDialog::done emits its signals, so a handler of accepted or
    // finished can read FileName but must not use Drawing.
    draw_delete2(Drawing);
    QDialog::done(r);
}

void TFormDocSelect::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    drawView();
}

// Qt calls this before the watched widget handles its own resize, but the widget's size is already
// the new one, so both branches can measure it.
bool TFormDocSelect::eventFilter(QObject* o, QEvent* e)
{
    // The columns are fitted again whenever the list's width changes.
    if (o == NpGrid && e->type() == QEvent::Resize)
        NpPanelResize();
    // The preview follows its panel when the splitter or the window moves it.
    if (o == NpViewPanel && e->type() == QEvent::Resize && Image->isVisibleTo(this)) {
        Image->setGeometry(NpViewPanel->contentsRect());
        drawView();
    }
    return QDialog::eventFilter(o, e);
}

QString TFormDocSelect::dirWithSeparator() const
{
    // Either kind of slash counts as an ending: "C:/doc" becomes "C:/doc/", while a path that ends
    // in a backslash stays as it is.
    return FileDir.endsWith(u'/') || FileDir.endsWith(u'\\') ? FileDir : FileDir + u'/';
}

bool TFormDocSelect::listed(const QString& name) const
{
    // Case is ignored because Windows treats "Plan.drw" and "plan.drw" as the same file.
    for (int r = 0; r < NpGrid->RowCount(); ++r)
        if (NpGrid->Cells(1, r).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The list is filled at once, so FileFilter has to be set before this call. The mask is used again
// later, for the suffix of FileName.
void TFormDocSelect::SetFileView(const QString& dir, const QString& mask)
{
    FileDir = dir;
    FileMask = mask;
    MNpReadClick();
}

void TFormDocSelect::MNpReadClick()
{
    const QString found = Utild::d_findfile(FileDir, FileMask);
    // Splitting an empty string would give one empty name and with it a blank entry, hence the
    // separate case.
    const QStringList names = found.isEmpty() ? QStringList() : found.split(QStringLiteral("\r\n"));
    NpGrid->SetColCount(3);
    // Two rows remain even when nothing is found: the heading and an empty row 1 for the selection
    // to land on.
    NpGrid->SetRowCount(2);
    NpGrid->Clear();
    NpGrid->SetFixedRows(1);
    NpGrid->SetFixedCols(1);
    NpGrid->SetCells(1, 0, QStringLiteral("名称"));
    NpGrid->SetCells(2, 0, QStringLiteral("更新日時"));
    // A name is kept when it contains at least one of the comma-separated words, in exact case:
    // "A,B" keeps "xB1" and drops "xb1". With no words every name is kept.
    const QStringList words = FileFilter.split(u',', Qt::SkipEmptyParts);
    int r = 1;
    for (const QString& name : names) {
        // r moves on only after a name is accepted, so the row made for a skipped name is used by
        // the next one.
        NpGrid->SetRowCount(r + 1);
        if (!words.isEmpty() &&
            std::none_of(words.begin(), words.end(), [&](const QString& w) { return name.contains(w); }))
            continue;
        QString written;
        Util::getFileTime(nullptr, &written, nullptr, FileDir + name);
        // Only the last suffix is cut, so "a.b.drw" is listed as "a.b"; the methods that need a
        // path put their own suffix back.
        NpGrid->SetCells(1, r, QFileInfo(name).completeBaseName());
        NpGrid->SetCells(2, r, written);
        ++r;
    }
    const QString last =
        Utild::GetIniString(QStringLiteral("common"), QStringLiteral("filename"), dirWithSeparator() + QStringLiteral("construc.ini"));
    // Row 1 is selected unless the name stored in the folder's ini file is in the list. An empty
    // setting skips the search.
    int row = 1;
    for (int i = 1; i < NpGrid->RowCount() && !last.isEmpty(); ++i)
        if (NpGrid->Cells(1, i).compare(last, Qt::CaseInsensitive) == 0) {
            row = i;
            break;
        }
    Dgridlib::gridSelect(NpGrid, 1, row, 1, row);
    // Loads the preview for the selected cell directly, so the result does not depend on
    // gridSelect reaching DocGrid::SelectCell.
    MUpdateGridClick();
    NpPanelResize();
}

void TFormDocSelect::NpPanelResize()
{
    if (NpGrid->RowCount() < 2)
        return;
    const QSize fitted = NpGrid->Expand();
    // The name column takes up what the fitted columns leave of the grid, less a scroll bar.
    const int room = NpGrid->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With a grid 300 wide, a scroll bar of 16 and columns fitted to 200, the room is 284 and the
    // name column grows by 84. Columns that already fill the room keep their fitted widths.
    if (fitted.width() < room)
        NpGrid->SetColWidths(1, NpGrid->ColWidths(1) + room - fitted.width());
}

void TFormDocSelect::MUpdateGridClick()
{
    // At least one pixel each way: a QImage without area is null and cannot be painted on.
    const QSize size = NpViewPanel->contentsRect().size().expandedTo(QSize(1, 1));
    Image->setGeometry(QRect(QPoint(0, 0), size));
    if (bitmap.size() != size)
        bitmap = QImage(size, QImage::Format_ARGB32);
    // Image has to count as shown before eventFilter and drawView will follow the panel's size.
    Image->show();
    Image->update();
    NpGridSelectCell(NpGrid->Col(), NpGrid->Row());
}

// Takes the name from column 1 whichever column was clicked. A cell outside the grid returns early
// and leaves FileName and the preview as they were.
void TFormDocSelect::NpGridSelectCell(int col, int row)
{
    if (row < 0 || row >= NpGrid->RowCount() || col < 0 || col >= NpGrid->ColCount())
        return;
    const QString name = NpGrid->Cells(1, row);
    const QString preview = FileDir + name + QStringLiteral(".sfi");
    // The suffix comes from the mask: folder "C:/doc", name "A1" and mask "*.drw" give
    // "C:/doc/A1.drw".
    FileName = dirWithSeparator() + name + QFileInfo(FileMask).suffix().prepend(u'.');
    // Read before the old drawing is freed. The view is fitted only when there was no drawing
    // before, so going from one document to the next keeps the user's zoom and pan.
    const bool had = Drawing != nullptr;
    draw_delete2(Drawing);
    try {
        // An unreadable document only leaves the preview white.
        if (draw_load2(Drawing, preview, true) == 1) {
            Drawing->set_viewsize(bitmap.width(), bitmap.height(), Drawing->幅, Drawing->高さ);
            if (!had) {
                const TVertex v = Drawing->zoom(0, 0, Drawing->幅, Drawing->高さ);
                Drawing->X = v.x;
                Drawing->Y = v.y;
                Drawing->z = v.z;
                // One percent below the computed scale, 0.5 becoming 0.495, which leaves a thin
                // margin. drawView works from ViewScale, ViewX and ViewY, not from the drawing's
                // own values set above.
                ViewScale = v.z * 0.99;
                ViewX = ViewY = 0;
            }
            // Each child part is marked by its bounds: a diagonal when its file name is empty, a
            // box otherwise.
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
    // The bitmap follows Image's size only while Image is shown and has an area. A new QImage
    // holds undefined pixels, so the white fill must come after this.
    if (Image->size() != bitmap.size() && Image->width() > 0 && Image->height() > 0 && Image->isVisibleTo(this))
        bitmap = QImage(Image->size(), QImage::Format_ARGB32);
    bitmap.fill(Qt::white);
    if (CheckPreview->isChecked() && Drawing) {
        Drawing->set_viewsize(bitmap.width(), bitmap.height(), Drawing->幅, Drawing->高さ);
        Drawing->set_viewpos(TVertex(ViewX, ViewY, ViewScale));
        Drawing->setview();
        Drawing->drawdraw(&bitmap);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The sheet's corners are turned into pixels with the view set just above, so the frame
        // stays on the sheet's edge while the user zooms and pans.
        Drawing->viewpos(x0, y0, 0, 0);
        Drawing->viewpos(x1, y1, Drawing->幅, Drawing->高さ);
        QPainter p(&bitmap);
        p.setPen(QPen(Qt::black, 1));
        const QPoint pts[5] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        p.drawPolyline(pts, 5);
    }
    // Without a drawing the panel's caption shows round the white image.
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
    // Not the exact inverse of Button3Click: one step in and one step out give 1.1 x 0.9 = 0.99 of
    // the starting scale.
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
        // Pixels are divided by the scale to get drawing units, and the sign makes the sheet
        // follow the mouse. Dragging from 100 to 120 at scale 0.5 changes ViewX by (100 - 120) /
        // 0.5 = -40.
        ViewX += (MouseX - x) / ViewScale;
        ViewY += (MouseY - y) / ViewScale;
        drawView();
    }
    // Stored on every move, so each step is measured from the previous event and not from the
    // press.
    MouseX = x;
    MouseY = y;
}

void TFormDocSelect::previewRelease() { Dragging = 0; }

// The edit's text is returned after a cancel too, so the caller must test ok before using it. The
// layout hands the parentless widgets to dlg, which deletes them on return.
QString TFormDocSelect::askName(const QString& proposal, bool& ok)
{
    QDialog dlg(this);
    dlg.setObjectName(QStringLiteral("NameQuery"));
    dlg.setWindowTitle(kCreateCaption);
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

bool TFormDocSelect::askFloorPlanName(QString& name)
{
    if (Utild::formPanelShowModal(this, HouseNewPanel, kCreateCaption, -1, -1, -1, -1) != mrOk)
        return false;
    // With the starting values 1 and 1 this gives "平面図－1階1". After a cancel, name is left
    // untouched.
    name = HouseNewEdit1->text() + HouseNewEdit2->text() + HouseNewEdit3->text() + HouseNewEdit4->text();
    return true;
}

// Asks until the user cancels or gives a name that is allowed and not yet listed. Only a grid row
// is added; no file is written here.
void TFormDocSelect::NpNewButtonClick()
{
    QString name = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    bool first = true;
    for (;;) {
        bool ok = false;
        if (PRM.apptype == 16) {
            ok = askFloorPlanName(name);
        } else {
            // The first round proposes the prefix and the date, "日報240305" for 5 March 2024. Later
            // rounds offer the refused text again for correction.
            name = askName(first ? QStringLiteral("日報") + name : name, ok);
            first = false;
        }
        if (!ok)
            return;
        if (!safeName(name)) {
            psys::MessageBox(QStringLiteral("名称に使えない文字があります"), kCreateCaption, psys::MB_OK);
            continue;
        }
        if (!listed(name)) {
            // Row 1 at the least, so that the new name does not land in the heading row.
            const int r = std::max(1, NpGrid->Row());
            NpGrid->InsertRows(r, 1);
            NpGrid->SetCells(1, r, name);
            Dgridlib::gridSelect(NpGrid, 1, r, 1, r);
            // Sets FileName from the new row, so confirming the dialog right away returns the new
            // document's path.
            MUpdateGridClick();
            return;
        }
        Utild::d_messagebox(QStringLiteral("名前が重複しています"), kCreateCaption, psys::MB_OK);
    }
}

void TFormDocSelect::NpDelButtonClick()
{
    const int r = NpGrid->Row();
    // Row 0 is the heading and never names a document; a blank row gives an empty name, and
    // nothing is deleted.
    const QString name = r >= 1 ? NpGrid->Cells(1, r) : QString();
    if (name.isEmpty())
        return;
    const QString drw = FileDir + name + QStringLiteral(".drw");
    if (psys::MessageBox(drw + QStringLiteral("を削除します、よろしいですか？"), QStringLiteral("削除"),
                         psys::MB_OKCANCEL | psys::MB_ICONWARNING) != psys::IDOK)
        return;
    QFile::remove(drw);
    QFile::remove(FileDir + name + QStringLiteral(".sfi"));
    // The list is read again from disk, not edited in place. New names that have no file yet drop
    // out of it as well.
    MNpReadClick();
}
