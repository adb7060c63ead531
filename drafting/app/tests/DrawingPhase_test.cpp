/*
 * Checks that SwitchDrawingVORNe moves the open drawings between the plan phase (0) and the
 * completion phase (1) without losing or mixing them. Tests open tabs on the started sample, give
 * tabs and phase files different numbers of lines, switch, and tell from the counts which drawing
 * ended up where. Mode 0 goes to the other phase, and mode 1 copies the plan drawings into the
 * completion phase. A message script answers the boxes and records their texts, so the questions
 * and their order are checked too. The phase is global state, which the fixture sets back to 0
 * before and after a test.
 */
#include "FrmDraw.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "StartedProgram.h"
#include "mdlDrawingPhase.h"
#include "mdlDrawingTabs.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"

#include <QLabel>

using mdlDrawingPhase::SwitchDrawingVORNe;
using mdlManageFileIO::DrawingFilePath;

namespace {

// The leading blank belongs to the text: the message starts with the name of the open phase, and
// the tests compare the whole string.
const QString SaveQuestion = QStringLiteral(" 図面は編集されています。状態を保存しても宜しいですか？");
const QString CopyQuestion = QStringLiteral("申請図のコピーを行います。宜しいですか？");

// A drawing file of n horizontal lines, so its count tells which file a tab shows.
void writeLines(const QString& path, int n)
{
    PwDocument d;
    for (int k = 0; k < n; ++k)
        d.AddLine(0, 10 * k, 100, 10 * k);
    // The folder may not exist yet for a new tab; mkpath also succeeds when it is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A failed assertion leaves this helper only. The calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(PwFile::SaveFile(d, path)) << path.toStdString();
}

// Gives -1 for a file that cannot be loaded, so a missing file is not mistaken for an empty
// drawing with 0 lines.
int linesIn(const QString& path)
{
    PwDocument d;
    return PwFile::LoadFile(d, path) ? d.liveCount() : -1;
}

// Clears first, so the tab holds exactly n lines. Tests that need the tab to count as edited set
// the modified flag themselves.
void setLines(::Plotweaver* pw, int n)
{
    pw->Doc().Clear();
    for (int k = 0; k < n; ++k)
        pw->Doc().AddLine(0, 5 * k, 50, 5 * k);
}

// The program on the bundled sample with drawing tabs of its own, opened in the plan phase.
struct DrawingPhase : StartedProgram {
    FrmDraw* draw = nullptr;
    void SetUp() override
    {
        // Set before the program starts, so that a phase left behind by an earlier test cannot
        // decide what is opened.
        mdlSystemPath::DrawingPhase() = 0;
        StartedProgram::SetUp();
        draw = w->DrawForm();
        // A sample tab that was already modified would bring up a save question of its own and
        // upset the expected texts.
        for (int i = 0; i < draw->count(); ++i)
            ASSERT_FALSE(draw->isModified(i));
    }
    void TearDown() override
    {
        mdlSystemPath::DrawingPhase() = 0;
        StartedProgram::TearDown();
    }
    // The returned index addresses the tab in FrmDraw, its control and its DrawingFilePath alike.
    int addTab(const QString& name, int lines, int kind = 0)
    {
        const int i = draw->AddDrawingTab(name, kind);
        mdlDrawingTabs::InitDrawControl(pw(i), short(kind));
        setLines(pw(i), lines);
        return i;
    }
    ::Plotweaver* pw(int i) const { return draw->Plotweaver[size_t(i)]; }
    int shown(int i) const { return pw(i)->Doc().liveCount(); }
    QString phaseLabel() const
    {
        auto* l = w->findChild<QLabel*>(QStringLiteral("lblDrawingPhase"));
        return l ? l->text() : QStringLiteral("(none)");
    }
    QStringList texts() const
    {
        QStringList t;
        for (const psys::ShownMessage& m : script.shown())
            t << m.text;
        return t;
    }
};

// A tab whose new phase has no file keeps what it shows. 竣工のみ starts with 1 line, loads the 3 of
// its completion file, and still shows 3 back in the plan phase because there is no plan file to
// load.
TEST_F(DrawingPhase, SwitchingLoadsTheOtherPhasesFileWhereOneExists)
{
    // Lines in the plan file, in the completion file (0: no file), and what the tab then shows
    // in the completion phase and back in the plan phase.
    struct Row {
        const char* name;
        int plan, completion, inCompletion, backInPlan;
    } rows[] = {
        {"両方", 2, 3, 3, 2},
        {"計画のみ", 2, 0, 2, 2},
        {"竣工のみ", 0, 3, 3, 3},
        {"なし", 0, 0, 1, 1},
    };
    std::vector<int> tabs;
    for (const Row& r : rows) {
        const int i = addTab(QString::fromUtf8(r.name), 1);
        tabs.push_back(i);
        if (r.plan)
            writeLines(DrawingFilePath(i, 0), r.plan);
        if (r.completion)
            writeLines(DrawingFilePath(i, 1), r.completion);
        // Makes the tab look as if opened from its plan file. Without one it keeps the single line
        // from addTab, which is the 1 expected for なし.
        if (r.plan)
            setLines(pw(i), r.plan);
    }
    EXPECT_EQ(phaseLabel(), "申請");

    ASSERT_TRUE(SwitchDrawingVORNe(0));
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 1);
    EXPECT_EQ(phaseLabel(), "竣工");
    for (size_t k = 0; k < tabs.size(); ++k) {
        EXPECT_EQ(shown(tabs[k]), rows[k].inCompletion) << rows[k].name;
        // Loading must count neither as an edit nor as an undoable command, or the switch back
        // would ask to save a drawing nobody touched.
        EXPECT_FALSE(draw->isModified(tabs[k])) << rows[k].name;
        EXPECT_FALSE(pw(tabs[k])->Doc().IsCanUndo()) << rows[k].name;
    }

    ASSERT_TRUE(SwitchDrawingVORNe(0));
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0);
    EXPECT_EQ(phaseLabel(), "申請");
    for (size_t k = 0; k < tabs.size(); ++k)
        EXPECT_EQ(shown(tabs[k]), rows[k].backInPlan) << rows[k].name;
    EXPECT_TRUE(script.shown().isEmpty()) << "nothing was modified, so nothing is asked";
}

// In the plan phase a modified drawing brings the save question first in both modes. Mode 1 with
// nothing modified goes straight to the copy question, and cancelling either one must stop
// everything.
TEST_F(DrawingPhase, CancelLeavesEverythingAsItWas)
{
    struct Row {
        short mode;
        bool modified;
        QList<int> answers;
        QStringList asked;
    } rows[] = {
        {0, true, {psys::IDCANCEL}, {"申請" + SaveQuestion}},
        {1, true, {psys::IDCANCEL}, {"申請" + SaveQuestion}},
        {1, false, {psys::IDCANCEL}, {CopyQuestion}},
    };
    for (const Row& r : rows) {
        // The rows give 取消01, 取消11 and 取消10, so no row meets the files of another.
        const int i = addTab(QStringLiteral("取消%1%2").arg(r.mode).arg(r.modified), 2);
        writeLines(DrawingFilePath(i, 1), 3);
        draw->setModified(i, r.modified);
        psys::MessageScript answers;
        for (int a : r.answers)
            answers.answer(a);
        EXPECT_FALSE(SwitchDrawingVORNe(r.mode)) << r.mode;
        QStringList asked;
        for (const psys::ShownMessage& m : answers.shown())
            asked << m.text;
        EXPECT_EQ(asked, r.asked) << r.mode;
        EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0);
        EXPECT_EQ(shown(i), 2);
        EXPECT_EQ(draw->isModified(i), r.modified);
        EXPECT_FALSE(QFileInfo::exists(DrawingFilePath(i, 0))) << "nothing saved";
        EXPECT_EQ(linesIn(DrawingFilePath(i, 1)), 3) << "completion file untouched";
        // The tab stays open for the next rows. Left modified, it would make the last row ask to
        // save instead of asking only for the copy.
        draw->setModified(i, false);
    }
}

// Saving has to come before loading: the 4 edited lines go to the plan file, then the tab takes
// the 3 of the completion file. The other way round the edits would be overwritten.
TEST_F(DrawingPhase, OkSavesTheModifiedDrawingsOfTheOpenPhaseFirst)
{
    const int i = addTab(QStringLiteral("保存"), 4);
    const int other = addTab(QStringLiteral("未変更"), 1);
    writeLines(DrawingFilePath(i, 1), 3);
    draw->setModified(i, true);
    script.answer(psys::IDOK);
    ASSERT_TRUE(SwitchDrawingVORNe(0));
    EXPECT_EQ(texts(), QStringList{"申請" + SaveQuestion});
    EXPECT_EQ(linesIn(DrawingFilePath(i, 0)), 4);
    EXPECT_FALSE(QFileInfo::exists(DrawingFilePath(other, 0))) << "only modified drawings are written";
    EXPECT_EQ(shown(i), 3);

    // In the completion phase the edits go to the completion file.
    setLines(pw(i), 5);
    draw->setModified(i, true);
    // Also drops the recorded messages, so texts() then holds the question of the second switch
    // alone.
    script.clear();
    script.answer(psys::IDOK);
    ASSERT_TRUE(SwitchDrawingVORNe(0));
    EXPECT_EQ(texts(), QStringList{"竣工" + SaveQuestion});
    EXPECT_EQ(linesIn(DrawingFilePath(i, 1)), 5);
    EXPECT_EQ(linesIn(DrawingFilePath(i, 0)), 4);
    EXPECT_EQ(shown(i), 4);
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0);
}

TEST_F(DrawingPhase, CopyMakesTheCompletionFilesFromThePlanFiles)
{
    const int planned = addTab(QStringLiteral("計画済"), 1);
    writeLines(DrawingFilePath(planned, 0), 2);
    writeLines(DrawingFilePath(planned, 1), 3);   // replaced by the copy
    const int unsaved = addTab(QStringLiteral("未保存"), 1);
    const int frame = addTab(QStringLiteral("印刷枠"), 0, 4);
    writeLines(DrawingFilePath(frame, 0), 6);
    // A name without 申請 gets _竣工 added, while 重複申請 further down becomes 重複竣工. Kind 4 has its own
    // folder and extension.
    ASSERT_TRUE(DrawingFilePath(frame, 1).endsWith("/Frame/印刷枠_竣工.drf"));

    ::Plotweaver* p = pw(planned);
    p->SetViewArea(-200, -100, 300, 400);
    double before[4], after[4];
    // The area is read back rather than taken from the arguments, so the comparison holds even if
    // the control adjusts what it was given.
    p->GetViewArea(before[0], before[1], before[2], before[3]);
    // Read before the edit, since the copy must empty the undo history and yet leave this value
    // alone.
    const int limit = p->Doc().UndoCount();
    // Gives undo something to lose. The modified flag stays off, so no save question comes before
    // the copy question.
    p->Doc().BeginCmd();
    p->Doc().AddLine(0, 0, 1, 1);
    ASSERT_TRUE(p->Doc().IsCanUndo());

    script.answer(psys::IDOK);
    ASSERT_TRUE(SwitchDrawingVORNe(1));
    EXPECT_EQ(texts(), QStringList{CopyQuestion});
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 1);
    EXPECT_EQ(phaseLabel(), "竣工");

    EXPECT_EQ(linesIn(DrawingFilePath(planned, 1)), 2);
    EXPECT_EQ(shown(planned), 2);
    p->GetViewArea(after[0], after[1], after[2], after[3]);
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(after[k], before[k]) << k;
    EXPECT_FALSE(p->Doc().IsCanUndo());
    EXPECT_EQ(p->Doc().UndoCount(), limit);
    EXPECT_FALSE(draw->isModified(planned));

    // Without a plan file the tab's own drawing becomes its completion drawing.
    EXPECT_EQ(linesIn(DrawingFilePath(unsaved, 1)), 1);
    EXPECT_EQ(shown(unsaved), 1);
    EXPECT_EQ(linesIn(DrawingFilePath(frame, 1)), 6);
    EXPECT_EQ(shown(frame), 6);
}

// The 7 edited lines are given up without a save question, because the copy replaces the
// completion drawing anyway. The phase stays 1 instead of changing over, and the tab shows the 2
// lines of the plan file.
TEST_F(DrawingPhase, CopyWhileTheCompletionIsOpenAsksOnlyForTheCopy)
{
    const int i = addTab(QStringLiteral("再複写"), 2);
    writeLines(DrawingFilePath(i, 0), 2);
    writeLines(DrawingFilePath(i, 1), 3);
    ASSERT_TRUE(SwitchDrawingVORNe(0));
    ASSERT_EQ(shown(i), 3);
    setLines(pw(i), 7);
    draw->setModified(i, true);

    script.clear();
    script.answer(psys::IDOK);
    ASSERT_TRUE(SwitchDrawingVORNe(1));
    EXPECT_EQ(texts(), QStringList{CopyQuestion});
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 1);
    EXPECT_EQ(linesIn(DrawingFilePath(i, 1)), 2);
    EXPECT_EQ(shown(i), 2);
    EXPECT_FALSE(draw->isModified(i));
}

TEST_F(DrawingPhase, AFailedSaveStopsTheSwitch)
{
    for (short mode : {short(0), short(1)}) {
        const int i = addTab(QStringLiteral("書込不可%1").arg(mode), 4);
        const int other = addTab(QStringLiteral("他%1").arg(mode), 1);
        // Bait for a load that comes too early: this tab would then show 3 lines instead of 1.
        writeLines(DrawingFilePath(other, 1), 3);
        // A folder where the drawing's file belongs: no save can replace it.
        ASSERT_TRUE(QDir().mkpath(DrawingFilePath(i, 0)));
        draw->setModified(i, true);
        psys::MessageScript answers;
        // Two messages are expected, the save question and the failure. The spare answer lets a
        // copy question shown by mistake be counted below.
        answers.answer(psys::IDOK).answer(psys::IDOK).answer(psys::IDOK);
        EXPECT_FALSE(SwitchDrawingVORNe(mode)) << mode;
        EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0) << mode;
        EXPECT_EQ(shown(i), 4) << mode;
        EXPECT_TRUE(draw->isModified(i)) << mode;
        EXPECT_EQ(shown(other), 1) << mode << ": nothing loaded over the open drawings";
        ASSERT_EQ(answers.shown().size(), 2) << mode;
        EXPECT_TRUE(answers.shown()[1].text.startsWith("図面の保存に失敗しました。")) << mode;
        // Otherwise the next round would try to save this tab as well, and its message count would
        // no longer be 2.
        draw->setModified(i, false);
    }
}

// "A申請" keeps its completion drawing in "A竣工.sdr", the plan file of a drawing "A竣工".
TEST_F(DrawingPhase, ADrawingNamedLikeAnothersCompletionFileStopsTheSwitch)
{
    const int a = addTab(QStringLiteral("重複申請"), 2);
    const int b = addTab(QStringLiteral("重複竣工"), 5);
    // Without the stop, mode 0 would load the 5 lines of 重複竣工 into 重複申請, and mode 1 would
    // overwrite that file with 2 lines.
    writeLines(DrawingFilePath(a, 0), 2);
    writeLines(DrawingFilePath(b, 0), 5);
    for (short mode : {short(0), short(1)}) {
        psys::MessageScript answers;
        answers.answer(psys::IDOK).answer(psys::IDOK);
        EXPECT_FALSE(SwitchDrawingVORNe(mode)) << mode;
        EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0) << mode;
        ASSERT_EQ(answers.shown().size(), 1) << mode;
        EXPECT_TRUE(answers.shown()[0].text.contains(QStringLiteral("「重複申請」"))) << mode;
        EXPECT_EQ(linesIn(DrawingFilePath(b, 0)), 5) << mode << ": the other drawing's file is untouched";
        EXPECT_EQ(shown(a), 2) << mode;
    }
}

TEST_F(DrawingPhase, ADamagedFileIsReportedAndTheTabKeepsItsDrawing)
{
    auto damage = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\x81\x40garbage\r\n");
    };
    const int bad = addTab(QStringLiteral("破損"), 2);
    const int good = addTab(QStringLiteral("正常"), 1);
    damage(DrawingFilePath(bad, 1));
    writeLines(DrawingFilePath(good, 1), 3);

    // False does not mean that the phase stayed as it was. A file that fails to load is reported
    // for its tab alone, while a failed save stops the switch before the phase changes.
    EXPECT_FALSE(SwitchDrawingVORNe(0));
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 1) << "the other drawings are open in the new phase";
    EXPECT_EQ(shown(bad), 2);
    EXPECT_EQ(shown(good), 3);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains(DrawingFilePath(bad, 1)));

    // A damaged plan file gives no completion file.
    mdlSystemPath::DrawingPhase() = 0;
    // The phase was set back by hand, so no files were loaded and the tabs keep their contents.
    // The old completion file has to go, or its absence after the copy would prove nothing.
    QFile::remove(DrawingFilePath(bad, 1));
    damage(DrawingFilePath(bad, 0));
    writeLines(DrawingFilePath(good, 0), 1);
    script.clear();
    script.answer(psys::IDOK);
    EXPECT_FALSE(SwitchDrawingVORNe(1));
    // The copy question comes first, then the report on the damaged plan file.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.shown()[1].text.contains(DrawingFilePath(bad, 0)));
    EXPECT_FALSE(QFileInfo::exists(DrawingFilePath(bad, 1)));
    EXPECT_EQ(shown(bad), 2);
    EXPECT_EQ(linesIn(DrawingFilePath(good, 1)), 1) << "the sound tabs were copied";
}

}  // namespace
