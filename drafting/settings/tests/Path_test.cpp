/*
 * Checks how the data root is chosen and what is taken from Planpick.ini. Paths(), Startup() and
 * the work mode are shared state that the calls under test fill and later calls read, so the
 * folders must be set before the ini is read. Temporary folders take the place of the real ones.
 */
#include "TestData.h"
#include "mdlSystemPath.h"
#include "text/Cp932.h"

using namespace mdlSystemPath;

TEST(DataRoot, CommonDocumentsWhenItHasSystemInfElseProgramFolder)
{
    QTemporaryDir docs, prog;
    const QString progFolder = QDir(prog.path()).filePath("vorn3");
    QDir().mkpath(progFolder);
    // Must be set before FindDataRoot, which looks there for the common documents. Only EXPECT
    // checks follow, so a failed one still reaches the qunsetenv at the end.
    qputenv("VORN_COMMON_DOCUMENTS", docs.path().toLocal8Bit());
    SetBrandWord("VORN");

    FindDataRoot(progFolder);   // nothing under the common documents yet
    EXPECT_EQ(Paths().DataRoot, progFolder);
    EXPECT_EQ(Paths().BrandFolder, progFolder);
    EXPECT_EQ(Paths().CommonPartsFolder, progFolder);

    const QString root = QDir(docs.path()).filePath("VORN/vorn3");
    QDir().mkpath(QDir(root).filePath("SystemInf"));
    FindDataRoot(progFolder);
    EXPECT_EQ(Paths().DataRoot, root);
    EXPECT_EQ(Paths().BrandFolder, QDir(docs.path()).filePath("VORN"));
    EXPECT_EQ(Paths().CommonPartsFolder, QDir(docs.path()).filePath(QStringLiteral("VORN/部品")));
    EXPECT_EQ(SystemInfFolder(), QDir(root).filePath("SystemInf"));
    qunsetenv("VORN_COMMON_DOCUMENTS");
}

class Planpick : public ::testing::Test {
protected:
    QTemporaryDir root;
    // Program folder and data root are the same here; the last test sets them apart.
    void SetUp() override { SetDataRoot(root.path(), root.path()); }
    void write(const QString& text) { ASSERT_TRUE(writeBytes(QDir(root.path()).filePath("Planpick.ini"), ptext::toCp932(text))); }
};

TEST_F(Planpick, ReadsNamesPathsAndWorkKind)
{
    write(QStringLiteral("[Filename]\r\nName=下水 山田邸\r\n[Construc]\r\nPath=C:\\data\\物件\\山田邸\\\r\n[Apparea]\r\nPath=Area\\北区\\\r\n"));
    ASSERT_TRUE(ReadPlanpickIni());
    const StartupInfo& s = Startup();
    EXPECT_EQ(s.ProjectName, QStringLiteral("下水 山田邸"));
    // The leading 下水 in the name gives kind 1; the 上水 name in the next test gives 0.
    EXPECT_EQ(s.WorkKind, 1);
    EXPECT_EQ(s.ProjectFolder, QStringLiteral("/data/物件/山田邸"));   // Windows form converted, no trailing separator
    EXPECT_EQ(s.ProjectFolderName, QStringLiteral("山田邸"));
    EXPECT_EQ(s.AreaFolder, QDir(root.path()).filePath(QStringLiteral("Area/北区")));   // relative to the ini
    EXPECT_EQ(s.AreaName, QStringLiteral("北区"));
    // The work mode decides the layer for length texts, 22 in mode 1 and 21 in mode 0.
    SetWorkMode(s.WorkKind);
    EXPECT_EQ(LengthTextLayer(), 22);
    EXPECT_TRUE(ProjectWorkFilePath().endsWith("SWorkSys.vrn"));
    SetWorkMode(0);
    EXPECT_EQ(LengthTextLayer(), 21);
}

TEST_F(Planpick, FalseWithoutBothPathsOrFile)
{
    EXPECT_FALSE(ReadPlanpickIni());   // no file
    // Without an [Apparea] path the read fails, yet Startup() is partly filled, so callers must go
    // by the return value.
    write(QStringLiteral("[Filename]\r\nName=上水 A\r\n[Construc]\r\nPath=/p\r\n"));
    EXPECT_FALSE(ReadPlanpickIni());
    EXPECT_EQ(Startup().WorkKind, 0);
    EXPECT_EQ(Startup().ProjectFolder, "/p");   // what was read stays
}

TEST_F(Planpick, ProgramFolderWhenTheDataRootHasNone)
{
    QTemporaryDir prog;
    SetDataRoot(prog.path(), root.path());
    ASSERT_TRUE(writeBytes(QDir(prog.path()).filePath("Planpick.ini"),
                           ptext::toCp932(QStringLiteral("[Filename]\r\nName=上水\r\n[Construc]\r\nPath=/a\r\n[Apparea]\r\nPath=/b\r\n"))));
    EXPECT_TRUE(ReadPlanpickIni());
    EXPECT_EQ(Paths().PlanpickPath, QDir(prog.path()).filePath("Planpick.ini"));
}
