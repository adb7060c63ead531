/*
 * Lists catalogue entries by name and draws the selected one as a preview, which decides whether
 * it may be confirmed. The caller must call SetDispInformation before showing the dialog; it fills
 * the list and may preselect a name. Each selection goes through SelectRow to previewPart or
 * previewPipe, and success there sets gcSelName and enables cmdOK. The outcome is in gnEndType: 1
 * for confirmed, 0 for cancelled, -1 for deletion.
 */
#include "frmUsubPartEdit.h"

#include "mdlPanelRecords.h"
#include "core/mdlGlobal.h"
#include "data/mdlZshRubber.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "sys/MessageService.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using mdlDialogHost::px;

// Group name for the preview's elements. The preview methods pass a local copy, so the shared
// constant is not exposed to the drawing calls.
const QString frmUsubPartEdit::kPreviewGroup = QStringLiteral("==preview==");

namespace {
constexpr int kPreviewAreaWidth = 2400;  // twips: 6135 − 3735
bool workIsSewer() { return mdlSystemPath::WorkKind() == 1; }
}  // namespace

frmUsubPartEdit::frmUsubPartEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUsubPartEdit"));
    setWindowTitle(QStringLiteral("部品指定"));
    lstSpecialName = new QListWidget(this);
    lstSpecialName->setObjectName(QStringLiteral("lstSpecialName"));
    lstSpecialName->setMinimumWidth(px(3000));
    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdDelete = new QPushButton(QStringLiteral("項目削除"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->hide();
    cmdPreview = new QPushButton(QStringLiteral("プレビュー切替 ⇔"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    const char* titles[2] = {"平面プレビュー", "立面プレビュー"};
    auto* views = new QVBoxLayout;
    // Index 0 is the plan and 1 the elevation. The preview methods clear both but draw into the
    // plan.
    for (int i = 0; i < 2; ++i) {
        frmView[i] = new QGroupBox(QString::fromUtf8(titles[i]), this);
        frmView[i]->setObjectName(QStringLiteral("frmView(%1)").arg(i));
        CADView[i] = new Plotweaver(frmView[i]);
        CADView[i]->setObjectName(QStringLiteral("CADView(%1)").arg(i));
        CADView[i]->setFixedSize(px(kPreviewAreaWidth) - 10, px(1800));
        auto* l = new QVBoxLayout(frmView[i]);
        l->addWidget(CADView[i]);
        views->addWidget(frmView[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* main = new QHBoxLayout;
    main->addWidget(lstSpecialName);
    main->addLayout(views);
    auto* all = new QVBoxLayout(this);
    all->addLayout(main);
    all->addLayout(buttons);
    // Ties the window to its layout's size, so it shrinks and grows when TogglePreview hides or
    // shows the views.
    all->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmUsubPartEdit::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmUsubPartEdit::reject);
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        // Deletion closes with the same dialog result as cancel, so the caller has to look at
        // gnEndType to tell them apart.
        gnEndType = -1;
        cmdOK->setEnabled(false);
        done(Rejected);
    });
    connect(cmdPreview, &QPushButton::clicked, this, &frmUsubPartEdit::TogglePreview);
    connect(lstSpecialName, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { SelectRow(lstSpecialName->row(it)); });
    connect(lstSpecialName, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        SelectRow(lstSpecialName->row(it));
        accept();
    });

    // Load.
    prepared_ = busy_ = false;
    gbPreviewArea = true;
    gnSelTabKey = -1;
    cmdOK->setEnabled(false);
    mdlZshRubber::RedrawViewMarks(true);
    for (short i = 0; i < 2; ++i) {
        Plotweaver* v = CADView[i];
        // Set before InitPreviewControl, so a view whose initialisation fails still has a defined
        // area though it skips the settings below.
        v->SetDrawArea(0, 0, 20000, 14000, 0.02);
        v->SetViewArea(0, 0, 20000, 14000);
        v->ReDraw();
        if (!mdlDialogHost::InitPreviewControl(v, i))
            continue;
        v->DrawAreaColor(v->BackColor());
        v->SetGridMode(false, false);
        v->Doc().CursorSize(0);
        v->CursorType(0);
        v->SetCursorAngle(0, 90);
    }
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

frmUsubPartEdit::~frmUsubPartEdit()
{
    rowNames_.clear();
    rowKinds_.clear();
}

// Fills the list from the catalogue. Mode 0 takes entries of kind 1; the other modes take kind 2.
// Mode 2 narrows these to the current toolbox page, mode 3 to text kinds 0 and 1, mode 4 to text
// kinds 2 to 4, and any other mode lists them all.
void frmUsubPartEdit::SetDispInformation(const QString& cEditPartName, short, bool bDeleteFlg, short nListMode)
{
    // Tells showEvent that the dialog may be shown.
    prepared_ = true;
    mode_ = nListMode;
    lstSpecialName->clear();
    rowNames_.clear();
    rowKinds_.clear();
    const QString page = mdlDialogHost::CurrentToolboxPage();
    const QVector<mdlToolboxCatalog::CatalogEntry>& table = mdlToolboxCatalog::Catalog(-1);
    for (int i = 0; i < table.size(); ++i) {
        const mdlToolboxCatalog::CatalogEntry& e = table[i];
        int kind = -1;
        if (nListMode == 0) {
            if (e.Kind != 1)
                continue;
        } else {
            if (e.Kind != 2)
                continue;
            // A copy goes into the call, which keeps the loop counter out of its reach.
            int index = i;
            kind = mdlToolboxCatalog::GetCatalogTextKind(e.Name, index);
            if (nListMode == 2 && e.Page != page)
                continue;
            if (nListMode == 3 && kind != 0 && kind != 1)
                continue;
            if (nListMode == 4 && kind != 2 && kind != 3 && kind != 4)
                continue;
        }
        // The two vectors and the list widget grow together, so one row number serves all three.
        // In mode 0 the kind stays -1 and is not consulted.
        rowNames_ << e.Name;
        rowKinds_ << kind;
        lstSpecialName->addItem(e.Name);
    }
    // The first match, ignoring case, is selected and previewed at once, so the dialog can open
    // ready to confirm. An unknown or empty name selects nothing.
    for (int r = 0; r < rowNames_.size(); ++r)
        if (!cEditPartName.isEmpty() && rowNames_[r].compare(cEditPartName, Qt::CaseInsensitive) == 0) {
            SelectRow(r);
            break;
        }
    cmdDelete->setVisible(bDeleteFlg);
}

// Makes a row current and previews it. The name is taken over just when the preview succeeds, and
// a failed one disables cmdOK, so an entry that cannot be drawn cannot be confirmed.
void frmUsubPartEdit::SelectRow(int row)
{
    if (row < 0 || row >= rowNames_.size()) {
        cmdOK->setEnabled(false);
        return;
    }
    lstSpecialName->setCurrentRow(row);
    const QString name = rowNames_[row];
    bool drawn = false;
    if (mode_ == 0) {
        drawn = previewPart(name);
    } else {
        const int kind = rowKinds_[row];
        // Text kinds 0 and 1 are drawn as pipes, 2 to 4 as parts; any other kind is left undrawn
        // and so cannot be confirmed.
        if (kind == 0 || kind == 1)
            drawn = previewPipe(name);
        else if (kind >= 2 && kind <= 4)
            drawn = previewPart(name);
    }
    if (drawn)
        gcSelName = name;
    cmdOK->setEnabled(drawn);
    for (Plotweaver* v : CADView)
        v->ZoomFit();
}

// Finds the entry's file, opens it and draws the part at the origin of the plan view. Every step
// that fails returns false, and gcSelFile is set at the very end, so it names the last part that
// was drawn.
bool frmUsubPartEdit::previewPart(const QString& name)
{
    // A call arriving while a preview is running gives up before the guard below exists, so it
    // cannot clear the running call's flag.
    if (busy_)
        return false;
    busy_ = true;
    // Lowers the flag on every way out, including the early returns; otherwise one failure would
    // block all later previews.
    auto done = qScopeGuard([this] { busy_ = false; });
    mdlToolboxCatalog::CatalogEntry entry;
    if (!mdlToolboxCatalog::FindCatalogEntry(name, entry))
        return false;
    mdlSelmPart::PartRecord rec;
    mdlPanelRecords::PartFromCatalog(entry, rec);
    short code = workIsSewer() ? 410 : 200;
    QString path;
    if (!mdlManageFileIO::FindPartFilePath(code, rec.PartName, path))
        return false;
    mdlManageFileIO::PartFileDefinition def;
    if (!mdlManageFileIO::OpenPartInfoFile(path, def))
        return false;
    // Clearing waits until the file has been opened, so an entry without a usable file leaves the
    // former drawing in view.
    for (Plotweaver* v : CADView)
        v->Doc().Clear();
    QString group = kPreviewGroup;
    int count = 0;
    std::vector<int> elms;
    if (!mdlSelmPart::CreatePartElement(rec, code, 0, 0, CADView[0], group, count, elms))
        return false;
    // The elevation preview comes with the elevation drawings; the plan alone counts for now.
    gcSelFile = path;
    return true;
}

// Draws a sample pipe of the entry in the plan view. Unlike previewPart it leaves gcSelFile alone,
// as no part file is involved.
bool frmUsubPartEdit::previewPipe(const QString& name)
{
    if (busy_)
        return false;
    busy_ = true;
    auto done = qScopeGuard([this] { busy_ = false; });
    mdlToolboxCatalog::CatalogEntry entry;
    if (!mdlToolboxCatalog::FindCatalogEntry(name, entry))
        return false;
    mdlSelmPipe::PipeRecord rec;
    mdlPanelRecords::PipeFromCatalog(entry, rec);
    rec.AxisType = 2;
    // The sample lies flat, from (0, 0) to (1000, 0).
    rec.StartX = rec.StartY = rec.EndY = 0;
    rec.EndX = 1000;
    const short code = workIsSewer() ? 300 : 100;
    for (Plotweaver* v : CADView)
        v->Doc().Clear();
    QString group = kPreviewGroup;
    int count = 0;
    std::vector<int> elms;
    if (!mdlSelmPipe::CreatePipeElement(rec, code, CADView[0], group, count, elms))
        return false;
    // The record is stored with the group before the hidden-pipe refresh goes over the drawing.
    mdlSelmPipe::WritePipeGroup(group, code, rec, CADView[0]);
    short kind = 0;
    mdlSelmHidePipe::RefreshDrawingHiddenPipes(CADView[0], kind, false, 0, 0, false, false);
    return true;
}

// Hides or shows both views together, and does nothing while a preview is being drawn.
void frmUsubPartEdit::TogglePreview()
{
    if (busy_)
        return;
    gbPreviewArea = !gbPreviewArea;
    frmView[0]->setVisible(gbPreviewArea);
    frmView[1]->setVisible(gbPreviewArea);
}

void frmUsubPartEdit::accept()
{
    // A double click comes here directly and not through the button, so the button's state has to
    // be checked again.
    if (!cmdOK->isEnabled())
        return;
    gnEndType = 1;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    cmdOK->setEnabled(false);
    QDialog::accept();
}

// Escape arrives here as well as the cancel button. gnEndType keeps the 0 that showEvent gave it.
void frmUsubPartEdit::reject()
{
    cmdOK->setEnabled(false);
    QDialog::reject();
}

void frmUsubPartEdit::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Reset at each showing, so the result of an earlier run cannot be taken for this one.
    gnEndType = 0;
    if (!prepared_) {
        psys::MessageBox(QStringLiteral("内部エラーが発生しました。"), QStringLiteral("内部エラー"), psys::MB_ICONWARNING);
        done(Rejected);
    }
}

void frmUsubPartEdit::changeEvent(QEvent* e)
{
    // When the visible window loses activation the choice must be renewed: cmdOK stays off until
    // SelectRow has drawn a preview again.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        cmdOK->setEnabled(false);
    QDialog::changeEvent(e);
}
