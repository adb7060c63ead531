/*
 * Follows the program's start: find the data root, read the selection in Planpick.ini, derive the
 * line type folder, read the user colours, then load the main form. The steps hand their results
 * on through the globals of mdlFileIO, so their order matters, and values from an earlier reading
 * stay until they are replaced or ResetState() is called. Failures must end in one message and
 * leave the files untouched.
 */
#include "Form1.h"
#include "mdlFileIO.h"
#include "mdlMain.h"

#include "StrokesetFixture.h"

#include "controls/SpreadGrid.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QPushButton>

class StartupTest : public StrokesetTest {
protected:
    void planpick(const QStringList& lines) { writeLines(prog + "/Planpick.ini", lines); }
};

TEST_F(StartupTest, WorkKindChoosesTheLineTypeFolder)
{
    struct Case {
        const char* name;
        const char* folder;
    };
    // Sewer work is recognised by 下水 at the start of the name. The last case has it at the end and
    // still gets WATER, as does 雨水, which is neither of the two kinds.
    const Case cases[] = {
        {"下水 物件", "/Area/Town1/DRAINAGE/"},
        {"上水 物件", "/Area/Town1/WATER/"},
        {"雨水 物件", "/Area/Town1/WATER/"},
        {"物件 下水", "/Area/Town1/WATER/"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, since a reading that stops early keeps old values.
        mdlFileIO::ResetState();
        planpick({"[Filename]", QStringLiteral("Name=") + QString::fromUtf8(c.name), "[Construc]", "Path=Project\\A",
                  "[Apparea]", "Path=Area\\Town1\\"});
        // The root has to be known first: Planpick.ini is looked for there.
        mdlFileIO::FindDataRoot();
        EXPECT_TRUE(mdlFileIO::ReadStartupSelection());
        // The closing backslash is dropped here; GetLineDefPath() turns the others into slashes
        // and adds the work folder.
        EXPECT_EQ(mdlFileIO::gcAreaPath, u"Area\\Town1");
        EXPECT_EQ(mdlFileIO::GetLineDefPath(false), prog + QString::fromUtf8(c.folder)) << c.name;
    }
}

TEST_F(StartupTest, ReadingStopsAtTheFirstMissingValue)
{
    planpick({"[Filename]", "Name=下水 物件", "[Apparea]", "Path=Area\\Town1\\"});
    mdlFileIO::FindDataRoot();
    EXPECT_FALSE(mdlFileIO::ReadStartupSelection());
    // Name is read before the missing value, so the sewer flag is already set although the reading
    // as a whole fails.
    EXPECT_EQ(mdlFileIO::gnSewer, 1);
    EXPECT_TRUE(mdlFileIO::gcAreaPath.isEmpty());  // [Construc] Path missing: not read
    // The name ---error--- counts as missing. Reading stops there, before the sewer flag is
    // touched.
    planpick({"[Filename]", "Name=---error---", "[Construc]", "Path=x", "[Apparea]", "Path=Area\\Town1\\"});
    EXPECT_FALSE(mdlFileIO::ReadStartupSelection());
    EXPECT_EQ(mdlFileIO::gnSewer, 1);  // kept from the reading before
}

// Without a district nothing is read or written at a drive root: the user is told and the
// program ends.
TEST_F(StartupTest, WithoutADistrictTheUserIsToldAndNothingIsWritten)
{
    struct Case {
        QStringList planpick;  // empty: no Planpick.ini
        const char* said;
    };
    // In the second case the missing [Construc] Path stops the reading before [Apparea], so the
    // district stays empty even though the file names one.
    const Case cases[] = {
        {{}, "Planpick.ini が見つかりません"},
        {{"[Filename]", "Name=上水", "[Apparea]", "Path=Area\\Town1"}, "[Apparea] Path"},
    };
    for (const Case& c : cases) {
        QFile::remove(prog + "/Planpick.ini");
        if (!c.planpick.isEmpty())
            planpick(c.planpick);
        mdlFileIO::ResetState();
        // One script per case, created before Load(), so the count of one message holds for this
        // case alone.
        psys::MessageScript script;
        Form1 f;
        EXPECT_FALSE(f.Load());
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_TRUE(script.shown()[0].text.contains(QString::fromUtf8(c.said))) << script.shown()[0].text.toStdString();
        f.close();
    }
    // This is the path that an empty root and an empty district would add up to.
    EXPECT_FALSE(QFileInfo::exists("/WATER/LineDef.Ini"));
}

TEST_F(StartupTest, DataRootIsTheCommonDocumentsFolderWhenItHasSystemInf)
{
    // A data root under common documents with its own selection (sewer) and colours.
    const QString root = tmp.filePath("docs/Vorn/bin");
    copyTree(QStringLiteral(VORN_TEST_DATA "/district"), root);
    writeLines(root + "/Planpick.ini",
               {"[Filename]", "Name=下水 物件", "[Construc]", "Path=P", "[Apparea]", "Path=Area\\Town1\\"});
    // Two colours here against four in the program folder, so the count tells which System.vrn was
    // read.
    writeLines(root + "/SystemInf/System.vrn", {"FILEVERSION::Ver1.00", "::USERCOLBLOCK", "DATA::1#2"});
    mdlFileIO::FindDataRoot();
    EXPECT_EQ(mdlFileIO::gcDataRoot, root);
    EXPECT_TRUE(mdlFileIO::ReadStartupSelection());
    EXPECT_EQ(mdlFileIO::gcSelectionFile, root + "/Planpick.ini");
    EXPECT_EQ(mdlFileIO::GetLineDefPath(false), root + "/Area/Town1/DRAINAGE/");
    mdlFileIO::ReadLineToolSystemFile();
    EXPECT_EQ(mdlFileIO::gnUserColorCount, 2);

    // Without SystemInf there, the program folder is the root for both files.
    QDir(root + "/SystemInf").removeRecursively();
    mdlFileIO::FindDataRoot();
    EXPECT_EQ(mdlFileIO::gcDataRoot, prog);
    // The Planpick.ini under common documents still exists at this point; SystemInf alone decides
    // which root is used.
    mdlFileIO::ReadStartupSelection();
    EXPECT_EQ(mdlFileIO::gcSelectionFile, prog + "/Planpick.ini");
    mdlFileIO::ReadLineToolSystemFile();
    EXPECT_EQ(mdlFileIO::gnUserColorCount, 4);
}

TEST_F(StartupTest, ProgramFolderNamingQuilTakesTheQuilRoot)
{
    // This folder is never created: its name is enough to choose docs/quil/bin, where SystemInf
    // does have to exist.
    const QString quilProg = tmp.filePath("quilsuite/bin");
    QDir().mkpath(tmp.filePath("docs/quil/bin/SystemInf"));
    mdlFileIO::SetProgramFolder(quilProg);
    mdlFileIO::FindDataRoot();
    EXPECT_EQ(mdlFileIO::gcDataRoot, tmp.filePath("docs/quil/bin"));
}

TEST_F(StartupTest, UserColoursComeFromTheUserColourBlockOnly)
{
    // Sets the root directly, so this test does not depend on the search for it.
    mdlFileIO::gcDataRoot = prog;
    mdlFileIO::ReadLineToolSystemFile();
    ASSERT_EQ(mdlFileIO::gnUserColorCount, 4);
    // Colours are numbered from 1 and keep red in the low byte: 255 is red, 16711680 (0xFF0000) is
    // blue.
    EXPECT_EQ(mdlFileIO::gnUserColor[1], 255u);
    EXPECT_EQ(mdlFileIO::gnUserColor[3], 16711680u);

    struct Case {
        QStringList lines;
        int count;
    };
    QStringList many{"FILEVERSION::Ver1.00", "::USERCOLBLOCK"};
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << QString::number(i);
    many << "DATA::" + twenty.join(u'#');
    // Order matters: the case without a file follows the one that filled all 16 places, so a count
    // of 0 shows that each reading starts afresh. Of the twenty values in the second case, those
    // beyond 16 are dropped.
    const Case cases[] = {
        {{"FILEVERSION::Ver1.00", "::SYSCOLBLOCK", "DATA::1#2#3"}, 0},
        {many, 16},
        {{}, 0},
    };
    for (const Case& c : cases) {
        const QString f = prog + "/SystemInf/System.vrn";
        if (c.lines.isEmpty())
            QFile::remove(f);
        else
            writeLines(f, c.lines);
        mdlFileIO::ReadLineToolSystemFile();
        EXPECT_EQ(mdlFileIO::gnUserColorCount, c.count);
    }
}

TEST_F(StartupTest, ProgramStartsWithTheDistrictsLineTypes)
{
    psys::MessageScript script;
    // The form belongs to itself and is deleted by close(), so it must not be used or deleted
    // after that.
    Form1* f = mdlMain::Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("線種定義") + prog + "/Area/Town1/WATER/");
    EXPECT_EQ(f->vaName->MaxRows(), 12);
    EXPECT_EQ(f->vaName->GetText(1, 3), u"給水管");
    EXPECT_EQ(f->vaName->GetText(2, 12), u"12");
    // Type 1 is current: its pitch list and its colour (1 = red of the user table).
    EXPECT_EQ(f->vaPitch->MaxRows(), 4);
    EXPECT_EQ(f->vaPitch->GetText(1, 2), u"-2");
    EXPECT_EQ(ButtonColour(f->cmdColor), QColor(255, 0, 0));
    EXPECT_EQ(f->PW->Doc().PaletteColor(2), 65280);
    EXPECT_EQ(f->vaLineAd->GetText(3, 1), u"0");
    EXPECT_TRUE(script.shown().isEmpty());
    f->close();  // deletes itself
}

TEST_F(StartupTest, ADamagedLineTypeFileIsRefusedAndLeftAlone)
{
    // The length is given because the text holds NUL bytes, at which a plain C string would end;
    // 17 bytes reach to the second NUL. The \x83 is the first half of a two-byte CP932 character
    // with no second half.
    const QByteArray damaged("[Name]\r\n1=\x83\r\n2=\0\0\0\r\n", 17);
    ASSERT_TRUE(ptext::replaceFile(file(), damaged, nullptr, false));
    psys::MessageScript script;
    {
        Form1 f;
        EXPECT_FALSE(f.Load());
        f.close();
    }
    // Counted before Start(), which tries to load the same file again.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains(file()));
    EXPECT_TRUE(script.shown()[0].text.contains(u"NUL"));
    EXPECT_EQ(bytes(file()), damaged);
    EXPECT_EQ(mdlMain::Start(), nullptr);
    EXPECT_EQ(bytes(file()), damaged);
}
