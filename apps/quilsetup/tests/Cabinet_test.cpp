/*
 * Exercises cabinet packing, unpacking, counting and kind checks on real files in the temporary
 * folder that each test gets from QuilTest. A test writes a source tree with put, packs it, then
 * compares the return value, the files on disk and the messages recorded by a MessageScript. The
 * script object is created before the call it observes, because several checks are about which
 * message appeared, or that none did. Archives with unusual stored names come from rawCab instead
 * of the packer.
 */
#include "utild_file.h"

#include "QuilFixture.h"

#include "sys/MessageService.h"
#include "text/Cp932.h"
#include "vorn150d/UtildForm.h"

#include <QApplication>
#include <QDirIterator>
#include <QTimer>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Folders are not listed, so an empty folder and a missing one both give an empty list. Hidden
// files are included, so a stray dot file would show up too.
QStringList filesUnder(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    // QDirIterator promises no order, so the list is sorted before it is compared.
    out.sort();
    return out;
}

} // namespace

using CabinetTest = QuilTest;

TEST_F(CabinetTest, PackStoresRelativeNamesAndUnpackRecreatesTheTree)
{
    put(path("src/a/b.txt"), "bee");
    put(path("src/c.txt"), "sea");
    const QString archive = path("out/p.cab");
    QDir().mkpath(path("out"));
    psys::MessageScript script;
    // The source has a trailing slash here and none in the later tests; both forms are accepted.
    // src/a/b.txt must be stored as a\b.txt, without the src part.
    ASSERT_TRUE(utild_file::PackFolderToCab(archive, path("src") + u'/'));
    // cabNames keeps the stored order, so this also checks that the top folder's file comes before
    // the one in the subfolder.
    EXPECT_EQ(cabNames(archive), (QStringList{"c.txt", "a\\b.txt"}));

    // A reader of our own making is not the judge: the gcab tool lists the same two names.
    if (!QStandardPaths::findExecutable("gcab").isEmpty()) {
        QProcess p;
        p.start("gcab", {"-l", archive});
        ASSERT_TRUE(p.waitForFinished());
        QStringList listed;
        // The name is the text before the first space, which works because neither packed name
        // contains one.
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            listed << line.section(u' ', 0, 0);
        listed.sort();
        EXPECT_EQ(listed, (QStringList{"a\\b.txt", "c.txt"}));
    }

    // Counting writes nothing.
    EXPECT_EQ(utild_file::UnpackCab(archive, QString()), 2);
    // An empty destination makes UnpackCab return the count only, so p.cab must still be alone in
    // its folder.
    EXPECT_EQ(QDir(path("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"p.cab"});

    const QString dest = path("x");
    EXPECT_EQ(utild_file::UnpackCab(archive, dest), 2);
    EXPECT_EQ(filesUnder(dest), (QStringList{"a/b.txt", "c.txt"}));
    EXPECT_EQ(get(dest + "/a/b.txt"), "bee");
    EXPECT_TRUE(script.shown().isEmpty());
    // Packing leaves the working folder where it was.
    EXPECT_EQ(QDir::currentPath(), path("cwd"));
}

TEST_F(CabinetTest, HostileStoredNamesAreRefusedAndNothingIsWritten)
{
    // Each name would lead out of the destination: by parent steps, from a root with either slash,
    // or through a drive letter. From w/d, a\..\..\x would end up as w/x.
    const QByteArray names[] = {"..\\x", "a\\..\\..\\x", "\\etc\\x", "/tmp/x", "C:\\x", "c:x"};
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString archive = path("h.cab");
        rawCab(archive, name);
        // The destination lies one level below w, so a file that climbed out by one step would be
        // found by the listings of w.
        const QString dest = path("w/d");
        QDir().mkpath(dest);
        psys::MessageScript script;
        EXPECT_EQ(utild_file::UnpackCab(archive, dest), 0);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_TRUE(script.shown()[0].text.startsWith(QStringLiteral("展開できません。")));
        EXPECT_TRUE(script.shown()[0].text.contains(QString::fromLatin1(name)));
        EXPECT_TRUE(filesUnder(path("w")).isEmpty());
        // The folder d was made by the test itself, so it is the one entry allowed here.
        EXPECT_EQ(QDir(path("w")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"d"});
        EXPECT_FALSE(QFile::exists(path("x")));
    }
}

TEST_F(CabinetTest, MissingOrDamagedArchiveUnpacksNothingSilently)
{
    // The text starts with the cabinet signature MSCF but has no valid header after it, so
    // checking the signature alone would not be enough.
    put(path("junk.cab"), "MSCF but not really");
    for (const QString& a : {path("none.cab"), path("junk.cab")}) {
        psys::MessageScript script;
        EXPECT_EQ(utild_file::UnpackCab(a, path("d")), 0);
        EXPECT_TRUE(script.shown().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path("d")));
    }
}

TEST_F(CabinetTest, FilterCountsWholeTopLevelNamesWithoutRegardToCase)
{
    put(path("src/APPAREA.INI"));
    put(path("src/sub/apparea.ini"));
    put(path("src/x.txt"));
    psys::MessageScript script;
    ASSERT_TRUE(utild_file::PackFolderToCab(path("s.cab"), path("src")));
    // The filter is compared with the whole stored name. "apparea.ini" matches APPAREA.INI but not
    // sub\apparea.ini, the second call reaches that one by giving its folder, and the bare
    // "apparea" matches nothing.
    EXPECT_EQ(utild_file::UnpackCab(path("s.cab"), QString(), "apparea.ini"), 1);
    EXPECT_EQ(utild_file::UnpackCab(path("s.cab"), QString(), "sub\\APPAREA.ini"), 1);
    EXPECT_EQ(utild_file::UnpackCab(path("s.cab"), QString(), "apparea"), 0);
}

TEST_F(CabinetTest, KindCheck)
{
    struct Case {
        const char* file; // relative to the packed folder
        int kind;
        bool verdict;
        const char* message; // empty: none
    };
    // A marker file counts only at the top of the archive: construc.ini is accepted there but
    // refused as p/construc.ini. The last case passes a bare 3 and is accepted without a message,
    // though its archive holds no marker.
    const Case cases[] = {
        {"construc.ini", utild_file::KindProject, true, ""},
        {"GUIDELIN", utild_file::KindProject, true, ""},
        {"p/construc.ini", utild_file::KindProject, false, "圧縮物件ファイルではありません"},
        {"APPAREA.INI", utild_file::KindSettings, true, ""},
        {"water/apparea.ini", utild_file::KindSettings, false, "圧縮設定ファイルではありません"},
        {"anything.txt", 3, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case gets its own folder. In a shared src, the construc.ini of the first case would
        // also be packed in the third and turn its refusal into a pass.
        QTemporaryDir t;
        put(t.filePath(QString("src/") + c.file));
        const QString archive = t.filePath("k.cab");
        psys::MessageScript script;
        ASSERT_TRUE(utild_file::PackFolderToCab(archive, t.filePath("src")));
        // The folder "new" does not exist, so no overwrite question gets mixed in with the
        // messages counted below.
        EXPECT_EQ(utild_file::CheckCabKind(archive, t.filePath("new"), c.kind), c.verdict);
        if (*c.message) {
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_EQ(script.shown()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(script.shown()[0].caption, QStringLiteral("確認"));
        } else {
            EXPECT_TRUE(script.shown().isEmpty());
        }
    }
}

TEST_F(CabinetTest, KindCheckAsksBeforeWritingIntoAnExistingFolder)
{
    put(path("src/construc.ini"));
    psys::MessageScript script;
    ASSERT_TRUE(utild_file::PackFolderToCab(path("p.cab"), path("src")));
    QDir().mkpath(path("there"));
    // Answers are used in order: No for the first call, Yes for the second. Archive and folder are
    // the same both times, so the answer alone decides the result.
    script.answer(psys::IDNO).answer(psys::IDYES);
    EXPECT_FALSE(utild_file::CheckCabKind(path("p.cab"), path("there"), utild_file::KindProject));
    EXPECT_TRUE(utild_file::CheckCabKind(path("p.cab"), path("there"), utild_file::KindProject));
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("存在しています上書しますか？"));
    // The mask drops the icon and default-button bits and leaves the button set.
    EXPECT_EQ(script.shown()[0].flags & psys::MB_TYPEMASK, psys::MB_YESNO);
}

TEST_F(CabinetTest, PackFailureIsReportedAndLeavesNoArchive)
{
    put(path("src/a.txt"));
    psys::MessageScript script;
    EXPECT_FALSE(utild_file::PackFolderToCab(QString(), path("src")));
    EXPECT_FALSE(utild_file::PackFolderToCab(path("no/such/folder/p.cab"), path("src")));
    ASSERT_EQ(script.shown().size(), 2);
    for (const psys::ShownMessage& m : script.shown())
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("cabファイルを作成できません。"))) << m.text.toStdString();
    // Packing does not create missing parent folders, which is why other tests make the archive's
    // folder first.
    EXPECT_FALSE(QFileInfo::exists(path("no")));
}

namespace {

// Closes the progress window as soon as it shows, as the user would.
void closeProgressSoon()
{
    // A zero timer fires once, when events are next processed, so it must be set before the
    // blocking call and set again for each operation to be stopped.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<TFormCount*>(w); c && c->isVisible())
                c->close();
    });
}

} // namespace

TEST_F(CabinetTest, ClosingTheProgressWindowStopsAndLeavesNothingHalfDone)
{
    for (int i = 0; i < 5; ++i)
        put(path(QStringLiteral("src/f%1.txt").arg(i)), "data");
    psys::MessageScript script;
    // Packing over an existing file must keep its old content when stopped, not just avoid leaving
    // a partial archive.
    put(path("old.cab"), "the archive as it was");
    closeProgressSoon();
    EXPECT_FALSE(utild_file::PackFolderToCab(path("old.cab"), path("src")));
    EXPECT_EQ(get(path("old.cab")), "the archive as it was");
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.startsWith(QStringLiteral("圧縮を中止しました。")));

    // The earlier timer has already fired, so this pack runs to its end and supplies the archive
    // for the second half.
    ASSERT_TRUE(utild_file::PackFolderToCab(path("p.cab"), path("src")));
    // Without clearing, the message from the stopped pack would be counted with the one from the
    // stopped unpack.
    script.clear();
    closeProgressSoon();
    EXPECT_EQ(utild_file::UnpackCab(path("p.cab"), path("dest")), 0);
    EXPECT_TRUE(filesUnder(path("dest")).isEmpty());
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains(QStringLiteral("展開を中止しました。")));
}
