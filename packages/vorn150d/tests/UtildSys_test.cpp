/*
 * Exercises the system helpers against the real platform: file searches, paths, started programs,
 * windows, the registry store, version data, dialogs and the log file. Most tests build a small
 * tree in the fixture's temporary folder and compare what the helpers return or leave on disk.
 * Messages and dialogs go through a MessageScript, which records them or answers in place of a
 * user. Some tests change state of the whole process, such as the current folder, an environment
 * variable or the registry file, so the order of their steps matters.
 */
#include "UtildSys.h"

#include "sys/MessageService.h"
#include "sys/Process.h"
#include "sys/Registry.h"
#include "text/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Utild;

namespace {

struct SysTest : ::testing::Test {
    QTemporaryDir dir;
    // Ends in a slash, so names can be appended directly, whereas dir.path() has none. Tests use
    // both forms to show that callers may pass either.
    QString root() const { return dir.path() + u'/'; }
    // Creates missing parent folders first, so "keep/deep/d.txt" works in one call. A failed
    // ASSERT leaves only this helper, not the calling test.
    void touch(const QString& rel)
    {
        const QString path = dir.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void mkdir(const QString& rel) { ASSERT_TRUE(QDir().mkpath(dir.filePath(rel))); }
};

// Directory order is not fixed, so results are sorted before comparing. The empty case is separate
// because splitting an empty string gives a list with one empty entry, not an empty list.
QStringList sorted(const QString& crlfList)
{
    QStringList l = crlfList.isEmpty() ? QStringList() : crlfList.split(QStringLiteral("\r\n"));
    l.sort();
    return l;
}

} // namespace

TEST_F(SysTest, FindFilesAndFolders)
{
    touch("a.TXT");
    touch("b.txt");
    touch("c.dat");
    touch("noext");
    mkdir("sub.txt");
    for (const QString& folder : {dir.path(), root()}) {
        // Matching ignores case, and the folder sub.txt is reported by d_finddir alone.
        EXPECT_EQ(sorted(d_findfile(folder, "*.txt")), QStringList({"a.TXT", "b.txt"}));
        EXPECT_EQ(sorted(d_finddir(folder, "*.txt")), QStringList({"sub.txt"}));
    }
    // The pattern "*.*" also matches "noext", which has no dot.
    EXPECT_EQ(sorted(d_findfile(root(), "*.*")), QStringList({"a.TXT", "b.txt", "c.dat", "noext"}));
    EXPECT_EQ(sorted(d_findfile(root(), "[ab].txt")), QStringList({"a.TXT", "b.txt"}));
    EXPECT_EQ(d_findfile(root(), "?.dat"), "c.dat");
    EXPECT_EQ(d_findfile(root(), "*.none"), "");
    EXPECT_EQ(d_findfile(root() + "missing", "*"), "");
    EXPECT_EQ(d_findfilefirst(root(), "c*"), "c.dat");
}

TEST_F(SysTest, FindAllFilesWithExclusionsAndFilter)
{
    touch("a.txt");
    touch("old.txt");
    touch("bak/b.txt");
    touch("keep/deep/d.txt");
    QStringList list;
    // Exclusions are separated by semicolons and apply to folders too: bak* drops the folder bak
    // and so bak/b.txt with it.
    d_findallfile(list, dir.path(), "*.txt", "old*;bak*", 0);
    list.sort();
    EXPECT_EQ(list, QStringList({root() + "a.txt", root() + "keep/deep/d.txt"}));

    // Only folders pass the filter; they are added with a trailing separator.
    list.clear();
    d_findallfile(list, root(), "*", "", faDirectory);
    list.sort();
    EXPECT_EQ(list, QStringList({root() + "bak/", root() + "keep/", root() + "keep/deep/"}));

    // An entry already in the list is not added again; an empty folder does nothing.
    list = QStringList{root() + "a.txt"};
    d_findallfile(list, root(), "a.txt", "", 0);
    EXPECT_EQ(list.size(), 1);
    d_findallfile(list, "", "*", "", 0);
    EXPECT_EQ(list.size(), 1);
}

TEST(SysPaths, FullPathAndParentFolder)
{
    struct Case { const char* name; const char* base; const char* full; };
    // A name is joined to the base with one slash, unless it starts with a drive, a double
    // backslash or a slash. The last row shows that the one-character name "x" comes back
    // unjoined.
    const Case full[] = {
        {"x.dat", "C:\\w", "C:\\w/x.dat"},
        {"x.dat", "/w/", "/w/x.dat"},
        {"C:\\y.dat", "/w", "C:\\y.dat"},
        {"\\\\srv\\y.dat", "/w", "\\\\srv\\y.dat"},
        {"/abs/y.dat", "/w", "/abs/y.dat"},
        {"x", "/w", "x"},
    };
    for (const Case& c : full)
        EXPECT_EQ(d_fullpath(c.name, c.base), QString::fromUtf8(c.full)) << c.name;

    struct Parent { const char* path; const char* parent; };
    // The result is the last folder name before the final separator, so a path ending in a
    // separator yields that folder itself. A bare file name has no parent and gives an empty
    // string.
    const Parent parents[] = {
        {"C:\\a\\b\\f.txt", "b"}, {"C:\\a\\b\\", "b"}, {"/a/b/f.txt", "b"}, {"/a/b/", "b"}, {"f.txt", ""},
    };
    for (const Parent& p : parents)
        EXPECT_EQ(dparentdir(p.path), QString::fromUtf8(p.parent)) << p.path;
}

TEST(SysPaths, TempFolderAndEnvironment)
{
    // The call also creates the folder, as the isDir check below requires.
    const QString t = d_gettemppath("VornTest");
    EXPECT_TRUE(t.endsWith("/VornTest/"));
    EXPECT_TRUE(QFileInfo(t).isDir());
    EXPECT_TRUE(d_gettemppath("").endsWith(u'/'));
    EXPECT_TRUE(d_getfolderpath(CSIDL_PERSONAL).endsWith(u'/'));
    EXPECT_EQ(d_getfolderpath(9999), "");

    qputenv("VORN_TEST_VAR", "値");
    // A known name is replaced. An unknown one keeps its percent signs, and so does a single
    // percent sign without a partner.
    EXPECT_EQ(d_expandenvironmentstring("a%VORN_TEST_VAR%b%NO_SUCH_VAR_X%c%"), QStringLiteral("a値b%NO_SUCH_VAR_X%c%"));
}

TEST_F(SysTest, ProgramsGetTheirArgumentsUnchanged)
{
    // Blanks and shell characters reach the program as one argument.
    const QString name = root() + "a b;echo x>y";
    // The file is looked for straight after the call, so d_execl must not return before the
    // program has ended.
    EXPECT_TRUE(d_execl("touch", {name}, 0, SW_HIDE));
    EXPECT_TRUE(QFileInfo::exists(name));
    EXPECT_FALSE(QFileInfo::exists(root() + "y"));

    TProcessInformation p = d_createprocess("true", {}, SW_SHOWNORMAL);
    // ASSERT stops the test here, because hProcess is dereferenced below.
    ASSERT_TRUE(p.isValid());
    EXPECT_GT(p.dwProcessId, 0);
    EXPECT_TRUE(p.hProcess->wait(5000));

    // With an empty program name the first argument is taken as the program.
    EXPECT_TRUE(d_execl("", {"touch", root() + "second"}, 0, 0));
    EXPECT_TRUE(QFileInfo::exists(root() + "second"));

    EXPECT_TRUE(d_shellexecl("true", {}, 0, SW_SHOWNORMAL));
    // Arguments with blanks are put in single quotes, an empty one becomes '', and a quote inside
    // closes, escapes and reopens: it's gives 'it'\''s'. The plain a stays bare.
    EXPECT_EQ(d_commandline("/p q/r", {"a", "b c", "it's", ""}), "'/p q/r' a 'b c' 'it'\\''s' ''");
}

TEST_F(SysTest, MissingProgram)
{
    psys::MessageScript script;
    EXPECT_FALSE(d_execl(root() + "nosuch", {"-x"}, 0, 0));
    ASSERT_EQ(script.shown().size(), 1);
    // The caption carries the error number in brackets; the text is the program followed by its
    // arguments.
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("実行できません (2)"));
    EXPECT_EQ(script.shown()[0].text, root() + "nosuch -x");

    // A file that is not executable.
    touch("plain");
    EXPECT_FALSE(d_createprocess(root() + "plain", {}, 0).isValid());
    EXPECT_TRUE(script.shown().back().caption.contains(QRegularExpression(QStringLiteral("^実行できません \\([1-9][0-9]*\\)$"))))
        << script.shown().back().caption.toStdString();

    // The shell start fails quietly.
    script.clear();
    // The script was cleared just before, so an empty list here speaks for this call alone.
    EXPECT_FALSE(d_shellexecl(root() + "nosuch", {}, 0, 0));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST(SysWindows, CloseRequestOnlyForOwnProcess)
{
    QWidget w;
    w.show();
    // The result is 1 for a window whose process id does not match and 0 once the close request
    // has been made.
    EXPECT_EQ(d_terminatappenum(&w, -1), 1);
    EXPECT_EQ(d_terminatappenum(&w, QCoreApplication::applicationPid() + 100000), 1);
    EXPECT_EQ(d_terminatappenum(&w, QCoreApplication::applicationPid()), 0);
    // Lets a posted close request be handled before visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SysTest, RegistryModuleAndVersion)
{
    // Must come before the first registry call, so that the values below are kept in the temporary
    // folder.
    psys::setRegistryFile(root() + "registry.ini");
    ASSERT_TRUE(psys::RegWriteString("HKEY_LOCAL_MACHINE\\SOFTWARE\\VORN\\ホルネ", "path", "/opt/h"));
    EXPECT_EQ(GetRegString("HKEY_LOCAL_MACHINE", "SOFTWARE\\VORN\\ホルネ", "path"), "/opt/h");
    EXPECT_EQ(GetRegString("HKEY_LOCAL_MACHINE", "SOFTWARE\\VORN\\ホルネ", "none"), "");
    EXPECT_EQ(GetRegString("HKEY_LOCAL_MACHINE", "SOFTWARE\\VORN\\none", "path"), "");

    const QString module = GetModuleName();
    EXPECT_TRUE(module.endsWith("libvorn150d.so")) << module.toStdString();
    // An empty file name stands for the library's own module.
    EXPECT_EQ(LoadVersionInfo(""), LoadVersionInfo(module));
    EXPECT_NE(LoadVersionInfo(""), "0.*");
    touch("plain.bin");
    EXPECT_EQ(LoadVersionInfo(root() + "plain.bin"), "0.*");
    EXPECT_EQ(GetFmtFileVersion(root() + "plain.bin", "%d.%d"), "");
    const QStringList parts = LoadVersionInfo("").split(u'.');
    // Guards the indexing of parts below.
    ASSERT_EQ(parts.size(), 4);
    // Each %d takes the next part of the version, %02d pads it, %% becomes one percent sign and %s
    // stays as it is. A version starting 1.5.3 would give "v1.05 (3) %s %".
    EXPECT_EQ(GetFmtFileVersion("", "v%d.%02d (%d) %s %%"),
              QStringLiteral("v%1.%2 (%3) %s %").arg(parts[0]).arg(parts[1].toInt(), 2, 10, QChar(u'0')).arg(parts[2]));
}

TEST_F(SysTest, ShellOperationsAndFolderPicker)
{
    touch("src/f.txt");
    mkdir("dst");
    EXPECT_EQ(d_SHFileOperation(nullptr, {root() + "src/f.txt"}, {root() + "dst"}, psys::FO_COPY,
                                psys::FOF_NOCONFIRMATION | psys::FOF_SILENT),
              0);
    EXPECT_TRUE(QFileInfo::exists(root() + "dst/f.txt"));

    psys::MessageScript script;
    // The variable is both input and output: the start folder goes in and the choice comes out.
    // Cancelling empties it, which is why it is set again before the second call.
    QString folder = root() + "src/";
    EXPECT_FALSE(d_SHBrowseForFolder(nullptr, folder)); // no handler: cancelled
    EXPECT_EQ(folder, "");

    QString start, title;
    // The handler runs in place of the user, and its return value serves as the dialog's result.
    // It captures by reference so the start folder and title can be checked afterwards.
    script.onDialog([&](QDialog* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        start = fd->directory().absolutePath();
        title = fd->windowTitle();
        fd->selectFile(root() + "dst");
        return int(QDialog::Accepted);
    });
    folder = root() + "src/";
    EXPECT_TRUE(d_SHBrowseForFolder(nullptr, folder));
    EXPECT_EQ(start, root() + "src");
    EXPECT_EQ(title, QStringLiteral("フォルダを選択して下さい。"));
    EXPECT_EQ(folder, root() + "dst");
}

TEST_F(SysTest, LogListAndNames)
{
    const QString old = QDir::currentPath();
    // logsave writes log.txt into the current folder, which belongs to the whole process, so it is
    // switched here and put back after the last save.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QByteArray b;
    // Saving with no entries still creates the file, with no bytes in it. This relies on nothing
    // having been logged earlier in the same process.
    EXPECT_TRUE(logsave());
    ASSERT_TRUE(ptext::readFile(root() + "log.txt", b));
    EXPECT_TRUE(b.isEmpty());
    logadd(QStringLiteral("一行目"));
    logadd("second");
    EXPECT_TRUE(logsave());
    ASSERT_TRUE(ptext::readFile(root() + "log.txt", b));
    // The first line is 一行目 in CP932, two bytes for each of its three characters.
    EXPECT_EQ(b, "\x88\xea\x8d\x73\x96\xda\r\nsecond\r\n");
    QDir::setCurrent(old);

    EXPECT_FALSE(d_getloginname().isEmpty());
    EXPECT_LE(d_getloginname().size(), 127);
    EXPECT_FALSE(d_getcomputername().isEmpty());
}
