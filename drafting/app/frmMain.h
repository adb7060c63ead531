#pragma once
// The main window of the drafting program: menus, toolbar and toolbox built from the menu
// definitions, the tabbed drawing window, the coordinate and number input box, the guidance
// and command-name labels and the status toggles. It is the command framework's host.
#include "core/ICommandHost.h"
#include "settings/mdlMenuFile.h"

#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>

class FrmDraw;
class QLineEdit;
class QToolBar;
class QDockWidget;
class QAction;
class QMenu;
class QTimer;
class Plotweaver;

class frmMain : public QMainWindow, public ICommandHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    FrmDraw* DrawForm() const { return draw_; }

    // Creates the drawing tabs of the project's drawings, selects the first and prepares every
    // control; False when there is no drawing to show.
    bool StartInitialize();
    // Loads each drawing's automatic backup (<project>/Backup/<file>._bk) in place of what was
    // opened and marks it modified, so the next save keeps it; the drawings whose backup could
    // not be read are named in failed. The count of drawings brought back.
    int RestoreBackups(QStringList* failed = nullptr);
    // Menus, toolbar and toolbox for the current work kind and drawing kind; reload reads the
    // toolbar and toolbox definitions of both work kinds again.
    void RebuildCommandMenus(bool reload = false);
    // The toolbar, and the toolbox of one entry of the work record's toolbox list, built anew
    // with the button sizes of the system settings. -1: the current work kind, drawing kind.
    void BuildToolBar(short workKind = -1, short drawingKind = -1);
    void BuildToolBox(int entry, short workKind = -1, short drawingKind = -1);
    // Finds the definition by its MENUNAME (no case) in the three menu folders, or reads the
    // explicit path; the work kind is switched only for the call.
    static bool LoadMenuDefinition(int kind, const QString& menuName, mdlMenuFile::MenuRecord& record,
                                   const QString& path = {}, short workKind = -1);
    // The menu set of a drawing kind: 0 plan, 1 elevation, 2 flow, 3 print, 4 profile.
    static int MenuSetIndex(short drawingKind);
    // Repaints the line-colour panel with the user colour of the main window's colour.
    void ChangeSysEnv();

    // The toolbox page last built.
    QString CurrentToolboxPage;
    // Per work kind the loaded toolbar and toolbox definitions, with one spare slot behind them.
    struct LoadedToolboxList {
        int Count = 0;
        QVector<mdlMenuFile::MenuRecord> Records = QVector<mdlMenuFile::MenuRecord>(1);
    };
    LoadedToolboxList LoadedToolboxes[2];
    // Button images by the key a button definition names: the pictures of SystemInf/Menu/Image,
    // one file a key.
    QHash<QString, QIcon> ButtonImageList;
    void LoadButtonImages();
    // The status panel text of the cursor at a drawing point.
    static QString CursorPositionText(double x, double y);

    void SetInputKeyMode(bool on) override;
    bool GetInputKeyMode() const { return gbKeyUse; }
    QString GetInputBoxText() const;
    void SetRefAngle(bool bResult, double dAngle);
    void SetDrawEnvLock(short nSetEnvType, bool bSetEnvLock);
    void UpdateStatus(bool bResetGridArea = false);
    void UpdatePropertyText(const QString& text);
    // Keys of the drawing controls and of the window; report-only answers the command number.
    int HandleDrawKey(int keyCode, int shift, bool reportOnly = false);

    bool gbStartFlg = true;
    bool gbShowFlg = false;
    short g_nSystemCloseMode = 0;
    bool gbKeyUse = false;
    // 0 通常選択, 1 点列一部, 2 点列全体; add mode 1 追加ON.
    short SelectPoly = 0;
    short& SelectionKind = SelectPoly;
    short AddSel = 0;
    short AutoSnapSwitch = 1;
    bool DllBusy = false;

    // ICommandHost
    FrmDraw* DrawWindow() override { return draw_; }
    bool ProgramReady() const override;
    void ShowGuidance(const QString& text) override;
    void ShowCommandName(const QString& text) override;
    void ShowDrawWindow() override;
    void FocusInputBox() override;
    void FocusDrawing() override;
    int VisibleDrawingWindowCount() const override;
    void RunViewCommand(int number) override;
    void ActivateCurrentDrawing(bool zoomFit) override;
    void ControlBeginCmd() override;
    void ControlClearCurrentGroup() override;
    ElementSnapshot ControlSnapshot() override;
    bool ControlIsCanUndo() override;
    bool ControlIsCanRedo() override;
    void ControlClearRedo() override;
    void ControlSetModified() override;
    QList<long long> ControlSelection() override;
    void ControlRestoreSelection(const QList<long long>& elements) override;
    void ControlResetRubber() override;
    void ControlApplyRubber(const LevelRubber& rubber) override;
    void ControlSetAngleMode(bool on) override;
    void ControlSetAngleInfo(double x, double y, double baseAngle, double stepAngle) override;
    bool SettingsAngleGuide(double& referenceAngle, double& stepAngle) override;
    void ResetDrawingInput() override;
    void SetHourglass(bool on) override;
    void ClearDialogBusy() override;
    void ShowMessage(const QString& text, const QString& caption) override;

    // Zooms the control in (26) or out (27) about a drawing point.
    bool ZoomViewAtPoint(int number, ::Plotweaver* control, double x, double y);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    ::Plotweaver* active() const;
    void buildStatusBar();
    // A toolbox item that is a catalogue item names it, so its command takes the item's values.
    void runItem(int command, const QString& caption, const QString& param, int interrupt,
                 const QString& catalogueName = {});
    void addMenuItems(QMenu* menu, const QVector<mdlMenuFile::MenuItem>& items);
    void loadToolboxes(int workKind);
    const mdlMenuFile::MenuRecord* toolDefinition(const QString& name, short workKind);
    QList<QAction*> toolActions(QObject* owner, const QString& name, short workKind);
    void sizeButtons(QToolBar* bar, const std::array<int, 3>& size);
    void inputReturn();
    void cycleSelectMode();
    void toggleAddMode();

    FrmDraw* draw_;
    QLineEdit* imInput_;
    QLineEdit* property_;
    QLabel* lblGuidance_;
    QLabel* lblCommandName_;
    QLabel* lblSel_;
    QLabel* lblAdd_;
    QLabel* lblAngle_;
    QLabel* lblSnap_;
    QLabel* lblGrid_;
    QLabel* lblLayer_;
    QLabel* lblScale_;
    QLabel* lblPhase_;
    QLabel* lblPaper_;
    QLabel* lblCursor_;
    QList<QLabel*> lblEnvDraw_;
    QToolBar* toolBar_ = nullptr;
    QList<QDockWidget*> toolBoxes_;
    QLabel* lblColour_;
    int hourglass_ = 0;
    QTimer* systemTimer_ = nullptr;
    int secondsSinceBackup_ = 0;
    void onSystemTimer();
};
