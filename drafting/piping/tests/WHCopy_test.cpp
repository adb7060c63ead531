/*
 * Drives the copy command started as 1142 with scripted clicks, texts and right clicks, then
 * checks what the drawing holds afterwards. The fixture lays a small figure and teaches the
 * catalogue and part folder one hot-water name, and a helper walks the command up to the target
 * prompt, so that the next click makes the copy. Results are read back from the drawing itself by
 * position, group code and visibility. The selection settings are shared by the whole process, so
 * the fixture saves them before a test and puts them back after it.
 */
#include "PipeCommand.h"

#include "piping/clsCmdWHCopy.h"
#include "special/mdlSelmPart.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// One name ties three things together: the part file copied in SetUp, the catalogue entry, and the
// name expected on the copied part.
const QString kHotName = QStringLiteral("止水栓(湯)");

// A drawing with a stop valve at the origin, a riser beside it, a water pipe under both and a
// plain line; the catalogue and the part folder know the valve's hot-water counterpart.
struct WHCopy : PipeCommand {
    QString valve, meter, riserGroup, pipeGroup;
    int plainLine = 0;
    int savedAdd = 0, savedPoly = 0;
    void SetUp() override
    {
        PipeCommand::SetUp();
        const QString folder = root.dir.path() + QStringLiteral("/SystemInf/Part/WATER/");
        // The file has to be in place before the cache is cleared, so that the next lookup reads a
        // folder that already holds the hot-water part.
        ASSERT_TRUE(QFile::copy(folder + QStringLiteral("止水栓.sif"), folder + kHotName + QStringLiteral(".sif")));
        mdlManageFileIO::ClearPartInfoCache();
        mdlToolboxCatalog::CatalogEntry e;
        e.Name = kHotName;
        e.CommandNumber = 1040;
        e.Kind = 1;
        // Slots 14 and 15 carry the texts that the first test finds again as CatPartName and
        // TallyName of the copied part.
        e.Option.Present[14] = e.Option.Present[15] = 1;
        e.Option.Text[14] = QStringLiteral("止水栓湯用");
        e.Option.Text[15] = QStringLiteral("止水栓湯集計");
        mdlToolboxCatalog::Catalog(0).push_back(e);
        // With both settings at 0 a window pick leads straight to the source point. AddSel 1 would
        // put the add-or-remove step in between, and SelectPoly 1 would take the clicks as points
        // of a row.
        savedAdd = mdlSystemSettings::Values().AddSel;
        savedPoly = mdlSystemSettings::Values().SelectPoly;
        mdlSystemSettings::Values().AddSel = 0;
        mdlSystemSettings::Values().SelectPoly = 0;

        valve = part(0, 0);
        // The meter shares x = 0 with the valve, so a copy of it would land in the same x range as
        // the valve's copy and be counted there.
        meter = part(0, 300, 200, QStringLiteral("量水器"));
        riserGroup = riser(300, 0, 0, 1000);
        pipeGroup = pipe(-200, -100, 400, -100);
        // This line belongs to no group, which is what linesAt looks for.
        plainLine = doc->AddLine(-100, 200, 100, 200);
        ASSERT_GT(plainLine, 0);
    }
    void TearDown() override
    {
        mdlSystemSettings::Values().AddSel = savedAdd;
        mdlSystemSettings::Values().SelectPoly = savedPoly;
        PipeCommand::TearDown();
    }
    clsCmdWHCopy* command() const
    {
        // The level is asked for anew on each call. The result is null when no command runs or
        // when the running one is of another class.
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? dynamic_cast<clsCmdWHCopy*>(lv->Command.get()) : nullptr;
    }
    // The whole figure in a window, the source at the origin.
    void toTargetStep()
    {
        start(1142, QStringLiteral("配管複写"));
        // The first corner lies on empty ground, so the click opens a window instead of picking a
        // figure. The window up to (600, 600) takes in the valve, the meter and the plain line.
        click(-500, -500);
        click(600, 600);
        ASSERT_EQ(guidance(), QStringLiteral("コピー元の点を指定してください"));
        // With the source at the origin the target point equals the shift: a click at (1000, 0)
        // moves the copy by exactly 1000 in x.
        click(0, 0);
        ASSERT_EQ(guidance(), QStringLiteral("コピー先の点を指定してください(右ｸﾘｯｸ:終了)"));
    }
    struct Part {
        QString group;
        mdlSelmPart::PartRecord rec;
    };
    std::vector<Part> partsNear(double x0, double x1)
    {
        // Only x is compared, with both bounds included. A caller that cares about y has to filter
        // the result itself.
        std::vector<Part> out;
        for (const QString& g : groupsOfCode(200)) {
            Part p{g, {}};
            short code = 0;
            EXPECT_TRUE(mdlSelmPart::ReadPartGroup(g, code, p.rec, pw));
            if (p.rec.X >= x0 && p.rec.X <= x1)
                out.push_back(p);
        }
        return out;
    }
    int linesAt(double y)
    {
        int n = 0;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            // Lines with a group name are the strokes of parts and pipes, so they are skipped and
            // only loose lines count.
            if (e.Type() != mdlZsh::ElmLine || doc->IsDeleted(e.ElmNo()) || !e.GetGroupData().isEmpty())
                continue;
            double x1, y1, x2, y2;
            e.GetLineData(x1, y1, x2, y2);
            // Both ends must lie on y, so a line that merely starts there adds 0.
            n += std::abs(y1 - y) < 1e-6 && std::abs(y2 - y) < 1e-6;
        }
        return n;
    }
    int invisible()
    {
        int n = 0;
        const PwElements all = doc->AllElements();
        // Group records are left out, so the number speaks of hidden figures only.
        for (int i = 0; i < all.Count(); ++i)
            n += !doc->IsDeleted(all.Item(i).ElmNo()) && !all.Item(i).Visible() &&
                 all.Item(i).Type() != mdlZsh::ElmGroupRecord;
        return n;
    }
};

TEST_F(WHCopy, TheValveBecomesItsHotWaterPartAndPipesRisersAndUnknownPartsStayBehind)
{
    // The counts are taken before the command starts, so the later comparisons also cover whatever
    // the picks themselves might leave behind.
    const size_t risers = groupsOfCode(220).size();
    const size_t pipesBefore = pipes().size();
    const int hiddenBefore = invisible();
    toTargetStep();
    EXPECT_EQ(commandName(), QStringLiteral("給湯コピー"));
    click(1000, 0);

    EXPECT_EQ(guidance(), QStringLiteral("コピー図形またはコピー領域1点目を指定してください")) << "restarted";
    ASSERT_NE(command(), nullptr);
    EXPECT_EQ(command()->Step(), 0);
    // The valve goes from x = 0 to 1000. A copied meter would be at x = 1000 too, so a single hit
    // proves that it was dropped.
    const std::vector<Part> copies = partsNear(900, 1100);
    ASSERT_EQ(copies.size(), 1u) << "the meter has no hot-water entry and is dropped";
    const mdlSelmPart::PartRecord& r = copies[0].rec;
    EXPECT_EQ(r.PartName, kHotName);
    EXPECT_EQ(r.IdentName, kHotName);
    EXPECT_EQ(r.CatPartName, QStringLiteral("止水栓湯用"));
    EXPECT_EQ(r.TallyName, QStringLiteral("止水栓湯集計"));
    EXPECT_NEAR(r.X, 1000, 1e-6);
    EXPECT_NEAR(r.Y, 0, 1e-6);
    EXPECT_FALSE(members(copies[0].group).empty());
    // Each member is checked for itself, because a readable group record says nothing about
    // whether its strokes can be seen.
    for (int no : members(copies[0].group))
        EXPECT_TRUE(doc->ElementByNo(no).Visible());

    // The range around x = 0 holds the valve at y = 0 and the meter at y = 300, hence two.
    EXPECT_EQ(partsNear(-1, 1).size(), 2u) << "the originals stay";
    EXPECT_TRUE(exists(valve));
    EXPECT_TRUE(exists(meter));
    EXPECT_EQ(groupsOfCode(220).size(), risers) << "copied risers are dropped";
    EXPECT_EQ(pipes().size(), pipesBefore) << "pipes are not taken";
    // The shift has no y part, so the original and its copy both lie on y = 200.
    EXPECT_EQ(linesAt(200), 2) << "the plain line is copied";
    EXPECT_EQ(invisible(), hiddenBefore) << "the copy leaves nothing hidden";
    // The command restarts after a copy, so it takes an escape to end it and leave no level
    // behind.
    escape();
    EXPECT_EQ(mdlManageCommand::CurrentLevel(), nullptr);
}

TEST_F(WHCopy, TargetStepKeysAndRestarts)
{
    // Keys are sent in order at the target step, then the right click if asked for. The other
    // fields are the state expected afterwards.
    struct Case {
        const char* name;
        std::vector<QString> keys;
        bool rightClick;
        short step;
        double angle;
        bool mirror;
        const char* guidance;
    };
    // The turn is read from the settings, so the expected angle follows the configured step and is
    // not a fixed number.
    const double turn = mdlSystemSettings::Values().DragStepAngle;
    // Two lrrev keys give 360 and not 0: each adds 180 without wrapping, while the mirror ends up
    // off again. The rev key after rot flips the mirror and leaves the angle alone.
    const Case cases[] = {
        {"right click copies nothing", {}, true, 0, 0, false, "コピー図形またはコピー領域1点目を指定してください"},
        {"lrrev twice", {"_key_code_lrrev", "_key_code_lrrev"}, false, 4, 360, false,
         "コピー先の点を指定してください(右ｸﾘｯｸ:終了)"},
        {"rot then rev", {"_key_code_rot", "_key_code_rev"}, false, 4, turn, true,
         "コピー先の点を指定してください(右ｸﾘｯｸ:終了)"},
        {"119 goes back to the source", {"_key_code_rot", "119"}, false, 3, 0, false, "コピー元の点を指定してください"},
        {"reset keyword", {"_key_code_rot", "_key_code_rev", "__subDlgUP__"}, false, 4, 0, false,
         "コピー先の点を指定してください(右ｸﾘｯｸ:終了)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the command starts, so an element added by any pick or key of the case
        // would show up in the comparison below.
        const int before = lastElement();
        toTargetStep();
        const int selected = doc->SelectedElements().Count();
        for (const QString& k : c.keys)
            text(k);
        if (c.rightClick)
            rightClick();
        ASSERT_NE(command(), nullptr);
        EXPECT_EQ(command()->Step(), c.step);
        EXPECT_DOUBLE_EQ(command()->Angle(), c.angle);
        EXPECT_EQ(command()->Mirror(), c.mirror);
        EXPECT_EQ(guidance(), QString::fromUtf8(c.guidance));
        EXPECT_EQ(lastElement(), before) << "nothing copied";
        // Step 3 asks for the source point again, which only makes sense while the picked figures
        // are still selected.
        if (c.step == 3) {
            EXPECT_EQ(doc->SelectedElements().Count(), selected) << "the selection stays";
        }
        // Ends the command whatever step it is in, so the next case starts from the first prompt.
        mdlManageCommand::CancelAllCommands();
    }
}

TEST_F(WHCopy, AMirroredTurnedCopyStillBecomesTheHotWaterPart)
{
    toTargetStep();
    text(QStringLiteral("_key_code_lrrev"));
    // The valve sits on the source point itself, so turning and mirroring do not shift it and it
    // lands exactly at (0, 2000).
    click(0, 2000);
    const std::vector<Part> copies = partsNear(-1, 1);
    std::vector<Part> moved;
    // The x range also catches the original valve at y = 0 and the meter at y = 300, so y picks
    // out the copy.
    for (const Part& p : copies)
        if (std::abs(p.rec.Y - 2000) < 1e-6)
            moved.push_back(p);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].rec.PartName, kHotName);
    EXPECT_NEAR(moved[0].rec.Angle, 180, 1e-6);
}

TEST_F(WHCopy, AWindowWithoutFiguresOrTooSmallComesBackToTheFirstPrompt)
{
    start(1142, QStringLiteral("配管複写"));
    click(5000, 5000);
    EXPECT_EQ(guidance(), QStringLiteral("コピー領域の2点目(対角点)を指定してください"));
    const int beeps = script.beeps();
    // A second corner 0.1 beside the first is refused with a beep and the window stays open, so
    // the next click still counts as its second corner.
    click(5000.1, 5000);
    EXPECT_EQ(script.beeps(), beeps + 1);
    click(5500, 5500);
    EXPECT_EQ(guidance(), QStringLiteral("コピー図形またはコピー領域1点目を指定してください"));
    EXPECT_EQ(command()->Step(), 0);
}

// With the add-or-remove setting on, a second pick of the same figure takes it out again.
TEST_F(WHCopy, TheAddOrRemoveStepTogglesAndAnEmptyConfirmBeeps)
{
    mdlSystemSettings::Values().AddSel = 1;
    start(1142, QStringLiteral("配管複写"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    ASSERT_NE(command(), nullptr);
    EXPECT_EQ(command()->Step(), 2);
    // The number of elements in the valve's drawing is not fixed here. Later counts are compared
    // with this one, so the part file may change.
    const int picked = doc->SelectedElements().Count();
    EXPECT_GT(picked, 0);
    click(0, 0);
    EXPECT_EQ(doc->SelectedElements().Count(), 0) << "picked again: deselected";
    const int beeps = script.beeps();
    // Confirming with nothing selected must not go on to the source point: it beeps and step 2
    // stays.
    rightClick();
    EXPECT_EQ(script.beeps(), beeps + 1);
    EXPECT_EQ(command()->Step(), 2);
    click(0, 0);
    EXPECT_EQ(doc->SelectedElements().Count(), picked);
    rightClick();
    EXPECT_EQ(guidance(), QStringLiteral("コピー元の点を指定してください"));
    EXPECT_EQ(command()->Step(), 3);
}

// A point row across the pipe, the valve and the plain line takes the plain line only: the row's
// filter keeps the free layers.
TEST_F(WHCopy, APointRowLeavesThePipesOut)
{
    mdlSystemSettings::Values().SelectPoly = 1;
    start(1142, QStringLiteral("配管複写"));
    // The row spans x from -150 to 150 and y from -150 to 250. The meter at y = 300 is outside,
    // while the pipe on y = -100 runs through it from side to side.
    for (auto [x, y] : {std::pair{-150.0, -150.0}, {150.0, -150.0}, {150.0, 250.0}, {-150.0, 250.0}})
        click(x, y);
    rightClick();
    ASSERT_NE(command(), nullptr);
    ASSERT_EQ(command()->Step(), 3);
    EXPECT_EQ(doc->SelectedElements().numbers(), std::vector<int>{plainLine});
}

TEST_F(WHCopy, TheWaterMenuStartsTheHotWaterCopy)
{
    QAction* item = nullptr;
    // The search runs through all top menus because the item's place is not fixed. The item's text
    // differs from the name the command reports once it runs.
    for (QAction* a : w->menuBar()->actions())
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->text() == QStringLiteral("配管複写"))
                    item = b;
    ASSERT_NE(item, nullptr);
    item->trigger();
    // Lets a start that was queued by the trigger run before the name is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(commandName(), QStringLiteral("給湯コピー"));
}

}  // namespace

namespace {

// With VORN_SCREENSHOT_WHCOPY set, the program after a hot-water copy of the valve and the
// plain line, the command restarted for the next copy.
TEST_F(WHCopy, ScreenshotAfterAHotWaterCopy)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_WHCOPY");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_WHCOPY not set";
    toTargetStep();
    click(1000, 0);
    // Several rounds of events let the windows settle before the view is set and the picture
    // taken.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    // The view holds the original at x = 0 and its copy at x = 1000.
    pw->SetViewArea(-150, -100, 1150, 300);
    pw->ReDraw();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}

}  // namespace
