/*
 * Exercises the support modules around the drawing program: DWG conversion, the error log, printer
 * settings kept as bytes, key names, drawing kinds and base point handling. Tests on the Misc
 * fixture work on files below a data root, named through path(), while a MessageScript answers the
 * message boxes and records what was shown. Several modules keep state between calls, such as
 * installed callbacks, the pending error and the remembered printer. A test that relies on such
 * state sets it first, and callbacks are taken out again at the end.
 */
#include "TestData.h"
#include "mdlDwgConvert.h"
#include "mdlErrorLog.h"
#include "mdlIniFile.h"
#include "mdlPrinter.h"
#include "mdlSystemMisc.h"
#include "sys/MessageService.h"
#include "text/Cp932.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>

class Misc : public DataRootTest {};

TEST_F(Misc, DwgConversionRunsTheConverterOnAPrivateFolder)
{
    // The converter stand-in refuses any call but the one the converter takes, and turns the
    // folder's DWG files into DXF files.
    const QString conv = QStringLiteral(VORN_DWG_CONVERTER_STUB);
    // The converter's location comes from this ini key, so it must be written before
    // ConvertDwgFiles runs. The next test leaves the key out and gets a question instead.
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), "DWGConverter", "path", conv);
    const QString dwg = path(QStringLiteral("図面 A.dwg"));   // a blank in the name reaches no shell
    ASSERT_TRUE(writeBytes(dwg, "AC1015"));

    psys::MessageScript script;
    const QString dxf = mdlDwgConvert::ConvertDwgFiles(dwg);
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_TRUE(dxf.endsWith("Tmp.dxf"));
    EXPECT_TRUE(fileBytes(dxf).contains("ENTITIES"));
    const QString folder = mdlDwgConvert::DwgWorkFolder();
    EXPECT_TRUE(folder.startsWith(QDir(mdlSystemPath::DataRootParentFolder()).filePath("DWG_CONVERT/")));
    EXPECT_NE(folder, QDir(mdlSystemPath::DataRootParentFolder()).filePath("DWG_CONVERT"));
    // Only the result may stay in the work folder: Tmp.dxf is there, Tmp.dwg is not.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("Tmp.dwg")));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(Misc, MissingConverterIsAskedForAndGivesNoFile)
{
    const QString dwg = path("a.dwg");
    ASSERT_TRUE(writeBytes(dwg, "AC1015"));
    psys::MessageScript script;
    script.answer(psys::IDNO);   // no install: the file dialog is cancelled
    EXPECT_TRUE(mdlDwgConvert::ConvertDwgFiles(dwg).isEmpty());
    // One message box and one file dialog: giving up in the dialog ends the call with an empty
    // path and does not ask again.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.startsWith(QStringLiteral("ファイルコンバータの場所を指定してください。")));
    EXPECT_EQ(script.dialogs().size(), 1);
    EXPECT_TRUE(mdlDwgConvert::ConvertDwgFiles(QString()).isEmpty());
}

TEST_F(Misc, LogLinesAndCommandErrors)
{
    // The first argument selects appending. The false call starts the file with "線:①長さ0"; the true
    // call has neither key nor value and adds a bare line end, which gives the two line ends in a
    // row checked below. An empty log name is refused.
    ASSERT_TRUE(mdlErrorLog::WriteLogLine(false, QStringLiteral("図面エラー"), QStringLiteral("線"), QStringLiteral("①長さ0")));
    ASSERT_TRUE(mdlErrorLog::WriteLogLine(true, QStringLiteral("図面エラー"), {}, {}));
    EXPECT_FALSE(mdlErrorLog::WriteLogLine(true, {}, "k", "v"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("SystemInf/図面エラー.log"))), ptext::toCp932(QStringLiteral("線:①長さ0\r\n\r\n")));
    // With false again the earlier lines are dropped, so a:b is the whole file.
    ASSERT_TRUE(mdlErrorLog::WriteLogLine(false, QStringLiteral("図面エラー"), "a", "b"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("SystemInf/図面エラー.log"))), QByteArray("a:b\r\n"));

    // The provider's text becomes the caption of the error box. The module keeps the provider, so
    // it is removed at the end of the test.
    mdlErrorLog::SetRunningCommandNameProvider([] { return QStringLiteral("寸法設置"); });
    psys::MessageScript script;
    // With no pending error and no text there is nothing to report, so no box appears.
    // FormatErrorText also gives an empty text then, even though it was handed "x".
    EXPECT_FALSE(mdlErrorLog::ReportCommandError("Execute", {}));
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(mdlErrorLog::FormatErrorText("x"), "");
    // Number, source and description are held until reported. FormatErrorText appends them to the
    // caller's text, parted by carriage returns, and leaves the error pending; ReportCommandError
    // shows it and then clears it.
    mdlErrorLog::RaiseError(5, "clsCmdDim", QStringLiteral("無効な値"));
    EXPECT_EQ(mdlErrorLog::FormatErrorText("x"), QStringLiteral("x\r5 clsCmdDim\r無効な値"));
    EXPECT_TRUE(mdlErrorLog::ReportCommandError("Execute", QStringLiteral("失敗")));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("Execute:失敗\r5 clsCmdDim\r無効な値"));
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("寸法設置"));
    EXPECT_FALSE(mdlErrorLog::ErrorPending());
    EXPECT_FALSE(mdlErrorLog::ReportCommandError("Execute", QStringLiteral("only text")));   // shown, but no error was pending
    EXPECT_EQ(script.shown().size(), 2);
    mdlErrorLog::SetRunningCommandNameProvider({});
}

TEST(PrinterDevMode, BytesRoundTripAndDamagedBytesAreRefused)
{
    // Printer and bytes outlive a test, so both are emptied to make the first read fail for want
    // of remembered settings.
    mdlPrinter::State().Printer.reset();
    mdlPrinter::State().DevMode.clear();
    QByteArray bytes;
    EXPECT_FALSE(mdlPrinter::AccessPrinterDevMode(0, bytes));
    QPrinter p;
    p.setPageSize(QPageSize(QPageSize::A3));
    p.setPageOrientation(QPageLayout::Landscape);
    p.setCopyCount(2);
    QByteArray mode = mdlPrinter::ReadDevMode(p);
    // Argument 1 sets up the remembered printer from the bytes, 0 hands the bytes back. Landscape
    // and two copies differ from a new QPrinter's defaults, so they can only have come through the
    // bytes.
    ASSERT_TRUE(mdlPrinter::AccessPrinterDevMode(1, mode));
    ASSERT_TRUE(mdlPrinter::State().Printer);
    EXPECT_EQ(mdlPrinter::State().Printer->pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(mdlPrinter::State().Printer->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(mdlPrinter::State().Printer->copyCount(), 2);
    ASSERT_TRUE(mdlPrinter::AccessPrinterDevMode(0, bytes));
    EXPECT_EQ(bytes, mode);
    QByteArray garbage("not a device mode");
    EXPECT_FALSE(mdlPrinter::AccessPrinterDevMode(1, garbage));
    ASSERT_TRUE(mdlPrinter::AccessPrinterDevMode(0, bytes));
    EXPECT_EQ(bytes, mode);   // the remembered settings stay
}

TEST(KeyNames, Table)
{
    // The codes sit at the edges of the ranges: 65 and 90 are the first and last letter, and the
    // function keys run from 112 to 127, so 127 is 112 + 15, or F16. Codes without a name give an
    // empty text.
    const struct { int code; const char* text; } cases[] = {
        {33, "PageUp"}, {40, "Down(↓)"}, {65, "Ctrl + A"}, {90, "Ctrl + Z"}, {106, "*(テンキー乗算)"}, {111, "/(テンキー除算)"},
        {112, "F1キー"}, {127, "F16キー"}, {32, ""}, {128, ""}, {108, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(mdlSystemMisc::GetKeyDisplayName(c.code), QString::fromUtf8(c.text)) << c.code;
}

#include "mdlSystemSettings.h"
#include "mdlWorkFile.h"

TEST_F(Misc, DrawingKindsLineTypesAndCommandNames)
{
    mdlWorkFile::SetDrawingHeaderKindReader([](void* c) { return c ? 3 : 0; });
    int control = 0;
    // A negative kind is looked up through the reader unless noRead is set, in which case -1 comes
    // back as it is. Kind 3 is reported as 1 unless keep is set: -1 is read as 3 and gives 1, or 3
    // with keep. A null control reads as 0.
    const struct { void* c; int kind, noRead, keep, want; } cases[] = {
        {&control, 0, 0, 0, 0}, {&control, 3, 0, 0, 1}, {&control, 3, 0, 1, 3},
        {&control, -1, 0, 0, 1}, {&control, -1, 0, 1, 3}, {&control, -1, 1, 0, -1}, {nullptr, -1, 0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(mdlWorkFile::GetDrawingType(c.c, c.kind, c.noRead, c.keep), c.want) << c.kind << c.noRead << c.keep;
    mdlWorkFile::SetDrawingHeaderKindReader({});

    mdlSystemMisc::ResetDefaultLineTypeNumber();
    mdlSystemPath::SetWorkMode(0);
    EXPECT_EQ(mdlSystemMisc::CountLineTypeNames(), 2);
    EXPECT_EQ(mdlSystemMisc::DefaultLineTypeNumber(), 15);

    ASSERT_TRUE(mdlSystemFile::LoadSystemCommonFile());
    EXPECT_EQ(mdlSystemFile::GetCommandNameById(200), QStringLiteral("線"));
    EXPECT_EQ(mdlSystemFile::GetCommandNameById(99999), "");

    double ax = 0, ay = 0;
    // The lambda holds references to the local ax and ay, so it must be removed before the test
    // returns; a later call would write to dead variables.
    mdlSystemSettings::SetBasePointApplier([&](double x, double y) { ax = x; ay = y; });
    // Set to true first, so that the check below shows SetBasePoint switching it off.
    mdlSystemSettings::KeepBaseAtPaperOrigin() = true;
    mdlSystemSettings::SetBasePoint(10, 20);
    EXPECT_EQ(mdlSystemFile::System().BaseMode, 0);
    EXPECT_DOUBLE_EQ(ax, 10);
    EXPECT_DOUBLE_EQ(ay, 20);
    EXPECT_FALSE(mdlSystemSettings::KeepBaseAtPaperOrigin());
    mdlSystemSettings::SetBasePointApplier({});
}
