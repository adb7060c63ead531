/*
 * Drives the print screen from opening a frame to ending it, and checks the tabs, the files on
 * disk and the messages shown. The fixture starts the program, empties the district's frame
 * folder, saves one frame there and installs a handler that picks a frame whenever the picker
 * dialog appears. The tests then start commands by number or menu, and queue the answers to the
 * questions beforehand, in the order in which they will be asked. A frame opened from the district
 * becomes a numbered file in the project folder, so the outcome is mostly read from that folder
 * and the tab names.
 */
#include "app/tests/StartedProgram.h"

#include "bars/frmPriCoverSetting.h"
#include "bars/frmUsubFrame.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "envdialogs/frmTabNameChange.h"
#include "plotweaver/PwFile.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "sets/clsCmdSWCoverPosi.h"
#include "sets/clsCmdSWFrmEnd.h"
#include "sets/clsCmdWCalcFrmOpen.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The started program with frames in the district's frame folder.
struct PrintScreen : StartedDrawing {
    QString district() const { return mdlSystemPath::AreaWorkFolder() + QStringLiteral("/Frame/"); }
    QString project() const { return mdlSystemPath::GetProjectFrameFolder() + QStringLiteral("/"); }
    void SetUp() override
    {
        // The base starts the program first, because the frame folders and the script used below
        // belong to the started program.
        StartedDrawing::SetUp();
        // Only the test's own frames in the district: the bundled ones go.
        QDir(district()).removeRecursively();
        // removeRecursively deletes the folder itself too, so it has to be made again before a
        // frame can be saved in it.
        QDir().mkpath(district());
        frame(district() + QStringLiteral("A.drf"));
        // Choose the named frame of the given list, as a user clicks it.
        script.onDialog([this](QDialog* d) {
            if (auto* f = qobject_cast<frmUsubFrame*>(d)) {
                // pickList and pickName are read when the dialog appears, not when the handler is
                // installed, so a test can change them after SetUp and steer its next opening.
                QListWidget* l = f->lstFrameName[pickList];
                const auto found = l->findItems(pickName, Qt::MatchExactly);
                // A name that is not listed rejects the dialog instead of indexing an empty
                // result, so the test then fails on its own expectations.
                if (found.isEmpty())
                    return int(QDialog::Rejected);
                l->setCurrentItem(found[0]);
                f->ChooseFrame(pickList);
                f->cmdOk();
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    }
    // Saves a plain w x h rectangle as a drawing. ASSERT_TRUE leaves just this function when it
    // fails, so the test is marked as failed but its caller runs on.
    static void frame(const QString& path, double w = 420, double h = 297)
    {
        PwDocument d;
        d.AddLine(0, 0, w, 0);
        d.AddLine(w, 0, w, h);
        d.AddLine(w, h, 0, h);
        d.AddLine(0, h, 0, 0);
        ASSERT_TRUE(PwFile::SaveFile(d, path));
    }
    // List 0 holds the district's frames, list 1 the project's.
    int pickList = 0;
    QString pickName = QStringLiteral("A.drf");
    // The last name that GetTabNames delivers is left out of the comparison. removeLast needs a
    // list that is not empty, so this relies on at least one name being there.
    QStringList tabs() const
    {
        QStringList names;
        w->DrawForm()->GetTabNames(names);
        names.removeLast();
        return names;
    }
    QString tag(const QString& tab) const { return w->DrawForm()->ControlTabTagInfo(0, tab); }
    // True means that the command has finished, not that it succeeded: a cancelled end and a
    // damaged frame give true as well.
    bool run(int number) { return mdlManageCommand::ExecuteCommand(number); }
};

TEST_F(PrintScreen, DistrictFrameOpenedTwiceIsNumberedAndEndingDropsItsFiles)
{
    const QStringList floors = tabs();
    ASSERT_FALSE(floors.isEmpty());
    // An edit of the plan not yet saved outlives the print screen.
    const QString plan = w->DrawForm()->GetSelectedTabName();
    // The end point's x of 3 is what the last check of this test looks for. The line goes straight
    // into the document, so the drawing is marked as modified separately.
    doc->AddLine(1, 2, 3, 4);
    mdlDrawingTable::SetDrawingModified(pw);
    EXPECT_TRUE(run(clsCmdWCalcFrmOpen::Number));
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("A 1")}) << "the floor drawings lose their tabs";
    EXPECT_TRUE(QFileInfo::exists(project() + QStringLiteral("A 1.drf")));
    EXPECT_EQ(tag(QStringLiteral("A 1")), QStringLiteral("新規"));
    EXPECT_EQ(mdlDrawingTable::CurrentDrawingKind(), mdlDrawingTable::KindPrint);
    // Opening the same district frame again takes the next number, A 2, and leaves the tab of A 1
    // in place.
    EXPECT_TRUE(run(clsCmdWCalcFrmOpen::Number));
    EXPECT_EQ(tabs(), (QStringList{QStringLiteral("A 1"), QStringLiteral("A 2")}));
    EXPECT_TRUE(QFileInfo::exists(project() + QStringLiteral("A 2.drf")));

    // Ended with OK, then No for each new frame: their files go, the floors come back.
    mdlSystemFile::System().SaveConfirm = 1;
    // The answers are used up in order: OK to ending the print screen, then one No for A 1 and one
    // for A 2.
    script.answer(psys::IDOK).answer(psys::IDNO).answer(psys::IDNO);
    EXPECT_TRUE(run(clsCmdSWFrmEnd::Number));
    EXPECT_TRUE(shownWith(script, QStringLiteral("'A 1'を保存しますか？"), QStringLiteral("印刷枠終了")));
    EXPECT_FALSE(QFileInfo::exists(project() + QStringLiteral("A 1.drf")));
    EXPECT_FALSE(QFileInfo::exists(project() + QStringLiteral("A 2.drf")));
    QStringList back = tabs(), before = floors;
    // The position is checked for the first tab alone. Both lists are sorted before they are
    // compared, so the order of the remaining floors does not matter.
    EXPECT_EQ(back.value(0), floors.value(0)) << "the lowest floor's plan first";
    back.sort();
    before.sort();
    EXPECT_EQ(back, before);
    w->DrawForm()->TabSelect(plan);
    const PwElements all = w->DrawForm()->ActiveControl()->Doc().AllElements();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_GT(all.Count(), 0);
    // The line added before the print screen was opened is the newest element, hence the last one.
    // The count is asserted first, since an empty drawing would ask for item -1.
    all.Item(all.Count() - 1).GetLineData(x1, y1, x2, y2);
    EXPECT_EQ(x2, 3);
}

TEST_F(PrintScreen, ReopenedProjectFrameKeepsItsNameAndIsKeptOnNo)
{
    // The first round creates A 1.drf in the project and keeps it with Yes, so that the second
    // round has an existing frame to open.
    EXPECT_TRUE(run(clsCmdWCalcFrmOpen::Number));
    mdlSystemFile::System().SaveConfirm = 1;
    script.answer(psys::IDOK).answer(psys::IDYES);
    EXPECT_TRUE(run(clsCmdSWFrmEnd::Number));
    ASSERT_TRUE(QFileInfo::exists(project() + QStringLiteral("A 1.drf")));

    pickList = 1;
    pickName = QStringLiteral("A 1.drf");
    EXPECT_TRUE(run(clsCmdWCalcFrmOpen::Number));
    // A project frame is edited under its own name: it is not numbered again, as a district frame
    // would be.
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("A 1")});
    EXPECT_EQ(tag(QStringLiteral("A 1")), QStringLiteral("既存"));
    // No discards the file of a new frame, but for a frame tagged 既存 it leaves the file where it
    // was.
    script.answer(psys::IDOK).answer(psys::IDNO);
    EXPECT_TRUE(run(clsCmdSWFrmEnd::Number));
    EXPECT_TRUE(QFileInfo::exists(project() + QStringLiteral("A 1.drf"))) << "an existing frame is not deleted";
}

TEST_F(PrintScreen, CancelledEndChangesNothingAndCloseModesDecideWithoutAsking)
{
    EXPECT_TRUE(run(clsCmdWCalcFrmOpen::Number));
    script.answer(psys::IDCANCEL);
    EXPECT_TRUE(run(clsCmdSWFrmEnd::Number));
    // Cancelling the first question stops the ending there: no question about saving follows, and
    // the frame's tab stays.
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("A 1")});

    // Closing without saving drops the new frame's file; closing with saving keeps it.
    struct Case {
        short mode;
        bool kept;
    } cases[] = {{-1, false}, {1, true}};
    for (const Case& c : cases) {
        // In the first pass A 1 is still open from the cancelled end. That pass closes it, so the
        // second has to open the frame again, and it gets number 1 once more because its file was
        // dropped.
        if (tabs() != QStringList{QStringLiteral("A 1")}) {
            EXPECT_TRUE(run(clsCmdWCalcFrmOpen::Number));
        }
        const int shown = int(script.shown().size());
        // The mode is set just around the command and put back to 0, the value under which the
        // questions are asked.
        w->g_nSystemCloseMode = c.mode;
        EXPECT_TRUE(run(clsCmdSWFrmEnd::Number));
        w->g_nSystemCloseMode = 0;
        EXPECT_EQ(int(script.shown().size()), shown) << "no question";
        EXPECT_EQ(QFileInfo::exists(project() + QStringLiteral("A 1.drf")), c.kept) << c.mode;
        // Clears the file that mode 1 kept. Where it is already gone, remove merely returns false.
        QFile::remove(project() + QStringLiteral("A 1.drf"));
    }
}

TEST_F(PrintScreen, DamagedFrameLeavesNoStrayTab)
{
    QFile f(district() + QStringLiteral("B.drf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a drawing");
    // Closing writes the bytes out before the command reads the file.
    f.close();
    pickName = QStringLiteral("B.drf");
    const QStringList before = tabs();
    EXPECT_TRUE(run(clsCmdWCalcFrmOpen::Number));
    EXPECT_TRUE(shownWith(script, QStringLiteral("印刷枠選択開始に失敗しました。"), QStringLiteral("印刷枠選択開始 不正")));
    EXPECT_EQ(tabs(), before);
}

TEST_F(PrintScreen, PickerListsFiltersAndFileOperations)
{
    frame(district() + QStringLiteral("報告.drf"));
    {
        frmUsubFrame picker(QStringLiteral("*報*"));
        ASSERT_EQ(picker.lstFrameName[0]->count(), 1);
        EXPECT_EQ(picker.lstFrameName[0]->item(0)->text(), QStringLiteral("報告.drf"));
    }
    frmUsubFrame picker;
    EXPECT_FALSE(picker.cmdOK->isEnabled()) << "until a frame is chosen";
    // Row 0 is A.drf, listed ahead of 報告.drf, so the first copy made below is ｺﾋﾟｰ～A.drf.
    picker.lstFrameName[0]->setCurrentRow(0);
    picker.ChooseFrame(0);
    EXPECT_TRUE(picker.cmdOK->isEnabled());
    picker.cmdEvt(2);
    // The first copy adds a file to the list, so A.drf is looked up by name again. Its second copy
    // finds ｺﾋﾟｰ～A.drf taken and becomes ｺﾋﾟｰ～(1)A.drf.
    picker.lstFrameName[0]->setCurrentRow(picker.lstFrameName[0]->findItems("A.drf", Qt::MatchExactly).isEmpty() ? 0 : picker.lstFrameName[0]->row(picker.lstFrameName[0]->findItems("A.drf", Qt::MatchExactly)[0]));
    picker.ChooseFrame(0);
    picker.cmdEvt(2);
    EXPECT_TRUE(QFileInfo::exists(district() + QStringLiteral("ｺﾋﾟｰ～A.drf")));
    EXPECT_TRUE(QFileInfo::exists(district() + QStringLiteral("ｺﾋﾟｰ～(1)A.drf")));

    // Renaming onto a name that exists is refused with a warning.
    const QList<QListWidgetItem*> a = picker.lstFrameName[0]->findItems("A.drf", Qt::MatchExactly);
    ASSERT_FALSE(a.isEmpty());
    picker.lstFrameName[0]->setCurrentItem(a[0]);
    script.onDialog([](QDialog* d) {
        auto* n = qobject_cast<frmTabNameChange*>(d);
        if (!n)
            return int(QDialog::Rejected);
        n->gnRet = 1;
        // The name is given without its extension; 報告 collides with the 報告.drf saved at the start.
        n->gcSetName = QStringLiteral("報告");
        return int(QDialog::Accepted);
    });
    picker.cmdEvt(1);
    EXPECT_TRUE(shownWith(script, QStringLiteral("同ファイル名が存在します。変更に失敗しました"), picker.windowTitle()));
    EXPECT_TRUE(QFileInfo::exists(district() + QStringLiteral("A.drf")));
}

TEST_F(PrintScreen, PreviewRepairsAGridOfMoreThanFiveHundredLines)
{
    PwDocument d;
    d.AddLine(0, 0, 420, 297);
    d.SetDrawArea(0, 0, 420, 297, 1);
    // 100000 at a pitch of 10 makes 10000 grid lines across, far above the limit of 500.
    d.SetGridArea(0, 0, 100000, 297, 10, 10, 1, 1);
    ASSERT_TRUE(PwFile::SaveFile(d, district() + QStringLiteral("A.drf")));
    frmUsubFrame picker;
    picker.lstFrameName[0]->setCurrentRow(0);
    picker.ChooseFrame(0);
    PwDocument back;
    ASSERT_TRUE(PwFile::LoadFile(back, district() + QStringLiteral("A.drf")));
    double x1, y1, x2, y2, px, py;
    int sx, sy;
    back.GetGridArea(x1, y1, x2, y2, px, py, sx, sy);
    // Choosing the frame for the preview rewrote the file: the grid now ends at 420, the right
    // edge of the drawing area.
    EXPECT_EQ(x2, 420);
}

TEST_F(PrintScreen, CoverOffsetsWrittenAndZeroRemovesTheKey)
{
    const QString ini = frmPriCoverSetting::OffsetFile();
    // Written before the dialog is built, so that A starts with offsets while C has no key.
    mdlIniFile::WriteIniValue(ini, QStringLiteral("PrintOfset"), QStringLiteral("A"), QStringLiteral("5,6"));
    frame(district() + QStringLiteral("C.drf"));
    frmPriCoverSetting dlg;
    ASSERT_EQ(dlg.sprNew->rowCount(), 2);
    EXPECT_EQ(dlg.sprNew->item(0, 1)->text(), QStringLiteral("5.000000"));
    EXPECT_EQ(dlg.sprNew->item(1, 2)->text(), QStringLiteral("0.000000")) << "a frame without a key";
    dlg.sprNew->item(0, 1)->setText(QStringLiteral("0"));
    // With six decimals this prints as 0.000000 and counts as zero. Both offsets of A are then
    // zero, and its key is removed; C keeps its key because one of its two is 12.5.
    dlg.sprNew->item(0, 2)->setText(QStringLiteral("0.00000001"));
    dlg.sprNew->item(1, 1)->setText(QStringLiteral("12.5"));
    dlg.cmdOk();
    QStringList keys;
    mdlIniFile::GetIniKeyNames(ini, QStringLiteral("PrintOfset"), keys);
    EXPECT_FALSE(keys.contains(QStringLiteral("A")));
    EXPECT_EQ(mdlIniFile::ReadIniValue(ini, QStringLiteral("PrintOfset"), QStringLiteral("C")), QStringLiteral("12.5,0.000000"));
}

}  // namespace

namespace {

// Searches one level deep and compares whole texts, accelerator included, as in ファイル(&F). A
// missing menu and a missing entry both give nullptr, and entries inside submenus are not found.
QAction* menuEntry(frmMain* w, const QString& menu, const QString& text)
{
    for (QAction* m : w->menuBar()->actions())
        if (m->menu() && m->text() == menu)
            for (QAction* a : m->menu()->actions())
                if (a->text() == text)
                    return a;
    return nullptr;
}

// The menus start the commands: the file menu opens the print screen, whose own menu places
// drawings and ends it.
TEST_F(PrintScreen, MenusReachTheCommands)
{
    for (const char* t : {"印刷", "プリンタの設定", "印刷枠選択", "表紙位置設定"})
        EXPECT_NE(menuEntry(w.get(), QStringLiteral("ファイル(&F)"), QString::fromUtf8(t)), nullptr) << t;
    for (const char* t : {"元に戻す", "やり直し"})
        EXPECT_NE(menuEntry(w.get(), QStringLiteral("編集(&E)"), QString::fromUtf8(t)), nullptr) << t;
    QAction* open = menuEntry(w.get(), QStringLiteral("ファイル(&F)"), QStringLiteral("印刷枠選択"));
    ASSERT_NE(open, nullptr);
    open->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("A 1")});
    EXPECT_FALSE(shownWith(script, QStringLiteral("コマンド未作成"), mdlStartup::InternalErrorTitle));
    EXPECT_NE(menuEntry(w.get(), QStringLiteral("印刷(&P)"), QStringLiteral("図面配置")), nullptr);
    QAction* end = menuEntry(w.get(), QStringLiteral("印刷(&P)"), QStringLiteral("印刷画面終了"));
    ASSERT_NE(end, nullptr);
    // Queued before the trigger, since the questions come up while the command runs.
    script.answer(psys::IDOK).answer(psys::IDNO);
    end->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownWith(script, QStringLiteral("印刷枠編集を終了します。宜しいですか？"), QStringLiteral("印刷枠終了")));
    EXPECT_FALSE(tabs().contains(QStringLiteral("A 1")));
}

}  // namespace

namespace {

TEST_F(PrintScreen, ProjectListLeavesOutFramesOpenAsTabs)
{
    EXPECT_TRUE(run(clsCmdWCalcFrmOpen::Number));
    // Saved straight into the project folder without being opened. A 1.drf lies beside it but is
    // open as a tab, so B.drf alone is listed.
    frame(project() + QStringLiteral("B.drf"));
    frmUsubFrame picker;
    QStringList listed;
    for (int i = 0; i < picker.lstFrameName[1]->count(); ++i)
        listed << picker.lstFrameName[1]->item(i)->text();
    EXPECT_EQ(listed, QStringList{QStringLiteral("B.drf")});
}

}  // namespace

namespace {

TEST_F(PrintScreen, AFrameWhoseSaveFailsStaysOpen)
{
    EXPECT_TRUE(run(clsCmdWCalcFrmOpen::Number));
    // Its file's place is taken by a folder, so the save cannot be written.
    QFile::remove(project() + QStringLiteral("A 1.drf"));
    ASSERT_TRUE(QDir().mkpath(project() + QStringLiteral("A 1.drf")));
    // Mode 1 saves without asking, which leads directly to the failing write.
    w->g_nSystemCloseMode = 1;
    EXPECT_TRUE(run(clsCmdSWFrmEnd::Number));
    w->g_nSystemCloseMode = 0;
    EXPECT_TRUE(tabs().contains(QStringLiteral("A 1")));
    bool told = false;
    for (const auto& m : script.shown())
        told |= m.text.startsWith(QStringLiteral("図面の保存に失敗しました。"));
    EXPECT_TRUE(told);
}

}  // namespace
