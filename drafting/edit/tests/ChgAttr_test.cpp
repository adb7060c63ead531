/*
 * Drives the figure attribute command, number 340, through clicks and a scripted dialog, and
 * checks the drawing afterwards. A test queues its answer first, then starts the command and picks
 * figures, because the dialog opens in the middle of a click or of the start itself. Lines are
 * expected to change in place, while parts, hatches and grouped texts are expected to be deleted
 * and made again. Two tests work on the form alone, without the command.
 */
#include "EditFixture.h"

#include "edit/clsCmdEditChgAttr.h"
#include "envdialogs/frmChgAttr2.h"
#include "data/mdlZsh2.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {
const QString kTitle = QStringLiteral("図形属性変更");

struct Attr {
    int color = 0, type = 0, width = 0, layer = 0;
    double pitch = 0;
};
// Gathers the five output arguments of GetAttr into one value, so a test can keep the state from
// before the command and compare field by field.
Attr attrOf(const PwElement& e)
{
    Attr a;
    e.GetAttr(a.color, a.type, a.width, a.pitch, a.layer);
    return a;
}
}  // namespace

// Adds to the edit fixture a scripted answer for the attribute dialog and helpers to create and
// look up parts. A part shows up as two kinds of element, type 12 for a placement and type 13 for
// a definition, and the helpers search for them separately.
struct AttrChange : EditCommand {
    // The dialog answered by a script over its controls; confirm presses 確定, otherwise 取消.
    void answer(std::function<void(frmChgAttr2&)> fill, bool confirm = true)
    {
        script.onDialog([fill, confirm](QDialog* dlg) {
            auto* f = qobject_cast<frmChgAttr2*>(dlg);
            // EXPECT_NE records the failure but does not stop, so a dialog of another class is
            // turned away here before the null pointer is used.
            EXPECT_NE(f, nullptr);
            if (!f)
                return int(QDialog::Rejected);
            if (fill)
                fill(*f);
            if (confirm)
                f->cmdOK->click();
            else
                f->cmdCancel->click();
            // The form's own result is passed on, so a confirmation that the form refuses is not
            // reported as accepted.
            return f->result();
        });
    }
    int partNamed(const QString& name, double x, double y)
    {
        // The line serves only as raw material for the definition. It is deleted once the part is
        // defined, so that the placement is what lies at the point.
        const int line = doc->AddLine(x, y, x + 10, y);
        doc->DefPart(1, {line}, 1, {x}, {y}, name);
        doc->Delete(1, {line});
        return doc->AddPart(name, x, y, 1, 0.0, 1.0, false);
    }
    QStringList placedParts() const
    {
        QStringList out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            QString name;
            int pos, count;
            std::vector<double> x, y;
            double a, s;
            bool m;
            // The type is tested first, so part data is read from placements only.
            if (e.Type() == 12 && e.GetPartData(name, pos, count, x, y, a, s, m))
                out << name;
        }
        return out;
    }
    bool definitionExists(const QString& name) const
    {
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            QString n;
            int c;
            std::vector<double> x, y;
            if (all.Item(i).Type() == 13 && all.Item(i).GetPartDefData(n, c, x, y) && n == name)
                return true;
        }
        return false;
    }
};

TEST_F(AttrChange, OnlyTheColourChangesOnALine)
{
    const int line = lineOn(0, 0, 0, 100, 0);
    // The arguments stand in the order colour, type, width, pitch, layer, the same as in GetAttr.
    // Each value differs from its neighbours, so a mixed-up field would show in the checks below.
    doc->ElementByNo(line).SetAttr2(1, 2, 3, 1.5, 0);
    const Attr was = attrOf(doc->ElementByNo(line));
    QString shownWidth, shownPitch;
    int shownType = -1;
    // The lambda runs while click(50, 0) is being handled, so the shown values are captured by
    // reference and checked after the click. Only the colour is touched; the other fields go back
    // as they were offered.
    answer([&](frmChgAttr2& f) {
        shownWidth = f.txtLnWide->text();
        shownPitch = f.txtLnPitch->text();
        shownType = f.imgcmbLnType->currentIndex();
        EXPECT_FALSE(f.frmHatch->isEnabled());
        f.PaintColour(4);
    });
    start(340);
    click(50, 0);
    EXPECT_EQ(shownWidth, QStringLiteral("3"));
    EXPECT_EQ(shownPitch, QStringLiteral("1.500"));
    EXPECT_EQ(shownType, 2);
    const Attr now = attrOf(doc->ElementByNo(line));
    EXPECT_EQ(now.color, 4);
    EXPECT_EQ(now.type, was.type);
    EXPECT_EQ(now.width, was.width);
    EXPECT_EQ(now.layer, was.layer);
    EXPECT_NEAR(now.pitch, was.pitch, 1e-9);
    EXPECT_FALSE(failureShown(kTitle));
    EXPECT_EQ(guidance(), QStringLiteral("変更図形または図形属性変更領域1点目を指定してください"));
}

TEST_F(AttrChange, MixedWidthsShowBlankAndKeepTheirOwn)
{
    const int a = lineOn(0, 0, 0, 100, 0);
    const int b = lineOn(0, 0, 20, 100, 20);
    // Widths 2 and 5 differ, so the field has no common value to show. Leaving it blank must keep
    // both widths, while line type 3, set in the dialog, must reach both lines.
    doc->ElementByNo(a).SetAttr2(1, 0, 2, 1, 0);
    doc->ElementByNo(b).SetAttr2(1, 0, 5, 1, 0);
    QString shownWidth = QStringLiteral("?");
    answer([&](frmChgAttr2& f) {
        shownWidth = f.txtLnWide->text();
        f.imgcmbLnType->setCurrentIndex(3);
    });
    start(340);
    // Neither corner touches a line, so the first click opens a window and the second closes it
    // around both.
    click(-10, -10);
    click(110, 30);
    EXPECT_TRUE(shownWidth.isEmpty());
    EXPECT_EQ(attrOf(doc->ElementByNo(a)).width, 2);
    EXPECT_EQ(attrOf(doc->ElementByNo(b)).width, 5);
    EXPECT_EQ(attrOf(doc->ElementByNo(a)).type, 3);
    EXPECT_EQ(attrOf(doc->ElementByNo(b)).type, 3);
}

TEST_F(AttrChange, CancelChangesNothing)
{
    const int line = lineOn(0, 0, 0, 100, 0);
    const Attr was = attrOf(doc->ElementByNo(line));
    // The colour is changed before the dialog is cancelled, so the test shows that a filled-in
    // form is dropped, not merely an untouched one.
    answer([](frmChgAttr2& f) { f.PaintColour(6); }, false);
    start(340);
    click(50, 0);
    EXPECT_EQ(attrOf(doc->ElementByNo(line)).color, was.color);
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(AttrChange, AChangedPartIsPlacedUnderTheNextFreeName)
{
    // Takes the name with (1) beforehand, so the changed copy of the plain part has to move on to
    // (2). The old definition must remain although its placement is deleted.
    partNamed(QStringLiteral("弁(1)"), 200, 200);
    const int part = partNamed(QStringLiteral("弁"), 0, 0);
    ASSERT_GT(part, 0);
    answer([](frmChgAttr2& f) { f.PaintColour(2); });
    start(340);
    click(5, 0);
    EXPECT_TRUE(doc->IsDeleted(part));
    EXPECT_TRUE(placedParts().contains(QStringLiteral("弁(2)"))) << placedParts().join(QLatin1Char(' ')).toStdString()
        << " dialogs " << script.dialogs().size() << " layer " << attrOf(doc->ElementByNo(part)).layer;
    EXPECT_TRUE(definitionExists(QStringLiteral("弁")));
    EXPECT_FALSE(failureShown(kTitle));
}

TEST_F(AttrChange, NextPartNameTable)
{
    partNamed(QStringLiteral("栓(1)"), 200, 200);
    struct Case {
        const char* name;
        const char* next;
    };
    // A number in brackets at the end is taken off before counting: 弁(2) goes back to 弁, whose
    // first free number is 1. 栓(1) exists, so both 栓 and 栓(7) give 栓(2). The (A) of 枡(A) is not a
    // number and stays part of the name.
    for (const Case& c : {Case{"弁", "弁(1)"}, Case{"弁(2)", "弁(1)"}, Case{"栓", "栓(2)"}, Case{"栓(7)", "栓(2)"},
                          Case{"枡(A)", "枡(A)(1)"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clsCmdEditChgAttr::NextPartName(*doc, QString::fromUtf8(c.name)), QString::fromUtf8(c.next));
    }
}

TEST_F(AttrChange, HatchFieldsAreCheckedBeforeConfirming)
{
    struct Case {
        const char* angle;
        const char* scale;
        const char* message;  // empty: accepted
    };
    // A blank field is allowed, which lets each row test the other one alone. The scale must be a
    // number, and 0.000009 is already too small. The angle's upper limit is 359.9 itself: 359.9
    // passes and 359.95 does not.
    const Case cases[] = {
        {"", "0.000009", "ﾊｯﾁﾝｸﾞ倍率が不正です。"},
        {"", "0", "ﾊｯﾁﾝｸﾞ倍率が不正です。"},
        {"", "x", "ﾊｯﾁﾝｸﾞ倍率が不正です。"},
        {"abc", "", "ﾊｯﾁﾝｸﾞ角度が不正です。"},
        {"359.95", "", "ﾊｯﾁﾝｸﾞ角度が入力可能な範囲(0～359.9)を超えています。"},
        {"-1", "", "ﾊｯﾁﾝｸﾞ角度が入力可能な範囲(0～359.9)を超えています。"},
        {"359.9", "", ""},
        {"45", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + " / " + c.scale);
        // Messages from the row before are dropped, so the count of exactly one below belongs to
        // this row.
        script.clear();
        frmChgAttr2 f;
        f.frmHatch->setEnabled(true);
        f.imnHatch[0]->setText(QString::fromUtf8(c.angle));
        f.imnHatch[1]->setText(QString::fromUtf8(c.scale));
        f.show();
        f.cmdOK->click();
        // Tests the first character, so an empty message selects the accepted branch. A refused
        // form must stay open for correction, an accepted one must close.
        if (*c.message) {
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_EQ(script.shown()[0].text, QString::fromUtf8(c.message));
            EXPECT_TRUE(f.isVisible());
        } else {
            EXPECT_TRUE(script.shown().isEmpty());
            EXPECT_FALSE(f.isVisible());
        }
    }
}

TEST_F(AttrChange, AHatchTakesTheNewPatternAndKeepsItsOutline)
{
    // The boundary stays in the drawing, hidden, as the hatching's own.
    std::vector<int> edges{doc->AddLine(0, 0, 100, 0), doc->AddLine(100, 0, 100, 50), doc->AddLine(100, 50, 0, 50),
                           doc->AddLine(0, 50, 0, 0)};
    const int hatch = doc->AddHatchElm(0, 0, 4, edges);
    for (int e : edges)
        doc->ElementByNo(e).Visible(false);
    ASSERT_GT(hatch, 0);
    // The old area is read before the command, because the hatch is deleted by it and the new one
    // is compared with these values.
    double x1, y1, x2, y2;
    doc->ElementByNo(hatch).GetArea(x1, y1, x2, y2);
    bool enabled = false;
    answer([&](frmChgAttr2& f) {
        enabled = f.frmHatch->isEnabled();
        f.SetHatchTag(QStringLiteral("ANSI31"));
        f.imnHatch[0]->setText(QStringLiteral("45"));
        f.imnHatch[1]->setText(QStringLiteral("2"));
    });
    // The mark is moved past the edges and the old hatch, since the loop over made() looks for the
    // new hatch and for stray copies of the boundary.
    before = lastNumber();
    start(340);
    click(-10, -10);
    click(110, 60);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(doc->IsDeleted(hatch)) << doc->ElementByNo(hatch).BoundaryElements().Count() << " layer "
                                       << attrOf(doc->ElementByNo(hatch)).layer;
    int fresh = 0, others = 0;
    // Type 15 is the hatch. Other new elements count only when visible, so hidden boundary lines
    // belonging to the new hatch do not fail the test.
    for (const PwElement& e : made()) {
        if (e.Type() == 15)
            fresh = e.ElmNo();
        else if (e.Visible())
            ++others;
    }
    ASSERT_GT(fresh, 0);
    EXPECT_EQ(others, 0);  // no boundary copies left behind
    QString pattern;
    double angle = 0, scale = 0;
    ASSERT_TRUE(mdlZsh2::ReadHatchUserArea(fresh, pattern, angle, scale, doc));
    EXPECT_EQ(pattern, QStringLiteral("ANSI31"));
    EXPECT_NEAR(angle, 45, 1e-9);
    double a1, b1, a2, b2;
    doc->ElementByNo(fresh).GetArea(a1, b1, a2, b2);
    EXPECT_NEAR(a1, x1, 1e-6);
    EXPECT_NEAR(b2, y2, 1e-6);
}

TEST_F(AttrChange, AWindowOverTextsOnlyRestarts)
{
    // The text is the only element in the window, and this command does not take it from a window.
    // So no dialog may open, and the prompt must be the first one again.
    textOn(0, 50, 0);
    start(340);
    click(-10, -10);
    click(110, 30);
    EXPECT_TRUE(script.dialogs().isEmpty());
    EXPECT_EQ(guidance(), QStringLiteral("変更図形または図形属性変更領域1点目を指定してください"));
}

TEST_F(AttrChange, APreselectedGroupedTextIsMadeAgainWithItsLeaderAndGroup)
{
    const int text = doc->AddString(2, {0, 20}, {0, 10}, QStringLiteral("給水"));
    const int grouped = doc->SetGroup(text, QStringLiteral("G7"));
    // SetGroup can hand back a different element number, so a positive result replaces the one
    // from AddString; otherwise the text keeps its number.
    const int no = grouped > 0 ? grouped : text;
    doc->ClearSelect();
    doc->AddSelect(no);
    answer([](frmChgAttr2& f) { f.PaintColour(3); });
    before = lastNumber();
    // No click follows: with a figure already selected, the start alone leads to the dialog, so
    // the answer has to be queued before it.
    start(340);
    EXPECT_TRUE(doc->IsDeleted(no));
    std::vector<PwElement> texts;
    for (const PwElement& e : made())
        if (e.Type() == 11)
            texts.push_back(e);
    ASSERT_EQ(texts.size(), 1u);
    int n = 0;
    std::vector<double> x, y;
    QString s;
    // Two points mean the leader survived, as the text was created with two.
    texts[0].GetTextPoints(n, 0, x, y, s);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(s, QStringLiteral("給水"));
    EXPECT_EQ(texts[0].GetGroupData(), QStringLiteral("G7"));
}

TEST_F(AttrChange, LastValuesKeepAnUnchangedColour)
{
    {
        frmChgAttr2 f;
        f.PaintColour(-1);
        f.txtLnWide->setText(QStringLiteral("4"));
        f.WriteAttrChgRWDlgPosiAnData();
    }
    frmChgAttr2 f;
    // Colour 2 is set first so that the unchanged state seen below must come from the stored
    // values and not from the form's initial state.
    f.PaintColour(2);
    f.ReadAttrChgRWDlgPosiAnData();
    EXPECT_TRUE(f.ColourUnchanged());
    EXPECT_EQ(f.btnLineCol->text(), frmChgAttr2::kUnchangedCaption);
    EXPECT_EQ(f.txtLnWide->text(), QStringLiteral("4"));
}
