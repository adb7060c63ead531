/*
 * Checks the boundary between the program and its external libraries: first the byte layout of the
 * shared parameter record, then the wrappers that fill such records and call out. A library that
 * cannot be found and an error that is already pending must both end in a result of 0 and a
 * message. The library folder is static state, so the tests that depend on it set it first. A
 * psys::MessageScript has to exist before the call whose messages it collects.
 */
#include "DllParamRecord.h"
#include "mdlErrorLog.h"
#include "mdlManageDLL.h"
#include "sys/MessageService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorn;

TEST(DllParamRecord, LayoutOfTheFirstBytes)
{
    static_assert(offsetof(DllParamRecord, count) == 0);
    static_assert(offsetof(DllParamRecord, stringKind) == 2);
    static_assert(offsetof(DllParamRecord, types) == 8);
    // The type table holds 64 entries of 4 bytes, so it ends at 8 + 256 = 264, where result
    // begins. The pointer for argument n then lies at 272 + 8 × n.
    static_assert(offsetof(DllParamRecord, result) == 264);
    static_assert(offsetof(DllParamRecord, args) == 272);

    // A record built byte by byte, as the other side of the boundary sees it.
    alignas(8) unsigned char raw[sizeof(DllParamRecord)] = {};
    raw[0] = 3;                 // count
    raw[2] = 3;                 // UTF-16
    raw[8 + 4 * 1] = 2;         // type of argument 1: double
    raw[10 + 4 * 1] = 8;        // its size
    double value = 2.5;
    void* p = &value;
    std::memcpy(raw + 272 + 8 * 1, &p, sizeof p);
    DllParamRecord rec;
    std::memcpy(&rec, raw, sizeof rec);
    EXPECT_EQ(rec.count, 3);
    EXPECT_EQ(rec.stringKind, DllStrUtf16);
    EXPECT_EQ(rec.types[1].type, DllArgDouble);
    EXPECT_EQ(rec.types[1].size, 8);
    EXPECT_EQ(dllParamArg(rec, 1), &value);
    EXPECT_EQ(dllParamArg(rec, 0), nullptr);
    EXPECT_EQ(dllParamArg(rec, 64), nullptr);   // outside the 64 slots

    DllParamRecord built;
    dllParamClear(built);
    dllParamSetArg(built, 1, &value, DllArgDouble, 8);
    // The first 8 bytes are left out because count and stringKind were not set on built. All the
    // rest is compared, so dllParamClear must zero the unused slots too.
    EXPECT_EQ(std::memcmp(reinterpret_cast<unsigned char*>(&built) + 8, raw + 8, sizeof built - 8), 0);
}

TEST(ManageDLL, MissingLibraryIsReportedAndGivesZero)
{
    QTemporaryDir empty;
    mdlManageDLL::SetDllFolder(empty.path());
    psys::MessageScript script;
    QString name = "x", size, path;
    int result = 0;
    EXPECT_EQ(mdlManageDLL::DllFormEdit(name, "in", "out", result), 0);
    EXPECT_EQ(mdlManageDLL::DllPartWiz("1", size, path, 0, 0, 1, 1), 0);
    EXPECT_EQ(mdlManageDLL::DllLoadSfi(nullptr, "a.sfi"), 0);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].caption, "mdlManageDLL");
    EXPECT_TRUE(script.shown()[0].text.contains("DllFormEdit"));
    EXPECT_TRUE(script.shown()[0].text.contains("libVornGl.so"));
    EXPECT_TRUE(mdlManageDLL::DllGetTmpDir().endsWith("/vorn/"));   // the buffer's first text
    EXPECT_FALSE(mdlManageDLL::DllBusy());
}

TEST(ManageDLL, PendingErrorSkipsTheCall)
{
    psys::MessageScript script;
    mdlErrorLog::RaiseError(13, "frmX", QStringLiteral("型が一致しません。"));
    // The pending error takes the place of the call: its number and text go into the single
    // message, and it is cleared so that it is not reported twice.
    EXPECT_EQ(mdlManageDLL::DllGridSum(0, "a", "b"), 0);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains("13"));
    EXPECT_TRUE(script.shown()[0].text.contains(QStringLiteral("型が一致しません。")));
    EXPECT_FALSE(mdlErrorLog::ErrorPending());
}

#ifdef VORN_FAKE_DLL_DIR
// The fake libraries echo what they were given, so the records the wrappers build are visible.
TEST(ManageDLL, WrappersFillTheRecords)
{
    mdlManageDLL::SetDllFolder(VORN_FAKE_DLL_DIR);
    psys::MessageScript script;
    EXPECT_EQ(mdlManageDLL::DllGetTmpDir(), "/tmp/fake/");

    QString name = QStringLiteral("様式①");
    int result = 0;
    EXPECT_EQ(mdlManageDLL::DllFormEdit(name, "in.sfi", "out.sfi", result), 1);
    EXPECT_EQ(name, QStringLiteral("様式①済"));   // CP932 in and out
    EXPECT_EQ(result, 5);                         // the count it saw

    QString size, path = "/tmp/p";
    EXPECT_EQ(mdlManageDLL::DllPartWiz("1", size, path, 0, 0, 10.5, 20), 7);
    // Two five-digit fields in tenths: 10.5 becomes 00105 and 20 becomes 00200.
    EXPECT_EQ(size, "0010500200");
    EXPECT_EQ(path, "/tmp/partwiz.tmp");
    EXPECT_EQ(mdlManageDLL::DllPartWiz("cancel", size, path, 0, 0, 1, 1), 0);   // empty reply = cancelled

    int mode = 3;
    double a = 1, b = 2, c = 3, d = 4;
    EXPECT_EQ(mdlManageDLL::DllSheetentryTgt("t", "i", "o", mode, a, b, c, d), 1);
    EXPECT_EQ(mode, 9);
    EXPECT_DOUBLE_EQ(d, 8);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_FALSE(mdlManageDLL::DllBusy());
    mdlManageDLL::SetDllFolder(QString());
}
#endif

TEST(ManageDLL, TextOutParameter)
{
    // The first segment runs from (0,0) to (3,4): length 5, angle 53.13 degrees. The second drops
    // from (3,4) to (3,0): length 4, with the angle given as 270 rather than -90.
    EXPECT_EQ(mdlManageDLL::TextOutParameter(4, 1, 2, 3, 4, {0, 0}, {3, 4}, {3, 0}),
              "ROSEN,1.00,2.00,3.00,4.00,5.00,53.13,4.00,270.00");
    EXPECT_TRUE(mdlManageDLL::TextOutParameter(3, 0, 0, 0, 0, {0, 0}, {0, 0}, {0, 0}).startsWith(",0.00"));
}
