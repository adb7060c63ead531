#include "app/tests/StartedProgram.h"

#include "app/mdlDrawingTabs.h"
#include "controls/NumberBox.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "envdialogs/clsCmdFileEnvArticle.h"
#include "envdialogs/frmEnvArticle.h"
#include "envdialogs/frmUtilSubColor.h"
#include "envdialogs/frmUtilSubLType.h"
#include "bars/frmUsubPipe.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bundled two-floor project with a third floor added (named after its plan); the dialog is driven by what the
// test puts in `user` and then closed with 確定 or 取消.
struct EnvArticle : StartedDrawing {
    std::function<void(frmEnvArticle&)> user;
    std::function<int(QDialog*)> picker;   // answers the pickers the dialog opens
    bool ok = true;
    QStringList listed;   // the names the dialog listed when it opened
    void SetUp() override
    {
        StartedDrawing::SetUp();
        short floor = 0, entry = 0;
        ASSERT_TRUE(mdlDrawingTabs::AddArticleDrawing(0, 0, QStringLiteral("3階平面図"), QString(), true, floor, entry,
                                                      true, QString()));
        ASSERT_EQ(mdlWorkFile::Current().Floors.size(), 3);
        ASSERT_TRUE(mdlWorkFile::SaveWorkFiles(-1));
        script.onDialog([this](QDialog* d) {
            auto* f = qobject_cast<frmEnvArticle*>(d);
            if (!f)
                return picker ? picker(d) : int(QDialog::Rejected);
            listed = names(*f);
            if (user)
                user(*f);
            (ok ? f->cmdOK : f->cmdCancel)->click();
            return f->result();
        });
    }
    void TearDown() override
    {
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        StartedDrawing::TearDown();
    }
    static QStringList names(frmEnvArticle& f)
    {
        QStringList out;
        for (int r = 0; r < f.vaDrawFile->rowCount(); ++r)
            out << f.vaDrawFile->item(r, frmEnvArticle::cName)->text();
        return out;
    }
    static int row(frmEnvArticle& f, const QString& name) { return int(names(f).indexOf(name)); }
    static void press(frmEnvArticle& f, const QString& name, int button)
    {
        f.vaDrawFile->setCurrentCell(row(f, name), frmEnvArticle::cName);
        f.cmdDrw[button]->click();
    }
    static void rename(frmEnvArticle& f, const QString& from, const QString& to)
    {
        f.vaDrawFile->item(row(f, from), frmEnvArticle::cName)->setText(to);
    }
    static void setShown(frmEnvArticle& f, const QString& name, bool on)
    {
        f.vaDrawFile->item(row(f, name), frmEnvArticle::cShown)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    bool run() { return mdlManageCommand::ExecuteCommand(clsCmdFileEnvArticle::Number); }
    QStringList tabs() const
    {
        QStringList out;
        w->DrawForm()->GetTabNames(out);
        out.removeAll(QString());
        return out;
    }
    // Every drawing of the floor table with its order number and shown flag, in order.
    static QStringList floorDrawings()
    {
        QStringList out;
        for (const auto& f : mdlWorkFile::Current().Floors)
            for (const auto& d : f.Drawings)
                out << QStringLiteral("%1:%2:%3:%4").arg(f.Name, d.Name).arg(d.Order).arg(d.Shown);
        return out;
    }
    int told(const QString& text) const
    {
        int n = 0;
        for (const psys::ShownMessage& m : script.shown())
            n += m.text.startsWith(text);
        return n;
    }
    static QString workFile() { return mdlSystemPath::ProjectWorkFilePath(mdlSystemPath::WorkKind()); }
};

// No basic drawing moves or goes, nor does another row move across one; 取消 then keeps all.
TEST_F(EnvArticle, BasicDrawingsCanNeitherMoveNorBeDeleted)
{
    const QStringList before = floorDrawings();
    const QStringList tabsBefore = tabs();
    struct Case { const char* row; int button; bool told; };
    const Case cases[] = {
        {"1階平面図", 0, false},   // the first row has nowhere to go
        {"1階平面図", 1, true}, {"1階平面図", 3, true}, {"2階平面図", 0, true}, {"2階平面図", 1, true},
        {"2階平面図", 3, true}, {"3階平面図", 0, true}, {"3階平面図", 3, true},
        {"立面図1", 0, true},   // across 1階平面図
        {"立面図1", 1, true},   // across 2階平面図
    };
    ok = false;
    user = [&](frmEnvArticle& f) {
        for (const Case& c : cases) {
            const int shown = int(script.shown().size());
            press(f, QString::fromUtf8(c.row), c.button);
            const bool told = int(script.shown().size()) > shown &&
                              script.shown().back().text == QStringLiteral("基本図面は操作できません");
            EXPECT_EQ(told, c.told) << c.row << " button " << c.button;
            EXPECT_EQ(names(f), listed) << c.row << " button " << c.button;
        }
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1階平面図"), QStringLiteral("立面図1"), QStringLiteral("2階平面図"),
                                   QStringLiteral("3階平面図")}));
    EXPECT_EQ(floorDrawings(), before);
    EXPECT_EQ(tabs(), tabsBefore);
}

// Two added drawings, the second moved above the first, one renamed and one hidden: after 確定
// the order numbers are the row numbers, and the dialog opens on the same list.
TEST_F(EnvArticle, OrderNumbersEqualRowNumbersAfterOk)
{
    user = [&](frmEnvArticle& f) {
        f.cmdDrw[2]->click();
        f.cmdDrw[2]->click();
        press(f, QStringLiteral("new ～(2)"), 0);
        rename(f, QStringLiteral("立面図1"), QStringLiteral("立面図A"));
        setShown(f, QStringLiteral("new ～(1)"), false);
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(floorDrawings(), (QStringList{QStringLiteral("1階:1階平面図:1:1"), QStringLiteral("1階:立面図A:2:1"),
                                            QStringLiteral("1階:new ～(2):5:1"), QStringLiteral("1階:new ～(1):6:0"),
                                            QStringLiteral("2階:2階平面図:3:1"), QStringLiteral("3階平面図:3階平面図:4:1")}));
    EXPECT_EQ(tabs(), (QStringList{QStringLiteral("1階平面図"), QStringLiteral("立面図A"), QStringLiteral("2階平面図"),
                                   QStringLiteral("3階平面図"), QStringLiteral("new ～(2)")}));
    // What 確定 wrote is what the work file holds.
    const auto written = mdlWorkFile::Current().Floors;
    ASSERT_TRUE(mdlWorkFile::LoadWorkFile(mdlSystemPath::WorkKind()));
    EXPECT_EQ(mdlWorkFile::Current().Floors, written);

    user = nullptr;
    ok = false;
    EXPECT_TRUE(run());
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1階平面図"), QStringLiteral("立面図A"), QStringLiteral("2階平面図"),
                                   QStringLiteral("3階平面図"), QStringLiteral("new ～(2)"), QStringLiteral("new ～(1)")}));
}

// 取消 after adding, copying, renaming, hiding and deleting leaves records, tabs and file alone.
TEST_F(EnvArticle, CancelChangesNothing)
{
    const QStringList before = floorDrawings(), tabsBefore = tabs();
    const QByteArray file = bytesOf(workFile());
    const auto work = mdlWorkFile::Current();
    ok = false;
    user = [&](frmEnvArticle& f) {
        f.cmdDrw[2]->click();
        press(f, QStringLiteral("1階平面図"), 4);
        rename(f, QStringLiteral("2階平面図"), QStringLiteral("二階"));
        setShown(f, QStringLiteral("3階平面図"), false);
        press(f, QStringLiteral("立面図1"), 3);
        EXPECT_EQ(names(f), (QStringList{QStringLiteral("1階平面図"), QStringLiteral("二階"), QStringLiteral("3階平面図"),
                                         QStringLiteral("new ～(1)"), QStringLiteral("ｺﾋﾟｰ ～1階平面図(1)")}));
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(floorDrawings(), before);
    EXPECT_EQ(tabs(), tabsBefore);
    EXPECT_EQ(bytesOf(workFile()), file);
    EXPECT_EQ(mdlWorkFile::Current(), work);
}

// Deleting, copying and renaming through 確定 reach the tabs and the floor table.
TEST_F(EnvArticle, DeletionCopyAndRenameAreApplied)
{
    user = [&](frmEnvArticle& f) {
        press(f, QStringLiteral("立面図1"), 3);
        press(f, QStringLiteral("2階平面図"), 4);
        rename(f, QStringLiteral("3階平面図"), QStringLiteral("屋上"));
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(tabs(), (QStringList{QStringLiteral("1階平面図"), QStringLiteral("2階平面図"), QStringLiteral("屋上"),
                                   QStringLiteral("ｺﾋﾟｰ ～2階平面図(1)")}));
    EXPECT_EQ(floorDrawings(), (QStringList{QStringLiteral("1階:1階平面図:1:1"), QStringLiteral("1階:ｺﾋﾟｰ ～2階平面図(1):4:1"),
                                            QStringLiteral("2階:2階平面図:2:1"), QStringLiteral("3階平面図:屋上:3:1")}));
}

// A refused name is told and the whole name column goes back to what it was.
TEST_F(EnvArticle, RefusedNamesAreToldAndUndone)
{
    const struct { const char* name; const char* told; } cases[] = {
        {"", "名称を入力してください"},
        {"1階平面図", "同名のタブが存在します"},
        {"a/b", "禁止文字が使用されています"},
        {"a|b", "禁止文字が使用されています"},
    };
    ok = false;
    user = [&](frmEnvArticle& f) {
        for (const auto& c : cases) {
            rename(f, QStringLiteral("立面図1"), QString::fromUtf8(c.name));
            ASSERT_FALSE(script.shown().isEmpty());
            EXPECT_EQ(script.shown().back().text, QString::fromUtf8(c.told)) << c.name;
            EXPECT_EQ(script.shown().back().caption, QStringLiteral("名称変更 不正"));
            EXPECT_EQ(names(f), listed) << c.name;
        }
    };
    EXPECT_TRUE(run());
}

// A copy needs the source's tab open.
TEST_F(EnvArticle, HiddenDrawingIsNotCopied)
{
    // First hide 立面図1 through the dialog.
    user = [&](frmEnvArticle& f) { setShown(f, QStringLiteral("立面図1"), false); };
    EXPECT_TRUE(run());
    ASSERT_FALSE(tabs().contains(QStringLiteral("立面図1")));
    ok = false;
    user = [&](frmEnvArticle& f) {
        press(f, QStringLiteral("立面図1"), 4);
        EXPECT_EQ(names(f), listed);
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(told(QStringLiteral("図面が表示状態ではないので複製出来ません。")), 1);
}

// The work file cannot be replaced: the old file stays and the user is told so.
TEST_F(EnvArticle, FailedSaveKeepsTheOldFileAndSaysSo)
{
    const QByteArray file = bytesOf(workFile());
    ASSERT_FALSE(file.isEmpty());
    QFile::remove(workFile() + QStringLiteral(".bak"));
    ASSERT_TRUE(QDir().mkpath(workFile() + QStringLiteral(".bak/taken")));
    user = [&](frmEnvArticle& f) { f.cmdDrw[2]->click(); };
    EXPECT_TRUE(run());
    EXPECT_EQ(told(QStringLiteral("物件環境設定の保存に失敗しました。")), 1);
    EXPECT_EQ(bytesOf(workFile()), file);
}

// In water work the sewer tab is absent and the sump settings stay as they were.
TEST_F(EnvArticle, WaterWorkHasNoSewerTab)
{
    mdlWorkFile::Current().Sump.GL = 1234;
    user = [&](frmEnvArticle& f) {
        EXPECT_FALSE(f.tabs->isTabVisible(3));
        f.imGlVal->setValue(99);
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(mdlWorkFile::Current().Sump.GL, 1234);
}

// The sump page in sewer work: the two last-number rules exclude each other, "No振り無し" goes
// with either, and 確定 writes the page into the project's sewer work file.
TEST_F(EnvArticle, SumpSettingsAreStoredOnOk)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    user = [&](frmEnvArticle& f) {
        EXPECT_TRUE(f.tabs->isTabVisible(3));
        EXPECT_EQ(f.cmbSumpNoType[0]->count(), 5);
        EXPECT_EQ(f.cmbSumpNoType[0]->itemText(3), QStringLiteral("アイウ"));
        f.chkKMasu[0]->setChecked(true);
        f.chkKMasu[3]->setChecked(true);
        f.chkKMasu[1]->setChecked(true);
        EXPECT_FALSE(f.chkKMasu[3]->isChecked());
        f.chkKMasu[3]->setChecked(true);
        EXPECT_FALSE(f.chkKMasu[1]->isChecked());
        EXPECT_TRUE(f.chkKMasu[0]->isChecked());
        f.optMOrder[1]->setChecked(true);
        f.optEOrder[3]->setChecked(true);
        f.cmbSumpNoType[1]->setCurrentIndex(4);
        f.imGlVal->setValue(-1500);
        f.imDLVal->setValue(250.5);
        f.optMsDept[1]->setChecked(true);
        f.chkKMasuCalcTrigger[4]->setChecked(true);
    };
    EXPECT_TRUE(run());
    const mdlWorkFile::SumpSettingsRecord& s = mdlWorkFile::Current().Sump;
    EXPECT_EQ(s.PublicNoNumber, 1);
    EXPECT_EQ(s.PublicLast, 0);
    EXPECT_EQ(s.BeforePublicLast, 1);
    EXPECT_EQ(s.MainOrder, 1);
    EXPECT_EQ(s.BranchOrder, 3);
    EXPECT_EQ(s.NumTypeRain, 4);
    EXPECT_DOUBLE_EQ(s.GL, -1500);
    EXPECT_DOUBLE_EQ(s.DL, 250.5);
    EXPECT_EQ(s.RoundOrder, 1);
    EXPECT_EQ(s.Triggers[4], 1);
    const mdlWorkFile::SumpSettingsRecord written = s;
    mdlWorkFile::Current().Sump = {};
    ASSERT_TRUE(mdlWorkFile::LoadWorkFile(mdlSystemPath::WorkSewer));
    EXPECT_EQ(mdlWorkFile::Current().Sump, written);
}

// The visibility step finds drawings by name: a deletion before them shifts their entries.
TEST_F(EnvArticle, HidingAfterADeletionHidesTheRightDrawing)
{
    user = [&](frmEnvArticle& f) { f.cmdDrw[2]->click(); };
    EXPECT_TRUE(run());
    ASSERT_TRUE(tabs().contains(QStringLiteral("new ～(1)")));
    user = [&](frmEnvArticle& f) {
        press(f, QStringLiteral("立面図1"), 3);
        setShown(f, QStringLiteral("new ～(1)"), false);
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(tabs(), (QStringList{QStringLiteral("1階平面図"), QStringLiteral("2階平面図"), QStringLiteral("3階平面図")}));
    EXPECT_EQ(floorDrawings(), (QStringList{QStringLiteral("1階:1階平面図:1:1"), QStringLiteral("1階:new ～(1):4:0"),
                                            QStringLiteral("2階:2階平面図:2:1"), QStringLiteral("3階平面図:3階平面図:3:1")}));
}

// A drawing that cannot be made is told and stays out of the floor table and the work file.
TEST_F(EnvArticle, FailedAdditionIsToldAndLeftOut)
{
    const QStringList before = floorDrawings();
    user = [&](frmEnvArticle& f) {
        f.cmdDrw[2]->click();
        // Its file appears meanwhile, so the drawing is refused.
        QFile taken(QDir(mdlSystemPath::ProjectFolder()).filePath(QStringLiteral("new ～(1).sdr")));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(told(QStringLiteral("次の図面を変更できませんでした。\nnew ～(1)")), 1);
    EXPECT_EQ(floorDrawings(), before);
    EXPECT_FALSE(tabs().contains(QStringLiteral("new ～(1)")));
    ASSERT_TRUE(mdlWorkFile::LoadWorkFile(mdlSystemPath::WorkKind()));
    EXPECT_EQ(floorDrawings(), before);
}

// On a sewer profile or the print screen the command tells why and opens nothing.
TEST_F(EnvArticle, RefusedOnProfileAndPrintDrawings)
{
    const struct { short kind; const char* told; } cases[] = {
        {mdlDrawingTable::KindProfile, "現在、縦断図面です。通常の図面で設定を行ってください。"},
        {mdlDrawingTable::KindPrint, "現在、印刷画面です。通常の図面で設定を行ってください。"},
        {mdlDrawingTable::KindFrameDef, "現在、印刷画面です。通常の図面で設定を行ってください。"},
    };
    auto& entry = mdlDrawingTable::DrawingTable()[size_t(mdlDrawingTable::GetCurrentDrawingIndex())];
    const short kind = entry.Kind;
    bool opened = false;
    user = [&](frmEnvArticle&) { opened = true; };
    for (const auto& c : cases) {
        entry.Kind = c.kind;
        EXPECT_TRUE(run());
        EXPECT_TRUE(shownWith(script, QString::fromUtf8(c.told), QStringLiteral("物件環境設定"))) << c.told;
    }
    entry.Kind = kind;
    EXPECT_FALSE(opened);
}

// The default grids show the work kind's rows; a chosen colour reaches the record on 確定, a
// cancelled line-type picker leaves the record as it was, and 立面 rows stay 立面.
TEST_F(EnvArticle, DefaultGridsEditTheWorkRecord)
{
    auto& pipes = mdlWorkFile::Current().Work[0].DefPipe;
    const int lineType = pipes[9].LineType;
    bool cancelledLineType = false;
    picker = [&](QDialog* d) {
        if (auto* c = qobject_cast<frmUtilSubColor*>(d)) {
            c->gnSetCol = 5;
            return int(QDialog::Accepted);
        }
        if (qobject_cast<frmUtilSubLType*>(d))
            cancelledLineType = true;
        return int(QDialog::Rejected);
    };
    user = [&](frmEnvArticle& f) {
        QTableWidget* g = f.vasDefPipe[0];
        ASSERT_EQ(g->rowCount(), 16);
        EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("給水管"));
        EXPECT_EQ(g->item(8, 0)->text(), QStringLiteral("可変長本管"));
        EXPECT_EQ(g->item(11, 1)->text() + g->item(11, 2)->text(), QStringLiteral("平面本管"));
        EXPECT_EQ(f.vasDefPart[0]->item(12, 0)->text(), QStringLiteral("立上り"));
        EXPECT_EQ(f.vasDefPart[1]->rowCount(), 49);
        emit g->cellClicked(2, 3);
        EXPECT_EQ(g->item(2, 3)->data(Qt::UserRole).toInt(), 5);
        emit g->cellClicked(9, 4);
    };
    EXPECT_TRUE(run());
    EXPECT_TRUE(cancelledLineType);
    EXPECT_EQ(pipes[2].Colour, 5);
    EXPECT_EQ(pipes[9].LineType, lineType);
    // the fixed drawing and placement columns go back into every record as they stand
    EXPECT_EQ(pipes[4].Drawing, 1);
    EXPECT_EQ(pipes[11].Drawing, 0);
    EXPECT_EQ(pipes[11].Placement, 3);
}

// The unique grids: an empty grid has one row to add with; a new ordinary entry stays ahead of
// the main-pipe entries, and deleting the last ordinary entry leaves those intact.
TEST_F(EnvArticle, UniqueEntriesKeepMainPipesLast)
{
    auto& list = mdlWorkFile::Current().Work[0].UniqPipe;
    list.clear();
    mdlWorkFile::DrawAttrRecord main;
    main.Name = QStringLiteral("本管A");
    mdlWorkFile::PipeMainFlag(main) = 1;
    list << main;
    QString chosen;
    short answer = 1;
    picker = [&](QDialog* d) {
        if (auto* p = qobject_cast<frmUsubPipe*>(d)) {
            p->gnEndType = answer;
            p->gcSelName = chosen;
            return int(answer == 1 ? QDialog::Accepted : QDialog::Rejected);
        }
        return int(QDialog::Rejected);
    };
    user = [&](frmEnvArticle& f) {
        QTableWidget* ordinary = f.vasUniqPipe[0];
        ASSERT_EQ(ordinary->rowCount(), 1);
        EXPECT_EQ(f.vasUniqPipe[1]->rowCount(), 2);
        chosen = QStringLiteral("VP");
        emit ordinary->cellClicked(0, 0);
        ASSERT_EQ(ordinary->rowCount(), 2);
        EXPECT_EQ(ordinary->item(0, 0)->text(), QStringLiteral("VP"));
        chosen = QStringLiteral("HIVP");
        emit ordinary->cellClicked(1, 0);
        EXPECT_EQ(f.vasUniqPipe[1]->item(0, 0)->text(), QStringLiteral("本管A"));
    };
    EXPECT_TRUE(run());
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].Name, QStringLiteral("VP"));
    EXPECT_EQ(list[0].Drawing, -1);
    EXPECT_EQ(list[0].Placement, -1);
    EXPECT_EQ(list[0].Colour, 0);
    EXPECT_EQ(list[1].Name, QStringLiteral("HIVP"));
    EXPECT_EQ(list[2].Name, QStringLiteral("本管A"));
    EXPECT_EQ(mdlWorkFile::PipeMainFlag(list[2]), 1);

    answer = -1;
    user = [&](frmEnvArticle& f) {
        emit f.vasUniqPipe[0]->cellClicked(1, 0);
        emit f.vasUniqPipe[0]->cellClicked(0, 0);
        EXPECT_EQ(f.vasUniqPipe[0]->rowCount(), 1);
        EXPECT_EQ(f.vasUniqPipe[1]->item(0, 0)->text(), QStringLiteral("本管A"));
    };
    EXPECT_TRUE(run());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Name, QStringLiteral("本管A"));
}

// The line-type picker's own "* 初期作画" entry is stored as the keep-the-default number.
TEST_F(EnvArticle, UniqueLineTypeDefaultEntryIsStoredAsTheDefaultNumber)
{
    auto& list = mdlWorkFile::Current().Work[0].UniqPipe;
    list.clear();
    mdlWorkFile::DrawAttrRecord rec;
    rec.Name = QStringLiteral("VP");
    rec.LineType = 2;
    list << rec;
    picker = [&](QDialog* d) {
        if (auto* p = qobject_cast<frmUtilSubLType*>(d)) {
            p->gnSetLType = short(p->ExtraEntry());
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    user = [&](frmEnvArticle& f) {
        emit f.vasUniqPipe[0]->cellClicked(0, 4);
        EXPECT_EQ(f.vasUniqPipe[0]->item(0, 4)->text(), QStringLiteral(" *"));
    };
    EXPECT_TRUE(run());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].LineType, mdlSystemMisc::DefaultLineTypeNumber());
}

// 初期値に戻す asks first; on OK the drawing settings come back from the district's defaults,
// and the drawing list stays as it was.
TEST_F(EnvArticle, DefaultsComeBackFromTheDistrictAfterOk)
{
    auto& pipes = mdlWorkFile::Current().Work[0].DefPipe;
    ASSERT_TRUE(mdlWorkFile::ReadDefaultWorkBlocks(0));
    const int district = mdlWorkFile::Working().Work[0].DefPipe[0].Colour;
    const int changed = district == 9 ? 8 : 9;
    for (int answer : {psys::IDCANCEL, psys::IDOK}) {
        pipes[0].Colour = changed;
        script.answer(answer);
        user = [&](frmEnvArticle& f) {
            f.cmdDefault->click();
            EXPECT_EQ(names(f), listed);
        };
        EXPECT_TRUE(run());
        EXPECT_TRUE(shownWith(script, QStringLiteral("図面ファイル以外の設定を初期値に戻しますがよろしいですか？"),
                              QStringLiteral("確認")));
        EXPECT_EQ(pipes[0].Colour, answer == psys::IDOK ? district : changed) << answer;
    }
}

// The bundled File menu's entry opens the dialog.
TEST_F(EnvArticle, FileMenuOpensTheDialog)
{
    QAction* entry = nullptr;
    for (QAction* m : w->menuBar()->actions())
        if (m->menu() && m->text() == QStringLiteral("ファイル(&F)"))
            for (QAction* a : m->menu()->actions())
                if (a->text() == QStringLiteral("物件環境設定"))
                    entry = a;
    ASSERT_NE(entry, nullptr);
    bool opened = false;
    ok = false;
    user = [&](frmEnvArticle&) { opened = true; };
    entry->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened);
}

// With VORN_SCREENSHOT_ENVARTICLE set, the dialog as it opens and its drawing-settings pages.
TEST_F(EnvArticle, ScreenshotOfTheDialog)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_ENVARTICLE");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_ENVARTICLE not set";
    bool saved = false;
    ok = false;
    user = [&](frmEnvArticle& f) {
        f.show();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        saved = f.grab().save(path);
        // The drawing-settings pages beside it, as <name>-1.png and <name>-2.png.
        for (int page = 1; page <= 2; ++page) {
            f.tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            saved = f.grab().save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(page))) && saved;
        }
    };
    EXPECT_TRUE(run());
    EXPECT_TRUE(saved);
}

}  // namespace
