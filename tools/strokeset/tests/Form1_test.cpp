/*
 * Tests how the main window shows line types and how a session ends. Clicks and key releases in
 * the name and pitch grids choose the type and dash whose elements fill the other grids. The later
 * tests edit a file and then leave through OkClick, EndClick or close, and compare what remains on
 * disk. OK keeps the edits and drops hidden elements, while the other two put the file back as it
 * was at opening.
 */
#include "Form1.h"

#include "StrokesetFixture.h"

#include "controls/SpreadGrid.h"
#include "controls/TextBox.h"

#include <QKeyEvent>
#include <QPushButton>

class Form1Test : public StrokesetTest {
protected:
    // Sets the active cell first and then sends Click, since the form may look at either of them.
    static void clickRow(pctl::SpreadGrid* g, int row)
    {
        g->SetActiveCell(1, row);
        emit g->Click(1, row);
    }
};

TEST_F(Form1Test, ChoosingALineTypeAndAPitchRowShowsTheElementsOfThatDash)
{
    auto f = open();
    // Choosing a type also starts it at its first dash, so the elements of segment 0 appear
    // without a click in the pitch grid.
    clickRow(f->vaName, 1);
    // Segment 0 of type 1: line 1; the circle of type 1 lies on segment 1.
    ASSERT_EQ(f->vaLine->MaxRows(), 1);
    EXPECT_EQ(f->vaLine->GetText(6, 1), u"0");
    EXPECT_EQ(f->vaLine->GetText(5, 1), u"10");
    EXPECT_EQ(f->vaLine->GetText(7, 1), u"1");
    EXPECT_EQ(f->vaCircle->MaxRows(), 0);

    clickRow(f->vaPitch, 2);
    EXPECT_EQ(f->vaLine->MaxRows(), 0);
    ASSERT_EQ(f->vaCircle->MaxRows(), 1);
    const QStringList row{f->vaCircle->GetText(1, 1), f->vaCircle->GetText(2, 1), f->vaCircle->GetText(3, 1),
                          f->vaCircle->GetText(4, 1), f->vaCircle->GetText(5, 1), f->vaCircle->GetText(6, 1)};
    // Lengths are shown in millimetres: the circle stored as 1,1,1,10,0,5 gives centre 1 and 0,
    // radius 0.5, and its key 3 at the end.
    EXPECT_EQ(row, (QStringList{"1", "1", "1", "0", "0.5", "3"}));

    // Type 12: a hidden line on segment 1 shows with its box unticked.
    clickRow(f->vaName, 12);
    clickRow(f->vaPitch, 1);
    EXPECT_EQ(f->vaLine->MaxRows(), 0);
    EXPECT_EQ(f->vaPitch->MaxRows(), 1);  // "30"
    // Type 3: an arc with its angles as stored.
    clickRow(f->vaName, 3);
    ASSERT_EQ(f->vaArc->MaxRows(), 1);
    // The stored length 40 is shown as 4, while the angle 90 is not divided.
    EXPECT_EQ(f->vaArc->GetText(5, 1), u"4");
    EXPECT_EQ(f->vaArc->GetText(7, 1), u"90");
}

TEST_F(Form1Test, OnlyUpAndDownReleasedInTheGridsRedrawTheRows)
{
    auto f = open();
    clickRow(f->vaName, 1);
    clickRow(f->vaPitch, 2);
    ASSERT_EQ(f->vaCircle->MaxRows(), 1);
    // No Click is sent, so the grids still show segment 1, and the key releases below decide when
    // they catch up.
    f->vaPitch->SetActiveCell(1, 1);  // moved, not yet shown

    QKeyEvent left(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(f->vaPitch, &left);
    EXPECT_EQ(f->vaCircle->MaxRows(), 1);

    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(f->vaPitch, &up);
    EXPECT_EQ(f->vaCircle->MaxRows(), 0);
    EXPECT_EQ(f->vaLine->MaxRows(), 1);
}

TEST_F(Form1Test, OkDropsHiddenElementsOfEverySectionAndNothingElse)
{
    // Each section holds one hidden record and at least one other. In ArcDef key 2 stands before
    // key 1, so position and number cannot be confused.
    writeLines(file(), {"[Name]", "1=a", "2=b", "[LineDef]", "1=1,0,0,0,0,1,1", "2=1,0,1,0,0,1,1", "3=2,0,2,0,0,1,1",
                        "[CircleDef]", "1=1,0,1,0,0,5,", "2=2,0,0,0,0,5,", "[ArcDef]", "2=1,0,0,0,0,5,0,90",
                        "1=1,0,1,0,0,5,0,90"});
    auto f = open();
    f->OkClick();
    // The remaining records keep their keys; nothing is renumbered.
    EXPECT_EQ(keys("LineDef"), (QStringList{"2", "3"}));
    EXPECT_EQ(keys("CircleDef"), QStringList{"1"});
    EXPECT_EQ(keys("ArcDef"), QStringList{"1"});
    EXPECT_EQ(value("LineDef", "3"), u"2,0,2,0,0,1,1");  // a flag other than 0 or 1 stays
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Form1Test, CancelPutsBackExactlyTheOpeningLines)
{
    // Hand-made: LF endings and an empty line, which the edits' rewrites drop.
    const QByteArray opening = bytes(file()).replace("\r\n", "\n").replace("[Pitch]", "\n[Pitch]");
    ASSERT_TRUE(ptext::replaceFile(file(), opening, nullptr, false));
    QStringList openingLines;
    ptext::readLines(file(), openingLines);

    auto f = open();
    // Add, duplicate, delete and a cell edit follow one another, so cancelling has to undo several
    // rewrites and not just the last.
    f->txtData[0]->setText("新しい線種");
    f->DataAdd(0);
    f->vaName->SetActiveCell(1, 2);
    f->CopyLineType();
    f->vaName->SetActiveCell(1, 1);
    f->DataDel(0);
    f->vaPitch->SetText(1, 1, "99");
    emit f->vaPitch->Change(1, 1);
    // Without a real change beforehand, the comparison after cancelling would prove nothing.
    ASSERT_NE(bytes(file()), opening);

    f->EndClick();
    QStringList after;
    ptext::readLines(file(), after);
    EXPECT_EQ(after, openingLines);
    // The lines, including the empty one, come back exactly, but with CR LF ends.
    EXPECT_EQ(bytes(file()), QByteArray(opening).replace("\n", "\r\n"));
}

// The session made the file: cancelling removes it rather than leaving an empty one.
TEST_F(Form1Test, CancelWithoutAFileAtOpeningRemovesTheOneMade)
{
    QFile::remove(file());
    auto f = open();
    EXPECT_EQ(f->vaName->MaxRows(), 0);
    f->txtData[0]->setText("線");
    f->DataAdd(0);
    ASSERT_TRUE(QFileInfo::exists(file()));
    // Closing the window counts as cancelling, just like EndClick.
    f->close();
    EXPECT_FALSE(QFileInfo::exists(file()));
}

TEST_F(Form1Test, OkKeepsTheChanges)
{
    auto f = open();
    f->txtData[0]->setText("残す線種");
    f->DataAdd(0);
    f->OkClick();
    EXPECT_EQ(value("Name", "13"), u"残す線種");
    // O K on a district without a file closes without making one.
    QFile::remove(file());
    // A second form is needed, as the first was ended by its OK.
    auto g = open();
    g->OkClick();
    EXPECT_FALSE(QFileInfo::exists(file()));
}
