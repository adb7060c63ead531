/*
 * Drives the floor copy command from start to finish: a test draws into the source plan, sets the
 * fixture's fields, queues the answer to the confirming question and calls run. The command opens
 * its dialog, which the scripted handler fills from those fields and confirms. The results are
 * then read back from the target's document, from the recorded messages and from the target's
 * modified mark. Fields and answers must be set before run, because the handler reads the fields
 * only when the dialog opens.
 */
#include "special/tests/SpecialDrawing.h"

#include "controls/NumberBox.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/PwClipboard.h"
#include "settings/mdlWorkFile.h"
#include "sets/clsCmdSWOtFloorCopy.h"
#include "sets/frmSWFrmDrawCopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>

namespace {

// The lowest floor's plan is the source and the current drawing; the next floor's plan the
// target. The dialog is filled as the test says and confirmed.
struct FloorCopy : SpecialDrawing {
    Plotweaver* target = nullptr;
    // Indexes into the dialog's two combo boxes, 0 being the lowest floor; -1 leaves a box without
    // a choice.
    int from = 0, to = 1;
    bool clear = true;
    // Added to the levels of pipes, parts and risers on the way to the target; plain figures
    // ignore it.
    double height = 0;
    QString fromName, toName;
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        const auto& floors = mdlWorkFile::Current().Floors;
        ASSERT_GE(floors.size(), 2) << "the bundled project has more than one floor";
        fromName = floors[0].Drawings.value(0).Name;
        toName = floors[1].Drawings.value(0).Name;
        const short s = mdlDrawingTable::FindDrawingTab(fromName), t = mdlDrawingTable::FindDrawingTab(toName);
        ASSERT_GE(s, 0);
        ASSERT_GE(t, 0);
        // The source has to be the current drawing before the command starts; the inherited
        // control and document pointers are moved to it as well, so the drawing helpers and the
        // command work on the same plan.
        mdlDrawingTable::SetCurrentDrawing(s);
        pw = mdlDrawingTable::GetDrawingControl(s);
        doc = &pw->Doc();
        pw->resize(1000, 1000);
        pw->SetViewArea(-2000, -2000, 4000, 4000);
        target = mdlDrawingTable::GetDrawingControl(t);
        // The handler captures the fixture and not copies of its fields, so a test may change them
        // up to the call of run.
        script.onDialog([this](QDialog* d) {
            auto* f = qobject_cast<frmSWFrmDrawCopy*>(d);
            if (!f)
                return int(QDialog::Rejected);
            f->cmbTab[0]->setCurrentIndex(from);
            f->cmbTab[1]->setCurrentIndex(to);
            f->ckClear->setChecked(clear);
            f->imVal->setValue(height);
            f->cmdOk();
            // cmdOk decides whether the dialog closes. After a refusal the result is not Accepted,
            // and that is what the command receives.
            return f->result();
        });
    }
    bool run() { return mdlManageCommand::ExecuteCommand(clsCmdSWOtFloorCopy::Number); }
    bool told(const QString& text) { return shownWith(script, text, QStringLiteral("階コピー")); }
    PwDocument& dst() { return target->Doc(); }
    int count(PwDocument& d, int type)
    {
        int n = 0;
        const PwElements all = d.AllElements();
        for (int i = 0; i < all.Count(); ++i)
            n += all.Item(i).Type() == type;
        return n;
    }
    // A group is found through its group record element, so the list holds one name for each
    // record of the wanted kind, in element order.
    QStringList groups(PwDocument& d, short kind)
    {
        QStringList out;
        const PwElements all = d.AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == mdlZsh::ElmGroupRecord && mdlZsh::GetGroupKind(all.Item(i).GetGroupData(), &d) == kind)
                out << all.Item(i).GetGroupData();
        return out;
    }
    std::vector<std::pair<double, double>> points(PwDocument& d)
    {
        std::vector<std::pair<double, double>> out;
        const PwElements all = d.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            double x, y;
            if (all.Item(i).Type() == mdlZsh::ElmPoint && all.Item(i).GetPointData(x, y))
                out.emplace_back(x, y);
        }
        return out;
    }
};

TEST_F(FloorCopy, PipesPartsAndRisersArriveRaisedAndPlainFiguresAsTheyWere)
{
    // The height of 150 is what the raise acts on: 150 + 300 gives the 450 expected in the target.
    pipe(0, 0, 1000, 0, 100, 150);
    const QString p = part(1000, 0);
    riser(0, 0, 0, 500);
    const int line = doc->AddLine(0, 500, 800, 500);
    // Colour 5 and layer 60 mark the line, so it can be found again among the target's elements.
    doc->AttrChange(line, 5, -1, -1, 60);
    doc->AddPoint(0, 0);      // a construction mark at the origin
    doc->AddPoint(40, -40);   // an ordinary point on y = -x
    // Stands for earlier content of the target, which the confirmed clear has to delete.
    const int old = dst().AddLine(-50, -50, 50, 50);
    height = 300;

    // What the user copied stays on the control clipboard.
    const int circle = doc->AddCircle(3000, 3000, 10);
    // The circle is deleted from the plan right after the copy, so it exists only on the clipboard
    // and cannot reach the target as part of the floor.
    ASSERT_TRUE(pw->ClipboardCopy(1, {circle}, 3000, 3000));
    doc->Delete(1, {circle});

    script.answer(psys::IDOK);
    EXPECT_TRUE(run());
    EXPECT_EQ(script.dialogs(), QStringList{QStringLiteral("frmSWFrmDrawCopy")});
    EXPECT_TRUE(told(QStringLiteral("階ｺﾋﾟｰが完了しました")));
    EXPECT_TRUE(dst().IsDeleted(old)) << "the target was emptied first";
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(target));

    const QStringList pipes = groups(dst(), mdlZsh::GroupPipe);
    ASSERT_EQ(pipes.size(), 1);
    short code = 0;
    mdlSelmPipe::PipeRecord r;
    ASSERT_TRUE(mdlSelmPipe::ReadPipeGroup(pipes[0], code, r, target));
    EXPECT_EQ(code, 100);
    EXPECT_DOUBLE_EQ(r.PipeHeight, 450);
    EXPECT_DOUBLE_EQ(r.EndX, 1000);

    const QStringList parts = groups(dst(), mdlZsh::GroupPart);
    ASSERT_EQ(parts.size(), 1);
    mdlSelmPart::PartRecord before, after;
    short c1 = 0, c2 = 0;
    // The source part is read again after the run, so the comparison uses its stored height and no
    // assumed number.
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(p, c1, before, pw));
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(parts[0], c2, after, target));
    EXPECT_EQ(c2, c1);
    EXPECT_EQ(after.PartName, before.PartName);
    EXPECT_DOUBLE_EQ(after.Height, before.Height + 300);
    EXPECT_DOUBLE_EQ(after.X, 1000);

    const QStringList risers = groups(dst(), mdlZsh::GroupRiser);
    ASSERT_EQ(risers.size(), 1);
    mdlSelmPart::RiserRecord rr;
    ASSERT_TRUE(mdlSelmPart::ReadPartPlacement(risers[0], code, rr, target));
    // Both ends of the riser move by the same 300: 0 to 500 becomes 300 to 800, and its length
    // stays.
    EXPECT_DOUBLE_EQ(rr.BottomLevel, 300);
    EXPECT_DOUBLE_EQ(rr.TopLevel, 800);

    bool plain = false;
    // One line on layer 60 must match in colour and position together. Its y is still 500, so the
    // raise of 300 did not shift it.
    const PwElements lines = dst().ElementsOfLayer(60);
    for (int i = 0; i < lines.Count(); ++i) {
        int col, t, w, l;
        double v, x1, y1, x2, y2;
        plain = plain || (lines.Item(i).GetAttr(col, t, w, v, l) && col == 5 && lines.Item(i).GetLineData(x1, y1, x2, y2) &&
                          y1 == 500 && x2 == 800);
    }
    EXPECT_TRUE(plain) << "the plain line keeps its place, colour and layer";
    EXPECT_EQ(points(dst()), (std::vector<std::pair<double, double>>{{40, -40}})) << "only the origin mark is left out";

    // Pasting into a separate document shows what the clipboard holds without touching either
    // plan. One circle means the command left the user's copy in place.
    PwDocument scratch;
    ASSERT_TRUE(PwClipboard::paste(scratch, 0, 0, 0, 1, false, false, false, false, false));
    EXPECT_EQ(count(scratch, mdlZsh::ElmCircle), 1);
}

TEST_F(FloorCopy, WithoutClearingTheCopyIsAddedToWhatTheTargetHeld)
{
    doc->AddLine(0, 0, 100, 0);
    const int old = dst().AddLine(-50, -50, 50, 50);
    clear = false;
    script.answer(psys::IDOK);
    EXPECT_TRUE(run());
    EXPECT_FALSE(dst().IsDeleted(old));
    // The target's own line and the copied one make two.
    EXPECT_EQ(count(dst(), mdlZsh::ElmLine), 2);
}

// Each refusal keeps the dialog and copies nothing.
TEST_F(FloorCopy, RefusedChoicesCopyNothing)
{
    doc->AddLine(0, 0, 100, 0);
    // The first three cases answer OK, so it is the choice of floors that gets refused; only the
    // last has a valid choice and declines the question.
    struct Case {
        int from, to, answer;
        const char* told;
    } cases[] = {
        {0, 0, psys::IDOK, "異なる階を選択してください"},
        {0, -1, psys::IDOK, "階を指定して下さい"},
        {-1, -1, psys::IDOK, "階を指定して下さい"},
        {0, 1, psys::IDCANCEL, "階ｺﾋﾟｰを行います。宜しいですか？"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.told);
        // Messages of the case before must go, or told could find an old text. The handler is set
        // again after the clear.
        script.clear();
        from = k.from, to = k.to;
        int result = -1;
        script.onDialog([&](QDialog* d) {
            auto* f = qobject_cast<frmSWFrmDrawCopy*>(d);
            f->cmbTab[0]->setCurrentIndex(from);
            f->cmbTab[1]->setCurrentIndex(to);
            f->cmdOk();
            result = f->result();
            return result;
        });
        script.answer(k.answer);
        EXPECT_TRUE(run());
        EXPECT_TRUE(told(QString::fromUtf8(k.told)));
        EXPECT_FALSE(told(QStringLiteral("階ｺﾋﾟｰが完了しました")));
        EXPECT_NE(result, int(QDialog::Accepted)) << "the dialog stays";
        // The target is never reset between the cases, so a copy made by one of them would still
        // show here.
        EXPECT_EQ(dst().AllElements().Count(), 0);
        EXPECT_FALSE(mdlDrawingTable::IsDrawingModified(target));
    }
}

// A part whose definition is gone cannot be made again: the failure is told, what came before
// it stays (the clear was confirmed).
TEST_F(FloorCopy, PartWithoutDefinitionIsToldAsAFailure)
{
    const QString g = part(0, 0);
    short code = 0;
    mdlSelmPart::PartRecord p;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(g, code, p, pw));
    // Only the name in the record is replaced, by one that has no definition; the group itself
    // stays readable, so the failure arises when the part is made again in the target.
    p.PartName = QStringLiteral("無い部品");
    ASSERT_TRUE(mdlSelmPart::WritePartGroup(g, code, p, pw));
    script.answer(psys::IDOK);
    EXPECT_TRUE(run());
    EXPECT_TRUE(told(QStringLiteral("階ｺﾋﾟｰに失敗しました")));
    EXPECT_TRUE(groups(dst(), mdlZsh::GroupPart).isEmpty());
}

// With VORN_SCREENSHOT_FLOORCOPY set, the dialog as it opens on the lowest floor's plan.
TEST_F(FloorCopy, ScreenshotOfTheDialog)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_FLOORCOPY");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_FLOORCOPY not set";
    bool saved = false;
    // Takes the place of the handler from SetUp, so the picture shows the dialog's own opening
    // state and not the fixture's choices.
    script.onDialog([&](QDialog* d) {
        d->show();
        // Several rounds let layout and paint events posted by earlier events finish before the
        // window is grabbed.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        saved = d->grab().save(path);
        // Rejecting ends the command without a copy.
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(run());
    EXPECT_TRUE(saved);
}

}  // namespace
