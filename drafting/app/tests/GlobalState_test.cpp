/*
 * Checks that the state shared by the whole program, held mainly in mdlGlobal, mdlDrawingTable and
 * mdlManageCommand, stays in step with the windows and the drawings. Most tests start the program
 * on the bundled data, change the current drawing, a setting or the command stack on one side, and
 * read the result on the other. Many of these values are reached through functions that return
 * references, so tests write into them directly before the call they check. Test commands are
 * registered after the start, because they join the program's own commands in one table. The menu
 * definition test needs only a data root and starts no program.
 */
#include "StartedProgram.h"
#include "core/mdlGlobal.h"
#include "envdialogs/frmMainSetScale.h"
#include "settings/mdlNumber.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "FrmDraw.h"
#include "plotweaver/Plotweaver.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "mdlDrawingTabs.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"

#include <algorithm>
#include "settings/mdlWorkFile.h"

#include <QDockWidget>
#include <QToolBar>

namespace {

using CurrentDrawing = StartedProgram;
using GlobalCommands = StartedProgram;
using ControlSettings = StartedProgram;
using CommandMenus = StartedProgram;

// Stores a record in which only paper and scale are chosen; its other fields keep their defaults.
// The count is an output the callers here do not need.
void writeHeader(::Plotweaver* pw, short paper, double scale)
{
    mdlDrawingHeader::DrawingInfoRecord r;
    r.Paper = paper;
    r.Scale = scale;
    int count = 0;
    ASSERT_TRUE(mdlDrawingHeader::WriteDrawingHeader(pw, r, count));
}

// Goes both ways: a change through the table must move the window, and a tab selected through the
// window at the end must move the global state.
TEST_F(CurrentDrawing, SetCurrentDrawingMovesTheControlKindAndSettings)
{
    FrmDraw* draw = w->DrawForm();
    ASSERT_GE(draw->count(), 2);
    writeHeader(draw->Plotweaver[1], 5, 50);
    // The kind is set in the table alone, so DrawingKind can have it only from there, while paper
    // and scale come from the header record.
    mdlDrawingTable::DrawingTable()[1].Kind = mdlDrawingTable::KindElevation;

    // Returns the name of the drawing made current; an index outside the table gives an empty
    // name.
    EXPECT_EQ(mdlDrawingTable::SetCurrentDrawing(1), draw->name(1));
    EXPECT_EQ(mdlGlobal::ActiveDrawingControl(), draw->Plotweaver[1]);
    EXPECT_EQ(draw->ActiveControl(), draw->Plotweaver[1]) << "the window follows";
    EXPECT_EQ(draw->GetSelectedTabName(), draw->name(1));
    EXPECT_EQ(mdlDrawingTable::GetCurrentDrawingIndex(), 1);
    EXPECT_EQ(mdlGlobal::DrawingKind(), mdlDrawingTable::KindElevation);
    EXPECT_EQ(mdlGlobal::ActiveDocument(), &draw->Plotweaver[1]->Doc());
    EXPECT_EQ(mdlGlobal::CurrentDrawingSettings().Paper, 5);
    EXPECT_EQ(mdlGlobal::ActiveDrawingScale(), 50);
    EXPECT_EQ(mdlGlobal::DrawingScaleDenominator(), 50);

    // Outside the table nothing moves.
    EXPECT_TRUE(mdlDrawingTable::SetCurrentDrawing(99).isEmpty());
    EXPECT_EQ(mdlGlobal::ActiveDrawingControl(), draw->Plotweaver[1]);

    // A drawing without a record keeps the paper and takes its draw area's scale.
    double x1, y1, x2, y2, scale0;
    // The expected scale is asked of the control itself, so the test does not depend on the
    // sample's scale.
    draw->Plotweaver[0]->GetDrawArea(x1, y1, x2, y2, scale0);
    ASSERT_TRUE(draw->SetSelectTabName(draw->name(0)));
    EXPECT_EQ(mdlGlobal::ActiveDrawingControl(), draw->Plotweaver[0]);
    EXPECT_EQ(mdlGlobal::CurrentDrawingSettings().Paper, 5);
    EXPECT_EQ(mdlGlobal::DrawingScaleDenominator(), scale0);
}

// For the current drawing the live settings win over its stored record: drawing 0 goes from paper
// 3 and scale 100 to 7 and 250. Drawing 1 is stored by the same call but keeps paper 4.
TEST_F(CurrentDrawing, StoredLayerStateCarriesTheCurrentSettingsOfTheCurrentDrawingOnly)
{
    FrmDraw* draw = w->DrawForm();
    ASSERT_GE(draw->count(), 2);
    writeHeader(draw->Plotweaver[0], 3, 100);
    writeHeader(draw->Plotweaver[1], 4, 100);
    mdlDrawingTable::SetCurrentDrawing(0);
    // Changed only after drawing 0 became current, because making it current loads the values of
    // its record over these.
    mdlGlobal::DrawingScaleDenominator() = 250;
    mdlGlobal::CurrentDrawingSettings().Paper = 7;

    ASSERT_TRUE(mdlDrawingHeader::StoreDrawingLayerState(draw->Plotweaver[0]));
    ASSERT_TRUE(mdlDrawingHeader::StoreDrawingLayerState(draw->Plotweaver[1]));
    mdlDrawingHeader::DrawingInfoRecord r;
    int count = 0, flag = 0;
    ASSERT_TRUE(mdlDrawingHeader::ReadDrawingHeader(draw->Plotweaver[0], r, count, flag));
    EXPECT_EQ(r.Paper, 7);
    EXPECT_EQ(r.Scale, 250);
    ASSERT_TRUE(mdlDrawingHeader::ReadDrawingHeader(draw->Plotweaver[1], r, count, flag));
    EXPECT_EQ(r.Paper, 4) << "another drawing's record keeps its own paper";

    // Loading another drawing's layer state leaves the current settings alone.
    ASSERT_TRUE(mdlDrawingHeader::LoadDrawingLayerState(draw->Plotweaver[1]));
    EXPECT_EQ(mdlGlobal::CurrentDrawingSettings().Paper, 7);
}

TEST_F(CurrentDrawing, RelinkDrawingFloorsFollowsTheBasicDrawings)
{
    auto& floors = mdlWorkFile::Current().Floors;
    ASSERT_GE(floors.size(), 2);
    std::reverse(floors.begin(), floors.end());
    QString other;
    // The basic drawing is the first in a floor's list, so mid(1) leaves it out and the loop ends
    // on the floor's last other drawing.
    for (const auto& d : floors.back().Drawings.mid(1))
        other = d.Name;  // not a basic drawing
    // Marks entries the relink does not touch. The value must lie outside the range of real floor
    // indices to be told from a match.
    for (auto& e : mdlDrawingTable::DrawingTable())
        e.Floor = 42;

    mdlDrawingTabs::RelinkDrawingFloors();
    for (const auto& e : mdlDrawingTable::DrawingTable()) {
        int expected = 42;
        // value(0) gives a default drawing for a floor without any, where plain indexing would go
        // out of range.
        for (int f = 0; f < floors.size(); ++f)
            if (floors[f].Drawings.value(0).Name == e.Name)
                expected = f;
        EXPECT_EQ(e.Floor, expected) << e.Name.toStdString();
        if (e.Name == other) {
            EXPECT_EQ(e.Floor, 42) << "only basic drawings are matched";
        }
    }
    // Reversing moves floor 0 to the last index, so the 1 holds for a sample with exactly two
    // floors.
    EXPECT_EQ(mdlDrawingTable::DrawingTable()[0].Floor, 1) << "the first floor's plan now sits in floor 1";
}

// Waits for input; the "made" one names itself while it is made.
struct Waiting : clsCommand {
    // Returning false keeps the command waiting on the stack, which the tests of levels and input
    // points rely on. Only EvtEnd makes EventAction report it finished.
    bool Execute(FrmDraw*) override { return false; }
    bool EventAction(FrmDraw*, short id, const QString&, double, short, double&, double&) override { return id == EvtEnd; }
};
struct NamedWhenMade : Waiting {
    NamedWhenMade()
    {
        // Runs inside the factory, so the new command's level must already be the current one by
        // then. Otherwise these texts would land on the command below.
        mdlManageCommand::SetCommandName(QStringLiteral("上の命令"));
        mdlManageCommand::SetGuidance(QStringLiteral("上の点"));
    }
};

struct CommandsRegistered : StartedProgram {
    void SetUp() override
    {
        StartedProgram::SetUp();
        mdlManageCommand::RegisterCommand(29001, [] { return std::make_unique<Waiting>(); });
        mdlManageCommand::RegisterCommand(29002, [] { return std::make_unique<NamedWhenMade>(); });
    }
    void TearDown() override
    {
        // The tests leave commands waiting, so these are cancelled before the table is emptied.
        // The table is shared by the whole process, and without clearing it the test factories
        // would outlive the test.
        mdlManageCommand::CancelAllCommands();
        mdlManageCommand::ClearCommandTable();
        StartedProgram::TearDown();
    }
};

TEST_F(CommandsRegistered, StartingACommandKeepsItsPopupNameAndClearsTheDimensionEditFlag)
{
    mdlGlobal::DimensionEditFlag() = true;
    CommandStartRecord r;
    r.CMDID = 29001;
    r.Option.PopupName = QStringLiteral("配管ﾎﾟｯﾌﾟ");
    // False because the command is still waiting, not because the start failed.
    EXPECT_FALSE(mdlManageCommand::ExecuteCommand(r));
    EXPECT_FALSE(mdlGlobal::DimensionEditFlag());
    EXPECT_EQ(mdlManageCommand::CommandPopupName(), "配管ﾎﾟｯﾌﾟ");
    // The program's own commands stand in the table beside them, all ascending.
    const QList<int> table = mdlManageCommand::CommandNumberTable();
    EXPECT_TRUE(table.contains(29001) && table.contains(29002));
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
}

// The lower name is set from outside and the upper one by the constructor. Both must survive on
// their own levels, which are counted from 1 at the bottom.
TEST_F(CommandsRegistered, ACommandNamingItselfWhileMadeNamesItsOwnLevel)
{
    mdlManageCommand::ExecuteCommand(29001);
    mdlManageCommand::SetCommandName(QStringLiteral("下の命令"));
    mdlManageCommand::ExecuteCommand(29002, 1);
    ASSERT_EQ(mdlManageCommand::CommandStackDepth(), 2);
    EXPECT_EQ(mdlManageCommand::LevelAt(1)->CommandName, "下の命令");
    EXPECT_EQ(mdlManageCommand::LevelAt(2)->CommandName, "上の命令");
    EXPECT_EQ(mdlManageCommand::LevelAt(2)->Guidance, "上の点");
}

TEST_F(CommandsRegistered, ApplyAngleGuideFollowsTheSettingsAndTheFrontPoint)
{
    auto& sys = mdlSystemFile::System();
    sys.BaseAngle = 30;
    sys.CorrectionAngle = 15;
    ::Plotweaver* pw = w->DrawForm()->ActiveControl();
    ASSERT_NE(pw, nullptr);
    mdlManageCommand::ExecuteCommand(29001);

    // The angle mode is the settings' switch, kind -1 marks a guide centre, and keep -1 leaves the
    // guide alone. The first row has the switch on, a guide centre and keep 0, so the guide goes
    // from off to on. The last two rows differ only in the state before, which tells keeping from
    // switching on or off.
    struct Row {
        int angleMode;
        short kind, keep;
        bool before, expected;
    } rows[] = {
        {1, -1, 0, false, true},   // a guide centre with the settings' guide on
        {0, -1, 0, true, false},   // settings' guide off
        {1, 0, 0, true, false},    // not a guide centre
        {1, -1, -1, false, false}, // keeps the guide as it stands
        {1, -1, -1, true, true},
    };
    for (const Row& row : rows) {
        sys.AngleMode = row.angleMode;
        mdlManageCommand::ClearInputPoints();
        mdlManageCommand::AddInputPoint(row.kind, 10, 20, row.keep, false, 0, 0, 0);
        // Set after the point is added, so the result can come only from ApplyAngleGuide.
        pw->SetAngleMode(row.before);
        mdlManageCommand::ApplyAngleGuide();
        EXPECT_EQ(pw->GetAngleMode(), row.expected) << row.angleMode << " " << row.kind << " " << row.keep;
    }
}

TEST_F(GlobalCommands, StartUpClearsTheFlagsAndSetsTheLineTypeAsSet)
{
    mdlGlobal::DimensionEditFlag() = true;
    mdlGlobal::StandardLineTypesOnly() = true;
    // The fixture has started the program once already. This second start must clear the flags
    // just set.
    start();
    EXPECT_FALSE(mdlGlobal::DimensionEditFlag());
    EXPECT_FALSE(mdlGlobal::StandardLineTypesOnly());
    // The line type depends on how many names are defined: with 5 names it would be 18.
    EXPECT_EQ(mdlGlobal::gnSetLType(), 13 + mdlSystemMisc::CountLineTypeNames());
    EXPECT_EQ(mdlGlobal::RestartKeyword, CommandKeyword::Restart);

    w->SetRefAngle(true, -30);
    // Angles are brought into the range of a full turn, so -30 becomes 330.
    EXPECT_DOUBLE_EQ(mdlGlobal::ReferenceAngle(), 330);

    // The two members must show the same value: what is written to one is read from the other.
    w->SelectionKind = 2;
    EXPECT_EQ(w->SelectPoly, 2);
}

TEST_F(ControlSettings, ApplyDisplaySettingsAllReachesEveryControl)
{
    auto& sys = mdlSystemFile::System();
    sys.Colors.UserCount = 16;
    // COLORREF keeps red in the lowest byte and the document palette keeps it in the highest, so
    // 0x00332211 must arrive as 0x112233. The colours set here all differ, so a mixed-up entry
    // shows.
    sys.Colors.UserColours[3] = 0x00332211;   // COLORREF: red 0x11
    sys.Colors.SystemColours[0] = 0x00F0E0D0; // background
    sys.Colors.SystemColours[4] = 0x00030201; // grid
    sys.Colors.SystemColours[8] = 0x00060504; // lower floor
    sys.TargetSize = 12;
    mdlSystemSettings::Values().CursorSize = 33;
    FrmDraw* draw = w->DrawForm();
    ASSERT_GE(draw->count(), 2);

    mdlDrawingTabs::ApplyDisplaySettingsAll();
    for (::Plotweaver* pw : draw->Plotweaver) {
        EXPECT_EQ(pw->Doc().PaletteColor(3), 0x112233);
        // Colour properties hold palette indices, not colours. System colours 0 and 8 go to
        // entries 31 and 23, clear of the 16 user colours that start at entry 0.
        EXPECT_EQ(pw->BackColor(), 31);
        EXPECT_EQ(pw->Doc().PaletteColor(31), 0xD0E0F0);
        EXPECT_EQ(pw->Doc().PaletteColor(pw->GridColor()), 0x010203);
        EXPECT_EQ(pw->Doc().PaletteColor(23), 0x040506);
        EXPECT_NE(pw->DrawAreaColor(), pw->BackColor()) << "the paper keeps its own colour";
        EXPECT_EQ(pw->Doc().SelectAreaSize(), 12);
        EXPECT_EQ(pw->Doc().CursorSize(), 33);
    }
    // The global table keeps the COLORREF byte order, unlike the palettes of the documents.
    EXPECT_EQ(mdlGlobal::PaletteTable()[3], 0x00332211u);

    // The colour panel shows the main window's colour.
    mdlGlobal::MainWindowColour() = 3;
    w->ChangeSysEnv();
    auto* panel = w->findChild<QLabel*>(QStringLiteral("lblColour"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0x11, 0x22, 0x33));
}

TEST_F(CurrentDrawing, FreeCursorModeForgetsAPendingPan)
{
    FrmDraw* draw = w->DrawForm();
    ::Plotweaver* pw = draw->ActiveControl();
    ASSERT_NE(pw, nullptr);
    // Serves as a mark: a move that pans leaves it alone, while a move without a pan stores its x
    // here. The first move therefore keeps -1, and the last one stores 7.
    draw->gdMsMoveX = -1;
    emit pw->OnButtonDown(BtnMiddle, 0, 0, 0);
    emit pw->OnMouseMove(BtnMiddle, 5, 6, 0);
    EXPECT_EQ(draw->gdMsMoveX, -1) << "the move pans the view";

    // No button release is sent, so only the change of mode can have dropped the pan started
    // above.
    draw->SetFreeCursorMode(true);
    EXPECT_TRUE(draw->FreeCursorMode);
    draw->SetFreeCursorMode(false);
    emit pw->OnMouseMove(BtnMiddle, 7, 8, 0);
    EXPECT_EQ(draw->gdMsMoveX, 7) << "no pan is pending any more";
}

TEST_F(CommandMenus, ToolboxesFollowTheDrawingKindsMenuSet)
{
    // The toolbox names expected below are those of work kind 0.
    ASSERT_EQ(mdlSystemPath::WorkKind(), 0);
    const int loaded = w->LoadedToolboxes[0].Count;
    EXPECT_GE(loaded, 3) << "標準, 作図 and 上水";
    EXPECT_EQ(w->LoadedToolboxes[0].Records.size(), loaded + 1) << "one spare slot";
    EXPECT_EQ(w->CurrentToolboxPage, "上水") << "the plan set's second box was built last";
    auto* right = w->findChild<QDockWidget*>(QStringLiteral("toolBox1"));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(w->dockWidgetArea(right), Qt::RightDockWidgetArea);

    // CurrentToolboxPage names the box built last, so building the first box again changes it from
    // 上水 to 作図.
    w->BuildToolBox(0);
    EXPECT_EQ(w->CurrentToolboxPage, "作図");

    // The print drawing's set has the drawing box only.
    ASSERT_TRUE(mdlDrawingTabs::CreateDrawingEntry(4, 0, 0, 0, 0, QString()));
    EXPECT_EQ(mdlGlobal::DrawingKind(), 4);
    EXPECT_EQ(w->CurrentToolboxPage, "作図");

    // Started again, the menus are those of the plan shown first, not of the kind left behind.
    start();
    EXPECT_EQ(mdlGlobal::DrawingKind(), 0);
    EXPECT_EQ(w->CurrentToolboxPage, "上水");
}

TEST(MenuDefinition, FoundByNameInTheWorkKindsFolders)
{
    DataRoot root;
    // The order matters: the ini file is looked for under the root found here, and the work kind
    // set last is the one each call must restore.
    mdlSystemPath::FindDataRoot(root.dir.path());
    ASSERT_TRUE(mdlSystemPath::ReadPlanpickIni());
    mdlSystemPath::SetWorkMode(0);
    struct Row {
        int kind;
        const char* name;
        short workKind;
        bool found;
    } rows[] = {
        {2, "上水", 0, true},
        {2, "上水", 1, false},  // the water folder is not looked in for sewer work
        {2, "下水", 1, true},
        {2, "作図", 1, true},   // common to both
        {1, "上水メニュー", -1, true},
        {2, "ない定義", 0, false},
    };
    for (const Row& row : rows) {
        // A new record for each row, so a name loaded by an earlier row cannot pass for this one.
        mdlMenuFile::MenuRecord r;
        EXPECT_EQ(frmMain::LoadMenuDefinition(row.kind, QString::fromUtf8(row.name), r, {}, row.workKind), row.found)
            << row.name << " " << row.workKind;
        if (row.found) {
            EXPECT_EQ(r.MenuName, QString::fromUtf8(row.name));
        }
        EXPECT_EQ(mdlSystemPath::WorkKind(), 0) << "work kind switched for the call only";
    }
}

}  // namespace

namespace {

// A stand-in for the switch and copy commands, keeping what it was started with.
struct StartProbe : clsCommand {
    // The command manager makes the probes itself and the test never holds one, so they share this
    // list. It lives as long as the process and has to be cleared before use.
    static QList<std::pair<int, QString>>& started()
    {
        static QList<std::pair<int, QString>> s;
        return s;
    }
    bool Execute(FrmDraw*) override
    {
        // Read while the command runs, because returning true finishes it and its level can no
        // longer be asked afterwards. Without a level the probe records 0 and an empty text.
        const CommandLevel* l = mdlManageCommand::CurrentLevel();
        started() << std::make_pair(l ? l->Start.CMDID : 0, l ? l->Start.ParamText : QString());
        return true;
    }
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override { return true; }
};

// The phase panel's picker switches (1279) or copies the plan over with "ラベル" (1280); the
// paper panel's picker lists the 23 papers and sets the drawing's paper.
TEST_F(CurrentDrawing, PhaseAndPaperPanelsOpenTheirPickers)
{
    // Takes the place of the program's own commands under these numbers, so the clicks record a
    // start instead of switching or copying drawings.
    mdlManageCommand::RegisterCommand(1279, [] { return std::make_unique<StartProbe>(); });
    mdlManageCommand::RegisterCommand(1280, [] { return std::make_unique<StartProbe>(); });
    StartProbe::started().clear();
    auto* phase = w->findChild<QLabel*>(QStringLiteral("lblDrawingPhase"));
    ASSERT_NE(phase, nullptr);
    for (int choice : {0, 1}) {
        psys::MessageScript boxes;
        // Plays the user while the picker is open: clicks one of its two labels and accepts. A
        // dialog of another type is rejected, which leaves the list of starts too short for the
        // check below.
        boxes.onDialog([choice](QDialog* d) {
            auto* m = qobject_cast<frmMainSetMode*>(d);
            if (!m)
                return int(QDialog::Rejected);
            EXPECT_EQ(m->lblMode[1]->text(), "竣工へコピー");
            m->lblMode[choice]->click();
            return int(QDialog::Accepted);
        });
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(phase, &press);
    }
    ASSERT_EQ(StartProbe::started().size(), 2);
    EXPECT_EQ(StartProbe::started()[0], std::make_pair(1279, QString()));
    EXPECT_EQ(StartProbe::started()[1], std::make_pair(1280, QString("ラベル")));

    auto* paper = w->findChild<QLabel*>(QStringLiteral("lblPaper"));
    ASSERT_NE(paper, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(paper, &press);
    // Unlike the phase picker, this one is still open when the press returns, so it is found as a
    // child of the main window and closed by the test.
    auto* picker = w->findChild<frmMainSetPaper*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->cmbList->count(), 23);
    // The list counts from 0 and papers from 1, so entry 4 is paper 5.
    picker->Choose(4);  // A4横
    EXPECT_EQ(mdlGlobal::CurrentDrawingSettings().Paper, 5);
    EXPECT_EQ(paper->text(), mdlNumber::GetPaperSizeName(5));
    picker->close();
}

}  // namespace

namespace {

// The routines that ask a control for its kind read the drawing header, so an elevation
// drawing is not taken for a plan.
TEST_F(CurrentDrawing, DrawingTypeComesFromTheHeader)
{
    ::Plotweaver* pw = w->DrawForm()->ActiveControl();
    ASSERT_NE(pw, nullptr);
    // Fixes the starting point: the drawing counts as kind 0 until the header says otherwise.
    EXPECT_EQ(mdlWorkFile::GetDrawingType(pw, -1, 0, 0), 0);
    mdlDrawingHeader::DrawingInfoRecord rec;
    int count = 0;
    rec.Kind = 1;
    ASSERT_TRUE(mdlDrawingHeader::WriteDrawingHeader(pw, rec, count));
    mdlDrawingHeader::DrawingInfoRecord back;
    int flag = 0;
    // Reading the record back shows that the kind was really stored, so a wrong type below points
    // to GetDrawingType and not to the writing.
    ASSERT_TRUE(mdlDrawingHeader::ReadDrawingHeader(pw, back, count, flag));
    ASSERT_EQ(back.Kind, 1);
    // The test leaves the drawing table alone, so the 1 must come from the header.
    EXPECT_EQ(mdlWorkFile::GetDrawingType(pw, -1, 0, 0), 1);
    EXPECT_EQ(mdlWorkFile::GetDrawingType(pw, 3, 1, 0), 1) << "a flow drawing counts as elevation";
}

}  // namespace
