/*
 * Checks how initvornpath turns a program name, a folder tree and a part-filled TAPPINFO into a
 * full set of paths, and which complaint box comes up when a step fails. The path tests build a
 * throwaway Tree on disk, set the program identity, make the call, then read the result from the
 * TAPPINFO, the package record and the MessageScript. Identity and package record outlive a single
 * call, so tests that set the identity blank it again at the end. The other tests cover the pair
 * of ini files behind TMemIniFiles, the complaint exception and the delayed progress window.
 */
#include "Vorndef.h"

#include "UtildSys.h"
#include "sys/MessageService.h"
#include "sys/Registry.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A data tree: documents, shared documents with the program's data folder, the program
// folder, a project storage with project p1 and an area "tokyo".
struct Tree {
    // Deletes the whole tree from disk when the Tree goes out of scope.
    QTemporaryDir tmp;
    // Ends in a slash, so relative names are appended to it directly.
    QString r;
    // exeDir and appdir end in a slash, docs does not; hence expectations such as t.docs +
    // "/Vorn/".
    QString exeDir, appdir, docs;

    // Builds a tree in which initvornpath succeeds, so a table row only has to change the one
    // thing it is about.
    Tree()
    {
        r = tmp.path() + u'/';
        docs = r + "docs";
        exeDir = r + "prog/app/";
        appdir = r + "common/Vorn/app/";
        mkdir("docs");
        mkdir("prog/app");
        mkdir("common/Vorn/app");
        // A value inherited from the environment must not compete with the registry entry written
        // below.
        qunsetenv("VORN_COMMON_DOCUMENTS");
        // Has to come before the registry write, so that the value lands in this tree's own file.
        psys::setRegistryFile(r + "registry.ini");
        psys::RegWriteString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                             "User Shell Folders",
                             "Common Documents", r + "common");
        // The area key links project and settings: p1 names tokyo, which leads to area/tokyo
        // below.
        write("store/p1/construc.ini", "[common]\r\narea=tokyo\r\n");
        write("area/tokyo/apparea.ini", "[common]\r\nname=東京\r\n");
        // app=16 and debug=2 come back as numbers in the record, while log=x is no number and is
        // expected to come back as 0.
        planpick("[common]\r\napp=16\r\ndebug=2\r\nlog=x\r\n[path]\r\napparea=" + r + "area\r\nconstruc=" + r
                 + "store\r\n[Construc]\r\nPath=p1\r\n");
    }
    void mkdir(const QString& rel) const { QDir().mkpath(r + rel); }
    // Stores the text as CP932, the encoding the ini files are read in, and creates missing parent
    // folders first.
    void write(const QString& rel, const QString& text) const
    {
        QDir().mkpath(QFileInfo(r + rel).absolutePath());
        ptext::replaceFile(r + rel, ptext::toCp932(text), nullptr, false);
    }
    void remove(const QString& rel) const { QFile::remove(r + rel); }
    void planpick(const QString& text) const { write("common/Vorn/app/Planpick.ini", text); }
};

// One case of the table. The setup changes a fresh Tree before the call, and the check looks at
// the record afterwards; either may be null.
struct Row {
    const char* name;
    const char* exe;
    // The kind put into the record before the call. The call may change it: 0 becomes 16 through
    // app=16, and the sewer row goes from 3 to 5.
    int apptype;
    std::function<void(Tree&)> setup;
    int result;
    const char* complaint; // caption of the box shown, or nullptr
    std::function<void(const TAPPINFO&, const Tree&)> check;
};

QString u8(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(Vorndef, InitVornPathCases)
{
    // %1 is the tree's root and %2 the project's kind name. The settings folder comes from
    // [Apparea] Path here, so area2 is expected to win over the apparea key under [path].
    const QString sewerPick = "[common]\r\n[path]\r\napparea=%1area\r\nconstruc=%1store\r\n[Construc]\r\nPath=p1\r\n"
                              "[Filename]\r\nName=%2\r\n[Apparea]\r\nPath=%1area2\r\n";
    const Row rows[] = {
        {"no selection file", "vornsheet", 0, [](Tree& t) { t.remove("common/Vorn/app/Planpick.ini"); }, 0, nullptr,
         [](const TAPPINFO& a, const Tree& t) {
             // With no selection file in the data folder the path falls back to the program
             // folder, even though no file is there either. The call then gives up quietly and
             // leaves the "keep" values alone.
             EXPECT_EQ(a.PLANPICK, t.exeDir + "planpick.ini");
             EXPECT_EQ(a.CONSTRUC, "keep");
             EXPECT_EQ(a.APPAREA, "keep");
             EXPECT_TRUE(a.meminis.isNull());
             EXPECT_EQ(a.tempdir, Utild::d_gettemppath(""));
             // Nothing is stored for the package in this case, unlike the missing storage folder
             // further down, where the record is kept.
             EXPECT_TRUE(Vorndef::packageRecord().EXEDIR.isEmpty());
         }},
        {"project by name in the storage folder", "vornsheet", 0, nullptr, 1, nullptr,
         [](const TAPPINFO& a, const Tree& t) {
             EXPECT_EQ(a.EXEDIR, t.exeDir);
             EXPECT_EQ(a.EXENAME, "vornsheet");
             EXPECT_EQ(a.exever, 3);
             EXPECT_EQ(a.devdir, "Vorn");
             EXPECT_EQ(a.userdir, t.docs + "/Vorn/");
             EXPECT_EQ(a.commondir, t.r + "common/Vorn/");
             EXPECT_EQ(a.appdir, t.appdir);
             EXPECT_EQ(a.PLANPICK, t.appdir + "Planpick.ini");
             // The tree has no costconf.ini, so the program folder's planpick.ini is named here
             // although the selection was read from the data folder.
             EXPECT_EQ(a.INIFILE, t.exeDir + "planpick.ini");
             EXPECT_EQ(a.userini, t.r + "common/Vorn/User.ini");
             // No such folder exists in this tree and the lower-case spelling is given; a later
             // row creates SystemInf and expects that spelling instead.
             EXPECT_EQ(a.pelkdir, t.exeDir + "systeminf/");
             EXPECT_EQ(a.apptype, 16);
             EXPECT_EQ(a.debug, 2);
             EXPECT_EQ(a.log, 0);
             EXPECT_EQ(a.areaname, t.r + "area/");
             // The construc folder plus the project name: store + p1.
             EXPECT_EQ(a.CONSTRUC, t.r + "store/p1/");
             EXPECT_EQ(a.constname, "p1");
             EXPECT_EQ(a.CONSTINI, t.r + "store/p1/construc.ini");
             EXPECT_EQ(a.APPAREA, t.r + "area/tokyo/");
             EXPECT_EQ(a.APPAREADW, a.APPAREA);
             EXPECT_EQ(a.AREAINI, t.r + "area/tokyo/apparea.ini");
             EXPECT_EQ(a.SUMINI, t.r + "area/tokyo/sumcode.ini");
             EXPECT_EQ(a.FORMINI, t.r + "area/tokyo/form.ini");
             EXPECT_EQ(a.basename, "");
             EXPECT_EQ(a.Yokohama, 0);
             ASSERT_FALSE(a.meminis.isNull());
             // Shows that the CP932 bytes of apparea.ini are decoded on reading.
             EXPECT_EQ(a.meminis->getarea("common", "name"), QStringLiteral("東京"));
             EXPECT_EQ(Vorndef::packageRecord().CONSTRUC, a.CONSTRUC);
         }},
        {"project path that exists, written the Windows way", "vornsheet", 0,
         [](Tree& t) {
             t.write("elsewhere/p2/construc.ini", "[common]\r\narea=tokyo\r\n");
             // Gives Path=C:\...\elsewhere\p2. The drive letter has to be dropped and the
             // backslashes turned for the folder to be found; the project then lies outside the
             // storage folder.
             QString win = t.r + "elsewhere/p2";
             win.replace(u'/', u'\\');
             t.planpick("[common]\r\napp=16\r\n[path]\r\napparea=" + t.r + "area\r\nconstruc=" + t.r
                        + "store\r\n[Construc]\r\nPath=C:" + win + "\r\n");
         },
         1, nullptr,
         [](const TAPPINFO& a, const Tree& t) {
             EXPECT_EQ(a.CONSTRUC, t.r + "elsewhere/p2/");
             EXPECT_EQ(a.constname, "p2");
         }},
        {"selection file and storage in the program folder", "vornsheet", 0,
         [](Tree& t) {
             t.remove("common/Vorn/app/Planpick.ini");
             // The selection file below has no construc key, so the project is expected in the
             // construc folder beside the program.
             t.write("prog/app/construc/p1/construc.ini", "[common]\r\narea=tokyo\r\n");
             t.write("prog/app/planpick.ini", "[common]\r\napp=16\r\n[path]\r\napparea=" + t.r
                                                  + "area\r\n[Construc]\r\nPath=p1\r\n");
             t.write("prog/app/costconf.ini", "");
             t.mkdir("prog/app/SystemInf");
         },
         1, nullptr,
         [](const TAPPINFO& a, const Tree& t) {
             EXPECT_EQ(a.PLANPICK, t.exeDir + "planpick.ini");
             EXPECT_EQ(a.INIFILE, t.exeDir + "costconf.ini");
             EXPECT_EQ(a.pelkdir, t.exeDir + "SystemInf/");
             EXPECT_EQ(a.CONSTRUC, t.exeDir + "construc/p1/");
         }},
        {"sewer district", "vornsheet", 3,
         [sewerPick](Tree& t) {
             // The name decides the kind: the row starts with 3 and this name makes it 5, while
             // the water row starts with 5 and ends with 3.
             t.planpick(sewerPick.arg(t.r, u8("市下水道工事")));
             t.write("area2/drainage/apparea.ini", "[common]\r\n");
         },
         1, nullptr,
         [](const TAPPINFO& a, const Tree& t) {
             EXPECT_EQ(a.apptype, 5);
             EXPECT_EQ(a.basename, u8("市下水道工事"));
             // APPAREADW stays at the folder named in the selection file and APPAREA goes one
             // level down. In the tokyo case both are the same.
             EXPECT_EQ(a.APPAREADW, t.r + "area2/");
             EXPECT_EQ(a.APPAREA, t.r + "area2/drainage/");
             EXPECT_EQ(a.AREAINI, t.r + "area2/drainage/apparea.ini");
         }},
        {"water district with the area ini above the water folder", "vornsheet", 5,
         [sewerPick](Tree& t) {
             t.planpick(sewerPick.arg(t.r, u8("上水道工事")));
             t.mkdir("area2/water");
             // There is no apparea.ini in the water folder, so the one above it is used, and its
             // areasub names the folder below water that becomes APPAREA.
             t.write("area2/apparea.ini", "[common]\r\nareasub=横浜市\r\n");
             t.mkdir("area2/water/横浜市");
         },
         1, nullptr,
         [](const TAPPINFO& a, const Tree& t) {
             EXPECT_EQ(a.apptype, 3);
             EXPECT_EQ(a.AREAINI, t.r + "area2/apparea.ini");
             EXPECT_EQ(a.APPAREA, t.r + u8("area2/water/横浜市/"));
             EXPECT_EQ(a.SUMINI, t.r + u8("area2/water/横浜市/sumcode.ini"));
             EXPECT_EQ(a.Yokohama, 1);
         }},
        {"kind 32 takes the data folder's costconf.ini", "vornsheet", 32,
         [](Tree& t) {
             t.remove("common/Vorn/app/Planpick.ini");
             // With the selection file gone, costconf.ini has to serve as both PLANPICK and
             // INIFILE, and kind 32 stays as it was given.
             t.write("common/Vorn/app/costconf.ini", "[path]\r\napparea=" + t.r + "area\r\nconstruc=" + t.r
                                                         + "store\r\n[Construc]\r\nPath=p1\r\n");
         },
         1, nullptr,
         [](const TAPPINFO& a, const Tree& t) {
             EXPECT_EQ(a.PLANPICK, t.appdir + "costconf.ini");
             EXPECT_EQ(a.INIFILE, t.appdir + "costconf.ini");
             EXPECT_EQ(a.apptype, 32);
             EXPECT_EQ(a.APPAREA, t.r + "area/tokyo/");
         }},
        {"storage folder missing", "vorn3", 0,
         [](Tree& t) { t.planpick("[common]\r\napp=16\r\n[path]\r\nconstruc=" + t.r + "nostore\r\n[Construc]\r\nPath=p1\r\n"); },
         0, "物件格納フォルダがありません", nullptr},
        {"storage folder missing, quietly for other programs", "vornsheet", 0,
         [](Tree& t) { t.planpick("[common]\r\napp=16\r\n[path]\r\nconstruc=" + t.r + "nostore\r\n"); }, 0, nullptr,
         [](const TAPPINFO& a, const Tree&) {
             EXPECT_TRUE(a.meminis.isNull());
             // The record is kept by the package even after a complaint.
             EXPECT_EQ(Vorndef::packageRecord().PLANPICK, a.PLANPICK);
         }},
        {"project folder missing", "VORN3", 0,
         [](Tree& t) { QDir(t.r + "store/p1").removeRecursively(); }, 0, "物件フォルダがありません", nullptr},
        {"project without construc.ini", "vorn2", 0, [](Tree& t) { t.remove("store/p1/construc.ini"); }, 0,
         "物件データではありません", nullptr},
        {"settings data missing", "vorn3", 0,
         [](Tree& t) {
             // The project is fine, but no folder called nowhere exists below area.
             t.write("store/p1/construc.ini", "[common]\r\narea=nowhere\r\n");
         },
         0, "設定データがありません", nullptr},
        {"settings folder without apparea.ini", "vorn3", 0, [](Tree& t) { t.remove("area/tokyo/apparea.ini"); }, 0,
         "設定データではありません", nullptr},
        {"no project name for a drafting program", "vorn3", 3, [sewerPick](Tree& t) { t.planpick(sewerPick.arg(t.r, "")); },
         0, "正しくインストールされていません", nullptr},
        {"second brand", "quil3", 0, nullptr, 0, "アプリケージョンデータフォルダがありません",
         [](const TAPPINFO& a, const Tree& t) {
             // The tree has no common/Quil, and the common folder is expected to equal the user's
             // own. docs/Quil/app does not exist either, hence the complaint.
             EXPECT_EQ(a.devdir, "Quil");
             EXPECT_EQ(a.userdir, t.docs + "/Quil/");
             EXPECT_EQ(a.commondir, a.userdir);
             EXPECT_EQ(a.appdir, t.docs + "/Quil/app/");
         }},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new tree for each row, so changes made by one setup cannot reach the next.
        Tree t;
        if (row.setup)
            row.setup(t);
        // Drops what the previous row left behind; the first row's check for an empty EXEDIR
        // depends on it.
        Vorndef::detail::resetPackageRecord();
        Vorndef::detail::setProgramIdentity(row.exe, t.docs);
        // Collects the boxes instead of waiting for a click, so it must exist before the call.
        psys::MessageScript script;
        TAPPINFO a;
        a.apptype = row.apptype;
        // A marker value, so a check can tell "left untouched" from "set to empty".
        a.CONSTRUC = a.APPAREA = "keep";
        // Passed without the closing slash, while EXEDIR is expected with one. The next test
        // passes the folder with the slash.
        EXPECT_EQ(Vorndef::initvornpath(t.exeDir.chopped(1), a), row.result);
        QStringList captions;
        for (const auto& m : script.shown())
            captions << m.caption;
        // Compares the whole list, so a second box fails the row as well as a wrong one.
        if (row.complaint)
            EXPECT_EQ(captions, QStringList{u8(row.complaint)});
        else
            EXPECT_TRUE(captions.isEmpty()) << captions.join(", ").toStdString();
        if (row.check)
            row.check(a, t);
        // The record does not free the ini pair itself. On the failing rows this is null, which
        // delete accepts.
        delete a.meminis.data();
    }
    Vorndef::detail::setProgramIdentity({}, {});
    Vorndef::detail::resetPackageRecord();
}

TEST(Vorndef, ComplaintNamesTheFolder)
{
    Tree t;
    QDir(t.r + "store/p1").removeRecursively();
    Vorndef::detail::setProgramIdentity("vorn3", t.docs);
    psys::MessageScript script;
    TAPPINFO a;
    EXPECT_EQ(Vorndef::initvornpath(t.exeDir, a), 0);
    // Must be an ASSERT, because the next line indexes the list.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, t.r + "store/p1/");
    Vorndef::detail::setProgramIdentity({}, {});
}

TEST(Vorndef, MakerWordServicesFollowThePackageRecord)
{
    Tree t;
    Vorndef::detail::setProgramIdentity("vornsheet", t.docs);
    TAPPINFO a;
    ASSERT_EQ(Vorndef::initvornpath(t.exeDir, a), 1);
    // The services below work from the package record's paths, so the ini pair can go already.
    delete a.meminis.data();

    EXPECT_TRUE(Vorndef::d_gettemppath().endsWith("/Vorn/"));
    // The leading word is replaced by the user's folder and a closing slash is added; the next
    // line already ends in one and does not get a second.
    EXPECT_EQ(Vorndef::replacedir(u8("マイドキュメント:sub")), t.docs + "/Vorn/sub/");
    EXPECT_EQ(Vorndef::replacedir(u8("共有ドキュメント:x/")), t.r + "common/Vorn/x/");
    // The same words in hiragana are not a known prefix, so only the slash is added.
    EXPECT_EQ(Vorndef::replacedir(u8("まいどきゅめんと:x")), u8("まいどきゅめんと:x/"));

    // Registry values under the maker's key; writing needs the key to exist.
    EXPECT_EQ(Vorndef::GetRegStringOem(Vorndef::NAME_HORUNE3, "path"), "");
    EXPECT_FALSE(Vorndef::SetRegStringOem(Vorndef::NAME_HORUNE3, "path", "/opt/f"));
    // The refused write must not have created the key on the way.
    EXPECT_FALSE(psys::RegKeyExists("HKEY_LOCAL_MACHINE\\" + Vorndef::REGKEY_HORUNE3));
    ASSERT_TRUE(psys::RegCreateKey("HKEY_LOCAL_MACHINE\\" + Vorndef::REGKEY_HORUNE3));
    EXPECT_TRUE(Vorndef::SetRegStringOem(Vorndef::NAME_HORUNE3, "path", "/opt/f"));
    EXPECT_EQ(Vorndef::GetRegStringOem(Vorndef::NAME_HORUNE3, "path"), "/opt/f");
    Vorndef::detail::setProgramIdentity({}, {});
    Vorndef::detail::resetPackageRecord();
}

TEST(Vorndef, IniPair)
{
    Tree t;
    t.write("c.ini", "[s]\r\nboth=const\r\nonlyc=c\r\n");
    t.write("a.ini", "[s]\r\nboth=area\r\nonlya=a\r\n");
    // The project's file comes first and the area's second. Each getter asks its own file first
    // and falls back to the other, as the lines below show.
    TMemIniFiles m(nullptr, t.r + "c.ini", t.r + "a.ini");
    EXPECT_EQ(m.getconst("s", "both"), "const");
    EXPECT_EQ(m.getarea("s", "both"), "area");
    EXPECT_EQ(m.getarea("s", "onlyc"), "c");
    EXPECT_EQ(m.getconst("s", "onlya"), "a");
    EXPECT_EQ(m.getconst("s", "none"), "");

    // Setting an empty string is a change like any other: it marks the first file and hides the
    // stored "c".
    m.setconst("s", "onlyc", "");
    EXPECT_TRUE(m.modified1);
    EXPECT_FALSE(m.modified2);
    EXPECT_EQ(m.getconst("s", "onlyc"), "");
    m.setarea("s", "new", QStringLiteral("新①"));
    // Throws unsaved changes away and reads both files again, so "c" is back and "new" is gone.
    m.reload();
    EXPECT_FALSE(m.modified1 || m.modified2);
    EXPECT_EQ(m.getconst("s", "onlyc"), "c");

    m.setarea("s", "new", QStringLiteral("新①"));
    // Changed on disk behind the pair's back. Only the area file has unsaved changes, so update
    // must leave this one alone.
    t.write("c.ini", "[s]\r\nchanged=outside\r\n");
    ASSERT_TRUE(m.update());
    EXPECT_FALSE(m.modified2);
    QByteArray b;
    ASSERT_TRUE(ptext::readFile(t.r + "a.ini", b));
    // Existing keys keep their order and the new one is added at the end, with ① surviving CP932.
    EXPECT_EQ(ptext::fromCp932(b), QStringLiteral("[s]\r\nboth=area\r\nonlya=a\r\nnew=新①\r\n"));
    // The unchanged file is not written over.
    ASSERT_TRUE(ptext::readFile(t.r + "c.ini", b));
    EXPECT_EQ(b, "[s]\r\nchanged=outside\r\n");
}

TEST(Vorndef, IniPairReportsAFailedSave)
{
    Tree t;
    // The folder gone does not exist, so the first file cannot be saved while the second can. One
    // failure must not keep the other file from being written.
    TMemIniFiles m(nullptr, t.r + "gone/c.ini", t.r + "a.ini");
    m.setconst("s", "k", "v");
    m.setarea("s", "k", "v");
    QString error;
    EXPECT_FALSE(m.update(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(m.modified1);  // still unsaved
    EXPECT_FALSE(m.modified2); // the other file was saved
    EXPECT_TRUE(QFileInfo::exists(t.r + "a.ini"));
}

TEST(Vorndef, ComplaintException)
{
    const EMsg e(u8("/x/"), u8("物件フォルダがありません"));
    EXPECT_EQ(QString::fromStdString(e.what()), u8("物件フォルダがありません"));
    psys::MessageScript script;
    // The first argument becomes the text of the box and the second its caption; what() gives the
    // second as UTF-8.
    e.show();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "/x/");
    EXPECT_EQ(script.shown()[0].caption, u8("物件フォルダがありません"));
    EXPECT_EQ(script.shown()[0].flags, psys::MB_OK);
}

TEST(Vorndef, ProgressWindowShowsAfterTheDelay)
{
    TAPPINFO a;
    Vorndef::formcountopen(a, u8("読込中"), 30);
    ASSERT_FALSE(a.fcount.isNull());
    // A QPointer turns null when its window is deleted, which is how the replacement is detected
    // below.
    QPointer<TFormCount> first = a.fcount;
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), u8("読込中"));
    first->msg = "m";
    first->pos = 1;
    first->max = 2;
    // Ends as soon as the window shows. Each round sleeps 5 ms, so 200 rounds give a slow machine
    // at least a second before the test fails.
    for (int i = 0; i < 200 && !first->isVisible(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    EXPECT_TRUE(first->isVisible());

    // Opening again replaces the window.
    Vorndef::formcountopen(a, "b", 1000);
    EXPECT_TRUE(first.isNull());
    Vorndef::formcountclose(a);
    EXPECT_TRUE(a.fcount.isNull());
    // Closing with no window open must do nothing.
    Vorndef::formcountclose(a);
}
