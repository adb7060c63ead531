/*
 * Drives the other-district window from a loaded main form. Tests pick a district and a line type
 * by row, copy the type, and read the result back from the current work's LineDef.Ini with
 * value(). The window's own document is checked as well, since it shows which entry is really
 * chosen. A test that needs a damaged or absent district file prepares it before open().
 */
#include "Form1.h"
#include "frmOtLine.h"

#include "StrokesetFixture.h"

#include "controls/SpreadGrid.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

class OtherDistrictTest : public StrokesetTest {
protected:
    static QStringList items(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // The pointer is borrowed from the main form. The window deletes itself when closed, so call
    // this again after a close instead of keeping the old pointer.
    frmOtLine* openOther(Form1& f)
    {
        f.cmdOtCopy->click();
        return f.otherLines.data();
    }
};

TEST_F(OtherDistrictTest, ListsTheNeighbouringDistrictsAndTheirLineTypes)
{
    auto f = open();
    frmOtLine* o = openOther(*f);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_TRUE(o->optAppType[0]->isChecked());
    EXPECT_EQ(items(o->lstChiku), (QStringList{"Town1", "Town2"}));
    EXPECT_EQ(o->lstChiku->currentRow(), 0);
    EXPECT_EQ(items(o->lstLine).size(), 12);
    EXPECT_EQ(o->lstLine->currentRow(), 0);

    o->lstChiku->setCurrentRow(1);
    // Both entries have the same name, so only the row can tell them apart; the pitches in slot 0
    // of the sample document show which one was taken.
    EXPECT_EQ(items(o->lstLine), (QStringList{"隣町の境界", "隣町の境界"}));
    o->lstLine->setCurrentRow(1);
    EXPECT_EQ(o->PW->Doc().tables().lineTypes[0].pitches, (std::vector<int>{9, -1}));

    // Sewer work of the same district, while the current work stays water.
    o->optAppType[1]->click();
    EXPECT_EQ(items(o->lstLine), QStringList{"隣町の下水管"});
    EXPECT_EQ(o->PW->Doc().tables().lineTypes[0].pitches, (std::vector<int>{12, -2}));
    o->cmdCopy->click();
    // The current file already holds types 1 to 12, so the copy becomes number 13.
    EXPECT_EQ(value("Name", "13"), u"隣町の下水管");
    EXPECT_EQ(value("Pitch", "13"), u"12,-2");
    EXPECT_EQ(value("ElementsColor", "13"), u"7");
    // The figure's first field is the number of its owning type, rewritten to 13 for the copy.
    EXPECT_EQ(value("CircleDef", "4"), u"13,0,1,0,0,25,");
    // The source listed one type, so a missing key 2 shows that the copy did not land in the file
    // it came from.
    EXPECT_EQ(value("Name", "2", file("Town2", "DRAINAGE")), u"<none>");
    // The main window shows the copy as its current line type.
    EXPECT_EQ(f->vaName->MaxRows(), 13);
    EXPECT_EQ(f->CurrentTypeNo(), u"13");
    EXPECT_EQ(f->vaPitch->GetText(1, 1), u"12");
}

// The second of two equal names is copied, as the sample showed it, and its hidden element stays
// hidden until O K drops it.
TEST_F(OtherDistrictTest, CopyTakesTheEntryAtTheChosenPlace)
{
    auto f = open();
    frmOtLine* o = openOther(*f);
    o->lstChiku->setCurrentRow(1);
    o->lstLine->setCurrentRow(1);
    o->CopyLineType();
    EXPECT_EQ(value("Pitch", "13"), u"9,-1");
    EXPECT_EQ(value("ElementsColor", "13"), u"6");
    // The third field is the shown flag: key 8 is hidden (0), key 9 is shown (1).
    EXPECT_EQ(value("LineDef", "8"), u"13,0,0,0,0,10,10");
    EXPECT_EQ(value("LineDef", "9"), u"13,0,1,0,5,10,5");
    EXPECT_EQ(value("LineDef", "10"), u"<none>");
    f->OkClick();
    EXPECT_EQ(value("LineDef", "8"), u"<none>");
    // Dropping key 8 leaves a gap; key 9 keeps its number.
    EXPECT_EQ(value("LineDef", "9"), u"13,0,1,0,5,10,5");
}

TEST_F(OtherDistrictTest, CopyFromTheCurrentDistrictDuplicates)
{
    auto f = open();
    frmOtLine* o = openOther(*f);
    o->lstLine->setCurrentRow(2);
    o->CopyLineType();
    EXPECT_EQ(value("Name", "13"), u"給水管");
    EXPECT_EQ(value("Pitch", "13"), u"10,-5");
    EXPECT_EQ(value("ArcDef", "3"), u"13,0,1,0,0,40,0,90");
    EXPECT_EQ(value("ArcDef", "4"), u"<none>");
}

TEST_F(OtherDistrictTest, ADamagedDistrictFileIsRefusedAndTheListKept)
{
    const QByteArray damaged("[Name]\r\n1=\xFF\xFF\r\n");
    ASSERT_TRUE(ptext::replaceFile(file("Town2"), damaged, nullptr, false));
    auto f = open();
    frmOtLine* o = openOther(*f);
    // Must exist before the row change, which is what raises the message.
    psys::MessageScript script;
    o->lstChiku->setCurrentRow(1);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains(file("Town2")));
    EXPECT_EQ(o->lstChiku->currentRow(), 0);
    EXPECT_EQ(items(o->lstLine).size(), 12);
    EXPECT_EQ(bytes(file("Town2")), damaged);
}

TEST_F(OtherDistrictTest, DistrictWithoutAFileListsNothing)
{
    QFile::remove(file("Town2"));
    auto f = open();
    frmOtLine* o = openOther(*f);
    o->lstChiku->setCurrentRow(1);
    EXPECT_EQ(o->lstLine->count(), 0);
    EXPECT_EQ(o->PW->Doc().DrawElements().Count(), 0);
    // With an empty list there is no entry to copy, so the file must stay the same byte for byte.
    const QByteArray before = bytes(file());
    o->CopyLineType();
    EXPECT_EQ(bytes(file()), before);
}

TEST_F(OtherDistrictTest, ReopenedWindowComesBackWhereItWasClosed)
{
    auto f = open();
    frmOtLine* o = openOther(*f);
    o->move(321, 234);
    const QPoint at = o->pos();
    o->close();  // deletes itself
    QCoreApplication::processEvents();
    frmOtLine* again = openOther(*f);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pos(), at);
}
