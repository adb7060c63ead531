/*
 * Drives the edits of Form1 against a real line type file: adding, deleting, changing cells,
 * duplicating and choosing a colour. A test opens the form, moves it to a line type and dash with
 * show, fills an entry row or cell, and triggers the action through a button, a signal or a direct
 * call. The results are then read back from the file, and often from the grids and the drawing
 * control too. DataAdd and DataDel take the same index: 0 name, 1 pitch, 2 line, 3 circle, 4 arc.
 */
#include "Form1.h"
#include "frmUtilSubColor.h"

#include "StrokesetFixture.h"

#include "controls/SpreadGrid.h"
#include "controls/TextBox.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QPushButton>

// The helpers work on the form's own grids, where rows and columns count from 1.
class EditingTest : public StrokesetTest {
protected:
    // Moves the active cell of the name grid as well as filling the rows, so both agree on the
    // line type. Pitch row r stands for segment r - 1; tests that need no certain dash pass 0.
    static void show(Form1& f, int type, int pitchRow)
    {
        f.vaName->SetActiveCell(1, type);
        f.ShowLineTypeRows(type, pitchRow);
    }
    // Fills row 1 of an entry grid from column 1 on. Nothing is added to the file until the test
    // calls DataAdd or clicks the button.
    static void type(pctl::SpreadGrid* entry, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            entry->SetText(c + 1, 1, cells[c]);
    }
    // Returns the whole row as text, so one comparison also catches a value in a wrong column.
    static QStringList rowOf(pctl::SpreadGrid* g, int row)
    {
        QStringList r;
        for (int c = 1; c <= g->MaxCols(); ++c)
            r << g->GetText(c, row);
        return r;
    }
};

TEST_F(EditingTest, AddedLineSegmentIsWrittenInTenthsOnTheCurrentDash)
{
    auto f = open();
    // Pitch row 2 is segment 1, and that is what the record gets, not the 9 typed into the first
    // cell.
    show(*f, 3, 2);
    type(f->vaLineAd, {"9", "5", "0", "10", "0"});  // the first cell is not used
    f->cmdAdd[2]->click();
    // LineDef holds keys 1, 2 and 7: the new record is 8.
    EXPECT_EQ(value("LineDef", "8"), u"3,1,1,50,0,100,0");
    ASSERT_EQ(f->vaLine->MaxRows(), 1);
    // The grid shows the stored 50 and 100 as 5 and 10; its last column is the element number, 8.
    EXPECT_EQ(rowOf(f->vaLine, 1), (QStringList{"1", "1", "5", "0", "10", "0", "8"}));
    EXPECT_EQ(rowOf(f->vaLineAd, 1), (QStringList{"0", "0", "0", "0", "0"}));
    // Figures are kept by segment, and entry 0 of lineTypes is the scratch type of the sample, so
    // the new record must have reached the drawing in tenths.
    EXPECT_EQ(f->PW->Doc().tables().lineTypes[0].figs[1], (std::vector<pw::LineFig>{{1, {50, 0, 100, 0, 0}}}));

    // The record a cell edit writes describes the same segment, with its element number.
    f->vaLine->SetText(3, 1, "5");
    // The signal is emitted by hand, standing for the user's edit; the new text in the cell is
    // what the handler reads.
    emit f->vaLine->Change(3, 1);
    EXPECT_EQ(value("LineDef", "8"), u"3,1,1,50,0,100,0,8");
}

TEST_F(EditingTest, CirclesAndArcsAreWrittenAsTheFileHoldsThem)
{
    auto f = open();
    show(*f, 2, 1);
    // The first cell is again the unused segment. The radius 5 is stored as 50, and the record
    // ends in an empty field.
    type(f->vaCirAd, {"0", "0", "0", "5"});
    f->DataAdd(3);
    EXPECT_EQ(value("CircleDef", "4"), u"2,0,1,0,0,50,");
    // Editing a cell puts the element number in place of the empty field.
    ASSERT_EQ(f->vaCircle->MaxRows(), 1);
    f->vaCircle->SetText(5, 1, "6");
    emit f->vaCircle->Change(5, 1);
    EXPECT_EQ(value("CircleDef", "4"), u"2,0,1,0,0,60,4");

    type(f->vaArcAd, {"0", "1.25", "0", "2", "0", "90.5"});
    f->DataAdd(4);
    // Only lengths are multiplied: 1.25 becomes 12.5 and 2 becomes 20, while the angle 90.5 stays
    // in degrees. The grid row below turns the lengths back.
    EXPECT_EQ(value("ArcDef", "3"), u"2,0,1,12.5,0,20,0,90.5");
    EXPECT_EQ(rowOf(f->vaArc, 1), (QStringList{"0", "1", "1.25", "0", "2", "0", "90.5", "3"}));
}

TEST_F(EditingTest, AnEmptyEntryCellAddsNothingButClearsTheRow)
{
    auto f = open();
    const QByteArray before = bytes(file());
    show(*f, 3, 1);
    // The empty third cell refuses the whole record, yet the entry row is reset to zeros.
    type(f->vaLineAd, {"0", "5", "", "10", "0"});
    f->DataAdd(2);
    EXPECT_EQ(bytes(file()), before);
    EXPECT_EQ(f->vaLine->MaxRows(), 0);
    EXPECT_EQ(rowOf(f->vaLineAd, 1), (QStringList{"0", "0", "0", "0", "0"}));

    // An empty name and an empty pitch text are refused in the same way.
    f->txtData[0]->setText(QString());
    f->DataAdd(0);
    f->txtData[1]->setText(QString());
    f->DataAdd(1);
    EXPECT_EQ(bytes(file()), before);
}

TEST_F(EditingTest, WithoutLineTypesNoValueOrElementIsAdded)
{
    // The file has an element but no Name section, so there is no current line type an addition
    // could belong to.
    writeLines(file(), {"[LineDef]", "1=1,0,1,0,0,1,1"});
    auto f = open();
    const QByteArray before = bytes(file());
    f->txtData[1]->setText("10");
    f->DataAdd(1);
    type(f->vaCirAd, {"0", "1", "1", "1"});
    f->DataAdd(3);
    // Compared as bytes, so even a rewrite with the same values but other line ends would show.
    EXPECT_EQ(bytes(file()), before);
    EXPECT_EQ(f->vaPitch->MaxRows(), 0);
    EXPECT_EQ(f->vaCircle->MaxRows(), 0);
    EXPECT_EQ(rowOf(f->vaCirAd, 1), (QStringList{"0", "0", "0", "0"}));
    // Each kind of deletion, and the duplicate after it, must cope with an empty name grid.
    for (int i = 0; i < 5; ++i)
        f->DataDel(i);
    f->CopyLineType();
    EXPECT_EQ(bytes(file()), before);
}

TEST_F(EditingTest, AddedLineTypesAndPitchValuesGoToTheEnd)
{
    auto f = open();
    f->txtData[0]->setText("新線種");
    f->DataAdd(0);
    // Twelve types exist, so the new one becomes number 13.
    EXPECT_EQ(value("Name", "13"), u"新線種");
    EXPECT_EQ(f->vaName->GetText(2, 13), u"13");
    EXPECT_EQ(f->vaName->ActiveRow(), 1);  // the current row stays
    EXPECT_TRUE(f->txtData[0]->Text().isEmpty());

    show(*f, 13, 0);
    // Each value is appended to the list as typed: "4", then "4,-1", then "4,-1,abc". Text without
    // a number is accepted here.
    for (const char* v : {"4", "-1", "abc"}) {
        f->txtData[1]->setText(v);
        f->DataAdd(1);
    }
    EXPECT_EQ(value("Pitch", "13"), u"4,-1,abc");
    EXPECT_EQ(f->vaPitch->MaxRows(), 3);
}

TEST_F(EditingTest, DeletingTheFirstOfTwelveRenumbersTheRestWithTheirElements)
{
    // Collects a section as key=value texts in file order, so keys, order and contents are checked
    // together.
    const auto keptElements = [&](const QString& section) {
        QStringList r;
        for (const QString& k : keys(section))
            r << k + u'=' + value(section, k);
        return r;
    };
    auto f = open();
    show(*f, 1, 0);
    // Numbers must stay without gaps, so each later type moves down by one in Name, Pitch and
    // ElementsColor.
    f->cmdDel[0]->click();

    QStringList names;
    for (const QString& k : keys("Name"))
        names << k + u'=' + value("Name", k);
    EXPECT_EQ(names, (QStringList{"1=水道管(既設)", "2=給水管", "3=排水管", "4=点線", "5=一点鎖線", "6=二点鎖線",
                                  "7=仮設線", "8=撤去管", "9=φ付き管", "10=円付き線", "11=矢印線"}));
    EXPECT_EQ(value("Pitch", "9"), u"15,-5");
    EXPECT_EQ(value("Pitch", "11"), u"30");
    EXPECT_EQ(value("Pitch", "4"), u"");  // type 5 had none: it is written empty
    // The old last number must vanish as a key; an empty value would still count as an entry.
    EXPECT_EQ(value("Pitch", "12"), u"<none>");
    EXPECT_EQ(value("ElementsColor", "9"), u"10");
    EXPECT_EQ(value("ElementsColor", "11"), u"12");
    // The elements of type 1 are gone; those of 10, 11 and 12 now name 9, 10 and 11.
    EXPECT_EQ(keptElements("LineDef"), (QStringList{"2=9,0,1,0,-20,0,20", "7=11,1,0,0,0,50,50"}));
    EXPECT_EQ(keptElements("CircleDef"), (QStringList{"1=10,0,1,0,0,30,"}));
    EXPECT_EQ(keptElements("ArcDef"), (QStringList{"1=2,0,1,0,0,40,0,90", "2=9,0,1,0,0,20,0,180"}));

    ASSERT_EQ(f->vaName->MaxRows(), 11);
    // Number 1 stays the current row, now holding the former type 2 with its pitches.
    EXPECT_EQ(f->vaName->ActiveRow(), 1);
    EXPECT_EQ(f->vaName->GetText(1, 1), u"水道管(既設)");
    EXPECT_EQ(f->vaPitch->GetText(1, 1), u"8");
}

TEST_F(EditingTest, DeletingTheLastLineTypeShowsTheOneBefore)
{
    auto f = open();
    show(*f, 12, 0);
    f->DataDel(0);
    ASSERT_EQ(f->vaName->MaxRows(), 11);
    // Row 12 no longer exists, so the active row steps back to 11 and the pitch and circle grids
    // follow it.
    EXPECT_EQ(f->vaName->ActiveRow(), 11);
    EXPECT_EQ(f->vaPitch->GetText(1, 1), u"10");
    EXPECT_EQ(f->vaCircle->MaxRows(), 1);  // type 11's circle
}

TEST_F(EditingTest, DeletingAPitchValueKeepsTheElementsSegments)
{
    auto f = open();
    show(*f, 1, 1);
    f->DataDel(1);
    EXPECT_EQ(value("Pitch", "1"), u"-2,2,-2");
    // The circle stays on segment 1 although the dashes after the deleted one have moved up.
    EXPECT_EQ(value("CircleDef", "3"), u"1,1,1,10,0,5");
    EXPECT_EQ(f->vaPitch->MaxRows(), 3);

    show(*f, 4, 1);  // one value: the key goes
    f->DataDel(1);
    // Deleting the only value removes the key, whereas emptying its cell leaves an empty entry, as
    // the next test shows.
    EXPECT_EQ(value("Pitch", "4"), u"<none>");

    show(*f, 3, 0);
    // The arc to delete is the active row of its own grid. The other arc keeps key 2, since
    // element keys are not closed up.
    f->vaArc->SetActiveCell(1, 1);
    f->DataDel(4);
    EXPECT_EQ(value("ArcDef", "1"), u"<none>");
    EXPECT_EQ(value("ArcDef", "2"), u"10,0,1,0,0,20,0,180");
}

// The list is stored as one value, so a gap in it would shift or spoil the dashes behind. Each
// case starts from its own file and a new form.
TEST_F(EditingTest, PitchCellEditsWriteOnlyAWholeList)
{
    struct Case {
        const char* initial;
        int row;
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"1=10,-2,5", 2, "", "10,-2,5"},   // an empty cell among several: nothing written
        {"1=10,-2,5", 1, "", "10,-2,5"},
        {"1=10,-2,5", 2, "-3", "10,-3,5"},
        {"1=10", 1, "", ""},               // the only cell: an empty list
    };
    for (const Case& c : cases) {
        writeLines(file(), {"[Name]", "1=a", "[Pitch]", c.initial});
        auto f = open();
        f->vaPitch->SetText(1, c.row, c.text);
        emit f->vaPitch->Change(1, c.row);
        EXPECT_EQ(value("Pitch", "1"), QString::fromUtf8(c.stored)) << c.initial << " row " << c.row;
    }
}

TEST_F(EditingTest, ElementCellEditsRewriteTheRecord)
{
    // col is a grid column: 1 segment, 2 the shown box, 3 to 6 the coordinates.
    struct Case {
        int col;
        const char* text;
        const char* stored;
    };
    // A successful edit rewrites the whole record and appends its element number. The refused case
    // is therefore told by the missing last field. "2.5mm" is read up to its unit and stored as
    // 25.
    const Case cases[] = {
        {3, "", "1,0,1,0,0,100,0,1"},     // X1 empty: 0
        {4, "2.5mm", "1,0,1,0,25,100,0,1"},
        {1, "", "1,0,1,0,0,100,0"},       // segment empty: nothing written
        {2, "0", "1,0,0,0,0,100,0,1"},    // unticked: hidden at once
    };
    for (const Case& c : cases) {
        writeLines(file(), {"[Name]", "1=a", "[Pitch]", "1=10", "[LineDef]", "1=1,0,1,0,0,100,0"});
        auto f = open();
        ASSERT_EQ(f->vaLine->MaxRows(), 1);
        f->vaLine->SetText(c.col, 1, c.text);
        // The box reports through ButtonClicked, the text cells through Change.
        if (c.col == 2)
            emit f->vaLine->ButtonClicked(2, 1, 0);
        else
            emit f->vaLine->Change(c.col, 1);
        EXPECT_EQ(value("LineDef", "1"), QString::fromUtf8(c.stored)) << c.col;
    }
}

TEST_F(EditingTest, ProgramFillingTheGridsWritesNothing)
{
    auto f = open();
    const QByteArray before = bytes(file());
    // While gnLoading is set, a Change signal counts as the program's own filling and must not
    // reach the file.
    f->gnLoading = true;
    emit f->vaLine->Change(3, 1);
    f->gnLoading = false;
    f->ShowLineTypeRows(1, 0);
    EXPECT_EQ(bytes(file()), before);
}

// The third argument is 1 when editing starts and 0 when it ends; the last tells whether the text
// changed. Only the end of a changed edit writes, so the first two signals leave the old name.
TEST_F(EditingTest, NameCellWrittenWhenItsEditEndsChanged)
{
    auto f = open();
    f->vaName->SetText(1, 2, "改名");
    emit f->vaName->EditModeChanged(1, 2, 1, false);
    emit f->vaName->EditModeChanged(1, 2, 0, false);
    EXPECT_EQ(value("Name", "2"), u"水道管(既設)");
    emit f->vaName->EditModeChanged(1, 2, 0, true);
    EXPECT_EQ(value("Name", "2"), u"改名");
}

TEST_F(EditingTest, DuplicateCopiesPitchElementsAndColour)
{
    auto f = open();
    show(*f, 10, 0);
    f->cmdCopy->click();
    EXPECT_EQ(value("Name", "13"), u"φ付き管");
    EXPECT_EQ(value("Pitch", "13"), u"15,-5");
    EXPECT_EQ(value("ElementsColor", "13"), u"10");
    // Copied elements take fresh keys, one above the largest of their section, and name the new
    // type 13; the other fields are unchanged.
    EXPECT_EQ(value("LineDef", "8"), u"13,0,1,0,-20,0,20");
    EXPECT_EQ(value("ArcDef", "3"), u"13,0,1,0,0,20,0,180");
    EXPECT_EQ(f->vaName->MaxRows(), 13);

    // A type without a colour gets an empty one; one whose name is empty is not duplicated.
    show(*f, 5, 0);
    f->CopyLineType();
    EXPECT_EQ(value("ElementsColor", "14"), u"");
    // The file is replaced while the first form is still open, so the check uses a second form
    // that has read the new contents.
    writeLines(file(), {"[Name]", "1="});
    auto g = open();
    const QByteArray before = bytes(file());
    g->CopyLineType();
    EXPECT_EQ(bytes(file()), before);
}

TEST_F(EditingTest, ColourComesFromThePicker)
{
    auto f = open();
    show(*f, 2, 0);
    {
        // The script has to exist before the click, because the dialog runs and is answered inside
        // it. Its block ends before the next script is made.
        psys::MessageScript script;
        script.onDialog([](QDialog* d) {
            auto* picker = qobject_cast<frmUtilSubColor*>(d);
            EXPECT_NE(picker, nullptr);
            EXPECT_EQ(picker->lblCol.size(), 4);
            picker->ChooseColour(3);
            return int(QDialog::Accepted);
        });
        f->cmdColor->click();
    }
    EXPECT_EQ(value("ElementsColor", "2"), u"3");
    EXPECT_EQ(ButtonColour(f->cmdColor), QColor(0, 0, 255));
    // The choice must reach the file, the button and the figure colour of the sample.
    EXPECT_EQ(f->PW->Doc().tables().lineTypes[0].figColor, 3);
    {
        psys::MessageScript script;  // no handler: the picker is cancelled
        f->ChooseElementColour();
    }
    EXPECT_EQ(value("ElementsColor", "2"), u"3");
}

TEST_F(EditingTest, PickerWithoutUserColoursOffersOnlyCancel)
{
    // Removed before the form opens, so that no user colours can be read.
    QFile::remove(prog + "/SystemInf/System.vrn");
    auto f = open();
    psys::MessageScript script;
    // Starts at -1, so a dialog that never ran cannot pass for one with 0 labels.
    int labels = -1;
    script.onDialog([&](QDialog* d) {
        labels = int(static_cast<frmUtilSubColor*>(d)->lblCol.size());
        return int(QDialog::Rejected);
    });
    // -1 is the answer of a cancelled picker.
    EXPECT_EQ(f->PickElementColour(), -1);
    EXPECT_EQ(labels, 0);
    EXPECT_EQ(ButtonColour(f->cmdColor), QColor(0, 0, 0));
}
