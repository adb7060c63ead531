/*
 * Checks what the main form hands to the drawing control for the current line type: a scratch
 * definition in slot 0 of the document's tables and one sample line drawn with it. Input comes
 * either from the copied district data or from a small LineDef.Ini written before open(), because
 * loading the form already draws the first sample.
 */
#include "Form1.h"
#include "mdlPreview.h"

#include "StrokesetFixture.h"

#include "controls/SpreadGrid.h"
#include "plotweaver/Plotweaver.h"

class PreviewTest : public StrokesetTest {
protected:
    // The one line of the sample, as (x1, y1, x2, y2).
    static std::vector<double> sample(Plotweaver* pw)
    {
        PwElements all = pw->Doc().DrawElements();
        EXPECT_EQ(all.Count(), 1);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (all.Count() > 0)
            all.Item(0).GetLineData(x1, y1, x2, y2);
        return {x1, y1, x2, y2};
    }
    // Refers into the document's tables, so fetch it again after a redraw.
    static const pw::LineTypeDef& scratch(Plotweaver* pw) { return pw->Doc().tables().lineTypes[0]; }
};

TEST_F(PreviewTest, SampleIsTwoPeriodsOfTheLineTypeLong)
{
    auto f = open();
    f->vaName->SetActiveCell(1, 3);  // pitch 10,-5
    f->PreviewLineType();
    // One period is the sum of the absolute pitches: 10 + 5 = 15, and two periods give 30.
    EXPECT_EQ(sample(f->PW), (std::vector<double>{0, 0, 30, 0}));
    EXPECT_EQ(scratch(f->PW).pitches, (std::vector<int>{10, -5}));
    EXPECT_EQ(scratch(f->PW).name, u"給水管");
    EXPECT_EQ(f->PW->Doc().LineType(), 0);
    EXPECT_EQ(scratch(f->PW).figColor, 3);
    // Its arc: angles in tenths of a degree.
    EXPECT_EQ(scratch(f->PW).figs[0], (std::vector<pw::LineFig>{{3, {0, 0, 40, 0, 900}}}));

    f->vaName->SetActiveCell(1, 5);  // no pitch key, no colour key
    f->PreviewLineType();
    EXPECT_EQ(sample(f->PW), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(scratch(f->PW).pitches.empty());
    EXPECT_EQ(scratch(f->PW).figColor, 0);
}

TEST_F(PreviewTest, OnlyShownWellFormedFiguresOfTheTypeAreHandedOver)
{
    // Of the figures of type 1, LineDef 2 is hidden, 3 has a non-number, 5 has flag 2, 6 has a
    // coordinate of 5000000, CircleDef 2 has 25 as second field and ArcDef 1 lacks its last value.
    // LineDef 4 belongs to type 2. That leaves LineDef 1 and 7 and CircleDef 1, whose second
    // fields 0, 2 and 1 choose the figs list.
    writeLines(file(), {"[Name]", "1=a", "2=b", "[Pitch]", "1=2.5,-1.5,3.5", "2=1",
                        "[LineDef]", "1=1,0,1,0,0,100,0", "2=1,0,0,0,0,5,5", "3=1,1,1,x,0,1,1", "4=2,0,1,0,0,1,1",
                        "5=1,1,2,0,0,1,1", "6=1,0,1,0,0,5000000,0", "7=1,2,1,12.5,13.5,-2.5,0",
                        "[CircleDef]", "1=1,1,1,0,0,30,", "2=1,25,1,0,0,30,", "[ArcDef]", "1=1,0,1,0,0,5,10"});
    auto f = open();
    const pw::LineTypeDef& d = scratch(f->PW);
    // 2.5 → 2 and 3.5 → 4 (halves to even); period 2 + 2 + 4 = 8.
    EXPECT_EQ(d.pitches, (std::vector<int>{2, -2, 4}));
    EXPECT_EQ(sample(f->PW), (std::vector<double>{0, 0, 16, 0}));
    EXPECT_EQ(d.figs[0], (std::vector<pw::LineFig>{{1, {0, 0, 100, 0, 0}}}));
    EXPECT_EQ(d.figs[1], (std::vector<pw::LineFig>{{2, {0, 0, 30, 0, 0}}}));
    EXPECT_EQ(d.figs[2], (std::vector<pw::LineFig>{{1, {12, 14, -2, 0, 0}}}));

    // Ticking the hidden line draws it at the next redraw.
    f->vaLine->SetText(2, 2, "1");
    // Column 7 holds the figure's key, which is how the tick finds its way back to LineDef key 2.
    ASSERT_EQ(f->vaLine->GetText(7, 2), u"2");
    emit f->vaLine->ButtonClicked(2, 2, 1);
    EXPECT_EQ(value("LineDef", "2"), u"1,0,1,0,0,5,5,2");
    EXPECT_EQ(scratch(f->PW).figs[0].size(), 2u);
}

TEST_F(PreviewTest, MoreThanElevenDashesDrawTheFirstEleven)
{
    // Twelve values: the first eleven add up to 11, so the sample is 22 long. Counting the -100
    // too would make it 222.
    writeLines(file(), {"[Name]", "1=a", "[Pitch]", "1=1,-1,1,-1,1,-1,1,-1,1,-1,1,-100"});
    auto f = open();
    EXPECT_EQ(scratch(f->PW).pitches.size(), 11u);
    EXPECT_EQ(sample(f->PW), (std::vector<double>{0, 0, 22, 0}));
}

TEST_F(PreviewTest, NoLineTypesDrawAnEmptySample)
{
    // There is no type at all, and the only figure names no owner; it must not be taken for a
    // figure of the missing current type.
    writeLines(file(), {"[LineDef]", "1=,0,1,0,0,1,1"});
    auto f = open();
    EXPECT_EQ(f->CurrentTypeNo(), QString());
    EXPECT_EQ(sample(f->PW), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(scratch(f->PW).figs[0].empty());
}
