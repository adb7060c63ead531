/*
 * Drives the text editing commands with clicks and scripted dialog answers: rewording a text,
 * changing the attributes of several texts, and exploding texts and dimensions. The commands
 * replace an element instead of altering it, so the tests check that the old number is deleted and
 * then examine what was made in its place. TextEditing places texts and reads them back,
 * TextAttributes adds answers for the attribute dialog, and TextExplode uses the same helpers
 * unchanged. An answer has to be registered before the click that brings up its dialog.
 */
#include "EditFixture.h"

#include "bars/frmMakeText.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "envdialogs/frmSettingString.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

struct TextEditing : EditCommand {
    // A text of the given height and width on a layer, its base point at (x, y).
    int textAt(double x, double y, double height, double width, int layer = 0, const QString& s = QStringLiteral("文字"))
    {
        // Height, width and the rest are current settings of the document, so the push and pop
        // pair keeps them from leaking into elements drawn later.
        doc->PushAttr();
        doc->TextHeight2(height);
        doc->TextWidth2(width);
        doc->TextPosition(0);
        doc->TextAngle(0);
        doc->TextDir(0);
        const int no = doc->AddString(1, {x}, {y}, s);
        doc->PopAttr();
        doc->AttrChange(no, -1, -1, -1, layer);
        return no;
    }
    // A text as read back from the drawing; points is the number of points the element reports.
    struct Shape {
        double height, width;
        int layer;
        QString text, group;
        int points;
    };
    Shape shape(const PwElement& e) const
    {
        doc->PushAttr();
        // Height and width are read by making the element's attributes the current ones. The
        // surrounding push and pop undo that, so looking at a text does not change how the next
        // one is drawn.
        mdlZsh::ApplyElementAttr(doc, e.ElmNo());
        Shape s{doc->TextHeight2(), doc->TextWidth2(), 0, QString(), e.GetGroup(), 0};
        doc->PopAttr();
        int c, t, w;
        double p;
        e.GetAttr(c, t, w, p, s.layer);
        std::vector<double> xs, ys;
        e.GetTextPoints(s.points, 0, xs, ys, s.text);
        return s;
    }
    std::vector<PwElement> texts() const
    {
        std::vector<PwElement> out;
        const PwElements all = doc->AllElements();
        // Type 11 is what textAt produces. The tests count on deleted elements being left out of
        // AllElements: after an edit they expect one text, not the old and the new one.
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == 11)
                out.push_back(all.Item(i));
        return out;
    }
    // The text edit dialog answered: the new wording, or a cancel.
    void answerWording(const QString* wording)
    {
        // The lambda keeps just the pointer, so the caller's string must live until the dialog has
        // been answered. A null pointer cancels, while a pointer to an empty string confirms an
        // empty wording; the two have different results.
        script.onDialog([wording](QDialog* dlg) {
            auto* m = qobject_cast<frmMakeText*>(dlg);
            EXPECT_NE(m, nullptr);
            // The null check on m also covers a dialog of another type, which is turned away so
            // that the test fails without hanging on an open dialog.
            if (!m || !wording) {
                dlg->reject();
                return int(QDialog::Rejected);
            }
            m->txtString->setPlainText(*wording);
            m->accept();
            return int(QDialog::Accepted);
        });
    }
};

TEST_F(TextEditing, EditKeepsGroupAndUserArea)
{
    const int t = textAt(0, 0, 5, 5, 7);
    doc->SetGroup(t, QStringLiteral("G7"));
    PwElement e = doc->ElementByNo(t);
    e.SetUserAreaInt(0, 111);
    e.SetUserAreaInt(2, -5);
    e.SetUserAreaInt(4, 4242);
    // Comparing the size as well catches a user area that was cut or extended when the text was
    // made again, which the three values alone would not show.
    const int area = e.GetUserAreaSize();
    const QString wording = QStringLiteral("新しい文");
    answerWording(&wording);
    start(246);
    EXPECT_EQ(guidance(), QStringLiteral("編集文字列を指定してください"));
    // The text starts at the origin and is 5 high, so (2, 2) hits it.
    click(2, 2);
    EXPECT_TRUE(doc->IsDeleted(t));
    const auto now = texts();
    ASSERT_EQ(now.size(), 1u);
    const Shape s = shape(now[0]);
    EXPECT_EQ(s.text, wording);
    EXPECT_EQ(s.group, QStringLiteral("G7"));
    EXPECT_EQ(s.layer, 7);
    EXPECT_DOUBLE_EQ(s.height, 5);
    EXPECT_EQ(now[0].GetUserAreaSize(), area);
    EXPECT_EQ(now[0].GetUserAreaInt(0), 111);
    EXPECT_EQ(now[0].GetUserAreaInt(2), -5);
    EXPECT_EQ(now[0].GetUserAreaInt(4), 4242);
    // The same prompt again shows that the command stays active and waits for the next text.
    EXPECT_EQ(guidance(), QStringLiteral("編集文字列を指定してください"));
    // The flag is global, so a value left set would outlast this command.
    EXPECT_FALSE(mdlGlobal::DimensionEditFlag());
}

TEST_F(TextEditing, CancelEmptyAndMissedClicks)
{
    const int t = textAt(0, 0, 5, 5);
    // Gives the second click a real element to hit: (25, 50) is the middle of this line.
    doc->AddLine(0, 50, 50, 50);
    answerWording(nullptr);
    start(246);
    const int beeps = script.beeps();
    click(150, 150);   // nothing
    click(25, 50);     // a line is no text
    EXPECT_EQ(script.beeps(), beeps + 2);
    EXPECT_TRUE(script.dialogs().isEmpty());
    click(2, 2);       // cancelled: the text stays, no box
    // The two missed clicks opened no dialog, so the count of 1 belongs to this click alone.
    EXPECT_EQ(script.dialogs().size(), 1);
    EXPECT_FALSE(doc->IsDeleted(t));
    EXPECT_TRUE(script.shown().isEmpty());
    const QString empty;
    answerWording(&empty);
    click(2, 2);       // an emptied wording deletes the text
    EXPECT_TRUE(doc->IsDeleted(t));
    EXPECT_TRUE(texts().empty());
}

TEST_F(TextEditing, LeaderWithoutArrowBecomesPlainTextAtItsLastPoint)
{
    // The arrow type belongs to the current text settings as well, hence the same push and pop as
    // in textAt.
    doc->PushAttr();
    doc->TextHeight2(5);
    doc->TextWidth2(5);
    doc->TextArrowType(1);
    const int t = doc->AddString(3, {0, 40, 60}, {0, 40, 40}, QStringLiteral("引出"));
    doc->PopAttr();
    std::vector<double> xs, ys;
    int n = 0;
    QString s;
    doc->ElementByNo(t).GetTextPoints(n, 0, xs, ys, s);
    ASSERT_EQ(n, 3);
    // One handler answers two nested dialogs. OpenAttributes in the wording dialog brings up the
    // attribute dialog, which enters this lambda again and takes the first branch; after that the
    // wording dialog is accepted.
    script.onDialog([](QDialog* dlg) {
        if (auto* st = qobject_cast<frmSettingString*>(dlg)) {
            st->cmbStrArw->setCurrentIndex(st->NO_LINE_INDEX - 1);
            st->accept();
            return int(QDialog::Accepted);
        }
        auto* m = qobject_cast<frmMakeText*>(dlg);
        EXPECT_NE(m, nullptr);
        m->OpenAttributes();
        m->accept();
        return int(QDialog::Accepted);
    });
    start(246);
    // (20, 20) lies on the leader's first segment, from (0, 0) to (40, 40), away from the point
    // where the text ends up.
    click(20, 20);
    EXPECT_TRUE(doc->IsDeleted(t));
    const auto now = texts();
    ASSERT_EQ(now.size(), 1u);
    now[0].GetTextPoints(n, 0, xs, ys, s);
    now[0].GetTextPoints(n, n, xs, ys, s);
    ASSERT_EQ(n, 1);
    // Of the three points (0, 0), (40, 40) and (60, 40) the last one has become the base point.
    EXPECT_DOUBLE_EQ(xs[0], 60);
    EXPECT_DOUBLE_EQ(ys[0], 40);
    EXPECT_EQ(s, QStringLiteral("引出"));
}

// The attribute dialog of 247, answered by a script over the prepared controls.
struct TextAttributes : TextEditing {
    // An empty function cancels the dialog. Any other one edits the controls and the dialog is
    // then accepted, so a lambda with an empty body means confirming without a change.
    void answer(std::function<void(frmSettingString*)> edit)
    {
        script.onDialog([edit](QDialog* dlg) {
            auto* st = qobject_cast<frmSettingString*>(dlg);
            EXPECT_NE(st, nullptr);
            if (!st)
                return int(QDialog::Rejected);
            if (!edit) {
                st->reject();
                return int(QDialog::Rejected);
            }
            edit(st);
            st->accept();
            return int(QDialog::Accepted);
        });
    }
    void pickBoth()
    {
        // With AddSel at 1 the window leads to a step in which texts can be added or removed. The
        // dialog does not come up until the caller confirms with a right click, so tests can look
        // at the selection in between.
        mdlSystemSettings::Values().AddSel = 1;
        start(247);
        click(-10, -10);
        click(120, 30);  // a window over both texts
    }
};

TEST_F(TextAttributes, NewHeightKeepsEachTextsRatio)
{
    // 2.4 / 3 and 4 / 5 are both 0.8. The texts therefore differ in height but share a ratio,
    // which is why the dialog shows an empty height and a ratio of 0.800.
    const int a = textAt(0, 0, 3, 2.4);
    const int b = textAt(60, 0, 5, 4);
    doc->SetGroup(b, QStringLiteral("G2"));
    doc->ElementByNo(b).SetUserAreaInt(0, 77);
    QString heightShown, ratioShown;
    answer([&](frmSettingString* st) {
        heightShown = st->imtString(0)->text();
        ratioShown = st->imtString(1)->text();
        EXPECT_EQ(frmSettingString::Tag(st->imtString(0)), QStringLiteral("無"));
        st->imtString(0)->setText(QStringLiteral("4"));
    });
    pickBoth();
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する文字列を指定してください(右ｸﾘｯｸ:確定)"));
    rightClick();
    EXPECT_TRUE(heightShown.isEmpty()) << "the heights differ";
    EXPECT_EQ(ratioShown, QStringLiteral("0.800"));
    EXPECT_TRUE(doc->IsDeleted(a));
    EXPECT_TRUE(doc->IsDeleted(b));
    const auto now = texts();
    ASSERT_EQ(now.size(), 2u);
    for (const PwElement& e : now) {
        const Shape s = shape(e);
        EXPECT_NEAR(s.height, 4, 1e-9);
        // The kept ratio gives the width: 4 * 0.8 = 3.2 for both texts, whatever their height was.
        EXPECT_NEAR(s.width, 3.2, 1e-9);
    }
    // The new texts have new numbers, so the group name is what identifies the successor of b.
    // Counting makes sure that the group was neither lost nor given to both.
    int grouped = 0;
    for (const PwElement& e : now)
        if (e.GetGroup() == QStringLiteral("G2")) {
            ++grouped;
            EXPECT_EQ(e.GetUserAreaInt(0), 77);
        }
    EXPECT_EQ(grouped, 1);
    EXPECT_EQ(guidance(), QStringLiteral("属性変更文字列または属性変更領域1点目を指定してください"));
}

TEST_F(TextAttributes, RatioAloneKeepsEachHeight)
{
    textAt(0, 0, 3, 2.4);
    textAt(60, 0, 5, 4);
    // The ratio is width by height, so 1 makes the widths 3 and 5 while the heights stay.
    answer([](frmSettingString* st) { st->imtString(1)->setText(QStringLiteral("1")); });
    pickBoth();
    rightClick();
    std::vector<std::pair<double, double>> sizes;
    for (const PwElement& e : texts()) {
        const Shape s = shape(e);
        sizes.emplace_back(s.height, s.width);
    }
    // Sorting by height makes the check independent of the order in which the texts were made
    // again.
    std::sort(sizes.begin(), sizes.end());
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_NEAR(sizes[0].second, 3, 1e-9);
    EXPECT_NEAR(sizes[1].second, 5, 1e-9);
}

TEST_F(TextAttributes, CancelAndWhatIsNeverCollected)
{
    const int a = textAt(0, 0, 3, 3);
    // Layer 24 sets this text apart; it lies inside the window of pickBoth just as the other one
    // does.
    const int floor = textAt(60, 0, 3, 3, 24);
    answer(nullptr);
    pickBoth();
    EXPECT_EQ(doc->SelectedElements().Count(), 1) << "the floor reference text stays out";
    rightClick();
    EXPECT_FALSE(doc->IsDeleted(a));
    EXPECT_FALSE(doc->IsDeleted(floor));
    // Cancelling ends quietly, without a message box.
    EXPECT_TRUE(script.shown().isEmpty());
    // A window over nothing asks for the first corner again, with a beep.
    const int beeps = script.beeps();
    click(-100, -100);
    click(-90, -90);
    EXPECT_EQ(script.beeps(), beeps + 1);
    EXPECT_EQ(guidance(), QStringLiteral("属性変更文字列または属性変更領域1点目を指定してください"));
}

TEST_F(TextAttributes, SingleClickOpensAtOnceWithoutAddSteps)
{
    const int a = textAt(0, 0, 3, 3);
    answer([](frmSettingString*) {});
    start(247);
    // A click that hits a text needs neither a second corner nor a confirming right click.
    click(1, 1);
    EXPECT_EQ(script.dialogs().size(), 1);
    EXPECT_TRUE(doc->IsDeleted(a)) << "確定 without edits still makes the text again";
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NEAR(shape(texts()[0]).height, 3, 1e-9);
}

struct TextExplode : TextEditing {};

TEST_F(TextExplode, PiecesLeaveTheGroupOnTheTextsLayer)
{
    const int t = textAt(0, 0, 5, 5, 5);
    doc->SetGroup(t, QStringLiteral("G9"));
    // Placed after t on purpose: it shows that a neighbour is left alone, and its number marks the
    // border between old and new elements.
    const int other = textAt(80, 80, 5, 5);
    start(248);
    EXPECT_EQ(guidance(), QStringLiteral("分解文字列または分解領域1点目を指定してください"));
    click(2, 2);
    EXPECT_TRUE(doc->IsDeleted(t));
    EXPECT_FALSE(doc->IsDeleted(other));
    int pieces = 0;
    const PwElements all = doc->AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        // Element numbers rise as elements are made, so numbers above other belong to the pieces.
        if (e.ElmNo() <= other)
            continue;
        ++pieces;
        int c, lt, w, layer;
        double p;
        e.GetAttr(c, lt, w, p, layer);
        EXPECT_EQ(layer, 5);
        EXPECT_TRUE(e.GetGroup().isEmpty());
    }
    // Without this the checks in the loop would also pass if the explode had made nothing.
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(doc->ElementsOfGroup(QStringLiteral("G9")).Count(), 0);
}

TEST_F(TextExplode, PiecesOffTheLengthTextLayerGoToTheCurrentLayer)
{
    // Unlike layer 5 in the test above, layer 21 is not handed on to the pieces.
    const int t = textAt(0, 0, 5, 5, 21);
    start(248);
    click(2, 2);
    EXPECT_TRUE(doc->IsDeleted(t));
    const PwElements all = doc->AllElements();
    int pieces = 0;
    for (int i = 0; i < all.Count(); ++i) {
        // t is the only element placed here, so larger numbers are the pieces.
        if (all.Item(i).ElmNo() <= t)
            continue;
        ++pieces;
        int c, lt, w, layer;
        double p;
        all.Item(i).GetAttr(c, lt, w, p, layer);
        EXPECT_NE(layer, 21);
        EXPECT_NE(layer, 22);
    }
    EXPECT_GT(pieces, 0);
}

TEST_F(TextExplode, WindowOverNothingBeepsAndRestarts)
{
    start(248);
    const int beeps = script.beeps();
    click(-100, -100);
    EXPECT_EQ(guidance(), QStringLiteral("分解領域の2点目(対角点)を指定してください"));
    click(-100.1, -100.1);  // too close: a beep, the step stays
    EXPECT_EQ(guidance(), QStringLiteral("分解領域の2点目(対角点)を指定してください"));
    click(-90, -90);
    // One beep comes from the second corner that was too close and one from the window that held
    // nothing.
    EXPECT_EQ(script.beeps(), beeps + 2);
    EXPECT_EQ(guidance(), QStringLiteral("分解文字列または分解領域1点目を指定してください"));
}

}  // namespace

namespace {

// Counts what AllElements returns, so an element that has been exploded no longer adds to its
// type.
int countOfType(PwDocument* doc, int type)
{
    int n = 0;
    const PwElements all = doc->AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).Type() == type)
            ++n;
    return n;
}

TEST_F(TextExplode, CompositeTextGivesPlainTextsWithoutFrame)
{
    doc->PushAttr();
    doc->TextHeight2(5);
    doc->TextWidth2(5);
    // Frame and underline make this a composite text; both must be gone from the plain texts that
    // come out.
    doc->TextFrameType(1);
    doc->TextUnderLine(true);
    const int t = doc->AddString(1, {0}, {0}, QStringLiteral("枠"));
    doc->PopAttr();
    doc->SetGroup(t, QStringLiteral("G3"));
    start(272);
    click(2, 2);
    EXPECT_TRUE(doc->IsDeleted(t));
    EXPECT_EQ(countOfType(doc, 10), 0) << "no one-line string is left";
    const PwElements all = doc->AllElements();
    int made = 0;
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        // Checked before the type filter, so pieces that are not texts must have left the group
        // too.
        EXPECT_TRUE(e.GetGroup().isEmpty());
        if (e.Type() != 11)
            continue;
        ++made;
        doc->PushAttr();
        // Frame type and underline are read the same way as in shape, by making the element's
        // attributes current between a push and a pop.
        mdlZsh::ApplyElementAttr(doc, e.ElmNo());
        EXPECT_EQ(doc->TextFrameType(), 0);
        EXPECT_FALSE(doc->TextUnderLine());
        doc->PopAttr();
    }
    EXPECT_GE(made, 1);
}

TEST_F(TextExplode, DimensionExplodeTakesOnlyDimensions)
{
    // At y = 60 the line is outside the later window, which reaches up to 30. It serves as
    // something to click that is not a dimension.
    const int line = doc->AddLine(0, 60, 100, 60);
    const int dim = doc->AddLenDim(1, 2, {0, 100}, {0, 0}, 1, {50}, {20}, QStringLiteral("100"));
    ASSERT_GT(dim, 0);
    start(265);
    EXPECT_EQ(guidance(), QStringLiteral("分解寸法または分解領域1点目を指定してください"));
    click(50, 60);  // a line: nothing taken, a window starts
    EXPECT_EQ(guidance(), QStringLiteral("分解領域の2点目(対角点)を指定してください"));
    // Drops the window begun by the click on the line; otherwise the next click would be taken as
    // its second corner.
    restartKey();
    click(-10, -10);
    click(110, 30);  // a window over the dimension explodes it at once
    EXPECT_TRUE(doc->IsDeleted(dim));
    EXPECT_FALSE(doc->IsDeleted(line));
    EXPECT_EQ(countOfType(doc, 9), 0);
    EXPECT_EQ(countOfType(doc, 10), 0);
    EXPECT_GE(countOfType(doc, 11), 1) << "the value is a text again";
    // The separate line accounts for one element of this type, so a count above 1 proves that the
    // dimension left lines behind.
    EXPECT_GT(countOfType(doc, 2), 1);
}

}  // namespace

namespace {

TEST_F(TextAttributes, OneUndoBringsBackEveryChangedText)
{
    const int a = textAt(0, 0, 3, 2.4);
    const int b = textAt(60, 0, 5, 4);
    answer([](frmSettingString* st) { st->imtString(0)->setText(QStringLiteral("4")); });
    pickBoth();
    rightClick();
    ASSERT_TRUE(doc->IsDeleted(a));
    ASSERT_TRUE(doc->IsDeleted(b));
    // Leaves the command first, so that the undo acts on the finished change.
    escape();
    // A single call must restore both texts. The count of 2 below also shows that the replacements
    // are gone, as there would be 4 if they had stayed.
    ASSERT_TRUE(doc->Undo());
    EXPECT_FALSE(doc->IsDeleted(a));
    EXPECT_FALSE(doc->IsDeleted(b));
    EXPECT_EQ(texts().size(), 2u);
}

}  // namespace
