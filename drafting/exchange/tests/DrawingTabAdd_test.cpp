/*
 * Tests the commands that open drawings in tabs by running them by number in a started program and
 * looking at the tab names, the current drawing and its line count. Files written by writeLines
 * differ in their number of lines, so the count shows which file was opened. Dialogs that a
 * command raises are answered by a handler set on script before the command is run.
 */
#include "app/tests/StartedProgram.h"

#include "bars/frmUsubFrame.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "exchange/clsCmdOptTabAdd.h"
#include "plotweaver/PwFile.h"
#include "sets/mdlSetsCommands.h"
#include "settings/mdlSystemPath.h"

#include <QInputDialog>
#include <QListWidget>

namespace {

struct DrawingTabAdd : StartedDrawing {
    QStringList tabs()
    {
        QStringList names;
        w->DrawForm()->GetTabNames(names);
        // Empty names are dropped so that the size of the list counts named tabs.
        names.removeAll(QString());
        return names;
    }
    // Starts the command as a record with number and parameter; the parameter chooses the mode of
    // clsCmdOptTabAdd.
    bool run(int number, const QString& parameter = {})
    {
        CommandStartRecord r;
        r.CMDID = number;
        r.ParamText = parameter;
        return mdlManageCommand::ExecuteCommand(r);
    }
    static void writeLines(const QString& path, int n)
    {
        PwDocument d;
        // Line k lies at y = 5k, so no two lines coincide.
        for (int k = 0; k < n; ++k)
            d.AddLine(0, 5 * k, 50, 5 * k);
        // ASSERT_TRUE returns from the function without a value, which is why the helper is void.
        ASSERT_TRUE(PwFile::SaveFile(d, path));
    }
    int lines() { return mdlGlobal::ActiveDrawingControl()->Doc().AllElements().Count(); }
};

TEST_F(DrawingTabAdd, BlankDrawingTakesTheFirstFreeNumber)
{
    // Each pass leaves its drawing open, so the next one finds the name taken and moves on to (1)
    // and then (2).
    for (const char* expected : {"新規図面", "新規図面(1)", "新規図面(2)"}) {
        EXPECT_TRUE(run(clsCmdOptTabAdd::BlankNumber));
        EXPECT_EQ(mdlDrawingTable::GetCurrentDrawingName(), QString::fromUtf8(expected));
    }
    EXPECT_EQ(tabs().count(QStringLiteral("新規図面(2)")), 1);
}

TEST(DrawingTabAddNames, ReportFramesAreNamedAfterTheDate)
{
    // A fixed day makes the date part predictable: 15 March 2025 becomes 250315. A frame that is
    // no report, such as A3横, keeps its name.
    const QDate day(2025, 3, 15);
    struct Case {
        const char *frame, *name;
    } cases[] = {{"作業日報", "日報250315"}, {"週報A", "週報250315"}, {"A3横", "A3横"}};
    for (const Case& k : cases)
        EXPECT_EQ(clsCmdOptTabAdd::ReportName(QString::fromUtf8(k.frame), day), QString::fromUtf8(k.name)) << k.frame;
}

// A daily-report frame of the area opens as a drawing named after today with the frame's
// figures, its record a plan's naming the drawing, the load not undoable.
TEST_F(DrawingTabAdd, DailyReportFrameOpensAsTodaysDrawing)
{
    const QString folder = mdlSystemPath::AreaWorkFolder() + QStringLiteral("/Frame/");
    QDir().mkpath(folder);
    // The frame file has to exist before the command runs, since the dialog is expected to list it
    // in row 0.
    writeLines(folder + QStringLiteral("作業日報.drf"), 3);
    script.onDialog([](QDialog* d) {
        auto* u = qobject_cast<frmUsubFrame*>(d);
        // A dialog of another kind is rejected, so the test fails on its expectations instead of
        // waiting for an answer.
        if (!u)
            return int(QDialog::Rejected);
        u->lstFrameName[0]->setCurrentRow(0);
        u->ChooseFrame(0);
        u->cmdOk();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(run(clsCmdOptTabAdd::Number, QStringLiteral("1")));
    const QString name = QStringLiteral("日報") + QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    EXPECT_EQ(mdlDrawingTable::GetCurrentDrawingName(), name);
    EXPECT_EQ(lines(), 3) << "the frame's lines";
    mdlDrawingHeader::DrawingInfoRecord rec;
    int count = 0, flag = 0;
    ASSERT_TRUE(mdlDrawingHeader::ReadDrawingHeader(mdlGlobal::ActiveDrawingControl(), rec, count, flag));
    EXPECT_EQ(rec.Kind, mdlDrawingTable::KindPlan);
    EXPECT_EQ(rec.FrameName, name);
    EXPECT_FALSE(mdlGlobal::ActiveDrawingControl()->Doc().IsCanUndo());
}

// The project's files A, B and C: next and previous go round, the drawing left is closed, and
// a drawing already open is not opened twice.
TEST_F(DrawingTabAdd, NextAndPreviousDrawingGoRoundTheProjectFiles)
{
    const QDir project(mdlSystemPath::ProjectFolder());
    ASSERT_TRUE(project.exists());
    int n = 1;
    // A gets 1 line, B gets 2 and C gets 3.
    for (const char* f : {"A", "B", "C"})
        writeLines(project.filePath(QString::fromUtf8(f) + QStringLiteral(".sdr")), n++);
    ASSERT_TRUE(mdlSetsCommands::Services().CreateDrawingEntry(0, 0, 0, 0, 0, QStringLiteral("B")));
    struct Step {
        const char* parameter;
        const char *now, *closed;
        int lines;
    } steps[] = {{"2", "C", "B", 3}, {"2", "A", "C", 1}, {"3", "C", "A", 3}};
    // Parameter 2 goes forward and 3 goes back. From B the steps lead to C, then past the end to
    // A, then back past the start to C, and the drawing just left must be gone from the tabs.
    for (const Step& k : steps) {
        SCOPED_TRACE(k.now);
        EXPECT_TRUE(run(clsCmdOptTabAdd::Number, QString::fromUtf8(k.parameter)));
        EXPECT_EQ(mdlDrawingTable::GetCurrentDrawingName(), QString::fromUtf8(k.now));
        EXPECT_FALSE(tabs().contains(QString::fromUtf8(k.closed)));
        EXPECT_EQ(lines(), k.lines);
    }
    // B open again beside C: the previous drawing of C is B.
    ASSERT_TRUE(mdlSetsCommands::Services().CreateDrawingEntry(0, 0, 0, 0, 0, QStringLiteral("B")));
    // B was opened last, so C has to be made current again before the step back starts from it.
    ASSERT_TRUE(mdlSetsCommands::Services().SelectTabActivating(QStringLiteral("C")));
    const QString from = mdlDrawingTable::GetCurrentDrawingName();
    ASSERT_EQ(from, QStringLiteral("C"));
    const QStringList before = tabs();
    EXPECT_TRUE(run(clsCmdOptTabAdd::Number, QStringLiteral("3")));
    EXPECT_FALSE(tabs().contains(from)) << "the current drawing was closed";
    EXPECT_EQ(tabs().count(QStringLiteral("B")), 1) << "B stays open once";
    // One tab fewer: C was closed and B, being open already, added none.
    EXPECT_EQ(tabs().size(), before.size() - 1);
}

// Any other parameter asks for the mode: a number outside 0-4 is refused, cancel ends quietly.
TEST_F(DrawingTabAdd, AskedModeOutsideTheRangeIsRefused)
{
    struct Case {
        const char* typed;
        bool accepted, refused;
    } cases[] = {{"7", true, true}, {"x", true, true}, {"", false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        // Cleared for each case so that dialog 0 and the messages below belong to this case.
        script.clear();
        script.onDialog([&](QDialog* d) {
            auto* box = qobject_cast<QInputDialog*>(d);
            if (!box)
                return int(QDialog::Rejected);
            box->setTextValue(QString::fromUtf8(k.typed));
            return int(k.accepted ? QDialog::Accepted : QDialog::Rejected);
        });
        const QStringList before = tabs();
        // The command reports that it has ended in all three cases, refused or not.
        EXPECT_TRUE(run(clsCmdOptTabAdd::Number, QStringLiteral("?")));
        EXPECT_EQ(script.dialogs().value(0), QStringLiteral("InputBox"));
        EXPECT_EQ(shownWith(script, QStringLiteral("印刷枠選択開始に失敗しました。"), QStringLiteral("印刷枠選択開始 不正")),
                  k.refused);
        // Neither a refusal nor a cancel may open or close a tab.
        EXPECT_EQ(tabs(), before);
    }
}

}  // namespace
