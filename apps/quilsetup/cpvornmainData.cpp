// The settings and project data manager: lists, copies, packs, unpacks, duplicates and deletes.
#include "cpvornmain.h"

#include "utild_file.h"

#include "sys/FileAttributes.h"
#include "sys/FolderPicker.h"
#include "sys/MessageService.h"
#include "sys/Profile.h"
#include "sys/ShellOps.h"
#include "sys/SpecialFolders.h"
#include "sys/Volumes.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150d/UtildForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QResizeEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace cpvornmain {

namespace {

QString withSep(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

bool hasFile(const QString& folder, const QString& name)
{
    const QString p = psys::resolveCaseInsensitive(withSep(folder) + name);
    return QFileInfo(p).isFile();
}

QStringList subfolders(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// A name for a copy inside the data folder: one part, nothing the file system or Windows refuses.
bool acceptableName(const QString& name)
{
    if (name.trimmed().isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    return true;
}

} // namespace

void TForm1::buildDataPanel()
{
    PanelData = new QWidget(this);
    PanelData->setObjectName(QStringLiteral("PanelData"));
    PanelData->resize(755, 482);
    PanelData->hide();
    auto* v = new QVBoxLayout(PanelData);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    PanelTo = new QWidget(PanelData);
    PanelTo->setFixedHeight(60);
    ButtonModeArea = new QToolButton(PanelTo);
    ButtonModeArea->setText(QStringLiteral("設定データ"));
    ButtonModeArea->setGeometry(12, 4, 101, 25);
    ButtonModeArea->setCheckable(true);
    ButtonModeArea->setChecked(true);
    ButtonModeData = new QToolButton(PanelTo);
    ButtonModeData->setText(QStringLiteral("物件データ"));
    ButtonModeData->setGeometry(120, 4, 101, 25);
    ButtonModeData->setCheckable(true);
    ModeGroup = new QButtonGroup(this);
    ModeGroup->setExclusive(true);
    ModeGroup->addButton(ButtonModeArea);
    ModeGroup->addButton(ButtonModeData);
    auto* to = new QLabel(QStringLiteral("コピー先フォルダ"), PanelTo);
    to->move(6, 40);
    EditDir2 = new QLineEdit(PanelTo);
    EditDir2->setReadOnly(true);
    EditDir2->setGeometry(120, 36, 755 - 120 - 4, 23);
    ButtonClose = new QPushButton(QStringLiteral("閉じる"), PanelTo);
    ButtonClose->setGeometry(654, 4, 89, 25);
    v->addWidget(PanelTo);

    PanelFrom = new QWidget(PanelData);
    PanelFrom->setFixedHeight(88);
    auto* from = new QLabel(QStringLiteral("コピー元フォルダ"), PanelFrom);
    from->move(8, 3);
    EditDir1 = new QComboBox(PanelFrom);
    EditDir1->setEditable(true);
    EditDir1->setGeometry(120, 0, 755 - 120 - 80, 23);
    Button4 = new QPushButton(QStringLiteral("参照"), PanelFrom);
    Button4->setGeometry(678, 0, 67, 25);
    GroupTo = new QGroupBox(QStringLiteral("コピー先フォルダ"), PanelFrom);
    GroupTo->setGeometry(8, 28, 561, 53);
    auto gb = [this](const QString& t, int x, int y, int w) {
        auto* b = new QPushButton(t, GroupTo);
        b->setGeometry(x, y, w, 25);
        return b;
    };
    DataButtonCompress = gb(QStringLiteral("圧縮して保存"), 16, 19, 101);
    DataButtonExtract = gb(QStringLiteral("展開して読込"), 123, 19, 102);
    DataButtonDelete = gb(QStringLiteral("削除"), 232, 20, 89);
    DataButtonCopy = gb(QStringLiteral("複製"), 328, 20, 89);
    DataButtonBack = gb(QStringLiteral("別の場所に保存"), 424, 20, 121);
    ButtonCopy = new QPushButton(QStringLiteral("インストール開始"), PanelFrom);
    ButtonCopy->setGeometry(608, 44, 136, 29);
    v->addWidget(PanelFrom);

    Panel1 = new QWidget(PanelData);
    auto* h = new QHBoxLayout(Panel1);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    Grid2 = new TExGrid(Panel1);
    Strip = new QLabel(QStringLiteral("<<"), Panel1);
    Strip->setFixedWidth(19);
    Strip->setAlignment(Qt::AlignCenter);
    Grid1 = new TExGrid(Panel1);
    h->addWidget(Grid2, 1);
    h->addWidget(Strip);
    h->addWidget(Grid1);
    v->addWidget(Panel1, 1);
    for (TExGrid* g : {Grid1, Grid2}) {
        g->SetColCount(1);
        g->SetRowCount(2);
        g->SetFixedCols(0);
        g->SetFixedRows(1);
        g->SetDefaultRowHeight(20);
        g->installEventFilter(this);
        g->viewport()->installEventFilter(this);
    }
    Grid1->SetCells(0, 0, QStringLiteral("コピー元データ"));
    Grid2->SetCells(0, 0, QStringLiteral("コピー先データ"));
    Panel1->installEventFilter(this);
    PanelTo->installEventFilter(this);
    PanelFrom->installEventFilter(this);

    PopupMenu = new QMenu(this);
    MOpen = PopupMenu->addAction(QStringLiteral("開く"));
    MCopy = PopupMenu->addAction(QStringLiteral("複製"));
    MDelete = PopupMenu->addAction(QStringLiteral("削除"));
    Grid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(Grid2->mapToGlobal(p)); });

    connect(ButtonModeArea, &QToolButton::clicked, this, [this] { ButtonModeAreaClick(); });
    connect(ButtonModeData, &QToolButton::clicked, this, [this] { ButtonModeDataClick(); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] {
        if (auto* d = qobject_cast<QDialog*>(PanelData->window()))
            d->done(mrOk);
    });
    connect(EditDir1, &QComboBox::editTextChanged, this, [this] { EditDir1Change(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(DataButtonCompress, &QPushButton::clicked, this, [this] { DataButtonCompressClick(); });
    connect(DataButtonExtract, &QPushButton::clicked, this, [this] { DataButtonExtractClick(); });
    connect(DataButtonDelete, &QPushButton::clicked, this, [this] { MDeleteClick(); });
    connect(DataButtonCopy, &QPushButton::clicked, this, [this] { MCopyClick(); });
    connect(DataButtonBack, &QPushButton::clicked, this, [this] { DataButtonBackClick(); });
    connect(ButtonCopy, &QPushButton::clicked, this, [this] { ButtonCopyClick(); });
    connect(MOpen, &QAction::triggered, this, [this] { MOpenClick(); });
    connect(MCopy, &QAction::triggered, this, [this] { MCopyClick(); });
    connect(MDelete, &QAction::triggered, this, [this] { MDeleteClick(); });
}

bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (o == Grid1)
            Grid1DblClick();
        else if (o == Grid2)
            Grid2DblClick();
    } else if (e->type() == QEvent::Resize && o == Panel1) {
        PanelDataResize();
    } else if (e->type() == QEvent::Resize && (o == PanelTo || o == PanelFrom)) {
        // Boxes stretch to the right edge; the buttons there stay anchored to it.
        const int w = static_cast<QResizeEvent*>(e)->size().width();
        if (o == PanelTo) {
            EditDir2->setGeometry(120, 36, qMax(40, w - 124), 23);
            ButtonClose->move(w - 101, 4);
        } else {
            EditDir1->setGeometry(120, 0, qMax(40, w - 197), 23);
            Button4->move(w - 77, 0);
            ButtonCopy->move(w - 147, 44);
        }
    } else if (e->type() == QEvent::Resize && (o == Grid1->viewport() || o == Grid2->viewport())) {
        // The single column fills the list's client area whenever that changes.
        TExGrid* g = o == Grid1->viewport() ? Grid1 : Grid2;
        g->SetColWidths(0, static_cast<QResizeEvent*>(e)->size().width());
    }
    return QMainWindow::eventFilter(o, e);
}

void TForm1::fillGrid(TExGrid* grid, const QStringList& names)
{
    const QString header = grid->Cells(0, 0);
    grid->SetRowCount(qMax(2, int(names.size()) + 1));
    for (int r = 1; r < grid->RowCount(); ++r) {
        grid->SetCells(0, r, names.value(r - 1));
        grid->SetSelect(0, r, false);
    }
    grid->SetCells(0, 0, header);
    grid->Select(0, 1, 0, 1);
}

QStringList TForm1::GridNames(TExGrid* grid)
{
    QStringList out;
    for (int r = 1; r < grid->RowCount(); ++r)
        if (!grid->Cells(0, r).isEmpty())
            out << grid->Cells(0, r);
    return out;
}

QList<int> TForm1::ChosenRows(TExGrid* grid)
{
    QList<int> rows;
    const TGridRect sel = grid->Selection();
    for (int r = 1; r < grid->RowCount(); ++r) {
        if (grid->Cells(0, r).isEmpty())
            continue;
        if (grid->GetSelect(0, r) || (r >= sel.Top && r <= sel.Bottom))
            rows << r;
    }
    return rows;
}

QString TForm1::dataFolder(const QString& key, const QString& sub, const QString& fallback) const
{
    QString d = psys::GetPrivateProfileString(QStringLiteral("path"), key, QString(), PlanpickIni);
    if (!d.isEmpty())
        d = psys::fromWindowsPath(d);
    if (d.isEmpty() || !QFileInfo(d).isDir()) {
        d = AppInfo.Path.isEmpty() ? QString() : psys::resolveCaseInsensitive(AppInfo.Path + sub);
        if (d.isEmpty() || !QFileInfo(d).isDir())
            d = UserDocuments() + brand + u'/' + fallback;
    }
    return withSep(d);
}

void TForm1::ButtonModeAreaClick()
{
    ButtonModeArea->setChecked(true);
    DIR1 = withSep(EditDir1->currentText().trimmed());
    QStringList source;
    for (const QString& n : subfolders(DIR1)) {
        const QString f = DIR1 + n;
        if (hasFile(f + QStringLiteral("/drainage"), QStringLiteral("apparea.ini"))
            || hasFile(f + QStringLiteral("/water"), QStringLiteral("apparea.ini"))
            || hasFile(f, QStringLiteral("apparea.ini")))
            source << n;
    }
    if (!DIR1.isEmpty())
        for (const QFileInfo& fi : QDir(DIR1).entryInfoList(QDir::Files, QDir::Name))
            if (fi.suffix().compare(QLatin1String("cab"), Qt::CaseInsensitive) == 0)
                source << fi.fileName();
    fillGrid(Grid1, source);
    DIR2 = dataFolder(QStringLiteral("apparea"), QStringLiteral("APPAREA"), QStringLiteral("設定データ"));
    EditDir2->setText(DIR2);
    fillGrid(Grid2, subfolders(DIR2));
}

void TForm1::ButtonModeDataClick()
{
    ButtonModeData->setChecked(true);
    DIR1 = withSep(EditDir1->currentText().trimmed());
    QStringList source;
    for (const QString& n : subfolders(DIR1))
        if (hasFile(DIR1 + n, QStringLiteral("construc.ini")) || hasFile(DIR1 + n, QStringLiteral("guidelin")))
            source << n;
    fillGrid(Grid1, source);
    DIR2 = dataFolder(QStringLiteral("construc"), QStringLiteral("CONSTRUC"), QStringLiteral("物件データ"));
    EditDir2->setText(DIR2);
    const QStringList targets = subfolders(DIR2);
    fillGrid(Grid2, targets);
    ConstName = psys::GetPrivateProfileString(QStringLiteral("FormPlanpick"), QStringLiteral("const"), QString(),
                                              PlanpickIni);
    const int at = ConstName.isEmpty() ? -1 : int(targets.indexOf(ConstName));
    if (at >= 0)
        Grid2->Select(0, at + 1, 0, at + 1);
}

void TForm1::DataUpdateClick()
{
    if (ButtonModeData->isChecked())
        ButtonModeDataClick();
    else
        ButtonModeAreaClick();
}

void TForm1::EditDir1Change() { DataUpdateClick(); }

void TForm1::ButtonFileClick()
{
    const QString source = psys::isRemovableMedia(EXEDIR) ? EXEDIR + AppInfo.DataDir
                                                          : UserDocuments() + brand + u'/' + AppInfo.DataDir;
    EditDir1->setEditText(source);
    DataUpdateClick();
    PanelData->resize(PanelData->width(), 600);
    PanelFrom->setVisible(true);
    Grid1->setVisible(true);
    Strip->setVisible(true);
    Utild::formPanelShowModal(this, PanelData, QStringLiteral("データの追加と削除"), -1, -1, -1, -1,
                              Utild::bsSizeable);
}

bool TForm1::isFEdition() const
{
    return AppInfo.Name == u"ホルネＦ" || AppInfo.Name == u"ホルネＦHOUSE" || AppInfo.Name == u"ホルネＦ本管";
}

void TForm1::ButtonCopyClick()
{
    ButtonCopy->setEnabled(false);
    const bool fromMedia = psys::isRemovableMedia(DIR1);
    for (int r : ChosenRows(Grid1)) {
        const QString name = Grid1->Cells(0, r);
        FILE1 = DIR1 + name;
        FILE2 = DIR2 + name;
        if (QFileInfo(FILE1).isFile()) {
            if (!CopyExtract(FILE1))
                continue;
            FILE2 = DIR2 + QFileInfo(name).completeBaseName();
        } else {
            psys::shellFileOperation(psys::FO_COPY, {FILE1}, {DIR2}, psys::FOF_ALLOWUNDO);
        }
        if (fromMedia)
            psys::clearReadOnlyTree(FILE2);
        // Copy errors are shown: the additional data is what the edition needs to run.
        const int quiet = psys::FOF_NOCONFIRMATION | psys::FOF_NOCONFIRMMKDIR;
        if (!isFEdition()) {
            const QString extra = psys::resolveCaseInsensitive(FILE2 + QStringLiteral("/追加データ"));
            if (QFileInfo(extra).isDir() && !AppInfo.Path.isEmpty()) {
                QDirIterator it(extra, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    const QString f = it.next();
                    const QString ext = QFileInfo(f).suffix().toLower();
                    if (ext != u"pad" && ext != u"bmp") {
                        psys::SetFileAttributes(f, psys::FILE_ATTRIBUTE_NORMAL);
                        QFile::remove(f);
                    }
                }
                psys::shellFileOperation(psys::FO_COPY, {extra + QStringLiteral("/*.*")}, {AppInfo.Path}, quiet);
            }
        } else {
            const QString parts = psys::resolveCaseInsensitive(FILE2 + QStringLiteral("/追加データ/部品"));
            if (QFileInfo(parts).isDir())
                psys::shellFileOperation(psys::FO_COPY, {parts + QStringLiteral("/*.*")},
                                         {CommonDocuments() + brand + QStringLiteral("/部品")}, quiet);
        }
    }
    DataUpdateClick();
    ButtonCopy->setEnabled(true);
}

bool TForm1::CopyExtract(const QString& archive)
{
    const QString target = DIR2 + QFileInfo(archive).completeBaseName();
    const int kind = ButtonModeData->isChecked() ? utild_file::KindProject : utild_file::KindSettings;
    // The kind check also asks before writing into an existing folder.
    if (!utild_file::CheckCabKind(archive, target, kind))
        return false;
    return utild_file::UnpackCab(archive, target) > 0;
}

namespace {

QString askFile(QWidget* owner, bool save, const QString& start)
{
    QFileDialog dlg(owner);
    dlg.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setNameFilter(QStringLiteral("圧縮ファイルcab (*.cab)"));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) {
        dlg.setDirectory(QFileInfo(start).absolutePath());
        dlg.selectFile(start);
        dlg.setDefaultSuffix(QStringLiteral("cab"));
    } else {
        dlg.setDirectory(start);
    }
    if (psys::runModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

} // namespace

void TForm1::DataButtonCompressClick()
{
    const QString name = Grid2->Cells(0, Grid2->Row());
    if (name.isEmpty() || Grid2->Row() < 1)
        return;
    const QString file = askFile(this, true, UserDocuments() + name + QStringLiteral(".cab"));
    if (!file.isEmpty())
        utild_file::PackFolderToCab(file, DIR2 + name);
}

void TForm1::DataButtonExtractClick()
{
    const QString file = askFile(this, false, UserDocuments());
    if (file.isEmpty())
        return;
    CopyExtract(file);
    DataUpdateClick();
}

void TForm1::MDeleteClick()
{
    for (int r : ChosenRows(Grid2))
        psys::shellFileOperation(psys::FO_DELETE, {DIR2 + Grid2->Cells(0, r)}, {}, psys::FOF_ALLOWUNDO);
    DataUpdateClick();
}

void TForm1::MCopyClick()
{
    const QString current = Grid2->Row() >= 1 ? Grid2->Cells(0, Grid2->Row()) : QString();
    if (current.isEmpty())
        return;
    QInputDialog box(this);
    box.setObjectName(QStringLiteral("CopyNameBox"));
    box.setWindowTitle(QStringLiteral("複製"));
    box.setLabelText(QString());
    box.setTextValue(current);
    if (psys::runModal(&box) != QDialog::Accepted)
        return;
    const QString name = box.textValue().trimmed();
    if (name == current)
        return;
    if (!acceptableName(name)) {
        psys::MessageBox(QStringLiteral("「%1」は名前に使えません。\r\n\\ / : * ? \" < > | と「..」は使えません。").arg(name),
                         QStringLiteral("複製"), psys::MB_OK | psys::MB_ICONERROR);
        return;
    }
    psys::shellFileOperation(psys::FO_COPY, {DIR2 + current}, {DIR2 + name}, psys::FOF_ALLOWUNDO);
    DataUpdateClick();
}

void TForm1::DataButtonBackClick()
{
    DIR3 = DIR1;
    if (!psys::browseForFolder(this, DIR3))
        return;
    for (int r : ChosenRows(Grid2)) {
        const QString name = Grid2->Cells(0, r);
        psys::shellFileOperation(psys::FO_COPY, {DIR2 + name}, {withSep(DIR3) + name}, 0);
    }
    DataUpdateClick();
}

void TForm1::MOpenClick()
{
    const QString name = Grid2->Row() >= 1 ? Grid2->Cells(0, Grid2->Row()) : QString();
    if (name.isEmpty())
        return;
    OpenUrl()(QUrl::fromLocalFile(DIR2 + name));
}

void TForm1::Button4Click()
{
    QString folder = DIR1;
    if (psys::browseForFolder(this, folder))
        EditDir1->setEditText(folder);
}

void TForm1::Grid1DblClick() { Grid1->SetSelect(Grid1->Col(), Grid1->Row(), !Grid1->GetSelect(Grid1->Col(), Grid1->Row())); }

void TForm1::Grid2DblClick() { Grid2->SetSelect(Grid2->Col(), Grid2->Row(), !Grid2->GetSelect(Grid2->Col(), Grid2->Row())); }

void TForm1::PanelDataResize()
{
    const int w = (Panel1->width() - Strip->width()) / 2;
    Grid1->setFixedWidth(w);
    Grid1->SetColWidths(0, Grid1->ClientWidth());
    Grid2->SetColWidths(0, Grid2->ClientWidth());
}

} // namespace cpvornmain
