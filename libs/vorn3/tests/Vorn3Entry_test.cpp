#include "Vorn3Fixture.h"

#include "settings/mdlManageDLL.h"
#include "vorn150/Util.h"
#include "Getsetinfo.h"

#include <QFile>

#include <QDir>

using namespace vorn;

namespace {

struct Record {
    DllParamRecord rec;
    Record(std::int16_t kind, std::initializer_list<void*> args)
    {
        dllParamClear(rec);
        rec.stringKind = kind;
        int i = 0;
        for (void* a : args)
            dllParamSetArg(rec, i++, a, DllArgText, 0);
        rec.count = std::int16_t(i);
    }
};

} // namespace

TEST(Vorn3Entry, AttachDerivesTheRecordAndLogsFoldersAsTheyAre)
{
    Vorn3Tree& t = Vorn3Tree::attached();
    EXPECT_TRUE(Vorn3Entry::attached());
    EXPECT_EQ(QDir(PRM.CONSTRUC).canonicalPath(), QDir(t.project).canonicalPath());
    EXPECT_EQ(QDir(PRM.APPAREA).canonicalPath(), QDir(t.area).canonicalPath());
    EXPECT_TRUE(PRM.AREAINI.contains("%s%n"));
    // A second attach after a detach starts an empty profile list again.
    Vorn3Entry::profileList() << "x";
    ASSERT_EQ(DllEntryPoint(nullptr, 0, nullptr), 1);
    EXPECT_FALSE(Vorn3Entry::attached());
    t.planpick(1);
    ASSERT_EQ(DllEntryPoint(nullptr, 1, nullptr), 1);
    EXPECT_EQ(LOGLEVEL, 1);
    EXPECT_TRUE(LOGLINES().contains(PRM.AREAINI)) << "the path is logged verbatim";
    EXPECT_TRUE(Vorn3Entry::profileList().isEmpty());
    t.planpick(0);
    ASSERT_EQ(DllEntryPoint(nullptr, 0, nullptr), 1);
    ASSERT_EQ(DllEntryPoint(nullptr, 1, nullptr), 1);
    EXPECT_EQ(LOGLEVEL, 0);
    // Without its selection file the library refuses to run: every export answers 0.
    const QString bin = QFileInfo(QCoreApplication::applicationDirPath()).fileName();
    QFile::remove(t.r + "common/Vorn/" + bin + "/Planpick.ini");
    QFile::remove(PRM.EXEDIR + "planpick.ini");
    ASSERT_EQ(DllEntryPoint(nullptr, 0, nullptr), 1);
    EXPECT_EQ(DllEntryPoint(nullptr, 1, nullptr), 0);
    EXPECT_FALSE(Vorn3Entry::attached());
    char16_t buf[64] = {};
    std::int32_t selector = 2;
    DllParamRecord rec;
    dllParamClear(rec);
    dllParamSetArg(rec, 0, buf, DllArgTextBuffer, 64);
    dllParamSetArg(rec, 1, &selector, DllArgInt, 4);
    EXPECT_EQ(getsetinfo(&rec), 0);
    EXPECT_EQ(paramout(&rec), 0);
    t.planpick(0);
    EXPECT_EQ(getsetinfo(&rec), 1) << "the next call attaches";
    EXPECT_TRUE(Vorn3Entry::attached());
    // Thread reasons do nothing.
    EXPECT_EQ(DllEntryPoint(nullptr, 2, nullptr), 1);
    EXPECT_EQ(DllEntryPoint(nullptr, 3, nullptr), 1);
    EXPECT_TRUE(Vorn3Entry::attached());
}

TEST(Vorn3Entry, ParaminReadsBothStringKinds)
{
    Vorn3Tree::attached();
    char16_t lower[] = u"abc";
    char draw[] = "draw.tmp";
    char16_t wdraw[] = u"図面.tmp";
    char out[] = "out.sfi";

    Record utf16(DllStrUtf16, {lower, wdraw});
    Vorn3Entry::paramin(&utf16.rec);
    EXPECT_EQ(PRM.param, "ABC");
    EXPECT_EQ(PRM.ofile, "図面.tmp") << "the text before expansion";
    EXPECT_EQ(PRM.ifile, QDir(PRM.tempdir).absoluteFilePath("図面.tmp"));
    EXPECT_EQ(Vorn3Entry::currentRecord(), &utf16.rec);

    // Kind 0 reads the same UTF-16 buffer up to its first zero byte: one letter.
    Record ansi(DllStrAnsi, {lower, draw, nullptr});
    Vorn3Entry::paramin(&ansi.rec);
    EXPECT_EQ(PRM.param, "A");
    EXPECT_EQ(PRM.ofile, "draw.tmp");
    EXPECT_EQ(QDir::currentPath(), QDir(PRM.tempdir).absolutePath());
    EXPECT_EQ(PRM.ifile, QDir(PRM.tempdir).absoluteFilePath("draw.tmp"));

    Record both(DllStrAnsi, {nullptr, draw, out});
    Vorn3Entry::paramin(&both.rec);
    EXPECT_EQ(PRM.param, "A") << "a null p0 keeps the previous parameter";
    EXPECT_EQ(PRM.ofile, "out.sfi");

    Record none(DllStrAnsi, {nullptr, nullptr, nullptr});
    Vorn3Entry::paramin(&none.rec);
    EXPECT_EQ(PRM.ofile, PRM.EXEDIR + "save.tmp");
    EXPECT_TRUE(PRM.ifile.isEmpty());
}

TEST(Vorn3Entry, ParamoutDumpsOnlyWithTheLogOn)
{
    Vorn3Tree::attached();
    const int level = LOGLEVEL;
    std::int32_t i = 7;
    double d = 2.5;
    QByteArray text = ptext::toCp932(u"文字");
    DllParamRecord rec;
    dllParamClear(rec);
    rec.count = 4;
    dllParamSetArg(rec, 0, &i, DllArgInt, 4);
    dllParamSetArg(rec, 1, &d, DllArgDouble, 8);
    dllParamSetArg(rec, 2, text.data(), DllArgText, 5);
    dllParamSetArg(rec, 3, nullptr, DllArgText, 0);

    LOGLEVEL = 0;
    const qsizetype before = LOGLINES().size();
    EXPECT_EQ(paramout(&rec), 1);
    EXPECT_EQ(LOGLINES().size(), before);

    LOGLEVEL = 1;
    const qsizetype from = LOGLINES().size();
    EXPECT_EQ(paramout(&rec), 1);
    const QStringList lines = LOGLINES().mid(from);
    const QString all = lines.join('\n');
    EXPECT_EQ(lines.filter("type ").size(), 4);
    EXPECT_TRUE(all.contains("int 7"));
    EXPECT_TRUE(all.contains("double 2.500000"));
    EXPECT_TRUE(all.contains("leng 5 : str 文字"));
    EXPECT_TRUE(all.contains("NULL"));

    // A count past the record's slots reads no further than they go.
    rec.count = 2000;
    const qsizetype from2 = LOGLINES().size();
    EXPECT_EQ(paramout(&rec), 1);
    EXPECT_EQ(LOGLINES().mid(from2).filter("type ").size(), kDllParamSlots);
    rec.count = 0;
    const qsizetype from3 = LOGLINES().size();
    paramout(&rec);
    EXPECT_TRUE(LOGLINES().mid(from3).filter("type ").isEmpty());
    LOGLEVEL = level;
}

TEST(Vorn3Entry, HostCallsTheExportsThroughTheWrappers)
{
    Vorn3Tree::attached();
    mdlManageDLL::SetDllFolder(QCoreApplication::applicationDirPath());
    // The wrapper of the temporary folder asks selector 16.
    EXPECT_EQ(mdlManageDLL::DllGetTmpDir(), Vorndef::d_gettemppath());

    for (std::int16_t kind : {std::int16_t(DllStrUtf16), std::int16_t(DllStrAnsi)}) {
        for (const char* name : {"getsetinfo", "paramout"}) {
            DllExportFn fn = mdlManageDLL::ResolveExport(mdlManageDLL::kVorn3Library, name, "test");
            ASSERT_NE(fn, nullptr) << name;
            char16_t buf[1024] = u"x";
            std::int32_t selector = 3;
            DllParamRecord rec;
            dllParamClear(rec);
            rec.count = 2;
            rec.stringKind = kind;
            dllParamSetArg(rec, 0, buf, DllArgTextBuffer, 1024);
            dllParamSetArg(rec, 1, &selector, DllArgInt, 4);
            EXPECT_EQ(fn(&rec), 1) << name << " kind " << kind;
        }
    }
    mdlManageDLL::UnloadLibraries();
}
