/*
 * Checks the registry functions on a store file, and the lookup of the common documents folder
 * that reads from the same store. The fixture points the process-wide store path at a file in a
 * temporary folder before each test and puts the former path back afterwards, so the tests share
 * no keys with each other or with the user's store.
 */
#include "sys/Registry.h"
#include "sys/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace psys;

namespace {

class Reg : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Read while the fixture is constructed, which is before SetUp replaces the path.
    QString previous = registryFile();
    // The folder "store" does not exist yet, so the first write has to create it.
    void SetUp() override { setRegistryFile(dir.filePath("store/registry.ini")); }
    void TearDown() override { setRegistryFile(previous); }
};

const QString kEdition = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\上水道");

} // namespace

TEST_F(Reg, ValuesRoundTripExactly)
{
    // A plain profile line would lose outer blanks, matching quotes and all text after a line
    // break. "%41" is the percent form of "A" and must not be decoded when it is part of the data.
    const QString values[] = {
        u"C:\\Program Files\\Vorn\\"_qs,
        u"\"C:\\Vorn\\unins000.exe\""_qs, // quotes kept
        u"  spaced  "_qs,
        u"①～㈱髙"_qs,
        u"100%"_qs,
        u"%41 is not A"_qs,
        u"two\r\nlines"_qs,
        u""_qs,
    };
    for (const QString& v : values) {
        ASSERT_TRUE(RegWriteString(kEdition, "path", v));
        // Starts as a text that is not among the values, so a read that leaves it untouched is not
        // taken for the empty value.
        QString out = "<unset>";
        ASSERT_TRUE(RegReadString(kEdition, "path", out));
        EXPECT_EQ(out, v);
    }
}

TEST_F(Reg, KeysAndValuesAreFoundWithoutCaseAndInShortForm)
{
    ASSERT_TRUE(RegWriteString(kEdition, "path", "/opt/vorn"));
    QString out;
    // Differs from the written key in three ways at once: the short root name, the letter case and
    // the backslash at the end.
    EXPECT_TRUE(RegReadString(u"HKLM\\software\\VORN\\上水道\\"_qs, "PATH", out));
    EXPECT_EQ(out, "/opt/vorn");
    EXPECT_TRUE(RegReadString(u"SOFTWARE\\Vorn\\上水道"_qs, "path", out)); // no root: local machine

    out = "<unset>";
    EXPECT_FALSE(RegReadString(kEdition, "uninstall", out));
    EXPECT_EQ(out, "<unset>");
    EXPECT_FALSE(RegReadString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Other", "path", out));
    EXPECT_FALSE(RegReadString("HKEY_CURRENT_USER\\SOFTWARE\\Vorn\\上水道", "path", out));
}

TEST_F(Reg, KeysExistEnumerateAndDelete)
{
    const QString brand = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn";
    EXPECT_FALSE(RegKeyExists(brand));
    EXPECT_TRUE(RegEnumKeys(brand).isEmpty());
    ASSERT_TRUE(RegWriteString(brand + "\\下水道", "path", "/b"));
    ASSERT_TRUE(RegWriteString(kEdition, "path", "/a"));
    ASSERT_TRUE(RegWriteString(kEdition, "uninstall", "/a/un"));
    ASSERT_TRUE(RegCreateKey(brand + "\\空"));
    ASSERT_TRUE(RegWriteString(brand + "\\下水道\\Sub", "x", "1"));
    ASSERT_TRUE(RegWriteString(brand, "", "default value"));

    EXPECT_TRUE(RegKeyExists(brand)); // a parent of a key exists
    EXPECT_TRUE(RegKeyExists(brand + "\\空"));
    // Just the direct subkeys, in the order they were first written: Sub lies one level deeper,
    // and the second write to 上水道 adds no second entry.
    EXPECT_EQ(RegEnumKeys(brand), (QStringList{u"下水道"_qs, u"上水道"_qs, u"空"_qs}));
    EXPECT_EQ(RegEnumValues(kEdition), (QStringList{"path", "uninstall"}));
    QString out;
    EXPECT_TRUE(RegReadString(brand, "", out));
    EXPECT_EQ(out, "default value");

    EXPECT_TRUE(RegDeleteValue(kEdition, "uninstall"));
    EXPECT_FALSE(RegReadString(kEdition, "uninstall", out));
    EXPECT_TRUE(RegDeleteKey(brand + "\\下水道"));
    EXPECT_FALSE(RegKeyExists(brand + "\\下水道\\Sub"));
    EXPECT_EQ(RegEnumKeys(brand), (QStringList{u"上水道"_qs, u"空"_qs}));
    EXPECT_FALSE(RegDeleteKey("HKEY_LOCAL_MACHINE"));
    EXPECT_FALSE(RegWriteString(kEdition, "a=b", "x"));
}

TEST_F(Reg, CommonDocumentsFolderComesFromEnvironmentThenStoreThenDocuments)
{
    const QByteArray savedEnv = qgetenv("VORN_COMMON_DOCUMENTS");
    qunsetenv("VORN_COMMON_DOCUMENTS");
    const QString shellKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

    EXPECT_EQ(commonDocumentsFolder(), userDocumentsFolder());

    ASSERT_TRUE(QDir().mkpath(dir.filePath("public/Documents")));
    qputenv("VORN_TEST_PUBLIC", QFile::encodeName(dir.filePath("public")));
    // Three steps lead to the folder: the variable is replaced by its path, the backslash becomes
    // a separator, and "documents" is matched to the existing "Documents" without regard to case.
    ASSERT_TRUE(RegWriteString(shellKey, "Common Documents", "%VORN_TEST_PUBLIC%\\documents"));
    EXPECT_EQ(commonDocumentsFolder(), dir.filePath("public/Documents"));

    ASSERT_TRUE(RegWriteString(shellKey, "Common Documents", dir.filePath("nowhere")));
    EXPECT_EQ(commonDocumentsFolder(), userDocumentsFolder()); // a missing folder does not count

    qputenv("VORN_COMMON_DOCUMENTS", QFile::encodeName(dir.path()));
    EXPECT_EQ(commonDocumentsFolder(), QDir::cleanPath(dir.path()));

    qunsetenv("VORN_TEST_PUBLIC");
    // A null array means the variable was not set, which differs from set but empty, so each case
    // is restored in its own way.
    if (savedEnv.isNull()) qunsetenv("VORN_COMMON_DOCUMENTS");
    else qputenv("VORN_COMMON_DOCUMENTS", savedEnv);
}
