/*
 * Shows drawings as controls under a tab bar, keeps the shared drawing table in step and turns the
 * controls' signals into command events. The controls, their tags and the tabs share one index,
 * which the table follows, so adding, moving and removing must change them together. A tab change
 * goes through activate() to the table, whose follower calls showCurrent() to set visibility and
 * the active document. A mouse press is offered to panning, an open candidate choice and a grab
 * point before it reaches the running command. Several drawings can be shown side by side in a
 * grid.
 */
#include "FrmDraw.h"

#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwFile.h"
#include "settings/mdlWorkFile.h"
#include "core/mdlDrawingTable.h"
#include "settings/mdlSystemPath.h"
#include "core/clsCommand.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshAreaGrab.h"
#include "data/mdlZshGrab.h"
#include "data/mdlZshGrabEdit.h"
#include "data/mdlZshSnap.h"
#include "sys/MessageService.h"
#include "envdialogs/frmTabNameChange.h"
#include "mdlDrawingTabs.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <QCursor>
#include "mdlOptionStrip.h"
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// The drawing window that follows the drawing table's current drawing.
FrmDraw* g_shown = nullptr;
}  // namespace

FrmDraw::FrmDraw(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    area_ = new QWidget(this);
    // The drawing controls are children of area_ but not in a layout, so its resize events have to
    // be caught to place them.
    area_->installEventFilter(this);
    tabs_ = new QTabBar(this);
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    tabs_->setDocumentMode(true);
    lay->addWidget(area_, 1);
    lay->addWidget(tabs_);
    // The bar reports -1 when its last tab goes, and then there is nothing to activate.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0)
            activate(i);
    });
    // The tab's popup menu: renaming the drawing.
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabs_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int tab = tabs_->tabAt(at);
        if (tab < 0)
            return;
        QMenu menu(this);
        QAction* rename = menu.addAction(QStringLiteral("名称変更"));
        // A dismissed menu returns null, which never equals the action.
        if (menu.exec(tabs_->mapToGlobal(at)) == rename)
            RenameTabByUser(tab);
    });
    // The window created last takes over the follower; an earlier one then shows its drawings
    // directly from activate().
    g_shown = this;
    mdlDrawingTable::SetCurrentDrawingFollower([this](int i) { showCurrent(i); });
}

FrmDraw::~FrmDraw()
{
    // The follower holds this window's pointer and must go with it, but only if no later window
    // has replaced it.
    if (g_shown == this) {
        g_shown = nullptr;
        mdlDrawingTable::SetCurrentDrawingFollower({});
    }
}

// Returns true only when the renaming went through. Leaving the name unchanged counts as no
// renaming, just like closing the dialog without a result of 1.
bool FrmDraw::RenameTabByUser(int index)
{
    if (index < 0 || index >= tabs_->count())
        return false;
    const QString old = tabs_->tabText(index);
    frmTabNameChange dlg(window());
    dlg.txtName->setText(old);
    dlg.gcSetName = old;
    psys::runModal(&dlg);
    if (dlg.gnRet != 1 || dlg.gcSetName == old)
        return false;
    if (!mdlDrawingTabs::RenameDrawingFile(old, dlg.gcSetName)) {
        psys::MessageBox(QStringLiteral("図面の名称を変更できませんでした。"), QStringLiteral("名称変更"), psys::MB_ICONWARNING);
        return false;
    }
    return true;
}

void FrmDraw::SetFreeCursorMode(bool on)
{
    FreeCursorMode = on;
    // With the free cursor on, the release of the pan button goes to the commands and would no
    // longer end a pan, so it is ended here.
    if (on)
        panning_ = false;
}

// The control, table entry and tag are in place before the tab is added, because the first tab
// becomes current at once and its signal already calls activate(0).
int FrmDraw::AddDrawingTab(const QString& name, int kind, int floor, int indexInFloor)
{
    auto* pw = new ::Plotweaver(area_);
    pw->setGeometry(area_->rect());
    pw->hide();
    pw->setObjectName(name);
    Plotweaver.push_back(pw);
    mdlDrawingTable::DrawingEntry entry;
    entry.Kind = short(kind);
    entry.WorkKind = short(mdlSystemPath::WorkKind());
    entry.Floor = short(floor);
    entry.IndexInFloor = short(indexInFloor);
    entry.Name = name;
    entry.Control = pw;
    // Order counts from 1: the control is already in the list, so the first drawing gets 1.
    entry.Order = int(Plotweaver.size());
    mdlDrawingTable::DrawingTable().push_back(entry);
    tags_.append(QString());
    connectControl(pw);
    // The control is fitted to its drawing the first time it is shown, not now while it is hidden.
    fitPending_.push_back(pw);
    pw->installEventFilter(this);
    const int i = tabs_->addTab(name);
    if (Plotweaver.size() == 1)
        activate(0);
    return i;
}

bool FrmDraw::RemoveDrawingTab(const QString& name)
{
    const int i = TabIndex(name);
    if (i < 0)
        return false;
    ::Plotweaver* pw = Plotweaver[size_t(i)];
    // The lists shrink before the tab goes, because removing the current tab signals a change and
    // activate() must then find indexes that match.
    Plotweaver.erase(Plotweaver.begin() + i);
    std::erase(fitPending_, pw);
    auto& table = mdlDrawingTable::DrawingTable();
    if (size_t(i) < table.size())
        table.erase(table.begin() + i);
    tags_.removeAt(i);
    std::erase(together_, pw);
    // The active document belongs to the control, so the global pointer must not outlive it.
    if (mdlGlobal::ActiveDocument() == &pw->Doc())
        mdlGlobal::SetActiveDocument(nullptr);
    // Deletion waits for the event loop, so the pointer stays usable for the rest of this call.
    pw->deleteLater();
    tabs_->removeTab(i);
    // The remaining drawings may have moved down: if tab 0 of three goes while tab 2 is current,
    // the current drawing is now at 1 and the active index has to follow.
    if (!Plotweaver.empty())
        activate(tabs_->currentIndex() < 0 ? 0 : tabs_->currentIndex());
    return true;
}

::Plotweaver* FrmDraw::ActiveControl() const
{
    // The index can be out of range, for instance after the last drawing was removed, and callers
    // then get null.
    if (gnActTabIdx < 0 || size_t(gnActTabIdx) >= Plotweaver.size())
        return nullptr;
    return Plotweaver[size_t(gnActTabIdx)];
}

QString FrmDraw::GetSelectedTabName() const
{
    const int i = tabs_->currentIndex();
    return i < 0 ? QString() : tabs_->tabText(i);
}

// The list ends with an extra empty name that the result does not count: three tabs give four
// entries and return 3.
int FrmDraw::GetTabNames(QStringList& names) const
{
    names.clear();
    for (int i = 0; i < tabs_->count(); ++i)
        names.append(tabs_->tabText(i));
    names.append(QString());
    return tabs_->count();
}

// With equal names the first tab wins; an unknown name gives -1.
int FrmDraw::TabIndex(const QString& name) const
{
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabText(i) == name)
            return i;
    return -1;
}

// Changes the name in the tab, the table and the control together, but touches no file, unlike
// RenameTabByUser().
void FrmDraw::RenameTab(int index, const QString& name)
{
    if (index >= 0 && index < tabs_->count()) {
        tabs_->setTabText(index, name);
        if (size_t(index) < mdlDrawingTable::DrawingTable().size())
            mdlDrawingTable::DrawingTable()[size_t(index)].Name = name;
        Plotweaver[size_t(index)]->setObjectName(name);
    }
}

void FrmDraw::MoveTab(int from, int to)
{
    const int n = int(Plotweaver.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    // The target index counts after the item was taken out: moving 0 to 2 in A, B, C, D gives B,
    // C, A, D. The tags and tabs follow the same rule, so the lists stay aligned.
    auto move = [&](auto& v) {
        auto item = v[size_t(from)];
        v.erase(v.begin() + from);
        v.insert(v.begin() + to, item);
    };
    move(Plotweaver);
    auto& table = mdlDrawingTable::DrawingTable();
    // The table is moved only when it has an entry for each control; otherwise its indexes would
    // not mean the same drawings.
    if (table.size() == size_t(n))
        move(table);
    tags_.move(from, to);
    // The bar stays silent until the order numbers are written; the activate() at the end then
    // brings the current drawing up to date.
    const QSignalBlocker block(tabs_);
    tabs_->moveTab(from, to);
    for (int i = 0; i < n; ++i)
        if (size_t(i) < table.size())
            table[size_t(i)].Order = i + 1;
    activate(tabs_->currentIndex());
}

bool FrmDraw::SetSelectTabName(const QString& name)
{
    const int i = TabIndex(name);
    if (i < 0)
        return false;
    // The bar gives no signal when the tab is already current, so activation is called by hand,
    // and only if TabActivation asks for it.
    if (tabs_->currentIndex() == i) {
        if (TabActivation)
            activate(i);
    } else {
        tabs_->setCurrentIndex(i);
    }
    return true;
}

void FrmDraw::TabSelect(const QString& name)
{
    const int i = TabIndex(name);
    if (i < 0)
        return;
    tabs_->setCurrentIndex(i);
    // This covers a tab that was already current, where the line above has no effect.
    activate(i);
}

// Mode 1 stores the text first, so it returns the new tag; other modes only read. An unknown tab
// gives a null string.
QString FrmDraw::ControlTabTagInfo(int mode, const QString& tabName, const QString& text)
{
    const int i = TabIndex(tabName);
    if (i < 0)
        return QString();
    if (mode == 1)
        tags_[i] = text;
    return tags_[i];
}

void FrmDraw::activate(int index)
{
    if (index < 0 || size_t(index) >= Plotweaver.size())
        return;
    const bool inTable = size_t(index) < mdlDrawingTable::DrawingTable().size();
    if (inTable)
        mdlDrawingTable::SetCurrentDrawing(index);  // shows it through the follower
    // Without a table entry, or when another window owns the follower, setting the current drawing
    // does not reach this window, so it shows the drawing itself.
    if (!inTable || g_shown != this)
        showCurrent(index);
}

void FrmDraw::showCurrent(int index)
{
    if (index < 0 || size_t(index) >= Plotweaver.size())
        return;
    // The active index has to be set first, since applyVisibility() asks ActiveControl() which
    // drawing is current.
    gnActTabIdx = short(index);
    gnActPWIdx = short(index);
    // A drawing outside the ones shown together is shown alone.
    if (std::find(together_.begin(), together_.end(), Plotweaver[size_t(index)]) == together_.end())
        together_.clear();
    applyVisibility();
    if (tabs_->currentIndex() != index) {
        // An unblocked change would call activate() and come back here through the table.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(index);
    }
    mdlGlobal::SetActiveDocument(&Plotweaver[size_t(index)]->Doc());
    // Sent last, so receivers already find the new active document and the visible control.
    emit DrawingActivated(index);
}

int FrmDraw::indexOf(const QObject* control) const
{
    for (size_t i = 0; i < Plotweaver.size(); ++i)
        if (Plotweaver[i] == control)
            return int(i);
    return -1;
}

// The handlers keep the control's pointer and look its index up at each event, because moving or
// removing tabs changes the indexes.
void FrmDraw::connectControl(::Plotweaver* pw)
{
    using namespace mdlManageCommand;
    connect(pw, &::Plotweaver::OnButtonDown, this, [this, pw](int b, double x, double y, int) {
        OnControlMouseDown(indexOf(pw), b, x, y);
    });
    connect(pw, &::Plotweaver::OnButtonUp, this, [this, pw](int b, double x, double y, int) {
        gnActPWIdx = short(indexOf(pw));
        // A release of the pan button ends the pan and is kept from the commands.
        if (b == ButtonTable::Get(2) && !FreeCursorMode) {
            panning_ = false;
            return;
        }
        SendEventAction(EvtButtonUp, QString(), 0, short(b), x, y);
    });
    connect(pw, &::Plotweaver::OnMouseMove, this, [this, pw](int b, double x, double y, int) {
        gnActPWIdx = short(indexOf(pw));
        if (panning_ && b == ButtonTable::Get(2) && !FreeCursorMode) {
            // The view follows the pan button by whole pixels from where it was pressed.
            const QPoint now = pw->mapFromGlobal(QCursor::pos());
            // Units per pixel come from the area at the press; the lower limit of 1 avoids
            // dividing by a zero width.
            const double upp = (panArea_[2] - panArea_[0]) / std::max(1, pw->width());
            // The shift is measured in pixels from the press, because drawing coordinates change
            // with the view being moved. With 400 units across 800 pixels, 20 pixels to the right
            // give 10 units, and the area goes 10 to the left so that the figures follow the hand.
            // The vertical sign is opposite because pixel rows count downwards.
            const double dx = (now.x() - panPressPx_.x()) * upp, dy = (now.y() - panPressPx_.y()) * upp;
            pw->SetViewArea(panArea_[0] - dx, panArea_[1] + dy, panArea_[2] - dx, panArea_[3] + dy);
            pw->ReDraw();
            return;
        }
        gdMsMoveX = x;
        gdMsMoveY = y;
        emit CursorMoved(x, y);
        SendEventAction(EvtMove, QString(), 0, short(b), x, y);
    });
    connect(pw, &::Plotweaver::OnMouseWheel, this, [this, pw](int delta, int, int) {
        gnActPWIdx = short(indexOf(pw));
        // Wheel turns are ignored while a dialog is busy.
        if (delta == 0 || mdlOptionStrip::DialogBusy())
            return;
        emit WheelZoom(delta > 0 ? 26 : 27);
    });
    connect(pw, &::Plotweaver::OnKeyDown, this, [this](int key, int shift) { emit ControlKeyDown(key, shift); });
    connect(pw, &::Plotweaver::OnGrabSelected, this,
            [pw](int handle, double x, double y) { mdlZshGrabEdit::HandleGrabSelected(pw, handle, x, y); });
    connect(pw, &::Plotweaver::OnGrabBeforeUpdate, this, [this, pw](int, double x, double y) {
        // The flag is cleared at the end of OnGrabUpdated, so until then a further notice leaves
        // the stored position alone.
        if (gbGrabUpDate)
            return;
        mdlZshSnap::SnapPoint(x, y, false, pw);
        gbGrabUpDate = true;
        grabUpdatePos_[0] = x;
        grabUpdatePos_[1] = y;
        // For an area grab the control's point is not fixed here; the stored position is applied
        // to the polyline after the update.
        if (mdlZshGrab::Grab().AreaGrab.ElementNumber == 0)
            pw->FixGrabPointPos(x, y);
    });
    connect(pw, &::Plotweaver::OnGrabUpdated, this, [this, pw](int handle, bool reversed) {
        if (mdlZshGrab::Grab().AreaGrab.ElementNumber != 0) {
            int stretched = 0;
            if (mdlZshAreaGrab::ApplyPolylineAreaGrab(grabUpdatePos_[0], grabUpdatePos_[1], handle, pw, stretched))
                pw->Doc().AddSelect(stretched);
        }
        mdlZshGrabEdit::HandleGrabUpdated(pw, handle, reversed);
        if (ICommandHost* h = CommandHost())
            h->SetInputKeyMode(false);
        gbGrabUpDate = false;
    });
}

// The tests are in order of precedence, and each one that takes the press returns, so a press has
// just one receiver. A negative index leaves gnActPWIdx as it was.
void FrmDraw::OnControlMouseDown(int index, int button, double x, double y)
{
    using namespace mdlManageCommand;
    if (index >= 0)
        gnActPWIdx = short(index);
    SnapSuppressed = 0;
    // The pan button belongs to the window unless the free cursor is on.
    if (button == ButtonTable::Get(2) && !FreeCursorMode) {
        if (::Plotweaver* pw = index >= 0 ? Plotweaver[size_t(index)] : nullptr) {
            // The view from before the pan is stored so that it can be gone back to.
            storePreviousView(pw);
            panning_ = true;
            panPressPx_ = pw->mapFromGlobal(QCursor::pos());
            pw->GetViewArea(panArea_[0], panArea_[1], panArea_[2], panArea_[3]);
        }
        return;
    }
    // An open choice among several candidates takes the press: left shows the next, right
    // accepts, and the command hears of an accepted choice as a value with button 0.
    CandidateRelay* relay = CurrentCandidateRelay();
    // A single candidate needs no choice, so the press then goes on to the command as usual.
    if (CommandStackDepth() > 0 && relay && relay->CandidateCount() > 1) {
        if (relay->CycleCandidateHighlight(button))
            SendEventAction(EvtValue, CommandKeyword::CandidateOK, 0, 0, x, y);
        return;
    }
    // A grab point being handled takes the pick-button click as its new place.
    int grabHandle = 0;
    // This applies only with no command running, and not while the control itself reports a grab
    // selection.
    if (CommandStackDepth() == 0 && button == ButtonTable::Get(1) && mdlZshGrabEdit::GetCurrentGrabHandle(grabHandle)
        && grabHandle != 0 && index >= 0 && !Plotweaver[size_t(index)]->IsGrabSelect()) {
        ::Plotweaver* pw = Plotweaver[size_t(index)];
        mdlZshSnap::SnapPoint(x, y, false, pw);
        if (!mdlZshGrabEdit::HandleGrabPointClick(pw, grabHandle, x, y))
            psys::Beep();
        return;
    }
    SendEventAction(EvtButtonDown, CommandKeyword::RealPress, 0, short(button), x, y);
}

int FrmDraw::DrawingKindAt(int index) const { return mdlDrawingTable::GetDrawingKindAt(index); }

QString FrmDraw::name(int index) const { return index >= 0 && index < tabs_->count() ? tabs_->tabText(index) : QString(); }

bool FrmDraw::isModified(int index) const
{
    return index >= 0 && size_t(index) < Plotweaver.size() && mdlDrawingTable::IsDrawingModified(Plotweaver[size_t(index)]);
}

void FrmDraw::setModified(int index, bool modified)
{
    if (index < 0 || size_t(index) >= Plotweaver.size())
        return;
    if (modified)
        mdlDrawingTable::SetDrawingModified(Plotweaver[size_t(index)]);
    else
        mdlDrawingTable::ClearDrawingModified(Plotweaver[size_t(index)]);
}

bool FrmDraw::save(int index, const QString& path, QString* error)
{
    if (index < 0 || size_t(index) >= Plotweaver.size())
        return false;
    // Automatic backups need no copy of the backup they replace.
    const bool backup = path.endsWith(QStringLiteral("._bk"));
    return PwFile::SaveFile(Plotweaver[size_t(index)]->Doc(), path, error, !backup);
}

// The first drawing with the current name is taken; when none matches, both outputs keep their
// values.
bool FrmDraw::currentFloorPosition(int& floor, int& indexInFloor) const
{
    const QString current = name(gnActTabIdx);
    const auto& floors = mdlWorkFile::Current().Floors;
    for (int f = 0; f < floors.size(); ++f)
        for (int d = 0; d < floors[f].Drawings.size(); ++d)
            if (floors[f].Drawings[d].Name == current) {
                floor = f;
                indexInFloor = d;
                return true;
            }
    return false;
}

// The current drawing is included even when it is not named. If it remains the only one, the group
// is emptied and it fills the area alone.
void FrmDraw::ShowTogether(const QStringList& names)
{
    ::Plotweaver* current = ActiveControl();
    together_.clear();
    for (size_t i = 0; i < Plotweaver.size(); ++i)
        if (Plotweaver[i] == current || names.contains(tabs_->tabText(int(i))))
            together_.push_back(Plotweaver[i]);
    if (together_.size() < 2)
        together_.clear();
    applyVisibility();
}

QStringList FrmDraw::ShownTogether() const
{
    QStringList out;
    for (::Plotweaver* pw : together_)
        out << tabs_->tabText(indexOf(pw));
    return out;
}

void FrmDraw::applyVisibility()
{
    ::Plotweaver* current = ActiveControl();
    // Sized before shown, so a first showing fits the real size.
    layoutControls();
    // Drawings that leave the view are hidden before the others are shown.
    for (::Plotweaver* pw : Plotweaver) {
        const bool shown = pw == current || std::find(together_.begin(), together_.end(), pw) != together_.end();
        if (!shown)
            pw->hide();
    }
    for (::Plotweaver* pw : Plotweaver)
        if (pw == current || std::find(together_.begin(), together_.end(), pw) != together_.end())
            pw->show();
}

void FrmDraw::layoutControls()
{
    const QRect all = area_->rect();
    // Controls outside the group get the full area even while hidden, so they have their size when
    // their turn comes.
    for (::Plotweaver* pw : Plotweaver)
        if (std::find(together_.begin(), together_.end(), pw) == together_.end())
            pw->setGeometry(all);
    const int n = int(together_.size());
    if (n < 2)
        return;
    // A grid as square as the count allows, in tab order.
    const int cols = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + cols - 1) / cols;
    for (int i = 0; i < n; ++i) {
        const int r = i / cols, c = i % cols;
        // Both edges are computed from the whole width, so neighbours meet without gaps: 100
        // pixels in 3 columns give edges at 0, 33, 66 and 100.
        const int x0 = all.x() + all.width() * c / cols, x1 = all.x() + all.width() * (c + 1) / cols;
        const int y0 = all.y() + all.height() * r / rows, y1 = all.y() + all.height() * (r + 1) / rows;
        together_[size_t(i)]->setGeometry(QRect(x0, y0, x1 - x0, y1 - y0));
    }
}

// Watches the area for resizing and the controls for their first showing. A control leaves the
// waiting list when shown, so later showings keep the user's view.
bool FrmDraw::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_ && event->type() == QEvent::Resize) {
        layoutControls();
        return false;
    }
    if (event->type() == QEvent::Show) {
        auto it = std::find(fitPending_.begin(), fitPending_.end(), watched);
        if (it != fitPending_.end()) {
            fitPending_.erase(it);
            // After the stack has given the control its geometry.
            ::Plotweaver* pw = static_cast<::Plotweaver*>(watched);
            // The control is the timer's context, so the call is dropped if the control is deleted
            // first.
            QTimer::singleShot(0, pw, [pw] { pw->ZoomFit(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmDraw::storePreviousView(::Plotweaver* pw)
{
    mdlGlobal::ViewArea& v = mdlGlobal::PreviousViewArea();
    pw->GetViewArea(v.X1, v.Y1, v.X2, v.Y2);
}
