/*
 * Tests the print dialog with its scale, paper and offset fields, and the line width and colour
 * dialogs that belong to it. Values come from the drawing header and from two ini files, one for
 * the district and one for the user's settings, so cases write those before they construct a
 * dialog. In the line width and colour dialogs, KeepDefData stores the state that cmdCancel
 * restores. Confirming the colours saves them, which a second dialog proves by reading them back.
 */
#include "app/tests/StartedProgram.h"

#include "bars/frmFilePrint.h"
#include "bars/frmFilePrintCol.h"
#include "bars/frmFilePrintLW.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

struct PrintDialog : StartedDrawing {
    void paper(short code)
    {
        mdlDrawingHeader::DrawingInfoRecord rec;
        int count = 0, flag = 0;
        // Read first, so the write below changes only paper and scale and hands back the other
        // header values and the count as they were.
        mdlDrawingHeader::ReadDrawingHeader(pw, rec, count, flag);
        rec.Paper = code;
        rec.Scale = 100;
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(mdlDrawingHeader::WriteDrawingHeader(pw, rec, count));
    }
    // A reference into the table, so assigning to it renames the drawing in place. There has to be
    // a current drawing, as the index is used unchecked.
    QString& currentName() { return mdlDrawingTable::DrawingTable()[size_t(mdlDrawingTable::GetCurrentDrawingIndex())].Name; }
    QString prtOfset() const { return mdlSystemPath::AreaWorkFolder() + QStringLiteral("/PrtOfset.ini"); }
};

TEST(PrintScale, ScaleTextsAndPaperSides)
{
    // Zero stands for a text that is no scale. That covers 1/0, which would otherwise divide by
    // zero, and a text with two slashes.
    struct Case {
        const char* text;
        double factor;
    } cases[] = {{"1/100", 0.01}, {"0.02", 0.02}, {"1/0", 0}, {"a/100", 0}, {"1/2/3", 0}, {"", 0}, {"abc", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(frmFilePrint::ScaleFactor(QString::fromLatin1(c.text)), c.factor) << c.text;
    EXPECT_EQ(frmFilePrint::PaperShortSide(QStringLiteral("A4")), 210);
    // The Japanese B4 sheet is 257 wide; the ISO one would be 250.
    EXPECT_EQ(frmFilePrint::PaperShortSide(QStringLiteral("B4")), 257);
    EXPECT_EQ(frmFilePrint::PaperShortSide(QStringLiteral("自由")), 0);
}

TEST_F(PrintDialog, PaperConversionStartsFromTheDrawingsOwnPaper)
{
    paper(4);  // A3横
    frmFilePrint dlg;
    EXPECT_EQ(dlg.lblScale->text(), QStringLiteral("A3"));
    EXPECT_EQ(dlg.cmbScale->currentText(), QStringLiteral("A3"));
    EXPECT_EQ(dlg.imScale->text(), QStringLiteral("1/100"));
    dlg.cmbScale->setCurrentText(QStringLiteral("A4"));
    dlg.cmbScaleClick();
    // Ratio of the short sides times the drawing's scale: 210 / 297 x 0.01 = 0.00707070..., cut to
    // nine decimals.
    EXPECT_EQ(dlg.imScale->text(), QStringLiteral("0.007070707"));
    dlg.cmbScale->setCurrentText(QStringLiteral("A3"));
    dlg.cmbScaleClick();
    // Returning to the drawing's own paper gives its 1/100 again, now written as a decimal.
    EXPECT_EQ(dlg.imScale->text(), QStringLiteral("0.01"));
    EXPECT_TRUE(dlg.optMode[1]->isChecked()) << "always handed back in scale mode";
}

TEST_F(PrintDialog, FreeSizePaperConvertsFromA0)
{
    paper(23);
    frmFilePrint dlg;
    EXPECT_EQ(dlg.lblScale->text(), QStringLiteral("自由"));
    EXPECT_EQ(dlg.cmbScale->currentText(), QStringLiteral("A0"));
    dlg.cmbScale->setCurrentText(QStringLiteral("A1"));
    dlg.cmbScaleClick();
    // A free size has no short side to convert from, so A0 with 841 stands in: 594 / 841 x 0.01 is
    // 0.007063020 at nine decimals, and 0.00706302 without its trailing zero.
    EXPECT_EQ(dlg.imScale->text(), QString::number(594.0 / 841 * 0.01, 'f', 9).remove(QRegularExpression("0+$")));
}

// The district's offsets come before those saved at an earlier print; the key is the drawing
// name up to its first blank, and typed offsets are saved only when changed, never in the
// district file.
TEST_F(PrintDialog, OffsetsFromDistrictThenSaved)
{
    const QString saved = QStringLiteral("印刷出力基準点のオフセット量");
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), saved, QStringLiteral("FormData"), QStringLiteral("7,8"));
    currentName() = QStringLiteral("ABC 2");
    struct Case {
        const char* value;
        const char* x;
        const char* y;
    } cases[] = {{"10,20", "10", "20"}, {"10", "7", "8"}, {"x,20", "7", "8"}};
    for (const Case& c : cases) {
        mdlIniFile::WriteIniValue(prtOfset(), QStringLiteral("PrintOfset"), QStringLiteral("ABC"), QString::fromLatin1(c.value));
        frmFilePrint dlg;
        EXPECT_EQ(dlg.imOfSet[0]->text(), QString::fromLatin1(c.x)) << c.value;
        EXPECT_EQ(dlg.imOfSet[1]->text(), QString::fromLatin1(c.y)) << c.value;
    }
    {
        frmFilePrint dlg;
        // The loop left x,20 in the district file, so this dialog opened with 7 and 8. Changing
        // the first alone must save the pair as 3,8.
        dlg.imOfSet[0]->setText(QStringLiteral("3"));
        dlg.cmdOk();
        EXPECT_EQ(dlg.gnRet, 1);
    }
    EXPECT_EQ(mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), saved, QStringLiteral("FormData")), QStringLiteral("3,8"));
    EXPECT_EQ(mdlIniFile::ReadIniValue(prtOfset(), QStringLiteral("PrintOfset"), QStringLiteral("ABC")), QStringLiteral("x,20"));
}

TEST_F(PrintDialog, LineWidthRecordsOfThirtyAndThirtyFourFields)
{
    frmFilePrintLW lw;
    // Field one is the mode and field two the point scale. The 28 numbers that follow run from 10
    // in the first vaCol row to 37 in row 11 of vaW.
    QStringList f{QStringLiteral("1"), QStringLiteral("2")};
    for (int i = 0; i < 28; ++i)
        f << QString::number(i + 10);
    // Ticked beforehand, so the check below shows that a 30-field record switches it off and does
    // not merely leave it.
    lw.chkSelm->setChecked(true);
    lw.ApplyRecord(f.join(','));
    EXPECT_TRUE(lw.optMode[1]->isChecked());
    EXPECT_EQ(lw.PointScale(), 2);
    EXPECT_EQ(lw.vaCol->item(0, 2)->text(), QStringLiteral("10"));
    EXPECT_EQ(lw.vaW->item(11, 2)->text(), QStringLiteral("37"));
    EXPECT_FALSE(lw.chkSelm->isChecked());
    EXPECT_EQ(frmFilePrintLW::Widths(lw.vaSelmW), (QStringList{"1", "2", "3"}));
    // The four extra fields are the chkSelm flag and its three widths.
    f << "1" << "0.7" << "0.5" << "0.3";
    lw.ApplyRecord(f.join(','));
    EXPECT_TRUE(lw.chkSelm->isChecked());
    EXPECT_EQ(lw.Record(), f.join(',')) << "the record reads back as it was written";
}

TEST_F(PrintDialog, LineWidthSetsAndCancel)
{
    frmFilePrintLW lw;
    lw.imName->clear();
    lw.cmdAdd(false);
    EXPECT_TRUE(script.shown().size() == 1 && script.shown()[0].text == QStringLiteral("追加する名称を入力してください"));
    lw.vaW->item(0, 2)->setText(QStringLiteral("0.25"));
    lw.imName->setText(QStringLiteral("細線"));
    lw.cmdAdd(false);
    ASSERT_EQ(lw.lstName->count(), 1);
    lw.lstName->clearSelection();
    lw.cmdDelete();
    EXPECT_EQ(lw.lstName->count(), 1) << "nothing selected: nothing removed";
    // Stores the 0.25 typed above. Called any earlier, cancel would bring back the width from
    // before that edit.
    lw.KeepDefData();
    lw.vaW->item(0, 2)->setText(QStringLiteral("9"));
    lw.cmdCancel();
    EXPECT_EQ(lw.vaW->item(0, 2)->text(), QStringLiteral("0.25"));
    lw.lstName->setCurrentRow(0);
    lw.cmdDelete();
    EXPECT_EQ(lw.lstName->count(), 0);
}

TEST_F(PrintDialog, ColourCancelAfterAllBlackRestoresEveryButton)
{
    frmFilePrintCol col;
    ASSERT_GT(col.lblCol.size(), 1);
    const quint32 first = col.Colour(1);
    // Has to precede AllBlack, which sets the colours to 0; otherwise cancel would restore black.
    col.KeepDefData();
    col.optMode[0]->setChecked(true);
    col.AllBlack();
    EXPECT_EQ(col.Colour(1), 0u);
    col.cmdCancel();
    EXPECT_EQ(col.Colour(1), first);
    col.AllBlack();
    col.optMode[0]->setChecked(true);
    col.cmdOk();
    // Built only after cmdOk, so its black colours must come from the saved settings and not from
    // the first dialog.
    frmFilePrintCol again;
    EXPECT_TRUE(again.optMode[0]->isChecked());
    EXPECT_EQ(again.Colour(1), 0u) << "the colours kept in Settings.ini come back";
}

}  // namespace
