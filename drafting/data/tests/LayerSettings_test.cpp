/*
 * Exercises the drawing and settings helpers of mdlZsh2: grid suspension, layer rules, ini-backed
 * settings, dialog helpers and number texts. Most tests are tables of inputs and results run
 * through one helper, with a fresh argument per row where the helper writes into it. System
 * settings, work mode, active document and the file fault live outside a single test, so the tests
 * that change them set them back at the end. The ini tests run on a temporary data root.
 */
#include "core/mdlGlobal.h"
#include "controls/SpreadGrid.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mdlZsh2;

namespace {

bool snapOf(const Plotweaver& pw)
{
    bool disp = false, snap = false;
    pw.GetGridMode(disp, snap);
    return snap;
}

// The suspension is remembered between calls, so each part relies on the one before having ended
// its own. -1 suspends, 1 ends, and the pair 2 and 0 brackets a change by the user.
TEST(GridSuspend, ComesBackAsTheUserLeftIt)
{
    Plotweaver pw;
    pw.SetGridMode(true, true);
    // Two suspensions and one end: snapping is back as before the first.
    ASSERT_TRUE(SetGridSuspend(-1, &pw));
    EXPECT_FALSE(snapOf(pw));
    SetGridSuspend(-1, &pw);
    SetGridSuspend(1, &pw);
    EXPECT_TRUE(snapOf(pw));
    bool disp = false, snap = false;
    pw.GetGridMode(disp, snap);
    EXPECT_TRUE(disp) << "the display flag is written back as read";

    // An end without a suspension does nothing.
    pw.SetGridMode(false, false);
    SetGridSuspend(1, &pw);
    EXPECT_FALSE(snapOf(pw));

    // The status-bar switch: 2, the user's toggle, 0; the toggled state is what the end restores.
    pw.SetGridMode(false, false);
    // Snapping is already off here, so a plain end would restore off. Only the 2 and 0 round the
    // toggle make the end restore on.
    SetGridSuspend(-1, &pw);
    SetGridSuspend(2, &pw);
    pw.SetGridMode(false, true);  // the user turns snapping on
    SetGridSuspend(0, &pw);
    EXPECT_FALSE(snapOf(pw)) << "still suspended while the command waits";
    SetGridSuspend(1, &pw);
    EXPECT_TRUE(snapOf(pw));
}

TEST(GridSuspend, SimpleDragAboveTheSetCount)
{
    Plotweaver pw;
    auto& v = mdlSystemSettings::Values();
    const auto saved = v;
    struct Row {
        int on, limit, count;
        bool simple;
    } rows[] = {{1, 100, 101, true}, {1, 100, 100, false}, {0, 100, 500, false}, {1, 100, 0, false}};
    // One control serves every row: row 1 turns the simple display on (101 is above 100), so row 2
    // with exactly 100 also proves that it is turned off again.
    for (const Row& r : rows) {
        v.DragSimpleDisp = r.on;
        v.DragSimpleCount = r.limit;
        ASSERT_TRUE(ApplyDragLimitOption(r.count, &pw));
        EXPECT_EQ(pw.SimpleDragDisplay(), r.simple) << r.on << " " << r.count;
    }
    v = saved;
}

TEST(Layers, FreeAndExportLayers)
{
    // With strict false the upper edge lies between 35 and 36, and 29 is refused although 0
    // passes. Strict refuses 30 but still passes 50.
    struct Row {
        int layer;
        bool strict, free;
    } frees[] = {{0, false, true}, {35, false, true}, {36, false, false}, {30, true, false}, {50, true, true},
                 {29, false, false}, {-1, false, false}};
    for (const Row& r : frees)
        EXPECT_EQ(IsFreeLayer(r.layer, r.strict), r.free) << r.layer << " strict " << r.strict;

    // The name is passed in and out: an accepted layer may lose its last character, as 配管 becomes
    // 配 on layer 6, while x on 28 stays. A refused layer leaves the name alone, as 部材1 on layer 12
    // shows.
    struct ExportRow {
        int layer;
        const char* name;
        bool result;
        const char* after;
    } exports[] = {{27, "系統", false, "系統"}, {28, "x", true, "x"}, {6, "配管", true, "配"}, {1, "", true, ""},
                   {11, "部材0", true, "部材"}, {12, "部材1", false, "部材1"}, {-3, "", false, ""}};
    for (const ExportRow& r : exports) {
        QString name = QString::fromUtf8(r.name);
        EXPECT_EQ(IsExportLayer(r.layer, name), r.result) << r.layer;
        EXPECT_EQ(name, QString::fromUtf8(r.after)) << r.layer;
    }
}

TEST(Layers, CurrentLayerAndLayerCombo)
{
    PwDocument doc;
    // All 256 layers start nameless and not current, so layer 57 is the only one that the search
    // can report.
    for (int i = 0; i < 256; ++i)
        doc.SetLayerNoInfo(i, QString(), false, true, true);
    doc.SetLayerNoInfo(0, QStringLiteral("BASELAYER"), false, true, true);
    doc.SetLayerNoInfo(57, QStringLiteral("作図"), true, true, true);
    QString name;
    bool cur = false, disp = false, f3 = false;
    int layer = -1;
    ASSERT_TRUE(FindCurrentLayer(name, cur, disp, f3, &doc, layer));
    EXPECT_EQ(layer, 57);
    EXPECT_EQ(name, QStringLiteral("作図"));

    mdlGlobal::SetActiveDocument(&doc);
    QComboBox combo;
    // This takes both the name and the current flag from layer 57, which leaves layer 0 as the
    // only named layer for the first fill.
    doc.SetLayerNoInfo(57, QString(), false, true, true);
    ASSERT_TRUE(FillLayerCombo(&combo, 2, false));
    ASSERT_EQ(combo.count(), 1) << "layers 50 and up without names add nothing";
    EXPECT_EQ(combo.itemText(0), QStringLiteral("BASELAYER"));
    doc.SetLayerNoInfo(60, QStringLiteral("自由"), false, true, true);
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    doc.SetLayerNoInfo(22, QStringLiteral("下水延長文字列レイヤ"), false, true, true);
    // The combo still holds one item from the first fill. カレント at index 0 shows that the list is
    // rebuilt and not appended to.
    FillLayerCombo(&combo, 0, true);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("カレント"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("下水延長文字列レイヤ"));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("自由"));
    EXPECT_EQ(combo.currentIndex(), 0);
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
    // The document is a local of this test, so the global pointer is cleared before the document
    // is destroyed.
    mdlGlobal::SetActiveDocument(nullptr);
}

// Gives each test an empty data root of its own, so that no value written by one test is read by
// another.
struct SettingsFiles : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("SystemInf"));
        mdlSystemPath::SetDataRoot(dir.path(), dir.path());
    }
    QString file(const QString& name) { return dir.path() + QLatin1Char('/') + name; }
};

TEST_F(SettingsFiles, DialogFolderAndNormalEndFlag)
{
    QString folder = QStringLiteral("C:\\物件\\図面");
    // Mode 1 stores the folder and mode 0 reads it back. The dialog title is the key, so a title
    // never stored gives an empty text below.
    EXPECT_EQ(AccessDialogDirectory(1, QStringLiteral("図面を開く"), folder), QStringLiteral("C:\\物件\\図面"));
    QString back;
    EXPECT_EQ(AccessDialogDirectory(0, QStringLiteral("図面を開く"), back), QStringLiteral("C:\\物件\\図面"));
    QString other;
    EXPECT_TRUE(AccessDialogDirectory(0, QStringLiteral("印刷"), other).isEmpty());

    QString flag = QStringLiteral("0");
    AccessNormalEndFlag(1, flag);
    QString read;
    EXPECT_EQ(AccessNormalEndFlag(0, read), QStringLiteral("0"));
    // Reading the ini file directly pins the section and key, which a write and read through the
    // same helper would not show.
    EXPECT_EQ(mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), QStringLiteral("バックアップ"),
                                       QStringLiteral("通常終了")),
              QStringLiteral("0"));
}

TEST_F(SettingsFiles, RemoveIniKeysTouchesOnlyTheNamedSection)
{
    const QString path = file(QStringLiteral("DxfSet.ini"));
    ASSERT_TRUE(ptext::writeText(path, QStringLiteral("[ImportColor0]\r\n1=赤\r\n\r\n2=青\r\nKey =x\r\n[ImportColor1]\r\n1=緑\r\n")));
    ASSERT_TRUE(RemoveIniKeys(path, QStringLiteral("ImportColor0"), {QStringLiteral("1"), QStringLiteral("Key"), QString()}));
    QString text;
    ASSERT_TRUE(ptext::readText(path, text));
    // The key goes from the named section only; "Key =" is no "Key"; blank lines go too.
    EXPECT_EQ(text, QStringLiteral("[ImportColor0]\r\n2=青\r\nKey =x\r\n[ImportColor1]\r\n1=緑\r\n"));

    // Nothing to remove: the file is not rewritten.
    ASSERT_TRUE(ptext::writeText(path, QStringLiteral("[A]\r\n\r\nx=1\r\n")));
    // The key y is not there, so the blank line stays too, although an actual removal would have
    // dropped it.
    ASSERT_TRUE(RemoveIniKeys(path, QStringLiteral("A"), {QStringLiteral("y")}));
    ptext::readText(path, text);
    EXPECT_EQ(text, QStringLiteral("[A]\r\n\r\nx=1\r\n"));
    // A missing file counts as success, since there is nothing to remove.
    EXPECT_TRUE(RemoveIniKeys(file(QStringLiteral("none.ini")), QStringLiteral("A"), {QStringLiteral("x")}));

    // A rewrite that fails is reported and leaves the file whole.
    ptext::setSafeFileFault(ptext::SafeFileStep::Rename);
    // The key x does exist in [A], so a rewrite is attempted and reaches the failing rename. An
    // absent key would return true without touching the file.
    EXPECT_FALSE(RemoveIniKeys(path, QStringLiteral("A"), {QStringLiteral("x")}));
    ptext::setSafeFileFault(ptext::SafeFileStep::None);
    ptext::readText(path, text);
    EXPECT_EQ(text, QStringLiteral("[A]\r\n\r\nx=1\r\n"));
}

TEST(DialogHelpers, NumberBoxKeysNextToTheSign)
{
    // A caretAfter of -1 means that the caret is not checked. False tells that the key was not
    // handled: the sign is selected, the text is no number, there is no sign, or the key is
    // neither 8 nor 46. For "-0" with the caret at the end the result is "0", not a bare sign.
    struct Row {
        const char* text;
        int caret;
        bool select;
        int key;
        bool changed;
        const char* after;
        int caretAfter;
    } rows[] = {
        {"-5", 1, false, 8, true, "5", 0},
        {"-0", 2, false, 8, true, "0", 1},
        {"-12", 0, false, 46, true, "112", 0},
        {"-5", 1, true, 8, false, "-5", -1},
        {"-a", 1, false, 8, false, "-a", -1},
        {"12", 1, false, 8, false, "12", -1},
        {"-5", 1, false, 65, false, "-5", -1},
    };
    for (const Row& r : rows) {
        QLineEdit box;
        box.setText(QString::fromUtf8(r.text));
        box.setCursorPosition(r.caret);
        // Selecting one character from 0 puts the caret at 1, the same place as in the first row,
        // so the selection alone makes the difference.
        if (r.select)
            box.setSelection(0, 1);
        EXPECT_EQ(HandleNumberEditKey(&box, r.key), r.changed) << r.text << " key " << r.key;
        EXPECT_EQ(box.text(), QString::fromUtf8(r.after)) << r.text;
        if (r.caretAfter >= 0) {
            EXPECT_EQ(box.cursorPosition(), r.caretAfter) << r.text;
        }
    }
}

TEST(DialogHelpers, ComboRgbAndDisplayDefaults)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    SelectComboItem(&combo, QStringLiteral("B"));
    EXPECT_EQ(combo.currentIndex(), 1);
    // A text that is not found leaves the earlier choice standing instead of clearing it to -1.
    SelectComboItem(&combo, QStringLiteral("b"));
    EXPECT_EQ(combo.currentIndex(), 1) << "exact texts only";

    int r = 0, g = 0, b = 0;
    // Red is the lowest byte and blue the highest: 0xC0FFEE splits into red 0xEE, green 0xFF and
    // blue 0xC0.
    SplitRgb(0xC0FFEE, r, g, b);
    EXPECT_EQ(r, 0xEE);
    EXPECT_EQ(g, 0xFF);
    EXPECT_EQ(b, 0xC0);

    Plotweaver pw;
    // The start value 5 differs from 23, so a colour left alone and a colour set can be told
    // apart.
    pw.DrawAreaColor(5);
    ApplyDrawingDisplayDefaults(&pw, 2);
    EXPECT_EQ(pw.DrawAreaColor(), 5) << "the sewer profile keeps its colour";
    ApplyDrawingDisplayDefaults(&pw, 1);
    EXPECT_EQ(pw.DrawAreaColor(), 23);
}

TEST(DialogHelpers, ActiveGridRowStandsOut)
{
    pctl::SpreadGrid grid;
    grid.setMaxRows(4);
    grid.setMaxCols(3);
    // The column comes first and the row second, so row 2 is the active one.
    grid.SetActiveCell(1, 2);
    grid.setCol(3);
    grid.setRow(4);
    // Cell 3,4 is painted beforehand, outside the active row. It must come back white, which shows
    // that the highlight resets the other rows as well.
    grid.setBackColor(0x0000FF);
    HighlightActiveGridRow(&grid);
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 3; ++col) {
            // Col and Row choose the cell that BackColor reads, so both are set before each
            // reading.
            grid.setCol(col);
            grid.setRow(row);
            EXPECT_EQ(grid.BackColor(), row == 2 ? 0xFFFFC0u : 0xFFFFFFu) << row << "," << col;
        }
}

TEST(NumberTexts, HalfStepRounding)
{
    // The step is half a unit of the place named by n: 0.5 for 1, 0.05 for 2, 5 for -1 and 50 for
    // -2. So 2.34 with n 1 is 4.68 steps, rounds to 5 and gives 2.5, while 1238 with n -2 is 24.76
    // steps, rounds to 25 and gives 1250. Trailing zeros are dropped, and the short texts such as
    // 234 or 8 come back unchanged.
    struct Row {
        const char* text;
        short n;
        const char* result;
    } rows[] = {
        {"2.340000000", 1, "2.5"},  {"2.880000000", 1, "3"},    {"2.120000000", 1, "2"},
        {"2.300000000", 2, "2.3"},  {"2.360000000", 2, "2.35"}, {"1238.000000000", -1, "1240"},
        {"1233.000000000", -1, "1235"}, {"1231.000000000", -1, "1230"}, {"1238.000000000", -2, "1250"},
        {"1288.000000000", -2, "1300"}, {"1218.000000000", -2, "1200"}, {"2.34", 0, "2.34"},
        {"234", 2, "234"},          {"2.3", 3, "2.3"},      {"8", -2, "8"},
        // Negatives step like their magnitude.
        {"-2.340000000", 1, "-2.5"}, {"-1238.000000000", -1, "-1240"},
        // Below -2 no caller asks; the text stays as given.
        {"12345.600000000", -3, "12345.600000000"},
    };
    for (const Row& r : rows) {
        QString t = QString::fromUtf8(r.text);
        EXPECT_EQ(FormatFixedDecimals(t, r.n), QString::fromUtf8(r.result)) << r.text << " n " << r.n;
        EXPECT_EQ(t, QString::fromUtf8(r.result)) << "the argument holds it too";
    }
}

TEST(NumberTexts, FormatsNamesAndPositionCodes)
{
    EXPECT_EQ(GetDecimalFormat(0), QString());
    EXPECT_EQ(GetDecimalFormat(2), QStringLiteral(".00"));
    EXPECT_EQ(GetDecimalFormat(3, true), QStringLiteral(".###"));
    // Four places have no pattern of their own and give a plain 0, unlike no places, which gives
    // an empty text.
    EXPECT_EQ(GetDecimalFormat(4), QStringLiteral("0"));

    EXPECT_EQ(GetDoubleLineTypeName(10), QStringLiteral("二点鎖線"));
    EXPECT_EQ(GetDoubleLineTypeName(16), QString());
    EXPECT_EQ(GetDoubleLineTypeIndex(QStringLiteral("SAMPLE2")), 15);
    // An unknown name gives index 0, so 0 alone does not prove that the name was found.
    EXPECT_EQ(GetDoubleLineTypeIndex(QStringLiteral("波線")), 0);

    // Mode 1 converts an option to a code and mode 0 converts it back. The round trip over 0 to 8
    // holds only if no two options share a code.
    for (short option = 0; option < 9; ++option)
        EXPECT_EQ(ConvertTextPositionCode(0, ConvertTextPositionCode(1, option)), option);
    EXPECT_EQ(ConvertTextPositionCode(0, 0), 6);
    EXPECT_EQ(ConvertTextPositionCode(1, 6), 0);
    // An unknown mode and an option past 8 both fall back to 0.
    EXPECT_EQ(ConvertTextPositionCode(2, 3), 0);
    EXPECT_EQ(ConvertTextPositionCode(1, 9), 0);
}

}  // namespace
