/*
 * Drives the data manager part of TForm1 by calling its click handlers on real folders. open()
 * registers an edition, writes its selection file, creates the form and sets the source folder. A
 * mode button then fills Grid1 from the source and Grid2 from the target folder, and the copy,
 * duplicate, pack and delete handlers work on the chosen grid rows. Files that should appear in a
 * grid are therefore written before the mode button is clicked, and rows are chosen after it.
 * Dialogs and message boxes are answered by a MessageScript.
 */
#include "QuilFixture.h"

#include "utild_file.h"

#include "sys/FolderPicker.h"
#include "sys/MessageService.h"
#include "vorn150d/grid/Exgrid.h"

#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QToolButton>

// The edition ホルネ (or another) installed with a start-up selection file naming its data folders.
class DataManagerTest : public QuilTest {
protected:
    // inst and src end with a slash, while area and cons do not, so paths below the last two add
    // their own. These and the form stay empty until open() has run.
    QString inst, area, cons, src;
    std::unique_ptr<TForm1> f;

    // The selection file's path is relative to the edition folder. With withPaths false no such
    // file is written, and the form has to find its data folders another way.
    void open(const QString& edition = QStringLiteral("ホルネ"), const QString& ini = QStringLiteral("exec/planpick.ini"),
              bool withPaths = true)
    {
        inst = path("inst") + u'/';
        area = path("inst/AREA");
        cons = path("inst/CONS");
        src = path("src") + u'/';
        QDir().mkpath(area);
        QDir().mkpath(cons);
        QDir().mkpath(src);
        if (withPaths)
            put(inst + ini, QStringLiteral("[path]\r\napparea=%1\r\nconstruc=%2\r\n[FormPlanpick]\r\nconst=P2\r\n")
                                .arg(area, cons).toUtf8());
        // The registry entry and the selection file are in place before the form is created, so
        // the edition can be found by name in ComboApp just below.
        psys::RegWriteString(key + u'\\' + edition, "path", inst);
        f = std::make_unique<TForm1>();
        f->show();
        f->ComboApp->setCurrentIndex(f->ComboApp->findText(edition));
        f->ComboAppChange();
        f->EditDir1->setEditText(src);
    }
    QStringList names(TExGrid* g) { return TForm1::GridNames(g); }
};

TEST_F(DataManagerTest, SettingsModeListsDistrictsAndArchives)
{
    open();
    // A district counts if apparea.ini, in either case, lies in it or one folder down. T4 has only
    // another ini file and y.txt is no archive, so both are left out, while x.CAB is listed
    // despite its capitals.
    put(src + "T1/water/apparea.ini");
    put(src + "T2/drainage/APPAREA.INI");
    put(src + "T3/apparea.ini");
    put(src + "T4/other.ini");
    put(src + "x.CAB");
    put(src + "y.txt");
    // The target list does not look for marker files: the empty folder Town is shown as well.
    QDir().mkpath(area + "/Town");
    f->ButtonModeAreaClick();
    EXPECT_EQ(names(f->Grid1), (QStringList{"T1", "T2", "T3", "x.CAB"}));
    EXPECT_EQ(f->DIR2, area + u'/');
    EXPECT_EQ(f->EditDir2->text(), area + u'/');
    EXPECT_EQ(names(f->Grid2), QStringList{"Town"});
}

TEST_F(DataManagerTest, TargetFolderFallsBackToTheEditionThenTheDocuments)
{
    open(QStringLiteral("ホルネ"), QStringLiteral("exec/planpick.ini"), false);
    f->ButtonModeAreaClick();
    // The documents path is chosen even though the test never creates that folder.
    EXPECT_EQ(f->DIR2, docs + QStringLiteral("/Vorn/設定データ/"));
    QDir().mkpath(inst + "APPAREA");
    QDir().mkpath(inst + "CONSTRUC");
    // A second click works out the target again, so folders made in the meantime now win over the
    // documents folder.
    f->ButtonModeAreaClick();
    EXPECT_EQ(f->DIR2, inst + "APPAREA/");
    f->ButtonModeDataClick();
    EXPECT_EQ(f->DIR2, inst + "CONSTRUC/");
}

TEST_F(DataManagerTest, ProjectModeListsProjectsAndSelectsTheCurrentOne)
{
    open();
    // Either marker file makes a project. P3 has both names, but as folders, and must stay out of
    // Grid1.
    put(src + "P1/construc.ini");
    put(src + "P2/GUIDELIN");
    QDir().mkpath(src + "P3/guidelin"); // a folder of that name does not count
    QDir().mkpath(src + "P3/construc.ini");
    for (const char* p : {"P1", "P2", "P3"})
        QDir().mkpath(cons + u'/' + p);
    f->ButtonModeDataClick();
    EXPECT_TRUE(f->ButtonModeData->isChecked());
    EXPECT_FALSE(f->ButtonModeArea->isChecked());
    EXPECT_EQ(names(f->Grid1), (QStringList{"P1", "P2"}));
    EXPECT_EQ(names(f->Grid2), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(f->ConstName, "P2");
    // Row 0 is the heading, so P1 is in row 1 and P2, named by const in the selection file, in row
    // 2.
    EXPECT_EQ(f->Grid2->Selection().Top, 2);
    EXPECT_EQ(f->Grid2->Selection().Bottom, 2);
    // The lists follow the source folder box.
    f->EditDir1->setEditText(path("nowhere"));
    // No button is pressed after the box changes; the list empties by itself and the mode stays as
    // it was.
    EXPECT_EQ(names(f->Grid1), QStringList());
    EXPECT_TRUE(f->ButtonModeData->isChecked());
}

TEST_F(DataManagerTest, ChosenRowsAreMarkedOrInTheRangeAndNeverEmpty)
{
    open();
    TExGrid* g = f->Grid2;
    g->SetRowCount(7);
    // The index is the grid row: a is row 1, b row 2, c row 4 and e row 6, with row 3 left empty.
    const char* rows[] = {"", "a", "b", "", "c", "d", "e"};
    for (int r = 1; r < 7; ++r)
        g->SetCells(0, r, rows[r]);
    g->Select(0, 2, 0, 4);
    g->SetSelect(0, 6, true);
    g->SetSelect(0, 3, true); // empty name
    // The range gives 2 to 4 and the marks add 6 and 3. Row 3 drops out because its name is empty,
    // though it is both marked and in the range, and row 5 is in neither.
    EXPECT_EQ(TForm1::ChosenRows(g), (QList<int>{2, 4, 6}));
}

TEST_F(DataManagerTest, InstallCopiesFoldersUnpacksArchivesAndPlacesAdditionalData)
{
    open();
    put(src + "T1/apparea.ini", "t1");
    put(src + QStringLiteral("T1/追加データ/sym.pad"), "pad");
    put(src + QStringLiteral("T1/追加データ/sub/pic.BMP"), "bmp");
    put(src + QStringLiteral("T1/追加データ/run.exe"), "exe");
    put(path("pack/apparea.ini"), "t2");
    {
        // The inner scope ends this script before the one that watches the copy is created.
        psys::MessageScript s;
        ASSERT_TRUE(utild_file::PackFolderToCab(src + "T2.cab", path("pack")));
    }
    f->ButtonModeAreaClick();
    ASSERT_EQ(names(f->Grid1), (QStringList{"T1", "T2.cab"}));
    // Both data rows are chosen, so one click handles a plain folder and an archive together.
    f->Grid1->Select(0, 1, 0, 2);
    psys::MessageScript script;
    f->ButtonCopyClick();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().value(0).text.toStdString();
    EXPECT_EQ(get(area + "/T1/apparea.ini"), "t1");
    // The archive's name without its extension becomes the folder name: T2.cab is unpacked into
    // T2.
    EXPECT_EQ(get(area + "/T2/apparea.ini"), "t2");
    // Additional data goes to the edition folder with its subfolders kept, and the extension may
    // be in capitals. run.exe is neither placed there nor left in the copied district.
    EXPECT_EQ(get(inst + "sym.pad"), "pad");
    EXPECT_EQ(get(inst + "sub/pic.BMP"), "bmp");
    EXPECT_FALSE(QFile::exists(inst + "run.exe"));
    EXPECT_FALSE(QFile::exists(area + QStringLiteral("/T1/追加データ/run.exe")));
    EXPECT_EQ(names(f->Grid2), (QStringList{"T1", "T2"}));
    EXPECT_TRUE(f->ButtonCopy->isEnabled());
}

TEST_F(DataManagerTest, FEditionsCopyOnlyTheirPartsToTheCommonDocuments)
{
    // For this edition the selection file lies directly in the edition folder, not in exec.
    open(QStringLiteral("ホルネＦ"), QStringLiteral("planpick.ini"));
    put(src + "T1/apparea.ini");
    put(src + QStringLiteral("T1/追加データ/部品/p.pad"), "part");
    put(src + QStringLiteral("T1/追加データ/top.pad"), "top");
    f->ButtonModeAreaClick();
    f->Grid1->Select(0, 1, 0, 1);
    psys::MessageScript script;
    f->ButtonCopyClick();
    EXPECT_EQ(get(common + QStringLiteral("/Vorn/部品/p.pad")), "part");
    // top.pad lies outside the 部品 folder, so it is not placed in the edition folder as it would be
    // for ホルネ.
    EXPECT_FALSE(QFile::exists(inst + "top.pad"));
}

TEST_F(DataManagerTest, ArchiveOfTheWrongKindIsNotUnpacked)
{
    open();
    put(path("pack/construc.ini"));
    {
        psys::MessageScript s;
        ASSERT_TRUE(utild_file::PackFolderToCab(src + "P.cab", path("pack")));
    }
    f->ButtonModeAreaClick();
    // CopyExtract is called directly here, without the copy button, so the test sets the source
    // folder itself.
    f->DIR1 = src;
    psys::MessageScript script;
    EXPECT_FALSE(f->CopyExtract(src + "P.cab"));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("圧縮設定ファイルではありません"));
    // The kind is checked before the target folder is made, so a refusal leaves no empty P behind.
    EXPECT_FALSE(QFileInfo::exists(area + "/P"));

    // The right kind into an existing folder asks first; No leaves the folder as it was.
    f->ButtonModeDataClick();
    // Writing this file also creates the folder P, which is what brings up the overwrite question.
    put(cons + "/P/keep.txt", "keep");
    script.clear();
    script.answer(psys::IDNO);
    EXPECT_FALSE(f->CopyExtract(src + "P.cab"));
    EXPECT_EQ(QDir(cons + "/P").entryList(QDir::Files), QStringList{"keep.txt"});
    script.answer(psys::IDYES);
    EXPECT_TRUE(f->CopyExtract(src + "P.cab"));
    EXPECT_TRUE(QFile::exists(cons + "/P/construc.ini"));
}

TEST_F(DataManagerTest, DuplicateTakesOnlyAPlainNewName)
{
    open();
    put(area + "/Town/apparea.ini", "town");
    f->ButtonModeAreaClick();
    f->Grid2->FocusCell(0, 1);
    struct Case {
        QString typed;
        int result;
        bool refused;
    };
    // Names with a parent step, a separator or a colon, and the empty name, are refused with a
    // message. Typing the present name Town again, or cancelling, changes nothing and shows
    // nothing.
    const Case cases[] = {
        {"..", QDialog::Accepted, true},        {"../Out", QDialog::Accepted, true},
        {"a\\b", QDialog::Accepted, true},      {"a:b", QDialog::Accepted, true},
        {"", QDialog::Accepted, true},          {"Town", QDialog::Accepted, false},
        {"Copy", QDialog::Rejected, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        psys::MessageScript script;
        script.onDialog([&](QDialog* d) {
            auto* box = qobject_cast<QInputDialog*>(d);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("複製"));
            EXPECT_EQ(box->textValue(), "Town");
            box->setTextValue(c.typed);
            return c.result;
        });
        f->MCopyClick();
        EXPECT_EQ(script.shown().size(), c.refused ? 1 : 0);
        // exec is there because open() wrote the selection file into it. A copy made from "../Out"
        // would appear in this list as Out.
        EXPECT_EQ(QDir(path("inst")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"AREA", "CONS", "exec"}));
        EXPECT_EQ(QDir(area).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Town"});
    }
    psys::MessageScript script;
    script.onDialog([&](QDialog* d) {
        qobject_cast<QInputDialog*>(d)->setTextValue(QStringLiteral("町2"));
        return QDialog::Accepted;
    });
    f->MCopyClick();
    EXPECT_EQ(get(area + QStringLiteral("/町2/apparea.ini")), "town");
    EXPECT_EQ(names(f->Grid2), (QStringList{"Town", QStringLiteral("町2")}));
}

TEST_F(DataManagerTest, SaveElsewhereCopiesTheChosenEntries)
{
    open();
    put(area + "/A/apparea.ini", "a");
    put(area + "/B/apparea.ini", "b");
    f->ButtonModeAreaClick();
    f->Grid2->Select(0, 1, 0, 2);
    const QString there = path("backup");
    QDir().mkpath(there);
    psys::MessageScript script;
    script.onDialog([&](QDialog* d) {
        auto* p = qobject_cast<psys::FolderPicker*>(d);
        p->edit()->setText(there);
        p->accept();
        // The picker's own result is returned rather than a fixed value, so a path it did not
        // accept would not pass as accepted.
        return p->result();
    });
    f->DataButtonBackClick();
    EXPECT_EQ(get(there + "/A/apparea.ini"), "a");
    EXPECT_EQ(get(there + "/B/apparea.ini"), "b");
}

TEST_F(DataManagerTest, PackAndUnpackThroughTheFileDialogs)
{
    open();
    put(cons + "/P1/construc.ini", "p1");
    f->ButtonModeDataClick();
    f->Grid2->FocusCell(0, 1);
    const QString archive = path("out/P1.cab");
    QDir().mkpath(path("out"));
    psys::MessageScript script;
    script.onDialog([&](QDialog* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        // The save dialog proposes the entry's name with .cab in the documents folder; the handler
        // then picks another place.
        EXPECT_EQ(fd->selectedFiles().value(0), docs + "/P1.cab");
        fd->selectFile(archive);
        return QDialog::Accepted;
    });
    f->DataButtonCompressClick();
    // Names are stored relative to the project folder, so P1 is not part of them.
    EXPECT_EQ(cabNames(archive), QStringList{"construc.ini"});

    // The project is removed first, so its file can only come back from the archive.
    QDir(cons + "/P1").removeRecursively();
    script.onDialog([&](QDialog* d) {
        qobject_cast<QFileDialog*>(d)->selectFile(archive);
        return QDialog::Accepted;
    });
    f->DataButtonExtractClick();
    EXPECT_EQ(get(cons + "/P1/construc.ini"), "p1");
}

TEST_F(DataManagerTest, DeleteMovesTheChosenEntriesToTheTrash)
{
    // The trash is looked up through these variables. They point into the temporary folder during
    // the test, so nothing reaches the real trash of the user running it.
    const QByteArray savedHome = qgetenv("HOME"), savedData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(path("home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("home/.local/share")));
    QDir().mkpath(path("home/.local/share"));
    open();
    put(area + "/A/apparea.ini", "a");
    put(area + "/B/apparea.ini", "b");
    put(area + "/C/apparea.ini", "c");
    f->ButtonModeAreaClick();
    // Row 1 is chosen by the range and row 3 by a mark, so A and C go while B between them stays.
    f->Grid2->Select(0, 1, 0, 1);
    f->Grid2->SetSelect(0, 3, true);
    psys::MessageScript script;
    script.answer(psys::IDYES).answer(psys::IDYES);
    f->MDeleteClick();
    EXPECT_EQ(names(f->Grid2), QStringList{"B"});
    EXPECT_EQ(get(path("home/.local/share/Trash/files/A/apparea.ini")), "a");
    EXPECT_EQ(script.shown().size(), 2); // the shell's confirmation, once for each
    qputenv("HOME", savedHome);
    // A null value means the variable was not set before, so it is removed again rather than left
    // as an empty string. The EXPECT checks above carry on after a failure, so this part is still
    // reached.
    if (savedData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedData);
}
