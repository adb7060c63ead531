/*
 * Builds the main window and connects the drawing area, menus, toolbars, status bar and input box
 * to the command runner. The window registers itself as command host and its FrmDraw as the
 * drawing store, so running commands reach the active drawing through the Control methods here.
 * Menu items, toolbar buttons and popup panels all end in runItem, while keys pass through
 * HandleDrawKey to a view change, an event for the running command or a new command.
 * StartInitialize creates the tabs and loads the drawings, and RebuildCommandMenus fills the menus
 * and toolboxes from the definitions of the work and drawing kind. Most calls on the active
 * drawing do nothing when there is none.
 */
#include "frmMain.h"

#include "FrmDraw.h"
#include "frmMainPopup.h"
#include "plotweaver/Plotweaver.h"
#include "core/mdlGlobal.h"
#include "data/mdlZshGrab.h"
#include "data/mdlZshInput.h"
#include "mdlDrawingTabs.h"
#include "mdlOptionStrip.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlMenuFile.h"
#include "plotweaver/PwFile.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlWorkFile.h"
#include "data/mdlUniqueSetLine.h"
#include "data/mdlUniqueSetPart.h"
#include "sys/MessageService.h"
#include "envdialogs/frmGridSetting.h"
#include "data/mdlZsh2.h"
#include <QPushButton>
#include "envdialogs/frmMainSetScale.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QDir>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMenu>
#include <QCursor>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace mdlManageCommand;

namespace {

// A status panel that answers clicks.
class ClickLabel : public QLabel {
public:
    std::function<void()> onClick;
    using QLabel::QLabel;

protected:
    // The event is not examined, so a press of any mouse button runs the action.
    void mousePressEvent(QMouseEvent*) override
    {
        // Calling an empty std::function throws, and the panels made without an action leave
        // onClick empty.
        if (onClick)
            onClick();
    }
};

// Makes a sunken status panel owned by parent. With no click action given it only displays text.
QLabel* panel(QWidget* parent, const QString& text, std::function<void()> click = {})
{
    auto* l = new ClickLabel(text, parent);
    l->onClick = std::move(click);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(64);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The File menu's end entry; no drawing command has the number.
constexpr int kProgramEndCommand = 199;

class clsCmdProgramEnd : public clsCommand {
public:
    // The host is reached through QObject because its interface is not itself a widget. With no
    // host, or one that is no widget, nothing is queued. The window is also the timer's context,
    // so the close is dropped if the window is destroyed first.
    bool Execute(FrmDraw*) override
    {
        // Once the command has left the stack, through the close path the window's own close
        // takes.
        if (auto* w = qobject_cast<QWidget*>(dynamic_cast<QObject*>(CommandHost())))
            QTimer::singleShot(0, w, [w] { w->close(); });
        return true;
    }
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};

// The position is the value of SelectPoly, 0 to 2. cycleSelectMode wraps at three, so a new text
// here needs its modulus changed too.
const QStringList kSelectModeTexts = {QStringLiteral("通常選択"), QStringLiteral("点列一部"), QStringLiteral("点列全体")};

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("vorn3"));
    auto* centre = new QWidget(this);
    auto* lay = new QVBoxLayout(centre);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(2);

    auto* top = new QHBoxLayout;
    lblCommandName_ = new QLabel(centre);
    lblCommandName_->setMinimumWidth(140);
    lblCommandName_->setFrameShape(QFrame::Panel);
    lblCommandName_->setFrameShadow(QFrame::Sunken);
    lblGuidance_ = new QLabel(IdlePrompt, centre);
    lblGuidance_->setFrameShape(QFrame::Panel);
    lblGuidance_->setFrameShadow(QFrame::Sunken);
    imInput_ = new QLineEdit(centre);
    imInput_->setObjectName(QStringLiteral("imInput"));
    imInput_->setMaximumWidth(220);
    imInput_->setPlaceholderText(QStringLiteral("座標・数値入力"));
    top->addWidget(lblCommandName_);
    top->addWidget(lblGuidance_, 1);
    top->addWidget(imInput_);
    lay->addLayout(top);

    draw_ = new FrmDraw(centre);
    lay->addWidget(draw_, 1);

    property_ = new QLineEdit(centre);
    property_->setReadOnly(true);
    property_->setPlaceholderText(QStringLiteral("プロパティ情報"));
    // Whatever text the grab code reports lands in the read-only line under the drawing.
    mdlZshGrab::SetPropertyTextSink([this](const QString& t) { UpdatePropertyText(t); });
    lay->addWidget(property_);
    setCentralWidget(centre);

    // The panels must exist before the connections below, because their handlers and UpdateStatus
    // write to the labels straight away.
    buildStatusBar();

    connect(imInput_, &QLineEdit::returnPressed, this, &frmMain::inputReturn);
    // The input code reaches the box only through these closures, which read, clear and focus it
    // and ask the drawing for a grab update. They hold this window, so the destructor replaces
    // them with an empty set.
    mdlZshInput::SetInputBox({[this] { return imInput_->text(); }, [this] { imInput_->clear(); },
                              [this] { imInput_->setFocus(); }, [this] { draw_->gbGrabUpDate = true; }});
    connect(draw_, &FrmDraw::ControlKeyDown, this, [this](int key, int shift) { HandleDrawKey(key, shift); });
    connect(draw_, &FrmDraw::DrawingActivated, this, [this](int) { UpdateStatus(); });
    connect(draw_, &FrmDraw::CursorMoved, this, [this](double x, double y) { lblCursor_->setText(CursorPositionText(x, y)); });
    // The wheel signal carries only the zoom number. The point comes from the last mouse position
    // that draw_ keeps.
    connect(draw_, &FrmDraw::WheelZoom, this,
            [this](int number) { ZoomViewAtPoint(number, active(), draw_->gdMsMoveX, draw_->gdMsMoveY); });
    SetCommandHost(this);
    // The check keeps a second main window in the same process from registering the number again.
    if (!IsCommandRegistered(kProgramEndCommand))
        RegisterCommand(kProgramEndCommand, [] { return std::make_unique<clsCmdProgramEnd>(); });
    ButtonTable::InitButtonCodes();
    LoadButtonImages();
    mdlManageFileIO::SetDrawingStore(draw_);

    systemTimer_ = new QTimer(this);
    // One tick a second, which is what lets onSystemTimer count ticks as seconds.
    systemTimer_->setInterval(1000);
    connect(systemTimer_, &QTimer::timeout, this, &frmMain::onSystemTimer);
    systemTimer_->start();
}

void frmMain::onSystemTimer()
{
    // The automatic backup: <project>/Backup/<name>._bk once the interval has passed.
    const auto& sys = mdlSystemFile::System();
    // These ticks are skipped, not counted, and the count so far is kept. A long command therefore
    // delays the backup by its own length and no backup runs in the middle of a command.
    if (!mdlGlobal::ProgramReady() || sys.AutoSaveFlags[0] == 0 || CommandStackDepth() > 0) {
        return;
    }
    // With an interval of 300, ticks 1 to 299 return here and the 300th saves. An interval below
    // one second is treated as one, so it saves on every counted tick.
    if (++secondsSinceBackup_ < std::max(1.0, sys.AutoSaveInterval))
        return;
    secondsSinceBackup_ = 0;
    mdlManageFileIO::SaveBackupCopy();
}

// The child widgets are deleted by the base class after this body, so draw_ is still valid here
// and can be compared with the registered store.
frmMain::~frmMain()
{
    mdlZshInput::SetInputBox({});
    mdlDrawingTable::DrawingTable().clear();
    mdlDrawingTable::SetCurrentDrawingIndex(-1);
    // The store is withdrawn only if it is still this window's, so one registered later by another
    // window stays.
    if (mdlManageFileIO::Store() == draw_)
        mdlManageFileIO::SetDrawingStore(nullptr);
    // Commands are cancelled while the host is still set, so whatever they call on it as they end
    // still reaches this window.
    if (CommandHost() == this) {
        CancelAllCommands();
        SetCommandHost(nullptr);
    }
}

QString frmMain::CursorPositionText(double x, double y)
{
    // Values that would round to zero are replaced by zero, so a tiny negative does not show as
    // "-0.00": -0.003 gives "0.00", while -0.006 gives "-0.01".
    auto f = [](double v) { return QString::number(std::abs(v) < 0.005 ? 0.0 : v, 'f', 2); };
    return QStringLiteral("X: %1  Y: %2").arg(f(x), f(y));
}

// Images are keyed by lower-case file name without the last suffix, the same form toolActions
// looks up. If two files share that key, the one listed later replaces the other. A missing folder
// leaves the list empty and the buttons show text only.
void frmMain::LoadButtonImages()
{
    ButtonImageList.clear();
    const QDir dir(mdlSystemPath::SystemInfFile(QStringLiteral("Menu/Image")));
    for (const QFileInfo& fi : dir.entryInfoList({QStringLiteral("*.png"), QStringLiteral("*.bmp")}, QDir::Files)) {
        const QIcon icon(fi.absoluteFilePath());
        if (!icon.isNull())
            ButtonImageList.insert(fi.completeBaseName().toLower(), icon);
    }
}

// Creates the panels once; their texts are refreshed by UpdateStatus. The mode panels are
// permanent widgets, which Qt keeps at the right end, and the environment labels go in as ordinary
// widgets at the left.
void frmMain::buildStatusBar()
{
    QStatusBar* sb = statusBar();
    // The cursor's drawing coordinates, left of the mode panels.
    lblCursor_ = panel(this, CursorPositionText(0, 0));
    lblCursor_->setObjectName(QStringLiteral("lblCursorPosition"));
    lblCursor_->setMinimumWidth(190);
    sb->addPermanentWidget(lblCursor_);
    lblGrid_ = panel(this, QStringLiteral("方眼OFF"));
    lblAngle_ = panel(this, QStringLiteral("角度OFF"));
    lblSnap_ = panel(this, QStringLiteral("ｽﾅｯﾌﾟ自動"), [this] {
        AutoSnapSwitch = AutoSnapSwitch ? 0 : 1;
        UpdateStatus();
    });
    lblSel_ = panel(this, kSelectModeTexts[0], [this] { cycleSelectMode(); });
    lblAdd_ = panel(this, QStringLiteral("追加OFF"), [this] { toggleAddMode(); });
    lblLayer_ = panel(this, QStringLiteral("レイヤ 0"));
    lblScale_ = panel(this, QStringLiteral("1/100"), [this] {
        // Dropped over the panel; it applies and closes itself.
        auto* picker = new frmMainSetScale(this);
        // show() returns at once, so the picker cannot live on the stack and has to delete itself
        // when it closes.
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->setGeometry(QRect(lblScale_->mapToGlobal(QPoint(0, 0)), QSize(std::max(lblScale_->width(), 90), lblScale_->height())));
        picker->show();
    });
    lblColour_ = panel(this, QStringLiteral("線色"), [this] {
        frmMainSetColor picker(this);
        // Placed by its own height above the panel, because the status bar is at the bottom of the
        // window.
        picker.move(lblColour_->mapToGlobal(QPoint(0, -picker.sizeHint().height())));
        psys::runModal(&picker);
        // A negative colour means none was picked, and neither the setting nor the drawing is
        // touched.
        if (picker.gnSetCol < 0)
            return;
        // The panel is repainted only when the main colour changes, but the active drawing is
        // given the colour in either case, since its own line colour may differ from the main one.
        const bool changed = picker.gnSetCol != mdlGlobal::MainWindowColour();
        mdlGlobal::MainWindowColour() = picker.gnSetCol;
        if (changed)
            ChangeSysEnv();
        if (::Plotweaver* pw = active())
            pw->Doc().LineColor(picker.gnSetCol);
        FocusInputBox();
    });
    lblColour_->setObjectName(QStringLiteral("lblColour"));
    lblColour_->setAutoFillBackground(true);
    // The drawing's paper: the picker fills its list, then drops over the panel.
    lblPaper_ = panel(this, mdlNumber::GetPaperSizeName(mdlGlobal::CurrentDrawingSettings().Paper), [this] {
        auto* picker = new frmMainSetPaper(this);
        picker->setAttribute(Qt::WA_DeleteOnClose);
        // Codes 1 to 23 fill rows 0 to 22, so a row is its code minus one; paper code 3 selects
        // row 2 below.
        for (int code = 1; code <= 23; ++code)
            picker->cmbList->addItem(mdlNumber::GetPaperSizeName(code));
        picker->cmbList->setCurrentIndex(mdlGlobal::CurrentDrawingSettings().Paper - 1);
        picker->setGeometry(QRect(lblPaper_->mapToGlobal(QPoint(0, 0)), QSize(std::max(lblPaper_->width(), 90), lblPaper_->height())));
        picker->show();
    });
    lblPaper_->setObjectName(QStringLiteral("lblPaper"));
    // The open drawing phase, plan or completion; the mode picker switches it or copies the plan over.
    lblPhase_ = panel(this, QStringLiteral("申請"), [this] {
        mdlZsh2::ClosePopupPanel();
        frmMainSetMode picker(this);
        picker.lblMode[1]->setText(QStringLiteral("竣工へコピー"));
        picker.move(lblPhase_->mapToGlobal(QPoint(0, -picker.sizeHint().height())));
        psys::runModal(&picker);
        // Mode 1 starts command 1279 by its number alone. Mode 2 needs a start record because
        // command 1280 also takes a parameter text. Closing the picker with another value starts
        // nothing.
        if (picker.gnMode == 1) {
            mdlManageCommand::ExecuteCommand(1279);
        } else if (picker.gnMode == 2) {
            CommandStartRecord r;
            r.CMDID = 1280;
            r.ParamText = QStringLiteral("ラベル");
            mdlManageCommand::ExecuteCommand(r);
        }
    });
    lblPhase_->setObjectName(QStringLiteral("lblDrawingPhase"));
    // The list order is the order of the panels on the bar. The grid button is added inside the
    // loop so that it stands directly after the grid panel.
    for (QLabel* l : {lblGrid_, lblAngle_, lblSnap_, lblSel_, lblAdd_, lblLayer_, lblScale_, lblPaper_, lblColour_, lblPhase_}) {
        sb->addPermanentWidget(l);
        if (l == lblGrid_) {
            // The grid presets and the active drawing's grid.
            auto* grid = new QPushButton(QStringLiteral("設定"), this);
            grid->setObjectName(QStringLiteral("cmdGridSetting"));
            grid->setFlat(true);
            connect(grid, &QPushButton::clicked, this, [this] {
                mdlZsh2::ClosePopupPanel();
                frmGridSetting2 dlg(this);
                psys::runModal(&dlg);
                // The dialog may have switched the grid, so the panel texts are read again from
                // the drawing.
                UpdateStatus();
            });
            sb->addPermanentWidget(grid);
        }
    }
    // The drawing-environment locks the reshape commands set and clear.
    const QStringList env = {QStringLiteral(" 直交"), QStringLiteral(" 平行"), QStringLiteral(" 垂直"),
                             QStringLiteral(" 延長"), QStringLiteral(" 中点"), QStringLiteral(" 交点"),
                             QStringLiteral(" 端点"), QStringLiteral(" 角度補正：相対")};
    // A label's position here is the type number SetDrawEnvLock takes: 0 is the first text and 7
    // the last. Reordering the list would make commands switch the wrong label.
    for (const QString& t : env) {
        QLabel* l = panel(this, t);
        l->setEnabled(false);
        l->setVisible(false);
        lblEnvDraw_.append(l);
        sb->addWidget(l);
    }
}

::Plotweaver* frmMain::active() const { return draw_->ActiveControl(); }

// Opens the project's drawings and returns false when the work file yields no tab. The tabs come
// first, then every control is initialised, then the saved files are read; initialising after the
// read would run over a loaded drawing. A file that fails to load is reported, and its tab stays
// while the rest go on loading.
bool frmMain::StartInitialize()
{
    // With gbStartFlg clear and controls already present there is nothing left to do. With it set
    // the whole sequence runs again, adding only the tabs that are missing.
    if (!gbStartFlg && !draw_->Plotweaver.empty())
        return true;
    const auto& floors = mdlWorkFile::Current().Floors;
    for (int f = 0; f < floors.size(); ++f)
        for (int k = 0; k < floors[f].Drawings.size(); ++k) {
            const auto& d = floors[f].Drawings[k];
            // Drawings that are hidden, unnamed or already on a tab are passed over. If two
            // entries share a name only the first gets a tab, since tabs are looked up by name.
            if (d.Shown && !d.Name.isEmpty() && draw_->TabIndex(d.Name) < 0)
                draw_->AddDrawingTab(d.Name, d.Kind, f, k);
        }
    if (draw_->Plotweaver.empty())
        return false;
    mdlDrawingTabs::InitLayerNames();
    mdlGlobal::gnSetLType() = short(mdlSystemMisc::DefaultLineTypeNumber());
    for (::Plotweaver* pw : draw_->Plotweaver)
        mdlDrawingTabs::InitDrawControl(pw, 0);
    // Drawings saved before open as they were left.
    for (int i = 0; i < draw_->count(); ++i) {
        const QString path = mdlManageFileIO::DrawingFilePath(i);
        // A drawing not saved yet has no file; its tab stays as it was initialised and no message
        // is shown.
        if (!QFileInfo::exists(path))
            continue;
        QString err;
        if (!PwFile::LoadFile(draw_->Plotweaver[size_t(i)]->Doc(), path, &err))
            psys::MessageBox(QStringLiteral("図面を開けませんでした。\n%1\n%2").arg(path, err), windowTitle(),
                             psys::MB_OK | psys::MB_ICONWARNING);
        else
            // The file keeps the mark it was saved with; what was just read is unchanged.
            draw_->setModified(i, false);
    }
    // Fitting waits until the files are read, because the view depends on what the drawings
    // contain.
    for (::Plotweaver* pw : draw_->Plotweaver)
        pw->ZoomFit();
    QStringList names;
    draw_->GetTabNames(names);
    draw_->TabSelect(names.value(0));
    const QString start = mdlSystemPath::Startup().ProjectName;
    setWindowTitle(start.isEmpty() ? QStringLiteral("vorn3") : QStringLiteral("vorn3 - ") + start);
    UpdateStatus();
    return true;
}

// Loads the backup of each open drawing that has one and returns how many were taken over. A
// failure adds the drawing's name and the error to failed, which may be null, and the loop goes on
// with the next drawing.
int frmMain::RestoreBackups(QStringList* failed)
{
    const QDir folder(QDir(mdlSystemPath::ProjectFolder()).filePath(QStringLiteral("Backup")));
    int restored = 0;
    for (int i = 0; i < draw_->count(); ++i) {
        // Only the last suffix is replaced, so a drawing file "a.b.xyz" is looked for as
        // "a.b._bk".
        const QString path =
            folder.filePath(QFileInfo(mdlManageFileIO::DrawingFilePath(i)).completeBaseName() + QStringLiteral("._bk"));
        if (!QFileInfo::exists(path))
            continue;
        // Read whole first: a damaged backup leaves the drawing as opened.
        QString err;
        // A throwaway document takes the first read. Only when that succeeds is the open document
        // cleared and the file read a second time, into it.
        PwDocument probe;
        PwDocument& doc = draw_->Plotweaver[size_t(i)]->Doc();
        bool ok = PwFile::LoadFile(probe, path, &err);
        if (ok) {
            doc.Clear();
            ok = PwFile::LoadFile(doc, path, &err);
        }
        if (!ok) {
            if (failed)
                failed->append(draw_->name(i) + QStringLiteral(": ") + err);
            continue;
        }
        draw_->Plotweaver[size_t(i)]->ZoomFit();
        // Unlike a drawing just read from its own file, a restored one differs from that file, so
        // it counts as modified until it is saved.
        draw_->setModified(i, true);
        ++restored;
    }
    return restored;
}

// Fills a menu from its definition and calls itself for each submenu. The display name is the text
// shown, with the caption in its place when it is empty.
void frmMain::addMenuItems(QMenu* menu, const QVector<mdlMenuFile::MenuItem>& items)
{
    for (const mdlMenuFile::MenuItem& it : items) {
        const QString text = it.DispName.isEmpty() ? it.Caption : it.DispName;
        // Tested before the subitems, so an entry with command 1 is a separator even if it has
        // subitems.
        if (it.CommandId == 1 || text == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        if (!it.SubItems.isEmpty()) {
            addMenuItems(menu->addMenu(text), it.SubItems);
            continue;
        }
        QAction* a = menu->addAction(text);
        // The values are copied because the definition is a local record of RebuildCommandMenus,
        // gone by the time the user clicks the item.
        const int cmd = it.CommandId;
        const QString caption = it.Caption, param = it.Parameter;
        const int interrupt = it.Interrupt;
        connect(a, &QAction::triggered, this, [=, this] { runItem(cmd, caption, param, interrupt); });
    }
}

// Turns a drawing kind into the index of its menu set, 0 to 4. The two orders differ: kind 2 uses
// set 4, kind 3 set 2, and kinds 4 and 5 share set 3. Any unknown kind gets set 0, so the result
// can index MenuSets without a further check.
int frmMain::MenuSetIndex(short drawingKind)
{
    switch (drawingKind) {
    case 1: return 1;       // 立面図
    case 3: return 2;       // 流量図
    case 4: case 5: return 3;  // 印刷画面
    case 2: return 4;       // 縦断図
    default: return 0;      // 平面図
    }
}

// Reads one definition, from path when given and otherwise from the file found by kind and name. A
// workKind of 0 or 1 is put in force for the search; any other value searches under the current
// one.
bool frmMain::LoadMenuDefinition(int kind, const QString& menuName, mdlMenuFile::MenuRecord& record,
                                 const QString& path, short workKind)
{
    mdlSystemPath::WorkKindGuard keep;
    if (workKind == 0 || workKind == 1)
        mdlSystemPath::SetWorkMode(workKind);
    const QString file = path.isEmpty() ? mdlMenuFile::FindMenuFilePath(kind, menuName) : path;
    if (file.isEmpty())
        return false;
    // The file is read into a local record and copied out only on success, so the caller's record
    // is unchanged when false is returned.
    mdlMenuFile::MenuRecord r;
    r.Kind = kind;  // picks the reader
    if (!mdlMenuFile::ReadMenuSetFile(file, r))
        return false;
    record = r;
    return true;
}

namespace {
// The result is 0 or 1 whatever comes in, so it can index Work and LoadedToolboxes: -1 gives the
// current work kind, and a current kind other than 1 gives 0.
short workKindOr(short workKind) { return workKind == 0 || workKind == 1 ? workKind : short(mdlSystemPath::WorkKind() == 1 ? 1 : 0); }
short drawingKindOr(short drawingKind) { return drawingKind == -1 ? mdlGlobal::DrawingKind() : drawingKind; }
}  // namespace

// Reads every toolbar and toolbox definition that the menu sets of one work kind name, so that
// later rebuilds find them in memory. Count leaves out the spare slot, so Records is always one
// longer than Count. Names whose file cannot be read are left out.
void frmMain::loadToolboxes(int wk)
{
    LoadedToolboxList& list = LoadedToolboxes[wk];
    list = LoadedToolboxList{};
    list.Records.clear();
    QStringList seen;
    for (const auto& set : mdlWorkFile::Current().Work[size_t(wk)].MenuSets) {
        QStringList names{set.BarName};
        // BoxCount comes from the work file and may exceed the array, so the smaller of the two
        // limits the loop.
        for (int i = 0; i < std::min(set.BoxCount, int(set.BoxNames.size())); ++i)
            names << set.BoxNames[size_t(i)];
        for (const QString& n : names) {
            if (n.isEmpty() || seen.contains(n, Qt::CaseInsensitive))
                continue;
            // Marked before the load, so a name shared by several sets is tried once even when its
            // definition cannot be read.
            seen << n;
            mdlMenuFile::MenuRecord r;
            if (LoadMenuDefinition(mdlMenuFile::KindToolBox, n, r, {}, short(wk)))
                list.Records.append(r);
        }
    }
    list.Count = int(list.Records.size());
    list.Records.append(mdlMenuFile::MenuRecord{});  // the spare slot
}

// Finds a loaded definition by name, ignoring case. The pointer leads into Records and is valid
// only until loadToolboxes fills that list again. An empty name is refused because it would
// otherwise match the spare slot.
const mdlMenuFile::MenuRecord* frmMain::toolDefinition(const QString& name, short wk)
{
    const LoadedToolboxList& list = LoadedToolboxes[wk];
    for (int i = 0; i < list.Records.size(); ++i)
        if (!name.isEmpty() && list.Records[i].MenuName.compare(name, Qt::CaseInsensitive) == 0)
            return &list.Records[i];
    return nullptr;
}

// Makes the actions of one toolbar or toolbox, owned by owner so that they go when the bar goes.
// The definition comes from the loaded list first and from its file otherwise; if neither has it
// the result is empty. A separator stands between blocks and wherever a button has command 1.
QList<QAction*> frmMain::toolActions(QObject* owner, const QString& name, short wk)
{
    QList<QAction*> out;
    // Declared out here because box may point at it until the function ends.
    mdlMenuFile::MenuRecord read;
    const mdlMenuFile::MenuRecord* box = toolDefinition(name, wk);
    if (!box) {
        if (name.isEmpty() || !LoadMenuDefinition(mdlMenuFile::KindToolBox, name, read, {}, wk))
            return out;
        box = &read;
    }
    auto separator = [&] {
        auto* a = new QAction(owner);
        a->setSeparator(true);
        out << a;
    };
    bool first = true;
    for (const auto& block : box->Boxes) {
        if (!first)
            separator();
        first = false;
        for (const mdlMenuFile::ToolButton& b : block) {
            if (b.CommandId == 1) {
                separator();
                continue;
            }
            const QString text = b.ButtonName.isEmpty() ? b.Caption : b.ButtonName;
            auto* a = new QAction(text, owner);
            a->setToolTip(b.Caption);
            // A button whose image was not loaded keeps its text and has no icon.
            if (!b.Image.isEmpty() && ButtonImageList.contains(b.Image.toLower()))
                a->setIcon(ButtonImageList.value(b.Image.toLower()));
            out << a;
            if (b.CommandId == 2) {
                // A popup button opens the floating panel of the popup definition it links.
                const QString link = b.Link;
                // Open panels are closed first, so one popup replaces another instead of piling
                // up. What is picked in the panel goes through runItem without a catalogue name.
                connect(a, &QAction::triggered, this, [this, link] {
                    frmMainPopup::CloseAll();
                    auto* panel = new frmMainPopup(link, [this](int c, const QString& cap, const QString& par, int in) {
                        runItem(c, cap, par, in);
                    }, this);
                    panel->move(QCursor::pos());
                    panel->show();
                });
                continue;
            }
            // Copied by value, since the definition may be the local record above or be replaced
            // by a reload while the button still exists.
            const int cmd = b.CommandId;
            const QString caption = b.Caption, param = b.Parameter;
            const int interrupt = b.Interrupt;
            // Named as the catalogue names the item when it was loaded.
            const QString item = b.ButtonName.isEmpty() ? b.Caption : b.ButtonName;
            connect(a, &QAction::triggered, this, [=, this] { runItem(cmd, caption, param, interrupt, item); });
        }
    }
    return out;
}

// size holds the least width, the least height and the font's point size. A point size of 0 or
// less keeps the font: {0, 24, 9} gives no least width, 24 pixels of height and 9-point text. Call
// it once the bar has its actions, because the button widgets are found through them.
void frmMain::sizeButtons(QToolBar* bar, const std::array<int, 3>& size)
{
    // The sizes are the least a button takes; captions longer than that still show whole.
    for (QAction* a : bar->actions()) {
        QWidget* b = bar->widgetForAction(a);
        if (!b || a->isSeparator())
            continue;
        b->setMinimumSize(std::max(0, size[0]), std::max(0, size[1]));
        if (size[2] > 0) {
            QFont f = b->font();
            f.setPointSize(size[2]);
            b->setFont(f);
        }
    }
}

// Replaces the toolbar with the one for the given kinds. The old bar is deleted through the event
// loop, so a click that one of its buttons is still handling can finish.
void frmMain::BuildToolBar(short workKind, short drawingKind)
{
    const short wk = workKindOr(workKind);
    const auto& set = mdlWorkFile::Current().Work[size_t(wk)].MenuSets[size_t(MenuSetIndex(drawingKindOr(drawingKind)))];
    if (toolBar_) {
        removeToolBar(toolBar_);
        toolBar_->deleteLater();
    }
    toolBar_ = new QToolBar(QStringLiteral("ツールバー"), this);
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->addActions(toolActions(toolBar_, set.BarName, wk));
    addToolBar(Qt::TopToolBarArea, toolBar_);
    sizeButtons(toolBar_, mdlSystemFile::System().BarSize);
}

// Builds, refills or removes the toolbox at one position, 0 to 9. An existing dock is kept and
// only its contents are replaced. A position with no name in the menu set loses its dock, and the
// slot goes back to null.
void frmMain::BuildToolBox(int entry, short workKind, short drawingKind)
{
    if (entry < 0 || entry >= 10)
        return;
    const short wk = workKindOr(workKind);
    const auto& set = mdlWorkFile::Current().Work[size_t(wk)].MenuSets[size_t(MenuSetIndex(drawingKindOr(drawingKind)))];
    const QString name = entry < set.BoxCount ? set.BoxNames[size_t(entry)] : QString();
    while (toolBoxes_.size() <= entry)
        toolBoxes_.append(nullptr);
    // The reference is taken after the list has grown, because appending may move the elements.
    // Assigning to dock writes straight into the slot.
    QDockWidget*& dock = toolBoxes_[entry];
    if (name.isEmpty()) {
        if (dock) {
            removeDockWidget(dock);
            dock->deleteLater();
            dock = nullptr;
        }
        return;
    }
    if (!dock) {
        dock = new QDockWidget(QStringLiteral("ツールボックス"), this);
        dock->setObjectName(entry == 0 ? QStringLiteral("toolBox") : QStringLiteral("toolBox%1").arg(entry));
        // Movable alone, so the user can neither close nor float a toolbox.
        dock->setFeatures(QDockWidget::DockWidgetMovable);
    }
    auto* box = new QToolBar(dock);
    box->setOrientation(Qt::Vertical);
    box->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    box->addActions(toolActions(box, name, wk));
    // The old contents have to be fetched before setWidget, after which the dock would return the
    // new box.
    if (QWidget* old = dock->widget())
        old->deleteLater();
    dock->setWidget(box);
    // Position 4 is the right edge; the left edge otherwise.
    addDockWidget(set.BoxPos[size_t(entry)] == 4 ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea, dock);
    sizeButtons(box, mdlSystemFile::System().BoxSize);
    // The last box built sets this. RebuildCommandMenus builds in rising order, so after a full
    // rebuild it names the highest position that has a name.
    CurrentToolboxPage = name;
}

// Rebuilds the menu bar, toolbar and toolboxes for the current work and drawing kind. Running
// commands are cancelled before anything they were started from is replaced. reload reads the
// toolbox definitions again; otherwise those in memory are used. If the menu definition cannot be
// read, the menu bar stays empty.
void frmMain::RebuildCommandMenus(bool reload)
{
    CancelAllCommands();
    const short wk = workKindOr(-1);
    // A list that was loaded but found nothing still holds its spare slot, so one record or fewer
    // means there is nothing usable and the read is tried again.
    if (reload || LoadedToolboxes[0].Records.size() <= 1)
        loadToolboxes(0);
    if (reload || LoadedToolboxes[1].Records.size() <= 1)
        loadToolboxes(1);
    const auto& ms = mdlWorkFile::Current().Work[size_t(wk)].MenuSets[size_t(MenuSetIndex(mdlGlobal::DrawingKind()))];

    menuBar()->clear();
    mdlMenuFile::MenuRecord menu;
    if (LoadMenuDefinition(mdlMenuFile::KindMenu, ms.MenuName, menu, {}, wk))
        for (const auto& block : menu.Menus)
            addMenuItems(menuBar()->addMenu(block.MenuName), block.Items);

    BuildToolBar(wk);
    // Runs on over the boxes already built so that leftovers are removed. Going from three boxes
    // to one, positions 1 and 2 get an empty name and lose their docks.
    for (int e = 0; e < 10; ++e)
        if (e < ms.BoxCount || e < toolBoxes_.size())
            BuildToolBox(e, wk);
}

// Turns a picked item into a start record and runs it. Only toolbar and toolbox buttons pass a
// catalogue name; menu and popup items leave it out.
void frmMain::runItem(int command, const QString& caption, const QString& param, int interrupt,
                      const QString& catalogueName)
{
    frmMainPopup::CloseAll();
    CommandStartRecord r;
    r.CMDID = command;
    r.Caption = caption;
    r.ParamText = param;
    r.Option.Value = short(interrupt);
    mdlToolboxCatalog::CatalogEntry entry;
    // The name alone is not enough, because a catalogue entry of the same name may belong to
    // another command. It is attached only when the command numbers agree.
    if (!catalogueName.isEmpty() && mdlToolboxCatalog::FindCatalogEntry(catalogueName, entry)
        && entry.CommandNumber == command) {
        r.HasCatalogEntry = true;
        r.Catalog.PartName = catalogueName;
    }
    ExecuteCommand(r);
}

// Turning the mode off discards what was typed and gives the keyboard back to the active drawing.
void frmMain::SetInputKeyMode(bool on)
{
    gbKeyUse = on;
    if (on) {
        imInput_->setFocus();
    } else {
        imInput_->clear();
        if (active())
            active()->setFocus();
    }
}

QString frmMain::GetInputBoxText() const { return imInput_->text(); }

// The first argument is not used. A negative angle gets one full turn added: -90 is stored as 270,
// and the cursor is given 270 and 360. The reference angle is stored even when no drawing is
// active.
void frmMain::SetRefAngle(bool, double dAngle)
{
    if (dAngle < 0)
        dAngle += 360;
    mdlGlobal::ReferenceAngle() = dAngle;
    if (::Plotweaver* pw = active())
        pw->SetCursorAngle(dAngle, dAngle + 90);
}

// false shows and enables the label, true hides and disables it. Type numbers outside the label
// list are ignored.
void frmMain::SetDrawEnvLock(short nSetEnvType, bool bSetEnvLock)
{
    if (nSetEnvType < 0 || nSetEnvType >= lblEnvDraw_.size())
        return;
    QLabel* l = lblEnvDraw_[nSetEnvType];
    l->setVisible(!bSetEnvLock);
    l->setEnabled(!bSetEnvLock);
}

// Reads the modes again and writes them to the panels. Those that do not depend on a drawing are
// set first; without an active drawing the grid, angle, scale and layer panels keep their last
// text.
void frmMain::UpdateStatus(bool bResetGridArea)
{
    ::Plotweaver* pw = active();
    lblSel_->setText(kSelectModeTexts.value(SelectPoly));
    lblAdd_->setText(AddSel ? QStringLiteral("追加ON") : QStringLiteral("追加OFF"));
    lblSnap_->setText(AutoSnapSwitch ? QStringLiteral("ｽﾅｯﾌﾟ自動") : QStringLiteral("ｽﾅｯﾌﾟ手動"));
    lblPhase_->setText(mdlSystemPath::DrawingPhase() == 1 ? QStringLiteral("竣工") : QStringLiteral("申請"));
    lblPaper_->setText(mdlNumber::GetPaperSizeName(mdlGlobal::CurrentDrawingSettings().Paper));
    if (!pw)
        return;
    bool disp = false, snap = false;
    pw->GetGridMode(disp, snap);
    lblGrid_->setText(disp ? QStringLiteral("方眼ON") : QStringLiteral("方眼OFF"));
    lblAngle_->setText(pw->GetAngleMode() ? QStringLiteral("角度ON") : QStringLiteral("角度OFF"));
    double x1, y1, x2, y2, scale;
    pw->GetDrawArea(x1, y1, x2, y2, scale);
    lblScale_->setText(QStringLiteral("1/%1").arg(scale));
    // The first active layer among 0 to 255 is the one shown. If none is active the panel keeps
    // its old text.
    for (int i = 0; i < 256; ++i) {
        QString name;
        bool act = false, vis = false, sel = false;
        if (pw->Doc().GetLayerNoInfo(i, name, act, vis, sel) && act) {
            lblLayer_->setText(QStringLiteral("%1 %2").arg(i).arg(name));
            break;
        }
    }
    // The area is the draw area just read, and the two grid values follow its scale: at 1/100 both
    // are 1000.
    if (bResetGridArea)
        pw->SetGridArea(x1, y1, x2, y2, 10 * scale, 10 * scale, 1, 1);
}

void frmMain::ChangeSysEnv()
{
    const quint32 c = mdlSystemMisc::ColourToRGB(mdlGlobal::MainWindowColour());
    QPalette pal = lblColour_->palette();
    // The low byte is red, then green, then blue, so 0xFF8000 becomes red 0, green 128, blue 255.
    // The colour shows only because buildStatusBar turned on the label's background fill.
    pal.setColor(QPalette::Window, QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    lblColour_->setPalette(pal);
    lblColour_->update();
}

void frmMain::UpdatePropertyText(const QString& text) { property_->setText(text); }

// Steps 0, 1, 2 and back to 0, then sends the running command a text event so that it can react to
// the new mode.
void frmMain::cycleSelectMode()
{
    SelectPoly = short((SelectPoly + 1) % 3);
    UpdateStatus();
    SendEventAction(EvtText, QStringLiteral("選択モード変更"), 0, 0, 0, 0);
}

void frmMain::toggleAddMode()
{
    AddSel = AddSel ? 0 : 1;
    UpdateStatus();
}

// Return in an empty or blank box is passed to the running command as a carriage return, the same
// text HandleDrawKey sends for the key. Anything else goes to the input code, which reads the box
// through the closures set in the constructor.
void frmMain::inputReturn()
{
    const QString text = imInput_->text().trimmed();
    if (text.isEmpty()) {
        SendEventAction(EvtText, QString(QChar(13)), 0, 0, 0, 0);
        return;
    }
    mdlZshInput::HandleTypedInput(13);
}

// Translates a key into a command number, 0 for none, and carries it out unless reportOnly is set.
// The number is returned either way. For arrow and page keys it is whatever the key table assigns,
// although the key itself scrolls or zooms.
int frmMain::HandleDrawKey(int keyCode, int shift, bool reportOnly)
{
    constexpr int kBack = 8, kReturn = 13, kEscape = 27, kPrior = 33, kNext = 34, kLeft = 37, kDown = 40;
    constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
    int command = 0;
    // Backspace, Return and Escape are fixed and count with any modifier. Other keys are looked up
    // only when pressed alone, or as Ctrl with a letter. The table is compared by key code only,
    // so a letter's entry answers both with and without Ctrl, and the first match wins.
    if (keyCode == kBack)
        command = 21;
    else if (keyCode == kReturn)
        command = 11;
    else if (keyCode == kEscape)
        command = 20;
    else if ((shift == 0) || (shift == kCtrl && keyCode >= 'A' && keyCode <= 'Z'))
        for (const auto& k : mdlSystemFile::System().Keys)
            if (k.KeyCode == keyCode) {
                command = k.Command;
                break;
            }
    if (reportOnly)
        return command;

    // Handled before the switch and left by return, so a command the table gives to a plain arrow
    // or page key is reported but not run.
    if (!(shift & (kShift | kAlt | kCtrl))) {
        // Arrow keys scroll, page keys zoom about the last mouse position.
        if (keyCode >= kLeft && keyCode <= kDown) {
            // Codes 37 to 40 become 22 to 25: left, up, right and down in RunViewCommand.
            RunViewCommand(22 + (keyCode - kLeft));
            return command;
        }
        if (keyCode == kPrior || keyCode == kNext) {
            ZoomViewAtPoint(keyCode == kPrior ? 26 : 27, active(), draw_->gdMsMoveX, draw_->gdMsMoveY);
            return command;
        }
    }
    switch (command) {
    case 0:
        break;
    case 20:
        SendEventAction(EvtEnd, QString(), 0, 0, 0, 0);
        break;
    case 21:
        SendEventAction(EvtText, CommandKeyword::Restart, 0, 0, 0, 0);
        break;
    case 11:
        SendEventAction(EvtText, QString(QChar(13)), 0, 0, 0, 0);
        break;
    case 33: case 34: case 35: case 36: {
        static const QStringList texts = {QStringLiteral("_key_code_pchange"), QStringLiteral("_key_code_rot"),
                                          QStringLiteral("_key_code_rev"), QStringLiteral("_key_code_lrrev")};
        // These texts mean something only to a running command, so they are dropped when the stack
        // is empty. Command 35, for example, sends the third text.
        if (CommandStackDepth() > 0)
            SendEventAction(EvtText, texts[command - 33], 0, 0, 0, 0);
        break;
    }
    default:
        // Table numbers 22 to 29 change the view and those from 100 up start a command. The rest,
        // such as 30 or 50, have no effect. Numbers 500, 501 and those above 21100 are started
        // with 0 as the second argument, the others with 1.
        if (command >= 22 && command <= 29)
            RunViewCommand(command);
        else if (command >= 100)
            ExecuteCommand(command, (command <= 21100 && command != 500 && command != 501) ? 1 : 0);
        break;
    }
    return command;
}

bool frmMain::ProgramReady() const { return mdlGlobal::ProgramReady(); }

void frmMain::ShowGuidance(const QString& text) { lblGuidance_->setText(text); }
void frmMain::ShowCommandName(const QString& text) { lblCommandName_->setText(text); }
void frmMain::ShowDrawWindow() { draw_->setVisible(true); }
void frmMain::FocusInputBox() { imInput_->setFocus(); }

void frmMain::FocusDrawing()
{
    if (::Plotweaver* pw = active())
        pw->setFocus();
}

// Counts controls really on screen: isVisible is also false while the main window is hidden, so
// the result can be 0 with drawings open.
int frmMain::VisibleDrawingWindowCount() const
{
    int n = 0;
    for (::Plotweaver* pw : draw_->Plotweaver)
        if (pw->isVisible())
            ++n;
    return n;
}

void frmMain::RunViewCommand(int number)
{
    ::Plotweaver* pw = active();
    if (!pw)
        return;
    if (number >= 22 && number <= 25) {
        double x1, y1, x2, y2;
        pw->GetViewArea(x1, y1, x2, y2);
        mdlGlobal::PreviousViewArea() = {x1, y1, x2, y2};
        // One step is a tenth of the view. With x from 0 to 100, command 24 moves the view to 10
        // to 110. Drawing y grows upward, so moving up adds to it.
        const double dx = (x2 - x1) / 10, dy = (y2 - y1) / 10;
        double mx = 0, my = 0;
        switch (number) {
        case 22: mx = -dx; break;  // left
        case 23: my = dy; break;   // up
        case 24: mx = dx; break;   // right
        default: my = -dy; break;  // down
        }
        pw->SetViewArea(x1 + mx, y1 + my, x2 + mx, y2 + my);
        pw->ReDraw();
    } else if (number == 26 || number == 27) {
        ZoomViewAtPoint(number, pw, draw_->gdMsMoveX, draw_->gdMsMoveY);
    } else if (number == 28 || number == 29) {
        psys::MessageBox(QStringLiteral("現在使われておりません。"), windowTitle(), psys::MB_OK);
    }
}

// Zooms in (26) or out (27) about a point in drawing units. It returns false, changing nothing,
// for a null control or another number.
bool frmMain::ZoomViewAtPoint(int number, ::Plotweaver* control, double x, double y)
{
    if (!control || (number != 26 && number != 27))
        return false;
    double x1, y1, x2, y2;
    control->GetViewArea(x1, y1, x2, y2);
    // Only the active drawing's view is kept as the previous one, so zooming another control
    // leaves that record alone.
    if (control == active())
        mdlGlobal::PreviousViewArea() = {x1, y1, x2, y2};
    const auto& sv = mdlSystemSettings::Values();
    // A factor of 1 or less would not zoom, or would swap in and out, so 1.2 takes its place.
    const double r = sv.Zoom > 1 ? sv.Zoom : 1.2;
    if (sv.ViewZoomMode != 0) {
        // Bring the point to the centre first, then zoom about the centre.
        const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        // The old centre was stored beforehand because the edges change here one after another.
        // With x 30 and a view of 0 to 100 the view becomes -20 to 80, and zooming in by 2 then
        // gives 5 to 55.
        x1 += x - cx, x2 += x - cx, y1 += y - cy, y2 += y - cy;
    }
    // Each edge moves toward or away from the point in proportion, so the point stays where it is
    // on screen. With factor 2, point 30 and a view of 0 to 100, zooming in gives 15 to 65 and
    // zooming out -30 to 170; the point is 30% across each time.
    auto f = [&](double p, double c) { return number == 26 ? p - (p - c) / r : p - (p - c) * r; };
    control->SetViewArea(f(x, x1), f(y, y1), f(x, x2), f(y, y2));
    control->ReDraw();
    mdlGlobal::AfterViewChange(control);
    return true;
}

void frmMain::ActivateCurrentDrawing(bool zoomFit)
{
    if (::Plotweaver* pw = active()) {
        if (zoomFit)
            pw->ZoomFit();
        pw->ReDraw();
    }
}

void frmMain::ControlBeginCmd()
{
    if (::Plotweaver* pw = active())
        pw->Doc().BeginCmd();
}

void frmMain::ControlClearCurrentGroup()
{
    if (::Plotweaver* pw = active())
        pw->Doc().SetCurrentGroup(QString());
}

ElementSnapshot frmMain::ControlSnapshot()
{
    ::Plotweaver* pw = active();
    if (!pw)
        return {};
    return {pw->Doc().liveCount(), pw->Doc().lastElmNo()};
}

bool frmMain::ControlIsCanUndo() { return active() && active()->Doc().IsCanUndo(); }
bool frmMain::ControlIsCanRedo() { return active() && active()->Doc().IsCanRedo(); }

void frmMain::ControlClearRedo()
{
    if (::Plotweaver* pw = active())
        pw->Doc().ClearRedo();
}

void frmMain::ControlSetModified()
{
    mdlDrawingTable::SetDrawingModified(active());
}

// Returns the selection as element numbers, the form ControlRestoreSelection takes back.
QList<long long> frmMain::ControlSelection()
{
    QList<long long> out;
    if (::Plotweaver* pw = active()) {
        PwElements sel = pw->Doc().SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            out.append(sel.Item(i).ElmNo());
    }
    return out;
}

// Replaces the selection instead of adding to it, so an empty list just clears it.
void frmMain::ControlRestoreSelection(const QList<long long>& elements)
{
    ::Plotweaver* pw = active();
    if (!pw)
        return;
    pw->Doc().ClearSelect();
    for (long long n : elements)
        pw->Doc().AddSelect(int(n));
    pw->ReDraw();
}

void frmMain::ControlResetRubber()
{
    if (::Plotweaver* pw = active())
        pw->ResetRubber();
}

// Type 0 means no rubber band, so the call ends after the reset. Otherwise the fixed points are
// set before the type, and after the reset so that it does not wipe them. A point with no matching
// X or Y entry gets 0 there.
void frmMain::ControlApplyRubber(const LevelRubber& rubber)
{
    ::Plotweaver* pw = active();
    if (!pw)
        return;
    pw->ResetRubber();
    if (rubber.RubberType == 0)
        return;
    for (int i = 0; i < rubber.FixedPoints.size(); ++i)
        pw->SetFixedPoint(rubber.FixedPoints[i], rubber.X.value(i), rubber.Y.value(i));
    pw->SetRubber(rubber.RubberType);
}

// The panel is written here directly, so a command that switches the mode need not call
// UpdateStatus.
void frmMain::ControlSetAngleMode(bool on)
{
    if (::Plotweaver* pw = active()) {
        pw->SetAngleMode(on);
        lblAngle_->setText(on ? QStringLiteral("角度ON") : QStringLiteral("角度OFF"));
    }
}

void frmMain::ControlSetAngleInfo(double x, double y, double baseAngle, double stepAngle)
{
    if (::Plotweaver* pw = active())
        pw->SetAngleInfo(x, y, baseAngle, stepAngle);
}

// Both angles are filled in even when the result is false, that is, when the angle mode is off in
// the settings.
bool frmMain::SettingsAngleGuide(double& referenceAngle, double& stepAngle)
{
    const auto& s = mdlSystemFile::System();
    referenceAngle = s.BaseAngle;
    stepAngle = s.CorrectionAngle;
    return s.AngleMode != 0;
}

// Drops everything entered so far: rubber band, grab point, selection and grabbed elements. The
// running command stays on the stack and loses only its collected points. The property line is
// refreshed after the grabbed elements are cleared, so it does not show the old ones.
void frmMain::ResetDrawingInput()
{
    ::Plotweaver* pw = active();
    if (!pw)
        return;
    pw->ResetRubber();
    pw->ResetGrabPoint(0);
    pw->Doc().ClearSelect();
    mdlZshGrab::Grab().GrabbedElements.clear();
    mdlZshGrab::Grab().GrabbedSpecialElements.clear();
    mdlZshGrab::UpdatePropertyText(pw);
    if (CommandLevel* lv = CurrentLevel())
        lv->InputPoints.clear();
    pw->ReDraw();
}

void frmMain::SetHourglass(bool on)
{
    if (on) {
        // Calls nest, and only the outermost pair touches the cursor: on, on, off, off sets it at
        // the first call and restores it at the fourth. A surplus off is ignored, so it cannot
        // remove an override set elsewhere.
        if (hourglass_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (hourglass_ > 0) {
        if (--hourglass_ == 0)
            QApplication::restoreOverrideCursor();
    }
}

void frmMain::ClearDialogBusy() { mdlOptionStrip::SetDialogBusy(false); }

void frmMain::ShowMessage(const QString& text, const QString& caption)
{
    psys::MessageBox(text, caption, psys::MB_OK | psys::MB_ICONWARNING);
}

// Only the first showing fits the drawings; later ones keep the view the user has set.
void frmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (gbShowFlg)
        return;
    gbShowFlg = true;
    // The controls have their real size only once the window is laid out.
    QTimer::singleShot(0, this, [this] {
        for (::Plotweaver* pw : draw_->Plotweaver)
            pw->ZoomFit();
    });
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // The close is refused while the program is not ready or DllBusy is set, and nothing has been
    // changed by then.
    if (!mdlGlobal::ProgramReady() || DllBusy) {
        e->ignore();
        return;
    }
    // Set before the commands are cancelled, so code that runs as they end can already see that
    // the program is closing.
    mdlGlobal::ProgramClosing() = true;
    CancelAllCommands();
    mdlSystemSettings::SaveSystemSettings();
    // An orderly end: the automatic backups are no longer needed when the settings say so.
    if (mdlSystemFile::System().AutoSaveFlags[1] != 0) {
        // Only files ending in ._bk go; anything else in the Backup folder stays.
        QDir backup(QDir(mdlSystemPath::ProjectFolder()).filePath(QStringLiteral("Backup")));
        for (const QString& f : backup.entryList({QStringLiteral("*._bk")}, QDir::Files))
            backup.remove(f);
    }
    // Written only on this path, so a refused close or a crash does not leave the mark of a normal
    // end.
    mdlSystemSettings::WriteNormalEndFlag(QStringLiteral("1"));
    // The definition tools run on; the user is told they still do.
    mdlUniqueSetLine::WarnLineToolRunning();
    mdlUniqueSetPart::WarnPartToolRunning();
    e->accept();
}
